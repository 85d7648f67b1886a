/*
 * Builds the natural base of a line swept round the axis at 0, t and t+dt, then its derivatives
 * and the velocity gradients along the line. The base methods interpolate node positions into
 * giB_0, giB_t or giB_tdt and keep the radius of the point; the gradient methods then read that
 * stored base, so they must follow it at the same integration point. The mean gradients also leave
 * the derivative of the mean velocity along the line in dVmoyB_t or dVmoyB_tdt, which their
 * variations need together with d_giB_t or d_giB_tdt. Nearly all results are shared working
 * arrays, overwritten at the next point.
 */
#include "kinematics/MetAxisymetrique2D.h"

#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "kinematics/Met_manque.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/TenseurBB.h"

namespace {

using met_erreurs::Manque;

// Absolute threshold, independent of the size of the mesh: a radius at or below it, of either
// sign, counts as on the axis.
bool Nul(double r) { return std::fabs(r) <= ConstMath::pasmalpetit; }

// Message of a point that starts on the axis and has left it.
void QuitteAxe(bool erreur, const char* temps, double r0, double r, const char* ligne)
{
  // The same message serves both cases: erreur selects the wording here and decides below whether
  // Sortie is called. The name of the calling method is printed only at an impression level above
  // 4.
  std::cout << (erreur ? "\n *** erreur: " : "\n *** attention: ")
            << "dans le calcul de la metrique axisymetrique en un point d'un element ligne "
            << " le rayon initiale du point est nul (=" << r0 << ") tandis qu'il est non nul a l'instant "
            << temps << " (=" << r << ")"
            << (erreur ? " ce cas n'est pas pris en compte dans korvel actuellement !!"
                       : " ce cas est pris en compte de maniere arbitraire dans korvel actuellement !!");
  if (ParaGlob::NiveauImpression() > 4) std::cout << ligne;
  if (erreur) Sortie(1);
}

}  // namespace

MetAxisymetrique2D::MetAxisymetrique2D(int dim, const DdlElement& tab,
                                       const Tableau<Enum_variable_metrique>& tabv, int nbne)
  : Met_abstraite(dim, 2, tab, tabv, nbne, 0)
{
}

// Assignment through the base type copies the Met_abstraite part only; the three radii of this
// object keep their former values until the next base calculation.
Met_abstraite& MetAxisymetrique2D::operator=(const Met_abstraite& met)
{
  return Met_abstraite::operator=(met);
}

// ---------------------------------------------------------------------------- bases

template <class G>
void MetAxisymetrique2D::Base(G X, const Mat_pleine& dphi, int n, const Vecteur& phi, BaseB& g, double& r)
{
  // g1 is the sum of dphi(1,k) x_k over the nodes and r the interpolated first coordinate. Both
  // are accumulated, so g and r are cleared first and whatever the caller had put in r is lost.
  const int dim = dim_base;
  CoordonneeB& g1 = g.CoordoB(1);
  CoordonneeB& g2 = g.CoordoB(2);
  g1.Zero();
  g2.Zero();
  r = 0.;
  for (int k = 1; k <= n; k++)
  {
    // The const reference also keeps alive the copy returned by the callers that read Coord1,
    // until the end of this pass of the loop.
    const Coordonnee& x = X(k);
    r += phi(k) * x(1);
    for (int i = 1; i <= dim; i++) g1(i) += dphi(1, k) * x(i);
  }
  // On the axis 2 Pi r would vanish and leave a base with no inverse metric, hence the unit
  // length. Off the axis r = 2 gives 4 Pi, the circumference of the ring. The length therefore
  // jumps at the threshold of Nul instead of tending to zero.
  g2(dim) = Nul(r) ? 1. : 2. * ConstMath::Pi * r;
}

static double Rayon(const Tableau<Noeud*>& tab, const Vecteur& phi, int n)
{
  // Initial radius of the point, from the coordinates at 0 alone; it lets the calculations at t
  // and t+dt test the starting position without touching giB_0.
  double r = 0.;
  for (int k = 1; k <= n; k++) r += phi(k) * tab(k)->Coord0()(1);
  return r;
}

void MetAxisymetrique2D::Calcul_giB_0(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const Vecteur& phi)
{
  if (giB_0 == nullptr)
    Manque("\nErreur : la base a t=0 n'est pas dimensionne !\n", "void MetAxisymetrique2D::Calcul_giB_0 \n");
  // Base writes rayon_0 through its reference argument, so the radius and the base at 0 stay those
  // of the same point.
  Base([&](int k) -> const Coordonnee& { return tab(k)->Coord0(); }, dphi, n, phi, *giB_0, rayon_0);
}

