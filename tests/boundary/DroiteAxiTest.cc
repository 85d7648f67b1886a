// Lines in an axisymmetric problem: 3D points meet and take normals as in 2D. Each test
// lowers the axisymmetric flag again when it ends.

#include <gtest/gtest.h>

#include "EtatParaGlob.h"
#include "KvTestSupport.h"
#include "PointsProches.h"
#include "boundary/Droite.h"
#include "frame/ParaGlob.h"

using kvtest::PointsProches;

TEST(DroiteAxisymetrie, IntersectionEtNormaleCommeEn2D)
{
  const EtatParaGlob etat;
  ParaGlob para(3);
  ParaGlob::Change_en_AxiSymetrie();
  const Droite d(Coordonnee(0., 0., 0.), Coordonnee(1., 0., 0.));

  Coordonnee M(9., 9., 9.);
  EXPECT_EQ(d.Intersection(Droite(Coordonnee(2., -1., 0.), Coordonnee(0., 1., 0.)), M), 1);
  EXPECT_TRUE(PointsProches(M, Coordonnee(2., 0., 0.), 1e-14));
  // Parallel lines are told as in 2D: 0, where 3D would give -1.
  M = Coordonnee(9., 9., 9.);
  EXPECT_EQ(d.Intersection(Droite(Coordonnee(0., 1., 0.), Coordonnee(1., 0., 0.)), M), 0);
  EXPECT_EQ(M, Coordonnee(9., 9., 9.));

  const Droite e(Coordonnee(1., 1., 0.), Coordonnee(3., 4., 0.));
  EXPECT_TRUE(PointsProches(e.UneNormale(), Coordonnee(-0.8, 0.6, 0.), 1e-14));
}
