// Loads of the straight bars in a 3D problem: the line load acts on the bar itself whatever
// edge number is given, the volume load is scaled by the section of its time level (the
// implicit one by the section at t), a call repeated gives the same vector; the
// hydrodynamic load (dimension 2 only) and the surface loads are refused.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BielEssai.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/Vecteur.h"

namespace {

using namespace bieltest;

// The two straight kinds.
class ChargesBarres : public ::testing::TestWithParam<Genre>
{
};

const Coordonnee A(0., 0., 0.), B(2., 0., 0.);  // a bar of length 2 along x

// Sum of component c (1 to 3) over the nodes of a vector of 3 components per node.
double Somme(const Vecteur& v, int c)
{
  double s = 0.;
  for (int i = c; i <= v.Taille(); i += 3) s += v(i);
  return s;
}

TEST_P(ChargesBarres, LineiqueSurLaBarreQuelQueSoitLArete)
{
  const Genre& g = GetParam();
  Element1 e(g, Segment(g, A, B), 0.01);
  const Coordonnee f(0., -3., 1.);
  const Vecteur v1 = e.el->SM_charge_lineique_E_tdt(f, nullptr, 1, e.pa);
  ASSERT_EQ(v1.Taille(), 3 * g.nbne);
  EXPECT_NEAR(Somme(v1, 1), 0., 1e-12);
  EXPECT_NEAR(Somme(v1, 2), -6., 1e-12);  // force per unit length x length, no section
  EXPECT_NEAR(Somme(v1, 3), 2., 1e-12);
  // another edge number, a second call, the form at t: the same vector
  const Vecteur v5 = e.el->SM_charge_lineique_E_tdt(f, nullptr, 5, e.pa);
  const Vecteur vt = e.el->SM_charge_lineique_E_t(f, nullptr, 1, e.pa);
  Element::ResRaid rr = e.el->SMR_charge_lineique_I(f, nullptr, 1, e.pa);
  for (int i = 1; i <= v1.Taille(); i++)
  {
    EXPECT_DOUBLE_EQ(v5(i), v1(i));
    EXPECT_DOUBLE_EQ(vt(i), v1(i));
    EXPECT_NEAR((*rr.res)(i), v1(i), 1e-12);
  }
  // the ends carry the same share
  EXPECT_NEAR(v1(2), v1(3 * g.nbne - 1), 1e-12);
}

TEST_P(ChargesBarres, VolumiqueParLaSectionDeSonTemps)
{
  const Genre& g = GetParam();
  Element1 e(g, Segment(g, A, B), 0.01);
  // stretched at t+dt: the section at t+dt follows the volume change, the one at t stays
  const std::vector<Coordonnee> X = Segment(g, A, Coordonnee(2.02, 0., 0.));
  for (int k = 0; k < g.nbne; k++) e.Place(k, X[k]);
  e.el->Calcul_implicit(e.pa);
  const double S_t = e.el->SectionMoyenne(TEMPS_t), S_tdt = e.el->SectionMoyenne(TEMPS_tdt);
  ASSERT_NE(S_t, S_tdt);
  const Coordonnee f(0., 0., -5.);
  // per initial volume: the initial length 2 whatever the time
  const Vecteur v_tdt = e.el->SM_charge_volumique_E_tdt(f, nullptr, e.pa, false);
  const Vecteur v_t = e.el->SM_charge_volumique_E_t(f, nullptr, e.pa, false);
  EXPECT_NEAR(Somme(v_tdt, 3), -5. * 2. * S_tdt, 1e-12);
  EXPECT_NEAR(Somme(v_t, 3), -5. * 2. * S_t, 1e-12);
  Element::ResRaid rr = e.el->SMR_charge_volumique_I(f, nullptr, e.pa, false);
  EXPECT_NEAR(Somme(*rr.res, 3), -5. * 2. * S_t, 1e-12);
  // a second call gives the same vector
  const Vecteur v_bis = e.el->SM_charge_volumique_E_tdt(f, nullptr, e.pa, false);
  for (int i = 1; i <= v_tdt.Taille(); i++) EXPECT_DOUBLE_EQ(v_bis(i), v_tdt(i));
}

TEST_P(ChargesBarres, HydrodynamiqueEtSurfaciquesRefusees)
{
  const Genre& g = GetParam();
  Element1 e(g, Segment(g, A, B), 0.01);
  KV_EXPECT_STOP(e.el->SM_charge_hydrodynamique_E_tdt(nullptr, 1., nullptr, 1, 1., nullptr, e.pa),
                 std::string("\n erreur, le chargement hydrodynamique n'est pas pris en compte par les elements ") +
                     g.nom + " qu'en dimension 2");
  KV_EXPECT_STOP(e.el->SM_charge_pression_E_tdt(1., nullptr, 1, e.pa), "fonction non d");
}

INSTANTIATE_TEST_SUITE_P(Droites, ChargesBarres,
                         ::testing::Values(Genres()[0], Genres()[1]), NomGenre);

}  // namespace
