// Plane-stress wrapper: construction, copy and the small operations; reading and restart
// in LoiContraintesPlanes_lecture.cc, the record in LoiContraintesPlanes_SaveResul.cc, the
// 2D to 3D passage in LoiContraintesPlanes_passage.cc, the local Newton in
// LoiContraintesPlanes_newton.cc, the computations in LoiContraintesPlanes_calculs.cc and
// the output quantities in LoiContraintesPlanes_grandeurs.cc.

#include "laws/plane_stress_wrappers/LoiContraintesPlanes.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Verif.h"
#include "laws/plane_stress_wrappers/DefTransverse.h"

// The base starts with the neutral category RIEN_CATEGORIE_LOI_COMP; Derive_de_loi_interne
// replaces it once an inner law is known. The metric pointers are still null when the body runs,
// so the deletes inside Cree_metriques_3D have no effect on this first call.
LoiContraintesPlanes::LoiContraintesPlanes()
    : Loi_comp_abstraite(LOI_CONTRAINTES_PLANES, RIEN_CATEGORIE_LOI_COMP, 2),
      der_racine(1, 1),
      der_residu(1, 1),
      normale_B(3),
      pt_integ_3D(3)
{
  // The solve has one unknown, h/h0, so both matrices are 1x1 and Cramer's rule comes down to one
  // division by the single entry.
  der_racine.Change_Choix_resolution(CRAMER, DIAGONAL);
  der_residu.Change_Choix_resolution(CRAMER, DIAGONAL);
  pt_integ_3D.Change_statut_Invariants_contrainte(true);
  Cree_metriques_3D();
  // Defaults of the local Newton: at most 6 iterations per solve attempt and 4 increments, with an
  // absolute residual precision on sig^33 of 0.005 and a relative one of 1e-4.
  algo_newton_equadiff.Modif_prec_res_abs(0.005);
  algo_newton_equadiff.Modif_prec_res_rel(1.e-4);
  algo_newton_equadiff.Modif_iter_max(6);
  algo_newton_equadiff.Modif_nbMaxiIncre(4);
  algo_newton_equadiff.Modif_coef_mini_delta_x(ConstMath::trespetit);
}

