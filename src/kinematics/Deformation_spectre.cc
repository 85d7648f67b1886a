// Eigenvalues and eigen-projections of a mixed tensor, their variations, the sizing of the
// work data and the pools of work tables shared by the strain objects.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <list>

#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "kinematics/Deformation.h"
#include "kinematics/MatSpectre.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBH.h"

namespace {

// The pools: allocated once, never destroyed, so that they outlive every strain object.
std::list<Tableau<TenseurBH*> >& list_var_tens_BH()
{
  // A std::list keeps the addresses of its elements when it grows, so pointers to tables handed
  // out earlier stay valid after a push_back.
  static auto* l = new std::list<Tableau<TenseurBH*> >;
  return *l;
}
std::list<Tableau<Tableau<TenseurBH*> > >& list_var_var_tens_BH()
{
  static auto* l = new std::list<Tableau<Tableau<TenseurBH*> > >;
  return *l;
}
std::list<Tableau<Coordonnee> >& list_tab_coor()
{
  static auto* l = new std::list<Tableau<Coordonnee> >;
  return *l;
}

// A table fits if it has n entries, none null, of dimension dim up to sign.
bool Forme(const Tableau<TenseurBH*>& t, int n, int dim)
{
  if (t.Taille() != n) return false;
  for (int i = 1; i <= n; i++)
    if (t(i) == nullptr || std::abs(t(i)->Dimension()) != dim) return false;
  return true;
}

// Fits when there is one row per degree of freedom and each row holds dim tensors of dimension
// dim.
bool Forme(const Tableau<Tableau<TenseurBH*> >& t, int nbddl, int dim)
{
  if (t.Taille() != nbddl) return false;
  for (int i = 1; i <= nbddl; i++)
    if (!Forme(t(i), dim, dim)) return false;
  return true;
}

bool Forme(const Tableau<Coordonnee>& t, int n, int dim)
{
  if (t.Taille() != n) return false;
  for (int i = 1; i <= n; i++)
    if (t(i).Dimension() != dim) return false;
  return true;
}

// Same tensors as t (tables of the pool share their tensors with the tables handed out).
bool MemesTenseurs(const Tableau<TenseurBH*>& a, const Tableau<TenseurBH*>* b)
{
  // Comparing the first pointers is enough because tables are shared whole, never tensor by
  // tensor.
  return b != nullptr && a.Taille() > 0 && b->Taille() == a.Taille() && a(1) == (*b)(1);
}

void ErreurCas()
{
  std::cout << "\n erreur dans les calculs des valeurs propres, on ne peut pas calculer les projecteurs "
            << "\n Deformation::Val_et_projection_prop_tenseur(...";
  Sortie(1);
}

} // namespace

Deformation::~Deformation()
{
  LibereTenseur();
  nombre_d_instance_deformation--;
  if (nombre_d_instance_deformation == 0)
  {
    // The last strain object frees the tensors, which are reached through the pools; each tensor
    // must therefore appear in one pool table only.
    for (auto& t : list_var_tens_BH())
      for (int i = 1; i <= t.Taille(); i++) delete t(i);
    for (auto& tt : list_var_var_tens_BH())
      for (int r = 1; r <= tt.Taille(); r++)
        for (int i = 1; i <= tt(r).Taille(); i++) delete tt(r)(i);
    // Emptying the lists after the deletes leaves no stale pointers, and an object created later
    // starts with empty pools that it can fill again.
    list_var_tens_BH().clear();
    list_var_var_tens_BH().clear();
    list_tab_coor().clear();
  }
}

// Tries the current table, then the pool, then allocates. Nothing marks a pool table as taken, so
// several strain objects can receive the same one: its content is scratch data that another object
// may overwrite.
Tableau<TenseurBH*>* Deformation::ExisteTabTenseur_BH_tr(int n, Tableau<TenseurBH*>* courant,
                                                         int dim) const
{
  if (courant != nullptr && Forme(*courant, n, dim)) return courant;
  // a table this object already holds in its other role is never handed out twice
  for (auto& t : list_var_tens_BH())
  {
    if (!Forme(t, n, dim)) continue;
    // projections and d_B_BH draw on the same pool. With 3 degrees of freedom in dimension 3 both
    // want 3 tensors of dimension 3, and without this test they could end up on the same tensors.
    if (MemesTenseurs(t, projection_BH) || MemesTenseurs(t, d_B_BH)) continue;
    return &t;
  }
  Tableau<TenseurBH*> nouveau(n);
  for (int i = 1; i <= n; i++) nouveau(i) = NevezTenseurBH(dim);
  // The list stores a copy of the table of pointers; the tensors stay alive until the last strain
  // object is destroyed.
  list_var_tens_BH().push_back(nouveau);
  return &list_var_tens_BH().back();
}

