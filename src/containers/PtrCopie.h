#ifndef PTRCOPIE_H
#define PTRCOPIE_H

// Optional owned member that is copied with its owner: a copy of the holder holds a copy of
// the object (T's copy constructor), never the same object; assignment copies into the
// held object when both sides hold one (so views onto it stay valid), else re-creates or
// frees. Null means absent.

#include <utility>

template <class T>
class PtrCopie
{
 public:
  PtrCopie() = default;
  // Takes ownership of p (may be null).
  explicit PtrCopie(T* p) : p_(p) {}
  PtrCopie(const PtrCopie& a) : p_(a.p_ ? new T(*a.p_) : nullptr) {}
  PtrCopie(PtrCopie&& a) noexcept : p_(a.p_) { a.p_ = nullptr; }
  ~PtrCopie() { delete p_; }

  PtrCopie& operator=(const PtrCopie& a)
  {
    if (this == &a) return *this;
    if (!a.p_) Libere();
    else if (p_) *p_ = *a.p_;
    else p_ = new T(*a.p_);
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
  // Frees the held object.
  void Libere() { Reset(nullptr); }

  // The held object (null when absent); valid until the next Reset, Libere or assignment
  // from an empty holder.
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;  // owned, may be null
};

#endif
