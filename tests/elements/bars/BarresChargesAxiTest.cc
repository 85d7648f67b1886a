// Loads of the axisymmetric bars, in the axisymmetric workspace (each test in a process
// of its own): the pressure and the hydrostatic load act on the surface the bar sweeps
// about the axis, the hydrostatic one on edge 1 whatever number is given and with the
// metric of its time level; the volume, surface and hydrodynamic loads are refused.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BielEssai.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/Vecteur.h"

namespace {

using namespace bieltest;

class ChargesAxi : public ::testing::TestWithParam<Genre>
{
 protected:
  void SetUp() override
  {
    Dimension3();
    ParaGlob::Change_en_AxiSymetrie();
  }
};

constexpr double R = 2.;
// A meridian at radius R from z = 0 to z = 1 (x = r, y = z): its outward normal points away
// from the axis.
const Coordonnee Bas(R, 0., 0.), Haut(R, 1., 0.);

// Sum of component c (1: radial, 2: axial) over the nn nodes of the edge, 2 components per
// node (the kind's storage may hold more entries, left at 0).
double Somme(const Vecteur& v, int c, int nn)
{
  double s = 0.;
  for (int i = c; i <= 2 * nn; i += 2) s += v(i);
  return s;
}

TEST_P(ChargesAxi, PressionSurLaSurfaceBalayee)
{
  const Genre& g = GetParam();
  Element1 e(g, Segment(g, Bas, Haut), 0.1);
  const double p = 3.;
  const Vecteur v = e.el->SM_charge_pression_E_tdt(p, nullptr, 1, e.pa);
  ASSERT_GE(v.Taille(), 2 * g.nbne);
  for (int i = 2 * g.nbne + 1; i <= v.Taille(); i++) EXPECT_EQ(v(i), 0.);
  // a positive pressure presses on the surface: -p n over the area 2 pi R x 1
  EXPECT_NEAR(Somme(v, 1, g.nbne), -p * 2. * M_PI * R, 1e-10);
  EXPECT_NEAR(Somme(v, 2, g.nbne), 0., 1e-10);
  const Vecteur vt = e.el->SM_charge_pression_E_t(p, nullptr, 1, e.pa);
  Element::ResRaid rr = e.el->SMR_charge_pression_I(p, nullptr, 1, e.pa);
  const Vecteur v_bis = e.el->SM_charge_pression_E_tdt(p, nullptr, 1, e.pa);
  for (int i = 1; i <= v.Taille(); i++)
  {
    EXPECT_NEAR(vt(i), v(i), 1e-12);
    EXPECT_NEAR((*rr.res)(i), v(i), 1e-12);
    EXPECT_DOUBLE_EQ(v_bis(i), v(i));
  }
}

TEST_P(ChargesAxi, HydrostatiqueSurLArete1)
{
  const Genre& g = GetParam();
  Element1 e(g, Segment(g, Bas, Haut), 0.1);
  const Coordonnee N(0., 1., 0.);  // normal to the free surface, out of the liquid
  const double gamma = 10.;
  // free surface at z = 2: depth 2 - z, force -gamma (2 - z) n over the swept surface
  const Coordonnee M_immerge(0., 2., 0.);
  const Vecteur v = e.el->SM_charge_hydrostatique_E_tdt(N, gamma, 1, M_immerge, e.pa, false);
  ASSERT_GE(v.Taille(), 2 * g.nbne);
  EXPECT_NEAR(Somme(v, 1, g.nbne), -gamma * 1.5 * 2. * M_PI * R, 1e-9);
  // another frontier number: the same vector
  const Vecteur v3 = e.el->SM_charge_hydrostatique_E_tdt(N, gamma, 3, M_immerge, e.pa, false);
  Element::ResRaid rr = e.el->SMR_charge_hydrostatique_I(N, gamma, 3, M_immerge, e.pa, false);
  for (int i = 1; i <= v.Taille(); i++)
  {
    EXPECT_DOUBLE_EQ(v3(i), v(i));
    EXPECT_NEAR((*rr.res)(i), v(i), 1e-9);
  }
  // above the free surface: nothing, unless the limitation is lifted (then the other way)
  const Coordonnee M_dessous(0., -1., 0.);
  const Vecteur v0 = e.el->SM_charge_hydrostatique_E_tdt(N, gamma, 1, M_dessous, e.pa, false);
  for (int i = 1; i <= v0.Taille(); i++) EXPECT_EQ(v0(i), 0.);
  const Vecteur vs = e.el->SM_charge_hydrostatique_E_tdt(N, gamma, 1, M_dessous, e.pa, true);
  EXPECT_NEAR(Somme(vs, 1, g.nbne), gamma * 1.5 * 2. * M_PI * R, 1e-9);
  // the bar moved out at t+dt: the load at t stays on the radius R, the one at t+dt does not
  const std::vector<Coordonnee> X = Segment(g, Coordonnee(1.1 * R, 0., 0.), Coordonnee(1.1 * R, 1., 0.));
  for (int k = 0; k < g.nbne; k++) e.Place(k, X[k]);
  const Vecteur v_t = e.el->SM_charge_hydrostatique_E_t(N, gamma, 1, M_immerge, e.pa, false);
  const Vecteur v_tdt = e.el->SM_charge_hydrostatique_E_tdt(N, gamma, 1, M_immerge, e.pa, false);
  EXPECT_NEAR(Somme(v_t, 1, g.nbne), -gamma * 1.5 * 2. * M_PI * R, 1e-9);
  EXPECT_NEAR(Somme(v_tdt, 1, g.nbne), -gamma * 1.5 * 2. * M_PI * 1.1 * R, 1e-9);
}

TEST_P(ChargesAxi, ChargesRefusees)
{
  const Genre& g = GetParam();
  Element1 e(g, Segment(g, Bas, Haut), 0.1);
  const Coordonnee f(1., 0., 0.);
  KV_EXPECT_STOP(e.el->SM_charge_volumique_E_tdt(f, nullptr, e.pa, true), "");
  KV_EXPECT_STOP(e.el->SM_charge_surfacique_E_tdt(f, nullptr, 1, e.pa),
                 std::string("\n erreur, le chargement surfacique n'est pas pris en compte par les elements ") +
                     g.nom);
  KV_EXPECT_STOP(e.el->SMR_charge_hydrodynamique_I(nullptr, 1., nullptr, 1, 1., nullptr, e.pa),
                 std::string("\n erreur, le chargement hydrodynamique n'est pas pris en compte par les elements ") +
                     g.nom);
}

INSTANTIATE_TEST_SUITE_P(Axisymetriques, ChargesAxi, ::testing::Values(Genres()[2], Genres()[3]), NomGenre);

}  // namespace
