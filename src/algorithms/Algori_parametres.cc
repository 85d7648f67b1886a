// Common parameters of an algorithm: control parameters, the common block after the
// algorithm's own parameters, external data flows, coherence of the convergence norm.

#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "algorithms/Algori.h"
#include "algorithms/LectureParametres.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"

namespace
{
// Name handed to the record reader's calls and put at the end of the messages, so that an input
// error points back to the reading of these parameters.
const char* const kNomLecture = "Algori::lecture_Parametres";

// The seven keywords that open the common parameters.
bool ContientParametreCommun(const UtilLecture& e)
{
  // The array bound is written out, so a new common parameter needs three changes: an entry here
  // with the bound raised, its own branch in lecture_Parametres, and its name in the error message
  // at the end of that method. A keyword missing here ends the reading loop and its record is then
  // refused as unknown.
  static const char* const mots[7] = {"parametre_calcul_de_la_viscosite_",
                                      "avec_amortissement_cinetique_",
                                      "avec_au_noeud_amortissement_cinetique_",
                                      "ARRET_A_EQUILIBRE_STATIQUE_",
                                      "mode_debug_=",
                                      "permet_affichage_",
                                      "modulation_precision_equilibre_="};
  // One hit is enough; which of the keywords the record holds is sorted out again by the separate
  // tests in lecture_Parametres.
  for (const char* m : mots)
    if (Contient(e, m))
      return true;
  return false;
}

// Gives the reader's position at the moment of the call. A message that must point at an earlier
// record, such as the opening of a group, has to take this text before the next record is read.
std::string Lieu(const UtilLecture& e)
{
  return "fichier " + e.Nom_fichier_courant() + " ligne " + std::to_string(e.Numero_ligne_courante());
}

// The record stream must still be good after a parameter's value was read, and the value
// must end its word: "inf", a typo, or "1e308" for an integer is a reading error, not a
// value 0 or 1.
void VerifValeurLue(const UtilLecture& e, const std::string& mot_cle)
{
  // The extraction has already been done by the caller; this function looks at the state it left
  // in the stream and at the character that follows, without consuming that character.
  std::istream& flot = *e.flot_donnee;
  // Saved before any peek, because peeking a stream that is no longer good sets failbit itself. A
  // value that ends exactly at the end of the record leaves eofbit set, and that is a correct
  // reading.
  const bool echec = flot.fail();
  // at the end of the record nothing follows the value
  const int suivant = (echec || flot.eof()) ? std::char_traits<char>::eof() : flot.peek();
  // For an integer, "12 " passes since a blank follows, and "12" at the end of the record passes
  // through the end-of-file case. "3.5" yields 3 with '.' next and is refused. peek returns the
  // character as an unsigned char value, so an accented byte stays in the range std::isspace
  // accepts.
  const bool mot_fini = !echec && (suivant == std::char_traits<char>::eof() || std::isspace(suivant));
  KV_VERIF(mot_fini, "\n erreur en lecture de la valeur du parametre " << mot_cle << " (enregistrement : "
                         << e.ligne_filtree << "), " << Lieu(e) << "\n " << kNomLecture << "( ... ");
}

// Reads the value that follows a keyword of a kinetic-damping group; a missing or
// malformed value stops the run.
template <class T>
void LireValeur(UtilLecture& e, const std::string& mot_cle, T& val)
{
  // Extraction goes into a local, because a failed >> on a number overwrites its target. The
  // parameter receives the value after the check has passed. The keyword itself must already have
  // been taken from the stream, which ParametreSuivant does.
  T lu{};
  *e.flot_donnee >> lu;
  VerifValeurLue(e, mot_cle);
  val = lu;
}

// The records of a kinetic-damping group: the opening keyword alone on its record, then
// one parameter a record up to the closing keyword.
struct Groupe
{
  // The three pointers are not owned and not copied: they must point to text that outlives the
  // group, as the string literals given by the callers do.
  const char* ouverture;
  const char* fermeture;
  const char* connus;  // its parameters, for the messages
  std::string lieu;    // of the opening record
};

// Starts a group: on return the opening record is used up but still current, and the first call of
// ParametreSuivant moves to the record after it. The position is taken first, so that a closing
// keyword missed much further on can still be reported with the place where the group began.
Groupe OuvreGroupe(UtilLecture& e, const char* ouverture, const char* fermeture, const char* connus)
{
  Groupe g{ouverture, fermeture, connus, Lieu(e)};
  e.Lecture_et_verif_mot_cle(kNomLecture, ouverture);
  // Refuses anything written after the opening keyword, so a parameter put on that record by
  // mistake is reported instead of being lost at the next NouvelleDonnee.
  e.Fin_enregistrement(ouverture);
  return g;
}

// The next parameter's keyword, its record current; false on the closing keyword.
bool ParametreSuivant(UtilLecture& e, const Groupe& g, std::string& mot)
{
  // mot carries state between calls: empty on the first one, afterwards the keyword just treated.
  // Its record must be finished before the reader moves on, or surplus words after the value would
  // go unnoticed. Callers must therefore pass the same string each time and not change it in the
  // loop.
  if (!mot.empty())
    e.Fin_enregistrement(mot + " et sa valeur");
  e.NouvelleDonnee();
  // Cleared so that a record without a word cannot leave the previous keyword in place and be
  // treated as a repeat of it.
  mot.clear();
  *e.flot_donnee >> mot;
  // Without this test a forgotten closing keyword would make the loop run into the next section of
  // the file and report its keyword as an unknown parameter, far from the real mistake. The
  // message gives both the current position and the opening one.
  KV_VERIF(!MotCle(tab_Zero_string()).SimotCle(e.ligne_filtree),
           "\n erreur en lecture de " << g.ouverture << " : le mot cle " << g.fermeture << " manque avant ce record, "
                                      << Lieu(e) << " (groupe ouvert " << g.lieu << ")");
  if (mot != g.fermeture)
    return true;
  // The closing record is checked here, since no further call will do it. It stays the current
  // record when the loop ends.
  e.Fin_enregistrement(g.fermeture);
  return false;
}

// Last branch of the keyword chains. The condition is the constant false, so reaching this call is
// the error; the message lists the accepted keywords from the group's own text, which has to
// follow the chain when a parameter is added.
void ParametreInconnu(const UtilLecture& e, const Groupe& g, const std::string& mot)
{
  KV_VERIF(false, "\n erreur en lecture de " << g.ouverture << " : le mot \"" << mot
                      << "\" n'est pas un de ses parametres (" << g.connus << ", puis " << g.fermeture << "), "
                      << Lieu(e));
}
}  // namespace

