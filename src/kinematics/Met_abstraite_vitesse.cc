// Velocities, accelerations and velocity gradients of the point.

#include "kinematics/Met_abstraite.h"

#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/VariablesTemps.h"
#include "geometry/BaseB.h"
#include "geometry/CoordonneeB.h"
#include "kinematics/Met_manque.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/TenseurBB.h"

namespace {

using met_erreurs::Manque;

// Relies on the components of a family following one another in Enum_ddl: with V1 and i = 3 the
// result is V1 + 2. i counts from 1 and is not checked here, so callers keep it within the space
// dimension.
Enum_ddl Composante(Enum_ddl premier, int i) { return static_cast<Enum_ddl>(premier + i - 1); }

// V = sum_r phi_r v_r with v_r the nodal values of the family at one time (0, t, t+dt).
void Interpole(const Tableau<Noeud*>& tab, const Vecteur& phi, int n, Enum_ddl premier, int temps,
               Coordonnee& V)
{
  // V is a reused container and the loop below accumulates, so the previous result must be cleared
  // first.
  V.Zero();
  const int d = V.Dimension();
  // A dimension outside 1..3 returns with V zero, before Composante is asked for an enumerator
  // beyond the third of the family.
  if (d < 1 || d > 3) return;
  for (int r = 1; r <= n; r++)
  {
    const Noeud& nd = *tab(r);
    for (int i = 1; i <= d; i++)
    {
      const Enum_ddl e = Composante(premier, i);
      // temps is 0 for the initial time and 1 for t; any other value reads t+dt.
      const double v = (temps == 0) ? nd.Valeur_0(e) : (temps == 1) ? nd.Valeur_t(e) : nd.Valeur_tdt(e);
      // With phi = (0.25, 0.75) and nodal values 2 and 4, the component becomes 0.5 + 3 = 3.5.
      V(i) += phi(r) * v;
    }
  }
}

// Copies the values of one node with no shape function. The coding of temps and the zero result
// for a dimension outside 1..3 are those of Interpole.
void ValeurNoeud(const Noeud* nd, Enum_ddl premier, int temps, Coordonnee& V)
{
  V.Zero();
  const int d = V.Dimension();
  if (d < 1 || d > 3) return;
  for (int i = 1; i <= d; i++)
  {
    const Enum_ddl e = Composante(premier, i);
    V(i) = (temps == 0) ? nd->Valeur_0(e) : (temps == 1) ? nd->Valeur_t(e) : nd->Valeur_tdt(e);
  }
}

// Entry (r-1)*dim + i: zero vector with component i = c * phi_r.
void VariationInterpolee(Tableau<Coordonnee>& d, const Vecteur& phi, int n, int dim, double c)
{
  // d must already hold at least n*dim vectors of dimension dim. With dim = 3, node 2 and
  // component 1 land in entry 4.
  for (int r = 1; r <= n; r++)
    for (int i = 1; i <= dim; i++)
    {
      Coordonnee& v = d((r - 1) * dim + i);
      // Each entry has a single non-zero component, so whatever a previous call left in the others
      // has to be erased.
      v.Zero();
      v(i) = c * phi(r);
    }
}

// Entries 1..dim: c e_i.
void VariationNoeud(Tableau<Coordonnee>& d, int dim, double c)
{
  // Entries after the first dim are not touched: a table sized for a whole element keeps its older
  // contents there.
  for (int i = 1; i <= dim; i++)
  {
    Coordonnee& v = d(i);
    v.Zero();
    v(i) = c;
  }
}

void VerifGamma(const Noeud* nd, const char* ligne)
{
  // GAMMA1 alone is tested and stands for the whole family of components.
  if (!nd->Existe_ici(GAMMA1))
  {
    std::cout << "\n *** erreur l'acceleration nest pas definie aux noeuds !! " << ligne;
    Sortie(1);
  }
}

void VerifGammaAcces(const Noeud* nd, bool table, const char* ligne)
{
  // Called by the AccelerationM_ methods before their Calcul_gamma method, so this message comes
  // out ahead of the one of VerifGamma. table only selects the plural or singular wording.
  if (!nd->Existe_ici(GAMMA1))
  {
    std::cout << (table ? "\n erreur l'acceleration n'existe pas aux noeuds"
                        : "\n erreur l'acceleration n'existe pas au noeud")
              << ligne;
    Sortie(1);
  }
}

// gradV(a,b) = sum_r dphi(b,r) (v_r . g_a), v_r the first dim components of the family.
void Gradient(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const BaseB& g, bool a_tdt,
              TenseurBB& grad)
{
  // nbvec can be smaller than dim, as for a line in space: grad is filled over nbvec x nbvec,
  // while the dot products run over the dim space components.
  const int nbvec = g.NbVecteur();
  const int dim = g.Dimension();
  // Cleared before the dimension test, so that an unsupported dimension gives a zero gradient and
  // not the previous one.
  grad.Inita(0.);
  if (dim < 1 || dim > 3) return;
  // Fixed room for three components, which the guard on dim just above makes sufficient.
  double v[3];
  for (int r = 1; r <= n; r++)
  {
    const Noeud& nd = *tab(r);
    for (int i = 1; i <= dim; i++)
      v[i - 1] = a_tdt ? nd.Valeur_tdt(Composante(V1, i)) : nd.Valeur_t(Composante(V1, i));
    for (int a = 1; a <= nbvec; a++)
    {
      // s = v_r . g_a does not depend on b, hence it is formed once per base vector and reused
      // along the row.
      double s = 0.;
      for (int i = 1; i <= dim; i++) s += v[i - 1] * g(a)(i);
      // The first index follows the base vector and the second the direction of derivation; the
      // result is not symmetrised.
      for (int b = 1; b <= nbvec; b++) grad.Coor(a, b) += dphi(b, r) * s;
    }
  }
}

// Entry (r-1)*dim + i: component (a,b) = g_a(i) dphi(b,r).
void VariationGradient(const Mat_pleine& dphi, int n, const BaseB& g, Tableau<TenseurBB*>& d)
{
  // The gradient is linear in the nodal velocities when the base is held fixed, so its derivative
  // needs neither the velocities nor the gradient itself. It concerns velocity dof, not positions.
  const int nbvec = g.NbVecteur();
  const int dim = g.Dimension();
  for (int r = 1; r <= n; r++)
    for (int i = 1; i <= dim; i++)
    {
      TenseurBB& t = *d((r - 1) * dim + i);
      // Assigned and not accumulated, so the tensors need no reset; they must already be allocated
      // for the n*dim entries.
      for (int a = 1; a <= nbvec; a++)
        for (int b = 1; b <= nbvec; b++) t.Coor(a, b) = g(a)(i) * dphi(b, r);
    }
}

// Mean velocity gradient: nodal mean velocities into vm, then the sums into grad and dV.
// Each node's velocity is (X^tdt - X^t) f when the node has coordinates at t+dt (always
// at t+dt), else (X^t - X^0) f.
void GradientMoyen(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const BaseB& g,
                   bool a_tdt, double f, Tableau<Coordonnee>& vm, TenseurBB& grad, BaseB& dV)
{
  const int nbvec = g.NbVecteur();
  const int dim = g.Dimension();
  grad.Inita(0.);
  // dV is accumulated over the nodes below and must have at least as many vectors as g.
  for (int a = 1; a <= dV.NbVecteur(); a++) dV.CoordoB(a).Zero();
  for (int r = 1; r <= n; r++)
  {
    const Noeud& nd = *tab(r);
    // v refers to the entry of vm, so the mean velocity of each node stays available to the metric
    // after the call. vm needs n entries.
    Coordonnee& v = vm(r);
    // f has to be the inverse of the interval chosen here: the increment in the first case, the
    // total time in the second. A single f serves all nodes, so they must agree on having
    // coordinates at t+dt. With a_tdt, Coord2 is dereferenced without a test.
    if (a_tdt || nd.ExisteCoord2()) v = (*nd.Coord2() - nd.Coord1()) * f;
    else v = (nd.Coord1() - nd.Coord0()) * f;
    for (int a = 1; a <= nbvec; a++)
    {
      double s = 0.;
      for (int i = 1; i <= dim; i++) s += v(i) * g(a)(i);
      for (int b = 1; b <= nbvec; b++) grad.Coor(a, b) += dphi(b, r) * s;
      CoordonneeB& da = dV.CoordoB(a);
      // dV_a = sum_r dphi(a,r) v_r is the derivative of the mean velocity along direction a, so
      // that grad(a,b) = g_a . dV_b. For a bar with dphi = (-0.5, 0.5), g = 0.5 and nodal
      // velocities 0 and 2, dV = 1 and grad = 0.5.
      for (int i = 1; i <= dim; i++) da(i) += dphi(a, r) * v(i);
    }
  }
}

// Entry e of the mean-gradient variation: dV_b . dg_a/dq_e + g_a(i) f dphi(b,r), the
// derivative of sum_r dphi(b,r) (Vmoy_r . g_a) (the first term already carries the
// shape derivative through dg_a/dq_e).
void VariationGradientMoyen(const Mat_pleine& dphi, int n, const BaseB& g, const BaseB& dV,
                            const Tableau<BaseB>& dg, double f, Tableau<TenseurBB*>& d)
{
  // dV must come from GradientMoyen at the same time and with the same f, otherwise the two terms
  // belong to different gradients.
  const int nbvec = g.NbVecteur();
  const int dim = g.Dimension();
  for (int r = 1; r <= n; r++)
    for (int i = 1; i <= dim; i++)
    {
      // The same number e indexes dg and d, so both tables follow the position dof node by node.
      const int e = (r - 1) * dim + i;
      TenseurBB& t = *d(e);
      for (int a = 1; a <= nbvec; a++)
        for (int b = 1; b <= nbvec; b++)
          t.Coor(a, b) = dV(b).ScalBB(dg(e)(a)) + g(a)(i) * f * dphi(b, r);
    }
}

}  // namespace

