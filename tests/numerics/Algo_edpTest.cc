#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "frame/ConstMath.h"
#include "geometry/Vecteur.h"
#include "numerics/Algo_edp.h"

namespace {

// A right-hand side with its record of calls.
struct Probleme
{
  enum Type { PUISSANCE, NUL, EXPONENTIELLE, OSCILLATEUR } type = PUISSANCE;
  int puissance = 2;         // PUISSANCE: f = t^puissance, whatever y
  int echec_appel = 0;       // Deriv fails at this call (1-based); 0 never
  bool echec_toujours = false;
  double echec_apres = HUGE_VAL;  // Deriv fails at times beyond this
  double nan_apres = HUGE_VAL;  // f is NaN (without a failure flag) beyond this time
  bool refuse = false;       // Verif refuses every state
  std::vector<double> temps_deriv;
  std::vector<double> temps_verif;

  Vecteur& Deriv(const double& t, const Vecteur& y, Vecteur& dy, int& err)
  {
    temps_deriv.push_back(t);
    const int appel = static_cast<int>(temps_deriv.size());
    if (dy.Taille() != y.Taille())
      dy.Change_taille(y.Taille());
    err = (echec_toujours || appel == echec_appel || t > echec_apres) ? 1 : 0;
    for (int i = 1; i <= y.Taille(); ++i)
      switch (type)
      {
        case PUISSANCE: dy(i) = std::pow(t, puissance); break;
        case NUL: dy(i) = 0.; break;
        case EXPONENTIELLE: dy(i) = y(i); break;
        case OSCILLATEUR: dy(i) = (i == 1) ? y(2) : -y(1); break;
      }
    if (t > nan_apres)
      dy(y.Taille()) = std::nan("");
    return dy;
  }
  void Verif(const double& t, const Vecteur&, int& err)
  {
    temps_verif.push_back(t);
    err = refuse ? 1 : 0;
  }
};

typedef void (Algo_edp::*Pas)(Probleme&,
                              Vecteur& (Probleme::*)(const double&, const Vecteur&, Vecteur&, int&),
                              void (Probleme::*)(const double&, const Vecteur&, int&),
                              const Vecteur&, const Vecteur&, const double&, const double&,
                              Vecteur&, Vecteur&);

Pas PasDe(int cas)
{
  if (cas == 3) return &Algo_edp::Runge_Kutta_step23<Probleme>;
  if (cas == 4) return &Algo_edp::Runge_Kutta_step34<Probleme>;
  return &Algo_edp::Runge_Kutta_step45<Probleme>;
}

// One step of pair cas from (t0, y0) over dt.
void UnPas(Algo_edp& edp, int cas, Probleme& pb, const Vecteur& y0, double t0, double dt,
           Vecteur& y, Vecteur& e)
{
  Vecteur f0(y0.Taille());
  int err = 0;
  pb.Deriv(t0, y0, f0, err);
  pb.temps_deriv.clear();
  (edp.*PasDe(cas))(pb, &Probleme::Deriv, &Probleme::Verif, y0, f0, t0, dt, y, e);
}

TEST(Algo_edp, StepsAsQuadraturesGiveTheDocumentedValues)
{
  struct Cas { int cas, puissance; double valeur, estime; int appels; };
  const Cas cas[] = {
      {3, 2, 1. / 3., 1. / 12., 2},  {3, 3, 1. / 4., 1. / 8., 2},
      {4, 3, 1. / 4., 2. / 855., 4}, {5, 4, 1. / 5., -277. / 409600., 5},
  };
  for (const Cas& k : cas)
  {
    Algo_edp edp;
    Probleme pb;
    pb.puissance = k.puissance;
    Vecteur y0(1), y, e;
    UnPas(edp, k.cas, pb, y0, 0., 1., y, e);
    ASSERT_EQ(y.Taille(), 1);
    ASSERT_EQ(e.Taille(), 1);
    EXPECT_NEAR(y(1), k.valeur, 1e-15) << "pair " << k.cas;
    EXPECT_NEAR(e(1), k.estime, 1e-15) << "pair " << k.cas;
    EXPECT_EQ(static_cast<int>(pb.temps_deriv.size()), k.appels) << "pair " << k.cas;
    ASSERT_EQ(pb.temps_verif.size(), 1u);
    EXPECT_EQ(pb.temps_verif[0], 1.);
  }
}

TEST(Algo_edp, StepsOfAZeroRightHandSideKeepTheState)
{
  for (int cas : {3, 4, 5})
  {
    Algo_edp edp;
    Probleme pb;
    pb.type = Probleme::NUL;
    Vecteur y0(2);
    y0(1) = 1.5;
    y0(2) = -2.;
    Vecteur y, e;
    UnPas(edp, cas, pb, y0, 0.3, 0.7, y, e);
    EXPECT_EQ(y, y0) << cas;
    EXPECT_EQ(e, Vecteur(2)) << cas;
  }
}

TEST(Algo_edp, StepBackwardsEvaluatesBeforeTheStart)
{
  Algo_edp edp;
  Probleme pb;
  Vecteur y0(1), y, e;
  UnPas(edp, 5, pb, y0, 1., -0.5, y, e);
  const double noeuds[5] = {0.2, 0.3, 0.6, 1., 0.875};
  ASSERT_EQ(pb.temps_deriv.size(), 5u);
  for (int i = 0; i < 5; ++i)
    EXPECT_DOUBLE_EQ(pb.temps_deriv[i], 1. - 0.5 * noeuds[i]);
  ASSERT_EQ(pb.temps_verif.size(), 1u);
  EXPECT_EQ(pb.temps_verif[0], 0.5);
  // y' = t^2 from 1 back to 0.5: (0.125 - 1) / 3
  EXPECT_NEAR(y(1), (0.125 - 1.) / 3., 1e-15);
}

TEST(Algo_edp, FailedStepRestoresTheStateAndFlagsTheEstimate)
{
  for (int cas : {3, 4, 5})
  {
    // the right-hand side fails at the second stage (its first call in the step)
    {
      Algo_edp edp;
      Probleme pb;
      pb.echec_appel = 1;
      Vecteur y0(2, 0.25), y(2, 9.), e(2);
      UnPas(edp, cas, pb, y0, 0., 1., y, e);
      EXPECT_EQ(pb.temps_deriv.size(), 1u) << cas;
      EXPECT_TRUE(pb.temps_verif.empty()) << cas;
      EXPECT_EQ(y, y0) << cas;
      EXPECT_EQ(e, Vecteur(2, ConstMath::tresgrand)) << cas;
    }
    // the end state is refused after every stage was evaluated
    {
      Algo_edp edp;
      Probleme pb;
      pb.refuse = true;
      Vecteur y0(2, 0.25), y, e;
      UnPas(edp, cas, pb, y0, 0., 1., y, e);
      EXPECT_EQ(static_cast<int>(pb.temps_deriv.size()), cas == 3 ? 2 : cas) << cas;
      EXPECT_EQ(pb.temps_verif.size(), 1u) << cas;
      EXPECT_EQ(y, y0) << cas;
      EXPECT_EQ(e, Vecteur(2, ConstMath::tresgrand)) << cas;
    }
  }
}

TEST(Algo_edp, WeightsOfEachPairAreConsistent)
{
  // propagated weights sum to 1, error weights to 0
  EXPECT_NEAR(Algo_edp::AB1 + Algo_edp::AB2 + Algo_edp::AB3, 1., 1e-15);
  EXPECT_NEAR(Algo_edp::dA1 + Algo_edp::dA2 + Algo_edp::dA3, 0., 1e-15);
  EXPECT_NEAR(Algo_edp::A_B1 + Algo_edp::A_B3 + Algo_edp::A_B4 + Algo_edp::A_B5, 1., 1e-15);
  EXPECT_NEAR(Algo_edp::d_A1 + Algo_edp::d_A3 + Algo_edp::d_A4 + Algo_edp::d_A5, 0., 1e-15);
  EXPECT_NEAR(Algo_edp::c1 + Algo_edp::c3 + Algo_edp::c4 + Algo_edp::c6, 1., 1e-15);
  EXPECT_NEAR(Algo_edp::ce1 + Algo_edp::ce3 + Algo_edp::ce4 + Algo_edp::ce5 + Algo_edp::ce6, 0.,
              1e-15);
  // the error weights of the 3-4 pair, computed as differences
  EXPECT_NEAR(Algo_edp::d_A1, -4. / 735., 1e-16);
  EXPECT_NEAR(Algo_edp::d_A3, 75. / 3626., 1e-16);
  EXPECT_NEAR(Algo_edp::d_A4, -5776. / 81585., 1e-16);
}

TEST(Algo_edp, EachPairHasItsOrderOnAStateDependentProblem)
{
  // y' = y from 1: the local error of the propagated solution falls as h^(p+1) and the
  // estimate as h^p, p the order of the lower solution of the pair
  struct Cas { int cas, ordre; };
  for (const Cas k : {Cas{3, 3}, Cas{4, 4}, Cas{5, 5}})
  {
    double erreur[2], estime[2];
    const double h[2] = {0.1, 0.05};
    for (int i = 0; i < 2; ++i)
    {
      Algo_edp edp;
      Probleme pb;
      pb.type = Probleme::EXPONENTIELLE;
      Vecteur y0(1, 1.), y, e;
      UnPas(edp, k.cas, pb, y0, 0., h[i], y, e);
      erreur[i] = std::fabs(y(1) - std::exp(h[i]));
      estime[i] = std::fabs(e(1));
    }
    EXPECT_NEAR(std::log2(erreur[0] / erreur[1]), k.ordre + 1, 0.3) << "pair " << k.cas;
    EXPECT_NEAR(std::log2(estime[0] / estime[1]), k.ordre, 0.3) << "pair " << k.cas;
  }
}

// The arguments and results of one call of the driver.
struct Pilotage
{
  Algo_edp edp;
  Probleme pb;
  Vecteur y0, f0, y, f;
  double erreurAbsolue = 1e-5, erreurRelative = 1e-6;
  double dernierTemps = -77., dernierdeltat = -77., erreur_cumulee = -1.;
  int nombreAppelF = -1, nb_step = -1;

