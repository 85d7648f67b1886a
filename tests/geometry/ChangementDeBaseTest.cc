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

Mat_pleine Matrice(int n, std::initializer_list<double> valeurs)
{
  Mat_pleine m(n, n, 0.);
  int k = 0;
  for (double x : valeurs)
  {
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
  EXPECT_EQ(resH(1), CoordonneeH(0.5, 0., 0.));
  EXPECT_EQ(resH(2), CoordonneeH(0., 1., 0.));
  EXPECT_EQ(resH(3), CoordonneeH(0., 0., 0.5));
}

TEST(ChangementDeBase, CurvilinearFrameRefusals)
{
  ParaGlob para(3);
  BaseB betaB(3, 3), res(3, 3);
  BaseH gammaH(3, 3);
  KV_EXPECT_STOP(BaseB(2).ChangeBase_curviligne(Matrice(2, {1., 0., 0., 1.}), betaB, gammaH, res),
                 "\n erreur, la methode n'est pour l'instant utilisable que pour la dimension 3 ");
  KV_EXPECT_STOP(BaseB().ChangeBase_curviligne(Matrice(3, {1., 0., 0., 0., 1., 0., 0., 0., 1.}), betaB, gammaH, res),
                 "\n erreur, la matrice de passage gamma de nombre de ligne : 3,  et de nombre de colonne  3 doit avoir une dimension 2x2");
  // a singular passage matrix: the linear-solve exception passes through
  bool leve = false;
  kvtest::CaptureCout([&] {
    try
    {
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
  MathUtil2::ChBase(CoordonneeH(1., 2., 3.), Matrice(3, {0., 1., 0., 0., 0., 1., 1., 0., 0.}), hp);
  EXPECT_EQ(hp, CoordonneeH(2., 3., 1.));
  KV_EXPECT_STOP(MathUtil2::ChBase(CoordonneeB(1., 2., 3.), Matrice(2, {1., 0., 0., 1.}), ap),
                 "\nErreur : matrice beta n'a pas les memes dimensions beta.Nb_ligne():  2 et beta.Nb_colonne(): 2 que le vecteur de dim: 3");
}

TEST(ChangementDeBase, RankOfASingularMatrix)
{
  struct Cas { Mat_pleine m; int rang; };
  const Cas cas[] = {{Matrice(3, {0, 0, 0, 0, 0, 0, 0, 0, 0}), 0},
                     {Matrice(3, {1e-13, 0, 0, 0, -1e-12, 0, 0, 0, 0}), 0},
                     {Matrice(3, {1, 2, 3, 2, 4, 6, 3, 6, 9}), 1},
                     {Matrice(3, {1, 0, 0, 0, 1, 0, 0, 0, 0}), 2},
                     {Matrice(3, {1, 0, 0, 0, 1, 0, 0, 0, 1}), 2}};
  for (const Cas& c : cas)
  {
    Mat_pleine b(c.m);
    EXPECT_EQ(MathUtil2::CalculRangMatrice3x3Singuliere(b), c.rang);
  }
  // the reduced form: the largest entry's row, scaled, comes first
  Mat_pleine b = Matrice(3, {1, 2, 3, 2, 4, 6, 3, 6, 9});
  MathUtil2::CalculRangMatrice3x3Singuliere(b);
  EXPECT_DOUBLE_EQ(b(1, 3), 1.);
  EXPECT_DOUBLE_EQ(b(1, 1), 1. / 3.);
  Mat_pleine petite(2, 2, 0.);
  KV_EXPECT_STOP(MathUtil2::CalculRangMatrice3x3Singuliere(petite),
                 "erreur de dimension: Nb_colonne()= 2, Nb_ligne()= 2 alors que cette methode ne s'applique qu'aux matrices 3x3 ! ");
}

}  // namespace
