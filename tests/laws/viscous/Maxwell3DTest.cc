// 3D Maxwell law: relaxation of a held deviatoric strain against its closed form and the
// exponential, a constant deviatoric rate tending to mu D_barre, the viscous and the
// elastic trace, the equivalent modulus, the implicit variations and d sigma / d eps
// against central differences, frame-independent energies, the reading of the block and
// its errors, the restart of the law and of its point record.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "MaxwellEssai.h"
#include "PointMetriqueEssai.h"
#include "AppelsLoiEssai.h"
#include "DeformationVide.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/Courbe1D.h"
#include "frame/ParaGlob.h"
#include "laws/thermal/ThermoDonnee.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "points/LesPtIntegMecaInterne.h"
#include "laws/viscous/Loi_maxwell3D.h"
#include "points/PtIntegMecaInterne.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

using kvtest::Mat3;
using kvtest::PointMetriqueEssai;
using maxwell_essai::Pas;
using maxwell_essai::Point;

namespace {

const Mat3 I3_mx = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const char* const CLE_3D = "MAXWELL3D";

using Lue3D = maxwell_essai::LoiLue<Loi_maxwell3D>;

std::string BlocMx(const std::string& donnees) { return donnees + "\nfin_coeff_MAXWELL3D\n"; }

// E = 1000, nu = 0.25 (2G = 800, 3K = 2000), mu = 400.
const double E0_mx = 1000., NU0_mx = 0.25, MU0_mx = 400., MUP0_mx = 300.;
const double G2_mx = E0_mx / (1. + NU0_mx), K3_mx = E0_mx / (1. - 2. * NU0_mx);

// Sets an orthonormal point: the stress at t, the rate D and the strain eps (Cartesian).
void EtatMx(PointMetriqueEssai& p, const Mat3& sig_t, const Mat3& D, const Mat3& eps, double dt)
{
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
    {
      p.gijBB_t.Coor(i, j) = p.gijBB(i, j);
      p.gijHH_t.Coor(i, j) = p.gijHH(i, j);
      p.sigHH_t.Coor(i, j) = sig_t[i - 1][j - 1];
      p.DepsBB.Coor(i, j) = D[i - 1][j - 1];
      p.epsBB.Coor(i, j) = eps[i - 1][j - 1];
      p.delta_epsBB.Coor(i, j) = dt * D[i - 1][j - 1];
    }
}

// One step through an entry: 0 explicit, 1 implicit, 2 d sigma / d eps orthonormal.
void Un_pas_mx(Loi_maxwell3D& loi, PointMetriqueEssai& p, int entree, Tenseur3HH& sig, EnergieMeca& energ,
            const EnergieMeca& energ_t, double& K)
{
  double G = 0.;
  Tenseur3HHHH D;
  switch (entree)
  {
    case 0: kvtest::SigmaLoi(loi, p, sig, energ, K, G, energ_t); break;
    case 1:
      loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH,
                              p.d_giH, p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH,
                              p.jacobien_0, p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, energ, energ_t, K, G, p.ex);
      sig = p.sigHH;
      break;
    default:
      loi.Calcul_dsigma_deps(true, p.sigHH_t, p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien, sig, D,
                             energ, energ_t, K, G, p.ex_umat);
      break;
  }
}

}  // namespace

// A held deviatoric strain: from the deviatoric stress S0 at t and no strain rate, n steps
// give S0 (1 + 2G dt / mu)^-n, for every derivative and every entry; at a fixed time the
// error to S0 exp(-2G t / mu) halves with the step (first order).
TEST(Maxwell3D, RelaxationFormeFermeeEtExponentielle)
{
  const Mat3 S0 = {{{10., 3., -1.}, {3., -4., 2.}, {-1., 2., -6.}}};
  const Mat3 zero{};
  const Mat3 eps = {{{0.01, 0.002, 0.}, {0.002, -0.004, 0.}, {0., 0., -0.006}}};
  for (int td = -1; td <= 1; ++td)
    for (int entree = 0; entree <= 2; ++entree)
    {
      Lue3D l(BlocMx(" E= 1000. nu= 0.25 mu= 400. type_derivee " + std::to_string(td)), CLE_3D);
      Point pt(*l.loi);
      const double dt = 0.1;
      Pas pas(dt);
      PointMetriqueEssai p(I3_mx, I3_mx);
      Mat3 s = S0;
      Tenseur3HH sig;
      EnergieMeca energ, energ_t;
      double K = 0.;
      for (int n = 1; n <= 10; ++n)
      {
        EtatMx(p, s, zero, eps, dt);
        Un_pas_mx(*l.loi, p, entree, sig, energ, energ_t, K);
        const double f = std::pow(1. + G2_mx * dt / MU0_mx, -n);
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j)
          {
            // the trace of eps is 0: an elastic trace adds nothing
            EXPECT_NEAR(sig(i + 1, j + 1), S0[i][j] * f, 1e-12) << "td " << td << " entree " << entree << " n " << n;
            s[i][j] = sig(i + 1, j + 1);
          }
        energ_t = energ;
      }
      EXPECT_GT(energ.DissipationVisqueuse(), 0.);
    }
  // order of convergence
  const double T = 1.;
  double erreur_prec = 0.;
  for (int n : {10, 20, 40, 80})
  {
    Lue3D l(BlocMx(" E= 1000. nu= 0.25 mu= 400."), CLE_3D);
    Point pt(*l.loi);
    const double dt = T / n;
    Pas pas(dt);
    PointMetriqueEssai p(I3_mx, I3_mx);
    Mat3 s = S0;
    Tenseur3HH sig;
    EnergieMeca energ, energ_t;
    double K = 0.;
    for (int k = 0; k < n; ++k)
    {
      EtatMx(p, s, zero, eps, dt);
      Un_pas_mx(*l.loi, p, 2, sig, energ, energ_t, K);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          s[i][j] = sig(i + 1, j + 1);
    }
    const double erreur = std::fabs(s[0][0] - S0[0][0] * std::exp(-G2_mx * T / MU0_mx));
    if (erreur_prec > 0.)
    {
      EXPECT_NEAR(erreur / erreur_prec, 0.5, 0.05) << n;
    }
    erreur_prec = erreur;
  }
}

// A constant rate D with seule_deviatorique: S_n = mu D_barre (1 - r^n), r = mu / (2G dt + mu),
// which tends to mu D_barre; the trace is 0 and so is the compressibility modulus.
TEST(Maxwell3D, TauxDeviatoriqueConstant)
{
  const Mat3 D = {{{0.3, 0.1, 0.}, {0.1, -0.2, 0.05}, {0., 0.05, 0.5}}};
  const double trD = D[0][0] + D[1][1] + D[2][2];
  for (int entree = 0; entree <= 2; ++entree)
  {
    Lue3D l(BlocMx(" E= 1000. nu= 0.25 mu= 400. seule_deviatorique"), CLE_3D);
    ASSERT_TRUE(l.loi->Seule_deviatorique());
    Point pt(*l.loi);
    const double dt = 0.05;
    Pas pas(dt);
    PointMetriqueEssai p(I3_mx, I3_mx);
    Mat3 s{}, eps{};
    Tenseur3HH sig;
    EnergieMeca energ, energ_t;
    double K = -1.;
    const double r = MU0_mx / (G2_mx * dt + MU0_mx);
    for (int n = 1; n <= 400; ++n)
    {
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          eps[i][j] += dt * D[i][j];
      EtatMx(p, s, D, eps, dt);
      Un_pas_mx(*l.loi, p, entree, sig, energ, energ_t, K);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
          const double Db = D[i][j] - (i == j ? trD / 3. : 0.);
          EXPECT_NEAR(sig(i + 1, j + 1), MU0_mx * Db * (1. - std::pow(r, n)), 1e-10) << entree << " n " << n;
          s[i][j] = sig(i + 1, j + 1);
        }
      energ_t = energ;
    }
    EXPECT_NEAR(s[0][1], MU0_mx * D[0][1], 1e-8);
    EXPECT_NEAR(s[0][0] + s[1][1] + s[2][2], 0., 1e-12);
    EXPECT_EQ(K, 0.);
  }
}

