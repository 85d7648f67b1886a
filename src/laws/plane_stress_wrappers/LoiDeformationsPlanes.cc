// Data of the plane-strain wrapper: construction and copy over its own work storage,
// reading of its block, printing, template, restart record, output quantities and what it
// relays to its inner law.

#include "laws/plane_stress_wrappers/LoiDeformationsPlanes.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <iostream>
#include <string>

#include "enums/Enum_categorie_loi_comp.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/VerifCoefLoi.h"
#include "laws/plane_stress_wrappers/ListeGrandeursEnveloppe.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre4/TenseurQ.h"

// ------------------------------------------------------------------ construction

LoiDeformationsPlanes::LoiDeformationsPlanes()
    : Loi_comp_abstraite(LOI_DEFORMATIONS_PLANES, RIEN_CATEGORIE_LOI_COMP, 2), pt_integ_3D(3)
{
  pt_integ_3D.Change_statut_Invariants_contrainte(true);
  // At this stage every optional gradient pointer is null, so the first records carry null entries
  // for them and the pointer tables are empty.
  Construit_records();
}

// The pointer tables ending in _P are missing from this list on purpose: a member-wise copy would
// leave them aimed at the fields of a. The work tangent d_sigma_deps_travail is not copied either
// and starts null. The inner law is cloned, so the two wrappers never share one; a null inner law
// stays null.
LoiDeformationsPlanes::LoiDeformationsPlanes(const LoiDeformationsPlanes& a)
    : Loi_comp_abstraite(a),
      loi_associe(a.loi_associe ? a.loi_associe->Nouvelle_loi_identique() : nullptr),
      giB_0_3D(a.giB_0_3D), giB_t_3D(a.giB_t_3D), giB_tdt_3D(a.giB_tdt_3D),
      giH_0_3D(a.giH_0_3D), giH_t_3D(a.giH_t_3D), giH_tdt_3D(a.giH_tdt_3D),
      gijBB_0_3D(a.gijBB_0_3D), gijBB_t_3D(a.gijBB_t_3D), gijBB_tdt_3D(a.gijBB_tdt_3D),
      gijHH_0_3D(a.gijHH_0_3D), gijHH_t_3D(a.gijHH_t_3D), gijHH_tdt_3D(a.gijHH_tdt_3D),
      gradVmoyBB_t_3D(a.gradVmoyBB_t_3D), gradVmoyBB_tdt_3D(a.gradVmoyBB_tdt_3D), gradVBB_tdt_3D(a.gradVBB_tdt_3D),
      jacobien_tdt_3D(a.jacobien_tdt_3D), jacobien_t_3D(a.jacobien_t_3D), jacobien_0_3D(a.jacobien_0_3D),
      d_jacobien_tdt_3D(a.d_jacobien_tdt_3D),
      d_giB_tdt_3D(a.d_giB_tdt_3D), d_giH_tdt_3D(a.d_giH_tdt_3D),
      d_gijBB_tdt_3D(a.d_gijBB_tdt_3D), d2_gijBB_tdt_3D(a.d2_gijBB_tdt_3D), d_gijHH_tdt_3D(a.d_gijHH_tdt_3D),
      d_gradVmoyBB_t_3D(a.d_gradVmoyBB_t_3D), d_gradVmoyBB_tdt_3D(a.d_gradVmoyBB_tdt_3D),
      d_gradVBB_t_3D(a.d_gradVBB_t_3D), d_gradVBB_tdt_3D(a.d_gradVBB_tdt_3D),
      sig_HH_3D(a.sig_HH_3D), Deps_BB_3D(a.Deps_BB_3D), eps_BB_3D(a.eps_BB_3D), delta_eps_BB_3D(a.delta_eps_BB_3D),
      d_eps_BB_3D(a.d_eps_BB_3D), d_sig_HH_3D(a.d_sig_HH_3D), sig_BH_3D(a.sig_BH_3D), pt_integ_3D(a.pt_integ_3D)
{
  // a gradient set in the source is the copy's own; an owned table present there is
  // re-created here
  if (a.gradVmoyBB_t_3D_P != nullptr)
    gradVmoyBB_t_3D_P = &gradVmoyBB_t_3D;
  if (a.gradVmoyBB_tdt_3D_P != nullptr)
    gradVmoyBB_tdt_3D_P = &gradVmoyBB_tdt_3D;
  if (a.gradVBB_tdt_3D_P != nullptr)
    gradVBB_tdt_3D_P = &gradVBB_tdt_3D;
  // Only the presence of the optional table is carried over. It is created empty here, then sized
  // and filled by Repointe_tables when the records are built below.
  if (a.d2_gijBB_tdt_3D_P)
    d2_gijBB_tdt_3D_P = std::make_unique<Tableau2<TenseurBB*>>();
  if (a.d_gradVmoyBB_t_3D_P)
    d_gradVmoyBB_t_3D_P = std::make_unique<Tableau<TenseurBB*>>();
  if (a.d_gradVmoyBB_tdt_3D_P)
    d_gradVmoyBB_tdt_3D_P = std::make_unique<Tableau<TenseurBB*>>();
  if (a.d_gradVBB_t_3D_P)
    d_gradVBB_t_3D_P = std::make_unique<Tableau<TenseurBB*>>();
  if (a.d_gradVBB_tdt_3D_P)
    d_gradVBB_tdt_3D_P = std::make_unique<Tableau<TenseurBB*>>();
  // Has to come last: the records receive the current values of the optional pointers, so each one
  // must already be set or left null.
  Construit_records();
}

