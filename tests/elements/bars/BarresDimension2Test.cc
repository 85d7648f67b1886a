// The bars in a 2D problem, in a process of their own: the straight kinds take X1, X2 per
// node and the stress components SIG11, SIG22, SIG12 (the quadratic one too, although its
// prototype was built first); before any step of a kind its elements show their banner
// only and refuse point values; the axisymmetric kinds are not possible, and their
// construction stops the run, their prototype's does not.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "elements/bars/Biel_axi.h"
#include "elements/bars/Biel_axiQ.h"
#include "elements/bars/Biellette.h"
#include "elements/bars/BielletteQ.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ParaGlob.h"

namespace {

TEST(BarresDimension2, DdlEtGenresPossibles)
{
  ParaGlob para(2);
  Biellette proto;
  BielletteQ proto_q;
  Biel_axi proto_a;
  Biel_axiQ proto_aq;
  for (const Element::NouvelleTypeElement& t : Element::listTypeElement()) {
    if (t.id_geom == SEG_AXI) {
      EXPECT_FALSE(t.el->Element_possible());
    }
  }
  std::unique_ptr<Element> b(Element::Choix_element(1, 1, POUT, BIE1, MECA_SOLIDE_DEFORMABLE, ""));
  const BielMemb& bm = dynamic_cast<const BielMemb&>(*b);
  const DdlElement& t = bm.TableauDdl();
  ASSERT_EQ(t.NbDdl(), 4);
  for (int n = 1; n <= 2; n++) {
    EXPECT_EQ(t(n, 1), X1);
    EXPECT_EQ(t(n, 2), X2);
  }
  const DdlElement& s = bm.doCoBiel().tabDdlSig;
  ASSERT_EQ(s.NbDdl(), 6);
  EXPECT_EQ(s(1, 1), SIG11);
  EXPECT_EQ(s(1, 2), SIG22);
  EXPECT_EQ(s(1, 3), SIG12);
  std::unique_ptr<Element> q(Element::Choix_element(1, 2, POUT, BIE2, MECA_SOLIDE_DEFORMABLE, ""));
  EXPECT_EQ(dynamic_cast<const BielMemb&>(*q).TableauDdl().NbDdl(), 6);

  // before any step of the kind: the banner alone, and no point values
  std::ostringstream sort;
  Tableau<std::string> tab;
  b->AfficheVarDual(sort, tab);
  EXPECT_EQ(sort.str(), "\n" + std::string(66, '*') + "\n Element bielette (2 noeuds 1 point d'integration) \n" +
                            std::string(66, '*'));
  List_io<Ddl_enum_etendu> ddl;
  KV_EXPECT_STOP(b->Valeur_a_diff_temps(true, TEMPS_tdt, ddl, 1),
                 "\n warning: les grandeurs ne sont pas calculees : il faudrait au moins un pas de calcul"
                 " pour inialiser les conteneurs des tenseurs  resultats ");
  // a position table of a size other than 1 to 3 is left as it is
  Tableau<Coordonnee> quatre(4, Coordonnee(7., 7.));
  b->Point_physique(Coordonnee(0.), quatre);
  for (int i = 1; i <= 4; i++) EXPECT_EQ(quatre(i)(1), 7.);

  KV_EXPECT_STOP(delete Element::Choix_element(1, 3, SEG_AXI, BIE1, MECA_SOLIDE_DEFORMABLE, ""), "");
  para.Change_niveau_impression(7);
  KV_EXPECT_STOP(Biel_axiQ second, "\nATTENTION -> dimension 2, pas de definition d'elements triangle Biel_axiQ ");
}

}  // namespace
