// Load schedules: time and load factor of each load-application type step by step, the
// end-of-loading test, step back, changes of the time step, and the reading of the type.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "conditions/Charge.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/CourbePolyLineaire1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "geometry/Coordonnee2.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"

namespace
{
// A calculation reduced to its schedule: the typecharge and controle sections of one command
// file are read, then the schedule started.
struct Calendrier
{
  std::unique_ptr<ParaGlob> para;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions;
  ParaAlgoControle pa;
  Charge charge;

  // typecharge: the record(s) after the section keyword; controle: records of the section;
  // courbes_1D: records of a curve section read first (none when empty).
  Calendrier(const std::string& typecharge, const std::string& controle, const std::string& courbes_1D = "")
    : para(ParaGlob::param ? nullptr : std::make_unique<ParaGlob>(3))
  {
    FichierCourbes f((courbes_1D.empty() ? "" : "les_courbes_1D\n" + courbes_1D + "\nles_fonctions_nD\n") +
                     "typecharge\n" + typecharge + "\ncontrole\n" + controle + "\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] {
      if (!courbes_1D.empty())
      {
        courbes.Lecture(*f.lecteur);
        f.lecteur->NouvelleDonnee();
      }
      charge.Lecture2(*f.lecteur, courbes, fonctions);
      pa.Lecture_paraAlgoControle(*f.lecteur);
    });
  }
  void Demarre() { kvtest::CaptureCout([&] { charge.Debut_calendrier(pa); }); }
  double t() const { return charge.Temps_courant(); }
  double dt() const { return charge.Increment_de_Temps(); }
  int Fin(int icharge = 1) { return charge.Fin(icharge, false); }
};

const char* const poly_0_1_3 =
    "TYPE5 COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 0.\n"
    " Coordonnee dim= 2 1. 1.\n Coordonnee dim= 2 3. 1.\n Fin_des_coordonnees_des_points";

struct Pas
{
  double t, coeff, multi, dt;
  bool avance;  // answer of Avance
  int fin;      // answer of Fin after the step
};

struct CasCalendrier
{
  const char* nom;
  std::string typecharge, controle;
  int temps_fin_non_stricte;
  double t0, coeff0, dt0;  // after the start
  std::vector<Pas> pas;
};

class Schedules : public ::testing::TestWithParam<CasCalendrier>
{
};

TEST_P(Schedules, TimeAndFactorAtEachStep)
{
  const CasCalendrier& c = GetParam();
  Calendrier cal(c.typecharge, c.controle);
  cal.charge.Change_temps_fin_non_stricte(c.temps_fin_non_stricte);
  cal.Demarre();
  EXPECT_DOUBLE_EQ(cal.t(), c.t0);
  EXPECT_DOUBLE_EQ(cal.charge.IntensiteCharge(), c.coeff0);
  EXPECT_DOUBLE_EQ(cal.charge.MultCharge(), 0.);
  EXPECT_DOUBLE_EQ(cal.dt(), c.dt0);
  for (size_t i = 0; i < c.pas.size(); ++i)
  {
    const Pas& p = c.pas[i];
    SCOPED_TRACE("step " + std::to_string(i + 1));
    bool avance = false;
    kvtest::CaptureCout([&] { avance = cal.charge.Avance(); });
    EXPECT_EQ(avance, p.avance);
    EXPECT_NEAR(cal.t(), p.t, 1e-14);
    EXPECT_NEAR(cal.charge.IntensiteCharge(), p.coeff, 1e-14);
    EXPECT_NEAR(cal.charge.MultCharge(), p.multi, 1e-14);
    EXPECT_NEAR(cal.dt(), p.dt, 1e-14);
    EXPECT_EQ(cal.Fin(static_cast<int>(i) + 2), p.fin);
  }
}

const std::string ctrl_type1 = "DELTAt 0.25\nMULTIPLICATEUR 2\nTEMPSFIN 2";

