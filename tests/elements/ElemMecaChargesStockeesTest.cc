// The element's record of applied loads: created on demand, zeroed before a load
// assembly, kept in the element's restart block.

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ElemMecaEssai.h"
#include "MetOutilsTest.h"
#include "elements/LesChargeExtSurElement.h"
#include "nodes/Noeud.h"

namespace {

using elemtest::HexaEssai;
using elemtest::LoiElasEssai;

class HexaCharge : public HexaEssai
{
 public:
  using HexaEssai::HexaEssai;
  using ElemMeca::Charges_ext_stockees;
  bool A_des_charges() const { return lesChargesExt != nullptr; }
};

using elemtest::Cube;

struct FixtureStockees
{
  std::unique_ptr<ParaGlob> para{ParaGlob::param ? nullptr : std::make_unique<ParaGlob>(3)};
  GeomHexalin ref{8};
  mettest::Noeuds noeuds{mettest::Positions(ref, Cube), mettest::Positions(ref, Cube), mettest::Positions(ref, Cube)};
  LoiElasEssai loi;
};

std::string Ecrit_charges(HexaCharge& e)
{
  std::ostringstream s;
  e.Ecriture_bas_inf(s, 1);
  return s.str();
}

}  // namespace

TEST(ElemMecaChargesStockees, ZeroEtRedemarrage)
{
  FixtureStockees f;
  HexaCharge el(f.noeuds.tab, &f.loi);
  EXPECT_FALSE(el.A_des_charges());
  el.Initialisation_avant_chargement();  // nothing to zero
  EXPECT_FALSE(el.A_des_charges());

  LesChargeExtSurElement& c = el.Charges_ext_stockees();
  EXPECT_EQ(&c, &el.Charges_ext_stockees());  // one record per element
  c.LesPressDir_Change_taille(6);
  (*c.LesPressDir())(2).Change_taille(4, Coordonnee(1. / 3., 2., -5.));
  const std::string texte = Ecrit_charges(el);
  EXPECT_NE(texte.find("\n lesChargesExt 1 \n LesChargeExtSurElement \nPress:  0 F_vol:  0 F_DirFixe:  0 F_Dir: 6 "),
            std::string::npos)
      << texte;

  // read into a fresh element: the record comes back identical
  HexaCharge lu(f.noeuds.tab, &f.loi);
  std::istringstream ent(texte);
  lu.Lecture_bas_inf(ent, &f.noeuds.tab, 1);
  EXPECT_FALSE(ent.fail());
  ASSERT_TRUE(lu.A_des_charges());
  EXPECT_EQ(Ecrit_charges(lu), texte);

  // a flag 0 releases the reader's record
  HexaCharge sans(f.noeuds.tab, &f.loi);
  const std::string texte0 = Ecrit_charges(sans);
  EXPECT_NE(texte0.find("\n lesChargesExt 0 "), std::string::npos);
  std::istringstream ent0(texte0);
  lu.Lecture_bas_inf(ent0, &f.noeuds.tab, 1);
  EXPECT_FALSE(lu.A_des_charges());

  // the zeroing before a load assembly keeps the sizes
  el.Initialisation_avant_chargement();
  ASSERT_EQ((*c.LesPressDir())(2).Taille(), 4);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ((*c.LesPressDir())(2)(p).Norme(), 0.);
}
