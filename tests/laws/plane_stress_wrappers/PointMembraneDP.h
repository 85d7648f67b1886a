#ifndef POINTMEMBRANEDP_H
#define POINTMEMBRANEDP_H

// One point of a membrane in a 3D space, as a 2D law receives it: two base vectors of
// three components at 0, t and t+dt; degree of freedom 3(a-1)+c is component c of the
// current g_a. Metrics, dual bases, the Almansi strain and its increment from t, the
// Jacobians (|g1 x g2|), and every variation per degree of freedom; the implicit and
// explicit records point at them. Also the stress calls of a law at the point and its
// records' comparison helpers.

#include <algorithm>
#include <array>
#include <cmath>

#include "containers/Tableau.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_abstraite.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"

namespace kvtest_dp {

using V3 = std::array<double, 3>;
using Base2 = std::array<V3, 2>;
using M2 = std::array<std::array<double, 2>, 2>;

inline double Scal(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline V3 Vect(const V3& a, const V3& b)
{
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Norme(const V3& a) { return std::sqrt(Scal(a, a)); }
inline M2 Gram(const Base2& g)
{
  M2 m;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) m[i][j] = Scal(g[i], g[j]);
  return m;
}
inline M2 Inverse(const M2& a)
{
  const double d = a[0][0] * a[1][1] - a[0][1] * a[1][0];
  return {{{a[1][1] / d, -a[0][1] / d}, {-a[1][0] / d, a[0][0] / d}}};
}

class PointMembraneDP
{
 public:
  static constexpr int NDDL = 6;

  // G: initial base vectors, gt: those at t, g: the current ones.
  PointMembraneDP(const Base2& G_, const Base2& gt_, const Base2& g_) : G(G_), gt(gt_), g(g_)
  {
    for (int r = 1; r <= NDDL; ++r)
    {
      d_gijBB(r) = &d_gBB[r - 1];
      d_gijHH(r) = &d_gHH[r - 1];
      d_epsBB(r) = &d_eps[r - 1];
      d_sigHH(r) = &d_sig[r - 1];
      d_giB(r) = BaseB(3, 2);
      d_giH(r) = BaseH(3, 2);
    }
    ex.giB_0 = ex_expli.giB_0 = &giB_0;
    ex.giH_0 = ex_expli.giH_0 = &giH_0;
    ex.giB_t = ex_expli.giB_t = &giB_t;
    ex.giH_t = ex_expli.giH_t = &giH_t;
    ex.giB_tdt = ex_expli.giB_tdt = &giB;
    ex.giH_tdt = ex_expli.giH_tdt = &giH;
    ex.gijBB_0 = ex_expli.gijBB_0 = &gijBB_0;
    ex.gijHH_0 = ex_expli.gijHH_0 = &gijHH_0;
    ex.gijBB_t = ex_expli.gijBB_t = &gijBB_t;
    ex.gijHH_t = ex_expli.gijHH_t = &gijHH_t;
    ex.gijBB_tdt = ex_expli.gijBB_tdt = &gijBB;
    ex.gijHH_tdt = ex_expli.gijHH_tdt = &gijHH;
    ex.d_gijBB_tdt = ex_expli.d_gijBB_tdt = &d_gijBB;
    ex.d_gijHH_tdt = &d_gijHH;
    ex.d_giB_tdt = &d_giB;
    ex.d_giH_tdt = &d_giH;
    ex.jacobien_0 = ex_expli.jacobien_0 = &jacobien_0;
    ex.jacobien_t = ex_expli.jacobien_t = &jacobien_t;
    ex.jacobien_tdt = ex_expli.jacobien_tdt = &jacobien;
    ex.d_jacobien_tdt = &d_jacobien;
    Calcul();
  }
  PointMembraneDP(const PointMembraneDP&) = delete;
  PointMembraneDP& operator=(const PointMembraneDP&) = delete;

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
    Remplit(G, giB_0, giH_0, gijBB_0, gijHH_0);
    Remplit(gt, giB_t, giH_t, gijBB_t, gijHH_t);
    Remplit(g, giB, giH, gijBB, gijHH);
    const M2 GB = Gram(G), gBt = Gram(gt), gB = Gram(g), gH = Inverse(gB);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= i; ++j)
      {
        epsBB.Coor(i, j) = 0.5 * (gB[i - 1][j - 1] - GB[i - 1][j - 1]);
        delta_epsBB.Coor(i, j) = 0.5 * (gB[i - 1][j - 1] - gBt[i - 1][j - 1]);
      }
    jacobien_0 = Norme(Vect(G[0], G[1]));
    jacobien_t = Norme(Vect(gt[0], gt[1]));
    const V3 N = Vect(g[0], g[1]);
    jacobien = Norme(N);
    for (int a = 0; a < 2; ++a)
      for (int c = 0; c < 3; ++c)
      {
        const int r = 3 * a + c;
        V3 e{};
        e[c] = 1.;
        M2 dgB{};
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 2; ++j) dgB[i][j] = (i == a ? g[j][c] : 0.) + (j == a ? g[i][c] : 0.);
        M2 dgH{};
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k)
              for (int l = 0; l < 2; ++l) dgH[i][j] -= gH[i][k] * dgB[k][l] * gH[l][j];
        for (int i = 1; i <= 2; ++i)
          for (int j = 1; j <= i; ++j)
          {
            d_gBB[r].Coor(i, j) = dgB[i - 1][j - 1];
            d_gHH[r].Coor(i, j) = dgH[i - 1][j - 1];
            d_eps[r].Coor(i, j) = 0.5 * dgB[i - 1][j - 1];
          }
        BaseB& dB = d_giB(r + 1);
        BaseH& dH = d_giH(r + 1);
        for (int i = 0; i < 2; ++i)
          for (int k = 0; k < 3; ++k)
          {
            dB.CoordoB(i + 1)(k + 1) = (i == a ? e[k] : 0.);
            double v = 0.;
            for (int j = 0; j < 2; ++j) v += dgH[i][j] * g[j][k] + gH[i][j] * (j == a ? e[k] : 0.);
            dH.CoordoH(i + 1)(k + 1) = v;
          }
        const V3 dN = (a == 0) ? Vect(e, g[1]) : Vect(g[0], e);
        d_jacobien(r + 1) = Scal(N, dN) / jacobien;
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