double Met_abstraite::TempsCourant()
{
  // Without registered time data the time is taken as 0, which Inverse_temps turns into zero mean
  // velocities.
  const VariablesTemps* v = ParaGlob::Variables_de_temps();
  return v == nullptr ? 0. : v->TempsCourant();
}

double Met_abstraite::IncrementCourant()
{
  // Same convention as TempsCourant: no time data gives a zero increment, hence a zero factor for
  // the means at t+dt.
  const VariablesTemps* v = ParaGlob::Variables_de_temps();
  return v == nullptr ? 0. : v->IncreTempsCourant();
}

double Met_abstraite::Inverse_temps(double t)
{
  // A time too small to divide by gives 0 and not an infinite factor: 0.5 gives 2, 0 gives 0. The
  // mean velocities then vanish at the start of the calculation. The absolute value lets negative
  // times through.
  return (std::fabs(t) >= ConstMath::trespetit) ? 1. / t : 0.;
}

double Met_abstraite::Coef_moyen_t(const Tableau<Noeud*>& tab)
{
  // Must select the same interval as GradientMoyen does at time t. The first node answers for the
  // whole element.
  return tab(1)->ExisteCoord2() ? Inverse_temps(IncrementCourant()) : Inverse_temps(TempsCourant());
}

// ---------------------------------------------------------------------------- entry points

