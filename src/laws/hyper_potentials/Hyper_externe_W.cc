/*
 * Reads, prints, saves and restores a hyperelastic law whose potential is a user function of nine
 * values, and serves its stored results to post-processing. Whatever installs a function (reading,
 * restart, copy, Change_W_potentiel) ends with Prepare_arguments(), because the evaluation relies
 * on the argument list and the rank table describing the current function. Results live in a
 * per-point record made by New_et_Initialise() and found again by Record().
 * ListeGrandeurs_particulieres() reserves output slots that Grandeur_particuliere() later fills,
 * with a counter per quantity giving the slot. The optional vectors of the record exist once
 * sortie_post is on or one of the stored quantities has been requested.
 */
#include "laws/hyper_potentials/Hyper_externe_W.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "enums/EnumFonction_nD.h"
#include "frame/ConstMath.h"
#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/Vecteur.h"
#include "laws/hyper_potentials/LectureHyperW.h"
#include "laws/hyper_potentials/SaveResulHyper_externe_W.h"
#include "frame/Verif.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"

namespace {

const char* const classe_hext = "Hyper_externe_W::LectureDonneesParticulieres";
// The keywords of the block: one left unread on its record is an error.
const char* const mots_hext[] = {"W_potentiel_fonction_nD:", "sortie_post_", nullptr};

// The invariant a variable of the function stands for: 1 to 6 for I_B, II_B, III_B, J1,
// J2, J3 (positions 131 to 136 of the derived identifiers), else 0.
int Rang_invariant_hext(const Ddl_enum_etendu& d)
{
  // Position() counts the plain identifiers first, so their number is taken off to get the place
  // among the derived ones. A plain identifier gives p <= 0 and therefore rank 0; p = 134 gives
  // rank 4, which is J1.
  const int p = d.Position() - NbEnum_ddl();
  return (p >= 131 && p <= 136) ? p - 130 : 0;
}

// The quantities of the law, in the order they are declared.
const EnumTypeQuelconque grandeurs_hext[] = {MODULE_COMPRESSIBILITE, MODULE_CISAILLEMENT, INVAR_B1, INVAR_B2,
                                             INVAR_B3, INVAR_J1, INVAR_J2, INVAR_J3, FCT_POTENTIEL_ND};

}  // namespace

// ------------------------------------------------------------------ construction

Hyper_externe_W::Hyper_externe_W() : Hyper_W_gene_3D(HYPER_EXTERNE_W, CAT_MECANIQUE, 3, false) {}

// The nine work values are copied as they stand, but the argument list is not: it is rebuilt from
// the function this copy holds, which for an inline function is a different object from the one in
// a.
Hyper_externe_W::Hyper_externe_W(const Hyper_externe_W& a)
    : Hyper_W_gene_3D(a), W_d(a.W_d), W_v(a.W_v), W_d_J1(a.W_d_J1), W_d_J2(a.W_d_J2), W_d_J1_2(a.W_d_J1_2),
      W_d_J1_J2(a.W_d_J1_J2), W_d_J2_2(a.W_d_J2_2), W_v_J3(a.W_v_J3), W_v_J3J3(a.W_v_J3J3),
      W_potentiel(a.W_potentiel)
{
  Prepare_arguments();
}

// The release goes through Libere_fonction(), so the ownership rule stays in one place,
// FonctionLoi.
Hyper_externe_W::~Hyper_externe_W() { Libere_fonction(); }

// The function and the two tables describing it go together: ranks left over from a former
// function would send the wrong invariants to the next one. A new function must be followed by
// Prepare_arguments().
void Hyper_externe_W::Libere_fonction()
{
  W_potentiel.Change(nullptr);
  arguments.clear();
  rang_argument.Change_taille(0);
}

void Hyper_externe_W::Change_W_potentiel(Fonction_nD* f)
{
  // Without this test, passing the inline function already held would delete it in
  // Libere_fonction() and then install the dangling pointer.
  if (f == W_potentiel.get())
    return;
  Libere_fonction();
  W_potentiel.Change(f);
  Prepare_arguments();
}

