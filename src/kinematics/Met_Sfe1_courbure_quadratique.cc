// The six-node SFE triangles (QSFE1, QSFE3). Their patch curvature sees the vertices and
// the outer nodes only: it is built in the plane base of the vertices (the base of a point of
// the curved six-node surface does not lie in the plane the patch scheme measures heights
// from). The gap between it and the curvature of the element's own quadratic surface, which
// sees the mid-side nodes, gives those nodes their bending stiffness: both curvatures are
// exact on a quadratic surface, so the gap vanishes on the smooth fields.
//
// On the reference triangle (0,0), (1,0), (0,1), mid-sides 1-2, 2-3, 3-1, the second
// derivatives of the quadratic shape functions are constants:
//   x,11 = 4 x1 + 4 x2 - 8 x4, x,22 = 4 x1 + 4 x3 - 8 x6, x,12 = 4 x1 - 4 x4 + 4 x5 - 4 x6,
// and the curvature of the surface is b_ab = N . x,ab with N = a_1 x a_2 / |a_1 x a_2|.

#include "kinematics/Met_Sfe1.h"
#include "kinematics/Met_Sfe1_courbure_outils.h"
#include "nodes/Noeud.h"

#include <algorithm>

using namespace sfe_courbure;

namespace {

// Second derivatives of the six shape functions: d2[k][i] for x,11 (k 0), x,22 (1), x,12 (2).
constexpr double d2[3][6] = {
    {4., 4., 0., -8., 0., 0.}, {4., 0., 4., 0., 0., -8.}, {4., 0., 0., -4., 4., -4.}};

Vec3 Position(const Noeud& n, Enum_dure temps)
{
  switch (temps)
  {
    case TEMPS_0: { const Coordonnee& x = n.Coord0(); return {x(1), x(2), x(3)}; }
    case TEMPS_t: return {n.Coord1(1), n.Coord1(2), n.Coord1(3)};
    default: { const Coordonnee& x = *n.Coord2(); return {x(1), x(2), x(3)}; }
  }
}

}  // namespace

void Met_Sfe1::Ecart_courbures(Enum_dure temps, const Tableau<Noeud*>& tab, const Mat_pleine& dphi,
                               const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan, double e[3],
                               double gHH[3], double* de)
{
  // the patch curvature in the plane base of the vertices
  Construit_patch(temps, tab);
  const bool avec_var = de != nullptr;
  Base_plane_sommets(avec_var);
  const int nq = dcurb_t.Taille();
  if (avec_var) {
    if (dcurb_ecart.Taille() != nq) dcurb_ecart = TabOper<Tenseur_ns2BB>(nq);
    (this->*pt_dcourbure)(tab_coor_patch, aiB_plan, d_aiB_plan, aiH_plan, d_aiH_plan, curb_ecart, dcurb_ecart,
                          tabTypeCL, vplan);
  }
  else
    curb_ecart = (this->*pt_courbure)(tab_coor_patch, aiB_plan, aiH_plan, tabTypeCL, vplan);
  {
    const Vec3 h1 = Lire(aiH_plan, 1), h2 = Lire(aiH_plan, 2);
    gHH[0] = h1 * h1;
    gHH[1] = h2 * h2;
    gHH[2] = h1 * h2;
  }
  // the own quadratic surface at the point
  Vec3 x[6];
  for (int i = 0; i < 6; ++i) x[i] = Position(*tab(i + 1), temps);
  Vec3 a1, a2, xab[3];
  for (int i = 0; i < 6; ++i) {
    a1 = a1 + dphi(1, i + 1) * x[i];
    a2 = a2 + dphi(2, i + 1) * x[i];
    for (int k = 0; k < 3; ++k) xab[k] = xab[k] + d2[k][i] * x[i];
  }
  const Vec3 V = Vect(a1, a2);
  const double nV = Norme(V);
  const Vec3 N = V / nV;
  const Tenseur_ns2BB& bp = curb_ecart;
  e[0] = N * xab[0] - bp(1, 1);
  e[1] = N * xab[1] - bp(2, 2);
  e[2] = N * xab[2] - 0.5 * (bp(1, 2) + bp(2, 1));
  if (!avec_var) return;
  for (int q = 1; q <= nq; ++q) {
    double* d = de + 3 * (q - 1);
    const Tenseur_ns2BB& dbp = dcurb_ecart(q);
    d[0] = -dbp(1, 1);
    d[1] = -dbp(2, 2);
    d[2] = -0.5 * (dbp(1, 2) + dbp(2, 1));
    // the own surface moves with the six own nodes only
    if (q > 18) continue;
    const int i = (q - 1) / 3, c = (q - 1) % 3 + 1;
    const Vec3 ec = Unitaire(c);
    const Vec3 da1 = dphi(1, i + 1) * ec, da2 = dphi(2, i + 1) * ec;
    const Vec3 dN = VarUnitaire(V, Vect(da1, a2) + Vect(a1, da2), nV);
    const double Nc = c == 1 ? N.x : (c == 2 ? N.y : N.z);
    for (int k = 0; k < 3; ++k) d[k] += dN * xab[k] + d2[k][i] * Nc;
  }
}