INSTANTIATE_TEST_SUITE_P(
    Charge, Schedules,
    ::testing::Values(
        // ramp over T = 1 to M = 2, then held; the eighth step lands on the final time
        CasCalendrier{"Type1Ramp", "TYPE1 1.", ctrl_type1, 0, 0., 0., 0.25,
                      {{0.25, 0.5, 0.5, 0.25, false, 0},
                       {0.5, 1., 0.5, 0.25, false, 0},
                       {0.75, 1.5, 0.5, 0.25, false, 0},
                       {1., 2., 0.5, 0.25, false, 0},
                       {1.25, 2., 0., 0.25, false, 0},
                       {1.5, 2., 0., 0.25, false, 0},
                       {1.75, 2., 0., 0.25, false, 0},
                       {2., 2., 0., 0.25, true, 1}}},
        // the fifth step is cut to land on the final time 1.1
        CasCalendrier{"Type1CutLastStep", "TYPE1 1.", "DELTAt 0.25\nTEMPSFIN 1.1", 0, 0., 0., 0.25,
                      {{0.25, 0.25, 0.25, 0.25, false, 0},
                       {0.5, 0.5, 0.25, 0.25, false, 0},
                       {0.75, 0.75, 0.25, 0.25, false, 0},
                       {1., 1., 0.25, 0.25, false, 0},
                       {1.1, 1., 0., 0.1, true, 1}}},
        // not strict: the step stays and passes the final time
        CasCalendrier{"Type1NotStrict", "TYPE1 1.", "DELTAt 0.25\nTEMPSFIN 1.1", 1, 0., 0., 0.25,
                      {{0.25, 0.25, 0.25, 0.25, false, 0},
                       {0.5, 0.5, 0.25, 0.25, false, 0},
                       {0.75, 0.75, 0.25, 0.25, false, 0},
                       {1., 1., 0.25, 0.25, false, 0},
                       {1.25, 1., 0., 0.25, false, 1}}},
        // the cut step 0.1 is below DELTAtMINI: the final time wins, the step lands on it
        CasCalendrier{"Type1CutBelowMinimum", "TYPE1 1.", "DELTAt 0.5\nDELTAtMINI 0.2\nTEMPSFIN 1.1", 0, 0., 0., 0.5,
                      {{0.5, 0.5, 0.5, 0.5, false, 0},
                       {1., 1., 0.5, 0.5, false, 0},
                       {1.1, 1., 0., 0.1, true, 1}}},
        // ramp to t1 = 1, held up to t2 = 2 included, then 0 with multi 0
        CasCalendrier{"Type2", "TYPE2 1. 2.", "DELTAt 0.5\nMULTIPLICATEUR 2\nTEMPSFIN 3", 0, 0., 0., 0.5,
                      {{0.5, 1., 1., 0.5, false, 0},
                       {1., 2., 1., 0.5, false, 0},
                       {1.5, 2., 0., 0.5, false, 0},
                       {2., 2., 0., 0.5, false, 0},
                       {2.5, 0., 0., 0.5, false, 0},
                       {3., 0., 0., 0.5, true, 1}}},
        // 1 from the start, the multiplier is not applied; the first step gives that 1 to
        // the imposed values, which start from nothing
        CasCalendrier{"Type3", "TYPE3", "DELTAt 0.5\nMULTIPLICATEUR 2", 0, 0., 1., 0.5,
                      {{0.5, 1., 1., 0.5, false, 0}, {1., 1., 0., 0.5, true, 1}}},
        // M f(t) with f(x) = 0.5 + x; the start is 0 whatever f(0)
        CasCalendrier{"Type4InlineCurve",
                      "TYPE4 COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n"
                      " Coordonnee dim= 2 0. 0.5\n Coordonnee dim= 2 2. 2.5\n Fin_des_coordonnees_des_points",
                      "DELTAt 0.25\nMULTIPLICATEUR 2\nTEMPSFIN 0.5", 0, 0., 0., 0.25,
                      {{0.25, 1.5, 1.5, 0.25, false, 0}, {0.5, 2., 0.5, 0.25, true, 1}}},
        // from point to point of the curve; the last point ends the loading before TEMPSFIN;
        // one more step answers false and changes nothing
        CasCalendrier{"Type5Points", poly_0_1_3, "DELTAt 0.1\nDELTAtMAXI 5\nMULTIPLICATEUR 2\nTEMPSFIN 10", 0, 0., 0., 1.,
                      {{1., 2., 2., 1., true, 0}, {3., 2., 0., 2., true, 1}, {3., 2., 0., 2., false, 1}}},
        // a curve that starts above 0: the first step gives the imposed values the factor
        // of the start as well
        CasCalendrier{"Type5StartAboveZero",
                      "TYPE5 COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 0.5\n"
                      " Coordonnee dim= 2 1. 1.\n Coordonnee dim= 2 2. 1.5\n Fin_des_coordonnees_des_points",
                      "DELTAtMAXI 5\nMULTIPLICATEUR 2\nTEMPSFIN 10", 0, 0., 1., 1.,
                      {{1., 2., 2., 1., true, 0}, {2., 3., 1., 1., true, 1}}}),
    [](const ::testing::TestParamInfo<CasCalendrier>& i) { return std::string(i.param.nom); });