// Keeps arguments and rang_argument parallel: the i-th argument is the invariant of rank
// rang_argument(i). For a function of the scalar variables J1, a non-invariant, and J3, the
// arguments are J1 and J3 and the ranks 4 and 6. With no function both stay empty.
void Hyper_externe_W::Prepare_arguments()
{
  arguments.clear();
  rang_argument.Change_taille(0);
  if (!W_potentiel)
    return;
  // The invariants are counted first so that the rank table gets its final size before it is
  // filled.
  int n = 0;
  for (const Ddl_enum_etendu& d : W_potentiel->Li_enu_etendu_scalaire())
    if (Rang_invariant_hext(d) != 0)
      ++n;
  rang_argument.Change_taille(n);
  int i = 1;
  for (const Ddl_enum_etendu& d : W_potentiel->Li_enu_etendu_scalaire())
    if (const int r = Rang_invariant_hext(d))
    {
      // The value 0 is a placeholder; Potentiel_et_var2 writes the current invariant into it
      // before each call of the function.
      arguments.push_back(Ddl_etendu(d, 0.));
      rang_argument(i++) = r;
    }
  // The temperature is looked for among the full variable list, not among the invariants. The flag
  // is only raised here, so replacing a temperature-dependent function by another one does not
  // lower it.
  const Tableau<Ddl_enum_etendu>& tab = W_potentiel->Tab_enu_etendu();
  for (int k = 1; k <= tab.Taille(); ++k)
    if (tab(k) == Ddl_enum_etendu(TEMP))
      thermo_dependant = true;
}

// ------------------------------------------------------------------ reading

void Hyper_externe_W::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D&,
                                                  LesFonctions_nD& lesFonctionsnD)
{
  // The word after the keyword is either the name of a registered function or, when the registry
  // does not know it, the type of a function defined on the spot.
  std::string nom;
  entreePrinc->Lecture_mot_cle_et_string(classe_hext, "W_potentiel_fonction_nD:", nom);
  // The former function goes before the new one is looked up, so a reading that throws leaves the
  // law without a function, a state TestComplet() reports as incomplete.
  Libere_fonction();
  if (lesFonctionsnD.Existe(nom))
    W_potentiel.Change(lesFonctionsnD.Trouve(nom));
  else
  {
    // The name "_" marks the function as inline, which makes the law its owner and makes Affiche()
    // print its whole definition instead of a name.
    Fonction_nD::Fin_entete(*entreePrinc, "_", Id_Nom_Fonction_nD(nom));
    // The unique_ptr owns the function until it is accepted: the throw below, or one raised while
    // its data are read, destroys it.
    std::unique_ptr<Fonction_nD> f(Fonction_nD::New_Fonction_nD("_", Id_Nom_Fonction_nD(nom)));
    f->LectDonnParticulieres_Fonction_nD("_", entreePrinc);
    // Links to other functions are resolved before the number of components is examined.
    lesFonctionsnD.Lien_fonction(f.get());
    if (f->NbComposante() != 9)
    {
      std::cout << "\n erreur en lecture de W_potentiel_fonction_nD:, la fonction " << nom
                << " est une fonction vectorielle a   " << f->NbComposante()
                << " composantes alors qu'elle devrait en avoir 9 ! "
                << " elle n'est donc pas utilisable !! ";
      entreePrinc->MessageBuffer(std::string("\n**erreur03** \n") + classe_hext + "(...");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    // Ownership passes from the unique_ptr to the law only once the nine components are confirmed.
    W_potentiel.Change(f.release());
  }
  Prepare_arguments();
  std::string mot_cle = "sortie_post_";
  entreePrinc->Lecture_un_parametre_int(0, classe_hext, 0, 1, mot_cle, sortie_post);
  // Must come after the last parameter of the law: a listed keyword still unread, such as a
  // misplaced sortie_post_, is reported by name, and another leftover word is reported as surplus
  // for this law.
  LectureHyperW::Verifie_reste(entreePrinc, "Hyper_externe_W", mots_hext, Nom_comp(Id_comport()));
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

// ------------------------------------------------------------------ printing, template

void Hyper_externe_W::Affiche() const
{
  std::cout << " \n loi de comportement hyper elastique 3D Hyper_externe_W  \n"
            << "\n la fonction potentiel calculee avec une fonction nD:  "
            << "W_potentiel_fonction_nD:" << " ";
  // Three cases: no function, an inline one printed in full because no name leads back to it, and
  // a registry one for which the name is enough.
  if (!W_potentiel)
    std::cout << " aucune fonction n'est definie ";
  else if (W_potentiel.Interne())
    W_potentiel->Affiche(0);
  else
    std::cout << W_potentiel->NomFonction() << " ";
  Affiche_don_classe_abstraite();
}

void Hyper_externe_W::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(true, "o");
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  // The law's own example needs the command stream, but the general help calls at the end are made
  // in either case.
  if (p != nullptr)
  {
    std::ostream& sort = *p;
    sort << "\n#------------------------------------------------------------------------------------"
         << "\n# |... loi hyper elastique 3D Hyper_externe_W                       .. |"
         << "\n#------------------------------------------------------------------------------------"
         << "\n\n#           exemple de definition de loi"
         << "\n   W_potentiel_fonction_nD:  ma_fct_nD_W  "
         << "\n#   .. fin de la definition de la loi Hyper_externe_W  \n";
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << "\n# la fonction nD doit retourner un tableau de 9 valeurs: "
           << "\n#   (1) -> W_d : la partie deviatorique du potentiel "
           << "\n#   (2) -> W_v : la partie spherique du potentiel "
           << "\n#   (3) -> W_d_J1 : derivee de W_d par rapport a J1 "
           << "\n#   (4) -> W_d_J2 : derivee de W_d par rapport a J2 "
           << "\n#   (5) -> W_d_J1_2 : derivee seconde de W_d par rapport a J1 "
           << "\n#   (6) -> W_d_J1_J2 : derivee seconde de W_d par rapport a J1 et J2 "
           << "\n#   (7) -> W_d_J2_2 : derivee seconde de W_d par rapport a J2 "
           << "\n#   (8) -> W_v_J3 : derivee de W_v par rapport a J3 "
           << "\n#   (9) -> W_v_J3J3 : derivee seconde de W_v par rapport a J3 "
           << "\n# les variables de la fonction sont celles declarees dans sa definition, en particulier "
           << "\n# les invariants (grandeur de post-traitement -> nom de variable): "
           << "\n#   INVAR_B1 -> I_B , INVAR_B2 -> II_B , INVAR_B3 -> III_B , "
           << "\n#   INVAR_J1 -> J1 , INVAR_J2 -> J2 , INVAR_J3 -> J3 "
           << "\n# on peut y ajouter des grandeurs generiques locales ou globales "
           << "\n# les grandeurs de travail (dont le potentiel) ne sont stockees pour le post-traitement "
           << "\n# qu'avec le mot cle: "
           << "\n#    sortie_post_  1 "
           << "\n# (par defaut 0), qui doit etre le dernier parametre de la loi, a la fin de sa derniere "
           << "\n# ligne de donnees "
           << "\n# comme pour les autres lois, la fonction peut etre definie sur place a la place de son nom "
           << "\n#" << std::endl;
    }
  }
  Info_commande_LoisDeComp_hyper3D(entreePrinc);
  Info_commande_don_LoisDeComp(entreePrinc);
}

