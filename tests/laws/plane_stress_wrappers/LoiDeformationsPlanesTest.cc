// Computations of the plane-strain wrapper: against the plane-strain Hooke law at one point
// and along a path, the stress through the thickness, the completed 3D metric, the
// tangent against central differences over nonlinear 3D laws, the UMAT route.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "AppelsLoiEssai.h"
#include "DeformationsPlanesLue.h"
#include "PointMembraneEssai.h"
#include "frame/ParaGlob.h"
#include "laws/elastic/Loi_iso_elas2D_D.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "nodes/LesReferences.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

using kvtest::Base2;
using kvtest::PointMembrane;

namespace {

const double E_dp = 200000., nu_dp = 0.3;
const double lambda_dp = E_dp * nu_dp / ((1. + nu_dp) * (1. - 2. * nu_dp));

// Largest gap between the in-plane d_sigHH and central differences of the explicit stress
// over the six degrees of freedom, relative to the largest variation (at least 1).
double EcartTangenteDP(Loi_comp_abstraite& loi, PointMembrane& p, double h)
{
  kvtest::DSigmaLoi(loi, p);
  std::array<Tenseur2HH, PointMembrane::NDDL> d;
  for (int r = 0; r < PointMembrane::NDDL; ++r) d[r] = *p.d_sigHH(r + 1);
  double ecart = 0., ref = 1.;
  Tenseur2HH sp, sm;
  for (int r = 1; r <= PointMembrane::NDDL; ++r)
  {
    p.Bouge(r, h);
    kvtest::SigmaLoi(loi, p, sp);
    p.Bouge(r, -2. * h);
    kvtest::SigmaLoi(loi, p, sm);
    p.Bouge(r, h);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
      {
        const double dn = (sp(i, j) - sm(i, j)) / (2. * h);
        ecart = std::max(ecart, std::fabs(dn - d[r - 1](i, j)));
        ref = std::max(ref, std::fabs(dn));
      }
  }
  return ecart / ref;
}

struct CasPointDP
{
  const char* nom;
  Base2 G, gt, g;
};

// A flat element in x1-x2 at small strain, a skew membrane tilted out of the plane.
const CasPointDP points_dp[] = {
    {"plan", {{{1., 0., 0.}, {0., 1., 0.}}}, {{{1., 0., 0.}, {0., 1., 0.}}},
     {{{1.002, 0.0005, 0.}, {0.0003, 0.999, 0.}}}},
    {"biais", {{{1., 0.2, 0.3}, {-0.1, 0.9, 0.4}}}, {{{1.02, 0.21, 0.3}, {-0.09, 0.91, 0.41}}},
     {{{1.05, 0.22, 0.31}, {-0.08, 0.93, 0.45}}}},
};

// The wrapper over ISOELAS E nu.
std::unique_ptr<LoiDeformationsPlanes> SurIsoelasDP()
{
  auto loi = std::make_unique<LoiDeformationsPlanes>();
  DeformationsPlanesLue l(" ISOELAS\n 200000. 0.3\n fin_loi_deformation_plane\n");
  l.Lit();
  loi.reset(static_cast<LoiDeformationsPlanes*>(l.loi.Nouvelle_loi_identique()));
  return loi;
}

double EcartRelDP(const TenseurHH& a, const TenseurHH& b)
{
  double e = 0., r = 1e-30;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
    {
      e = std::max(e, std::fabs(a(i, j) - b(i, j)));
      r = std::max(r, std::fabs(b(i, j)));
    }
  return e / r;
}

// Checks the wrapper against ISOELAS2D_D at the point p, explicit and implicit.
void CompareAuHookePlanDP(LoiDeformationsPlanes& dp, Loi_iso_elas2D_D& ref, PointMembrane& p,
                        LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes& rec)
{
  Tenseur2HH s_dp, s_ref;
  kvtest::SigmaLoi(dp, p, s_dp);
  kvtest::SigmaLoi(ref, p, s_ref);
  EXPECT_LT(EcartRelDP(s_dp, s_ref), 1e-12);
  // sig33 = lambda tr eps, in the record only
  EXPECT_NEAR((*rec.l_sigoHH)(3, 3), lambda_dp * p.TraceEps(), 1e-9 * E_dp * std::fabs(p.TraceEps()) + 1e-12);
  EXPECT_NEAR((*rec.l_sigoHH)(1, 3), 0., 1e-12);
  EXPECT_NEAR((*rec.l_sigoHH)(2, 3), 0., 1e-12);
  // the invariants are those of the 3D stress
  double trace = (*rec.l_sigoHH)(3, 3);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) trace += s_dp(i, j) * p.gijBB(i, j);
  EXPECT_NEAR(rec.invariants_contraintes(1), trace, 1e-9 * std::fabs(trace));

