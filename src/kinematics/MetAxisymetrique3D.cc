/*
 * Works out, at one point of an element, the bases, the velocity gradients and their derivatives
 * with respect to the nodal degrees of freedom, from shape functions and node values. The public
 * methods choose the time (0, t or t+dt) and the storage, then hand the sums to private helpers
 * common to the times. Results stay in members inherited from Met_abstraite and are overwritten at
 * the next point. Hence an order of calls for one point: base first, then the gradient, and the
 * variation of a mean gradient only after both the base variation and the mean gradient. Points on
 * the axis get a separate rule for g3.
 */
#include "kinematics/MetAxisymetrique3D.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "kinematics/Met_manque.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre2/TenseurOutils.h"

namespace {

using met_erreurs::Manque;

// Absolute tolerance, not scaled by the size of the element; a slightly negative radius from
// rounding counts as zero too.
bool RayonNul(double r) { return std::fabs(r) <= ConstMath::pasmalpetit; }

// G is a callable giving the coordinates of node k, so the same sum serves positions at 0, t and
// t+dt, whether they come by reference or by value.
template <class G> double Rayon3D(G X, const Vecteur& phi, int n)
{
  // Interpolated radius, the sum of phi(k) X1(k): with phi = (0.5, 0.5) and nodes at radius 1 and
  // 3, r = 2.
  double r = 0.;
  for (int k = 1; k <= n; k++) r += phi(k) * X(k)(1);
  return r;
}

// Reports a point that was on the axis at t=0 and is off it at the time named by temps, then
// leaves through Sortie. The name of the calling method is printed only above impression level 4.
void QuitteAxe3D(const char* temps, double r0, double r, const char* ligne)
{
  std::cout << "\n *** erreur: dans le calcul de la metrique axisymetrique en un point d'un element surface "
            << " le rayon initiale du point est nul (=" << r0 << ") tandis qu'il est non nul a l'instant "
            << temps << " (=" << r << ")" << " ce cas n'est pas pris en compte dans korvel actuellement !!";
  if (ParaGlob::NiveauImpression() > 4) std::cout << ligne;
  Sortie(1);
}

// The inverse of the metric gij by its blocks, the meridian (1, 2) and g33: true, gijHH
// written, only where the whole inverse would fail for blocks that have one. Near the axis
// g3 = 2 Pi r is orthogonal to g1 and g2 and so short that the 3 x 3 determinant drops
// below the rounding of g11 g22 while the meridian metric is sound (g^1, g^2 hold then).
bool Inverse_par_blocs(const TenseurBB& gij, TenseurHH& gijHH)
{
  // Each return of false comes before the first write, so gijHH is untouched and the caller can go
  // on with the general inverse.
  if (gij.Dimension() != 3 || gijHH.Dimension() != 3) return false;
  const double g11 = gij(1, 1), g22 = gij(2, 2), g12 = gij(1, 2), g33 = gij(3, 3);
  const double maxi = std::max({std::fabs(g11), std::fabs(g22), std::fabs(g12), std::fabs(g33)});
  // The split is exact only if g3 is orthogonal to g1 and g2, hence the comparison with exactly
  // zero. If the full determinant is not judged null, the general inverse does the work and this
  // one steps aside.
  if (gij(1, 3) != 0. || gij(2, 3) != 0. || !TenseurOutils::DeterminantNul(gij.Det(), maxi, 3)) return false;
  const double d = g11 * g22 - g12 * g12;
  // The meridian block is judged on its own scale, without g33, so a tiny g33 cannot condemn it.
  // For g33, the negated comparison also rejects NaN, and the isfinite test rejects a value so
  // small that its inverse overflows: 1e-310 would give infinity.
  if (TenseurOutils::DeterminantNul(d, std::max({std::fabs(g11), std::fabs(g22), std::fabs(g12)}), 2) ||
      !(g33 > 0.) || !std::isfinite(1. / g33))
    return false;
  // Inverse of the 2 x 2 block by cofactors: g11 = 4, g22 = 1, g12 = 1 give d = 3, then 1/3, 4/3
  // and -1/3 for the (1,1), (2,2) and (2,1) terms.
  gijHH.Coor(1, 1) = g22 / d;
  gijHH.Coor(2, 2) = g11 / d;
  gijHH.Coor(2, 1) = -g12 / d;
  gijHH.Coor(3, 1) = 0.;
  gijHH.Coor(3, 2) = 0.;
  gijHH.Coor(3, 3) = 1. / g33;
  return true;
}

}  // namespace

