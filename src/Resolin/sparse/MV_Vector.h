#ifndef MV_VECTOR_H
#define MV_VECTOR_H

// Dense vector of the sparse-matrix layer, numbered from 0.
//
// A vector either owns its block (allocated with new[], freed by the vector) or is a
// reference on a block owned elsewhere, which it never frees or reallocates. Element
// access is unchecked; the operations between two vectors check their sizes and stop the
// run through Sortie(1) on a mismatch.

#include <cmath>
#include <iosfwd>

namespace MV_Vector_ {
// Selects the reference (non-owning) constructor.
enum ref_type { ref = 1 };
// Prints the message of a failed operation, then stops the run; never returns.
[[noreturn]] void Arret(const char* message);
}  // namespace MV_Vector_

template <class T>
class MV_Vector
{
 public:
  // Empty owning vector.
  MV_Vector() = default;
  // Owning vector of n elements set to 0 (n < 0 stops).
  explicit MV_Vector(int n) { Alloue(n); }
  // Owning vector of n elements set to val.
  MV_Vector(int n, const T& val)
  {
    Alloue(n);
    for (int i = 0; i < taille; ++i) p[i] = val;
  }
  // Reference on the n elements at q (not owned, never freed).
  MV_Vector(T* q, int n, MV_Vector_::ref_type) : p(q), taille(n), reference(true)
  {
    if (n < 0) MV_Vector_::Arret("MV_Vector::MV_Vector(T*, int, ref_type)  negative size.\n");
  }
  // Deep copy: a new owned block, whether the source owns or refers.
  MV_Vector(const MV_Vector& b)
  {
    Alloue(b.taille);
    for (int i = 0; i < taille; ++i) p[i] = b.p[i];
  }
  // Frees the block only when owned.
  ~MV_Vector()
  {
    if (!reference) delete[] p;
  }

  // Element i, 0 <= i < size(), unchecked.
  T& operator()(int i) { return p[i]; }
  const T& operator()(int i) const { return p[i]; }
  T& operator[](int i) { return p[i]; }
  const T& operator[](int i) const { return p[i]; }

  // Number of elements.
  int size() const { return taille; }
  // True for a reference on a block owned elsewhere.
  bool ref() const { return reference; }
  // Address of element 0 (null when empty); valid until the next newsize or assignment
  // of another size.
  T* Pointeur_vect() { return p; }
  const T* Pointeur_vect() const { return p; }

  // Copies the elements of b. An owning vector of another size takes a new block; a
  // reference must have b's size, otherwise the run stops.
  MV_Vector& operator=(const MV_Vector& b)
  {
    if (this == &b) return *this;
    if (taille != b.taille)
    {
      if (reference) MV_Vector_::Arret("MV_VectorRef::operator=  non-conformant assignment.\n");
      delete[] p;
      p = nullptr;
      taille = 0;
      Alloue(b.taille);
    }
    for (int i = 0; i < taille; ++i) p[i] = b.p[i];
    return *this;
  }
  // Sets every element to val.
  MV_Vector& operator=(const T& val)
  {
    for (int i = 0; i < taille; ++i) p[i] = val;
    return *this;
  }
  // Resizes an owning vector to n elements set to 0 (contents not kept); a reference of
  // another size stops the run.
  MV_Vector& newsize(int n)
  {
    if (n == taille && !reference) return *this;
    if (reference) MV_Vector_::Arret("MV_Vector::newsize  a reference cannot be resized.\n");
    delete[] p;
    p = nullptr;
    taille = 0;
    Alloue(n);
    return *this;
  }
  // Gives up the ownership of the block: the vector becomes a reference on it, and
  // whoever took the block (Pointeur_vect) must free it with delete[].
  void Rend_reference() { reference = true; }

 private:
  T* p = nullptr;          // first element; owned unless reference
  int taille = 0;          // number of elements
  bool reference = false;  // true: p belongs to someone else

  void Alloue(int n)
  {
    if (n < 0) MV_Vector_::Arret("MV_Vector::MV_Vector(int)  negative size.\n");
    taille = n;
    p = (n > 0) ? new T[n]() : nullptr;
  }
};

namespace MV_Vector_ {
// Prints "Incompatible vector lengths in <op>." and stops the run; never returns.
[[noreturn]] void Tailles_differentes(const char* op);
// Stops through Tailles_differentes when the sizes differ.
template <class T>
inline void Tailles(const MV_Vector<T>& a, const MV_Vector<T>& b, const char* op)
{
  if (a.size() != b.size()) Tailles_differentes(op);
}
}  // namespace MV_Vector_

