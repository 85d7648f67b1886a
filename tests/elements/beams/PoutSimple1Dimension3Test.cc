// The plane beam in a 3D problem, in a process of its own: the factory cannot make it,
// and its prototype only warns (above print level 6) and builds nothing.

#include <gtest/gtest.h>

#include <string>

#include "KvTestSupport.h"
#include "elements/beams/PoutSimple1.h"
#include "frame/ParaGlob.h"

namespace {

TEST(PoutSimple1Dimension3, AucuneCreation)
{
  ParaGlob para(3);
  EXPECT_FALSE(PoutSimple1::construcElementPoutSimple1.Element_possible());
  ParaGlob::param->Change_niveau_impression(7);
  const std::string sortie = kvtest::CaptureCout([] { PoutSimple1 prototype; });
  ParaGlob::param->Change_niveau_impression(2);
  EXPECT_EQ(sortie, "\n attention !!, l'element PoutSimple1 n'est pas utilisable car \nseul la dimension 2 "
                    "est acceptable pour cet element \n");
  PoutSimple1 prototype;
  EXPECT_EQ(prototype.Pt_integ_meca().NbPti(), 0);
}

}  // namespace
