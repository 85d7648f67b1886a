// Every line kind on a straight edge from (0,0,0) to (2,0,0) in space: projection,
// tangent, side tests, points, copies and restart record.

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "NoeudsEssai.h"
#include "boundary/Droite.h"
#include "boundary/FrontPointF.h"
#include "boundary/FrontSegment.h"
#include "boundary/Plan.h"
#include "frame/ParaGlob.h"
#include "geometry/Vecteur.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

// Runs the same checks on the linear, quadratic and cubic line kinds, through a fixture that
// builds one edge whose local coordinate is x - 1. The edge remembers its last projection (theta,
// shape values, tangent line, point), so the order of calls inside a test matters:
// Projection_normale, or TangentRef followed by Tangent, sets that state, and DernierTangent,
// AutreTangent, the copies and the restart record start from it. gtest builds a new fixture for
// each test, so no edge state passes from one to the next.
template <class T>
class SegmentEssai : public ::testing::Test
{
 protected:
  using Arete = FrontSegment<T>;
  SegmentEssai() : para(3)
  {
    // Nodes at x = 1 + xi (xi the reference positions), read from a throw-away edge.
    Tableau<Noeud*> tab(T::N);
    // The throw-away edge needs N nodes to be built, but only its reference element is read, so
    // they can all sit at the origin.
    for (int r = 1; r <= T::N; r++)
      tab(r) = noeuds.Ajoute(Coordonnee(0., 0., 0.));
    const Arete gabarit(tab, DdlPosition(T::N));
    const Tableau<Coordonnee>& ref = gabarit.ElementGeometrique().PtelemRef();
    // New nodes replace the first ones in tab. The quadratic reference positions -1, 0, 1 give x =
    // 0, 1, 2: dx/dxi is 1, so the tests can expect theta = x - 1.
    for (int r = 1; r <= T::N; r++)
      tab(r) = noeuds.Ajoute(Coordonnee(1. + ref(r)(1), 0., 0.));
    arete = std::make_unique<Arete>(tab, DdlPosition(T::N));
  }
  // Declared first, so it is built before the nodes and the edge and destroyed after them.
  ParaGlob para;
  NoeudsEssai noeuds;
  std::unique_ptr<Arete> arete;
};

using Genres = ::testing::Types<GenreSegLine, GenreSegQuad, GenreSegCub>;
TYPED_TEST_SUITE(SegmentEssai, Genres);

TYPED_TEST(SegmentEssai, ProjectionEtTangente)
{
  auto& a = *this->arete;
  Coordonnee P;
  // ASSERT, because the checks below read the state this call leaves. The foot keeps x = 1.5 and
  // loses y and z, hence theta = 1.5 - 1 = 0.5.
  ASSERT_TRUE(a.Projection_normale(Coordonnee(1.5, 1., -0.5), P));
  EXPECT_NEAR((P - Coordonnee(1.5, 0., 0.)).Norme(), 0., 1e-12) << P;
  EXPECT_NEAR(a.Theta()(1), 0.5, 1e-12);
  double somme = 0.;
  for (int r = 1; r <= TypeParam::N; r++)
    somme += a.Phi()(r);
  EXPECT_NEAR(somme, 1., 1e-12);
  Droite dr(3);
  Plan pl(3);
  int indic = 0;
  Tableau<Coordonnee>* dT = a.DernierTangent(dr, pl, indic, true);
  EXPECT_EQ(indic, 1);
  EXPECT_NEAR((dr.VecDroite() - Coordonnee(1., 0., 0.)).Norme(), 0., 1e-14);
  EXPECT_NEAR((dr.PointDroite() - Coordonnee(1.5, 0., 0.)).Norme(), 0., 1e-12);
  ASSERT_NE(dT, nullptr);
  // One variation per node coordinate, three for each node of the edge.
  EXPECT_EQ(dT->Taille(), 3 * TypeParam::N);
  // Beyond the end: refused, P untouched.
  Coordonnee Q(7., 7., 7.);
  // x = 3.5 would need theta = 2.5, beyond the end at 1. The odd start value of Q makes a stray
  // write visible.
  EXPECT_FALSE(a.Projection_normale(Coordonnee(3.5, 0., 1.), Q));
  EXPECT_EQ(Q, Coordonnee(7., 7., 7.));
  EXPECT_DOUBLE_EQ(a.LongueurApprox(), 2.);
  // No side in a 3D problem.
  double dist = 5.;
  // The two points lie on opposite sides, y = 1 and y = -1, yet both give true; dist must keep the
  // 5 it came in with.
  EXPECT_TRUE(a.BonCote_t(Coordonnee(1., 1., 0.), dist));
  EXPECT_TRUE(a.BonCote_tdt(Coordonnee(1., -1., 0.), dist));
  EXPECT_EQ(dist, 5.);
}

