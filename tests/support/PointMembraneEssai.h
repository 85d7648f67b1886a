#ifndef POINTMEMBRANEESSAI_H
#define POINTMEMBRANEESSAI_H

// One membrane point built by hand, as a 2D law (a plane-stress or plane-strain wrapper)
// receives it from an element in a 3D space: two base vectors of three components each at
// 0, t and t+dt, the 2D metrics, Almansi strains eps_ab = (g_ab - G_ab)/2, their increment
// and rate, the Jacobians sqrt(det g_ab); the six degrees of freedom are the components of
// the current g_1, g_2 (dof 3(a-1)+c is component c of g_a), with the variations of every
// quantity. The three metric records point at these fields.

#include <array>
#include <cmath>

#include "Vecteurs3Essai.h"

#include "containers/Tableau.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"

namespace kvtest {

using Base2 = std::array<V3, 2>;  // two vectors, rows
using M2 = std::array<std::array<double, 2>, 2>;

inline M2 Gram(const Base2& v)
{
  M2 m;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) m[i][j] = Scal(v[i], v[j]);
  return m;
}
inline M2 Inverse(const M2& a)
{
  const double d = a[0][0] * a[1][1] - a[0][1] * a[1][0];
  return {{{a[1][1] / d, -a[0][1] / d}, {-a[1][0] / d, a[0][0] / d}}};
}

class PointMembrane
{
 public:
  static constexpr int NDDL = 6;

  // G: initial vectors, gt: at t, g: at t+dt; dt: time step for the strain rate.
  PointMembrane(const Base2& G_, const Base2& gt_, const Base2& g_, double dt = 1.)
      : ddl(2, 3), G(G_), gt(gt_), g(g_), pas(dt)
  {
    for (int r = 1; r <= NDDL; ++r)
    {
      d_gijBB(r) = &d_gBB[r - 1];
      d_gijHH(r) = &d_gHH[r - 1];
      d_epsBB(r) = &d_eps[r - 1];
      d_sigHH(r) = &d_sig[r - 1];
    }
    ex.giB_0 = ex_expli.giB_0 = ex_umat.giB_0 = &giB_0;
    ex.giH_0 = ex_expli.giH_0 = ex_umat.giH_0 = &giH_0;
    ex.giB_t = ex_expli.giB_t = ex_umat.giB_t = &giB_t;
    ex.giH_t = ex_expli.giH_t = ex_umat.giH_t = &giH_t;
    ex.giB_tdt = ex_expli.giB_tdt = ex_umat.giB_tdt = &giB;
    ex.giH_tdt = ex_expli.giH_tdt = ex_umat.giH_tdt = &giH;
    ex.gijBB_0 = ex_expli.gijBB_0 = ex_umat.gijBB_0 = &gijBB_0;
    ex.gijHH_0 = ex_expli.gijHH_0 = ex_umat.gijHH_0 = &gijHH_0;
    ex.gijBB_t = ex_expli.gijBB_t = ex_umat.gijBB_t = &gijBB_t;
    ex.gijHH_t = ex_expli.gijHH_t = ex_umat.gijHH_t = &gijHH_t;
    ex.gijBB_tdt = ex_expli.gijBB_tdt = ex_umat.gijBB_tdt = &gijBB;
    ex.gijHH_tdt = ex_expli.gijHH_tdt = ex_umat.gijHH_tdt = &gijHH;
    ex.jacobien_0 = ex_expli.jacobien_0 = ex_umat.jacobien_0 = &jacobien_0;
    ex.jacobien_t = ex_expli.jacobien_t = ex_umat.jacobien_t = &jacobien_t;
    ex.jacobien_tdt = ex_expli.jacobien_tdt = ex_umat.jacobien_tdt = &jacobien;
    ex.d_giB_tdt = &d_giB;
    ex.d_giH_tdt = &d_giH;
    ex.d_gijBB_tdt = ex_expli.d_gijBB_tdt = &d_gijBB;
    ex.d_gijHH_tdt = &d_gijHH;
    ex.d_jacobien_tdt = &d_jacobien;
    Calcul();
  }
  PointMembrane(const PointMembrane&) = delete;
  PointMembrane& operator=(const PointMembrane&) = delete;

  // Moves degree of freedom r (1 to 6) by h and recomputes.
  void Bouge(int r, double h)
  {
    g[(r - 1) / 3][(r - 1) % 3] += h;
    Calcul();
  }
  // The current state becomes the state at t.
  void Avance(const Base2& suivant)
  {
    gt = g;
    g = suivant;
    Calcul();
  }

