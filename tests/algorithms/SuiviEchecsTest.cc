// Record of the tries of the increments: counts, smallest norms, stalled residual.

#include <initializer_list>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "algorithms/SuiviEchecs.h"

namespace
{
const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInfini = std::numeric_limits<double>::infinity();

// One try: the norms of its iterations, then its end (0: converged, else the phase).
struct Essai
{
  std::vector<double> normes;
  int fin;
};

void Joue(SuiviEchecs& s, std::initializer_list<Essai> essais)
{
  for (const Essai& e : essais)
  {
    s.Debut_essai();
    for (double n : e.normes) s.Norme_iteration(n);
    if (e.fin == 0)
      s.Essai_converge();
    else
      s.Essai_en_echec(e.fin);
  }
}
}  // namespace

TEST(SuiviEchecs, CountsTheFailuresOfTheCalculationAndOfTheLastSeries)
{
  SuiviEchecs s;
  EXPECT_EQ(s.Nb_echecs(), 0);
  EXPECT_EQ(s.Phase_dernier_echec(), 0);
  Joue(s, {{{1., 0.1}, -1}, {{1.}, -9}, {{1e-4}, 0}, {{1.}, -2}});
  EXPECT_EQ(s.Nb_echecs(), 3);
  EXPECT_EQ(s.Nb_echecs_consecutifs(), 1);
  EXPECT_EQ(s.Phase_dernier_echec(), -2);
  Joue(s, {{{1e-6}, 0}});
  EXPECT_EQ(s.Nb_echecs(), 3);
  EXPECT_EQ(s.Nb_echecs_consecutifs(), 0);
}

TEST(SuiviEchecs, StalledResidualOnlyWhenTheCutsDoNotLowerIt)
{
  const struct
  {
    const char* nom;
    std::initializer_list<Essai> essais;
    bool bloquee;
    double norme_serie;
  } cas[] = {
      // the norm stays near 3e-6 over three cut steps, then rises as the loads vanish
      {"arrondi", {{{0.5, 3e-6, 2e-6}, -1}, {{0.4, 4e-6}, -1}, {{0.9, 1.}, -1}}, true, 2e-6},
      {"deux echecs seulement", {{{0.5, 3e-6}, -1}, {{0.4, 4e-6}, -1}}, false, 3e-6},
      // each cut brings the residual nearer: the step was the problem
      {"la reduction aide", {{{1e-2}, -1}, {{1e-4}, -1}, {{1e-6}, -1}}, false, 1e-6},
      // a stall far from equilibrium (a limit load, say) is not a matter of precision
      {"loin de l'equilibre", {{{0.3}, -1}, {{0.2}, -1}, {{0.25}, -1}}, false, 0.2},
      // another kind of failure ends the series
      {"autre echec", {{{3e-6}, -1}, {{3e-6}, -1}, {{1.}, -9}}, false, -1.},
      {"serie apres un succes", {{{3e-6}, -1}, {{3e-6}, -1}, {{1e-9}, 0}, {{3e-6}, -1}}, false, 3e-6},
      // norms that are not finite are left out
      {"nan", {{{0.5, 3e-6, kNan}, -1}, {{kInfini, 4e-6}, -1}, {{3e-6}, -1}}, true, 3e-6},
  };
  for (const auto& c : cas)
  {
    SuiviEchecs s;
    Joue(s, c.essais);
    EXPECT_EQ(s.Norme_bloquee(), c.bloquee) << c.nom;
    EXPECT_DOUBLE_EQ(s.Norme_mini_serie(), c.norme_serie) << c.nom;
  }
}

TEST(SuiviEchecs, AFailureBeyondTheHelpOfASmallerStepIsThatOfItsTryOnly)
{
  SuiviEchecs s;
  s.Debut_essai();
  s.Echec_sans_remede();
  s.Essai_en_echec(-9);
  EXPECT_TRUE(s.Dernier_echec_sans_remede());
  // the next try fails for another reason
  s.Debut_essai();
  s.Essai_en_echec(-1);
  EXPECT_FALSE(s.Dernier_echec_sans_remede());
  // marked, then converged: nothing left
  s.Debut_essai();
  s.Echec_sans_remede();
  s.Essai_converge();
  EXPECT_FALSE(s.Dernier_echec_sans_remede());
}

