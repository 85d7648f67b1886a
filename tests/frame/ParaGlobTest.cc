/*
 * Exercises ParaGlob, whose dimension, print level, digit counts, version, language and
 * axisymmetry are class-wide, while the calculation type and the control parameters are reached
 * through an instance. The constructor publishes the instance in ParaGlob::param and installs the
 * signal handlers; the destructor clears the pointer and restores the default signal effect. The
 * restart tests pass text through Ecriture_base_info and Lecture_base_info and check the state
 * that comes back. Class-wide values can be changed without an instance and can pass from one test
 * to the next in the same process, so the order of the tests matters.
 */
#include <signal.h>

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "control/ParaAlgoControle.h"
#include "frame/Handler_signal.h"
#include "frame/ParaGlob.h"
#include "frame/VariablesTemps.h"

namespace {

bool HandlerInstalle(int sig)
{
  struct sigaction actuelle;
  // With a null new action, sigaction only reports the current disposition, so the check does not
  // disturb what it looks at.
  sigaction(sig, nullptr, &actuelle);
  return actuelle.sa_handler == Handler_signal;
}

// Without SA_RESTART a blocking read (the console, a pipe) returns on the signal, so that
// the signal can be polled there.
bool InterromptLesLectures(int sig)
{
  struct sigaction actuelle;
  sigaction(sig, nullptr, &actuelle);
  return (actuelle.sa_flags & SA_RESTART) == 0;
}

bool DispositionParDefaut(int sig)
{
  struct sigaction actuelle;
  sigaction(sig, nullptr, &actuelle);
  return actuelle.sa_handler == SIG_DFL;
}

// Expects the initial values of the statics, so it has to come before the tests that change them
// in the same process: for example, the axisymmetry flag raised further down would make the
// AxiSymetrie check fail.
TEST(ParaGlob, ClassWideParametersBeforeAnyInstance)
{
  EXPECT_EQ(ParaGlob::param, nullptr);
  EXPECT_EQ(ParaGlob::Dimension(), 1);
  EXPECT_EQ(ParaGlob::NbCompTens(), 1);
  EXPECT_EQ(ParaGlob::NiveauImpression(), 2);
  EXPECT_EQ(ParaGlob::NbdigdoCA(), 17);
  EXPECT_EQ(ParaGlob::NbdigdoGR(), 12);
  EXPECT_EQ(ParaGlob::NbdigdoEC(), 8);
  EXPECT_TRUE(ParaGlob::Francais());
  EXPECT_FALSE(ParaGlob::Anglais());
  EXPECT_EQ(ParaGlob::NbVersion(), "7.036");
  EXPECT_EQ(ParaGlob::NbVersionsurfichier(), "");
  EXPECT_FALSE(ParaGlob::AxiSymetrie());
  EXPECT_EQ(ParaGlob::Variables_de_temps(), nullptr);
  EXPECT_EQ(ParaGlob::Mise_a_jour_Grandeurs_globales().size(), 38u);
  EXPECT_EQ(kvtest::CaptureCout([] { ParaGlob::Sortie_Version(); }), "\n version  7.036");
}

TEST(ParaGlob, FreshInstance)
{
  EXPECT_TRUE(DispositionParDefaut(SIGTERM));
  {
    // The inner scope lets the destructor run before the end of the test, so that its effect on
    // the pointer and on the signals can be checked.
    ParaGlob para;
    EXPECT_EQ(ParaGlob::param, &para);
    EXPECT_EQ(ParaGlob::Dimension(), 1);
    EXPECT_EQ(ParaGlob::NbCompTens(), 1);
    EXPECT_EQ(para.EtatDeLaLecturePointInfo(), -1);
    EXPECT_EQ(para.EtatDemandeLectureSecondaireInPointInfo(), 0);
    EXPECT_EQ(para.ParaAlgoContActifs(), nullptr);
    EXPECT_TRUE(HandlerInstalle(SIGINT));
    EXPECT_TRUE(HandlerInstalle(SIGTERM));
    EXPECT_TRUE(InterromptLesLectures(SIGINT));
    EXPECT_TRUE(InterromptLesLectures(SIGTERM));
  }
  // the instance gone, nothing points at it and the signals have their default effect
  EXPECT_EQ(ParaGlob::param, nullptr);
  EXPECT_TRUE(DispositionParDefaut(SIGINT));
  EXPECT_TRUE(DispositionParDefaut(SIGTERM));
}

TEST(ParaGlob, DimensionGivesTheTensorComponents)
{
  // Pairs of dimension and component count. Dimensions 1 to 3 follow n(n+1)/2, the size of a
  // symmetric tensor: 2 gives 3 and 3 gives 6. Dimension 4 is stored as given but counts 1
  // component.
  const int attendu[][2] = {{1, 1}, {2, 3}, {3, 6}, {4, 1}};
  for (const auto& c : attendu)
  {
    ParaGlob* para = nullptr;
    // Allocated on the heap because the object must outlive the lambda that captures the
    // constructor's output.
    kvtest::CaptureCout([&] { para = new ParaGlob(c[0]); });
    EXPECT_EQ(ParaGlob::Dimension(), c[0]);
    EXPECT_EQ(ParaGlob::NbCompTens(), c[1]) << c[0];
    // Deleted before the next turn, otherwise the next constructor would find an instance already
    // there and warn.
    delete para;
  }
}

TEST(ParaGlob, SecondInstanceWarnsAndTakesOver)
{
  ParaGlob premier(3);
  ParaGlob* second = nullptr;
  const std::string sortie = kvtest::CaptureCout([&] { second = new ParaGlob(); });
  EXPECT_EQ(sortie, "\n warning : normalement on ne devrait pas avoir plusieurs ParaGlob !!!! "
                    "\n ParaGlob::ParaGlob()");
  EXPECT_EQ(ParaGlob::param, second);
  delete second;
  // The pointer becomes null and does not go back to premier, although premier is still alive:
  // after a second instance has gone, code reading ParaGlob::param finds no instance.
  EXPECT_EQ(ParaGlob::param, nullptr);
  // the first one no longer owns the global pointer: its destruction leaves it alone
}

TEST(ParaGlob, DimensionChangesOnceOnly)
{
  ParaGlob para(3);
  const char* refus = " **changement de dimension au probleme non autorise** ";
  // A refused value does not use up the single change allowed: 0 and 4 are rejected and leave 3,
  // the move from 3 to 2 is then accepted, and the return to 3 is rejected although 3 is a valid
  // dimension.
  EXPECT_EQ(kvtest::CaptureCout([&] { para.ChangeDimension(0); }), refus);
  EXPECT_EQ(kvtest::CaptureCout([&] { para.ChangeDimension(4); }), refus);
  EXPECT_EQ(ParaGlob::Dimension(), 3);
  EXPECT_EQ(kvtest::CaptureCout([&] { para.ChangeDimension(2); }), "");
  EXPECT_EQ(ParaGlob::NbCompTens(), 3);
  EXPECT_EQ(kvtest::CaptureCout([&] { para.ChangeDimension(3); }), refus);
  EXPECT_EQ(ParaGlob::Dimension(), 2);
}

TEST(ParaGlob, PrintLevelIsClamped)
{
  ParaGlob para(3);
  // Pairs of requested and resulting level. The range kept is 0 to 10, so 15 becomes 10 and -3
  // becomes 0, without an error.
  const int cas[][2] = {{9, 9}, {10, 10}, {15, 10}, {0, 0}, {-3, 0}, {1, 1}};
  for (const auto& c : cas)
  {
    para.Change_niveau_impression(c[0]);
    EXPECT_EQ(ParaGlob::NiveauImpression(), c[1]) << c[0];
  }
}

TEST(ParaGlob, DigitCounts)
{
  ParaGlob para(3);
  // The first argument selects the count to change: 1 for CA, 2 for GR, 3 for EC.
  para.Change_Nb_diggit_double(1, 15);
  para.Change_Nb_diggit_double(2, 10);
  para.Change_Nb_diggit_double(3, 6);
  EXPECT_EQ(ParaGlob::NbdigdoCA(), 15);
  EXPECT_EQ(ParaGlob::NbdigdoGR(), 10);
  EXPECT_EQ(ParaGlob::NbdigdoEC(), 6);
  // the count is checked before the case
  KV_EXPECT_STOP(para.Change_Nb_diggit_double(2, 0),
                 "\n erreur le nombre de chiffre significatif pour l'affichage des reel doit etre >= 1"
                 "\n alors que la valeur demandé est : 0!!!");
  KV_EXPECT_STOP(para.Change_Nb_diggit_double(4, 5), "\n erreur le cas = 4n'est pas implanté ");
  // Neither refused call has touched the counts: GR still holds the 10 set above, not the 0 asked
  // for.
  EXPECT_EQ(ParaGlob::NbdigdoGR(), 10);
}

TEST(ParaGlob, VersionOfAnInputFile)
{
  std::istringstream is("\n version  7.001 suite");
  EXPECT_EQ(ParaGlob::Lecture_Version(is), "7.001");
  EXPECT_EQ(ParaGlob::NbVersionsurfichier(), "7.001");
  std::ostringstream os;
  // Writing uses the program's own version, not the 7.001 just read: the two are held apart, and
  // reading an older file does not change what is written next.
  ParaGlob::Sortie_Version(os);
  EXPECT_EQ(os.str(), "\n version  7.036");
}

TEST(ParaGlob, ControlParametersAndTheirTime)
{
  ParaGlob para(3);
  ParaAlgoControle premier;
  // the control parameters hand their shared time variables to ParaGlob
  ASSERT_EQ(ParaGlob::Variables_de_temps(), &ParaAlgoControle::Variables_de_temps());
  premier.Modif_temps(2.5, 0.25);
  EXPECT_EQ(ParaGlob::Variables_de_temps()->TempsCourant(), 2.5);

  // a second algorithm resets the shared bounds but not the current time
  ParaAlgoControle second;
  EXPECT_EQ(ParaGlob::Variables_de_temps()->TempsCourant(), 2.5);
  // The 0.25 given by premier has been replaced by the default step of 1, while the time 2.5
  // stayed.
  EXPECT_EQ(ParaGlob::Variables_de_temps()->IncreTempsCourant(), 1.);
  EXPECT_EQ(second.Deltat(), 1.);
  EXPECT_EQ(second.Deltatmaxi(), 1.);
  EXPECT_EQ(second.Deltatmini(), 0.);
  EXPECT_EQ(second.Tempsfin(), 1.);
  EXPECT_EQ(second.Prectemps(), 1e-12);
  // Each algorithm also has time variables of its own; these start at 0 and do not follow the
  // shared 2.5.
  EXPECT_EQ(second.Variables_de_temps_specifiques_algo().TempsCourant(), 0.);

  // handing over takes the bounds of the new algorithm's own time variables
  std::istringstream bornes(" ****info_temps t 9 dt 9 max 0.5 min 0.01 fin 4 prec 1e-6");
  kvtest::CaptureCout([&] { second.Variables_de_temps_specifiques_algo().Lecture_base_info_temps(bornes, 1); });
  para.Change_ParaAlgoControle(second);
  // The address is compared: ParaGlob refers to the caller's object and does not hold a copy, so
  // that object must live as long as it is the active one.
  EXPECT_EQ(para.ParaAlgoControleActifs(), &second);
  const VariablesTemps& tempo = *ParaGlob::Variables_de_temps();
  EXPECT_EQ(tempo.TempsCourant(), 2.5);
  EXPECT_EQ(tempo.IncreTempsCourant(), 1.);
  EXPECT_EQ(tempo.Tempsfin(), 4.);
  para.ChangeParaAlgoControleActifs(&premier);
  EXPECT_EQ(para.ParaAlgoContActifs(), &premier);
}

TEST(ParaGlob, AxisymmetryIsRaisedOnce)
{
  // Static call, with no instance needed. No test here lowers the flag again, so tests that expect
  // it down have to run earlier in the same process.
  ParaGlob::Change_en_AxiSymetrie();
  EXPECT_TRUE(ParaGlob::AxiSymetrie());
}

}  // namespace

