// Restart record of the SFE shells: written, then read back into a fresh element of the
// kind, it gives the same state and leaves the stream on the next item.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "SfePatchEssai.h"
#include "kinematics/DeformationSfe1.h"

using namespace sfepatch;

namespace {

std::string Ecrit(SfeMembT& el, int cas)
{
  std::ostringstream s;
  el.Ecriture_base_info(s, cas);
  s << " suite ";
  return s.str();
}

// Reads texte into el, then the word that follows the record.
std::string Lit(SfeMembT& el, const std::string& texte, Tableau<Noeud*>& tab, int cas)
{
  std::istringstream l(texte);
  el.Lecture_base_info(l, &tab, cas);
  std::string suivant;
  l >> suivant;
  return suivant;
}

}  // namespace

// A full record with own edge conditions and an element thickness, read into an element
// that still uses the kind's tables: the same thickness to the last digit, its own tables
// with the same conditions, and the next item read at its place.
TEST(SfeBaseInfo, RecordCompletAllerRetour)
{
  sfepatch::Patch<TriaSfe3> a(Positions(), 0.1, 1), b(Positions(), 0.5, 2);
  const double h0 = 0.1 / 3., ht = 0.011, htdt = 0.012;
  *a.el->Donnees_specif().epais = Epai(h0, ht, htdt);
  a.el->DefCondLim(TANGENTE_CL, Coordonnee3(0.1, 0.2, 0.3), 2);
  const std::string texte = Ecrit(*a.el, 1);
  EXPECT_NE(texte.find(" CL=  1 "), std::string::npos) << texte;
  ASSERT_TRUE(b.el->CondLim_partagees());
  EXPECT_EQ(Lit(*b.el, texte, b.tab, 1), "suite");
  const Epai& e = *b.el->Donnees_specif().epais;
  EXPECT_EQ(e.epaisseur0, h0);
  EXPECT_EQ(e.epaisseur_t, ht);
  EXPECT_EQ(e.epaisseur_tdt, htdt);
  EXPECT_EQ(b.el->DefSfe().Epaisseur()->epaisseur_tdt, htdt);
  EXPECT_FALSE(b.el->CondLim_partagees());
  for (int k = 1; k <= 3; k++) EXPECT_EQ(b.el->TabTypeCL()(k), k == 2 ? TANGENTE_CL : RIEN_TYPE_CL);
  EXPECT_EQ(b.el->Vplan()(2)(1), 0.1);
  EXPECT_EQ(b.el->Vplan()(2)(2), 0.2);
  EXPECT_EQ(b.el->Vplan()(2)(3), 0.3);
  // the same state gives the same record
  EXPECT_EQ(Ecrit(*b.el, 1), texte);
  // read against other mesh nodes, the element's own-triangle table follows its nodes
  sfepatch::Patch<TriaSfe3> d(Positions(), 0.1, 4);
  EXPECT_EQ(Lit(*d.el, texte, a.tab, 1), "suite");
  for (int i = 1; i <= 3; i++) EXPECT_EQ(d.el->Tab_noeud_facette()(i), a.tab(i));
  // a record without own conditions brings the element back to the kind's tables
  sfepatch::Patch<TriaSfe3> c(Positions(), 0.1, 3);
  EXPECT_EQ(Lit(*b.el, Ecrit(*c.el, 1), b.tab, 1), "suite");
  EXPECT_TRUE(b.el->CondLim_partagees());
  EXPECT_EQ(&b.el->TabTypeCL(), &b.el->DoCo().tabTypeCL_defaut);
}

TEST(SfeBaseInfo, EpaisseurNodale)
{
  sfepatch::Patch<TriaSfe3_3D> a(Positions(), 0.1, 1), b(Positions(), 0.1, 2);
  const std::string texte = Ecrit(*a.el, 1);
  EXPECT_NE(texte.find("\n epaisStockeAuxNoeuds "), std::string::npos) << texte;
  EXPECT_NE(texte.find(" CL=  0 "), std::string::npos) << texte;
  EXPECT_EQ(Lit(*b.el, texte, b.tab, 1), "suite");
  EXPECT_EQ(b.el->Donnees_specif().epais, nullptr);
  EXPECT_TRUE(b.el->CondLim_partagees());
  const std::string texte2 = Ecrit(*a.el, 2);
  EXPECT_NE(texte2.find("\n 0 "), std::string::npos) << texte2;
  EXPECT_EQ(Lit(*b.el, texte2, b.tab, 2), "suite");
  EXPECT_EQ(b.el->Donnees_specif().epais, nullptr);
}

// The incremental record holds the thickness at t+dt, which becomes the one at t too.
TEST(SfeBaseInfo, RecordIncremental)
{
  sfepatch::Patch<TriaSfe1> a(Positions(), 0.1, 1), b(Positions(), 0.1, 2);
  *a.el->Donnees_specif().epais = Epai(0.1, 0.5, 0.8);
  const std::string texte = Ecrit(*a.el, 2);
  EXPECT_NE(texte.find("\n 1 epaisseur_tdt= 0.8"), std::string::npos) << texte;
  EXPECT_EQ(Lit(*b.el, texte, b.tab, 2), "suite");
  const Epai& e = *b.el->Donnees_specif().epais;
  EXPECT_EQ(e.epaisseur0, 0.1);
  EXPECT_EQ(e.epaisseur_t, 0.8);
  EXPECT_EQ(e.epaisseur_tdt, 0.8);
}

// A record whose words are not those written stops the reading instead of taking the
// next item for the thickness or the conditions.
TEST(SfeBaseInfo, RecordIllisibleArrete)
{
  sfepatch::Patch<TriaSfe1> a(Positions(), 0.1, 1), b(Positions(), 0.1, 2);
  const std::string texte = Ecrit(*a.el, 1);
  std::string faux = texte;
  faux.replace(faux.find("epaisStockeDansElement"), 22, "epaisseur_inconnue");
  KV_EXPECT_STOP(Lit(*b.el, faux, b.tab, 1), "on attendait epaisStockeDansElement ou epaisStockeAuxNoeuds");
  faux = texte;
  faux.replace(faux.find(" CL=  0 "), 8, " CL=  7 ");
  KV_EXPECT_STOP(Lit(*b.el, faux, b.tab, 1), "0 ou 1 apres CL=");
  std::ostringstream s;
  KV_EXPECT_STOP(a.el->Ecriture_base_info(s, 3), "SfeMembT::::Ecriture_base_info(ostream& sort,const int cas) cas= 3");
  KV_EXPECT_STOP(Lit(*b.el, texte, b.tab, 0), "\nErreur : valeur incorrecte du type de lecture !\n");
}
