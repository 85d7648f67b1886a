// Loads of the plane elements in a plane workspace (each test in a process of its own):
// forces per unit area of the face and per unit length of an edge against their exact
// resultants (neither times the thickness), the volume force times the thickness, the
// following line load, the hydrodynamic load on an edge, and the face pressure a plane
// element does not take.

#include <gtest/gtest.h>

#include <cmath>

#include "Memb2DSuiteEssai.h"
#include "Resolin/Mat_pleine.h"
#include "elements/membrane/QuadranglesMemb.h"
#include "elements/membrane/TrianglesMemb.h"
#include "geometry/Vecteur.h"

namespace {

using namespace memb2dsuite;

// A quadrangle of area 3 (edge 1 from node 1 to 2, 2 long; edge 2 from node 2 to 3, 1.5
// long) and a triangle of area 1.
const std::vector<Coordonnee> Quad4_plan = {Coordonnee(0., 0.), Coordonnee(2., 0.), Coordonnee(2., 1.5),
                                       Coordonnee(0., 1.5)};
const std::vector<Coordonnee> Tri3_plan = {Coordonnee(0., 0.), Coordonnee(2., 0.), Coordonnee(0., 1.)};

class Plan : public ::testing::Test
{
 protected:
  void SetUp() override { Espace2D(); }
};

void Resultante(const Vecteur& v, int nn, double fx, double fy, const char* quoi)
{
  EXPECT_NEAR(Somme(v, 1, 2, nn), fx, 1e-12) << quoi;
  EXPECT_NEAR(Somme(v, 2, 2, nn), fy, 1e-12) << quoi;
}

TEST_F(Plan, ForcesSurLaFaceEtLesAretes)
{
  const double h = 0.5;
  Element2D q = Element2D::Nouveau<Quad>(Quad4_plan, h);
  ASSERT_EQ(q.el->TableauDdl().NbDdl(), 8);
  const Coordonnee f(1., 2.);
  Resultante(q.el->SM_charge_surfacique_E_tdt(f, nullptr, 1, q.pa), 4, 3., 6., "surface");
  Resultante(*q.el->SMR_charge_surfacique_I(f, nullptr, 1, q.pa).res, 4, 3., 6., "surface implicite");
  const Coordonnee l(0., 3.);
  Resultante(q.el->SM_charge_lineique_E_t(l, nullptr, 2, q.pa), 2, 0., 4.5, "arete 2");
  Resultante(*q.el->SMR_charge_lineique_I(l, nullptr, 1, q.pa).res, 2, 0., 6., "arete 1 implicite");
  // a following force per unit length keeps its size along the edge
  const Vecteur s = q.el->SM_charge_lineique_Suiv_E_tdt(l, nullptr, 1, q.pa);
  EXPECT_NEAR(std::hypot(Somme(s, 1, 2, 2), Somme(s, 2, 2, 2)), 3. * 2., 1e-12);
  const Vecteur si = *q.el->SMR_charge_lineique_Suiv_I(l, nullptr, 1, q.pa).res;
  for (int i = 1; i <= 4; i++) EXPECT_NEAR(si(i), s(i), 1e-12);
  // per unit volume: times the thickness
  const Coordonnee g(0., -10.);
  Resultante(q.el->SM_charge_volumique_E_tdt(g, nullptr, q.pa, true), 4, 0., -10. * 3. * h, "volume");
  Resultante(*q.el->SMR_charge_volumique_I(g, nullptr, q.pa, true).res, 4, 0., -10. * 3. * h, "volume implicite");
}

TEST_F(Plan, PressionSurLaFaceRefusee)
{
  Element2D t = Element2D::Nouveau<TriaMembL1>(Tri3_plan, 0.1);
  KV_EXPECT_STOP(t.el->SM_charge_pression_E_tdt(1., nullptr, 1, t.pa),
                 "\n erreur, il doit y avoir deux vecteurs pour la surface  de dimension 3");
}

TEST_F(Plan, HydrodynamiqueSurUneArete)
{
  Element2D t = Element2D::Nouveau<TriaMembL1>(Tri3_plan, 0.1);
  // at rest: nothing, on the edge's layout
  const Vecteur v = t.el->SM_charge_hydrodynamique_E_tdt(nullptr, 1., nullptr, 2, 1., nullptr, t.pa);
  for (int i = 1; i <= v.Taille(); i++) EXPECT_EQ(v(i), 0.);
  KV_EXPECT_STOP(t.el->SMR_charge_hydrodynamique_I(nullptr, 1., nullptr, 4, 1., nullptr, t.pa),
                 "n'a pas d'arete numero 4");
}

}  // namespace
