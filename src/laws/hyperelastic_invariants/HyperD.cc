// Base of the invariant hyperelastic laws: construction, per-point record and outputs,
// numeric guard.

#include "laws/hyperelastic_invariants/HyperD.h"

#include <cmath>
#include <fstream>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"

namespace {
// The filter behind the three output paths: activation drops what fails it, insertion into a
// record stops the run on it, and the reading of outputs skips it. Another output would also have
// to join the literal lists of Ajoute_sorties_dispo and ListeGrandeurs_particulieres.
bool Sortie_hyperD(EnumTypeQuelconque e) { return e == Q_EPS || e == COS3PHI_EPS || e == V_vol || e == POTENTIEL; }
}  // namespace

// ------------------------------------------------------------------ records

void HyperD::InvariantVarDdl::Change_taille(int nbddl)
{
  // The size of dIeps stands for all four tables, which the constructor and this method keep
  // equal. Resizing one of them elsewhere would make this early return wrong.
  if (dIeps.Taille() == nbddl)
    return;
  dIeps.Change_taille(nbddl);
  dV.Change_taille(nbddl);
  dbIIb.Change_taille(nbddl);
  dbIIIb.Change_taille(nbddl);
}

void HyperD::A_iAvecVarDdl::Change_taille(int nbddl)
{
  // Same shortcut as for the invariants: da_0_ddl answers for the three tables, which must
  // therefore change size together.
  if (da_0_ddl.Taille() == nbddl)
    return;
  da_0_ddl.Change_taille(nbddl);
  da_1_ddl.Change_taille(nbddl);
  da_2_ddl.Change_taille(nbddl);
}

// ------------------------------------------------------------------ construction

HyperD::HyperD() : Loi_comp_abstraite(), fact_regularisation(ConstMath::pasmalpetit)
{
  Ajoute_sorties_dispo();
}

HyperD::HyperD(Enum_comp id, Enum_categorie_loi_comp categorie, int dimension, bool avec_phase_)
    : Loi_comp_abstraite(id, categorie, dimension), avec_phase(avec_phase_), fact_regularisation(ConstMath::pasmalpetit)
{
  Ajoute_sorties_dispo();
}

HyperD::HyperD(const std::string& nom, Enum_categorie_loi_comp categorie, int dimension, bool avec_phase_)
    : Loi_comp_abstraite(nom, categorie, dimension), avec_phase(avec_phase_), fact_regularisation(ConstMath::pasmalpetit)
{
  Ajoute_sorties_dispo();
}

// d_epsBH_travail is left out of the copy on purpose of ownership: the destructor deletes its
// tensors, so two laws sharing the pointers would delete them twice. The metric pointers start
// null through their initialisers.
HyperD::HyperD(const HyperD& a)
    : Loi_comp_abstraite(a),
      avec_phase(a.avec_phase),
      avec_regularisation(a.avec_regularisation),
      fact_regularisation(a.fact_regularisation),
      sortie_post(a.sortie_post)
{
}

HyperD::~HyperD()
{
  // Tableau counts from 1. An entry still null is harmless to delete.
  for (int i = 1; i <= d_epsBH_travail.Taille(); ++i)
    delete d_epsBH_travail(i);
}

void HyperD::Ajoute_sorties_dispo()
{
  for (EnumTypeQuelconque e : {COS3PHI_EPS, Q_EPS, V_vol, POTENTIEL})
    listdeTouslesQuelc_dispo_localement.push_back(e);
  // unique() removes adjacent duplicates only, hence the sort before it.
  listdeTouslesQuelc_dispo_localement.sort();
  listdeTouslesQuelc_dispo_localement.unique();
}

// ------------------------------------------------------------------ per-point record, outputs

Loi_comp_abstraite::SaveResul* HyperD::New_et_Initialise()
{
  // The record is built with the current sortie_post, which the insertion just after may still
  // switch to 1; the insertion then creates the stored values itself. The law keeps no pointer to
  // the record it returns.
  SaveResulHyperD* s = new SaveResulHyperD(sortie_post);
  Insertion_conteneur_dans_save_result(s);
  return s;
}

