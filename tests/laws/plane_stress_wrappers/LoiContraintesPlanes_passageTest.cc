// Plane-stress wrapper: the 3D picture of a membrane point (metric, thickness strain and
// Jacobian from h/h0), the inverse time step, the PERTURBATION update from the volume
// change, and the running maximum of the cumulated strains.

#include <gtest/gtest.h>

#include <cmath>

#include "LoiCPEssai.h"
#include "control/ParaAlgoControle.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur3BH.h"

namespace {

// The law over ISOELAS with the record of one point at h/h0 = h, h_t/h0 = ht.
struct PassageCP
{
  PassageCP(double h, double ht, Enum_type_deformation mesure = DEFORMATION_STANDART)
      : d(BlocNewton(interne_isoelas)), loi(d.Loi()), save(Record(*loi))
  {
    loi->Mesure(mesure);
    save->hsurh0 = h;
    save->h_tsurh0 = ht;
  }
  DonneesCP d;
  std::unique_ptr<LoiCPEssai> loi;
  std::unique_ptr<LoiContraintesPlanes::SaveResul_LoiContraintesPlanes> save;
};

// h/h0 = 1.2, h_t/h0 = 1.1: eps33 = 1/2 (g33 - 1) for Almansi, L_3^3 g33 = 1.44 ln 1.2 for
// the logarithmic measure (mixed component ln 1.2); the increment 1/2 (1.44 - 1.21) for both.
struct CasMesureCP
{
  Enum_type_deformation mesure;
  double eps33, eps33_mixte;
};
const CasMesureCP cas_mesures_cp[] = {{DEFORMATION_STANDART, 0.22, 0.5 * (1. - 1. / 1.44)},
                                      {DEFORMATION_LOGARITHMIQUE, 1.44 * std::log(1.2), std::log(1.2)}};

TEST(PassageCP, ElementPlatDansX1X2SelonLaMesure)
{
  for (const CasMesureCP& m : cas_mesures_cp)
  {
    SCOPED_TRACE(Nom_type_deformation(m.mesure));
    PassageCP c(1.2, 1.1, m.mesure);
    PointMembrane p(G_plan, Etire(0.01, 0.02, 0.), Etire(0.05, -0.03, 0.04));
    c.loi->Passage_metrique_ordre2_vers_3(p.ex);
    c.loi->Prise_en_compte_h_sur_metrique();
    c.loi->Passage_deformation_volume_ordre2_vers_3(p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien);
    EXPECT_NEAR(c.loi->eps_BB_3D(3, 3), m.eps33, 1e-14);
    EXPECT_NEAR(c.loi->eps_BB_3D(3, 3) * c.loi->gijHH_tdt_3D(3, 3), m.eps33_mixte, 1e-14);
    EXPECT_NEAR(c.loi->delta_eps_BB_3D(3, 3), 0.115, 1e-14);
    EXPECT_NEAR(c.loi->gijBB_tdt_3D(3, 3), 1.44, 1e-14);
    EXPECT_NEAR(c.loi->gijHH_tdt_3D(3, 3), 1. / 1.44, 1e-14);
    EXPECT_NEAR(c.loi->jacobien_tdt_3D, 1.2 * p.jacobien, 1e-14);
    EXPECT_DOUBLE_EQ(c.loi->jacobien_0_3D, p.jacobien_0);
    // third vectors: e3 scaled by 1, h_t/h0 and h/h0; the in-plane block is the element's
    const struct { const BaseB& b; double h; } bases[] = {
        {c.loi->giB_0_3D, 1.}, {c.loi->giB_t_3D, 1.1}, {c.loi->giB_tdt_3D, 1.2}};
    for (const auto& b : bases)
    {
      EXPECT_NEAR(b.b(3)(1), 0., 1e-15);
      EXPECT_NEAR(b.b(3)(2), 0., 1e-15);
      EXPECT_NEAR(std::fabs(b.b(3)(3)), b.h, 1e-14);
    }
    EXPECT_NEAR(c.loi->gijBB_tdt_3D(1, 2), p.gijBB(1, 2), 1e-15);
    EXPECT_NEAR(c.loi->eps_BB_3D(1, 1), p.epsBB(1, 1), 1e-15);
    EXPECT_NEAR(c.loi->eps_BB_3D(1, 3), 0., 1e-15);
  }
}

TEST(PassageCP, LogarithmiqueAUnEtVariationEgaleAcelleDeH)
{
  PassageCP c(1., 1., DEFORMATION_LOGARITHMIQUE);
  PointMembrane p(G_biais, G_biais, g_biais);
  c.save->d_hsurh0.Change_taille(6);
  for (int i = 1; i <= 6; ++i) c.save->d_hsurh0(i) = 0.1 * i - 0.25;
  c.loi->Passage_metrique_ordre2_vers_3(p.ex);
  c.loi->Prise_en_compte_h_et_variation_sur_metrique(p.ex);
  c.loi->Passage_deformation_volume_ordre2_vers_3(p.DepsBB, p.epsBB, &p.d_epsBB, p.delta_epsBB, p.jacobien_0,
                                                  p.jacobien, &p.d_jacobien);
  EXPECT_DOUBLE_EQ(c.loi->eps_BB_3D(3, 3), 0.);
  EXPECT_DOUBLE_EQ(c.loi->delta_eps_BB_3D(3, 3), 0.);
  for (int i = 1; i <= 6; ++i)
  {
    EXPECT_NEAR(c.loi->d_eps_BB_3D(i)(3, 3), c.save->d_hsurh0(i), 1e-15) << i;
    EXPECT_NEAR(c.loi->d_jacobien_tdt_3D(i), p.d_jacobien(i) + p.jacobien * c.save->d_hsurh0(i), 1e-14) << i;
  }
  // the unit normal of a skew element and the variation of the third vector
  const CoordonneeB& n = c.loi->giB_tdt_3D(3);
  EXPECT_NEAR(n.Norme(), 1., 1e-14);
  EXPECT_NEAR(n.ScalBB(p.giB(1)), 0., 1e-14);
  EXPECT_NEAR(n.ScalBB(p.giB(2)), 0., 1e-14);
  // d g3 = (d unit normal) + d h * n, checked against a moved point
  const double dx = 1e-7;
  for (int r = 1; r <= 6; ++r)
  {
    PointMembrane q(G_biais, G_biais, g_biais);
    q.Bouge(r, dx);
    PassageCP c2(1., 1., DEFORMATION_LOGARITHMIQUE);
    c2.loi->Passage_metrique_ordre2_vers_3(q.ex);
    for (int k = 1; k <= 3; ++k)
    {
      const double diff = (c2.loi->giB_tdt_3D(3)(k) - n(k)) / dx + c.save->d_hsurh0(r) * n(k);
      EXPECT_NEAR(c.loi->d_giB_tdt_3D(r)(3)(k), diff, 1e-6) << r << " " << k;
    }
  }
}

// The third vectors' variations against central differences of the metric: g_3 = h n and
// g^3 = n / h of the skew element moved along each dof, h moved by d_hsurh0 with it, for a
// thicker and a thinner point and the first call (h = 1, no variation of h); and g_33,
// g^33. (d g^3 had the in-plane part -dn / h, of the wrong sign.)
TEST(PassageCP, VariationsDuTroisiemeVecteurContreDifferencesCentrales)
{
  const struct { const char* nom; double h, ht; } cas[] = {{"epaissie", 1.2, 1.1}, {"amincie", 0.8, 0.9},
                                                           {"premier appel", 0., 0.}};
  for (const auto& c : cas)
  {
    SCOPED_TRACE(c.nom);
    const bool premier = (c.ht == 0.);
    PassageCP a(c.h, c.ht);
    PointMembrane p(G_biais, G_biais, g_biais);
    a.save->d_hsurh0.Change_taille(6);
    for (int i = 1; i <= 6; ++i) a.save->d_hsurh0(i) = 0.1 * i - 0.25;
    a.loi->Passage_metrique_ordre2_vers_3(p.ex);
    a.loi->Prise_en_compte_h_et_variation_sur_metrique(p.ex);
    const double dx = 1e-6;
    for (int r = 1; r <= 6; ++r)
    {
      const double dh = premier ? 0. : a.save->d_hsurh0(r);
      CoordonneeB gB[2];
      CoordonneeH gH[2];
      double g33[2], g33H[2];
      for (int s = 0; s < 2; ++s)
      {
        const double x = (s == 0) ? dx : -dx;
        PointMembrane q(G_biais, G_biais, g_biais);
        q.Bouge(r, x);
        PassageCP b(premier ? 0. : c.h + dh * x, c.ht);
        b.loi->Passage_metrique_ordre2_vers_3(q.ex);
        b.loi->Prise_en_compte_h_sur_metrique();
        gB[s] = b.loi->giB_tdt_3D(3);
        gH[s] = b.loi->giH_tdt_3D(3);
        g33[s] = b.loi->gijBB_tdt_3D(3, 3);
        g33H[s] = b.loi->gijHH_tdt_3D(3, 3);
      }
      // the differences' error is of dx^2 on vectors of order 1
      for (int k = 1; k <= 3; ++k)
      {
        EXPECT_NEAR(a.loi->d_giB_tdt_3D(r)(3)(k), (gB[0](k) - gB[1](k)) / (2. * dx), 1e-8) << r << " " << k;
        EXPECT_NEAR(a.loi->d_giH_tdt_3D(r)(3)(k), (gH[0](k) - gH[1](k)) / (2. * dx), 1e-8) << r << " " << k;
      }
      EXPECT_NEAR(a.loi->d_gijBB_tdt_3D(r)(3, 3), (g33[0] - g33[1]) / (2. * dx), 1e-8) << r;
      EXPECT_NEAR(a.loi->d_gijHH_tdt_3D(r)(3, 3), (g33H[0] - g33H[1]) / (2. * dx), 1e-8) << r;
    }
  }
}

TEST(PassageCP, PasDeTempsNulDonneUnSurDtDe1e16)
{
  ParaAlgoControle pa;
  pa.Modif_temps(0., 0.);
  PassageCP c(1.2, 1.1);
  PointMembrane p(G_plan, G_plan, Etire(0.01, 0., 0.));
  c.loi->Passage_metrique_ordre2_vers_3(p.ex_umat);
  c.loi->Prise_en_compte_h_sur_metrique();
  c.loi->Passage_deformation_volume_ordre2_vers_3(p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien);
  const std::string sortie = kvtest::CaptureCout([&] { c.loi->Mise_a_jour_deformations_et_Jacobien_en_3D(); });
  EXPECT_EQ(sortie, "");
  EXPECT_NEAR(c.loi->Deps_BB_3D(3, 3), 0.115e16, 0.115e16 * 1e-14);
}

TEST(PassageCP, ZeroDevientUnPuisLaValeurAT)
{
  PassageCP c(0., 0.);
  c.loi->Prise_en_compte_h_sur_metrique();
  EXPECT_EQ(c.save->h_tsurh0, 1.);
  EXPECT_EQ(c.save->hsurh0, 1.);
  PassageCP c2(0., 0.7);
  c2.loi->Prise_en_compte_h_sur_metrique();
  EXPECT_EQ(c2.save->hsurh0, 0.7);
}

// The ratio of the volume change makes the 3D strain's trace in the measure tr sigma / 3K
// (sigma the in-plane mixed stress): (J/J0)(h/h0) = exp(tr sigma / 3K) under the logarithmic
// measure, 1/2 (1 - (h0/h)^2) + eps_a^a = tr sigma / 3K under Almansi's; the variations by
// central differences of the point.
double RapportVolume(Enum_type_deformation mesure, const PointMembrane& q, double K)
{
  const Tenseur2BH m(q.gijBB * q.sigHH);
  if (mesure == DEFORMATION_LOGARITHMIQUE) return q.jacobien_0 / q.jacobien * std::exp(m.Trace() / (3. * K));
  return 1. / std::sqrt(1. - 2. * (m.Trace() / (3. * K) - LoiCPEssai::Trace_mixte_plan(q.epsBB, q.gijHH)));
}

TEST(PassageCP, PerturbationParVariationDeVolume)
{
  for (const Enum_type_deformation mesure : {DEFORMATION_LOGARITHMIQUE, DEFORMATION_STANDART})
  {
    SCOPED_TRACE(Nom_type_deformation(mesure));
    PassageCP c(1., 1., mesure);
    PointMembrane p(G_biais, G_biais, g_biais);
    const double tr_eps = LoiCPEssai::Trace_mixte_plan(p.epsBB, p.gijHH);
    EXPECT_GT(std::fabs(tr_eps), 0.01);
    // a traction-free mean stress: the ratio of no volume change (log), of no strain trace (Almansi)
    const Tenseur2BH sans_trace(1., -1., 0.2, 0.3);
    c.loi->Calcul_eps33_parVarVolume(p.jacobien_0, 1000., p.jacobien, sans_trace, tr_eps);
    EXPECT_NEAR(c.save->hsurh0,
                mesure == DEFORMATION_LOGARITHMIQUE ? p.jacobien_0 / p.jacobien : 1. / std::sqrt(1. + 2. * tr_eps),
                1e-14);
    // a zero bulk modulus gives 1 and zero variations
    c.save->d_hsurh0.Change_taille(6, 0.3);
    p.sigHH.Coor(1, 1) = 100.;
    c.loi->Calcul_d_eps33_parVarVolume(p.jacobien_0, 0., p.jacobien, p.sigHH, p.d_jacobien, p.d_sigHH, p.d_gijBB,
                                       p.gijBB, p.epsBB, p.d_epsBB, p.gijHH, &p.d_gijHH);
    EXPECT_EQ(c.save->hsurh0, 1.);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(c.save->d_hsurh0(i), 0.);
    c.loi->Calcul_eps33_parVarVolume(p.jacobien_0, 0., p.jacobien, sans_trace, tr_eps);
    EXPECT_EQ(c.save->hsurh0, 1.);
    // with K, both entries alike, and the variations by central differences
    const double K = 5000.;
    c.loi->Calcul_d_eps33_parVarVolume(p.jacobien_0, K, p.jacobien, p.sigHH, p.d_jacobien, p.d_sigHH, p.d_gijBB,
                                       p.gijBB, p.epsBB, p.d_epsBB, p.gijHH, &p.d_gijHH);
    const double h = RapportVolume(mesure, p, K);
    EXPECT_NEAR(c.save->hsurh0, h, 1e-14);
    for (int r = 1; r <= 6; ++r)
    {
      PointMembrane q(G_biais, G_biais, g_biais);
      q.sigHH.Coor(1, 1) = 100.;
      const double dx = 1e-6;
      q.Bouge(r, dx);
      EXPECT_NEAR(c.save->d_hsurh0(r), (RapportVolume(mesure, q, K) - h) / dx, 1e-5) << r;
    }
    const Tenseur2BH mixte(p.gijBB * p.sigHH);
    c.save->hsurh0 = 0.;
    c.loi->Calcul_eps33_parVarVolume(p.jacobien_0, K, p.jacobien, mixte, tr_eps);
    EXPECT_NEAR(c.save->hsurh0, h, 1e-14);
  }
}

// The largest dual Mises strain of a step is the largest of its value at t and the last
// value computed, never a value computed on the way.
TEST(PassageCP, MaximumCumuleSansValeurDEssai)
{
  PassageCP c(1., 1.);
  PointMembrane p(G_plan, G_plan, Etire(0.002, 0.001, 0.));
  c.save->def_cumulees_t(3) = 0.01;
  c.loi->Passage_metrique_ordre2_vers_3(p.ex_umat);
  c.loi->Prise_en_compte_h_sur_metrique();
  c.loi->Passage_deformation_volume_ordre2_vers_3(p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien);
  c.save->hsurh0 = 5.;  // a trial far away
  c.loi->Mise_a_jour_deformations_et_Jacobien_en_3D();
  c.loi->Calcul_invariants_et_def_cumul();
  EXPECT_GT(c.save->def_cumulees(3), 0.01);
  c.save->hsurh0 = 0.9995;  // the final ratio
  c.loi->Mise_a_jour_deformations_et_Jacobien_en_3D();
  c.loi->Calcul_invariants_et_def_cumul();
  EXPECT_LT(c.save->def_cumulees(2), 0.01);
  EXPECT_EQ(c.save->def_cumulees(3), 0.01);
}

}  // namespace