TEST(SuiviEchecs, StallEstablishedAfterTenMoreStalledFailuresInARow)
{
  const int n = SuiviEchecs::Nb_reductions_blocage();
  const Essai bloque{{0.5, 3e-6}, -1};
  // series: number of stalled failures played (after the first two of the series), then
  // whether the stall is established
  const struct
  {
    const char* nom;
    int nb_bloques;
    bool etabli;
  } cas[] = {
      {"premier blocage", 1, false},
      {"un de moins", n, false},
      {"etabli", n + 1, true},
      {"au-dela", n + 5, true},
  };
  for (const auto& c : cas)
  {
    SuiviEchecs s;
    Joue(s, {bloque, bloque});
    EXPECT_FALSE(s.Norme_bloquee()) << c.nom;
    for (int i = 0; i < c.nb_bloques; ++i) Joue(s, {bloque});
    EXPECT_TRUE(s.Norme_bloquee()) << c.nom;
    EXPECT_EQ(s.Blocage_etabli(), c.etabli) << c.nom;
  }

  // a converged try, or a failure of another kind, starts the count again
  for (const Essai& coupure : {Essai{{1e-9}, 0}, Essai{{1.}, -9}})
  {
    SuiviEchecs s;
    Joue(s, {bloque, bloque});
    for (int i = 0; i < n; ++i) Joue(s, {bloque});
    Joue(s, {coupure});
    for (int i = 0; i < n + 2; ++i) Joue(s, {bloque});
    EXPECT_TRUE(s.Norme_bloquee());
    EXPECT_FALSE(s.Blocage_etabli()) << coupure.fin;
    Joue(s, {bloque});
    EXPECT_TRUE(s.Blocage_etabli()) << coupure.fin;
  }

  // a norm that falls again by a factor 10 over the series ends the stall and its count
  {
    SuiviEchecs s;
    Joue(s, {bloque, bloque});
    for (int i = 0; i < n; ++i) Joue(s, {bloque});
    Joue(s, {{{1e-8}, -1}});
    EXPECT_FALSE(s.Norme_bloquee());
    EXPECT_FALSE(s.Blocage_etabli());
  }
}

// A failure that a smaller step repeats from the same time with the same norms at every
// iteration does not depend on the step: beyond remedy. Anything that the step changes
// (a norm, the number of iterations, the kind of failure), the same step again, or another
// starting time keeps the cuts going.
TEST(SuiviEchecs, AFailureRepeatedIdenticallyAtASmallerStepIsBeyondRemedy)
{
  struct Essai_pas
  {
    double pas, depart;
    std::vector<double> normes;
    int fin;
  };
  const std::vector<double> cycle = {1.14, 49.07, 0.970, 1.000, 0.970, 1.000};
  // a norm moved by a relative amount d: beyond 1e-10 of it another failure, within it
  // the same one
  const auto deplace = [&cycle](double d) {
    std::vector<double> v = cycle;
    v[3] *= 1. + d;
    return v;
  };
  const struct
  {
    const char* nom;
    std::vector<Essai_pas> essais;
    bool repete;
  } cas[] = {
      {"repete", {{1., 0., cycle, -1}, {0.57735, 0., cycle, -1}}, true},
      // a contact re-analysis that converged between the two tries
      {"repasse convergee", {{1., 0., cycle, -1}, {0.57735, 0., {0.5}, 0}, {0.57735, 0., cycle, -1}}, true},
      {"divergence repetee", {{1., 2., {1., 10.}, -2}, {0.5, 2., {1., 10.}, -2}}, true},
      {"une norme change", {{1., 0., cycle, -1}, {0.57735, 0., deplace(1e-6), -1}}, false},
      {"une norme change de 1e-9", {{1., 0., cycle, -1}, {0.57735, 0., deplace(1e-9), -1}}, false},
      {"une norme change de 1e-11", {{1., 0., cycle, -1}, {0.57735, 0., deplace(1e-11), -1}}, true},
      {"une iteration de moins", {{1., 0., cycle, -1}, {0.57735, 0., {1.14, 49.07, 0.970, 1.000, 0.970}, -1}}, false},
      {"meme pas", {{1., 0., cycle, -1}, {1., 0., cycle, -1}}, false},
      {"autre depart", {{1., 0., cycle, -1}, {0.57735, 1., cycle, -1}}, false},
      {"autre echec", {{1., 0., cycle, -1}, {0.57735, 0., cycle, -2}}, false},
      {"resolution", {{1., 0., {1., 1.}, -9}, {0.57735, 0., {1., 1.}, -9}}, false},
      {"une seule norme", {{1., 0., {0.97}, -1}, {0.57735, 0., {0.97}, -1}}, false},
      {"non fini", {{1., 0., {1., kNan}, -1}, {0.57735, 0., {1., kNan}, -1}}, false},
  };
  for (const auto& c : cas)
  {
    SuiviEchecs s;
    for (const Essai_pas& e : c.essais)
    {
      s.Debut_essai(e.pas, e.depart);
      for (double n : e.normes) s.Norme_iteration(n);
      if (e.fin == 0)
        s.Essai_converge();
      else
        s.Essai_en_echec(e.fin);
    }
    EXPECT_EQ(s.Repetition_identique(), c.repete) << c.nom;
    EXPECT_EQ(s.Dernier_echec_sans_remede(), c.repete) << c.nom;
    if (c.repete)
    {
      EXPECT_EQ(s.Nb_iterations_dernier_echec(), static_cast<int>(c.essais.back().normes.size())) << c.nom;
    }
  }
  // the next try converges: nothing left
  SuiviEchecs s;
  for (double pas : {1., 0.5})
  {
    s.Debut_essai(pas, 0.);
    for (double n : cycle) s.Norme_iteration(n);
    s.Essai_en_echec(-1);
  }
  ASSERT_TRUE(s.Repetition_identique());
  s.Debut_essai(0.25, 0.);
  s.Norme_iteration(1e-9);
  s.Essai_converge();
  EXPECT_FALSE(s.Dernier_echec_sans_remede());
}

