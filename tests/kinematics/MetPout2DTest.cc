// Plane beam metric on a 3-node mid-line: curvature, base through the thickness and their
// variations, with hand values and central differences.

#include <gtest/gtest.h>

#include <cmath>

#include "KvTestSupport.h"
#include "PiPoCoOutilsTest.h"
#include "geometry/CoordonneeH.h"
#include "kinematics/Met_Pout2D.h"
#include "tensors/ordre2/TenseurBB.h"

using namespace pipocotest;

namespace {

const Tableau<Coordonnee> droite = Liste({Coordonnee(0., 0.), Coordonnee(1., 0.), Coordonnee(2., 0.)});

// A beam straight at 0 and t, with the given nodes at t+dt, its metric and one point (xi, z).
struct PoutreMetrique
{
  std::unique_ptr<ParaGlob> para = Dimension(2);
  mettest::Noeuds noeuds;
  Met_Pout2D met;
  Ligne3 l;
  Selecteurs s;
  PoutreMetrique(const Tableau<Coordonnee>& Xtdt, double xi, double z)
    : noeuds(droite, droite, Xtdt), met(2, 1, mettest::Disposition(3, 2), ListeCoque(), 3), l(xi), s(l.dphi, l.phi, z)
  {
    met.DeriveeSeconde(l.d2phi);
  }
  const Met_abstraite::Expli_t_tdt& Calcul()
  {
    return met.Cal_explicit_tdt(noeuds.tab, false, s.taDphi, 3, s.taPhi, true);
  }
  Coordonnee Point_tdt(double xi, double z)
  {
    Ligne3 p(xi);
    Selecteurs sel(p.dphi, p.phi, z);
    return *met.Cal_InfoImp(noeuds.tab, sel.taDphi, sel.taPhi, 3).Mtdt;
  }
};

const Tableau<Coordonnee> courbe = Liste({Coordonnee(0., 0.1), Coordonnee(1.1, 0.5), Coordonnee(1.9, 0.2)});

}  // namespace

TEST(MetPout2D, DroiteSansCourbure)
{
  for (double z : {-0.1, 0., 0.2})
  {
    PoutreMetrique p(droite, 0., z);
    const Met_abstraite::Expli_t_tdt& ex = p.Calcul();
    EXPECT_NEAR(p.met.Curb_tdt()(1), 0., 1e-15);
    EXPECT_NEAR((*ex.giB_tdt)(1)(1), 1., 1e-15);
    EXPECT_NEAR((*ex.giB_tdt)(1)(2), 0., 1e-15);
    EXPECT_NEAR((*ex.gijBB_tdt)(1, 1), 1., 1e-15);
    // with S = 0 the curvature varies only through D2(r) N(a)
    for (int b = 1; b <= 6; b++)
    {
      const int r = (b - 1) / 2 + 1, a = (b - 1) % 2 + 1;
      EXPECT_NEAR(p.met.Dcurb_tdt()(b)(1), a == 2 ? p.l.d2phi(r) : 0., 1e-15) << b;
    }
  }
}

TEST(MetPout2D, CourbureDUneParabole)
{
  auto para = Dimension(2);
  Met_Pout2D met(2, 1, mettest::Disposition(3, 2), ListeCoque(), 3);
  Ligne3 l(0.);
  met.DeriveeSeconde(l.d2phi);
  const double h = 0.3;
  const Tableau<Coordonnee> X = Liste({Coordonnee(0., 0.), Coordonnee(1., h), Coordonnee(2., 0.)});
  // S = (0, -2h), N = (0, 1)
  EXPECT_NEAR(met.courbure(X, CoordonneeB(1., 0.), CoordonneeH(1., 0.)), -2. * h, 1e-15);
  // the tangent's length does not change the curvature of the same line
  EXPECT_NEAR(met.courbure(X, CoordonneeB(2., 0.), CoordonneeH(0.5, 0.)), -2. * h, 1e-15);
  KV_EXPECT_STOP(met.courbure(X, CoordonneeB(0., 0.), CoordonneeH(0., 0.)), "division par zero");
}

TEST(MetPout2D, FlexionPure)
{
  // straight at 0, a parabola at t+dt; at the middle node the mid-line keeps its length and
  // kappa = -2h: the fibre at z has g1 = (1 + 2 h z) e1
  const double h = 0.15;
  const Tableau<Coordonnee> X = Liste({Coordonnee(0., 0.), Coordonnee(1., h), Coordonnee(2., 0.)});
  for (double z : {-0.05, 0., 0.05})
  {
    PoutreMetrique p(X, 0., z);
    const Met_abstraite::Expli_t_tdt& ex = p.Calcul();
    EXPECT_NEAR(p.met.Curb_tdt()(1), -2. * h, 1e-14);
    EXPECT_NEAR(p.met.Curb_0()(1), 0., 1e-15);
    EXPECT_NEAR((*ex.gijBB_tdt)(1, 1), (1. + 2. * h * z) * (1. + 2. * h * z), 1e-14);
    EXPECT_NEAR((*ex.gijBB_0)(1, 1), 1., 1e-15);
    EXPECT_NEAR(*ex.jacobien_tdt, 1. + 2. * h * z, 1e-14);
  }
}

