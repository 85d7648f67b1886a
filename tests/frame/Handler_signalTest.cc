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

// The menu as the pause of the command file opens it, the scripted answers taken. Returns
// what it printed; `arrete` tells whether it stopped.
std::string MenuPuisReponses(const std::string& reponses, bool& arrete)
{
  kvtest::CinScript console(reponses);
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([] { Handler_signal(0); });
  arrete = r.arrete;
  if (r.arrete)
  {
    EXPECT_TRUE(r.finale);  // a requested stop, never an error
  }
  return r.sortie;
}

const std::string kBoiteArret = std::string("\n passage dans la methode Sortie \n ") +
                                "\n *************************************************************** " + kStop +
                                "\n ***************************************************************\n\n ";

TEST(Handler_signal, SigtermWaitsForThePollingPointThenStopsTheRunWithoutAnyQuestion)
{
  ParaGlob para(3);
  // an answer ready on the console is not read: SIGTERM asks nothing
  kvtest::CinScript console("c\n");
  std::raise(SIGTERM);
  EXPECT_TRUE(Signal_en_attente());
  EXPECT_FALSE(Arret_par_SIGTERM());
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([] { Traite_signal_en_attente(); });
  EXPECT_TRUE(r.finale);
  EXPECT_EQ(r.sortie, kBoiteArret);
  EXPECT_TRUE(Arret_par_SIGTERM());
  EXPECT_FALSE(Signal_en_attente());
  EXPECT_EQ(std::cin.peek(), 'c');
  // without a signal the polling point does nothing
  EXPECT_EQ(kvtest::CaptureCout([] { Traite_signal_en_attente(); }), "");
}

TEST(Handler_signal, MenuContinuesOnC)
{
  ParaGlob para(3);
  for (const char* reponse : {"c\n", "C\n", "1\n"})
  {
    bool arrete = true;
    const std::string sortie = MenuPuisReponses(reponse, arrete);
    EXPECT_FALSE(arrete) << reponse;
    EXPECT_EQ(sortie, std::string(kEntete) + kMenu) << reponse;
  }
}

TEST(Handler_signal, MenuStopsTheRunOnZeroAndByDefault)
{
  ParaGlob para(3);
  for (const char* reponse : {"0\n", "f\n", "F\n", "\n", ""})  // empty line and end of input: default f
  {
    bool arrete = false;
    const std::string sortie = MenuPuisReponses(reponse, arrete);
    EXPECT_TRUE(arrete) << '[' << reponse << ']';
    EXPECT_NE(sortie.find(kStop), std::string::npos) << sortie;
  }
  EXPECT_FALSE(Arret_par_SIGTERM());
}

TEST(Handler_signal, TyposAndNumbersOutOfRangeShowTheMenuAgain)
{
  ParaGlob para(3);
  bool arrete = true;
  // a typo must not stop the calculation; neither does a number out of range
  const std::string sortie = MenuPuisReponses("x\n9\n-1\n3abc\n0.5\nc\n", arrete);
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
  MenuPuisReponses("3\n4\n5\nc\n", arrete);
  EXPECT_FALSE(arrete);

  ParaAlgoControle control;
  para.ChangeParaAlgoControleActifs(&control);
  MenuPuisReponses("2\n4\n3\nc\n", arrete);
  EXPECT_FALSE(arrete);
  EXPECT_EQ(para.EtatDemandeLectureSecondaireInPointInfo(), 1);
  EXPECT_TRUE(control.EtatSortieEquilibreGlobal());
  EXPECT_TRUE(control.EtatSortieEtatActuelDansBI());
  EXPECT_FALSE(control.EtatSortieEtatActuelDansCVisu());
  MenuPuisReponses(" 5 \nc\n", arrete);
  EXPECT_TRUE(control.EtatSortieEtatActuelDansCVisu());
}

TEST(Handler_signal, SigintWithoutATerminalGivesTheOrderlyStop)
{
  ParaGlob para(3);
  const kvtest::EntreeSansTerminal sans_terminal;
  std::raise(SIGINT);
  EXPECT_TRUE(Signal_en_attente());
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([] { Traite_signal_en_attente(); });
  EXPECT_TRUE(r.finale);
  EXPECT_EQ(r.sortie, kBoiteArret);
  EXPECT_FALSE(Signal_en_attente());
  EXPECT_FALSE(Arret_par_SIGTERM());  // a requested stop: a normal end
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
  const kvtest::EntreeSansTerminal sans_terminal;
  for (int sig : {SIGINT, SIGTERM})
  {
    // taken: a new one waits for the polling point instead of ending the process
    for (int fois = 0; fois < 2; ++fois)
    {
      std::raise(sig);
      const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([] { Traite_signal_en_attente(); });
      EXPECT_TRUE(r.finale) << sig;
      EXPECT_EQ(r.sortie.find(kEntete), std::string::npos) << sig;
      EXPECT_FALSE(Signal_en_attente()) << sig;
    }
  }
}

