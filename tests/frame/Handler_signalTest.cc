#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "control/ParaAlgoControle.h"
#include "frame/Handler_signal.h"
#include "frame/ParaGlob.h"

namespace {

const char* kEntete = "\n   --- definition des parametres de controle ------       ";
const char* kMenu = "\n choix : "
                    "\n (0 ou f)  (defaut) fin immediate d'execution  "
                    "\n (1 ou c)  continue l'execution "
                    "\n (2)  lecture de donnees secondaire dans le .info"
                    "\n (3)  sortie de la recherche d'equilibre global "
                    "\n (4)  sauvegarde de l'etat actuel dans le .BI "
                    "\n (5)  sauvegarde post-traitement (CVisu) actuel"
                    "\n (6)  affiche nom grandeurs actuelles accessibles globalement "
                    "\n (7)  modification d'une constante globale utilisateur "
                    "\n  ";
const char* kHorsPlage = "\n Erreur on attendait un entier entre 0 et 7 !!, "
                         "\n redonnez une bonne valeur"
                         "\n ou taper f ou 0 pour arreter le programme";
const char* kStop = "\n **                    fin du programme demande               ** ";

int Occurrences(const std::string& texte, const std::string& motif)
{
  int n = 0;
  for (std::string::size_type p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1))
    ++n;
  return n;
}

// SIGTERM raised in a run: nothing happens until the polling point, where the scripted
// answers are taken. Returns what the menu printed; `arrete` tells whether it stopped.
std::string TermPuisReponses(const std::string& reponses, bool& arrete)
{
  kvtest::CinScript console(reponses);
  std::raise(SIGTERM);
  EXPECT_TRUE(Signal_en_attente());
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([] { Traite_signal_en_attente(); });
  EXPECT_FALSE(Signal_en_attente());
  arrete = r.arrete;
  if (r.arrete)
  {
    EXPECT_TRUE(r.finale);  // a requested stop, never an error
  }
  return r.sortie;
}

TEST(Handler_signal, SigtermWaitsForThePollingPointThenContinueOnC)
{
  ParaGlob para(3);
  for (const char* reponse : {"c\n", "C\n", "1\n"})
  {
    bool arrete = true;
    const std::string sortie = TermPuisReponses(reponse, arrete);
    EXPECT_FALSE(arrete) << reponse;
    EXPECT_EQ(sortie, std::string(kEntete) + kMenu) << reponse;
  }
  // without a signal the polling point does nothing
  EXPECT_EQ(kvtest::CaptureCout([] { Traite_signal_en_attente(); }), "");
}

TEST(Handler_signal, SigtermThenZeroStopsTheRun)
{
  ParaGlob para(3);
  for (const char* reponse : {"0\n", "f\n", "F\n", "\n", ""})  // empty line and end of input: default f
  {
    bool arrete = false;
    const std::string sortie = TermPuisReponses(reponse, arrete);
    EXPECT_TRUE(arrete) << '[' << reponse << ']';
    EXPECT_NE(sortie.find(kStop), std::string::npos) << sortie;
  }
}

TEST(Handler_signal, TyposAndNumbersOutOfRangeShowTheMenuAgain)
{
  ParaGlob para(3);
  bool arrete = true;
  // a typo must not stop the calculation; neither does a number out of range
  const std::string sortie = TermPuisReponses("x\n9\n-1\n3abc\n0.5\nc\n", arrete);
  EXPECT_FALSE(arrete);
  EXPECT_EQ(Occurrences(sortie, kHorsPlage), 5);
  EXPECT_EQ(Occurrences(sortie, kMenu), 6);
  EXPECT_EQ(sortie.find(kStop), std::string::npos);
}

