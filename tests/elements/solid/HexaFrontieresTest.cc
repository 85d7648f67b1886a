// Frontiers of the hexahedron kinds: the six faces built by Frontiere (and all three
// sections on request), their kind, nodes and layout, the section states and positions,
// rebuilding with force, the outward normals of the faces on a cube and on a distorted
// body, and on a hexahedron whose node order was turned over (reoriented first). A volume
// element has no nodal normal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "SolideEssai.h"
#include "boundary/ElFrontiere.h"
#include "geometry/Util.h"

namespace {

using namespace hexatest;

class FrontieresParGenre : public ::testing::TestWithParam<Genre>
{
};


INSTANTIATE_TEST_SUITE_P(Hexaedres, FrontieresParGenre, ::testing::ValuesIn(Genres_constructibles()), NomGenre);

// Face and edge kinds of an interpolation, with their node counts.
struct Bords
{
  const char* face;
  int nb_face;
  const char* arete;
  int nb_arete;
};
Bords BordsDe(Enum_interpol interpol)
{
  if (interpol == LINEAIRE) return {"FrontQuadLine", 4, "FrontSegLine", 2};
  if (interpol == QUADRATIQUE) return {"FrontQuadQuad", 8, "FrontSegQuad", 3};
  return {"FrontQuadQC", 9, "FrontSegQuad", 3};
}

// The unit cube seen in a mirror: every Jacobian negative.
Coordonnee Miroir(const Coordonnee& p) { return Coordonnee(-0.5 * (p(1) + 1.), 0.5 * (p(2) + 1.), 0.5 * (p(3) + 1.)); }

using solidetest::Centre;

}  // namespace

TEST_P(FrontieresParGenre, SixFacesDuGenreSurLesNoeudsDeLaFace)
{
  const Genre& g = GetParam();
  Element1 e(g, Cube);
  ASSERT_TRUE(e.el);
  const Bords b = BordsDe(g.interpol);
  const Tableau<ElFrontiere*>& tabb = e.el->Frontiere(true);
  ASSERT_EQ(tabb.Taille(), 6);
  EXPECT_EQ(e.el->Ind_front_surf(), 1);
  EXPECT_EQ(e.el->Ind_front_lin(), 0);
  EXPECT_EQ(e.el->Ind_front_point(), 0);
  EXPECT_EQ(e.el->Posi_tab_front_lin(), 6);
  EXPECT_EQ(e.el->Posi_tab_front_point(), 6);
  const Tableau<Tableau<int> >& nonf = e.el->ElementGeometrique_const().Nonf();
  for (int f = 1; f <= 6; f++)
  {
    ASSERT_NE(tabb(f), nullptr);
    EXPECT_EQ(tabb(f)->TypeFrontiere(), b.face);
    EXPECT_EQ(tabb(f)->Type_geom_front(), SURFACE);
    const Tableau<Noeud*>& tn = tabb(f)->TabNoeud_const();
    ASSERT_EQ(tn.Taille(), b.nb_face);
    ASSERT_EQ(nonf(f).Taille(), b.nb_face);
    for (int k = 1; k <= b.nb_face; k++)
    {
      EXPECT_EQ(tn(k), e.el->Tab_noeud()(nonf(f)(k))) << "face " << f << " node " << k;
      EXPECT_EQ(tabb(f)->DdlElem_const()(k), e.el->TableauDdl()(nonf(f)(k)));
    }
    EXPECT_EQ(e.el->Num_de_frontiere_dans_le_type(f), f);
    Enum_type_geom type = RIEN_TYPE_GEOM;
    EXPECT_EQ(e.el->Num_frontiere(*tabb(f), type), f);
    EXPECT_EQ(type, SURFACE);
  }
  EXPECT_EQ(e.el->Frontiere_surfacique(7, true), nullptr);
  EXPECT_EQ(e.el->Frontiere_surfacique(0, true), nullptr);
  // The edges, on demand, are of the interpolation's line kind.
  ElFrontiere* a = e.el->Frontiere_lineique(5, false);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->TypeFrontiere(), b.arete);
  EXPECT_EQ(a->TabNoeud_const().Taille(), b.nb_arete);
}