  DdlElement ddl{2, 3};
  Base2 G, gt, g;
  BaseB giB_0{3, 2}, giB_t{3, 2}, giB{3, 2};
  BaseH giH_0{3, 2}, giH_t{3, 2}, giH{3, 2};
  Tenseur2BB gijBB_0, gijBB_t, gijBB, epsBB, delta_epsBB, DepsBB;
  Tenseur2HH gijHH_0, gijHH_t, gijHH, sigHH, sigHH_t;
  std::array<Tenseur2BB, NDDL> d_gBB, d_eps;
  std::array<Tenseur2HH, NDDL> d_gHH, d_sig;
  Tableau<TenseurBB*> d_gijBB{NDDL}, d_epsBB{NDDL};
  Tableau<TenseurHH*> d_gijHH{NDDL}, d_sigHH{NDDL};
  Tableau<BaseB> d_giB{NDDL};
  Tableau<BaseH> d_giH{NDDL};
  Vecteur d_jacobien{NDDL};
  double jacobien_0 = 1., jacobien_t = 1., jacobien = 1.;
  Met_abstraite::Impli ex;
  Met_abstraite::Expli_t_tdt ex_expli;

 private:
  static void Remplit(const Base2& b, BaseB& gB, BaseH& gH, Tenseur2BB& gijBB_, Tenseur2HH& gijHH_)
  {
    const M2 m = Gram(b), mi = Inverse(m);
    for (int i = 0; i < 2; ++i)
      for (int k = 0; k < 3; ++k)
      {
        gB.CoordoB(i + 1)(k + 1) = b[i][k];
        gH.CoordoH(i + 1)(k + 1) = mi[i][0] * b[0][k] + mi[i][1] * b[1][k];
      }
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= i; ++j)
      {
        gijBB_.Coor(i, j) = m[i - 1][j - 1];
        gijHH_.Coor(i, j) = mi[i - 1][j - 1];
      }
  }
};

struct ResDP
{
  double K = 0., G = 0.;
  EnergieMeca energ;
};

inline ResDP SigmaDP(Loi_comp_abstraite& loi, PointMembraneDP& p, TenseurHH& sig)
{
  ResDP r;
  loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB, p.gijBB,
                     p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, r.energ, EnergieMeca(), r.K, r.G,
                     p.ex_expli);
  return r;
}

inline ResDP DSigmaDP(Loi_comp_abstraite& loi, PointMembraneDP& p)
{
  ResDP r;
  loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH, p.d_giH,
                          p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH, p.jacobien_0,
                          p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, r.energ, EnergieMeca(), r.K, r.G, p.ex);
  return r;
}

// Largest gap between the in-plane d_sigHH and central differences of the explicit stress
// over the six degrees of freedom, relative to the largest variation (at least 1).
inline double EcartTangenteDP(Loi_comp_abstraite& loi, PointMembraneDP& p, double h)
{
  DSigmaDP(loi, p);
  std::array<Tenseur2HH, PointMembraneDP::NDDL> d;
  for (int r = 0; r < PointMembraneDP::NDDL; ++r) d[r] = *p.d_sigHH(r + 1);
  double ecart = 0., ref = 1.;
  Tenseur2HH sp, sm;
  for (int r = 1; r <= PointMembraneDP::NDDL; ++r)
  {
    p.Bouge(r, h);
    SigmaDP(loi, p, sp);
    p.Bouge(r, -2. * h);
    SigmaDP(loi, p, sm);
    p.Bouge(r, h);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
      {
        const double dn = (sp(i, j) - sm(i, j)) / (2. * h);
        ecart = std::max(ecart, std::fabs(dn - d[r - 1](i, j)));
        ref = std::max(ref, std::fabs(dn));
      }
  }
  return ecart / ref;
}

}  // namespace kvtest_dp

#endif