TYPED_TEST(SegmentEssai, AutreTangente)
{
  auto& a = *this->arete;
  Droite dr(3);
  Plan pl(3);
  int indic = 0;
  Coordonnee P;
  a.TangentRef(dr, pl, indic);
  a.Tangent(Coordonnee(1.25, 0., 0.), P, dr, pl, indic);
  // Copied now, since AutreTangent may move theta; here it is 1.25 - 1 = 0.25.
  const double avant = a.Theta()(1);
  a.AutreTangent(dr, pl, indic);
  EXPECT_EQ(indic, 1);
  if (TypeParam::lineaire)
  {
    EXPECT_EQ(a.Theta()(1), avant);  // nothing drawn: the current line
    EXPECT_EQ(dr.PointDroite(), a.DR().PointDroite());
  }
  else
  {
    const double t1 = a.Theta()(1);
    EXPECT_LE(std::abs(t1), 1.);
    EXPECT_NEAR(dr.PointDroite()(1), 1. + t1, 1e-12);
    // A second draw must move away from the first, or a search that tries other tangents would
    // stay at one point.
    a.AutreTangent(dr, pl, indic);
    EXPECT_NE(a.Theta()(1), t1);
  }
}

// Targets on the edge's line, from its middle: inside, beyond each end. The step is taken
// once; beyond an end the point is on the end tangent at theta, the target itself on this
// straight edge, and the following calls leave theta and the point where they are.
TYPED_TEST(SegmentEssai, PasQuiSortDuSegment)
{
  auto& a = *this->arete;
  const double cibles[] = {1.25, 2.5, -0.4};
  for (const double x : cibles)
  {
    Droite dr(3);
    Plan pl(3);
    int indic = 0;
    Coordonnee P;
    // The edge is shared by the three targets, so theta goes back to the middle first; otherwise
    // the second target would start from 0.25.
    a.TangentRef(dr, pl, indic);
    const Coordonnee M(x, 0., 0.);
    for (int iter = 1; iter <= 3; iter++)
    {
      a.Tangent(M, P, dr, pl, indic);
      EXPECT_NEAR(a.Theta()(1), x - 1., 1e-12) << "target " << x << " call " << iter;
      EXPECT_NEAR((P - M).Norme(), 0., 1e-12) << "target " << x << " call " << iter << " P " << P;
    }
  }
}

