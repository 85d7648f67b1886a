// External loads of the mechanical element: force densities on a face, an edge or the
// volume, pressure and hydrostatic pressure on a face. Each integrator loops over the
// points of the loaded entity's strain computer and adds into the kind's load storage;
// the implicit forms also build minus the derivative of the load with respect to the
// degrees of freedom (the part that comes from the change of the geometry).

#include <cmath>
#include <iostream>
#include <vector>

#include "Resolin/Mat_pleine.h"
#include "control/ParaAlgoControle.h"
#include "elements/ElemMeca.h"
#include "elements/LesChargeExtSurElement.h"
#include "elements/OutilsCharges.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "reference_elements/ElemGeomC0.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// Releases the temporary tensors of the metric computations once per call.
struct LiberationTenseurs
{
  ~LiberationTenseurs() { LibereTenseur(); }
};

// Force components per node: the space dimension, one less in an axisymmetric problem.
int Nb_composantes(const Coordonnee& force) { return force.Dimension() - (ParaGlob::AxiSymetrie() ? 1 : 0); }

// K(r, k) -= w dJ(k) F(i) phi_a for the nd degrees of freedom.
void Ajoute_raideur_dJ(Mat_pleine& K, const Vecteur& phi, int nbne, int m, const Coordonnee& F, const Vecteur& dJ,
                       double w, int nd)
{
  OutilsCharges::Ajoute_raideur_dJ(K, phi, nbne, m, F, dJ, -w, nd);
}

// Values of the load function f at the current point of D (a face or edge point), with
// the metric record just computed (one of the three given).
const Tableau<double>& Valeurs_fct(ElemMeca& el, Fonction_nD& f, Deformation& D, const Met_abstraite::Impli* im,
                                   const Met_abstraite::Expli_t_tdt* et, const Met_abstraite::Expli* ex)
{
  return el.Valeurs_fct_charge(f, D, im, et, ex);
}

// Position gradient of the function's first nv values at the point just evaluated, for the
// load stiffness: false without a function, without a stiffness or without a position
// argument.
bool Gradient_fct(ElemMeca& el, Fonction_nD* f, bool avec_raid, int nv, double* grad)
{
  return f != nullptr && avec_raid && el.Gradient_fct_charge(*f, nv, grad);
}

// g . dM for a position gradient g of three components.
double Var_fct(const double* g, const Coordonnee& dM)
{
  double s = 0.;
  for (int j = 1; j <= dM.Dimension() && j <= 3; ++j) s += g[j - 1] * dM(j);
  return s;
}

// K(r, k) -= J w phi_a F0(i) (grad v_c . dM_k): the change of the function's value with
// the point's position, c = 1 for one value, i for one value per component.
void Ajoute_raideur_fct(Mat_pleine& K, const Vecteur& phi, int nbne, int m, const Coordonnee& F0, int nv,
                        const double* grad, const Tableau<Coordonnee>& dM, double Jw, int nd)
{
  for (int k = 1; k <= nd; k++)
    for (int i = 1; i <= m; i++)
    {
      const double dv = Var_fct(grad + 3 * (nv == 1 ? 0 : i - 1), dM(k));
      for (int a = 1; a <= nbne; a++) K((a - 1) * m + i, k) -= Jw * phi(a) * F0(i) * dv;
    }
}

// Scales F by v (one value: every component; m values: component by component); false
// for any other size.
bool Echelle(const Tableau<double>& v, int m, Coordonnee& F)
{
  if (v.Taille() == 1)
  {
    for (int i = 1; i <= F.Dimension(); i++) F(i) *= v(1);
    return true;
  }
  if (v.Taille() != m) return false;
  for (int i = 1; i <= m; i++) F(i) *= v(i);
  return true;
}

void Message_dim_fct(const char* quoi, int taille, int m)
{
  std::cout << "\n *** erreur dans l'utilisation d'une fct nD pour un chargement" << quoi << taille
            << " devrait etre soit 1, soit " << m << std::endl;
}

