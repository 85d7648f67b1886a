// Changes of frame and rank computations on dense matrices.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "KvTestSupport.h"
#include "Resolin/ErrResolve_system_lineaire.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/CoordonneeH.h"
#include "geometry/MathUtil2.h"

namespace {

// Values are listed row by row and entries without a value stay 0. The list may hold at most n * n
// values, since one more would ask for row n + 1.
Mat_pleine Matrice(int n, std::initializer_list<double> valeurs)
{
  Mat_pleine m(n, n, 0.);
  int k = 0;
  for (double x : valeurs)
  {
    // Indices start at 1 and the column runs fastest: with n = 3, k = 5 gives row 5 / 3 + 1 = 2
    // and column 5 % 3 + 1 = 3.
    m(k / n + 1, k % n + 1) = x;
    ++k;
  }
  return m;
}

TEST(ChangementDeBase, CurvilinearFrameOfASurfacePoint)
{
  ParaGlob para(3);
  const Mat_pleine gamma = Matrice(2, {2., 0., 0., 1.});
  const BaseB g;
  BaseB betaB(3, 3), res(3, 3);
  BaseH gammaH(3, 3);
  g.ChangeBase_curviligne(gamma, betaB, gammaH, res);
  EXPECT_EQ(res(1), CoordonneeB(2., 0., 0.));
  EXPECT_EQ(res(2), CoordonneeB(0., 1., 0.));
  // The normal is not brought to unit length: (2, 0, 0) x (0, 1, 0) = (0, 0, 2).
  EXPECT_EQ(res(3), CoordonneeB(0., 0., 2.));
  EXPECT_EQ(betaB(1), CoordonneeB(0.5, 0., 0.));
  EXPECT_EQ(betaB(2), CoordonneeB(0., 1., 0.));
  EXPECT_EQ(betaB(3), CoordonneeB(0., 0., 0.));
  EXPECT_EQ(gammaH(1), CoordonneeH(2., 0., 0.));
  EXPECT_EQ(gammaH(3), CoordonneeH(0., 0., 0.));
  EXPECT_EQ(res.Coordo(3), Coordonnee(0., 0., 2.));

  const BaseH gH(3);
  BaseH resH(3, 3);
  gH.ChangeBase_curviligne(gamma, betaB, gammaH, resH);
  // The contravariant vectors combine through the inverse of gamma: the first is halved where its
  // covariant twin was doubled, and the normal becomes (0.5, 0, 0) x (0, 1, 0) = (0, 0, 0.5).
  EXPECT_EQ(resH(1), CoordonneeH(0.5, 0., 0.));
  EXPECT_EQ(resH(2), CoordonneeH(0., 1., 0.));
  EXPECT_EQ(resH(3), CoordonneeH(0., 0., 0.5));
}

// A surface base that is not orthogonal, not in a coordinate plane, with general passage
// matrices: the new vectors are the combinations sum_n gamma(n, a) g_n, betaB holds the
// columns of the inverse of gamma and gammaH its rows (with zero third components), and
// the third new vector is the cross product of the first two; with 2-vector bases betaB and
// gammaH are filled the same way.
TEST(ChangementDeBase, CurvilinearFrameOfASkewSurfaceBase)
{
  ParaGlob para(3);
  BaseB g(3, 3);
  const double v[2][3] = {{1., 0.2, 0.3}, {0.1, 0.8, 0.6}};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) g.CoordoB(i)(j) = v[i - 1][j - 1];
  struct Cas { double g11, g12, g21, g22; int nb; };
  // The determinants are 1.155, -0.79 and 1, so each gamma can be inverted; the negative one also
  // reverses the normal.
  const Cas cas[] = {{0.9, -0.3, 0.25, 1.2, 3}, {-0.4, 1.1, 0.7, 0.05, 2}, {2., 0., 0., 0.5, 3}};
  for (const Cas& c : cas)
  {
    const Mat_pleine gamma = Matrice(2, {c.g11, c.g12, c.g21, c.g22});
    BaseB betaB(3, c.nb), res(3, 3);
    BaseH gammaH(3, c.nb);
    for (int i = 1; i <= c.nb; ++i)
      for (int j = 1; j <= 3; ++j)
      {
        // No expected value is 7, so a component that the method leaves unwritten, such as a third
        // one that must be 0, is noticed.
        betaB.CoordoB(i)(j) = 7.;
        gammaH.CoordoH(i)(j) = 7.;
      }
    g.ChangeBase_curviligne(gamma, betaB, gammaH, res);
    // Index a picks a column of gamma: in the first case res(1)(1) = 0.9 * 1 + 0.25 * 0.1 = 0.925,
    // while its first row would give 0.87.
    for (int a = 1; a <= 2; ++a)
      for (int j = 1; j <= 3; ++j)
        EXPECT_NEAR(res(a)(j), gamma(1, a) * v[0][j - 1] + gamma(2, a) * v[1][j - 1], 1e-15) << a << j;
    const CoordonneeB& r1 = res(1);
    const CoordonneeB& r2 = res(2);
    const double n[3] = {r1(2) * r2(3) - r1(3) * r2(2), r1(3) * r2(1) - r1(1) * r2(3), r1(1) * r2(2) - r1(2) * r2(1)};
    for (int j = 1; j <= 3; ++j)
    {
      EXPECT_NEAR(res(3)(j), n[j - 1], 1e-15) << j;
      EXPECT_EQ(res.Coordo(3)(j), res(3)(j));
    }
    // betaB(i)(j) = inverse(j, i): sum_j gamma(k, j) betaB(i)(j) = delta_ki
    for (int i = 1; i <= 2; ++i)
      for (int k = 1; k <= 2; ++k)
      {
        // Multiplying back by gamma spares computing the inverse here: in the last case
        // betaB(1)(1) = 0.5 and 2 * 0.5 = 1. The rounding of the inversion needs a tolerance,
        // whereas gammaH is compared exactly.
        const double s = gamma(k, 1) * betaB(i)(1) + gamma(k, 2) * betaB(i)(2);
        EXPECT_NEAR(s, i == k ? 1. : 0., 1e-14) << i << k;
        EXPECT_EQ(gammaH(k)(i), gamma(k, i));
      }
    for (int i = 1; i <= 2; ++i)
    {
      EXPECT_EQ(betaB(i)(3), 0.);
      EXPECT_EQ(gammaH(i)(3), 0.);
    }
    if (c.nb == 3)
    {
      EXPECT_EQ(betaB(3), CoordonneeB(0., 0., 0.));
      EXPECT_EQ(gammaH(3), CoordonneeH(0., 0., 0.));
    }
  }
}

