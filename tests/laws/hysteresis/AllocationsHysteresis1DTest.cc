// The 1D hysteresis law allocates nothing once warm on a branch without memory event, for
// both resolutions and both computations (with the commit). Counted by the global operator
// new that this folder's test program replaces.

#include <gtest/gtest.h>

#include "Hysteresis1DEssai.h"
#include "NombreAllocations.h"
#include "frame/ParaGlob.h"

TEST(AllocationsHysteresis1D, BrancheSansEvenementSansAllocation)
{
  ParaGlob para(1);
  for (int type : {1, 2})
    for (bool implicite : {false, true})
    {
      SCOPED_TRACE(std::to_string(type) + " " + std::to_string(implicite));
      auto loi = h1d_essai::LoiH1D(1., 1000., 200., " type_de_resolution_ " + std::to_string(type) + " sortie_post_ 1");
      h1d_essai::BarreH1D b(*loi);
      // on a reversed branch, away from its closure
      for (int k = 0; k < 20; ++k)
        b.Increment(0.002, implicite);
      b.Increment(-0.001, implicite);
      EXPECT_EQ(b.Rec().sigma_barre_BH_R.size(), 2u);
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { b.Increment(-0.001, implicite); }), 0);
      EXPECT_EQ(b.Rec().sigma_barre_BH_R.size(), 2u);
    }
}