TEST(Handler_signal, RequestsAreSetForTheNextCheck)
{
  ParaGlob para(3);
  // no algorithm yet: the requests of the control parameters do nothing
  bool arrete = true;
  TermPuisReponses("3\n4\n5\nc\n", arrete);
  EXPECT_FALSE(arrete);

  ParaAlgoControle control;
  para.ChangeParaAlgoControleActifs(&control);
  TermPuisReponses("2\n4\n3\nc\n", arrete);
  EXPECT_FALSE(arrete);
  EXPECT_EQ(para.EtatDemandeLectureSecondaireInPointInfo(), 1);
  EXPECT_TRUE(control.EtatSortieEquilibreGlobal());
  EXPECT_TRUE(control.EtatSortieEtatActuelDansBI());
  EXPECT_FALSE(control.EtatSortieEtatActuelDansCVisu());
  TermPuisReponses(" 5 \nc\n", arrete);
  EXPECT_TRUE(control.EtatSortieEtatActuelDansCVisu());
}

TEST(Handler_signal, SigintGivesTheOrderlyStop)
{
  ParaGlob para(3);
  std::raise(SIGINT);
  EXPECT_TRUE(Signal_en_attente());
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([] { Traite_signal_en_attente(); });
  EXPECT_TRUE(r.finale);
  EXPECT_EQ(r.sortie, std::string("\n passage dans la methode Sortie \n ") +
                          "\n *************************************************************** " + kStop +
                          "\n ***************************************************************\n\n ");
  EXPECT_FALSE(Signal_en_attente());
}

TEST(Handler_signal, SecondSignalWhileTheFirstWaitsEndsTheProcessAtOnce)
{
  // nothing polls between the two signals: the second one ends the process, whatever
  // the first was, with 128 + its own number
  struct Cas
  {
    int premier, second, code;
  };
  const Cas cas[] = {{SIGINT, SIGINT, 130}, {SIGTERM, SIGTERM, 143}, {SIGTERM, SIGINT, 130}, {SIGINT, SIGTERM, 143}};
  for (const Cas& c : cas)
  {
    EXPECT_EXIT(
        {
          ParaGlob para(3);
          std::raise(c.premier);
          std::raise(c.second);
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(c.code), "")
        << c.premier << " then " << c.second;
  }
}

TEST(Handler_signal, SignalTakenAtThePollingPointMakesTheNextOneAFirstOneAgain)
{
  ParaGlob para(3);
  bool arrete = true;
  TermPuisReponses("c\n", arrete);
  EXPECT_FALSE(arrete);
  // the menu has been shown: a new SIGINT waits for the polling point
  std::raise(SIGINT);
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([] { Traite_signal_en_attente(); });
  EXPECT_TRUE(r.finale);
  EXPECT_EQ(r.sortie.find(kEntete), std::string::npos);
  EXPECT_FALSE(Signal_en_attente());
}

TEST(Handler_signal, ConsoleOutputCutShortByTheSignalWorksAgainAtThePollingPoint)
{
  ParaGlob para(3);
  kvtest::CinScript console("c\n");
  std::raise(SIGTERM);
  const std::string sortie = kvtest::CaptureCout([] {
    std::cout.setstate(std::ios::badbit);  // as a write interrupted by the signal leaves it
    Traite_signal_en_attente();
  });
  EXPECT_EQ(sortie, std::string(kEntete) + kMenu);
  EXPECT_TRUE(std::cout.good());
}

TEST(Handler_signal, PauseOfTheCommandFileOpensTheMenuAtOnce)
{
  ParaGlob para(3);
  kvtest::CinScript console("2\nc\n");
  const std::string sortie = kvtest::CaptureCout([] { Handler_signal(0); });
  EXPECT_EQ(sortie, std::string(kEntete) + kMenu + kMenu);
  EXPECT_EQ(para.EtatDemandeLectureSecondaireInPointInfo(), 1);
}

}  // namespace

#include "RepertoireTemporaire.h"

namespace {

// The record reader is a polling point: a SIGTERM raised while reading is taken before
// the next record.
TEST(Handler_signal, RecordReaderTakesTheSignalBeforeTheNextRecord)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("calc.info", "premier\nsecond\ntroisieme\n");
  std::unique_ptr<UtilLecture> lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  ParaGlob para(3);
  lec->NouvelleDonnee();
  EXPECT_EQ(lec->ligne_filtree, "premier");

