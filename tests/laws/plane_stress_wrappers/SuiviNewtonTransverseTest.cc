#include <gtest/gtest.h>

#include <cmath>

#include "Resolin/Mat_pleine.h"
#include "geometry/Vecteur.h"
#include "laws/plane_stress_wrappers/SuiviNewtonTransverse.h"

namespace
{
// sig(h) = E (h^3 - h_r^3): one unknown, a derivative that triples over the range
const double E = 1000., h_r = 0.9;
double Sig(double h) { return E * (h * h * h - h_r * h_r * h_r); }
double Derivee(double h) { return 3. * E * h * h; }

// Newton from h = 1 with the slope facteur x the derivative, corrected by the secant or not;
// the number of iterations to |sig| <= 1e-10 (or 100).
int Iterations(double facteur, bool avec_secante)
{
  SuiviNewtonTransverse suivi;
  suivi.Debut();
  Mat_pleine A(1, 1, 0.);
  Vecteur x(1), sig(1);
  x(1) = 1.;
  for (int k = 0; k < 100; ++k)
  {
    sig(1) = Sig(x(1));
    if (std::fabs(sig(1)) <= 1e-10) return k;
    A(1, 1) = facteur * Derivee(x(1));
    if (avec_secante) suivi.Corrige(A, x, sig);
    x(1) -= sig(1) / A(1, 1);
  }
  return 100;
}
}  // namespace

// A slope off by a constant factor converges linearly (its ratio 1 - 1/facteur); the secant
// correction makes it superlinear. The derivative itself ends quadratically: the secant
// replaces it only while the step's curvature misses the change by 0.1 %, at most one
// iteration more here.
TEST(SuiviNewtonTransverse, SecanteRattrapeUnePenteFausse)
{
  struct Cas
  {
    double facteur;
    int maxi_avec;  // iterations allowed with the correction
  };
  const Cas cas[] = {{1., 5}, {0.8, 7}, {1.25, 7}, {2., 8}, {0.6, 8}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.facteur);
    const int sans = Iterations(c.facteur, false), avec = Iterations(c.facteur, true);
    EXPECT_LE(avec, c.maxi_avec);
    if (c.facteur != 1.)
      EXPECT_GT(sans, avec + 2);
    else
      EXPECT_LE(avec, sans + 1);
  }
}

// The residual at alpha: sig - (1 - alpha) sig_start, the start being the first call of the
// solve (at alpha = 1); Debut forgets it.
TEST(SuiviNewtonTransverse, ResiduDesSousIncrements)
{
  SuiviNewtonTransverse suivi;
  suivi.Debut();
  Vecteur sig(2), r(2);
  sig(1) = 10.;
  sig(2) = -4.;
  suivi.Residu(1., sig, r);
  EXPECT_EQ(r(1), 10.);
  EXPECT_EQ(r(2), -4.);
  sig(1) = 3.;
  sig(2) = 1.;
  suivi.Residu(0.25, sig, r);
  EXPECT_DOUBLE_EQ(r(1), 3. - 0.75 * 10.);
  EXPECT_DOUBLE_EQ(r(2), 1. + 0.75 * 4.);
  suivi.Residu(0., sig, r);  // alpha = 0: the root is the start
  EXPECT_DOUBLE_EQ(r(1), 3. - 10.);
  suivi.Debut();
  suivi.Residu(1., sig, r);
  suivi.Residu(0.5, sig, r);
  EXPECT_DOUBLE_EQ(r(1), 1.5);
  EXPECT_DOUBLE_EQ(r(2), 0.5);
}

// Two unknowns: Broyden's update holds the last step's change, and a step with no change of
// x leaves the tangent as it is.
TEST(SuiviNewtonTransverse, DeuxInconnues)
{
  SuiviNewtonTransverse suivi;
  suivi.Debut();
  Mat_pleine A(2, 2, 0.);
  Vecteur x(2), sig(2);
  x(1) = 1.;
  x(2) = 1.;
  sig(1) = 5.;
  sig(2) = 7.;
  A(1, 1) = 100.;
  A(2, 2) = 100.;
  A(1, 2) = A(2, 1) = 10.;
  EXPECT_FALSE(suivi.Corrige(A, x, sig));  // first point: nothing to compare with
  x(1) = 0.99;
  x(2) = 0.98;
  sig(1) = 3.;  // the true change (-2, -3) where A predicts (-1.2, -2.1)
  sig(2) = 4.;
  EXPECT_TRUE(suivi.Corrige(A, x, sig));
  const double dx1 = -0.01, dx2 = -0.02;
  EXPECT_NEAR(A(1, 1) * dx1 + A(1, 2) * dx2, -2., 1e-12);
  EXPECT_NEAR(A(2, 1) * dx1 + A(2, 2) * dx2, -3., 1e-12);
  Mat_pleine B(A);
  EXPECT_FALSE(suivi.Corrige(A, x, sig));  // the same point again
  EXPECT_EQ(A(1, 1), B(1, 1));
  EXPECT_EQ(A(2, 1), B(2, 1));
}