TYPED_TEST(SegmentEssai, PointsExtremitesEtCopies)
{
  auto& a = *this->arete;
  Tableau<ElFrontiere*>& pts = a.Frontiere();
  ASSERT_EQ(pts.Taille(), TypeParam::N);
  for (int r = 1; r <= TypeParam::N; r++)
  {
    EXPECT_EQ(pts(r)->TypeFrontiere(), "FrontPointF");
    EXPECT_EQ(pts(r)->TabNoeud_const()(1), a.TabNoeud_const()(r));
    EXPECT_EQ(pts(r)->DdlElem_const().NbDdl(), 3);
  }
  ElFrontiere* p1 = pts(1);
  // A second call must hand back the same point objects, not rebuild them, since p1 is still in
  // use.
  EXPECT_EQ(a.Frontiere()(1), p1);

  Coordonnee P;
  // Puts theta at 0.5 - 1 = -0.5, so the copy and the record are compared on a value other than
  // the middle's 0.
  ASSERT_TRUE(a.Projection_normale(Coordonnee(0.5, 0., 3.), P));
  std::unique_ptr<ElFrontiere> copie(a.NevezElemFront());
  auto& c = static_cast<FrontSegment<TypeParam>&>(*copie);
  EXPECT_TRUE(c == a);
  EXPECT_EQ(c.Theta(), a.Theta());
  EXPECT_NE(c.Frontiere()(1), p1);  // its own points

  std::ostringstream sort;
  a.Ecriture_base_info_ElFrontiere_pour_projection(sort);
  // rfind with start position 0 can only match at the very beginning, so this is a prefix test.
  EXPECT_EQ(sort.str().rfind(std::string(TypeParam::Etiquette()) + " dr_tg ", 0), 0u) << sort.str();
  // Built from the nodes and degrees of freedom alone, so the projection values found in b after
  // the reading come from the record.
  std::unique_ptr<ElFrontiere> autre(a.NevezElemFront(a.TabNoeud_const(), a.DdlElem_const()));
  auto& b = static_cast<FrontSegment<TypeParam>&>(*autre);
  std::istringstream ent(sort.str());
  b.Lecture_base_info_ElFrontiere_pour_projection(ent);
  EXPECT_EQ(b.Theta(), a.Theta());
  EXPECT_EQ(b.DR().PointDroite(), a.DR().PointDroite());
  EXPECT_EQ(b.MP(), a.MP());
  std::ostringstream relu;
  // Writing the record again also covers the values that the three comparisons above do not look
  // at.
  b.Ecriture_base_info_ElFrontiere_pour_projection(relu);
  EXPECT_EQ(relu.str(), sort.str());

  const FrontPointF point(Tableau<Noeud*>(1, a.TabNoeud_const()(1)), DdlElement(1));
  KV_EXPECT_STOP(b = static_cast<const ElFrontiere&>(point),
                 std::string("\n erreur d'affectation, le deux membres non pas le meme type ") +
                     TypeParam::LigneAffectation() + "\n");
  KV_EXPECT_STOP(FrontSegment<TypeParam>(),
                 std::string("\n erreur, ce constructeur ne doit pas etre utilise \n") + TypeParam::Nom() + "::" +
                     TypeParam::Nom() + " ()\n");
}

TYPED_TEST(SegmentEssai, ProjectionGardeeRendue)
{
  auto& a = *this->arete;
  Coordonnee P;
  // nothing kept yet: the state stays
  ASSERT_TRUE(a.Projection_normale(Coordonnee(1.2, 0., 1.), P));
  a.Reprend_projection();
  EXPECT_NEAR(a.Theta()(1), 0.2, 1e-12);
  // kept, then another projection given up: the tangent, shares and point of the kept one
  ASSERT_TRUE(a.Projection_normale(Coordonnee(1.5, 1., -0.5), P));
  const Coordonnee theta_garde = a.Theta();
  const Coordonnee mp_garde = a.MP();
  const Vecteur phi_garde = a.Phi();
  a.Garde_projection();
  // Copied after Garde_projection, so the copy carries the kept projection too.
  std::unique_ptr<ElFrontiere> copie(a.NevezElemFront());
  ASSERT_TRUE(a.Projection_normale(Coordonnee(1.2, 0., 1.), P));
  // Without a real move, from 0.5 to 0.2, the checks after Reprend_projection would pass even if
  // it did nothing.
  ASSERT_NE(a.Theta(), theta_garde);
  a.Reprend_projection();
  EXPECT_EQ(a.Theta(), theta_garde);
  EXPECT_EQ(a.MP(), mp_garde);
  EXPECT_EQ(a.Phi(), phi_garde);
  Droite dr(3);
  Plan pl(3);
  int indic = 0;
  a.DernierTangent(dr, pl, indic, false);
  EXPECT_NEAR((dr.PointDroite() - Coordonnee(1.5, 0., 0.)).Norme(), 0., 1e-12);
  auto& c = static_cast<FrontSegment<TypeParam>&>(*copie);
  ASSERT_TRUE(c.Projection_normale(Coordonnee(1.2, 0., 1.), P));
  c.Reprend_projection();
  EXPECT_EQ(c.Theta(), theta_garde);
}

}  // namespace
