#ifndef MET_SFE1_COURBURE_OUTILS_H
#define MET_SFE1_COURBURE_OUTILS_H

// Private to the curvature files of Met_Sfe1: fixed-size 3D vectors and 3x3 systems on
// the stack, so that the curvature of a patch and its variation allocate nothing. The
// refusals (zero-length vector normalised with the zero test, singular system) go through
// the general classes, which print their usual message and stop or throw.

#include <cmath>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "frame/ConstMath.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee3.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"

namespace sfe_courbure {

struct Vec3
{
  double x = 0., y = 0., z = 0.;
};

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator-(const Vec3& a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 operator*(double s, const Vec3& a) { return {s * a.x, s * a.y, s * a.z}; }
inline Vec3 operator*(const Vec3& a, double s) { return s * a; }
inline Vec3 operator/(const Vec3& a, double s) { return {a.x / s, a.y / s, a.z / s}; }
inline double operator*(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Vect(const Vec3& a, const Vec3& b)
{
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Norme(const Vec3& a) { return std::sqrt(a * a); }
inline bool Fini(const Vec3& a) { return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z); }

// Unit vector e_c (c = 1, 2, 3).
inline Vec3 Unitaire(int c) { return {c == 1 ? 1. : 0., c == 2 ? 1. : 0., c == 3 ? 1. : 0.}; }

inline Vec3 Lire(const Coordonnee3& c) { return {c(1), c(2), c(3)}; }
// Vector i of a base (vectors of dimension 3).
inline Vec3 Lire(const BaseB& b, int i)
{
  const CoordonneeB& v = b(i);
  return {v(1), v(2), v(3)};
}
inline Vec3 Lire(const BaseH& b, int i)
{
  const CoordonneeH& v = b(i);
  return {v(1), v(2), v(3)};
}

// Derivative of V / n, n = |V|, for a variation dV of V.
inline Vec3 VarUnitaire(const Vec3& V, const Vec3& dV, double n) { return dV / n - V * ((V * dV) / (n * n * n)); }

// V / |V| with the zero test of Coordonnee3::Normer (which prints and stops).
inline Vec3 NormerAvecTest(const Vec3& V)
{
  const double n = Norme(V);
  if (n <= ConstMath::trespetit)
  {
    Coordonnee3 c(V.x, V.y, V.z);
    c.Normer();  // stops the run
  }
  return V / n;
}

// 3x3 matrix, a[i][j] for row i+1, column j+1.
struct M3
{
  double a[3][3] = {{0., 0., 0.}, {0., 0., 0.}, {0., 0., 0.}};

  Vec3 operator*(const Vec3& v) const
  {
    return {a[0][0] * v.x + a[0][1] * v.y + a[0][2] * v.z, a[1][0] * v.x + a[1][1] * v.y + a[1][2] * v.z,
            a[2][0] * v.x + a[2][1] * v.y + a[2][2] * v.z};
  }
  // Determinant, developed as Mat_pleine::Determinant does.
  double Det() const
  {
    return (a[2][2] * a[1][1] - a[2][1] * a[1][2]) * a[0][0] - (a[2][2] * a[1][0] - a[2][0] * a[1][2]) * a[0][1] +
           (a[2][1] * a[1][0] - a[2][0] * a[1][1]) * a[0][2];
  }
  double MaxiValAbs() const
  {
    double m = 0.;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) m = std::fmax(m, std::fabs(a[i][j]));
    return m;
  }
  // A Mat_pleine copy (for the messages and the refusals only).
  Mat_pleine Pleine() const
  {
    Mat_pleine m(3, 3, 0.);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) m(i + 1, j + 1) = a[i][j];
    return m;
  }
  // Inverse with the scaling and the singularity tests of Mat_pleine::Inverse; a
  // singular (or non-finite) matrix is handed to Mat_pleine::Inverse, which prints its
  // message and throws ErrResolve_system_lineaire.
  M3 Inverse() const
  {
    const double s = MaxiValAbs();
    M3 r;
    if (!(s > ConstMath::trespetit) || !std::isfinite(s)) Refus();
    const double d = 1. / s;
    double b[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) b[i][j] = a[i][j] * d;
    const double det = (b[2][2] * b[1][1] - b[2][1] * b[1][2]) * b[0][0] -
                       (b[2][2] * b[1][0] - b[2][0] * b[1][2]) * b[0][1] +
                       (b[2][1] * b[1][0] - b[2][0] * b[1][1]) * b[0][2];
    if (!(std::fabs(det) > ConstMath::trespetit)) Refus();
    r.a[0][0] = (b[1][1] * b[2][2] - b[2][1] * b[1][2]) / det * d;
    r.a[0][1] = (b[0][2] * b[2][1] - b[0][1] * b[2][2]) / det * d;
    r.a[0][2] = (b[0][1] * b[1][2] - b[1][1] * b[0][2]) / det * d;
    r.a[1][0] = (b[1][2] * b[2][0] - b[1][0] * b[2][2]) / det * d;
    r.a[1][1] = (b[0][0] * b[2][2] - b[2][0] * b[0][2]) / det * d;
    r.a[1][2] = (b[0][2] * b[1][0] - b[0][0] * b[1][2]) / det * d;
    r.a[2][0] = (b[1][0] * b[2][1] - b[2][0] * b[1][1]) / det * d;
    r.a[2][1] = (b[0][1] * b[2][0] - b[0][0] * b[2][1]) / det * d;
    r.a[2][2] = (b[0][0] * b[1][1] - b[1][0] * b[0][1]) / det * d;
    return r;
  }

 private:
  [[noreturn]] void Refus() const;
};

// The six points of a patch (entries 1 to 6), with for edge i (opposite vertex i) its
// points P (vertex i), Q, R (the edge's ends) and S (the outer node), whether S is a
// neighbour (a position different from P's, compared exactly), and the element node
// that each patch point is: vertices 1 to 3, outer node k = node nbNoeudFacette + k.
struct Patch
{
  Vec3 A[7];
  int noeud[7] = {0, 1, 2, 3, 0, 0, 0};
  int P[4] = {0, 0, 0, 0}, Q[4] = {0, 0, 0, 0}, R[4] = {0, 0, 0, 0}, S[4] = {0, 0, 0, 0};
  bool voisin[4] = {false, false, false, false};

