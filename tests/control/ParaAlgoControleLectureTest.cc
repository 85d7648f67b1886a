// Reading of the control sections: every keyword, defaults, errors.

#include <cmath>
#include <fstream>
#include <limits>
#include <list>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "RepertoireTemporaire.h"
#include "KvTestSupport.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"

namespace
{
// Command files are written from short texts and read by Lecture_paraAlgoControle, and the tests
// compare the getters, the print and the exception code with what the text asks for. Preparer
// writes the file, opens it and loads the first record; Lire then reads and returns the print,
// while CodeErreur also catches the reading exception and returns its code. The reader stays in
// lec after the call, so a test can look at the record on which the reading stopped. Most tests
// use new parameter objects for separate cases, but the time variables are partly shared between
// objects, and some tests check that sharing.
class LectureControle : public ::testing::Test
{
 protected:
  // Writes the sections into a command file closed by "resultats", positions the reader on
  // its first record and reads; returns what was printed.
  std::string Lire(ParaAlgoControle& p, const std::string& texte)
  {
    // The print of the opening is swallowed in Preparer, so the text returned comes from the
    // section reader alone.
    Preparer(texte);
    return kvtest::CaptureCout([&] { p.Lecture_paraAlgoControle(*lec); });
  }
  // Must run before any reading: it replaces the reader left by the previous call and loads the
  // first record, from which Lecture_paraAlgoControle starts.
  void Preparer(const std::string& texte)
  {
    // "resultats" belongs to no control section and ends the reading without an error; without it
    // the reader would run into the end of the file, which raises an exception.
    RepertoireTemporaire::Ecrire("calc.info", texte + "\nresultats\nfin_du_fichier\n");
    lec = Lecteur("calc");
    // Captures until the end of the function, so the opening and the first record are both
    // covered.
    kvtest::CoutCapture capture;
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
  }
  // Code of the reading exception thrown, 0 when none; out receives the print.
  int CodeErreur(ParaAlgoControle& p, const std::string& texte, std::string& out)
  {
    Preparer(texte);
    int code = 0;
    // The exception is caught inside the captured call, so that the message printed before the
    // throw still reaches out.
    out = kvtest::CaptureCout([&] {
      try
      {
        p.Lecture_paraAlgoControle(*lec);
      }
      catch (UtilLecture::ErrNouvelleDonnee& e)
      {
        // In these tests -1 stands for a refused record and 1 for the end of the command file.
        code = e.code;
      }
    });
    return code;
  }
  RepertoireTemporaire rep;
  // Kept after the reading: ligne_filtree then tells which record ended it.
  std::unique_ptr<UtilLecture> lec;
};

// These values are the reference for the other tests: a parameter not named in a text must still
// hold the one given here.
TEST(ParaAlgoControleDefauts, FreshObjectHoldsTheDefaults)
{
  ParaAlgoControle p;
  EXPECT_EQ(p.Iterations(), 100);
  // The two shares come from the 100 iterations: a quarter, 25, and a half, 50.
  EXPECT_EQ(p.Nb_iter_pour_bonne_convergence(), 25);
  EXPECT_EQ(p.Nb_iter_pour_mauvaise_convergence(), 50);
  EXPECT_EQ(p.Maxincre(), 400);
  // Equal to Maxincre, which it follows as long as it is not given itself.
  EXPECT_EQ(p.Max_essai_incre(), 400);
  EXPECT_EQ(p.Type_Matrice(), BANDE_SYMETRIQUE);
  EXPECT_EQ(p.Type_resolution(), CHOLESKY);
  EXPECT_EQ(p.Type_preconditionnement(), DIAGONAL);
  EXPECT_EQ(p.Type_calnum_inversion_metrique(), CRAMER);
  // The second name is "_" when no function is attached to the norm; the contact functions use the
  // same mark.
  EXPECT_EQ(p.Norme(), Deux_String("Residu/Reaction", "_"));
  EXPECT_DOUBLE_EQ(p.Precision(), 0.001);
  // An exact comparison is possible because both sides are the same square root in double
  // precision.
  EXPECT_EQ(p.Facteur_diminution(), std::sqrt(3.));
  EXPECT_EQ(p.Facteur_augmentation(), std::sqrt(2.));
  EXPECT_EQ(p.TypeDePilotage(), PILOTAGE_BASIQUE);
  EXPECT_EQ(p.Type_calcul_masse(), MASSE_DIAG_COEF_EGAUX);
  EXPECT_EQ(p.Coefficient_pas_critique_deltat(), ParaAlgoControle::coef_defaut_pa_critique);
  EXPECT_EQ(p.Coefficient_pas_critique_deltatmini(), -3333256794.);
  EXPECT_FALSE(p.DeltatOuDeltatmaxDependantTempsCritique());
  EXPECT_TRUE(p.Sauvegarde());
  EXPECT_FALSE(p.Sortie_fil_calcul());
  // The same value is stored when the record FREQUENCE_SORTIE_FIL_DU_CALCUL gives 0.
  EXPECT_EQ(p.Valeur_sortie_fil_calcul(), -1000000.);
  EXPECT_EQ(p.DistanceMaxiAuPtProjete(), 1e10);
  EXPECT_EQ(p.Rapport_Extra_boite_mini_prelocalisation(), 0.001);
  EXPECT_EQ(p.NB_change_frontiere_max(), 4);
  EXPECT_EQ(p.Fct_nD_penalisationPenetration(), "_");
  EXPECT_EQ(p.CoefsBulk().un, 1.5);
  EXPECT_EQ(p.CoefsBulk().deux, 0.06);
  EXPECT_EQ(p.Deltat(), 1.);
  EXPECT_EQ(p.Deltatmaxi(), 1.);
  EXPECT_EQ(p.Deltatmini(), 0.);
  EXPECT_EQ(p.Tempsfin(), 1.);
  EXPECT_EQ(p.Prectemps(), 1e-12);
  // The addresses are compared: ParaGlob must point to the shared time variables themselves, so
  // that a change of time is seen from both sides.
  EXPECT_EQ(ParaGlob::Variables_de_temps(), &ParaAlgoControle::Variables_de_temps());
}

// Two sets of time variables are at work: the static one shared by the objects and the one each
// object owns. Building an object puts the shared step back to its default but leaves the shared
// current time, so a calculation in progress does not jump back to 0.
TEST(ParaAlgoControleDefauts, ConstructionResetsSharedBoundsButKeepsCurrentTime)
{
  ParaAlgoControle a;
  // Sets the time to 2.5 and the step to 0.3. After b is built the time is still 2.5, while the
  // step is 1 again.
  a.Modif_temps(2.5, 0.3);
  ParaAlgoControle b;
  const VariablesTemps& t = ParaAlgoControle::Variables_de_temps();
  EXPECT_EQ(t.TempsCourant(), 2.5);
  EXPECT_EQ(t.IncreTempsCourant(), 1.);
  // The time owned by the new object starts at 0, whatever the shared time is.
  EXPECT_EQ(b.Variables_de_temps_specifiques_algo().TempsCourant(), 0.);
  // a copy has its own time variables
  ParaAlgoControle c(a);
  // Moves the time of the copy to 7; the original must stay at 2.5, which would fail if the copy
  // shared its time variables.
  c.Modif_Temps(7.);
  EXPECT_EQ(a.Variables_de_temps_specifiques_algo().TempsCourant(), 2.5);
  EXPECT_EQ(c.Variables_de_temps_specifiques_algo().TempsCourant(), 7.);
}

TEST_F(LectureControle, EveryKeywordOfControle)
{
  ParaAlgoControle p;
  // The values differ from the defaults wherever a default is known from the test above, so a
  // keyword that is ignored shows up as a failed comparison.
  Lire(p,
       "controle\n"
       "SAUVEGARDE INTER_TEMPS 0.1 DERNIER_CALCUL\n"
       "DELTAt 0.01 FORCE_DELTAT_DU_.INFO\n"
       "DELTAtMAXI 0.5\n"
       "DELTAtMINI 0.001\n"
       "ITERATIONS 40\n"
       "PRECISION 1e-5\n"
       "PRECTEMPS 1e-9\n"
       "MAX_PUISSANCE 1e8\n"
       "NORME fonction_nD: f1\n"
       "CINEMATIQUE 1\n"
       "CONV_FORCEE 2\n"
       "MULTIPLICATEUR 3.5\n"
       "TEMPSFIN 12\n"
       "MAXINCRE 1000\n"
       "RESTART 3\n"
       "LINE_SEARCH\n"
       "VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR 0\n"
       "VARIATION_JACOBIEN_SUR_RAIDEUR 1\n"
       "VARIATION_VITESSE_DEFORMATION_SUR_RAIDEUR 1");
  // Mode 5 is the pair of an interval in time and the last calculation.
  EXPECT_EQ(p.CasDeGestion_de_sauvegarde(), 5);
  EXPECT_EQ(p.Intervalle_sauvegarde(), 0.1);
  EXPECT_EQ(p.Deltat(), 0.01);
  // A step read from the file goes to the shared time variables as well as to the object; the
  // final time below does the same.
  EXPECT_EQ(ParaAlgoControle::Variables_de_temps().IncreTempsCourant(), 0.01);
  EXPECT_TRUE(p.Force_deltat_du_point_info());
  EXPECT_EQ(p.Deltatmaxi(), 0.5);
  EXPECT_EQ(p.Deltatmini(), 0.001);
  EXPECT_EQ(p.Iterations(), 40);
  // ITERATIONS 40 moves both shares along: 40 / 4 = 10 and 40 / 2 = 20.
  EXPECT_EQ(p.Nb_iter_pour_bonne_convergence(), 10);
  EXPECT_EQ(p.Nb_iter_pour_mauvaise_convergence(), 20);
  EXPECT_EQ(p.Precision(), 1e-5);
  EXPECT_EQ(p.Prectemps(), 1e-9);
  EXPECT_EQ(p.Max_puissance(), 1e8);
  EXPECT_EQ(p.Norme(), Deux_String("fonction_nD:", "f1"));
  EXPECT_TRUE(p.Cinematique());
  // The record gives 2, and a number other than 0 counts as true.
  EXPECT_TRUE(p.Conv_forcee());
  EXPECT_EQ(p.Multiplicateur(), 3.5);
  EXPECT_EQ(p.Tempsfin(), 12.);
  EXPECT_EQ(ParaAlgoControle::Variables_de_temps().Tempsfin(), 12.);
  EXPECT_EQ(p.Maxincre(), 1000);
  // MAX_ESSAI_INCRE is not in the text, so it takes the 1000 of MAXINCRE.
  EXPECT_EQ(p.Max_essai_incre(), 1000);
  EXPECT_EQ(p.Restart(), 3);
  // The keyword stands alone in the record, and its presence turns the search on.
  EXPECT_TRUE(p.Line_search());
  EXPECT_FALSE(p.Var_charge_externe());
  EXPECT_TRUE(p.Var_jacobien());
  EXPECT_TRUE(p.Var_D());
  // The record that ends the sections is left loaded, ready for whoever reads next.
  EXPECT_EQ(lec->ligne_filtree, "resultats");
}

TEST_F(LectureControle, SaveRecordForms)
{
  struct Cas
  {
    const char* record;
    int mode;
    double intervalle;
  };
  // The modes are 1 for increments, 2 for time, 3 for the last calculation, 4 for increments and
  // last, 5 for time and last. A bare number means increments, so "SAUVEGARDE 5" equals
  // "INTER_INCREMENT 5". DERNIER_CALCUL alone leaves the interval at its default 1. Zero and
  // negative intervals are kept as read, whereas 0.5 is a reading error.
  const Cas cas[] = {
      {"SAUVEGARDE 5", 1, 5.},
      {"SAUVEGARDE INTER_INCREMENT 5", 1, 5.},
      {"SAUVEGARDE DERNIER_CALCUL", 3, 1.},
      {"SAUVEGARDE INTER_TEMPS 0.1", 2, 0.1},
      {"SAUVEGARDE INTER_TEMPS 0.1 DERNIER_CALCUL", 5, 0.1},
      {"SAUVEGARDE INTER_INCREMENT 3 DERNIER_CALCUL", 4, 3.},
      {"SAUVEGARDE 0", 1, 0.},
      {"SAUVEGARDE -2", 1, -2.},
  };
  for (const Cas& c : cas)
  {
    // A new object for each record, so that the interval of one case cannot pass for the default
    // of the next.
    ParaAlgoControle p;
    Lire(p, std::string("controle\n") + c.record);
    EXPECT_EQ(p.CasDeGestion_de_sauvegarde(), c.mode) << c.record;
    EXPECT_EQ(p.Intervalle_sauvegarde(), c.intervalle) << c.record;
  }
}

TEST_F(LectureControle, StepRecordForms)
{
  ParaAlgoControle p;
  // A coefficient of the critical step is stored beside the step and does not replace it: Deltat
  // stays at 1. The word ending in _DFC sets the type flag in addition to the coefficient.
  Lire(p, "controle\nDELTAt COEF_PASCRITIQUE 0.5\nDELTAtMAXI COEF_PASCRITIQUE_DFC 2\n");
  EXPECT_EQ(p.Coefficient_pas_critique_deltat(), 0.5);
  EXPECT_FALSE(p.TypeDFC_pas_critique_deltat());
  EXPECT_EQ(p.Deltat(), 1.);
  EXPECT_EQ(p.Coefficient_pas_critique_deltatmaxi(), 2.);
  EXPECT_TRUE(p.TypeDFC_pas_critique_deltatmaxi());
  // True as soon as DELTAt or DELTAtMAXI is given through a coefficient. The last case below shows
  // that a coefficient on DELTAtMINI does not count.
  EXPECT_TRUE(p.DeltatOuDeltatmaxDependantTempsCritique());
  EXPECT_FALSE(p.Force_deltat_du_point_info());

  ParaAlgoControle q;
  // The second DELTAt record replaces the first one entirely: the step becomes 0.02 and the
  // forcing is off again because its word is not repeated.
  Lire(q, "controle\nDELTAt 0.01 FORCE_DELTAT_DU_.INFO\nDELTAt 0.02\n");
  EXPECT_EQ(q.Deltat(), 0.02);
  EXPECT_FALSE(q.Force_deltat_du_point_info());

  ParaAlgoControle r;
  Lire(r, "controle\nDELTAtMINI COEF_PASCRITIQUE 0.1\n");
  EXPECT_EQ(r.Coefficient_pas_critique_deltatmini(), 0.1);
  EXPECT_FALSE(r.DeltatOuDeltatmaxDependantTempsCritique());
}

TEST_F(LectureControle, DeltatMaxiGivenInAnyOfItsForms)
{
  // Each text with the answer expected from Deltatmaxi_lu, which tells whether the bound was given
  // and not what it is worth. That is why the default value 1, written out, still counts as given.
  const struct
  {
    const char* records;
    bool lu;
  } cas[] = {
      {"controle\nDELTAt 0.01\nDELTAtMINI 0.001\n", false},
      {"controle\nDELTAt 0.01\nDELTAtMAXI 1\n", true},  // even the default value, when given
      {"controle\nDELTAtMAXI COEF_PASCRITIQUE 2\n", true},
      {"controle\nDELTAtMAXI COEF_PASCRITIQUE_DFC 2\n", true},
  };
  for (const auto& c : cas)
  {
    ParaAlgoControle p;
    // The flag must be off before the reading, otherwise the cases expecting true would prove
    // nothing.
    EXPECT_FALSE(p.Deltatmaxi_lu());
    Lire(p, c.records);
    EXPECT_EQ(p.Deltatmaxi_lu(), c.lu) << c.records;
    // The flag has to travel with a copy, or the copy would take a bound that was given for a
    // default.
    ParaAlgoControle copie(p);
    EXPECT_EQ(copie.Deltatmaxi_lu(), c.lu) << c.records;
  }
}

TEST_F(LectureControle, IterationSharesFollowOnlyWhenStillAtTheirShare)
{
  ParaAlgoControle p;
  // After 10 the shares are 2 and 5. At 20, the 2 is no longer the exact quarter of 10, which is
  // 2.5, so it stays; the 5 is the exact half and becomes 10.
  Lire(p, "controle\nITERATIONS 10\nITERATIONS 20\n");
  EXPECT_EQ(p.Nb_iter_pour_bonne_convergence(), 2);
  EXPECT_EQ(p.Nb_iter_pour_mauvaise_convergence(), 10);

  ParaAlgoControle q;
  // The 7 differs from the default share 25, so ITERATIONS 40 leaves it alone; the other share is
  // still at 50 and moves to 20.
  Lire(q, "para_pilotage_equi_global\nNB_ITER_POUR_BONNE_CONVERGENCE 7\ncontrole\nITERATIONS 40\n");
  EXPECT_EQ(q.Nb_iter_pour_bonne_convergence(), 7);
  EXPECT_EQ(q.Nb_iter_pour_mauvaise_convergence(), 20);
}

TEST_F(LectureControle, NormNamesAndLineSearchWithoutValue)
{
  ParaAlgoControle p;
  Lire(p, "controle\nNORME fonction_nD: f\nNORME Residu/Reaction\nLINE_SEARCH 0\n");
  // The second record changes the first name and leaves the second, so "f" from the earlier record
  // is still there.
  EXPECT_EQ(p.Norme(), Deux_String("Residu/Reaction", "f"));
  // The number after LINE_SEARCH is accepted but does not turn it off: the word decides.
  EXPECT_TRUE(p.Line_search());

  ParaAlgoControle q;
  Lire(q, "controle\nNORME E_cinetique_et_plus\n");
  EXPECT_EQ(q.Norme().nom1, "E_cinetique_et_plus");
}

TEST_F(LectureControle, MaxEssaiIncreFollowsMaxincreUnlessGivenInTheSameCall)
{
  ParaAlgoControle p;
  // MAXINCRE comes after MAX_ESSAI_INCRE in the same reading and must not overwrite the 50 given
  // by the user.
  Lire(p, "controle\nMAX_ESSAI_INCRE 50\nMAXINCRE 1000\n");
  EXPECT_EQ(p.Max_essai_incre(), 50);
  // A new call forgets that the limit was given before: MAXINCRE 700 takes the 50 along. A value
  // to be kept has to be repeated in the same call.
  Lire(p, "controle\nMAXINCRE 700\n");
  EXPECT_EQ(p.Max_essai_incre(), 700);
}

TEST_F(LectureControle, ReadingErrors)
{
  // A text that must be refused and a fragment of the message expected for it. The fragment names
  // the keyword or the value, so an error raised for another reason does not pass.
  struct Cas
  {
    const char* texte;
    const char* message;
  };
  // Many rows sit at the edge of a range: 0 where a strictly positive number is wanted, 1 where
  // the factor must be greater than 1. They pin the comparison itself, strict or not, and a change
  // from one to the other breaks a row.
  const Cas cas[] = {
      {"controle\nINCONNU 3", " d'algorithme, nom lu : INCONNU"},
      {"controle\nNORME Autre", "erreur en lecture du type de norme pour le controle"},
      {"controle\nNORME fonction_nD:", "erreur en lecture du type de norme pour le controle"},
      // an interval in increments between 0 and 1 would make every multiple test divide by 0
      {"controle\nSAUVEGARDE 0.5", "intervalle en nombre d'increments"},
      {"controle\nSAUVEGARDE INTER_INCREMENT 0.5 DERNIER_CALCUL", "intervalle en nombre d'increments"},
      {"para_affichage\nFREQUENCE_SORTIE_FIL_DU_CALCUL 0.5", "intervalle en nombre d'increments"},
      {"para_syteme_lineaire\nNB_ITER_POUR_BONNE 1", "pour le système linéaire, nom lu : NB_ITER_POUR_BONNE"},
      // an unknown storage, method or preconditioner name is named, and ends the reading
      {"para_syteme_lineaire\nTYPE_MATRICE CREUSE_COMPRESSEE_COLONE",
       "TYPE_MATRICE : nom de matrice inconnu, mot lu : \"CREUSE_COMPRESSEE_COLONE\""},
      {"para_syteme_lineaire\nTYPE_RESOLUTION CHOLESKI",
       "TYPE_RESOLUTION : nom de resolution inconnu, mot lu : \"CHOLESKI\""},
      {"para_syteme_lineaire\nTYPE_PRECONDITIONNEMENT ICC",
       "TYPE_PRECONDITIONNEMENT : nom de preconditionnement inconnu, mot lu : \"ICC\""},
      {"para_syteme_lineaire\nMATRICE_S_SECONDAIRE_S_ CREUSE FIN_TYPE_MAT_SECONDAIRES_", "valeur incorrecte CREUSE"},
      // a secondary list must close on its own record
      {"para_syteme_lineaire\nTOLERANCE_S_SECONDAIRE_S_ 1e-6 1e-8", "FIN_TOLERANCE_SECONDAIRES_ manque"},
      {"para_syteme_lineaire\nNB_VECT_RESTART_S_SECONDAIRE_S_ 3 x FIN_NB_VECT_RESTART_SECONDAIRES_",
       "valeur incorrecte x"},
      {"para_pilotage_equi_global\nTYPE_DE_PILOTAGE GRADIENT", "erreur en lecture d'un type de pilotage"},
      {"para_pilotage_equi_global\nFACTEUR 2", "pour le pilotage de l'equilibre global, nom lu : FACTEUR"},
      {"para_dedies_dynamique\nTYPE_CALCUL_MATRICE_MASSE masse_consistante",
       "TYPE_CALCUL_MATRICE_MASSE : type de matrice de masse inconnu, mot lu : \"masse_consistante\""},
      {"para_dedies_dynamique\nMASSE 1", "pour les donnees lie à la dynamique, nom lu : MASSE"},
      {"para_affichage\nFREQUENCE 1", "erreur en lecture des parametres d'affichageFREQUENCE"},
      {"para_contact\nCONTACT 1", "erreur en lecture des parametres de contact: CONTACT"},
      {"para_contact\nPENALISATION_TANGENTIELLE FCT_ND_PENALISATION_TANGENTIELLE",
       "nom de fonction nD manquant"},
      {"para_energie\nENERGIE 1", "erreur en lecture des parametres sur l'energieENERGIE"},
      {"para_calculs_geometriques\nPOINT 1", "calculs geometrique: mot cle inconnu : POINT"},
      // a step that is not positive would never advance the time
      {"controle\nDELTAt -0.5", "le pas de temps doit etre strictement positif, valeur lue : -0.5"},
      {"controle\nDELTAt 0", "le pas de temps doit etre strictement positif, valeur lue : 0"},
      // without one increment the calculation would end at its start as a success
      {"controle\nMAXINCRE 0", "MAXINCRE : la valeur 0 est hors des bornes admises (1 a"},
      {"controle\nMAXINCRE -5", "MAXINCRE : la valeur -5 est hors des bornes admises (1 a"},
      // a tolerance that is not positive can never be met
      {"controle\nPRECISION -1", "la precision de la convergence doit etre strictement positive, valeur lue : -1"},
      {"controle\nPRECISION 0", "la precision de la convergence doit etre strictement positive, valeur lue : 0"},
      // the step is divided by it after a slow convergence: at most 1 it would not shrink
      {"para_pilotage_equi_global\nFACT_DIM_EN_MAUVAISE_CONVERGENCE 0.8",
       "doit etre strictement superieur a 1, valeur lue : 0.8"},
      {"para_pilotage_equi_global\nFACT_DIM_EN_MAUVAISE_CONVERGENCE 1",
       "doit etre strictement superieur a 1, valeur lue : 1"},
      {"para_pilotage_equi_global\nFACT_DIM_EN_MAUVAISE_CONVERGENCE -2",
       "doit etre strictement superieur a 1, valeur lue : -2"},
      // another contact type would make contact elements that carry nothing
      {"para_contact\nCONTACT_TYPE 5", "type de contact inconnu, valeur lue : 5 , valeurs possibles : 0 (pas de "
                                        "contact), 1, 2, 3 ou 4"},
      {"para_contact\nCONTACT_TYPE -1", "type de contact inconnu, valeur lue : -1"},
      // a penalty that is not positive pulls the slave nodes in, or holds nothing
      {"para_contact\nPENALISATION_PENETRATION -0.2",
       "le facteur de penalisation doit etre strictement positif, valeur lue : -0.2"},
      {"para_contact\nPENALISATION_PENETRATION 0",
       "le facteur de penalisation doit etre strictement positif, valeur lue : 0"},
      // a failed step divided by at most 1 is tried again as it was
      {"para_pilotage_equi_global\nFACTEUR_DIMINUTION 1",
       "erreur en lecture de FACTEUR_DIMINUTION : le facteur de diminution du pas apres un echec doit etre "
       "strictement superieur a 1, valeur lue : 1"},
      {"para_pilotage_equi_global\nFACTEUR_DIMINUTION -2", "strictement superieur a 1, valeur lue : -2"},
      {"para_pilotage_equi_global\nFACTEUR_AUGMENTATION 0",
       "erreur en lecture de FACTEUR_AUGMENTATION : le facteur d'augmentation du pas doit etre strictement positif, "
       "valeur lue : 0"},
      // a negative damping feeds energy into the motion
      {"para_dedies_dynamique\nVISCOSITE_ARTIFICIELLE -5",
       "erreur en lecture de VISCOSITE_ARTIFICIELLE : un coefficient d'amortissement ne doit pas etre negatif, "
       "valeur lue : -5"},
      {"para_dedies_dynamique\nCOEFFICIENT_DE_RAYLEIGH_POUR_LA_RAIDEUR -0.1",
       "COEFFICIENT_DE_RAYLEIGH_POUR_LA_RAIDEUR : un coefficient d'amortissement ne doit pas etre negatif"},
      {"para_dedies_dynamique\nCOEFF_CARRE_TRACE -1",
       "COEFF_CARRE_TRACE : un coefficient d'amortissement ne doit pas etre negatif, valeur lue : -1"},
      {"para_dedies_dynamique\nMAXI_C_EN_FONCTION_M -0.5",
       "erreur en lecture de MAXI_C_EN_FONCTION_M : un coefficient d'amortissement ne doit pas etre negatif, "
       "valeur lue : -0.5"},
      {"para_dedies_dynamique\nCOEFFICIENT_DE_RAYLEIGH_POUR_LA_MASSE -0.1",
       "erreur en lecture de COEFFICIENT_DE_RAYLEIGH_POUR_LA_MASSE : un coefficient d'amortissement ne doit pas etre "
       "negatif, valeur lue : -0.1"},
      {"para_dedies_dynamique\nCOEFF_TRACE -2",
       "erreur en lecture de COEFF_TRACE : un coefficient d'amortissement ne doit pas etre negatif, valeur lue : -2"},
      // each parameter of controle takes one value: a word after it is refused, not passed over
      {"controle\nTEMPSFIN 1. 2.",
       "erreur en lecture de TEMPSFIN : le mot \"2.\" est en trop (le parametre prend une seule valeur), fichier "
       "calc.info ligne 2"},
      {"controle\nDELTAt 1. 0.5", "erreur en lecture de DELTAt : le mot \"0.5\" est en trop"},
      {"controle\nDELTAt 1. FORCE_DELTAT_DU_.INFO x", "erreur en lecture de DELTAt : le mot \"x\" est en trop"},
      {"controle\nITERATIONS 10 // x", "erreur en lecture de ITERATIONS : le mot \"//\" est en trop"},
      {"controle\nLINE_SEARCH 1 2", "erreur en lecture de LINE_SEARCH : le mot \"2\" est en trop"},
      {"controle\nNORME Residu/Reaction _ x", "erreur en lecture de NORME : le mot \"x\" est en trop"},
      {"controle\nSAUVEGARDE DERNIER_CALCUL 3", "erreur en lecture de SAUVEGARDE : le mot \"3\" est en trop"},
      // without one try no increment is computed
      {"controle\nMAX_ESSAI_INCRE 0", "MAX_ESSAI_INCRE : la valeur 0 est hors des bornes admises (1 a"},
      {"controle\nMAX_ESSAI_INCRE -2147483648", "MAX_ESSAI_INCRE : la valeur -2147483648 est hors des bornes admises"},
      // the time starts at 0
      {"controle\nTEMPSFIN -1", "erreur en lecture de TEMPSFIN : le temps final ne doit pas etre negatif, valeur lue : -1"},
      // a step of a coefficient not positive never advances the time
      {"controle\nDELTAt COEF_PASCRITIQUE -0.5",
       "erreur en lecture de DELTAt COEF_PASCRITIQUE : le coefficient du pas critique doit etre strictement positif, "
       "valeur lue : -0.5"},
      {"controle\nDELTAt COEF_PASCRITIQUE_DFC 0",
       "erreur en lecture de DELTAt COEF_PASCRITIQUE_DFC : le coefficient du pas critique doit etre strictement "
       "positif, valeur lue : 0"},
      // for a bound, 0 is no bound
      {"controle\nDELTAtMAXI COEF_PASCRITIQUE_DFC -1",
       "erreur en lecture de DELTAtMAXI COEF_PASCRITIQUE_DFC : le coefficient du pas critique ne doit pas etre "
       "negatif, valeur lue : -1"},
      {"controle\nDELTAtMINI COEF_PASCRITIQUE -0.1",
       "erreur en lecture de DELTAtMINI COEF_PASCRITIQUE : le coefficient du pas critique ne doit pas etre "
       "negatif, valeur lue : -0.1"},
      {"para_contact\nPENALISATION_TANGENTIELLE -1",
       "le facteur de penalisation ne doit pas etre negatif, valeur lue : -1"},
      {"para_contact\nDISTANCE_MAXI_AU_PT_PROJETE 0", "la distance doit etre strictement positive, valeur lue : 0"},
  };
  for (const Cas& c : cas)
  {
    // Built inside the loop, so that a value stored before an earlier error cannot influence the
    // next case.
    ParaAlgoControle p;
    std::string out;
    EXPECT_EQ(CodeErreur(p, c.texte, out), -1) << c.texte;
    // The message is searched in the print, not in the exception, which is compared by its code
    // alone. The text and the full print are shown on failure, since the loop would otherwise hide
    // which row failed.
    EXPECT_NE(out.find(c.message), std::string::npos) << c.texte << "\nprinted: " << out;
  }
}

// Every number of a section fills its whole word and is finite; a bad one is a reading
// error naming its parameter, where it used to be taken as 0 or as its leading digits.
TEST_F(LectureControle, EveryNumberIsCheckedWhenRead)
{
  struct Cas
  {
    const char* texte;
    const char* message;
  };
  // The words are chosen so that a lenient conversion would accept part of them: "1,5" would give
  // 1, "0.1x" would give 0.1, and "1O" and "2OO" contain the letter O. "nan" and "inf" are refused
  // as words, and 1e400 is too large for a double. A missing value is reported as an empty word.
  const Cas cas[] = {
      {"controle\nITERATIONS abc", "erreur en lecture de ITERATIONS : on attendait un nombre, mot lu : \"abc\""},
      {"controle\nPRECISION 1,5", "erreur en lecture de PRECISION : on attendait un nombre, mot lu : \"1,5\""},
      {"controle\nMULTIPLICATEUR", "erreur en lecture de MULTIPLICATEUR : on attendait un nombre, mot lu : \"\""},
      {"controle\nDELTAt nan", "erreur en lecture de DELTAt : on attendait un nombre, mot lu : \"nan\""},
      {"controle\nTEMPSFIN 1e400", "erreur en lecture de TEMPSFIN : on attendait un nombre, mot lu : \"1e400\""},
      {"controle\nDELTAtMAXI COEF_PASCRITIQUE inf", "erreur en lecture de DELTAtMAXI : on attendait un nombre"},
      {"controle\nDELTAtMINI 0.1x", "erreur en lecture de DELTAtMINI : on attendait un nombre, mot lu : \"0.1x\""},
      {"controle\nCINEMATIQUE oui", "erreur en lecture de CINEMATIQUE : on attendait un nombre"},
      {"controle\nSAUVEGARDE INTER_TEMPS x DERNIER_CALCUL",
       "erreur en lecture de SAUVEGARDE : on attendait un nombre, mot lu : \"x\""},
      {"controle\nSAUVEGARDE INTER_INCREMENT 1O DERNIER_CALCUL", "erreur en lecture de SAUVEGARDE : on attendait"},
      {"para_syteme_lineaire\nTOLERANCE 1e-7.5", "erreur en lecture de TOLERANCE : on attendait un nombre"},
      {"para_syteme_lineaire\nTOLERANCE_S_SECONDAIRE_S_ 1e-6 nan FIN_TOLERANCE_SECONDAIRES_",
       "TOLERANCE_S_SECONDAIRE_S_ : valeur incorrecte nan"},
      {"para_syteme_lineaire\nNB_ITER_NONDIRECTE_S_SECONDAIRE_S_ 10x FIN_NB_ITER_NONDIRECTE_SECONDAIRES_",
       "NB_ITER_NONDIRECTE_S_SECONDAIRE_S_ : valeur incorrecte 10x"},
      {"para_pilotage_equi_global\nFACTEUR_DIMINUTION deux", "erreur en lecture de FACTEUR_DIMINUTION"},
      {"para_dedies_dynamique\nVISCOSITE_ARTIFICIELLE -", "erreur en lecture de VISCOSITE_ARTIFICIELLE"},
      {"para_affichage\nFREQUENCE_SORTIE_FIL_DU_CALCUL INTER_TEMPS ?", "erreur en lecture de FREQUENCE_SORTIE_FIL_DU_CALCUL"},
      {"para_contact\nPENALISATION_PENETRATION 1e999", "erreur en lecture de PENALISATION_PENETRATION"},
      {"para_contact\nNIVEAU_COMMENTAIRE_CONTACT haut", "erreur en lecture de NIVEAU_COMMENTAIRE_CONTACT"},
      {"para_energie\nAFFICHE_INCR_ENERGIE vrai", "erreur en lecture de AFFICHE_INCR_ENERGIE"},
      {"para_calculs_geometriques\nRATIO_MAXI_JACOMEMBRANE_JACOPTI 2OO", "erreur en lecture de RATIO_MAXI_JACOMEMBRANE_JACOPTI"},
  };
  for (const Cas& c : cas)
  {
    ParaAlgoControle p;
    std::string out;
    EXPECT_EQ(CodeErreur(p, c.texte, out), -1) << c.texte;
    EXPECT_NE(out.find(c.message), std::string::npos) << c.texte << "\nprinted: " << out;
  }
  // integers of a list are read as reals, as every other integer: 1e3 is 1000, not 1
  ParaAlgoControle p;
  // 2.7 loses its decimals and gives 2: the value is read as a real number first and converted
  // afterwards.
  Lire(p, "para_syteme_lineaire\nNB_ITER_NONDIRECTE_S_SECONDAIRE_S_ 1e3 2.7 FIN_NB_ITER_NONDIRECTE_SECONDAIRES_");
  EXPECT_EQ(p.Nb_iter_nondirecte_secondaire(), (std::list<int>{1000, 2}));
}

// An integer parameter beyond the range of int: a limit or an interval then never reached
// takes the largest int and says so; any other is a reading error naming it.
TEST_F(LectureControle, IntegersBeyondTheRangeOfInt)
{
  // The value stored in place of a limit that is too large; it is 2147483647, as the message
  // checked below spells out.
  const int maxi = std::numeric_limits<int>::max();
  // A record, the keyword expected in the warning, and the getter that shows what was stored.
  struct Jamais
  {
    const char* texte;
    const char* cle;
    // A pointer to a member function, so that one loop can check parameters read through different
    // getters. It fits getters that are const, take no argument and return int; one returning
    // double or bool needs its own check.
    int (ParaAlgoControle::*lu)() const;
  };
  // Limits and intervals, for which the largest int means the same as the number written: never
  // reached in practice. Parameters where a huge number has another meaning belong in the table of
  // errors further down.
  const Jamais jamais[] = {
      {"controle\nITERATIONS 1e12", "ITERATIONS", &ParaAlgoControle::Iterations},
      {"controle\nMAXINCRE 1e12", "MAXINCRE", &ParaAlgoControle::Maxincre},
      {"controle\nMAX_ESSAI_INCRE 1e12", "MAX_ESSAI_INCRE", &ParaAlgoControle::Max_essai_incre},
      {"para_syteme_lineaire\nNB_ITER_NONDIRECTE 1e12", "NB_ITER_NONDIRECTE", &ParaAlgoControle::Nb_iter_nondirecte},
      {"para_pilotage_equi_global\nNB_BONNE_CONVERGENCE 1e12", "NB_BONNE_CONVERGENCE",
       &ParaAlgoControle::Nb_bonne_convergence},
      {"para_affichage\nFREQUENCE_AFFICHAGE_INCREMENT 1e12", "FREQUENCE_AFFICHAGE_INCREMENT",
       &ParaAlgoControle::Freq_affich_incre},
      {"para_affichage\nFREQUENCE_AFFICHAGE_ITERATION 1e12", "FREQUENCE_AFFICHAGE_ITERATION",
       &ParaAlgoControle::freq_affich_iter},
      {"para_contact\nNB_BOUCLE_NEWTON_SUR_POSITION_FRONTIERE 1e12", "NB_BOUCLE_NEWTON_SUR_POSITION_FRONTIERE",
       &ParaAlgoControle::Nb_boucle_newton_position_sur_frontiere},
      {"para_contact\nNB_DECOLLEMENT_MAXI 1e12", "NB_DECOLLEMENT_MAXI", &ParaAlgoControle::NbDecolAutorise},
      {"para_contact\nNB_CHANGE_FRONTIERE_MAX 1e12", "NB_CHANGE_FRONTIERE_MAX", &ParaAlgoControle::NB_change_frontiere_max},
      {"para_energie\nNB_INCR_CAL_ENERG 1e12", "NB_INCR_CAL_ENERG", &ParaAlgoControle::NbIncrCalEnergie},
      {"para_calculs_geometriques\nPOINT_INTERNE_NB_BOUCLE_SUR_DELTA_THETAI 1e12",
       "POINT_INTERNE_NB_BOUCLE_SUR_DELTA_THETAI", &ParaAlgoControle::PointInterneNbBoucleSurDeltaThetai},
      {"para_calculs_geometriques\nPOINT_INTERNE_NB_EXTERNE 1e12", "POINT_INTERNE_NB_EXTERNE",
       &ParaAlgoControle::PointInterneNbExterne},
  };
  for (const Jamais& c : jamais)
  {
    ParaAlgoControle p;
    const std::string out = Lire(p, c.texte);
    // Calls the getter of the row on p; the parentheses are required, since the call would
    // otherwise bind before the pointer to member.
    EXPECT_EQ((p.*c.lu)(), maxi) << c.texte;
    // The number appears as 1e+12, the form a stream gives it, and not as typed.
    EXPECT_NE(out.find(std::string("\n attention: ") + c.cle +
                       " 1e+12 depasse le plus grand entier, on retient 2147483647"),
              std::string::npos)
        << c.texte << "\nprinted: " << out;
  }
  // the shares of a huge ITERATIONS follow it
  ParaAlgoControle p;
  Lire(p, "controle\nITERATIONS 1e12");
  // The shares follow the value that was retained, not the number written: 536870911 and
  // 1073741823 after whole division.
  EXPECT_EQ(p.Nb_iter_pour_bonne_convergence(), maxi / 4);
  EXPECT_EQ(p.Nb_iter_pour_mauvaise_convergence(), maxi / 2);
  // the bounds themselves are integers like any other, read without a word
  ParaAlgoControle q;
  // 2147483647.9 passes because its decimals are dropped before it matters: the result,
  // 2147483647, fits in an int. The lowest int is accepted as well where negative values are
  // allowed.
  const std::string out = Lire(q, "controle\nITERATIONS 2147483647.9\nRESTART 2147483647\nMAX_ESSAI_INCRE 2147483647\n"
                                  "para_pilotage_equi_global\nCAS_JACOBIEN_NEGATIF -2147483648");
  EXPECT_EQ(q.Iterations(), maxi);
  EXPECT_EQ(q.Restart(), maxi);
  EXPECT_EQ(q.Max_essai_incre(), maxi);
  EXPECT_EQ(q.JabobienNegatif(), std::numeric_limits<int>::min());
  // No warning may appear for a value that fits, even one equal to the bound.
  EXPECT_EQ(out.find("attention"), std::string::npos) << out;

  // Values that cannot be replaced by the largest int without changing their meaning. A limit is
  // in this list too when it is too low: ITERATIONS 1e12 is capped, ITERATIONS -1e12 is an error.
  // -2147483649 is one below the lowest int.
  const char* const erreurs[] = {
      "controle\nRESTART 1e12",
      "controle\nITERATIONS -1e12",
      "controle\nMAXINCRE -2147483649",
      "para_syteme_lineaire\nNB_VECT_RESTART 1e10",
      "para_syteme_lineaire\nOPTIMISATION_POINTEURS_ASSEMBLAGE 3e9",
      "para_pilotage_equi_global\nNB_ITER_POUR_BONNE_CONVERGENCE 3e9",
      "para_pilotage_equi_global\nCAS_JACOBIEN_NEGATIF -3e9",
      "para_dedies_dynamique\nBULK_VISCOSITY 1e20",
      "para_affichage\nNB_CHIFFRE_POUR_DOUBLE_CALCUL 1e20",
      "para_affichage\nFREQUENCE_AFFICHAGE_INCREMENT -1e20",
      "para_contact\nNB_MOY_GLISSANT 1e20",
      "para_contact\nNIVEAU_COMMENTAIRE_LESCONTACTS 1e20",
  };
  for (const char* texte : erreurs)
  {
    // Takes the record after the section line, then the keyword before the first blank:
    // "controle\nRESTART 1e12" gives "RESTART 1e12" and then "RESTART". The texts must therefore
    // keep exactly one line break before the record.
    const std::string record = std::string(texte).substr(std::string(texte).find('\n') + 1);
    const std::string cle = record.substr(0, record.find(' '));
    ParaAlgoControle r;
    std::string sortie;
    EXPECT_EQ(CodeErreur(r, texte, sortie), -1) << texte;
    EXPECT_NE(sortie.find("erreur en lecture de " + cle + " : la valeur "), std::string::npos)
        << texte << "\nprinted: " << sortie;
    EXPECT_NE(sortie.find(" est hors des bornes d'un entier (-2147483648 a 2147483647) "), std::string::npos)
        << texte << "\nprinted: " << sortie;
  }
  // in a list, the element takes the rule of its parameter
  ParaAlgoControle s;
  // The list form of a limit is capped like the single parameter: 5 is kept and 1e12 becomes the
  // largest int.
  Lire(s, "para_syteme_lineaire\nNB_ITER_NONDIRECTE_S_SECONDAIRE_S_ 5 1e12 FIN_NB_ITER_NONDIRECTE_SECONDAIRES_");
  EXPECT_EQ(s.Nb_iter_nondirecte_secondaire(), (std::list<int>{5, maxi}));
  ParaAlgoControle t;
  std::string sortie;
  // NB_VECT_RESTART is refused when too large, and so is an element of its list; the message names
  // the list keyword.
  EXPECT_EQ(CodeErreur(t, "para_syteme_lineaire\nNB_VECT_RESTART_S_SECONDAIRE_S_ 5 1e12 FIN_NB_VECT_RESTART_SECONDAIRES_",
                       sortie),
            -1);
  EXPECT_NE(sortie.find("erreur en lecture de NB_VECT_RESTART_S_SECONDAIRE_S_ : la valeur 1e+12 est hors des bornes"),
            std::string::npos)
      << sortie;
}

// Counts with a range of their own: ITERATIONS and MAXINCRE at least 1, the digit counts
// from 1 to 30; the bounds themselves are taken.
TEST_F(LectureControle, CompteursBornes)
{
  struct Cas { const char* texte; bool refuse; };
  // Rows go in pairs around a bound: 0 is refused and 1 taken for the counts, 31 refused and 30
  // taken for the digits. 2147483647 fits in an int and is refused all the same, so the range of
  // the parameter applies on top of that of the type.
  const Cas cas[] = {
      {"controle\nITERATIONS 0", true},
      {"controle\nITERATIONS -3", true},
      {"controle\nITERATIONS 1", false},
      {"controle\nMAXINCRE 0", true},
      {"controle\nMAXINCRE -5", true},
      {"controle\nMAXINCRE 1", false},
      {"para_affichage\nNB_CHIFFRE_POUR_DOUBLE_ECRAN 2147483647", true},
      {"para_affichage\nNB_CHIFFRE_POUR_DOUBLE_ECRAN 31", true},
      {"para_affichage\nNB_CHIFFRE_POUR_DOUBLE_ECRAN 0", true},
      {"para_affichage\nNB_CHIFFRE_POUR_DOUBLE_ECRAN 30", false},
      {"para_affichage\nNB_CHIFFRE_POUR_DOUBLE_CALCUL 1", false},
      {"para_affichage\nNB_CHIFFRE_POUR_DOUBLE_GRAPHIQUE 40", true},
  };
  for (const Cas& c : cas)
  {
    // Splits the text into keyword and value, because the message quotes both: for the row with 31
    // it must contain "la valeur 31 est hors des bornes admises".
    const std::string record = std::string(c.texte).substr(std::string(c.texte).find('\n') + 1);
    const std::string cle = record.substr(0, record.find(' '));
    const std::string valeur = record.substr(record.find(' ') + 1);
    ParaAlgoControle r;
    std::string sortie;
    if (c.refuse)
    {
      EXPECT_EQ(CodeErreur(r, c.texte, sortie), -1) << c.texte;
      EXPECT_NE(sortie.find("erreur en lecture de " + cle + " : la valeur " + valeur + " est hors des bornes admises"),
                std::string::npos)
          << sortie;
    }
    else
    {
      // Code 0 means that the reading reached "resultats" without an exception; the print is shown
      // in case it did not.
      EXPECT_EQ(CodeErreur(r, c.texte, sortie), 0) << c.texte << sortie;
    }
  }
}

// An interval in increments beyond the largest int is never reached: only increment 0,
// a multiple of every count, and the last increment where the mode asks for it.
TEST_F(LectureControle, HugeIntervalsInIncrementsAreNeverReached)
{
  struct Cas
  {
    const char* record;
    int mode;
  };
  // The three ways of writing an interval in increments; the bare number and INTER_INCREMENT give
  // mode 1, and the added DERNIER_CALCUL gives mode 4.
  for (const Cas& c : {Cas{"SAUVEGARDE 1e10", 1}, Cas{"SAUVEGARDE INTER_INCREMENT 1e10", 1},
                       Cas{"SAUVEGARDE INTER_INCREMENT 1e10 DERNIER_CALCUL", 4}})
  {
    ParaAlgoControle p;
    const std::string out = Lire(p, std::string("controle\n") + c.record);
    EXPECT_EQ(p.CasDeGestion_de_sauvegarde(), c.mode) << c.record;
    // The interval is held as a real number, but it is capped at the largest int because it counts
    // increments.
    EXPECT_EQ(p.Intervalle_sauvegarde(), 2147483647.) << c.record;
    EXPECT_NE(out.find("\n attention: SAUVEGARDE 1e+10 depasse le plus grand entier"), std::string::npos) << out;
    // 0 is a multiple of any interval, so the start of the calculation is saved even though no
    // later increment will be.
    EXPECT_TRUE(p.SauvegardeAutorisee(0, 0., false)) << c.record;
    for (int incre : {1, 2, 7, 1000000})
      EXPECT_FALSE(p.SauvegardeAutorisee(incre, 0., false)) << c.record << " " << incre;
    // The third argument marks the last increment: mode 4 then saves whatever the number is, while
    // mode 1 still refuses because 5 is not a multiple.
    EXPECT_EQ(p.SauvegardeAutorisee(5, 0., true), c.mode == 4) << c.record;
  }
  // a span of time is no count: kept as read
  ParaAlgoControle t;
  // Far above the largest int and still not capped, since a time is not converted to an integer.
  Lire(t, "controle\nSAUVEGARDE INTER_TEMPS 1e10");
  EXPECT_EQ(t.Intervalle_sauvegarde(), 1e10);

  ParaAlgoControle f;
  Lire(f, "para_affichage\nFREQUENCE_SORTIE_FIL_DU_CALCUL 1e10");
  EXPECT_EQ(f.Valeur_sortie_fil_calcul(), 2147483647.);
  EXPECT_FALSE(f.SauvegardeFilCalculAutorisee(3, 0., false));
  // The output during the calculation differs from the save here: the last increment is accepted
  // although the record has no DERNIER_CALCUL.
  EXPECT_TRUE(f.SauvegardeFilCalculAutorisee(3, 0., true));
}

// The minimised input that once gave an out-of-range conversion: the count is read as
// "no limit", and the reader then meets the end of the file as usual.
TEST_F(LectureControle, FuzzCaseIntegerBeyondTheRange)
{
  std::ifstream source(std::string(KV_TEST_DATA_DIR) + "/controle_entier_hors_bornes");
  // Stops here when the data file cannot be opened; the test would otherwise run on an empty text
  // and fail for an unrelated reason.
  ASSERT_TRUE(source.good());
  std::ostringstream texte;
  texte << source.rdbuf();
  // The bytes are written as they are, without the closing records that Preparer adds: the end of
  // the file is part of the case, so the helpers of the class are not used.
  RepertoireTemporaire::Ecrire("calc.info", texte.str());
  lec = Lecteur("calc");
  ParaAlgoControle p;
  int code = 0;
  const std::string out = kvtest::CaptureCout([&] {
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
    // The opening stays outside the try: an exception at that stage fails the test and is not
    // mistaken for the expected end of the file.
    try
    {
      p.Lecture_paraAlgoControle(*lec);
    }
    catch (UtilLecture::ErrNouvelleDonnee& e)
    {
      code = e.code;
    }
  });
  EXPECT_EQ(code, 1) << out;  // end of the command file
  // The count was stored before the exception, so it can be checked although the reading did not
  // finish normally.
  EXPECT_EQ(p.Iterations(), std::numeric_limits<int>::max());
  EXPECT_NE(out.find("\n attention: ITERATIONS 1e+27 depasse le plus grand entier, on retient 2147483647"),
            std::string::npos)
      << out;
}

TEST_F(LectureControle, UnknownKeywordShowsTheBufferAndTheParameters)
{
  ParaAlgoControle p;
  std::string out;
  ASSERT_EQ(CodeErreur(p, "controle\nINCONNU 3", out), -1);
  EXPECT_NE(out.find("** lecture des parametres de controle **"), std::string::npos);
  // The listing shows the values held at the time of the error. Nothing was read before the
  // unknown word, so the default 100 appears.
  EXPECT_NE(out.find("maxi d'iteration pour converger  = 100"), std::string::npos);
}

TEST_F(LectureControle, WrongSaveWordsStopTheRun)
{
  ParaAlgoControle p;
  // The three words are those of a valid record in reversed order. Preparer is called outside the
  // check so that the stop can come from the section reader alone.
  Preparer("controle\nSAUVEGARDE DERNIER_CALCUL 0.1 INTER_TEMPS");
  // This error stops the run instead of raising the reading exception, so CodeErreur could not
  // observe it.
  KV_EXPECT_STOP(p.Lecture_paraAlgoControle(*lec),
                 "\n *** erreur on a lu : INTER_TEMPS, au lieu de DERNIER_CALCUL  ou alors on a lu "
                 ": DERNIER_CALCUL, au lieu de INTER_TEMPS !! ");
}

TEST_F(LectureControle, LinearSystemSection)
{
  ParaAlgoControle p;
  // The secondary parameters are lists, each closed by its own FIN_ word on the same record. They
  // can differ in length: here two matrices go with one resolution method.
  Lire(p,
       "para_syteme_lineaire\n"
       "TYPE_MATRICE CREUSE_COMPRESSEE_COLONNE\n"
       "SYMETRIE_MATRICE 0\n"
       "TYPE_RESOLUTION BI_CONJUG_STAB\n"
       "TYPE_PRECONDITIONNEMENT ILU\n"
       "NB_ITER_NONDIRECTE 50\n"
       "TOLERANCE 1e-9\n"
       "NB_VECT_RESTART 16\n"
       "MATRICE_S_SECONDAIRE_S_ CARREE BANDE_NON_SYMETRIQUE FIN_TYPE_MAT_SECONDAIRES_\n"
       "TYPE_RESOLUTION_S_SECONDAIRE_S_ GAUSS FIN_TYPE_RESOLUTION_SECONDAIRES_\n"
       "TYPE_PRECONDITIONNEMENT_S_SECONDAIRE_S_ ICP RIEN_PRECONDITIONNEMENT "
       "FIN_TYPE_PRECONDITIONNEMENT_SECONDAIRES_\n"
       "NB_ITER_NONDIRECTE_S_SECONDAIRE_S_ 10 20 FIN_NB_ITER_NONDIRECTE_SECONDAIRES_\n"
       "TOLERANCE_S_SECONDAIRE_S_ 1e-6 1e-8 FIN_TOLERANCE_SECONDAIRES_\n"
       "NB_VECT_RESTART_S_SECONDAIRE_S_ 8 FIN_NB_VECT_RESTART_SECONDAIRES_\n"
       "OPTIMISATION_POINTEURS_ASSEMBLAGE 1");
  EXPECT_EQ(p.Type_Matrice(), CREUSE_COMPRESSEE_COLONNE);
  EXPECT_FALSE(p.Symetrie_matrice());
  EXPECT_EQ(p.Type_resolution(), BI_CONJUG_STAB);
  EXPECT_EQ(p.Type_preconditionnement(), ILU);
  EXPECT_EQ(p.Nb_iter_nondirecte(), 50);
  EXPECT_EQ(p.Tolerance(), 1e-9);
  EXPECT_EQ(p.Nb_vect_restart(), 16);
  // the general band has one storage, LAPACK's, whichever of its two names is given
  EXPECT_EQ(p.Type_matrice_secondaire(), (std::list<Enum_matrice>{CARREE, BANDE_NON_SYMETRIQUE_LAPACK}));
  EXPECT_EQ(p.Type_resolution_secondaire(), (std::list<Enum_type_resolution_matri>{GAUSS}));
  EXPECT_EQ(p.Type_preconditionnement_secondaire(),
            (std::list<Enum_preconditionnement>{ICP, RIEN_PRECONDITIONNEMENT}));
  EXPECT_EQ(p.Nb_iter_nondirecte_secondaire(), (std::list<int>{10, 20}));
  EXPECT_EQ(p.Tolerance_secondaire(), (std::list<double>{1e-6, 1e-8}));
  EXPECT_EQ(p.Nb_vect_restart_secondaire(), (std::list<int>{8}));
  EXPECT_EQ(p.Optimisation_pointeur_assemblage(), 1);

  // a repeated list replaces the old one; an empty list is allowed
  Lire(p,
       "para_syteme_lineaire\nMATRICE_S_SECONDAIRE_S_ DIAGONALE FIN_TYPE_MAT_SECONDAIRES_\n"
       "TOLERANCE_S_SECONDAIRE_S_ FIN_TOLERANCE_SECONDAIRES_");
  EXPECT_EQ(p.Type_matrice_secondaire(), (std::list<Enum_matrice>{DIAGONALE}));
  EXPECT_TRUE(p.Tolerance_secondaire().empty());
  // A list that the second reading does not mention is left as the first one set it.
  EXPECT_EQ(p.Nb_iter_nondirecte_secondaire(), (std::list<int>{10, 20}));
}

// Non-symmetric assembly: a storage keeping one triangle, or one with no non-symmetric
// direct solve, takes its non-symmetric LAPACK form, the secondary ones too; a direct method
// becomes GAUSS, an iterative one is kept; a non-symmetric storage is kept.
TEST_F(LectureControle, PassageAssemblageNonSymetrique)
{
  // The lines read before the switch and the main storage and method expected after it. An empty
  // lu keeps the defaults.
  struct Cas
  {
    const char* lu;
    Enum_matrice matrice;
    Enum_type_resolution_matri resolution;
  };
  // The last two rows already have a non-symmetric storage and must come out unchanged, with
  // BI_CONJUG_STAB and GAUSS respectively. CARREE shows that a full storage is converted too, to
  // CARREE_LAPACK.
  const Cas cas[] = {
      {"", BANDE_NON_SYMETRIQUE_LAPACK, GAUSS},  // the defaults: symmetric band, CHOLESKY
      {"TYPE_MATRICE BANDE_SYMETRIQUE_LAPACK\nTYPE_RESOLUTION CHOLESKY", BANDE_NON_SYMETRIQUE_LAPACK, GAUSS},
      {"TYPE_MATRICE CARREE_SYMETRIQUE_LAPACK", CARREE_LAPACK, GAUSS},
      {"TYPE_MATRICE CARREE\nTYPE_RESOLUTION SYMETRISATION_PUIS_CHOLESKY", CARREE_LAPACK, GAUSS},
      {"TYPE_MATRICE CARREE_LAPACK\nTYPE_RESOLUTION BI_CONJUG_STAB", CARREE_LAPACK, BI_CONJUG_STAB},
      {"TYPE_MATRICE BANDE_NON_SYMETRIQUE_LAPACK\nTYPE_RESOLUTION GAUSS", BANDE_NON_SYMETRIQUE_LAPACK, GAUSS},
  };
  for (const Cas& k : cas)
  {
    ParaAlgoControle p;
    // The same secondary lists are added to each case, one entry to convert and one to keep, so
    // their result must not depend on the main storage.
    Lire(p, std::string("para_syteme_lineaire\n") + k.lu +
                "\nMATRICE_S_SECONDAIRE_S_ BANDE_SYMETRIQUE CARREE_LAPACK FIN_TYPE_MAT_SECONDAIRES_\n"
                "TYPE_RESOLUTION_S_SECONDAIRE_S_ CHOLESKY CONJUG_GRAD FIN_TYPE_RESOLUTION_SECONDAIRES_");
    // The storage must still be declared symmetric here, or the switch checked below would have
    // nothing to change.
    ASSERT_TRUE(p.Symetrie_matrice()) << k.lu;
    p.Passage_assemblage_non_symetrique();
    EXPECT_FALSE(p.Symetrie_matrice()) << k.lu;
    EXPECT_EQ(p.Type_Matrice(), k.matrice) << k.lu;
    EXPECT_EQ(p.Type_resolution(), k.resolution) << k.lu;
    EXPECT_EQ(p.Type_matrice_secondaire(), (std::list<Enum_matrice>{BANDE_NON_SYMETRIQUE_LAPACK, CARREE_LAPACK}));
    // CHOLESKY is a direct method and becomes GAUSS; CONJUG_GRAD is iterative and stays. The
    // length and order of the list do not change.
    EXPECT_EQ(p.Type_resolution_secondaire(), (std::list<Enum_type_resolution_matri>{GAUSS, CONJUG_GRAD}));
  }
}

TEST_F(LectureControle, PilotingSection)
{
  ParaAlgoControle p;
  // The three bounds on the increment get different values, 5, 6 and 7, so that two keywords
  // stored in each other's place would be noticed.
  Lire(p,
       "para_pilotage_equi_global\n"
       "FACTEUR_DIMINUTION 2\n"
       "FACTEUR_AUGMENTATION 1.5\n"
       "NB_BONNE_CONVERGENCE 4\n"
       "FACT_DIM_EN_MAUVAISE_CONVERGENCE 1.1\n"
       "NB_ITER_POUR_BONNE_CONVERGENCE 6\n"
       "NB_ITER_POUR_MAUVAISE_CONVERGENCE 12\n"
       "INIT_COMP_TANGENT_SIMPLE 2\n"
       "SUR_SOUS_RELAXATION 0.8\n"
       "NORME_MAXI_INCREMENT 5\n"
       "NORME_MAXI_X_INCREMENT 6\n"
       "NORME_MAXI_V_INCREMENT 7\n"
       "MAXI_VARIATION_DDL_POUR_CONVERGENCE 8\n"
       "MINI_VARIATION_DDL_POUR_CONVERGENCE 1e-9\n"
       "NB_CYCLE_CONTROLE_RESIDU 5\n"
       "PLAGE_CONTROLE_RESIDU 6\n"
       "INIT_INCRE_AVEC_PAS_PREC 0.5\n"
       "CAS_JACOBIEN_NEGATIF 3\n"
       "VAR_MAXI_JACOBIEN 0.2\n"
       "CAS_PB_FCTND_CHARGE 1\n"
       "TYPE_DE_PILOTAGE PILOT_GRADIENT");
  EXPECT_EQ(p.Facteur_diminution(), 2.);
  EXPECT_EQ(p.Facteur_augmentation(), 1.5);
  EXPECT_EQ(p.Nb_bonne_convergence(), 4);
  EXPECT_EQ(p.Fact_dim_en_mauvaiseConv(), 1.1);
  // 6 and 12 are taken as given: the quarter and half of ITERATIONS serve only as long as these
  // two keywords are absent.
  EXPECT_EQ(p.Nb_iter_pour_bonne_convergence(), 6);
  EXPECT_EQ(p.Nb_iter_pour_mauvaise_convergence(), 12);
  EXPECT_EQ(p.Init_comp_tangent_simple(), 2);
  EXPECT_EQ(p.SurSousRelaxation(), 0.8);
  EXPECT_EQ(p.NormeMax_increment(), 5.);
  EXPECT_EQ(p.NormeMax_X_increment(), 6.);
  EXPECT_EQ(p.NormeMax_V_increment(), 7.);
  EXPECT_EQ(p.VarMaxiDdl(), 8.);
  EXPECT_EQ(p.VarMiniDdl(), 1e-9);
  EXPECT_EQ(p.NbCycleControleResidu(), 5);
  EXPECT_EQ(p.PlageControleResidu(), 6);
  EXPECT_EQ(p.IniIncreAvecDeltaDdlPrec(), 0.5);
  EXPECT_EQ(p.JabobienNegatif(), 3);
  EXPECT_EQ(p.MaxiVarJacobien(), 0.2);
  EXPECT_EQ(p.Cas_fctnD_charge(), 1);
  EXPECT_EQ(p.TypeDePilotage(), PILOT_GRADIENT);
}

TEST_F(LectureControle, DynamicsDisplayEnergyAndGeometrySections)
{
  ParaAlgoControle p;
  // Four sections follow one another in one text, so each section also has to stop at the keyword
  // of the next and hand it over. The print is kept for the warning checked below.
  const std::string out = Lire(p,
       "para_dedies_dynamique\n"
       "TYPE_CALCUL_MATRICE_MASSE MASSE_CONSISTANTE\n"
       "LIMITATION_TEMPS_MAXI_STABLE 0\n"
       "AMORTISSEMENT_VISCOSITE_ARTIFICIELLE 2\n"
       "VISCOSITE_ARTIFICIELLE 0.05\n"
       "MAXI_C_EN_FONCTION_M 500\n"
       "COEFFICIENT_DE_RAYLEIGH_POUR_LA_MASSE 0.3\n"
       "COEFFICIENT_DE_RAYLEIGH_POUR_LA_RAIDEUR 0.4\n"
       "BULK_VISCOSITY 1\n"
       "COEFF_TRACE 1.2\n"
       "COEFF_CARRE_TRACE 0.07\n"
       "para_affichage\n"
       "FREQUENCE_AFFICHAGE_INCREMENT 5\n"
       "FREQUENCE_AFFICHAGE_ITERATION 2\n"
       "FREQUENCE_SORTIE_FIL_DU_CALCUL INTER_TEMPS 0.25\n"
       "NB_CHIFFRE_POUR_DOUBLE_CALCUL 15\n"
       "NB_CHIFFRE_POUR_DOUBLE_GRAPHIQUE 10\n"
       "NB_CHIFFRE_POUR_DOUBLE_ECRAN 6\n"
       "para_energie\n"
       "CALCUL_ENERGIE 1\n"
       "NB_INCR_CAL_ENERG 3\n"
       "AFFICHE_INCR_ENERGIE 1\n"
       "para_calculs_geometriques\n"
       "POINT_INTERNE_DELTA_THETAI_MAXI 2e-4\n"
       "POINT_INTERNE_PREC_THETAI_INTERNE 2e-6\n"
       "POINT_INTERNE_NB_BOUCLE_SUR_DELTA_THETAI 12\n"
       "POINT_INTERNE_NB_EXTERNE 4\n"
       "CAL_VOL_TOTAL_ENTRE_SURFACE_ET_PLANS_REF 1\n"
       "RATIO_MAXI_JACOMEMBRANE_JACOPTI 150\n"
       "TYPE_CALNUM_INVERSION_METRIQUE LU_EQUILIBRE");
  EXPECT_EQ(p.Type_calcul_masse(), MASSE_CONSISTANTE);
  EXPECT_FALSE(p.Limit_temps_stable());
  EXPECT_EQ(p.Amort_visco_artificielle(), 2);
  EXPECT_EQ(p.Visco_artificielle(), 0.05);
  EXPECT_EQ(p.BorneMaxiSurCfonctionDeLaMasse(), 500.);
  EXPECT_EQ(p.CoefRayleighMasse(), 0.3);
  EXPECT_EQ(p.CoefRayleighRaideur(), 0.4);
  EXPECT_EQ(p.BulkViscosity(), 1);
  // The two coefficients are held as a pair: un comes from COEFF_TRACE and deux from
  // COEFF_CARRE_TRACE.
  EXPECT_EQ(p.CoefsBulk().un, 1.2);
  EXPECT_EQ(p.CoefsBulk().deux, 0.07);
  EXPECT_EQ(p.Freq_affich_incre(), 5);
  EXPECT_EQ(p.freq_affich_iter(), 2);
  EXPECT_EQ(p.Cas_de_sortie_fil_calcul(), 2);
  EXPECT_EQ(p.Valeur_sortie_fil_calcul(), 0.25);
  EXPECT_EQ(p.Nb_diggit_double_calcul(), 15);
  EXPECT_EQ(p.Nb_diggit_double_graphique(), 10);
  EXPECT_EQ(p.Nb_diggit_double_ecran(), 6);
  // The obsolete keyword gives a warning and no error: the records after it in the same section
  // are still read, as the next two checks show.
  EXPECT_NE(out.find("\n warning CALCUL_ENERGIE est un parametre obsolete"), std::string::npos);
  EXPECT_EQ(p.NbIncrCalEnergie(), 3);
  EXPECT_TRUE(p.AfficheIncrEnergie());
  EXPECT_EQ(p.PointInterneDeltaThetaiMaxi(), 2e-4);
  EXPECT_EQ(p.PointInternePrecThetaiInterne(), 2e-6);
  EXPECT_EQ(p.PointInterneNbBoucleSurDeltaThetai(), 12);
  EXPECT_EQ(p.PointInterneNbExterne(), 4);
  EXPECT_TRUE(p.CalVolTotalEntreSurfaceEtPlansRef());
  EXPECT_EQ(p.Ratio_maxi_jacoMembrane_jacoPti(), 150.);
  EXPECT_EQ(p.Type_calnum_inversion_metrique(), LU_EQUILIBRE);
}

TEST_F(LectureControle, OutputDuringCalculationForms)
{
  struct Cas
  {
    const char* record;
    int mode;
    double valeur;
  };
  // The value carries a mark in two rows. A frequency of 0 is stored as -1000000, the default of a
  // new object, and DERNIER_CALCUL stores 1000000. An interval in time is kept as written, even
  // when it is -1.
  const Cas cas[] = {
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL 5", 1, 5.},
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL 0", 1, -1000000.},
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL INTER_TEMPS 0.25", 2, 0.25},
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL INTER_TEMPS -1", 2, -1.},
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL DERNIER_CALCUL", 3, 1000000.},
  };
  for (const Cas& c : cas)
  {
    ParaAlgoControle p;
    Lire(p, std::string("para_affichage\n") + c.record);
    EXPECT_EQ(p.Cas_de_sortie_fil_calcul(), c.mode) << c.record;
    EXPECT_EQ(p.Valeur_sortie_fil_calcul(), c.valeur) << c.record;
  }
}

TEST_F(LectureControle, ContactSectionValuesAndFunctions)
{
  ParaAlgoControle p;
  // Values and functions alternate, so that both forms of a record are read within one section.
  // The form with a function repeats the parameter name after FCT_ND_ and ends with the name of
  // the function.
  Lire(p,
       "para_contact\n"
       "PRECISION_POINT_INTERNE_DEBUT 1e-5\n"
       "FACT_POUR_RAYON_ACCOSTAGE 2\n"
       "DISTANCE_MAXI_AU_PT_PROJETE 3\n"
       "PRECISION_BOITE_PRELOCALISATION 1.1\n"
       "MINI_EXTRA_BOITE_PRELOCALISATION 0.002\n"
       "AJOUT_EXTRA_BOITE_PRELOCALISATION 0.5\n"
       "CONTACT_TYPE 4\n"
       "FCT_ND_BASCUL_CONTACT_TYPE_4 bascule\n"
       "PENALISATION_PENETRATION 0.2\n"
       "TYPE_PENALISATION_PENETRATION 3\n"
       "PENETRATION_CONTACT_MAXI -0.2\n"
       "PENETRATION_BORNE_REGULARISATION FCT_ND_PENETRATION_BORNE_REGULARISATION f1\n"
       "FORCE_CONTACT_NOEUD_MAXI -100\n"
       "PENALISATION_TANGENTIELLE FCT_ND_PENALISATION_TANGENTIELLE f\n"
       "TYPE_PENALISATION_TANGENTIELLE 4\n"
       "TANGENTIELLE_CONTACT_MAXI FCT_ND_TANGENTIELLE_CONTACT_MAXI f2\n"
       "TANGENTIELLE_BORNE_REGULARISATION -7\n"
       "FORCE_TANGENTIELLE_NOEUD_MAXI FCT_ND_FORCE_TANGENTIELLE_NOEUD_MAXI f3\n"
       "PRECISION_PT_SUR_FRONTIERE 1e-3\n"
       "NB_BOUCLE_NEWTON_SUR_POSITION_FRONTIERE 20\n"
       "NB_DECOLLEMENT_MAXI 2\n"
       "TYPE_DE_DECOLLEMENT 1\n"
       "NB_MOY_GLISSANT 3\n"
       "NB_CHANGE_FRONTIERE_MAX 6\n"
       "NIVEAU_COMMENTAIRE_LESCONTACTS 2\n"
       "NIVEAU_COMMENTAIRE_CONTACT FCT_ND_NIVEAU_COMMENTAIRE_CONTACT g\n"
       "OPTIMISATION_NUMEROTATION 1");
  EXPECT_EQ(p.Prec_pt_int_deb(), 1e-5);
  EXPECT_EQ(p.FacPourRayonAccostage(), 2.);
  EXPECT_EQ(p.DistanceMaxiAuPtProjete(), 3.);
  EXPECT_EQ(p.Extra_boite_prelocalisation(), 1.1);
  EXPECT_EQ(p.Rapport_Extra_boite_mini_prelocalisation(), 0.002);
  EXPECT_EQ(p.Ajout_extra_boite_prelocalisation(), 0.5);
  EXPECT_EQ(p.ContactType(), 4);
  EXPECT_EQ(p.Fct_nD_bascul_contact_type_4(), "bascule");
  EXPECT_EQ(p.PenalisationPenetrationContact(), 0.2);
  // "_" means that no function is attached: the parameter was given as a number.
  EXPECT_EQ(p.Fct_nD_penalisationPenetration(), "_");
  EXPECT_EQ(p.TypeCalculPenalisationPenetration(), 3);
  // The record gives -0.2 and the getter 0.2: the sign is dropped. FORCE_CONTACT_NOEUD_MAXI -100
  // and TANGENTIELLE_BORNE_REGULARISATION -7 below are treated the same way.
  EXPECT_EQ(p.Penetration_contact_maxi(), 0.2);
  // With a function the value member holds -1e16, so a caller has to look at the function name
  // before using the number.
  EXPECT_EQ(p.Penetration_borne_regularisation(), -1e16);
  EXPECT_EQ(p.Fct_nD_penetration_borne_regularisation(), "f1");
  EXPECT_EQ(p.Force_contact_noeud_maxi(), 100.);
  EXPECT_EQ(p.PenalisationTangentielleContact(), -1e16);
  EXPECT_EQ(p.Fct_nD_penalisationTangentielle(), "f");
  EXPECT_EQ(p.TypeCalculPenalisationTangentielle(), 4);
  EXPECT_EQ(p.Fct_nD_tangentielle_contact_maxi(), "f2");
  EXPECT_EQ(p.Tangentielle_borne_regularisation(), 7.);
  EXPECT_EQ(p.Fct_nD_force_tangentielle_noeud_maxi(), "f3");
  EXPECT_EQ(p.Precision_pt_sur_front(), 1e-3);
  EXPECT_EQ(p.Nb_boucle_newton_position_sur_frontiere(), 20);
  EXPECT_EQ(p.NbDecolAutorise(), 2);
  EXPECT_EQ(p.TypeDeDecolement(), 1);
  EXPECT_EQ(p.Nb_moy_glissant(), 3);
  EXPECT_EQ(p.NB_change_frontiere_max(), 6);
  EXPECT_EQ(p.Niveau_commentaire_LesContact(), 2);
  EXPECT_EQ(p.Fct_niveau_commentaire_LesContact(), "_");
  // The mark for a level given by a function is -1, not the -1e16 of the real parameters.
  EXPECT_EQ(p.Niveau_commentaire_contact(), -1);
  EXPECT_EQ(p.Fct_niveau_commentaire_contact(), "g");
  EXPECT_EQ(p.Optimisation_numerotation(), 1);

  // a value given later takes the place of the function
  Lire(p, "para_contact\nPENALISATION_TANGENTIELLE 1e5\n");
  // The number and the function name change together; if the name stayed, both forms would appear
  // to be in force.
  EXPECT_EQ(p.PenalisationTangentielleContact(), 1e5);
  EXPECT_EQ(p.Fct_nD_penalisationTangentielle(), "_");
}

TEST_F(LectureControle, SectionsInAnyOrderAndRepeated)
{
  ParaAlgoControle p;
  Lire(p,
       "para_contact\nCONTACT_TYPE 1\nNB_MOY_GLISSANT 2\n"
       "controle\nITERATIONS 30\n"
       "para_contact\nCONTACT_TYPE 2");
  EXPECT_EQ(p.ContactType(), 2);
  // Opening para_contact a second time does not reset it: CONTACT_TYPE takes the later value, and
  // NB_MOY_GLISSANT keeps the 2 of the first passage.
  EXPECT_EQ(p.Nb_moy_glissant(), 2);
  EXPECT_EQ(p.Iterations(), 30);
  EXPECT_EQ(lec->ligne_filtree, "resultats");
}

TEST_F(LectureControle, DefaultWarningsAndStepChecksAtPrintLevelFour)
{
  ParaGlob para(3);
  // The level has to be raised before the reading, because the warnings about defaults are
  // expected at level 4.
  para.Change_niveau_impression(4);
  ParaAlgoControle p;
  const std::string out = Lire(p, "controle\nITERATIONS 30");
  const std::string attention = "\n **** ATTENTION utilisation de TOUS les parametres par defaut !! ";
  int n = 0;
  // Counts the occurrences; each search starts one character after the previous match, so the loop
  // moves on and ends at npos.
  for (std::size_t pos = out.find(attention); pos != std::string::npos; pos = out.find(attention, pos + 1))
    ++n;
  // There are eight control sections and the text gives one, "controle", which leaves seven
  // warnings.
  EXPECT_EQ(n, 7);
  EXPECT_EQ(out.find("\n lecture des parametres de controle  "), std::string::npos);
  // The title of the section and the warning must follow each other directly, which ties the
  // warning to the contact section.
  EXPECT_NE(out.find("\n ** lecture des parametres parametres lies au contact **" + attention),
            std::string::npos);

  ParaAlgoControle q;
  std::string err;
  // The step could not be both at most 0.1 and at least 0.2, so the pair is refused although each
  // number is valid by itself.
  EXPECT_EQ(CodeErreur(q, "controle\nDELTAtMAXI 0.1\nDELTAtMINI 0.2", err), -1);
  EXPECT_NE(err.find("deltat maxi 0.1 est inferieur eu deltat mini 0.2"), std::string::npos);
  ParaAlgoControle r;
  EXPECT_EQ(CodeErreur(r, "controle\nDELTAtMINI -0.2", err), -1);
  EXPECT_NE(err.find("deltat mini est negatif:  -0.2"), std::string::npos);
}

TEST_F(LectureControle, BoundsOfTheStepThatNoStepMeetsAreRefusedAtTheDefaultPrintLevel)
{
  ParaGlob para(3);
  // Guards the purpose of the test: at level 4 it would repeat the one above and no longer show
  // that the checks work without the extra printing.
  ASSERT_LE(ParaGlob::NiveauImpression(), 3);
  const struct
  {
    const char* texte;
    const char* message;
  } cas[] = {{"controle\nDELTAtMAXI 0.1\nDELTAtMINI 0.2", "deltat maxi 0.1 est inferieur eu deltat mini 0.2"},
             {"controle\nDELTAtMINI -0.2", "deltat mini est negatif:  -0.2"}};
  for (const auto& c : cas)
  {
    ParaAlgoControle p;
    std::string err;
    EXPECT_EQ(CodeErreur(p, c.texte, err), -1) << c.texte;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
  ParaAlgoControle bon;
  std::string err;
  // The same two bounds the right way round must pass, so the check does not refuse bounds merely
  // because both are given.
  EXPECT_EQ(CodeErreur(bon, "controle\nDELTAtMAXI 0.2\nDELTAtMINI 0.1", err), 0) << err;
}

// "controle_contact" holds "controle" but is a section keyword of its own, which no
// control reader takes: it ends the section before it and opens none.
TEST_F(LectureControle, ControleContactOpensNoControlSection)
{
  // Lines and whether they open a control section. The keyword has to stand as a word of its own:
  // blanks before it and other words around it do not matter, so "controle_contact controle" opens
  // one while "controle_contact" alone does not.
  const struct
  {
    const char* ligne;
    bool ouvre;
  } cas[] = {{"controle", true},          {"controle_contact", false}, {"para_contact", true},
             {"controle_contact controle", true}, {"  controle ---", true}, {"resultats", false}};
  for (const auto& c : cas) EXPECT_EQ(ParaAlgoControle::Ouvre_une_section(c.ligne), c.ouvre) << c.ligne;

  ParaAlgoControle p;
  std::string out;
  EXPECT_EQ(CodeErreur(p, "controle\nITERATIONS 30\ncontrole_contact\nITERATIONS 40", out), 0) << out;
  // The second ITERATIONS stands after controle_contact and is not read, so the value stays at 30
  // and not 40.
  EXPECT_EQ(p.Iterations(), 30);
  EXPECT_EQ(lec->ligne_filtree, "controle_contact");

  ParaAlgoControle q;
  EXPECT_EQ(CodeErreur(q, "controle_contact\nZONE 1", out), 0) << out;
  // When the first record opens no control section, the reader returns at once without an error,
  // leaves that record loaded and changes no parameter.
  EXPECT_EQ(lec->ligne_filtree, "controle_contact");
  EXPECT_EQ(q.Iterations(), 100);
}
}  // namespace
