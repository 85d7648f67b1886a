// The spherical hysteresis law at a point: one step by each resolution, the spherical
// stress through the three entries, the tangents against central differences, the
// bulk modulus asked through the base, and no allocation once warm.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "HysteresisBulkEssai.h"
#include "NombreAllocations.h"
#include "frame/ParaGlob.h"

namespace {

struct CasPasHB
{
  const char* reglages;
  // MPr after a volume change dV from a virgin point, np 1, mu 1000, Qzero 200
  double (*attendu)(double dV);
  double tol;
};

// Newton solves MPr = 2 mu dV (1 - MPr/Q0) in one step; Runge-Kutta integrates the rule.
double BackwardHB(double dV) { return 2000. * dV / (1. + 2000. * dV / 200.); }
double ExactHB(double dV) { return PremiereChargeHB(1000., 200., dV); }

const CasPasHB cas_pas_hb[] = {
    {"", &BackwardHB, 1e-9},
    {"type_de_resolution_ 3", &BackwardHB, 1e-9},
    {"type_de_resolution_ 2 erreurAbsolue_ 1.e-8 erreurRelative_ 1.e-10", &ExactHB, 1e-7},
};

}  // namespace

// np 1, mu 1000, Qzero 200, a volume change of 0.01 in one step: 200/11 by Newton,
// 200 (1 - e^-0.1) by Runge-Kutta; the stress is MPr g^ij through every entry.
TEST(Hysteresis_bulk, UnPasDepuisUnPointVierge)
{
  ParaGlob para(3);
  EXPECT_NEAR(BackwardHB(0.01), 200. / 11., 1e-12);
  EXPECT_NEAR(ExactHB(0.01), 200. * (1. - std::exp(-0.1)), 1e-12);
  for (const CasPasHB& c : cas_pas_hb)
    for (EntreeHB e : {hb_explicite, hb_implicite, hb_umat})
    {
      SCOPED_TRACE(std::string(c.reglages) + " " + NomEntreeHB(e));
      auto loi = LoiHB(c.reglages);
      SaveHB s;
      PointHB p(1., 1.01);
      Tenseur3HH sig;
      Tenseur3HHHH D;
      CalculHB(*loi, s, p, e, sig, D);
      const double MPr = MPrHB(p, sig);
      EXPECT_NEAR(MPr, c.attendu(0.01), c.tol * 200.);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
          EXPECT_NEAR(sig(i, j), MPr * p.gijHH(i, j), 1e-12 * std::fabs(MPr));
      EXPECT_DOUBLE_EQ(s.MPr_tdt, MPr);
      EXPECT_EQ(s.wprime_tdt, 1.);
      EXPECT_GT(s.fonction_aide_tdt, 0.);
    }
}

// Edge cases of one sub-step: no volume change, a start at the saturation (Runge-Kutta),
// a start beyond the tolerated excess (Runge-Kutta refuses before integrating), the type-3
// bounding with its warning giving the value before bounding.
TEST(Hysteresis_bulk, SousPasCasLimites)
{
  ParaGlob para(3);
  para.Change_niveau_impression(2);
  for (const char* r : {"", "type_de_resolution_ 2", "type_de_resolution_ 3"})
  {
    SCOPED_TRACE(r);
    auto loi = LoiHB(r);
    Tableau<double> ind;
    loi->Prepare_sous_pas(37., 12., 2., 0.);
    loi->CalculPression_tdt(ind);
    EXPECT_NEAR(loi->MPr_fin(), 37., 1e-12);
  }
  auto rk = LoiHB("type_de_resolution_ 2 permet_affichage_ 1");
  Tableau<double> ind;
  rk->Prepare_sous_pas(-50. + 400., -50., 2., 0.01);  // |Q| = Qzero w'
  rk->CalculPression_tdt(ind);
  EXPECT_NEAR(rk->MPr_fin(), 350., 1e-9);
  rk->Prepare_sous_pas(-50. + 450., -50., 2., 0.01);  // beyond 1.1 Qzero w'
  KV_EXPECT_EXCEPTION(rk->CalculPression_tdt(ind), ErrNonConvergence_loiDeComportement,
                      " au niveau du calcul de la derivee initiale ");
  // type 3: Q = (250 + 20) / 1.1 beyond 1.1 Qzero: brought back, the warning gives both
  auto t3 = LoiHB("type_de_resolution_ 3 permet_affichage_ 1");
  t3->Prepare_sous_pas(250., 0., 1., 0.01);
  const std::string sortie = kvtest::CaptureCout([&] { t3->CalculPression_tdt(ind); });
  EXPECT_NEAR(t3->MPr_fin(), 220., 1e-9);
  std::ostringstream attendu;
  attendu << "\n QdeltaPression =" << 270. / 1.1 << " au lieu de " << 1.1 * 200.;
  EXPECT_NE(sortie.find(attendu.str()), std::string::npos) << sortie;
  // type 1 refuses the same result
  auto t1 = LoiHB("permet_affichage_ 1");
  t1->Prepare_sous_pas(250., 0., 1., 0.01);
  KV_EXPECT_EXCEPTION(t1->CalculPression_tdt(ind), ErrNonConvergence_loiDeComportement, "erreur10 fatale");
}

