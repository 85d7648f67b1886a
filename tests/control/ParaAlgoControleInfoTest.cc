// Command-file builder of the control sections: the template written from scripted console
// answers reads back through the section reader.

#include <filesystem>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "RepertoireTemporaire.h"
#include "KvTestSupport.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace
{
// Scripted console answers drive the builder of a command file, and the text it writes is checked
// both as text and by reading it back. Construire feeds the answers to one ParaAlgoControle and
// returns the contents of modele.info; Relire wraps such a text into calc.info and reads it into a
// second object. The tests then compare that object with the answers or with the first object.
// Both helpers use fixed file names, so a later call overwrites the file of an earlier one. The
// last test uses no dialogue: it registers constants and reads sections that name them.
class ModeleControle : public ::testing::Test
{
 protected:
  // Runs the dialogue with the console answers on a reader building modele.info; returns
  // the file written, console receives what was printed.
  std::string Construire(ParaAlgoControle& p, const std::string& reponses, std::string* console = nullptr)
  {
    std::filesystem::remove("modele.info");  // else the builder asks before overwriting it
    std::unique_ptr<UtilLecture> lec = LecteurArguments({"KVpp", "-n", "modele"});
    // The print of the opening is captured apart and dropped, so that console later holds nothing
    // but the dialogue.
    kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
    {
      // The inner block ends the life of the scripted input as soon as the dialogue has returned,
      // before the file is closed and read.
      kvtest::CinScript cin(reponses);
      const std::string sortie = kvtest::CaptureCout([&] { p.Info_commande_ParaAlgoControle(*lec); });
      if (console != nullptr)
        *console = sortie;
    }
    // The file must be closed before Lire opens it, otherwise the end of the template could still
    // sit in an output buffer.
    lec->fermeture_pointInfo();
    return RepertoireTemporaire::Lire("modele.info");
  }
  // Reads the template back through the section reader into q; false on a reading error.
  bool Relire(ParaAlgoControle& q, const std::string& modele)
  {
    // The template holds control sections alone, so a closing "resultats" record is added for the
    // section reader to stop on.
    RepertoireTemporaire::Ecrire("calc.info", modele + "\nresultats\nfin_du_fichier\n");
    std::unique_ptr<UtilLecture> lec = Lecteur("calc");
    // Set to false by a reading exception alone; another exception type leaves the helper and
    // fails the test.
    bool ok = true;
    kvtest::CaptureCout([&] {
      try
      {
        // The order matters: the file is opened, NouvelleDonnee loads the first record, and the
        // section reader starts from that record.
        lec->OuvrirFichier();
        lec->NouvelleDonnee();
        q.Lecture_paraAlgoControle(*lec);
      }
      catch (UtilLecture::ErrNouvelleDonnee&)
      {
        ok = false;
      }
    });
    return ok;
  }
  // A plain substring search: a key is also found inside a longer word, which is why callers start
  // the text with a line break to tie it to the beginning of a record.
  static bool Contient(const std::string& texte, const std::string& morceau)
  {
    return texte.find(morceau) != std::string::npos;
  }
  // Held for the whole test although no helper names it: files are written and read through static
  // functions of its class.
  RepertoireTemporaire rep;
};

TEST_F(ModeleControle, GeneralControlsReadBackWithTheValuesAnswered)
{
  ParaAlgoControle p;
  // The first "1" opens the group, then come pairs of item number and answer: "8" then "37" sets
  // ITERATIONS to 37. The first "f" leaves the group and the second leaves the main menu.
  const std::string modele = Construire(p,
                                        "1\n"
                                        "15\n0.01\n"        // DELTAt
                                        "3\n1\n"            // FORCE_DELTAT_DU_.INFO
                                        "2\n4\n"            // save mode: increments + last
                                        "1\n5\n"            // save interval
                                        "8\n37\n"           // ITERATIONS
                                        "9\n1.23456789e-5\n"  // PRECISION, every digit kept
                                        "11\n3\n"           // NORME Residu/PVExterne
                                        "23\n2\n"           // ... et_VarRes
                                        "20\n1\n"           // LINE_SEARCH
                                        "12\n0\n"           // CINEMATIQUE
                                        "6\n0\n"            // DELTAtMAXI coefficient, not DFC
                                        "16\n2.5\n"         // TEMPSFIN
                                        "26\n12\n"          // MAX_ESSAI_INCRE
                                        "f\nf\n");
  EXPECT_TRUE(Contient(modele, "\n\n      controle #------------ \n#--------------------------- "
                               "\n# PARAMETRE    |  VALEUR   | \n#--------------------------- "));
  // Two items of the dialogue end in one record: item 2 answered 4 gives both words, and item 1
  // gives the interval 5 placed between them.
  EXPECT_TRUE(Contient(modele, "\n SAUVEGARDE  INTER_INCREMENT 5 DERNIER_CALCUL ")) << modele;
  EXPECT_TRUE(Contient(modele, "\n DELTAt      0.01 FORCE_DELTAT_DU_.INFO")) << modele;
  // Item 11 answered 3 gives Residu/PVExterne and item 23 answered 2 appends et_VarRes without a
  // blank; the "_" after it fills the place of the second name.
  EXPECT_TRUE(Contient(modele, "\n NORME       Residu/PVExterneet_VarRes _ ")) << modele;
  EXPECT_TRUE(Contient(modele, "\n LINE_SEARCH 1")) << modele;
  EXPECT_TRUE(Contient(modele, "\n DELTAtMAXI COEF_PASCRITIQUE 0")) << modele;
  // Nine significant digits have to survive. With the usual six of a stream the text would be
  // 1.23457e-05, and the exact comparison after the reading would fail.
  EXPECT_TRUE(Contient(modele, "\n PRECISION   1.23456789e-05")) << modele;
  EXPECT_EQ(p.Iterations(), 37);

  ParaAlgoControle q;
  // An ASSERT, because the comparisons below mean nothing when the reading broke off halfway.
  ASSERT_TRUE(Relire(q, modele)) << modele;
  EXPECT_EQ(q.Deltat(), 0.01);
  EXPECT_TRUE(q.Force_deltat_du_point_info());
  EXPECT_EQ(q.CasDeGestion_de_sauvegarde(), 4);
  EXPECT_EQ(q.Intervalle_sauvegarde(), 5.);
  EXPECT_EQ(q.Iterations(), 37);
  EXPECT_EQ(q.Precision(), 1.23456789e-5);
  EXPECT_EQ(q.Norme().nom1, "Residu/PVExterneet_VarRes");
  EXPECT_TRUE(q.Line_search());
  EXPECT_FALSE(q.Cinematique());
  EXPECT_EQ(q.Tempsfin(), 2.5);
  EXPECT_EQ(q.Max_essai_incre(), 12);
  // A coefficient of 0 is accepted here because DELTAtMAXI is a bound; for DELTAt itself the
  // reader refuses it.
  EXPECT_EQ(q.Coefficient_pas_critique_deltatmaxi(), 0.);
  EXPECT_FALSE(q.TypeDFC_pas_critique_deltatmaxi());
}

// FORCE_DELTAT_DU_.INFO and LINE_SEARCH are written only when they are on, since the
// reader takes the word alone as "on".
TEST_F(ModeleControle, FlagsThatAreOffAreNotWritten)
{
  // One dialogue with the state expected from it; force and line_search say both whether the word
  // is in the text and what the reader gives back.
  struct Cas
  {
    const char* reponses;
    bool force, line_search;
    double deltat;
  };
  // The first case answers 0 to both flags and gives a step of 2. The second turns
  // FORCE_DELTAT_DU_.INFO on without answering DELTAt, so the step read back is the default 1. The
  // third turns LINE_SEARCH on and off again, and the last answer counts.
  for (const Cas& c : {Cas{"1\n3\n0\n20\n0\n15\n2\nf\nf\n", false, false, 2.},
                       Cas{"1\n3\n1\nf\nf\n", true, false, 1.},
                       Cas{"1\n20\n1\n20\n0\nf\nf\n", false, false, 1.}})
  {
    SCOPED_TRACE(c.reponses);
    ParaAlgoControle p;
    const std::string modele = Construire(p, c.reponses);
    // Comparing two booleans checks the absence of the word as strictly as its presence.
    EXPECT_EQ(Contient(modele, "FORCE_DELTAT_DU_.INFO"), c.force) << modele;
    EXPECT_EQ(Contient(modele, "LINE_SEARCH"), c.line_search) << modele;
    ParaAlgoControle q;
    ASSERT_TRUE(Relire(q, modele)) << modele;
    EXPECT_EQ(q.Force_deltat_du_point_info(), c.force);
    EXPECT_EQ(q.Line_search(), c.line_search);
    EXPECT_EQ(q.Deltat(), c.deltat);
  }
}

TEST_F(ModeleControle, SaveModeAloneWritesNothingAndRefusedAnswersChangeNothing)
{
  ParaAlgoControle p;
  std::string console;
  // Item 2 answered 3 stores save mode 3; item 2 answered 9 is refused and the message quotes the
  // 3 that is kept. "abc" is refused for ITERATIONS, and 27 lies beyond the last item number, 26.
  const std::string modele = Construire(p, "1\n2\n3\n2\n9\n8\nabc\n11\nf\n27\nf\n12\nf\n", &console);
  EXPECT_FALSE(Contient(modele, "SAUVEGARDE"));
  EXPECT_FALSE(Contient(modele, "ITERATIONS"));
  EXPECT_FALSE(Contient(modele, "NORME"));
  EXPECT_TRUE(Contient(console, "\n valeur lue erronee, on concerve la valeur 3"));
  EXPECT_TRUE(Contient(console, " valeur lue =abc *** erreur: valeur non numerique !! "));
  EXPECT_TRUE(Contient(console, "\n Erreur on attendait un entier entre 0 et 26 !!, "));
  EXPECT_TRUE(Contient(console, " Residu/Reaction_et_Residu                  (1)"));
  EXPECT_EQ(p.Iterations(), 100);
  // The object keeps mode 3 although the file has no SAUVEGARDE record: no interval was answered
  // in this dialogue.
  EXPECT_EQ(p.CasDeGestion_de_sauvegarde(), 3);
  // the main menu: a number outside the groups, a word, the groups without dialogue
  const std::string autre = Construire(p, "9\nabc\n3\n6\n", &console);
  EXPECT_TRUE(Contient(console, "\n le cas 9 n'est pas  traite !!, bizarre, il faut se plaindre !! "));
  // The whole file is a line break and three blanks: since group 1 was not opened in this run, not
  // even its "controle" header is written.
  EXPECT_EQ(autre, "\n   ");
}

// An integer answer beyond the range of int is refused like a word, and changes nothing.
TEST_F(ModeleControle, AnIntegerBeyondTheRangeOfIntIsRefused)
{
  // One value beyond each end of the range, which runs from -2147483648 to 2147483647.
  for (const char* valeur : {"1e12", "-3e9"})
  {
    SCOPED_TRACE(valeur);
    ParaAlgoControle p;
    std::string console;
    const std::string modele = Construire(p, std::string("1\n8\n") + valeur + "\nf\nf\n", &console);
    EXPECT_TRUE(Contient(console, " *** erreur: valeur hors des bornes d'un entier !! ")) << console;
    EXPECT_FALSE(Contient(modele, "ITERATIONS")) << modele;
    EXPECT_EQ(p.Iterations(), 100);
  }
  ParaAlgoControle p;
  // The largest int is still an ordinary answer: it is stored, written with all its digits and
  // read back unchanged.
  const std::string modele = Construire(p, "1\n8\n2147483647\nf\nf\n");
  EXPECT_EQ(p.Iterations(), 2147483647);
  ParaAlgoControle q;
  ASSERT_TRUE(Relire(q, modele)) << modele;
  EXPECT_EQ(q.Iterations(), 2147483647);
}

TEST_F(ModeleControle, OtherGroupsReadBack)
{
  ParaAlgoControle p;
  std::string console;
  // Groups 2, 4, 5 and 7 in one dialogue, with wrong answers mixed in: an unknown matrix name
  // before the right one, 2 where 1 or 0 is wanted, and item 99 where the last is 38. The dialogue
  // asks again after each, so the answers that follow still land on their items.
  const std::string modele = Construire(p,
                                        "2\n1\nMATRICE_INCONNUE\n1\nCREUSE_COMPRESSEE_LIGNE\n"
                                        "3\nGAUSS\n4\nILU\n6\n1e-9\n2\n0\nf\n"
                                        "4\n4\n2\n3\n0.5\n7\n5\nf\n"
                                        "5\n7\n0.25\n6\n4\n28\npenetration\n?\n99\n37\n3\nf\n"
                                        "7\n5\n2\n5\n1\n7\nLU_EQUILIBRE\n3\n12\nf\n"
                                        "f\n",
                                        &console);
  EXPECT_TRUE(Contient(console, " *** erreur: ce type de matrice n'est pas correcte !! "));
  EXPECT_TRUE(Contient(console, " ** erreur il faut 1 ou 0 ! "));
  EXPECT_TRUE(Contient(console, "\n Erreur on attendait un entier entre 0 et 38 !!, "));
  EXPECT_TRUE(Contient(console, "\n cas non prevu, recommencer ! "));
  // both records of the output during the calculation, the same
  const std::string sortie_fil = "\n FREQUENCE_SORTIE_FIL_DU_CALCUL  INTER_TEMPS 0.5";
  // This must hold before the next line: a find that fails returns npos, npos + 1 wraps to 0, and
  // the search would start again at the beginning of the text.
  ASSERT_TRUE(Contient(modele, sortie_fil)) << modele;
  // Starting one character after the first match forces the search to find a second copy.
  EXPECT_TRUE(Contient(modele.substr(modele.find(sortie_fil) + 1), sortie_fil));
  EXPECT_TRUE(Contient(modele, "\n PENETRATION_CONTACT_MAXI FCT_ND_PENETRATION_CONTACT_MAXI penetration"));

  ParaAlgoControle q;
  ASSERT_TRUE(Relire(q, modele)) << modele;
  EXPECT_EQ(q.Type_Matrice(), CREUSE_COMPRESSEE_LIGNE);
  EXPECT_EQ(q.Type_resolution(), GAUSS);
  EXPECT_EQ(q.Type_preconditionnement(), ILU);
  EXPECT_EQ(q.Tolerance(), 1e-9);
  EXPECT_FALSE(q.Symetrie_matrice());
  EXPECT_EQ(q.Cas_de_sortie_fil_calcul(), 2);
  EXPECT_EQ(q.Valeur_sortie_fil_calcul(), 0.5);
  EXPECT_EQ(q.Nb_diggit_double_ecran(), 5);
  EXPECT_EQ(q.PenalisationPenetrationContact(), 0.25);
  EXPECT_EQ(q.ContactType(), 4);
  EXPECT_EQ(q.Fct_nD_penetration_contact_maxi(), "penetration");
  EXPECT_EQ(q.NB_change_frontiere_max(), 3);
  EXPECT_TRUE(q.CalVolTotalEntreSurfaceEtPlansRef());
  EXPECT_EQ(q.Type_calnum_inversion_metrique(), LU_EQUILIBRE);
  EXPECT_EQ(q.PointInterneNbBoucleSurDeltaThetai(), 12);
  // the dialogue's object holds what the reader gives
  EXPECT_EQ(p.Fct_nD_penetration_contact_maxi(), q.Fct_nD_penetration_contact_maxi());
  EXPECT_EQ(p.Type_Matrice(), q.Type_Matrice());
}

// A contact parameter answered both as a value and through a function: the last answer is
// the one held, and the template carries that answer only, so reading it back gives the same.
TEST_F(ModeleControle, ContactValueOrFunctionLastAnswerWins)
{
  // A dialogue and the four members it must leave: a value and a function name for the penalty,
  // then the same pair for the comment level.
  struct Cas
  {
    const char* reponses;
    double valeur;
    const char* fct;
    int niveau;
    const char* fct_niveau;
  };
  // What the value member holds while a function gives the parameter; the comment level uses -1
  // for the same purpose.
  const double sentinelle = -1e16;
  // In the first case function fp is answered and then 0.25, so the value stays and the name goes
  // back to "_". The second case gives the same answers in the opposite order, so fp stays and the
  // value becomes the sentinel.
  for (const Cas& c : {Cas{"5\n27\nfp\n7\n0.25\n36\nfn\n18\n2\nf\nf\n", 0.25, "_", 2, "_"},
                       Cas{"5\n7\n0.25\n27\nfp\n18\n2\n36\nfn\nf\nf\n", sentinelle, "fp", -1, "fn"}})
  {
    SCOPED_TRACE(c.reponses);
    ParaAlgoControle p;
    const std::string modele = Construire(p, c.reponses);
    EXPECT_EQ(p.PenalisationPenetrationContact(), c.valeur);
    EXPECT_EQ(p.Fct_nD_penalisationPenetration(), c.fct);
    EXPECT_EQ(p.Niveau_commentaire_LesContact(), c.niveau);
    EXPECT_EQ(p.Fct_niveau_commentaire_LesContact(), c.fct_niveau);
    // neither a function named "_" nor the sentinel of a value given by a function
    EXPECT_FALSE(Contient(modele, " _")) << modele;
    // The sentinel -1e16 would be printed as -1e+16, hence this fragment.
    EXPECT_FALSE(Contient(modele, "e+16")) << modele;
    EXPECT_FALSE(Contient(modele, "LESCONTACTS -1")) << modele;
    ParaAlgoControle q;
    ASSERT_TRUE(Relire(q, modele)) << modele;
    EXPECT_EQ(q.PenalisationPenetrationContact(), c.valeur);
    EXPECT_EQ(q.Fct_nD_penalisationPenetration(), c.fct);
    EXPECT_EQ(q.Niveau_commentaire_LesContact(), c.niveau);
    EXPECT_EQ(q.Fct_niveau_commentaire_LesContact(), c.fct_niveau);
  }
}

// Every item of every group answered with a value other than its default: the template read
// back gives an object whose restart record is that of the object the dialogue filled.
TEST_F(ModeleControle, EveryItemReadsBackToTheSameParameters)
{
  // Each group script opens with its group number and ends with its own "f"; the "f" that leaves
  // the main menu is added once, when the scripts are joined.
  const std::string controle =
      "1\n2\n5\n1\n0.2\n3\n1\n4\n0.7\n5\n0.3\n6\n0\n7\n0\n8\n30\n9\n2e-4\n10\n1e-10\n11\n4\n23\n3\n"
      "12\n1\n13\n1\n14\n2.5\n15\n0.05\n16\n3\n17\n250\n18\n3\n19\n1e8\n20\n1\n21\n0\n22\n1\n"
      "24\n0.5\n25\n1e-4\n26\n300\nf\n";
  const std::string systeme =
      "2\n1\nCREUSE_COMPRESSEE_LIGNE\n2\n0\n3\nGAUSS\n4\nILU\n5\n50\n6\n1e-9\n7\n20\n8\n1\nf\n";
  const std::string affichage = "4\n1\n3\n2\n2\n3\n0.5\n4\n2\n5\n15\n6\n10\n7\n6\nf\n";
  const std::string geometrie = "7\n1\n1e-3\n2\n1e-7\n3\n20\n4\n5\n5\n1\n6\n150\n7\nLU_EQUILIBRE\nf\n";
  std::string valeurs = "5\n";
  // Answers of items 1 to 25 of the contact group, in item order: item i takes reels[i - 1], so
  // item 7 takes "0.2". An entry added or removed shifts every answer after it.
  const char* const reels[] = {"2e-6", "1.5", "10", "1.1", "0.002", "2", "0.2", "1", "0.3", "5", "7", "2e6", "2e-4",
                               "12", "3", "1", "4", "2", "3", "1", "0.4", "6", "8", "0.01", "1"};
  for (int i = 1; i <= 25; ++i)
    valeurs += std::to_string(i) + "\n" + reels[i - 1] + "\n";
  // Items 26 and 37 stay outside the loop: the first takes a function name, the second a count.
  valeurs += "26\nbascule\n37\n9\nf\n";
  std::string fonctions = "5\n";
  // Items 27 to 36 take function names, f27 to f36. A function replaces the value of its
  // parameter, so values and functions need separate dialogues to be checked in full.
  for (int i = 27; i <= 36; ++i)
    fonctions += std::to_string(i) + "\nf" + std::to_string(i) + "\n";
  fonctions += "f\n";
  for (const std::string& contact : {valeurs, fonctions})
  {
    SCOPED_TRACE(contact);
    ParaAlgoControle p;
    const std::string modele = Construire(p, controle + systeme + affichage + contact + geometrie + "f\n");
    ParaAlgoControle q;
    ASSERT_TRUE(Relire(q, modele)) << modele;
    // the dialogue stores ITERATIONS alone; the reader also derives the two shares from it
    EXPECT_EQ(q.Iterations(), 30);
    // 30 / 4 gives 7 and 30 / 2 gives 15, in whole numbers.
    EXPECT_EQ(q.Nb_iter_pour_bonne_convergence(), 7);
    EXPECT_EQ(q.Nb_iter_pour_mauvaise_convergence(), 15);
    // Gives the restart record as text without the lines that start with nb_iter_pour_, because
    // the two objects differ there by design. rfind with position 0 tests the start of the line
    // and nothing else.
    const auto record = [](const ParaAlgoControle& o) {
      std::ostringstream sort;
      o.Ecriture_base_info_Para(sort, 1);
      std::istringstream lignes(sort.str());
      std::string texte, ligne;
      while (std::getline(lignes, ligne))
        if (ligne.rfind("nb_iter_pour_", 0) != 0)
          texte += ligne + "\n";
      return texte;
    };
    EXPECT_EQ(record(q), record(p)) << modele;
  }
}

// A control value named by a user constant C__... takes the constant's value; an unknown
// constant stops the reading.
TEST(ParaAlgoControleConstantes, UserConstantsInAControlSection)
{
  RepertoireTemporaire rep;
  // Holds the table of named constants, so it must exist before they are added and while the
  // sections are read.
  ParaGlob para(3);
  TypeQuelconque pas(GENERIQUE_UNE_CONSTANTE_GLOB_DOUBLE_UTILISATEUR, NU_DDL, Grandeur_scalaire_double(0.125));
  TypeQuelconque iter(GENERIQUE_UNE_CONSTANTE_GLOB_DOUBLE_UTILISATEUR, NU_DDL, Grandeur_scalaire_double(42.));
  para.Ajout_grandeur_consultable(&pas, std::string("C__pas"));
  para.Ajout_grandeur_consultable(&iter, std::string("C__iter"));
  // Captures the opening but not the reading of the section, so that the caller chooses how to
  // catch what the reader prints or how it stops.
  const auto lire = [](ParaAlgoControle& p, const std::string& texte) {
    RepertoireTemporaire::Ecrire("calc.info", texte + "\nresultats\nfin_du_fichier\n");
    std::unique_ptr<UtilLecture> lec = Lecteur("calc");
    kvtest::CaptureCout([&] {
      lec->OuvrirFichier();
      lec->NouvelleDonnee();
    });
    p.Lecture_paraAlgoControle(*lec);
  };
  ParaAlgoControle p;
  kvtest::CaptureCout([&] { lire(p, "controle\n DELTAt C__pas\n ITERATIONS C__iter\n TEMPSFIN 3."); });
  EXPECT_EQ(p.Deltat(), 0.125);
  // The constant is the real number 42., and an integer parameter takes it as the int 42.
  EXPECT_EQ(p.Iterations(), 42);
  EXPECT_EQ(p.Tempsfin(), 3.);
  ParaAlgoControle q;
  // An unknown constant ends the run with a message instead of raising the reading exception,
  // hence this macro and not a comparison of codes.
  KV_EXPECT_STOP(lire(q, "controle\n PRECISION C__absente"),
                 "\n *** erreur dans l'utilisation de la constante globale C__absente la variable n'existe pas !! ");

  // a constant is checked as a number written in the record
  TypeQuelconque grand(GENERIQUE_UNE_CONSTANTE_GLOB_DOUBLE_UTILISATEUR, NU_DDL, Grandeur_scalaire_double(1e12));
  TypeQuelconque infini(GENERIQUE_UNE_CONSTANTE_GLOB_DOUBLE_UTILISATEUR, NU_DDL,
                        Grandeur_scalaire_double(std::numeric_limits<double>::infinity()));
  para.Ajout_grandeur_consultable(&grand, std::string("C__grand"));
  para.Ajout_grandeur_consultable(&infini, std::string("C__infini"));
  ParaAlgoControle r;
  // ITERATIONS is a limit, so 1e12 is replaced by the largest int with a warning and the reading
  // goes on.
  const std::string sortie = kvtest::CaptureCout([&] { lire(r, "controle\n ITERATIONS C__grand"); });
  EXPECT_EQ(r.Iterations(), std::numeric_limits<int>::max());
  EXPECT_NE(sortie.find("attention: ITERATIONS 1e+12 depasse le plus grand entier"), std::string::npos) << sortie;
  // Returns the code of the reading exception, or 0 when none is thrown, and leaves the print in
  // out. A new object serves each call, so no value passes from one case to the next.
  const auto code = [&](const std::string& texte, std::string& out) {
    ParaAlgoControle s;
    int c = 0;
    out = kvtest::CaptureCout([&] {
      try
      {
        lire(s, texte);
      }
      catch (UtilLecture::ErrNouvelleDonnee& e)
      {
        c = e.code;
      }
    });
    return c;
  };
  std::string out;
  // The same constant is refused for RESTART, where the largest int could not stand for "never
  // reached".
  EXPECT_EQ(code("controle\n RESTART C__grand", out), -1);
  EXPECT_NE(out.find("erreur en lecture de RESTART : la valeur 1e+12 est hors des bornes d'un entier"),
            std::string::npos)
      << out;
  EXPECT_EQ(code("controle\n PRECISION C__infini", out), -1);
  EXPECT_NE(out.find("erreur en lecture de PRECISION : valeur non finie : inf"), std::string::npos) << out;
}

}  // namespace