void MetAxisymetrique2D::Calcul_giB_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const Vecteur& phi)
{
  if (giB_t == nullptr)
    Manque("\nErreur : la base a t n'est pas dimensionne !\n", "void MetAxisymetrique2D::Calcul_giB_t \n");
  double r = 0.;
  // The radius is needed before the base is built, for the test of the axis below; Base computes
  // the same sum again into rayon_t.
  for (int k = 1; k <= n; k++) r += phi(k) * tab(k)->Coord1()(1);
  rayon_t = r;
  // Refreshed here because rayon_0 may still belong to another point if the base at 0 was not
  // computed for this one.
  rayon_0 = Rayon(tab, phi, n);
  if (Nul(rayon_0) && !Nul(rayon_t))
    QuitteAxe(true, "t", rayon_0, rayon_t, "\n MetAxisymetrique2D::Calcul_giB_t(...");
  Base([&](int k) { return tab(k)->Coord1(); }, dphi, n, phi, *giB_t, rayon_t);
}

void MetAxisymetrique2D::Calcul_giB_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n,
                                        const Vecteur& phi)
{
  if (giB_tdt == nullptr)
    Manque("\nErreur : la base a tdt n'est pas dimensionne !\n", "void MetAxisymetrique2D::Calcul_giB_tdt \n");
  double r = 0.;
  for (int k = 1; k <= n; k++) r += phi(k) * (*tab(k)->Coord2())(1);
  rayon_tdt = r;
  rayon_0 = Rayon(tab, phi, n);
  // Only a warning here: the calculation goes on with g2 = 2 Pi r, while the initial base had a
  // unit g2. A point moved from the axis to r = 0.5 thus has g2 of length 3.14 against 1, a
  // circumferential stretch with no physical scale.
  if (Nul(rayon_0) && !Nul(rayon_tdt))
    QuitteAxe(false, "t+dt", rayon_0, rayon_tdt, "\n MetAxisymetrique2D::Calcul_giB_tdt(...");
  Base([&](int k) -> const Coordonnee& { return *tab(k)->Coord2(); }, dphi, n, phi, *giB_tdt, rayon_tdt);
}

const BaseB& MetAxisymetrique2D::BaseNat_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, const Vecteur& phi)
{
  if (giB_t == nullptr)
    Manque("\nErreur : la base a t n'est pas dimensionne !\n", "void MetAxisymetrique2D::BaseNat_t \n");
  // A local radius receives the result, so rayon_t keeps the value of the last strain calculation.
  // The base itself does go into giB_t: the returned reference changes with the next calculation
  // at t, and a caller that needs it longer must copy it.
  double r = 0.;
  Base([&](int k) { return tab(k)->Coord1(); }, dphi, nomb_noeud, phi, *giB_t, r);
  return *giB_t;
}

const BaseB& MetAxisymetrique2D::BaseNat_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, const Vecteur& phi)
{
  if (giB_tdt == nullptr)
    Manque("\nErreur : la base a tdt n'est pas dimensionne !\n", "void MetAxisymetrique2D::BaseNat_tdt \n");
  // Same arrangement as at t: rayon_tdt is preserved, giB_tdt is overwritten.
  double r = 0.;
  Base([&](int k) -> const Coordonnee& { return *tab(k)->Coord2(); }, dphi, nomb_noeud, phi, *giB_tdt, r);
  return *giB_tdt;
}

void MetAxisymetrique2D::Variation_base(Tableau<BaseB>& d, const Mat_pleine& dphi, int n, const Vecteur& phi) const
{
  // The base is linear in the positions, so its variation depends on dphi and phi alone and needs
  // no node coordinates. d must hold (dim-1) n entries; with dim = 3, dof 1 of node 2 is entry 3.
  const int dim = dim_base;
  for (int j = 1; j <= n; j++)
    for (int a = 1; a <= dim - 1; a++)
    {
      BaseB& b = d(a + (dim - 1) * (j - 1));
      CoordonneeB& v1 = b.CoordoB(1);
      CoordonneeB& v2 = b.CoordoB(2);
      v1.Zero();
      v2.Zero();
      // Dof a moves component a of g1 and no other. Only the radius, a = 1, acts on g2 as well,
      // since g2 depends on position through r alone.
      v1(a) = dphi(1, j);
      // The circumferential vector varies with the radius even where it was set to e_dim.
      if (a == 1) v2(dim) = 2. * ConstMath::Pi * phi(j);
    }
}