// A stalled norm within the margin of the round-off level of the try that reached the
// smallest norm of the series is the arithmetic's limit, whatever the tangent; far above
// it, or with no level known, it is not.
TEST(SuiviEchecs, RoundOffFloorReachedByTheTryOfTheSmallestNorm)
{
  const double marge = SuiviEchecs::Marge_plancher();
  const struct
  {
    const char* nom;
    double planchers[3];  // round-off level of each of the three stalled tries
    bool atteint;
  } cas[] = {
      // the second try reaches 2e-10, its level 2e-11
      {"au plancher", {1e-11, 2e-11, 4e-11}, true},
      {"juste dans la marge", {1e-20, 2e-10 / marge, 1e-20}, true},
      // the smallest norm of another try's level does not count
      {"plancher d'un autre essai", {1e-11, 1e-16, 4e-11}, false},
      {"loin au-dessus", {1e-16, 1e-16, 1e-16}, false},
      {"inconnu", {-1., -1., -1.}, false},
  };
  for (const auto& c : cas)
  {
    SuiviEchecs s;
    const double normes[3] = {3e-10, 2e-10, 2.5e-10};
    for (int i = 0; i < 3; ++i)
    {
      s.Debut_essai();
      s.Norme_iteration(1e-5);
      s.Norme_iteration(normes[i]);
      s.Essai_en_echec(-1, c.planchers[i]);
    }
    ASSERT_TRUE(s.Norme_bloquee()) << c.nom;
    EXPECT_EQ(s.Plancher_arrondi_atteint(), c.atteint) << c.nom;
  }
  // not stalled: never at the floor
  SuiviEchecs s;
  s.Debut_essai();
  s.Norme_iteration(2e-10);
  s.Essai_en_echec(-1, 1e-10);
  EXPECT_FALSE(s.Plancher_arrondi_atteint());
  // a converged try ends the series and its level
  s.Essai_converge();
  EXPECT_FALSE(s.Plancher_arrondi_atteint());
}

// The last failed try at its own round-off level: out of iterations within the margin of it.
TEST(SuiviEchecs, LastTryAtItsRoundOffFloor)
{
  const double marge = SuiviEchecs::Marge_plancher();
  const struct
  {
    const char* nom;
    int phase;
    double plancher;
    bool au_plancher;
  } cas[] = {
      {"au plancher", -1, 2e-11, true},
      {"juste dans la marge", -1, 2e-10 / marge, true},
      {"loin au-dessus", -1, 1e-16, false},
      {"inconnu", -1, -1., false},
      {"autre echec", -7, -1., false},
  };
  for (const auto& c : cas)
  {
    SuiviEchecs s;
    EXPECT_FALSE(s.Dernier_essai_au_plancher()) << c.nom;
    s.Debut_essai();
    s.Norme_iteration(1e-5);
    s.Norme_iteration(2e-10);
    s.Essai_en_echec(c.phase, c.plancher);
    EXPECT_EQ(s.Dernier_essai_au_plancher(), c.au_plancher) << c.nom;
  }
}