// Values are copied but addresses are not: a copied pointer table would still aim at the storage
// of a. Each table ending in _P is therefore only given its size here, read from a because members
// are initialised in declaration order and the matching storage of this object, declared after its
// table, does not exist yet. Newton work, the caller's context and d_rapport_valide are not taken
// over, so d_Rapport_epaisseur answers null until the copy has computed an implicit entry of its
// own.
LoiContraintesPlanes::LoiContraintesPlanes(const LoiContraintesPlanes& a)
    : Loi_comp_abstraite(a),
      type_de_contrainte(a.type_de_contrainte),
      fac_penal(a.fac_penal),
      prec(a.prec),
      loi_associee_CP(a.loi_associee_CP != nullptr ? a.loi_associee_CP->Nouvelle_loi_identique() : nullptr),
      sortie_post(a.sortie_post),
      algo_newton_equadiff(a.algo_newton_equadiff),
      maxi_delta_var_eps_sur_iter_pour_Newton(a.maxi_delta_var_eps_sur_iter_pour_Newton),
      fct_tolerance_residu(a.fct_tolerance_residu),
      fct_tolerance_residu_rel(a.fct_tolerance_residu_rel),
      der_racine(1, 1),
      der_residu(1, 1),
      mini_hsurh0(a.mini_hsurh0),
      maxi_hsurh0(a.maxi_hsurh0),
      module_compressibilite(a.module_compressibilite),
      module_cisaillement(a.module_cisaillement),
      normale_B(a.normale_B),
      jacobien_tdt_2D(a.jacobien_tdt_2D),
      jacobien_t_2D(a.jacobien_t_2D),
      giB_0_3D(a.giB_0_3D),
      giB_t_3D(a.giB_t_3D),
      giB_tdt_3D(a.giB_tdt_3D),
      giH_0_3D(a.giH_0_3D),
      giH_t_3D(a.giH_t_3D),
      giH_tdt_3D(a.giH_tdt_3D),
      gijBB_0_3D(a.gijBB_0_3D),
      gijBB_t_3D(a.gijBB_t_3D),
      gijBB_tdt_3D(a.gijBB_tdt_3D),
      gijHH_0_3D(a.gijHH_0_3D),
      gijHH_t_3D(a.gijHH_t_3D),
      gijHH_tdt_3D(a.gijHH_tdt_3D),
      gradVmoyBB_t_3D(a.gradVmoyBB_t_3D),
      gradVmoyBB_tdt_3D(a.gradVmoyBB_tdt_3D),
      gradVBB_tdt_3D(a.gradVBB_tdt_3D),
      jacobien_tdt_3D(a.jacobien_tdt_3D),
      jacobien_t_3D(a.jacobien_t_3D),
      jacobien_0_3D(a.jacobien_0_3D),
      d_jacobien_tdt_3D(a.d_jacobien_tdt_3D),
      d_giB_tdt_3D(a.d_giB_tdt_3D),
      d_giH_tdt_3D(a.d_giH_tdt_3D),
      d_gijBB_tdt_3D_P(a.d_gijBB_tdt_3D.Taille()),
      d_gijBB_tdt_3D(a.d_gijBB_tdt_3D),
      d2_gijBB_tdt_3D(a.d2_gijBB_tdt_3D),
      d_gijHH_tdt_3D_P(a.d_gijHH_tdt_3D.Taille()),
      d_gijHH_tdt_3D(a.d_gijHH_tdt_3D),
      d_gradVmoyBB_t_3D(a.d_gradVmoyBB_t_3D),
      d_gradVmoyBB_tdt_3D(a.d_gradVmoyBB_tdt_3D),
      d_gradVBB_t_3D(a.d_gradVBB_t_3D),
      d_gradVBB_tdt_3D(a.d_gradVBB_tdt_3D),
      sig_HH_t_3D(a.sig_HH_t_3D),
      sig_HH_3D(a.sig_HH_3D),
      Deps_BB_3D(a.Deps_BB_3D),
      eps_BB_3D(a.eps_BB_3D),
      delta_eps_BB_3D(a.delta_eps_BB_3D),
      d_eps_BB_3D_P(a.d_eps_BB_3D.Taille()),
      d_eps_BB_3D(a.d_eps_BB_3D),
      d_sig_HH_3D_P(a.d_sig_HH_3D.Taille()),
      d_sig_HH_3D(a.d_sig_HH_3D),
      d_sigma_deps_3D(a.d_sigma_deps_3D),
      d_sigma_deps_2D(a.d_sigma_deps_2D),
      pt_integ_3D(a.pt_integ_3D)
{
  // The two matrices are built anew rather than copied, so their solver choice has to be set
  // again.
  der_racine.Change_Choix_resolution(CRAMER, DIAGONAL);
  der_residu.Change_Choix_resolution(CRAMER, DIAGONAL);
  // the optional tables exist exactly when they exist in the source
  if (a.gradVmoyBB_t_3D_P != nullptr) gradVmoyBB_t_3D_P = &gradVmoyBB_t_3D;
  // The address taken is that of this object's own member; taking the pointer of a would leave it
  // dangling once a is destroyed.
  if (a.gradVmoyBB_tdt_3D_P != nullptr) gradVmoyBB_tdt_3D_P = &gradVmoyBB_tdt_3D;
  if (a.gradVBB_tdt_3D_P != nullptr) gradVBB_tdt_3D_P = &gradVBB_tdt_3D;
  // The new table has its dimensions but no useful addresses yet; Repointe_tables fills it during
  // the final Cree_metriques_3D. The same holds for the four velocity-gradient tables below.
  if (a.d2_gijBB_tdt_3D_P != nullptr)
    d2_gijBB_tdt_3D_P = new Tableau2<TenseurBB*>(d2_gijBB_tdt_3D.Taille1(), d2_gijBB_tdt_3D.Taille2());
  if (a.d_gradVmoyBB_t_3D_P != nullptr) d_gradVmoyBB_t_3D_P = new Tableau<TenseurBB*>(d_gradVmoyBB_t_3D.Taille());
  if (a.d_gradVmoyBB_tdt_3D_P != nullptr)
    d_gradVmoyBB_tdt_3D_P = new Tableau<TenseurBB*>(d_gradVmoyBB_tdt_3D.Taille());
  if (a.d_gradVBB_t_3D_P != nullptr) d_gradVBB_t_3D_P = new Tableau<TenseurBB*>(d_gradVBB_t_3D.Taille());
  if (a.d_gradVBB_tdt_3D_P != nullptr) d_gradVBB_tdt_3D_P = new Tableau<TenseurBB*>(d_gradVBB_tdt_3D.Taille());
  // Has to come last: the records are built from the optional pointers, which must already be set
  // or left null for good.
  Cree_metriques_3D();
}

