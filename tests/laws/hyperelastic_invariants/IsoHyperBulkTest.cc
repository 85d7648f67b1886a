// The purely volumetric laws ISOHYPERBULK3 and ISOHYPERBULK_GENE: potential and its
// derivatives in closed form, the quoted spot values, the ten operations, multipliers,
// equivalent moduli, completeness and copies.

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BulkEssai.h"
#include "KvTestSupport.h"
#include "frame/ConstMath.h"
#include "laws/hyperelastic_invariants/IsoHyperBulk3.h"
#include "laws/hyperelastic_invariants/IsoHyperBulk_gene.h"

namespace {

using Inv = HyperD::Invariant;

// The answers of the ten operations of a law at one point.
struct BulkDix
{
  double E[10];
  double EV[8], Ks[8];    // operations 3 to 10
  double EVV[4];          // operations 5, 6, 9, 10
  double deviatorique;    // sum of the magnitudes of every deviatoric field
};

BulkDix Bulk_dix(Hyper3D& loi, double Qeps, double cos3phi, const Inv& inv)
{
  BulkDix r{};
  Hyper3D::Invariant0QepsCosphi qc(Qeps, cos3phi);
  Hyper3D::InvariantQeps q1;
  q1.Qeps = Qeps;
  q1.dQeps = 1. / Qeps;
  Hyper3D::InvariantQepsCosphi qc1;
  qc1.Qeps = Qeps;
  qc1.cos3phi = cos3phi;
  qc1.dQeps = 1. / Qeps;
  qc1.dcos3phi_dV = 0.3;
  Hyper3D::Invariant2Qeps q2;
  q2.Qeps = Qeps;
  q2.dQeps = 1. / Qeps;
  q2.dQeps2 = -1. / (Qeps * Qeps * Qeps);
  Hyper3D::Invariant2QepsCosphi qc2;
  qc2.Qeps = Qeps;
  qc2.cos3phi = cos3phi;
  qc2.dQeps = 1. / Qeps;
  r.E[0] = loi.PoGrenoble(Qeps, inv);
  r.E[1] = loi.PoGrenoble(qc, inv);
  const Hyper3D::PoGrenoble_V a3 = loi.PoGrenoble_et_V(Qeps, inv);
  const Hyper3D::PoGrenoble_V a4 = loi.PoGrenoble_et_V(qc, inv);
  const Hyper3D::PoGrenoble_VV a5 = loi.PoGrenoble_et_VV(Qeps, inv);
  const Hyper3D::PoGrenoble_VV a6 = loi.PoGrenoble_et_VV(qc, inv);
  const Hyper3D::PoGrenobleSansPhaseSansVar a7 = loi.PoGrenoble(q1, inv);
  const Hyper3D::PoGrenobleAvecPhaseSansVar a8 = loi.PoGrenoblePhase(qc1, inv);
  const Hyper3D::PoGrenobleSansPhaseAvecVar a9 = loi.PoGrenoble_et_var(q2, inv);
  const Hyper3D::PoGrenobleAvecPhaseAvecVar a10 = loi.PoGrenoblePhase_et_var(qc2, inv);
  const double E[] = {a3.E, a4.E, a5.E, a6.E, a7.E, a8.E, a9.E, a10.E};
  const double EV[] = {a3.EV, a4.EV, a5.EV, a6.EV, a7.EV, a8.EV, a9.EV, a10.EV};
  const double Ks[] = {a3.Ks, a4.Ks, a5.Ks, a6.Ks, a7.Ks, a8.Ks, a9.Ks, a10.Ks};
  for (int k = 0; k < 8; ++k)
  {
    r.E[k + 2] = E[k];
    r.EV[k] = EV[k];
    r.Ks[k] = Ks[k];
  }
  r.EVV[0] = a5.EVV;
  r.EVV[1] = a6.EVV;
  r.EVV[2] = a9.EVV;
  r.EVV[3] = a10.EVV;
  r.deviatorique = std::fabs(a7.EQ) + std::fabs(a8.EQ) + std::fabs(a8.Ecos3phi) + std::fabs(a9.EQ) +
                   std::fabs(a9.EQV) + std::fabs(a9.EQQ) + std::fabs(a10.EQ) + std::fabs(a10.Ecos3phi) +
                   std::fabs(a10.EQV) + std::fabs(a10.EQQ) + std::fabs(a10.EVcos3phi) +
                   std::fabs(a10.EQcos3phi) + std::fabs(a10.Ecos3phi2);
  return r;
}

// The invariants of a point of volume ratio V (the deviatoric ones are not read).
Inv Bulk_inv(double V) { return Inv(0.02, V, 3e-3, -1e-5); }

template <class L>
std::unique_ptr<BulkAvecTemperature<L>> Bulk_loi(const std::string& cle, const std::string& bloc,
                                                 std::unique_ptr<DonneesBulk>& d)
{
  d = std::make_unique<DonneesBulk>(cle, bloc);
  auto loi = std::make_unique<BulkAvecTemperature<L>>();
  d->Lit(*loi);
  return loi;
}

}  // namespace