// With sortie_post_ 1 the Newton and Runge-Kutta counts of the calls of an increment add
// up, and restart from 0 after the commit.
TEST(Hysteresis_bulk, IndicateursDeResolution)
{
  ParaGlob para(3);
  for (const char* r : {"sortie_post_ 1 tolerance_residu_ 1.e-12", "sortie_post_ 1 type_de_resolution_ 2"})
  {
    SCOPED_TRACE(r);
    auto loi = LoiHB(r);
    SaveHB s;
    PointHB p(1., 1.01);
    Tenseur3HH sig;
    Tenseur3HHHH D;
    CalculHB(*loi, s, p, hb_explicite, sig, D);
    ASSERT_EQ(s.indicateurs_resolution.Taille(), 5);
    const Tableau<double> un = s.indicateurs_resolution;
    CalculHB(*loi, s, p, hb_explicite, sig, D);
    for (int i = 1; i <= 5; ++i)
      EXPECT_DOUBLE_EQ(s.indicateurs_resolution(i), 2. * un(i));
    const bool newton = (loi->Type_de_resolution() == 1);
    EXPECT_GT(newton ? un(2) : un(3), 0.);
    EXPECT_EQ(newton ? un(3) : un(2), 0.);
    s.TdtversT();
    for (int i = 1; i <= 5; ++i)
    {
      EXPECT_DOUBLE_EQ(s.indicateurs_resolution_t(i), 2. * un(i));
      EXPECT_EQ(s.indicateurs_resolution(i), 0.);
    }
  }
}