LoiContraintesPlanes::~LoiContraintesPlanes()
{
  // Optional members may still be null here, and delete on null does nothing, so a law that was
  // never read is destroyed by the same path.
  delete loi_associee_CP;
  delete expli_3D;
  delete impli_3D;
  delete umat_cont_3D;
  delete d2_gijBB_tdt_3D_P;
  delete d_gradVmoyBB_t_3D_P;
  delete d_gradVmoyBB_tdt_3D_P;
  delete d_gradVBB_t_3D_P;
  delete d_gradVBB_tdt_3D_P;
}

// Can be called again on a live object: the old records are deleted before new ones are built. The
// optional pointers are handed over as they stand, null included, so they must be set before the
// call. The storage stays with the law, which must outlive any use of the records.
void LoiContraintesPlanes::Cree_metriques_3D()
{
  // Done first so that the tables handed to the records already aim at the current storage.
  Repointe_tables();
  delete expli_3D;
  delete impli_3D;
  delete umat_cont_3D;
  expli_3D = new Met_abstraite::Expli_t_tdt(
      &giB_0_3D, &giH_0_3D, &giB_t_3D, &giH_t_3D, &giB_tdt_3D, &giH_tdt_3D, &gijBB_0_3D, &gijHH_0_3D, &gijBB_t_3D,
      &gijHH_t_3D, &gijBB_tdt_3D, &gijHH_tdt_3D, gradVmoyBB_t_3D_P, gradVmoyBB_tdt_3D_P, gradVBB_tdt_3D_P,
      &d_gijBB_tdt_3D_P, &jacobien_tdt_3D, &jacobien_t_3D, &jacobien_0_3D);
  impli_3D = new Met_abstraite::Impli(
      &giB_0_3D, &giH_0_3D, &giB_t_3D, &giH_t_3D, &giB_tdt_3D, &d_giB_tdt_3D, &giH_tdt_3D, &d_giH_tdt_3D,
      &gijBB_0_3D, &gijHH_0_3D, &gijBB_t_3D, &gijHH_t_3D, &gijBB_tdt_3D, &gijHH_tdt_3D, gradVmoyBB_t_3D_P,
      gradVmoyBB_tdt_3D_P, gradVBB_tdt_3D_P, &d_gijBB_tdt_3D_P, d2_gijBB_tdt_3D_P, &d_gijHH_tdt_3D_P,
      &jacobien_tdt_3D, &jacobien_t_3D, &jacobien_0_3D, &d_jacobien_tdt_3D, d_gradVmoyBB_t_3D_P,
      d_gradVmoyBB_tdt_3D_P, d_gradVBB_t_3D_P, d_gradVBB_tdt_3D_P);
  // This record takes no variation tables, unlike expli_3D, which takes those of gijBB, and
  // impli_3D, which takes the full set.
  umat_cont_3D = new Met_abstraite::Umat_cont(
      &giB_0_3D, &giH_0_3D, &giB_t_3D, &giH_t_3D, &giB_tdt_3D, &giH_tdt_3D, &gijBB_0_3D, &gijHH_0_3D, &gijBB_t_3D,
      &gijHH_t_3D, &gijBB_tdt_3D, &gijHH_tdt_3D, gradVmoyBB_t_3D_P, gradVmoyBB_tdt_3D_P, gradVBB_tdt_3D_P,
      &jacobien_tdt_3D, &jacobien_t_3D, &jacobien_0_3D);
}

namespace {

// Makes ptr(i) the address of stock(i), with indices from 1. The pointer table must already hold
// at least as many entries as the storage: 3 stored tensors need ptr(1) to ptr(3). An empty
// storage leaves ptr untouched. Resizing the storage afterwards may move its elements, so the
// addresses must then be taken again.
template <class S, class P>
void Repointe_cp(Tableau<S>& stock, Tableau<P*>& ptr)
{
  for (int i = 1; i <= stock.Taille(); ++i) ptr(i) = &stock(i);
}

}  // namespace

