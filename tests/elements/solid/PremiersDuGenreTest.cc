// The second strain variation of a kind is computed by its first implicit computation; a
// first computation that fails at its third point must not leave the later points without
// it: the next computation's tangent still equals central differences of the residual.
// Each case starts its kind afresh, as in a new program. Then the first objects
// of a kind (the prototypes) and a kind whose elements are all gone.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "HexaEssai.h"
#include "BoucleImpliciteGenerale.h"
#include "KvTestSupport.h"

namespace {


struct CasHexa
{
  int genre;  // index in Genres(), a kind used by no other case
  Enum_type_deformation type;
};

class ApresUnEchec : public ::testing::TestWithParam<CasHexa>
{
};

TEST_P(ApresUnEchec, LaTangenteResteExacte)
{
  // the loop that uses the second variations (the dense kernel needs none)
  const kvtest::BoucleImpliciteGenerale generale;
  const hexatest::M3 F = {{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, 0.06, 1.03}}};
  hexatest::RepartDeZero(GetParam().genre);
  hexatest::Element1 e(hexatest::Genres()[GetParam().genre], hexatest::Distordu, GetParam().type);
  ASSERT_TRUE(e.el);
  ASSERT_FALSE(e.el->doCoMemb().d2_epsBB_complet) << "the kind has already computed in this program";
  // the second variations are sized by the kind's first implicit computation only
  EXPECT_EQ(e.el->doCoMemb().d2_epsBB.Taille(), 0);
  e.Deforme(F);
  e.loi.echec_a_l_appel = 3;
  KV_EXPECT_EXCEPTION(e.el->Calcul_implicit(e.pa), ErrNonConvergence_loiDeComportement,
                      "\n erreur de loi de comportement element= 1");
  EXPECT_EQ(e.loi.appels, 3);
  EXPECT_EQ(e.el->doCoMemb().d2_epsBB.Taille(), hexatest::Genres()[GetParam().genre].nbi);
  EXPECT_FALSE(e.el->doCoMemb().d2_epsBB_complet);
  EXPECT_LT(hexatest::EcartTangente(e, F), 1e-6);
  EXPECT_TRUE(e.el->doCoMemb().d2_epsBB_complet);
}

INSTANTIATE_TEST_SUITE_P(Hexaedres, ApresUnEchec,
                         ::testing::Values(CasHexa{0, DEFORMATION_STANDART}, CasHexa{2, DEFORMATION_LOGARITHMIQUE},
                                           CasHexa{4, DEFORMATION_STANDART}, CasHexa{6, DEFORMATION_LOGARITHMIQUE}),
                         [](const ::testing::TestParamInfo<CasHexa>& i) {
                           return std::string(hexatest::Genres()[i.param.genre].nom) +
                                  (i.param.type == DEFORMATION_STANDART ? "_standart" : "_logarithmique");
                         });

}  // namespace

