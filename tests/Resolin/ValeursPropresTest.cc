#include <gtest/gtest.h>

#include <cmath>
#include <csignal>

#include "KvTestSupport.h"
#include "MatricesEssai.h"
#include "Resolin/Mat_pleine.h"
#include "frame/Handler_signal.h"
#include "frame/Sortie.h"
#include "numerics/VeurPropre.h"

namespace {

TEST(ValeursPropres, InverseIterationFindsTheSmallestFirst)
{
  Mat_pleine K = Diagonale({1, 1, 1});
  Mat_pleine KG = Diagonale({1, 2, 4});
  const Mat_pleine K0 = K, KG0 = KG;
  Tableau<VeurPropre> tab(3);
  K.V_Propres(KG, tab);
  const double lambda[] = {0.25, 0.5, 1.};
  const int composante[] = {3, 2, 1};
  for (int k = 1; k <= 3; ++k)
  {
    EXPECT_NEAR(tab(k).Val(), lambda[k - 1], 1e-10 * lambda[k - 1]) << k;
    const Vecteur& phi = tab(k).Pv();
    EXPECT_NEAR(KG.vectT_mat_vec(phi, phi), 1., 1e-10) << k;
    EXPECT_NEAR(std::fabs(phi(composante[k - 1])), 1. / std::sqrt(KG(composante[k - 1], composante[k - 1])), 1e-6)
        << k;
  }
  EXPECT_EQ(K, K0);
  EXPECT_EQ(KG, KG0);
}

// An indefinite KG (the geometric stiffness of a structure partly in tension, partly in
// compression): a negative eigenvalue is found like a positive one, its mode normed by
// phi^T KG phi = -1, and the deflation keeps the later modes KG-orthogonal to it.
TEST(ValeursPropres, IndefiniteKGGivesNegativeEigenvalues)
{
  // KG = Q diag(-4, 2, 1) Q^T, Q a rotation; K = I: lambda = -1/4, 1/2, 1, modes Q's columns
  const double c = std::cos(0.3), s = std::sin(0.3), c2 = std::cos(0.7), s2 = std::sin(0.7);
  double q[3][3] = {{c, -s * c2, s * s2}, {s, c * c2, -c * s2}, {0., s2, c2}};
  const double d[3] = {-4., 2., 1.};
  Mat_pleine K = Diagonale({1, 1, 1});
  Mat_pleine KG(3, 3, 0.);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) KG(i + 1, j + 1) += q[i][k] * d[k] * q[j][k];
  Tableau<VeurPropre> tab(3);
  K.V_Propres(KG, tab);
  const double lambda[] = {-0.25, 0.5, 1.};
  for (int m = 1; m <= 3; ++m)
  {
    ASSERT_TRUE(tab(m).Existe_vecteur()) << m;
    EXPECT_NEAR(tab(m).Val(), lambda[m - 1], 1e-9) << m;
    const Vecteur& phi = tab(m).Pv();
    EXPECT_NEAR(KG.vectT_mat_vec(phi, phi), lambda[m - 1] < 0. ? -1. : 1., 1e-9) << m;
    // phi along column m - 1 of Q, scaled by 1/sqrt(|d|)
    double proj = 0.;
    for (int i = 0; i < 3; ++i) proj += phi(i + 1) * q[i][m - 1];
    EXPECT_NEAR(std::fabs(proj), 1. / std::sqrt(std::fabs(d[m - 1])), 1e-6) << m;
    for (int n = 1; n < m; ++n) EXPECT_NEAR(KG.vectT_mat_vec(tab(n).Pv(), phi), 0., 1e-8) << m << " " << n;
  }
}

TEST(ValeursPropres, EmptyTableAndShapeErrors)
{
  Mat_pleine K = Diagonale({1, 1, 1});
  Mat_pleine KG = Diagonale({1, 2});
  Tableau<VeurPropre> vide;
  Mat_pleine KG3 = Diagonale({1, 2, 4});
  EXPECT_EQ(&K.V_Propres(KG3, vide), &vide);
  KV_EXPECT_STOP(K.V_Propres(KG, vide), "\n les matrices doivent être carrés !! \nMat_abstraite::V_Propres(... \n KG CxL  2 x 2 (*this) CxL : 3 x 3\n");
  Mat_pleine R(3, 2, 0.);
  KV_EXPECT_STOP(R.V_Propres(KG3, vide), " (*this) CxL : 2 x 3\n");
}

TEST(ValeursPropres, APairThatDoesNotSettleIsReported)
{
  // K = diag(1, -1.0001), KG = I: two eigenvalues of nearly equal magnitude and
  // opposite signs make the Rayleigh quotient swing for far more than 500 iterations
  Mat_pleine K = Diagonale({1, -1.0001});
  Mat_pleine KG = Diagonale({1, 1});
  Tableau<VeurPropre> tab(2);
  tab(2) = VeurPropre(7., Vecteur(2, 3.));
  const std::string s = kvtest::CaptureCout([&] { K.V_Propres(KG, tab); });
  EXPECT_NE(s.find(" \n PB dans le calcul de la valeur propre nb = 1 Mat_abstraite::V_Propres(.. \n  lambda = "),
            std::string::npos)
      << s;
  EXPECT_EQ(tab(2).Val(), 7.);
}

// The inverse iteration polls the recorded interrupts: a SIGINT stops it at once through
// the requested stop, the table as it was.
TEST(ValeursPropres, ARecordedInterruptStopsTheIteration)
{
  Mat_pleine K = Diagonale({4, 2, 1});
  Mat_pleine KG = Diagonale({1, 1, 1});
  Tableau<VeurPropre> tab(2);
  tab(1) = VeurPropre(7., Vecteur(3, 3.));
  Handler_signal(SIGINT);
  bool arrete = false;
  kvtest::CaptureCout([&] {
    try
    {
      K.V_Propres(KG, tab);
    }
    catch (ErrSortieFinale&)
    {
      arrete = true;
    }
  });
  EXPECT_TRUE(arrete);
  EXPECT_FALSE(Signal_en_attente());
  EXPECT_EQ(tab(1).Val(), 7.);
}

}  // namespace
