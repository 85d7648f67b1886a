// Deformed-shape dataset of small hexahedron assemblies: points and facets by hand on a
// cube moved by an affine map, counts of every case, refusals and the written file.

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CollectionLue.h"
#include "KvTestSupport.h"
#include "MaillageLu.h"
#include "elements/Element.h"
#include "nodes/Noeud.h"
#include "output/DeformeeArticle.h"

namespace
{
Coordonnee C3(double x, double y, double z)
{
  Coordonnee c(3);
  c(1) = x;
  c(2) = y;
  c(3) = z;
  return c;
}

std::vector<int> V(const Tableau<int>& t)
{
  std::vector<int> v;
  for (int i = 1; i <= t.Taille(); ++i) v.push_back(t(i));
  return v;
}

// The affine map that moves the meshes: (x, y, z) -> (2x + z, 3y, 4z).
Coordonnee Image(const Coordonnee& p) { return C3(2 * p(1) + p(3), 3 * p(2), 4 * p(3)); }

// Mesh 1 is a cube of 2 x 2 x 2 unit hexahedra, mesh 2 the unit cube; every node is
// moved by Image at t+dt. Element 1 of either mesh spans the unit cube.
class Deformee : public ::testing::Test
{
 protected:
  kvtest::CollectionLue c;
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("a.kor", Kor_cube_hexa(2));
    std::string b = Kor_cube_hexa(1);
    b.replace(b.find("cube"), 4, "un");
    RepertoireTemporaire::Ecrire("b.kor", b);
    c.Lit("< a.kor\n< b.kor\nresultats\n");
    c.M().Travail_tdt();  // coordinates at t+dt exist from here
    for (int m = 1; m <= c.M().NbMaillage(); ++m)
      for (int i = 1; i <= c.M().Nombre_noeud(m); ++i)
      {
        Noeud& noe = c.M().Noeud_LesMaille(m, i);
        noe.Change_coord2(Image(noe.Coord0()));
      }
  }
  void ExpectProche(const Coordonnee& a, const Coordonnee& b, const std::string& quoi)
  {
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(a(k), b(k), 1e-12) << quoi << " composante " << k;
  }
};

TEST_F(Deformee, UnCubeCoupeEnDeuxValeursALaMain)
{
  Tableau<Coordonnee> pts;
  Tableau<Tableau<int> > facs;
  ASSERT_TRUE(DeformeeArticle::Construit(c.M(), 3, 2, pts, facs));
  ASSERT_EQ(pts.Taille(), 26);
  ASSERT_EQ(facs.Taille(), 24);
  // the element's local corners of the unit cube (the .kor numbering of the helper)
  const Coordonnee coins[8] = {C3(0, 0, 0), C3(1, 0, 0), C3(1, 1, 0), C3(0, 1, 0),
                               C3(0, 0, 1), C3(1, 0, 1), C3(1, 1, 1), C3(0, 1, 1)};
  for (int i = 1; i <= 8; ++i) ExpectProche(pts(i), Image(coins[i - 1]), "coin " + std::to_string(i));
  struct Cas
  {
    int point;
    Coordonnee attendu;
  };
  const Cas cas[] = {
      {9, C3(0, 1.5, 0)},     // middle of edge 4 -> 1
      {10, C3(0.5, 0, 2)},    // middle of edge 1 -> 5
      {20, C3(2, 3, 4)},      // middle of edge 8 -> 7
      {21, C3(0.5, 1.5, 2)},  // centre of the face x = 0
      {22, C3(2.5, 1.5, 2)},  // centre of the face x = 1
      {26, C3(1.5, 3, 2)},    // centre of the face y = 1
  };
  for (const Cas& k : cas) ExpectProche(pts(k.point), k.attendu, "point " + std::to_string(k.point));
  // first facet: corner 1, middle of 4 -> 1, face centre, middle of 1 -> 5
  EXPECT_EQ(V(facs(1)), (std::vector<int>{1, 9, 21, 10}));
  // every facet has four numbers of the point table
  for (int f = 1; f <= 24; ++f)
  {
    ASSERT_EQ(facs(f).Taille(), 4);
    for (int k = 1; k <= 4; ++k)
    {
      EXPECT_GE(facs(f)(k), 1);
      EXPECT_LE(facs(f)(k), 26);
    }
  }
}