#include "RepertoireTemporaire.h"
#include "frame/Banniere.h"

namespace {

TEST(ParaGlob, LanguageIsReadAndWritten)
{
  // The reader accepts the label lang although the writer puts langue. An unknown language stops
  // the run with the word in the message instead of falling back to a default.
  std::istringstream is("lang ENGLISH");
  ParaGlob::Lecture_Langue(is);
  EXPECT_TRUE(ParaGlob::Anglais());
  std::ostringstream os;
  ParaGlob::Sortie_Langue(os);
  EXPECT_EQ(os.str(), "\n langue  ENGLISH ");
  std::istringstream inconnu("lang KLINGON");
  KV_EXPECT_STOP(ParaGlob::Lecture_Langue(inconnu), "KLINGON");
}

TEST(ParaGlob, CalculationTypeAndSubTypes)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("calc.info", "TYPE_DE_CALCUL\n"
                                            "non_dynamique plus visualisation\n"
                                            "autre_chose\n");
  std::unique_ptr<UtilLecture> lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  ParaGlob para(3);
  EXPECT_EQ(para.TypeCalcul_maitre(), aucun_TYPE_de_CALCUL);
  EXPECT_FALSE(para.Avec_typeDeCalcul());
  EXPECT_TRUE(para.LesSousTypesDeCalcul().empty());

