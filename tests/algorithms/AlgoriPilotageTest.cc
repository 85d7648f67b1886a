// Step and iteration control of the algorithm base (choice of the step, verdict at the end
// of the iterations, limits of a correction, end test of relaxation, return to a saved
// increment), line search on a scalar problem, and kinetic damping against hand values.

#include <cmath>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "algorithms/Algori.h"
#include "conditions/Charge.h"
#include "control/ParaAlgoControle.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"
#include "Resolin/MatDiag.h"

namespace
{
// The least concrete algorithm: the base's operations made reachable.
class AlgoPilote : public Algori
{
 public:
  AlgoPilote(const std::list<EnumSousTypeCalcul>& st, const std::list<bool>& ast, UtilLecture& lec)
    : Algori(non_dynamique, true, st, ast, lec)
  {
  }
  Algori* New_idem(const Algori*) const override { return nullptr; }
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>*) override
  {
  }
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  void SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const override {}
  void Ecrit_Base_info_Parametre(std::ostream&, const int&) override {}
  void Lecture_Base_info_Parametre(std::istream&, const int&, bool) override {}
  void Info_commande_parametres(UtilLecture&) override {}

  using Algori::a_converge;
  using Algori::Bilan_fin_des_increments;
  using Algori::Echec_des_resolutions;
  using Algori::pas_maxi_pilote;
  using Algori::Resolution_convergee;
  using Algori::suivi_echecs;
  using Algori::amortissement_cinetique;
  using Algori::amortissement_cinetique_au_noeud;
  using Algori::arret_a_equilibre_statique;
  using Algori::compteur_decroit_noe;
  using Algori::compteur_decroit_pourRelaxDyn;
  using Algori::coef_arret_pourRelaxDyn;
  using Algori::delta_X;
  using Algori::E_cin_t;
  using Algori::E_cin_tdt;
  using Algori::E_ext_t;
  using Algori::E_ext_tdt;
  using Algori::E_int_t;
  using Algori::E_int_tdt;
  using Algori::eN_cin_t;
  using Algori::eN_cin_tdt;
  using Algori::F_int_t;
  using Algori::F_int_tdt;
  using Algori::list_incre_temps_calculer;
  using Algori::list_incre_temps_sauvegarder;
  using Algori::inter_nb_entre_relax;
  using Algori::max_pic_E_cin;
  using Algori::nb_deb_test_amort_cinetique_noe;
  using Algori::nb_deb_testfin_pourRelaxDyn;
  using Algori::nb_max_dX_OK_pourRelaxDyn;
  using Algori::nb_relax_noeud;
  using Algori::nb_relaxations;
  using Algori::nombre_de_bonnes_convergences;
  using Algori::nombre_de_mauvaises_convergences;
  using Algori::pa;
  using Algori::permet_affichage;
  using Algori::phase_de_convergence;
  using Algori::pic_E_cin_relax;
  using Algori::pic_E_cint_t;
  using Algori::taille_moyenne_glissante;
  using Algori::var_delta_X;
  using Algori::X_t;
  using Algori::X_tdt;
};

Vecteur Vec(std::initializer_list<double> l)
{
  Vecteur v(static_cast<int>(l.size()));
  int i = 1;
  for (double x : l)
    v(i++) = x;
  return v;
}

// An algorithm on a command file whose typecharge and controle sections are read into its
// control parameters and its load schedule (started, before the first step).
struct Banc
{
  std::unique_ptr<ParaGlob> para;
  std::list<EnumSousTypeCalcul> st;
  std::list<bool> ast;
  std::unique_ptr<FichierCourbes> f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions;
  std::unique_ptr<AlgoPilote> algo;
  Charge charge;

  explicit Banc(const std::string& controle = "DELTAt 1.\nTEMPSFIN 100.")
    : para(ParaGlob::param ? nullptr : std::make_unique<ParaGlob>(3))
  {
    f = std::make_unique<FichierCourbes>("typecharge\nTYPE1 1.\ncontrole\n" + controle +
                                         "\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] {
      algo = std::make_unique<AlgoPilote>(st, ast, *f->lecteur);
      charge.Lecture2(*f->lecteur, courbes, fonctions);
      algo->pa.Lecture_paraAlgoControle(*f->lecteur);
      charge.Debut_calendrier(algo->pa);
    });
  }
  AlgoPilote& a() { return *algo; }
};

// Sets the global print level for the life of the object.
struct NiveauImpression
{
  int ancien;
  explicit NiveauImpression(int n) : ancien(ParaGlob::NiveauImpression()) { ParaGlob::param->Change_niveau_impression(n); }
  ~NiveauImpression() { ParaGlob::param->Change_niveau_impression(ancien); }
};

// ---- end of the Newton loop -------------------------------------------------------------

struct CasFin
{
  const char* nom;
  int a_converge, compteur, phase;  // state left by the iterations
  int bonnes, mauvaises;            // counts before
  bool resultat;
  int phase_apres, bonnes_apres, mauvaises_apres;
  const char* texte;  // printed (empty: nothing)
};

class FinIterations : public ::testing::TestWithParam<CasFin>
{
};

TEST_P(FinIterations, CountsPhaseAndBanner)
{
  const CasFin& c = GetParam();
  Banc b;
  AlgoPilote& a = b.a();
  a.a_converge = c.a_converge;
  a.phase_de_convergence = c.phase;
  a.nombre_de_bonnes_convergences = c.bonnes;
  a.nombre_de_mauvaises_convergences = c.mauvaises;
  bool r = !c.resultat;
  const std::string sortie = kvtest::CaptureCout([&] { r = a.Pilotage_fin_iteration_implicite(c.compteur); });
  EXPECT_EQ(r, c.resultat);
  EXPECT_EQ(a.phase_de_convergence, c.phase_apres);
  EXPECT_EQ(a.nombre_de_bonnes_convergences, c.bonnes_apres);
  EXPECT_EQ(a.nombre_de_mauvaises_convergences, c.mauvaises_apres);
  if (*c.texte == '\0')
  {
    EXPECT_EQ(sortie, "");
  }
  else
  {
    EXPECT_NE(sortie.find(c.texte), std::string::npos) << sortie;
  }
}

const std::string R76 = "\n" + std::string(76, '=');
const std::string R78 = "\n" + std::string(78, '=');

INSTANTIATE_TEST_SUITE_P(
    Algori, FinIterations,
    ::testing::Values(
        // ITERATIONS 100: good below 25, slow above 50, in between both counts return to 0
        CasFin{"Converged24Good", 1, 24, 0, 2, 1, true, 1, 3, 0, ""},
        CasFin{"Converged25Middle", 1, 25, 0, 2, 1, true, 1, 0, 0, ""},
        CasFin{"Converged50Middle", 1, 50, 0, 2, 1, true, 1, 0, 0, ""},
        CasFin{"Converged51Slow", 1, 51, 0, 2, 1, true, 2, 0, 2, ""},
        CasFin{"IterationsExhausted", 0, 101, 0, 2, 1, false, -1, 0, 2,
               "\n   ******* NON convergence des iterations d'equilibre ********* "},
        CasFin{"Diverging", 0, 7, -2, 2, 0, false, -2, 0, 1,
               "\n  *** NON convergence equilibre: evolution divergente des residus ********* "},
        CasFin{"LawSeveralIncrements", 0, 3, -8, 1, 0, false, -8, 0, 1,
               "\n  ***  probablement due a des erreurs sur plusieurs increments    ********* "},
        CasFin{"LinearSolve", 0, 3, -9, 1, 4, false, -9, 0, 5,
               "\n  *** NON convergence due a un pb de resolution du systeme lineaire    ********* "},
        CasFin{"NaNForces", 0, 3, -11, 0, 0, false, -11, 0, 1,
               "\n *** NON convergence due a un nan ou infini sur forces int, ext, totales ********* "}),
    [](const ::testing::TestParamInfo<CasFin>& i) { return std::string(i.param.nom); });

