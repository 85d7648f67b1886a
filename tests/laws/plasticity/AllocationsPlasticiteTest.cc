// No heap allocation per point once warm: the explicit and implicit entries of the three
// Prandtl-Reuss laws on the plastic branch.

#include <gtest/gtest.h>

#include "NombreAllocations.h"
#include "PlasticiteEssai.h"
#include "laws/plasticity/Prandtl_Reuss.h"
#include "laws/plasticity/Prandtl_Reuss1D.h"
#include "laws/plasticity/Prandtl_Reuss2D_D.h"

namespace {


}  // namespace

// TdtversT is never called here and the points never move, so repeated calls work on one fixed
// strain step from a virgin record.
TEST(AllocationsPlasticite, RetourSansAllocation)
{
  const kvtest::Mat3 G = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  // A stretch of 1.2 % is far past yield, which starts near 800 / 210000 = 0.0038 in uniaxial
  // strain.
  const kvtest::Mat3 g = {{{1.012, 0.003, 0}, {0, 0.995, 0.002}, {0, 0, 0.996}}};
  LoiAuPoint<Prandtl_Reuss> l3;
  kvtest::PointMetriqueEssai p3(G, g);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::DSigmaLoi(l3.loi, p3); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::SigmaLoi(l3.loi, p3, p3.sigHH); }), 0);
  // Proves the plastic branch was taken; an elastic step would leave this sum at 0 and the two
  // counts above would say nothing about the return.
  EXPECT_GT(l3.rec->Deformation_plastique() + dynamic_cast<Prandtl_Reuss::SaveResulPrandtl_Reuss&>(*l3.rec).epsilon_barre, 0.);

  LoiAuPoint<Prandtl_Reuss1D> l1;
  // Elastic trial about 210000 x 0.012 = 2520, against a yield stress of 800.
  kvtest::PointMetriqueEssaiN<1> p1({{{1.}}}, {{{1.012}}});
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::DSigmaLoi(l1.loi, p1); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::SigmaLoi(l1.loi, p1, p1.sigHH); }), 0);

  LoiAuPoint<Prandtl_Reuss2D_D> l2;
  kvtest::PointMetriqueEssaiN<2> p2({{{1., 0.}, {0., 1.}}}, {{{1.012, 0.}, {0.003, 0.995}}});
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::DSigmaLoi(l2.loi, p2); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::SigmaLoi(l2.loi, p2, p2.sigHH); }), 0);
}