  lec->NouvelleDonnee();
  para.LecTypeCalcul(*lec);
  EXPECT_EQ(para.TypeCalcul_maitre(), non_dynamique);
  // The record has no avec, so the main type is known but not active, while the sub-type after
  // plus is active. The round-trip test below has avec and gets an active main type.
  EXPECT_FALSE(para.Avec_typeDeCalcul());
  // Fatal check, since front() on an empty list is undefined behaviour.
  ASSERT_EQ(para.LesSousTypesDeCalcul().size(), 1u);
  EXPECT_EQ(para.LesSousTypesDeCalcul().front(), visualisation);
  EXPECT_TRUE(para.Avec_soustypeDeCalcul().front());
  // the main type is there but inactive: only a forced request answers true
  EXPECT_FALSE(para.TypeCalcul_principal(non_dynamique, false));
  EXPECT_TRUE(para.TypeCalcul_principal(non_dynamique, true));
  EXPECT_FALSE(para.TypeCalcul_principal(dynamique_implicite, true));
  EXPECT_TRUE(para.SousTypeCalcul(visualisation));
  EXPECT_FALSE(para.SousTypeCalcul(frontieres));
  EXPECT_EQ(kvtest::CaptureCout([&] { para.AfficheTypeEtSousTypes(); }),
            "\n --> type de calcul  = non_dynamique\nsous_type : visualisation  actif \n");

