// Interpolation conversions of a mesh (8 -> 20 -> 27-node hexahedra) and relocation of
// the middle nodes of quadratic edges.

#include <array>
#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "MaillageKor.h"
#include "boundary/Front.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"
#include "reference_elements/GeomSeg.h"

namespace {

using kvtest::MaillagesLus;

// Positions of the nodes of m, doubled and rounded (the half-unit grid in integers).
std::vector<std::array<long, 3> > PositionsDoublees(const Maillage& m)
{
  std::vector<std::array<long, 3> > v;
  for (int i = 1; i <= m.Nombre_noeud(); ++i)
  {
    const Coordonnee& x = m.Noeud_mail(i).Coord0();
    std::array<long, 3> p{};
    for (int k = 0; k < 3; ++k)
    {
      p[k] = std::lround(2. * x(k + 1));
      EXPECT_NEAR(2. * x(k + 1), double(p[k]), 1e-12);
    }
    v.push_back(p);
  }
  return v;
}

// Number of distinct positions.
std::size_t Distinctes(const std::vector<std::array<long, 3> >& pos)
{
  return std::set<std::array<long, 3> >(pos.begin(), pos.end()).size();
}

// x=0 nodes of the 2x2x2 grid.
const char* const lis_grille = "N_x0 1 4 7 10 13 16 19 22 25\nE_deux 2 5\nF_face 1 1\n";

TEST(MaillageConversion, LineaireVersQuadratiqueSansDoublonEtReferencesSuivies)
{
  const kvtest::Grille g = kvtest::GrilleHexa(2, 2, 2);
  MaillagesLus c({{kvtest::Kor("g", g.x, g.e), lis_grille}});
  Maillage& m = c.M();
  ASSERT_EQ(m.Nombre_noeud(), 27);
  EXPECT_TRUE(m.Contient_lineaire());
  EXPECT_FALSE(m.Contient_quadratique_incomplet());
  std::vector<Noeud*> avant;
  std::map<const Noeud*, int> ancien_num;
  for (int i = 1; i <= 27; ++i)
  {
    avant.push_back(&m.Noeud_mail(i));
    ancien_num[&m.Noeud_mail(i)] = i;
  }
  std::vector<std::vector<Noeud*> > coins(9);
  for (int e = 1; e <= 8; ++e)
    for (int j = 1; j <= 8; ++j)
      coins[e].push_back(m.Element_mail(e).Tab_noeud_const()(j));

  const std::string sortie = kvtest::CaptureCout([&] { m.Transfo_lin_quadraIncomp(c.refs); });
  EXPECT_NE(sortie.find("\n *** attention les references generes ici ne sont pas bonnes !! , seul le maillage est "
                        " actuellement correcte "),
            std::string::npos);

  // 27 corners and 54 edges: a node shared by 2 or 4 elements exists once.
  ASSERT_EQ(m.Nombre_noeud(), 81);
  ASSERT_EQ(m.Nombre_element(), 8);
  c.VerifieCoherence();
  const auto pos = PositionsDoublees(m);
  EXPECT_EQ(Distinctes(pos), 81u);
  for (const auto& p : pos)
    EXPECT_LE(p[0] % 2 + p[1] % 2 + p[2] % 2, 1);
  EXPECT_FALSE(m.Contient_lineaire());
  EXPECT_TRUE(m.Contient_quadratique_incomplet());

  // Old nodes keep their relative order.
  for (int i = 1; i < 27; ++i)
    EXPECT_LT(avant[i - 1]->Num_noeud(), avant[i]->Num_noeud());
  for (int e = 1; e <= 8; ++e)
  {
    const Element& el = m.Element_mail(e);
    EXPECT_EQ(el.Id_interpolation(), QUADRATIQUE);
    ASSERT_EQ(el.Nombre_noeud(), 20);
    const Tableau<Noeud*>& tn = el.Tab_noeud_const();
    for (int j = 1; j <= 8; ++j)
      EXPECT_EQ(tn(j), coins[e][j - 1]);
    // Each middle node sits at the middle of its edge and follows, in the numbering, the
    // old node numbered (i + j) / 2 of the edge ends.
    const Tableau<Tableau<int> >& aretes = el.ElementGeometrique_const().NonS();
    for (int a = 1; a <= aretes.Taille(); ++a)
    {
      const Noeud* A = tn(aretes(a)(1));
      const Noeud* B = tn(aretes(a)(2));
      const Noeud* C = tn(aretes(a)(3));
      for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(B->Coord0()(k), 0.5 * (A->Coord0()(k) + C->Coord0()(k)), 1e-12);
      const int q = (ancien_num.at(A) + ancien_num.at(C)) / 2;
      EXPECT_GT(B->Num_noeud(), avant[q - 1]->Num_noeud());
      if (q < 27)
      {
        EXPECT_LT(B->Num_noeud(), avant[q]->Num_noeud());
      }
    }
  }

  // The node reference names the same nodes under their new numbers, and none of the new
  // ones; "N_tout" names every node; element-based references are unchanged.
  std::vector<int> x0;
  for (int n : {1, 4, 7, 10, 13, 16, 19, 22, 25})
    x0.push_back(avant[n - 1]->Num_noeud());
  EXPECT_EQ(c.Ref("N_x0"), x0);
  std::vector<int> tout;
  for (int i = 1; i <= 81; ++i)
    tout.push_back(i);
  EXPECT_EQ(c.Ref("N_tout"), tout);
  EXPECT_EQ(c.Ref("E_deux"), (std::vector<int>{2, 5}));
  EXPECT_EQ(c.RefAF("F_face"), (std::vector<std::pair<int, int> >{{1, 1}}));
  // The node-to-element index is rebuilt on the new numbering.
  EXPECT_EQ(m.Indice().Taille(), 81);
}

// The boundary built on the linear elements is cleared by the conversion and built again
// on the new elements: 6 n^2 faces, every surface node once.
TEST(MaillageConversion, FrontiereEffaceePuisRefaite)
{
  const kvtest::Grille g = kvtest::GrilleHexa(2, 2, 2);
  MaillagesLus c({{kvtest::Kor("g", g.x, g.e), ""}});
  Maillage& m = c.M();
  kvtest::CaptureCout([&] { m.CreeElemFront(); });
  ASSERT_EQ(m.ListFront().size(), 24u);
  ASSERT_EQ(m.Tab_noeud_front().Taille(), 26);
  kvtest::CaptureCout([&] { m.Transfo_lin_quadraIncomp(c.refs); });
  EXPECT_TRUE(m.ListFront().empty());
  EXPECT_EQ(m.Tab_noeud_front().Taille(), 0);
  kvtest::CaptureCout([&] { m.CreeElemFront(); });
  EXPECT_EQ(m.ListFront().size(), 24u);
  // 81 nodes but the centre and the middles of the 6 edges that reach it.
  ASSERT_EQ(m.Tab_noeud_front().Taille(), 74);
  for (int i = 1; i <= 74; ++i)
  {
    const Coordonnee& x = m.Tab_noeud_front()(i)->Coord0();
    EXPECT_TRUE(x(1) == 0. || x(1) == 2. || x(2) == 0. || x(2) == 2. || x(3) == 0. || x(3) == 2.);
    EXPECT_EQ(m.Tab_noeud_front()(i), &m.Noeud_mail(m.Tab_noeud_front()(i)->Num_noeud()));
  }
}

TEST(MaillageConversion, QuadratiqueVersCompletFusionneLesCentresDeFace)
{
  const kvtest::Grille g = kvtest::GrilleHexa(2, 2, 2);
  MaillagesLus c({{kvtest::Kor("g", g.x, g.e), lis_grille}});
  Maillage& m = c.M();
  kvtest::CaptureCout([&] { m.Transfo_lin_quadraIncomp(c.refs); });
  std::vector<std::vector<Noeud*> > vingt(9);
  for (int e = 1; e <= 8; ++e)
    for (int j = 1; j <= 20; ++j)
      vingt[e].push_back(m.Element_mail(e).Tab_noeud_const()(j));
  const std::string sortie = kvtest::CaptureCout([&] { m.Transfo_quadraIncomp_quadraComp(c.refs); });
  EXPECT_EQ(sortie.find("attention les references"), std::string::npos);

  // 81 nodes, 36 face centres, 8 element centres: the full half-unit grid, each once.
  ASSERT_EQ(m.Nombre_noeud(), 125);
  c.VerifieCoherence();
  const auto pos = PositionsDoublees(m);
  EXPECT_EQ(Distinctes(pos), 125u);
  EXPECT_FALSE(m.Contient_quadratique_incomplet());
  for (int e = 1; e <= 8; ++e)
  {
    const Element& el = m.Element_mail(e);
    EXPECT_EQ(el.Id_interpolation(), QUADRACOMPL);
    ASSERT_EQ(el.Nombre_noeud(), 27);
    for (int j = 1; j <= 20; ++j)
      EXPECT_EQ(el.Tab_noeud_const()(j), vingt[e][j - 1]);
  }
  EXPECT_EQ(c.Ref("N_tout").size(), 125u);
  EXPECT_EQ(c.Ref("N_x0").size(), 9u);
}

// A linear cube beside a 20-node cube: the new middle nodes on the shared face are the
// quadratic cube's own nodes; the quadratic cube keeps its nodes and number.
TEST(MaillageConversion, MelangeLineaireQuadratique)
{
  Tableau<Tableau<int> > aretes;
  {
    ParaGlob para(3);
    std::unique_ptr<Element> quad(Element::Choix_element(0, 0, HEXAEDRE, QUADRATIQUE, MECA_SOLIDE_DEFORMABLE, ""));
    ASSERT_NE(quad, nullptr);
    aretes = quad->ElementGeometrique_const().NonS();
  }
  // Nodes 1..12: the corners of the grid of two cubes; then the 12 middle nodes of cube 2.
  const kvtest::Grille g = kvtest::GrilleHexa(2, 1, 1);
  std::vector<kvtest::Point3> x = g.x;
  std::vector<int> n2 = g.e[1].noeuds;
  n2.resize(20);
  for (int a = 1; a <= aretes.Taille(); ++a)
  {
    const kvtest::Point3& p = x[n2[aretes(a)(1) - 1] - 1];
    const kvtest::Point3& q = x[n2[aretes(a)(3) - 1] - 1];
    x.push_back({0.5 * (p[0] + q[0]), 0.5 * (p[1] + q[1]), 0.5 * (p[2] + q[2])});
    n2[aretes(a)(2) - 1] = static_cast<int>(x.size());
  }
  MaillagesLus c({{kvtest::Kor("mix", x, {g.e[0], {"HEXAEDRE QUADRATIQUE", n2}}), ""}});
  Maillage& m = c.M();
  ASSERT_EQ(m.Nombre_noeud(), 24);
  std::vector<const Noeud*> noeuds2;
  for (int j = 1; j <= 20; ++j)
    noeuds2.push_back(m.Element_mail(2).Tab_noeud_const()(j));
  const Element* el2 = &m.Element_mail(2);
  kvtest::CaptureCout([&] { m.Transfo_lin_quadraIncomp(c.refs); });
  // 12 edges of the linear cube, 4 of them on the shared face: 8 new nodes.
  ASSERT_EQ(m.Nombre_noeud(), 32);
  c.VerifieCoherence();
  EXPECT_EQ(&m.Element_mail(2), el2);
  EXPECT_EQ(m.Element_mail(1).Id_interpolation(), QUADRATIQUE);
  for (int j = 1; j <= 20; ++j)
    EXPECT_EQ(m.Element_mail(2).Tab_noeud_const()(j), noeuds2[j - 1]);
  const auto pos = PositionsDoublees(m);
  EXPECT_EQ(Distinctes(pos), 32u);
}

TEST(MaillageConversion, GenreQuadratiqueAbsentArreteSansRienChanger)
{
  ParaGlob para(3);
  std::map<std::string, int> noms;
  LesReferences refs;
  std::unique_ptr<Element> q(Element::Choix_element(1, 1, SEGMENT, QUADRATIQUE, MECA_SOLIDE_DEFORMABLE, ""));
  ASSERT_EQ(q, nullptr);
  std::list<Noeud*> noeuds = {new Noeud(1, Coordonnee(0, 0, 0), 1), new Noeud(2, Coordonnee(1, 0, 0), 1)};
  auto* el = new ElementFactice(1, 1, Tableau<Noeud*>(2), "LINEAIRE", "SEGMENT", "MECA_SOLIDE_DEFORMABLE", "");
  el->Change_noeud(1, noeuds.front());
  el->Change_noeud(2, noeuds.back());
  Maillage m(noms, 3, noeuds, {el}, 1, "seg");
  KV_EXPECT_STOP(m.Transfo_lin_quadraIncomp(refs),
                 "\n erreur de creation d'un element quadratique incomplet a partir d'un lineaire"
                 "\n signature du lineaire: interpolation QUADRATIQUE geometrie: SEGMENT problem: "
                 "MECA_SOLIDE_DEFORMABLE infos_annexes: \n Maillage::Transfo_lin_quadraIncomp(...");
  EXPECT_EQ(&m.Element_mail(1), el);
  EXPECT_EQ(m.Nombre_noeud(), 2);
}

TEST(MaillageConversion, MaillageSansNoeudArrete)
{
  ParaGlob para(3);
  std::map<std::string, int> noms;
  LesReferences refs;
  Maillage m(noms, 1, 3, "vide");
  KV_EXPECT_STOP(m.Transfo_quadraIncomp_quadraComp(refs),
                 "\n erreur le maillage contiend 0 noeud en propre, ce qui est insufisent pour la routine");
}

// ---------------------------------------------------------------- PosiEtNoeud

TEST(MaillagePosiEtNoeud, ComparaisonsDesPositionsInitiales)
{
  ParaGlob para(3);
  struct Cas
  {
    Coordonnee x, y;
    bool egal, different, inferieur, inferieur_egal;
  };
  const std::vector<Cas> table = {
      {Coordonnee(1.), Coordonnee(2.), false, true, true, true},
      {Coordonnee(2.), Coordonnee(2.), true, false, false, true},
      {Coordonnee(2.), Coordonnee(2. + 5e-8), true, true, true, true},
      {Coordonnee(1., 5.), Coordonnee(1., 4.), false, true, false, false},
      {Coordonnee(1., 5.), Coordonnee(2., 0.), false, true, true, true},
      {Coordonnee(1., 2., 3.), Coordonnee(1., 2., 3.), true, false, false, true},
      {Coordonnee(1., 2., 3.), Coordonnee(1., 2., 4.), false, true, true, true},
      {Coordonnee(1., 2., 3.), Coordonnee(1., 2. + 1e-7, 3. + 1e-7), false, true, true, true},
  };
  for (const Cas& k : table)
  {
    SCOPED_TRACE(::testing::Message() << k.x << " / " << k.y);
    Noeud a(1, k.x, 1), b(2, k.y, 1);
    const Maillage::PosiEtNoeud pa(&a, nullptr), pb(&b, nullptr);
    EXPECT_EQ(pa == pb, k.egal);
    EXPECT_EQ(pa != pb, k.different);
    EXPECT_EQ(pa < pb, k.inferieur);
    EXPECT_EQ(pa <= pb, k.inferieur_egal);
    EXPECT_EQ(pa > pb, !k.inferieur_egal);
    EXPECT_EQ(pa >= pb, !k.inferieur);
  }
}

// ---------------------------------------------------------------- relocation

// One quadratic segment A, B, C (local order of its reference element) in a mesh of
// dimension dim; returns B after one relocation, and checks that a second one leaves it
// and that A and C never move.
Coordonnee Reloge(int dim, const Coordonnee& A, const Coordonnee& B, const Coordonnee& C, std::string* sortie = nullptr)
{
  ParaGlob para(dim);
  GeomSeg seg(2, 3, PTI_GAUSS);
  std::map<std::string, int> noms;
  std::list<Noeud*> noeuds = {new Noeud(1, A, 1), new Noeud(2, B, 1), new Noeud(3, C, 1)};
  auto* el = new ElementFactice(1, 1, QUADRACOMPL, SEGMENT, MECA_SOLIDE_DEFORMABLE, "", &seg);
  el->Tab_noeud().Change_taille(3);
  int j = 0;
  for (Noeud* n : noeuds)
    el->Change_noeud(++j, n);
  Maillage m(noms, dim, noeuds, {el}, 1, "seg");
  const std::string s = kvtest::CaptureCout([&] { m.RelocPtMilieuMailleQuadra(); });
  if (sortie)
    *sortie = s;
  const Coordonnee une_fois = m.Noeud_mail(2).Coord0();
  kvtest::CaptureCout([&] { m.RelocPtMilieuMailleQuadra(); });
  for (int i = 1; i <= dim; ++i)
    EXPECT_NEAR(m.Noeud_mail(2).Coord0()(i), une_fois(i), 1e-12) << "a second relocation moved the node";
  EXPECT_EQ(m.Noeud_mail(1).Coord0(), A);
  EXPECT_EQ(m.Noeud_mail(3).Coord0(), C);
  return une_fois;
}

TEST(MaillageRelocalisation, MilieuSurLaParaboleOuAuMilieuDeLaCorde)
{
  struct Cas
  {
    int dim;
    Coordonnee A, B, C, attendu;
  };
  const std::vector<Cas> table = {
      // straight edge, middle node off-centre along the chord
      {3, Coordonnee(0., 0., 0.), Coordonnee(0.3, 0., 0.), Coordonnee(1., 0., 0.), Coordonnee(0.5, 0., 0.)},
      // curved edge: the parabola y = k x (1 - x) through (0.25, 0.1), at x = 0.5
      {3, Coordonnee(0., 0., 0.), Coordonnee(0.25, 0.1, 0.), Coordonnee(1., 0., 0.), Coordonnee(0.5, 0.4 / 3., 0.)},
      {3, Coordonnee(0., 0., 0.), Coordonnee(0.25, -0.1, 0.), Coordonnee(1., 0., 0.), Coordonnee(0.5, -0.4 / 3., 0.)},
      // oblique chord (0, 1, 1) of length 2 sqrt 2, B at a quarter of it, 0.2 off along x
      {3, Coordonnee(0., 0., 0.), Coordonnee(0.2, 0.5, 0.5), Coordonnee(0., 2., 2.), Coordonnee(0.8 / 3., 1., 1.)},
      // projection outside the chord: no parabola, the middle of the chord
      {3, Coordonnee(0., 0., 0.), Coordonnee(-0.1, 0.2, 0.), Coordonnee(1., 0., 0.), Coordonnee(0.5, 0., 0.)},
      {3, Coordonnee(0., 0., 0.), Coordonnee(1.2, 0.1, 0.), Coordonnee(1., 0., 0.), Coordonnee(0.5, 0., 0.)},
      {3, Coordonnee(0., 0., 0.), Coordonnee(0., 0.1, 0.), Coordonnee(1., 0., 0.), Coordonnee(0.5, 0., 0.)},
      // plane: curved on either side
      {2, Coordonnee(0., 0.), Coordonnee(0.5, 0.3), Coordonnee(2., 0.), Coordonnee(1., 0.4)},
      {2, Coordonnee(0., 0.), Coordonnee(1.5, -0.3), Coordonnee(2., 0.), Coordonnee(1., -0.4)},
      {2, Coordonnee(1., 1.), Coordonnee(1.2, 1.9), Coordonnee(1., 3.), Coordonnee(1. + 0.2 * 4. / (4. * 0.9 * 1.1), 2.)},
      // line
      {1, Coordonnee(0.), Coordonnee(0.3), Coordonnee(2.), Coordonnee(1.)},
  };
  for (const Cas& k : table)
  {
    SCOPED_TRACE(::testing::Message() << "A " << k.A << " B " << k.B << " C " << k.C);
    const Coordonnee b = Reloge(k.dim, k.A, k.B, k.C);
    ASSERT_EQ(b.Dimension(), k.dim);
    for (int i = 1; i <= k.dim; ++i)
    {
      EXPECT_TRUE(std::isfinite(b(i)));
      EXPECT_NEAR(b(i), k.attendu(i), 1e-12) << "component " << i;
    }
  }
}

TEST(MaillageRelocalisation, PointsConfondusSignalesEtLaisses)
{
  std::string sortie;
  const Coordonnee b = Reloge(3, Coordonnee(0., 0., 0.), Coordonnee(0., 0., 0.), Coordonnee(1., 0., 0.), &sortie);
  EXPECT_EQ(b, Coordonnee(0., 0., 0.));
  EXPECT_NE(sortie.find("\n erreur deux des trois points du segment quadratique sont confondu a l'instant 0"
                        "\n il n'est pas possible d'effectuer la relocalisation du noeud milieu pour ce segment"
                        "\n Maillage::RelocPtMilieuMailleQuadra()"),
            std::string::npos);
}

// On a 20-node hexahedron: the curved edge's middle node moves onto its parabola, the
// middle nodes of the straight edges stay in place.
TEST(MaillageRelocalisation, HexaedreQuadratique)
{
  const kvtest::Grille g = kvtest::GrilleHexa(1, 1, 1);
  MaillagesLus c({{kvtest::Kor("g", g.x, g.e), ""}});
  Maillage& m = c.M();
  kvtest::CaptureCout([&] { m.Transfo_lin_quadraIncomp(c.refs); });
  const Element& el = m.Element_mail(1);
  const Tableau<Tableau<int> >& aretes = el.ElementGeometrique_const().NonS();
  Noeud* A = el.Tab_noeud_const()(aretes(1)(1));
  Noeud* B = el.Tab_noeud_const()(aretes(1)(2));
  Noeud* C = el.Tab_noeud_const()(aretes(1)(3));
  // Edge 1 runs from (0, 0, 0) to (1, 0, 0); B is pushed off it along -y.
  ASSERT_EQ(A->Coord0(), Coordonnee(0., 0., 0.));
  ASSERT_EQ(C->Coord0(), Coordonnee(1., 0., 0.));
  B->Change_coord0(Coordonnee(0.25, -0.1, 0.));
  std::vector<Coordonnee> avant;
  for (int i = 1; i <= m.Nombre_noeud(); ++i)
    avant.push_back(m.Noeud_mail(i).Coord0());
  kvtest::CaptureCout([&] { m.RelocPtMilieuMailleQuadra(); });
  for (int i = 1; i <= m.Nombre_noeud(); ++i)
  {
    const Coordonnee& x = m.Noeud_mail(i).Coord0();
    const Coordonnee attendu = (&m.Noeud_mail(i) == B) ? Coordonnee(0.5, -0.4 / 3., 0.) : avant[i - 1];
    for (int k = 1; k <= 3; ++k)
      EXPECT_NEAR(x(k), attendu(k), 1e-12) << "node " << i;
  }
}

}  // namespace