TEST(ChangementDeBase, CurvilinearFrameRefusals)
{
  ParaGlob para(3);
  BaseB betaB(3, 3), res(3, 3);
  BaseH gammaH(3, 3);
  KV_EXPECT_STOP(BaseB(2).ChangeBase_curviligne(Matrice(2, {1., 0., 0., 1.}), betaB, gammaH, res),
                 "\n erreur, la methode n'est pour l'instant utilisable que pour la dimension 3 ");
  // The default base gets past the dimension check that stops BaseB(2), so the 3x3 gamma reaches
  // its own check.
  KV_EXPECT_STOP(BaseB().ChangeBase_curviligne(Matrice(3, {1., 0., 0., 0., 1., 0., 0., 0., 1.}), betaB, gammaH, res),
                 "\n erreur, la matrice de passage gamma de nombre de ligne : 3,  et de nombre de colonne  3 doit avoir une dimension 2x2");
  // a singular passage matrix: the linear-solve exception passes through
  bool leve = false;
  kvtest::CaptureCout([&] {
    try
    {
      // The determinant is 1 * 4 - 2 * 2 = 0. The exception is caught inside the lambda, so it
      // does not cross the output capture.
      BaseB().ChangeBase_curviligne(Matrice(2, {1., 2., 2., 4.}), betaB, gammaH, res);
    }
    catch (ErrResolve_system_lineaire& e)
    {
      leve = (e.cas == 1);
    }
  });
  EXPECT_TRUE(leve);
}

TEST(ChangementDeBase, PointsInANewBasis)
{
  CoordonneeB ap(2);
  MathUtil2::ChBase(CoordonneeB(1., 2.), Matrice(2, {1., 0., 0., 1.}), ap);
  EXPECT_EQ(ap, CoordonneeB(1., 2.));
  CoordonneeH hp(3);
  // The matrix multiplies the point as a column: its first row (0, 1, 0) picks 2. The transpose
  // would give (3, 1, 2), so this matrix tells the two conventions apart.
  MathUtil2::ChBase(CoordonneeH(1., 2., 3.), Matrice(3, {0., 1., 0., 0., 0., 1., 1., 0., 0.}), hp);
  EXPECT_EQ(hp, CoordonneeH(2., 3., 1.));
  KV_EXPECT_STOP(MathUtil2::ChBase(CoordonneeB(1., 2., 3.), Matrice(2, {1., 0., 0., 1.}), ap),
                 "\nErreur : matrice beta n'a pas les memes dimensions beta.Nb_ligne():  2 et beta.Nb_colonne(): 2 que le vecteur de dim: 3");
}

TEST(ChangementDeBase, RankOfASingularMatrix)
{
  struct Cas { Mat_pleine m; int rang; };
  // Entries as small as 1e-12 count as zero, hence rank 0 for the second matrix. The method
  // presumes a singular matrix, so even the identity yields 2.
  const Cas cas[] = {{Matrice(3, {0, 0, 0, 0, 0, 0, 0, 0, 0}), 0},
                     {Matrice(3, {1e-13, 0, 0, 0, -1e-12, 0, 0, 0, 0}), 0},
                     {Matrice(3, {1, 2, 3, 2, 4, 6, 3, 6, 9}), 1},
                     {Matrice(3, {1, 0, 0, 0, 1, 0, 0, 0, 0}), 2},
                     {Matrice(3, {1, 0, 0, 0, 1, 0, 0, 0, 1}), 2}};
  for (const Cas& c : cas)
  {
    // The reduction overwrites its argument, so it works on a copy of the constant case.
    Mat_pleine b(c.m);
    EXPECT_EQ(MathUtil2::CalculRangMatrice3x3Singuliere(b), c.rang);
  }
  // the reduced form: the largest entry's row, scaled, comes first
  Mat_pleine b = Matrice(3, {1, 2, 3, 2, 4, 6, 3, 6, 9});
  MathUtil2::CalculRangMatrice3x3Singuliere(b);
  // The largest entry, 9, is in row 3, and (3, 6, 9) / 9 = (1/3, 2/3, 1) becomes the first row.
  EXPECT_DOUBLE_EQ(b(1, 3), 1.);
  EXPECT_DOUBLE_EQ(b(1, 1), 1. / 3.);
  Mat_pleine petite(2, 2, 0.);
  KV_EXPECT_STOP(MathUtil2::CalculRangMatrice3x3Singuliere(petite),
                 "erreur de dimension: Nb_colonne()= 2, Nb_ligne()= 2 alors que cette methode ne s'applique qu'aux matrices 3x3 ! ");
}

}  // namespace
