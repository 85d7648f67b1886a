// Restart record, display, time-step changes and save decisions of the control parameters.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RepertoireTemporaire.h"
#include "KvTestSupport.h"
#include "control/ParaAlgoControle.h"
#include "frame/UtilLecture.h"

namespace
{
// Control parameters read from a command file holding the given sections.
void LireSections(ParaAlgoControle& p, const std::string& texte)
{
  // Declared first, so it is destroyed last, after the reader that works on calc.info.
  RepertoireTemporaire rep;
  // The added line break ends the last section, so callers pass their text without a trailing
  // newline.
  RepertoireTemporaire::Ecrire("calc.info", texte + "\nresultats\n");
  std::unique_ptr<UtilLecture> lec = Lecteur("calc");
  // The file is opened and a record loaded before the parameters are parsed from it. The capture
  // keeps what these calls print out of the test output.
  kvtest::CaptureCout([&] {
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
    p.Lecture_paraAlgoControle(*lec);
  });
}

// Returns the restart record as text, so that two sets of parameters can be compared without an
// accessor for each value. Case 1 gives the full record, case 2 the short one with the time, and
// case 3 a lone newline.
std::string Record(const ParaAlgoControle& p, int cas)
{
  std::ostringstream sort;
  p.Ecriture_base_info_Para(sort, cas);
  return sort.str();
}

// Parameters away from every default, with values that need all 17 digits.
const char* const kToutesSections =
    "controle\n"
    "SAUVEGARDE INTER_TEMPS 0.1 DERNIER_CALCUL\n"
    "DELTAt 0.0123456789012345678 FORCE_DELTAT_DU_.INFO\n"
    "DELTAtMAXI COEF_PASCRITIQUE 0.7\n"
    "DELTAtMINI COEF_PASCRITIQUE_DFC 0.3333333333333333\n"
    "ITERATIONS 41\nPRECISION 0.1\nPRECTEMPS 1e-9\nMAX_PUISSANCE 1e8\n"
    "NORME fonction_nD: fnorme\nCINEMATIQUE 1\nCONV_FORCEE 1\nMULTIPLICATEUR 3.5\n"
    "TEMPSFIN 2.0000000000000004\nMAXINCRE 1000\nMAX_ESSAI_INCRE 1200\nRESTART 12\nLINE_SEARCH\n"
    "VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR 0\nVARIATION_JACOBIEN_SUR_RAIDEUR 1\n"
    "VARIATION_VITESSE_DEFORMATION_SUR_RAIDEUR 1\n"
    "para_syteme_lineaire\nTYPE_MATRICE CREUSE_COMPRESSEE_LIGNE\nSYMETRIE_MATRICE 0\n"
    "TYPE_RESOLUTION GAUSS\nTYPE_PRECONDITIONNEMENT ICP\nNB_ITER_NONDIRECTE 44\nTOLERANCE 1e-11\n"
    "NB_VECT_RESTART 9\n"
    "MATRICE_S_SECONDAIRE_S_ CARREE FIN_TYPE_MAT_SECONDAIRES_\n"
    "TOLERANCE_S_SECONDAIRE_S_ 1e-6 0.30000000000000004 FIN_TOLERANCE_SECONDAIRES_\n"
    "OPTIMISATION_POINTEURS_ASSEMBLAGE 1\n"
    "para_pilotage_equi_global\nTYPE_DE_PILOTAGE AUCUN_PILOTAGE\nFACTEUR_DIMINUTION 2.1\n"
    "NB_ITER_POUR_BONNE_CONVERGENCE 7\nMAXI_VARIATION_DDL_POUR_CONVERGENCE 3\nCAS_PB_FCTND_CHARGE 2\n"
    "para_dedies_dynamique\nTYPE_CALCUL_MATRICE_MASSE MASSE_DIAG_COEF_VAR\nBULK_VISCOSITY 2\n"
    "COEFF_CARRE_TRACE 0.1\n"
    "para_affichage\nFREQUENCE_AFFICHAGE_INCREMENT -1\nFREQUENCE_SORTIE_FIL_DU_CALCUL 3\n"
    "NB_CHIFFRE_POUR_DOUBLE_ECRAN 5\n"
    "para_contact\nPENALISATION_PENETRATION FCT_ND_PENALISATION_PENETRATION f\n"
    "NB_MOY_GLISSANT 3\nNB_CHANGE_FRONTIERE_MAX 6\n"
    "NIVEAU_COMMENTAIRE_LESCONTACTS FCT_ND_NIVEAU_COMMENTAIRE_LESCONTACTS g\n"
    "FCT_ND_BASCUL_CONTACT_TYPE_4 h\nTANGENTIELLE_CONTACT_MAXI 0.1234567890123456789\n"
    "para_energie\nNB_INCR_CAL_ENERG 4\nAFFICHE_INCR_ENERGIE 1\n"
    "para_calculs_geometriques\nCAL_VOL_TOTAL_ENTRE_SURFACE_ET_PLANS_REF 1\n"
    "TYPE_CALNUM_INVERSION_METRIQUE LU_EQUILIBRE";

// Both objects start from the same defaults, so equal records show here that reading leaves the
// default markers unaltered. That a value is really restored is shown by the next test, where the
// reader starts from values other than those in the record.
TEST(ParaAlgoControleBaseInfo, DefaultsRoundTripWithMarkersIntact)
{
  ParaAlgoControle p;
  std::ostringstream sort;
  sort.precision(6);  // the writer must not depend on the caller's precision
  p.Ecriture_base_info_Para(sort, 1);
  ParaAlgoControle q;
  std::istringstream ent(sort.str());
  kvtest::CaptureCout([&] { q.Lecture_base_info_Para(ent, 1); });
  EXPECT_EQ(Record(q, 1), Record(p, 1));
  EXPECT_EQ(q.Coefficient_pas_critique_deltat(), ParaAlgoControle::coef_defaut_pa_critique);
  EXPECT_EQ(q.Coefficient_pas_critique_deltatmini(), -3333256794.);
  // The coefficients still hold their markers after the reading, so neither the step nor its
  // maximum counts as derived from the critical step. A marker changed in its last digits would
  // pass for a coefficient given by the user.
  EXPECT_FALSE(q.DeltatOuDeltatmaxDependantTempsCritique());
  EXPECT_EQ(q.Norme(), Deux_String("Residu/Reaction", "_"));
  EXPECT_EQ(q.Fct_nD_force_tangentielle_noeud_maxi(), "_");
  EXPECT_EQ(q.Facteur_diminution(), p.Facteur_diminution());
}

TEST(ParaAlgoControleBaseInfo, EveryValueSurvivesToTheLastDigit)
{
  ParaAlgoControle p;
  // The source has values far from the defaults while q starts from the defaults, so a value that
  // the reader skipped would show up as a difference between the two records.
  LireSections(p, kToutesSections);
  const std::string record = Record(p, 1);
  ParaAlgoControle q;
  std::istringstream ent(record);
  kvtest::CaptureCout([&] { q.Lecture_base_info_Para(ent, 1); });
  EXPECT_EQ(Record(q, 1), record);
  EXPECT_EQ(q.Deltat(), p.Deltat());
  // The nearest double above 2. Written with 16 significant digits it would come back as 2; 17
  // digits are enough to restore any double exactly, which is why exact comparison is used here.
  EXPECT_EQ(q.Tempsfin(), 2.0000000000000004);
  EXPECT_EQ(q.Coefficient_pas_critique_deltatmini(), 0.3333333333333333);
  EXPECT_EQ(q.Tolerance_secondaire(), (std::list<double>{1e-6, 0.30000000000000004}));
  EXPECT_EQ(q.Type_matrice_secondaire(), (std::list<Enum_matrice>{CARREE}));
  // When a function name is given instead of a number, the numeric member holds a fixed value,
  // -1e16 here and -1 for the comment level below. Number and name are both recorded, and both
  // have to come back.
  EXPECT_EQ(q.PenalisationPenetrationContact(), -1e16);
  EXPECT_EQ(q.Fct_nD_penalisationPenetration(), "f");
  EXPECT_EQ(q.Niveau_commentaire_LesContact(), -1);
  EXPECT_EQ(q.Fct_niveau_commentaire_LesContact(), "g");
  EXPECT_EQ(q.Nb_moy_glissant(), 3);
  EXPECT_EQ(q.NB_change_frontiere_max(), 6);
  EXPECT_EQ(q.TypeDePilotage(), AUCUN_PILOTAGE);
  EXPECT_EQ(q.Norme(), Deux_String("fonction_nD:", "fnorme"));
  EXPECT_EQ(q.Max_essai_incre(), 1200);
  // the labels of the record
  EXPECT_NE(record.find("typ_de_pilotage AUCUN_PILOTAGE\n"), std::string::npos);
  // The label in the record has no final S, unlike the keyword LESCONTACTS of the command file;
  // the two spellings are not interchangeable.
  EXPECT_NE(record.find("FCT_ND_NIVEAU_COMMENTAIRE_LESCONTACT g\n"), std::string::npos);
  // Blanks and line breaks are part of the expected text. Each list is written as a label, its
  // count, then its elements, and the tolerances follow the matrix types directly because the
  // lists between them, being empty, leave no trace.
  EXPECT_NE(record.find(" liste_pour_matrice_secondaire_ \n type_matrice_secondaire(s)_taille: 1 \n "
                        "CARREE \ntolerance_secondaire(s)_taille: 2 \n"),
            std::string::npos);
}

// Only lists that hold something are written, so the reader cannot tell an empty list from one
// that was not mentioned, and leaves its own content in place.
TEST(ParaAlgoControleBaseInfo, AbsentListsKeepTheReadersContent)
{
  ParaAlgoControle ecrit;
  LireSections(ecrit, "para_syteme_lineaire\nTOLERANCE_S_SECONDAIRE_S_ 1e-6 1e-8 FIN_TOLERANCE_SECONDAIRES_");
  ParaAlgoControle lu;
  // The reader starts with both lists filled. The tolerances {1} are replaced by the recorded
  // {1e-6, 1e-8}, not extended by them, while the restart counts {5, 6}, absent from the record,
  // stay.
  LireSections(lu, "para_syteme_lineaire\nNB_VECT_RESTART_S_SECONDAIRE_S_ 5 6 FIN_NB_VECT_RESTART_SECONDAIRES_\n"
                   "TOLERANCE_S_SECONDAIRE_S_ 1 FIN_TOLERANCE_SECONDAIRES_");
  std::istringstream ent(Record(ecrit, 1));
  kvtest::CaptureCout([&] { lu.Lecture_base_info_Para(ent, 1); });
  EXPECT_EQ(lu.Tolerance_secondaire(), (std::list<double>{1e-6, 1e-8}));
  EXPECT_EQ(lu.Nb_vect_restart_secondaire(), (std::list<int>{5, 6}));
}

TEST(ParaAlgoControleBaseInfo, UnknownWordInTheListBlockStopsTheRun)
{
  ParaAlgoControle p;
  std::string record = Record(p, 1);
  const std::string fin = " fin_liste_pour_matrice_secondaire_";
  // The stray word goes just before the closing label, where the reader expects either the label
  // of a list or the end of the block.
  record.insert(record.find(fin), " intrus ");
  std::istringstream ent(record);
  KV_EXPECT_STOP(p.Lecture_base_info_Para(ent, 1),
                 " on a lu: intrus et on ne sait pas quoi en faire !! ");
}

// A record that breaks off anywhere stops the run instead of leaving the rest of the
// parameters as they were.
TEST(ParaAlgoControleBaseInfo, ARecordThatBreaksOffStopsTheRun)
{
  ParaAlgoControle p;
  LireSections(p, kToutesSections);
  std::istringstream flot(Record(p, 1));
  std::vector<std::string> mots;
  for (std::string mot; flot >> mot;)
    mots.push_back(mot);
  ASSERT_GT(mots.size(), 200u);
  std::string debut;
  // Tries each proper prefix of the record. The word is appended after the check, so the first
  // round reads an empty text and the last one lacks only the final word: for the words a b c, the
  // texts are nothing, "a" and "a b". The complete record, which must not stop, is never tried
  // here.
  for (size_t k = 0; k < mots.size(); ++k)
  {
    ParaAlgoControle q;
    std::istringstream ent(debut);
    // Only the start of the message is compared, since the label it goes on to name depends on
    // where the record was cut.
    KV_EXPECT_STOP(q.Lecture_base_info_Para(ent, 1), "\n ParaAlgoControle::Lecture_base_info_Para(.. ");
    debut += mots[k] + " ";
  }
  // cut before a value: the message names its label
  const std::string record = Record(p, 1);
  for (const std::string label : {"maxi_d'iteration_pour_converger", "****info_temps", "type_de_matrice",
                                   "typ_de_pilotage", "FCT_ND_PENALISATION_PENETRATION",
                                   "TYPE_CALNUM_INVERSION_METRIQUE"})
  {
    // Keeps the text up to and including the label, so that the label is recognised and its value
    // is what is missing.
    std::istringstream ent(record.substr(0, record.find(label) + label.size()));
    ParaAlgoControle q;
    KV_EXPECT_STOP(q.Lecture_base_info_Para(ent, 1),
                   std::string("erreur en lecture des parametres de controle: lecture impossible de ") + label);
  }
  // With nothing but blank space, the very first label of the record is the one reported.
  ParaAlgoControle vide;
  std::istringstream rien("\n");
  KV_EXPECT_STOP(vide.Lecture_base_info_Para(rien, 1), "lecture impossible de PARAMETRES_DU_CALCUL_:");
  // the short record too
  ParaAlgoControle q;
  std::istringstream court("\n temps_courant ");
  KV_EXPECT_STOP(q.Lecture_base_info_Para(court, 2), "lecture impossible de temps_courant");
}

// A value that is not what its label holds, or a list count beyond what a list can hold,
// stops the run naming the label.
TEST(ParaAlgoControleBaseInfo, AnUnreadableValueStopsNamingItsLabel)
{
  ParaAlgoControle p;
  LireSections(p, kToutesSections);
  const std::string record = Record(p, 1);
  // Each case replaces one fragment of a valid record, ancien, with a damaged one, nouveau, and
  // expects message in the stop.
  struct Cas
  {
    const char* ancien;
    const char* nouveau;
    const char* message;
  };
  // An integer is refused in exponent form, with decimals, or beyond the int range: 4000000000
  // exceeds 2147483647. Reals refuse nan and a decimal comma, and the line search flag refuses 2.
  // A list count is checked before its elements are used, so 2000000000 and -1 are reported as
  // sizes. A count of 3 for two tolerances passes that check, then takes the closing label as
  // element 3. The last case looks for 1e-6 as 17 digits print it, and the trailing x spoils the
  // whole word.
  const Cas cas[] = {
      {"maxi_d'iteration_pour_converger 41\n", "maxi_d'iteration_pour_converger 1e12\n",
       "lecture impossible de maxi_d'iteration_pour_converger,"},
      {"maxi_d'iteration_pour_converger 41\n", "maxi_d'iteration_pour_converger 4000000000\n",
       "lecture impossible de maxi_d'iteration_pour_converger,"},
      {"precision_de_la_convergence 0.10000000000000001\n", "precision_de_la_convergence nan\n",
       "lecture impossible de precision_de_la_convergence,"},
      {"precision_de_la_convergence 0.10000000000000001\n", "precision_de_la_convergence 0,1\n",
       "lecture impossible de precision_de_la_convergence,"},
      {"utilisation_du_line_search  1\n", "utilisation_du_line_search  2\n",
       "lecture impossible de utilisation_du_line_search,"},
      {"nb_vecteur_restart 9\n", "nb_vecteur_restart x\n", "lecture impossible de nb_vecteur_restart,"},
      {"NB_MOY_GLISSANT 3\n", "NB_MOY_GLISSANT 3.5\n", "lecture impossible de NB_MOY_GLISSANT,"},
      {"tolerance_secondaire(s)_taille: 2 \n", "tolerance_secondaire(s)_taille: 2000000000 \n",
       "taille incorrecte 2000000000 pour tolerance_secondaire(s)_taille:"},
      {"tolerance_secondaire(s)_taille: 2 \n", "tolerance_secondaire(s)_taille: -1 \n",
       "taille incorrecte -1 pour tolerance_secondaire(s)_taille:"},
      {"tolerance_secondaire(s)_taille: 2 \n", "tolerance_secondaire(s)_taille: 3 \n",
       "lecture impossible de tolerance_secondaire(s)_taille: (element 3: \"fin_liste_pour_matrice_secondaire_\")"},
      {" 9.9999999999999995e-07 ", " 1e-6x ", "lecture impossible de tolerance_secondaire(s)_taille: (element 1: \"1e-6x\")"},
  };
  for (const Cas& c : cas)
  {
    // Works on a fresh copy, so each case carries a single damaged value.
    std::string abime = record;
    const size_t pos = abime.find(c.ancien);
    // If the layout of the record changes, the case fails here with the record printed, rather
    // than later as a stop that did not happen.
    ASSERT_NE(pos, std::string::npos) << c.ancien << "\n" << record;
    abime.replace(pos, std::string(c.ancien).size(), c.nouveau);
    ParaAlgoControle q;
    std::istringstream ent(abime);
    KV_EXPECT_STOP(q.Lecture_base_info_Para(ent, 1), c.message);
  }
}

// The list block bounds its counts by what a single command-file record can hold: the
// longest list such a record gives reads back.
TEST(ParaAlgoControleBaseInfo, TheLongestListOfARecordReadsBack)
{
  std::string liste;
  // Two characters per element, a blank and one digit, is the shortest form possible, so a record
  // of given length holds the most elements this way: 1214 of them take 2428 characters.
  for (int i = 0; i < 1214; ++i)
    liste += " 1";
  ParaAlgoControle p;
  LireSections(p, "para_syteme_lineaire\nNB_ITER_NONDIRECTE_S_SECONDAIRE_S_" + liste +
                      " FIN_NB_ITER_NONDIRECTE_SECONDAIRES_");
  // Checked before the round trip: if the command-file reading had dropped elements, the final
  // comparison would only be between two shortened lists.
  ASSERT_EQ(p.Nb_iter_nondirecte_secondaire().size(), 1214u);
  ParaAlgoControle q;
  std::istringstream ent(Record(p, 1));
  kvtest::CaptureCout([&] { q.Lecture_base_info_Para(ent, 1); });
  EXPECT_EQ(q.Nb_iter_nondirecte_secondaire(), p.Nb_iter_nondirecte_secondaire());
}

TEST(ParaAlgoControleBaseInfo, ShortRecordAndOtherCases)
{
  ParaAlgoControle p;
  p.Modif_temps(2.5, 0.2);
  // Taken before q changes the time, because part of the time data is shared between all the
  // parameter objects.
  const std::string court = Record(p, 2);
  EXPECT_EQ(Record(p, 3), "\n");

  ParaAlgoControle q;
  q.Modif_temps(0., 0.05);
  std::istringstream ent(court);
  q.Lecture_base_info_Para(ent, 2);
  // Called on the class, without an object: this is the time shared by all. Reading the short
  // record has to update it as well as the time held for q. The increment stays at the 0.05 set
  // through q, and not the 0.2 of the writer, since the short record does not carry it.
  const VariablesTemps& t = ParaAlgoControle::Variables_de_temps();
  EXPECT_EQ(q.Variables_de_temps_specifiques_algo().TempsCourant(), 2.5);
  EXPECT_EQ(t.TempsCourant(), 2.5);
  EXPECT_EQ(t.IncreTempsCourant(), 0.05);

  // Case 3 must consume nothing. The whole of 123 can still be extracted afterwards; had the
  // reader taken it, reste would not be 123.
  std::istringstream rien("123");
  q.Lecture_base_info_Para(rien, 3);
  int reste = 0;
  rien >> reste;
  EXPECT_EQ(reste, 123);
}

TEST(ParaAlgoControleBaseInfo, ForcedStepActsOnTheFirstShortRecordOnly)
{
  ParaAlgoControle p;
  LireSections(p, "controle\nDELTAt 0.01 FORCE_DELTAT_DU_.INFO\nRESTART 12");
  ParaAlgoControle ancien;
  // Stands for the earlier run: its time of 3 has to reach p, its step of 0.5 must not.
  ancien.Modif_temps(3., 0.5);
  const std::string court = Record(ancien, 2);
  // the short record carries the time only; the step comes from the full record
  std::istringstream un(court);
  p.Lecture_base_info_Para(un, 2);
  EXPECT_EQ(p.Deltat(), 0.01);
  // Reading the short record clears the flag, which is what limits the forcing to the first one.
  EXPECT_FALSE(p.Force_deltat_du_point_info());
  EXPECT_EQ(p.Variables_de_temps_specifiques_algo().TempsCourant(), 3.);
}

TEST(ParaAlgoControleAffiche, DefaultDisplay)
{
  ParaAlgoControle p;
  const std::string out = kvtest::CaptureCout([&] { p.Affiche(); });
  // Each fragment is searched on its own, so their relative order is not checked, but the text
  // inside each is exact, including labels that run straight into their value, such as
  // ASSEMBLAGE0.
  const char* const lignes[] = {
      "\n  parametres de controle de l'algorithmes \n",
      "maxi d'iteration pour converger  = 100\n",
      "type de norme de convergence     = Residu/Reaction _ \n",
      "nb vecteur restart 32\nOPTIMISATION_POINTEURS_ASSEMBLAGE0\n",
      "typ_de_pilotage PILOTAGE_BASIQUE\n",
      "type de matrice BANDE_SYMETRIQUE \n",
      "PENALISATION_PENETRATION 0.1FCT_ND_PENALISATION_PENETRATION_\n",
      "NB_MOY_GLISSANT 1\nNB_CHANGE_FRONTIERE_MAX 4\n",
      "PARAMETRES_ENERGIES:\nNB_INCR_CAL_ENERG 1\nAFFICHE_INCR_ENERGIE 0\n",
      "TYPE_CALNUM_INVERSION_METRIQUE CRAMER \n",
      "temps courant                    = 0\n",
  };
  for (const char* l : lignes)
    EXPECT_NE(out.find(l), std::string::npos) << l << "\nprinted: " << out;
  // With default values there is no coefficient of the critical step to show, so its label must
  // not appear at all.
  EXPECT_EQ(out.find("coef_pas_critique_deltat"), std::string::npos);
}

TEST(ParaAlgoControleAffiche, SecondaryListsAreShown)
{
  ParaAlgoControle p;
  LireSections(p, "para_syteme_lineaire\nTOLERANCE_S_SECONDAIRE_S_ 1e-6 1e-8 FIN_TOLERANCE_SECONDAIRES_");
  const std::string out = kvtest::CaptureCout([&] { p.Affiche(); });
  // The fragment spans the lines before and after the list, which fixes its place and shows that
  // the other, empty secondary lists print nothing. The values use the short display form, 1e-06,
  // not the 17 digits of the record.
  EXPECT_NE(out.find("nb vecteur restart 32\ntolerance_secondaire(s)_taille: 2 \n 1e-06 1e-08\n"
                     "OPTIMISATION_POINTEURS_ASSEMBLAGE0\n"),
            std::string::npos)
      << out;
}

TEST(ParaAlgoControleDecisions, SaveModes)
{
  struct Cas
  {
    const char* record;
    int incre;
    double temps;  // current time; the previous save was at 1
    bool dernier;
    bool attendu;
  };
  // An interval n in increments saves when the increment is a multiple of n: with 3, increments 0
  // and 6 are saved and 4 is not, even as the last one. An interval in time needs strictly more
  // than its length since the previous save: 1.5 - 1 equals 0.5 and is refused, 1.75 - 1 is
  // accepted. Zero and negative intervals turn periodic saving off. With DERNIER_CALCUL added
  // either condition is enough, so increment 4 is saved if it is the last, and 6 in any case.
  const Cas cas[] = {
      {"SAUVEGARDE 3", 0, 1., false, true},
      {"SAUVEGARDE 3", 6, 1., false, true},
      {"SAUVEGARDE 3", 4, 1., true, false},
      {"SAUVEGARDE 2.7", 4, 1., false, true},  // acts as 2
      {"SAUVEGARDE 0", 4, 1., true, false},
      {"SAUVEGARDE INTER_TEMPS 0.5", 1, 1.5, false, false},  // exactly the interval: not yet
      {"SAUVEGARDE INTER_TEMPS 0.5", 1, 1.75, false, true},
      {"SAUVEGARDE INTER_TEMPS -1", 1, 9., true, false},
      {"SAUVEGARDE DERNIER_CALCUL", 3, 1., false, false},
      {"SAUVEGARDE DERNIER_CALCUL", 3, 1., true, true},
      {"SAUVEGARDE INTER_INCREMENT 3 DERNIER_CALCUL", 4, 1., true, true},
      {"SAUVEGARDE INTER_INCREMENT 3 DERNIER_CALCUL", 6, 1., false, true},
      {"SAUVEGARDE INTER_INCREMENT -3 DERNIER_CALCUL", 6, 1., false, false},
      {"SAUVEGARDE INTER_TEMPS 0.5 DERNIER_CALCUL", 1, 1.2, true, true},
      {"SAUVEGARDE INTER_TEMPS 0.5 DERNIER_CALCUL", 1, 1.2, false, false},
  };
  for (const Cas& c : cas)
  {
    ParaAlgoControle p;
    LireSections(p, std::string("controle\n") + c.record);
    p.Modif_Temps(c.temps);
    // The second argument is the time of the previous save, so the elapsed time is c.temps - 1.
    EXPECT_EQ(p.SauvegardeAutorisee(c.incre, 1., c.dernier), c.attendu)
        << c.record << " incre " << c.incre << " t " << c.temps << " dernier " << c.dernier;
  }
}

TEST(ParaAlgoControleDecisions, IncrementDisplayAndOutputDuringCalculation)
{
  ParaAlgoControle p;
  // A display frequency of -1 follows the save frequency, here 3: increment 6 is shown and 4 is
  // not.
  LireSections(p, "controle\nSAUVEGARDE 3\npara_affichage\nFREQUENCE_AFFICHAGE_INCREMENT -1");
  EXPECT_TRUE(p.Vrai_commande_sortie(6, 0.));
  EXPECT_FALSE(p.Vrai_commande_sortie(4, 0.));
  ParaAlgoControle q;
  LireSections(q, "para_affichage\nFREQUENCE_AFFICHAGE_INCREMENT 0");
  // Frequency 0 turns the display off, even at increment 0, which is a multiple of any other
  // frequency.
  EXPECT_FALSE(q.Vrai_commande_sortie(0, 0.));
  ParaAlgoControle r;
  LireSections(r, "para_affichage\nFREQUENCE_AFFICHAGE_INCREMENT 2");
  EXPECT_TRUE(r.Vrai_commande_sortie(4, 0.));
  EXPECT_FALSE(r.Vrai_commande_sortie(5, 0.));

  // defaults: the results are written at the last increment only
  ParaAlgoControle d;
  EXPECT_FALSE(d.SauvegardeFilCalculAutorisee(5, 0., false));
  EXPECT_TRUE(d.SauvegardeFilCalculAutorisee(7, 0., true));
  ParaAlgoControle s;
  LireSections(s, "para_affichage\nFREQUENCE_SORTIE_FIL_DU_CALCUL 2");
  EXPECT_TRUE(s.SauvegardeFilCalculAutorisee(4, 0., false));
  EXPECT_FALSE(s.SauvegardeFilCalculAutorisee(5, 0., false));
  ParaAlgoControle t;
  LireSections(t, "para_affichage\nFREQUENCE_SORTIE_FIL_DU_CALCUL INTER_TEMPS 0.25");
  t.Modif_Temps(1.3);
  // Same rule as for saves in time: 1.3 - 1 is about 0.3, above 0.25, while 1.3 - 1.1 is about 0.2
  // and is not enough.
  EXPECT_TRUE(t.SauvegardeFilCalculAutorisee(1, 1., false));
  EXPECT_FALSE(t.SauvegardeFilCalculAutorisee(1, 1.1, false));
  ParaAlgoControle u;
  LireSections(u, "para_affichage\nFREQUENCE_SORTIE_FIL_DU_CALCUL DERNIER_CALCUL");
  // In this mode increment 0 gets no special treatment; only the flag of the last increment
  // counts.
  EXPECT_FALSE(u.SauvegardeFilCalculAutorisee(0, 0., false));
  EXPECT_TRUE(u.SauvegardeFilCalculAutorisee(0, 0., true));
}

TEST(ParaAlgoControleDecisions, IntervalBelowOneRestoredFromARecordSavesEveryIncrement)
{
  // a record written by hand with 0.5 in increments: no division by zero
  ParaAlgoControle p;
  std::string record = Record(p, 1);
  // Holds the default value with the label. If either changed, find would return npos and replace
  // would throw, so the test cannot pass on an unmodified record.
  const std::string label = "frequence_de_sauvegarde 1\n";
  record.replace(record.find(label), label.size(), "frequence_de_sauvegarde 0.5\n");
  std::istringstream ent(record);
  kvtest::CaptureCout([&] { p.Lecture_base_info_Para(ent, 1); });
  // Cut to a whole number 0.5 would be 0, which in a command file means no save. Here it acts as
  // an interval of 1, so increment 7 is saved.
  EXPECT_TRUE(p.SauvegardeAutorisee(7, 0., false));
}

TEST(ParaAlgoControleDecisions, HugeIntervalRestoredFromARecordIsNeverReached)
{
  // beyond the largest int, the count of increments is that int: no save but at increment 0
  ParaAlgoControle p;
  std::string record = Record(p, 1);
  const std::string label = "frequence_de_sauvegarde 1\n";
  // Converting 1e10 directly to a 32-bit int is undefined in C++, hence the need for a limit
  // before the conversion.
  record.replace(record.find(label), label.size(), "frequence_de_sauvegarde 1e10\n");
  std::istringstream ent(record);
  kvtest::CaptureCout([&] { p.Lecture_base_info_Para(ent, 1); });
  EXPECT_TRUE(p.SauvegardeAutorisee(0, 0., false));
  for (int incre : {1, 7, 1000000})
    EXPECT_FALSE(p.SauvegardeAutorisee(incre, 0., false)) << incre;
}

TEST(ParaAlgoControleTemps, StepWithinBounds)
{
  ParaAlgoControle p;
  LireSections(p, "controle\nDELTAt 0.1\nDELTAtMAXI 0.5\nDELTAtMINI 0.01");
  // Both bounds are accepted values. The result is 0 when the step is taken, 1 when it is above
  // the maximum and -1 when it is below the minimum; a refused step changes nothing, so after 0.6
  // the step is still 0.01.
  EXPECT_EQ(p.Modif_Deltat(0.5), 0);
  EXPECT_EQ(p.Deltat(), 0.5);
  EXPECT_EQ(p.Modif_Deltat(0.01), 0);
  EXPECT_EQ(p.Modif_Deltat(0.6), 1);
  EXPECT_EQ(p.Deltat(), 0.01);
  EXPECT_EQ(p.Modif_Deltat(0.001), -1);
  EXPECT_EQ(ParaAlgoControle::Variables_de_temps().IncreTempsCourant(), 0.01);

  double dt = 0.2;
  // A value within the bounds is only approved: the call returns false and the current step stays
  // 0.01, not 0.2. Outside the bounds, the argument and the current step are both set to the
  // nearest bound, so 0.9 gives 0.5 for both.
  EXPECT_FALSE(p.Modif_Detat_dans_borne(dt));
  EXPECT_EQ(p.Deltat(), 0.01);
  dt = 0.9;
  EXPECT_TRUE(p.Modif_Detat_dans_borne(dt));
  EXPECT_EQ(dt, 0.5);
  EXPECT_EQ(p.Deltat(), 0.5);
  dt = 0.001;
  EXPECT_TRUE(p.Modif_Detat_dans_borne(dt));
  EXPECT_EQ(dt, 0.01);
  EXPECT_EQ(ParaAlgoControle::Variables_de_temps().IncreTempsCourant(), 0.01);
}

TEST(ParaAlgoControleTemps, StepFromTheCriticalSteps)
{
  ParaAlgoControle p;
  LireSections(p, "controle\nDELTAtMAXI COEF_PASCRITIQUE_DFC 2");
  // The second argument is the critical step used by the DFC coefficients, the first the one used
  // by the others. The maximum becomes 2 * 0.3 = 0.6, yet the result is false, because it reports
  // a change of the step itself, which stays at 1.
  EXPECT_FALSE(p.Modif_Deltat_DeltatMaxi(0.1, 0.3));
  EXPECT_EQ(p.Deltatmaxi(), 0.6);
  EXPECT_EQ(p.Deltat(), 1.);

  ParaAlgoControle q;
  LireSections(q, "controle\nDELTAt COEF_PASCRITIQUE 0.5\nDELTAtMINI COEF_PASCRITIQUE 0.1");
  EXPECT_TRUE(q.Modif_Deltat_DeltatMaxi(0.2, 0.3));
  // The step is kept 1e-16 under the product, while the minimum below takes its product as it is.
  // The comparisons are exact, so the expected values are written as products: 0.1 * 0.2 in
  // doubles is not the same number as 0.02.
  EXPECT_EQ(q.Deltat(), 0.5 * 0.2 - 1e-16);
  EXPECT_EQ(q.Deltatmini(), 0.1 * 0.2);
  EXPECT_EQ(q.Deltatmaxi(), 1.);

  // a coefficient given as the marker itself counts as not given
  ParaAlgoControle r;
  LireSections(r, "controle\nDELTAt COEF_PASCRITIQUE 0.853247689523");
  // With no coefficient in effect there is nothing to derive from the critical steps, hence false.
  EXPECT_FALSE(r.Modif_Deltat_DeltatMaxi(0.2, 0.3));
}
}  // namespace