void Met_Sfe1::Base_plane_sommets(bool variations)
{
  const Vec3 x1 = Lire(tab_coor_patch(1)), x2 = Lire(tab_coor_patch(2)), x3 = Lire(tab_coor_patch(3));
  const Vec3 a[2] = {x2 - x1, x3 - x1};
  double g[2][2], gi[2][2];
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) g[i][j] = a[i] * a[j];
  const double det = g[0][0] * g[1][1] - g[0][1] * g[1][0];
  gi[0][0] = g[1][1] / det;
  gi[1][1] = g[0][0] / det;
  gi[0][1] = gi[1][0] = -g[0][1] / det;
  Vec3 ah[2];
  for (int i = 0; i < 2; ++i) ah[i] = gi[i][0] * a[0] + gi[i][1] * a[1];
  auto ecritB = [](BaseB& b, int i, const Vec3& v) {
    CoordonneeB& c = b.CoordoB(i);
    c(1) = v.x; c(2) = v.y; c(3) = v.z;
  };
  auto ecritH = [](BaseH& b, int i, const Vec3& v) {
    CoordonneeH& c = b.CoordoH(i);
    c(1) = v.x; c(2) = v.y; c(3) = v.z;
  };
  for (int i = 0; i < 2; ++i) {
    ecritB(aiB_plan, i + 1, a[i]);
    ecritH(aiH_plan, i + 1, ah[i]);
  }
  if (!variations) return;
  const int ntot = Nbddl_tot_sfe();
  if (d_aiB_plan.Taille() != ntot) {
    d_aiB_plan = Tableau<BaseB>(ntot, BaseB(3, 2, 0.));
    d_aiH_plan = Tableau<BaseH>(ntot, BaseH(3, 2, 0.));
  }
  for (int q = 1; q <= ntot; ++q) {
    Vec3 da[2], dah[2];
    if (q <= 9) {
      // dof c of vertex n: a_1 = x2 - x1, a_2 = x3 - x1
      const int n = (q - 1) / 3 + 1;
      const Vec3 e = Unitaire((q - 1) % 3 + 1);
      const double s1 = n == 2 ? 1. : (n == 1 ? -1. : 0.), s2 = n == 3 ? 1. : (n == 1 ? -1. : 0.);
      da[0] = s1 * e;
      da[1] = s2 * e;
      // a^i = g^ij a_j: d a^i = -g^ik dg_kl g^lj a_j + g^ij da_j
      double dg[2][2];
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) dg[i][j] = da[i] * a[j] + a[i] * da[j];
      for (int i = 0; i < 2; ++i) {
        Vec3 v;
        for (int j = 0; j < 2; ++j) {
          double dgi = 0.;
          for (int k = 0; k < 2; ++k)
            for (int l = 0; l < 2; ++l) dgi -= gi[i][k] * dg[k][l] * gi[l][j];
          v = v + dgi * a[j] + gi[i][j] * da[j];
        }
        dah[i] = v;
      }
    }
    for (int i = 0; i < 2; ++i) {
      ecritB(d_aiB_plan(q), i + 1, da[i]);
      ecritH(d_aiH_plan(q), i + 1, dah[i]);
    }
  }
}