TEST(AlgoriFinIterations, BannerIsFramedByItsRuleLines)
{
  Banc b;
  b.a().phase_de_convergence = -3;
  const std::string s = kvtest::CaptureCout([&] { b.a().Pilotage_fin_iteration_implicite(2); });
  EXPECT_EQ(s, R76 + "\n  *** NON convergence equilibre: variation de ddl minimal atteinte ********* " + R76);
  b.a().phase_de_convergence = -10;
  const std::string s10 = kvtest::CaptureCout([&] { b.a().Pilotage_fin_iteration_implicite(2); });
  EXPECT_EQ(s10, R78 + "\n  *** NON convergence due a un pb de calcul des efforts exterieurs    ********* " + R78);
}

// Messages in English for the life of the object.
struct EnAnglais
{
  EnAnglais()
  {
    std::istringstream l("langue ENGLISH");
    ParaGlob::Lecture_Langue(l);
  }
  ~EnAnglais()
  {
    std::istringstream l("langue FRANCAIS");
    ParaGlob::Lecture_Langue(l);
  }
};

TEST(AlgoriFinIterations, EnglishBannersHaveTheirOwnRules)
{
  Banc b;
  EnAnglais en;
  b.a().a_converge = 0;
  const std::string s1 = kvtest::CaptureCout([&] { b.a().Pilotage_fin_iteration_implicite(101); });
  const std::string R77 = "\n" + std::string(77, '=');
  EXPECT_EQ(s1, R77 + "\n *** NON convergence of the balance iteration                           ***** " + R77);
  b.a().phase_de_convergence = -11;
  const std::string s11 = kvtest::CaptureCout([&] { b.a().Pilotage_fin_iteration_implicite(3); });
  const std::string R81 = "\n" + std::string(81, '=');
  EXPECT_EQ(s11, R81 + "\n  *** NON convergence due to nan value   ********* " + R81);
}

TEST(AlgoriFinIterations, NothingPrintedAtLevelZero)
{
  Banc b;
  NiveauImpression n(0);
  b.a().phase_de_convergence = -2;
  bool r = true;
  const std::string s = kvtest::CaptureCout([&] { r = b.a().Pilotage_fin_iteration_implicite(2); });
  EXPECT_FALSE(r);
  EXPECT_EQ(s, "");
  EXPECT_EQ(b.a().nombre_de_mauvaises_convergences, 1);
}

TEST(AlgoriFinIterations, UnknownPhaseStopsUnlessTheUserLeftTheLoop)
{
  Banc b;
  b.a().phase_de_convergence = 0;
  KV_EXPECT_STOP(b.a().Pilotage_fin_iteration_implicite(3),
                 "\n cas de pilotage de fin d'iteration inconnues ? ou alors qui suit une erreur signalee precedemment ");
  Banc b2;
  b2.a().phase_de_convergence = 0;
  b2.a().nombre_de_bonnes_convergences = 2;
  b2.a().pa.ChangeSortieEquilibreGlobal(true);
  bool r = true;
  kvtest::CaptureCout([&] { r = b2.a().Pilotage_fin_iteration_implicite(3); });
  EXPECT_FALSE(r);
  EXPECT_EQ(b2.a().nombre_de_bonnes_convergences, 2);
}

// ---- choice of the step -----------------------------------------------------------------

struct CasPas
{
  const char* nom;
  std::string controle;
  int phase, bonnes, mauvaises;  // state after the first step (t = 1, dt = 1)
  double dt, t;                  // step and time after the control
  bool arret;
  int phase_apres, bonnes_apres, mauvaises_apres;
  const char* texte;
};

class ChoixDuPas : public ::testing::TestWithParam<CasPas>
{
};

TEST_P(ChoixDuPas, StepTimeAndCounters)
{
  const CasPas& c = GetParam();
  Banc b(c.controle);
  kvtest::CaptureCout([&] { b.charge.Avance(); });
  ASSERT_DOUBLE_EQ(b.charge.Temps_courant(), 1.);
  AlgoPilote& a = b.a();
  a.phase_de_convergence = c.phase;
  a.nombre_de_bonnes_convergences = c.bonnes;
  a.nombre_de_mauvaises_convergences = c.mauvaises;
  bool arret = !c.arret;
  const std::string s = kvtest::CaptureCout([&] { a.Pilotage_du_temps(&b.charge, arret); });
  EXPECT_EQ(arret, c.arret);
  EXPECT_NEAR(b.charge.Increment_de_Temps(), c.dt, 1e-12);
  EXPECT_NEAR(b.charge.Temps_courant(), c.t, 1e-12);
  EXPECT_EQ(a.phase_de_convergence, c.phase_apres);
  EXPECT_EQ(a.nombre_de_bonnes_convergences, c.bonnes_apres);
  EXPECT_EQ(a.nombre_de_mauvaises_convergences, c.mauvaises_apres);
  if (*c.texte != '\0')
  {
    EXPECT_NE(s.find(c.texte), std::string::npos) << s;
  }
}

// A failed increment after a converged one: the stop, then the return of the caller to the
// start of the step tried, leave the time of the last converged state, with or without piloting.
TEST(AlgoriPilotage, StopAfterFailureGoesBackToConvergedTime)
{
  for (const char* pilotage : {"PILOTAGE_BASIQUE", "AUCUN_PILOTAGE"})
  {
    // the step at its minimum: the basic piloting stops too
    Banc b(std::string("DELTAt 1.\nDELTAtMINI 0.9\nTEMPSFIN 100.\npara_pilotage_equi_global\nTYPE_DE_PILOTAGE ") +
           pilotage);
    AlgoPilote& a = b.a();
    bool arret = false;
    kvtest::CaptureCout([&] {
      a.phase_de_convergence = 1;
      a.Pilotage_du_temps(&b.charge, arret);  // increment 1, converged at t = 1
      a.phase_de_convergence = 1;
      a.Pilotage_du_temps(&b.charge, arret);  // increment 2, tried up to t = 2, failed
      a.phase_de_convergence = -1;
      a.Pilotage_du_temps(&b.charge, arret);
    });
    EXPECT_TRUE(arret) << pilotage;
    b.charge.Precedant(false);
    EXPECT_NEAR(b.charge.Temps_courant(), 1., 1e-12) << pilotage;
  }
}

const std::string ctrl = "DELTAt 1.\nDELTAtMAXI 10.\nTEMPSFIN 100.";

INSTANTIATE_TEST_SUITE_P(
    Algori, ChoixDuPas,
    ::testing::Values(
        // four good increments (more than NB_BONNE_CONVERGENCE 3): step times sqrt(2)
        CasPas{"FourGoodIncrease", ctrl, 1, 4, 0, std::sqrt(2.), 1. + std::sqrt(2.), false, 1, 0, 0, ""},
        CasPas{"ThreeGoodKeep", ctrl, 1, 3, 0, 1., 2., false, 1, 3, 0, ""},
        // slow convergence: step divided by 1.23, good count reset
        CasPas{"SlowDecrease", ctrl, 2, 5, 1, 1. / 1.23, 1. + 1. / 1.23, false, 2, 0, 1, ""},
        // failure: back to the start of the increment, step divided by sqrt(3)
        CasPas{"FailureBackAndDecrease", ctrl, -2, 0, 1, 1. / std::sqrt(3.), 1. / std::sqrt(3.), false, 0, 0, 1, ""},
        // failure with the step at its minimum: stop
        CasPas{"FailureAtMinimumStops", "DELTAt 1.\nDELTAtMINI 0.9\nDELTAtMAXI 10.\nTEMPSFIN 100.", -1, 0, 1, 1., 1., true, 0, 0, 1,
               "\n Pilotage ===> pas de modification possible du pas de temps"},
        // no piloting: a failure stops, the step stays; the load advances from the start of
        // the failed increment, so that going back after the stop lands on the converged state
        CasPas{"NoPilotingFailureStops",
               "DELTAt 1.\nTEMPSFIN 100.\npara_pilotage_equi_global\nTYPE_DE_PILOTAGE AUCUN_PILOTAGE", -1, 0, 1, 1.,
               1., true, 0, 0, 1, "\n pas de pilotage ===> pas de modification possible du pas de temps"},
        CasPas{"NoPilotingGoodKeeps",
               "DELTAt 1.\nTEMPSFIN 100.\npara_pilotage_equi_global\nTYPE_DE_PILOTAGE AUCUN_PILOTAGE", 1, 9, 0, 1., 2.,
               false, 1, 9, 0, ""}),
    [](const ::testing::TestParamInfo<CasPas>& i) { return std::string(i.param.nom); });