// K 160000, no curve: the figures quoted for V = 1.1 and V = 0.9 (to their digits), and
// the closed form at V = 1.1, 1, 0.9 and 0.7; below V = exp(1e-7) the bulk modulus is its
// value at 1 + 1e-7.
TEST(IsoHyperBulk3, ValeursPonctuelles)
{
  std::unique_ptr<DonneesBulk> d;
  auto loi = Bulk_loi<IsoHyperBulk3>("ISOHYPERBULK3", "  160000\n", d);
  const double K = 160000.;
  struct Cas
  {
    double V;
    double E, EV, EVV, Ks;  // quoted; NAN when none
    double unite_E;         // a unit of the last digit quoted of E (1 for the others)
  };
  const Cas cas[] = {{1.1, 242.2, 4621., 39876., 55875., 0.1},
                     {0.9, 296., -6243., 72781., NAN, 1.},
                     {1.0, 0., 0., K / 3., NAN, 1e-12},
                     {0.7, NAN, NAN, NAN, NAN, 0.}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.V);
    const Hyper3D::PoGrenobleSansPhaseAvecVar p = loi->PoGrenoble_et_var(Hyper3D::Invariant2Qeps(), Bulk_inv(c.V));
    const BulkForme f = Bulk3Forme(K, c.V);
    EXPECT_NEAR(p.E, f.E, 1e-10 * (1. + std::fabs(f.E)));
    EXPECT_NEAR(p.EV, f.EV, 1e-10 * (1. + std::fabs(f.EV)));
    EXPECT_NEAR(p.EVV, f.EVV, 1e-10 * f.EVV);
    EXPECT_NEAR(p.Ks, f.Ks, 1e-10 * f.Ks);
    if (!std::isnan(c.E))
    {
      EXPECT_NEAR(p.E, c.E, c.unite_E);
      EXPECT_NEAR(p.EV, c.EV, 1.);
      EXPECT_NEAR(p.EVV, c.EVV, 1.);
    }
    if (!std::isnan(c.Ks))
    {
      EXPECT_NEAR(p.Ks, c.Ks, 1.);
    }
    if (c.V < 1.)
    {
      EXPECT_NEAR(p.Ks, K / 3. * (1. + std::log(1. + 1e-7) / 2.), 1e-9);
    }
  }
}