// The trace: with mu_p, tr sigma_n = mu_p tr D (1 - rp^n), rp = mu_p / (3K dt + mu_p), and
// the modulus 3K mu_p / (3K dt + mu_p) at a zero strain trace; without it, 3K tr eps
// whatever the history, the modulus K.
TEST(Maxwell3D, TraceVisqueuseOuElastique)
{
  const Mat3 D = {{{0.2, 0., 0.}, {0., 0.2, 0.}, {0., 0., 0.2}}};
  const double trD = 0.6, dt = 0.1;
  for (int entree = 0; entree <= 2; ++entree)
    for (bool avec_mu_p : {true, false})
    {
      Lue3D l(BlocMx(std::string(" E= 1000. nu= 0.25 mu= 400.") + (avec_mu_p ? " mu_p= 300." : "")), CLE_3D);
      EXPECT_EQ(l.loi->Existe_mu_p(), avec_mu_p);
      Point pt(*l.loi);
      Pas pas(dt);
      PointMetriqueEssai p(I3_mx, I3_mx);
      Mat3 s{}, eps{};
      Tenseur3HH sig;
      EnergieMeca energ, energ_t;
      double K = 0.;
      const double rp = MUP0_mx / (K3_mx * dt + MUP0_mx);
      for (int n = 1; n <= 20; ++n)
      {
        // the strain trace stays 0 for the viscous case at n = 1 (modulus of a zero trace)
        for (int i = 0; i < 3; ++i)
          eps[i][i] = (n == 1 && avec_mu_p) ? 0. : eps[i][i] + dt * D[i][i];
        EtatMx(p, s, D, eps, dt);
        Un_pas_mx(*l.loi, p, entree, sig, energ, energ_t, K);
        const double tr = sig(1, 1) + sig(2, 2) + sig(3, 3);
        if (avec_mu_p)
        {
          EXPECT_NEAR(tr, MUP0_mx * trD * (1. - std::pow(rp, n)), 1e-10) << entree << " n " << n;
          if (n == 1)
          {
            EXPECT_NEAR(K, K3_mx * MUP0_mx / (K3_mx * dt + MUP0_mx), 1e-10);
          }
        }
        else
        {
          EXPECT_NEAR(tr, K3_mx * (eps[0][0] + eps[1][1] + eps[2][2]), 1e-10) << entree << " n " << n;
          EXPECT_DOUBLE_EQ(K, K3_mx / 3.);
        }
        EXPECT_NEAR(sig(1, 2), 0., 1e-14);
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j)
            s[i][j] = sig(i + 1, j + 1);
        energ_t = energ;
      }
    }
}

// Module_young_equivalent: E mu / (E dt + mu) (factors at 0), 0 with seule_deviatorique.
TEST(Maxwell3D, ModuleYoungEquivalent)
{
  const struct
  {
    const char* bloc;
    double E, mu, dt;
    bool nul;
  } cas[] = {
      {" E= 1000. nu= 0.25 mu= 400.", 1000., 400., 0.1, false},
      {" E= 210000. nu= 0.3 mu= 5000. mu_p= 10.", 210000., 5000., 2., false},
      {" E= 1000. nu= 0.25 mu= 400. fac_mu_cissionD= lin", 1000., 400., 0.5, false},
      {" E= 1000. nu= 0.25 mu= 400. seule_deviatorique", 1000., 400., 0.1, true},
  };
  kvtest::DeformationVide def;
  for (const auto& c : cas)
  {
    Lue3D l(BlocMx(c.bloc), CLE_3D);
    Pas pas(c.dt);
    const double attendu = c.nul ? 0. : c.E * c.mu / (c.E * c.dt + c.mu);
    EXPECT_NEAR(l.loi->Module_young_equivalent(TEMPS_tdt, def, nullptr), attendu, 1e-10 * c.E) << c.bloc;
  }
}

namespace {

// A general point: base at t gt, stress at t, rate (eps - eps_t)/dt.
const Mat3 G_INIT_mx = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
const Mat3 G_T_mx = {{{1.03, 0.11, 0.02}, {0.18, 0.92, 0.09}, {0.01, -0.12, 1.05}}};
const Mat3 G_DEF_mx = {{{1.05, 0.12, 0.03}, {0.17, 0.93, 0.08}, {0.02, -0.14, 1.02}}};

void EtatGeneralMx(PointMetriqueEssai& p, double dt)
{
  const Mat3 gB = kvtest::Gram(G_T_mx), gH = kvtest::Inverse3(gB), GB = kvtest::Gram(p.G);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
    {
      p.gijBB_t.Coor(i, j) = gB[i - 1][j - 1];
      p.gijHH_t.Coor(i, j) = gH[i - 1][j - 1];
      const double eps_t = 0.5 * (gB[i - 1][j - 1] - GB[i - 1][j - 1]);
      p.delta_epsBB.Coor(i, j) = p.epsBB(i, j) - eps_t;
      p.DepsBB.Coor(i, j) = p.delta_epsBB(i, j) / dt;
      p.sigHH_t.Coor(i, j) = 30. * i - 20. * j + (i == j ? 50. : 0.);
    }
}

const char* const options_tangente_mx[] = {
    " E= 1000. nu= 0.25 mu= 400. type_derivee -1",
    " E= 1000. nu= 0.25 mu= 400. type_derivee 0",
    " E= 1000. nu= 0.25 mu= 400. type_derivee 1",
    " E= 1000. nu= 0.25 mu= 400. mu_p= 300. type_derivee 0",
    " E= 1000. nu= 0.25 mu= 400. mu_p= 300. seule_deviatorique",
    " E= 1000. nu= 0.25 mu= 400. mu_p= 300. fac_mu_cissionD= lin",
    " E= 1000. nu= 0.25 mu= 400. type_derivee 1 fac_mu_cissionD= lin\n fac_E_cissionD= lin",
    " E= 1000. nu= 0.25 mu= 400. mu_p= 300. fac_mu_Mises_Eps= lin\n fac_E_Mises_Eps= lin",
    " E= 1000. nu= 0.25 mu= 400. fac_E_cissionD= lin\n fac_mu_Mises_Eps= lin",
};

}  // namespace

