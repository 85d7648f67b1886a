#ifndef COURBELOI_H
#define COURBELOI_H

// A curve parameter of a law: either a curve of the registry of curves (shared, never
// deleted here) or a curve defined in place in the law's data, named "_" (owned: cloned
// when the law is copied, deleted with it). Null when the law has no such curve.

class Courbe1D;

class CourbeLoi
{
 public:
  CourbeLoi() = default;
  // Shares a registry curve, clones a curve defined in place.
  CourbeLoi(const CourbeLoi& a);
  CourbeLoi& operator=(const CourbeLoi& a);
  // Deletes a curve defined in place.
  ~CourbeLoi();

  // Holds c from now on (owned when named "_"); a curve defined in place held before is
  // deleted.
  void Change(Courbe1D* c);
  // Forgets the curve and returns it; a curve defined in place is then the caller's.
  Courbe1D* Relache();

  // The curve (null when none); valid until the next Change, Relache or assignment.
  Courbe1D* get() const { return courbe; }
  Courbe1D* operator->() const { return courbe; }
  explicit operator bool() const { return courbe != nullptr; }
  // Whether the curve held is defined in place (owned).
  bool Interne() const;

 private:
  Courbe1D* courbe = nullptr;  // owned when named "_", else the registry's
  // Whether courbe is owned, decided when it is taken: a registry curve may be gone when
  // the law is destroyed, so its name is never looked at then.
  bool propre = false;
};

#endif