// Stops unless the base has two vectors in a space of dimension 3.
void Verif_base_surface(const BaseB& g, const char* texte, bool explicite_pres)
{
  if (!explicite_pres)
  {
    OutilsCharges::Verif_base_surface(g, texte);
    return;
  }
  const int nbvec = g.NbVecteur();
  const int dim = ParaGlob::Dimension();
  if (nbvec == 2 && dim == 3) return;
  std::cout << "\n erreur, il doit y avoir deux vecteurs pour la surface  de dimension 3";
  std::cout << "\n ici on a nbvec= " << nbvec << " vecteur(s) et on est en dimension " << " dim = " << dim;
  if (ParaGlob::NiveauImpression() > 2) std::cout << "\n ElemMeca::SM_charge_pres (DdlElement & ...nbvec=  ";
  std::cout << std::endl;
  Sortie(1);
}

// Unit normal n of the base (g1 x g2 normalised) into n; returns |g1 x g2|, N into N.
double NormaleCharge(const BaseB& g, double N[3], double n[3])
{
  return OutilsCharges::Normale(g, N, n, " \n ElemMeca::Normale(...");
}

std::vector<double>& Travail_dn()
{
  static std::vector<double> t;
  return t;
}
std::vector<double>& Travail_dF()
{
  static std::vector<double> t;
  return t;
}

// Scales F by the function at the current point of D (nothing without a function); a
// result of a wrong size stops, or throws ErrCalculFct_nD when lance.
// Returns the number of values used (0 without a function).
int Applique_fct(ElemMeca& el, Fonction_nD* f, Deformation& D, const Met_abstraite::Impli* im,
                 const Met_abstraite::Expli_t_tdt* et, const Met_abstraite::Expli* ex, int m, Coordonnee& F,
                 const char* quoi, bool lance = false)
{
  if (f == nullptr) return 0;
  const Tableau<double>& v = Valeurs_fct(el, *f, D, im, et, ex);
  if (Echelle(v, m, F)) return v.Taille() == 1 ? 1 : m;
  Message_dim_fct(quoi, v.Taille(), m);
  if (lance) throw ErrCalculFct_nD();
  Sortie(1);
  return 0;
}

// Number of entries of a per-face table: faces of the reference geometry, or its edges in
// an axisymmetric problem (an edge generates the loaded surface).
int Nb_faces(const ElemGeomC0& geo) { return ParaGlob::AxiSymetrie() ? geo.NbSe() : geo.NbFe(); }
// The same for a per-edge table: edges, or nodes in an axisymmetric problem.
int Nb_aretes(const ElemGeomC0& geo) { return ParaGlob::AxiSymetrie() ? geo.Nbne() : geo.NbSe(); }

// The record list of one face (edge) for n points: of another size, it becomes n zero
// vectors of the space dimension.
Tableau<Coordonnee>& Liste_forces(Tableau<Tableau<Coordonnee> >& tab, int num, int n)
{
  Tableau<Coordonnee>& l = tab(num);
  if (l.Taille() != n) l.Change_taille(n, Coordonnee(ParaGlob::Dimension()));
  return l;
}
// The same for pressures: the first records kept, new ones default.
Tableau<Pression_appliquee>& Liste_pressions(Tableau<Tableau<Pression_appliquee> >& tab, int num, int n)
{
  Tableau<Pression_appliquee>& l = tab(num);
  if (l.Taille() != n) l.Change_taille(n);
  return l;
}

}  // namespace

// ---------------------------------------------------------------- densities on a face or an edge

