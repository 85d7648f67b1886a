#ifndef MATSPECTRE_H
#define MATSPECTRE_H

// Small square matrix (order 1 to 3) on the stack, for the spectral formulas of the strain
// object: components of mixed tensors A_i^j with the single contraction as product. No
// allocation, so that the loops over the degrees of freedom create no temporaries. Beside
// it, the in-place component helpers of the strain drivers (StockageTenseur).

#include <cmath>
#include <utility>

#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurHH.h"

// Components of the concrete second-order tensors read and written by position in their
// storage block (the tensor's t), without a virtual call per component. Storage orders:
// symmetric (BB and HH of positive code) 1D 11; 2D 11, 22, 12; 3D 11, 22, 33, 21, 32, 31;
// mixed (any code) and non-symmetric (negative code) 2D 11, 22, 21, 12; 3D row by row.
namespace StockageTenseur {

// Number of stored components for a dimension code of a BB or HH tensor.
inline int NbStocke(int code)
{
  switch (code)
  {
    case 1: case -1: return 1;
    case 2: return 3;
    case -2: return 4;
    case 3: return 6;
    default: return 9;
  }
}
// Number of stored components of a mixed tensor of dimension n.
inline int NbStockeMixte(int n) { return n * n; }

inline void LireGen(int n, const double* t, double m[3][3])
{
  switch (n)
  {
    case 1: m[0][0] = t[0]; break;
    case 2: m[0][0] = t[0]; m[1][1] = t[1]; m[1][0] = t[2]; m[0][1] = t[3]; break;
    default: for (int i = 0; i < 3; i++) for (int j = 0; j < 3; j++) m[i][j] = t[3 * i + j];
  }
}
inline void LireSym(int n, const double* t, double m[3][3])
{
  switch (n)
  {
    case 1: m[0][0] = t[0]; break;
    case 2: m[0][0] = t[0]; m[1][1] = t[1]; m[0][1] = m[1][0] = t[2]; break;
    default:
      m[0][0] = t[0]; m[1][1] = t[1]; m[2][2] = t[2];
      m[1][0] = m[0][1] = t[3]; m[2][1] = m[1][2] = t[4]; m[2][0] = m[0][2] = t[5];
  }
}
// A covariant or contravariant tensor of dimension code `code`.
inline void Lire(int code, const double* t, double m[3][3])
{
  if (code > 0) LireSym(code, t, m); else LireGen(-code, t, m);
}
inline void EcrireGen(int n, const double m[3][3], double* t)
{
  switch (n)
  {
    case 1: t[0] = m[0][0]; break;
    case 2: t[0] = m[0][0]; t[1] = m[1][1]; t[2] = m[1][0]; t[3] = m[0][1]; break;
    default: for (int i = 0; i < 3; i++) for (int j = 0; j < 3; j++) t[3 * i + j] = m[i][j];
  }
}
// A symmetric storage takes the mean of each off-diagonal pair.
inline void Ecrire(int code, const double m[3][3], double* t)
{
  switch (code)
  {
    case 1: case -1: t[0] = m[0][0]; break;
    case 2: t[0] = m[0][0]; t[1] = m[1][1]; t[2] = 0.5 * (m[1][0] + m[0][1]); break;
    case 3:
      t[0] = m[0][0]; t[1] = m[1][1]; t[2] = m[2][2];
      t[3] = 0.5 * (m[1][0] + m[0][1]); t[4] = 0.5 * (m[2][1] + m[1][2]);
      t[5] = 0.5 * (m[2][0] + m[0][2]);
      break;
    default: EcrireGen(-code, m, t);
  }
}

// res = x (a - b), component by component when the three share their storage; through
// the operators otherwise.
inline void EcartFois(TenseurBB& res, double x, const TenseurBB& a, const TenseurBB& b)
{
  const int code = res.Dimension();
  if (a.Dimension() != code || b.Dimension() != code)
  {
    res = x * (a - b);
    return;
  }
  const int nb = StockageTenseur::NbStocke(code);
  for (int k = 0; k < nb; k++) res.t[k] = (a.t[k] - b.t[k]) * x;
}

// res = x a.
inline void Fois(TenseurBB& res, double x, const TenseurBB& a)
{
  const int code = res.Dimension();
  if (a.Dimension() != code)
  {
    res = x * a;
    return;
  }
  const int nb = StockageTenseur::NbStocke(code);
  for (int k = 0; k < nb; k++) res.t[k] = a.t[k] * x;
}

// res = a / x.
inline void Divise(TenseurBB& res, const TenseurBB& a, double x)
{
  const int code = res.Dimension();
  if (a.Dimension() != code)
  {
    res = a / x;
    return;
  }
  const int nb = StockageTenseur::NbStocke(code);
  for (int k = 0; k < nb; k++) res.t[k] = a.t[k] / x;
}

// The stored components of a into t, in the storage of code `code` (a BB or HH tensor);
// a tensor of another code is converted as an assignment would (symmetric part).
template <class T>
inline void VersStockage(const T& a, int code, double* t)
{
  const int nb = NbStocke(code);
  if (a.Dimension() == code)
  {
    for (int k = 0; k < nb; k++) t[k] = a.t[k];
    return;
  }
  double m[3][3] = {};
  Lire(a.Dimension(), a.t, m);
  Ecrire(code, m, t);
}

// The reverse: the components t of code `code` into a.
template <class T>
inline void DeStockage(int code, const double* t, T& a)
{
  const int nb = NbStocke(code);
  if (a.Dimension() == code)
  {
    for (int k = 0; k < nb; k++) a.t[k] = t[k];
    return;
  }
  double m[3][3] = {};
  Lire(code, t, m);
  Ecrire(a.Dimension(), m, a.t);
}

// Component (a, b) (from 0) of a stored tensor of code `code`.
inline double Composante(int code, const double* t, int a, int b)
{
  double m[3][3] = {};
  Lire(code, t, m);
  return m[a][b];
}

// The vectors of a base (BaseB or BaseH) into v, vector a at 3 a, and back; the base has
// at least nbvec vectors.
template <class Base>
inline void VersStockageBase(const Base& b, int nbvec, int dim, double* v)
{
  for (int a = 1; a <= nbvec; a++)
  {
    const double* p = b.Composantes(a, dim);
    for (int i = 0; i < dim; i++) v[3 * (a - 1) + i] = p ? p[i] : b(a)(i + 1);
  }
}
// False (nothing written past the first mismatch) when a vector of b has not dim components.
template <class Base>
inline bool DeStockageBase(const double* v, int nbvec, int dim, Base& b)
{
  for (int a = 1; a <= nbvec; a++)
  {
    double* p = b.Composantes(a, dim);
    if (p == nullptr) return false;
    for (int i = 0; i < dim; i++) p[i] = v[3 * (a - 1) + i];
  }
  return true;
}

}  // namespace StockageTenseur

