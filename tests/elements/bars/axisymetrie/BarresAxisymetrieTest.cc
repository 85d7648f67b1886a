// The axisymmetric bars in the axisymmetric workspace (as a mesh of SEG_AXI elements makes
// it), in a program of their own: the mass has one direction fewer.

#include <gtest/gtest.h>

#include "BielEssai.h"

namespace {

using namespace bieltest;

TEST(BarresAxisymetrie, Masse)
{
  Dimension3();
  ParaGlob::Change_en_AxiSymetrie();
  for (const Genre& g : Genres())
    if (g.axi) Verifie_masse(g);
}

}  // namespace