  kvtest::DSigmaLoi(dp, p);
  Tenseur2HH sig_impl = p.sigHH;
  std::array<Tenseur2HH, PointMembrane::NDDL> d_dp;
  for (int r = 0; r < PointMembrane::NDDL; ++r) d_dp[r] = *p.d_sigHH(r + 1);
  kvtest::DSigmaLoi(ref, p);
  EXPECT_LT(EcartRelDP(sig_impl, p.sigHH), 1e-12);
  for (int r = 0; r < PointMembrane::NDDL; ++r)
    EXPECT_LT(EcartRelDP(d_dp[r], *p.d_sigHH(r + 1)), 1e-10) << "ddl " << r + 1;
}

}  // namespace

TEST(LoiDeformationsPlanes, CommeLeHookeDeformationsPlanesAuPoint)
{
  ParaGlob para(3);
  auto dp = SurIsoelasDP();
  Loi_iso_elas2D_D ref(E_dp, nu_dp);
  for (const CasPointDP& c : points_dp)
  {
    SCOPED_TRACE(c.nom);
    PointMembrane p(c.G, c.gt, c.g);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(dp->New_et_Initialise());
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec_ref(ref.New_et_Initialise());
    dp->IndiqueSaveResult(rec.get());
    ref.IndiqueSaveResult(rec_ref.get());
    CompareAuHookePlanDP(*dp, ref, p, dynamic_cast<LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes&>(*rec));
  }
}

TEST(LoiDeformationsPlanes, CommeLeHookeDeformationsPlanesLeLongDUnChemin)
{
  ParaGlob para(3);
  auto dp = SurIsoelasDP();
  Loi_iso_elas2D_D ref(E_dp, nu_dp);
  const CasPointDP& c = points_dp[1];
  PointMembrane p(c.G, c.G, c.G);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(dp->New_et_Initialise());
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec_ref(ref.New_et_Initialise());
  dp->IndiqueSaveResult(rec.get());
  ref.IndiqueSaveResult(rec_ref.get());
  auto& r = dynamic_cast<LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes&>(*rec);
  // a stretch of g1 with a growing shear, five increments
  for (int k = 1; k <= 5; ++k)
  {
    SCOPED_TRACE(k);
    Base2 g = c.G;
    for (int m = 0; m < 3; ++m)
    {
      g[0][m] *= 1. + 0.02 * k;
      g[1][m] += 0.01 * k * c.G[0][m];
    }
    p.Avance(g);
    CompareAuHookePlanDP(*dp, ref, p, r);
    rec->TdtversT();
    rec_ref->TdtversT();
    EXPECT_EQ((*r.l_sigoHH_t)(3, 3), (*r.l_sigoHH)(3, 3));
  }
}