// ------------------------------------------------------------------ control parameters

void Algori::Lecture(UtilLecture& entreePrinc, ParaGlob& paraglob, LesMaillages& lesMaillages)
{
  // The control parameters have to be read first, as the three digit counts passed on below come
  // out of them.
  pa.Lecture_paraAlgoControle(entreePrinc);
  paraglob.Change_Nb_diggit_double(1, pa.Nb_diggit_double_calcul());
  paraglob.Change_Nb_diggit_double(2, pa.Nb_diggit_double_graphique());
  paraglob.Change_Nb_diggit_double(3, pa.Nb_diggit_double_ecran());
  // The internal containers are prepared from the meshes when the reading state is zero or
  // negative; a positive state skips them.
  if (paraglob.EtatDeLaLecturePointInfo() <= 0)
    Preparation_conteneurs_interne(lesMaillages);
}

void Algori::Info_commande_ParaAlgoControle(UtilLecture& entreePrinc)
{
  pa.Info_commande_ParaAlgoControle(entreePrinc);
}

// ------------------------------------------------------------------ common parameters

void Algori::lecture_Parametres(UtilLecture& entreePrinc)
{
  // Recognises the keywords that open a section of the command file. It serves twice below: to
  // leave the loop on such a record, and to tell a normal end from an unknown parameter.
  MotCle motCle(tab_Zero_string());
  // The state tells what the calculation's own reader has done. With 0 the header is still to be
  // found, with 1 there is nothing to read, and with 2 the current record is already the first
  // candidate for a common parameter, so no record may be skipped before the loop.
  switch (deja_lue_entete_parametre)
  {
    case 2:
      break;
    case 1:
      return;
    case 0:
    {
      lecture_parametres::VersMotCleSuivant(entreePrinc, true);
      // The file is at another section, so these parameters were not given. Returning here leaves
      // the record for the next reader and keeps every parameter, and vglob_stat, as they were.
      if (!Contient(entreePrinc, "PARA_TYPE_DE_CALCUL"))
        return;
      entreePrinc.NouvelleDonnee();
      break;
    }
    default:
      std::cout << "\n erreur deja_lue_entete_parametre = " << deja_lue_entete_parametre
                << " alors qu'il devrait etre soit 1 ou 0 ou 2 !! "
                << "\n Algori::lecture_Parametres(....";
      // Both timers are stopped before the run ends on this unexpected state.
      tempsInitialisation.Arret_du_comptage();
      tempsMiseAjourAlgo.Arret_du_comptage();
      KV_ARRET("");
  }

  // Each pass treats the current record, then moves to the next one or leaves: the loop
  // always makes progress.
  while (ContientParametreCommun(entreePrinc))
  {
    // numerical viscosity
    if (Contient(entreePrinc, "parametre_calcul_de_la_viscosite_"))
    {
      // Taken before the values are read; it serves the two refusals below and is also stored in
      // pa as the origin of the damping setting.
      const std::string lieu = "fichier " + entreePrinc.Nom_fichier_courant() + " ligne " +
                               std::to_string(entreePrinc.Numero_ligne_courante());
      entreePrinc.Lecture_et_verif_mot_cle(kNomLecture, "parametre_calcul_de_la_viscosite_");
      std::string mot_cle = "type_calcul_visqu_critique=";
      // The value check depends on the reader's result: it runs when the reader reports that it
      // has read the keyword. The same pairing is used for the other optional values of this
      // method.
      if (entreePrinc.Lecture_un_parametre_int(0, kNomLecture, 1, 3, mot_cle, type_calcul_visqu_critique))
        VerifValeurLue(entreePrinc, mot_cle);
      // the balance of Bonelli's scheme has no damping force
      KV_VERIF(type_calcul_visqu_critique == 0 || typeCalcul != dynamique_explicite_bonelli,
               "\n ** erreur en lecture de parametre_calcul_de_la_viscosite_ : le calcul dynamique_explicite_bonelli"
                   << " ne prend pas en compte l'amortissement numerique, type_calcul_visqu_critique= "
                   << type_calcul_visqu_critique << " , seule la valeur 0 est possible, " << lieu);
      // nor has the static calculation with contact any viscous force
      KV_VERIF(type_calcul_visqu_critique == 0 || typeCalcul != non_dynamique_avec_contact,
               "\n ** erreur en lecture de parametre_calcul_de_la_viscosite_ : le calcul non_dyna_contact"
                   << " ne prend pas en compte l'amortissement numerique, type_calcul_visqu_critique= "
                   << type_calcul_visqu_critique << " , seule la valeur 0 est possible, " << lieu);
      // A non-zero type also changes the control parameters, so that code which looks at pa alone
      // sees the damping. The recorded place lets a message name the keyword that caused it. A
      // type of 0 leaves pa untouched, including a setting made there by another route.
      if (type_calcul_visqu_critique != 0)
      {
        pa.Change_amort_visco_artificielle(4);
        pa.Change_lieu_amort_visco_artificielle(lieu + " (parametre_calcul_de_la_viscosite_)");
      }
      mot_cle = "opt_cal_C_critique=";
      if (entreePrinc.Lecture_un_parametre_int(-1, kNomLecture, -1, 2, mot_cle, opt_cal_C_critique))
        VerifValeurLue(entreePrinc, mot_cle);
      if (entreePrinc.Lecture_un_parametre_double(1.0, kNomLecture, 0., 0., "f_=", f_))
        VerifValeurLue(entreePrinc, "f_=");
      if (entreePrinc.Lecture_un_parametre_double(1.0, kNomLecture, 0., 0., "ampli_visco_=", ampli_visco))
        VerifValeurLue(entreePrinc, "ampli_visco_=");
    }
    // global kinetic damping: one record per parameter up to the closing keyword
    if (Contient(entreePrinc, "avec_amortissement_cinetique_"))
    {
      // The opening keyword alone switches the damping on. The parameters inside the group are
      // optional, and those not given keep their present values.
      amortissement_cinetique = true;
      const Groupe groupe = OuvreGroupe(
          entreePrinc, "avec_amortissement_cinetique_", "fi_parametre_amortissement_cinetique_",
          "max_nb_decroit_pourRelaxDyn_, inter_nb_entre_relax_, taille_moyenne_glissante_, test_fraction_energie_, "
          "coef_arret_pourRelaxDyn_, coef_redemarrage_pourRelaxDyn_, max_deltaX_pourRelaxDyn_, "
          "nb_max_dX_OK_pourRelaxDyn_, nb_deb_testfin_pourRelaxDyn_, nb_deb_test_amort_cinetique_");
      // Has to start empty: this is how ParametreSuivant knows that no parameter record precedes
      // the first one.
      std::string mot;
      while (ParametreSuivant(entreePrinc, groupe, mot))
      {
        if (mot == "max_nb_decroit_pourRelaxDyn_")
          LireValeur(entreePrinc, mot, max_nb_decroit_pourRelaxDyn);
        else if (mot == "inter_nb_entre_relax_")
        {
          // The interval comes in two forms: a number after the keyword, or a second keyword
          // followed by the name of a function. The longer keyword is searched in the whole
          // record, because the stream has so far given up its first word only.
          if (Contient(entreePrinc, "nom_fct_nD_inter_nb_entre_relax_"))
          {
            // The place is kept with the name, since the function is not looked up here and the
            // record will be gone by the time the name is used.
            lieu_fct_nD_inter_nb_entre_relax = Lieu(entreePrinc);
            entreePrinc.Lecture_mot_cle_et_string(kNomLecture, "nom_fct_nD_inter_nb_entre_relax_",
                                                  nom_fct_nD_inter_nb_entre_relax);
          }
          else
          {
            // A plain number cancels a function name read earlier, so the last form given is the
            // one in force. For example "nom_fct_nD_inter_nb_entre_relax_ f1" followed by a record
            // with the number 5 leaves an empty name and the value 5.
            nom_fct_nD_inter_nb_entre_relax.clear();
            LireValeur(entreePrinc, mot, inter_nb_entre_relax);
          }
        }
        else if (mot == "taille_moyenne_glissante_")
          LireValeur(entreePrinc, mot, taille_moyenne_glissante);
        else if (mot == "test_fraction_energie_")
          LireValeur(entreePrinc, mot, test_fraction_energie);
        else if (mot == "coef_arret_pourRelaxDyn_")
          LireValeur(entreePrinc, mot, coef_arret_pourRelaxDyn);
        else if (mot == "coef_redemarrage_pourRelaxDyn_")
          LireValeur(entreePrinc, mot, coef_redemarrage_pourRelaxDyn);
        else if (mot == "max_deltaX_pourRelaxDyn_")
        {
          LireValeur(entreePrinc, mot, max_deltaX_pourRelaxDyn);
          // Records that the bound was given by the user. The value alone could not tell this,
          // since a default and an explicit value may be equal.
          max_deltaX_pourRelaxDyn_lu = true;
        }
        else if (mot == "nb_max_dX_OK_pourRelaxDyn_")
          LireValeur(entreePrinc, mot, nb_max_dX_OK_pourRelaxDyn);
        else if (mot == "nb_deb_testfin_pourRelaxDyn_")
          LireValeur(entreePrinc, mot, nb_deb_testfin_pourRelaxDyn);
        else if (mot == "nb_deb_test_amort_cinetique_")
          LireValeur(entreePrinc, mot, nb_deb_test_amort_cinetique);
        else
          ParametreInconnu(entreePrinc, groupe, mot);
      }
    }
    // kinetic damping node by node
    if (Contient(entreePrinc, "avec_au_noeud_amortissement_cinetique_"))
    {
      // The node-by-node damping has its own flag and its own parameters, with names ending in
      // _noe. Nothing here clears the global flag or excludes having both groups in one file.
      amortissement_cinetique_au_noeud = 1;
      const Groupe groupe = OuvreGroupe(
          entreePrinc, "avec_au_noeud_amortissement_cinetique_", "fi_parametre_au_noeud_amortissement_cinetique_",
          "max_nb_decroit_pourRelaxDyn_noe_, coef_arret_pourRelaxDyn_noe_, coef_redemarrage_pourRelaxDyn_noe_, "
          "nb_deb_test_amort_cinetique_noe_");
      std::string mot;
      while (ParametreSuivant(entreePrinc, groupe, mot))
      {
        if (mot == "max_nb_decroit_pourRelaxDyn_noe_")
          LireValeur(entreePrinc, mot, max_nb_decroit_pourRelaxDyn_noe);
        else if (mot == "coef_arret_pourRelaxDyn_noe_")
          LireValeur(entreePrinc, mot, coef_arret_pourRelaxDyn_noe);
        else if (mot == "coef_redemarrage_pourRelaxDyn_noe_")
          LireValeur(entreePrinc, mot, coef_redemarrage_pourRelaxDyn_noe);
        else if (mot == "nb_deb_test_amort_cinetique_noe_")
          LireValeur(entreePrinc, mot, nb_deb_test_amort_cinetique_noe);
        else
          ParametreInconnu(entreePrinc, groupe, mot);
      }
    }
    // stop at static equilibrium
    if (Contient(entreePrinc, "ARRET_A_EQUILIBRE_STATIQUE_"))
    {
      // A warning and no more: the value is read and kept even when the calculation is not
      // dynamic.
      if (Evolution_temporelle_du_calcul(typeCalcul) != DYNAMIQUE)
        std::cout << "\n *** Attention, on demande un arret sur l'equilibre statique, (cf. para de l'algo) "
                  << " alors que l'algorithme n'est pas dynamique ?????? il y a peut-etre une erreur de parametres "
                  << std::endl;
      std::string mot_cle = "ARRET_A_EQUILIBRE_STATIQUE_";
      if (entreePrinc.Lecture_un_parametre_int(0, kNomLecture, 0, 2, mot_cle, arret_a_equilibre_statique))
        VerifValeurLue(entreePrinc, mot_cle);
    }
    if (Contient(entreePrinc, "mode_debug_="))
    {
      std::string mot_cle = "mode_debug_=";
      if (entreePrinc.Lecture_un_parametre_int(0, kNomLecture, 0, 0, mot_cle, mode_debug))
        VerifValeurLue(entreePrinc, mot_cle);
    }
    if (Contient(entreePrinc, "permet_affichage_"))
    {
      std::string mot_cle = "permet_affichage_";
      if (entreePrinc.Lecture_un_parametre_int(0, kNomLecture, 0, 0, mot_cle, permet_affichage))
        VerifValeurLue(entreePrinc, mot_cle);
    }
    if (Contient(entreePrinc, "modulation_precision_equilibre_="))
    {
      // As for the relaxation interval, the name is stored with its place and not resolved at this
      // point.
      lieu_fct_nD_modulation_precision = Lieu(entreePrinc);
      entreePrinc.Lecture_mot_cle_et_string(kNomLecture, "modulation_precision_equilibre_=",
                                            nom_fct_nD_modulation_precision);
    }
    // every word of a record of the common parameters is one of them or a value
    entreePrinc.Fin_enregistrement("les parametres communs du calcul");
    // A record that opens a section must stay current for the reader that follows, so the loop
    // leaves before NouvelleDonnee can step over it.
    if (motCle.SimotCle(entreePrinc.ligne_filtree))
      break;
    entreePrinc.NouvelleDonnee();
  }

  // The static residual is kept only when the static stop meets a numerical viscosity.
  if (arret_a_equilibre_statique != 0 &&
      (type_calcul_visqu_critique != 0 || pa.Amort_visco_artificielle() != 0))
  {
    // The vector is created empty and is owned by the algorithm. The null test keeps the existing
    // one when the parameters are read again, which avoids a leak. With
    // ARRET_A_EQUILIBRE_STATIQUE_ 1 and type_calcul_visqu_critique= 1 it exists; with either at 0,
    // and no artificial viscosity set in pa, it is removed.
    if (vglob_stat == nullptr)
      vglob_stat = new Vecteur();
  }
  else if (vglob_stat != nullptr)
  {
    delete vglob_stat;
    // The pointer doubles as the flag for "static residual kept", so it must return to null along
    // with the deletion.
    vglob_stat = nullptr;
  }

  // every parameter was taken above or by the calculation's own reader: a record left
  // before the next section is an unknown or misspelt parameter
  if (!motCle.SimotCle(entreePrinc.ligne_filtree))
  {
    // A separate stream over the record gives its first word for the message, whatever the
    // reader's own stream has already consumed.
    std::istringstream flot(entreePrinc.ligne_filtree);
    std::string mot;
    flot >> mot;
    KV_VERIF(false, "\n erreur en lecture des parametres du calcul " << Nom_TypeCalcul(typeCalcul)
                        << " (PARA_TYPE_DE_CALCUL) : le mot \"" << mot << "\" n'est pas un de ses parametres"
                        << " (parametres communs, apres ceux du calcul : parametre_calcul_de_la_viscosite_,"
                        << " avec_amortissement_cinetique_, avec_au_noeud_amortissement_cinetique_,"
                        << " ARRET_A_EQUILIBRE_STATIQUE_, mode_debug_=, permet_affichage_,"
                        << " modulation_precision_equilibre_=), " << Lieu(entreePrinc));
  }
}

