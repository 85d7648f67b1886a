// Front: a boundary element with its owner, box, neighbours, comparisons and restart record.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "NoeudsEssai.h"
#include "boundary/Front.h"
#include "boundary/FrontPointF.h"
#include "boundary/ProprietaireFront.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "reference_elements/GeomHexalin.h"

namespace {

// Checks what a Front adds to the boundary element it holds: a link to its owner, a bounding box,
// a table of neighbours, a dead-angle mark, comparisons and a restart record. The fixture supplies
// three nodes and two owners on the same two nodes, and each test wraps small point or segment
// elements in Fronts. The box is computed when the Front is built, from the nodes and from the
// owner's answers, so both must be set up beforehand. One test swaps the element owner for a plain
// ProprietaireFront, to show that its answers are enough.
class FrontEssai : public ::testing::Test
{
 protected:
  FrontEssai() : para(3), hexa(8)
  {
    noeuds.Ajoute(Coordonnee(1., 2., 3.));
    noeuds.Ajoute(Coordonnee(3., 2., 7.));
    noeuds.Ajoute(Coordonnee(5., 5., 5.));
    elem.Tab_noeud() = noeuds.Tab({1, 2});
    elem2.Tab_noeud() = noeuds.Tab({1, 2});
  }
  ParaGlob para;
  // Declared before elem and elem2, which are given its address.
  GeomHexalin hexa;
  NoeudsEssai noeuds;
  ElementFactice elem{1, 4, LINEAIRE, HEXAEDRE, MECA_SOLIDE_DEFORMABLE, "", &hexa};
  // Same mesh and nodes as elem but number 2 instead of 4, which the equality and order tests rely
  // on.
  ElementFactice elem2{1, 2, LINEAIRE, HEXAEDRE, MECA_SOLIDE_DEFORMABLE, "", &hexa};
  FrontPointF Point(int n) { return FrontPointF(noeuds.Tab({n}), DdlElement(1)); }
  FrontFactice Segment(int a, int b) { return FrontFactice(noeuds.Tab({a, b}), DdlElement(2)); }
};

TEST_F(FrontEssai, BoiteAvecMarges)
{
  const Front f(Segment(1, 2), &elem, 3);
  // Box of the nodes widened by 5 % of its size, then by 0.1 % of the largest widening.
  const ParaAlgoControle defaut;
  // The 5 % in the figures below rests on this default; if it changes, the test stops here rather
  // than on puzzling box values.
  ASSERT_EQ(defaut.Extra_boite_prelocalisation(), 1.05);
  // The largest widening is along z, 0.05 * 4 = 0.2, which gives r = 0.0002.
  const double r = 0.05 * 4. * 0.001;
  // This gives (0.8998, 1.9998, 2.7998). The segment has no extent in y, so r alone keeps the box
  // from being flat there.
  const Coordonnee mini(1. - 0.1 - r, 2. - r, 3. - 0.2 - r);
  const Coordonnee maxi(3. + 0.1 + r, 2. + r, 7. + 0.2 + r);
  Front g(f);
  for (int i = 1; i <= 3; i++)
  {
    EXPECT_NEAR(g.Encom_mini_FR()(i), mini(i), 1e-14) << i;
    EXPECT_NEAR(g.Encom_maxi_FR()(i), maxi(i), 1e-14) << i;
  }
  struct Cas
  {
    Coordonnee M;
    double e;
    bool dedans;
  };
  // The limits count as inside, with or without widening. In the last case y = 1.9998 - 0.6 =
  // 1.3998 is below the widened limit 1.9998 - 0.5 = 1.4998.
  const Cas cas[] = {
      {Coordonnee(2., 2., 5.), 0., true},
      {Coordonnee(maxi(1), 2., 5.), 0., true},            // on a face
      {Coordonnee(maxi(1) + 0.5, 2., 5.), 0., false},
      {Coordonnee(maxi(1) + 0.5, 2., 5.), 0.5, true},     // at the widening
      {Coordonnee(2., mini(2) - 0.6, 5.), 0.5, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(f.In_boite_emcombrement_front(c.M, c.e), c.dedans) << c.M << " e=" << c.e;
  KV_EXPECT_STOP(f.In_boite_emcombrement_front(Coordonnee(1., 2.)),
                 "\n *** pb de dimensions non coherente !! \n Front::In_boite_emcombrement_front(...");
  // The displacement allowance widens each side by twice its value.
  g.Boite_encombrement_frontiere(TEMPS_0, 0.25);
  // The box is built anew from the nodes, not grown from the previous one: y goes from 1.9998 to
  // 1.4998 with the 5 % margin counted once.
  EXPECT_NEAR(g.Encom_mini_FR()(2), mini(2) - 0.5, 1e-14);
  EXPECT_NEAR(g.Encom_maxi_FR()(3), maxi(3) + 0.5, 1e-14);
  Front vide;
  KV_EXPECT_STOP(vide.Boite_encombrement_frontiere(TEMPS_0, 0.),
                 "\n *** erreur, la frontiere n'est pas definie  \n Front::Boite_encombrement_frontiere(... \n");
}

TEST_F(FrontEssai, CopiesEtMitoyens)
{
  Front a(Segment(1, 2), &elem, 1);
  Front b(Segment(2, 3), &elem, 2);
  Front c(Segment(1, 3), &elem, 3);
  EXPECT_EQ(a.TabMitoyen(), nullptr);
  a.AjoutMitoyen(&b);
  a.AjoutMitoyen(&c);
  // Equal to b but at another address, so the refusal of duplicates has to compare values, not
  // pointers.
  Front b_bis(b);
  a.AjoutMitoyen(&b_bis);  // equal to b: not added
  ASSERT_NE(a.TabMitoyen(), nullptr);
  ASSERT_EQ(a.TabMitoyen()->Taille(), 2);
  EXPECT_EQ((*a.TabMitoyen())(2), &c);

  const Front copie(a);
  EXPECT_TRUE(copie.MemeOrigine(a));
  EXPECT_FALSE(copie == a);  // its own table
  // The copy has its own boundary element, while its neighbour table still points to the same
  // Fronts, as the check on &b shows.
  EXPECT_NE(copie.Eleme_const(), a.Eleme_const());
  ASSERT_NE(copie.TabMitoyen(), nullptr);
  EXPECT_EQ((*copie.TabMitoyen())(1), &b);

  // An empty table is not copied, but an assignment gives one.
  Front d(Segment(1, 2), &elem, 1);
  d.AjoutMitoyen(&b);
  // DefMitoyen replaces the table, so an empty one removes b and TabMitoyen gives null again.
  d.DefMitoyen(Tableau<Front*>());
  EXPECT_EQ(d.TabMitoyen(), nullptr);
  Front e(Segment(1, 2), &elem, 1);
  e.DefMitoyen(Tableau<Front*>(1, &c));
  EXPECT_EQ(e.TabMitoyen()->Taille(), 1);
  Front f;
  f = a;
  EXPECT_TRUE(f.MemeOrigine(a));
  EXPECT_EQ(f.TabMitoyen()->Taille(), 2);
  // f holds two neighbours from a at this point; assigning a Front without any must drop them, not
  // leave the old table in place.
  f = d;
  EXPECT_EQ(f.TabMitoyen(), nullptr);
  f = Front();
  EXPECT_EQ(f.Eleme_const(), nullptr);

  // Different kinds cannot be assigned.
  Front p(Point(1), &elem, 1);
  // p holds a point and a holds a segment, and the assignment does not change the kind of element
  // held.
  KV_EXPECT_STOP(p = a, "\n erreur d'affectation, le deux membres non pas le meme type ");
}

TEST_F(FrontEssai, EgaliteEtOrdre)
{
  const Front a(Segment(1, 2), &elem, 1);
  struct Cas
  {
    Front autre;
    bool meme_origine;
    const char* quoi;
  };
  // Each case changes one thing against a: the node order, which does not count, then the nodes,
  // the owner or the boundary number, which do.
  const Cas cas[] = {
      {Front(Segment(2, 1), &elem, 1), true, "nodes reversed"},
      {Front(Segment(1, 3), &elem, 1), false, "other nodes"},
      {Front(Segment(1, 2), &elem2, 1), false, "other owner"},
      {Front(Segment(1, 2), &elem, 2), false, "other number"},
  };
  for (const Cas& c : cas)
  {
    EXPECT_EQ(a.MemeOrigine(c.autre), c.meme_origine) << c.quoi;
    EXPECT_EQ(a == c.autre, c.meme_origine) << c.quoi;
  }
  Front b(Segment(1, 2), &elem, 1);
  // The dead-angle mark counts for == but not for MemeOrigine, which looks only at where the Front
  // comes from.
  b.Change_angle_mort(1);
  EXPECT_TRUE(a.MemeOrigine(b));
  EXPECT_FALSE(a == b);
  // Owner number, then boundary number, whatever the kind.
  const Front p(Point(3), &elem, 2);
  const Front q(Point(3), &elem2, 5);
  EXPECT_TRUE(a < p);
  EXPECT_FALSE(p < a);
  // The owner number decides first: 2 is below 4, although q has the larger boundary number, 5
  // against 1.
  EXPECT_TRUE(q < a);
}

// An owner that is no finite element: the Front only asks it its questions.
struct ProprietaireEssai : ProprietaireFront
{
  double epaisseur = 0.;
  bool coord_t = false;
  int interne = 0;
  // No element behind this owner, hence the null PtEI() expected below.
  Element* Element_front() override { return nullptr; }
  int Num_elt_front() const override { return 7; }
  int Num_maillage_front() const override { return 2; }
  bool Coord_t_front() const override { return coord_t; }
  int Interne_front(Enum_dure, const Coordonnee&) override { return interne; }
  double Epaisseur_front(Enum_dure) override { return epaisseur; }
};

TEST_F(FrontEssai, QuestionsAuProprietaire)
{
  const double r = 0.05 * 4. * 0.001;
  struct Cas
  {
    double epaisseur;
    double marge;  // added on each side beyond 5 % of the size
  };
  // The owner's thickness replaces the small widening when it is larger.
  for (const Cas& c : {Cas{0., r}, Cas{0.5, 0.5}, Cas{r / 2., r}})
  {
    // A new owner for each case, with its thickness set before the Front is built, since the
    // constructor already computes the box.
    ProprietaireEssai p;
    p.epaisseur = c.epaisseur;
    Front f(Segment(1, 2), &p, 3);
    // The margin is the larger of r = 0.0002 and the thickness: 0.5 gives 2 - 0.5 = 1.5, while r /
    // 2 changes nothing.
    EXPECT_NEAR(f.Encom_mini_FR()(2), 2. - c.marge, 1e-14) << c.epaisseur;
    EXPECT_NEAR(f.Encom_maxi_FR()(3), 7. + 0.2 + c.marge, 1e-14) << c.epaisseur;
    EXPECT_EQ(f.NumMail(), 2);
    EXPECT_EQ(f.PtEI(), nullptr);
  }
  // Once the owner's nodes have coordinates at t, the box is built from them.
  noeuds.Tab({1})(1)->Change_coord1(Coordonnee(1., 2., 3.));
  // Only y of node 2 moves, from 2 to 4. The y extent becomes 2 and its widening 0.1, so the top
  // is 4.1002; the initial positions would give 2.0002.
  noeuds.Tab({2})(1)->Change_coord1(Coordonnee(3., 4., 7.));
  ProprietaireEssai p;
  p.coord_t = true;
  Front f(Segment(1, 2), &p, 3);
  EXPECT_NEAR(f.Encom_maxi_FR()(2), 4. + 0.1 + 0.05 * 4. * 0.001, 1e-14);
  EXPECT_EQ(kvtest::CaptureCout([&] { f.Affiche(1); }), " front 3 de l'EF 7 du mail. 2");
}

TEST_F(FrontEssai, CoteEnDimension1)
{
  // Built before the one-coordinate node and points; the fixture's own ParaGlob is set for
  // dimension 3.
  ParaGlob para1(1);
  Noeud n(1, Coordonnee(2.), 1);
  Tableau<Noeud*> t(1, &n);
  ElementFactice e(1, 1);
  e.Tab_noeud() = t;
  const Front f(FrontPointF(t, DdlElement(1)), &e, 1);
  double d = 0.;
  EXPECT_TRUE(f.BonCote_t(Coordonnee(5.), d));  // the test element says "outside"
  // Not the real distance, which would be 5 - 2 = 3: in dimension 1 the owner only answers inside
  // or outside.
  EXPECT_EQ(d, 1e10);
}

TEST_F(FrontEssai, EnregistrementDeReprise)
{
  Front f(Point(1), &elem, 1);
  std::ostringstream s;
  f.Ecriture_base_info_front(s);
  // The 1 says an element follows, then come its type, its own record (0: no stored point) and the
  // dead-angle mark. An empty Front writes 0 and goes straight to the mark.
  EXPECT_EQ(s.str(), "Front  1  FrontPointF  0  am= 0 ");
  std::ostringstream s0;
  Front().Ecriture_base_info_front(s0);
  EXPECT_EQ(s0.str(), "Front  0  am= 0 ");

  // Written by hand with a stored point and mark 2, neither of which f has, so both must come from
  // the reading.
  std::istringstream ent("Front 1 FrontPointF 1 Coordonnee dim= 3 1 2 3 am= 2");
  f.Lecture_base_info_front(ent);
  EXPECT_EQ(f.Angle_mort(), 2);
  ASSERT_NE(static_cast<const FrontPointF*>(f.Eleme_const())->Point_stocke(), nullptr);
  // The first word must match as a whole: "Frontiere" begins with "Front" but has to stop the
  // program.
  std::istringstream faux("Frontiere 0 am= 0");
  KV_EXPECT_STOP(f.Lecture_base_info_front(faux), "");
}

TEST_F(FrontEssai, Affichage)
{
  Front f(Segment(1, 2), &elem, 3);
  f.Change_angle_mort(1);
  EXPECT_EQ(kvtest::CaptureCout([&] { f.Affiche(1); }), " front (angle mort) 3 de l'EF 4 du mail. 1");
  const std::string s = kvtest::CaptureCout([&] { f.Affiche(2); });
  // The expected text ends before the geometry name, so the test does not depend on how that is
  // printed.
  EXPECT_EQ(s.rfind("\n element de frontiere du maillage 1 , cree par l'element 4 de numero 3 , de type de geometrie: ", 0), 0u)
      << s;
  EXPECT_NE(s.find(" , constitue des noeuds: 1 , 2 , "), std::string::npos) << s;
  EXPECT_NE(s.find("\n *** aucun element mitoyen !!!! ***  "), std::string::npos) << s;
  // With no element and no owner to ask, the display must still work and say so.
  EXPECT_EQ(kvtest::CaptureCout([] { Front().Affiche(1); }),
            "\n element de frontiere associe a un element fini: FRONTIERE NON DEFINIE !! ");
}

}  // namespace