namespace {
const char* const texte_surf = " surfacique: la dimension de la fct nD ";
const char* const texte_line = " lineique: la dimension de la fct nD ";
const char* const texte_vol = " volumique: la dimension de la fct nD ";

// Implicit fixed-direction density on a face or an edge, the same for both: D the
// entity's strain computer, R and K its load residual and stiffness, tab the record
// table of the load kind (entry num is sized to the entity's points).
Element::ResRaid Charge_densite_I(ElemMeca& el, Deformation& D, Vecteur& R, Mat_pleine& K,
                                  Tableau<Tableau<Coordonnee> >& tab, DdlElement& ddl, int num,
                                  const Tableau<Vecteur>& taphi, int nbne, const Vecteur& poids,
                                  const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                                  const char* texte)
{
  const bool avec_raid = pa.Var_charge_externe();
  Tableau<Coordonnee>& enreg = Liste_forces(tab, num, D.Phi1_Taille());
  const int nd = ddl.NbDdl();
  const int m = Nb_composantes(force);
  double f_val[3] = {0., 0., 0.};  // the work point over the stack
  Coordonnee F(force.Dimension(), static_cast<double*>(f_val));
  double grad[9];
  LiberationTenseurs lib;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg())
  {
    const int p = D.NumInteg();
    // without a function, only the Jacobian at t+dt and its variations are read
    const Met_abstraite::Impli* jacobien = pt_fonct == nullptr ? D.Cal_jacobien_tdt() : nullptr;
    const Met_abstraite::Impli& ex = jacobien != nullptr ? *jacobien : D.Cal_implicit(true, true);
    F = force;
    const int nv = Applique_fct(el, pt_fonct, D, &ex, nullptr, nullptr, m, F, texte);
    const bool var_fct = Gradient_fct(el, pt_fonct, avec_raid, nv, grad);
    enreg(p) = F;
    OutilsCharges::Ajoute_residu(R, taphi(p), nbne, m, F, *ex.jacobien_tdt * poids(p));
    if (avec_raid) Ajoute_raideur_dJ(K, taphi(p), nbne, m, F, *ex.d_jacobien_tdt, poids(p), nd);
    // the position's variations, read after the metric (its tables are shared)
    if (var_fct)
      Ajoute_raideur_fct(K, taphi(p), nbne, m, force, nv, grad, D.Der_Posi_tdt(), *ex.jacobien_tdt * poids(p), nd);
  }
  Element::ResRaid rr;
  rr.res = &R;
  rr.raid = &K;
  return rr;
}
}  // namespace

Vecteur& ElemMeca::SM_charge_surf_E(DdlElement&, int num, const Tableau<Vecteur>& taphi, int nbne,
                                    const Vecteur& poids, const Coordonnee& force, Fonction_nD* pt_fonct,
                                    const ParaAlgoControle&, bool atdt)
{
  Deformation& D = *defSurf(num);
  Vecteur& R = *(*res_extS)(num);
  LesChargeExtSurElement& charges = Charges_ext_stockees();
  charges.LesEffortsDirFixe_Change_taille(Nb_faces(ElementGeometrique()));
  Tableau<Coordonnee>& enreg = Liste_forces(*charges.LesEffortsDirFixe(), num, D.Phi1_Taille());
  const int m = Nb_composantes(force);
  // the work point over the stack: no allocation of its own at each step
  double f_val[3] = {0., 0., 0.};
  Coordonnee F(force.Dimension(), static_cast<double*>(f_val));
  LiberationTenseurs lib;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg())
  {
    const int p = D.NumInteg();
    double J;
    F = force;
    if (atdt)
    {
      const Met_abstraite::Expli_t_tdt& ex = D.Cal_explicit_tdt(true);
      J = *ex.jacobien_tdt;
      Applique_fct(*this, pt_fonct, D, nullptr, &ex, nullptr, m, F, texte_surf);
    }
    else
    {
      const Met_abstraite::Expli& ex = D.Cal_explicit_t(true);
      J = *ex.jacobien_t;
      Applique_fct(*this, pt_fonct, D, nullptr, nullptr, &ex, m, F, texte_surf);
    }
    enreg(p) = F;
    OutilsCharges::Ajoute_residu(R, taphi(p), nbne, m, F, J * poids(p));
  }
  return R;
}

Element::ResRaid ElemMeca::SMR_charge_surf_I(DdlElement& ddl, int num, const Tableau<Vecteur>& taphi, int nbne,
                                             const Vecteur& poids, const Coordonnee& force, Fonction_nD* pt_fonct,
                                             const ParaAlgoControle& pa)
{
  LesChargeExtSurElement& charges = Charges_ext_stockees();
  charges.LesEffortsDirFixe_Change_taille(Nb_faces(ElementGeometrique()));
  return Charge_densite_I(*this, *defSurf(num), *(*res_extS)(num), *(*raid_extS)(num), *charges.LesEffortsDirFixe(),
                          ddl, num, taphi, nbne, poids, force, pt_fonct, pa, texte_surf);
}