void MetAxisymetrique2D::D_giB_t(const Mat_pleine& dphi, int n, const Vecteur& phi)
{
  Variation_base(*d_giB_t, dphi, n, phi);
}

void MetAxisymetrique2D::D_giB_tdt(const Mat_pleine& dphi, int n, const Vecteur& phi)
{
  Variation_base(*d_giB_tdt, dphi, n, phi);
}

// ---------------------------------------------------------------------------- positions and velocities

void MetAxisymetrique2D::Variation_point(Tableau<Coordonnee>& d, const Vecteur& phi, int n, double c) const
{
  // The circumferential component stays zero, as no dof moves a point that way. With dim = 3, dof
  // 2 of node 2 fills entry 4 with c phi(2) on component 2.
  const int dim = dim_base;
  for (int j = 1; j <= n; j++)
    for (int a = 1; a <= dim - 1; a++)
    {
      Coordonnee& v = d(a + (dim - 1) * (j - 1));
      v.Zero();
      v(a) = c * phi(j);
    }
}

void MetAxisymetrique2D::Variation_noeud(Tableau<Coordonnee>& d, double c) const
{
  // At a node itself the interpolation reduces to that node with weight 1, so only its own
  // dim_base - 1 dof have an entry and no phi is needed.
  for (int a = 1; a <= dim_base - 1; a++)
  {
    Coordonnee& v = d(a);
    v.Zero();
    v(a) = c;
  }
}

void MetAxisymetrique2D::Calcul_d_Mt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Mt == nullptr)
    Manque("\nErreur : le de variation du point a t n'est pas dimensionne !\n", "void Met_abstraite::Calcul_d_Mt \n");
  Variation_point(*d_Mt, phi, n, 1.);
}

void MetAxisymetrique2D::Calcul_d_Mtdt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Mtdt == nullptr)
    Manque("\nErreur : la variation du point a t+dt n'est pas dimensionne !\n",
           "void MetAxisymetrique2D::Calcul_d_Mtdt \n");
  Variation_point(*d_Mtdt, phi, n, 1.);
}

void MetAxisymetrique2D::Calcul_d_Vt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Vt == nullptr)
    Manque("\nErreur : la variation de vitesse au  point a t n'est pas dimensionne !\n",
           "void MetAxisymetrique2D::Calcul_d_Vt \n");
  Variation_point(*d_Vt, phi, n, 1.);
}

void MetAxisymetrique2D::Calcul_d_Vt(const Noeud*)
{
  if (d_Vt == nullptr)
    Manque("\nErreur : la variation de vitesse au  point a t n'est pas dimensionne !\n",
           "void MetAxisymetrique2D::Calcul_d_Vt(const Noeud* \n");
  Variation_noeud(*d_Vt, 1.);
}

void MetAxisymetrique2D::Calcul_d_Vtdt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Vtdt == nullptr)
    Manque("\nErreur : la variation de vitesse au  point a t+dt n'est pas dimensionne !\n",
           "void MetAxisymetrique2D::Calcul_d_Vtdt \n");
  Variation_point(*d_Vtdt, phi, n, 1.);
}

void MetAxisymetrique2D::Calcul_d_Vtdt(const Noeud*)
{
  if (d_Vtdt == nullptr)
    Manque("\nErreur : la variation de vitesse au  point a tdt n'est pas dimensionne !\n",
           "void MetAxisymetrique2D::Calcul_d_Vtdt(const Noeud* \n");
  Variation_noeud(*d_Vtdt, 1.);
}

void MetAxisymetrique2D::Calcul_d_V_moyt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Vt == nullptr)
    Manque("\nErreur : la variation de vitesse moyenne au  point a t n'est pas dimensionne !\n",
           "void MetAxisymetrique2D::Calcul_d_V_moyt \n");
  // The mean velocity shares d_Vt with the velocity at t: the array holds whichever variation was
  // computed last. The factor comes from the whole current time, where Calcul_d_Vt uses 1.
  Variation_point(*d_Vt, phi, n, Inverse_temps(TempsCourant()));
}

void MetAxisymetrique2D::Calcul_d_V_moyt(const Noeud*)
{
  if (d_Vt == nullptr)
    Manque("\nErreur : la variation de vitesse moyenne au  point a t n'est pas dimensionne !\n",
           "void MetAxisymetrique2D::Calcul_d_V_moyt(const Noeud* \n");
  Variation_noeud(*d_Vt, Inverse_temps(TempsCourant()));
}

