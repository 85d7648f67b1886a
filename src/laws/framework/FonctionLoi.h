#ifndef FONCTIONLOI_H
#define FONCTIONLOI_H

// A function nD parameter of a law: either a function of the registry of functions
// (shared, never deleted here) or a function defined in place in the law's data, named "_"
// (owned: cloned when the law is copied, deleted with it). Null when the law has none.

class Fonction_nD;

class FonctionLoi
{
 public:
  FonctionLoi() = default;
  // Shares a registry function, clones a function defined in place.
  FonctionLoi(const FonctionLoi& a);
  FonctionLoi& operator=(const FonctionLoi& a);
  // Deletes a function defined in place.
  ~FonctionLoi();

  // Holds f from now on (owned when named "_"); a function defined in place held before
  // is deleted.
  void Change(Fonction_nD* f);
  // Forgets the function and returns it; a function defined in place is then the caller's.
  Fonction_nD* Relache();

  // The function (null when none); valid until the next Change, Relache or assignment.
  Fonction_nD* get() const { return fonction; }
  Fonction_nD* operator->() const { return fonction; }
  explicit operator bool() const { return fonction != nullptr; }
  // Whether the function held is defined in place (owned).
  bool Interne() const { return propre; }

 private:
  Fonction_nD* fonction = nullptr;  // owned when named "_", else the registry's
  // Whether fonction is owned, decided when it is taken (a registry function may be gone
  // when the law is destroyed).
  bool propre = false;
};

#endif