// ---- corrections and dynamic steps ------------------------------------------------------

struct CasCorrection
{
  const char* nom;
  std::string controle;
  std::vector<double> delta, attendu;
  double max_attendu;
  const char* texte;
};

class LimiteCorrection : public ::testing::TestWithParam<CasCorrection>
{
};

TEST_P(LimiteCorrection, ScaledOrClipped)
{
  const CasCorrection& c = GetParam();
  Banc b(c.controle);
  Vecteur d(static_cast<int>(c.delta.size()));
  for (int i = 1; i <= d.Taille(); ++i)
    d(i) = c.delta[i - 1];
  double m = d.Max_val_abs();
  const std::string s = kvtest::CaptureCout([&] { b.a().Pilotage_chaque_iteration(&d, m, 3, nullptr); });
  for (int i = 1; i <= d.Taille(); ++i)
    EXPECT_NEAR(d(i), c.attendu[i - 1], 1e-14) << i;
  EXPECT_NEAR(m, c.max_attendu, 1e-14);
  if (*c.texte == '\0')
  {
    EXPECT_EQ(s, "");
  }
  else
  {
    EXPECT_NE(s.find(c.texte), std::string::npos) << s;
  }
}

const std::string pil = "DELTAt 1.\nTEMPSFIN 100.\npara_pilotage_equi_global\n";

INSTANTIATE_TEST_SUITE_P(
    Algori, LimiteCorrection,
    ::testing::Values(
        CasCorrection{"Defaults", pil + "FACTEUR_DIMINUTION 1.7320508075688772", {0.5, -2.}, {0.5, -2.}, 2., ""},
        CasCorrection{"Scaled", pil + "NORME_MAXI_INCREMENT 0.5", {0.5, -2.}, {0.125, -0.5}, 0.5,
                      "\n ===>>>>> intervention de la reduction du vecteur increment de ddl 0.25"},
        CasCorrection{"Clipped", pil + "NORME_MAXI_INCREMENT -0.01", {0.005, -0.02, 0.03}, {0.005, -0.01, 0.01}, 0.01,
                      "limitation des maxis "},
        CasCorrection{"AtTheBoundLeftAlone", pil + "NORME_MAXI_INCREMENT -0.01", {0.01, -0.005}, {0.01, -0.005}, 0.01,
                      ""},
        // the relaxation does not rescale the largest component given; its notice waits
        // for a print level above 3
        CasCorrection{"UnderRelaxation", pil + "SUR_SOUS_RELAXATION 0.5", {1., -4.}, {0.5, -2.}, 4., ""}),
    [](const ::testing::TestParamInfo<CasCorrection>& i) { return std::string(i.param.nom); });

TEST(AlgoriPilotage, DynamicStepLimits)
{
  Banc b(pil + "NORME_MAXI_X_INCREMENT 0.5\nNORME_MAXI_V_INCREMENT -1.");
  NiveauImpression n(3);
  const Vecteur X_t = Vec({1., 1.}), V_t = Vec({0., 0.});
  Vecteur X_tdt = Vec({3., 0.}), V_tdt = Vec({3., -0.5});
  const std::string s = kvtest::CaptureCout([&] { b.a().Pilotage_maxi_X_V(X_t, X_tdt, V_t, V_tdt); });
  // delta X (2, -1) scaled by 0.25; delta V clipped to 1 in absolute value
  EXPECT_NEAR(X_tdt(1), 1.5, 1e-14);
  EXPECT_NEAR(X_tdt(2), 0.75, 1e-14);
  EXPECT_NEAR(V_tdt(1), 1., 1e-14);
  EXPECT_NEAR(V_tdt(2), -0.5, 1e-14);
  EXPECT_NE(s.find("\n ===>>>>> intervention de la reduction du vecteur delta X 0.25( maxDeltaX= 2)"), std::string::npos)
      << s;
  // the clipping of the velocities prints only above level 4
  EXPECT_EQ(s.find("delta V"), std::string::npos) << s;
}

TEST(AlgoriPilotage, InitialGuessAfterAtMostTwoBadIncrements)
{
  Banc b;
  b.a().nombre_de_mauvaises_convergences = 2;
  EXPECT_TRUE(b.a().Pilotage_init_Xtdt());
  b.a().nombre_de_mauvaises_convergences = 3;
  EXPECT_FALSE(b.a().Pilotage_init_Xtdt());
}

TEST(AlgoriPilotage, GrowthOfTheStepHeldByTheLargestPilotedStep)
{
  const struct
  {
    double maxi;        // largest step the control may reach (negative: DELTAtMAXI alone)
    bool coupe_avant;   // a failure cut the step first
    double dt;          // step after the control
  } cas[] = {
      {-1., false, std::sqrt(2.)},
      {1.2, false, 1.2},               // the growth stops at the bound
      {1., false, 1.},                 // at the bound: no growth
      {1., true, std::sqrt(2. / 3.)},  // after a cut the step grows back
      {0.7, true, 0.7},
  };
  for (const auto& c : cas)
  {
    Banc b(ctrl);
    AlgoPilote& a = b.a();
    a.pas_maxi_pilote = c.maxi;
    bool arret = false;
    kvtest::CaptureCout([&] {
      b.charge.Avance();
      if (c.coupe_avant)
      {
        a.phase_de_convergence = -1;
        a.Pilotage_du_temps(&b.charge, arret);
      }
      a.phase_de_convergence = 1;
      a.nombre_de_bonnes_convergences = 4;
      a.Pilotage_du_temps(&b.charge, arret);
    });
    EXPECT_FALSE(arret);
    EXPECT_NEAR(b.charge.Increment_de_Temps(), c.dt, 1e-12) << c.maxi << " " << c.coupe_avant;
    EXPECT_EQ(a.nombre_de_bonnes_convergences, 0);
  }
}

// ---- end of the increment loop ----------------------------------------------------------