// The class has no data member of its own: every table used below belongs to Met_abstraite and
// depends on the quantities listed in tabv.
MetAxisymetrique3D::MetAxisymetrique3D(const DdlElement& tab, const Tableau<Enum_variable_metrique>& tabv, int nbne)
  : Met_abstraite(3, 3, tab, tabv, nbne, 0)
{
}

Met_abstraite& MetAxisymetrique3D::operator=(const Met_abstraite& met)
{
  // With no data added by this class, the assignment of the base class is complete.
  return Met_abstraite::operator=(met);
}

// ---------------------------------------------------------------------------- bases

template <class G>
void MetAxisymetrique3D::Base(G X, const Mat_pleine& dphi, int n, const Vecteur& phi, BaseB& g) const
{
  // The base is accumulated node by node below, so values left from the previous point must be
  // cleared first.
  for (int k = 1; k <= 3; k++) g.CoordoB(k).Zero();
  double r = 0.;
  for (int m = 1; m <= n; m++)
  {
    // X may return a temporary; binding it to a const reference keeps it alive until the end of
    // this turn of the loop.
    const Coordonnee& x = X(m);
    r += phi(m) * x(1);
    // g_k is the sum over the nodes of dphi(k, m) times the position, for the two in-plane
    // directions only. g3 does not come from the shape function derivatives but from the radius
    // summed alongside.
    for (int k = 1; k <= 2; k++)
      for (int i = 1; i <= 3; i++) g.CoordoB(k)(i) += dphi(k, m) * x(i);
  }
  // A radius of 2 gives 4 Pi, about 12.57. On the axis the length would be zero and the metric
  // singular, so a unit vector takes its place; g3 therefore jumps there instead of tending to 1.
  g.CoordoB(3)(3) = RayonNul(r) ? 1. : 2. * ConstMath::Pi * r;
}

void MetAxisymetrique3D::Calcul_giB_0(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const Vecteur& phi)
{
  if (giB_0 == nullptr)
    Manque("\nErreur : la base a t=0 n'est pas dimensionne !\n", "void MetAxisymetrique3D::Calcul_giB_0 \n");
  // No axis test at t=0: this is the configuration the later ones are compared with, and a point
  // on the axis is accepted.
  Base([&](int k) -> const Coordonnee& { return tab(k)->Coord0(); }, dphi, n, phi, *giB_0);
}

void MetAxisymetrique3D::Calcul_giB_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const Vecteur& phi)
{
  if (giB_t == nullptr)
    Manque("\nErreur : la base a t n'est pas dimensionne !\n", "void MetAxisymetrique3D::Calcul_giB_t \n");
  const double r = Rayon3D([&](int k) { return tab(k)->Coord1(); }, phi, n);
  const double r0 = Rayon3D([&](int k) -> const Coordonnee& { return tab(k)->Coord0(); }, phi, n);
  // The stop comes before the base is written. With r0 = 0 the initial g3 has length 1, while r =
  // 0.01 would give about 0.063 at t: the two lengths do not follow the same rule, so their ratio
  // would not measure a hoop strain.
  if (RayonNul(r0) && !RayonNul(r)) QuitteAxe3D("t", r0, r, "\n MetAxisymetrique3D::Calcul_giB_t(...");
  Base([&](int k) { return tab(k)->Coord1(); }, dphi, n, phi, *giB_t);
}

void MetAxisymetrique3D::Calcul_giB_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n,
                                        const Vecteur& phi)
{
  if (giB_tdt == nullptr)
    Manque("\nErreur : la base a tdt n'est pas dimensionne !\n", "void MetAxisymetrique3D::Calcul_giB_tdt \n");
  // Coord2 is dereferenced for each node, so the nodes must carry their coordinates at t+dt before
  // this call.
  const double r = Rayon3D([&](int k) -> const Coordonnee& { return *tab(k)->Coord2(); }, phi, n);
  const double r0 = Rayon3D([&](int k) -> const Coordonnee& { return tab(k)->Coord0(); }, phi, n);
  if (RayonNul(r0) && !RayonNul(r)) QuitteAxe3D("t+dt", r0, r, "\n MetAxisymetrique3D::Calcul_giB_tdt(...");
  Base([&](int k) -> const Coordonnee& { return *tab(k)->Coord2(); }, dphi, n, phi, *giB_tdt);
}