// A try stalled at its round-off level: the norms of the second half of its iterations
// come no lower than a fraction of the smallest of the first half, within the margin of
// the level; a try still going down, too short to tell, or far above the level is not.
TEST(SuiviEchecs, LastTryStalledAtItsRoundOffFloor)
{
  const double marge = SuiviEchecs::Marge_plancher();
  const double fraction = SuiviEchecs::Fraction_stagnation();
  const struct
  {
    const char* nom;
    int phase;
    std::vector<double> normes;  // the first one before any correction
    double plancher;
    bool stagne;
  } cas[] = {
      {"au plancher", -1, {1e-5, 3e-10, 2e-10, 2.6e-10, 2.6e-10, 2.6e-10, 2.6e-10}, 2e-11, true},
      {"un peu plus bas ensuite", -1, {1e-5, 3e-10, 2e-10, 2.6e-10, 2.6e-10, 1.01 * fraction * 2e-10, 3e-10},
       2e-11, true},
      {"juste dans la marge", -1, {1e-5, 3e-10, 2e-10, 2.6e-10, 2.6e-10, 2.6e-10, 2.6e-10}, 2e-10 / marge, true},
      // an odd count: the middle norm goes with the second half
      {"nombre impair", -1, {1e-5, 3e-10, 2e-10, 2.6e-10, 2.6e-10, 2.6e-10, 2.6e-10, 2.2e-10}, 2e-11, true},
      {"plus bas de plus que la fraction", -1,
       {1e-5, 3e-10, 2e-10, 2.6e-10, 2.6e-10, 0.99 * fraction * 2e-10, 3e-10}, 2e-11, false},
      {"descend encore", -1, {1e-5, 3e-10, 2e-10, 1.5e-10, 9e-11, 6e-11, 4e-11}, 2e-11, false},
      {"trop court", -1, {1e-5, 3e-10, 2e-10, 2.6e-10, 2.6e-10, 2.6e-10}, 2e-11, false},
      {"loin au-dessus", -1, {1e-5, 3e-10, 2e-10, 2.6e-10, 2.6e-10, 2.6e-10, 2.6e-10}, 1e-16, false},
      // a level estimated from a displacement the iterations hardly moved: no equilibrium near
      {"loin de l'equilibre", -1, {10., 1., 0.5, 0.8, 0.6, 0.9, 0.7}, 1., false},
      {"juste sous la norme des arrondis", -1, {10., 1e-4, 1e-4, 1e-4, 1e-4, 1e-4, 1e-4}, 1e-4, true},
      // at the floor in its first half, then far above it (a contact taken in the iterations)
      {"remonte loin au-dessus", -1, {10., 4e-9, 4e-9, 0.17, 0.17, 0.17, 0.17}, 1e-10, false},
      {"remonte juste au-dessus de la norme des arrondis", -1, {10., 1e-4, 1e-4, 1e-4, 1.01e-4, 1.01e-4, 1.01e-4},
       1e-4, false},
      {"plancher inconnu", -1, {1e-5, 3e-10, 2e-10, 2.6e-10, 2.6e-10, 2.6e-10, 2.6e-10}, -1., false},
      {"norme non finie", -1, {1e-5, 3e-10, 2e-10, kNan, 2.6e-10, 2.6e-10, 2.6e-10}, 2e-11, false},
      {"divergence", -2, {1e-5, 3e-10, 2e-10, 2.6e-10, 2.6e-10, 2.6e-10, 2.6e-10}, 2e-11, false},
      // near the floor too, but going back and forth between two states
      {"deux etats en alternance", -1,
       {1e-5, 2.99e-10, 1.58e-10, 2.99e-10, 1.58e-10, 2.99e-10, 1.58e-10, 2.99e-10, 1.58e-10}, 2e-11, false},
      {"un seul etat", -1,
       {1e-5, 2.99e-10, 1.58e-10, 2.99e-10, 1.58e-10, 2.99e-10, 1.58e-10, 1.58e-10, 1.58e-10}, 2e-11, true},
  };
  for (const auto& c : cas)
  {
    SuiviEchecs s;
    EXPECT_FALSE(s.Dernier_essai_stagne_au_plancher()) << c.nom;
    s.Debut_essai();
    for (double n : c.normes) s.Norme_iteration(n);
    s.Essai_en_echec(c.phase, c.plancher);
    EXPECT_EQ(s.Dernier_essai_stagne_au_plancher(), c.stagne) << c.nom;
  }
}