// The ten operations of both laws answer the same potential whatever Qeps and cos3phi,
// and every deviatoric field is 0; the general law given omega = K (ln V)^2 / 6 is the law
// of K without curves.
TEST(IsoHyperBulkVolumiques, DixOperationsSansDeviateur)
{
  std::unique_ptr<DonneesBulk> d1, d2;
  auto bulk3 = Bulk_loi<IsoHyperBulk3>("ISOHYPERBULK3", "  160000\n", d1);
  auto gene = Bulk_loi<IsoHyperBulk_gene>("ISOHYPERBULK_GENE", "  omega_V= cW\n", d2);
  Hyper3D* lois[] = {bulk3.get(), gene.get()};
  const double points[][3] = {{1.1, 0.01, 0.3}, {0.9, 0.2, -1.}, {1.0, 1e-5, 1.}, {1.3, 0.05, 0.}};
  for (Hyper3D* loi : lois)
    for (const auto& pt : points)
    {
      SCOPED_TRACE(Nom_comp(loi->Id_comport()) + " V= " + std::to_string(pt[0]));
      const BulkDix r = Bulk_dix(*loi, pt[1], pt[2], Bulk_inv(pt[0]));
      const BulkForme f = Bulk3Forme(160000., pt[0]);
      const double tol = 1e-8 * (1. + f.EVV);
      for (double E : r.E) EXPECT_NEAR(E, f.E, tol);
      for (double EV : r.EV) EXPECT_NEAR(EV, f.EV, tol);
      for (double Ks : r.Ks) EXPECT_NEAR(Ks, f.Ks, 1e-6 * f.Ks);
      for (double EVV : r.EVV) EXPECT_NEAR(EVV, f.EVV, tol);
      EXPECT_EQ(r.deviatorique, 0.);
    }
}

// The multipliers: g = 2 doubles the potential, its derivatives and both equivalent
// moduli; with f(T) = 1 + T/100 and g(V) = 1 + V/2 + V^2/4, EV and EVV are the derivatives
// of E and EV (central differences), the bulk modulus is (K f / 3)(g' L / 2 + g (1 + L / 2))
// and the equivalent moduli are K f g(1) / 3 and 3 K f g(1).
TEST(IsoHyperBulk3, Multiplicateurs)
{
  std::unique_ptr<DonneesBulk> d0, d1, d2;
  auto simple = Bulk_loi<IsoHyperBulk3>("ISOHYPERBULK3", "  160000\n", d0);
  auto double_ = Bulk_loi<IsoHyperBulk3>("ISOHYPERBULK3", "  160000 K_V_dependant_ deux\n", d1);
  auto loi = Bulk_loi<IsoHyperBulk3>("ISOHYPERBULK3", "  160000 K_thermo_dependant_ cT K_V_dependant_ gV\n", d2);
  DefVideBulk def_vide;
  const Deformation* def = &def_vide;
  for (double V : {1.1, 0.9, 1.0})
  {
    const Inv inv = Bulk_inv(V);
    const auto a = simple->PoGrenoble_et_var(Hyper3D::Invariant2Qeps(), inv);
    const auto b = double_->PoGrenoble_et_var(Hyper3D::Invariant2Qeps(), inv);
    EXPECT_DOUBLE_EQ(b.E, 2. * a.E);
    EXPECT_DOUBLE_EQ(b.EV, 2. * a.EV);
    EXPECT_DOUBLE_EQ(b.EVV, 2. * a.EVV);
    EXPECT_DOUBLE_EQ(b.Ks, 2. * a.Ks);
  }
  EXPECT_DOUBLE_EQ(simple->Module_compressibilite_equivalent(TEMPS_tdt, *def, nullptr), 160000. / 3.);
  EXPECT_DOUBLE_EQ(simple->Module_young_equivalent(TEMPS_t, *def, nullptr), 3. * 160000.);
  EXPECT_DOUBLE_EQ(double_->Module_compressibilite_equivalent(TEMPS_0, *def, nullptr), 2. * 160000. / 3.);
  EXPECT_DOUBLE_EQ(double_->Module_young_equivalent(TEMPS_tdt, *def, nullptr), 6. * 160000.);

  EXPECT_TRUE(loi->ThermoDependante());
  loi->Temperature(50.);
  const double K = 160000., f = 1.5;
  auto g = [](double V) { return 1. + V / 2. + V * V / 4.; };
  auto g1 = [](double V) { return 0.5 + V / 2.; };
  const double h = 1e-5;
  for (double V : {1.1, 0.9, 1.3})
  {
    SCOPED_TRACE(V);
    const auto p = loi->PoGrenoble_et_var(Hyper3D::Invariant2Qeps(), Bulk_inv(V));
    const double L = std::log(V);
    EXPECT_NEAR(p.E, K * f * g(V) * L * L / 6., 1e-9 * p.E + 1e-12);
    const double Ep = loi->PoGrenoble(0., Bulk_inv(V + h)), Em = loi->PoGrenoble(0., Bulk_inv(V - h));
    EXPECT_NEAR(p.EV, (Ep - Em) / (2. * h), 1e-6 * std::fabs(p.EV) + 1e-4);
    const double EVp = loi->PoGrenoble_et_V(0., Bulk_inv(V + h)).EV;
    const double EVm = loi->PoGrenoble_et_V(0., Bulk_inv(V - h)).EV;
    EXPECT_NEAR(p.EVV, (EVp - EVm) / (2. * h), 1e-6 * p.EVV);
    if (L > 1e-7)
      EXPECT_NEAR(p.Ks, K * f / 3. * (g1(V) * L / 2. + g(V) * (1. + L / 2.)), 1e-9 * p.Ks);
    else
    {
      const double V1 = 1. + 1e-7, L1 = std::log(V1);
      EXPECT_NEAR(p.Ks, K * f / 3. * (g1(V1) * L1 / 2. + g(V1) * (1. + L1 / 2.)), 1e-9 * p.Ks);
    }
  }
  EXPECT_DOUBLE_EQ(loi->Module_compressibilite_equivalent(TEMPS_tdt, *def, nullptr), K * f * g(1.) / 3.);
  EXPECT_DOUBLE_EQ(loi->Module_young_equivalent(TEMPS_tdt, *def, nullptr), 3. * K * f * g(1.));
}