const Coordonnee& Met_abstraite::VitesseM_0(const Tableau<Noeud*>& tab, const Vecteur& phi)
{
  // The first node decides for all: with velocity dof the nodal values are interpolated, otherwise
  // the velocity is deduced from the positions. Every node of tab therefore has to carry the same
  // families.
  if (tab(1)->Existe_ici(V1)) Calcul_V0(tab, phi, nomb_noeud);
  else Calcul_V_moy0(tab, phi, nomb_noeud);
  // The reference designates the metric's own container, which the next call of either overload
  // overwrites.
  return *V0;
}

const Coordonnee& Met_abstraite::VitesseM_0(const Noeud* nd)
{
  if (nd->Existe_ici(V1)) Calcul_V0(nd);
  else Calcul_V_moy0(nd);
  return *V0;
}

const Coordonnee& Met_abstraite::VitesseM_t(const Tableau<Noeud*>& tab, const Vecteur& phi)
{
  // Without velocity dof, the mean at t runs over the whole time since 0, not over the last
  // increment.
  if (tab(1)->Existe_ici(V1)) Calcul_Vt(tab, phi, nomb_noeud);
  else Calcul_V_moyt(tab, phi, nomb_noeud);
  return *Vt;
}

const Coordonnee& Met_abstraite::VitesseM_t(const Noeud* nd)
{
  if (nd->Existe_ici(V1)) Calcul_Vt(nd);
  else Calcul_V_moyt(nd);
  return *Vt;
}

