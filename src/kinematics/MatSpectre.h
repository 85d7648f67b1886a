#ifndef MATSPECTRE_H
#define MATSPECTRE_H

// Small square matrix (order 1 to 3) on the stack, for the spectral formulas of the strain
// object: components of mixed tensors A_i^j with the single contraction as product. No
// allocation, so that the loops over the degrees of freedom create no temporaries.

#include <cmath>
#include <utility>

#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurHH.h"

class MatSpectre
{
 public:
  MatSpectre() : n(3) { Zero(); }
  explicit MatSpectre(int dim) : n(dim) { Zero(); }
  // Components of a mixed, covariant or contravariant tensor (any symmetry).
  explicit MatSpectre(const TenseurBH& A) : n(A.Dimension() < 0 ? -A.Dimension() : A.Dimension())
  { Zero(); for (int i = 0; i < n; i++) for (int j = 0; j < n; j++) m[i][j] = A(i + 1, j + 1); }
  explicit MatSpectre(const TenseurBB& A) : n(A.Dimension() < 0 ? -A.Dimension() : A.Dimension())
  { Zero(); for (int i = 0; i < n; i++) for (int j = 0; j < n; j++) m[i][j] = A(i + 1, j + 1); }
  explicit MatSpectre(const TenseurHH& A) : n(A.Dimension() < 0 ? -A.Dimension() : A.Dimension())
  { Zero(); for (int i = 0; i < n; i++) for (int j = 0; j < n; j++) m[i][j] = A(i + 1, j + 1); }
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
  // receives the lower triangle).
  void Vers(TenseurBH& A) const
  { for (int i = 0; i < n; i++) for (int j = 0; j < n; j++) A.Coor(i + 1, j + 1) = m[i][j]; }
  void Vers(TenseurBB& A) const
  {
    const bool sym = A.Dimension() > 0;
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
