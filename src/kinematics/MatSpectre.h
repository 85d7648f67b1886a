#ifndef MATSPECTRE_H
#define MATSPECTRE_H

// Small square matrix (order 1 to 3) on the stack, for the spectral formulas of the strain
// object: components of mixed tensors A_i^j with the single contraction as product. No
// allocation, so that the loops over the degrees of freedom create no temporaries.

#include "tensors/TenseurBB.h"
#include "tensors/TenseurBH.h"
#include "tensors/TenseurHH.h"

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

#endif