// The arguments are dimension first and number of degrees of freedom last, unlike the two sibling
// methods. This pool serves a single role, so no test for shared tensors is needed.
Tableau<Tableau<TenseurBH*> >* Deformation::ExisteTabTabTenseur_BH_tr(
    int dim, Tableau<Tableau<TenseurBH*> >* courant, int nbddl) const
{
  if (courant != nullptr && Forme(*courant, nbddl, dim)) return courant;
  for (auto& t : list_var_var_tens_BH())
    if (Forme(t, nbddl, dim)) return &t;
  Tableau<Tableau<TenseurBH*> > nouveau(nbddl);
  for (int r = 1; r <= nbddl; r++)
  {
    nouveau(r).Change_taille(dim);
    for (int i = 1; i <= dim; i++) nouveau(r)(i) = NevezTenseurBH(dim);
  }
  list_var_var_tens_BH().push_back(nouveau);
  return &list_var_var_tens_BH().back();
}

Tableau<Coordonnee>* Deformation::ExisteTabCoor_tr(int n, Tableau<Coordonnee>* courant,
                                                   int dim) const
{
  if (courant != nullptr && Forme(*courant, n, dim)) return courant;
  for (auto& t : list_tab_coor())
    if (Forme(t, n, dim)) return &t;
  Tableau<Coordonnee> nouveau(n);
  for (int i = 1; i <= n; i++) nouveau(i).Change_dim(dim);
  list_tab_coor().push_back(nouveau);
  return &list_tab_coor().back();
}

// State 0 has nothing sized, 1 has the base data, 2 also has the variations. A call goes from 0 to
// 1 or straight to 2, or from 1 to 2; otherwise it returns at once and ignores the sizes given.
void Deformation::DimensionementVarLog(int dim, bool variation, int nbddl)
{
  if (etat_dim_log == 0)
  {
    B_BH.Reset(NevezTenseurBH(dim));
    valPropre.Change_dim(dim);
    // Must precede the request for d_B_BH, which checks against projection_BH to avoid receiving
    // the same table.
    projection_BH = ExisteTabTenseur_BH_tr(dim, projection_BH, dim);
    etat_dim_log = 1;
    if (!variation) return;
  }
  else if (etat_dim_log == 2 || !variation)
    return;
  d_B_BH = ExisteTabTenseur_BH_tr(nbddl, d_B_BH, dim);
  d_valPropre = ExisteTabCoor_tr(nbddl, d_valPropre, dim);
  d_projection_BH = ExisteTabTabTenseur_BH_tr(dim, d_projection_BH, nbddl);
  etat_dim_log = 2;
}