// Calcul_DsigmaHH_tdt: the variations of the stress per degree of freedom against central
// differences of the explicit stress (the rate moving as the strain over dt), and the same
// stress as the explicit entry.
TEST(Maxwell3D, VariationsContreDifferencesCentrees)
{
  const double dt = 0.5, h = 1e-6;
  for (const char* opt : options_tangente_mx)
  {
    Lue3D l(BlocMx(opt), CLE_3D);
    Point pt(*l.loi);
    Pas pas(dt);
    PointMetriqueEssai p(G_INIT_mx, G_DEF_mx);
    EtatGeneralMx(p, dt);
    kvtest::DSigmaLoi(*l.loi, p);
    Tenseur3HH sig;
    kvtest::SigmaLoi(*l.loi, p, sig);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        EXPECT_NEAR(sig(i, j), p.sigHH(i, j), 1e-10 * (1. + std::fabs(sig(i, j)))) << opt;
    for (int r = 1; r <= 9; ++r)
    {
      Tenseur3HH plus, moins;
      p.Bouge(r, h);
      EtatGeneralMx(p, dt);
      kvtest::SigmaLoi(*l.loi, p, plus);
      p.Bouge(r, -2. * h);
      EtatGeneralMx(p, dt);
      kvtest::SigmaLoi(*l.loi, p, moins);
      p.Bouge(r, h);
      EtatGeneralMx(p, dt);
      kvtest::DSigmaLoi(*l.loi, p);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
        {
          const double fd = (plus(i, j) - moins(i, j)) / (2. * h);
          EXPECT_NEAR((*p.d_sigHH(r))(i, j), fd, 1e-5 * (1. + std::fabs(fd))) << opt << " ddl " << r << " (" << i
                                                                              << j << ")";
        }
    }
  }
}

// Calcul_dsigma_deps in the orthonormal frame: without factors and without a viscous trace,
// a_d (1/dt)(P_s - 1/3 I(x)I) + K I(x)I; with every option, central differences of the
// stress in the strain (the rate moving as the strain over dt).
TEST(Maxwell3D, TangenteOrthonormee)
{
  const double dt = 0.5, h = 1e-6;
  const Mat3 sig_t = {{{50., 10., -5.}, {10., -20., 8.}, {-5., 8., 30.}}};
  const Mat3 eps = {{{0.02, 0.01, 0.}, {0.01, -0.01, 0.004}, {0., 0.004, 0.03}}};
  for (const char* opt : options_tangente_mx)
  {
    Lue3D l(BlocMx(opt), CLE_3D);
    Point pt(*l.loi);
    Pas pas(dt);
    PointMetriqueEssai p(I3_mx, I3_mx);
    Mat3 D;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        D[i][j] = eps[i][j] / dt;
    EtatMx(p, sig_t, D, eps, dt);
    Tenseur3HH sig;
    Tenseur3HHHH T;
    EnergieMeca en;
    double K0 = 0., G0 = 0.;
    kvtest::DSigmaDepsLoi(*l.loi, p, sig, T, en, K0, G0, true);
    const bool simple = std::string(opt).find("fac_") == std::string::npos &&
                        std::string(opt).find("mu_p") == std::string::npos;
    const double ad = dt * G2_mx * MU0_mx / (dt * G2_mx + MU0_mx);
    for (int k = 1; k <= 3; ++k)
      for (int m = 1; m <= k; ++m)
      {
        Mat3 ep = eps, em = eps, Dp, Dm;
        ep[k - 1][m - 1] += h;
        ep[m - 1][k - 1] = ep[k - 1][m - 1];
        em[k - 1][m - 1] -= h;
        em[m - 1][k - 1] = em[k - 1][m - 1];
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j)
          {
            Dp[i][j] = ep[i][j] / dt;
            Dm[i][j] = em[i][j] / dt;
          }
        Tenseur3HH sp, sm;
        Tenseur3HHHH bidon;
        EnergieMeca e;
        double K = 0., G = 0.;
        EtatMx(p, sig_t, Dp, ep, dt);
        kvtest::DSigmaDepsLoi(*l.loi, p, sp, bidon, e, K, G, true);
        EtatMx(p, sig_t, Dm, em, dt);
        kvtest::DSigmaDepsLoi(*l.loi, p, sm, bidon, e, K, G, true);
        // a symmetric variation h of eps_km moves both components when k != m
        const double facteur = (k == m) ? 1. : 0.5;
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j)
          {
            const double fd = facteur * (sp(i, j) - sm(i, j)) / (2. * h);
            EXPECT_NEAR(T(i, j, k, m), fd, 1e-5 * (1. + std::fabs(fd))) << opt << " (" << i << j << k << m << ")";
            if (simple)
            {
              const double Ps = 0.5 * ((i == k && j == m ? 1. : 0.) + (i == m && j == k ? 1. : 0.));
              const double II = (i == j && k == m) ? 1. : 0.;
              EXPECT_NEAR(T(i, j, k, m), ad / dt * (Ps - II / 3.) + K3_mx / 3. * II, 1e-9) << opt;
            }
          }
      }
  }
}

// The energies do not depend on the frame: one state given in a skew natural frame and in
// the Cartesian frame gives the same elastic energy and viscous dissipation.
TEST(Maxwell3D, EnergiesIndependantesDuRepere)
{
  const Mat3 A = {{{1.2, 0.3, 0.1}, {-0.2, 0.8, 0.4}, {0.1, -0.3, 1.5}}};
  const Mat3 Dc = {{{0.3, 0.1, -0.2}, {0.1, -0.5, 0.15}, {-0.2, 0.15, 0.4}}};
  const double dt = 0.2;
  for (const char* opt : {" E= 1000. nu= 0.25 mu= 400.", " E= 1000. nu= 0.25 mu= 400. mu_p= 300."})
  {
    EnergieMeca en[2];
    for (int repere = 0; repere < 2; ++repere)
    {
      Lue3D l(BlocMx(opt), CLE_3D);
      Point pt(*l.loi);
      Pas pas(dt);
      const Mat3& base = repere == 0 ? I3_mx : A;
      PointMetriqueEssai p(base, base);
      // covariant components g_i . X . g_j of the Cartesian tensors
      const Mat3 Dn = kvtest::Produit3(kvtest::Produit3(base, Dc), kvtest::Transpose3(base));
      Mat3 epsn;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          epsn[i][j] = dt * Dn[i][j];
      EtatMx(p, Mat3{}, Dn, epsn, dt);
      Tenseur3HH sig;
      double K = 0., G = 0.;
      kvtest::SigmaLoi(*l.loi, p, sig, en[repere], K, G);
    }
    EXPECT_GT(en[0].EnergieElastique(), 0.);
    EXPECT_NEAR(en[1].EnergieElastique(), en[0].EnergieElastique(), 1e-10 * en[0].EnergieElastique()) << opt;
    EXPECT_NEAR(en[1].DissipationVisqueuse(), en[0].DissipationVisqueuse(), 1e-10 * en[0].DissipationVisqueuse())
        << opt;
  }
}