void MetAxisymetrique2D::Calcul_d_V_moytdt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Vtdt == nullptr)
    Manque("\nErreur : la variation de vitesse moyenne au  point a t+dt n'est pas dimensionne !\n",
           "void MetAxisymetrique2D::Calcul_d_V_moytdt \n");
  // At t+dt the factor comes from the current increment, not from the total time, and d_Vtdt is
  // shared with Calcul_d_Vtdt in the same way.
  Variation_point(*d_Vtdt, phi, n, Inverse_temps(IncrementCourant()));
}

void MetAxisymetrique2D::Calcul_d_V_moytdt(const Noeud*)
{
  if (d_Vtdt == nullptr)
    Manque("\nErreur : la variation de vitesse moyenne au  point a t+dt n'est pas dimensionne !\n",
           "void MetAxisymetrique2D::Calcul_d_V_moytdt(const Noeud* \n");
  Variation_noeud(*d_Vtdt, Inverse_temps(IncrementCourant()));
}

// ---------------------------------------------------------------------------- gradients

void MetAxisymetrique2D::Gradient(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const BaseB& g,
                                  bool a_tdt, TenseurBB& grad) const
{
  // s is the scalar product of g1 with the derivative of the velocity along the line, summed over
  // the nodes from their velocity dof.
  double s = 0.;
  for (int k = 1; k <= n; k++)
    for (int a = 1; a <= dim_base - 1; a++)
    {
      // Relies on the velocity dof following V1 consecutively in the enumeration, in the order of
      // the axes.
      const Enum_ddl e = static_cast<Enum_ddl>(V1 + a - 1);
      const double v = a_tdt ? tab(k)->Valeur_tdt(e) : tab(k)->Valeur_t(e);
      s += dphi(1, k) * v * g(1)(a);
    }
  // The tensor is not cleared beforehand, so the zero components are written too; otherwise they
  // would keep the values of an earlier use.
  grad.Coor(1, 1) = s;
  grad.Coor(1, 2) = 0.;
  grad.Coor(2, 2) = 0.;
  grad.Coor(2, 1) = 0.;
}

void MetAxisymetrique2D::Calcul_gradVBB_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n)
{
  if (giB_t == nullptr || gradVBB_t == nullptr)
    Manque("\nErreur : la base et/ou le gradient de vitesse a t n'est pas defini !\n",
           "\nMetAxisymetrique2D::Calcul_gradVBB_t \n");
  Gradient(tab, dphi, n, *giB_t, false, *gradVBB_t);
}

void MetAxisymetrique2D::Calcul_gradVBB_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n)
{
  if (giB_tdt == nullptr || gradVBB_tdt == nullptr)
    Manque("\nErreur : la base et/ou le gradient de vitesse a t+dt n'est pas defini !\n",
           "\nMetAxisymetrique2D::Calcul_gradVBB_tdt \n");
  Gradient(tab, dphi, n, *giB_tdt, true, *gradVBB_tdt);
}

void MetAxisymetrique2D::Gradient_moyen(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n,
                                        const BaseB& g, bool, double c, Tableau<Coordonnee>& vm,
                                        TenseurBB& grad, BaseB& dV) const
{
  // grad and dV are accumulated over the nodes and must start from zero. vm(j) is simply
  // overwritten with the mean velocity of node j.
  grad.Inita(0.);
  for (int a = 1; a <= dV.NbVecteur(); a++) dV.CoordoB(a).Zero();
  for (int j = 1; j <= n; j++)
  {
    const Noeud& nd = *tab(j);
    Coordonnee& v = vm(j);
    // The choice follows the node, not the time asked for, so c has to be the inverse of the time
    // span of the chosen difference. A displacement of 0.02 with c = 10 gives a mean velocity of
    // 0.2.
    if (nd.ExisteCoord2()) v = (*nd.Coord2() - nd.Coord1()) * c;
    else v = (nd.Coord1() - nd.Coord0()) * c;
    for (int a = 1; a <= dim_base - 1; a++)
    {
      // grad(1,1) is equal to dV(1) . g1. dV is kept beside it because the variation with the
      // positions needs the vector, not just the product.
      grad.Coor(1, 1) += g(1)(a) * dphi(1, j) * v(a);
      dV.CoordoB(1)(a) += dphi(1, j) * v(a);
    }
  }
}

