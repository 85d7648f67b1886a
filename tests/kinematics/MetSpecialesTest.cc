#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "MetOutilsTest.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "kinematics/ErrMetriqueSinguliere.h"
#include "kinematics/MetAxisymetrique2D.h"
#include "kinematics/MetAxisymetrique3D.h"
#include "kinematics/Met_biellette.h"
#include "tensors/ordre2/TenseurBB.h"

using namespace mettest;

namespace {

const double Pi = ConstMath::Pi;

// X1..X(nb) at each node.
DdlElement Positions_seules(int nbne, int nb) { return Disposition(nbne, nb); }

Mat_pleine Derivees(std::initializer_list<std::initializer_list<double>> lignes)
{
  const int nl = static_cast<int>(lignes.size());
  const int nc = static_cast<int>(lignes.begin()->size());
  Mat_pleine d(nl, nc);
  int i = 1;
  for (const auto& l : lignes)
  {
    int j = 1;
    for (double v : l) d(i, j++) = v;
    i++;
  }
  return d;
}

// Central differences of the Jacobian at t+dt under a move of each position dof, entry
// e = a + nb (j-1), against the metric's variation.
template <class M>
void VerifieVariationJacobien(M& met, Noeuds& nd, const Mat_pleine& dphi, const Vecteur& phi, int nbne, int nb)
{
  met.Cal_implicit(nd.tab, false, dphi, nbne, phi, true, true);
  const Vecteur dJ = met.D_jacobien_tdt();
  M plus(met), moins(met);
  const double h = 1e-6;
  for (int j = 1; j <= nbne; j++)
    for (int a = 1; a <= nb; a++)
    {
      nd.Bouge_tdt(j, a, h);
      plus.Cal_implicit(nd.tab, false, dphi, nbne, phi, false, false);
      nd.Bouge_tdt(j, a, -2 * h);
      moins.Cal_implicit(nd.tab, false, dphi, nbne, phi, false, false);
      nd.Bouge_tdt(j, a, h);
      EXPECT_NEAR(dJ(a + nb * (j - 1)), (plus.Jacobien_tdt_val() - moins.Jacobien_tdt_val()) / (2 * h), 1e-7)
          << "node " << j << " dof " << a;
    }
}

// ---------------------------------------------------------------------------- bar

struct CasBarre
{
  int axe;       // direction of the bar
  int dim;       // space dimension
  double sens;   // +1, or -1 for nodes numbered against the axis
};

class MetBarre : public ::testing::TestWithParam<CasBarre> {};

// A two-node bar of length 2 with linear shape functions: g1 = +-e_axe, J = 1 and the
// Jacobian varies only with the positions along the bar, -1/2 and +1/2 times the sense.
TEST_P(MetBarre, LengthAndItsVariation)
{
  const CasBarre c = GetParam();
  ParaGlob para(c.dim);
  Coordonnee a(c.dim), b(c.dim);
  b(c.axe) = 2. * c.sens;
  Tableau<Coordonnee> X = Liste({a, b});
  Noeuds nd(X, X, X);
  Met_biellette met(c.dim, Positions_seules(2, c.dim), ListeComplete(), 2);
  const Mat_pleine dphi = Derivees({{-0.5, 0.5}});
  const Vecteur phi;  // not read
  const Met_abstraite::Impli& im = met.Cal_implicit(nd.tab, false, dphi, 2, phi, true, true);
  EXPECT_EQ((*im.giB_tdt)(1)(c.axe), c.sens);
  EXPECT_EQ(*im.jacobien_tdt, 1.);
  for (int r = 1; r <= 2; r++)
    for (int i = 1; i <= c.dim; i++)
    {
      const double attendu = (i == c.axe) ? (r == 1 ? -0.5 : 0.5) * c.sens : 0.;
      EXPECT_EQ((*im.d_jacobien_tdt)((r - 1) * c.dim + i), attendu) << r << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, MetBarre,
                         ::testing::Values(CasBarre{1, 3, 1.}, CasBarre{2, 3, 1.}, CasBarre{1, 1, -1.},
                                           CasBarre{2, 2, -1.}));

TEST(MetBarreOblique, JacobianVariationMatchesCentralDifferences)
{
  ParaGlob para(3);
  Tableau<Coordonnee> X = Liste({Coordonnee(0.1, -0.3, 0.2), Coordonnee(1.3, 0.9, -0.4), Coordonnee(0.6, 0.2, 0.1)});
  Noeuds nd(X, X, X);
  Met_biellette met(3, Positions_seules(3, 3), ListeComplete(), 3);
  // Quadratic segment at xi = 0.3.
  const double x = 0.3;
  const Mat_pleine dphi = Derivees({{x - 0.5, x + 0.5, -2. * x}});
  VerifieVariationJacobien(met, nd, dphi, Vecteur(3, 1. / 3.), 3, 3);
  Met_biellette copie(met);
  EXPECT_EQ(copie.Jacobien_tdt_val(), met.Jacobien_tdt_val());
}

// ---------------------------------------------------------------------------- axisymmetric line

// Line from (1,0,0) to (1,2,0), at its middle: r = 1, g1 = (0,1,0), g2 = (0,0,2 Pi) and the
// two-vector Jacobian 2 Pi.
TEST(MetAxi2D, RingSweptByALine)
{
  ParaGlob para(3);
  Tableau<Coordonnee> X = Liste({Coordonnee(1., 0., 0.), Coordonnee(1., 2., 0.)});
  Noeuds nd(X, X, X);
  MetAxisymetrique2D met(3, Positions_seules(2, 2), ListeComplete(), 2);
  const Mat_pleine dphi = Derivees({{-0.5, 0.5}});
  const Vecteur phi(2, 0.5);
  const Met_abstraite::Impli& im = met.Cal_implicit(nd.tab, false, dphi, 2, phi, true, true);
  EXPECT_EQ(met.Rayon_tdt(), 1.);
  EXPECT_EQ((*im.giB_0)(1)(2), 1.);
  EXPECT_NEAR((*im.giB_t)(2)(3), 2. * Pi, 1e-15);
  EXPECT_NEAR(*im.jacobien_tdt, 2. * Pi, 1e-14);
  EXPECT_EQ(im.d_giB_tdt->Taille(), 4);
  // Radial dof of node 2 (entry 3): dg1 = dphi e_1, dg2 = 2 Pi phi e_3.
  EXPECT_EQ((*im.d_giB_tdt)(3)(1)(1), 0.5);
  EXPECT_NEAR((*im.d_giB_tdt)(3)(2)(3), Pi, 1e-15);
  EXPECT_EQ((*im.d_giB_tdt)(4)(2)(3), 0.);
}

TEST(MetAxi2D, JacobianVariationMatchesCentralDifferences)
{
  ParaGlob para(3);
  Tableau<Coordonnee> X = Liste({Coordonnee(1.2, 0.1, 0.), Coordonnee(2.1, 1.5, 0.), Coordonnee(1.4, 0.9, 0.)});
  Noeuds nd(X, X, X);
  MetAxisymetrique2D met(3, Positions_seules(3, 2), ListeComplete(), 3);
  const double x = -0.4;
  const Mat_pleine dphi = Derivees({{x - 0.5, x + 0.5, -2. * x}});
  Vecteur phi(3);
  phi(1) = 0.5 * x * (x - 1.); phi(2) = 0.5 * x * (x + 1.); phi(3) = 1. - x * x;
  VerifieVariationJacobien(met, nd, dphi, phi, 3, 2);
}

// On the axis the circumferential vector is e_dim; a point that leaves the axis stops the
// metric that measures strain at t and only warns at t+dt; the base alone (a normal at a
// node) takes it without a word.
TEST(MetAxi2D, PointOnTheAxis)
{
  ParaGlob para(3);
  const Mat_pleine dphi = Derivees({{-0.5, 0.5}});
  const Vecteur phi(2, 0.5);
  Tableau<Coordonnee> axe = Liste({Coordonnee(0., 0., 0.), Coordonnee(0., 2., 0.)});
  Tableau<Coordonnee> hors = Liste({Coordonnee(1., 0., 0.), Coordonnee(1., 2., 0.)});
  Noeuds sur(axe, axe, hors);
  MetAxisymetrique2D met(3, Positions_seules(2, 2), ListeComplete(), 2);
  met.Cal_explicit_t(sur.tab, false, dphi, 2, phi, true);
  EXPECT_EQ(met.GiB_t()(2)(3), 1.);
  EXPECT_EQ(met.GiB_0()(2)(3), 1.);
  EXPECT_NEAR(met.D_giB_t_tab()(1)(2)(3), Pi, 1e-15);  // 2 Pi phi_1 on the radial dof
  const std::string sortie = kvtest::CaptureCout([&] { met.Calcul_giB_tdt(sur.tab, dphi, 2, phi); });
  EXPECT_NE(sortie.find("\n *** attention: dans le calcul de la metrique axisymetrique"), std::string::npos);
  EXPECT_NEAR(met.GiB_tdt()(2)(3), 2. * Pi, 1e-15);
  Noeuds quitte(axe, hors, hors);
  KV_EXPECT_STOP(met.Calcul_giB_t(quitte.tab, dphi, 2, phi),
                 ") tandis qu'il est non nul a l'instant t (=1) ce cas n'est pas pris en compte dans korvel actuellement !!");
  // the base alone, at both times
  const std::string base = kvtest::CaptureCout([&] {
    met.BaseNat_tdt(sur.tab, dphi, phi);
    met.BaseNat_t(quitte.tab, dphi, phi);
  });
  EXPECT_EQ(base, "");
  EXPECT_NEAR(met.GiB_tdt()(2)(3), 2. * Pi, 1e-15);
  EXPECT_NEAR(met.GiB_t()(2)(3), 2. * Pi, 1e-15);
  EXPECT_NEAR(met.GiB_t()(1)(2), 1., 1e-15);
}

// Only (1,1) of the velocity gradient, from the in-plane velocities along g1.
TEST(MetAxi2D, VelocityGradientAlongTheLine)
{
  ParaGlob para(3);
  Tableau<Coordonnee> X = Liste({Coordonnee(1., 0., 0.), Coordonnee(2., 1., 0.)});
  Noeuds nd(X, X, X, true);
  nd.tab(1)->Change_val_t(V1, 1.);
  nd.tab(2)->Change_val_t(V1, 3.);
  nd.tab(2)->Change_val_t(V2, 2.);
  nd.tab(2)->Change_val_t(V3, 50.);  // circumferential: not used
  MetAxisymetrique2D met(3, Disposition(2, 2, true), ListeComplete(), 2);
  const Mat_pleine dphi = Derivees({{-0.5, 0.5}});
  const Vecteur phi(2, 0.5);
  met.Cal_explicit_t(nd.tab, true, dphi, 2, phi, true);
  // g1 = (1/2, 1/2, 0) and dV/dtheta = (1, 1, .) in the plane: g1 . dV = 1.
  EXPECT_NEAR(met.GradVBB_t()(1, 1), 1., 1e-15);
  EXPECT_EQ(met.GradVBB_t()(1, 2), 0.);
  EXPECT_EQ(met.GradVBB_t()(2, 1), 0.);
  EXPECT_EQ(met.GradVBB_t()(2, 2), 0.);
  met.DgradVBB_t(dphi);
  EXPECT_EQ((*met.D_gradVBB_t_tab()(3))(1, 1), 0.5 * 0.5);  // node 2, V1
  EXPECT_EQ((*met.D_gradVBB_t_tab()(3))(2, 2), 0.);
}

// ---------------------------------------------------------------------------- axisymmetric surface

// Linear triangle (1,0,0), (2,0,0), (1,1,0) at its centre: g1 = e1, g2 = e2, g3 = 2 Pi r e3
// with r = 4/3, J = 2 Pi r.
TEST(MetAxi3D, TriangleOfTheMeridianPlane)
{
  ParaGlob para(3);
  Tableau<Coordonnee> X = Liste({Coordonnee(1., 0., 0.), Coordonnee(2., 0., 0.), Coordonnee(1., 1., 0.)});
  Noeuds nd(X, X, X, true);
  MetAxisymetrique3D met(Disposition(3, 2, true), ListeComplete(), 3);
  const Mat_pleine dphi = Derivees({{-1., 1., 0.}, {-1., 0., 1.}});
  const Vecteur phi(3, 1. / 3.);
  for (int j = 1; j <= 3; j++)
  {
    nd.tab(j)->Change_val_tdt(V1, 0.3 * j);
    nd.tab(j)->Change_val_tdt(V2, -0.1 * j * j);
    nd.tab(j)->Change_val_tdt(V3, 9.);
  }
  const Met_abstraite::Impli& im = met.Cal_implicit(nd.tab, true, dphi, 3, phi, true, true);
  const double r = 4. / 3.;
  EXPECT_EQ((*im.giB_tdt)(1)(1), 1.);
  EXPECT_EQ((*im.giB_tdt)(2)(2), 1.);
  EXPECT_NEAR((*im.giB_tdt)(3)(3), 2. * Pi * r, 1e-14);
  EXPECT_NEAR(*im.jacobien_tdt, 2. * Pi * r, 1e-14);
  for (int k = 1; k <= 3; k++)
  {
    EXPECT_EQ((*im.gradVBB_tdt)(3, k), 0.);
    EXPECT_EQ((*im.gradVBB_tdt)(k, 3), 0.);
  }
  EXPECT_NEAR((*im.gradVBB_tdt)(1, 2), 0.9 - 0.3, 1e-15);  // dV1/dtheta2 along g1
  EXPECT_NEAR((*im.gradVBB_tdt)(2, 1), -0.4 + 0.1, 1e-15);  // dV2/dtheta1 along g2
  EXPECT_EQ(im.d_jacobien_tdt->Taille(), 6);
}

TEST(MetAxi3D, JacobianVariationMatchesCentralDifferences)
{
  ParaGlob para(3);
  Tableau<Coordonnee> X = Liste({Coordonnee(1.1, 0.2, 0.), Coordonnee(2.3, -0.1, 0.), Coordonnee(1.4, 1.3, 0.)});
  Noeuds nd(X, X, X);
  MetAxisymetrique3D met(Positions_seules(3, 2), ListeComplete(), 3);
  const Mat_pleine dphi = Derivees({{-1., 1., 0.}, {-1., 0., 1.}});
  Vecteur phi(3);
  phi(1) = 0.2; phi(2) = 0.5; phi(3) = 0.3;
  VerifieVariationJacobien(met, nd, dphi, phi, 3, 2);
}

// The metric that measures strain stops at a point that has left the axis; the natural and
// dual bases alone (a normal at a node, the search of a point) take it.
TEST(MetAxi3D, PointLeavingTheAxisStopsAtTdt)
{
  ParaGlob para(3);
  Tableau<Coordonnee> axe = Liste({Coordonnee(0., 0., 0.), Coordonnee(0., 0., 0.), Coordonnee(0., 1., 0.)});
  Tableau<Coordonnee> hors = Liste({Coordonnee(0.5, 0., 0.), Coordonnee(1., 0., 0.), Coordonnee(0.5, 1., 0.)});
  Noeuds nd(axe, axe, hors);
  MetAxisymetrique3D met(Positions_seules(3, 2), ListeComplete(), 3);
  const Mat_pleine dphi = Derivees({{-1., 1., 0.}, {-1., 0., 1.}});
  const Vecteur phi(3, 1. / 3.);
  met.Calcul_giB_t(nd.tab, dphi, 3, phi);
  EXPECT_EQ(met.GiB_t()(3)(3), 1.);
  KV_EXPECT_STOP(met.Calcul_giB_tdt(nd.tab, dphi, 3, phi), " le rayon initiale du point est nul (=0)");
  const std::string base = kvtest::CaptureCout([&] { met.BaseNat_tdt(nd.tab, dphi, phi); });
  EXPECT_EQ(base, "");
  // r = (0.5 + 1 + 0.5) / 3 at the point
  EXPECT_NEAR(met.GiB_tdt()(3)(3), 2. * Pi * 2. / 3., 1e-14);
  EXPECT_NEAR(met.GiB_tdt()(1)(1), 0.5, 1e-15);
}

// The dual base of a point of a meridian triangle whose edge lies on the axis (nodes 1
// and 3 at r = 0, node 2 at r = 0.25), at each time: at a = phi(2) the radius is 0.25 a.
// A rounding off the axis (r = 2.5e-12) g3 = 2 Pi r makes the 3 x 3 determinant vanish
// against g11 g22: the search of a point in the element stopped there on a crushed metric.
TEST(MetAxi3D, DualBaseNearTheAxisIsTheMeridianOne)
{
  ParaGlob para(3);
  Tableau<Coordonnee> X = Liste({Coordonnee(0., 0., 0.), Coordonnee(0.25, 0., 0.), Coordonnee(0., 0.25, 0.)});
  Noeuds nd(X, X, X);
  MetAxisymetrique3D met(Positions_seules(3, 2), ListeComplete(), 3);
  const Mat_pleine dphi = Derivees({{-1., 1., 0.}, {-1., 0., 1.}});
  typedef void (Met_abstraite::*Base)(const Tableau<Noeud*>&, const Mat_pleine&, const Vecteur&, BaseB&, BaseH&);
  const struct { const char* temps; Base base; } temps[] = {
      {"0", &Met_abstraite::BaseND_0}, {"t", &Met_abstraite::BaseND_t}, {"tdt", &Met_abstraite::BaseND_tdt}};
  // a: on the axis, a rounding off it, just past the threshold of the axis, inside
  for (double a : {0., 1e-11, 4.1e-12, 0.3})
    for (const auto& c : temps)
    {
      Vecteur phi(3);
      phi(1) = 0.5 - a; phi(2) = a; phi(3) = 0.5;
      BaseB gB(3, 3);
      BaseH gH(3, 3);
      std::ostringstream o;
      o << "a " << a << ", temps " << c.temps;
      const std::string cas = o.str();
      ASSERT_FALSE(kvtest::Leve<ErrMetriqueSinguliere>([&] { (met.*c.base)(nd.tab, dphi, phi, gB, gH); })) << cas;
      ASSERT_EQ(gH.NbVecteur(), 3) << cas;
      for (int i = 1; i <= 3; i++)
        for (int j = 1; j <= 3; j++)
        {
          double p = 0.;
          for (int k = 1; k <= 3; k++) p += gH(i)(k) * gB(j)(k);
          EXPECT_NEAR(p, i == j ? 1. : 0., 1e-12) << cas << " g^" << i << ".g_" << j;
        }
      // the meridian duals: g1 = 0.25 e1, g2 = 0.25 e2
      EXPECT_NEAR(gH(1)(1), 4., 1e-12) << cas;
      EXPECT_NEAR(gH(2)(2), 4., 1e-12) << cas;
      EXPECT_EQ(gH(1)(3), 0.) << cas;
      EXPECT_EQ(gH(2)(3), 0.) << cas;
    }
  // a meridian triangle crushed onto a line still has no dual base
  Tableau<Coordonnee> ligne = Liste({Coordonnee(0., 0., 0.), Coordonnee(0.25, 0., 0.), Coordonnee(0.5, 0., 0.)});
  Noeuds plat(ligne, ligne, ligne);
  const Vecteur phi(3, 1. / 3.);
  BaseB gB(3, 3);
  BaseH gH(3, 3);
  EXPECT_TRUE(kvtest::Leve<ErrMetriqueSinguliere>([&] { met.BaseND_tdt(plat.tab, dphi, phi, gB, gH); }));
}

// Mean velocity gradient at t+dt of the axisymmetric metrics: its variation with the
// positions at t+dt (entry a + nb (j-1)) against central differences.
template <class M>
void VerifieGradientMoyen(M& met, Noeuds& nd, const Mat_pleine& dphi, const Vecteur& phi, int nbne, int nb)
{
  met.Cal_explicit_tdt(nd.tab, false, dphi, nbne, phi, true);
  met.Calcul_gradVBB_moyen_tdt(nd.tab, dphi, nbne);
  met.DgradVmoyBB_tdt(dphi);
  M plus(met), moins(met);
  const int nv = met.Nbvec_base();
  const double h = 1e-6;
  for (int j = 1; j <= nbne; j++)
    for (int a = 1; a <= nb; a++)
    {
      nd.Bouge_tdt(j, a, h);
      plus.Cal_explicit_tdt(nd.tab, false, dphi, nbne, phi, false);
      plus.Calcul_gradVBB_moyen_tdt(nd.tab, dphi, nbne);
      nd.Bouge_tdt(j, a, -2 * h);
      moins.Cal_explicit_tdt(nd.tab, false, dphi, nbne, phi, false);
      moins.Calcul_gradVBB_moyen_tdt(nd.tab, dphi, nbne);
      nd.Bouge_tdt(j, a, h);
      for (int k = 1; k <= nv; k++)
        for (int l = 1; l <= nv; l++)
          EXPECT_NEAR((*met.D_gradVmoyBB_tdt_tab()(a + nb * (j - 1)))(k, l),
                      (plus.GradVmoyBB_tdt()(k, l) - moins.GradVmoyBB_tdt()(k, l)) / (2 * h), 1e-6)
              << "node " << j << " dof " << a << " (" << k << "," << l << ")";
    }
}

TEST(MetAxiGradientMoyen, VariationsMatchCentralDifferences)
{
  ParaGlob para(3);
  const Temps temps(1., 0.2);
  {
    Tableau<Coordonnee> Xt = Liste({Coordonnee(1.2, 0.1, 0.), Coordonnee(2.1, 1.5, 0.), Coordonnee(1.4, 0.9, 0.)});
    Tableau<Coordonnee> X = Liste({Coordonnee(1.25, 0.1, 0.), Coordonnee(2.0, 1.6, 0.), Coordonnee(1.5, 0.95, 0.)});
    Noeuds nd(Xt, Xt, X);
    MetAxisymetrique2D met(3, Positions_seules(3, 2), ListeComplete(), 3);
    const double x = 0.35;
    const Mat_pleine dphi = Derivees({{x - 0.5, x + 0.5, -2. * x}});
    Vecteur phi(3);
    phi(1) = 0.5 * x * (x - 1.); phi(2) = 0.5 * x * (x + 1.); phi(3) = 1. - x * x;
    VerifieGradientMoyen(met, nd, dphi, phi, 3, 2);
  }
  {
    Tableau<Coordonnee> Xt = Liste({Coordonnee(1.1, 0.2, 0.), Coordonnee(2.3, -0.1, 0.), Coordonnee(1.4, 1.3, 0.)});
    Tableau<Coordonnee> X = Liste({Coordonnee(1.0, 0.25, 0.), Coordonnee(2.4, -0.1, 0.), Coordonnee(1.5, 1.2, 0.)});
    Noeuds nd(Xt, Xt, X);
    MetAxisymetrique3D met(Positions_seules(3, 2), ListeComplete(), 3);
    const Mat_pleine dphi = Derivees({{-1., 1., 0.}, {-1., 0., 1.}});
    Vecteur phi(3);
    phi(1) = 0.2; phi(2) = 0.5; phi(3) = 0.3;
    VerifieGradientMoyen(met, nd, dphi, phi, 3, 2);
  }
}

}  // namespace