  // a record without the keyword: a message, nothing read
  lec->NouvelleDonnee();
  const std::string sortie = kvtest::CaptureCout([&] { para.LecTypeCalcul(*lec); });
  EXPECT_EQ(sortie, " \n erreur de lecture du mot cle TYPE_DE_CALCUL, arret lecture \n"
                    " ParaGlob::LecTypeCalcul(UtilLecture& lec) \n");
  // The refused record is still the current one and the type read earlier is kept, so a failed
  // read changes neither the reader nor the instance.
  EXPECT_EQ(lec->ligne_filtree, "autre_chose");
  EXPECT_EQ(para.TypeCalcul_maitre(), non_dynamique);
}

// A restart record with a calculation type and two sub-types.
std::string Record(const std::string& version, int dimension, const std::string& sous_types)
{
  std::ostringstream os;
  Banniere::Sortie_banniere(os);
  // Fixed parts: language FRANCAIS, level 7, main type active. The caller's sous_types text must
  // supply the rest of the last record, that is the count followed by that many pairs of name and
  // 0 or 1.
  os << "\n version  " << version << "\n langue  FRANCAIS \n Dimension  " << dimension
     << "\n niveau_impression  7\n\n PARAGLOB  non_dynamique activation? 1" << sous_types;
  return os.str();
}

TEST(ParaGlob, StoredRestartRecordStaysReadable)
{
  // the record as this version writes it, banner included, kept in a file: a later
  // change of the banner or of the labels must still read it
  std::ifstream f(std::string(KV_TEST_DATA_DIR) + "/donnees/paraglob_BI");
  ASSERT_TRUE(f.is_open());
  ParaGlob relu;
  const std::string sortie = kvtest::CaptureCout([&] { relu.Lecture_base_info(f, 1); });
  EXPECT_EQ(sortie, "");
  EXPECT_EQ(ParaGlob::Dimension(), 2);
  EXPECT_EQ(ParaGlob::NiveauImpression(), 4);
  EXPECT_EQ(relu.TypeCalcul_maitre(), non_dynamique);
  EXPECT_TRUE(relu.SousTypeCalcul(visualisation));
  std::string mot;
  // The next word in the stream must be the one after the record: reading one word too many or too
  // few would shift everything read after it.
  f >> mot;
  EXPECT_EQ(mot, "suite");
}

