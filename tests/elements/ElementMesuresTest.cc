// Geometric measures of an element: bounding box and point test, node distances, largest
// coordinate, volumes between a surface and the reference planes.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "control/ParaAlgoControle.h"
#include "enums/Enum_dure.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "nodes/Ddl.h"
#include "reference_elements/GeomQuadrangle.h"

namespace {

// The coordinate degrees of freedom X1..X3.
Tableau<Ddl> Ddl_X()
{
  Tableau<Ddl> t(3);
  for (int i = 1; i <= 3; i++)
    t(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1));
  return t;
}

struct Positions
{
  Coordonnee c0, c1, c2;
};

// An element on nodes given by their positions at 0, t and t+dt (owned by the fixture).
class ElementMesures : public ::testing::Test
{
 protected:
  ElementMesures() : para(3) { para.ChangeParaAlgoControleActifs(&controle); }
  ParaGlob para;
  ParaAlgoControle controle;  // PRECISION_BOITE_PRELOCALISATION 1.05, AJOUT_EXTRA_BOITE_PRELOCALISATION 0
  std::vector<std::unique_ptr<Noeud>> noeuds;
  GeomQuadrangle quad4{4, 4, 1};

  std::unique_ptr<ElementFactice> Elem(Enum_geom geom, const std::vector<Positions>& pos)
  {
    auto e = std::make_unique<ElementFactice>(1, 3, LINEAIRE, geom, MECA_SOLIDE_DEFORMABLE, "", &quad4);
    e->Tab_noeud().Change_taille(static_cast<int>(pos.size()));
    for (std::size_t k = 0; k < pos.size(); k++)
    {
      noeuds.emplace_back(new Noeud(static_cast<int>(noeuds.size()) + 1, pos[k].c0, pos[k].c1, pos[k].c2, Ddl_X(), 1));
      e->Tab_noeud()(static_cast<int>(k) + 1) = noeuds.back().get();
    }
    return e;
  }
  // Nodes that do not move.
  std::unique_ptr<ElementFactice> Fixe(Enum_geom geom, const std::vector<Coordonnee>& pos)
  {
    std::vector<Positions> p;
    for (const Coordonnee& c : pos)
      p.push_back({c, c, c});
    return Elem(geom, p);
  }
  // Nodes known at time 0 only.
  std::unique_ptr<ElementFactice> Initiaux(const std::vector<Coordonnee>& pos)
  {
    auto e = std::make_unique<ElementFactice>(1, 3, LINEAIRE, TRIANGLE, MECA_SOLIDE_DEFORMABLE, "");
    e->Tab_noeud().Change_taille(static_cast<int>(pos.size()));
    for (std::size_t k = 0; k < pos.size(); k++)
    {
      noeuds.emplace_back(new Noeud(static_cast<int>(noeuds.size()) + 1, pos[k], 1));
      e->Tab_noeud()(static_cast<int>(k) + 1) = noeuds.back().get();
    }
    return e;
  }
};

void ExpectCoord(const Coordonnee& c, std::vector<double> attendu, double tol = 1e-12)
{
  ASSERT_EQ(c.Dimension(), static_cast<int>(attendu.size()));
  for (int i = 1; i <= c.Dimension(); i++)
    EXPECT_NEAR(c(i), attendu[i - 1], tol) << "component " << i;
}

}  // namespace

TEST_F(ElementMesures, BoiteEncombrement)
{
  // extent (2, 1, 0) at 0; moved by (10, 0, 0) at t and (20, 0, 0) at t+dt
  const std::vector<Positions> pos = {
      {Coordonnee(0., 0., 0.), Coordonnee(10., 0., 0.), Coordonnee(20., 0., 0.)},
      {Coordonnee(2., 1., 0.), Coordonnee(12., 1., 0.), Coordonnee(22., 1., 0.)},
      {Coordonnee(1., 0.5, 0.), Coordonnee(11., 0.5, 0.), Coordonnee(21., 0.5, 0.)},
  };
  auto e = Elem(TRIANGLE, pos);
  struct Cas
  {
    Enum_dure temps;
    double x0;
  };
  for (const Cas& c : {Cas{TEMPS_tdt, 20.}, Cas{TEMPS_0, 0.}, Cas{TEMPS_t, 10.}})
  {
    DeuxCoordonnees& b = e->Boite_encombre_element(c.temps);
    // grows on every side by 0.05 times its extent
    ExpectCoord(b.Premier(), {c.x0 - 0.1, -0.05, 0.});
    ExpectCoord(b.Second(), {c.x0 + 2.1, 1.05, 0.});
    ExpectCoord(e->RecupBoite_encombre_element().Second(), {c.x0 + 2.1, 1.05, 0.});
  }
  // without an algorithm running, the default margins
  para.ChangeParaAlgoControleActifs(nullptr);
  ExpectCoord(e->Boite_encombre_element(TEMPS_0).Premier(), {-0.1, -0.05, 0.});
}

