#ifndef TENSEUROUTILS_H
#define TENSEUROUTILS_H

// Inline helpers shared by the concrete second-order tensor classes (included by their
// .cc files and by the metric's computations only). Component matrices are n x n arrays, row-major: m[(i-1)*n + (j-1)]
// holds component (i,j).
//
// Storage orders: symmetric 1D 11; 2D 11, 22, 12; 3D 11, 22, 33, 21, 32, 31.
// Mixed and non-symmetric ("general") 2D 11, 22, 21, 12; 3D row by row.

#include <cmath>
#include <iosfwd>
#include <string>

#include "enums/Enum_type_resolution_matri.h"
#include "frame/ConstMath.h"

class Coordonnee;
template <class T> class Tableau;

namespace TenseurOutils {

// Matrix of a symmetric storage of dimension n.
inline void LireSym(int n, const double* t, double* m)
{
  switch (n) {
    case 1: m[0] = t[0]; break;
    case 2: m[0] = t[0]; m[3] = t[1]; m[1] = m[2] = t[2]; break;
    default:
      m[0] = t[0]; m[4] = t[1]; m[8] = t[2];
      m[1] = m[3] = t[3]; m[5] = m[7] = t[4]; m[2] = m[6] = t[5];
  }
}

// Matrix of a general (mixed or non-symmetric) storage of dimension n.
inline void LireGen(int n, const double* t, double* m)
{
  switch (n) {
    case 1: m[0] = t[0]; break;
    case 2: m[0] = t[0]; m[3] = t[1]; m[2] = t[2]; m[1] = t[3]; break;
    default: for (int k = 0; k < 9; ++k) m[k] = t[k];
  }
}

// Symmetric storage from a matrix; shared slots take the component (i,j) with i > j.
inline void EcrireSym(int n, const double* m, double* t)
{
  switch (n) {
    case 1: t[0] = m[0]; break;
    case 2: t[0] = m[0]; t[1] = m[3]; t[2] = m[2]; break;
    default: t[0] = m[0]; t[1] = m[4]; t[2] = m[8]; t[3] = m[3]; t[4] = m[7]; t[5] = m[6];
  }
}

// General storage from a matrix.
inline void EcrireGen(int n, const double* m, double* t)
{
  switch (n) {
    case 1: t[0] = m[0]; break;
    case 2: t[0] = m[0]; t[1] = m[3]; t[2] = m[2]; t[3] = m[1]; break;
    default: for (int k = 0; k < 9; ++k) t[k] = m[k];
  }
}

// c = a b (c must not alias a or b).
inline void Produit(int n, const double* a, const double* b, double* c)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double s = 0.;
      for (int k = 0; k < n; ++k) s += a[i * n + k] * b[k * n + j];
      c[i * n + j] = s;
    }
}

// Trace of a b: sum over i and k of a(i,k) b(k,i).
inline double TraceProduit(int n, const double* a, const double* b)
{
  double s = 0.;
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) s += a[i * n + k] * b[k * n + i];
  return s;
}

// Determinant, expanded along the first column in 3D.
inline double Determinant(int n, const double* m)
{
  switch (n) {
    case 1: return m[0];
    case 2: return m[0] * m[3] - m[1] * m[2];
    default:
      return m[0] * (m[8] * m[4] - m[5] * m[7]) - m[3] * (m[8] * m[1] - m[2] * m[7]) +
             m[6] * (m[5] * m[1] - m[2] * m[4]);
  }
}