const Tableau<Coordonnee>& Met_abstraite::D_VitesseM_t(const Tableau<Noeud*>& tab, const Vecteur& phi,
                                                       bool& ddl_vitesse)
{
  // ddl_vitesse tells the caller which unknowns the derivatives refer to: velocities when true,
  // positions when false. Both cases fill the same table, so the values alone do not show it.
  ddl_vitesse = tab(1)->Existe_ici(V1);
  if (ddl_vitesse) Calcul_d_Vt(tab, phi, nomb_noeud);
  else Calcul_d_V_moyt(tab, phi, nomb_noeud);
  return *d_Vt;
}

const Tableau<Coordonnee>& Met_abstraite::D_VitesseM_t(const Noeud* nd, bool& ddl_vitesse)
{
  // For a single node just the first dim_base entries are written, in the table also used by the
  // interpolated overload.
  ddl_vitesse = nd->Existe_ici(V1);
  if (ddl_vitesse) Calcul_d_Vt(nd);
  else Calcul_d_V_moyt(nd);
  return *d_Vt;
}

const Coordonnee& Met_abstraite::VitesseM_tdt(const Tableau<Noeud*>& tab, const Vecteur& phi)
{
  // Without velocity dof, this is the mean over the current increment and needs the coordinates at
  // t+dt of each node.
  if (tab(1)->Existe_ici(V1)) Calcul_Vtdt(tab, phi, nomb_noeud);
  else Calcul_V_moytdt(tab, phi, nomb_noeud);
  return *Vtdt;
}

const Coordonnee& Met_abstraite::VitesseM_tdt(const Noeud* nd)
{
  if (nd->Existe_ici(V1)) Calcul_Vtdt(nd);
  else Calcul_V_moytdt(nd);
  return *Vtdt;
}

const Tableau<Coordonnee>& Met_abstraite::D_VitesseM_tdt(const Tableau<Noeud*>& tab, const Vecteur& phi,
                                                         bool& ddl_vitesse)
{
  // As at t, the flag must be read with the table: the factor is 1 for velocity dof and the
  // inverse of the increment for position dof.
  ddl_vitesse = tab(1)->Existe_ici(V1);
  if (ddl_vitesse) Calcul_d_Vtdt(tab, phi, nomb_noeud);
  else Calcul_d_V_moytdt(tab, phi, nomb_noeud);
  return *d_Vtdt;
}

const Tableau<Coordonnee>& Met_abstraite::D_VitesseM_tdt(const Noeud* nd, bool& ddl_vitesse)
{
  ddl_vitesse = nd->Existe_ici(V1);
  if (ddl_vitesse) Calcul_d_Vtdt(nd);
  else Calcul_d_V_moytdt(nd);
  return *d_Vtdt;
}

const Coordonnee& Met_abstraite::AccelerationM_0(const Tableau<Noeud*>& tab, const Vecteur& phi)
{
  // Accelerations have no substitute computed from positions, unlike velocities: without GAMMA1
  // the program stops.
  VerifGammaAcces(tab(1), true, "\n Met_abstraite::AccelerationM_0(...");
  Calcul_gamma0(tab, phi, nomb_noeud);
  return *gamma0;
}

const Coordonnee& Met_abstraite::AccelerationM_0(const Noeud* nd)
{
  VerifGammaAcces(nd, false, "\n Met_abstraite::AccelerationM_0(...");
  Calcul_gamma0(nd);
  return *gamma0;
}

