#include "laws/orthotropic/MatricesOrtho.h"

#include <cmath>

#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

void MatricesOrtho::Lit_HH(const TenseurHH& A, M3& a, int n)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i][j] = A(i + 1, j + 1);
}

void MatricesOrtho::Lit_BB(const TenseurBB& A, M3& a, int n)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i][j] = A(i + 1, j + 1);
}

void MatricesOrtho::Ecrit_HH(const M3& a, TenseurHH& A, int n)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= i; ++j) A.Coor(i + 1, j + 1) = 0.5 * (a[i][j] + a[j][i]);
}

void MatricesOrtho::Prod(const M3& a, const M3& b, M3& c, int n)
{
  if (n == 3)
  {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
  }
  else
  {
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j];
  }
}

void MatricesOrtho::Prod3(const M3& a, const M3& b, const M3& c, M3& r, int n)
{
  double t[3][3];
  Prod(a, b, t, n);
  Prod(t, c, r, n);
}

void MatricesOrtho::Loi_repere(const M3& rig, const double* G, const M3& e, M3& s)
{
  for (int a = 0; a < 3; ++a) s[a][a] = rig[a][0] * e[0][0] + rig[a][1] * e[1][1] + rig[a][2] * e[2][2];
  s[0][1] = s[1][0] = 2. * G[0] * 0.5 * (e[0][1] + e[1][0]);
  s[0][2] = s[2][0] = 2. * G[1] * 0.5 * (e[0][2] + e[2][0]);
  s[1][2] = s[2][1] = 2. * G[2] * 0.5 * (e[1][2] + e[2][1]);
}

bool MatricesOrtho::Rigidite(const double* p, M3& res)
{
  const double E1 = p[0], E2 = p[1], E3 = p[2];
  const double s[3][3] = {{1. / E1, -p[3] / E1, -p[4] / E1},
                          {-p[3] / E1, 1. / E2, -p[5] / E2},
                          {-p[4] / E1, -p[5] / E2, 1. / E3}};
  const double det = s[0][0] * (s[1][1] * s[2][2] - s[1][2] * s[2][1]) -
                     s[0][1] * (s[1][0] * s[2][2] - s[1][2] * s[2][0]) +
                     s[0][2] * (s[1][0] * s[2][1] - s[1][1] * s[2][0]);
  if (!(det != 0.) || !std::isfinite(det))
    return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
      res[i][j] = (s[i1][j1] * s[i2][j2] - s[i1][j2] * s[i2][j1]) / det;
    }
  return true;
}