TEST(LoiDeformationsPlanes, MetriqueCompleteeParLaNormale)
{
  ParaGlob para(3);
  auto dp = SurIsoelasDP();
  const CasPointDP& c = points_dp[1];
  PointMembrane p(c.G, c.gt, c.g);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(dp->New_et_Initialise());
  dp->IndiqueSaveResult(rec.get());
  kvtest::DSigmaLoi(*dp, p);
  const Met_abstraite::Impli& m = dp->Impli_3D();
  const TenseurBB* gBB[] = {m.gijBB_0, m.gijBB_t, m.gijBB_tdt};
  const TenseurHH* gHH[] = {m.gijHH_0, m.gijHH_t, m.gijHH_tdt};
  const BaseB* gB[] = {m.giB_0, m.giB_t, m.giB_tdt};
  const Base2* g2[] = {&p.G, &p.gt, &p.g};
  for (int t = 0; t < 3; ++t)
  {
    EXPECT_DOUBLE_EQ((*gBB[t])(3, 3), 1.);
    EXPECT_DOUBLE_EQ((*gHH[t])(3, 3), 1.);
    for (int i = 1; i <= 2; ++i)
    {
      EXPECT_EQ((*gBB[t])(i, 3), 0.);
      EXPECT_EQ((*gHH[t])(i, 3), 0.);
      for (int j = 1; j <= 2; ++j) EXPECT_DOUBLE_EQ((*gBB[t])(i, j), kvtest::Gram(*g2[t])[i - 1][j - 1]);
    }
    // the third vector is the unit normal
    const kvtest::V3 N = kvtest::Vect((*g2[t])[0], (*g2[t])[1]);
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR((*gB[t])(3)(k), N[k - 1] / kvtest::Norme(N), 1e-15);
  }
  EXPECT_DOUBLE_EQ(*m.jacobien_tdt, p.jacobien);
  EXPECT_DOUBLE_EQ(*m.jacobien_0, p.jacobien_0);
  // the strains handed to the inner law have no third-direction component
  for (int i = 1; i <= 3; ++i)
  {
    EXPECT_EQ(dp->Eps_BB_3D()(i, 3), 0.);
    EXPECT_EQ(dp->Delta_eps_BB_3D()(i, 3), 0.);
    for (int r = 1; r <= PointMembrane::NDDL; ++r) EXPECT_EQ(dp->D_eps_BB_3D()(r)(i, 3), 0.);
  }
  EXPECT_DOUBLE_EQ(dp->Eps_BB_3D()(1, 2), p.epsBB(1, 2));

  // variation of the normal against central differences
  const double h = 1e-6;
  Tenseur2HH s;
  for (int r = 1; r <= PointMembrane::NDDL; ++r)
  {
    kvtest::DSigmaLoi(*dp, p);
    double d[3], dual[3];
    for (int k = 1; k <= 3; ++k)
    {
      d[k - 1] = (*m.d_giB_tdt)(r)(3)(k);
      dual[k - 1] = (*m.d_giH_tdt)(r)(3)(k);
    }
    double plus[3], moins[3];
    p.Bouge(r, h);
    kvtest::SigmaLoi(*dp, p, s);
    for (int k = 1; k <= 3; ++k) plus[k - 1] = (*dp->Expli_3D().giB_tdt)(3)(k);
    p.Bouge(r, -2. * h);
    kvtest::SigmaLoi(*dp, p, s);
    for (int k = 1; k <= 3; ++k) moins[k - 1] = (*dp->Expli_3D().giB_tdt)(3)(k);
    p.Bouge(r, h);
    for (int k = 0; k < 3; ++k)
    {
      EXPECT_NEAR(d[k], (plus[k] - moins[k]) / (2. * h), 1e-7) << "ddl " << r << " composante " << k + 1;
      EXPECT_EQ(dual[k], d[k]);
    }
  }
}

// The in-plane tangent of the implicit entry against central differences of the explicit
// stress, over a nonlinear 3D law.
TEST(LoiDeformationsPlanes, TangenteContreDifferencesCentrees)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* nom;
    std::string bloc;
  } const cas[] = {
      {"ISO_ELAS_ESPO3D", " ISO_ELAS_ESPO3D\n E= 200000. nu= 0.3\n f_coefficient COURBEPOLYNOMIALE\n"
                          " debut_coef= 1. 20. 300. fin_coef\n fin_loi_deformation_plane\n"},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.nom);
    DeformationsPlanesLue l(k.bloc);
    l.Lit();
    for (const CasPointDP& c : points_dp)
    {
      SCOPED_TRACE(c.nom);
      PointMembrane p(c.G, c.gt, c.g);
      std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(l.loi.New_et_Initialise());
      l.loi.IndiqueSaveResult(rec.get());
      EXPECT_LT(EcartTangenteDP(l.loi, p, 1e-6), 1e-6);
    }
  }
}

// Through the UMAT route the arguments go to the inner law as they are.
TEST(LoiDeformationsPlanes, DsigmaDepsPasseALaLoiInterne)
{
  ParaGlob para(3);
  auto dp = SurIsoelasDP();
  Loi_iso_elas3D iso(E_dp, nu_dp);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(dp->New_et_Initialise());
  dp->IndiqueSaveResult(rec.get());
  Tenseur3BB eps, deps, Deps;
  eps.Coor(1, 1) = 0.001;
  eps.Coor(2, 2) = -0.0004;
  eps.Coor(1, 2) = 0.0003;
  eps.Coor(3, 3) = 0.0002;
  deps = eps;
  Tenseur3HH sig_t, s_dp, s_iso;
  Tenseur3HHHH D_dp, D_iso;
  double j0 = 1., j = 1., K = 0., G = 0.;
  EnergieMeca en, en_t;
  Met_abstraite::Umat_cont ex;
  dp->Calcul_dsigma_deps(true, sig_t, Deps, eps, deps, j0, j, s_dp, D_dp, en, en_t, K, G, ex);
  const double K_dp = K;
  iso.Calcul_dsigma_deps(true, sig_t, Deps, eps, deps, j0, j, s_iso, D_iso, en, en_t, K, G, ex);
  EXPECT_DOUBLE_EQ(K_dp, K);
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b)
    {
      EXPECT_DOUBLE_EQ(s_dp(a, b), s_iso(a, b));
      for (int c = 1; c <= 3; ++c)
        for (int d = 1; d <= 3; ++d) EXPECT_DOUBLE_EQ(D_dp(a, b, c, d), D_iso(a, b, c, d));
    }
  auto& r = dynamic_cast<LoiDeformationsPlanes::SaveResul_LoiDeformationsPlanes&>(*rec);
  EXPECT_DOUBLE_EQ((*r.l_sigoHH)(3, 3), s_iso(3, 3));
}