namespace {


// The prototypes are the first objects of their kinds: a guarded kind's holds no data and
// counts itself; HexaQ's and HexaQComp's build the kind's data. Hexa_cm1pti and
// HexaQComp_cm1pti are built by no other case of this file.
TEST(PremiereInstance, LePrototypeDUnGenreGardeEstVide)
{
  hexatest::RepartDeZero(1);
  Element& proto = *hexatest::Prototypes()[1];
  ASSERT_EQ(std::string(typeid(proto).name()), std::string(typeid(Hexa_cm1pti).name()));
  EXPECT_EQ(Hexa_cm1pti::uneFois.nbelem_in_Prog, 1);
  EXPECT_EQ(Hexa_cm1pti::doCoHexa, nullptr);
  EXPECT_EQ(dynamic_cast<HexaMemb&>(proto).Nombres(), nullptr);
  EXPECT_NE(HexaQ::doCoHexa, nullptr);
  EXPECT_NE(HexaQComp::doCoHexa, nullptr);
  // it cannot read nodes
  KV_EXPECT_STOP(proto.LectureDonneesParticulieres(nullptr, nullptr),
                 "est le prototype de son genre, sans donnees: il ne peut lire ses noeuds");
  // copying the kind's only object is refused
  KV_EXPECT_STOP(Hexa_cm1pti copie(static_cast<Hexa_cm1pti&>(proto)),
                 "\n **** erreur pour l'element Hexa_cm1pti, le constructeur de copie ne doit pas etre utilise");
  // the next one is complete; copies of it join the kind's data
  {
    Hexa_cm1pti complet(1, 5);
    EXPECT_NE(Hexa_cm1pti::doCoHexa, nullptr);
    EXPECT_EQ(Hexa_cm1pti::uneFois.nbelem_in_Prog, 2);
    Hexa_cm1pti copie(complet);
    EXPECT_EQ(Hexa_cm1pti::uneFois.nbelem_in_Prog, 3);
    EXPECT_EQ(&copie.doCoMemb(), &complet.doCoMemb());
  }
  // the prototype still counts: the data stays
  EXPECT_EQ(Hexa_cm1pti::uneFois.nbelem_in_Prog, 1);
  EXPECT_NE(Hexa_cm1pti::doCoHexa, nullptr);
}

// A guarded kind's prototype that goes gives its place back: the data stays with the
// kind's elements and goes with the last of them; the next object is again a bare
// prototype. HexaQComp_cm1pti is built by no other case of this file.
TEST(PremiereInstance, LePrototypeQuiPartRendSaPlace)
{
  hexatest::RepartDeZero(9);
  ASSERT_EQ(HexaQComp_cm1pti::uneFois.nbelem_in_Prog, 1);
  ASSERT_EQ(HexaQComp_cm1pti::doCoHexa, nullptr);
  {
    HexaQComp_cm1pti complet(1, 5);
    EXPECT_EQ(HexaQComp_cm1pti::uneFois.nbelem_in_Prog, 2);
    hexatest::Prototypes()[9].reset();
    EXPECT_EQ(HexaQComp_cm1pti::uneFois.nbelem_in_Prog, 1);
    EXPECT_NE(HexaQComp_cm1pti::doCoHexa, nullptr);
    EXPECT_EQ(&complet.doCoMemb(), HexaQComp_cm1pti::uneFois.doCoMemb);
  }
  EXPECT_EQ(HexaQComp_cm1pti::uneFois.nbelem_in_Prog, 0);
  EXPECT_EQ(HexaQComp_cm1pti::doCoHexa, nullptr);
  hexatest::Prototypes()[9].reset(new HexaQComp_cm1pti);
  EXPECT_EQ(HexaQComp_cm1pti::uneFois.nbelem_in_Prog, 1);
  EXPECT_EQ(HexaQComp_cm1pti::doCoHexa, nullptr);
  EXPECT_EQ(dynamic_cast<HexaMemb&>(*hexatest::Prototypes()[9]).Nombres(), nullptr);
}

// An unguarded kind whose last element goes releases its data; the next element builds it
// anew, its first-computation flags down again.
TEST(PremiereInstance, UnGenreSansElementRepartDeZero)
{
  hexatest::Prototypes();
  ASSERT_EQ(HexaQComp::uneFois.nbelem_in_Prog, 1);  // the prototype alone
  {
    hexatest::Element1 e(hexatest::Genres()[8], hexatest::Cube);
    e.Deforme(hexatest::Identite());
    e.el->Calcul_implicit(e.pa);
    EXPECT_EQ(HexaQComp::uneFois.CalimpPrem, 1);
  }
  hexatest::Prototypes()[8].reset();  // the last HexaQComp goes
  EXPECT_EQ(HexaQComp::uneFois.nbelem_in_Prog, 0);
  EXPECT_EQ(HexaQComp::doCoHexa, nullptr);
  EXPECT_EQ(HexaQComp::uneFois.CalimpPrem, 0);
  hexatest::Prototypes()[8].reset(new HexaQComp);
  EXPECT_NE(HexaQComp::doCoHexa, nullptr);
  hexatest::Element1 e(hexatest::Genres()[8], hexatest::Cube);
  e.Deforme(hexatest::Identite());
  EXPECT_NEAR(e.el->Calcul_implicit(e.pa).res->Norme(), 0., 1e-12);
}

}  // namespace