// Step back, and the try counter seen through the end test (N_essai = 3: three tries).
TEST(ChargeSchedule, StepBackRestoresStateAndCounterOnlyWhenAsked)
{
  Calendrier cal("TYPE1 1.", "DELTAt 0.25\nTEMPSFIN 10\nMAX_ESSAI_INCRE 3");
  cal.Demarre();
  for (int i = 0; i < 2; ++i)
    cal.charge.Avance();
  EXPECT_EQ(cal.Fin(), 0);  // counter 2
  cal.charge.Avance();      // counter 3
  EXPECT_EQ(cal.Fin(), 3);
  cal.charge.Precedant(false);
  EXPECT_DOUBLE_EQ(cal.t(), 0.5);
  EXPECT_DOUBLE_EQ(cal.charge.IntensiteCharge(), 0.5);
  EXPECT_DOUBLE_EQ(cal.charge.MultCharge(), 0.25);
  EXPECT_EQ(cal.Fin(), 3);  // the try is still counted
  cal.charge.Avance();
  cal.charge.Precedant(true);
  EXPECT_DOUBLE_EQ(cal.t(), 0.5);
  EXPECT_EQ(cal.Fin(), 3);  // counter 4 - 1
  cal.charge.Precedant(true);
  EXPECT_EQ(cal.Fin(), 0);  // counter 2
}

// A first step of TYPE3 that is stepped back is tried again from nothing: it gives the
// factor 1 to the imposed values again; the step after a kept one gives nothing more.
TEST(ChargeSchedule, StepBackOfTheFirstType3StepGivesTheFactorAgain)
{
  Calendrier cal("TYPE3", "DELTAt 0.25\nTEMPSFIN 1");
  cal.Demarre();
  cal.charge.Avance();
  cal.charge.Precedant(false);
  EXPECT_DOUBLE_EQ(cal.t(), 0.);
  EXPECT_DOUBLE_EQ(cal.charge.MultCharge(), 0.);
  cal.charge.Avance();
  EXPECT_DOUBLE_EQ(cal.t(), 0.25);
  EXPECT_DOUBLE_EQ(cal.charge.MultCharge(), 1.);
  cal.charge.Avance();
  EXPECT_DOUBLE_EQ(cal.charge.MultCharge(), 0.);
  cal.charge.Precedant(false);
  cal.charge.Avance();
  EXPECT_DOUBLE_EQ(cal.t(), 0.5);
  EXPECT_DOUBLE_EQ(cal.charge.IntensiteCharge(), 1.);
  EXPECT_DOUBLE_EQ(cal.charge.MultCharge(), 0.);
}

TEST(ChargeSchedule, StepBackOfType5ReturnsToThePreviousPoint)
{
  Calendrier cal(poly_0_1_3, "DELTAtMAXI 5\nTEMPSFIN 10");
  cal.Demarre();
  cal.charge.Avance();
  cal.charge.Avance();
  EXPECT_EQ(cal.Fin(), 1);
  cal.charge.Precedant(false);
  EXPECT_DOUBLE_EQ(cal.t(), 1.);
  EXPECT_DOUBLE_EQ(cal.charge.IntensiteCharge(), 1.);
  EXPECT_EQ(cal.Fin(), 0);
  cal.charge.Avance();
  EXPECT_DOUBLE_EQ(cal.t(), 3.);
}

// Number of tries after which the end test first answers 3, with MAX_ESSAI_INCRE 3: the
// budget bounds the tries made, whatever the schedule.
struct CasEssais
{
  std::string typecharge;
  int arret;
};

class EndOnTries : public ::testing::TestWithParam<CasEssais>
{
};

TEST_P(EndOnTries, AnswersThreeFromItsBound)
{
  Calendrier cal(GetParam().typecharge, "DELTAt 0.01\nTEMPSFIN 10\nMAX_ESSAI_INCRE 3");
  cal.Demarre();
  int essai = 0;
  while (cal.Fin() == 0 && essai < 10)
  {
    cal.charge.Avance();
    ++essai;
  }
  EXPECT_EQ(essai, GetParam().arret);
  EXPECT_EQ(cal.Fin(), 3);
}

INSTANTIATE_TEST_SUITE_P(Charge, EndOnTries,
                         ::testing::Values(CasEssais{"TYPE1 1.", 3}, CasEssais{"TYPE2 1. 2.", 3}, CasEssais{"TYPE3", 3},
                                           CasEssais{"TYPE4 COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n"
                                                     " Coordonnee dim= 2 0. 0.\n Coordonnee dim= 2 1. 1.\n"
                                                     " Fin_des_coordonnees_des_points",
                                                     3}));