const BaseB& MetAxisymetrique3D::BaseNat_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, const Vecteur& phi)
{
  if (giB_t == nullptr)
    Manque("\nErreur : la base a t n'est pas dimensionne !\n", "void MetAxisymetrique3D::BaseNat_t \n");
  // The base goes into the same member as with Calcul_giB_t, but without the axis test. The
  // reference returned is to that member, so its contents change at the next computation of the
  // base at t.
  Base([&](int k) { return tab(k)->Coord1(); }, dphi, nomb_noeud, phi, *giB_t);
  return *giB_t;
}

const BaseB& MetAxisymetrique3D::BaseNat_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, const Vecteur& phi)
{
  if (giB_tdt == nullptr)
    Manque("\nErreur : la base a tdt n'est pas dimensionne !\n", "void MetAxisymetrique3D::BaseNat_tdt \n");
  // Same as at t, on giB_tdt; the nodes must have their coordinates at t+dt.
  Base([&](int k) -> const Coordonnee& { return *tab(k)->Coord2(); }, dphi, nomb_noeud, phi, *giB_tdt);
  return *giB_tdt;
}

void MetAxisymetrique3D::BaseND_0(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, const Vecteur& phi, BaseB& gB,
                                  BaseH& gH)
{
  // The steps form a chain in which each reads what the one before has stored: natural base, its
  // metric, the inverse of the metric, then the dual base.
  Calcul_giB_0(tab, dphi, nomb_noeud, phi);
  Calcul_gijBB_0();
  // The general inverse runs only when the inverse by blocks declines, so just one of them fills
  // gijHH_0.
  if (!Inverse_par_blocs(*gijBB_0, *gijHH_0)) Calcul_gijHH_0();
  Calcul_giH_0();
  gB = *giB_0; gH = *giH_0;
}

void MetAxisymetrique3D::BaseND_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, const Vecteur& phi, BaseB& gB,
                                  BaseH& gH)
{
  // Goes through BaseNat_t and not Calcul_giB_t, which would stop the run for a point that has
  // left the axis.
  BaseNat_t(tab, dphi, phi);
  Calcul_gijBB_t();
  if (!Inverse_par_blocs(*gijBB_t, *gijHH_t)) Calcul_gijHH_t();
  Calcul_giH_t();
  gB = *giB_t; gH = *giH_t;
}

void MetAxisymetrique3D::BaseND_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, const Vecteur& phi,
                                    BaseB& gB, BaseH& gH)
{
  // BaseNat_tdt is used for the same reason as at t: the axis test of Calcul_giB_tdt must not
  // apply here.
  BaseNat_tdt(tab, dphi, phi);
  Calcul_gijBB_tdt();
  if (!Inverse_par_blocs(*gijBB_tdt, *gijHH_tdt)) Calcul_gijHH_tdt();
  Calcul_giH_tdt();
  // The caller receives the values in its own gB and gH, while the members keep theirs and remain
  // usable by later calls at this point.
  gB = *giB_tdt; gH = *giH_tdt;
}

void MetAxisymetrique3D::Variation_base(Tableau<BaseB>& d, const Mat_pleine& dphi, int n, const Vecteur& phi) const
{
  // Entry a + 2(j-1) holds the derivative of the three base vectors with respect to Xa of node j:
  // node 2 fills entries 3 and 4. The table needs at least 2n entries.
  for (int j = 1; j <= n; j++)
    for (int a = 1; a <= 2; a++)
    {
      BaseB& b = d(a + 2 * (j - 1));
      for (int k = 1; k <= 3; k++) b.CoordoB(k).Zero();
      // g_k is linear in the node positions, so its derivative is dphi(k, j) on component a alone
      // and does not depend on the current positions.
      for (int k = 1; k <= 2; k++) b.CoordoB(k)(a) = dphi(k, j);
      // Only the radius X1 changes the length 2 Pi r of g3; for phi(j) = 0.5 the derivative is Pi.
      // Moving a node along X2 leaves g3 as it is.
      if (a == 1) b.CoordoB(3)(3) = 2. * ConstMath::Pi * phi(j);
    }
}