// Without force a second call keeps the objects; with force they are new.
TEST_P(FrontieresParGenre, SansForceRienNeChangeAvecForceNouveauxObjets)
{
  Element1 e(GetParam(), Cube);
  ASSERT_TRUE(e.el);
  const Tableau<ElFrontiere*> premiers = e.el->Frontiere(false);
  const Tableau<ElFrontiere*> seconds = e.el->Frontiere(false);
  ASSERT_EQ(premiers.Taille(), 6);
  for (int f = 1; f <= 6; f++) EXPECT_EQ(seconds(f), premiers(f));
  // A foreign object alive at the old address would hide a rebuild: keep copies.
  std::vector<std::unique_ptr<ElFrontiere> > copies;
  for (int f = 1; f <= 6; f++) copies.emplace_back(premiers(f)->NevezElemFront());
  const Tableau<ElFrontiere*>& forces = e.el->Frontiere(true);
  ASSERT_EQ(forces.Taille(), 6);
  EXPECT_EQ(e.el->Ind_front_surf(), 1);
  for (int f = 1; f <= 6; f++)
  {
    ASSERT_NE(forces(f), nullptr);
    EXPECT_TRUE(*forces(f) == *copies[f - 1]) << "face " << f;
  }
}

// Every face's normal points out of the element, at every node of the face: exactly the
// axis direction on the cube, away from the element's centre on the distorted body.
TEST_P(FrontieresParGenre, NormalesSortantes)
{
  for (auto forme : {Cube, Distordu})
  {
    Element1 e(GetParam(), forme);
    ASSERT_TRUE(e.el);
    const Tableau<ElFrontiere*>& tabb = e.el->Frontiere(true);
    const Coordonnee c = Centre(e.el->Tab_noeud());
    for (int f = 1; f <= 6; f++)
    {
      const Tableau<Noeud*>& tn = tabb(f)->TabNoeud_const();
      const Coordonnee cf = Centre(tn);
      for (int k = 1; k <= tn.Taille(); k++)
      {
        Coordonnee N;
        ASSERT_EQ(tabb(f)->CalculNormale_noeud(TEMPS_0, *tn(k), N), 1);
        if (forme == Cube)
        {
          Coordonnee attendu = cf - c;
          attendu /= attendu.Norme();
          for (int i = 1; i <= 3; i++) EXPECT_NEAR(N(i), attendu(i), 1e-13) << "face " << f << " node " << k;
        }
        else
          EXPECT_GT(N * (cf - c), 0.2 * (cf - c).Norme()) << "face " << f << " node " << k;
      }
    }
  }
}

// An inverted hexahedron is turned over by the orientation check (new node i = old node
// InvConnec(i)); its faces then point outwards, and a second check finds nothing to do.
TEST_P(FrontieresParGenre, HexaedreRetourneFacesSortantes)
{
  Element1 e(GetParam(), Miroir);
  ASSERT_TRUE(e.el);
  const Tableau<Noeud*> avant = e.el->Tab_noeud();
  ASSERT_TRUE(e.el->Modif_orient_elem(1));
  const Tableau<int>& inv = e.el->ElementGeometrique_const().InvConnec();
  for (int i = 1; i <= avant.Taille(); i++) EXPECT_EQ(e.el->Tab_noeud()(i), avant(inv(i))) << "node " << i;
  EXPECT_FALSE(e.el->Modif_orient_elem(1));
  const Tableau<ElFrontiere*>& tabb = e.el->Frontiere(true);
  const Coordonnee c = Centre(e.el->Tab_noeud());
  for (int f = 1; f <= 6; f++)
  {
    const Tableau<Noeud*>& tn = tabb(f)->TabNoeud_const();
    Coordonnee attendu = Centre(tn) - c;
    attendu /= attendu.Norme();
    for (int k = 1; k <= tn.Taille(); k++)
    {
      Coordonnee N;
      ASSERT_EQ(tabb(f)->CalculNormale_noeud(TEMPS_0, *tn(k), N), 1);
      for (int i = 1; i <= 3; i++) EXPECT_NEAR(N(i), attendu(i), 1e-13) << "face " << f << " node " << k;
    }
  }
  Coordonnee N(1., 1., 1.);
  EXPECT_EQ(e.el->CalculNormale_noeud(TEMPS_0, *e.el->Tab_noeud()(1), N), 2);
  EXPECT_EQ(N.Dimension(), 0);
}

