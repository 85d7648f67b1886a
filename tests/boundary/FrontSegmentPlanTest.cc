// Line boundary elements in a plane problem: projection steps, sides, straight
// continuation beyond the ends, turned tangent variations, length. (Each test in a new
// run of the program: each line kind keeps the dimension of its first edge for the run.)

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "ProcessusNeuf.h"
#include "boundary/Droite.h"
#include "boundary/FrontSegment.h"
#include "boundary/Plan.h"
#include "frame/ParaGlob.h"
#include "geometry/Vecteur.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"

namespace {

class SegmentPlan : public ::testing::Test
{
 protected:
  SegmentPlan() : para(2) {}
  ParaGlob para;
  std::vector<std::unique_ptr<Noeud>> noeuds;
  Tableau<Noeud*> Noeuds(std::initializer_list<Coordonnee> pos)
  {
    Tableau<Noeud*> t(static_cast<int>(pos.size()));
    int k = 1;
    for (const Coordonnee& X : pos)
    {
      Tableau<Ddl> ddl(2);
      ddl(1) = Ddl(X1);
      ddl(2) = Ddl(X2);
      noeuds.emplace_back(new Noeud(static_cast<int>(noeuds.size()) + 1, X, X, X, ddl, 1));
      t(k++) = noeuds.back().get();
    }
    return t;
  }
  static DdlElement Ddl2(int n)
  {
    DdlElement ddl(n, 2);
    for (int r = 1; r <= n; r++)
    {
      ddl.Change_Enum(r, 1, X1);
      ddl.Change_Enum(r, 2, X2);
    }
    return ddl;
  }
  Droite dr{2};
  Plan pl{2};
  int indic = 0;
  Coordonnee P;
};

}  // namespace

TEST_F(SegmentPlan, LineairePasEtCote)
{
  kvtest::DansUnProcessusNeuf([this] {
    FrontSegLine a(Noeuds({Coordonnee(0., 0.), Coordonnee(2., 0.)}), Ddl2(2));
    a.TangentRef(dr, pl, indic);
    EXPECT_EQ(indic, 1);
    EXPECT_EQ(dr.PointDroite(), Coordonnee(1., 0.));
    EXPECT_EQ(dr.VecDroite(), Coordonnee(1., 0.));
    EXPECT_EQ(a.Theta()(1), 0.);
    struct Cas
    {
      Coordonnee M;
      double dist;
      bool dehors;
    };
    const Cas cotes[] = {{Coordonnee(1., -1.), -1., true}, {Coordonnee(1., 1.), 1., false}};
    for (const Cas& c : cotes)
    {
      double d = 0.;
      EXPECT_EQ(a.BonCote_tdt(c.M, d), c.dehors) << c.M;
      EXPECT_DOUBLE_EQ(d, c.dist);
      EXPECT_EQ(a.BonCote_t(c.M, d), c.dehors) << c.M;
    }
    a.Tangent(Coordonnee(1.5, 0.), P, dr, pl, indic);
    EXPECT_DOUBLE_EQ(a.Theta()(1), 0.5);
    EXPECT_EQ(P, Coordonnee(1.5, 0.));
    EXPECT_EQ(a.MP(), Coordonnee(1.5, 0.));
    a.TangentRef(dr, pl, indic);
    a.Tangent(Coordonnee(3., 0.), P, dr, pl, indic);
    EXPECT_DOUBLE_EQ(a.Theta()(1), 2.);
    EXPECT_EQ(P, Coordonnee(3., 0.));
    EXPECT_FALSE(a.InSurf(0.5));
    EXPECT_TRUE(a.InSurf(1.));
    EXPECT_DOUBLE_EQ(a.LongueurApprox(), 2.);
    // Variation of the unit tangent with the y of node 2, turned a quarter turn.
    Tableau<Coordonnee>* dT = a.DernierTangent(dr, pl, indic, true);
    ASSERT_NE(dT, nullptr);
    ASSERT_EQ(dT->Taille(), 4);
    EXPECT_NEAR((*dT)(4)(1), -0.5, 1e-14);
    EXPECT_NEAR((*dT)(4)(2), 0., 1e-14);
  });
}

TEST_F(SegmentPlan, QuadratiqueAuDelaDeLExtremite)
{
  kvtest::DansUnProcessusNeuf([this] {
    FrontSegQuad a(Noeuds({Coordonnee(0., 0.), Coordonnee(1., 0.), Coordonnee(2., 0.)}), Ddl2(3));
    a.TangentRef(dr, pl, indic);
    a.Tangent(Coordonnee(2.5, 0.), P, dr, pl, indic);
    // The increment 1.5 taken once; the point on the end tangent, the target itself.
    EXPECT_NEAR(a.Theta()(1), 1.5, 1e-12);
    EXPECT_NEAR((P - Coordonnee(2.5, 0.)).Norme(), 0., 1e-12) << P;
    // Extrapolated shape values at 1.5 (nodes at -1, 0, 1).
    const Vecteur& phi = a.Phi();
    EXPECT_NEAR(phi(1), 0.375, 1e-12);
    EXPECT_NEAR(phi(2), -1.25, 1e-12);
    EXPECT_NEAR(phi(3), 1.875, 1e-12);
    FrontSegQuad b(Noeuds({Coordonnee(0., 0.), Coordonnee(1., 1.), Coordonnee(2., 0.)}), Ddl2(3));
    EXPECT_DOUBLE_EQ(b.LongueurApprox(), 2. * std::sqrt(2.));
    double d = 0.;
    b.TangentRef(dr, pl, indic);
    // Tangent (1, 0) at the top of the arc: below is the outer side.
    EXPECT_TRUE(b.BonCote_tdt(Coordonnee(1., 0.), d));
    EXPECT_DOUBLE_EQ(d, -1.);
  });
}
