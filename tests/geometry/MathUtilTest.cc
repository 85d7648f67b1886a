/*
 * Fixes the results of the small numeric helpers (signs, absolute values, tolerance comparisons,
 * minima, maxima, integer powers) where they are easiest to get wrong: signed zeros, NaN, ties, a
 * zero tolerance and an exponent of 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KvTestSupport.h"
#include "geometry/MathUtil.h"

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(MathUtil, SignsAndAbsoluteValuesUseTheSingleTestXGreaterOrEqualZero)
{
  EXPECT_EQ(Signe(0.0), 1);
  EXPECT_EQ(Signe(-0.0), 1);
  EXPECT_EQ(Signe(-2.), -1);
  // NaN >= 0 is false, so a NaN lands on the negative side.
  EXPECT_EQ(Signe(NaN), -1);
  EXPECT_EQ(DSigne(-0.0), 1.0);
  EXPECT_TRUE(std::signbit(Dabs(-0.0)));  // -0.0 passes x >= 0 unchanged
  EXPECT_EQ(Dabs(-3.5), 3.5);
  EXPECT_EQ(Abs(-3.5), 3.5);
  EXPECT_EQ(Abs(-4), 4);
  EXPECT_EQ(Sqr(3.), 9.);
  struct Cas { double a, b, attendu; };
  // The expected value is b multiplied by the sign of a, not the magnitude of b with that sign: a
  // = 2, b = -3 gives -3. A zero a counts as positive.
  for (const Cas& c : {Cas{-2., 3., -3.}, Cas{2., -3., -3.}, Cas{0., -3., -3.}, Cas{1., 3., 3.}})
    EXPECT_EQ(Signe(c.a, c.b), c.attendu) << c.a << " " << c.b;
}

TEST(MathUtil, ToleranceComparisons)
{
  struct Cas { const char* nom; bool obtenu, attendu; };
  // The diff functions answer true when the values differ, EgaleApeuPres when they agree. The two
  // diffpourcent cases lie on either side of 10 * 0.01 = 0.1, with gaps of 0.05 and 0.2.
  const Cas cas[] = {
      {"diffpetit(1e-11,0)", diffpetit(1e-11, 0.), false},
      {"diffpetit(1e6,1e6+1e-3)", diffpetit(1e6, 1e6 + 1e-3), true},
      {"difftrespetit(0,2e-12)", difftrespetit(0., 2e-12), true},
      {"diffpetit(0,2e-12)", diffpetit(0., 2e-12), false},
      {"EgaleApeuPres(0,1e-12)", EgaleApeuPres(0., 1e-12), true},
      {"EgaleApeuPres(0,2e-12)", EgaleApeuPres(0., 2e-12), false},
      {"diffpetit(1,2,0)", diffpetit(1., 2., 0.), true},
      {"diffpetit(1,1,0)", diffpetit(1., 1., 0.), false},
      {"diffpourcent(1,1.05,10,0.01)", diffpourcent(1.0, 1.05, 10.0, 0.01), false},
      {"diffpourcent(1,1.2,10,0.01)", diffpourcent(1.0, 1.2, 10.0, 0.01), true},
      // a NaN makes every difference test true and EgaleApeuPres false
      {"diffpetit(NaN,0)", diffpetit(NaN, 0.), true},
      {"diffpetit(NaN,0,1)", diffpetit(NaN, 0., 1.), true},
      {"difftrespetit(0,NaN)", difftrespetit(0., NaN), true},
      {"diffpourcent(NaN,0,1,1)", diffpourcent(NaN, 0., 1., 1.), true},
      {"EgaleApeuPres(NaN,NaN)", EgaleApeuPres(NaN, NaN), false},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.obtenu, c.attendu) << c.nom;
}

TEST(MathUtil, MinimaMaximaAndTies)
{
  // 0.0 == -0.0 holds, so EXPECT_EQ could not tell which argument came back; the sign bit can.
  EXPECT_TRUE(std::signbit(MaX(0.0, -0.0)));   // equal values give the second
  EXPECT_FALSE(std::signbit(MiN(0.0, -0.0)));  // and the first for MiN
  EXPECT_EQ(MiN(3, -2), -2);
  EXPECT_EQ(MaX(3, -2), 3);
  EXPECT_EQ(DabsMiN(-3.0, 2.0), 2.0);
  EXPECT_EQ(DabsMaX(-3.0, 2.0), 3.0);
  // The three calls put the largest magnitude in the middle, last and first position in turn.
  EXPECT_EQ(DabsMaX(1., -5., 4.), 5.);
  EXPECT_EQ(DabsMaX(1., 2., -7.), 7.);
  EXPECT_EQ(DabsMaX(-8., 2., 7.), 8.);
  EXPECT_EQ(DabsMiN(-3, 2), 2);
  EXPECT_EQ(DabsMaX(-3, 2), 3);
  const double t[] = {-5., 2., 5.};
  EXPECT_EQ(DabsMaxiTab(t, 3), 5.);
  // The length limits the search: only -5 is looked at, and its magnitude is returned.
  EXPECT_EQ(DabsMaxiTab(t, 1), 5.);
  const int k[] = {1, -9, 3};
  EXPECT_EQ(DabsMaxiTab(k, 3), 9);
}

TEST(MathUtil, IntegerPowerBySuccessiveProducts)
{
  EXPECT_EQ(PUISSN(2.0, 1), 2.0);
  EXPECT_EQ(PUISSN(2.0, 3), 8.0);
  EXPECT_EQ(PUISSN(-1.5, 2), 2.25);
}

TEST(MathUtil, IntegerPowerRefusesAnExponentBelowOne)
{
  // An exponent of 0 stops the program; it does not give 1.
  KV_EXPECT_STOP(PUISSN(2.0, 0), "\n erreur, exposant négatif dans la fonction PUISSN(T1 a, const int n) ");
}

}  // namespace
