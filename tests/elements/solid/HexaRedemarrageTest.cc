// Restart round trip of a computed hexahedron: written, read into a fresh element of the
// kind on the same mesh nodes, written again identically, and computing the same residual.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "HexaEssai.h"
#include "KvTestSupport.h"

namespace {

using namespace hexatest;

std::string Ecrit(Element& e, int cas)
{
  std::ostringstream s;
  e.Ecriture_base_info(s, cas);
  return s.str();
}

}  // namespace

TEST(HexaRedemarrage, MemeResiduApresRelecture)
{
  const M3 F1 = {{{1.03, 0.01, 0.}, {0., 0.99, 0.02}, {0.01, 0., 1.02}}};
  const M3 F2 = {{{1.06, 0.02, 0.}, {0.01, 0.97, 0.03}, {0.02, 0., 1.03}}};
  for (const char* nom : {"Hexa", "HexaQ", "Hexa_cm27pti"}) {
    SCOPED_TRACE(nom);
    const Genre* g = nullptr;
    for (const Genre& x : Genres())
      if (std::string(x.nom) == nom) g = &x;
    Element1 e(*g, Distordu);
    ASSERT_TRUE(e.el);
    // increment 1 computed and committed, positions at t moved with it
    e.Deforme(F1);
    e.el->Calcul_implicit(e.pa);
    e.el->TdtversT();
    for (auto& n : e.noeuds) n->Change_coord1(*n->Coord2());
    const std::string cas1 = Ecrit(*e.el, 1), cas2 = Ecrit(*e.el, 2);

    Tableau<Noeud*> maillage(g->nbne);
    for (int r = 1; r <= g->nbne; r++) maillage(r) = e.noeuds[r - 1].get();
    std::unique_ptr<Element> neuf(
        Element::Choix_element(1, 1, HEXAEDRE, g->interpol, MECA_SOLIDE_DEFORMABLE, g->variante));
    HexaMemb& h = dynamic_cast<HexaMemb&>(*neuf);
    h.DefLoi(&e.loi);
    std::istringstream ent1(cas1), ent2(cas2);
    h.Lecture_base_info(ent1, &maillage, 1);
    h.Lecture_base_info(ent2, &maillage, 2);
    ASSERT_FALSE(ent2.fail());
    h.TversTdt();
    EXPECT_EQ(Ecrit(h, 1), cas1);
    EXPECT_EQ(Ecrit(h, 2), cas2);

    // increment 2 from both: the same residual, tangent and energy
    e.Deforme(F2);
    const Vecteur R(*e.el->Calcul_implicit(e.pa).res);
    const Mat_pleine K(*e.el->Calcul_implicit(e.pa).raid);
    const double En = e.el->EnergieTotaleElement().EnergieElastique();
    const Element::ResRaid rr = h.Calcul_implicit(e.pa);
    for (int i = 1; i <= R.Taille(); i++) {
      EXPECT_EQ((*rr.res)(i), R(i)) << i;
      for (int j = 1; j <= R.Taille(); j++) EXPECT_EQ((*rr.raid)(i, j), K(i, j)) << i << " " << j;
    }
    EXPECT_EQ(h.EnergieTotaleElement().EnergieElastique(), En);
  }
}