// Four tables are permanent and are handled without a test; the others exist only when their
// pointer is set and are skipped otherwise.
void LoiContraintesPlanes::Repointe_tables()
{
  Repointe_cp(d_gijBB_tdt_3D, d_gijBB_tdt_3D_P);
  Repointe_cp(d_gijHH_tdt_3D, d_gijHH_tdt_3D_P);
  Repointe_cp(d_eps_BB_3D, d_eps_BB_3D_P);
  Repointe_cp(d_sig_HH_3D, d_sig_HH_3D_P);
  // Both dimensions of the pointer table must match those of the storage, as the copy constructor
  // ensures by sizing one from the other.
  if (d2_gijBB_tdt_3D_P != nullptr)
    for (int i = 1; i <= d2_gijBB_tdt_3D.Taille1(); ++i)
      for (int j = 1; j <= d2_gijBB_tdt_3D.Taille2(); ++j) (*d2_gijBB_tdt_3D_P)(i, j) = &d2_gijBB_tdt_3D(i, j);
  if (d_gradVmoyBB_t_3D_P != nullptr) Repointe_cp(d_gradVmoyBB_t_3D, *d_gradVmoyBB_t_3D_P);
  if (d_gradVmoyBB_tdt_3D_P != nullptr) Repointe_cp(d_gradVmoyBB_tdt_3D, *d_gradVmoyBB_tdt_3D_P);
  if (d_gradVBB_t_3D_P != nullptr) Repointe_cp(d_gradVBB_t_3D, *d_gradVBB_t_3D_P);
  if (d_gradVBB_tdt_3D_P != nullptr) Repointe_cp(d_gradVBB_tdt_3D, *d_gradVBB_tdt_3D_P);
}

// ------------------------------------------------------------------ small operations

Loi_comp_abstraite::SaveResul* LoiContraintesPlanes::New_et_Initialise()
{
  // The inner record is a temporary: the wrapper's record makes its own copy, so this one is
  // deleted below and the caller receives a record that owns everything it holds. Without an inner
  // law the null pointer is passed on and kept as an empty inner record.
  SaveResul* interne = (loi_associee_CP != nullptr) ? loi_associee_CP->New_et_Initialise() : nullptr;
  SaveResul* s = new SaveResul_LoiContraintesPlanes(interne);
  delete interne;
  return s;
}

// The results multiply, so one incomplete part gives 0: base 1 and inner 0 return 1 * 0 = 0. The
// inner law is tested even when the base has already given 0, which lets it report its own gaps in
// the same run.
int LoiContraintesPlanes::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  if (loi_associee_CP == nullptr)
  {
    std::cout << "\n la loi interne n'est pas definie ";
    ret = 0;
  }
  else
    ret = ret * loi_associee_CP->TestComplet();
  return ret;
}

void LoiContraintesPlanes::Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilat, LesPtIntegMecaInterne& lesPtMeca)
{
  // the strain measure is checked here, so that no error exit can happen in the Newton
  DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanes::Activation_donnees \n");
  // The inner law comes before the wrapper's own activation; a missing one is tolerated here,
  // unlike in the modulus queries below.
  if (loi_associee_CP != nullptr) loi_associee_CP->Activation_donnees(tabnoeud, dilat, lesPtMeca);
  Activ_donnees(tabnoeud, dilat, lesPtMeca);
}

double LoiContraintesPlanes::Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul)
{
  // The cast is unchecked: saveResul must be a record of this wrapper, and the inner law must
  // already be set. The inner law gets its own record, not the wrapper's.
  auto* s = static_cast<SaveResul_LoiContraintesPlanes*>(saveResul);
  return loi_associee_CP->Module_young_equivalent(temps, def, s->save_resul_interne);
}

double LoiContraintesPlanes::Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def,
                                                               SaveResul* saveResul)
{
  auto* s = static_cast<SaveResul_LoiContraintesPlanes*>(saveResul);
  return loi_associee_CP->Module_compressibilite_equivalent(temps, def, s->save_resul_interne);
}