const Coordonnee& Met_abstraite::AccelerationM_t(const Tableau<Noeud*>& tab, const Vecteur& phi)
{
  VerifGammaAcces(tab(1), true, "\n Met_abstraite::AccelerationM_t(...");
  Calcul_gammat(tab, phi, nomb_noeud);
  return *gammat;
}

const Coordonnee& Met_abstraite::AccelerationM_t(const Noeud* nd)
{
  VerifGammaAcces(nd, false, "\n Met_abstraite::AccelerationM_t(...");
  Calcul_gammat(nd);
  return *gammat;
}

const Coordonnee& Met_abstraite::AccelerationM_tdt(const Tableau<Noeud*>& tab, const Vecteur& phi)
{
  VerifGammaAcces(tab(1), true, "\n Met_abstraite::AccelerationM_tdt(...");
  Calcul_gammatdt(tab, phi, nomb_noeud);
  return *gammatdt;
}

const Coordonnee& Met_abstraite::AccelerationM_tdt(const Noeud* nd)
{
  VerifGammaAcces(nd, false, "\n Met_abstraite::AccelerationM_tdt(...");
  Calcul_gammatdt(nd);
  return *gammatdt;
}

// ---------------------------------------------------------------------------- velocities
// (the mean velocities read the coordinates in place: no temporary point per node)

static const char* const kV0 = "\nErreur : la vitesse au  point a t=0 n'est pas dimensionne !\n";
// First line of the message, shared by the nodal and mean velocity methods at t; the second
// argument of Manque names the method concerned.
static const char* const kVt = "\nErreur : la vitesse au  point a t n'est pas dimensionne !\n";
static const char* const kVtdt = "\nErreur : la vitesse au  point a t+dt n'est pas dimensionne !\n";

void Met_abstraite::Calcul_V0(const Tableau<Noeud*>& tab, const Vecteur& phi, int n)
{
  // The container has to be created beforehand, and its dimension fixes how many components are
  // interpolated.
  if (V0 == nullptr) Manque(kV0, "void Met_abstraite::Calcul_V0 \n");
  Interpole(tab, phi, n, V1, 0, *V0);
}

void Met_abstraite::Calcul_V0(const Noeud* nd)
{
  if (V0 == nullptr) Manque(kV0, "void Met_abstraite::Calcul_V0(const Noeud* \n");
  ValeurNoeud(nd, V1, 0, *V0);
}

void Met_abstraite::Calcul_Vt(const Tableau<Noeud*>& tab, const Vecteur& phi, int n)
{
  if (Vt == nullptr) Manque(kVt, "void Met_abstraite::Calcul_Vt \n");
  Interpole(tab, phi, n, V1, 1, *Vt);
}

void Met_abstraite::Calcul_Vt(const Noeud* nd)
{
  if (Vt == nullptr) Manque(kVt, "void Met_abstraite::Calcul_Vt(const Noeud* \n");
  ValeurNoeud(nd, V1, 1, *Vt);
}

void Met_abstraite::Calcul_Vtdt(const Tableau<Noeud*>& tab, const Vecteur& phi, int n)
{
  if (Vtdt == nullptr) Manque(kVtdt, "void Met_abstraite::Calcul_Vtdt \n");
  Interpole(tab, phi, n, V1, 2, *Vtdt);
}

void Met_abstraite::Calcul_Vtdt(const Noeud* nd)
{
  if (Vtdt == nullptr)
    Manque("\nErreur : la vitesse au  point a tdt n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_Vtdt(const Noeud* \n");
  ValeurNoeud(nd, V1, 2, *Vtdt);
}

void Met_abstraite::Calcul_d_Vt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Vt == nullptr)
    Manque("\nErreur : la variation de vitesse au  point a t n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_Vt \n");
  // The interpolation is linear in the nodal velocities, so the derivative is phi_r itself, whence
  // the factor 1 and the unused node table.
  VariationInterpolee(*d_Vt, phi, n, dim_base, 1.);
}

void Met_abstraite::Calcul_d_Vt(const Noeud*)
{
  if (d_Vt == nullptr)
    Manque("\nErreur : la variation de vitesse au  point a t n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_Vt(const Noeud* \n");
  // At a node the velocity is its own dof, so the derivatives are the unit vectors.
  VariationNoeud(*d_Vt, dim_base, 1.);
}