// The header only forward-declares TenseurHHHH, and the unique_ptr that holds one needs the
// complete type to delete it, so the destructor is defined here rather than in the class. The raw
// gradient pointers aim at fields of this object and must not be deleted.
LoiDeformationsPlanes::~LoiDeformationsPlanes() = default;

// Replaces both records by new ones, so a reference obtained earlier from Expli_3D or Impli_3D
// dangles after this call.
void LoiDeformationsPlanes::Construit_records()
{
  Repointe_tables();
  // Tables and bases are passed by address, whereas the gradient pointers are passed by value. A
  // gradient pointer that goes from null to set later is therefore not seen by a record built here
  // before the change.
  expli_3D = std::make_unique<Met_abstraite::Expli_t_tdt>(
      &giB_0_3D, &giH_0_3D, &giB_t_3D, &giH_t_3D, &giB_tdt_3D, &giH_tdt_3D, &gijBB_0_3D, &gijHH_0_3D, &gijBB_t_3D,
      &gijHH_t_3D, &gijBB_tdt_3D, &gijHH_tdt_3D, gradVmoyBB_t_3D_P, gradVmoyBB_tdt_3D_P, gradVBB_tdt_3D_P,
      &d_gijBB_tdt_3D_P, &jacobien_tdt_3D, &jacobien_t_3D, &jacobien_0_3D);
  // The implicit record works on the same storage as the explicit one, so filling the metric for
  // one overwrites the other. The unique_ptr tables are lent through get(); this object stays
  // their owner.
  impli_3D = std::make_unique<Met_abstraite::Impli>(
      &giB_0_3D, &giH_0_3D, &giB_t_3D, &giH_t_3D, &giB_tdt_3D, &d_giB_tdt_3D, &giH_tdt_3D, &d_giH_tdt_3D,
      &gijBB_0_3D, &gijHH_0_3D, &gijBB_t_3D, &gijHH_t_3D, &gijBB_tdt_3D, &gijHH_tdt_3D, gradVmoyBB_t_3D_P,
      gradVmoyBB_tdt_3D_P, gradVBB_tdt_3D_P, &d_gijBB_tdt_3D_P, d2_gijBB_tdt_3D_P.get(), &d_gijHH_tdt_3D_P,
      &jacobien_tdt_3D, &jacobien_t_3D, &jacobien_0_3D, &d_jacobien_tdt_3D, d_gradVmoyBB_t_3D_P.get(),
      d_gradVmoyBB_tdt_3D_P.get(), d_gradVBB_t_3D_P.get(), d_gradVBB_tdt_3D_P.get());
}

