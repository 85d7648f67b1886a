/*
 * Exercises the functions that complete a vector V1 with unit vectors normal to it: two of them in
 * 3D, one in 2D. The results come back through arguments that must already have the dimension of
 * V1. They are compared with known vectors or checked through norms and scalar products, and bad
 * input is checked through the text of the stop.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CoordonneesProches.h"
#include "KvTestSupport.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/MathUtil2.h"
#include "geometry/Util.h"

namespace {

TEST(MathUtil2, PlaneBasisIn3D)
{
  Coordonnee V2(3), V3(3);
  MathUtil2::Def_vecteurs_plan(Coordonnee(0., 0., 2.), V2, V3);  // order (3, 1, 2)
  // Only the direction of V1 counts: (0, 0, 2) acts as z, V2 is y, and V3 = z x y = (-1, 0, 0).
  ExpectProche(V2, Coordonnee(0., 1., 0.));
  ExpectProche(V3, Coordonnee(-1., 0., 0.));
  ExpectProche(V3, Util::ProdVec_coor(Coordonnee(0., 0., 1.), V2));  // cyclic: right-handed

  const Coordonnee V1(1., 2., 3.);  // order (3, 2, 1): not cyclic
  MathUtil2::Def_vecteurs_plan(V1, V2, V3);
  const Coordonnee u = V1 / V1.Norme();
  // With this order V3 is the opposite of u x V2, so the basis is left-handed. Callers can count
  // on unit length and orthogonality, not on a fixed orientation.
  ExpectProche(V3, -Util::ProdVec_coor(u, V2));
  EXPECT_NEAR(V2.Norme(), 1., 1e-15);
  EXPECT_NEAR(V3.Norme(), 1., 1e-15);
  EXPECT_NEAR(u * V2, 0., 1e-15);
  EXPECT_NEAR(u * V3, 0., 1e-15);
  EXPECT_NEAR(V2 * V3, 0., 1e-15);
}

TEST(MathUtil2, PlaneBasisForEveryOrderOfMagnitudes)
{
  // one vector per branch of the ordering of the components
  const Coordonnee cas[] = {Coordonnee(3., 2., 1.), Coordonnee(3., 1., 2.), Coordonnee(2., 1., 3.),
                            Coordonnee(1., 2., 3.), Coordonnee(2., 3., 1.), Coordonnee(1., 3., 2.)};
  for (const Coordonnee& V1 : cas)
  {
    CoordonneeH V2(0., 0., 0.), V3(0., 0., 0.);
    const CoordonneeH h(V1(1), V1(2), V1(3));
    MathUtil2::Def_vecteurs_plan(h, V2, V3);
    EXPECT_NEAR(V2.Norme(), 1., 1e-15);
    EXPECT_NEAR(V3.Norme(), 1., 1e-15);
    // h is not normalised: its length is sqrt(14), about 3.74, which scales the rounding error.
    // Hence 1e-14 here and 1e-15 between the unit vectors.
    EXPECT_NEAR(h.ScalHH(V2), 0., 1e-14);
    EXPECT_NEAR(h.ScalHH(V3), 0., 1e-14);
    EXPECT_NEAR(V2.ScalHH(V3), 0., 1e-15);
  }
}

TEST(MathUtil2, QuarterTurnIn2D)
{
  CoordonneeB V2(2);
  MathUtil2::Def_vecteurs_plan(CoordonneeB(3., 4.), V2);
  // (3, 4) has norm 5; a quarter turn gives (-4, 3), and dividing by 5 gives (-0.8, 0.6).
  EXPECT_NEAR(V2(1), -0.8, 1e-15);
  EXPECT_NEAR(V2(2), 0.6, 1e-15);
}

TEST(MathUtil2, Refusals)
{
  // W2 has dimension 2 on purpose: it does not fit as V3 in the 3D form, nor does the 2D form
  // accept it beside a V1 of dimension 3.
  Coordonnee V2(3), V3(3), W2(2);
  KV_EXPECT_STOP(MathUtil2::Def_vecteurs_plan(Coordonnee(0., 0., 0.), V2, V3),
                 "erreur le vecteur V1 a une norme nulle (= 0)  le calcul du plan normal est impossible ! ");
  KV_EXPECT_STOP(MathUtil2::Def_vecteurs_plan(Coordonnee(1., 0., 0.), V2, W2),
                 "erreur de dimension dans les vecteurs, qui devraient etre de dimension 3: V1.Taille()= 3, V2.Dimension()= 3, V3.Dimension()= 2");
  KV_EXPECT_STOP(MathUtil2::Def_vecteurs_plan(Coordonnee(1., 0., 0.), W2),
                 "qui devraient etre de dimension 2: V1.Taille()= 3, V2.Dimension()= 2\n Def_vecteurs_plan(const Coordonnee& V1,...");
}

}  // namespace

#include "frame/ParaGlob.h"

namespace {

TEST(MathUtil2, VerifiedQuietlyAtHighPrintLevels)
{
  ParaGlob para(3);
  para.Change_niveau_impression(9);
  CoordonneeB V2(3), V3(3);
  const std::string sortie =
      kvtest::CaptureCout([&] { MathUtil2::Def_vecteurs_plan(CoordonneeB(-1e-3, 7., 2.5), V2, V3); });
  EXPECT_EQ(sortie, "");
  EXPECT_NEAR(V2.ScalBB(V3), 0., 1e-15);
}

}  // namespace