Vecteur& ElemMeca::SM_charge_line_E(DdlElement&, int num, const Tableau<Vecteur>& taphi, int nbne,
                                    const Vecteur& poids, const Coordonnee& force, Fonction_nD* pt_fonct,
                                    const ParaAlgoControle&, bool atdt)
{
  Deformation& D = *defArete(num);
  Vecteur& R = *(*res_extA)(num);
  LesChargeExtSurElement& charges = Charges_ext_stockees();
  charges.LesLineique_Change_taille(Nb_aretes(ElementGeometrique()));
  Tableau<Coordonnee>& enreg = Liste_forces(*charges.LesLineique(), num, D.Phi1_Taille());
  const int m = Nb_composantes(force);
  // the work point over the stack: no allocation of its own at each step
  double f_val[3] = {0., 0., 0.};
  Coordonnee F(force.Dimension(), static_cast<double*>(f_val));
  LiberationTenseurs lib;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg())
  {
    const int p = D.NumInteg();
    Met_abstraite::Expli ex = atdt ? D.Cal_explicit_tdt(true).Tdt_dans_t() : D.Cal_explicit_t(true);
    const double J = *ex.jacobien_t;
    F = force;
    try
    {
      Applique_fct(*this, pt_fonct, D, nullptr, nullptr, &ex, m, F, texte_line, true);
    }
    catch (ErrCalculFct_nD&)
    {
      if (ParaGlob::NiveauImpression() > 0)
        std::cout << "\n *** erreur ElemMeca::SM_charge_line_E(.. "
                  << " pb dans le calcul de la fonction nD associee ";
      if (ParaGlob::param->ParaAlgoControleActifs()->Cas_fctnD_charge() == 0) throw ErrCalculFct_nD();
      F.Zero();
    }
    enreg(p) = F;
    OutilsCharges::Ajoute_residu(R, taphi(p), nbne, m, F, J * poids(p));
  }
  return R;
}

Element::ResRaid ElemMeca::SMR_charge_line_I(DdlElement& ddl, int num, const Tableau<Vecteur>& taphi, int nbne,
                                             const Vecteur& poids, const Coordonnee& force, Fonction_nD* pt_fonct,
                                             const ParaAlgoControle& pa)
{
  LesChargeExtSurElement& charges = Charges_ext_stockees();
  charges.LesLineique_Change_taille(Nb_aretes(ElementGeometrique()));
  return Charge_densite_I(*this, *defArete(num), *(*res_extA)(num), *(*raid_extA)(num), *charges.LesLineique(), ddl,
                          num, taphi, nbne, poids, force, pt_fonct, pa, texte_line);
}

// ---------------------------------------------------------------- force per unit volume

namespace {
// Scales F by the function at point p of the element's strain computer.
// Returns the number of values used (0 without a function).
int Applique_fct_volume(ElemMeca& el, Fonction_nD* f, int p, int m, Coordonnee& F)
{
  if (f == nullptr) return 0;
  const Tableau<double>& v = el.Valeurs_fct_charge_pti(*f, p);
  if (Echelle(v, m, F)) return v.Taille() == 1 ? 1 : m;
  Message_dim_fct(texte_vol, v.Taille(), m);
  Sortie(1);
  return 0;
}
}  // namespace

Vecteur& ElemMeca::SM_charge_vol_E(DdlElement&, const Tableau<Vecteur>& taphi, int nbne, const Vecteur& poids,
                                   const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle&,
                                   bool volume_finale, bool atdt)
{
  if (ParaGlob::AxiSymetrie())
  {
    std::cout << "\n erreur, les charges volumique ne sont utilisable avec les elements axisymetriques"
              << "\n utilisez à la place les charges surfaciques !! "
              << " ElemMeca::SM_charge_vol_E ( ..." << std::endl;
    Sortie(1);
  }
  Deformation& D = *deformation;
  Vecteur& R = *residu;
  LesChargeExtSurElement& charges = Charges_ext_stockees();
  charges.Force_volume_Change_taille(D.Phi1_Taille());
  Tableau<Coordonnee>& enreg = *charges.Force_volume();
  const int m = force.Dimension();
  double f_val[3] = {0., 0., 0.};  // the work point over the stack
  Coordonnee F(m, static_cast<double*>(f_val));
  LiberationTenseurs lib;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg())
  {
    const int p = D.NumInteg();
    double J;
    if (atdt)
    {
      const Met_abstraite::Expli_t_tdt& ex = D.Cal_explicit_tdt(true);
      J = volume_finale ? *ex.jacobien_tdt : *ex.jacobien_0;
    }
    else
    {
      const Met_abstraite::Expli& ex = D.Cal_explicit_t(true);
      J = volume_finale ? *ex.jacobien_t : *ex.jacobien_0;
    }
    F = force;
    Applique_fct_volume(*this, pt_fonct, p, m, F);
    enreg(p) += F;
    OutilsCharges::Ajoute_residu(R, taphi(p), nbne, m, F, J * poids(p));
  }
  return R;
}