TEST_F(Deformee, NombresDePointsEtDeFacettesDeChaqueCas)
{
  struct Cas
  {
    int cas, n, nb_points, nb_facettes;
  };
  const Cas cas[] = {
      {3, 1, 8, 6},   {3, 2, 26, 24}, {-3, 2, 34, 36}, {3, 3, 56, 54}, {1, 1, 10, 7},
      {4, 1, 10, 7},  {2, 2, 52, 48}, {5, 1, 16, 12},  {-5, 1, 32, 36},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(std::to_string(k.cas) + " n=" + std::to_string(k.n));
    Tableau<Coordonnee> pts;
    Tableau<Tableau<int> > facs;
    ASSERT_TRUE(DeformeeArticle::Construit(c.M(), k.cas, k.n, pts, facs));
    EXPECT_EQ(pts.Taille(), k.nb_points);
    EXPECT_EQ(facs.Taille(), k.nb_facettes);
    for (int f = 1; f <= facs.Taille(); ++f)
      for (int i = 1; i <= 4; ++i)
      {
        EXPECT_GE(facs(f)(i), 1);
        EXPECT_LE(facs(f)(i), pts.Taille());
      }
  }
}

TEST_F(Deformee, ArretesInitialesEtBarre)
{
  Tableau<Coordonnee> pts;
  Tableau<Tableau<int> > facs;
  ASSERT_TRUE(DeformeeArticle::Construit(c.M(), -3, 2, pts, facs));
  const Tableau<Noeud*>& tab = c.M().Element_LesMaille(1, 1).Tab_noeud_const();
  for (int i = 1; i <= 8; ++i) ExpectProche(pts(26 + i), tab(i)->Coord0(), "initial " + std::to_string(i));
  EXPECT_EQ(V(facs(25)), (std::vector<int>{27, 30, 27, 27}));  // edge 1 -> 4
  EXPECT_EQ(V(facs(36)), (std::vector<int>{34, 33, 34, 34}));  // edge 8 -> 7
  for (int f = 25; f <= 36; ++f)
  {
    EXPECT_EQ(facs(f)(3), facs(f)(1));
    EXPECT_EQ(facs(f)(4), facs(f)(1));
  }
  // case 1: the bar (element 1 of mesh 1) comes first as the segment (1, 2, 1, 1)
  ASSERT_TRUE(DeformeeArticle::Construit(c.M(), 1, 1, pts, facs));
  EXPECT_EQ(V(facs(1)), (std::vector<int>{1, 2, 1, 1}));
  ExpectProche(pts(2), Image(C3(1, 0, 0)), "second point of the bar");
  // the hexahedron after it (element 1 of mesh 2) is shifted by the bar's two points: its
  // first facet, (F2, F1, F4, F3) of the face (4, 1, 5, 8), becomes (3, 6, 10, 7)
  EXPECT_EQ(V(facs(2)), (std::vector<int>{3, 6, 10, 7}));
}

TEST_F(Deformee, CasRefuses)
{
  struct Cas
  {
    int cas, n;
    const char* message;
  };
  const Cas cas[] = {{0, 2, ""}, {6, 2, ""}, {3, 0, "n doit etre au moins 1"}};
  for (const Cas& k : cas)
  {
    Tableau<Coordonnee> pts;
    Tableau<Tableau<int> > facs;
    bool ok = true;
    const std::string sortie = kvtest::CaptureCout([&] { ok = DeformeeArticle::Construit(c.M(), k.cas, k.n, pts, facs); });
    EXPECT_FALSE(ok) << k.cas;
    EXPECT_EQ(pts.Taille(), 0);
    EXPECT_EQ(facs.Taille(), 0);
    if (*k.message)
    {
      EXPECT_NE(sortie.find(k.message), std::string::npos) << sortie;
    }
  }
}

TEST_F(Deformee, FichierEcritSelonLesReponses)
{
  struct Cas
  {
    const char* reponses;
    const char* debut;  // "" for an empty file
  };
  const Cas cas[] = {{"3\n1\n", "  dataset type = fe Ngp = 8, nE =  6, ns = 4\n"}, {"6\n1\n", ""}, {"0\n1\n", ""}};
  for (const Cas& k : cas)
  {
    kvtest::CinScript cin(k.reponses);
    kvtest::CaptureCout([&] { DeformeeArticle::Execute(c.M(), "essai"); });
    std::ifstream f("essai.def");
    ASSERT_TRUE(f.is_open());
    const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (!*k.debut)
    {
      EXPECT_EQ(texte, "");
      continue;
    }
    EXPECT_EQ(texte.substr(0, std::string(k.debut).size()), k.debut);
    // the second point is node 2 moved: (2, 0, 0); the first facet is (F2, F1, F4, F3) of
    // the face (4, 1, 5, 8)
    EXPECT_NE(texte.find("\n0  0  0\n2  0  0\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("\n1  4  8  5\n"), std::string::npos) << texte;
  }
}
}  // namespace