// The tangent of the implicit entry against central differences of its stress over the
// nine degrees of freedom, on a loading branch and on the branch after a reversal, for
// both resolutions. Runge-Kutta integrates the rule exactly, so its tangent is the
// derivative of its stress; the Newton step (backward Euler) differs from the rule's
// slope by its factor 1/(1 + 2 mu dV np |Q|^(np-1)/(w'Q0)^np): twice the size of the
// correction bounds the gap.
TEST(Hysteresis_bulk, TangenteContreDifferencesCentrees)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* reglages;
    bool exact;
  };
  const Cas cas[] = {{"tolerance_residu_ 1.e-13 tolerance_residu_rel_ 1.e-13", false},
                     {"type_de_resolution_ 2 erreurAbsolue_ 1.e-12 erreurRelative_ 1.e-12", true}};
  for (const Cas& c : cas)
    for (bool apres_inversion : {false, true})
    {
      SCOPED_TRACE(std::string(c.reglages) + (apres_inversion ? " apres inversion" : " premiere charge"));
      auto loi = LoiHB(c.reglages, "np= 2. mu= 1000. Qzero= 200.");
      SaveHB s;
      // load to 1.03, and back to 1.02 when after a reversal
      std::vector<double> chemin = {1.03};
      if (apres_inversion)
        chemin.push_back(1.02);
      CheminHB(*loi, s, 1., chemin);
      const double Vt = chemin.back();
      const double V = Vt + (apres_inversion ? -1e-4 : 1e-4);
      PointHB p(Vt, V);
      Tenseur3HH sig;
      Tenseur3HHHH D;
      CalculHB(*loi, s, p, hb_implicite, sig, D);
      double maxi = 0.;
      for (int r = 1; r <= 9; ++r)
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j)
            maxi = std::max(maxi, std::fabs((*p.d_sigHH(r))(i, j)));
      // the Newton factor at this step, from the law's data
      const double Q = std::fabs(s.MPr_tdt - s.MPr_R.front());
      const double w = s.wprime_tdt;
      const double ecart_newton = 2. * loi->Mu() * 1e-4 * loi->Np() * Q / (w * w * loi->Q0() * loi->Q0());
      const double tol = maxi * ((c.exact ? 0. : 2. * ecart_newton) + 1e-5);
      const double h = 1e-6;
      for (int r = 1; r <= 9; ++r)
      {
        Tenseur3HH sp, sm;
        PointHB pp(Vt, V), pm(Vt, V);
        pp.Bouge(r, h);
        pm.Bouge(r, -h);
        CalculHB(*loi, s, pp, hb_explicite, sp, D);
        CalculHB(*loi, s, pm, hb_explicite, sm, D);
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR((*p.d_sigHH(r))(i, j), (sp(i, j) - sm(i, j)) / (2. * h), tol) << r << " " << i << j;
      }
    }
}

// The tangent of the umat entry against central differences of the stress of that same
// entry over the strain components (g_ij = G_ij + 2 eps_ij, J following the metric), on a
// loading branch and on the branch after a reversal, at a volume ratio far enough from 1
// for J/J0 to matter: d MPr / d eps_kl = dP d(J/J0)/d eps_kl = dP (J/J0) g^kl, and the
// metric part -2 MPr (g (x)bar g). Runge-Kutta integrates the rule exactly, so the tangent
// is the derivative of its stress.
TEST(Hysteresis_bulk, TangenteUmat)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* nom;
    std::vector<double> chemin;  // committed volume ratios before the step
    double V;                    // volume ratio at the end of the step
  };
  const Cas cas[] = {{"premiere charge", {1.05}, 1.0502}, {"apres inversion", {1.08, 1.06}, 1.0598}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    auto loi = LoiHB("type_de_resolution_ 2 erreurAbsolue_ 1.e-12 erreurRelative_ 1.e-12");
    SaveHB s;
    CheminHB(*loi, s, 1., c.chemin);
    const double Vt = c.chemin.back();
    PointHB p(Vt, c.V);
    Tenseur3HH sig;
    Tenseur3HHHH D;
    CalculHB(*loi, s, p, hb_umat, sig, D);
    EXPECT_EQ(s.wprime_tdt, c.chemin.size() == 1 ? 1. : 2.);
    const kvtest::Mat3 e0 = p.Eps();
    const double h = 1e-7;
    double ref = 0.;
    double fd[3][3][3][3];
    for (int k = 0; k < 3; ++k)
      for (int l = 0; l <= k; ++l)
      {
        Tenseur3HH sp, sm;
        Tenseur3HHHH Dq;
        for (double signe : {1., -1.})
        {
          // a symmetric variation of the pair (k, l): eps_kl and eps_lk together
          kvtest::Mat3 e = e0;
          e[k][l] += signe * h / (k == l ? 1. : 2.);
          e[l][k] = e[k][l];
          PointHB q(Vt, c.V);
          q.Deforme(e);
          CalculHB(*loi, s, q, hb_umat, signe > 0. ? sp : sm, Dq);
        }
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j)
          {
            fd[i][j][k][l] = fd[i][j][l][k] = (sp(i + 1, j + 1) - sm(i + 1, j + 1)) / (2. * h);
            ref = std::max(ref, std::fabs(fd[i][j][k][l]));
          }
      }
    ASSERT_GT(ref, 0.);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
          for (int l = 0; l <= k; ++l)
          {
            // D applied to the unit symmetric variation of the pair
            const double Dkl = (k == l) ? D(i + 1, j + 1, k + 1, l + 1)
                                        : 0.5 * (D(i + 1, j + 1, k + 1, l + 1) + D(i + 1, j + 1, l + 1, k + 1));
            EXPECT_NEAR(Dkl, fd[i][j][k][l], 1e-6 * ref) << i << j << k << l;
          }
  }
}