namespace {

// Makes p a table of addresses into t, converting each element address to a pointer to its base
// type P. With three elements in t, p gets size 3 and p(1) to p(3) hold &t(1) to &t(3). An empty t
// gives an empty p.
template <class T, class P>
void Repointe_dp(Tableau<P*>& p, Tableau<T>& t)
{
  if (p.Taille() != t.Taille())
    p.Change_taille(t.Taille());
  // The addresses are rewritten even when the sizes already agree, because the elements of t may
  // have moved since the last call. Indices start at 1.
  for (int i = 1; i <= t.Taille(); ++i)
    p(i) = &t(i);
}

}  // namespace

// To be called after any size change of a value table, since the stored addresses would otherwise
// refer to the former elements. Optional tables are refilled only if they exist; none is created
// here.
void LoiDeformationsPlanes::Repointe_tables()
{
  Repointe_dp(d_gijBB_tdt_3D_P, d_gijBB_tdt_3D);
  Repointe_dp(d_gijHH_tdt_3D_P, d_gijHH_tdt_3D);
  Repointe_dp(d_eps_BB_3D_P, d_eps_BB_3D);
  Repointe_dp(d_sig_HH_3D_P, d_sig_HH_3D);
  if (d2_gijBB_tdt_3D_P)
  {
    const int n1 = d2_gijBB_tdt_3D.Taille1(), n2 = d2_gijBB_tdt_3D.Taille2();
    // Both extents are compared, not the total count: a 2 by 6 and a 3 by 4 table hold twelve
    // elements each, yet their indices do not match.
    if (d2_gijBB_tdt_3D_P->Taille1() != n1 || d2_gijBB_tdt_3D_P->Taille2() != n2)
      d2_gijBB_tdt_3D_P->Change_taille(n1, n2);
    for (int i = 1; i <= n1; ++i)
      for (int j = 1; j <= n2; ++j)
        (*d2_gijBB_tdt_3D_P)(i, j) = &d2_gijBB_tdt_3D(i, j);
  }
  if (d_gradVmoyBB_t_3D_P)
    Repointe_dp(*d_gradVmoyBB_t_3D_P, d_gradVmoyBB_t_3D);
  if (d_gradVmoyBB_tdt_3D_P)
    Repointe_dp(*d_gradVmoyBB_tdt_3D_P, d_gradVmoyBB_tdt_3D);
  if (d_gradVBB_t_3D_P)
    Repointe_dp(*d_gradVBB_t_3D_P, d_gradVBB_t_3D);
  if (d_gradVBB_tdt_3D_P)
    Repointe_dp(*d_gradVBB_tdt_3D_P, d_gradVBB_tdt_3D);
}

// ------------------------------------------------------------------ reading