class MatSpectre
{
 public:
  MatSpectre() : n(3) { Zero(); }
  explicit MatSpectre(int dim) : n(dim) { Zero(); }
  // Components of a mixed, covariant or contravariant tensor (any symmetry), read from its
  // storage.
  explicit MatSpectre(const TenseurBH& A) : n(A.Dimension() < 0 ? -A.Dimension() : A.Dimension())
  { Zero(); StockageTenseur::LireGen(n, A.t, m); }
  explicit MatSpectre(const TenseurBB& A) : n(A.Dimension() < 0 ? -A.Dimension() : A.Dimension())
  { Zero(); StockageTenseur::Lire(A.Dimension(), A.t, m); }
  explicit MatSpectre(const TenseurHH& A) : n(A.Dimension() < 0 ? -A.Dimension() : A.Dimension())
  { Zero(); StockageTenseur::Lire(A.Dimension(), A.t, m); }
  static MatSpectre Id(int dim)
  { MatSpectre r(dim); for (int i = 0; i < dim; i++) r.m[i][i] = 1.; return r; }

  int Dim() const { return n; }
  double& operator()(int i, int j) { return m[i - 1][j - 1]; }        // 1-based
  double operator()(int i, int j) const { return m[i - 1][j - 1]; }
  double Trace() const { double s = 0.; for (int i = 0; i < n; i++) s += m[i][i]; return s; }
  MatSpectre Transpose() const
  { MatSpectre r(n); for (int i = 0; i < n; i++) for (int j = 0; j < n; j++) r.m[i][j] = m[j][i]; return r; }

