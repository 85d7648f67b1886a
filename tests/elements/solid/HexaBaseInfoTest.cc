// Restart record of the hexahedra: every kind, computed and committed, written, read into
// a fresh element of the same kind on other nodes of the same numbers, written again.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "SolideEssai.h"

namespace {

using namespace hexatest;

using solidetest::Ecrit;

// The element's nodes, by number: the mesh table of a restart.
Tableau<Noeud*> Noeuds_maillage(const Element1& e)
{
  Tableau<Noeud*> t(static_cast<int>(e.noeuds.size()));
  for (int r = 1; r <= t.Taille(); r++) t(r) = e.noeuds[r - 1].get();
  return t;
}

const M3 F = {{{1.05, 0.02, 0.}, {0.01, 0.97, 0.03}, {0., 0.02, 1.01}}};

}  // namespace

TEST(HexaBaseInfo, EcritLuReecritALIdentique)
{
  for (const Genre& g : Genres_constructibles()) {
    SCOPED_TRACE(g.nom);
    Element1 e(g, Distordu);
    ASSERT_TRUE(e.el);
    e.Deforme(F);
    e.el->Calcul_implicit(e.pa);
    e.el->TdtversT();
    const std::string cas1 = Ecrit(*e.el, 1), cas2 = Ecrit(*e.el, 2);
    // the law's and the strain's point records, then the point states
    EXPECT_NE(cas1.find("+-+-+-data_spec_loi_comp_meca-+-+-+"), std::string::npos);
    EXPECT_NE(cas1.find("+-+-+-data_spec_def-+-+-+"), std::string::npos);
    EXPECT_NE(cas1.find("\n grandeurs_aux_points_d_integration: taille= " + std::to_string(g.nbi) + " "),
              std::string::npos);
    EXPECT_NE(cas2.find("\n grandeurs_aux_points_d_integration: \n pti 1 "), std::string::npos);

    // a fresh element of the kind from the factory, read on the nodes of another element
    Element1 lu(g, Cube);
    ASSERT_TRUE(lu.el);
    Tableau<Noeud*> maillage = Noeuds_maillage(lu);
    std::unique_ptr<Element> neuf(
        Element::Choix_element(1, 1, HEXAEDRE, g.interpol, MECA_SOLIDE_DEFORMABLE, g.variante));
    HexaMemb& h = dynamic_cast<HexaMemb&>(*neuf);
    h.DefLoi(&lu.loi);
    std::istringstream ent1(cas1), ent2(cas2);
    h.Lecture_base_info(ent1, &maillage, 1);
    h.Lecture_base_info(ent2, &maillage, 2);
    ASSERT_FALSE(ent1.fail());
    ASSERT_FALSE(ent2.fail());
    for (int r = 1; r <= g.nbne; r++) EXPECT_EQ(h.Tab_noeud()(r), maillage(r)) << r;
    EXPECT_EQ(h.Volume(), e.el->Volume());
    // a restart goes back to the state at t before computing
    h.TversTdt();
    EXPECT_EQ(Ecrit(h, 1), cas1);
    EXPECT_EQ(Ecrit(h, 2), cas2);
  }
}

TEST(HexaBaseInfo, CasIncorrects)
{
  Element1 e(Genres()[0], Cube);
  ASSERT_TRUE(e.el);
  std::ostringstream sort;
  KV_EXPECT_STOP(e.el->Ecriture_base_info(sort, 3), "\nErreur : valeur incorrecte du type d'écriture !\n");
  std::istringstream ent("connexion 8 noeuds: 1 2 3 4 5 6 7 8\n");
  Tableau<Noeud*> maillage = Noeuds_maillage(e);
  KV_EXPECT_STOP(e.el->Lecture_base_info(ent, &maillage, 0), "\nErreur : valeur incorrecte du type de lecture !\n");
}