// r = adjugate of m times q (q = 1/det): r(i,j) = cofactor(j,i) q.
inline void Adjointe(int n, const double* m, double q, double* r)
{
  switch (n) {
    case 1: r[0] = q; break;
    case 2: r[0] = m[3] * q; r[3] = m[0] * q; r[1] = -m[1] * q; r[2] = -m[2] * q; break;
    default:
      r[0] = (m[8] * m[4] - m[7] * m[5]) * q;
      r[3] = (m[6] * m[5] - m[8] * m[3]) * q;
      r[6] = (m[7] * m[3] - m[6] * m[4]) * q;
      r[1] = (m[7] * m[2] - m[8] * m[1]) * q;
      r[4] = (m[8] * m[0] - m[6] * m[2]) * q;
      r[7] = (m[6] * m[1] - m[7] * m[0]) * q;
      r[2] = (m[5] * m[1] - m[4] * m[2]) * q;
      r[5] = (m[3] * m[2] - m[5] * m[0]) * q;
      r[8] = (m[4] * m[0] - m[3] * m[1]) * q;
  }
}

// Transpose of m into r (r must not alias m).
inline void Transposee(int n, const double* m, double* r)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) r[j * n + i] = m[i * n + j];
}

// Largest absolute value of t[0..nb-1].
inline double MaxiAbs(const double* t, int nb)
{
  double x = t[0] < 0. ? -t[0] : t[0];
  for (int k = 1; k < nb; ++k) {
    const double y = t[k] < 0. ? -t[k] : t[k];
    if (y > x) x = y;
  }
  return x;
}

// True when det, the determinant of a tensor of dimension n whose largest absolute
// component is maxi, marks the tensor as singular: |det| at most 1e-16 maxi^n, so that
// the verdict does not depend on the units, or det not finite (a NaN or an overflow).
inline bool DeterminantNul(double det, double maxi, int n)
{
  double echelle = maxi;
  for (int k = 1; k < n; ++k) echelle *= maxi;
  const double a = det < 0. ? -det : det;
  return !(a > ConstMath::trespetit * echelle) || !std::isfinite(a);
}

// Determinant and inverse by cofactors of the symmetric 3D storage t into r (same
// storage); false, r untouched, when DeterminantNul judges the tensor singular. Inlined
// everywhere (the metric inverts one tensor per point).
__attribute__((always_inline)) inline bool InverseSym3(const double* t, double* r)
{
  const double A11 = t[0], A22 = t[1], A33 = t[2], A21 = t[3], A32 = t[4], A31 = t[5];
  // the cofactors of the first column, shared by the determinant and the inverse
  // (a - b is -(b - a) exactly: det -= A21 (A33 A21 - A31 A32) is det += A21 c21)
  const double c11 = A33 * A22 - A32 * A32;
  const double c21 = A32 * A31 - A33 * A21;
  const double c31 = A32 * A21 - A22 * A31;
  double det = 0.;
  det += A11 * c11;
  det += A21 * c21;
  det += A31 * c31;
  // the largest |t| without branches: a verdict as with MaxiAbs, a NaN or an infinity
  // in t making det not finite (written out: a loop here costs as much as the inverse)
  const double y0 = std::fabs(A11), y1 = std::fabs(A22), y2 = std::fabs(A33);
  const double y3 = std::fabs(A21), y4 = std::fabs(A32), y5 = std::fabs(A31);
  const double m01 = y1 > y0 ? y1 : y0, m23 = y3 > y2 ? y3 : y2, m45 = y5 > y4 ? y5 : y4;
  const double m03 = m23 > m01 ? m23 : m01;
  const double maxi = m45 > m03 ? m45 : m03;
  if (DeterminantNul(det, maxi, 3)) return false;
  const double q = 1. / det;
  r[0] = c11 * q;
  r[3] = c21 * q;
  r[5] = c31 * q;
  r[1] = (A33 * A11 - A31 * A31) * q;
  r[4] = (A31 * A21 - A11 * A32) * q;
  r[2] = (A22 * A11 - A21 * A21) * q;
  return true;
}

