// Runge-Kutta dynamics: parameters of the command file (defaults, order, refusals),
// restart line written and read back, creation by the factory and copy, the interactive
// stub, the step of an increment under piloting.

#include <cmath>
#include <list>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "algorithms/explicit/AlgoriRungeKutta.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

namespace
{
const std::list<EnumSousTypeCalcul> kRkSansSousType;
const std::list<bool> kRkSansFlag;

// Opens the members the tests look at.
class RungeKuttaOuvert : public AlgoriRungeKutta
{
 public:
  using AlgoriRungeKutta::AlgoriRungeKutta;
  using AlgoriRungeKutta::deltat;
  using AlgoriRungeKutta::echec_integration;
  using AlgoriRungeKutta::echelle_etat;
  using AlgoriRungeKutta::estime_erreur;
  using AlgoriRungeKutta::nb_step_dernier;
  using AlgoriRungeKutta::pa;
  using AlgoriRungeKutta::val_finale;
};

// Unlike a plain construction, Construit here also reads the control section, because the step
// tests need the time parameters it holds. Tests of refusals and of the factory call Prepare alone
// and build the object themselves.
class RungeKutta : public ::testing::Test
{
 protected:
  Calcul c;
  // Declared after c, so it is destroyed first; it was built from *c.lec.
  std::unique_ptr<RungeKuttaOuvert> algo;
  std::string sortie;
  // The command file: the type record, then texte, then the control section.
  void Prepare(const std::string& texte, const std::string& controle = "")
  {
    // Must exist before the meshes are read, since the command file includes it by name.
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    c.Prepare("< cube.kor\ndynamique_Runge_Kutta\n" + texte + "\ncontrole\n" + controle +
              "\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] { c.mails->LectureLesMaillages(); });
  }
  void Construit(const std::string& texte, const std::string& controle = "")
  {
    Prepare(texte, controle);
    sortie = kvtest::CaptureCout([&] {
      algo = std::make_unique<RungeKuttaOuvert>(true, kRkSansSousType, kRkSansFlag, *c.lec);
      // Has to follow the constructor: both read from the same reader, and the constructor leaves
      // it on the control section. After this call the reader stands on the resultats record,
      // which ParametresLus checks.
      algo->pa.Lecture_paraAlgoControle(*c.lec);
    });
  }
};

// ------------------------------------------------------------------ command file

TEST_F(RungeKutta, ParametresLus)
{
  struct Cas
  {
    const char* bloc;
    int kutta;
    double abs, rel;
    int maxi;
    bool pilote;
  };
  // A word left out keeps its default. In the last row algo_kutta_ and algoErrAbs_ are missing, so
  // 5 and 1e-4 stay while 2.e-3 and 50 are taken. pilotage_un_step_ carries no value: its presence
  // alone turns the piloting on.
  const Cas cas[] = {
      {"", 5, 1e-4, 1e-4, 2000, false},
      {"PARA_TYPE_DE_CALCUL", 5, 1e-4, 1e-4, 2000, false},
      {"PARA_TYPE_DE_CALCUL\n algo_kutta_ 3 pilotage_un_step_", 3, 1e-4, 1e-4, 2000, true},
      {"PARA_TYPE_DE_CALCUL\n algo_kutta_ 4 algoErrAbs_ 1.e-6 algoErrRel_ 1.e-7 nbMaxiCall_ 500", 4, 1e-6, 1e-7, 500,
       false},
      {"PARA_TYPE_DE_CALCUL\n algoErrRel_ 2.e-3 nbMaxiCall_ 50 pilotage_un_step_", 5, 1e-4, 2e-3, 50, true},
  };
  for (const Cas& k : cas)
  {
    Construit(k.bloc);
    EXPECT_EQ(algo->Cas_kutta(), k.kutta) << k.bloc;
    EXPECT_DOUBLE_EQ(algo->ErreurAbsolue(), k.abs) << k.bloc;
    EXPECT_DOUBLE_EQ(algo->ErreurRelative(), k.rel) << k.bloc;
    EXPECT_EQ(algo->NbMaxiAppel(), k.maxi) << k.bloc;
    EXPECT_EQ(algo->Pilotage_un_step(), k.pilote) << k.bloc;
    // the record after the block is the control section
    EXPECT_NE(c.lec->ligne_filtree.find("resultats"), std::string::npos) << k.bloc;
  }
}

TEST_F(RungeKutta, ParametresRefuses)
{
  struct Cas
  {
    const char* bloc;
    const char* message;
  };
  // Words may be skipped but not put out of order: algo_kutta_ after algoErrRel_, or algoErrAbs_
  // after nbMaxiCall_, stops the reading with the name of the word that was expected. 6 and 2 are
  // the first values outside the accepted range of 3 to 5.
  const Cas cas[] = {
      {"algoErrRel_ 1.e-3 algo_kutta_ 4",
       "\n erreur en lecture du type de Runge Kutta \n on attendait le mot : algo_kutta_ , au lieu de algoErrRel_"},
      {"algo_kutta_ 6", "\n on attendait une valeur comprise entre 3 et 5 au lieu de: 6"},
      {"algo_kutta_ 2", "\n on attendait une valeur comprise entre 3 et 5 au lieu de: 2"},
      {"nbMaxiCall_ 10 algoErrAbs_ 1.",
       "\n erreur en lecture de l'erreur absolue \n on attendait le mot : algoErrAbs_ , au lieu de nbMaxiCall_"},
  };
  for (const Cas& k : cas)
  {
    // Only Prepare is called, as Construit would run the refused constructor outside
    // ExecuteJusquArret, which is there to catch the stop and its output.
    Prepare(std::string("PARA_TYPE_DE_CALCUL\n ") + k.bloc);
    const kvtest::ResultatArret r =
        kvtest::ExecuteJusquArret([&] { RungeKuttaOuvert a(true, kRkSansSousType, kRkSansFlag, *c.lec); });
    EXPECT_TRUE(r.arrete) << k.bloc;
    EXPECT_NE(r.sortie.find(k.message), std::string::npos) << k.bloc << "\n" << r.sortie;
    EXPECT_NE(r.sortie.find("AlgoriRungeKutta::lecture_Parametres"), std::string::npos) << k.bloc;
  }
}

// ------------------------------------------------------------------ restart line, factory

TEST_F(RungeKutta, LigneDeRepriseRelue)
{
  // All five parameters differ from their defaults, so each value read back later can be told from
  // one that was never read.
  Construit("PARA_TYPE_DE_CALCUL\n algo_kutta_ 3 algoErrAbs_ 1.e-6 algoErrRel_ 1.e-7 nbMaxiCall_ 500 "
            "pilotage_un_step_");
  std::ostringstream sort;
  algo->Ecrit_Base_info_Parametre(sort, 1);
  EXPECT_EQ(sort.str(),
            "\n cas_kutta= 3 erreurAbsolue= 1e-06 erreurRelative= 1e-07 nbMaxiAppel= 500 pilotage_un_step= 1 ");
  // the record of an increment: what the pilot reads of it, at full precision
  algo->nb_step_dernier = 3;
  // Thirds have no finite binary or decimal form. The exact comparisons after the reading
  // therefore fail if the record is written with the six digits a stream uses by default, and
  // incre is left at that default on purpose of the check.
  algo->estime_erreur = 1. / 3. * 1e-8;
  algo->echelle_etat = 2. / 3.;
  algo->echec_integration = true;
  std::ostringstream incre;
  algo->Ecrit_Base_info_Parametre(incre, 2);

  // Both records are already in their strings: this replaces algo, with the type back at 5 and the
  // limit of calls at 2000.
  Construit("");
  // another algorithm's block: the values read stay
  std::istringstream autre(sort.str());
  algo->Lecture_Base_info_Parametre(autre, 1, false);
  EXPECT_EQ(algo->Cas_kutta(), 5);
  EXPECT_EQ(algo->NbMaxiAppel(), 2000);
  // A new stream on the same text, so the read does not depend on what the refused block consumed.
  std::istringstream ent(sort.str());
  algo->Lecture_Base_info_Parametre(ent, 1, true);
  EXPECT_EQ(algo->Cas_kutta(), 3);
  EXPECT_DOUBLE_EQ(algo->ErreurAbsolue(), 1e-6);
  EXPECT_DOUBLE_EQ(algo->ErreurRelative(), 1e-7);
  EXPECT_EQ(algo->NbMaxiAppel(), 500);
  EXPECT_TRUE(algo->Pilotage_un_step());
  // the codes of the line are checked
  const std::pair<const char*, const char*> fautes[] = {
      {" cas_kutta= 7 erreurAbsolue= 1 erreurRelative= 1 nbMaxiAppel= 5 pilotage_un_step= 0 ",
       "comprise entre 3 et 5 au lieu de: 7"},
      {" cas_kutta= 4 erreurAbsolue= 1 erreurRelative= 1 nbMaxiAppel= 0 pilotage_un_step= 0 ",
       "\n on attendait une valeur positive au lieu de: 0"},
      {" cas_kutta= 4 erreurAbsolue= x", "\n erreur en lecture des parametres de Runge Kutta"},
  };
  // The first two lines are well formed and fail on a value alone, the type 7 and the limit of
  // calls 0; the third fails because x is not a number.
  for (const auto& f : fautes)
  {
    std::istringstream mauvais(f.first);
    KV_EXPECT_STOP(algo->Lecture_Base_info_Parametre(mauvais, 1, true), f.second);
  }
  std::istringstream relu(incre.str());
  algo->Lecture_Base_info_Parametre(relu, 2, true);
  EXPECT_EQ(algo->nb_step_dernier, 3);
  EXPECT_EQ(algo->estime_erreur, 1. / 3. * 1e-8);
  EXPECT_EQ(algo->echelle_etat, 2. / 3.);
  EXPECT_TRUE(algo->echec_integration);
  // a record without it (an older build): the pilot starts afresh, the closing label left
  std::istringstream ancien(" \n -----FIN_parametre_et_variables_particulieres_algo: x");
  // The preceding read left 3 steps and a failure in algo, so the values checked next show a reset
  // and not fields that were never set. The label met instead of the record must stay in the
  // stream, since whoever reads on needs it whole; extracting the next word checks that.
  algo->Lecture_Base_info_Parametre(ancien, 2, true);
  EXPECT_EQ(algo->nb_step_dernier, 0);
  EXPECT_FALSE(algo->echec_integration);
  std::string suite;
  ancien >> suite;
  EXPECT_EQ(suite, "-----FIN_parametre_et_variables_particulieres_algo:");
  // each label and value of the line checked
  const std::pair<std::string, const char*> fautes_incre[] = {
      {"pilotage_dernier_incremenX: nb_step= 1 erreur= 0 echelle= 0 echec= 0", "on a lu pilotage_dernier_incremenX:"},
      {"pilotage_dernier_increment: nb_step= 1 erreur= 0 echelle= 0 echeX 0", "on a lu echeX"},
      {"pilotage_dernier_increment: nb_step= 1 erreur= 0 echelle= 0 echec= 2", "valeurs illisibles ou hors bornes"},
      {"pilotage_dernier_increment: nb_step= -1 erreur= 0 echelle= 0 echec= 0", "valeurs illisibles ou hors bornes"},
  };
  // A misspelt first label is an error and not a missing record, unlike the closing label accepted
  // above. Among the values, echec is limited to 0 or 1 and nb_step may not be negative.
  for (const auto& f : fautes_incre)
  {
    std::istringstream mauvais(f.first);
    KV_EXPECT_STOP(algo->Lecture_Base_info_Parametre(mauvais, 2, true), f.second);
  }
  // The stream is empty, yet the message reports the case number: 3 is refused for itself, not for
  // lack of data.
  std::istringstream vide;
  KV_EXPECT_STOP(algo->Lecture_Base_info_Parametre(vide, 3, true),
                 "AlgoriRungeKutta::Lecture_Base_info_Parametre(istream&  ,const int& ) cas= 3");
}

TEST_F(RungeKutta, FabriqueCopieEtModeInteractif)
{
  // Both values differ from the defaults 5 and 2000, so a copy that lost them would be seen.
  Prepare("PARA_TYPE_DE_CALCUL\n algo_kutta_ 4 nbMaxiCall_ 77");
  std::unique_ptr<Algori> a;
  kvtest::CaptureCout(
      [&] { a.reset(Algori::New_Agori(dynamique_Runge_Kutta, true, kRkSansSousType, kRkSansFlag, *c.lec)); });
  ASSERT_NE(dynamic_cast<AlgoriRungeKutta*>(a.get()), nullptr);
  std::unique_ptr<Algori> copie(a->New_idem(a.get()));
  std::ostringstream s1, s2;
  a->Ecrit_Base_info_Parametre(s1, 1);
  copie->Ecrit_Base_info_Parametre(s2, 1);
  EXPECT_EQ(s1.str(), s2.str());
  // Equal texts alone would also pass if the block had been ignored and both objects held the
  // defaults; finding 77 rules that out.
  EXPECT_NE(s1.str().find("nbMaxiAppel= 77"), std::string::npos);
  // the interactive mode asks once and ends
  bool encore = true;
  // The static_cast is valid here because the ASSERT on the dynamic_cast has already established
  // the type.
  const std::string invite =
      kvtest::CaptureCout([&] { encore = static_cast<AlgoriRungeKutta*>(a.get())->ActionInteractiveAlgo(); });
  EXPECT_FALSE(encore);
  EXPECT_EQ(invite, "\n commande? ");
}

// ------------------------------------------------------------------ step of an increment

TEST_F(RungeKutta, PasPiloteSansPasOuApresEchec)
{
  // without the critical-step limit: only the piloting acts on the step
  Construit("PARA_TYPE_DE_CALCUL\n algoErrAbs_ 1.e-3 algoErrRel_ 0. pilotage_un_step_",
            "DELTAt 0.1\n DELTAtMAXI 100.\npara_dedies_dynamique\n LIMITATION_TEMPS_MAXI_STABLE 0");
  // The expected steps rest on the absolute tolerance 1e-3 alone, the relative one being 0.
  // DELTAtMAXI 100 lies far above the largest of them, 1, so the upper limit does not cut the
  // growth.
  algo->val_finale.Change_taille(2);
  struct Cas
  {
    int nb_step;
    bool echec;
    double erreur;
    double attendu;  // the next step from 0.1
  };
  // In the third row the ratio of tolerance to error, 1e-3 / 0.95e-3, is about 1.05: too small a
  // gain, so the step stays at 0.1. In the last row the failure takes precedence over the count,
  // since three steps would otherwise give 0.1 / 3, about 0.033, and not 0.05.
  const Cas cas[] = {
      {4, false, 0., 0.025},              // four steps: a quarter
      {1, false, 1e-4, 0.1 * 1e-3 / (1e-4 + 1e-16)},  // one step, a tenth of the tolerance: ten times
      {1, false, 0.95e-3, 0.1},           // one step near the tolerance: kept
      {0, false, 0., 0.1},                // no step taken: kept, never infinite
      {3, true, 0., 0.05},                // a failed integration: halved
  };
  for (const Cas& k : cas)
  {
    // Gestion_pas_de_temps changes the stored step, so each row puts 0.1 back first; otherwise the
    // second row would start from the 0.025 left by the first. The error and the failure flag
    // reach it through members, the number of steps as an argument.
    algo->pa.Modif_Deltat(0.1);
    algo->estime_erreur = k.erreur;
    algo->echec_integration = k.echec;
    kvtest::CaptureCout([&] { algo->Gestion_pas_de_temps(true, c.mails.get(), 2, k.nb_step); });
    // Aimed at the row with no step taken, where dividing by the count would give an infinite
    // step.
    EXPECT_TRUE(std::isfinite(algo->deltat)) << k.nb_step;
    EXPECT_NEAR(algo->deltat, k.attendu, 1e-12) << k.nb_step << " " << k.echec;
    // The new step is held in two places, and both must agree after the call.
    EXPECT_DOUBLE_EQ(algo->pa.Deltat(), algo->deltat);
  }
}

}  // namespace