TEST(MetPout2D, BaseEgaleDeriveeDuPointEtNormale)
{
  // nodes on a circle of radius R about the origin: N points to the centre, kappa = 1/R at
  // every node and g1 = dM/dxi, so the fibre at z > 0 (towards the centre) is shortened
  const double R = 2., z = 0.1, hx = 1e-5;
  Tableau<Coordonnee> X(3);
  for (int r = 1; r <= 3; r++)
  {
    const double t = 0.4 * (r - 2);
    X(r) = Coordonnee(R * std::cos(t), R * std::sin(t));
  }
  for (double xi : {-0.6, 0., 0.45})
  {
    PoutreMetrique p(X, xi, z);
    const Met_abstraite::InfoImp& ex = p.met.Cal_InfoImp(p.noeuds.tab, p.s.taDphi, p.s.taPhi, 3);
    const CoordonneeB g1 = (*ex.giB_tdt)(1);
    const Coordonnee M = *ex.Mtdt;
    const Coordonnee aM = *p.met.AMtdt();
    EXPECT_LT(M.Norme(), aM.Norme());
    const Coordonnee d = (p.Point_tdt(xi + hx, z) - p.Point_tdt(xi - hx, z)) / (2. * hx);
    EXPECT_NEAR(g1(1), d(1), 1e-9);
    EXPECT_NEAR(g1(2), d(2), 1e-9);
    EXPECT_GT(p.met.Curb_tdt()(1), 0.);
    EXPECT_LT(std::sqrt(g1(1) * g1(1) + g1(2) * g1(2)), (*p.met.AiB_tdt())(1).Norme());
  }
}

TEST(MetPout2D, VariationsDifferencesCentrees)
{
  const double h = 1e-6;
  for (double xi : {0.3, -0.7})
  {
    PoutreMetrique p(courbe, xi, 0.12);
    const Met_abstraite::Expli_t_tdt& ex = p.Calcul();
    const TabOper<Vecteur> dk = p.met.Dcurb_tdt();
    const Tableau<BaseB> dg = p.met.D_giB_tdt_tab();
    Tableau<double> dg11(6);
    for (int b = 1; b <= 6; b++) dg11(b) = (*(*ex.d_gijBB_tdt)(b))(1, 1);
    for (int b = 1; b <= 6; b++)
    {
      const int r = (b - 1) / 2 + 1, i = (b - 1) % 2 + 1;
      p.noeuds.Bouge_tdt(r, i, h);
      p.Calcul();
      const double kp = p.met.Curb_tdt()(1), g11p = (*ex.gijBB_tdt)(1, 1);
      const CoordonneeB gp = (*ex.giB_tdt)(1);
      p.noeuds.Bouge_tdt(r, i, -2. * h);
      p.Calcul();
      const double km = p.met.Curb_tdt()(1), g11m = (*ex.gijBB_tdt)(1, 1);
      const CoordonneeB gm = (*ex.giB_tdt)(1);
      p.noeuds.Bouge_tdt(r, i, h);
      EXPECT_NEAR(dk(b)(1), (kp - km) / (2. * h), 1e-7) << "ddl " << b;
      EXPECT_NEAR(dg11(b), (g11p - g11m) / (2. * h), 1e-7) << "ddl " << b;
      for (int k = 1; k <= 2; k++) EXPECT_NEAR(dg(b)(1)(k), (gp(k) - gm(k)) / (2. * h), 1e-7) << "ddl " << b;
    }
  }
}

TEST(MetPout2D, Affectations)
{
  auto para = Dimension(2);
  Met_Pout2D a(2, 1, mettest::Disposition(3, 2), ListeCoque(), 3);
  Met_Pout2D b(2, 1, mettest::Disposition(3, 2), Liste({igiB_0, igiH_0}), 3);
  Vecteur d2(3);
  d2(1) = 1.; d2(2) = -2.; d2(3) = 1.;
  a.DeriveeSeconde(d2);
  b = a;  // b now reads a's second derivatives
  const Tableau<Coordonnee> X = Liste({Coordonnee(0., 0.), Coordonnee(1., 0.5), Coordonnee(2., 0.)});
  EXPECT_NEAR(b.courbure(X, CoordonneeB(1., 0.), CoordonneeH(1., 0.)), -1., 1e-15);
  d2(2) = -4.;
  EXPECT_NEAR(b.courbure(X, CoordonneeB(1., 0.), CoordonneeH(1., 0.)), -2., 1e-15);
  EXPECT_NE(b.AiB_tdt(), nullptr);

  Met_abstraite& base = b;
  Met_PiPoCo& pipoco = b;
  KV_EXPECT_STOP(static_cast<Met_abstraite&>(a) = base,
                 " de la classe Met_Pout2D \n Met_abstraite& Met_Pout2D::operator= (const Met_abstraite& met) \n");
  KV_EXPECT_STOP(static_cast<Met_PiPoCo&>(a) = pipoco,
                 " de la classe Met_Pout2D \n Met_PiPoCo& Met_Pout2D::operator= (const Met_PiPoCo& met) \n");
}
