// The bars in the axisymmetric workspace (as a mesh of SEG_AXI elements makes it), in a
// process of their own: each kind's mass has its own directions, two for the axisymmetric
// kinds, three for the straight ones of another mesh.

#include <gtest/gtest.h>

#include "BielEssai.h"

namespace {

using namespace bieltest;

TEST(BarresAxisymetrie, Masse)
{
  Dimension3();
  ParaGlob::Change_en_AxiSymetrie();
  for (const Genre& g : Genres()) Verifie_masse(g);
}

}  // namespace