void ElemMeca::SMR_charge_vol_I(DdlElement& ddl, const Tableau<Vecteur>& taphi, int nbne, const Vecteur& poids,
                                const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                                bool volume_finale)
{
  if (ParaGlob::AxiSymetrie())
  {
    std::cout << "\n erreur, les charges volumique ne sont pas utilisable avec les elements axisymetriques"
              << "\n utilisez à la place les charges surfaciques !! "
              << " ElemMeca::SMR_charge_vol_I ( ..." << std::endl;
    Sortie(1);
  }
  const bool avec_raid = pa.Var_charge_externe() && volume_finale;
  Deformation& D = *deformation;
  Vecteur& R = *residu;
  LesChargeExtSurElement& charges = Charges_ext_stockees();
  charges.Force_volume_Change_taille(D.Phi1_Taille());
  Tableau<Coordonnee>& enreg = *charges.Force_volume();
  Mat_pleine& K = *raideur;
  const int nd = ddl.NbDdl();
  const int m = force.Dimension();
  double f_val[3] = {0., 0., 0.};  // the work point over the stack
  Coordonnee F(m, static_cast<double*>(f_val));
  double grad[9];
  LiberationTenseurs lib;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg())
  {
    const int p = D.NumInteg();
    const Met_abstraite::Impli& ex = D.Cal_implicit(true, true);
    const double J = volume_finale ? *ex.jacobien_tdt : *ex.jacobien_0;
    F = force;
    const int nv = Applique_fct_volume(*this, pt_fonct, p, m, F);
    // the value at the point moves with it, also over the initial volume
    const bool var_fct = Gradient_fct(*this, pt_fonct, pa.Var_charge_externe(), nv, grad);
    enreg(p) += F;
    OutilsCharges::Ajoute_residu(R, taphi(p), nbne, m, F, J * poids(p));
    if (avec_raid) Ajoute_raideur_dJ(K, taphi(p), nbne, m, F, *ex.d_jacobien_tdt, poids(p), nd);
    if (var_fct) Ajoute_raideur_fct(K, taphi(p), nbne, m, force, nv, grad, D.Der_Posi_tdt(), J * poids(p), nd);
  }
}

// ---------------------------------------------------------------- pressure

Vecteur& ElemMeca::SM_charge_pres_E(DdlElement&, int num, const Tableau<Vecteur>& taphi, int nbne,
                                    const Vecteur& poids, double pression, Fonction_nD* pt_fonct,
                                    const ParaAlgoControle&, bool atdt)
{
  const bool axi = ParaGlob::AxiSymetrie();
  Deformation& D = axi ? *defArete(num) : *defSurf(num);
  Vecteur& R = axi ? *(*res_extA)(num) : *(*res_extS)(num);
  const int m = axi ? 2 : 3;
  LesChargeExtSurElement& charges = Charges_ext_stockees();
  charges.LesPressionsExternes_Change_taille(Nb_faces(ElementGeometrique()));
  Tableau<Pression_appliquee>& enreg = Liste_pressions(*charges.LesPressionsExternes(), num, D.Phi1_Taille());
  double f_val[3] = {0., 0., 0.};  // the work point over the stack
  Coordonnee F(3, static_cast<double*>(f_val));
  LiberationTenseurs lib;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg())
  {
    const int p = D.NumInteg();
    Met_abstraite::Expli ex = atdt ? D.Cal_explicit_tdt(true).Tdt_dans_t() : D.Cal_explicit_t(true);
    Verif_base_surface(*ex.giB_t, "", true);
    double N[3], n[3];
    NormaleCharge(*ex.giB_t, N, n);
    double pr = pression;
    if (pt_fonct != nullptr) pr *= Valeurs_fct(*this, *pt_fonct, D, nullptr, nullptr, &ex)(1);
    for (int i = 1; i <= 3; i++) F(i) = -pr * n[i - 1];
    enreg(p).P += F;
    OutilsCharges::Ajoute_residu(R, taphi(p), nbne, m, F, *ex.jacobien_t * poids(p));
    enreg(p).press += pr;
  }
  return R;
}