void Met_abstraite::Calcul_d_Vtdt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Vtdt == nullptr)
    Manque("\nErreur : la variation de vitesse au  point a t+dt n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_Vtdt \n");
  VariationInterpolee(*d_Vtdt, phi, n, dim_base, 1.);
}

void Met_abstraite::Calcul_d_Vtdt(const Noeud*)
{
  if (d_Vtdt == nullptr)
    Manque("\nErreur : la variation de vitesse au  point a tdt n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_Vtdt(const Noeud* \n");
  VariationNoeud(*d_Vtdt, dim_base, 1.);
}

void Met_abstraite::Calcul_V_moy0(const Tableau<Noeud*>&, const Vecteur&, int)
{
  if (V0 == nullptr) Manque(kV0, "void Met_abstraite::Calcul_V_moy0 \n");
  // No interval precedes time 0, so there is no displacement to divide: the mean velocity is set
  // to zero and the arguments are not needed.
  V0->Zero();
}

void Met_abstraite::Calcul_V_moy0(const Noeud*)
{
  if (V0 == nullptr) Manque(kV0, "void Met_abstraite::Calcul_V_moy0(const Noeud* \n");
  V0->Zero();
}

void Met_abstraite::Calcul_V_moyt(const Tableau<Noeud*>& tab, const Vecteur& phi, int n)
{
  if (Vt == nullptr) Manque(kVt, "void Met_abstraite::Calcul_V_moyt \n");
  // At t = 0 the factor is 0, and the loop then gives a zero velocity.
  const double f = Inverse_temps(TempsCourant());
  Coordonnee& V = *Vt;
  V.Zero();
  for (int r = 1; r <= n; r++)
  {
    const Noeud& nd = *tab(r);
    // With t = 2, phi = (0.5, 0.5) and displacements 1 and 3, the terms are 0.25 and 0.75, so the
    // mean velocity is 1.
    for (int i = 1; i <= V.Dimension(); i++) V(i) += phi(r) * (nd.Coord1(i) - nd.Coord0()(i)) * f;
  }
}

void Met_abstraite::Calcul_V_moyt(const Noeud* nd)
{
  if (Vt == nullptr) Manque(kVt, "void Met_abstraite::Calcul_V_moyt(const Noeud* \n");
  const double f = Inverse_temps(TempsCourant());
  // Components are assigned, not summed, so no prior reset is needed.
  for (int i = 1; i <= Vt->Dimension(); i++) (*Vt)(i) = (nd->Coord1(i) - nd->Coord0()(i)) * f;
}

void Met_abstraite::Calcul_V_moytdt(const Tableau<Noeud*>& tab, const Vecteur& phi, int n)
{
  if (Vtdt == nullptr) Manque(kVtdt, "void Met_abstraite::Calcul_V_moytdt \n");
  // The interval is the increment alone, to match the displacement from t to t+dt read below.
  const double f = Inverse_temps(IncrementCourant());
  Coordonnee& V = *Vtdt;
  V.Zero();
  for (int r = 1; r <= n; r++)
  {
    const Noeud& nd = *tab(r);
    // Coord2 is dereferenced without a test: the nodes must have their coordinates at t+dt.
    const Coordonnee& x2 = *nd.Coord2();
    for (int i = 1; i <= V.Dimension(); i++) V(i) += phi(r) * (x2(i) - nd.Coord1(i)) * f;
  }
}

void Met_abstraite::Calcul_V_moytdt(const Noeud* nd)
{
  if (Vtdt == nullptr) Manque(kVtdt, "void Met_abstraite::Calcul_V_moytdt(const Noeud* \n");
  const double f = Inverse_temps(IncrementCourant());
  const Coordonnee& x2 = *nd->Coord2();
  for (int i = 1; i <= Vtdt->Dimension(); i++) (*Vtdt)(i) = (x2(i) - nd->Coord1(i)) * f;
}