TEST(ParaGlob, RestartRecordIsWrittenAndReadBack)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("calc.info", "TYPE_DE_CALCUL\nnon_dynamique avec plus visualisation\n");
  std::unique_ptr<UtilLecture> lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  std::string fichier;
  {
    // The writing instance lives in its own scope so that relu, built later, is the only instance
    // and raises no warning; fichier is declared outside to survive it.
    ParaGlob para(2);
    para.Change_niveau_impression(4);
    lec->NouvelleDonnee();
    para.LecTypeCalcul(*lec);
    std::ostringstream os;
    para.Ecriture_base_info(os, 1);
    fichier = os.str();
    std::ostringstream rien;
    // Any output for cas 2 would be a surplus: the parameters are written for cas 1 and nothing is
    // added here.
    para.Ecriture_base_info(rien, 2);
    EXPECT_EQ(rien.str(), "");
  }
  std::ostringstream banniere;
  Banniere::Sortie_banniere(banniere);
  EXPECT_EQ(fichier, banniere.str() + "\n version  7.036\n langue  FRANCAIS \n Dimension  2\n niveau_impression  4\n"
                                      "\n PARAGLOB  non_dynamique activation? 1 ,NB__sous_type_de_calcul 1 \nvisualisation 1 ");

  // a restart builds ParaGlob() in dimension 1, then reads the record
  ParaGlob relu;
  // Set to a level other than the stored 4, so that the 4 checked below can only come from the
  // record.
  relu.Change_niveau_impression(2);
  std::istringstream is(fichier + " suite");
  const std::string sortie = kvtest::CaptureCout([&] { relu.Lecture_base_info(is, 1); });
  EXPECT_EQ(sortie, "");  // same version: no warning
  EXPECT_EQ(ParaGlob::Dimension(), 2);
  EXPECT_EQ(ParaGlob::NbCompTens(), 3);
  EXPECT_EQ(ParaGlob::NiveauImpression(), 4);
  EXPECT_EQ(relu.TypeCalcul_maitre(), non_dynamique);
  EXPECT_TRUE(relu.Avec_typeDeCalcul());
  EXPECT_TRUE(relu.SousTypeCalcul(visualisation));
  std::string mot;
  is >> mot;
  EXPECT_EQ(mot, "suite");
  // reading another cas reads nothing
  std::istringstream autre("x");
  relu.Lecture_base_info(autre, 2);
  autre >> mot;
  EXPECT_EQ(mot, "x");
}

TEST(ParaGlob, RestartRecordOfAnotherVersionWarnsOnly)
{
  ParaGlob para;
  std::istringstream is(Record("6.500", 3, " ,NB__sous_type_de_calcul 2 \nvisualisation 0 frontieres 1 "));
  const std::string sortie = kvtest::CaptureCout([&] { para.Lecture_base_info(is, 1); });
  // An older number, 6.500 against 7.036, prints this warning and the reading goes on: the checks
  // below find the whole record loaded.
  EXPECT_EQ(sortie, "\n **** attention le numero de version de votre fichier d'entree est "
                    " plus ancien que la version actuelle d'KORVEL++, "
                    " \n il peut eventuellement y avoir des disfonctionnements (cf doc)"
                    "\n ************** \n");
  EXPECT_EQ(ParaGlob::NbVersionsurfichier(), "6.500");
  EXPECT_EQ(ParaGlob::Dimension(), 3);
  // the print level of the file is taken as it is
  EXPECT_EQ(ParaGlob::NiveauImpression(), 7);
  // A sub-type listed with 0 is kept but answers false, hence a list of 2 entries with only
  // frontieres active.
  EXPECT_FALSE(para.SousTypeCalcul(visualisation));
  EXPECT_TRUE(para.SousTypeCalcul(frontieres));
  EXPECT_EQ(para.LesSousTypesDeCalcul().size(), 2u);
}

TEST(ParaGlob, RestartRecordWithAWrongDimensionOrCountStops)
{
  ParaGlob para;
  // The version matches and the count is 0, so that the dimension is what stops the reading. In
  // the second record the dimension is valid and the count of -1 is refused.
  std::istringstream dim0(Record("7.036", 0, " ,NB__sous_type_de_calcul 0 \n"));
  KV_EXPECT_STOP(para.Lecture_base_info(dim0, 1), "\n*** erreur de lecture de dimension du problème ***\n");
  std::istringstream negatif(Record("7.036", 3, " ,NB__sous_type_de_calcul -1 \n"));
  KV_EXPECT_STOP(para.Lecture_base_info(negatif, 1), "sous types de calcul");
}

}  // namespace

namespace {

TEST(ParaGlob, SchemaModeSetsItsOwnCalculationType)
{
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lec = LecteurArguments({"KVpp", "-x"});
  ASSERT_EQ(lec->Lec_ent_info(), -12);
  ParaGlob para(3);
  // The type comes from the command line alone: no TYPE_DE_CALCUL record is written or read in
  // this test, and the type is active without the word avec.
  para.Info_commande_TypeCalcul(*lec);
  EXPECT_EQ(para.TypeCalcul_maitre(), def_schema_xml);
  EXPECT_TRUE(para.Avec_typeDeCalcul());
}

}  // namespace