TEST(AlgoriPilotage, EndOfTheIncrementsSaysWhyTheLoadingStoppedShort)
{
  const struct
  {
    const char* nom;
    std::string controle;
    int fin;
    bool arret_pilotage, echec, sortie_demandee;
    int echecs_phase_1;  // failed tries ran out of iterations at a norm of 3e-6
    int sans_remede;     // the last failed try is beyond the help of a smaller step: 1 its
                         // preconditioner broke down, 2 the iterative budget ran out twice,
                         // 3 its first correction moved no node (phase -3)
    std::vector<const char*> textes;  // printed, in order (none: not signalled)
  } cas[] = {
      {"fin du chargement", ctrl, 1, false, false, false, 0, 0, {}},
      {"arret de l'appelant", ctrl, 0, false, false, false, 0, 0, {}},
      {"sortie demandee", ctrl, 3, false, true, true, 0, 0, {}},
      {"MAXINCRE", ctrl, 2, false, false, false, 0, 0,
       {"\n *** calcul non abouti : la fin du chargement n'est pas atteinte *** ",
        "\n *** temps atteint : 1 (TEMPSFIN 100) , cause : nombre maximal d'increments atteint (MAXINCRE 400) *** "}},
      {"essais, dernier increment converge", ctrl, 3, false, false, false, 2, 0,
       {"la fin du chargement n'est pas atteinte",
        "cause : nombre maximal d'essais d'increment atteint (MAX_ESSAI_INCRE 400, dont 2 en echec)"}},
      {"essais, dernier increment en echec", ctrl, 3, false, true, false, 1, 0,
       {"\n *** calcul non abouti : le calcul s'arrete sur un increment qui n'a pas converge, la fin du chargement "
        "n'est pas atteinte *** ",
        "(MAX_ESSAI_INCRE 400, dont 1 en echec)",
        "\n *** dernier echec : iterations d'equilibre non convergees (ITERATIONS atteint) (phase -1), apres 1 "
        "essai(s) en echec consecutifs"}},
      {"pas minimal", ctrl + "\nDELTAtMINI 0.5", 0, true, true, false, 0, 0,
       {"cause : le pas de temps ne peut plus etre diminue (pas 1, DELTAtMINI 0.5)"}},
      // without DELTAtMINI the floor is a fraction of TEMPSFIN (100)
      {"pas plancher", ctrl, 0, true, true, false, 0, 0,
       {"cause : le pas de temps ne peut plus etre diminue (pas 1, DELTAtMINI 0, pas plancher 1e-10 = 1e-12 * "
        "TEMPSFIN)"}},
      {"sans pilotage", ctrl + "\npara_pilotage_equi_global\nTYPE_DE_PILOTAGE AUCUN_PILOTAGE", 0, true, true,
       false, 0, 0, {"cause : increment en echec sans pilotage du pas de temps"}},
      {"increment en echec", ctrl, 0, false, true, false, 0, 0, {"cause : increment non converge"}},
      {"precision hors d'atteinte", ctrl + "\nPRECISION 1e-13", 3, false, true, false, 3, 0,
       {"dont 3 en echec",
        "\n *** cause probable : la precision demandee est hors d'atteinte (PRECISION 1e-13) : malgre 3 reductions "
        "du pas, la norme de convergence ne descend pas sous 3e-06 (limite des arrondis du residu), augmentez "
        "PRECISION  *** "}},
      {"preconditionnement", ctrl, 3, false, true, false, 0, 1,
       {"cause : le preconditionnement du systeme lineaire est impossible sur la matrice du debut de l'increment, "
        "une diminution du pas n'y changerait rien (TYPE_PRECONDITIONNEMENT DIAGONAL)",
        "dernier echec : resolution du systeme lineaire (phase -9)"}},
      {"budget iteratif", ctrl + "\npara_syteme_lineaire\nNB_ITER_NONDIRECTE 40\nTOLERANCE 1e-9", 0, false, true,
       false, 0, 2,
       {"cause : la resolution iterative du systeme lineaire n'a pas converge en NB_ITER_NONDIRECTE 40 iterations "
        "a la TOLERANCE 1e-09 (relative au second membre), une diminution du pas n'y changerait rien : augmentez "
        "NB_ITER_NONDIRECTE ou prenez une resolution directe (TYPE_RESOLUTION CHOLESKY avec un stockage bande)",
        "dernier echec : resolution du systeme lineaire (phase -9), apres 2 essai(s) en echec consecutifs"}},
      {"correction perdue", ctrl, 0, false, true, false, 0, 3,
       {"cause : la premiere correction de l'increment ne change aucune position, elle se perd dans leurs "
        "arrondis : les charges sont trop faibles pour la raideur, une diminution du pas n'y changerait rien",
        "dernier echec : variation de ddl minimale atteinte (phase -3), apres 1 essai(s) en echec consecutifs"}},
  };
  for (const auto& c : cas)
  {
    Banc b(c.controle);
    AlgoPilote& a = b.a();
    kvtest::CaptureCout([&] { b.charge.Avance(); });
    for (int k = 0; k < c.echecs_phase_1; ++k)
    {
      a.suivi_echecs.Debut_essai();
      a.suivi_echecs.Norme_iteration(3e-6);
      a.suivi_echecs.Essai_en_echec(-1);
    }
    for (int k = 0; k < (c.sans_remede == 2 ? SuiviEchecs::Nb_echecs_budget() : c.sans_remede > 0 ? 1 : 0); ++k)
    {
      a.suivi_echecs.Debut_essai();
      if (c.sans_remede == 2)
        a.suivi_echecs.Echec_budget_iteratif();
      else
        a.suivi_echecs.Echec_sans_remede();
      a.suivi_echecs.Essai_en_echec(c.sans_remede == 3 ? -3 : -9);
    }
    a.pa.ChangeSortieEquilibreGlobal(c.sortie_demandee);
    const std::string s = kvtest::CaptureCout(
        [&] { a.Bilan_fin_des_increments(b.charge, c.fin, c.arret_pilotage, c.echec); });
    EXPECT_EQ(a.Calcul_non_abouti(), !c.textes.empty()) << c.nom;
    if (c.textes.empty())
    {
      EXPECT_EQ(s, "") << c.nom;
    }
    std::size_t depuis = 0;
    for (const char* t : c.textes)
    {
      const std::size_t p = s.find(t, depuis);
      EXPECT_NE(p, std::string::npos) << c.nom << ": " << t << "\nprinted: " << s;
      if (p != std::string::npos)
        depuis = p;
    }
  }
}

// A stall whose iterations alternate between two states is named so, not blamed on the
// round-off; the contact's penalty is named where there is one.
TEST(AlgoriPilotage, IterationsThatAlternateAreNamedNotTheRoundOff)
{
  const std::string penalisation = "\npara_contact\nCONTACT_TYPE 2\nPENALISATION_PENETRATION 1000.";
  const std::vector<double> bascule = {1e-2, 1e-4, 1.58e-5, 2.99e-5, 1.58e-5, 2.99e-5, 1.58e-5,
                                       2.99e-5, 1.58e-5, 2.99e-5, 1.58e-5, 2.99e-5};
  const std::vector<double> arrondis = {1e-2, 1e-4, 1.4e-6, 1.5e-6, 1.4e-6, 1.6e-6, 1.45e-6,
                                        1.5e-6, 1.4e-6, 1.55e-6, 1.4e-6, 1.5e-6};
  const char* alternance =
      "\n *** cause probable : les iterations alternent entre deux etats (normes de convergence 1.58e-05 et "
      "2.99e-05 tour a tour sur les 8 dernieres iterations du dernier essai) : une partie du probleme bascule "
      "d'une iteration a l'autre";
  const struct
  {
    const char* nom;
    std::string controle;
    const std::vector<double>* normes;
    int nb_essais, fin;
    std::vector<const char*> textes, absents;
  } cas[] = {
      {"bascule, contact par penalisation", ctrl + "\nPRECISION 1e-6" + penalisation, &bascule, 3, 3,
       {alternance, " (un noeud de contact pris puis relache, ou qui colle puis glisse), ce ne sont pas les "
                    "arrondis du residu : revoyez les facteurs de penalisation du contact (PENALISATION_PENETRATION "
                    "1000)"},
       {"limite des arrondis", "hors d'atteinte"}},
      {"bascule, sans contact", ctrl + "\nPRECISION 1e-6", &bascule, 3, 3,
       {alternance, "d'une iteration a l'autre, ce ne sont pas les arrondis du residu *** "},
       {"limite des arrondis", "noeud de contact", "PENALISATION"}},
      {"bascule, essai unique", ctrl + "\nPRECISION 1e-6" + penalisation, &bascule, 1, 0, {alternance}, {}},
      {"arrondis", ctrl + "\nPRECISION 1e-13" + penalisation, &arrondis, 3, 3,
       {"la norme de convergence ne descend pas sous 1.4e-06 (limite des arrondis du residu), augmentez PRECISION"},
       {"alternent"}},
  };
  for (const auto& c : cas)
  {
    Banc b(c.controle);
    AlgoPilote& a = b.a();
    kvtest::CaptureCout([&] { b.charge.Avance(); });
    for (int k = 0; k < c.nb_essais; ++k)
    {
      a.suivi_echecs.Debut_essai(1. / (k + 1));
      for (double n : *c.normes) a.suivi_echecs.Norme_iteration(n);
      a.suivi_echecs.Essai_en_echec(-1);
    }
    const std::string s = kvtest::CaptureCout([&] { a.Bilan_fin_des_increments(b.charge, c.fin, false, true); });
    std::size_t depuis = 0;
    for (const char* t : c.textes)
    {
      const std::size_t p = s.find(t, depuis);
      EXPECT_NE(p, std::string::npos) << c.nom << ": " << t << "\nprinted: " << s;
      if (p != std::string::npos)
        depuis = p;
    }
    for (const char* t : c.absents)
      EXPECT_EQ(s.find(t), std::string::npos) << c.nom << ": " << t << "\nprinted: " << s;
  }
}