TEST(ChargeSchedule, EndOnIncrementNumberAndPrintedReasons)
{
  Calendrier cal("TYPE1 1.", "DELTAt 0.25\nTEMPSFIN 1\nMAXINCRE 5\nMAX_ESSAI_INCRE 7");
  cal.Demarre();
  EXPECT_EQ(cal.Fin(5), 0);
  int r = 0;
  std::string s = kvtest::CaptureCout([&] { r = cal.charge.Fin(6, true); });
  EXPECT_EQ(r, 2);
  EXPECT_EQ(s, "\n maximum d'increments fixes atteint : 5\n (pour info: maximum d'essai calcul increments = 7) \n");
  s = kvtest::CaptureCout([&] { r = cal.charge.Fin(6, false); });
  EXPECT_EQ(r, 2);
  EXPECT_EQ(s, "");
  for (int i = 0; i < 4; ++i)
    cal.charge.Avance();
  s = kvtest::CaptureCout([&] { r = cal.charge.Fin(6, true); });
  EXPECT_EQ(r, 1);  // the final time comes before the increment number
  EXPECT_EQ(s, "\n       >>>> temps fin (1) atteint <<<<< 1\n");
}

TEST(ChargeSchedule, EndWithinTimePrecision)
{
  Calendrier cal("TYPE1 1.", "DELTAt 0.5\nTEMPSFIN 1.0000001\nPRECTEMPS 0.001");
  cal.Demarre();
  cal.charge.Change_temps_fin_non_stricte(1);
  cal.charge.Avance();
  EXPECT_EQ(cal.Fin(), 0);
  cal.charge.Avance();
  EXPECT_DOUBLE_EQ(cal.t(), 1.);
  EXPECT_EQ(cal.Fin(), 1);
}

// Changes of the time step within DELTAtMINI 0.1, DELTAtMAXI 1, from 0.25.
struct CasPas
{
  const char* nom;
  std::string typecharge;
  bool augmente;
  double facteur;
  bool reponse;
  double dt;
};

class StepChange : public ::testing::TestWithParam<CasPas>
{
};

TEST_P(StepChange, WithinBounds)
{
  const CasPas& c = GetParam();
  Calendrier cal(c.typecharge, "DELTAt 0.25\nDELTAtMINI 0.1\nDELTAtMAXI 1");
  cal.Demarre();
  const bool r = c.augmente ? cal.charge.Augmente_inc_charge(c.facteur) : cal.charge.Diminue_inc_charge(c.facteur);
  EXPECT_EQ(r, c.reponse);
  EXPECT_DOUBLE_EQ(cal.dt(), c.dt);
  EXPECT_DOUBLE_EQ(cal.pa.Deltat(), c.dt);
}

const std::string type5_pas = "TYPE5 COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n"
                              " Coordonnee dim= 2 0. 0.\n Coordonnee dim= 2 0.25 1.\n Fin_des_coordonnees_des_points";

INSTANTIATE_TEST_SUITE_P(
    Charge, StepChange,
    ::testing::Values(CasPas{"DecreaseAccepted", "TYPE1 1.", false, 2., true, 0.125},
                      CasPas{"DecreaseBelowMinimumRefused", "TYPE1 1.", false, 4., false, 0.25},
                      CasPas{"IncreaseAccepted", "TYPE1 1.", true, 2., true, 0.5},
                      CasPas{"IncreaseHeldAtMaximum", "TYPE1 1.", true, 10., true, 1.},
                      CasPas{"Type5NoDecrease", type5_pas, false, 2., false, 0.25},
                      CasPas{"Type5NoIncrease", type5_pas, true, 2., false, 0.25}),
    [](const ::testing::TestParamInfo<CasPas>& i) { return std::string(i.param.nom); });

// Starts or steps that stop the run, with their message.
struct CasArret
{
  const char* nom;
  std::string typecharge, controle;
  int nb_avance;  // steps before the one that stops (-1: the start stops)
  const char* message;
};

class ScheduleStops : public ::testing::TestWithParam<CasArret>
{
};

TEST_P(ScheduleStops, WithItsMessage)
{
  const CasArret& c = GetParam();
  Calendrier cal(c.typecharge, c.controle);
  if (c.nb_avance < 0)
  {
    KV_EXPECT_STOP(cal.charge.Debut_calendrier(cal.pa), c.message);
    return;
  }
  cal.Demarre();
  for (int i = 0; i < c.nb_avance; ++i)
    cal.charge.Avance();
  KV_EXPECT_STOP(cal.charge.Avance(), c.message);
}