void MetAxisymetrique3D::D_giB_t(const Mat_pleine& dphi, int n, const Vecteur& phi)
{
  // d_giB_t is dereferenced directly, so it must be among the quantities created for this metric.
  Variation_base(*d_giB_t, dphi, n, phi);
}

void MetAxisymetrique3D::D_giB_tdt(const Mat_pleine& dphi, int n, const Vecteur& phi)
{
  Variation_base(*d_giB_tdt, dphi, n, phi);
}

// ---------------------------------------------------------------------------- positions and velocities

void MetAxisymetrique3D::Variation_point(Tableau<Coordonnee>& d, const Vecteur& phi, int n, double c) const
{
  // The point is the sum of phi(j) times the node values, so each derivative has a single non-zero
  // component, c phi(j). The factor c is 1 for positions and velocities, and an inverse time for
  // mean velocities.
  for (int j = 1; j <= n; j++)
    for (int a = 1; a <= 2; a++)
    {
      Coordonnee& v = d(a + 2 * (j - 1));
      v.Zero();
      v(a) = c * phi(j);
    }
}

void MetAxisymetrique3D::Variation_noeud(Tableau<Coordonnee>& d, double c) const
{
  // At a node no interpolation is needed: only entries 1 and 2 are written, one for each degree of
  // freedom of that node.
  for (int a = 1; a <= 2; a++)
  {
    Coordonnee& v = d(a);
    v.Zero();
    v(a) = c;
  }
}

// The node table is not read, because the derivative of an interpolated position depends on the
// shape functions alone.
void MetAxisymetrique3D::Calcul_d_Mt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Mt == nullptr)
    Manque("\nErreur : le de variation du point a t n'est pas dimensionne !\n", "void Met_abstraite::Calcul_d_Mt \n");
  Variation_point(*d_Mt, phi, n, 1.);
}

void MetAxisymetrique3D::Calcul_d_Mtdt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Mtdt == nullptr)
    Manque("\nErreur : le de variation du point a t+dt n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_Mtdt \n");
  Variation_point(*d_Mtdt, phi, n, 1.);
}

void MetAxisymetrique3D::Calcul_d_Vt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Vt == nullptr)
    Manque("\nErreur : la variation de vitesse au  point a t n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_Vt \n");
  // Derivative with respect to the nodal velocities, hence the factor 1.
  Variation_point(*d_Vt, phi, n, 1.);
}

void MetAxisymetrique3D::Calcul_d_Vt(const Noeud*)
{
  if (d_Vt == nullptr)
    Manque("\nErreur : la variation de vitesse au  point a t n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_Vt(const Noeud* \n");
  Variation_noeud(*d_Vt, 1.);
}

void MetAxisymetrique3D::Calcul_d_Vtdt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Vtdt == nullptr)
    Manque("\nErreur : la variation de vitesse au  point a t+dt n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_Vtdt \n");
  Variation_point(*d_Vtdt, phi, n, 1.);
}

void MetAxisymetrique3D::Calcul_d_Vtdt(const Noeud*)
{
  if (d_Vtdt == nullptr)
    Manque("\nErreur : la variation de vitesse au  point a tdt n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_Vtdt(const Noeud* \n");
  Variation_noeud(*d_Vtdt, 1.);
}

// Shares d_Vt with Calcul_d_Vt: the table holds the derivative of the velocity or of the mean
// velocity, according to which was called last.
void MetAxisymetrique3D::Calcul_d_V_moyt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Vt == nullptr)
    Manque("\nErreur : la variation de vitesse moyenne au  point a t n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_V_moyt \n");
  // The factor at t is taken from the current time, whereas Calcul_d_V_moytdt takes it from the
  // time increment.
  Variation_point(*d_Vt, phi, n, Inverse_temps(TempsCourant()));
}

void MetAxisymetrique3D::Calcul_d_V_moyt(const Noeud*)
{
  if (d_Vt == nullptr)
    Manque("\nErreur : la variation de vitesse moyenne au  point a t n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_V_moyt(const Noeud* \n");
  Variation_noeud(*d_Vt, Inverse_temps(TempsCourant()));
}