// A matrix whose last solve ended with a given code.
class MatCode : public MatDiag
{
 public:
  explicit MatCode(int code) : MatDiag(2, 1.) { code_retour_resolution = code; }
};

TEST(AlgoriPilotage, AnIterativeSolveThatDidNotConvergeIsAFailedSolve)
{
  Banc b;
  AlgoPilote& a = b.a();
  const MatCode bon(0), budget(1), precond(Mat_abstraite::code_echec_preconditionneur);
  std::string s;
  s = kvtest::CaptureCout([&] { EXPECT_TRUE(a.Resolution_convergee(bon, 1)); });
  EXPECT_EQ(s, "");
  s = kvtest::CaptureCout([&] { EXPECT_FALSE(a.Resolution_convergee(budget, 2)); });
  EXPECT_EQ(s, "\n resolution iterative du systeme lineaire non convergee (code 1) avec la matrice 2, la correction "
               "n'est pas prise en compte \n");
  {
    NiveauImpression n(0);
    s = kvtest::CaptureCout([&] { EXPECT_FALSE(a.Resolution_convergee(precond, 1)); });
    EXPECT_EQ(s, "");
  }
  // beyond the help of a smaller step only when every matrix broke down at the first
  // iteration of its try
  const struct
  {
    std::vector<const Mat_abstraite*> matrices;
    int compteur;
    bool sans_remede;
  } cas[] = {
      {{&precond}, 0, true},
      {{&precond, &precond}, 0, true},
      {{&precond, &budget}, 0, false},
      {{&precond}, 1, false},
      {{&budget}, 0, false},
  };
  for (const auto& c : cas)
  {
    Tableau<Mat_abstraite*> tab(static_cast<int>(c.matrices.size()));
    for (int k = 1; k <= tab.Taille(); ++k) tab(k) = const_cast<Mat_abstraite*>(c.matrices[k - 1]);
    a.suivi_echecs.Essai_converge();
    a.suivi_echecs.Debut_essai();
    a.Echec_des_resolutions(tab, c.compteur);
    a.suivi_echecs.Essai_en_echec(-9);
    EXPECT_EQ(a.suivi_echecs.Dernier_echec_sans_remede(), c.sans_remede) << c.matrices.size() << " " << c.compteur;
  }
}

// Iterative solves that spend their budget: the tolerance is relative to the right-hand side,
// so the second try in a row that does so (at a smaller step, at any iteration) ends the cuts.
TEST(AlgoriPilotage, AnIterativeBudgetSpentTwiceInARowIsBeyondASmallerStep)
{
  Banc b;
  AlgoPilote& a = b.a();
  const MatCode budget(Mat_abstraite::code_budget_epuise), casse(3), precond(Mat_abstraite::code_echec_preconditionneur);
  // the tries of a series: the matrices that failed (none: the try failed otherwise, -1 for
  // a converged try), the iteration; then whether the last one is beyond remedy
  struct Essai
  {
    std::vector<const Mat_abstraite*> matrices;
    int compteur;
    int fin;
  };
  const struct
  {
    const char* nom;
    std::vector<Essai> essais;
    bool sans_remede, budget;
  } cas[] = {
      {"un seul", {{{&budget}, 0, -9}}, false, false},
      {"deux de suite", {{{&budget}, 0, -9}, {{&budget}, 3, -9}}, true, true},
      {"toutes les matrices", {{{&budget, &budget}, 1, -9}, {{&budget, &budget}, 0, -9}}, true, true},
      {"une substitution d'un autre code", {{{&budget}, 0, -9}, {{&budget, &casse}, 0, -9}}, false, false},
      {"un autre echec entre les deux", {{{&budget}, 0, -9}, {{}, 0, -1}, {{&budget}, 0, -9}}, false, false},
      {"un essai converge entre les deux", {{{&budget}, 0, -9}, {{}, 0, 0}, {{&budget}, 0, -9}}, false, false},
      {"preconditionnement puis budget", {{{&precond}, 0, -9}, {{&budget}, 0, -9}}, false, false},
  };
  for (const auto& c : cas)
  {
    a.suivi_echecs = SuiviEchecs();
    for (const Essai& e : c.essais)
    {
      Tableau<Mat_abstraite*> tab(static_cast<int>(e.matrices.size()));
      for (int k = 1; k <= tab.Taille(); ++k) tab(k) = const_cast<Mat_abstraite*>(e.matrices[k - 1]);
      a.suivi_echecs.Debut_essai();
      if (tab.Taille() > 0)
        a.Echec_des_resolutions(tab, e.compteur);
      if (e.fin == 0)
        a.suivi_echecs.Essai_converge();
      else
        a.suivi_echecs.Essai_en_echec(e.fin);
    }
    EXPECT_EQ(a.suivi_echecs.Dernier_echec_sans_remede(), c.sans_remede) << c.nom;
    EXPECT_EQ(a.suivi_echecs.Budget_iteratif_epuise(), c.budget) << c.nom;
  }
}

// ---- end test of relaxation -------------------------------------------------------------

struct CasRelax
{
  const char* nom;
  int relax, type_compteur, arret_statique;
  bool critere_residu, arret_avant;
  bool arret, a_converge_attendu;
  const char* texte;
};

class FinRelaxation : public ::testing::TestWithParam<CasRelax>
{
};