  std::raise(SIGTERM);
  {
    kvtest::CinScript console("c\n");
    const std::string sortie = kvtest::CaptureCout([&] { lec->NouvelleDonnee(); });
    EXPECT_EQ(sortie, std::string(kEntete) + kMenu);
  }
  EXPECT_EQ(lec->ligne_filtree, "second");

  std::raise(SIGTERM);
  kvtest::CinScript console("0\n");
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { lec->NouvelleDonnee(); });
  EXPECT_TRUE(r.finale);
  EXPECT_NE(r.sortie.find(kStop), std::string::npos);
  EXPECT_EQ(lec->ligne_filtree, "second");
}

}  // namespace

#include "ProcessusFils.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"

namespace {

// Child process: a console question blocked in its read. Exit code 0 when it returned
// (the answer printed), 10 after a requested stop.
int QuestionBloquee()
{
  ParaGlob para(3);
  try
  {
    std::cout << "question ? " << std::flush;
    const std::string rep = lect_chaine();
    std::cout << "\nreponse lue : [" << rep << "]" << std::flush;
    return 0;
  }
  catch (ErrSortieFinale&)
  {
    return 10;
  }
  catch (ErrSortie&)
  {
    return 11;
  }
}

// Exit code of a child that ended normally, -1 otherwise.
int Code(int statut) { return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1; }

TEST(Handler_signal, SigintAtAConsoleQuestionWaitingForInputStopsTheRun)
{
  ProcessusFils fils(QuestionBloquee);
  ASSERT_TRUE(fils.Attendre("question ? ")) << fils.Sortie();
  fils.Signal(SIGINT);
  EXPECT_EQ(Code(fils.Fin()), 10) << fils.Sortie();
  EXPECT_NE(fils.Sortie().find(kStop), std::string::npos) << fils.Sortie();
}

TEST(Handler_signal, SigtermAtAConsoleQuestionShowsTheMenuThenTheQuestionGoesOn)
{
  ProcessusFils fils(QuestionBloquee);
  ASSERT_TRUE(fils.Attendre("question ? ")) << fils.Sortie();
  fils.Signal(SIGTERM);
  ASSERT_TRUE(fils.Attendre(kMenu)) << fils.Sortie();
  fils.Ecrire("c\n");
  fils.Ecrire("oui\n");
  EXPECT_EQ(Code(fils.Fin()), 0) << fils.Sortie();
  EXPECT_EQ(fils.Sortie(), std::string("question ? ") + kEntete + kMenu + "\nreponse lue : [oui]");
}

TEST(Handler_signal, SigtermWhileTheMenuIsOpenDoesNotOpenItAgain)
{
  ProcessusFils fils([] {
    ParaGlob para(3);
    try
    {
      Handler_signal(0);
      std::cout << "\nsuite" << std::flush;
      return 0;
    }
    catch (ErrSortieFinale&)
    {
      return 10;
    }
  });
  ASSERT_TRUE(fils.Attendre(kMenu)) << fils.Sortie();
  fils.Signal(SIGTERM);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  fils.Ecrire("c\n");
  fils.FermerEntree();
  EXPECT_EQ(Code(fils.Fin()), 0) << fils.Sortie();
  EXPECT_EQ(fils.Sortie(), std::string(kEntete) + kMenu + "\nsuite");
}

TEST(Handler_signal, LoopThatNeverPollsEndsOnTheSecondSignal)
{
  ProcessusFils fils([] {
    ParaGlob para(3);
    std::cout << "boucle" << std::flush;
    volatile bool tourne = true;
    while (tourne)
    {
    }
    return 0;
  });
  ASSERT_TRUE(fils.Attendre("boucle"));
  fils.Signal(SIGTERM);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  fils.Signal(SIGTERM);
  EXPECT_EQ(Code(fils.Fin()), 143);
}

}  // namespace