TEST(Handler_signal, ConsoleOutputCutShortByTheSignalWorksAgainAtThePollingPoint)
{
  ParaGlob para(3);
  std::raise(SIGTERM);
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([] {
    std::cout.setstate(std::ios::badbit);  // as a write interrupted by the signal leaves it
    Traite_signal_en_attente();
  });
  EXPECT_TRUE(r.finale);
  EXPECT_EQ(r.sortie, kBoiteArret);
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

// The record reader is a polling point: a SIGTERM raised while reading stops the run
// before the next record.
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
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { lec->NouvelleDonnee(); });
  EXPECT_TRUE(r.finale);
  EXPECT_EQ(r.sortie, kBoiteArret);
  EXPECT_EQ(lec->ligne_filtree, "premier");
  EXPECT_TRUE(Arret_par_SIGTERM());
}

}  // namespace

#include "ProcessusFils.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"

namespace {

// Child process: a console question blocked in its read. Exit code 0 when it returned
// (the answer printed), 10 after a requested stop. signal_avant: a SIGINT is raised just
// before the question. genre: 0 lect_chaine, 1 lect_return_defaut, 2 lect_1_0.
int QuestionPosee(bool signal_avant, int genre = 0)
{
  ParaGlob para(3);
  if (signal_avant)
    std::raise(SIGINT);
  try
  {
    std::cout << "question ? " << std::flush;
    const std::string rep =
        genre == 0 ? lect_chaine() : (genre == 1 ? lect_return_defaut(false, "d") : lect_1_0(false));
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

int QuestionBloquee() { return QuestionPosee(false); }

// Exit code of a child that ended normally, -1 otherwise.
int Code(int statut) { return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1; }

TEST(Handler_signal, SignalAtAConsoleQuestionWaitingOnAPipeStopsTheRun)
{
  // standard input held open by a batch runner: no menu, the orderly stop
  for (int sig : {SIGINT, SIGTERM})
  {
    ProcessusFils fils(QuestionBloquee);
    ASSERT_TRUE(fils.Attendre("question ? ")) << fils.Sortie();
    fils.Signal(sig);
    EXPECT_EQ(Code(fils.Fin()), 10) << sig << "\n" << fils.Sortie();
    EXPECT_EQ(fils.Sortie(), "question ? " + kBoiteArret) << sig;
  }
}

TEST(Handler_signal, SigintAtATerminalShowsTheMenuThenTheQuestionGoesOn)
{
  if (!ProcessusFils::TerminalDisponible())
    GTEST_SKIP() << "no pseudo-terminal here";
  // each kind of question; the signal cutting the read short, or recorded just before
  for (int genre = 0; genre <= 2; ++genre)
    for (const bool avant : {false, true})
    {
      ProcessusFils fils([avant, genre] { return QuestionPosee(avant, genre); }, true);
      if (!avant)
      {
        ASSERT_TRUE(fils.Attendre("question ? ")) << fils.Sortie();
        fils.Signal(SIGINT);
      }
      ASSERT_TRUE(fils.Attendre(kMenu)) << fils.Sortie();
      fils.Ecrire("c\n");
      fils.Ecrire("1\n");
      EXPECT_EQ(Code(fils.Fin()), 0) << fils.Sortie();
      EXPECT_EQ(fils.Sortie(), std::string("question ? ") + kEntete + kMenu + "\nreponse lue : [1]")
          << genre << " " << avant;
    }
}

TEST(Handler_signal, SigtermAtATerminalStopsTheRunWithoutTheMenu)
{
  if (!ProcessusFils::TerminalDisponible())
    GTEST_SKIP() << "no pseudo-terminal here";
  ProcessusFils fils(QuestionBloquee, true);
  ASSERT_TRUE(fils.Attendre("question ? ")) << fils.Sortie();
  fils.Signal(SIGTERM);
  EXPECT_EQ(Code(fils.Fin()), 10) << fils.Sortie();
  EXPECT_EQ(fils.Sortie(), "question ? " + kBoiteArret);
}

TEST(Handler_signal, SignalWhileTheMenuIsOpenStopsTheRun)
{
  if (!ProcessusFils::TerminalDisponible())
    GTEST_SKIP() << "no pseudo-terminal here";
  for (int sig : {SIGINT, SIGTERM})
  {
    ProcessusFils fils(
        [] {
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
        },
        true);
    ASSERT_TRUE(fils.Attendre(kMenu)) << fils.Sortie();
    fils.Signal(sig);
    EXPECT_EQ(Code(fils.Fin()), 10) << sig << "\n" << fils.Sortie();
    EXPECT_EQ(fils.Sortie(), std::string(kEntete) + kMenu + kBoiteArret) << sig;
  }
}

TEST(Handler_signal, LoopThatNeverPollsEndsOnTheSecondSignal)
{
  // the second signal is sent once the child has recorded the first: two signals of the
  // same number still pending together are one for the kernel
  ProcessusFils fils([] {
    ParaGlob para(3);
    std::cout << "boucle" << std::flush;
    while (!Signal_en_attente())
    {
    }
    std::cout << " premier signal recu" << std::flush;
    volatile bool tourne = true;
    while (tourne)
    {
    }
    return 0;
  });
  ASSERT_TRUE(fils.Attendre("boucle")) << fils.Sortie();
  fils.Signal(SIGTERM);
  ASSERT_TRUE(fils.Attendre("boucle premier signal recu")) << fils.Sortie();
  fils.Signal(SIGTERM);
  EXPECT_EQ(Code(fils.Fin()), 143) << fils.Sortie();
}

}  // namespace