TEST_P(FinRelaxation, Decision)
{
  const CasRelax& c = GetParam();
  Banc b;
  AlgoPilote& a = b.a();
  a.arret_a_equilibre_statique = c.arret_statique;
  a.a_converge = 7;  // marks "left as it was"
  a.delta_X = Vec({0.001, -0.002});
  bool arret = c.arret_avant;
  bool r = false;
  const std::string s =
      kvtest::CaptureCout([&] { r = a.Pilotage_fin_relaxation_et_ou_residu(c.relax, c.type_compteur, 12, c.critere_residu, arret); });
  EXPECT_EQ(r, c.arret);
  EXPECT_EQ(arret, c.arret);
  EXPECT_EQ(a.a_converge == 1, c.a_converge_attendu);
  if (*c.texte == '\0')
  {
    EXPECT_EQ(s, "");
  }
  else
  {
    EXPECT_NE(s.find(c.texte), std::string::npos) << s;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Algori, FinRelaxation,
    ::testing::Values(
        CasRelax{"DisplacementStops", -1, 0, 0, false, false, true, true,
                 "\n   critere en deplacement satisfait pour l'increment : 12  max_deltaX= 0.002\n"},
        CasRelax{"DisplacementAndResidual", -1, 1, 2, true, false, true, true,
                 "\n   critere en deplacement et en residu satisfait pour l'iteration : 12"},
        CasRelax{"DisplacementWithoutResidualLeavesAlone", -1, 1, 2, false, true, true, false, ""},
        CasRelax{"StaticEquilibrium", 1, 0, 1, true, false, true, true,
                 "\n   critere equilibre statique satisfait pour l'increment : 12 \n"},
        CasRelax{"GoesOn", 0, 0, 1, false, true, false, false, ""}),
    [](const ::testing::TestParamInfo<CasRelax>& i) { return std::string(i.param.nom); });

TEST(AlgoriPilotage, ImpossibleRelaxationAnswerStops)
{
  Banc b;
  bool arret = false;
  KV_EXPECT_STOP(b.a().Pilotage_fin_relaxation_et_ou_residu(2, 0, 1, true, arret),
                 "\n *** erreur: relax_vit_acce= 2\n ce cas n'est pas prevu... ");
}

// ---- saved increments, commit, change of positions --------------------------------------

TEST(AlgoriPilotage, ReturnToASavedIncrement)
{
  Banc b;
  AlgoPilote& a = b.a();
  int trouve = -5;
  for (int i : {8, 9, 10})  // most recent first: 10, 9, 8
    a.list_incre_temps_calculer.push_front(Entier_et_Double(i, 0.1 * i));
  a.list_incre_temps_sauvegarder.push_front(Entier_et_Double(6, 0.6));
  a.list_incre_temps_sauvegarder.push_front(Entier_et_Double(9, 0.9));
  EXPECT_FALSE(a.Controle_retour_sur_un_increment_enregistre(3, trouve));  // three converged only
  a.list_incre_temps_calculer.push_back(Entier_et_Double(7, 0.7));       // 10, 9, 8, 7
  EXPECT_TRUE(a.Controle_retour_sur_un_increment_enregistre(3, trouve));
  EXPECT_EQ(trouve, 6);
  EXPECT_TRUE(a.Controle_retour_sur_un_increment_enregistre(1, trouve));  // converged 9, saved 9
  EXPECT_EQ(trouve, 9);
  a.list_incre_temps_sauvegarder.pop_back();  // only 9 saved: nothing at or before 7
  EXPECT_FALSE(a.Controle_retour_sur_un_increment_enregistre(3, trouve));
}

// The list of converged increments keeps the last few, newest first; once full, listing
// one more reuses the oldest entry and allocates nothing.
TEST(AlgoriPilotage, ConvergedIncrementsKeptAreTheLast)
{
  Banc b;
  AlgoPilote& a = b.a();
  const int n = Algori::kNbIncrementsConvergesRetenus;
  for (int i = 1; i <= n + 4; ++i) a.Retiens_increment_converge(i, 0.1 * i);
  ASSERT_EQ(static_cast<int>(a.list_incre_temps_calculer.size()), n);
  int attendu = n + 4;
  for (const Entier_et_Double& e : a.list_incre_temps_calculer)
  {
    EXPECT_EQ(e.un, attendu);
    EXPECT_DOUBLE_EQ(e.deux, 0.1 * attendu);
    --attendu;
  }
  // the return three converged increments back still finds the save at or before it
  int trouve = -5;
  a.list_incre_temps_sauvegarder.push_front(Entier_et_Double(n, 0.1 * n));
  EXPECT_TRUE(a.Controle_retour_sur_un_increment_enregistre(3, trouve));
  EXPECT_EQ(trouve, n);
  int i = n + 5;
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { a.Retiens_increment_converge(i, 0.1 * i); ++i; }), 0);
  EXPECT_EQ(static_cast<int>(a.list_incre_temps_calculer.size()), n);
  EXPECT_EQ(a.list_incre_temps_calculer.front().un, i - 1);
}

TEST(AlgoriPilotage, CommitCopiesTheValuesAtTdt)
{
  Banc b;
  AlgoPilote& a = b.a();
  a.E_cin_tdt = 1.;
  a.E_int_tdt = 2.;
  a.E_ext_tdt = 3.;
  a.F_int_tdt = Vec({4., 5.});
  a.eN_cin_tdt = Vec({6.});
  a.TdtversT();
  EXPECT_EQ(a.E_cin_t, 1.);
  EXPECT_EQ(a.E_int_t, 2.);
  EXPECT_EQ(a.E_ext_t, 3.);
  EXPECT_EQ(a.F_int_t, Vec({4., 5.}));
  EXPECT_EQ(a.eN_cin_t.Taille(), 0);  // per-node energies only with the per-node damping
  a.amortissement_cinetique_au_noeud = 1;
  a.TdtversT();
  EXPECT_EQ(a.eN_cin_t, Vec({6.}));
}

double Publiee(Enum_GrandeurGlobale g)
{
  TypeQuelconque* q = ParaGlob::param->Mise_a_jour_grandeur_consultable(g);
  return *dynamic_cast<Grandeur_scalaire_double&>(*q->Grandeur_pointee()).ConteneurDouble();
}

TEST(AlgoriPilotage, ChangeOfPositionsAndItsVariation)
{
  Banc b;
  AlgoPilote& a = b.a();
  a.X_t = Vec({1., 2.});
  a.X_tdt = Vec({1.5, 1.});
  double m = 0., mv = 0.;
  a.Cal_Transfert_delta_et_var_X(m, mv);
  EXPECT_EQ(a.delta_X, Vec({0.5, -1.}));
  EXPECT_EQ(a.var_delta_X, Vec({0.5, -1.}));  // from no change before
  EXPECT_EQ(m, 1.);
  EXPECT_EQ(mv, 1.);
  a.X_tdt = Vec({1.75, 0.5});
  a.Cal_Transfert_delta_et_var_X(m, mv);
  EXPECT_EQ(a.delta_X, Vec({0.75, -1.5}));
  EXPECT_EQ(a.var_delta_X, Vec({0.25, -0.5}));
  EXPECT_EQ(m, 1.5);
  EXPECT_EQ(mv, 0.5);
  EXPECT_EQ(Publiee(maxdeltax), 1.5);
  EXPECT_EQ(Publiee(maxvardeltax), 0.5);
}

// ---- line search ------------------------------------------------------------------------

// One unknown x with the residual r(x) = -atan(x): the energy x atan(x) - ln(1 + x^2)/2 has
// its minimum at 0, and plain Newton diverges from |x| above 1.3917.
class PointAtan : public Algori::Point_line_search
{
 public:
  explicit PointAtan(double x0) : x_t(x0), x(x0) {}
  double x_t;    // start of the increment
  double x;      // current unknown
  double depart = 0.;  // change of the increment before the correction
  int nb_residus = 0;

  static double Residu(double y) { return -std::atan(y); }
  static double Tangente(double y) { return 1. / (1. + y * y); }

  void Premier(const Vecteur& sol, Vecteur& residu) override
  {
    depart = x - x_t;
    x += sol(1);
    residu.Change_taille(1);
    residu(1) = Residu(x);
    ++nb_residus;
  }
  void Essai(double alpha, const Vecteur& direction, Vecteur* residu) override
  {
    x = x_t + depart + alpha * direction(1);
    if (residu != nullptr)
    {
      residu->Change_taille(1);
      (*residu)(1) = Residu(x);
      ++nb_residus;
    }
  }
};

// Newton iterations from x0 with the line search; returns the iterate after each one.
std::vector<double> Newton(AlgoPilote& a, PointAtan& p, int nb, std::vector<bool>* acceptes = nullptr)
{
  std::vector<double> xs;
  Vecteur direction(1), res_prec(1), sol(1), residu(1);
  double puis_prec = 0.;
  for (int compteur = 0; compteur < nb; ++compteur)
  {
    res_prec(1) = PointAtan::Residu(p.x);
    sol(1) = res_prec(1) / PointAtan::Tangente(p.x);
    bool r = false;
    kvtest::CaptureCout([&] { r = a.Line_search_direction(p, direction, puis_prec, res_prec, sol, compteur, residu); });
    if (acceptes)
      acceptes->push_back(r);
    xs.push_back(p.x);
  }
  return xs;
}

