/*
 * Checks the change of basis of second-order tensors, from local components to absolute ones and
 * back. Plan supplies a stretched surface base and its dual for the surface tensors, while the
 * mixed 3D tensors use unit bases.
 */
#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "containers/Tableau.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"

namespace {

// g1 = (1, 0, 0), g2 = (0, 2, 0) in 3D space, and their duals.
struct Plan
{
  BaseB gB;
  BaseH gH;
  // The dual of (0, 2, 0) is (0, 0.5, 0), so that their product is 1.
  Plan() : gB(3, Vecteurs<CoordonneeB>(2.)), gH(3, Vecteurs<CoordonneeH>(0.5)) {}
  template <class C>
  static Tableau<C> Vecteurs(double y)
  {
    Tableau<C> t(2);
    t(1) = C(1., 0., 0.);
    t(2) = C(0., y, 0.);
    return t;
  }
};

TEST(ChangementDeBase, SurfaceTensorToAbsoluteAndBack)
{
  Plan p;
  Tenseur2HH A(1., 3., 2.);
  Tenseur3HH abs;
  // Each component is multiplied by the lengths of its two base vectors: A^22 gives 3 * 2 * 2 = 12
  // and A^12 gives 2 * 1 * 2 = 4.
  A.BaseAbsolue(abs, p.gB);
  EXPECT_EQ(abs(1, 1), 1.);
  EXPECT_EQ(abs(2, 2), 12.);
  EXPECT_EQ(abs(1, 2), 4.);
  EXPECT_EQ(abs(3, 3), 0.);
  Tenseur2HH local;
  abs.Baselocale(local, p.gH);
  EXPECT_EQ(local(1, 1), 1.);
  EXPECT_EQ(local(2, 2), 3.);
  EXPECT_EQ(local(1, 2), 2.);
}

TEST(ChangementDeBase, NonSymmetricSourceKeepsTheValueComputedForTwoOne)
{
  Plan p;
  Tenseur_ns2HH A(0., 0., 5., 1.);  // A^21 = 5, A^12 = 1
  Tenseur2HH sym;
  A.BaseAbsolue(sym, p.gB);
  // 5 * 2 * 1 = 10, where A^12 would have given 2.
  EXPECT_EQ(sym(1, 2), 10.);  // the (2,1) value, computed last
}

TEST(ChangementDeBase, MixedTensorsThroughBothBases)
{
  BaseB gB(3);
  BaseH gH(3);
  Tenseur3BH A(1., 2., 3., 4., 5., 6., 7., 8., 9.);
  Tenseur3BH r;
  A.BaseAbsolue(r, gB, gH);
  EXPECT_TRUE(r == A);  // unit bases change nothing
  Tenseur3HB t;
  A.BaseAbsolue(t, gB, gH);
  EXPECT_EQ(t(1, 3), 3.);
  Tenseur3BH back;
  r.Baselocale(back, gH, gB);
  EXPECT_TRUE(back == A);
}

}  // namespace