int Hyper_externe_W::TestComplet()
{
  // The function is tested after the general check, so a missing function turns a successful
  // result into 0. The printout then shows the user the incomplete law.
  int ret = LoiAbstraiteGeneral::TestComplet();
  if (!W_potentiel)
    ret = 0;
  if (ret == 0)
    Affiche();
  return ret;
}

// ------------------------------------------------------------------ restart

void Hyper_externe_W::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    GardePrecision garde(sort, ParaGlob::NbdigdoCA());
    // These tokens are read back one by one in Lecture_base_info_loi, so their number and order
    // must change in both places. The 1 or 0 after the sortie_post value says whether a function
    // reference follows.
    sort << " HYPER_EXTERNE_W  sortie_post_ " << sortie_post;
    if (W_potentiel)
    {
      sort << " 1 W_potentiel: " << " ";
      LesFonctions_nD::Ecriture_pour_base_info(sort, cas, W_potentiel.get());
    }
    else
      sort << " 0 W_potentiel: " << " ";
  }
  Ecriture_don_base_info(sort, cas);
}

void Hyper_externe_W::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                            LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    ent >> mot;
    if (mot != "HYPER_EXTERNE_W")
    {
      std::cout << "\n erreur en lecture de la loi : Hyper_externe_W, on attendait le mot cle : HYPER_EXTERNE_W "
                << "\n HYPER_EXTERNE_W::Lecture_base_info_loi(...";
      Sortie(1);
    }
    int present = 0;
    // The word variable only swallows the fixed labels. With "sortie_post_ 0 1 W_potentiel:" this
    // gives sortie_post = 0 and present = 1, and the stream stands at the function reference.
    ent >> mot >> sortie_post >> present >> mot;
    KV_VERIF(!ent.fail() && (sortie_post == 0 || sortie_post == 1),
             "\n erreur en lecture de la loi : Hyper_externe_W, sortie_post_ ou W_potentiel: illisible "
                 << "\n HYPER_EXTERNE_W::Lecture_base_info_loi(...");
    if (present == 1)
    {
      // The law gives up its current function with Relache() and hands it to the registry's
      // reader, then adopts whatever comes back. The function may have changed, hence the rebuilt
      // arguments.
      W_potentiel.Change(lesFonctionsnD.Lecture_pour_base_info(ent, cas, W_potentiel.Relache()));
      Prepare_arguments();
    }
    else if (W_potentiel.Interne())
    {
      // Reached when the saved data hold no function while the law still has an inline one. A
      // registry function is not touched by this branch.
      Libere_fonction();
      std::cout << "\n *** attention, on supprime la fonction potentiel, car"
                << " on ne peut pas la lire, l'utilisation de la loi est impossible par la suite ";
      Affiche();
    }
  }
  // The common data follow for any value of cas, as on the writing side.
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ per-point record, moduli