TEST(AlgoriLineSearch, ScalarProblemConvergesToTheMinimum)
{
  Banc b;
  PointAtan p(1.45);
  std::vector<bool> acceptes;
  const std::vector<double> xs = Newton(b.a(), p, 6, &acceptes);
  // iterations 0 and 1 take the full correction (and already overshoot: |x| grows)
  EXPECT_FALSE(acceptes[0]);
  EXPECT_FALSE(acceptes[1]);
  EXPECT_NEAR(xs[0], 1.45 - std::atan(1.45) * (1. + 1.45 * 1.45), 1e-12);
  EXPECT_GT(std::fabs(xs[1]), std::fabs(xs[0]));
  // iteration 2 scales the correction and lands near the minimum; Newton finishes
  EXPECT_TRUE(acceptes[2]);
  EXPECT_LT(std::fabs(xs[2]), 0.01);
  EXPECT_LT(std::fabs(xs[5]), 1e-14);
  // plain Newton from there goes away instead
  double x = xs[1];
  for (int i = 0; i < 3; ++i)
    x += PointAtan::Residu(x) / PointAtan::Tangente(x);
  EXPECT_GT(std::fabs(x), 10.);
}

TEST(AlgoriLineSearch, FirstSearchOfAnIncrementAcceptsAtTheFifthTrial)
{
  // with puis_prec 0 a point is taken only at the last trial: the accepted factor is the
  // fifth secant iterate, its residual below the one before the solve
  Banc b;
  PointAtan p(1.8459317511972355);  // after two full Newton steps from 1.45
  Vecteur direction = Vec({-3.}), res_prec = Vec({PointAtan::Residu(p.x)}), residu(1);
  Vecteur sol = Vec({res_prec(1) / PointAtan::Tangente(p.x)});
  const double sol0 = sol(1);
  double puis_prec = 0.;
  bool r = false;
  const std::string s =
      kvtest::CaptureCout([&] { r = b.a().Line_search_direction(p, direction, puis_prec, res_prec, sol, 2, residu); });
  ASSERT_TRUE(r);
  EXPECT_EQ(p.nb_residus, 1 + 5);
  EXPECT_EQ(direction(1), sol0);  // the kept direction is this correction
  const double alpha = sol(1) / sol0;
  EXPECT_GT(alpha, 0.1);
  EXPECT_LT(alpha, 1.);
  EXPECT_NEAR(p.x, 1.8459317511972355 + sol(1), 1e-14);  // the point holds the accepted correction
  EXPECT_EQ(res_prec(1), PointAtan::Residu(p.x));
  EXPECT_LT(std::fabs(res_prec(1)), std::atan(1.8459317511972355));
  EXPECT_NEAR(puis_prec, std::fabs(alpha * std::atan(p.x) * sol0), 1e-14);
  EXPECT_NE(s.find("\n ecart de permendicularité entre deltat ddl et residu = "), std::string::npos);
  EXPECT_NE(s.find("\n coefficient de line_search = "), std::string::npos);
}

TEST(AlgoriLineSearch, EarlyIterationsOnlyAddTheFullCorrection)
{
  Banc b;
  for (int compteur : {0, 1})
  {
    PointAtan p(1.2);
    Vecteur direction = Vec({0.}), res_prec = Vec({PointAtan::Residu(1.2)}), residu(1);
    Vecteur sol = Vec({res_prec(1) / PointAtan::Tangente(1.2)});
    const double sol0 = sol(1);
    double puis_prec = 0.;
    bool r = true;
    const std::string s = kvtest::CaptureCout(
        [&] { r = b.a().Line_search_direction(p, direction, puis_prec, res_prec, sol, compteur, residu); });
    EXPECT_FALSE(r);
    EXPECT_EQ(sol(1), sol0);
    EXPECT_NEAR(p.x, 1.2 + sol0, 1e-15);
    EXPECT_EQ(p.nb_residus, 1);
    EXPECT_NE(s.find("\n puissance  "), std::string::npos);
    EXPECT_NE(s.find("\n  ||dep|| * ||res|| 0"), std::string::npos);  // no previous direction
  }
}

// ---- kinetic damping --------------------------------------------------------------------

// A step of the damping with the kinetic energy given by the energy balance.
int Pas(AlgoPilote& a, double e_cin, Vecteur& V, const MatDiag& M, int icharge, std::string* sortie = nullptr)
{
  a.E_cin_tdt = e_cin;
  int r = 0;
  const Vecteur dX = Vec({0.01, -0.02});  // below max_deltaX_pourRelaxDyn_ 0.1
  const std::string s = kvtest::CaptureCout([&] { r = a.AmortissementCinetique(dX, 1., dX, M, icharge, V); });
  if (sortie)
    *sortie = s;
  a.TdtversT();
  return r;
}

MatDiag Masse(int n, double m)
{
  MatDiag M(n);
  for (int i = 1; i <= n; ++i)
    M(i, i) = m;
  return M;
}

TEST(AlgoriAmortissementCinetique, RelaxesPastThePeakFreezesAndRestarts)
{
  Banc b;
  AlgoPilote& a = b.a();
  a.amortissement_cinetique = true;
  a.coef_arret_pourRelaxDyn = 0.5;  // the freeze asked (it is off by default)
  a.InitialiseAmortissementCinetique();
  const MatDiag M = Masse(2, 1.);
  Vecteur V = Vec({1., 2.});
  std::string s;
  EXPECT_EQ(Pas(a, 1., V, M, 2), 0);
  EXPECT_EQ(a.pic_E_cint_t, 1.);
  EXPECT_EQ(Pas(a, 3., V, M, 3), 0);
  EXPECT_EQ(a.pic_E_cint_t, 3.);
  // the first fall below the peak relaxes (defaults: one decrease, one call apart)
  EXPECT_EQ(Pas(a, 2., V, M, 4, &s), 1);
  EXPECT_EQ(V, Vec({0., 0.}));
  EXPECT_EQ(a.nb_relaxations, 1);
  EXPECT_EQ(a.pic_E_cin_relax, 3.);
  EXPECT_EQ(a.max_pic_E_cin, 3.);
  EXPECT_EQ(a.pic_E_cint_t, 0.);
  EXPECT_EQ(a.E_cin_tdt, 0.);
  EXPECT_EQ(a.compteur_decroit_pourRelaxDyn, 0);
  EXPECT_NE(s.find("\n N:4  relaxation cinetique effectuee  pic_E_cint_t(1) 3 max_pic_E_cin= 3"), std::string::npos) << s;
  // a second peak of 0.5, under half the largest one: relaxation, then frozen
  V = Vec({1., 1.});
  EXPECT_EQ(Pas(a, 0.5, V, M, 5), 0);
  EXPECT_EQ(Pas(a, 0.4, V, M, 6, &s), 1);
  EXPECT_EQ(a.compteur_decroit_pourRelaxDyn, -2);
  EXPECT_NE(s.find(" relaxation_gelee "), std::string::npos) << s;
  // frozen: nothing below 5 % of the largest peak (0.15)
  V = Vec({1., 1.});
  EXPECT_EQ(Pas(a, 0.1, V, M, 7), 0);
  EXPECT_EQ(a.compteur_decroit_pourRelaxDyn, -2);
  EXPECT_EQ(Pas(a, 0.12, V, M, 8), 0);  // a fall while frozen does not relax
  EXPECT_EQ(V, Vec({1., 1.}));
  // above it the damping watches again: new peak 0.2, relaxed at the next fall
  EXPECT_EQ(Pas(a, 0.2, V, M, 9), 0);
  EXPECT_EQ(a.compteur_decroit_pourRelaxDyn, 0);
  EXPECT_EQ(a.pic_E_cint_t, 0.2);
  EXPECT_EQ(Pas(a, 0.19, V, M, 10), 1);
  EXPECT_EQ(a.nb_relaxations, 3);
}