std::string Poly(const std::string& type, const std::string& points)
{
  return type + " COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n" + points +
         "\n Fin_des_coordonnees_des_points";
}

INSTANTIATE_TEST_SUITE_P(
    Charge, ScheduleStops,
    ::testing::Values(
        CasArret{"Type5FirstGapAboveMaximum", Poly("TYPE5", " Coordonnee dim= 2 0. 0.\n Coordonnee dim= 2 1. 1."),
                 "DELTAtMAXI 0.5", -1,
                 "\n **** erreur, attention la variation de deltat a ete refusee avec le TYPE5 de chargement deltat "
                 "demandee = 1"},
        CasArret{"Type5LaterGapAboveMaximum",
                 Poly("TYPE5", " Coordonnee dim= 2 0. 0.\n Coordonnee dim= 2 1. 1.\n Coordonnee dim= 2 3. 1."), "", 1,
                 "\n **** Erreur , attention la variation de deltat a ete refusee avec le TYPE5 de chargement deltat "
                 "demandee = 2"},
        CasArret{"Type6", "TYPE6\n 0. 0.\n 1. 1.", "", -1, "\n methode non encore implantee \nvoid Charge::Debut6()\n"},
        CasArret{"Type7", "TYPE7\n 0. 0.", "", -1, "\n methode non encore implantee \nvoid Charge::Debut7()\n"}),
    [](const ::testing::TestParamInfo<CasArret>& i) { return std::string(i.param.nom); });

// A TYPE5 curve whose points went wrong after their reading (the reader itself refuses them):
// the schedule checks its steps on its own.
struct CasPoints
{
  const char* nom;
  std::vector<std::pair<double, double>> points;
  int nb_avance;  // steps before the one that stops (-1: the start stops)
  const char* message;
};

class Type5BadPoints : public ::testing::TestWithParam<CasPoints>
{
};