void MetAxisymetrique3D::Calcul_d_V_moytdt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Vtdt == nullptr)
    Manque("\nErreur : la variation de vitesse moyenne au  point a t+dt n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_V_moytdt \n");
  // A mean velocity over the step is a displacement times an inverse time, so its derivative with
  // respect to a position carries that same factor.
  Variation_point(*d_Vtdt, phi, n, Inverse_temps(IncrementCourant()));
}

void MetAxisymetrique3D::Calcul_d_V_moytdt(const Noeud*)
{
  if (d_Vtdt == nullptr)
    Manque("\nErreur : la variation de vitesse moyenne au  point a t+dt n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_V_moytdt(const Noeud* \n");
  Variation_noeud(*d_Vtdt, Inverse_temps(IncrementCourant()));
}

// ---------------------------------------------------------------------------- gradients

void MetAxisymetrique3D::Gradient(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const BaseB& g,
                                  bool a_tdt, TenseurBB& grad) const
{
  // Clears the whole tensor, column 3 included, which the sums below leave at zero.
  grad.Inita(0.);
  for (int m = 1; m <= n; m++)
  {
    const Noeud& nd = *tab(m);
    const double v1 = a_tdt ? nd.Valeur_tdt(V1) : nd.Valeur_t(V1);
    const double v2 = a_tdt ? nd.Valeur_tdt(V2) : nd.Valeur_t(V2);
    for (int k = 1; k <= 3; k++)
    {
      // Dot product of the nodal velocity with g_k. The term (k, l) is thus the derivative of the
      // velocity along direction l, projected on g_k; for k = 3 it vanishes, as g3 has no in-plane
      // component.
      const double s = v2 * g(k)(2) + v1 * g(k)(1);
      for (int l = 1; l <= 2; l++) grad.Coor(k, l) += dphi(l, m) * s;
    }
  }
}

void MetAxisymetrique3D::Calcul_gradVBB_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n)
{
  if (giB_t == nullptr || gradVBB_t == nullptr)
    Manque("\nErreur : la base et/ou le gradient de vitesse a t n'est pas defini !\n",
           "\nMetAxisymetrique3D::Calcul_gradVBB_t \n");
  // Reads giB_t as it stands, so the base must have been computed before for the same point and
  // the same dphi.
  Gradient(tab, dphi, n, *giB_t, false, *gradVBB_t);
}

void MetAxisymetrique3D::Calcul_gradVBB_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n)
{
  if (giB_tdt == nullptr || gradVBB_tdt == nullptr)
    Manque("\nErreur : la base et/ou le gradient de vitesse a t+dt n'est pas defini !\n",
           "\nMetAxisymetrique3D::Calcul_gradVBB_tdt \n");
  Gradient(tab, dphi, n, *giB_tdt, true, *gradVBB_tdt);
}

void MetAxisymetrique3D::Gradient_moyen(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n,
                                        const BaseB& g, bool a_tdt, double c, Tableau<Coordonnee>& vm,
                                        TenseurBB& grad, BaseB& dV) const
{
  grad.Inita(0.);
  for (int k = 1; k <= 3; k++) dV.CoordoB(k).Zero();
  for (int j = 1; j <= n; j++)
  {
    const Noeud& nd = *tab(j);
    // A reference into the table of the caller: the mean velocity of each node stays available
    // there after the call.
    Coordonnee& v = vm(j);
    // At t, a node that has coordinates at t+dt uses its displacement over the step, otherwise the
    // one since t=0. The factor c is common to the nodes, so they must all be in the same case. A
    // displacement of 0.2 with c = 10 gives 2.
    if (a_tdt || nd.ExisteCoord2()) v = (*nd.Coord2() - nd.Coord1()) * c;
    else v = (nd.Coord1() - nd.Coord0()) * c;
    for (int k = 1; k <= 3; k++)
    {
      const double s = v(2) * g(k)(2) + v(1) * g(k)(1);
      for (int l = 1; l <= 2; l++) grad.Coor(k, l) += dphi(l, j) * s;
    }
    // Keeps the in-plane derivatives of the mean velocity; Variation_gradient_moyen needs them
    // later. The third vector stays zero.
    for (int k = 1; k <= 2; k++)
      for (int a = 2; a >= 1; a--) dV.CoordoB(k)(a) += dphi(k, j) * v(a);
  }
}