// By default the damping never freezes: each peak, however small beside the largest one,
// is reset, so that the motion comes to rest.
TEST(AlgoriAmortissementCinetique, ByDefaultEveryPeakIsReset)
{
  Banc b;
  AlgoPilote& a = b.a();
  a.amortissement_cinetique = true;
  a.InitialiseAmortissementCinetique();
  const MatDiag M = Masse(2, 1.);
  Vecteur V = Vec({1., 2.});
  EXPECT_EQ(Pas(a, 3., V, M, 2), 0);
  EXPECT_EQ(Pas(a, 2., V, M, 3), 1);
  int iteration = 4;
  for (const double pic : {0.5, 1e-3, 1e-9})
  {
    V = Vec({1., 1.});
    EXPECT_EQ(Pas(a, pic, V, M, iteration++), 0) << pic;
    std::string s;
    EXPECT_EQ(Pas(a, 0.5 * pic, V, M, iteration++, &s), 1) << pic;
    EXPECT_EQ(V, Vec({0., 0.})) << pic;
    EXPECT_EQ(a.compteur_decroit_pourRelaxDyn, 0) << pic;
    EXPECT_EQ(s.find("relaxation_gelee"), std::string::npos) << s;
  }
  EXPECT_EQ(a.nb_relaxations, 4);
  EXPECT_EQ(a.max_pic_E_cin, 3.);
}

TEST(AlgoriAmortissementCinetique, RelaxationHeldBackByTheSpacingHappensLater)
{
  Banc b;
  AlgoPilote& a = b.a();
  a.amortissement_cinetique = true;
  a.inter_nb_entre_relax = 3;
  a.InitialiseAmortissementCinetique();
  const MatDiag M = Masse(2, 1.);
  Vecteur V = Vec({1., 1.});
  EXPECT_EQ(Pas(a, 1., V, M, 2), 0);
  EXPECT_EQ(Pas(a, 3., V, M, 3), 0);
  EXPECT_EQ(Pas(a, 2., V, M, 4), 1);  // third call since the start: allowed
  V = Vec({1., 1.});
  EXPECT_EQ(Pas(a, 1., V, M, 5), 0);
  // a fall one call after the peak, two after the relaxation: held back, counted
  EXPECT_EQ(Pas(a, 0.9, V, M, 6), 0);
  EXPECT_EQ(a.compteur_decroit_pourRelaxDyn, 1);
  EXPECT_EQ(V, Vec({1., 1.}));
  // the next fall, three calls after the relaxation, relaxes with the count past its number
  EXPECT_EQ(Pas(a, 0.8, V, M, 7), 1);
  EXPECT_EQ(V, Vec({0., 0.}));
  EXPECT_EQ(a.nb_relaxations, 2);
}

TEST(AlgoriAmortissementCinetique, NothingUpToTheStartIncrement)
{
  Banc b;
  AlgoPilote& a = b.a();
  a.amortissement_cinetique = true;
  a.InitialiseAmortissementCinetique();
  const MatDiag M = Masse(2, 1.);
  Vecteur V = Vec({1., 2.});
  // nb_deb_test_amort_cinetique_ 1: increments 0 and 1 are not watched
  EXPECT_EQ(Pas(a, 3., V, M, 0), 0);
  EXPECT_EQ(Pas(a, 1., V, M, 1), 0);
  EXPECT_EQ(a.pic_E_cint_t, -1.);
  EXPECT_EQ(V, Vec({1., 2.}));
}

TEST(AlgoriAmortissementCinetique, MovingAverageWaitsForAFullWindow)
{
  Banc b;
  AlgoPilote& a = b.a();
  a.amortissement_cinetique = true;
  a.taille_moyenne_glissante = 4;
  a.InitialiseAmortissementCinetique();
  const MatDiag M = Masse(2, 1.);
  Vecteur V = Vec({1., 1.});
  // falling energies: no relaxation during the first four calls
  const double e[] = {8., 4., 2., 1., 0.5, 0.25};
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(Pas(a, e[k], V, M, 2 + k), 0) << k;
  EXPECT_EQ(a.pic_E_cint_t, 3.75);  // the first mean is the peak
  // the mean of (0.5, 4, 2, 1) = 1.875 falls below it
  EXPECT_EQ(Pas(a, e[4], V, M, 6), 1);
  EXPECT_EQ(V, Vec({0., 0.}));
}

TEST(AlgoriAmortissementCinetique, KineticEnergyFromTheMassWhenNoBalanceRan)
{
  Banc b(ctrl + "\npara_energie\nNB_INCR_CAL_ENERG 10");
  AlgoPilote& a = b.a();
  a.amortissement_cinetique = true;
  a.InitialiseAmortissementCinetique();
  MatDiag M(2);
  M(1, 1) = 2.;
  M(2, 2) = 4.;
  Vecteur V = Vec({1., 2.});
  const Vecteur dX = Vec({0., 0.});
  kvtest::CaptureCout([&] { a.AmortissementCinetique(dX, 2., dX, M, 3, V); });
  EXPECT_DOUBLE_EQ(a.E_cin_tdt, 0.25 * (2. * 1. + 4. * 4.));
}

TEST(AlgoriAmortissementCinetique, DisplacementCriterionAtTheSixthQualifyingCall)
{
  Banc b;
  AlgoPilote& a = b.a();
  a.amortissement_cinetique = true;
  a.InitialiseAmortissementCinetique();
  const MatDiag M = Masse(2, 1.);
  Vecteur V = Vec({1., 1.});
  // nb_deb_testfin_pourRelaxDyn_ 100, nb_max_dX_OK_pourRelaxDyn_ 5, steady energy
  int premier = 0;
  for (int k = 1; k <= 110 && premier == 0; ++k)
    if (Pas(a, 1., V, M, 1 + k) == -1)
      premier = k;
  EXPECT_EQ(premier, 106);
}

TEST(AlgoriAmortissementCinetique, NodeByNodeRelaxesOnlyTheNodePastItsPeak)
{
  Banc b;
  AlgoPilote& a = b.a();
  a.amortissement_cinetique_au_noeud = 1;
  a.nb_deb_test_amort_cinetique_noe = 0;
  a.InitialiseAmortissementCinetique();
  NiveauImpression n(5);
  const int d = ParaGlob::Dimension();
  const MatDiag M = Masse(2 * d, 2.);
  // node energies: sum of 0.5 * 2 * v^2 over the node's first component
  auto vitesses = [&](double v1, double v2) {
    Vecteur V(2 * d);
    V(1) = v1;
    V(d + 1) = v2;
    return V;
  };
  Vecteur V = vitesses(1., 1.);
  EXPECT_EQ(Pas(a, 0., V, M, 1), 0);
  EXPECT_EQ(a.eN_cin_tdt, Vec({1., 1.}));
  V = vitesses(2., 2.);
  EXPECT_EQ(Pas(a, 0., V, M, 2), 0);
  V = vitesses(1.5, 3.);
  std::string s;
  EXPECT_EQ(Pas(a, 0., V, M, 3, &s), 1);
  EXPECT_EQ(V(1), 0.);       // node 1 fell below its peak 4
  EXPECT_EQ(V(d + 1), 3.);   // node 2 still rising
  EXPECT_EQ(a.nb_relax_noeud, 1);
  EXPECT_EQ(a.eN_cin_tdt(1), 0.);
  EXPECT_EQ(a.eN_cin_tdt(2), 9.);
  EXPECT_NE(s.find("\n nb de relaxation individuelle effectuee: 1"), std::string::npos) << s;
}

}  // namespace