// omega given by a curve and f(T) = 1 + T/100: E = f omega, EV = f omega', EVV = f omega'',
// the bulk modulus f (V omega' + omega) / ln V, or its value at V = 1 + 1e-7 for V <=
// exp(1e-7); the equivalent moduli Ks(1 + 1e-7) and three times it. A potential with
// omega(1) = omega'(1) = 0 gives E = EV = 0 at V = 1 and a finite modulus there.
TEST(IsoHyperBulk_gene, PotentielDeLaCourbe)
{
  std::unique_ptr<DonneesBulk> d1, d2;
  auto loi = Bulk_loi<IsoHyperBulk_gene>("ISOHYPERBULK_GENE", "  omega_V= cW omega_thermo_dependant_ cT\n", d1);
  EXPECT_TRUE(loi->ThermoDependante());
  loi->Temperature(20.);
  const double f = 1.2, K = 160000.;
  auto w = [&](double V) { return K * std::log(V) * std::log(V) / 6.; };
  auto w1 = [&](double V) { return K * std::log(V) / (3. * V); };
  auto w2 = [&](double V) { return K * (1. - std::log(V)) / (3. * V * V); };
  const double V1 = 1. + 1e-7;
  const double Ks1 = f * (V1 * w1(V1) + w(V1)) / std::log(V1);
  for (double V : {1.1, 1.0, 0.9, 0.6})
  {
    SCOPED_TRACE(V);
    const auto p = loi->PoGrenoblePhase_et_var(Hyper3D::Invariant2QepsCosphi(), Bulk_inv(V));
    EXPECT_NEAR(p.E, f * w(V), 1e-9 * (1. + p.E));
    EXPECT_NEAR(p.EV, f * w1(V), 1e-9 * (1. + std::fabs(p.EV)));
    EXPECT_NEAR(p.EVV, f * w2(V), 1e-9 * p.EVV);
    const double L = std::log(V);
    EXPECT_NEAR(p.Ks, L > 1e-7 ? f * (V * w1(V) + w(V)) / L : Ks1, 1e-9 * p.Ks);
  }
  EXPECT_NEAR(Ks1, f * K / 3., 1e-7 * f * K);
  DefVideBulk def_vide;
  const Deformation* def = &def_vide;
  EXPECT_DOUBLE_EQ(loi->Module_compressibilite_equivalent(TEMPS_tdt, *def, nullptr), Ks1);
  EXPECT_DOUBLE_EQ(loi->Module_young_equivalent(TEMPS_t, *def, nullptr), 3. * Ks1);

  auto nul = Bulk_loi<IsoHyperBulk_gene>("ISOHYPERBULK_GENE", "  omega_V= cW2\n", d2);
  const auto p = nul->PoGrenoble_et_VV(0., Bulk_inv(1.));
  EXPECT_EQ(p.E, 0.);
  EXPECT_EQ(p.EV, 0.);
  EXPECT_EQ(p.EVV, 2.);
  const double e = 1e-7;
  EXPECT_NEAR(p.Ks, (V1 * (2. * e + 3. * e * e) + e * e + e * e * e) / std::log(V1), 1e-6);
  EXPECT_NEAR(p.Ks, 2., 1e-5);
}