TEST_P(Type5BadPoints, StopWithMessage)
{
  const CasPoints& c = GetParam();
  Calendrier cal("TYPE5 c5", "DELTAtMAXI 5",
                 "c5 COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 0.\n"
                 " Coordonnee dim= 2 1. 0.\n Coordonnee dim= 2 2. 0.\n Fin_des_coordonnees_des_points");
  auto* poly = dynamic_cast<CourbePolyLineaire1D*>(cal.courbes.Trouve("c5"));
  ASSERT_NE(poly, nullptr);
  Tableau<Coordonnee2> pts(static_cast<int>(c.points.size()));
  for (int i = 1; i <= pts.Taille(); ++i)
    pts(i) = Coordonnee2(c.points[i - 1].first, c.points[i - 1].second);
  ASSERT_EQ(pts.Taille(), poly->NombrePoint());
  for (int i = 1; i <= pts.Taille(); ++i)
    poly->Pt_nbi(i) = pts(i);
  if (c.nb_avance < 0)
  {
    KV_EXPECT_STOP(cal.charge.Debut_calendrier(cal.pa), c.message);
    return;
  }
  cal.Demarre();
  for (int i = 0; i < c.nb_avance; ++i)
    cal.charge.Avance();
  KV_EXPECT_STOP(cal.charge.Avance(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Charge, Type5BadPoints,
    ::testing::Values(
        CasPoints{"FirstStepNull", {{0., 0.}, {0., 1.}, {2., 1.}}, -1,
                  "\n **** erreur, variation du temps nulle avec le TYPE5 de chargement temps = 0 numero du point 0"
                  "\n evolution non permise !! modifiez votre fichier de points "},
        CasPoints{"LaterStepNull", {{0., 0.}, {1., 1.}, {1., 2.}}, 1,
                  "\n **** erreur, variation du temps nulle avec le TYPE5 de chargement temps = 1 numero du point 2"}),
    [](const ::testing::TestParamInfo<CasPoints>& i) { return std::string(i.param.nom); });

TEST(ChargeSchedule, StepBeforeStartStops)
{
  std::unique_ptr<ParaGlob> para(ParaGlob::param ? nullptr : new ParaGlob(3));
  Charge charge;
  KV_EXPECT_STOP(charge.Avance(), "le chargement n'est pas initialise");
  KV_EXPECT_STOP(charge.Fin(1, false), "le chargement n'est pas initialise");
}

// ---- reading of the type -------------------------------------------------------------------

TEST(ChargeTypeReading, WithoutSectionDefaultsStayAndNothingIsConsumed)
{
  std::unique_ptr<ParaGlob> para(ParaGlob::param ? nullptr : new ParaGlob(3));
  LesCourbes1D courbes;
  LesFonctions_nD fonctions;
  Charge charge;
  FichierCourbes f("controle\nDELTAt 0.5\nresultats\nfin_du_fichier\n");
  charge.Lecture2(*f.lecteur, courbes, fonctions);
  EXPECT_NE(f.lecteur->ligne_filtree.find("controle"), std::string::npos);
  ParaAlgoControle pa;
  kvtest::CaptureCout([&] {
    pa.Lecture_paraAlgoControle(*f.lecteur);
    charge.Debut_calendrier(pa);
  });
  charge.Avance();
  EXPECT_DOUBLE_EQ(charge.IntensiteCharge(), 0.5);  // TYPE1 over one time unit
  const std::string s = kvtest::CaptureCout([&] { charge.Affiche2(); });
  EXPECT_EQ(s, "\n ******** Type de Chargement  ******** \n type de chargement : TYPE1, parametre : 1 \n"
               "\n la limite de temps est stricte ");
}

struct CasLecture
{
  const char* nom;
  std::string typecharge;
  const char* message;
  // the place named with the refusal (empty: not checked), and the records of a curve
  // section read first (none when empty)
  std::string lieu = "";
  std::string courbes_1D = "";
};

// A polyline c1 of two points: its section takes lines 1 to 7, typecharge line 8.
const char* const courbe_c1 = " c1 COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 0.\n"
                              " Coordonnee dim= 2 1. 1.\n Fin_des_coordonnees_des_points";
const char* const points_01 =
    "\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 0.\n Coordonnee dim= 2 1. 1.\n"
    " Fin_des_coordonnees_des_points";

class TypeReadingErrors : public ::testing::TestWithParam<CasLecture>
{
};

TEST_P(TypeReadingErrors, ThrowWithMessage)
{
  std::unique_ptr<ParaGlob> para(ParaGlob::param ? nullptr : new ParaGlob(3));
  LesCourbes1D courbes;
  LesFonctions_nD fonctions;
  Charge charge;
  const CasLecture& c = GetParam();
  FichierCourbes f((c.courbes_1D.empty() ? "" : "les_courbes_1D\n" + c.courbes_1D + "\nles_fonctions_nD\n") +
                   "typecharge\n" + c.typecharge + "\nresultats\nfin_du_fichier\n");
  if (!c.courbes_1D.empty())
    kvtest::CaptureCout([&] {
      courbes.Lecture(*f.lecteur);
      f.lecteur->NouvelleDonnee();
    });
  std::string sortie;
  EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>([&] { charge.Lecture2(*f.lecteur, courbes, fonctions); },
                                                           &sortie));
  EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
  if (!c.lieu.empty())
  {
    EXPECT_NE(sortie.find(c.lieu), std::string::npos) << sortie;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Charge, TypeReadingErrors,
    ::testing::Values(
        CasLecture{"Type1TooSmall", "TYPE1 0.", " \n erreur : type de chargement 1, le temps final lu 0 est trop petit "},
        CasLecture{"Type2T2TooSmall", "TYPE2 1. 0.", " \n erreur : type de chargement 2, le temps t2 lu 0 est trop petit "},
        CasLecture{"Type1Typo", "TYPE1 1,5x", "illisible"},
        // each record ends with its last value
        CasLecture{"Type1WordAfter", "TYPE1 0.5 toto", "\n erreur : type de chargement TYPE1, \"toto\" est de trop, fichier calc.info ligne 2 "},
        CasLecture{"Type2WordAfter", "TYPE2 0.5 0.8 toto", "\n erreur : type de chargement TYPE2, \"toto\" est de trop, fichier calc.info ligne 2 "},
        CasLecture{"Type2NumberAfter", "TYPE2 0.5 0.8 1.", "\n erreur : type de chargement TYPE2, \"1.\" est de trop, fichier calc.info ligne 2 "},
        CasLecture{"Type3WordAfter", "TYPE3 toto", "\n erreur : type de chargement TYPE3, \"toto\" est de trop, fichier calc.info ligne 2 ",
                   " numero de la ligne  courante =    2\n"},
        // a curve's name ends its record; an inline curve read on the record ends it with
        // its last value; one read from the next records leaves the record at its kind
        CasLecture{"Type4NamedWordAfter", "TYPE4 c1 toto", "\n erreur : type de chargement TYPE4, \"toto\" est de trop, fichier calc.info ligne 9 ",
                   " numero de la ligne  courante =    9\n", courbe_c1},
        CasLecture{"Type5NamedNumberAfter", "TYPE5 c1 2.", "\n erreur : type de chargement TYPE5, \"2.\" est de trop, fichier calc.info ligne 9 ",
                   " numero de la ligne  courante =    9\n", courbe_c1},
        CasLecture{"Type4InlineOnRecordWordAfter", "TYPE4 CPL1D DdlP 0. 0. 1. 1. FdlP toto",
                   "\n erreur : type de chargement TYPE4, \"toto\" est de trop, fichier calc.info ligne 2 ",
                   " numero de la ligne  courante =    2\n"},
        CasLecture{"Type5InlineOnRecordNumberAfter", "TYPE5 CPL1D DdlP 0. 0. 1. 1. FdlP 3.",
                   "\n erreur : type de chargement TYPE5, \"3.\" est de trop, fichier calc.info ligne 2 ",
                   " numero de la ligne  courante =    2\n"},
        CasLecture{"Type4InlineWordAfterKind", std::string("TYPE4 COURBEPOLYLINEAIRE_1_D toto") + points_01,
                   "\n erreur : type de chargement TYPE4, \"toto\" est de trop, fichier calc.info ligne 2 ", ", fichier calc.info ligne 2 "},
        CasLecture{"Type5InlineNumberAfterKind", std::string("TYPE5 COURBEPOLYLINEAIRE_1_D 1.") + points_01,
                   "\n erreur : type de chargement TYPE5, \"1.\" est de trop, fichier calc.info ligne 2 ", ", fichier calc.info ligne 2 "},
        CasLecture{"Type4InlineAnalyticWordAfterKind", "TYPE4 COURBE_SIN toto\n ampli= 2.",
                   "\n erreur : type de chargement TYPE4, \"toto\" est de trop, fichier calc.info ligne 2 ", ", fichier calc.info ligne 2 "},
        // an inline curve read from the next records ends its last one with its end keyword or
        // its last value
        CasLecture{"Type4InlineWordAfterPointsEnd", std::string("TYPE4 COURBEPOLYLINEAIRE_1_D") + points_01 + " toto",
                   "\n erreur : type de chargement TYPE4, \"toto\" est de trop, fichier calc.info ligne 6 ",
                   " numero de la ligne  courante =    6\n"},
        CasLecture{"Type5InlineNumberAfterPointsEnd", std::string("TYPE5 COURBEPOLYLINEAIRE_1_D") + points_01 + " 1.",
                   "\n erreur : type de chargement TYPE5, \"1.\" est de trop, fichier calc.info ligne 6 ",
                   " numero de la ligne  courante =    6\n"},
        CasLecture{"Type4InlineAnalyticWordAfterLastValue", "TYPE4 COURBE_SIN\n ampli= 2. toto",
                   "\n erreur : type de chargement TYPE4, \"toto\" est de trop, fichier calc.info ligne 3 ",
                   " numero de la ligne  courante =    3\n"},
        // a load cut before, or as soon as, it reaches its full value
        CasLecture{"Type2EndsBeforeRamp", "TYPE2 0.8 0.5",
                   "\n erreur : type de chargement 2, le temps t2 0.5 n'est pas apres le temps t1 0.8 "},
        CasLecture{"Type2EndsAtRamp", "TYPE2 0.8 0.8",
                   "\n erreur : type de chargement 2, le temps t2 0.8 n'est pas apres le temps t1 0.8 "},
        CasLecture{"Type6Typo", "TYPE6\n 0. 0.\n 1. deux", "illisible"},
        // an unknown type is refused where it is read, a section keyword in its place too
        CasLecture{"UnknownType", "TYPE9",
                   "\n erreur en lecture du type de chargement apres typecharge : \"TYPE9\" n'est pas un type connu"
                   " (TYPE1 a TYPE7) "},
        CasLecture{"SectionInsteadOfType", "controle\n DELTAt 1.",
                   "\n erreur en lecture du type de chargement apres typecharge : \"controle\" n'est pas un type"
                   " connu (TYPE1 a TYPE7) "},
        CasLecture{"Type5NotPolyline",
                   "TYPE5 COURBE_SIN\n ampli= 2. ",
                   "\n la courbe doit etre de type poly-lineaire classique ou simplifie (cf. doc) "}),
    [](const ::testing::TestParamInfo<CasLecture>& i) { return std::string(i.param.nom); });

// Each form of a curve record is read to its end and no further: the next section follows
// (its step read) and the load follows the curve (polyline 0 -> 1 over one time unit:
// TYPE4 gives 0.5 at t = 0.5, TYPE5 steps to the point t = 1, value 1; the sine has a value
// of its own).
TEST(ChargeTypeReading, CurveRecordsReadToTheirEnd)
{
  struct Cas
  {
    std::string typecharge;
    double coefficient;  // load factor after the first step; < 0: not checked
  };
  const Cas cas[] = {{"TYPE4 c1", 0.5},
                     {"TYPE5 c1", 1.},
                     {"TYPE4 CPL1D DdlP 0. 0. 1. 1. FdlP", 0.5},
                     {"TYPE5 CPL1D DdlP 0. 0. 1. 1. FdlP", 1.},
                     {std::string("TYPE4 COURBEPOLYLINEAIRE_1_D") + points_01, 0.5},
                     {std::string("TYPE5 COURBEPOLYLINEAIRE_1_D") + points_01, 1.},
                     {"TYPE4 COURBE_SIN\n ampli= 2.", -1.}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.typecharge);
    Calendrier cal(c.typecharge, "DELTAt 0.5\nTEMPSFIN 1.", courbe_c1);
    EXPECT_DOUBLE_EQ(cal.pa.Deltat(), 0.5);
    cal.Demarre();
    cal.charge.Avance();
    if (c.coefficient >= 0.)
    {
      EXPECT_NEAR(cal.charge.IntensiteCharge(), c.coefficient, 1e-15);
    }
  }
}

}  // namespace