// Identifiers of other laws in liTQ are ignored without a message. Repeated activations accumulate
// in the inherited list, and the sort with unique() leaves one entry for each.
void HyperD::Activation_stockage_grandeurs_quelconques(std::list<EnumTypeQuelconque>& liTQ)
{
  for (EnumTypeQuelconque e : liTQ)
    if (Sortie_hyperD(e))
      listQuelc_mis_en_acces_localement.push_back(e);
  listQuelc_mis_en_acces_localement.sort();
  listQuelc_mis_en_acces_localement.unique();
}

void HyperD::Insertion_conteneur_dans_save_result(SaveResul* s)
{
  // The cast is on a reference: a record of another type throws std::bad_cast, and s must not be
  // null.
  SaveResulHyperD& rec = dynamic_cast<SaveResulHyperD&>(*s);
  for (EnumTypeQuelconque e : listQuelc_mis_en_acces_localement)
  {
    if (!Sortie_hyperD(e))
    {
      std::cout << "\n *** erreur on demande l'acces  a : " << NomTypeQuelconque(e)
                << " or celui-ci n'est pas dispo pour la loi ";
      Affiche();
      std::cout << " revoir la mise en donnees ! " << std::endl;
      Sortie(1);
    }
    // an output asked for is stored: without sortie_post it would stay zero
    rec.Cree_post();
    Active_sortie_post(e);
    // emplace leaves an existing key as it is, so the erase is what makes a container already
    // present start again from 0.
    rec.map_type_quelconque.erase(e);
    rec.map_type_quelconque.emplace(e, TypeQuelconque(e, EPS11, Grandeur_scalaire_double(0.)));
  }
  rec.Mise_a_jour_map_type_quelconque();
}

// Const because the const output method calls it; sortie_post is mutable for that reason. Once it
// is 1 the early return silences the warning, and the switch holds for every point this law object
// serves.
void HyperD::Active_sortie_post(EnumTypeQuelconque e) const
{
  if (sortie_post != 0)
    return;
  if (ParaGlob::NiveauImpression() >= 1)
    std::cout << "\n *** warning: on demande pour une loi hyper elastique, l'utilisation de la grandeur "
              << NomTypeQuelconque(e) << " or on n'a pas demande sortie_post_ different de 0 "
              << " on met arbitrairement sortie_post_ = 1 ";
  sortie_post = 1;
}

void HyperD::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  for (EnumTypeQuelconque e : {COS3PHI_EPS, Q_EPS, V_vol, POTENTIEL})
    Ajoute_grandeur_scalaire(liTQ, e, Type_ddl());
}

void HyperD::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* s, std::list<int>& decal) const
{
  SaveResulHyperD* rec = dynamic_cast<SaveResulHyperD*>(s);
  auto id = decal.begin();
  // Outputs and offsets advance in step, in the loop header, so that an output skipped by continue
  // still uses up its own offset. The shorter list ends the walk.
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decal.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    if (!enu.Nom_vide() || !Sortie_hyperD(enu.EnumTQ()))
      continue;
    // asked without sortie_post: stored from now on
    Active_sortie_post(enu.EnumTQ());
    if (rec != nullptr && !rec->Avec_post())
      rec->Cree_post();
    const double valeur =
        (sortie_post != 0 && rec != nullptr && rec->Avec_post()) ? rec->Valeur_sortie(enu.EnumTQ()) : 0.;
    auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee());
    // The offset counts from 0 and the table from 1: with an offset of 0 the value goes to slot 1
    // and the offset becomes 1, so the next value written lands in slot 2.
    tab(*id + 1) = valeur;
    ++(*id);
  }
}

