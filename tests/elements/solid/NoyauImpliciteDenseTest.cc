// The dense kernel of the implicit loop against the general loop: the same residual to the
// last bit (the same stress and the same contraction), the same tangent to round-off, for
// every hexahedron kind, on a distorted body under a large, non-homogeneous deformation;
// and the kernel's tangent against central differences of the residual.

#include <gtest/gtest.h>

#include <cmath>

#include "BoucleImpliciteGenerale.h"
#include "HexaEssai.h"

namespace {

using namespace hexatest;

// A stretch with shear and rotation, then a few nodes moved on their own.
void Deformation_essai(Element1& e)
{
  const M3 F = {{{1.12, 0.08, -0.05}, {-0.06, 0.93, 0.11}, {0.04, -0.07, 1.05}}};
  e.Deforme(F);
  const int n = static_cast<int>(e.noeuds.size());
  for (int r = 1; r <= n; r += 3) e.Bouge(r, 1 + r % 3, 0.013 * r / n);
}

class NoyauDense : public ::testing::TestWithParam<Genre>
{
 protected:
  void SetUp() override { Dimension3(); }
};

TEST_P(NoyauDense, MemeResiduMemeTangenteQueLaBoucleGenerale)
{
  Element1 e(GetParam(), Distordu);
  ASSERT_NE(e.el, nullptr);
  Deformation_essai(e);
  // the first computation stores the metric at 0 and t: both loops then start alike
  kvtest::Calcule_implicite(*e.el, e.pa, false);
  const kvtest::ResiduTangente general = kvtest::Calcule_implicite(*e.el, e.pa, false);
  const kvtest::ResiduTangente dense = kvtest::Calcule_implicite(*e.el, e.pa, true);
  EXPECT_LT(kvtest::Ecart_dense_general(general, dense), 1e-13);
  // the stress of the points is the law's, whichever loop
  const TenseurHH& s = e.el->Pt_integ_meca()(1).SigHH_const();
  EXPECT_GT(std::fabs(s(1, 1)), 1.);
}

INSTANTIATE_TEST_SUITE_P(Hexaedres, NoyauDense, ::testing::ValuesIn(Genres_constructibles()),
                         [](const ::testing::TestParamInfo<Genre>& i) { return std::string(i.param.nom); });

TEST(NoyauDenseTangente, EgaleLesDifferencesCentreesDuResidu)
{
  Dimension3();
  for (int g : {0, 4})
  {
    Element1 e(Genres()[g], Distordu);
    ASSERT_NE(e.el, nullptr);
    const M3 F = {{{1.1, 0.05, 0.}, {-0.04, 0.95, 0.08}, {0.02, 0., 1.07}}};
    EXPECT_LT(EcartTangente(e, F), 1e-6) << Genres()[g].nom;
  }
}

}  // namespace