// Symmetry test of a non-symmetric argument of dimension n (2 or 3), read through its
// operator(): the pairs (2,1)/(1,2), (2,3)/(3,2), (3,1)/(1,3) are compared in this
// order with diffpourcent at 1e-7 of the largest component; a tensor whose largest
// component is below 1e-10 always passes.
template <class T>
bool PasseTestSymetrie(const T& B, int n)
{
  const double m = B.MaxiComposante();
  if ((m < 0. ? -m : m) < 1e-10) return true;
  const int paires[3][2] = {{2, 1}, {2, 3}, {3, 1}};
  for (int p = 0; p < (n == 3 ? 3 : 1); ++p) {
    const int i = paires[p][0], j = paires[p][1];
    const double a = B(i, j), b = B(j, i);
    const double ecart = a - b;
    // differs when |a - b| > |m| 1e-7, or when a NaN is involved
    if (!((ecart < 0. ? -ecart : ecart) <= (m < 0. ? -m : m) * 1e-7)) return false;
  }
  return true;
}

// Index error of Coor and operator(): "\nErreur : composante inexistante !\n",
// " i = " i ", j = " j, a line end, then `fin`; stops the run.
[[noreturn]] void ErreurIndice(int i, int j, const std::string& fin);
// Vector of the wrong dimension: the standard two lines, then a stop.
[[noreturn]] void ErreurVecteur(const std::string& classe);
// Null determinant with CRAMER: the standard lines, then `fin`, then ErrInverseSinguliere
// (recoverable: the state cannot be computed, not a fault of the data).
[[noreturn]] void ErreurDeterminant(const std::string& fin);
// Inversion method of the running algorithm's controls; CRAMER while there is no
// parameter object or no active controls yet.
Enum_type_resolution_matri MethodeInversion();
// Method neither CRAMER nor LU_EQUILIBRE: the standard text, the method's name, then
// `fin`; stops the run.
[[noreturn]] void ErreurMethodeInversion(Enum_type_resolution_matri m, const std::string& fin);
// True when the n values of r are all finite (an LU inverse of a singular matrix that
// the pivot tests let through is not).
bool ToutFini(const double* r, int n);
// Spherical test of the eigen operations of the 3D mixed tensors: sqrt(|II - T^2/3|) at
// most 1e-7 |T| (a zero tensor is spherical).
bool Spherique3(double trace, double II);
// Eigenvalues of the 3x3 matrix a (row by row, trace `trace`, not spherical) in
// decreasing order, to round-off of the matrix's scale, with their code cas (0 all equal,
// 1 distinct, 2 the first two equal, 3 the last two equal; equality judged relative to
// the largest absolute entry). Allocates nothing but the result.
Coordonnee ValeursPropres3(const double* a, double trace, int& cas);
// The same into l[0..2]; allocates nothing (for the per-point invariants).
void ValeursPropres3(const double* a, double trace, int& cas, double* l);
// Eigenvectors of the 3x3 matrix a (row by row, largest absolute entry maxi > 0) for its
// eigenvalues VP in decreasing order with their code cas; the ranks are decided on a/maxi
// and VP/maxi, so that they do not depend on the units. Within a cluster of eigenvalues
// whose vectors the ranks cannot resolve (scaled gap at most 1e-6, or equal by cas) the
// vectors are made orthonormal, as for a double root: the pair's vectors span the plane
// that holds its eigenvectors and the third is their cross product, or the first is kept
// and the two others are orthogonal to it. For a non-symmetric matrix (a mixed tensor in a
// skewed metric) the isolated vector is its own null vector and the pair's plane is the one
// normal to the left null vector of the isolated root. cas becomes -1 when the ranks
// contradict it.
Tableau<Coordonnee> VecteursPropres3(const double* a, double maxi, const Coordonnee& VP, int& cas);
// Reads one word of `entree`; stops the run with a message naming the word read when it
// is not `nom`.
void LitEntete(std::istream& entree, const char* nom);
// Reads the n components of the tensor `nom`; a missing or non-finite one stops the run
// with a message naming it.
void LitComposantes(std::istream& entree, double* t, int n, const char* nom);

// Print level used by the reports of the tensors.
int NiveauImpression();

}  // namespace TenseurOutils

#endif