// The bulk modulus a composite law asks through the base's three-argument form: the
// current slope of the point, 2 mu on a virgin point and 0 at the saturation; the
// two-argument form gives mu; Young's modulus 2.6 mu.
TEST(Hysteresis_bulk, ModulesEquivalents)
{
  ParaGlob para(3);
  auto loi = LoiHB();
  kvtest::DeformationVide def;
  Loi_comp_abstraite& base = *loi;
  SaveHB s;
  EXPECT_DOUBLE_EQ(base.Module_compressibilite_equivalent(TEMPS_tdt, def, &s), 2000.);
  CheminHB(*loi, s, 1., {1.05});
  const double attendu = 2000. * (1. - s.MPr_tdt / 200.);
  EXPECT_NEAR(base.Module_compressibilite_equivalent(TEMPS_tdt, def, &s), attendu, 1e-9);
  EXPECT_DOUBLE_EQ(loi->Module_compressibilite_equivalent(TEMPS_tdt, def), 1000.);
  EXPECT_DOUBLE_EQ(base.Module_young_equivalent(TEMPS_tdt, def, &s), 2600.);
}

// Once warm, no entry allocates, with either resolution, on a branch after a committed
// reversal (a new reversal point takes a list entry).
TEST(Hysteresis_bulk, AucuneAllocationAChaud)
{
  ParaGlob para(3);
  for (const char* r : {"sortie_post_ 1", "type_de_resolution_ 2 sortie_post_ 1"})
    for (EntreeHB e : {hb_explicite, hb_implicite, hb_umat})
    {
      SCOPED_TRACE(std::string(r) + " " + NomEntreeHB(e));
      auto loi = LoiHB(r);
      SaveHB s;
      CheminHB(*loi, s, 1., {1.01, 1.005});
      PointHB p(1.005, 1.003);
      Tenseur3HH sig;
      Tenseur3HHHH D;
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { CalculHB(*loi, s, p, e, sig, D); }), 0);
    }
}

// A monotonic loading far past the saturation, in steps of one saturation volume Q0 / 2 mu:
// the backward step divides the distance to Q0 by 1 + 2 mu dV / Q0 = 2 at each step, down to
// Q0 / 2^40 here. A step whose start already meets the Newton's tolerance (2 mu dV times the
// distance below it) still takes one correction: accepted as it was, the pressure stopped one
// tolerance short of the saturation at every later step, the defaults' 1e-3 and a tolerance
// given at 1e-2 alike; the Runge-Kutta resolution comes as close.
TEST(Hysteresis_bulk, ChargementAuDelaDeLaSaturation)
{
  ParaGlob para(3);
  const double Q0 = 200., dV = Q0 / (2. * 1000.);
  for (const char* reglages : {"", "tolerance_residu_ 1.e-2", "type_de_resolution_ 2"})
    for (EntreeHB e : {hb_explicite, hb_implicite})
    {
      SCOPED_TRACE(std::string(reglages) + " " + NomEntreeHB(e));
      auto loi = LoiHB(reglages);
      SaveHB s;
      std::vector<double> Vs;
      for (int k = 1; k <= 40; ++k) Vs.push_back(1. + k * dV);
      const std::vector<double> MPr = CheminHB(*loi, s, 1., Vs, e);
      EXPECT_LE(Q0 - MPr.back(), 1e-9 * Q0);
      EXPECT_LE(MPr.back(), Q0);
    }
}