void LoiDeformationsPlanes::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                        LesFonctions_nD& lesFonctionsnD)
{
  KV_VERIF(ParaGlob::Dimension() == 3,
           "\n *** erreur : la dimension de l'espace doit etre 3, "
               << (ParaGlob::NiveauImpression() > 5 ? "\n LoiDeformationsPlanes::LectureDonneesParticulieres (... " : ""));
  std::string nom_loi;
  *entreePrinc->flot_donnee >> nom_loi;
  // The law is held through its general base until it has proved to be mechanical. Any exception
  // thrown before the handover below frees it.
  std::unique_ptr<LoiAbstraiteGeneral> lue(LesLoisDeComp::Def_loi(nom_loi));
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la loi interne " + nom_loi);
  entreePrinc->NouvelleDonnee();
  // The inner law reads its own block, starting on the line after its keyword. The line it leaves
  // as current is the one searched below for the closing keyword.
  lue->LectureDonneesParticulieres(entreePrinc, lesCourbes1D, lesFonctionsnD);
  const Enum_categorie_loi_comp cat = lue->Id_categorie();
  // The wrapper is constructed with RIEN_CATEGORIE_LOI_COMP and takes its real category from the
  // inner law.
  ChangeCategorie(cat);
  auto* meca = dynamic_cast<Loi_comp_abstraite*>(lue.get());
  // Two separate conditions: the category must be a mechanical one, and the object must really
  // derive from Loi_comp_abstraite, as the relays call that interface. The cast gives null when it
  // does not.
  if (!GroupeMecanique(cat) || meca == nullptr)
  {
    std::cout << "\n erreur1 en lecture des lois constitutives elementaire"
              << " d'une loi LoiDeformationsPlanes"
              << "\n la loi lue: " << lue->Nom_comport() << " n'est pas une loi mecanique, elle fait partie "
              << " de la categorie: " << Nom_categorie_loi_comp(cat);
    entreePrinc->MessageBuffer("**erreur LoiDeformationsPlanes::LectureDonneesParticulieres (...**");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  VerifCoefLoi::Verifie_loi_interne_3D(*entreePrinc, Id_comport(), lue->Id_comport(), lue->Dimension_loi());
  // Ownership moves from the general pointer to the mechanical one. Both designate the same
  // object, so release comes first: it gives the object up without deleting it, and reset then
  // becomes the only owner, destroying any inner law held before.
  lue.release();
  loi_associe.reset(meca);
  if (loi_associe->ThermoDependante())
    thermo_dependant = true;
  // The closing keyword is optional. Without it the current line is kept as it is for the common
  // tail read below.
  if (entreePrinc->ligne_filtree.find("fin_loi_deformation_plane") != std::string::npos)
  {
    VerifCoefLoi::Apres_le_mot_cle(*entreePrinc, Id_comport(), "fin_loi_deformation_plane");
    entreePrinc->NouvelleDonnee();
  }
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, false);
}

// ------------------------------------------------------------------ printing, template

void LoiDeformationsPlanes::Affiche() const
{
  std::cout << "\n .......  loi de comportement LoiDeformationsPlanes ........";
  std::cout << "\n -- partie relative a la loi interne: ";
  if (loi_associe)
    loi_associe->Affiche();
  std::cout << "\n .......  fin de la loi de comportement LoiDeformationsPlanes ........";
}

void LoiDeformationsPlanes::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  // A null stream means that nothing is to be written.
  std::ofstream* sortie = entreePrinc.Commande_pointInfo();
  if (sortie == nullptr)
    return;
  std::ostream& sort = *sortie;
  sort << "\n# .......  loi de comportement LoiDeformationsPlanes ........"
       << "\n#  il faut donner obligatoirement sur la premiere ligne le nom de la loi 3D sur laquelle "
       << "\n#  on impose la condition de deformation plane, "
       << "\n#  puis les donnees de la loi 3D, dans sa propre syntaxe, "
       << "\n#  et la loi se termine par un mot cle de fin, ex: "
       << "\n#     ISOELAS "
       << "\n#        200000  0.3 "
       << "\n          fin_loi_deformation_plane   # ----- fin de Loi de deformation plane " << std::endl;
}

int LoiDeformationsPlanes::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  // The product acts as a logical and: 1 * 1 gives 1, while 1 * 0 gives 0. Without an inner law
  // the result is 0 whatever the base answers.
  return ret * (loi_associe ? loi_associe->TestComplet() : 0);
}

// ------------------------------------------------------------------ restart

void LoiDeformationsPlanes::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    // The reader extracts this with the stream operator as three words: keyword, label and law
    // name. The blanks between them must stay, and "_" fills the place of the name when there is
    // no inner law.
    sort << "\n  LOI_DEFORMATIONS_PLANES  loi_associe: " << (loi_associe ? loi_associe->Nom_comport() : "_")
         << "  ";
    if (loi_associe)
      loi_associe->Ecriture_base_info_loi(sort, 1);
  }
  else if (loi_associe)
    loi_associe->Ecriture_base_info_loi(sort, cas);
}