  explicit Pilotage(int n = 1, double val = 0.) : y0(n, val), f0(n), y(n), f(n) {}
  int Lance(int cas, double tdebut, double tfin)
  {
    int err = 0;
    pb.Deriv(tdebut, y0, f0, err);
    pb.temps_deriv.clear();
    return edp.Pilotage_kutta(cas, pb, &Probleme::Deriv, &Probleme::Verif, y0, f0, tdebut, tfin,
                              erreurAbsolue, erreurRelative, y, f, dernierTemps, dernierdeltat,
                              nombreAppelF, nb_step, erreur_cumulee);
  }
};

TEST(Algo_edp, DriverRefusesBeforeAnyEvaluation)
{
  struct Cas { int cas; double tdebut, tfin, erreurRelative; int code; };
  const Cas cas[] = {
      {5, 0.5, 0.5, 1e-6, 0},  // empty interval
      {5, 1., 0.5, 1e-6, 0},   // 0 <= tfin < tdebut
      {6, 0.5, 0.5, 1e-6, 0},  // the interval is tested first
      {6, 0., 1., 1e-6, 8},    // no such pair
      {5, 0., 1., 0., 3},      // relative tolerance too small, tested first
      {6, 1., 1., 0., 3},
  };
  for (const Cas& k : cas)
  {
    Pilotage p(2);
    p.y = Vecteur(3, 4.);  // another size: at most resized
    p.erreurRelative = k.erreurRelative;
    const int code = p.Lance(k.cas, k.tdebut, k.tfin);
    EXPECT_EQ(code, k.code) << k.cas << " " << k.tdebut << " " << k.tfin;
    EXPECT_TRUE(p.pb.temps_deriv.empty());
    EXPECT_EQ(p.nombreAppelF, 0);
    EXPECT_EQ(p.nb_step, 0);
    EXPECT_EQ(p.erreur_cumulee, 0.);
    EXPECT_EQ(p.dernierTemps, -77.);
    EXPECT_EQ(p.dernierdeltat, -77.);
    if (k.code == 3)
    {
      EXPECT_EQ(p.erreurRelative, 2. * ConstMath::eps_machine * 1e-12);
      EXPECT_EQ(p.erreurRelative, Algo_edp::Relerr_min());
      EXPECT_EQ(p.y, Vecteur(3, 4.));  // untouched
    }
    else
      EXPECT_EQ(p.y.Taille(), 2);
  }
}

TEST(Algo_edp, DriverAcceptsAWholeIntervalStep)
{
  for (int cas : {3, 4, 5})
  {
    Pilotage p(1, 2.);
    p.pb.type = Probleme::NUL;
    EXPECT_EQ(p.Lance(cas, 0., 1.), 2);
    EXPECT_EQ(p.nb_step, 1);
    EXPECT_EQ(p.nombreAppelF, cas + 2);
    EXPECT_EQ(p.dernierTemps, 1.);
    EXPECT_EQ(p.dernierdeltat, 1.);
    EXPECT_EQ(p.y(1), 2.);
    EXPECT_EQ(p.erreur_cumulee, 0.);
  }
}

TEST(Algo_edp, DriverLandsOnTheEndWhenRoundingStopsShortOfIt)
{
  // the first attempt fails, the half is accepted, and the rest of the interval added
  // to the time reached falls short of tfin by rounding
  const double tdebut = -0.048315833346900816, tfin = 7.996370007120404;
  Pilotage p(1, 1.);
  p.pb.type = Probleme::NUL;
  p.pb.echec_appel = 1;
  EXPECT_EQ(p.Lance(5, tdebut, tfin), 2);
  EXPECT_EQ(p.nb_step, 2);
  // three attempts of 6, then the two evaluations at tfin of the landing
  EXPECT_EQ(p.nombreAppelF, 3 * 6 + 2);
  EXPECT_EQ(p.dernierTemps, tfin);
  ASSERT_GE(p.pb.temps_deriv.size(), 2u);
  EXPECT_EQ(p.pb.temps_deriv.back(), tfin);
  EXPECT_EQ(p.pb.temps_deriv[p.pb.temps_deriv.size() - 2], tfin);
  EXPECT_EQ(p.y(1), 1.);
}

TEST(Algo_edp, DriverGivesUpOnARightHandSideThatAlwaysFails)
{
  {
    Pilotage p(1, 3.);
    p.pb.echec_toujours = true;
    p.edp.Modif_nbMaxiAppel(120);
    EXPECT_EQ(p.Lance(5, 0., 1.), 4);
    EXPECT_EQ(p.nombreAppelF, 126);
    EXPECT_EQ(p.y(1), 3.);
  }
  {
    Pilotage p(1, 3.);
    p.pb.echec_toujours = true;
    p.edp.Change_niveau_affichage(5);
    const std::string sortie = kvtest::CaptureCout([&] { EXPECT_EQ(p.Lance(5, 0., 1.), 6); });
    EXPECT_EQ(p.nombreAppelF, 48 * 6);
    EXPECT_EQ(p.y(1), 3.);
    EXPECT_EQ(p.nb_step, 0);
    // the step tried was 2^-47; the time reached is the start minus it
    EXPECT_EQ(p.dernierdeltat, std::ldexp(1., -47));
    EXPECT_EQ(p.dernierTemps, -std::ldexp(1., -47));
    EXPECT_NE(sortie.find("\n Erreur1 au niveau du pilotage de Runge Kutta, le nouvelle increment"),
              std::string::npos);
  }
}

TEST(Algo_edp, DriverNeverAcceptsANonFiniteStep)
{
  // a right-hand side that turns NaN in its last component without saying so
  Pilotage p(2, 1.);
  p.pb.type = Probleme::NUL;
  p.pb.nan_apres = 0.5;
  const int code = p.Lance(5, 0., 1.);
  EXPECT_NE(code, 2);
  EXPECT_TRUE(std::isfinite(p.y(1)) && std::isfinite(p.y(2)));
  EXPECT_LE(p.dernierTemps, 0.5);
}

TEST(Algo_edp, DriverStopsAtTheEvaluationLimitWithTheUntestedCandidate)
{
  Pilotage p(1, 0.);
  p.edp.Modif_nbMaxiAppel(5);
  p.edp.Change_niveau_affichage(5);
  const std::string sortie = kvtest::CaptureCout([&] { EXPECT_EQ(p.Lance(5, 0., 1.), 4); });
  EXPECT_EQ(p.nombreAppelF, 6);
  EXPECT_EQ(p.dernierTemps, 0.);
  EXPECT_EQ(p.dernierdeltat, 1.);
  EXPECT_NEAR(p.y(1), 1. / 3., 1e-15);  // y' = t^2 over the whole interval
  EXPECT_NE(sortie.find("le nombre maxi d'appel= 5 de la fonction est depasse "), std::string::npos);
}

TEST(Algo_edp, RejectionShrinksTheStepByTheDocumentedFactor)
{
  // step 2-3 on y' = t^2 from 0 over h: error estimate h^3 / 12. The second attempt's
  // first stage is at half its step.
  struct Cas { double E; double facteur; };
  for (const Cas k : {Cas{16., 0.45}, Cas{1e4, 0.1}})
  {
    Pilotage p(1, 0.);
    p.erreurAbsolue = 1. / 12. / k.E;
    p.erreurRelative = Algo_edp::Relerr_min();
    p.Lance(3, 0., 1.);
    ASSERT_GE(p.pb.temps_deriv.size(), 4u);
    EXPECT_NEAR(p.pb.temps_deriv[3], 0.5 * k.facteur, 1e-15) << k.E;
  }
}

TEST(Algo_edp, StepGrowsAtMostFiveTimes)
{
  // the first attempts fail until a step of 10/64 is accepted with no error (f = 0);
  // the next step tried is five times longer
  Pilotage p(1, 0.);
  p.pb.type = Probleme::NUL;
  p.pb.echec_apres = 0.3;
  p.Lance(5, 0., 10.);
  const double h = 10. / 64.;
  // the failed steps retry from the same state: each first stage is at 0 + h_k / 5
  bool vu = false;
  for (double t : p.pb.temps_deriv)
    if (std::fabs(t - (h + 0.2 * 5. * h)) < 1e-14)
      vu = true;
  EXPECT_TRUE(vu) << "no first stage of a step of 5 h after the accepted one";
}

TEST(Algo_edp, IntegratesAnOscillatorToTheRequestedTolerance)
{
  // y1' = y2, y2' = -y1 from (1, 0): (cos t, -sin t), over one and a half periods
  const double pi = ConstMath::Pi;
  for (int cas : {3, 4, 5})
    for (double tol : {1e-5, 1e-8})
    {
      Pilotage p(2);
      p.pb.type = Probleme::OSCILLATEUR;
      p.y0(1) = 1.;
      p.erreurAbsolue = tol;
      p.erreurRelative = tol / 10.;
      p.edp.Modif_nbMaxiAppel(100000);
      ASSERT_EQ(p.Lance(cas, 0., 3. * pi), 2) << cas;
      EXPECT_EQ(p.dernierTemps, 3. * pi);
      const double err = std::max(std::fabs(p.y(1) - std::cos(3. * pi)),
                                  std::fabs(p.y(2) + std::sin(3. * pi)));
      // each accepted step keeps its local error within the tolerance
      EXPECT_LE(err, p.nb_step * tol * 1.1) << cas << " " << tol;
      EXPECT_LE(p.erreur_cumulee, p.nb_step * tol * 1.1) << cas << " " << tol;
      EXPECT_GT(p.nb_step, 1);
      // the derivative at the end is f(tfin, y)
      EXPECT_NEAR(p.f(1), p.y(2), 1e-15);
      EXPECT_NEAR(p.f(2), -p.y(1), 1e-15);
    }
}

TEST(Algo_edp, ExplainsItsCodes)
{
  const Algo_edp edp;
  struct Cas { int code; const char* texte; };
  const Cas cas[] = {
      {0, " erreur inconnue "}, {2, " calcul correct "},
      {3, " la precision relative demandee est trop petite "},
      {4, " nombre maxi d'appels de la fonction, atteints "},
      {6, " integration impossible, due aux precisions demandees, on doit augmenter ces precisions "},
      {8, " cas_kutta ne correspond pas a une routine de base existante "},
      {9, " calcul correct, mais la derniere valeur a t, n'a pu etre calculee, "
          " c'est la valeur a t - quelque chose qui est renvoyee "},
      {7, " type d'erreur inconnue "},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(kvtest::CaptureCout([&] { edp.Affiche_Explication_erreur_RG(k.code); }), k.texte);
}

TEST(Algo_edp, CopyKeepsTheVectorsAndResetsTheSettings)
{
  Pilotage p(2);
  p.pb.type = Probleme::OSCILLATEUR;
  p.y0(1) = 1.;
  p.edp.Modif_nbMaxiAppel(7);
  p.Lance(5, 0., 1.);  // stops at the limit
  Algo_edp copie(p.edp);
  // the copy starts again from 3000 evaluations: it can finish the integration
  Pilotage q(2);
  q.pb.type = Probleme::OSCILLATEUR;
  q.y0(1) = 1.;
  int err = 0;
  q.pb.Deriv(0., q.y0, q.f0, err);
  EXPECT_EQ(copie.Pilotage_kutta(5, q.pb, &Probleme::Deriv, &Probleme::Verif, q.y0, q.f0, 0., 1.,
                                 q.erreurAbsolue, q.erreurRelative, q.y, q.f, q.dernierTemps,
                                 q.dernierdeltat, q.nombreAppelF, q.nb_step, q.erreur_cumulee),
            2);
}

// ---------------------------------------------------------------------------
// Demonstration problems

TEST(Algo_edp, DemonstrationRightHandSides)
{
  Algo_edp edp;
  Vecteur y(2), dy(2);
  y(1) = 0.3;
  y(2) = -0.7;
  int err = 5;
  edp.Change_nb_cas_test(3);
  edp.FoncDeriv(0., y, dy, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(dy(1), -0.7);
  EXPECT_EQ(dy(2), -0.3);
  edp.Change_nb_cas_test(4);
  edp.FoncDeriv(1., y, dy, err);
  EXPECT_EQ(dy(1), std::cos(1.));
  EXPECT_EQ(dy(2), -std::sin(1.));
  // problems 1 and 2 give dy the size of y
  Vecteur y1(1, 0.5), d1(3);
  edp.Change_nb_cas_test(2);
  edp.FoncDeriv(2., y1, d1, err);
  ASSERT_EQ(d1.Taille(), 1);
  EXPECT_EQ(d1(1), std::cos(2.));
  err = 5;
  edp.FoncVerif_fonc(0., y1, err);
  EXPECT_EQ(err, 0);
}

TEST(Algo_edp, UnknownDemonstrationProblemStops)
{
  Algo_edp edp;
  edp.Change_nb_cas_test(5);
  Vecteur y(1), dy(1);
  int err = 0;
  KV_EXPECT_STOP(edp.FoncDeriv(0., y, dy, err),
                 "\n cas de test non implemente !! nb_cas_test=5\n lgo_edp::FoncDeriv(...");
  EXPECT_EQ(err, 1);
  KV_EXPECT_STOP(edp.FoncVerif_fonc(0., y, err),
                 "\n cas de test non implemente !! nb_cas_test=5\n lgo_edp::FoncVerif_fonc(...");
}

// Largest absolute value printed after `etiquette` on the lines of the demonstration.
double PireValeur(const std::string& sortie, const std::string& etiquette, int& nb)
{
  double pire = 0.;
  nb = 0;
  for (std::size_t pos = sortie.find(etiquette); pos != std::string::npos;
       pos = sortie.find(etiquette, pos + 1))
  {
    std::istringstream lu(sortie.substr(pos + etiquette.size(), 40));
    double x = 0.;
    lu >> x;
    pire = std::max(pire, std::fabs(x));
    ++nb;
  }
  return pire;
}

TEST(Algo_edp, DemonstrationRunsEveryPairOnEveryProblemThenStops)
{
  Algo_edp edp;
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { edp.Test_template(); });
  EXPECT_TRUE(r.arrete);
  // what the demonstration printed, without the notice of the error exit
  const std::string s = r.sortie.substr(
      0, std::min(r.sortie.find("\n passage dans la methode Sortie"), r.sortie.find("\n ****")));
  EXPECT_EQ(s.find("\n ----------- test de Pilotage kutta ------------- "), 0u);
  int nb = 0;
  // problems 1 and 2: 3 + 1 sub-intervals, and one direct step each, for 3 pairs
  const double pire12 = PireValeur(s, " erreur ", nb);
  EXPECT_EQ(nb, 3 * (3 + 1 + 2));
  EXPECT_LT(pire12, 1.);  // the direct steps over the whole interval are rough
  EXPECT_EQ(PireValeur(s, "\n --- appel directe de kutta test ", nb), 2.);
  EXPECT_EQ(nb, 6);
  // through the driver, with the tolerances of the demonstration
  double pire_pilote = 0.;
  for (const char* e : {" err1 ", " err2 "})
  {
    pire_pilote = std::max(pire_pilote, PireValeur(s, e, nb));
    EXPECT_EQ(nb, 3 * 2 * 9) << e;
  }
  EXPECT_LT(pire_pilote, 1e-4);
  EXPECT_NE(s.find("\n iter= 3 valeur finale "), std::string::npos);
  EXPECT_NE(s.find("\n \n    test 4"), std::string::npos);
}

TEST(Algo_edp, TimestampPrintsTheDate)
{
  Algo_edp edp;
  const std::string s = kvtest::CaptureCout([&] { edp.timestamp(); });
  const std::time_t maintenant = std::time(nullptr);
  const int annee = std::localtime(&maintenant)->tm_year + 1900;
  EXPECT_NE(s.find(std::to_string(annee)), std::string::npos) << s;
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.back(), '\n');
}

}  // namespace