void HyperD::Info_commande_LoisDeComp_hyper3D(UtilLecture& entreePrinc) const
{
  std::ofstream& sort = *entreePrinc.Commande_pointInfo();
  sort << "\n# il est egalement possible de stocker et donc de recuperer en post-traitement, les invariants"
       << "\n#  specifiquement utilises : V, Qeps et cos3phi, la valeur du potentiel, "
       << "\n#   pour cela sur la derniere ligne des donnees de la loi il "
       << "\n#  faut la presence du mot cle: sortie_post_ suivi de 1, par defaut sa valeur est 0 "
       << "\n# ex: sortie_post_ 1 ";
}

// The caller must test for null. The pointer returned stays owned by the record of the point, so
// it is not to be deleted or kept beyond that record.
HyperD::Invariantpost3D* HyperD::Post_en_cours() const
{
  if (sortie_post == 0 || saveResul_en_cours == nullptr)
    return nullptr;
  SaveResulHyperD* rec = dynamic_cast<SaveResulHyperD*>(saveResul_en_cours);
  return (rec != nullptr && rec->Avec_post()) ? rec->post_tdt.get() : nullptr;
}

// ------------------------------------------------------------------ numeric guard

void HyperD::Echec_numerique(const std::string& quoi) const
{
  std::cout << "\n *** erreur loi " << Nom_comport() << ": " << quoi;
  Signature_pti_encours(std::cout);
  std::cout << std::endl;
  throw ErrNonConvergence_loiDeComportement();
}

void HyperD::Verifie_fini(double x, const char* nom) const
{
  if (!std::isfinite(x))
    Echec_numerique(std::string(nom) + " n'est pas un nombre fini");
}

void HyperD::Verifie_positif(double x, const char* nom) const
{
  // A NaN compares false with 0, so x <= 0 alone would let it through; isfinite catches it,
  // together with the infinities.
  if (!std::isfinite(x) || x <= 0.)
    Echec_numerique(std::string(nom) + " devrait etre strictement positif, il vaut " + std::to_string(x));
}

void HyperD::Verifie_invariants(const Invariant& inv) const
{
  Verifie_fini(inv.Ieps, "Ieps");
  Verifie_fini(inv.bIIb, "bIIb");
  Verifie_fini(inv.bIIIb, "bIIIb");
  // V is tested here rather than by Verifie_positif to give its own message. std::to_string prints
  // six decimals, so a V of -1e-9 shows as -0.000000 although it is refused.
  if (!std::isfinite(inv.V) || inv.V <= 0.)
    Echec_numerique("le rapport de volume V= " + std::to_string(inv.V) + " devrait etre strictement positif");
}

void HyperD::Verifie_potentiel(const PotenSansPhaseSansVar& p) const
{
  for (double x : {p.E, p.EV, p.EbIIb, p.Ks})
    Verifie_fini(x, "le potentiel ou une de ses derivees");
}

void HyperD::Verifie_potentiel(const PotenAvecPhaseSansVar& p) const
{
  for (double x : {p.E, p.EV, p.EbIIb, p.EIeps, p.Ks})
    Verifie_fini(x, "le potentiel ou une de ses derivees");
}

void HyperD::Verifie_potentiel(const PotenSansPhaseAvecVar& p) const
{
  // The cast selects the overload of the base record. Without it the call would choose this same
  // overload again and recurse without end.
  Verifie_potentiel(static_cast<const PotenSansPhaseSansVar&>(p));
  for (double x : {p.EVV, p.EbIIbV, p.EbIIb2})
    Verifie_fini(x, "le potentiel ou une de ses derivees");
}

void HyperD::Verifie_potentiel(const PotenAvecPhaseAvecVar& p) const
{
  // p.Ks names the field declared in the derived record, which hides the inherited one. Passing p
  // to the base overload would test the inherited Ks instead, which stays 0.
  for (double x : {p.E, p.EV, p.EbIIb, p.EIeps, p.EVV, p.EbIIb2, p.EIeps2, p.EbIIbV, p.EIepsV, p.EbIIbIeps, p.Ks})
    Verifie_fini(x, "le potentiel ou une de ses derivees");
}