  void Calcul()
  {
    Metrique(G, giB_0, giH_0, gijBB_0, gijHH_0, jacobien_0);
    Metrique(gt, giB_t, giH_t, gijBB_t, gijHH_t, jacobien_t);
    Metrique(g, giB, giH, gijBB, gijHH, jacobien);
    for (int a = 1; a <= 2; ++a)
      for (int b = 1; b <= a; ++b)
      {
        epsBB.Coor(a, b) = 0.5 * (gijBB(a, b) - gijBB_0(a, b));
        delta_epsBB.Coor(a, b) = 0.5 * (gijBB(a, b) - gijBB_t(a, b));
        DepsBB.Coor(a, b) = delta_epsBB(a, b) / pas;
      }
    for (int a = 0; a < 2; ++a)
      for (int c = 0; c < 3; ++c)
      {
        const int r = 3 * a + c;
        double dg[2][2];
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 2; ++j) dg[i][j] = (i == a ? g[j][c] : 0.) + (j == a ? g[i][c] : 0.);
        double dgH[2][2];
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 2; ++j)
          {
            dgH[i][j] = 0.;
            for (int k = 0; k < 2; ++k)
              for (int l = 0; l < 2; ++l) dgH[i][j] -= gijHH(i + 1, k + 1) * dg[k][l] * gijHH(l + 1, j + 1);
          }
        double trace = 0.;
        for (int i = 1; i <= 2; ++i)
          for (int j = 1; j <= 2; ++j)
          {
            d_gBB[r].Coor(i, j) = dg[i - 1][j - 1];
            d_gHH[r].Coor(i, j) = dgH[i - 1][j - 1];
            d_eps[r].Coor(i, j) = 0.5 * dg[i - 1][j - 1];
            trace += gijHH(i, j) * dg[i - 1][j - 1];
          }
        d_jacobien(r + 1) = 0.5 * jacobien * trace;
        // d g_b = e_c for b = a; d g^a = dg^{ab} g_b + g^{ab} d g_b
        BaseB& dB = d_giB(r + 1);
        BaseH& dH = d_giH(r + 1);
        for (int b = 1; b <= 2; ++b)
        {
          CoordonneeB& v = dB.CoordoB(b);
          for (int k = 1; k <= 3; ++k) v(k) = (b == a + 1 && k == c + 1) ? 1. : 0.;
        }
        for (int i = 1; i <= 2; ++i)
        {
          CoordonneeH& w = dH.CoordoH(i);
          for (int k = 1; k <= 3; ++k)
          {
            double s = 0.;
            for (int b = 1; b <= 2; ++b) s += dgH[i - 1][b - 1] * g[b - 1][k - 1];
            s += gijHH(i, a + 1) * (k == c + 1 ? 1. : 0.);
            w(k) = s;
          }
        }
      }
  }

  // Cartesian components of a 2D contravariant tensor: sum A^ij g_i (x) g_j.
  std::array<V3, 3> Cartesien(const TenseurHH& A) const
  {
    std::array<V3, 3> m{};
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        for (int p = 0; p < 3; ++p)
          for (int q = 0; q < 3; ++q) m[p][q] += A(i + 1, j + 1) * g[i][p] * g[j][q];
    return m;
  }
  // Trace of the mixed strain eps_ij g^ij.
  double TraceEps() const
  {
    double t = 0.;
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) t += epsBB(i, j) * gijHH(i, j);
    return t;
  }

  DdlElement ddl;
  Base2 G, gt, g;
  double pas;
  BaseB giB_0{3, 2}, giB_t{3, 2}, giB{3, 2};
  BaseH giH_0{3, 2}, giH_t{3, 2}, giH{3, 2};
  Tenseur2BB gijBB_0, gijBB_t, gijBB, epsBB, delta_epsBB, DepsBB;
  Tenseur2HH gijHH_0, gijHH_t, gijHH, sigHH, sigHH_t;
  std::array<Tenseur2BB, NDDL> d_gBB, d_eps;
  std::array<Tenseur2HH, NDDL> d_gHH, d_sig;
  Tableau<TenseurBB*> d_gijBB{NDDL}, d_epsBB{NDDL};
  Tableau<TenseurHH*> d_gijHH{NDDL}, d_sigHH{NDDL};
  Tableau<BaseB> d_giB{NDDL, BaseB(3, 2)};
  Tableau<BaseH> d_giH{NDDL, BaseH(3, 2)};
  Vecteur d_jacobien{NDDL};
  double jacobien_0 = 1., jacobien_t = 1., jacobien = 1.;
  Met_abstraite::Impli ex;
  Met_abstraite::Expli_t_tdt ex_expli;
  Met_abstraite::Umat_cont ex_umat;

 private:
  static void Metrique(const Base2& v, BaseB& gB, BaseH& gH, Tenseur2BB& gBB, Tenseur2HH& gHH, double& J)
  {
    const M2 m = Gram(v), inv = Inverse(m);
    const double det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    J = std::sqrt(det);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= i; ++j)
      {
        gBB.Coor(i, j) = m[i - 1][j - 1];
        gHH.Coor(i, j) = inv[i - 1][j - 1];
      }
    for (int i = 1; i <= 2; ++i)
    {
      CoordonneeB& b = gB.CoordoB(i);
      CoordonneeH& h = gH.CoordoH(i);
      for (int k = 1; k <= 3; ++k)
      {
        b(k) = v[i - 1][k - 1];
        h(k) = inv[i - 1][0] * v[0][k - 1] + inv[i - 1][1] * v[1][k - 1];
      }
    }
  }
};

}  // namespace kvtest

#endif
