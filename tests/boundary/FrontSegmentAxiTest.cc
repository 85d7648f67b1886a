// A meridian edge of an axisymmetric problem that starts on the axis: a point projected near
// its end on the axis, where the circumferential vector 2 Pi r of the edge's metric vanishes,
// lands on its foot with the tangent along the edge. (Each test in a new run of the program:
// each line kind keeps the metric of its first edge for the run.)

#include <cmath>

#include <gtest/gtest.h>

#include "NoeudsEssai.h"
#include "ProcessusNeuf.h"
#include "boundary/Droite.h"
#include "boundary/FrontSegment.h"
#include "boundary/Plan.h"
#include "frame/ParaGlob.h"
#include "geometry/Vecteur.h"
#include "nodes/Ddl.h"

namespace {

// The edge at z = 0.5 from the axis to r = 0.25, its nodes evenly spaced; each node carries
// the two position dof of the meridian plane.
template <class A>
void Projections_pres_de_l_axe(int n)
{
  ParaGlob para(3);
  ParaGlob::Change_en_AxiSymetrie();
  NoeudsEssai noeuds;
  Tableau<Noeud*> tab(n);
  DdlElement ddl(n, 2);
  for (int r = 1; r <= n; r++)
  {
    tab(r) = noeuds.Ajoute(Coordonnee(0.25 * (r - 1) / (n - 1), 0.5, 0.));
    ddl.Change_Enum(r, 1, X1);
    ddl.Change_Enum(r, 2, X2);
  }
  A a(tab, ddl);
  Droite dr(3);
  Plan pl(3);
  int indic = 0;
  Coordonnee P;
  // feet on the axis, a rounding off it, near it, and inside the edge
  for (double r : {0., 1e-10, 1e-6, 0.1})
  {
    a.TangentRef(dr, pl, indic);
    const Coordonnee M(r, 0.49, 0.);
    for (int k = 0; k < 3; k++)
      a.Tangent(M, P, dr, pl, indic);
    EXPECT_EQ(indic, 1) << r;
    EXPECT_NEAR((P - Coordonnee(r, 0.5, 0.)).Norme(), 0., 1e-12) << r << " " << P;
    EXPECT_NEAR(a.Theta()(1), -1. + 8. * r, 1e-10) << r;
    const Coordonnee& T = dr.VecDroite();
    EXPECT_NEAR(std::abs(T(1)) / T.Norme(), 1., 1e-12) << r << " " << T;
  }
}

}  // namespace

TEST(SegmentAxi, LineairePresDeLAxe)
{
  kvtest::DansUnProcessusNeuf([] { Projections_pres_de_l_axe<FrontSegLine>(2); });
}

TEST(SegmentAxi, QuadratiquePresDeLAxe)
{
  kvtest::DansUnProcessusNeuf([] { Projections_pres_de_l_axe<FrontSegQuad>(3); });
}
