// The second strain variation of a kind is computed by its first implicit computation; a
// first computation that fails at its third point must not leave the later points without
// it: the next computation's tangent still equals central differences of the residual.
// Each case uses a kind that has not computed yet in this program.

#include <gtest/gtest.h>

#include <string>

#include "HexaEssai.h"
#include "KvTestSupport.h"

namespace {

using namespace hexatest;

struct Cas
{
  int genre;  // index in Genres(), a kind used by no other case
  Enum_type_deformation type;
};

class ApresUnEchec : public ::testing::TestWithParam<Cas>
{
};

TEST_P(ApresUnEchec, LaTangenteResteExacte)
{
  const M3 F = {{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, 0.06, 1.03}}};
  Element1 e(Genres()[GetParam().genre], Distordu, GetParam().type);
  ASSERT_TRUE(e.el);
  ASSERT_FALSE(e.el->doCoMemb().d2_epsBB_complet) << "the kind has already computed in this program";
  e.Deforme(F);
  e.loi.echec_a_l_appel = 3;
  KV_EXPECT_EXCEPTION(e.el->Calcul_implicit(e.pa), ErrNonConvergence_loiDeComportement,
                      "\n erreur de loi de comportement element= 1");
  EXPECT_EQ(e.loi.appels, 3);
  EXPECT_FALSE(e.el->doCoMemb().d2_epsBB_complet);
  EXPECT_LT(EcartTangente(e, F), 1e-6);
  EXPECT_TRUE(e.el->doCoMemb().d2_epsBB_complet);
}

INSTANTIATE_TEST_SUITE_P(Hexaedres, ApresUnEchec,
                         ::testing::Values(Cas{0, DEFORMATION_STANDART}, Cas{2, DEFORMATION_LOGARITHMIQUE},
                                           Cas{4, DEFORMATION_STANDART}, Cas{6, DEFORMATION_LOGARITHMIQUE}),
                         [](const ::testing::TestParamInfo<Cas>& i) {
                           return std::string(Genres()[i.param.genre].nom) +
                                  (i.param.type == DEFORMATION_STANDART ? "_standart" : "_logarithmique");
                         });

}  // namespace