Element::ResRaid ElemMeca::SMR_charge_pres_I(DdlElement& ddl, int num, const Tableau<Vecteur>& taphi, int nbne,
                                             const Vecteur& poids, double pression, Fonction_nD* pt_fonct,
                                             const ParaAlgoControle& pa)
{
  const bool axi = ParaGlob::AxiSymetrie();
  Deformation& D = axi ? *defArete(num) : *defSurf(num);
  Vecteur& R = axi ? *(*res_extA)(num) : *(*res_extS)(num);
  Mat_pleine& K = axi ? *(*raid_extA)(num) : *(*raid_extS)(num);
  const int m = axi ? 2 : 3;
  LesChargeExtSurElement& charges = Charges_ext_stockees();
  charges.LesPressionsExternes_Change_taille(Nb_faces(ElementGeometrique()));
  Tableau<Pression_appliquee>& enreg = Liste_pressions(*charges.LesPressionsExternes(), num, D.Phi1_Taille());
  const int nd = ddl.NbDdl();
  const bool avec_raid = pa.Var_charge_externe();
  std::vector<double>& dn = Travail_dn();
  std::vector<double>& dF = Travail_dF();
  if (static_cast<int>(dF.size()) < 3 * nd) dF.resize(3 * nd);
  double f_val[3] = {0., 0., 0.};  // the work point over the stack
  Coordonnee F(3, static_cast<double*>(f_val));
  double grad[3];
  LiberationTenseurs lib;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg())
  {
    const int p = D.NumInteg();
    const Met_abstraite::Impli& ex = D.Cal_implicit(true, true);
    Verif_base_surface(*ex.giB_tdt, " ElemMeca::SM_charge_pres (DdlElement & ...nbvec=  ", false);
    double N[3], n[3];
    const double nN = NormaleCharge(*ex.giB_tdt, N, n);
    if (avec_raid) OutilsCharges::Var_normale(*ex.giB_tdt, *ex.d_giB_tdt, N, nN, nd, dn);
    double pr = pression;
    if (pt_fonct != nullptr) pr *= Valeurs_fct(*this, *pt_fonct, D, &ex, nullptr, nullptr)(1);
    const bool var_fct = Gradient_fct(*this, pt_fonct, avec_raid, 1, grad);
    for (int i = 1; i <= 3; i++) F(i) = -pr * n[i - 1];
    enreg(p).P += F;
    enreg(p).press += pr;
    if (avec_raid)
      for (int j = 0; j < 3 * nd; j++) dF[j] = -pr * dn[j];
    if (var_fct)
    {
      // the pressure's change with the point's position
      const Tableau<Coordonnee>& dM = D.Der_Posi_tdt();
      for (int k = 1; k <= nd; k++)
      {
        const double dpr = pression * Var_fct(grad, dM(k));
        for (int i = 0; i < 3; i++) dF[3 * (k - 1) + i] -= dpr * n[i];
      }
    }
    OutilsCharges::Ajoute_pression(R, avec_raid ? &K : nullptr, taphi(p), nbne, m, F, dF, *ex.jacobien_tdt,
                                   ex.d_jacobien_tdt, poids(p), nd);
  }
  ResRaid el;
  el.res = &R;
  el.raid = &K;
  return el;
}

// ---------------------------------------------------------------- hydrostatic pressure

Vecteur& ElemMeca::SM_charge_hydro_E(DdlElement&, int num, const Tableau<Vecteur>& taphi, int nbne,
                                     const Vecteur& poids, const Coordonnee& N0, double poidvol, const Coordonnee& A,
                                     bool sans_limitation, const ParaAlgoControle&, bool atdt)
{
  const bool axi = ParaGlob::AxiSymetrie();
  Deformation& D = axi ? *defArete(num) : *defSurf(num);
  Vecteur& R = axi ? *(*res_extA)(num) : *(*res_extS)(num);
  if (std::fabs(poidvol) < ConstMath::trespetit) return R;
  const int m = axi ? 2 : 3;
  LesChargeExtSurElement& charges = Charges_ext_stockees();
  charges.LesPressionsExternes_Change_taille(Nb_faces(ElementGeometrique()));
  Tableau<Pression_appliquee>& enreg = Liste_pressions(*charges.LesPressionsExternes(), num, D.Phi1_Taille());
  double f_val[3] = {0., 0., 0.};  // the work point over the stack
  Coordonnee F(3, static_cast<double*>(f_val));
  LiberationTenseurs lib;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg())
  {
    const int p = D.NumInteg();
    const Coordonnee& M = D.Position_tdt();
    double d = 0.;
    for (int i = 1; i <= N0.Dimension(); i++) d += N0(i) * (A(i) - M(i));
    if (!(d > 0. || sans_limitation)) continue;
    const double pr = d * poidvol;  // compression below the free surface
    enreg(p).press += pr;
    Met_abstraite::Expli ex = atdt ? D.Cal_explicit_tdt(true).Tdt_dans_t() : D.Cal_explicit_t(true);
    Verif_base_surface(*ex.giB_t, " ElemMeca::SM_charge_hydro_E (DdlElement & ...nbvec=  ", false);
    double N[3], n[3];
    NormaleCharge(*ex.giB_t, N, n);
    for (int i = 1; i <= 3; i++) F(i) = -pr * n[i - 1];
    enreg(p).P += F;
    OutilsCharges::Ajoute_residu(R, taphi(p), nbne, m, F, *ex.jacobien_t * poids(p));
  }
  return R;
}