Loi_comp_abstraite::SaveResul* Hyper_externe_W::New_et_Initialise()
{
  // The caller receives the new record. Its sortie_post argument is the value at this moment; a
  // record made with 0 can still get its vectors later through Cree_vecteurs().
  auto* s = new SaveResulHyper_externe_W(sortie_post);
  Insertion_conteneur_dans_save_result(s);
  return s;
}

SaveResulHyper_externe_W* Hyper_externe_W::Record(SaveResul* s) const
{
  // The cast does the filtering: a null pointer or a record of another type yields null, so
  // callers must test the result.
  return dynamic_cast<SaveResulHyper_externe_W*>(s != nullptr ? s : saveResul_en_cours);
}

void Hyper_externe_W::AfficheDataSpecif(std::ostream&, SaveResul* a) const
{
  if (a != nullptr)
    a->Affiche();
}

double Hyper_externe_W::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  // The stream is flushed because Sortie() ends the run; the return only satisfies the signature.
  std::cout << "\n *** erreur, pour l'instant le module d'Young n'est pas calcule !! "
            << "\n Hyper_externe_W::Module_young_equivalent(... " << std::flush;
  Sortie(1);
  return 0.;
}

double Hyper_externe_W::Module_compressibilite_equivalent(Enum_dure, const Deformation&, SaveResul* saveResul)
{
  // This is the value left by the last Potentiel_et_var() at the point; 0 is returned when no
  // record of this law is found.
  const SaveResulHyper_externe_W* s = Record(saveResul);
  return s != nullptr ? s->module_compressibilite : 0.;
}

// ------------------------------------------------------------------ particular quantities

void Hyper_externe_W::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  for (EnumTypeQuelconque e : grandeurs_hext)
  {
    if (e != FCT_POTENTIEL_ND)
    {
      Ajoute_grandeur_scalaire(liTQ, e, SIG11);
      continue;
    }
    // Several laws may contribute to one list. The first adds a table of one 9-component vector,
    // and a second one finds it and enlarges it to two, so that each has its own slot.
    bool trouve = false;
    for (TypeQuelconque& q : liTQ)
      if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(e))
      {
        auto& tab = dynamic_cast<Tab_Grandeur_Vecteur&>(*q.Grandeur_pointee());
        tab.Change_taille(tab.Taille() + 1);
        trouve = true;
      }
    if (!trouve)
      liTQ.push_back(TypeQuelconque(e, SIG11, Tab_Grandeur_Vecteur(Vecteur(9), 1)));
  }
}

void Hyper_externe_W::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                                            std::list<int>& decal) const
{
  // The list and the counters advance in step, and a counter is the number of slots already filled
  // for its quantity. It grows only for quantities of this law, so the next law called writes in
  // the following slot.
  SaveResulHyper_externe_W* s = Record(saveResul);
  auto id = decal.begin();
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decal.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    const EnumTypeQuelconque e = enu.EnumTQ();
    const auto fin = std::end(grandeurs_hext);
    // A quantity that is not in the law's table, or that carries a name of its own, is skipped and
    // its counter left unchanged.
    const bool de_la_loi = std::find(std::begin(grandeurs_hext), fin, e) != fin;
    if (!enu.Nom_vide() || !de_la_loi)
      continue;
    if (e != MODULE_COMPRESSIBILITE && e != MODULE_CISAILLEMENT)
    {
      // asked without sortie_post: stored from the next computation on
      Active_sortie_post(e);
      if (s != nullptr)
        s->Cree_vecteurs();
    }
    // Guards the dereferences below: the three vectors of the record may be absent.
    const bool stocke = s != nullptr && s->Avec_vecteurs();
    if (e == FCT_POTENTIEL_ND)
    {
      // The counter starts from zero and the table from one: a counter of 0 designates Element(1).
      Vecteur& v = dynamic_cast<Tab_Grandeur_Vecteur&>(*it->Grandeur_pointee()).Element(*id + 1).ConteneurVecteur();
      if (stocke)
        v = *s->fonction_potentiel;
      else
        v.Zero();
    }
    else
    {
      // Stays 0 for MODULE_CISAILLEMENT, which this law does not compute, and for invariants that
      // are not stored. The rank is a difference of enumerators, INVAR_B2 - INVAR_B1 + 1 = 2, so
      // the three of a family must remain consecutive.
      double valeur = 0.;
      if (e == MODULE_COMPRESSIBILITE)
        valeur = s != nullptr ? s->module_compressibilite : 0.;
      else if (stocke && e >= INVAR_B1 && e <= INVAR_B3)
        valeur = (*s->invar_B)(e - INVAR_B1 + 1);
      else if (stocke && e >= INVAR_J1 && e <= INVAR_J3)
        valeur = (*s->invar_J)(e - INVAR_J1 + 1);
      dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee())(*id + 1) = valeur;
    }
    ++(*id);
  }
}