void Met_abstraite::Calcul_d_V_moyt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Vt == nullptr)
    Manque("\nErreur : la variation de vitesse moyenne au  point a t n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_V_moyt \n");
  // Derivative of (X^t - X^0) / t with respect to X^t, with the factor of Calcul_V_moyt: for t = 4
  // and phi = 0.5 the component is 0.125.
  VariationInterpolee(*d_Vt, phi, n, dim_base, Inverse_temps(TempsCourant()));
}

void Met_abstraite::Calcul_d_V_moyt(const Noeud*)
{
  if (d_Vt == nullptr)
    Manque("\nErreur : la variation de vitesse moyenne au  point a t n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_V_moyt(const Noeud* \n");
  VariationNoeud(*d_Vt, dim_base, Inverse_temps(TempsCourant()));
}

void Met_abstraite::Calcul_d_V_moytdt(const Tableau<Noeud*>&, const Vecteur& phi, int n)
{
  if (d_Vtdt == nullptr)
    Manque("\nErreur : la variation de vitesse moyenne au  point a t+dt n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_V_moytdt \n");
  // X^t is held fixed and X^tdt varies: an increment of 0.1 and phi = 0.3 give 3. The factor must
  // remain that of Calcul_V_moytdt for the tangent to be consistent.
  VariationInterpolee(*d_Vtdt, phi, n, dim_base, Inverse_temps(IncrementCourant()));
}

void Met_abstraite::Calcul_d_V_moytdt(const Noeud*)
{
  if (d_Vtdt == nullptr)
    Manque("\nErreur : la variation de vitesse moyenne au  point a t+dt n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_d_V_moytdt(const Noeud* \n");
  VariationNoeud(*d_Vtdt, dim_base, Inverse_temps(IncrementCourant()));
}

// ---------------------------------------------------------------------------- accelerations

void Met_abstraite::Calcul_gamma0(const Tableau<Noeud*>& tab, const Vecteur& phi, int n)
{
  if (gamma0 == nullptr)
    Manque("\nErreur : l'acceleration au  point a t=0 n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_gamma0 \n");
  // Only the first node is tested, but Interpole reads GAMMA1 and its followers on all n nodes.
  VerifGamma(tab(1), "\n Met_abstraite::Calcul_gamma0(..)");
  Interpole(tab, phi, n, GAMMA1, 0, *gamma0);
}

void Met_abstraite::Calcul_gamma0(const Noeud* nd)
{
  if (gamma0 == nullptr)
    Manque("\nErreur : l'acceleration au  point a t=0 n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_gamma0(const Noeud* )\n");
  VerifGamma(nd, "\n Met_abstraite::Calcul_gamma0(..)");
  ValeurNoeud(nd, GAMMA1, 0, *gamma0);
}

void Met_abstraite::Calcul_gammat(const Tableau<Noeud*>& tab, const Vecteur& phi, int n)
{
  if (gammat == nullptr)
    Manque("\nErreur : l'acceleration au  point a t n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_gammat \n");
  VerifGamma(tab(1), "\n Met_abstraite::Calcul_gammat(..)");
  Interpole(tab, phi, n, GAMMA1, 1, *gammat);
}

void Met_abstraite::Calcul_gammat(const Noeud* nd)
{
  if (gammat == nullptr)
    Manque("\nErreur : l'acceleration au  point a t n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_gammat(const Noeud* )\n");
  VerifGamma(nd, "\n Met_abstraite::Calcul_gammat(..)");
  ValeurNoeud(nd, GAMMA1, 1, *gammat);
}

void Met_abstraite::Calcul_gammatdt(const Tableau<Noeud*>& tab, const Vecteur& phi, int n)
{
  if (gammatdt == nullptr)
    Manque("\nErreur : l'acceleration au  point a tdt n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_gammatdt \n");
  VerifGamma(tab(1), "\n Met_abstraite::Calcul_gammatdt(..)");
  Interpole(tab, phi, n, GAMMA1, 2, *gammatdt);
}

void Met_abstraite::Calcul_gammatdt(const Noeud* nd)
{
  if (gammatdt == nullptr)
    Manque("\nErreur : l'acceleration au  point a tdt n'est pas dimensionne !\n",
           "void Met_abstraite::Calcul_gammatdt(const Noeud* )\n");
  VerifGamma(nd, "\n Met_abstraite::Calcul_gammatdt(..)");
  ValeurNoeud(nd, GAMMA1, 2, *gammatdt);
}