// ------------------------------------------------------------------ external data flows

bool Algori::AvecSousTypeRemonteeSeule() const
{
  // A null list means that no sub-type was requested, which is a normal case.
  if (soustypeDeCalcul == nullptr)
    return false;
  for (EnumSousTypeCalcul s : *soustypeDeCalcul)
  {
    // The decision rests on the text of the sub-type's name: it must contain "remonte" and must
    // not contain "avec". A new sub-type is therefore classified by how it is named, and renaming
    // one can change which external flows are kept.
    const std::string nom = Nom_SousTypeCalcul(s);
    if (nom.find("remonte") != std::string::npos && nom.find("avec") == std::string::npos)
      return true;
  }
  return false;
}

void Algori::DefFlotExterne(UtilLecture* entreePrinc)
{
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << " debut de la lecture eventuelle de fichiers types flotExterne " << std::endl;
  // The section is optional: when the current record does not hold the keyword, nothing is read
  // and the record stays current for the next reader.
  if (Contient(*entreePrinc, "flotExterne"))
  {
    MotCle motCle(tab_Zero_string());
    entreePrinc->NouvelleDonnee();
    while (!motCle.SimotCle(entreePrinc->ligne_filtree))
    {
      // The type is the first number of the record. If it cannot be read it is 0, and the record
      // is passed over like any other type than 1 or 2, without a message.
      int type = 0;
      *entreePrinc->flot_donnee >> type;
      // a flow is kept once when some recovery-only sub-type is asked, whatever their number
      if ((type == 1 || type == 2) && AvecSousTypeRemonteeSeule())
        LectureUnTypeExterne(entreePrinc, type);
      // Moves on whether the flow was kept or not, which guarantees the loop advances. The record
      // that ends it, a section keyword, remains current on return.
      entreePrinc->NouvelleDonnee();
    }
  }
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << " fin de la lecture eventuelle de fichiers types flotExterne " << std::endl;
}