// A copy made after computations (work tables sized) computes over its own storage: the
// source destroyed, it gives what the source gave.
TEST(LoiDeformationsPlanes, CopieSurSonPropreStockage)
{
  ParaGlob para(3);
  const CasPointDP& c = points_dp[1];
  PointMembrane p(c.G, c.gt, c.g);
  auto source = SurIsoelasDP();
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(source->New_et_Initialise());
  source->IndiqueSaveResult(rec.get());
  kvtest::DSigmaLoi(*source, p);
  const Tenseur2HH attendu = p.sigHH;
  std::array<Tenseur2HH, PointMembrane::NDDL> d_attendu;
  for (int r = 0; r < PointMembrane::NDDL; ++r) d_attendu[r] = *p.d_sigHH(r + 1);
  std::unique_ptr<LoiDeformationsPlanes> copie(static_cast<LoiDeformationsPlanes*>(source->Nouvelle_loi_identique()));
  const Met_abstraite::Impli& m = copie->Impli_3D();
  EXPECT_NE(m.giB_tdt, source->Impli_3D().giB_tdt);
  EXPECT_NE(m.d_gijBB_tdt, source->Impli_3D().d_gijBB_tdt);
  ASSERT_EQ(m.d_gijBB_tdt->Taille(), PointMembrane::NDDL);
  EXPECT_NE((*m.d_gijBB_tdt)(1), (*source->Impli_3D().d_gijBB_tdt)(1));
  source.reset();
  copie->IndiqueSaveResult(rec.get());
  p.sigHH.Inita(0.);
  kvtest::DSigmaLoi(*copie, p);
  EXPECT_EQ(EcartRelDP(p.sigHH, attendu), 0.);
  for (int r = 0; r < PointMembrane::NDDL; ++r) EXPECT_EQ(EcartRelDP(*p.d_sigHH(r + 1), d_attendu[r]), 0.);
}

namespace {

// The wrapper with its temperatures set by hand, as the element's driver does.
struct DeformationsPlanesAChaud : public LoiDeformationsPlanes
{
  void Temperature(double T)
  {
    temperature_0 = temperature_t = temperature_tdt = T;
    temperature = &temperature_tdt;
  }
};

}  // namespace

// Restarted over a thermo-dependent ISOELAS (E = 200000 - 100 T), the wrapper is
// thermo-dependent and its inner law computes with the temperature it is given.
TEST(LoiDeformationsPlanes, RepriseThermodependanteDonneSaTemperature)
{
  ParaGlob para(3);
  DeformationsPlanesLue l(" ISOELAS\n thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 200000. -100. fin_coef 0.3\n"
                          " fin_loi_deformation_plane\n");
  l.Lit();
  std::ostringstream sort;
  sort.precision(17);
  l.loi.Ecriture_base_info_loi(sort, 1);
  DeformationsPlanesAChaud relue;
  std::istringstream ent(sort.str());
  LesReferences refs;
  kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(ent, 1, refs, l.courbes, l.fonctions); });
  EXPECT_TRUE(relue.ThermoDependante());
  relue.Temperature(100.);
  relue.RepercuteChangeTemperature(TEMPS_tdt);
  Loi_iso_elas2D_D ref(190000., nu_dp);
  const CasPointDP& c = points_dp[1];
  PointMembrane p(c.G, c.gt, c.g);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(relue.New_et_Initialise()), rec_ref(ref.New_et_Initialise());
  relue.IndiqueSaveResult(rec.get());
  ref.IndiqueSaveResult(rec_ref.get());
  Tenseur2HH s, s_ref;
  kvtest::SigmaLoi(relue, p, s);
  kvtest::SigmaLoi(ref, p, s_ref);
  EXPECT_LT(EcartRelDP(s, s_ref), 1e-12);
}