// A reduced step lost in the rounding of the current time is refused: the increment would
// only repeat the same state.
TEST(ChargeSchedule, DecreaseLostInTimeRoundingRefused)
{
  Calendrier cal("TYPE1 1.", "DELTAt 0.25\nTEMPSFIN 2.");
  cal.Demarre();
  for (int i = 0; i < 4; ++i)
    cal.charge.Avance();
  ASSERT_DOUBLE_EQ(cal.t(), 1.);
  EXPECT_FALSE(cal.charge.Diminue_inc_charge(1.e17));
  EXPECT_DOUBLE_EQ(cal.pa.Deltat(), 0.25);
  EXPECT_TRUE(cal.charge.Diminue_inc_charge(1.e10));
  EXPECT_DOUBLE_EQ(cal.pa.Deltat(), 0.25e-10);
}

// A cut of the step stops at the floor: DELTAtMINI where it is set, else a fraction of
// TEMPSFIN, so that a failure is not retried at steps that no longer move the time.
namespace
{
struct CasPlancher
{
  const char* nom;
  std::string controle;
  double facteur;
  bool reponse;
  double dt;  // step after the cut
};

class StepFloor : public ::testing::TestWithParam<CasPlancher>
{
};

TEST_P(StepFloor, CutsStopAtTheFloor)
{
  const CasPlancher& c = GetParam();
  Calendrier cal("TYPE1 1.", "DELTAt 0.25\nTEMPSFIN 2.\n" + c.controle);
  cal.Demarre();
  EXPECT_EQ(cal.charge.Diminue_inc_charge(c.facteur), c.reponse);
  EXPECT_DOUBLE_EQ(cal.pa.Deltat(), c.dt);
}

INSTANTIATE_TEST_SUITE_P(
    Charge, StepFloor,
    ::testing::Values(CasPlancher{"AboveFractionOfFinalTime", "", 1.e11, true, 0.25e-11},
                      CasPlancher{"BelowFractionOfFinalTimeRefused", "", 2.e11, false, 0.25},
                      CasPlancher{"DeltatMiniHoldsWhereSet", "DELTAtMINI 1.e-20", 1.e15, true, 0.25e-15},
                      CasPlancher{"BelowDeltatMiniRefused", "DELTAtMINI 1.e-20", 1.e20, false, 0.25}),
    [](const ::testing::TestParamInfo<CasPlancher>& i) { return std::string(i.param.nom); });
}  // namespace

// A try that fails at the final time: the end test answers the final time first, the
// budget of tries is still spent.
TEST(ChargeSchedule, TriesSpentEvenAtTheFinalTime)
{
  Calendrier cal("TYPE1 1.", "DELTAt 1.\nTEMPSFIN 1.\nMAX_ESSAI_INCRE 1");
  cal.Demarre();
  EXPECT_FALSE(cal.charge.Essais_epuises());
  cal.charge.Avance();
  EXPECT_EQ(cal.Fin(), 1);
  EXPECT_TRUE(cal.charge.Essais_epuises());
  cal.charge.Precedant(true);
  EXPECT_FALSE(cal.charge.Essais_epuises());
}
