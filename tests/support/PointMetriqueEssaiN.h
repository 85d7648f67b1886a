#ifndef POINTMETRIQUEESSAIN_H
#define POINTMETRIQUEESSAIN_H

// The metric quantities of one point of a bar (N = 1) or of a plane element (N = 2),
// built by hand as a law receives them: N base vectors with N Cartesian components each;
// degree of freedom N(i-1)+c is component c of the current g_i; the initial base G_i is
// fixed. Covariant and contravariant metrics at t+dt, the Almansi strain
// eps_ij = (g_ij - G_ij)/2, its increment from the initial state and the variations per
// degree of freedom. Also the Cartesian components of a contravariant tensor and the
// Cartesian Almansi strain, for closed forms.

#include <array>
#include <type_traits>

#include "containers/Tableau.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"

namespace kvtest {

template <int N>
class PointMetriqueEssaiN
{
 public:
  static_assert(N == 1 || N == 2, "a bar or a plane element");
  static constexpr int NDDL = N * N;
  using Mat = std::array<std::array<double, N>, N>;
  using TBB = std::conditional_t<N == 1, Tenseur1BB, Tenseur2BB>;
  using THH = std::conditional_t<N == 1, Tenseur1HH, Tenseur2HH>;

  // G: initial base vectors (rows), g: current ones (rows).
  PointMetriqueEssaiN(const Mat& G_, const Mat& g_) : ddl(N, N), G(G_), g(g_)
  {
    for (int r = 1; r <= NDDL; ++r)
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
    Calcul();
  }
  PointMetriqueEssaiN(const PointMetriqueEssaiN&) = delete;
  PointMetriqueEssaiN& operator=(const PointMetriqueEssaiN&) = delete;

  static Mat Produit(const Mat& a, const Mat& b)
  {
    Mat r{};
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < N; ++j)
        for (int k = 0; k < N; ++k)
          r[i][j] += a[i][k] * b[k][j];
    return r;
  }
  static Mat Transpose(const Mat& a)
  {
    Mat r;
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < N; ++j)
        r[i][j] = a[j][i];
    return r;
  }
  static Mat Inverse(const Mat& a)
  {
    Mat r;
    if constexpr (N == 1)
    {
      r[0][0] = 1. / a[0][0];
    }
    else
    {
      const double det = a[0][0] * a[1][1] - a[0][1] * a[1][0];
      r[0][0] = a[1][1] / det;
      r[1][1] = a[0][0] / det;
      r[0][1] = -a[0][1] / det;
      r[1][0] = -a[1][0] / det;
    }
    return r;
  }
  static Mat Gram(const Mat& a) { return Produit(a, Transpose(a)); }

  // Moves degree of freedom r (1 to N*N) by h and recomputes.
  void Bouge(int r, double h)
  {
    g[(r - 1) / N][(r - 1) % N] += h;
    Calcul();
  }
  // Recomputes every quantity from G and g.
  void Calcul()
  {
    const Mat gB = Gram(g), GB = Gram(G), gH = Inverse(gB);
    for (int i = 1; i <= N; ++i)
      for (int j = 1; j <= i; ++j)
      {
        gijBB.Coor(i, j) = gB[i - 1][j - 1];
        gijHH.Coor(i, j) = gH[i - 1][j - 1];
        epsBB.Coor(i, j) = 0.5 * (gB[i - 1][j - 1] - GB[i - 1][j - 1]);
        delta_epsBB.Coor(i, j) = epsBB(i, j);
      }
    for (int a = 0; a < N; ++a)
      for (int c = 0; c < N; ++c)
      {
        const int r = N * a + c;
        Mat dgB{};
        for (int i = 0; i < N; ++i)
          for (int j = 0; j < N; ++j)
            dgB[i][j] = (i == a ? g[j][c] : 0.) + (j == a ? g[i][c] : 0.);
        const Mat dgH = Produit(Produit(gH, dgB), gH);
        for (int i = 1; i <= N; ++i)
          for (int j = 1; j <= i; ++j)
          {
            d_gBB[r].Coor(i, j) = dgB[i - 1][j - 1];
            d_gHH[r].Coor(i, j) = -dgH[i - 1][j - 1];
            d_eps[r].Coor(i, j) = 0.5 * dgB[i - 1][j - 1];
          }
      }
  }
  // Cartesian components of a contravariant tensor: sum of A^ij g_i (x) g_j.
  Mat Cartesien(const TenseurHH& A) const
  {
    Mat r{};
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < N; ++j)
        for (int p = 0; p < N; ++p)
          for (int q = 0; q < N; ++q)
            r[p][q] += A(i + 1, j + 1) * g[i][p] * g[j][q];
    return r;
  }
  // Cartesian Almansi strain e = (I - F^-T F^-1)/2 with F = sum g_i (x) G^i.
  Mat Almansi() const
  {
    const Mat gH = Transpose(Inverse(g));  // rows: the dual vectors g^i
    Mat Finv{};
    for (int i = 0; i < N; ++i)
      for (int p = 0; p < N; ++p)
        for (int q = 0; q < N; ++q)
          Finv[p][q] += G[i][p] * gH[i][q];
    const Mat B = Produit(Transpose(Finv), Finv);
    Mat e;
    for (int p = 0; p < N; ++p)
      for (int q = 0; q < N; ++q)
        e[p][q] = 0.5 * ((p == q ? 1. : 0.) - B[p][q]);
    return e;
  }

  DdlElement ddl;  // N nodes of N slots: N*N degrees of freedom
  Mat G, g;
  TBB gijBB, epsBB, delta_epsBB, DepsBB, gijBB_t;
  THH gijHH, sigHH, sigHH_t, gijHH_t;
  std::array<TBB, NDDL> d_gBB, d_eps;
  std::array<THH, NDDL> d_gHH, d_sig;
  Tableau<TenseurBB*> d_gijBB{NDDL}, d_epsBB{NDDL};
  Tableau<TenseurHH*> d_gijHH{NDDL}, d_sigHH{NDDL};
  BaseB giB{N, N}, giB_t{N, N};
  BaseH giH{N, N};
  Tableau<BaseB> d_giB;
  Tableau<BaseH> d_giH;
  Vecteur d_jacobien{NDDL};
  double jacobien_0 = 1., jacobien = 1.;
  Met_abstraite::Impli ex;
  Met_abstraite::Expli_t_tdt ex_expli;
};

}  // namespace kvtest

#endif
