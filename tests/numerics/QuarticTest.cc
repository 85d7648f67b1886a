#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "numerics/Quartic.h"

namespace {

std::vector<double> Tries(const double* rts, int n)
{
  std::vector<double> v(rts, rts + n);
  std::sort(v.begin(), v.end());
  return v;
}

TEST(Quartic, BoundIsTwoToThePower511AndAHalf)
{
  const Quartic q;
  EXPECT_DOUBLE_EQ(q.Borne(), std::pow(2., 511.5));
}

TEST(Quartic, QuadraticGivesTheLargerRootFirst)
{
  struct Cas { double b, c; int n; double r0, r1; };
  const Cas cas[] = {
      {-3., 2., 2, 2., 1.},  {3., 2., 2, -2., -1.}, {1., -2., 2, -2., 1.},
      {0., -4., 2, 2., -2.}, {0., 4., 0, 0., 0.},   {0., 0., 2, 0., 0.},
      {5., 0., 2, -5., 0.},  {1., 1., 0, 0., 0.},
  };
  const Quartic q;
  for (const Cas& k : cas)
  {
    double rts[2] = {9., 9.};
    const int n = q.quadratic(k.b, k.c, rts);
    EXPECT_EQ(n, k.n) << k.b << " " << k.c;
    // without roots both entries are reset to 0
    EXPECT_DOUBLE_EQ(rts[0], k.r0) << k.b << " " << k.c;
    EXPECT_DOUBLE_EQ(rts[1], k.r1) << k.b << " " << k.c;
  }
}

TEST(Quartic, CubicRootsInTheSolversOrder)
{
  struct Cas { double p, q, r; int n; std::vector<double> rac; };
  const Cas cas[] = {
      {-6., 11., -6., 3, {3., 2., 1.}},    // three distinct, trigonometric form
      {6., 11., 6., 3, {-3., -2., -1.}},   // the same with p > 0
      {0., 0., -8., 3, {2., 2., 2.}},      // triple root of x^3 - 8
      {-3., 3., -1., 3, {1., 1., 1.}},     // (x - 1)^3 by the last branch
      {1., 1., 0., 1, {0.}},               // x (x^2 + x + 1)
      {-3., 2., 0., 3, {2., 1., 0.}},      // x (x - 1)(x - 2): the quadratic's roots then 0
      {0., 3., 4., 1, {-1.}},              // x^3 + 3x + 4: one real root (Cardano)
      {-1., 1., -1., 1, {1.}},             // (x - 1)(x^2 + 1)
      {1e200, 1., 1., 1, {-1e200}},        // p beyond the bound
      {0., 1e200, 1e10, 1, {-1e-190}},     // q beyond the bound: -r/q
      {1., 1., 1e200, 1, {-std::cbrt(1e200)}},  // r beyond the bound
  };
  const Quartic q;
  for (const Cas& k : cas)
  {
    double rts[3] = {0., 0., 0.};
    const int n = q.cubic(k.p, k.q, k.r, rts);
    ASSERT_EQ(n, k.n) << k.p << " " << k.q << " " << k.r;
    for (int i = 0; i < n; ++i)
      // the cube root goes through exp and log: a few more bits lost on large values
      EXPECT_NEAR(rts[i], k.rac[i], 1e-13 * std::max(1., std::fabs(k.rac[i])))
          << k.p << " " << k.q << " " << k.r << " root " << i;
  }
}

TEST(Quartic, CubeRootKeepsTheSign)
{
  const Quartic q;
  EXPECT_EQ(q.curoot(0.), 0.);
  EXPECT_NEAR(q.curoot(27.), 3., 1e-14);
  EXPECT_NEAR(q.curoot(-8.), -2., 1e-14);
  EXPECT_NEAR(q.acos3(0.), std::sqrt(3.) / 2., 1e-15);
  // an argument pushed past 1 by rounding still has its value
  EXPECT_DOUBLE_EQ(q.acos3(1. + 1e-15), 1.);
}

// Quartics x^4 + a x^3 + b x^2 + c x + d and their real roots, sorted; the sign code
// of the coefficients picks the method of quartic().
struct CasQuartique
{
  const char* nom;
  double a, b, c, d;
  std::vector<double> rac;
};

const std::vector<CasQuartique>& Quartiques()
{
  static const std::vector<CasQuartique> cas = {
      {"even, two roots", 0., 1., 0., -2., {-1., 1.}},
      {"even, four roots", 0., -5., 0., 4., {-2., -1., 1., 2.}},
      {"even, none", 0., 5., 0., 4., {}},
      {"code 0", 6.5, 14., 11.5, 3., {-3., -2., -1., -0.5}},
      {"code 1", 0.5, -7., 2.5, 3., {-3., -0.5, 1., 2.}},
      {"code 2", -6.5, 0.5, 14., 6., {-1., -0.5, 2., 6.}},
      {"code 3 (Ferrari)", -1., -16., 4., 48., {-3., -2., 2., 4.}},
      {"code 4", 5.5, 8., 0.5, -3., {-3., -2., -1., 0.5}},
      {"code 5 (Descartes)", 1., -1., 1., -2., {-2., 1.}},
      {"code 6", -8., 1., 78., -72., {-3., 1., 4., 6.}},
      {"code 7", -0.5, -7., 9.5, -3., {-3., 0.5, 1., 2.}},
      {"code 9 (Ferrari)", 3.5, -1., -6.5, 3., {-3., -2., 0.5, 1.}},
      {"code 10", -6.5, 14., -11.5, 3., {0.5, 1., 2., 3.}},
      {"code 11", -1.5, -23.5, -24., 18., {-3., -2., 0.5, 6.}},
      {"code 12", 5., 5., -5., -6., {-3., -2., -1., 1.}},
      {"code 13", 4., -1., -16., -12., {-3., -2., -1., 2.}},
      {"code 14", -11., 32., -4., -48., {-1., 2., 4., 6.}},
      {"code 15 (Descartes on -x)", -0.5, -24.5, -48., -18., {-3., -2., -0.5, 6.}},
      {"two roots", -4., 4., -4., 3., {1., 3.}},
      {"no root", 0., 3., 2., 3., {}},
      {"symmetric roots 1..4", -10., 35., -50., 24., {1., 2., 3., 4.}},
  };
  return cas;
}

void VerifieRacines(const CasQuartique& k, const double* rts, int n, const std::string& qui)
{
  ASSERT_EQ(n, static_cast<int>(k.rac.size())) << qui << ": " << k.nom;
  const std::vector<double> r = Tries(rts, n);
  for (int i = 0; i < n; ++i)
    EXPECT_NEAR(r[i], k.rac[i], 1e-9 * std::max(1., std::fabs(k.rac[i])))
        << qui << ": " << k.nom << " root " << i;
}

TEST(Quartic, QuarticFindsTheRealRootsWhateverTheSigns)
{
  Quartic q;
  for (const CasQuartique& k : Quartiques())
  {
    double rts[4] = {0., 0., 0., 0.};
    const int n = q.quartic(k.a, k.b, k.c, k.d, rts);
    VerifieRacines(k, rts, n, "quartic");
  }
}

TEST(Quartic, EachMethodFindsTheRealRoots)
{
  typedef int (Quartic::*Methode)(double, double, double, double, double*);
  const struct { const char* nom; Methode m; } methodes[] = {
      {"descartes", &Quartic::descartes}, {"ferrari", &Quartic::ferrari},
      {"neumark", &Quartic::neumark},     {"yacfraid", &Quartic::yacfraid},
      {"chris", &Quartic::chris},
  };
  Quartic q;
  for (const auto& m : methodes)
    for (const CasQuartique& k : Quartiques())
    {
      // the equations in x^2 are quartic()'s own branch; Descartes has no resolvent
      // root above 0 for the one without real roots
      if (k.a == 0. && k.c == 0.)
        continue;
      double rts[4] = {0., 0., 0., 0.};
      const int n = (q.*m.m)(k.a, k.b, k.c, k.d, rts);
      VerifieRacines(k, rts, n, m.nom);
    }
}

TEST(Quartic, ZeroConstantTermGivesTheCubicsRootsThenZero)
{
  // x^4 - 6x^3 + 11x^2 - 6x = x (x - 1)(x - 2)(x - 3)
  Quartic q;
  for (auto m : {&Quartic::neumark, &Quartic::yacfraid, &Quartic::chris})
  {
    double rts[4] = {9., 9., 9., 9.};
    ASSERT_EQ((q.*m)(-6., 11., -6., 0., rts), 4);
    EXPECT_NEAR(rts[0], 3., 1e-14);
    EXPECT_NEAR(rts[1], 2., 1e-14);
    EXPECT_NEAR(rts[2], 1., 1e-14);
    EXPECT_EQ(rts[3], 0.);
  }
}

TEST(Quartic, YacoubFraidenraichBiquadraticBranches)
{
  Quartic q;
  double rts[4];
  // (x - 1)(x + 1)(x - 2)(x + 2): no cubic term, no linear term
  ASSERT_EQ(q.yacfraid(0., -5., 0., 4., rts), 4);
  EXPECT_EQ(Tries(rts, 4), (std::vector<double>{-2., -1., 1., 2.}));
  // (x - 1)^2 (x + 1)^2 = x^4 - 2x^2 + 1: the double-root branch
  ASSERT_EQ(q.yacfraid(0., -2., 0., 1., rts), 4);
  EXPECT_EQ(Tries(rts, 4), (std::vector<double>{-1., -1., 1., 1.}));
  // x^4 + 2x^2 + 1 = (x^2 + 1)^2: none
  EXPECT_EQ(q.yacfraid(0., 2., 0., 1., rts), 0);
}

TEST(Quartic, ErrorEstimates)
{
  const Quartic q;
  double err[4] = {-1., -1., -1., -1.};
  // exact roots of (x - 1)(x - 2)(x - 3)(x - 4)
  const double exactes[4] = {1., 2., 3., 4.};
  EXPECT_EQ(q.errors(-10., 35., -50., 24., exactes, err, 4), 0.);
  for (double e : err)
    EXPECT_EQ(e, 0.);
  EXPECT_EQ(q.errors(-10., 35., -50., 24., exactes, err, 0), q.Borne());
  // a perturbed root: relative Newton correction |f / f'| / x
  const double proche[1] = {1.001};
  const double x = proche[0];
  const double f = (x - 1.) * (x - 2.) * (x - 3.) * (x - 4.);
  const double fd = ((4. * x - 30.) * x + 70.) * x - 50.;
  EXPECT_NEAR(q.errors(-10., 35., -50., 24., proche, err, 1), std::fabs(f / fd / x), 1e-15);
  // at x = 0 (not divided by x): f' = 0 gives sqrt(|f / f''|), f'' = 0 too the cube
  // root of |f / f'''|
  const double zero[1] = {0.};
  EXPECT_NEAR(q.errors(0., 2., 0., 3., zero, err, 1), std::sqrt(0.75), 1e-15);
  EXPECT_NEAR(q.errors(1., 0., 0., 48., zero, err, 1), 2., 1e-14);
  // x^4 - 1 at x = 0: f' = f'' = f''' = 0, fourth root of |f| / 24 (not divided by x)
  EXPECT_NEAR(q.errors(0., 0., 0., -1., zero, err, 1), std::pow(1. / 24., 0.25), 1e-15);
}

}  // namespace
