// Restart round trip of a computed hexahedron: written, read into a fresh element of the
// kind on the same mesh nodes, written again identically, and computing the same residual.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "SolideEssai.h"
#include "blocks/Bloc.h"

namespace {

using namespace hexatest;

using solidetest::Ecrit;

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

namespace {

BlocGen Bloc_hourglass(const char* genre, double coef)
{
  BlocGen b(1, 1);
  b.Change_nom(1, genre);
  b.Change_val(1, coef);
  return b;
}

const Genre& Un_point()
{
  for (const Genre& x : Genres())
    if (std::string(x.nom) == "Hexa_cm1pti") return x;
  throw std::runtime_error("Hexa_cm1pti absent");
}

}  // namespace

// The reduced hourglass control keeps the stiffness of its first evaluation: the record
// carries it, so that the element read back (its control set up again by the complements)
// goes on with that stiffness and not with one taken on the moved nodes. A record whose
// matrix does not fit the element stops.
TEST(HexaRedemarrage, HourglassReduitGardeSaRaideur)
{
  const M3 F1 = {{{1.03, 0.01, 0.}, {0., 0.99, 0.02}, {0.01, 0., 1.02}}};
  const M3 F2 = {{{1.06, 0.02, 0.}, {0.01, 0.97, 0.03}, {0.02, 0., 1.03}}};
  const Genre& g = Un_point();
  Element1 e(g, Distordu);
  ASSERT_TRUE(e.el);
  e.el->Complet_Hourglass(&e.loi, Bloc_hourglass("STABHOURGLASS_PAR_COMPORTEMENT_REDUIT", 0.1));
  const std::string cas1 = Ecrit(*e.el, 1);
  e.Deforme(F1);
  e.el->Calcul_implicit(e.pa);
  e.el->TdtversT();
  for (auto& n : e.noeuds) n->Change_coord1(*n->Coord2());
  const std::string cas2 = Ecrit(*e.el, 2);
  EXPECT_NE(cas2.find("\n hourglass_raideur: Mat_pleine 24 X 24 "), std::string::npos);
  EXPECT_EQ(cas1.find("hourglass_raideur:"), std::string::npos);  // not taken yet

  Tableau<Noeud*> maillage(g.nbne);
  for (int r = 1; r <= g.nbne; r++) maillage(r) = e.noeuds[r - 1].get();
  auto relu = [&](const std::string& texte2) {
    std::unique_ptr<Element> neuf(Element::Choix_element(1, 1, HEXAEDRE, g.interpol, MECA_SOLIDE_DEFORMABLE, g.variante));
    HexaMemb& h = dynamic_cast<HexaMemb&>(*neuf);
    h.DefLoi(&e.loi);
    h.Complet_Hourglass(&e.loi, Bloc_hourglass("STABHOURGLASS_PAR_COMPORTEMENT_REDUIT", 0.1));
    std::istringstream ent1(cas1), ent2(texte2);
    h.Lecture_base_info(ent1, &maillage, 1);
    h.Lecture_base_info(ent2, &maillage, 2);
    EXPECT_FALSE(ent2.fail());
    h.TversTdt();
    return neuf;
  };
  std::unique_ptr<Element> neuf = relu(cas2);
  EXPECT_EQ(Ecrit(*neuf, 2), cas2);
  e.Deforme(F2);
  const Vecteur R(*e.el->Calcul_implicit(e.pa).res);
  const double E = e.el->Energie_Hourglass();
  const Vecteur Rn(*neuf->Calcul_implicit(e.pa).res);
  for (int i = 1; i <= R.Taille(); i++) EXPECT_EQ(Rn(i), R(i)) << i;
  EXPECT_EQ(dynamic_cast<ElemMeca&>(*neuf).Energie_Hourglass(), E);
  EXPECT_GT(E, 0.);

  // the stored matrix replaced by a 3 X 3 one
  std::string abime = cas2;
  const size_t debut = abime.find("Mat_pleine 24 X 24");
  const size_t fin = abime.find("erreur_contrainte", debut);
  ASSERT_NE(fin, std::string::npos);
  std::ostringstream petite;
  petite << Mat_pleine(3, 3, 1.) << "\n pas_d'";
  abime.replace(debut, fin - debut, petite.str());
  KV_EXPECT_STOP(relu(abime), "\n *** erreur en lecture de la raideur d'hourglass de l'element 1: matrice 3 X 3");
}