// Iterations that go back and forth between two states, told from a stall at the round-off
// and from iterations that still converge.
TEST(SuiviEchecs, AlternationBetweenTwoStatesOverTheLastIterations)
{
  const double ecart = SuiviEchecs::Ecart_alternance(), rapport = SuiviEchecs::Rapport_alternance();
  // the start of a try, then a tail of norms repeating a and b in turn (n of them)
  const auto alterne = [](std::vector<double> debut, double a, double b, int n) {
    for (int k = 0; k < n; ++k) debut.push_back(k % 2 == 0 ? a : b);
    return debut;
  };
  const int m = SuiviEchecs::Nb_iterations_alternance();
  const struct
  {
    const char* nom;
    int phase;
    std::vector<double> normes;
    bool alterne;
  } cas[] = {
      // a penalty node taken and released in turn: a cycle fixed to every digit
      {"cycle exact", -1, alterne({1.0, 1e-3}, 0.61771821, 6.0376011e-4, 2 * m), true},
      // a friction state that flips: two levels, each repeated within a few per cent
      {"bascule du frottement", -1,
       {1e-2, 1e-4, 1.58e-5, 2.99e-5, 1.60e-5, 3.01e-5, 1.57e-5, 2.98e-5, 1.59e-5, 2.99e-5, 1.58e-5}, true},
      {"rapport juste suffisant", -1, alterne({1.}, 1e-5, rapport * 1e-5 * (1. + 0.5 * ecart), m), true},
      {"l'ecart depasse", -1,
       {1., 1e-5, 3e-5, 1e-5, 3e-5, 1e-5, 3e-5, 1e-5 * (1. + 2. * ecart), 3e-5}, false},
      {"deux niveaux trop proches", -1, alterne({1.}, 1e-5, 0.9 * rapport * 1e-5, 2 * m), false},
      // the round-off: the norm wanders around one level
      {"arrondis", -1, {1e-2, 1e-5, 1.4e-6, 1.5e-6, 1.4e-6, 1.6e-6, 1.45e-6, 1.5e-6, 1.4e-6, 1.55e-6}, false},
      {"converge encore", -1, {1., 1e-1, 3e-2, 1e-2, 3e-3, 1e-3, 3e-4, 1e-4, 3e-5, 1e-5}, false},
      {"un cycle de trois", -1, {1., 1e-5, 3e-5, 9e-5, 1e-5, 3e-5, 9e-5, 1e-5, 3e-5, 9e-5}, false},
      {"trop court", -1, alterne({1.}, 1e-5, 3e-5, m - 1), false},
      {"norme non finie", -1, {1., 1e-5, 3e-5, 1e-5, kNan, 1e-5, 3e-5, 1e-5, 3e-5}, false},
      // cycles only before the last iterations
      {"sorti du cycle", -1, {1., 1e-5, 3e-5, 1e-5, 3e-5, 1e-5, 3e-5, 1e-5, 3e-5, 1e-7, 1e-9, 1e-10}, false},
      {"divergence", -2, alterne({1.}, 1e-5, 3e-5, 2 * m), true},
  };
  for (const auto& c : cas)
  {
    SuiviEchecs s;
    EXPECT_FALSE(s.Alternance_dernier_echec()) << c.nom;
    s.Debut_essai();
    for (double n : c.normes) s.Norme_iteration(n);
    s.Essai_en_echec(c.phase);
    EXPECT_EQ(s.Alternance_dernier_echec(), c.alterne) << c.nom;
    if (c.alterne)
    {
      EXPECT_EQ(s.Norme_alternance_1(), c.normes.back()) << c.nom;
      EXPECT_EQ(s.Norme_alternance_2(), c.normes[c.normes.size() - 2]) << c.nom;
    }
    // the record of the last failure outlives a converged try
    s.Debut_essai();
    s.Norme_iteration(1e-12);
    s.Essai_converge();
    EXPECT_EQ(s.Alternance_dernier_echec(), c.alterne) << c.nom;
  }
}
