// The point boundary element: position, no tangent, one sub-boundary, restart record.

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "boundary/Droite.h"
#include "boundary/FrontPointF.h"
#include "boundary/Plan.h"
#include "frame/ParaGlob.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "NoeudsEssai.h"

namespace {

// Exercises a boundary element made of a single node. Its position is the latest one the node
// holds, and questions about tangents, sides or normals get neutral answers that leave the
// caller's data alone. The tests share three nodes with one, two and three positions, wrapped in
// one-entry tables to build the elements. Later tests follow what an element owns, its
// sub-boundary and an optional stored point, through copy, assignment and the text record.
Coordonnee C3(double x, double y, double z)
{
  Coordonnee c(3);
  c(1) = x;
  c(2) = y;
  c(3) = z;
  return c;
}

Tableau<Noeud*> Un(Noeud* n)
{
  Tableau<Noeud*> t(1);
  t(1) = n;
  return t;
}

// The nodes are members declared after para, so the space dimension is set before they are built.
// They outlive the elements, which are locals of the tests.
class PointFrontiere : public ::testing::Test
{
 protected:
  PointFrontiere() : para(3) {}
  ParaGlob para;
  Noeud n0{5, C3(1., 2., 3.), 1};
  Noeud n1{6, C3(1., 2., 3.), C3(4., 5., 6.), Ddl_X(), 1};
  Noeud n2{7, C3(1., 2., 3.), C3(4., 5., 6.), C3(7., 8., 9.), Ddl_X(), 1};
};

TEST_F(PointFrontiere, PositionLaPlusRecenteDuNoeud)
{
  struct Cas
  {
    Noeud* noe;
    Coordonnee attendu;
  };
  // The expected position is the last one given to each node: n1 yields its second, n2 its third.
  const Cas cas[] = {{&n0, C3(1., 2., 3.)}, {&n1, C3(4., 5., 6.)}, {&n2, C3(7., 8., 9.)}};
  for (const Cas& c : cas)
  {
    FrontPointF p(Un(c.noe), DdlElement(1));
    EXPECT_EQ(p.Ref(), c.attendu) << "node " << c.noe->Num_noeud();
    Coordonnee P;
    // Starting at -1 shows that the call itself writes the 0, meaning no tangent.
    int indic = -1;
    Droite dr(3);
    Plan pl(3);
    p.Tangent(C3(0., 0., 0.), P, dr, pl, indic);
    EXPECT_EQ(P, c.attendu);
    EXPECT_EQ(indic, 0);
    Coordonnee Q;
    // A projection succeeds wherever the point is, and its foot is the node.
    EXPECT_TRUE(p.Projection_normale(C3(-3., 0., 1.), Q));
    EXPECT_EQ(Q, c.attendu);
  }
}

TEST_F(PointFrontiere, SansTangentNiCote)
{
  FrontPointF p(Un(&n2), DdlElement(1));
  EXPECT_EQ(p.TypeFrontiere(), "FrontPointF");
  EXPECT_EQ(p.Type_geom_front(), POINT_G);
  EXPECT_TRUE(p.InSurf(0.));
  EXPECT_TRUE(p.InSurf(-10.));
  double dist = 12.;
  // Points far off on opposite sides both get false, and dist keeps its 12: a point has no good
  // side.
  EXPECT_FALSE(p.BonCote_t(C3(100., 0., 0.), dist));
  EXPECT_FALSE(p.BonCote_tdt(C3(-100., 0., 0.), dist));
  EXPECT_EQ(dist, 12.);
  Droite dr(3);
  Plan pl(3);
  int indic = -1;
  EXPECT_EQ(p.DernierTangent(dr, pl, indic, true), nullptr);
  EXPECT_EQ(indic, 0);
  indic = -1;
  p.TangentRef(dr, pl, indic);
  EXPECT_EQ(indic, 0);
  indic = -1;
  p.AutreTangent(dr, pl, indic);
  EXPECT_EQ(indic, 0);
  ASSERT_EQ(p.Phi().Taille(), 1);
  // With a single node the one interpolation function is 1.
  EXPECT_EQ(p.Phi()(1), 1.);
  EXPECT_EQ(p.MaxDiagonale_tdt(), 0.);
  EXPECT_EQ(p.LongueurApprox(), 0.);
  Coordonnee N = C3(9., 9., 9.);
  EXPECT_EQ(p.CalculNormale_noeud(TEMPS_tdt, n2, N), 2);
  EXPECT_EQ(N, C3(9., 9., 9.));
  KV_EXPECT_STOP(p.Metrique(), "\n erreur on ne doit pas calculer la métrique d'un point frontière!!"
                               "\n Met_abstraite * FrontPointFMetrique() \n");
}

TEST_F(PointFrontiere, UneSeuleSousFrontiere)
{
  FrontPointF p(Un(&n0), DdlElement(1));
  Tableau<ElFrontiere*>& f = p.Frontiere();
  ASSERT_EQ(f.Taille(), 1);
  ElFrontiere* premier = f(1);
  EXPECT_TRUE(*premier == p);
  EXPECT_EQ(p.Frontiere().Taille(), 1);
  // The second call returns the same object as the first: the sub-boundary is built once and kept.
  EXPECT_EQ(p.Frontiere()(1), premier);
  // A copy owns its own sub-boundary.
  FrontPointF q(p);
  ASSERT_EQ(q.Frontiere().Taille(), 1);
  EXPECT_NE(q.Frontiere()(1), premier);
  EXPECT_TRUE(*q.Frontiere()(1) == *premier);
  // From here on premier must not be used, since the element drops its sub-boundary.
  p.EffaceFrontiere();
  EXPECT_EQ(p.Frontiere().Taille(), 1);  // built again
}

TEST_F(PointFrontiere, AffectationEntreGenres)
{
  FrontPointF p(Un(&n0), DdlElement(1));
  const Coordonnee X = C3(1., 1., 1.);
  FrontPointF q(Un(&n1), DdlElement(1), &X);
  // The cast selects the assignment that takes the base class, which has to check the kind at run
  // time.
  p = static_cast<const ElFrontiere&>(q);
  EXPECT_TRUE(p == q);
  ASSERT_NE(p.Point_stocke(), nullptr);
  // Different addresses with equal values: the stored point is duplicated, so the two elements do
  // not share it.
  EXPECT_NE(p.Point_stocke(), q.Point_stocke());
  EXPECT_EQ(*p.Point_stocke(), X);
  Tableau<Noeud*> deux(2);
  deux(1) = &n0;
  deux(2) = &n1;
  FrontFactice autre(deux, DdlElement(2));
  KV_EXPECT_STOP(p = static_cast<const ElFrontiere&>(autre),
                 "\n erreur d'affectation, le deux membres non pas le meme type "
                 "\n ElFrontiere& FrontPointF::operator = (ElFrontiere& a) \n");
  KV_EXPECT_STOP(FrontPointF(deux, DdlElement(2)), "\nErreur : mauvais dimensionnement de tableau");
}

TEST_F(PointFrontiere, EnregistrementDeReprise)
{
  FrontPointF p(Un(&n0), DdlElement(1));
  std::ostringstream sort;
  p.Ecriture_base_info_ElFrontiere_pour_projection(sort);
  // The record is the kind, then a flag: 0 when no point is stored, 1 when its coordinates follow.
  EXPECT_EQ(sort.str(), " FrontPointF  0 ");

  std::istringstream avec(" FrontPointF 1 Coordonnee dim= 3 0.5 -1 2 ");
  p.Lecture_base_info_ElFrontiere_pour_projection(avec);
  ASSERT_NE(p.Point_stocke(), nullptr);
  EXPECT_EQ(*p.Point_stocke(), C3(0.5, -1., 2.));

  // The point written is read back exactly.
  const Coordonnee X = C3(0.1, 1. / 3., -2e-7);
  FrontPointF q(Un(&n0), DdlElement(1), &X);
  std::stringstream flux;
  q.Ecriture_base_info_ElFrontiere_pour_projection(flux);
  // r starts without a stored point, so what it holds after the reading can only come from the
  // stream.
  FrontPointF r(Un(&n0), DdlElement(1));
  r.Lecture_base_info_ElFrontiere_pour_projection(flux);
  ASSERT_NE(r.Point_stocke(), nullptr);
  EXPECT_EQ(*r.Point_stocke(), X);

  // r still holds X from the reading above; a record with flag 0 must remove it, not just leave
  // it.
  std::istringstream sans(" FrontPointF 0 ");
  r.Lecture_base_info_ElFrontiere_pour_projection(sans);
  EXPECT_EQ(r.Point_stocke(), nullptr);
}

TEST_F(PointFrontiere, Affichage)
{
  FrontPointF p(Un(&n2), DdlElement(1));
  const std::string s = kvtest::CaptureCout([&] { p.Affiche(TEMPS_0); });
  // Only the start of the output is compared, up to number 7, that of node n2.
  EXPECT_EQ(s.rfind("\n element frontiere de type FrontPointF , de noeuds sommets : \n  noe: 7 ", 0), 0u) << s;
}

}  // namespace