void MetAxisymetrique3D::Calcul_gradVBB_moyen_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n)
{
  if (giB_t == nullptr || gradVmoyBB_t == nullptr)
    Manque("\nErreur : la base et/ou le gradient de vitesse a t n'est pas defini !\n",
           "\nMetAxisymetrique3D::Calcul_gradVBB_moyen_t \n");
  Gradient_moyen(tab, dphi, n, *giB_t, false, Coef_moyen_t(tab), V_moy_noeud_t, *gradVmoyBB_t, *dVmoyB_t);
}

void MetAxisymetrique3D::Calcul_gradVBB_moyen_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n)
{
  if (giB_tdt == nullptr || gradVmoyBB_tdt == nullptr)
    Manque("\nErreur : la base et/ou le gradient de vitesse a t+dt n'est pas defini !\n",
           "\nMetAxisymetrique3D::Calcul_gradVBB_moyen_tdt \n");
  Gradient_moyen(tab, dphi, n, *giB_tdt, true, Inverse_temps(IncrementCourant()), V_moy_noeud_tdt, *gradVmoyBB_tdt,
                 *dVmoyB_tdt);
}

void MetAxisymetrique3D::Variation_gradient(const Mat_pleine& dphi, const BaseB& g, Tableau<TenseurBB*>& d) const
{
  for (int j = 1; j <= nomb_noeud; j++)
    for (int a = 1; a <= 2; a++)
    {
      // Derivative with respect to the velocity Va of node j, with the base held fixed. The
      // columns 1 to 3 are all assigned, so no clearing is needed first.
      TenseurBB& t = *d(a + 2 * (j - 1));
      for (int k = 1; k <= 3; k++)
      {
        for (int l = 1; l <= 2; l++) t.Coor(k, l) = dphi(l, j) * g(k)(a);
        t.Coor(k, 3) = 0.;
      }
    }
}

// The natural base at the same time and point must already be in place.
void MetAxisymetrique3D::DgradVBB_t(const Mat_pleine& dphi) { Variation_gradient(dphi, *giB_t, d_gradVBB_t); }
void MetAxisymetrique3D::DgradVBB_tdt(const Mat_pleine& dphi) { Variation_gradient(dphi, *giB_tdt, d_gradVBB_tdt); }

// Derivative of gradVmoy(k,l) with the position dof a of node j:
// dV_l . dg_k/dq_e + dphi(l,j) g_k(a) c.
void MetAxisymetrique3D::Variation_gradient_moyen(const Mat_pleine& dphi, const BaseB& g, const BaseB& dV,
                                                  const Tableau<BaseB>& dg, double c,
                                                  Tableau<TenseurBB*>& d) const
{
  for (int j = 1; j <= nomb_noeud; j++)
    for (int a = 1; a <= 2; a++)
    {
      const int e = a + 2 * (j - 1);
      TenseurBB& t = *d(e);
      for (int k = 1; k <= 3; k++)
      {
        // A node position acts twice: through g_k, which gives the first product, and through the
        // mean velocity, which gives the term in c. Row 3 is still zero, since dV_l has no third
        // component and g3 no in-plane one.
        for (int l = 1; l <= 2; l++) t.Coor(k, l) = dV(l).ScalBB(dg(e)(k)) + dphi(l, j) * g(k)(a) * c;
        t.Coor(k, 3) = 0.;
      }
    }
}

void MetAxisymetrique3D::DgradVmoyBB_t(const Mat_pleine& dphi, const Tableau<Noeud*>& tab)
{
  // Call Calcul_gradVBB_moyen_t and D_giB_t first for this point: they fill dVmoyB_t and d_giB_t.
  // The factor is computed again from the nodes, which must not have changed since.
  Variation_gradient_moyen(dphi, *giB_t, *dVmoyB_t, *d_giB_t, Coef_moyen_t(tab), d_gradVmoyBB_t);
}

void MetAxisymetrique3D::DgradVmoyBB_tdt(const Mat_pleine& dphi)
{
  // Needs the same two steps at t+dt, with the time increment unchanged between them and this
  // call.
  Variation_gradient_moyen(dphi, *giB_tdt, *dVmoyB_tdt, *d_giB_tdt, Inverse_temps(IncrementCourant()), d_gradVmoyBB_tdt);
}