// The reading: the fields of a table of blocks, the record left after the block.
TEST(Maxwell3D, LectureDesBlocs)
{
  {
    Lue3D l(" E= 200000 nu= 0.3 mu= 1000 type_derivee 0\nfin_coeff_MAXWELL3D\n", CLE_3D);
    EXPECT_EQ(l.loi->Valeur_E(), 200000.);
    EXPECT_EQ(l.loi->Valeur_nu(), 0.3);
    EXPECT_EQ(l.loi->Valeur_mu(), 1000.);
    EXPECT_EQ(l.loi->Type_derivee(), 0);
    EXPECT_FALSE(l.loi->Existe_mu_p());
    EXPECT_EQ(l.loi->Depend_de_D(), 0);
    EXPECT_EQ(l.loi->Depend_de_Eps(), 0);
    EXPECT_EQ(l.d.Suivant().find("suite"), 0u);
    EXPECT_EQ(l.loi->TestComplet(), 1);
  }
  {
    Lue3D l(" E= E_thermo_dependant_ c2\n nu= 0.3 mu= 10. mu_p= 20.\nfin_coeff_MAXWELL3D\n", CLE_3D);
    EXPECT_TRUE(l.loi->ThermoDependante());
    ASSERT_NE(l.loi->E_fonction_temperature(), nullptr);
    EXPECT_EQ(l.loi->E_fonction_temperature()->NomCourbe(), "c2");
    EXPECT_TRUE(l.loi->Existe_mu_p());
    EXPECT_EQ(l.loi->Valeur_mu_p(), 20.);
  }
  {
    // mu_p= after a thermo-dependent mu is on the next record
    Lue3D l(" E= 100. nu= 0.3 mu= mu_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 3. fin_coef\n"
          " mu_p= 5. type_derivee 1 fac_E_cissionD= lin\nseule_deviatorique\nfin_coeff_MAXWELL3D\n",
          CLE_3D);
    ASSERT_NE(l.loi->Mu_fonction_temperature(), nullptr);
    EXPECT_EQ(l.loi->Mu_fonction_temperature()->NomCourbe(), "_");
    EXPECT_EQ(l.loi->Valeur_mu_p(), 5.);
    EXPECT_EQ(l.loi->Type_derivee(), 1);
    EXPECT_EQ(l.loi->Depend_de_D(), 2);
    EXPECT_TRUE(l.loi->Seule_deviatorique());
    // the copy owns its own inline curve
    std::unique_ptr<Loi_comp_abstraite> copie(l.loi->Nouvelle_loi_identique());
    EXPECT_NE(dynamic_cast<Loi_maxwell3D&>(*copie).Mu_fonction_temperature(), l.loi->Mu_fonction_temperature());
  }
  {
    Lue3D l(" E= 100. nu= 0.3 mu= 4. fac_mu_cissionD= lin\n fac_E_cissionD= un\n fac_mu_Mises_Eps= lin\n"
          " fac_E_Mises_Eps= un\nfin_coeff_MAXWELL3D permet_affichage_ 3\n",
          CLE_3D);
    EXPECT_EQ(l.loi->Depend_de_D(), 3);
    EXPECT_EQ(l.loi->Depend_de_Eps(), 3);
  }
  {
    Lue3D l(" E= 100. nu= 0.3 depend_cristalinite_\n nc= 0.3452 tauStar= 11280 D1= 2.78e14 D2= -15\n"
          " D3= 1.4e-7 A1= 29.94 At2= 51.6 C1= 2171 crista_aux_noeuds_ volumique_visqueux_\n"
          " fac_E_cissionD= lin\nfin_coeff_MAXWELL3D\n",
          CLE_3D);
    EXPECT_TRUE(l.loi->Depend_cristalinite());
    EXPECT_TRUE(l.loi->Volumique_visqueux());
    EXPECT_TRUE(l.loi->Crista_aux_noeuds());
    EXPECT_EQ(l.loi->Param_crista(1), 11280.);
    EXPECT_EQ(l.loi->Param_crista(7), 2171.);
    EXPECT_EQ(l.loi->Depend_de_D(), 2);
    // no mu needed
    EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(l.loi->TestComplet(), 1); }), "");
  }
  {
    // a bad derivative: the warning and -1
    maxwell_essai::Donnees d(CLE_3D, " E= 100. nu= 0.3 mu= 4. type_derivee 2\nfin_coeff_MAXWELL3D\n");
    Loi_maxwell3D loi;
    const std::string sortie = d.Lit(loi);
    EXPECT_NE(sortie.find("le type de derivee indique pour la loi de maxwell3D:  2 n'est pas acceptable"),
              std::string::npos)
        << sortie;
    EXPECT_EQ(loi.Type_derivee(), -1);
  }
  {
    // nothing given: the three missing values
    Loi_maxwell3D loi;
    const std::string s = kvtest::CaptureCout([&] { EXPECT_EQ(loi.TestComplet(), 0); });
    EXPECT_NE(s.find("le module d'young n'est pas defini pour  la loi MAXWELL3D"), std::string::npos);
    EXPECT_NE(s.find("le coefficient de poisson n'est pas d\u00e9fini pour  la loi MAXWELL3D"), std::string::npos);
    EXPECT_NE(s.find("la viscosite n'est pas defini pour  la loi MAXWELL3D"), std::string::npos);
  }
}

// The reading errors: message, reading error.
// The factors on the records after the data record, type_derivee on the first of them, and
// seule_deviatorique on the data record or the closing one: each is taken.
TEST(Maxwell3D, FacteursApresLeRecordDesDonnees)
{
  const struct
  {
    const char* bloc;
    int depend_D, depend_Eps, derivee;
    bool seule_dev;
  } cas[] = {
      {" E= 100. nu= 0.3 mu= 4.\n fac_mu_cissionD= lin\n fac_E_cissionD= lin\nfin_coeff_MAXWELL3D\n", 3, 0, -1, false},
      {" E= 100. nu= 0.3 mu= 4. mu_p= 2.\n fac_E_cissionD= lin\nfin_coeff_MAXWELL3D\n", 2, 0, -1, false},
      {" E= 100. nu= 0.3 mu= 4.\n type_derivee 1\n fac_mu_Mises_Eps= lin\nfin_coeff_MAXWELL3D\n", 0, 1, 1, false},
      {" E= 100. nu= 0.3 mu= 4. seule_deviatorique\n type_derivee 0 fac_mu_cissionD= lin\n fac_E_Mises_Eps= lin\n"
       "fin_coeff_MAXWELL3D\n", 1, 2, 0, true},
      {" E= 100. nu= 0.3 mu= 4.\n type_derivee 1 fin_coeff_MAXWELL3D\n", 0, 0, 1, false},
      {" E= 100. nu= 0.3 mu= 4.\n type_derivee 0\n seule_deviatorique fin_coeff_MAXWELL3D\n", 0, 0, 0, true},
      {" E= 100. nu= 0.3 mu= mu_thermo_dependant_ c2\n fac_mu_cissionD= lin\nfin_coeff_MAXWELL3D\n", 1, 0, -1, false},
      {" E= 100. nu= 0.3 mu= 4. type_derivee 1 fac_mu_cissionD= lin\n fac_E_cissionD= lin\nfin_coeff_MAXWELL3D\n", 3, 0,
       1, false},
  };
  for (const auto& c : cas)
  {
    Lue3D l(c.bloc, CLE_3D);
    EXPECT_EQ(l.loi->Depend_de_D(), c.depend_D) << c.bloc;
    EXPECT_EQ(l.loi->Depend_de_Eps(), c.depend_Eps) << c.bloc;
    EXPECT_EQ(l.loi->Type_derivee(), c.derivee) << c.bloc;
    EXPECT_EQ(l.loi->Seule_deviatorique(), c.seule_dev) << c.bloc;
  }
}