  Patch(const Tableau<Coordonnee3>& tab, const Tableau<int>& indi, int nbNoeudFacette)
  {
    for (int j = 1; j <= 6; ++j) A[j] = Lire(tab(j));
    for (int k = 1; k <= 3; ++k) noeud[3 + k] = nbNoeudFacette + k;
    for (int i = 1; i <= 3; ++i)
    {
      P[i] = indi(i);
      Q[i] = indi(i + 1);
      R[i] = indi(i + 2);
      S[i] = indi(i) + 3;
      voisin[i] = !(tab(P[i]) == tab(S[i]));
    }
  }
  // Derivative of patch point j with respect to position DOF q (component c of element
  // node m, q = 3 (m - 1) + c): e_c when point j is that node, else zero.
  Vec3 D(int j, int q) const
  {
    const int m = (q - 1) / 3 + 1;
    return (noeud[j] == m) ? Unitaire((q - 1) % 3 + 1) : Vec3{};
  }
};

// The facet: a_1, a_2, a^1, a^2, V = a_1 x a_2, its norm and the unit normal N.
struct Facette
{
  Vec3 a[3], ah[3], V, N;
  double nV = 0.;

  // N = V / |V|, with the zero test of Coordonnee3::Normer when avec_test.
  Facette(const BaseB& aiB, const BaseH& aiH, bool avec_test)
  {
    for (int al = 1; al <= 2; ++al)
    {
      a[al] = Lire(aiB, al);
      ah[al] = Lire(aiH, al);
    }
    V = Vect(a[1], a[2]);
    nV = Norme(V);
    N = avec_test ? NormerAvecTest(V) : V / nV;
  }
  // Variation of N for DOF q from the variations of a_1, a_2: only the nine DOFs of the
  // three vertices (1 to 9) move the normal.
  Vec3 DN(int q, const Vec3& da1, const Vec3& da2) const
  {
    if (q > 9) return Vec3{};
    return VarUnitaire(V, Vect(da1, a[2]) + Vect(a[1], da2), nV);
  }
};

// A non-finite curvature (degenerate patch: zero-length edge, collinear neighbour, ...):
// message above print level 0, then ErrResolve_system_lineaire, the failure the callers
// already handle for a singular system.
[[noreturn]] void CourbureNonFinie(const char* operation);
// The same test on the four components of b.
void VerifieFinie(const Tenseur_ns2BB& b, const char* operation);
// The four components of t.
void Ecrit(Tenseur_ns2BB& t, double b11, double b12, double b21, double b22);

}  // namespace sfe_courbure

#endif