void LoiDeformationsPlanes::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                                  LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas != 1)
  {
    // Mirrors the writer, which puts nothing of the wrapper's own in the record for these cases.
    if (loi_associe)
      loi_associe->Lecture_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
    return;
  }
  std::string mot, label, nom_loi;
  // The label is read only to step over "loi_associe:"; its text is not compared.
  ent >> mot >> label;
  KV_VERIF(mot == "LOI_DEFORMATIONS_PLANES",
           "\n erreur en lecture de la loi : LOI_DEFORMATIONS_PLANES, on attendait le mot cle : LOI_DEFORMATIONS_PLANES "
               << " et on a lue: " << mot << "\n LoiDeformationsPlanes::Lecture_base_info_loi(...");
  ent >> nom_loi;
  LoiAbstraiteGeneral* lue = LesLoisDeComp::Def_loi(nom_loi);
  // When the cast fails, reset receives null, so the former inner law is gone and the new object
  // is still owned by nobody. That is why lue is deleted by hand in the error branch.
  loi_associe.reset(dynamic_cast<Loi_comp_abstraite*>(lue));
  if (!loi_associe)
  {
    delete lue;
    KV_ARRET("\n erreur en lecture de la loi : LOI_DEFORMATIONS_PLANES, la loi interne " << nom_loi
                                                                                        << " n'est pas une loi mecanique "
                                                                                        << "\n LoiDeformationsPlanes::Lecture_base_info_loi(...");
  }
  // Comes before the category and thermo-dependence are asked for, since the answers may depend on
  // the data read here.
  loi_associe->Lecture_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
  // what the command-file reader derives from the inner law
  ChangeCategorie(loi_associe->Id_categorie());
  // A plain assignment, so the flag can also go back to false, whereas the command-file reader
  // only ever raises it.
  thermo_dependant = loi_associe->ThermoDependante();
}

// ------------------------------------------------------------------ relaying to the inner law

Loi_comp_abstraite::SaveResul* LoiDeformationsPlanes::New_et_Initialise()
{
  // The wrapper's record keeps its own copy, so the fresh inner record is freed on return.
  std::unique_ptr<SaveResul> interne(loi_associe ? loi_associe->New_et_Initialise() : nullptr);
  return new SaveResul_LoiDeformationsPlanes(interne.get());
}

void LoiDeformationsPlanes::Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilat, LesPtIntegMecaInterne& lesPtMeca)
{
  if (loi_associe)
    loi_associe->Activation_donnees(tabnoeud, dilat, lesPtMeca);
  Activ_donnees(tabnoeud, dilat, lesPtMeca);
}

namespace {

// Unwraps the point's record for the inner law, which must never be given the wrapper's. Gives
// null for a null record or one of another class; the result still belongs to the wrapper's
// record.
Loi_comp_abstraite::SaveResul* Interne_dp(Loi_comp_abstraite::SaveResul* s)
{
  auto* r = dynamic_cast<LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes*>(s);
  return r != nullptr ? r->save_resul_interne : nullptr;
}

}  // namespace

// Requires the inner law to have been read, since it is used here without a test.
double LoiDeformationsPlanes::Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul)
{
  return loi_associe->Module_young_equivalent(temps, def, Interne_dp(saveResul));
}

double LoiDeformationsPlanes::Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def,
                                                                SaveResul* saveResul)
{
  return loi_associe->Module_compressibilite_equivalent(temps, def, Interne_dp(saveResul));
}

void LoiDeformationsPlanes::IndiquePtIntegMecaInterne(const PtIntegMecaInterne* ptintmeca)
{
  if (loi_associe)
    loi_associe->IndiquePtIntegMecaInterne(ptintmeca);
  Loi_comp_abstraite::IndiquePtIntegMecaInterne(ptintmeca);
}