// The record of C1= ends the data of the crystallinity as that of mu= ends the plain ones: its
// options, type_derivee, a factor and the closing keyword stand on it in the same way, and
// seule_deviatorique may come before type_derivee on either.
TEST(Maxwell3D, RecordDeC1CommeCeluiDeMu)
{
  const std::string crista = " E= 100. nu= 0.3 depend_cristalinite_\n nc= 1 tauStar= 1 D1= 1 D2= 1\n D3= 1 A1= 1 At2= 1 C1= 1";
  const struct
  {
    std::string bloc;
    int derivee, depend_D;
    bool volumique, aux_noeuds, seule_dev;
  } cas[] = {
      {crista + " type_derivee 0\nfin_coeff_MAXWELL3D\n", 0, 0, false, false, false},
      {crista + " fin_coeff_MAXWELL3D\n", -1, 0, false, false, false},
      {crista + " volumique_visqueux_ fin_coeff_MAXWELL3D\n", -1, 0, true, false, false},
      {crista + " volumique_visqueux_ type_derivee 1 crista_aux_noeuds_ fin_coeff_MAXWELL3D\n", 1, 0, true, true, false},
      {crista + " crista_aux_noeuds_ type_derivee 0 seule_deviatorique\nfin_coeff_MAXWELL3D\n", 0, 0, false, true, true},
      {crista + "\n type_derivee 1\nfin_coeff_MAXWELL3D\n", 1, 0, false, false, false},
      {crista + "\n type_derivee 1 fin_coeff_MAXWELL3D\n", 1, 0, false, false, false},
      {crista + " volumique_visqueux_ type_derivee 0 fac_E_cissionD= lin\nfin_coeff_MAXWELL3D\n", 0, 2, true, false,
       false},
      {crista + " volumique_visqueux_\n fac_E_cissionD= lin\nfin_coeff_MAXWELL3D\n", -1, 2, true, false, false},
      {crista + " volumique_visqueux_\n seule_deviatorique\nfin_coeff_MAXWELL3D\n", -1, 0, true, false, true},
      // the plain record: seule_deviatorique before type_derivee, or on its own record before
      // the closing one
      {" E= 100. nu= 0.3 mu= 4.\n seule_deviatorique\nfin_coeff_MAXWELL3D\n", -1, 0, false, false, true},
      {" E= 100. nu= 0.3 mu= 4.\n type_derivee 0\n seule_deviatorique\nfin_coeff_MAXWELL3D\n", 0, 0, false, false, true},
      {" E= 100. nu= 0.3 mu= 4. seule_deviatorique type_derivee 0\nfin_coeff_MAXWELL3D\n", 0, 0, false, false, true},
      {" E= 100. nu= 0.3 mu= 4. seule_deviatorique type_derivee 1 fin_coeff_MAXWELL3D\n", 1, 0, false, false, true},
      // on the closing record reached after the record of seule_deviatorique, or after a factor
      {" E= 100. nu= 0.3 mu= 4.\n seule_deviatorique\n type_derivee 1 fin_coeff_MAXWELL3D\n", 1, 0, false, false, true},
      {" E= 100. nu= 0.3 mu= 4.\n fac_E_cissionD= lin\n type_derivee 0 fin_coeff_MAXWELL3D\n", 0, 2, false, false,
       false},
      {" E= 100. nu= 0.3 mu= 4.\n fac_E_cissionD= lin\n seule_deviatorique type_derivee 1\nfin_coeff_MAXWELL3D\n", 1, 2,
       false, false, true},
      {" E= 100. nu= 0.3 mu= 4.\n fac_E_cissionD= lin\n type_derivee 1\n seule_deviatorique fin_coeff_MAXWELL3D\n", 1, 2,
       false, false, true},
  };
  for (const auto& c : cas)
  {
    Lue3D l(c.bloc, CLE_3D);
    EXPECT_EQ(l.loi->Type_derivee(), c.derivee) << c.bloc;
    EXPECT_EQ(l.loi->Depend_de_D(), c.depend_D) << c.bloc;
    EXPECT_EQ(l.loi->Volumique_visqueux(), c.volumique) << c.bloc;
    EXPECT_EQ(l.loi->Crista_aux_noeuds(), c.aux_noeuds) << c.bloc;
    EXPECT_EQ(l.loi->Seule_deviatorique(), c.seule_dev) << c.bloc;
    EXPECT_EQ(l.loi->Depend_cristalinite(), c.bloc.find("depend_cristalinite_") != std::string::npos) << c.bloc;
    EXPECT_EQ(l.d.Suivant().find("suite"), 0u) << c.bloc;
  }
}