// Scalar product of two vectors of the same size.
template <class T>
T dot(const MV_Vector<T>& a, const MV_Vector<T>& b)
{
  MV_Vector_::Tailles(a, b, "dot");
  T s = T();
  for (int i = 0; i < a.size(); ++i) s += a(i) * b(i);
  return s;
}

// Euclidean norm, the square root of dot(a, a).
inline double norm(const MV_Vector<double>& a) { return std::sqrt(dot(a, a)); }

// New owning vector a + b.
template <class T>
MV_Vector<T> operator+(const MV_Vector<T>& a, const MV_Vector<T>& b)
{
  MV_Vector_::Tailles(a, b, "+");
  MV_Vector<T> r(a);
  for (int i = 0; i < r.size(); ++i) r(i) += b(i);
  return r;
}

// New owning vector a - b.
template <class T>
MV_Vector<T> operator-(const MV_Vector<T>& a, const MV_Vector<T>& b)
{
  MV_Vector_::Tailles(a, b, "-");
  MV_Vector<T> r(a);
  for (int i = 0; i < r.size(); ++i) r(i) -= b(i);
  return r;
}

// New owning vector a times s.
template <class T>
MV_Vector<T> operator*(const MV_Vector<T>& a, const T& s)
{
  MV_Vector<T> r(a);
  for (int i = 0; i < r.size(); ++i) r(i) *= s;
  return r;
}
template <class T>
MV_Vector<T> operator*(const T& s, const MV_Vector<T>& a)
{
  return a * s;
}

// In place a += b, a -= b (sizes must match).
template <class T>
MV_Vector<T>& operator+=(MV_Vector<T>& a, const MV_Vector<T>& b)
{
  MV_Vector_::Tailles(a, b, "+=");
  for (int i = 0; i < a.size(); ++i) a(i) += b(i);
  return a;
}
template <class T>
MV_Vector<T>& operator-=(MV_Vector<T>& a, const MV_Vector<T>& b)
{
  MV_Vector_::Tailles(a, b, "-=");
  for (int i = 0; i < a.size(); ++i) a(i) -= b(i);
  return a;
}

// In place y += a x and y -= a x (sizes must match); the same values as y += a * x and
// y -= a * x, without the temporary.
template <class T>
MV_Vector<T>& Ajoute(MV_Vector<T>& y, const T& a, const MV_Vector<T>& x)
{
  MV_Vector_::Tailles(y, x, "+=");
  for (int i = 0; i < y.size(); ++i) y(i) += a * x(i);
  return y;
}
template <class T>
MV_Vector<T>& Retranche(MV_Vector<T>& y, const T& a, const MV_Vector<T>& x)
{
  MV_Vector_::Tailles(y, x, "-=");
  for (int i = 0; i < y.size(); ++i) y(i) -= a * x(i);
  return y;
}

// In place a times s.
inline MV_Vector<double>& operator*=(MV_Vector<double>& a, const double& s)
{
  for (int i = 0; i < a.size(); ++i) a(i) *= s;
  return a;
}

// Equal sizes and every element equal (a NaN never is).
template <class T>
bool operator==(const MV_Vector<T>& a, const MV_Vector<T>& b)
{
  if (a.size() != b.size()) return false;
  for (int i = 0; i < a.size(); ++i)
    if (!(a(i) == b(i))) return false;
  return true;
}
template <class T>
bool operator!=(const MV_Vector<T>& a, const MV_Vector<T>& b)
{
  return !(a == b);
}

// Text form: "\n MV_Vector<> taille= " n, a blank, each element followed by a blank, a
// line end; reals with ParaGlob::NbdigdoCA() digits.
std::ostream& operator<<(std::ostream& s, const MV_Vector<double>& a);
std::ostream& operator<<(std::ostream& s, const MV_Vector<int>& a);
// Reads the text form: a first word other than "MV_Vector<>" stops the run without a
// message; a size that cannot be read or is negative stops it with one; an owning vector
// of another size is resized (newsize).
std::istream& operator>>(std::istream& s, MV_Vector<double>& a);
std::istream& operator>>(std::istream& s, MV_Vector<int>& a);

#endif
