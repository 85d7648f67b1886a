#include <gtest/gtest.h>

#include <cmath>
#include <csignal>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "frame/Handler_signal.h"
#include "frame/Sortie.h"
#include "numerics/VeurPropre.h"

namespace {

Mat_pleine Diagonale(std::initializer_list<double> l)
{
  const int n = static_cast<int>(l.size());
  Mat_pleine a(n, n, 0.);
  int i = 1;
  for (double x : l)
  {
    a(i, i) = x;
    ++i;
  }
  return a;
}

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