  MatSpectre operator+(const MatSpectre& b) const
  { MatSpectre r(n); for (int i = 0; i < n; i++) for (int j = 0; j < n; j++) r.m[i][j] = m[i][j] + b.m[i][j]; return r; }
  MatSpectre operator-(const MatSpectre& b) const
  { MatSpectre r(n); for (int i = 0; i < n; i++) for (int j = 0; j < n; j++) r.m[i][j] = m[i][j] - b.m[i][j]; return r; }
  MatSpectre operator*(const MatSpectre& b) const
  {
    MatSpectre r(n);
    for (int i = 0; i < n; i++)
      for (int j = 0; j < n; j++)
      { double s = 0.; for (int k = 0; k < n; k++) s += m[i][k] * b.m[k][j]; r.m[i][j] = s; }
    return r;
  }
  MatSpectre operator*(double x) const
  { MatSpectre r(n); for (int i = 0; i < n; i++) for (int j = 0; j < n; j++) r.m[i][j] = m[i][j] * x; return r; }
  MatSpectre operator/(double x) const { return *this * (1. / x); }
  void operator+=(const MatSpectre& b)
  { for (int i = 0; i < n; i++) for (int j = 0; j < n; j++) m[i][j] += b.m[i][j]; }

  // Symmetric part.
  MatSpectre Sym() const
  {
    MatSpectre r(n);
    for (int i = 0; i < n; i++) for (int j = 0; j < n; j++) r.m[i][j] = 0.5 * (m[i][j] + m[j][i]);
    return r;
  }
  // Lower Cholesky factor L of this symmetric matrix (this = L L^T); false, L untouched,
  // when the matrix is not positive definite.
  bool Cholesky(MatSpectre& L) const;
  // Inverse of this lower triangular matrix with a non-zero diagonal.
  MatSpectre InverseTriangulaireInf() const;
  // Eigenvalues of this symmetric matrix in decreasing order (val[0..n-1]) and orthonormal
  // eigenvectors as the columns of Q, by Jacobi rotations: accurate to round-off relative
  // to the largest eigenvalue, whatever the separation of the eigenvalues.
  void SpectreSymetrique(double val[3], MatSpectre& Q) const;

  // Writes the components into a tensor of the same dimension (a symmetric covariant one
  // receives the mean of each off-diagonal pair).
  void Vers(TenseurBH& A) const
  {
    if (A.Dimension() == n) StockageTenseur::EcrireGen(n, m, A.t);
    else
      for (int i = 0; i < n; i++) for (int j = 0; j < n; j++) A.Coor(i + 1, j + 1) = m[i][j];
  }
  void Vers(TenseurBB& A) const
  {
    const int code = A.Dimension();
    if (code == n || code == -n) { StockageTenseur::Ecrire(code, m, A.t); return; }
    const bool sym = code > 0;
    for (int i = 0; i < n; i++)
      for (int j = 0; j < n; j++)
        if (!sym || j <= i) A.Coor(i + 1, j + 1) = sym ? 0.5 * (m[i][j] + m[j][i]) : m[i][j];
  }

 private:
  void Zero() { for (auto& l : m) for (double& x : l) x = 0.; }
  int n;            // order
  double m[3][3];   // components, row i = lower index
};