void LoiDeformationsPlanes::RepercuteChangeTemperature(Enum_dure temps)
{
  if (!loi_associe)
    return;
  // The condition carries out the transfer itself, so it must be evaluated in every build. It
  // comes before the inner law's own update, which works from the temperatures received.
  KV_VERIF(Transmet_temperatures(*loi_associe, temps),
           "\n erreur, cas de temps non prevu !! "
               << "\n LoiDeformationsPlanes::RepercuteChangeTemperature(...");
  loi_associe->RepercuteChangeTemperature(temps);
  // the inner law's own change may have moved its current temperature
  Transmet_temperatures(*loi_associe, temps);
}

// ------------------------------------------------------------------ output quantities

void LoiDeformationsPlanes::ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const
{
  if (loi_associe)
    loi_associe->ListeGrandeurs_particulieres(absolue, liTQ);
  bool trouve = false;
  // Each matching entry already listed by the inner law gains one slot for the wrapper's stress: a
  // table of 2 becomes a table of 3. Only when there is no such entry is a new one made, with a
  // single slot.
  for (TypeQuelconque& q : liTQ)
    if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(contrainte_individuelle_a_chaque_loi_a_t))
    {
      auto& tab = dynamic_cast<Tab_Grandeur_TenseurHH&>(*q.Grandeur_pointee());
      tab.Change_taille(tab.Taille() + 1);
      trouve = true;
    }
  if (!trouve)
  {
    // The model tensor has the dimension of the space, as the output is 3D, and must live until
    // the entry has been built from it.
    std::unique_ptr<TenseurHH> zero(NevezTenseurHH(ParaGlob::Dimension(), 0.));
    liTQ.push_back(
        TypeQuelconque(contrainte_individuelle_a_chaque_loi_a_t, SIG11, Tab_Grandeur_TenseurHH(*zero, 1)));
  }
  Ajoute_grandeur_scalaire(liTQ, ENERGIE_ELASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T, SIG11);
  Ajoute_grandeur_scalaire(liTQ, ENERGIE_PLASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T, SIG11);
  Ajoute_grandeur_scalaire(liTQ, ENERGIE_VISQUEUSE_INDIVIDUELLE_A_CHAQUE_LOI_A_T, SIG11);
}

void LoiDeformationsPlanes::Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                                                  std::list<int>& decompte) const
{
  // A null record or one of another class leaves the list untouched, the inner law's quantities
  // included.
  auto* s = dynamic_cast<SaveResul_LoiDeformationsPlanes*>(saveResul);
  if (s == nullptr)
    return;
  // The function returns true when it has written slot n of q, and false when q is not one of the
  // wrapper's quantities.
  ListeGrandeursEnveloppe::Remplit(liTQ, decompte, [&](TypeQuelconque& q, int n) {
    if (ListeGrandeursEnveloppe::Energie_individuelle(q, n, s->l_energ_t))
      return true;
    if (q.EnuTypeQuelconque().EnumTQ() != contrainte_individuelle_a_chaque_loi_a_t)
      return false;
    TenseurHH& t = dynamic_cast<Tab_Grandeur_TenseurHH&>(*q.Grandeur_pointee()).Element(n).RefConteneurTenseur();
    // Dimensions are compared by magnitude, so a tensor of dimension -3 counts as 3 and is
    // assigned directly. Any other dimension goes through the conversion.
    if (std::abs(s->l_sigoHH_t->Dimension()) == ParaGlob::Dimension())
      t = *s->l_sigoHH_t;
    else
      t.Affectation_trans_dimension(*s->l_sigoHH_t, true);
    return true;
  });
  // The same decompte is handed on after the wrapper has used it, so the order of these two steps
  // settles which slots each law fills.
  if (loi_associe)
    loi_associe->Grandeur_particuliere(absolue, liTQ, s->save_resul_interne, decompte);
}