void MetAxisymetrique2D::Calcul_gradVBB_moyen_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n)
{
  if (giB_t == nullptr || gradVmoyBB_t == nullptr)
    Manque("\nErreur : la base et/ou le gradient de vitesse a t n'est pas defini !\n",
           "\nMetAxisymetrique2D::Calcul_gradVBB_moyen_t \n");
  Gradient_moyen(tab, dphi, n, *giB_t, false, Coef_moyen_t(tab), V_moy_noeud_t, *gradVmoyBB_t, *dVmoyB_t);
}

void MetAxisymetrique2D::Calcul_gradVBB_moyen_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n)
{
  if (giB_tdt == nullptr || gradVmoyBB_tdt == nullptr)
    Manque("\nErreur : la base et/ou le gradient de vitesse a t+dt n'est pas defini !\n",
           "\nMetAxisymetrique2D::Calcul_gradVBB_moyen_tdt \n");
  Gradient_moyen(tab, dphi, n, *giB_tdt, true, Inverse_temps(IncrementCourant()), V_moy_noeud_tdt, *gradVmoyBB_tdt,
                 *dVmoyB_tdt);
}

void MetAxisymetrique2D::Variation_gradient(const Mat_pleine& dphi, const BaseB& g, Tableau<TenseurBB*>& d) const
{
  // Every entry is cleared first, since the loop below sets only component (1,1). The derivative
  // is taken with respect to the velocity dof, the base being held fixed, so the velocities
  // themselves do not appear.
  for (int e = 1; e <= d.Taille(); e++) d(e)->Inita(0.);
  for (int i = 1; i <= nomb_noeud; i++)
    for (int a = 1; a <= dim_base - 1; a++) d((dim_base - 1) * (i - 1) + a)->Coor(1, 1) = dphi(1, i) * g(1)(a);
}

void MetAxisymetrique2D::DgradVBB_t(const Mat_pleine& dphi) { Variation_gradient(dphi, *giB_t, d_gradVBB_t); }
void MetAxisymetrique2D::DgradVBB_tdt(const Mat_pleine& dphi) { Variation_gradient(dphi, *giB_tdt, d_gradVBB_tdt); }

// Derivative of gradVmoy(1,1) = sum_j dphi(1,j) (Vmoy_j . g1) with the position dof a of
// node i: dV_1 . dg1/dq_e + dphi(1,i) c g1(a).
void MetAxisymetrique2D::Variation_gradient_moyen(const Mat_pleine& dphi, const BaseB& g, const BaseB& dV,
                                                  const Tableau<BaseB>& dg, double c,
                                                  Tableau<TenseurBB*>& d) const
{
  for (int e = 1; e <= d.Taille(); e++) d(e)->Inita(0.);
  for (int i = 1; i <= nomb_noeud; i++)
    for (int a = 1; a <= dim_base - 1; a++)
    {
      // Same numbering as Variation_base, so that dg(e) and d(e) refer to the same dof.
      const int e = (dim_base - 1) * (i - 1) + a;
      double s = 0.;
      // Change of g1 at constant mean velocity. Only component a of dg(e)(1) is non-zero, so the
      // sum comes to dV(1)(a) dphi(1,i).
      for (int k = 1; k <= dim_base - 1; k++) s += dV(1)(k) * dg(e)(1)(k);
      // The second term is the change of the mean velocity at constant g1: moving the node by one
      // unit adds c to its velocity.
      d(e)->Coor(1, 1) = s + dphi(1, i) * g(1)(a) * c;
    }
}

void MetAxisymetrique2D::DgradVmoyBB_t(const Mat_pleine& dphi, const Tableau<Noeud*>& tab)
{
  // To be called after Calcul_gradVBB_moyen_t and D_giB_t at the same point, which fill dVmoyB_t
  // and d_giB_t. The coefficient must be the one used for the gradient itself, hence Coef_moyen_t
  // on the same nodes.
  Variation_gradient_moyen(dphi, *giB_t, *dVmoyB_t, *d_giB_t, Coef_moyen_t(tab), d_gradVmoyBB_t);
}

void MetAxisymetrique2D::DgradVmoyBB_tdt(const Mat_pleine& dphi)
{
  // Likewise needs Calcul_gradVBB_moyen_tdt and D_giB_tdt first, with the time increment unchanged
  // in between, since the factor is evaluated again here.
  Variation_gradient_moyen(dphi, *giB_tdt, *dVmoyB_tdt, *d_giB_tdt, Inverse_temps(IncrementCourant()), d_gradVmoyBB_tdt);
}