Element::ResRaid ElemMeca::SMR_charge_hydro_I(DdlElement& ddl, int num, const Tableau<Vecteur>& taphi, int nbne,
                                              const Vecteur& poids, const Coordonnee& N0, double poidvol,
                                              const Coordonnee& A, bool sans_limitation, const ParaAlgoControle& pa)
{
  const bool axi = ParaGlob::AxiSymetrie();
  Deformation& D = axi ? *defArete(num) : *defSurf(num);
  ResRaid el;
  el.res = axi ? (*res_extA)(num) : (*res_extS)(num);
  el.raid = axi ? (*raid_extA)(num) : (*raid_extS)(num);
  if (std::fabs(poidvol) < ConstMath::trespetit) return el;
  const int m = axi ? 2 : 3;
  LesChargeExtSurElement& charges = Charges_ext_stockees();
  charges.LesPressionsExternes_Change_taille(Nb_faces(ElementGeometrique()));
  Tableau<Pression_appliquee>& enreg = Liste_pressions(*charges.LesPressionsExternes(), num, D.Phi1_Taille());
  const int nd = ddl.NbDdl();
  const bool avec_raid = pa.Var_charge_externe();
  std::vector<double>& dn = Travail_dn();
  std::vector<double>& dF = Travail_dF();
  if (static_cast<int>(dF.size()) < 3 * nd) dF.resize(3 * nd);
  double f_val[3] = {0., 0., 0.};  // the work point over the stack
  Coordonnee F(3, static_cast<double*>(f_val));
  LiberationTenseurs lib;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg())
  {
    const int p = D.NumInteg();
    const Coordonnee& M = D.Position_tdt();
    double d = 0.;
    for (int i = 1; i <= N0.Dimension(); i++) d += N0(i) * (A(i) - M(i));
    if (!(d > 0. || sans_limitation)) continue;
    const double pr = d * poidvol;  // compression below the free surface
    enreg(p).press += pr;
    const Met_abstraite::Impli& ex = D.Cal_implicit(true, true);
    Verif_base_surface(*ex.giB_tdt, " ElemMeca::SMR_charge_hydro_I  (....  ", false);
    double N[3], n[3];
    const double nN = NormaleCharge(*ex.giB_tdt, N, n);
    for (int i = 1; i <= 3; i++) F(i) = -pr * n[i - 1];
    enreg(p).P += F;
    if (avec_raid)
    {
      OutilsCharges::Var_normale(*ex.giB_tdt, *ex.d_giB_tdt, N, nN, nd, dn);
      // the position's variations, read after the metric (its tables are shared)
      const Tableau<Coordonnee>& dM = D.Der_Posi_tdt();
      for (int k = 1; k <= nd; k++)
      {
        double dpr = 0.;
        for (int i = 1; i <= N0.Dimension(); i++) dpr += N0(i) * dM(k)(i);
        dpr *= -poidvol;
        for (int i = 0; i < 3; i++) dF[3 * (k - 1) + i] = -pr * dn[3 * (k - 1) + i] - dpr * n[i];
      }
    }
    OutilsCharges::Ajoute_pression(*el.res, avec_raid ? el.raid : nullptr, taphi(p), nbne, m, F, dF,
                                   *ex.jacobien_tdt, ex.d_jacobien_tdt, poids(p), nd);
  }
  return el;
}