// ---------------------------------------------------------------------------- gradients

void Met_abstraite::Calcul_gradVBB_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n)
{
  // The test covers existence alone. The base must also have been computed for the current
  // positions at t, since it is used as it stands.
  if (giB_t == nullptr || gradVBB_t == nullptr)
    Manque("\nErreur : la base et/ou le gradient de vitesse a t n'est pas defini !\n",
           "\nMet_abstraite::Calcul_gradVBB_t \n");
  Gradient(tab, dphi, n, *giB_t, false, *gradVBB_t);
}

void Met_abstraite::Calcul_gradVBB_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n)
{
  if (giB_tdt == nullptr || gradVBB_tdt == nullptr)
    Manque("\nErreur : la base et/ou le gradient de vitesse a t+dt n'est pas defini !\n",
           "\nMet_abstraite::Calcul_gradVBB_tdt \n");
  // true selects the velocities at t+dt, in step with the base of the same time.
  Gradient(tab, dphi, n, *giB_tdt, true, *gradVBB_tdt);
}

void Met_abstraite::Calcul_gradVBB_moyen_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n)
{
  if (giB_t == nullptr || gradVmoyBB_t == nullptr)
    Manque("\nErreur : la base et/ou le gradient de vitesse a t n'est pas defini !\n",
           "\nMet_abstraite::Calcul_gradVBB_moyen_t \n");
  // V_moy_noeud_t and dVmoyB_t are filled along with the gradient, and DgradVmoyBB_t reads the
  // second one afterwards.
  GradientMoyen(tab, dphi, n, *giB_t, false, Coef_moyen_t(tab), V_moy_noeud_t, *gradVmoyBB_t,
                *dVmoyB_t);
}

void Met_abstraite::Calcul_gradVBB_moyen_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n)
{
  if (giB_tdt == nullptr || gradVmoyBB_tdt == nullptr)
    Manque("\nErreur : la base et/ou le gradient de vitesse a t+dt n'est pas defini !\n",
           "\nMet_abstraite::Calcul_gradVBB_moyen_tdt \n");
  // At t+dt the interval is the increment whatever the nodes hold, hence no call to Coef_moyen_t.
  GradientMoyen(tab, dphi, n, *giB_tdt, true, Inverse_temps(IncrementCourant()), V_moy_noeud_tdt,
                *gradVmoyBB_tdt, *dVmoyB_tdt);
}

void Met_abstraite::DgradVBB_t(const Mat_pleine& dphi)
{
  // No existence test here: the base at t and the tensors of d_gradVBB_t must be ready. The number
  // of nodes is the metric's own, not an argument.
  VariationGradient(dphi, nomb_noeud, *giB_t, d_gradVBB_t);
}

void Met_abstraite::DgradVBB_tdt(const Mat_pleine& dphi)
{
  VariationGradient(dphi, nomb_noeud, *giB_tdt, d_gradVBB_tdt);
}

void Met_abstraite::DgradVmoyBB_t(const Mat_pleine& dphi, const Tableau<Noeud*>& tab)
{
  // To be called after Calcul_gradVBB_moyen_t and after the variation of the base at t. tab serves
  // to recover the same factor, so it must be the table given to the gradient.
  VariationGradientMoyen(dphi, nomb_noeud, *giB_t, *dVmoyB_t, *d_giB_t, Coef_moyen_t(tab),
                         d_gradVmoyBB_t);
}

void Met_abstraite::DgradVmoyBB_tdt(const Mat_pleine& dphi)
{
  // Needs dVmoyB_tdt from Calcul_gradVBB_moyen_tdt and an up-to-date d_giB_tdt, with the time
  // increment unchanged between the two calls.
  VariationGradientMoyen(dphi, nomb_noeud, *giB_tdt, *dVmoyB_tdt, *d_giB_tdt,
                         Inverse_temps(IncrementCourant()), d_gradVmoyBB_tdt);
}