// Adds one flow from the current record, from which the caller has already extracted the type. A
// record such as "1 a_cab.isoe m1 b_cab.isoe m2" gives one entry of type 1 with the pairs
// (a_cab.isoe, m1) and (b_cab.isoe, m2).
void Algori::LectureUnTypeExterne(UtilLecture* entreePrinc, const int type)
{
  // The two tables are parallel, numbered from 1, and have to grow together: index n gives the
  // type in one and the list of names in the other.
  const int n = typeFlotExterne.Taille() + 1;
  typeFlotExterne.Change_taille(n);
  noms_fichier.Change_taille(n);
  typeFlotExterne(n) = type;
  ListDeuxString liste;
  std::istream& flot = *entreePrinc->flot_donnee;
  while (true)
  {
    DeuxString paire;
    flot >> paire.nom1 >> paire.nom2;
    // The end of the record is found by the failure of an extraction, tested before the pair is
    // stored. A file name without its mesh name is thus dropped, and a record with a type alone
    // gives an empty list.
    if (flot.fail())
      break;
    liste.push_back(paire);
  }
  noms_fichier(n) = liste;
}

// ------------------------------------------------------------------ coherence

void Algori::Coherence_Algo_typeConvergence()
{
  // The check concerns calculations whose evolution is neither dynamic nor undefined; the others
  // leave at once, whatever their norm.
  const Enum_evolution_temporelle evo = Evolution_temporelle_du_calcul(typeCalcul);
  if (evo == DYNAMIQUE || evo == AUCUNE_EVOLUTION)
    return;
  // a kinetic energy is nought without dynamics: such a norm would pass at once
  if (pa.Norme().nom1.find("E_cinetique") == std::string::npos)
    return;
  // The ratio's name contains the shorter "E_cinetique", so the search above has already caught
  // both norms. This one merely chooses the name shown in the message.
  const bool rapport = pa.Norme().nom1.find("E_cinetique/E_statique") != std::string::npos;
  std::cout << "\n *** erreur: utilisation de la norme " << (rapport ? "E_cinetique/E_statique" : "E_cinetique")
            << " avec un calcul non dynamique"
            << " arret ! ";
  // permet_affichage at 0 leaves the decision to the general print level, while a positive value
  // shows the origin of the error whatever that level is.
  if ((permet_affichage == 0 && ParaGlob::NiveauImpression() > 5) || permet_affichage > 0)
    std::cout << "\n Algori::Coherence_Algo_typeConvergence() ";
  tempsCalEquilibre.Arret_du_comptage();
  KV_ARRET("");
}