// Reversing the node order drops the faces built on the old order; the next request
// builds them on the new one.
TEST_P(FrontieresParGenre, RetournementRefaitLesFaces)
{
  Element1 e(GetParam(), Cube);
  ASSERT_TRUE(e.el);
  e.el->Frontiere(false);
  ASSERT_TRUE(e.el->Modif_orient_elem(0));
  EXPECT_EQ(e.el->Ind_front_surf(), 0);
  for (int i = 1; i <= e.el->Tab_frontiere().Taille(); i++) EXPECT_EQ(e.el->Tab_frontiere()(i), nullptr);
  const Tableau<ElFrontiere*>& tabb = e.el->Frontiere(false);
  ASSERT_EQ(tabb.Taille(), 6);
  const Tableau<Tableau<int> >& nonf = e.el->ElementGeometrique_const().Nonf();
  for (int f = 1; f <= 6; f++)
    for (int k = 1; k <= nonf(f).Taille(); k++)
      EXPECT_EQ(tabb(f)->TabNoeud_const()(k), e.el->Tab_noeud()(nonf(f)(k))) << "face " << f << " node " << k;
}

// All three sections of a hexahedron: 6 faces, 12 edges of the interpolation's line kind
// on the nodes of the reference edges, one point per node; each found again with its
// kind and number.
TEST_P(FrontieresParGenre, FacesAretesEtPoints)
{
  const Genre& g = GetParam();
  Element1 e(g, Cube);
  ASSERT_TRUE(e.el);
  const Bords b = BordsDe(g.interpol);
  const Tableau<ElFrontiere*>& tabb = e.el->Frontiere_elemeca(0, true);
  ASSERT_EQ(tabb.Taille(), 6 + 12 + g.nbne);
  EXPECT_EQ(e.el->Posi_tab_front_lin(), 6);
  EXPECT_EQ(e.el->Posi_tab_front_point(), 18);
  const Tableau<Tableau<int> >& nons = e.el->ElementGeometrique_const().NonS();
  for (int j = 1; j <= 12; j++)
  {
    const ElFrontiere* a = tabb(6 + j);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->TypeFrontiere(), b.arete);
    ASSERT_EQ(a->TabNoeud_const().Taille(), b.nb_arete);
    for (int k = 1; k <= b.nb_arete; k++)
      EXPECT_EQ(a->TabNoeud_const()(k), e.el->Tab_noeud()(nons(j)(k))) << "edge " << j << " node " << k;
    Enum_type_geom type = RIEN_TYPE_GEOM;
    EXPECT_EQ(e.el->Num_frontiere(*a, type), j);
    EXPECT_EQ(type, LIGNE);
  }
  for (int k = 1; k <= g.nbne; k++)
  {
    const ElFrontiere* p = tabb(18 + k);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->TypeFrontiere(), "FrontPointF");
    EXPECT_EQ(p->TabNoeud_const()(1), e.el->Tab_noeud()(k));
    Enum_type_geom type = RIEN_TYPE_GEOM;
    EXPECT_EQ(e.el->Num_frontiere(*p, type), k);
    EXPECT_EQ(type, POINT_G);
  }
}
