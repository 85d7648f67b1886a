// The six faces of an 8-node hexahedron as boundary elements: node lists and outward
// unit normals, at every node of each face and through the tangent plane.

#include <memory>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "NoeudsEssai.h"
#include "boundary/Droite.h"
#include "boundary/FrontSurface.h"
#include "boundary/Plan.h"
#include "frame/ParaGlob.h"
#include "geometry/Util.h"
#include "reference_elements/GeomHexalin.h"

namespace {

struct Face
{
  int noeuds[4];  // element node numbers
  double n[3];    // outward unit normal of the box
};

// Box [1, 3] x [-1, 2] x [0, 4], nodes numbered as the reference hexahedron.
const Face faces_attendues[6] = {
    {{1, 4, 3, 2}, {0, 0, -1}}, {{1, 5, 8, 4}, {-1, 0, 0}}, {{1, 2, 6, 5}, {0, -1, 0}},
    {{5, 6, 7, 8}, {0, 0, 1}},  {{2, 3, 7, 6}, {1, 0, 0}},  {{3, 4, 8, 7}, {0, 1, 0}},
};

class FacesHexaedre : public ::testing::Test
{
 protected:
  FacesHexaedre() : para(3), hexa(8) {}
  ParaGlob para;
  GeomHexalin hexa;
  NoeudsEssai noeuds;

  // The 8 nodes at X = c + A xi (xi the reference node positions).
  void Hexaedre(const double A[3][3], const Coordonnee& c)
  {
    for (int r = 1; r <= 8; r++)
    {
      const Coordonnee& xi = hexa.PtelemRef()(r);
      Coordonnee X(c);
      for (int i = 1; i <= 3; i++)
        for (int j = 1; j <= 3; j++)
          X(i) += A[i - 1][j - 1] * xi(j);
      noeuds.Ajoute(X);
    }
  }
  // Face f of the element, as the element makes it from its face table.
  std::unique_ptr<FrontQuadLine> FaceDe(int f)
  {
    const Tableau<int>& nonf = hexa.Nonf()(f);
    Tableau<Noeud*> tab(4);
    for (int k = 1; k <= 4; k++)
      tab(k) = noeuds(nonf(k));
    return std::make_unique<FrontQuadLine>(tab, DdlPosition(4));
  }
  Coordonnee Centre()
  {
    Coordonnee c(3);
    for (int r = 1; r <= 8; r++)
      c += noeuds(r)->Coord0() * 0.125;
    return c;
  }
};

TEST_F(FacesHexaedre, ListesDeNoeudsEtNormalesSortantes)
{
  const double A[3][3] = {{1, 0, 0}, {0, 1.5, 0}, {0, 0, 2}};
  Hexaedre(A, Coordonnee(2., 0.5, 2.));
  ASSERT_EQ(hexa.NbFe(), 6);
  for (int f = 1; f <= 6; f++)
  {
    const Face& att = faces_attendues[f - 1];
    const Coordonnee n_att(att.n[0], att.n[1], att.n[2]);
    std::unique_ptr<FrontQuadLine> face = FaceDe(f);
    for (int k = 1; k <= 4; k++)
      EXPECT_EQ(face->TabNoeud_const()(k)->Num_noeud(), att.noeuds[k - 1]) << "face " << f << " node " << k;
    for (int k = 1; k <= 4; k++)
    {
      Coordonnee N;
      ASSERT_EQ(face->CalculNormale_noeud(TEMPS_0, *face->TabNoeud_const()(k), N), 1);
      for (int i = 1; i <= 3; i++)
        EXPECT_NEAR(N(i), n_att(i), 1e-14) << "face " << f << " node " << k << " component " << i;
    }
    Droite dr(3);
    Plan pl(3);
    int indic = 0;
    face->TangentRef(dr, pl, indic);
    EXPECT_EQ(indic, 2);
    for (int i = 1; i <= 3; i++)
      EXPECT_NEAR(pl.Vecplan()(i), n_att(i), 1e-14) << "face " << f;
    // The centre of the element is inside: not on the outer side.
    double dist = 0.;
    EXPECT_FALSE(face->BonCote_tdt(Centre(), dist)) << "face " << f;
    EXPECT_GT(dist, 0.);
  }
}

TEST_F(FacesHexaedre, HexaedreCisaille)
{
  // An affine, sheared and rotated hexahedron: faces stay plane, normals are the
  // cofactor directions, all pointing away from the centre.
  const double A[3][3] = {{1.2, 0.3, -0.1}, {0.2, 0.9, 0.4}, {-0.3, 0.1, 1.5}};
  Hexaedre(A, Coordonnee(-1., 4., 0.5));
  const Coordonnee centre = Centre();
  double aire_totale = 0.;
  for (int f = 1; f <= 6; f++)
  {
    std::unique_ptr<FrontQuadLine> face = FaceDe(f);
    const Tableau<Noeud*>& t = face->TabNoeud_const();
    Coordonnee c_face(3);
    for (int k = 1; k <= 4; k++)
      c_face += t(k)->Coord0() * 0.25;
    for (int k = 1; k <= 4; k++)
    {
      Coordonnee N;
      ASSERT_EQ(face->CalculNormale_noeud(TEMPS_tdt, *t(k), N), 1);
      EXPECT_NEAR(N.Norme(), 1., 1e-14);
      EXPECT_GT(N * (c_face - centre), 0.) << "face " << f << " node " << k;
      // Normal to both face edges at the node.
      const Coordonnee& X = t(k)->Coord0();
      EXPECT_NEAR(N * (t(k % 4 + 1)->Coord0() - X), 0., 1e-13);
      EXPECT_NEAR(N * (t((k + 2) % 4 + 1)->Coord0() - X), 0., 1e-13);
    }
    aire_totale += face->SurfaceApprox();
  }
  // Areas of the parallelogram faces: |a_i x a_j| for the three pairs of columns, twice.
  Coordonnee a[3];
  for (int j = 0; j < 3; j++)
    a[j] = Coordonnee(2. * A[0][j], 2. * A[1][j], 2. * A[2][j]);
  const double attendu = 2. * (Util::ProdVec_coor(a[0], a[1]).Norme() + Util::ProdVec_coor(a[1], a[2]).Norme() +
                               Util::ProdVec_coor(a[0], a[2]).Norme());
  EXPECT_NEAR(aire_totale, attendu, 1e-12);
}

TEST_F(FacesHexaedre, OpposeRetourneLaNormale)
{
  const double A[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Hexaedre(A, Coordonnee(0., 0., 0.));
  std::unique_ptr<FrontQuadLine> face = FaceDe(4);
  std::unique_ptr<ElFrontiere> o(face->Oppose());
  // Same boundary (same cycle run the other way), normal reversed.
  EXPECT_TRUE(*o == *face);
  const int inv[4] = {1, 4, 3, 2};
  for (int k = 1; k <= 4; k++)
    EXPECT_EQ(o->TabNoeud_const()(k), face->TabNoeud_const()(inv[k - 1]));
  Coordonnee N;
  ASSERT_EQ(o->CalculNormale_noeud(TEMPS_0, *o->TabNoeud_const()(1), N), 1);
  EXPECT_NEAR(N(3), -1., 1e-14);
  // A node of another face is refused.
  KV_EXPECT_STOP(face->CalculNormale_noeud(TEMPS_0, *noeuds(1), N),
                 "\n *** erreur le noeud demande num= 1 du maillage 1 ne fait pas parti de l'element de frontiere ");
}

}  // namespace