// ------------------------------------------------------------------ command-file builder

namespace
{
// Common end-of-menu test, so that "f", "F" and "0" leave both the main menu and the one for
// external files.
bool EstFin(const std::string& rep) { return Minuscules(rep) == "f" || rep == "0"; }

void EnteteParametresCommuns(std::ostream& sort)
{
  sort << "\n#---------------------------------------------------------------------"
       << "\n#|  parametres communs a differents algorithmes (voir doc specifique) |"
       << "\n#---------------------------------------------------------------------"
       << "\n  #  ces parametres se placent apres les parametres specifiques de l'algorithme ";
}

void InfoAmortissementCinetique(std::ostream& sort)
{
  EnteteParametresCommuns(sort);
  sort << "\n  #  amortissement cinetique: l'energie cinetique est remise a 0 lorsque "
       << "\n  #  - soit elle decroit un nombre de fois successif donne apres un pic "
       << "\n  #  - soit sa moyenne glissante sur un nombre choisi de valeurs decroit de meme "
       << "\n  #  optionnellement, une decroissance ne compte qu'en dessous d'une fraction du dernier maxi "
       << "\n  #  max_nb_decroit_pourRelaxDyn_     nombre de decroissances successives avant relaxation "
       << "\n  #  inter_nb_entre_relax_            nombre mini d'appels entre deux relaxations "
       << "\n  #       (ou nom_fct_nD_inter_nb_entre_relax_ suivi du nom d'une fonction nD) "
       << "\n  #  taille_moyenne_glissante_        nombre de valeurs de la moyenne glissante (1: aucune) "
       << "\n  #  test_fraction_energie_           fraction du pic en dessous de laquelle on compte "
       << "\n  #  coef_arret_pourRelaxDyn_         fraction du plus grand pic qui arrete l'amortissement "
       << "\n  #       (0 par defaut: jamais; gele, l'amortissement ne mene plus a l'equilibre statique) "
       << "\n  #  coef_redemarrage_pourRelaxDyn_   fraction du plus grand pic qui le relance "
       << "\n  #  max_deltaX_pourRelaxDyn_         deplacement maxi pour le test de fin: la plus grande "
       << "\n  #       variation d'une position en une iteration, une longueur dans l'unite du maillage "
       << "\n  #       (en relaxation dynamique, sans ce mot cle l'increment finit sur l'equilibre statique) "
       << "\n  #  nb_max_dX_OK_pourRelaxDyn_       nombre de fois ou le deplacement doit etre sous le maxi "
       << "\n  #  nb_deb_testfin_pourRelaxDyn_     nombre d'appels avant le test de fin "
       << "\n  #  nb_deb_test_amort_cinetique_     iteration a partir de laquelle on amortit "
       << "\n  #  exemple: "
       << "\n  #  avec_amortissement_cinetique_ "
       << "\n  #  max_nb_decroit_pourRelaxDyn_ 1 "
       << "\n  #  inter_nb_entre_relax_ 1  # ou: inter_nb_entre_relax_ nom_fct_nD_inter_nb_entre_relax_ f1 "
       << "\n  #  taille_moyenne_glissante_ 1 "
       << "\n  #  test_fraction_energie_ 0. "
       << "\n  #  coef_arret_pourRelaxDyn_ 0.01 "
       << "\n  #  coef_redemarrage_pourRelaxDyn_ 0.4 "
       << "\n  #  max_deltaX_pourRelaxDyn_ 5 "
       << "\n  #  nb_max_dX_OK_pourRelaxDyn_ 100 "
       << "\n  #  nb_deb_testfin_pourRelaxDyn_ 100 "
       << "\n  #  fi_parametre_amortissement_cinetique_ ";
}

void InfoViscositeCritique(std::ostream& sort)
{
  EnteteParametresCommuns(sort);
  sort << "\n  #  amortissement visqueux critique: C_ii = c M_ii avec "
       << "\n  #  type_calcul_visqu_critique= 1 : c = 2 omega_0 "
       << "\n  #  type_calcul_visqu_critique= 2 : c = sqrt(4 omega_0^2 - omega_0^4) "
       << "\n  #  type_calcul_visqu_critique= 3 : c = 2 sqrt(omega_0/(1+omega_0)) "
       << "\n  #  opt_cal_C_critique= limite le calcul (un omega_0^2 negatif est mis a 0; "
       << "\n  #      omega_0 est limite par f, f_= ) "
       << "\n  #  ampli_visco_= amplification de la viscosite "
       << "\n  #  exemple: "
       << "\n  #  parametre_calcul_de_la_viscosite_  type_calcul_visqu_critique= 1 opt_cal_C_critique= 0  f_= 1.3"
       << "\n  #   opt_cal_C_critique= 1 ; f_= 0.9 ; ampli_visco_= 1.; ";
}

void InfoArret(std::ostream& sort)
{
  EnteteParametresCommuns(sort);
  sort << "\n  #  ARRET_A_EQUILIBRE_STATIQUE_ 1 : arret lorsque le residu statique est nul "
       << "\n  #  ARRET_A_EQUILIBRE_STATIQUE_ 2 : residu statique et critere de l'amortissement "
       << "\n  #        cinetique ensemble, le moins favorable est retenu "
       << "\n  #  ARRET_A_EQUILIBRE_STATIQUE_ 0 : (defaut) aucun arret particulier "
       << "\n  #  exemple: "
       << "\n  #  ARRET_A_EQUILIBRE_STATIQUE_ 1 ";
}

void InfoDebug(std::ostream& sort)
{
  EnteteParametresCommuns(sort);
  sort << "\n  #  mode_debug_= 0 par defaut; n : une visualisation toutes les n iterations "
       << "\n  #  modulation_precision_equilibre_= nom d'une fonction nD qui multiplie la precision courante "
       << "\n  #  chaque parametre se place sur une ligne a part "
       << "\n  #  exemple: "
       << "\n  #  mode_debug_= 1 "
       << "\n  #  modulation_precision_equilibre_= f_prec ";
}

// Writes one record per file in the layout that LectureUnTypeExterne reads: type, file name, mesh
// name. An exception thrown in this loop is not caught here: it reaches the handler in
// Info_com_parametres, which shows the main menu again, and what was already written stays in the
// command file.
void InfoFichiersExternes(std::ostream& sort)
{
  sort << "\n   flotExterne  #--- #  mot cle pour introduire la lecture \n";
  for (;;)
  {
    std::cout << "\n (0 ou f)  (fin)               "
              << "\n (1)  nouveau fichier de contraintes aux point d'integration "
              << "\n (2)  nouveau fichier de deplacement aux noeuds "
              << "\n  ";
    const std::string rep = lect_return_defaut(false, "f");
    if (EstFin(rep))
      break;
    const int n = ChangeEntier(rep);
    if (n == 1 || n == 2)
    {
      // The extension follows from the type and is appended by the program, so the user types the
      // bare name. The answer "plaque" for type 2 is written as "plaque_dpl.points".
      const char* const extension = n == 1 ? "_cab.isoe" : "_dpl.points";
      std::cout << "\n nom du fichier sans extension? (mais qui doit avoir l'extension " << extension << " ) ";
      const std::string nom = lect_chaine();
      std::cout << "\n nom du maillage associe au fichier ? ";
      const std::string maillage = lect_chaine();
      sort << "\n  " << n << "  " << nom << extension << "   " << maillage << std::endl;
    }
    else
      std::cout << "\n Erreur on attendait un entier entre 0 et 2 !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper f ou 0 pour arreter le programme";
  }
}
}  // namespace