// Completeness: K left at its unset marker, and a general law without omega, print their
// message and give 0; a copy keeps working once its source and the source's inline
// curves are gone, a registry curve being shared.
TEST(IsoHyperBulkVolumiques, CompletEtCopies)
{
  {
    std::unique_ptr<DonneesBulk> d;
    auto loi = Bulk_loi<IsoHyperBulk3>("ISOHYPERBULK3", "  1e-16\n", d);
    int ret = 1;
    const std::string s = kvtest::CaptureCout([&] { ret = loi->TestComplet(); });
    EXPECT_EQ(ret, 0);
    EXPECT_NE(s.find(" \n Le parametre K n'est pas defini pour  la loi ISOHYPERBULK3\n"), std::string::npos) << s;
    IsoHyperBulk_gene sans;
    const std::string s2 = kvtest::CaptureCout([&] { ret = sans.TestComplet(); });
    EXPECT_EQ(ret, 0);
    EXPECT_NE(s2.find(" \n La fonction omega(V) n'est pas defini pour la loi ISOHYPERBULK_GENE\n"), std::string::npos)
        << s2;
    EXPECT_NE(s2.find(" la fonction dependance a V n'est pas encore definie "), std::string::npos);
  }
  std::unique_ptr<DonneesBulk> d1, d2;
  auto source3 = Bulk_loi<IsoHyperBulk3>(
      "ISOHYPERBULK3", "  160000 K_thermo_dependant_ CPL1D DdlP 0. 1. 100. 2. FdlP\n K_V_dependant_ gV\n", d1);
  auto sourceg = Bulk_loi<IsoHyperBulk_gene>(
      "ISOHYPERBULK_GENE", "  omega_V= cW2 omega_thermo_dependant_ CPL1D DdlP 0. 1. 100. 2. FdlP\n", d2);
  int ret = 0;
  kvtest::CaptureCout([&] { ret = source3->TestComplet() + sourceg->TestComplet(); });
  EXPECT_EQ(ret, 2);
  // no temperature given: both the source and the copies use the same default one
  const Inv inv = Bulk_inv(1.2);
  const double E3 = source3->PoGrenoble(0., inv), Eg = sourceg->PoGrenoble(0., inv);
  std::unique_ptr<Loi_comp_abstraite> copie3(source3->Nouvelle_loi_identique());
  std::unique_ptr<Loi_comp_abstraite> copieg(sourceg->Nouvelle_loi_identique());
  auto* b = dynamic_cast<IsoHyperBulk3*>(copie3.get());
  auto* g = dynamic_cast<IsoHyperBulk_gene*>(copieg.get());
  ASSERT_NE(b, nullptr);
  ASSERT_NE(g, nullptr);
  EXPECT_NE(b->Courbe_F_K_T(), source3->Courbe_F_K_T());
  EXPECT_EQ(b->Courbe_F_K_V(), source3->Courbe_F_K_V());
  EXPECT_EQ(g->Courbe_F_w_V(), sourceg->Courbe_F_w_V());
  EXPECT_NE(g->Courbe_F_w_T(), sourceg->Courbe_F_w_T());
  EXPECT_TRUE(b->ThermoDependante());
  EXPECT_EQ(g->Nom_F_w_V(), "cW2");
  source3.reset();
  sourceg.reset();
  EXPECT_DOUBLE_EQ(b->PoGrenoble(0., inv), E3);
  EXPECT_DOUBLE_EQ(g->PoGrenoble(0., inv), Eg);
}
