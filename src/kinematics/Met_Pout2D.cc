/*
 * Computes the curvature, unit normal and through-thickness base of a plane beam, with their
 * variations over the node positions. For each point, the second derivatives must be set first and
 * the mid-line base aiB must be current. The courbure_* calls then store the curvature that the
 * Calcul_giB_* and D_giB_* methods combine with phi(1) to build g1 and its variations. The
 * Jacobian variations come last, because they read g1, its variations and the Jacobian itself.
 * Positions gathers the node coordinates in one work table shared by the three times.
 */
#include "kinematics/Met_Pout2D.h"

#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "kinematics/Met_manque.h"
#include "nodes/Noeud.h"

namespace {

void RefusPout2D(const char* signature)
{
  std::cout << "\n erreur , l operateur d affectation a utiliser  doit etre celui explicite "
            << " de la classe Met_Pout2D \n" << signature;
  Sortie(1);
}

using met_erreurs::Manque;

}  // namespace

// d2phi stays null until DeriveeSeconde is called; courbure and Dcourbure dereference it, so that
// call must come before them.
Met_Pout2D::Met_Pout2D() : Met_PiPoCo(), d2phi(nullptr) {}

Met_Pout2D::Met_Pout2D(int dim, int nbvec, const DdlElement& tab, const Tableau<Enum_variable_metrique>& tabv,
                       int nbne)
  : Met_PiPoCo(dim, nbvec, tab, tabv, nbne), d2phi(nullptr)
{
}

Met_Pout2D::Met_Pout2D(const Met_Pout2D& a) : Met_PiPoCo(a), d2phi(nullptr) {}

Met_abstraite& Met_Pout2D::operator=(const Met_abstraite&)
{
  RefusPout2D(" Met_abstraite& Met_Pout2D::operator= (const Met_abstraite& met) \n");
  return *this;
}

Met_PiPoCo& Met_Pout2D::operator=(const Met_PiPoCo&)
{
  RefusPout2D(" Met_PiPoCo& Met_Pout2D::operator= (const Met_PiPoCo& met) \n");
  return *this;
}

// Unlike the copy constructor, assignment takes over the d2phi address: both metrics then read the
// same vector, which belongs to neither.
Met_Pout2D& Met_Pout2D::operator=(const Met_Pout2D& a)
{
  if (this == &a) return *this;
  Met_PiPoCo::operator=(a);
  d2phi = a.d2phi;
  return *this;
}

// ---------------------------------------------------------------------------- curvature

void Met_Pout2D::Normale_plane(const CoordonneeB& a1, Coordonnee& N)
{
  // rot(a1) is written first, then normalised in place. With a1 = (3, 4), N becomes (-4, 3), then
  // (-0.8, 0.6).
  N(1) = -a1(2);
  N(2) = a1(1);
  N.Normer();
}

double Met_Pout2D::courbure(const Tableau<Coordonnee>& X, const CoordonneeB& a1, const CoordonneeH&) const
{
  const Vecteur& D2 = *d2phi;
  const double l = std::sqrt(a1(1) * a1(1) + a1(2) * a1(2));
  if (l <= ConstMath::trespetit)
  {
    Coordonnee N(2);
    Normale_plane(a1, N);  // stops on the zero tangent
  }
  double S1 = 0., S2 = 0.;
  // S is the second derivative of the mid-line position. With S = (0, 2) and a1 = (1, 0), l = 1
  // and the curvature is (-0*0 + 2*1)/1 = 2; reversing a1 changes its sign.
  for (int r = 1; r <= D2.Taille(); r++)
  {
    S1 += D2(r) * X(r)(1);
    S2 += D2(r) * X(r)(2);
  }
  // N = (-a1(2), a1(1)) / l
  return (-S1 * a1(2) + S2 * a1(1)) / l;
}

void Met_Pout2D::Dcourbure(const Tableau<Coordonnee>& X, const CoordonneeB& a1, const CoordonneeH& a1H,
                           Tableau<BaseB>& d_a1, Vecteur& curb, TabOper<Vecteur>& dcurb) const
{
  const Vecteur& D2 = *d2phi;
  // Called before the divisions by l below, so that the tangent length is tested first.
  curb(1) = courbure(X, a1, a1H);
  const double l = std::sqrt(a1(1) * a1(1) + a1(2) * a1(2));
  const double N1 = -a1(2) / l, N2 = a1(1) / l;
  double S1 = 0., S2 = 0.;
  for (int r = 1; r <= D2.Taille(); r++)
  {
    S1 += D2(r) * X(r)(1);
    S2 += D2(r) * X(r)(2);
  }
  const int n = nomb_noeud * dim_base;
  // b numbers the position dofs node by node. In dimension 2, b = 4 gives r = 2 and a = 2, the
  // second coordinate of node 2.
  for (int b = 1; b <= n; b++)
  {
    const int r = (b - 1) / dim_base + 1;
    const int a = (b - 1) % dim_base + 1;
    const CoordonneeB& da = d_a1(b)(1);
    // variation of the unit normal: rot(da1)/l less its part along N
    const double R1 = -da(2) / l, R2 = da(1) / l;
    // A unit vector varies only perpendicular to itself, so the part of R along N, which comes
    // from the change of length of a1, is removed.
    const double pN = R1 * N1 + R2 * N2;
    const double dN1 = R1 - pN * N1, dN2 = R2 - pN * N2;
    // Product rule on S . N: S . dN, plus dS . N, where moving coordinate a of node r changes only
    // component a of S, by D2(r).
    dcurb(b)(1) = S1 * dN1 + S2 * dN2 + D2(r) * (a == 1 ? N1 : N2);
  }
}