void Algori::Info_com_parametres(UtilLecture& entreePrinc)
{
  std::cout << "\n# exemple para facultatifs generaux d'algorithme (rep o ou n defaut) ? ";
  const std::string rep0 = lect_return_defaut(true, "n");
  if (rep0 != "o" && rep0 != "O" && rep0 != "0")
    return;
  // Checked before the pointer is dereferenced, as the builder writes straight into the command
  // file under construction.
  KV_VERIF(entreePrinc.Commande_pointInfo() != nullptr,
           "\n *** erreur: pas de fichier de commande en construction \n Algori::Info_com_parametres(... ");
  std::ostream& sort = *entreePrinc.Commande_pointInfo();
  for (;;)
  {
    // The try block lies inside the loop, so an answer that cannot be converted brings the menu
    // back instead of ending the session.
    try
    {
      std::cout << "\n (0 ou f)  (fin)               "
                << "\n (1)  amortissement cinetique "
                << "\n (2)  calcul d'une matrice de viscosite numerique "
                << "\n      pour de l'amortissement critique par exemple "
                << "\n (3)  parametres supplementaires de controle du type d'arret de l'algo "
                << "\n (4)  parametres de controle du mod debug "
                << "\n (5)  def de fichiers externes contenant des contraintes, deformations ..."
                << "\n      preexistantes avant le debut du calcul "
                << "\n (6)  niveau de commentaire specifique aux algos "
                << "\n  ";
      const std::string rep = lect_return_defaut(false, "f");
      // This break stands outside the switch and so leaves the endless loop. Those of the cases
      // below leave the switch alone, after which the menu is shown again.
      if (EstFin(rep))
        break;
      const int n = ChangeEntier(rep);
      switch (n)
      {
        case 1: InfoAmortissementCinetique(sort); break;
        case 2: InfoViscositeCritique(sort); break;
        case 3: InfoArret(sort); break;
        case 4: InfoDebug(sort); break;
        case 5: InfoFichiersExternes(sort); break;
        case 6:
          EnteteParametresCommuns(sort);
          sort << "\n  #  permet_affichage_  3 " << "\n  #  (sur une ligne a part) ";
          break;
        default:
          std::cout << "\n Erreur on attendait un entier entre 0 et 6 !!, "
                    << "\n redonnez une bonne valeur"
                    << "\n ou taper f ou 0 pour arreter le programme"
                    << "\n le cas " << rep << " n'est pas encore traite !!, mais cela devrait ce faire sans tarder ";
      }
    }
    catch (...)
    {
      // The exception goes through this call first, so that a requested exit has a chance to be
      // passed on before the handler treats everything else as a wrong answer.
      RelanceSiSortie(false);
      std::cout << "\n Erreur on attendait un des mots cles proposés !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper f ou 0 pour sortir ";
    }
  }
  // Reached on a normal end of the menu; std::endl also flushes what has been written to the
  // command file.
  sort << "\n" << std::endl;
}