double LoiContraintesPlanes::Eps33BH(SaveResul* saveResul) const
{
  const auto* s = static_cast<const SaveResul_LoiContraintesPlanes*>(saveResul);
  // A stored 0 means not yet set and has no finite logarithmic or Almansi strain, so it is read as
  // an undeformed thickness: h = 1 gives a zero strain in both measures.
  const double h = (s->hsurh0 == 0.) ? 1. : s->hsurh0;
  return DefTransverse::Eps_BH(DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanes::Eps33BH \n"), h);
}

double LoiContraintesPlanes::HsurH0(SaveResul* saveResul) const
{
  // Returned as stored, so a record not yet set gives 0 here, whereas Eps33BH replaces that 0 by
  // 1.
  return static_cast<const SaveResul_LoiContraintesPlanes*>(saveResul)->hsurh0;
}

// On a false return, r and pente keep the caller's values.
bool LoiContraintesPlanes::Rapport_epaisseur(SaveResul* saveResul, double& r, double& pente) const
{
  // the other methods keep h/h0 at 1: the element's own update stays
  if (type_de_contrainte != NEWTON_LOCAL && type_de_contrainte != PERTURBATION) return false;
  if (!DefTransverse::Prise_en_compte(type_de_deformation)) return false;
  r = static_cast<const SaveResul_LoiContraintesPlanes*>(saveResul)->hsurh0;
  // The slope factor inverts the strain's derivative. Almansi's e = 1/2 (1 - 1/r^2) has de/dr =
  // 1/r^3, and the logarithmic e = ln r has de/dr = 1/r. For r = 1.1 the factor is thus 1.331 in
  // the first case and 1.1 in the second.
  const DefTransverse::Famille f = DefTransverse::Famille_de(type_de_deformation, "");
  // d r / d eps33 of the mixed strain: r^3 (Almansi) or r (logarithmic)
  const double dr_de = (f == DefTransverse::ALMANSI) ? r * r * r : r;
  // The ratio comes from the record given, but the moduli are those left in the law by the last
  // inner call, so the slope matches the record only when its point was the last one computed.
  pente = Pente_epaisseur_isotrope(dr_de, module_compressibilite, module_cisaillement);
  return true;
}

const Vecteur* LoiContraintesPlanes::d_Rapport_epaisseur(SaveResul*) const
{
  // The argument is ignored: the vector belongs to the law and describes the last implicit entry,
  // whichever point that was. The caller must use or copy it before the next entry.
  return d_rapport_valide ? &d_rapport_dernier : nullptr;
}

void LoiContraintesPlanes::IndiquePtIntegMecaInterne(const PtIntegMecaInterne* ptintmeca)
{
  if (loi_associee_CP != nullptr) loi_associee_CP->IndiquePtIntegMecaInterne(ptintmeca);
  Loi_comp_abstraite::IndiquePtIntegMecaInterne(ptintmeca);
}

// Needs an inner law. The thermal flag is only ever raised here, so a dependence already set on
// the wrapper survives an inner law without one.
void LoiContraintesPlanes::Derive_de_loi_interne()
{
  ChangeCategorie(loi_associee_CP->Id_categorie());
  if (loi_associee_CP->ThermoDependante()) thermo_dependant = true;
}

bool LoiContraintesPlanes::Deformation_hors_plan(const SaveResul* s, double& e33) const
{
  // When no record of this class is obtained, the answer is false and e33 is left unchanged; the
  // two methods after this one follow the same rule.
  const auto* r = Record_de<SaveResul_LoiContraintesPlanes>(s);
  if (r == nullptr)
    return false;
  e33 = DefTransverse::Def_sortie(
      DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanes::Deformation_hors_plan \n"), r->hsurh0);
  return true;
}

bool LoiContraintesPlanes::Deformation_hors_plan_t(const SaveResul* s, double& e33) const
{
  const auto* r = Record_de<SaveResul_LoiContraintesPlanes>(s);
  if (r == nullptr)
    return false;
  // Same conversion as at t+dt, applied to the ratio at t.
  e33 = DefTransverse::Def_sortie(
      DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanes::Deformation_hors_plan \n"), r->h_tsurh0);
  return true;
}

bool LoiContraintesPlanes::Deformations_hors_plan(const SaveResul* s, double& e33, double& e33_t) const
{
  const auto* r = Record_de<SaveResul_LoiContraintesPlanes>(s);
  if (r == nullptr)
    return false;
  // One record lookup and one strain family serve both times, so the two values are always in the
  // same measure and can be subtracted.
  const DefTransverse::Famille f =
      DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanes::Deformation_hors_plan \n");
  e33 = DefTransverse::Def_sortie(f, r->hsurh0);
  e33_t = DefTransverse::Def_sortie(f, r->h_tsurh0);
  return true;
}

bool LoiContraintesPlanes::Lit_deformations_du_point() const
{
  // Without an inner law the answer is true, and the short circuit keeps the null pointer from
  // being followed. One positive term is enough: an inner law answering false together with a
  // relative tolerance function still gives true.
  return loi_associee_CP == nullptr || loi_associee_CP->Lit_deformations_du_point() ||
         fct_tolerance_residu.get() != nullptr || fct_tolerance_residu_rel.get() != nullptr ||
         Fonction_nD_affichage() != nullptr;
}