TEST(Maxwell3D, ErreursDeLecture)
{
  const struct
  {
    const char* bloc;
    const char* message;
  } cas[] = {
      {" F= 100.\n", "on aurait du lire le mot E="},
      {" E= 100. E_thermo_dependant_\n", "on aurait du lire le mot cle E_thermo_dependant_"},
      {" E= 100. nuu= 0.3\n", "on aurait du lire le mot nu=  et on a lue: nuu="},
      {" E= 100. nu= 0.3 muu= 4.\n", "on aurait du lire le mot mu= ou depend_cristalinite_  et on a lue: muu="},
      {" E= 100. nu= 0.3 mu= 4. 5. mu_p= 3.\n", "on aurait du lire le mot mu_p=  et on a lue: 5."},
      // a value that is not a number is named
      {" E= abc nu= 0.3 mu= 4.\n", "on attendait un nombre pour le coefficient E=, mot lu : \"abc\""},
      {" E= 100. nu= nan mu= 4.\n", "on attendait un nombre pour le coefficient nu=, mot lu : \"nan\""},
      {" E= 100. nu= 0.3 mu= abc\n", "on attendait un nombre pour le coefficient mu=, mot lu : \"abc\""},
      {" E= 100. nu= 0.3 mu= 4. mu_p= nan\n", "on attendait un nombre pour le coefficient mu_p=, mot lu : \"nan\""},
      {" E= 100. nu= 0.3 mu= 4. fac_mu_cissionD= lin\n fac_E_cissionD= lin\n fac_mu_Mises_Eps= lin\n"
       " x fac_E_Mises_Eps= lin\n",
       "on attendait fac_E_Mises_Eps="},
      {" E= 100. nu= 0.3 depend_cristalinite_\n Nc= 1 tauStar= 1 D1= 1 D2= 1\n D3= 1 A1= 1 At2= 1 C1= 1\n",
       "et on a lue: Nc= tauStar= D1= D2= D3= A1= At2= C1= "},
      {" E= 100. nu= 0.3 depend_cristalinite_\n nc= 1 tauStar= 1 D1= 1 D2= 1\n D3= 1 A1= 1 At2= 1 C1= 1\n"
       " fac_mu_cissionD= lin\n",
       "utilisation d'une viscosite non lineaire (fac_mu_cissionD= ) qui est "},
      {" E= 100. nu= 0.3 mu= 4.\n autre\n", "on attendait le mot cle fin_coeff_MAXWELL3D"},
      // the record after the data, neither a factor nor the closing one, is named, as is a word
      // left on the record after the factors
      {" E= 100. nu= 0.3 mu= 4.\n autre\n",
       "on attendait le mot cle fin_coeff_MAXWELL3D qui termine les donnees de la loi et on a lu autre"},
      {" E= 100. nu= 0.3 mu= 4.\n fac_mu_cissionD= lin\n autre\n",
       "erreur en lecture de la loi MAXWELL3D : le mot autre est de trop apres les coefficients, fichier "},
      {" E= 100. nu= 0.3 mu= 4.\n type_derivee 1 zzz\n fac_mu_cissionD= lin\nfin_coeff_MAXWELL3D\n",
       "erreur en lecture de la loi MAXWELL3D : le mot zzz est de trop apres type_derivee et sa valeur, fichier "},
      // a word after a curve, named or in place, and on the records of the crystallinity
      {" E= E_thermo_dependant_ c2 zzz\n nu= 0.3 mu= 4.\nfin_coeff_MAXWELL3D\n",
       "erreur en lecture de la loi MAXWELL3D : le mot zzz est de trop apres la courbe de E_thermo_dependant_, fichier "},
      {" E= 100. nu= 0.3 mu= mu_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 3. 1. fin_coef 7.\nfin_coeff_MAXWELL3D\n",
       "erreur en lecture de la loi MAXWELL3D : le mot 7. est de trop apres la courbe de mu_thermo_dependant_, fichier "},
      {" E= 100. nu= 0.3 mu= 4. mu_p= mu_p_thermo_dependant_ c2 zzz\nfin_coeff_MAXWELL3D\n",
       "erreur en lecture de la loi MAXWELL3D : le mot zzz est de trop apres la courbe de mu_p_thermo_dependant_, fichier "},
      {" E= 100. nu= 0.3 mu= 4. fac_mu_cissionD= lin 7.\nfin_coeff_MAXWELL3D\n",
       "erreur en lecture de la loi MAXWELL3D : le mot 7. est de trop apres la courbe de fac_mu_cissionD=, fichier "},
      {" E= 100. nu= 0.3 depend_cristalinite_ zzz\n nc= 1 tauStar= 1 D1= 1 D2= 1\n D3= 1 A1= 1 At2= 1 C1= 1\n"
       "fin_coeff_MAXWELL3D\n",
       "erreur en lecture de la loi MAXWELL3D : le mot zzz est de trop apres depend_cristalinite_, fichier "},
      {" E= 100. nu= 0.3 depend_cristalinite_\n nc= 1 tauStar= 1 D1= 1 D2= 1 7.\n D3= 1 A1= 1 At2= 1 C1= 1\n"
       "fin_coeff_MAXWELL3D\n",
       "erreur en lecture de la loi MAXWELL3D : le mot 7. est de trop apres D2= et sa valeur, fichier "},
      {" E= 100. nu= 0.3 depend_cristalinite_\n nc= 1 tauStar= 1 D1= 1 D2= 1\n D3= 1 A1= 1 At2= 1 C1= 1"
       " volumique_visqueux_ zzz\nfin_coeff_MAXWELL3D\n",
       "erreur en lecture de la loi MAXWELL3D : le mot zzz est de trop apres C1= et sa valeur, fichier "},
      // what the record of C1= holds after its options, as the plain record
      {" E= 100. nu= 0.3 depend_cristalinite_\n nc= 1 tauStar= 1 D1= 1 D2= 1\n D3= 1 A1= 1 At2= 1 C1= 1"
       " type_derivee 0 zzz\nfin_coeff_MAXWELL3D\n",
       "erreur en lecture de la loi MAXWELL3D : le mot zzz est de trop apres C1= et sa valeur, fichier "},
      {" E= 100. nu= 0.3 depend_cristalinite_\n nc= 1 tauStar= 1 D1= 1 D2= 1\n D3= 1 A1= 1 At2= 1 C1= 1"
       " fin_coeff_MAXWELL3D zzz\n",
       "erreur en lecture de la loi MAXWELL3D : le mot zzz est de trop apres C1= et sa valeur, fichier "},
      {" E= 100. nu= 0.3 depend_cristalinite_\n nc= 1 tauStar= 1 D1= 1 D2= 1\n D3= 1 A1= 1 At2= 1 C1= 1\n"
       " volumique_visqueux_\nfin_coeff_MAXWELL3D\n",
       "on attendait le mot cle fin_coeff_MAXWELL3D qui termine les donnees de la loi et on a lu volumique_visqueux_"},
      // a word before type_derivee is named, not read as its value
      {" E= 100. nu= 0.3 mu= 4. zzz type_derivee 0\nfin_coeff_MAXWELL3D\n",
       "erreur en lecture de la loi MAXWELL3D : le mot zzz est de trop apres les coefficients, fichier "},
  };
  for (const auto& c : cas)
  {
    maxwell_essai::Donnees d(CLE_3D, c.bloc);
    Loi_maxwell3D loi;
    std::string sortie;
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] { loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions); }, &sortie))
        << c.bloc;
    EXPECT_NE(sortie.find(c.message), std::string::npos) << c.bloc << "\nprinted: " << sortie;
  }
}

// The law's restart record read back gives the same parameters and is written again the
// same; its first word is checked.
TEST(Maxwell3D, RepriseDeLaLoi)
{
  const char* const blocs[] = {
      " E= 200000.123456789 nu= 0.3 mu= 1000 type_derivee 0",
      " E= 100. nu= 0.3 mu= 4. mu_p= 5.5 seule_deviatorique",
      " E= E_thermo_dependant_ c2\n nu= 0.3 mu= mu_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 3. 1. fin_coef\n"
      " mu_p= mu_p_thermo_dependant_ c2\n type_derivee 1 fac_mu_cissionD= lin\n fac_E_cissionD= un\n"
      " fac_mu_Mises_Eps= lin\n fac_E_Mises_Eps= un",
      " E= 100. nu= 0.3 depend_cristalinite_\n nc= 0.3452 tauStar= 11280 D1= 2.78e14 D2= -15\n"
      " D3= 1.4e-7 A1= 29.94 At2= 51.6 C1= 2171 volumique_visqueux_\n fac_E_Mises_Eps= lin",
  };
  for (const char* b : blocs)
  {
    Lue3D l(BlocMx(b) , CLE_3D);
    const std::string texte = maxwell_essai::Reprise(*l.loi);
    EXPECT_EQ(texte.find(" maxwell3D "), 0u);
    Loi_maxwell3D relue;
    std::istringstream ent(texte);
    kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(ent, 1, l.d.refs, l.d.courbes, l.d.fonctions); });
    EXPECT_EQ(maxwell_essai::Reprise(relue), texte) << b;
    EXPECT_EQ(relue.Valeur_E(), l.loi->Valeur_E());
    EXPECT_EQ(relue.Valeur_mu_p(), l.loi->Valeur_mu_p());
    EXPECT_EQ(relue.Existe_mu_p(), l.loi->Existe_mu_p());
    EXPECT_EQ(relue.Seule_deviatorique(), l.loi->Seule_deviatorique());
    EXPECT_EQ(relue.Depend_cristalinite(), l.loi->Depend_cristalinite());
    EXPECT_EQ(relue.ThermoDependante(), l.loi->ThermoDependante());
  }
  Loi_maxwell3D loi;
  std::istringstream faux(" maxwell2D_C type_derivee 0");
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesReferences refs;
  KV_EXPECT_STOP(loi.Lecture_base_info_loi(faux, 1, refs, courbes, fonctions),
                 "erreur en lecture de la loi : maxwell3D, on attendait le mot cle : maxwell3D");
}