TEST_F(ElementMesures, PointDansLaBoite)
{
  auto e = Fixe(TRIANGLE, {Coordonnee(0., 0., 0.), Coordonnee(2., 2., 2.), Coordonnee(1., 0., 2.)});
  e->Boite_encombre_element(TEMPS_0);  // from -0.1 to 2.1 in each direction
  struct Cas
  {
    Coordonnee M;
    double e;
    bool dedans;
  };
  const Cas cas[] = {
      {Coordonnee(1., 1., 1.), 0., true},
      {Coordonnee(2.1, 1., -0.1), 0., true},  // on two faces
      {Coordonnee(2.1 + 1e-9, 1., 1.), 0., false},
      {Coordonnee(1., 1., -0.1 - 1e-9), 0., false},
      {Coordonnee(2.15, 1., 1.), -0.1, true},  // the tolerance is |e|
      {Coordonnee(1., -0.19, 1.), 0.1, true},
      {Coordonnee(2.25, 1., 1.), -0.1, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(e->In_boite_emcombrement_elem(c.M, c.e), c.dedans) << c.M(1) << " " << c.M(2) << " " << c.M(3);
  KV_EXPECT_STOP(e->In_boite_emcombrement_elem(Coordonnee(1., 1.), 0.),
                 "\n *** pb de dimensions non coherente !! \n Element::In_boite_emcombrement_elem(...");
  // a box never computed has no dimension
  auto f = Fixe(TRIANGLE, {Coordonnee(0., 0., 0.)});
  KV_EXPECT_STOP(f->In_boite_emcombrement_elem(Coordonnee(1., 1., 1.), 0.), "pb de dimensions non coherente");
}

TEST_F(ElementMesures, LongueursEntreNoeuds)
{
  // at t the nodes are those of a 3-4-5 triangle; at 0 they are twice as far
  const std::vector<Positions> pos = {
      {Coordonnee(0., 0., 0.), Coordonnee(0., 0., 0.), Coordonnee(0., 0., 0.)},
      {Coordonnee(6., 0., 0.), Coordonnee(3., 0., 0.), Coordonnee(3., 0., 0.)},
      {Coordonnee(0., 8., 0.), Coordonnee(0., 4., 0.), Coordonnee(0., 4., 0.)},
  };
  auto e = Elem(TRIANGLE, pos);
  EXPECT_DOUBLE_EQ(e->LongueurGeometrique_mini(1), 3.);
  EXPECT_DOUBLE_EQ(e->LongueurGeometrique_caracteristique(1), 4.);
  // nodes without coordinates at t: those at time 0
  auto i = Initiaux({Coordonnee(0., 0., 0.), Coordonnee(6., 0., 0.), Coordonnee(0., 8., 0.)});
  EXPECT_DOUBLE_EQ(i->LongueurGeometrique_mini(1), 6.);
  EXPECT_DOUBLE_EQ(i->LongueurGeometrique_caracteristique(1), 8.);

  // two coincident nodes: a warning and the small length; the mean counts the zero
  auto c = Initiaux({Coordonnee(0., 0., 0.), Coordonnee(0., 0., 0.), Coordonnee(3., 0., 0.)});
  double l = 0.;
  const std::string sortie = kvtest::CaptureCout([&] { l = c->LongueurGeometrique_mini(1); });
  EXPECT_EQ(l, ConstMath::petit);
  EXPECT_NE(sortie.find("\n **** ERREUR une longueur d'arrête de l'element est nulle"
                        "\n Element::LongueurGeometrique_mini(int cas)\n element: "
                        "\tNumero d'identification de l'element : 3\n"),
            std::string::npos)
      << sortie;
  EXPECT_NE(sortie.find("\n *** version mise au point: on continue neanmoins avec une longueur "
                        " arbitrairement tres petite (1e-10)  "),
            std::string::npos)
      << sortie;
  EXPECT_DOUBLE_EQ(c->LongueurGeometrique_caracteristique(1), 2.);

  // one node
  auto u = Initiaux({Coordonnee(1., 2., 3.)});
  EXPECT_EQ(u->LongueurGeometrique_mini(1), ConstMath::tresgrand);
  EXPECT_EQ(u->LongueurGeometrique_caracteristique(1), 0.);

  KV_EXPECT_STOP(e->LongueurGeometrique_mini(2),
                 "\nErreur : cas:2 non encore traite  !\nElement::LongueurGeometrique_mini(int cas) ) \n");
  KV_EXPECT_STOP(e->LongueurGeometrique_caracteristique(0),
                 "\nErreur : cas:0 non encore traite  !\nElement::LongueurGeometrique_caracteristique(int cas) ) \n");
}

namespace {

// The smallest node distance, opened to the tests.
class ElementAretes : public ElementFactice
{
 public:
  using ElementFactice::ElementFactice;
  using Element::Longueur_arete_mini;
};

// Smallest distance between two of the first n points, each one a difference of points.
double Reference_arete(const std::vector<Coordonnee>& p, int n)
{
  double l = ConstMath::tresgrand;
  for (int i = 0; i < n; i++)
    for (int j = i + 1; j < n; j++)
      l = std::min(l, (p[i] - p[j]).Norme());
  return l;
}

}  // namespace

TEST_F(ElementMesures, AreteMiniAuxTroisTemps)
{
  // irregular positions, different at 0, t and t+dt; 8 nodes, and more than a table of 32
  for (int nb_noeuds : {8, 40})
  {
    std::vector<Coordonnee> p0, p1, p2;
    ElementAretes e(1, 3, LINEAIRE, HEXAEDRE, MECA_SOLIDE_DEFORMABLE, "");
    e.Tab_noeud().Change_taille(nb_noeuds);
    for (int k = 0; k < nb_noeuds; k++)
    {
      const double a = std::sin(1.3 * k + 0.1), b = std::cos(2.7 * k), c = std::sin(0.37 * k * k);
      p0.emplace_back(a, b, c);
      p1.emplace_back(a + 0.01 * b, b / 3., c * 1.7);
      p2.emplace_back(2. * a, b - 0.3 * c, c + 0.123);
      noeuds.emplace_back(new Noeud(static_cast<int>(noeuds.size()) + 1, p0.back(), p1.back(), p2.back(), Ddl_X(), 1));
      e.Tab_noeud()(k + 1) = noeuds.back().get();
    }
    for (int nb : {0, 3})
    {
      const int n = nb == 0 ? nb_noeuds : nb;
      // bit for bit the smallest norm of the differences
      EXPECT_EQ(e.Longueur_arete_mini(TEMPS_0, nb, "", ""), Reference_arete(p0, n)) << nb_noeuds << " " << nb;
      EXPECT_EQ(e.Longueur_arete_mini(TEMPS_t, nb, "", ""), Reference_arete(p1, n)) << nb_noeuds << " " << nb;
      EXPECT_EQ(e.Longueur_arete_mini(TEMPS_tdt, nb, "", ""), Reference_arete(p2, n)) << nb_noeuds << " " << nb;
    }
  }
}

TEST_F(ElementMesures, AreteMiniSansCoordonneesAT)
{
  // nodes known at time 0 only: no distance at t, reported and replaced by the small length
  ElementAretes e(1, 3, LINEAIRE, TRIANGLE, MECA_SOLIDE_DEFORMABLE, "");
  e.Tab_noeud().Change_taille(3);
  for (int k = 0; k < 3; k++)
  {
    noeuds.emplace_back(new Noeud(k + 1, Coordonnee(k * 2., 1., 0.), 1));
    e.Tab_noeud()(k + 1) = noeuds.back().get();
  }
  EXPECT_EQ(e.Longueur_arete_mini(TEMPS_0, 0, "", ""), 2.);
  double l = 0.;
  const std::string sortie = kvtest::CaptureCout([&] { l = e.Longueur_arete_mini(TEMPS_t, 0, "", " <ici>"); });
  EXPECT_EQ(l, ConstMath::petit);
  EXPECT_NE(sortie.find("\n **** ERREUR une longueur d'arrete de l'element est nulle <ici>"), std::string::npos)
      << sortie;
  KV_EXPECT_STOP(e.Longueur_arete_mini(TEMPS_tdt, 0, "", ""),
                 "\n *** le noeud 1 du maillage 1 n'a pas de coordonnees a t+dt \n Element::Longueur_arete_mini(...\n");
}

TEST_F(ElementMesures, MaxiXiNoeud)
{
  const std::vector<Positions> pos = {
      {Coordonnee(-1., 3., -2.), Coordonnee(-1., 5., -2.), Coordonnee(-1., 7., -2.)},
      {Coordonnee(-4., 1., -0.5), Coordonnee(-4., 1., -0.5), Coordonnee(-4., 1., 0.5)},
  };
  auto e = Elem(SEGMENT, pos);
  struct Cas
  {
    int i;
    Enum_dure temps;
    double attendu;
  };
  for (const Cas& c : {Cas{1, TEMPS_0, 0.}, Cas{2, TEMPS_0, 3.}, Cas{2, TEMPS_t, 5.}, Cas{2, TEMPS_tdt, 7.},
                       Cas{3, TEMPS_t, 0.}, Cas{3, TEMPS_tdt, 0.5}})
    EXPECT_EQ(e->Maxi_xi_noeud(c.i, c.temps), c.attendu) << c.i << " " << c.temps;
}

TEST_F(ElementMesures, VolumePlan)
{
  // a unit square at height 2 (at t+dt), counter-clockwise seen from +z
  const std::vector<Positions> pos = {
      {Coordonnee(0., 0., 0.), Coordonnee(0., 0., 1.), Coordonnee(0., 0., 2.)},
      {Coordonnee(1., 0., 0.), Coordonnee(1., 0., 1.), Coordonnee(1., 0., 2.)},
      {Coordonnee(1., 1., 0.), Coordonnee(1., 1., 1.), Coordonnee(1., 1., 2.)},
      {Coordonnee(0., 1., 0.), Coordonnee(0., 1., 1.), Coordonnee(0., 1., 2.)},
  };
  auto carre = Elem(QUADRANGLE, pos);
  ExpectCoord(carre->VolumePlan(), {0., 0., 2.});

  // the six outward faces of a unit cube away from the origin enclose its volume
  const Coordonnee o(1., 2., 3.);
  const auto P = [&o](double x, double y, double z) { return Coordonnee(o(1) + x, o(2) + y, o(3) + z); };
  const std::vector<std::vector<Coordonnee>> faces = {
      {P(0, 0, 0), P(0, 1, 0), P(1, 1, 0), P(1, 0, 0)}, {P(0, 0, 1), P(1, 0, 1), P(1, 1, 1), P(0, 1, 1)},
      {P(0, 0, 0), P(1, 0, 0), P(1, 0, 1), P(0, 0, 1)}, {P(0, 1, 0), P(0, 1, 1), P(1, 1, 1), P(1, 1, 0)},
      {P(0, 0, 0), P(0, 0, 1), P(0, 1, 1), P(0, 1, 0)}, {P(1, 0, 0), P(1, 1, 0), P(1, 1, 1), P(1, 0, 1)},
  };
  double somme[3] = {0., 0., 0.};
  for (const auto& f : faces)
  {
    auto face = Fixe(QUADRANGLE, f);
    const Coordonnee& v = face->VolumePlan();
    for (int i = 0; i < 3; i++)
      somme[i] += v(i + 1);
  }
  for (int i = 0; i < 3; i++)
    EXPECT_NEAR(somme[i], 1., 1e-12);

  // not a surface: empty
  auto segment = Fixe(SEGMENT, {Coordonnee(0., 0., 0.), Coordonnee(1., 0., 0.)});
  EXPECT_EQ(segment->VolumePlan().Dimension(), 0);
  para.Change_niveau_impression(5);
  EXPECT_EQ(kvtest::CaptureCout([&] { segment->VolumePlan(); }),
            "\n **** attention  ( elem 3 du maillage 1)  geometrie LIGNE"
            " pas de calcul definit de volume entre surface et plans de ref ");
  para.Change_niveau_impression(2);
}

// A quadrangle in a two-dimensional problem has no such volumes.
TEST(ElementMesures2D, VolumePlanEnDimension2)
{
  ParaGlob para(2);
  GeomQuadrangle quad4(4, 4, 1);
  std::vector<std::unique_ptr<Noeud>> noeuds;
  ElementFactice e(1, 8, LINEAIRE, QUADRANGLE, MECA_SOLIDE_DEFORMABLE, "", &quad4);
  e.Tab_noeud().Change_taille(4);
  const double xy[4][2] = {{0., 0.}, {1., 0.}, {1., 1.}, {0., 1.}};
  for (int k = 0; k < 4; k++)
  {
    noeuds.emplace_back(new Noeud(k + 1, Coordonnee(xy[k][0], xy[k][1]), 1));
    e.Tab_noeud()(k + 1) = noeuds.back().get();
  }
  EXPECT_EQ(e.VolumePlan().Dimension(), 0);
  para.Change_niveau_impression(9);
  EXPECT_EQ(kvtest::CaptureCout([&] { e.VolumePlan(); }),
            "\n **** attention  ( elem 8 du maillage 1)  dim 2"
            " pas de calcul definit de volume entre surface et plans de ref  Coordonnee & Element::VolumePlan() ");
  para.Change_niveau_impression(2);
  // the box in two dimensions
  e.Boite_encombre_element(TEMPS_0);
  EXPECT_TRUE(e.In_boite_emcombrement_elem(Coordonnee(1.05, -0.05), 0.));
  EXPECT_FALSE(e.In_boite_emcombrement_elem(Coordonnee(1.06, 0.5), 0.));
}
