// First computations and first objects of the pentahedron kinds, each in a process of its
// own (each case uses a kind no other case of this file has built or computed): a first
// implicit computation that fails at its third point must not leave the later points
// without their second strain variation; the prototype of a kind holds no data.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "BoucleImpliciteGenerale.h"
#include "KvTestSupport.h"
#include "PentaEssai.h"

namespace {


struct CasPenta
{
  const char* genre;  // a kind used by no other case
  Enum_type_deformation type;
};

class PentaApresUnEchec : public ::testing::TestWithParam<CasPenta>
{
};

TEST_P(PentaApresUnEchec, LaTangenteResteExacte)
{
  // the loop that uses the second variations (the dense kernel needs none)
  const kvtest::BoucleImpliciteGenerale generale;
  const pentatest::M3 F = {{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, 0.06, 1.03}}};
  pentatest::Element1 e(pentatest::Genre_nom(GetParam().genre), pentatest::Courbe, GetParam().type);
  ASSERT_TRUE(e.el);
  ASSERT_FALSE(e.el->doCoMemb().d2_epsBB_complet) << "the kind has already computed in this program";
  // the second variations are sized by the kind's first implicit computation only
  EXPECT_EQ(e.el->doCoMemb().d2_epsBB.Taille(), 0);
  e.Deforme(F);
  e.loi.echec_a_l_appel = 3;
  KV_EXPECT_EXCEPTION(e.el->Calcul_implicit(e.pa), ErrNonConvergence_loiDeComportement,
                      "\n erreur de loi de comportement element= 1");
  EXPECT_EQ(e.loi.appels, 3);
  EXPECT_EQ(e.el->doCoMemb().d2_epsBB.Taille(), e.el->Nombres()->nbi);
  EXPECT_FALSE(e.el->doCoMemb().d2_epsBB_complet);
  EXPECT_LT(pentatest::EcartTangente(*e.el, e.pa, [&e](int r, int i, double h) { e.Bouge(r, i, h); }), 1e-6);
  EXPECT_TRUE(e.el->doCoMemb().d2_epsBB_complet);
}

INSTANTIATE_TEST_SUITE_P(Pentaedres, PentaApresUnEchec,
                         ::testing::Values(CasPenta{"PentaL_cm6pti", DEFORMATION_STANDART},
                                           CasPenta{"PentaQ_cm9pti", DEFORMATION_LOGARITHMIQUE},
                                           CasPenta{"PentaQComp", DEFORMATION_STANDART}),
                         [](const ::testing::TestParamInfo<CasPenta>& i) {
                           return std::string(i.param.genre) +
                                  (i.param.type == DEFORMATION_STANDART ? "_standart" : "_logarithmique");
                         });

// PentaQComp_cm12pti is built by no other case of this file.
TEST(PentaPremiereInstance, LePrototypeEstVide)
{
  Element& proto = *pentatest::Prototypes()[10];
  ASSERT_EQ(std::string(typeid(proto).name()), std::string(typeid(PentaQComp_cm12pti).name()));
  EXPECT_EQ(PentaQComp_cm12pti::uneFois.nbelem_in_Prog, 1);
  EXPECT_EQ(PentaQComp_cm12pti::doCoPenta, nullptr);
  EXPECT_EQ(dynamic_cast<PentaMemb&>(proto).Nombres(), nullptr);
  KV_EXPECT_STOP(proto.LectureDonneesParticulieres(nullptr, nullptr),
                 "est le prototype de son genre, sans donnees: il ne peut lire ses noeuds");
  KV_EXPECT_STOP(PentaQComp_cm12pti copie(static_cast<PentaQComp_cm12pti&>(proto)),
                 "\n **** erreur pour l'element PentaQComp_cm12pti, le constructeur de copie ne doit pas etre utilise");
  {
    PentaQComp_cm12pti complet(1, 5);
    EXPECT_NE(PentaQComp_cm12pti::doCoPenta, nullptr);
    EXPECT_EQ(PentaQComp_cm12pti::uneFois.nbelem_in_Prog, 2);
    EXPECT_EQ(complet.doCoMemb().elemGeom->Nbi(), 12);
    EXPECT_EQ(complet.doCoMemb().elemGeomHourglass, nullptr);
    PentaQComp_cm12pti copie(complet);
    EXPECT_EQ(PentaQComp_cm12pti::uneFois.nbelem_in_Prog, 3);
    EXPECT_EQ(&copie.doCoMemb(), &complet.doCoMemb());
  }
  // the prototype still counts: the data stays
  EXPECT_EQ(PentaQComp_cm12pti::uneFois.nbelem_in_Prog, 1);
  EXPECT_NE(PentaQComp_cm12pti::doCoPenta, nullptr);
}

}  // namespace