// The point record: written, read back into its values at t and t+dt; commit and roll back.
TEST(Maxwell3D, RepriseDuPoint)
{
  Lue3D l(BlocMx(" E= 1000. nu= 0.25 mu= 400. fac_mu_cissionD= lin"), CLE_3D);
  Point pt(*l.loi);
  Pas pas(0.5);
  PointMetriqueEssai p(G_INIT_mx, G_DEF_mx);
  EtatGeneralMx(p, 0.5);
  kvtest::DSigmaLoi(*l.loi, p);
  auto& rec = dynamic_cast<Loi_maxwell3D::SaveResulLoi_maxwell3D&>(*pt.rec);
  EXPECT_EQ(rec.E_tdt, 1000.);
  EXPECT_EQ(rec.nu_tdt, 0.25);
  EXPECT_GT(rec.mu_tdt, 400.);  // the factor 1 + 50 ||D_barre||
  EXPECT_EQ(rec.mu_t, 0.);
  rec.TdtversT();
  EXPECT_EQ(rec.mu_t, rec.mu_tdt);
  std::ostringstream s;
  rec.Ecriture_base_info(s, 2);
  Loi_maxwell3D::SaveResulLoi_maxwell3D relu;
  std::istringstream ent(s.str());
  relu.Lecture_base_info(ent, 2);
  EXPECT_EQ(relu.mu_tdt, rec.mu_tdt);
  EXPECT_EQ(relu.mu_t, rec.mu_tdt);
  EXPECT_EQ(relu.E_t, 1000.);
  std::ostringstream s2;
  relu.Ecriture_base_info(s2, 2);
  EXPECT_EQ(s2.str(), s.str());
  relu.mu_tdt = 1.;
  relu.TversTdt();
  EXPECT_EQ(relu.mu_tdt, rec.mu_tdt);
  EXPECT_EQ(l.loi->HsurH0(pt.rec.get()), 1e16);
}

namespace {

// The law with its temperature set by the test.
class Maxwell3DTemperature : public Loi_maxwell3D
{
 public:
  void Temperature(double T)
  {
    temperature_tdt = T;
    temperature = &temperature_tdt;
  }
};

}  // namespace

// Calcul_dsigma_deps in the natural frame: the tangent against central differences of the
// stress when the strain moves with the metric (d g_ij = 2 d eps_ij), the rate as the strain
// over dt and the stress at t carried by each derivative.
TEST(Maxwell3D, TangenteRepereNaturel)
{
  const double dt = 0.5, h = 1e-6;
  const Mat3 GB = kvtest::Gram(G_INIT_mx), gBt = kvtest::Gram(G_T_mx), gHt = kvtest::Inverse3(gBt);
  const Mat3 eps0 = {{{0.03, 0.01, -0.005}, {0.01, -0.02, 0.004}, {-0.005, 0.004, 0.025}}};
  // the state of a strain eps: g = G + 2 eps
  auto etat = [&](PointMetriqueEssai& p, const Mat3& eps) {
    Mat3 gB;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        gB[i][j] = GB[i][j] + 2. * eps[i][j];
    const Mat3 gH = kvtest::Inverse3(gB);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j)
      {
        p.gijBB.Coor(i, j) = gB[i - 1][j - 1];
        p.gijHH.Coor(i, j) = gH[i - 1][j - 1];
        p.gijBB_t.Coor(i, j) = gBt[i - 1][j - 1];
        p.gijHH_t.Coor(i, j) = gHt[i - 1][j - 1];
        p.epsBB.Coor(i, j) = eps[i - 1][j - 1];
        const double eps_t = 0.5 * (gBt[i - 1][j - 1] - GB[i - 1][j - 1]);
        p.DepsBB.Coor(i, j) = (eps[i - 1][j - 1] - eps_t) / dt;
        p.sigHH_t.Coor(i, j) = 30. * i - 20. * j + (i == j ? 50. : 0.);
      }
    p.ex_umat.gijBB_t = &p.gijBB_t;
    p.ex_umat.gijHH_t = &p.gijHH_t;
  };
  for (const char* opt : options_tangente_mx)
  {
    Lue3D l(BlocMx(opt), CLE_3D);
    Point pt(*l.loi);
    Pas pas(dt);
    PointMetriqueEssai p(G_INIT_mx, G_DEF_mx);
    etat(p, eps0);
    Tenseur3HH sig;
    Tenseur3HHHH T;
    kvtest::DSigmaDepsLoi(*l.loi, p, sig, T);
    for (int k = 1; k <= 3; ++k)
      for (int m = 1; m <= k; ++m)
      {
        Mat3 ep = eps0, em = eps0;
        ep[k - 1][m - 1] += h;
        ep[m - 1][k - 1] = ep[k - 1][m - 1];
        em[k - 1][m - 1] -= h;
        em[m - 1][k - 1] = em[k - 1][m - 1];
        Tenseur3HH sp, sm;
        Tenseur3HHHH bidon;
        etat(p, ep);
        kvtest::DSigmaDepsLoi(*l.loi, p, sp, bidon);
        etat(p, em);
        kvtest::DSigmaDepsLoi(*l.loi, p, sm, bidon);
        const double facteur = (k == m) ? 1. : 0.5;
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j)
          {
            const double fd = facteur * (sp(i, j) - sm(i, j)) / (2. * h);
            EXPECT_NEAR(T(i, j, k, m), fd, 1e-5 * (1. + std::fabs(fd))) << opt << " (" << i << j << k << m << ")";
          }
      }
  }
}

// A law restarted from its records (law and point) goes on along the same path as the law
// that was not stopped, digit for digit.
TEST(Maxwell3D, RepriseContinueLeMemeChemin)
{
  const std::string bloc = BlocMx(" E= 1000. nu= 0.25 mu= 400. mu_p= 300. type_derivee 0 fac_mu_cissionD= lin");
  const double dt = 0.2;
  Pas pas(dt);
  Lue3D a(bloc, CLE_3D);
  Point pa(*a.loi);
  Tenseur3HH sig_a;
  auto pas_de = [&](Loi_maxwell3D& loi, int n, Tenseur3HH& sig_t, Tenseur3HH& sig) {
    Mat3 g = G_DEF_mx;
    g[0][0] += 0.01 * n;
    g[1][2] -= 0.004 * n;
    PointMetriqueEssai p(G_INIT_mx, g);
    EtatGeneralMx(p, dt);
    p.sigHH_t = sig_t;
    kvtest::DSigmaLoi(loi, p);
    sig = p.sigHH;
  };
  Tenseur3HH t_a;
  for (int n = 1; n <= 3; ++n)
  {
    pas_de(*a.loi, n, t_a, sig_a);
    pa.rec->TdtversT();
    t_a = sig_a;
  }
  // the restart: the law's record and the point's
  Loi_maxwell3D b;
  Point pb = maxwell_essai::Reprend(a, pa, b);
  Tenseur3HH t_b = t_a, sig_b;
  for (int n = 4; n <= 6; ++n)
  {
    a.loi->IndiqueSaveResult(pa.rec.get());
    pas_de(*a.loi, n, t_a, sig_a);
    b.IndiqueSaveResult(pb.rec.get());
    pas_de(b, n, t_b, sig_b);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(sig_b(i, j), sig_a(i, j)) << n;
    pa.rec->TdtversT();
    pb.rec->TdtversT();
    t_a = sig_a;
    t_b = sig_b;
  }
}

