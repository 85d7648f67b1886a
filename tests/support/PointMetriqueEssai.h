#ifndef POINTMETRIQUEESSAI_H
#define POINTMETRIQUEESSAI_H

// The metric quantities of one 3D point built by hand, as a law receives them: the nine
// degrees of freedom are the Cartesian components of the three current base vectors g_i
// (dof 3(i-1)+c is component c of g_i); the initial base G_i is fixed. Covariant and
// contravariant metrics at t+dt, the Almansi strain eps_ij = (g_ij - G_ij)/2 and their
// variations per degree of freedom. Also the Cartesian closed form of the Cauchy stress
// of isotropic elasticity for the same deformation.

#include <array>
#include <memory>

#include "containers/Tableau.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace kvtest {

using Mat3 = std::array<std::array<double, 3>, 3>;

inline double Det3(const Mat3& a)
{
  return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
         a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

inline Mat3 Inverse3(const Mat3& a)
{
  const double det = Det3(a);
  Mat3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
      r[i][j] = (a[i1][j1] * a[i2][j2] - a[i1][j2] * a[i2][j1]) / det;
    }
  return r;
}

inline Mat3 Produit3(const Mat3& a, const Mat3& b)
{
  Mat3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k)
        r[i][j] += a[i][k] * b[k][j];
  return r;
}

inline Mat3 Transpose3(const Mat3& a)
{
  Mat3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r[i][j] = a[j][i];
  return r;
}

// Gram matrix of the rows of a: a_i . a_j.
inline Mat3 Gram(const Mat3& a) { return Produit3(a, Transpose3(a)); }

class PointMetriqueEssai
{
 public:
  // G: initial base vectors (rows), g: current ones (rows).
  PointMetriqueEssai(const Mat3& G_, const Mat3& g_) : ddl(3, 3), G(G_), g(g_)
  {
    for (int r = 1; r <= 9; ++r)
    {
      d_gijBB(r) = &d_gBB[r - 1];
      d_gijHH(r) = &d_gHH[r - 1];
      d_epsBB(r) = &d_eps[r - 1];
      d_sigHH(r) = &d_sig[r - 1];
    }
    ex.gijBB_tdt = &gijBB;
    ex.gijHH_tdt = &gijHH;
    ex.d_gijBB_tdt = &d_gijBB;
    ex.d_gijHH_tdt = &d_gijHH;
    ex_expli.gijBB_tdt = &gijBB;
    ex_expli.gijHH_tdt = &gijHH;
    ex_umat.gijBB_tdt = &gijBB;
    ex_umat.gijHH_tdt = &gijHH;
    Calcul();
  }
  PointMetriqueEssai(const PointMetriqueEssai&) = delete;
  PointMetriqueEssai& operator=(const PointMetriqueEssai&) = delete;

  // Moves degree of freedom r (1 to 9) by h and recomputes.
  void Bouge(int r, double h)
  {
    g[(r - 1) / 3][(r - 1) % 3] += h;
    Calcul();
  }
  // Recomputes every quantity from G and g.
  void Calcul()
  {
    const Mat3 gB = Gram(g), GB = Gram(G), gH = Inverse3(gB);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j)
      {
        gijBB.Coor(i, j) = gB[i - 1][j - 1];
        gijHH.Coor(i, j) = gH[i - 1][j - 1];
        epsBB.Coor(i, j) = 0.5 * (gB[i - 1][j - 1] - GB[i - 1][j - 1]);
      }
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c)
      {
        const int r = 3 * a + c;
        Mat3 dgB{};
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j)
            dgB[i][j] = (i == a ? g[j][c] : 0.) + (j == a ? g[i][c] : 0.);
        const Mat3 dgH = Produit3(Produit3(gH, dgB), gH);
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= i; ++j)
          {
            d_gBB[r].Coor(i, j) = dgB[i - 1][j - 1];
            d_gHH[r].Coor(i, j) = -dgH[i - 1][j - 1];
            d_eps[r].Coor(i, j) = 0.5 * dgB[i - 1][j - 1];
          }
      }
  }
  // Cartesian components of a contravariant tensor: sum of A^ij g_i (x) g_j.
  Mat3 Cartesien(const TenseurHH& A) const
  {
    Mat3 r{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int p = 0; p < 3; ++p)
          for (int q = 0; q < 3; ++q)
            r[p][q] += A(i + 1, j + 1) * g[i][p] * g[j][q];
    return r;
  }
  // Closed form: Almansi e = (I - F^-T F^-1)/2 with F = sum g_i (x) G^i, then
  // lambda tr(e) I + 2 mu e (a, b: weights of tr(e) I and of e).
  Mat3 Cauchy(double a, double b) const
  {
    // F^-1 maps g_i to G_i: F^-1 = sum G_i (x) g^i, g^i the rows of inverse(g)^T
    const Mat3 gH = Transpose3(Inverse3(g));
    Mat3 Finv{};
    for (int i = 0; i < 3; ++i)
      for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 3; ++q)
          Finv[p][q] += G[i][p] * gH[i][q];
    const Mat3 B = Produit3(Transpose3(Finv), Finv);
    Mat3 e;
    double tr = 0.;
    for (int p = 0; p < 3; ++p)
      for (int q = 0; q < 3; ++q)
      {
        e[p][q] = 0.5 * ((p == q ? 1. : 0.) - B[p][q]);
        if (p == q)
          tr += e[p][q];
      }
    Mat3 s;
    for (int p = 0; p < 3; ++p)
      for (int q = 0; q < 3; ++q)
        s[p][q] = b * e[p][q] + (p == q ? a * tr : 0.);
    return s;
  }

  DdlElement ddl;  // 3 nodes of 3 slots: 9 degrees of freedom
  Mat3 G, g;
  Tenseur3BB gijBB, epsBB, delta_epsBB, DepsBB, gijBB_t;
  Tenseur3HH gijHH, sigHH, sigHH_t, gijHH_t;
  std::array<Tenseur3BB, 9> d_gBB, d_eps;
  std::array<Tenseur3HH, 9> d_gHH, d_sig;
  Tableau<TenseurBB*> d_gijBB{9}, d_epsBB{9};
  Tableau<TenseurHH*> d_gijHH{9}, d_sigHH{9};
  BaseB giB{3, 3}, giB_t{3, 3};
  BaseH giH{3, 3};
  Tableau<BaseB> d_giB;
  Tableau<BaseH> d_giH;
  Vecteur d_jacobien{9};
  double jacobien_0 = 1., jacobien = 1.;
  Met_abstraite::Impli ex;
  Met_abstraite::Expli_t_tdt ex_expli;
  Met_abstraite::Umat_cont ex_umat;
};

}  // namespace kvtest

#endif