// On return, cas tells which eigenvalues coincide: 1 none, 0 all, 2 the first two, 3 the last two;
// dimension 1 uses 1. Projections and variations are numbered by distinct eigenvalue, and entries
// beyond their number are not to be read.
void Deformation::Val_et_projection_prop_tenseur(const TenseurBH& A, const Tableau<TenseurBH*>& dA,
                                                 Coordonnee& valP, Tableau<TenseurBH*>& proj,
                                                 bool variation, Tableau<Coordonnee>& d_valP,
                                                 Tableau<Tableau<TenseurBH*> >& d_proj, int& cas)
{
    const int dim = std::abs(A.Dimension());
  if (dim < 1 || dim > 3)
  {
    std::cout << "\n dimension (premier) non encore pris en compte: " << dim
              << "\n Deformation::Val_et_projection_prop_tenseur(...";
    Sortie(1);
  }
  if (valP.Dimension() != dim) valP.Change_dim(dim);
  valP = A.ValPropre(cas);
  // Multiple roots come out of the cubic and quadratic formulas only to about the square
  // root of the machine precision: eigenvalues closer than that are one eigenvalue, else
  // the projections and their variations would divide by round-off.
  if (dim > 1 && cas >= 0 && cas <= 3)
  {
    // The tolerance is relative to the larger of the first and last eigenvalues in absolute value;
    // in 2D it also has an absolute floor.
    const double tol = ConstMath::unpeupetit * std::max(std::fabs(valP(1)), std::fabs(valP(dim)));
    if (dim == 2)
    {
      if (cas == 0 || std::fabs(valP(1) - valP(2)) <= std::max(tol, ConstMath::pasmalpetit))
      {
        cas = 0;
        valP(1) = valP(2) = 0.5 * (valP(1) + valP(2));
      }
    }
    else
    {
      const bool e12 = cas == 0 || cas == 2 || std::fabs(valP(1) - valP(2)) <= tol;
      const bool e23 = cas == 0 || cas == 3 || std::fabs(valP(2) - valP(3)) <= tol;
      // Closeness chains: if neighbours are 0.8 tol apart on both sides, the three merge although
      // the extremes are 1.6 tol apart. Averaging keeps the trace unchanged.
      if (e12 && e23)
      {
        cas = 0;
        valP(1) = valP(2) = valP(3) = (valP(1) + valP(2) + valP(3)) / 3.;
      }
      else if (e12)
      {
        cas = 2;
        valP(1) = valP(2) = 0.5 * (valP(1) + valP(2));
      }
      else if (e23)
      {
        cas = 3;
        valP(2) = valP(3) = 0.5 * (valP(2) + valP(3));
      }
      else cas = 1;
    }
  }
  const MatSpectre a(A), I = MatSpectre::Id(dim);
  const double l1 = valP(1), l2 = (dim > 1) ? valP(2) : 0., l3 = (dim > 2) ? valP(3) : 0.;
  // the two distinct eigenvalues of a double root in 3D
  const double la = l1, lb = (cas == 2) ? l3 : l2;
  MatSpectre P1(dim), P2(dim), P3(dim);
  switch (dim)
  {
    case 1:
      if (cas != 1) ErreurCas();
      P1 = I;
      break;
    case 2:
      if (cas == 0) P1 = I;
      else if (cas == 1)
      {
        // With eigenvalues 3 and 1, P1 = (A - I)/2 and P2 = (A - 3I)/(-2): each gives 1 on its own
        // direction and 0 on the other, and they sum to the identity.
        P1 = (a - l2 * I) / (l1 - l2);
        P2 = (a - l1 * I) / (l2 - l1);
      }
      else ErreurCas();
      break;
    default:
      if (cas == 0) P1 = I;
      else if (cas == 1)
      {
        // Each factor cancels one of the other eigenvalues. For 3, 2, 1 the first projection gives
        // (3 - 2)(3 - 1)/(1 * 2) = 1 on its own direction.
        P1 = ((a - l2 * I) / ((l1 - l2) * (l1 - l3))) * (a - l3 * I);
        P2 = ((a - l1 * I) / ((l2 - l1) * (l2 - l3))) * (a - l3 * I);
        P3 = ((a - l1 * I) / ((l3 - l1) * (l3 - l2))) * (a - l2 * I);
      }
      else if (cas == 2 || cas == 3)
      {
        // One factor suffices for two distinct values; the projection of the double one covers its
        // whole plane.
        P1 = (a - lb * I) / (la - lb);
        P2 = (a - la * I) / (lb - la);
      }
      else ErreurCas();
  }
  P1.Vers(*proj(1));
  // Tensors without a distinct eigenvalue are not written and keep their old content, so readers
  // must go by cas.
  if ((dim == 2 && cas == 1) || (dim == 3 && cas != 0)) P2.Vers(*proj(2));
  if (dim == 3 && cas == 1) P3.Vers(*proj(3));
  if (!variation) return;

  const int n = dA.Taille();
  const double I1 = a.Trace();
  const double S2 = (a * a).Trace();
  // Second invariant: eigenvalues 3, 2, 1 give I1 = 6, S2 = 14 and I2 = 18 - 7 = 11.
  const double I2 = 0.5 * I1 * I1 - 0.5 * S2;
  for (int r = 1; r <= n; r++)
  {
    const MatSpectre da(*dA(r));
    const double dI1 = da.Trace();
    Coordonnee& dl = d_valP(r);
    Tableau<TenseurBH*>& dP = d_proj(r);
    if (dim == 1)
    {
      dl(1) = dI1;
      dP(1)->Inita(0.);
      continue;
    }
    if (cas == 0)
    {
      if (dim == 2) { dl(1) = 0.; dl(2) = 0.; }
      else dl(1) = dI1 / 3.;
      // The projection is the identity in this case, so it does not vary.
      dP(1)->Inita(0.);
      continue;
    }
    const MatSpectre T1 = da * a, T2 = a * da;
    // The two traces are equal in exact arithmetic; h is their mean, the trace of A dA.
    const double h = 0.5 * (T1.Trace() + T2.Trace());
    const double dI2 = dI1 * I1 - h;
    if (dim == 2)
    {
      // Comes from differentiating l * l - I1 * l + I2 = 0. The denominator is l1 - l2, nonzero
      // because equal values left the loop body earlier. For 3 and 1 with only the first varying
      // by 1, dI1 = 1, dI2 = 1 and dl1 = (3 - 1)/2 = 1.
      const double dl1 = (l1 * dI1 - dI2) / (2. * l1 - I1);
      const double dl2 = (l2 * dI1 - dI2) / (2. * l2 - I1);
      dl(1) = dl1; dl(2) = dl2;
      ((da - dl2 * I) / (l1 - l2) - P1 * ((dl1 - dl2) / (l1 - l2))).Vers(*dP(1));
      ((da - dl1 * I) / (l2 - l1) - P2 * ((dl2 - dl1) / (l2 - l1))).Vers(*dP(2));
      continue;
    }
    if (cas == 1)
    {
      const double q = ((T1 * a).Trace() + (T2 * a).Trace() + (a * T2).Trace()) / 3.;
      // Differentiates I3 = I1^3/6 - I1 S2/2 + tr(A^3)/3, where q is the trace of A A dA.
      const double dI3 = 0.5 * dI1 * I1 * I1 + q - 0.5 * dI1 * S2 - I1 * h;
      const double lam[3] = {l1, l2, l3};
      double dlam[3];
      for (int k = 0; k < 3; k++)
      {
        const double x = lam[k];
        // Same implicit derivative on the cubic characteristic equation. For x = 3 among 3, 2, 1
        // the denominator is 27 - 36 + 11 = 2, the product of the gaps 1 and 2.
        dlam[k] = (x * x * dI1 - x * dI2 + dI3) / (3. * x * x - 2. * I1 * x + I2);
        dl(k + 1) = dlam[k];
      }
      // variation W_l of the factor (A - lambda_j I)/(lambda_i - lambda_j) of each pair
      MatSpectre W[6];
      const UtilIndexDeformation& c = ccdex();
      for (int l = 0; l < 6; l++)
      {
        // The sums below pick W by fixed position and need the pairs in the order (1,2), (2,1),
        // (1,3), (3,1), (2,3), (3,2).
        const int i = c.ii(l + 1) - 1, j = c.jj(l + 1) - 1;
        const double dij = lam[i] - lam[j];
        W[l] = ((da - dlam[j] * I) * dij - (a - lam[j] * I) * (dlam[i] - dlam[j])) / (dij * dij);
      }
      (W[0] * (a - l3 * I) / (l1 - l3) + (a - l2 * I) * W[2] / (l1 - l2)).Vers(*dP(1));
      (W[1] * (a - l3 * I) / (l2 - l3) + (a - l1 * I) * W[4] / (l2 - l1)).Vers(*dP(2));
      (W[5] * (a - l1 * I) / (l3 - l1) + (a - l2 * I) * W[3] / (l3 - l2)).Vers(*dP(3));
      continue;
    }
    // two distinct eigenvalues: la (projection 1) and lb (projection 2)
    double dla, dlb;
    if (cas == 2)
    {
      // Solves I1 = 2 la + lb and I2 = la * la + 2 la lb for the variations, the double root being
      // taken to stay double. For la = 2, lb = 5 and only lb varying by 1, dI1 = 1 and dI2 = 4, so
      // dla = 0 and dlb = 1.
      dla = (dI2 - 2. * la * dI1) / (2. * (lb - la));
      dlb = dI1 - 2. * dla;
    }
    else
    {
      dlb = (dI2 - 2. * lb * dI1) / (2. * (la - lb));
      dla = dI1 - 2. * dlb;
    }
    // Indices follow the projections, not valP: in case 2, dl(2) is the variation of valP(3).
    dl(1) = dla; dl(2) = dlb;
    ((da - dlb * I) / (la - lb) - P1 * ((dla - dlb) / (la - lb))).Vers(*dP(1));
    ((da - dla * I) / (lb - la) - P2 * ((dlb - dla) / (lb - la))).Vers(*dP(2));
  }
}