const Tableau<Coordonnee>& Met_Pout2D::Positions(const Tableau<Noeud*>& tab, int temps)
{
  const int n = nomb_noeud;
  // The returned reference is to this work table, so the next call, at whatever time, overwrites
  // the positions.
  if (X_travail.Taille() != n) X_travail.Change_taille(n, Coordonnee(dim_base));
  for (int r = 1; r <= n; r++)
  {
    Coordonnee& x = X_travail(r);
    if (temps == 0) { const Coordonnee& c = tab(r)->Coord0(); for (int i = 1; i <= dim_base; i++) x(i) = c(i); }
    else if (temps == 1) { const Coordonnee c = tab(r)->Coord1(); for (int i = 1; i <= dim_base; i++) x(i) = c(i); }
    else { const Coordonnee& c = *tab(r)->Coord2(); for (int i = 1; i <= dim_base; i++) x(i) = c(i); }
  }
  return X_travail;
}

const Vecteur& Met_Pout2D::courbure_0(const Tableau<Noeud*>& tab)
{
  // The mid-line base at t=0 must already be computed, since its first vector serves as the
  // tangent.
  curb_0(1) = courbure(Positions(tab, 0), (*aiB_0)(1), (*aiH_0)(1));
  return curb_0;
}

const Vecteur& Met_Pout2D::courbure_t(const Tableau<Noeud*>& tab)
{
  curb_t(1) = courbure(Positions(tab, 1), (*aiB_t)(1), (*aiH_t)(1));
  return curb_t;
}

const Vecteur& Met_Pout2D::courbure_tdt(const Tableau<Noeud*>& tab)
{
  curb_tdt(1) = courbure(Positions(tab, 2), (*aiB_tdt)(1), (*aiH_tdt)(1));
  return curb_tdt;
}

void Met_Pout2D::Dcourbure_t(const Tableau<Noeud*>& tab, Vecteur& curb, TabOper<Vecteur>& dcurb)
{
  Dcourbure(Positions(tab, 1), (*aiB_t)(1), (*aiH_t)(1), *d_aiB_t, curb, dcurb);
}

void Met_Pout2D::Dcourbure_tdt(const Tableau<Noeud*>& tab, Vecteur& curb, TabOper<Vecteur>& dcurb)
{
  Dcourbure(Positions(tab, 2), (*aiB_tdt)(1), (*aiH_tdt)(1), *d_aiB_tdt, curb, dcurb);
}

// ---------------------------------------------------------------------------- normal and base

void Met_Pout2D::Calcul_N_0() { Normale_plane((*aiB_0)(1), N_0); }
void Met_Pout2D::Calcul_N_t() { Normale_plane((*aiB_t)(1), N_t); }
void Met_Pout2D::Calcul_N_tdt() { Normale_plane((*aiB_tdt)(1), N_tdt); }

void Met_Pout2D::Calcul_giB_0(const Tableau<Noeud*>&, const Mat_pleine&, int, const Vecteur& phi)
{
  if (giB_0 == nullptr)
    Manque("\nErreur : la base a t=0 n'est pas dimensionne !\n", "void Met_Pout2D::Calcul_giB_0 \n");
  // curb_0 is read as last stored and not recomputed here: courbure_0 has to run for the same
  // point beforehand.
  Base_epaisseur(*aiB_0, *aiH_0, curb_0, phi(1), *giB_0);
}

void Met_Pout2D::Calcul_giB_t(const Tableau<Noeud*>&, const Mat_pleine&, int, const Vecteur& phi)
{
  if (giB_t == nullptr)
    Manque("\nErreur : la base a t n'est pas dimensionne !\n", "void Met_Pout2D::Calcul_giB_t \n");
  Base_epaisseur(*aiB_t, *aiH_t, curb_t, phi(1), *giB_t);
}

void Met_Pout2D::Calcul_giB_tdt(const Tableau<Noeud*>&, const Mat_pleine&, int, const Vecteur& phi)
{
  if (giB_tdt == nullptr)
    Manque("\nErreur : la base a t+dt n'est pas dimensionne !\n", "void Met_Pout2D::Calcul_giB_tdt \n");
  Base_epaisseur(*aiB_tdt, *aiH_tdt, curb_tdt, phi(1), *giB_tdt);
}

void Met_Pout2D::D_giB_t(const Mat_pleine&, int, const Vecteur& phi)
{
  // Both curb_t and its variations dcurb_t must already belong to this point; nothing here
  // refreshes them.
  Var_base_epaisseur(*d_aiB_t, *aiH_t, *d_aiH_t, curb_t, dcurb_t, phi(1), *d_giB_t);
}

void Met_Pout2D::D_giB_tdt(const Mat_pleine&, int, const Vecteur& phi)
{
  Var_base_epaisseur(*d_aiB_tdt, *aiH_tdt, *d_aiH_tdt, curb_tdt, dcurb_tdt, phi(1), *d_giB_tdt);
}

// ---------------------------------------------------------------------------- Jacobian

void Met_Pout2D::Djacobien_t()
{
  const CoordonneeB& g1 = (*giB_t)(1);
  const Tableau<BaseB>& dg = *d_giB_t;
  // Derivative of the length of g1. With g1 = (3, 4), jacobien_t = 5 and dg1 = (1, 0), the result
  // is 3/5 = 0.6. jacobien_t must be the length of the present g1.
  for (int b = 1; b <= dg.Taille(); b++) d_jacobien_t(b) = g1.ScalBB(dg(b)(1)) / jacobien_t;
}

void Met_Pout2D::Djacobien_tdt()
{
  const CoordonneeB& g1 = (*giB_tdt)(1);
  const Tableau<BaseB>& dg = *d_giB_tdt;
  for (int b = 1; b <= dg.Taille(); b++) d_jacobien_tdt(b) = g1.ScalBB(dg(b)(1)) / jacobien_tdt;
}