// The crystallinity viscosity: eta0 = D1 exp(-A1 dT / (At2 + D3 P + dT)), dT = T - (D2 + D3),
// eta_c = eta0 exp(20 tanh(C1 a^2 / 20)), eta = eta_c / (1 + (gamma eta_c / tauStar)^(1 - nc));
// the crystallinity a comes from the point's thermal data, whose absence stops the run.
TEST(Maxwell3D, ViscositeCristalline)
{
  maxwell_essai::Donnees d(CLE_3D, " E= 100. nu= 0.3 depend_cristalinite_\n"
                                   " nc= 0.3452 tauStar= 11280 D1= 2.78e14 D2= -15\n"
                                   " D3= 1.4e-7 A1= 29.94 At2= 51.6 C1= 2171\nfin_coeff_MAXWELL3D\n");
  Maxwell3DTemperature loi;
  d.Lit(loi);
  PtIntegMecaInterne pti;
  kvtest::DeformationVide def;
  ThermoDonnee thermo;
  KV_EXPECT_STOP(loi.CalculGrandeurTravail(pti, def, TEMPS_tdt, thermo, nullptr, nullptr, nullptr, nullptr, nullptr),
                 "le taux de cristalinite n'est pas disponible au point d'integration");
  thermo.ChangeTauxCrista(0.05);
  loi.CalculGrandeurTravail(pti, def, TEMPS_tdt, thermo, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(loi.Taux_crista(), 0.05);
  for (double T : {150., 230.})
    for (double P : {0., 1.e6})
      for (double gamma : {0., 0.5, 20.})
      {
        loi.Temperature(T);
        const double dT = T - (-15. + 1.4e-7);
        const double eta0 = 2.78e14 * std::exp(-29.94 * dT / (51.6 + 1.4e-7 * P + dT));
        const double eta_c = eta0 * std::exp(20. * std::tanh(2171. * 0.05 * 0.05 / 20.));
        const double eta = eta_c / (1. + std::pow(gamma * eta_c / 11280., 1. - 0.3452));
        EXPECT_NEAR(loi.ViscositeCristaline(P, gamma), eta, 1e-12 * eta) << T << " " << P << " " << gamma;
      }
  // the printing names the parameters
  const std::string a = kvtest::CaptureCout([&] { loi.Affiche(); });
  EXPECT_NE(a.find(" \n loi de comportement maxwell 3D "), std::string::npos) << a;
  EXPECT_NE(a.find("dependance a la cristalinite: parametres de la dependance= nc=0.3452 tauStar=11280"),
            std::string::npos)
      << a;
}

// Parameters that follow the temperature: E(T), mu(T), mu_p(T) give at T the stress of the
// constant law of the values of the curves at T; without a temperature the run stops.
TEST(Maxwell3D, ParametresThermodependants)
{
  const Mat3 sig_t = {{{50., 10., -5.}, {10., -20., 8.}, {-5., 8., 30.}}};
  const Mat3 D = {{{0.02, 0.01, 0.}, {0.01, -0.03, 0.004}, {0., 0.004, 0.05}}};
  const double dt = 0.3;
  Pas pas(dt);
  for (double T : {0., 20., 150.})
  {
    // c2 = 2 + T/10, lin = 1 + 50 T
    maxwell_essai::Donnees d(CLE_3D, " E= E_thermo_dependant_ c2\n nu= 0.3 mu= mu_thermo_dependant_ lin\n"
                                     " mu_p= mu_p_thermo_dependant_ c2\nfin_coeff_MAXWELL3D\n");
    Maxwell3DTemperature loi;
    d.Lit(loi);
    const double E = 2. + T / 10., mu = 1. + 50. * T, mu_p = E;
    std::ostringstream constante;
    constante.precision(17);
    constante << " E= " << E << " nu= 0.3 mu= " << mu << " mu_p= " << mu_p;
    Lue3D c(BlocMx(constante.str()), CLE_3D);
    Point pt(loi);
    Point pc(*c.loi);
    PointMetriqueEssai p(I3_mx, I3_mx);
    Mat3 eps;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        eps[i][j] = dt * D[i][j];
    EtatMx(p, sig_t, D, eps, dt);
    Tenseur3HH s1, s2;
    KV_EXPECT_STOP(kvtest::SigmaLoi(loi, p, s1), "la temperature du point n'est pas definie");
    loi.Temperature(T);
    kvtest::SigmaLoi(loi, p, s1);
    kvtest::SigmaLoi(*c.loi, p, s2);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        EXPECT_NEAR(s1(i, j), s2(i, j), 1e-12 * (1. + std::fabs(s2(i, j)))) << T;
    EXPECT_EQ(loi.Valeur_E(), E);
  }
}

// With the crystallinity read at the nodes, every node must carry PROP_CRISTA, which is then
// put in service (and the temperature, the law being thermo-dependent).
TEST(Maxwell3D, ActivationDeLaCristaliniteAuxNoeuds)
{
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr);
  Lue3D l(BlocMx(" E= 100. nu= 0.3 depend_cristalinite_\n nc= 0.3452 tauStar= 11280 D1= 2.78e14 D2= -15\n"
                 " D3= 1.4e-7 A1= 29.94 At2= 51.6 C1= 2171 crista_aux_noeuds_"),
          CLE_3D);
  Noeud sans(1, Coordonnee(0., 0., 0.), 1);
  Noeud avec(2, Coordonnee(1., 0., 0.), 1);
  Ddl crista(PROP_CRISTA, 0.2, HSLIBRE);
  Ddl temp(TEMP, 20., HSLIBRE);
  avec.PlusDdl(crista);
  avec.PlusDdl(temp);
  sans.PlusDdl(temp);
  LesPtIntegMecaInterne pts(1, 3);
  Tableau<Noeud*> noeuds(1);
  noeuds(1) = &sans;
  KV_EXPECT_STOP(l.loi->Activation_donnees(noeuds, false, pts),
                 "il n'est pas possible d'utiliser une loi de maxwell avec cette grandeur supposee");
  noeuds(1) = &avec;
  EXPECT_FALSE(avec.En_service(PROP_CRISTA));
  l.loi->Activation_donnees(noeuds, false, pts);
  EXPECT_TRUE(avec.En_service(PROP_CRISTA));
  EXPECT_TRUE(avec.En_service(TEMP));
}

// The UMAT entry hands the same tensor as stress at t and as result: the stress is that of
// separate tensors. At a display level above 5 the coefficients and the tangent are printed.
TEST(Maxwell3D, ContrainteEnPlaceEtAffichage)
{
  const Mat3 sig_t = {{{50., 10., -5.}, {10., -20., 8.}, {-5., 8., 30.}}};
  const Mat3 D = {{{0.02, 0.01, 0.}, {0.01, -0.03, 0.004}, {0., 0.004, 0.05}}};
  const double dt = 0.3;
  Pas pas(dt);
  Lue3D l(" E= 1000. nu= 0.25 mu= 400. mu_p= 300. fac_mu_cissionD= lin\nfin_coeff_MAXWELL3D permet_affichage_ 6\n",
          CLE_3D);
  Point pt(*l.loi);
  PointMetriqueEssai p(I3_mx, I3_mx);
  Mat3 eps;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      eps[i][j] = dt * D[i][j];
  EtatMx(p, sig_t, D, eps, dt);
  Tenseur3HH separe, en_place = p.sigHH_t;
  Tenseur3HHHH T;
  EnergieMeca en;
  double K = 0., G = 0.;
  separe = p.sigHH_t;  // the result holds the stress at t on entry in both calls
  const std::string sortie = kvtest::CaptureCout([&] { kvtest::DSigmaDepsLoi(*l.loi, p, separe, T, en, K, G, true); });
  kvtest::CaptureCout([&] {
    l.loi->Calcul_dsigma_deps(true, en_place, p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien, en_place,
                              T, en, EnergieMeca(), K, G, p.ex_umat);
  });
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(en_place(i, j), separe(i, j));
  EXPECT_NE(sortie.find("\n Loi_maxwell3D::Calcul_dsigma_deps(.. \n b01= "), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("\n d_sigma_depsHHHH: "), std::string::npos);
}
