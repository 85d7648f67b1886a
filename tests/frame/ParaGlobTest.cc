#include <signal.h>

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
  sigaction(sig, nullptr, &actuelle);
  return actuelle.sa_handler == Handler_signal;
}

bool DispositionParDefaut(int sig)
{
  struct sigaction actuelle;
  sigaction(sig, nullptr, &actuelle);
  return actuelle.sa_handler == SIG_DFL;
}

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
    ParaGlob para;
    EXPECT_EQ(ParaGlob::param, &para);
    EXPECT_EQ(ParaGlob::Dimension(), 1);
    EXPECT_EQ(ParaGlob::NbCompTens(), 1);
    EXPECT_EQ(para.EtatDeLaLecturePointInfo(), -1);
    EXPECT_EQ(para.EtatDemandeLectureSecondaireInPointInfo(), 0);
    EXPECT_EQ(para.ParaAlgoContActifs(), nullptr);
    EXPECT_TRUE(HandlerInstalle(SIGINT));
    EXPECT_TRUE(HandlerInstalle(SIGTERM));
  }
  // the instance gone, nothing points at it and the signals have their default effect
  EXPECT_EQ(ParaGlob::param, nullptr);
  EXPECT_TRUE(DispositionParDefaut(SIGINT));
  EXPECT_TRUE(DispositionParDefaut(SIGTERM));
}

TEST(ParaGlob, DimensionGivesTheTensorComponents)
{
  const int attendu[][2] = {{1, 1}, {2, 3}, {3, 6}, {4, 1}};
  for (const auto& c : attendu)
  {
    ParaGlob* para = nullptr;
    kvtest::CaptureCout([&] { para = new ParaGlob(c[0]); });
    EXPECT_EQ(ParaGlob::Dimension(), c[0]);
    EXPECT_EQ(ParaGlob::NbCompTens(), c[1]) << c[0];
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
  EXPECT_EQ(ParaGlob::param, nullptr);
  // the first one no longer owns the global pointer: its destruction leaves it alone
}

TEST(ParaGlob, DimensionChangesOnceOnly)
{
  ParaGlob para(3);
  const char* refus = " **changement de dimension au probleme non autorise** ";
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
  EXPECT_EQ(ParaGlob::NbdigdoGR(), 10);
}

TEST(ParaGlob, VersionOfAnInputFile)
{
  std::istringstream is("\n version  7.001 suite");
  EXPECT_EQ(ParaGlob::Lecture_Version(is), "7.001");
  EXPECT_EQ(ParaGlob::NbVersionsurfichier(), "7.001");
  std::ostringstream os;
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
  EXPECT_EQ(ParaGlob::Variables_de_temps()->IncreTempsCourant(), 1.);
  EXPECT_EQ(second.Deltat(), 1.);
  EXPECT_EQ(second.Deltatmaxi(), 1.);
  EXPECT_EQ(second.Deltatmini(), 0.);
  EXPECT_EQ(second.Tempsfin(), 1.);
  EXPECT_EQ(second.Prectemps(), 1e-12);
  EXPECT_EQ(second.Variables_de_temps_specifiques_algo().TempsCourant(), 0.);

  // handing over takes the bounds of the new algorithm's own time variables
  std::istringstream bornes(" ****info_temps t 9 dt 9 max 0.5 min 0.01 fin 4 prec 1e-6");
  kvtest::CaptureCout([&] { second.Variables_de_temps_specifiques_algo().Lecture_base_info_temps(bornes, 1); });
  para.Change_ParaAlgoControle(second);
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
  ParaGlob::Change_en_AxiSymetrie();
  EXPECT_TRUE(ParaGlob::AxiSymetrie());
}

}  // namespace
