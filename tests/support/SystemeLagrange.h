#ifndef SYSTEMELAGRANGE_H
#define SYSTEMELAGRANGE_H

// Reference solutions of a linear system under linear relations, by Lagrange multipliers
// and a plain Gauss elimination: an independent check of the imposition by change of frame.

#include <cmath>
#include <utility>
#include <vector>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"

namespace kvtest {

// Gauss elimination with partial pivoting on a dense system.
inline std::vector<double> Gauss(std::vector<std::vector<double> > a, std::vector<double> b)
{
  const std::size_t n = b.size();
  for (std::size_t k = 0; k < n; ++k)
  {
    std::size_t piv = k;
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[piv][k])) piv = i;
    std::swap(a[k], a[piv]);
    std::swap(b[k], b[piv]);
    for (std::size_t i = k + 1; i < n; ++i)
    {
      const double m = a[i][k] / a[k][k];
      for (std::size_t j = k; j < n; ++j) a[i][j] -= m * a[k][j];
      b[i] -= m * b[k];
    }
  }
  std::vector<double> x(n);
  for (std::size_t i = n; i-- > 0;)
  {
    double s = b[i];
    for (std::size_t j = i + 1; j < n; ++j) s -= a[i][j] * x[j];
    x[i] = s / a[i][i];
  }
  return x;
}

// One relation sum val(e) u(pt(e)) = beta.
struct Relation
{
  Tableau<int> pt;
  Vecteur val;
  double beta;
};

// Solution of K u = f under the relations, by Lagrange multipliers.
inline Vecteur Lagrange(const Mat_pleine& k, const Vecteur& f, const std::vector<Relation>& rels)
{
  const int n = f.Taille();
  const int m = static_cast<int>(rels.size());
  std::vector<std::vector<double> > a(n + m, std::vector<double>(n + m, 0.));
  std::vector<double> b(n + m, 0.);
  for (int i = 1; i <= n; ++i)
  {
    for (int j = 1; j <= n; ++j) a[i - 1][j - 1] = k(i, j);
    b[i - 1] = f(i);
  }
  for (int r = 0; r < m; ++r)
  {
    for (int e = 1; e <= rels[r].pt.Taille(); ++e)
    {
      a[n + r][rels[r].pt(e) - 1] += rels[r].val(e);
      a[rels[r].pt(e) - 1][n + r] += rels[r].val(e);
    }
    b[n + r] = rels[r].beta;
  }
  const std::vector<double> x = Gauss(a, b);
  Vecteur u(n);
  for (int i = 1; i <= n; ++i) u(i) = x[i - 1];
  return u;
}

// Value of the left-hand side of a relation at u.
inline double Valeur(const Relation& r, const Vecteur& u)
{
  double s = 0.;
  for (int e = 1; e <= r.pt.Taille(); ++e) s += r.val(e) * u(r.pt(e));
  return s;
}

}  // namespace kvtest

#endif
