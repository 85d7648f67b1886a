/*
 * Checks Algo_Integ1D by integrating x^n, whose integral over [-1, 1] has a closed form. A Monome
 * holds the degree and goes with its member function to IntegGauss, whose result is expected to
 * scale with longueur / 2. Separate tests pin known points and weights, a copy, and the stop on
 * unsupported point counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "KvTestSupport.h"
#include "numerics/Algo_Integ1D.h"

namespace {

// Integrand of a monomial of degree n on [-1, 1], with a count of the calls.
struct Monome
{
  int n = 0;
  int appels = 0;
  // std::pow(0, 0) is 1, so degree 0 stays constant even at a central point x = 0.
  double Valeur(const double& x)
  {
    ++appels;
    return std::pow(x, n);
  }
};

// Exact integral of x^n over [-1, 1].
double Exacte(int n) { return (n % 2 == 1) ? 0. : 2. / (n + 1); }

TEST(Algo_Integ1D, ThreePointRuleOnTheDocumentedIntegrands)
{
  const Algo_Integ1D integ(3);
  Monome f;
  const double longueur = 2.5;
  f.n = 0;
  EXPECT_NEAR(integ.IntegGauss(f, &Monome::Valeur, longueur), longueur, 1e-15);
  f.n = 2;
  // 2/3 over [-1, 1] times 2.5 / 2 gives 2.5 / 3.
  EXPECT_NEAR(integ.IntegGauss(f, &Monome::Valeur, longueur), longueur / 3., 1e-15);
  f.n = 5;
  EXPECT_NEAR(integ.IntegGauss(f, &Monome::Valeur, longueur), 0., 1e-15);
  // appels is never reset: three integrations of three points each.
  EXPECT_EQ(f.appels, 9);
}

TEST(Algo_Integ1D, EachRuleIsExactUpToDegreeTwoNMinusOne)
{
  for (int nbi : {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16})
  {
    const Algo_Integ1D integ(nbi);
    ASSERT_EQ(integ.Nbi(), nbi);
    Monome f;
    for (int n = 0; n <= 2 * nbi - 1; ++n)
    {
      f.n = n;
      // longueur 2: the plain integral over [-1, 1]
      EXPECT_NEAR(integ.IntegGauss(f, &Monome::Valeur, 2.), Exacte(n), 2e-15)
          << nbi << " points, degree " << n;
    }
    // and not beyond
    f.n = 2 * nbi;
    // One point at 0 gives 0 for x^2 instead of 2/3; at 16 points the miss is only about 7e-10,
    // hence the small bound.
    EXPECT_GT(std::fabs(integ.IntegGauss(f, &Monome::Valeur, 2.) - Exacte(2 * nbi)), 1e-11)
        << nbi << " points";
  }
}

TEST(Algo_Integ1D, KnownPointsAndWeights)
{
  const Algo_Integ1D un(1);
  EXPECT_EQ(un.Ksi(1), 0.);
  EXPECT_DOUBLE_EQ(un.Poids(1), 2.);
  const Algo_Integ1D deux(2);
  EXPECT_NEAR(deux.Ksi(1), -0.5773502691896258, 2e-16);
  EXPECT_NEAR(deux.Ksi(2), 0.5773502691896258, 2e-16);
  EXPECT_NEAR(deux.Poids(1), 1., 1e-15);
  const Algo_Integ1D trois(3);
  EXPECT_NEAR(trois.Ksi(3), std::sqrt(0.6), 2e-16);
  EXPECT_NEAR(trois.Poids(1), 5. / 9., 1e-15);
  EXPECT_NEAR(trois.Poids(2), 8. / 9., 1e-15);
  // a copy integrates the same
  const Algo_Integ1D copie(trois);
  Monome f;
  f.n = 4;
  EXPECT_DOUBLE_EQ(copie.IntegGauss(f, &Monome::Valeur, 2.),
                   trois.IntegGauss(f, &Monome::Valeur, 2.));
}

TEST(Algo_Integ1D, PointCountWithoutRuleStopsTheRun)
{
  // 9 and 11 fall in gaps between the accepted counts.
  for (int nbi : {0, 9, 11, 17, -1})
    KV_EXPECT_STOP(Algo_Integ1D integ(nbi), "\n erreur le nombre de point d'integration demande :");
}

}  // namespace