inline MatSpectre operator*(double x, const MatSpectre& a) { return a * x; }

inline bool MatSpectre::Cholesky(MatSpectre& L) const
{
  MatSpectre r(n);
  for (int j = 0; j < n; j++)
  {
    double d = m[j][j];
    for (int k = 0; k < j; k++) d -= r.m[j][k] * r.m[j][k];
    if (!(d > 0.) || !std::isfinite(d)) return false;
    r.m[j][j] = std::sqrt(d);
    for (int i = j + 1; i < n; i++)
    {
      double v = m[i][j];
      for (int k = 0; k < j; k++) v -= r.m[i][k] * r.m[j][k];
      r.m[i][j] = v / r.m[j][j];
    }
  }
  L = r;
  return true;
}

inline MatSpectre MatSpectre::InverseTriangulaireInf() const
{
  MatSpectre r(n);
  for (int c = 0; c < n; c++)
    for (int i = c; i < n; i++)
    {
      double v = (i == c) ? 1. : 0.;
      for (int k = c; k < i; k++) v -= m[i][k] * r.m[k][c];
      r.m[i][c] = v / m[i][i];
    }
  return r;
}

inline void MatSpectre::SpectreSymetrique(double val[3], MatSpectre& Q) const
{
  MatSpectre a = Sym();
  Q = Id(n);
  for (int balayage = 0; balayage < 60; balayage++)
  {
    double hors = 0.;
    for (int p = 0; p < n; p++)
      for (int q = p + 1; q < n; q++) hors += std::fabs(a.m[p][q]);
    if (!(hors > 0.)) break;  // diagonal (or not a number: nothing to gain)
    for (int p = 0; p < n; p++)
      for (int q = p + 1; q < n; q++)
      {
        const double apq = a.m[p][q];
        if (apq == 0.) continue;
        const double app = a.m[p][p], aqq = a.m[q][q];
        // below the round-off of both diagonal terms: dropped once the first sweeps are done
        if (balayage > 3 && std::fabs(app) + 100. * std::fabs(apq) == std::fabs(app)
            && std::fabs(aqq) + 100. * std::fabs(apq) == std::fabs(aqq))
        {
          a.m[p][q] = a.m[q][p] = 0.;
          continue;
        }
        const double theta = (aqq - app) / (2. * apq);
        double t = (std::fabs(theta) > 1e150) ? 0.5 / theta
                                               : 1. / (std::fabs(theta) + std::sqrt(theta * theta + 1.));
        if (theta < 0. && std::fabs(theta) <= 1e150) t = -t;
        const double c = 1. / std::sqrt(t * t + 1.), s = t * c;
        for (int k = 0; k < n; k++)
        {
          const double akp = a.m[k][p], akq = a.m[k][q];
          a.m[k][p] = c * akp - s * akq;
          a.m[k][q] = s * akp + c * akq;
        }
        for (int k = 0; k < n; k++)
        {
          const double apk = a.m[p][k], aqk = a.m[q][k];
          a.m[p][k] = c * apk - s * aqk;
          a.m[q][k] = s * apk + c * aqk;
        }
        a.m[p][q] = a.m[q][p] = 0.;
        for (int k = 0; k < n; k++)
        {
          const double qkp = Q.m[k][p], qkq = Q.m[k][q];
          Q.m[k][p] = c * qkp - s * qkq;
          Q.m[k][q] = s * qkp + c * qkq;
        }
      }
  }
  for (int i = 0; i < n; i++) val[i] = a.m[i][i];
  // decreasing order, the eigenvectors following their eigenvalues
  for (int i = 0; i < n; i++)
  {
    int k = i;
    for (int j = i + 1; j < n; j++)
      if (val[j] > val[k]) k = j;
    if (k == i) continue;
    std::swap(val[i], val[k]);
    for (int l = 0; l < n; l++) std::swap(Q.m[l][i], Q.m[l][k]);
  }
}

#endif
