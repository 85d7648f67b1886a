// First objects and first computations of the tetrahedron kinds, each in a process of its
// own so that every kind starts fresh: a first implicit computation that fails at a point
// must not leave the later points without their second strain variation; the prototype of
// a kind holds no data and cannot be copied; the first complete element builds the kind's
// data, the next ones join it. Each case uses a kind no other case of this file uses.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "BoucleImpliciteGenerale.h"
#include "KvTestSupport.h"
#include "TetraEssai.h"

namespace {


struct CasTetra
{
  int genre;  // index in Genres(), a kind used by no other case
  Enum_type_deformation type;
};

class TetraApresUnEchec : public ::testing::TestWithParam<CasTetra>
{
};

TEST_P(TetraApresUnEchec, LaTangenteResteExacte)
{
  // the loop that uses the second variations (the dense kernel needs none)
  const kvtest::BoucleImpliciteGenerale generale;
  const tetratest::M3 F = {{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, 0.06, 1.03}}};
  const tetratest::Genre& g = tetratest::Genres()[GetParam().genre];
  tetratest::Element1 e(g, tetratest::Distordu, GetParam().type);
  ASSERT_TRUE(e.el);
  ASSERT_FALSE(e.el->doCoMemb().d2_epsBB_complet) << "the kind has already computed in this program";
  // the second variations are sized by the kind's first implicit computation only
  EXPECT_EQ(e.el->doCoMemb().d2_epsBB.Taille(), 0);
  e.Deforme(F);
  // the one-point kind fails at its only point, the others at their second
  const int echec = g.nbi == 1 ? 1 : 2;
  e.loi.echec_a_l_appel = echec;
  KV_EXPECT_EXCEPTION(e.el->Calcul_implicit(e.pa), ErrNonConvergence_loiDeComportement,
                      "\n erreur de loi de comportement element= 1");
  EXPECT_EQ(e.loi.appels, echec);
  EXPECT_EQ(e.el->doCoMemb().d2_epsBB.Taille(), g.nbi);
  EXPECT_FALSE(e.el->doCoMemb().d2_epsBB_complet);
  EXPECT_LT(tetratest::EcartTangente(e, F), 1e-6);
  EXPECT_TRUE(e.el->doCoMemb().d2_epsBB_complet);
}

INSTANTIATE_TEST_SUITE_P(Tetraedres, TetraApresUnEchec,
                         ::testing::Values(CasTetra{1, DEFORMATION_STANDART}, CasTetra{3, DEFORMATION_LOGARITHMIQUE}),
                         [](const ::testing::TestParamInfo<CasTetra>& i) {
                           return std::string(tetratest::Genres()[i.param.genre].nom) +
                                  (i.param.type == DEFORMATION_STANDART ? "_standart" : "_logarithmique");
                         });

// Every kind keeps its prototype without data; TetraQ_cm1pti is used by no other case.
TEST(PremiereInstance, LePrototypeEstVideLePremierCompletConstruitLesDonnees)
{
  Element& proto = *tetratest::Prototypes()[2];
  ASSERT_EQ(std::string(typeid(proto).name()), std::string(typeid(TetraQ_cm1pti).name()));
  EXPECT_EQ(TetraQ_cm1pti::uneFois.nbelem_in_Prog, 1);
  EXPECT_EQ(TetraQ_cm1pti::doCoTetra, nullptr);
  EXPECT_EQ(dynamic_cast<TetraMemb&>(proto).Nombres(), nullptr);
  KV_EXPECT_STOP(proto.LectureDonneesParticulieres(nullptr, nullptr),
                 "est le prototype de son genre, sans donnees: il ne peut lire ses noeuds");
  KV_EXPECT_STOP(TetraQ_cm1pti copie(static_cast<TetraQ_cm1pti&>(proto)),
                 "\n **** erreur pour l'element TetraQ_cm1pti, le constructeur de copie ne doit pas etre utilise"
                 " pour le premier element !! ");
  {
    TetraQ_cm1pti complet(1, 5);
    ASSERT_NE(TetraQ_cm1pti::doCoTetra, nullptr);
    TetraMemb::DonnComTetra* d = TetraQ_cm1pti::doCoTetra;
    EXPECT_EQ(TetraQ_cm1pti::uneFois.nbelem_in_Prog, 2);
    EXPECT_EQ(d->elemGeom->Nbi(), 1);
    EXPECT_EQ(d->elemGeomEr->Nbi(), 15);
    EXPECT_EQ(d->elemGeomMas->Nbi(), 15);
    ASSERT_NE(d->elemGeomHourglass, nullptr);
    EXPECT_EQ(d->elemGeomHourglass->Nbi(), 4);
    TetraQ_cm1pti second(1, 6);
    EXPECT_EQ(TetraQ_cm1pti::doCoTetra, d);
    TetraQ_cm1pti copie(complet);
    EXPECT_EQ(TetraQ_cm1pti::uneFois.nbelem_in_Prog, 4);
    EXPECT_EQ(&copie.doCoMemb(), d);
  }
  // the prototype still counts: the data stays
  EXPECT_EQ(TetraQ_cm1pti::uneFois.nbelem_in_Prog, 1);
  EXPECT_NE(TetraQ_cm1pti::doCoTetra, nullptr);
}

}  // namespace
