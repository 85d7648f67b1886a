#ifndef PTRCOPIE_H
#define PTRCOPIE_H

// Optional owned member that is copied with its owner: a copy of the holder holds a copy of
// the object, never the same object; assignment copies into the held object when both
// sides hold one (so views onto it stay valid), else re-creates or frees. Null means absent.
//
// The copy policy C says how: C::Nouveau(s) returns a new copy of s (owned by the caller),
// C::Dans(c, s) copies s into c and returns false when c cannot take s and must be
// re-created instead. The default copies with T's copy constructor and assignment; a
// policy of its own serves abstract classes (a factory copy) or objects that must change
// size before they are assigned.

#include <cstddef>
#include <utility>

template <class T>
struct CopieDirecte
{
  static T* Nouveau(const T& s) { return new T(s); }
  static bool Dans(T& c, const T& s) { c = s; return true; }
};

template <class T, class C = CopieDirecte<T>>
class PtrCopie
{
 public:
  PtrCopie() = default;
  // Takes ownership of p (may be null).
  explicit PtrCopie(T* p) : p_(p) {}
  PtrCopie(const PtrCopie& a) : p_(a.p_ ? C::Nouveau(*a.p_) : nullptr) {}
  PtrCopie(PtrCopie&& a) noexcept : p_(a.p_) { a.p_ = nullptr; }
  ~PtrCopie() { delete p_; }

  PtrCopie& operator=(const PtrCopie& a)
  {
    if (this == &a) return *this;
    if (!a.p_) Libere();
    else Affecte(*a.p_);
    return *this;
  }
  PtrCopie& operator=(PtrCopie&& a) noexcept
  {
    std::swap(p_, a.p_);
    return *this;
  }

  // Replaces the held object by p (owned from now on; may be null).
  void Reset(T* p = nullptr)
  {
    if (p == p_) return;
    delete p_;
    p_ = p;
  }
  // Creates the object from args when absent; returns it.
  template <class... A>
  T& Cree(A&&... args)
  {
    if (!p_) p_ = new T(std::forward<A>(args)...);
    return *p_;
  }
  // Copies s into the held object, or holds a new copy of s when absent or when the held
  // object cannot take s; returns the held object.
  T& Affecte(const T& s)
  {
    if (!p_ || !C::Dans(*p_, s)) Reset(C::Nouveau(s));
    return *p_;
  }
  // Frees the held object.
  void Libere() { Reset(nullptr); }

  // The held object (null when absent); valid until the next Reset, Libere, Affecte that
  // re-creates, or assignment from an empty holder.
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(std::nullptr_t) const { return p_ == nullptr; }
  bool operator!=(std::nullptr_t) const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;  // owned, may be null
};

#endif
