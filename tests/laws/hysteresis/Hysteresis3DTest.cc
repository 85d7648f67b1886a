// HYSTERESIS_3D at a point: the closed forms of the rate rule along a proportional path
// (first loading, reversal, inner loop closed back onto the first loading), a
// non-proportional path, the equivalent moduli, the tangents against central differences.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "DeformationVide.h"
#include "Hysteresis3DEssai.h"
#include "frame/ParaGlob.h"

namespace {

const char* const reglage_kutta =
    " avec_parametres_de_reglage_\n type_de_resolution_ 2 erreurAbsolue_ 1.e-6 erreurRelative_ 1.e-6\n"
    " fin_parametres_reglage_Hysteresis_\n";
const char* const reglage_newton =
    " avec_parametres_de_reglage_\n type_de_resolution_ 1 tolerance_residu_ 1.e-8 tolerance_residu_rel_ 1.e-10\n"
    " fin_parametres_reglage_Hysteresis_\n";

std::string Donnees(double np, double mu, double Q0, const char* reglage)
{
  return "np= " + std::to_string(np) + " mu= " + std::to_string(mu) + " Qzero= " + std::to_string(Q0) + reglage;
}

// Largest gap to the closed form along: loading to e_A, unloading to e_B, reloading to e_C.
double EcartChemin(double np, const char* reglage, int n)
{
  const double mu = 1000., Q0 = 200., e_A = 0.3, e_B = 0.15, e_C = 0.45;
  LoiH3DLue l(Donnees(np, mu, Q0, reglage));
  l.Lit();
  PointH3D pt(l.loi);
  const double h = e_A / n;
  double e = 0., ecart = 0.;
  auto signe = [&] { return pt.sig(1, 2) * std::sqrt(2.); };
  auto compare = [&](double attendu) {
    ecart = std::max(ecart, std::fabs(signe() - attendu));
    EXPECT_LT(std::fabs(TraceH3D(pt.sig)), 1.e-9 * Q0);
  };
  for (int i = 0; i < n; ++i)
  {
    pt.Pas(Cisaillement(h));
    e += h;
    compare(FormeFermee(np, mu, Q0, 1., e));
  }
  const double s_A = FormeFermee(np, mu, Q0, 1., e_A);
  while (e > e_B + 1.e-12)
  {
    pt.Pas(Cisaillement(-h));
    e -= h;
    compare(s_A - FormeFermee(np, mu, Q0, 2., e_A - e));
  }
  EXPECT_EQ(pt.Etat().sigma_barre_BH_R.size(), 1u);
  const double s_B = s_A - FormeFermee(np, mu, Q0, 2., e_A - e_B);
  while (e < e_C - 1.e-12)
  {
    pt.Pas(Cisaillement(h));
    e += h;
    compare(e <= e_A + 1.e-12 ? s_B + FormeFermee(np, mu, Q0, 2., e - e_B) : FormeFermee(np, mu, Q0, 1., e));
  }
  // the loop closed: the memory is back to the virgin state
  EXPECT_TRUE(pt.Etat().sigma_barre_BH_R.empty());
  EXPECT_EQ(pt.Etat().wBase_t, 1);
  return ecart;
}

// Largest gap between the tangent D of the point's trial step d and central differences of
// its stress; apres_plus is called after each forward trial (checks of the point's state).
template <class F>
double Ecart_tangente(PointH3D& pt, const kvtest::Mat3& d, const Tenseur3HHHH& D, F apres_plus)
{
  const double h = 1.e-7;
  double ecart = 0.;
  for (int k = 0; k < 3; ++k)
    for (int m = 0; m <= k; ++m)
    {
      kvtest::Mat3 plus = d, moins = d;
      plus[k][m] += h;
      moins[k][m] -= h;
      if (k != m)
      {
        plus[m][k] += h;
        moins[m][k] -= h;
      }
      const Tenseur3HH sp = pt.Essai(plus);
      apres_plus();
      const Tenseur3HH sm = pt.Essai(moins);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
        {
          const double fd = (sp(i, j) - sm(i, j)) / (2. * h);
          const double an = (k == m) ? D(i, j, k + 1, m + 1) : 2. * D(i, j, k + 1, m + 1);
          ecart = std::max(ecart, std::fabs(fd - an));
        }
    }
  return ecart;
}

}  // namespace

TEST(Hysteresis3D, CheminProportionnelSuitLaFormeFermee)
{
  ParaGlob para(3);
  struct Cas
  {
    double np;
    const char* reglage;
    const char* nom;
    double tolerance;  // of the gap with 600 steps, times Qzero
    bool ordre_un;     // a backward step: the gap halves with the step
  };
  const Cas cas[] = {{1., reglage_newton, "np 1 Newton", 0.01, true},
                     {2., reglage_newton, "np 2 Newton", 0.01, true},
                     {1., reglage_kutta, "np 1 Runge-Kutta", 1.e-6, false},
                     {2., reglage_kutta, "np 2 Runge-Kutta", 1.e-6, false}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    const double e300 = EcartChemin(c.np, c.reglage, 300);
    const double e600 = EcartChemin(c.np, c.reglage, 600);
    EXPECT_LT(e600, c.tolerance * 200.);
    EXPECT_LT(e300, 2. * c.tolerance * 200.);
    if (c.ordre_un)
    {
      EXPECT_GT(e600, 0.4 * e300);
      EXPECT_LT(e600, 0.6 * e300);
    }
  }
}

TEST(Hysteresis3D, CheminNonProportionnelResteDeviatorique)
{
  ParaGlob para(3);
  LoiH3DLue l(Donnees(1., 1000., 200., reglage_newton));
  l.Lit();
  PointH3D pt(l.loi);
  double Qmax = 0.;
  for (int i = 0; i < 100; ++i)
  {
    pt.Pas(Cisaillement(0.002));
    Qmax = std::max(Qmax, NormeH3D(pt.sig));
  }
  const double tau = pt.sig(1, 2);
  // then tension, with a volume change: the stress stays deviatoric
  for (int i = 0; i < 100; ++i)
  {
    kvtest::Mat3 d = Traction(0.002);
    d[0][0] += 0.001;
    pt.Pas(d);
    EXPECT_LT(std::fabs(TraceH3D(pt.sig)), 1.e-9 * NormeH3D(pt.sig));
    Qmax = std::max(Qmax, NormeH3D(pt.sig));
  }
  EXPECT_GT(pt.sig(1, 1), 0.);
  EXPECT_LT(std::fabs(pt.sig(1, 2)), tau);  // the shear relaxes while the tension grows
  EXPECT_LE(Qmax, 200. * (1. + 1.e-6));     // bounded by the saturation of first loading
  EXPECT_NEAR(pt.sig(2, 2), pt.sig(3, 3), 1.e-9 * Qmax);
}

TEST(Hysteresis3D, ModulesEquivalents)
{
  ParaGlob para(3);
  LoiH3DLue l("np= 2. mu= 4000 Qzero= 80\n");
  l.Lit();
  kvtest::PointMetriqueEssai p(I3_h3d, I3_h3d);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s(l.loi.New_et_Initialise());
  // the Young's modulus of the data, and no volumetric part for a composite law asking
  kvtest::DeformationVide def;
  EXPECT_DOUBLE_EQ(l.loi.Module_young_equivalent(TEMPS_tdt, def, s.get()), 10400.);
  Loi_comp_abstraite& base = l.loi;
  EXPECT_EQ(base.Module_compressibilite_equivalent(TEMPS_tdt, def, s.get()), 0.);
}

// mu given by a curve of the temperature: the equivalent Young's modulus and the elastic
// response of a small step follow the temperature of the point.
TEST(Hysteresis3D, CisaillementSelonLaTemperature)
{
  ParaGlob para(3);
  LoiH3DLue l("np= 2. mu= mu_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 1000. 10. fin_coef\n"
              "Qzero= 80" + std::string(reglage_newton));
  l.Lit();
  EXPECT_TRUE(l.loi.ThermoDependante());
  EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(l.loi.TestComplet(), 1); }), "");
  kvtest::DeformationVide def;
  for (double T : {0., 300.})
  {
    SCOPED_TRACE(T);
    l.loi.Temperature(T);
    const double mu = 1000. + 10. * T;
    EXPECT_DOUBLE_EQ(l.loi.Module_young_equivalent(TEMPS_tdt, def, nullptr), 2.6 * mu);
    PointH3D pt(l.loi);
    const double de = 1.e-6;
    pt.Pas(Cisaillement(de));
    EXPECT_NEAR(pt.sig(1, 2) * std::sqrt(2.), 2. * mu * de, 1.e-6 * 2. * mu * de);
    EXPECT_EQ(l.loi.Xmu_lu(), mu);
  }
}

// d sigma / d eps of the UMAT entry (orthonormal frame) against central differences of the
// stress, on a loading branch, for both resolutions and both tangent forms.
TEST(Hysteresis3D, TangenteContreDifferencesCentrees)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* reglage;
    const char* nom;
    double pas;        // strain increment of the step differentiated
    double tolerance;  // relative to the elastic modulus 2 mu
  };
  const Cas cas[] = {
      {reglage_newton, "Newton, tangente consistante", 2.e-3, 1.e-5},
      {" avec_parametres_de_reglage_\n type_de_resolution_ 1 type_calcul_comportement_tangent_ 2\n"
       " tolerance_residu_ 1.e-8 tolerance_residu_rel_ 1.e-10\n fin_parametres_reglage_Hysteresis_\n",
       "Newton, tangente de l'equation de vitesse", 1.e-5, 2.e-3},
      {" avec_parametres_de_reglage_\n type_de_resolution_ 2 erreurAbsolue_ 1.e-9 erreurRelative_ 1.e-9\n"
       " fin_parametres_reglage_Hysteresis_\n",
       "Runge-Kutta", 1.e-5, 2.e-3},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    LoiH3DLue l(Donnees(1.5, 1000., 200., c.reglage));
    l.Lit();
    PointH3D pt(l.loi);
    // a non-proportional state on a loading branch
    for (int i = 0; i < 20; ++i) pt.Pas(Cisaillement(0.004));
    for (int i = 0; i < 5; ++i) pt.Pas(Traction(0.002));
    kvtest::Mat3 d = Cisaillement(c.pas);
    d[0][0] += 0.6 * c.pas;
    d[1][1] -= 0.3 * c.pas;
    d[0][2] = d[2][0] = 0.2 * c.pas;
    Tenseur3HH sig;
    Tenseur3HHHH D;
    pt.save->TversTdt();
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j) pt.p.delta_epsBB.Coor(i, j) = d[i - 1][j - 1];
    kvtest::DSigmaDepsLoi(l.loi, pt.p, sig, D, pt.energ, pt.K, pt.G, true);
    const double ecart = Ecart_tangente(pt, d, D, [] {});
    EXPECT_LT(ecart, c.tolerance * 2000.);
    // the tangent is not the elastic one on this branch
    EXPECT_LT(D(1, 2, 1, 2), 0.99 * 1000.);
  }
}

// The implicit entry: stress variations per degree of freedom of a finite step against
// central differences of the stress (the metric moves with the dofs, the strain at t stays):
// from a virgin point, and after a first step that took half of the strain, where the step's
// increment is no longer the total strain.
TEST(Hysteresis3D, VariationsParDdlContreDifferencesCentrees)
{
  ParaGlob para(3);
  for (double part : {1., 0.5})  // of the strain taken by the step
  {
    SCOPED_TRACE(part);
    LoiH3DLue l(Donnees(1., 1000., 200., reglage_newton));
    l.Lit();
    const kvtest::Mat3 g = {{{1.02, 0.06, 0.01}, {0.03, 0.99, 0.02}, {0.01, -0.04, 1.01}}};
    kvtest::PointMetriqueEssai p(I3_h3d, g);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> s(l.loi.New_et_Initialise());
    l.loi.IndiqueSaveResult(s.get());
    Tenseur3BB eps_t = p.epsBB;
    eps_t *= 1. - part;
    if (part < 1.)
    {
      Tenseur3HH sig;
      p.delta_epsBB = eps_t;
      EnergieMeca e;
      double K = 0., G = 0.;
      kvtest::SigmaLoi(l.loi, p, sig, e, K, G);
      s->TdtversT();
    }
    auto contrainte = [&](Tenseur3HH& sig) {
      s->TversTdt();
      p.delta_epsBB = p.epsBB;
      p.delta_epsBB -= eps_t;
      EnergieMeca e;
      double K = 0., G = 0.;
      kvtest::SigmaLoi(l.loi, p, sig, e, K, G);
    };
    s->TversTdt();
    p.delta_epsBB = p.epsBB;
    p.delta_epsBB -= eps_t;
    kvtest::DSigmaLoi(l.loi, p);
    std::vector<Tenseur3HH> dsig(9);
    for (int r = 1; r <= 9; ++r) dsig[r - 1] = *static_cast<Tenseur3HH*>(p.d_sigHH(r));
    const double h = 1.e-7;
    double ecart = 0., maxi = 0.;
    for (int r = 1; r <= 9; ++r)
    {
      Tenseur3HH sp, sm;
      p.Bouge(r, h);
      contrainte(sp);
      p.Bouge(r, -2. * h);
      contrainte(sm);
      p.Bouge(r, h);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
        {
          const double fd = (sp(i, j) - sm(i, j)) / (2. * h);
          ecart = std::max(ecart, std::fabs(fd - dsig[r - 1](i, j)));
          maxi = std::max(maxi, std::fabs(fd));
        }
    }
    EXPECT_GT(maxi, 100.);
    EXPECT_LT(ecart, 1.e-5 * maxi);
  }
}

// The entry in the natural frame (the wrappers' one): the tangent against central differences
// of the stress when the strain moves with the metric (d g_ij = 2 d eps_ij), the mixed
// increment delta eps_ik g^kj with it; from a virgin point and after a reversal (with the
// variation of w'), for a small and a large step.
TEST(Hysteresis3D, TangenteRepereNaturel)
{
  ParaGlob para(3);
  const kvtest::Mat3 G0 = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
  const kvtest::Mat3 GB = kvtest::Gram(G0);
  for (double amplitude : {1.e-3, 1.e-1})
    for (bool apres_inversion : {false, true})
    {
      SCOPED_TRACE(std::to_string(amplitude) + (apres_inversion ? ", apres une inversion" : ", point vierge"));
      LoiH3DLue l(Donnees(1., 1000., 200.,
                          " avec_parametres_de_reglage_\n type_de_resolution_ 1 tolerance_residu_ 1.e-8"
                          " tolerance_residu_rel_ 1.e-10 avecVarWprimeS_ 1\n fin_parametres_reglage_Hysteresis_\n"));
      l.Lit();
      kvtest::PointMetriqueEssai p(G0, G0);
      std::unique_ptr<Loi_comp_abstraite::SaveResul> s(l.loi.New_et_Initialise());
      l.loi.IndiqueSaveResult(s.get());
      const double a = amplitude;
      const kvtest::Mat3 eps0 = {{{3. * a, a, -0.5 * a}, {a, -2. * a, 0.4 * a}, {-0.5 * a, 0.4 * a, 2.5 * a}}};
      kvtest::Mat3 eps_t{};
      // the point at the strain eps, g = G + 2 eps, the increment from eps_t
      auto etat = [&](const kvtest::Mat3& eps) {
        kvtest::Mat3 gB;
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) gB[i][j] = GB[i][j] + 2. * eps[i][j];
        const kvtest::Mat3 gH = kvtest::Inverse3(gB);
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= i; ++j)
          {
            p.gijBB.Coor(i, j) = gB[i - 1][j - 1];
            p.gijHH.Coor(i, j) = gH[i - 1][j - 1];
            p.epsBB.Coor(i, j) = eps[i - 1][j - 1];
            p.delta_epsBB.Coor(i, j) = eps[i - 1][j - 1] - eps_t[i - 1][j - 1];
          }
        s->TversTdt();
      };
      Tenseur3HH sig;
      Tenseur3HHHH T;
      if (apres_inversion)
      {
        // loaded to 2 eps0 (saturating), the step goes back to eps0
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) eps_t[i][j] = 2. * eps0[i][j];
        const kvtest::Mat3 zero{};
        kvtest::Mat3 origine = eps_t;
        eps_t = zero;
        etat(origine);
        kvtest::DSigmaDepsLoi(l.loi, p, sig, T);
        s->TdtversT();
        eps_t = origine;
      }
      etat(eps0);
      kvtest::DSigmaDepsLoi(l.loi, p, sig, T);
      const double h = 1.e-7;
      double ecart = 0., ref = 0.;
      for (int k = 1; k <= 3; ++k)
        for (int m = 1; m <= k; ++m)
        {
          kvtest::Mat3 ep = eps0, em = eps0;
          ep[k - 1][m - 1] += h;
          ep[m - 1][k - 1] = ep[k - 1][m - 1];
          em[k - 1][m - 1] -= h;
          em[m - 1][k - 1] = em[k - 1][m - 1];
          Tenseur3HH sp, sm;
          Tenseur3HHHH bidon;
          etat(ep);
          kvtest::DSigmaDepsLoi(l.loi, p, sp, bidon);
          etat(em);
          kvtest::DSigmaDepsLoi(l.loi, p, sm, bidon);
          const double facteur = (k == m) ? 1. : 0.5;
          for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
            {
              const double fd = facteur * (sp(i, j) - sm(i, j)) / (2. * h);
              ecart = std::max(ecart, std::fabs(T(i, j, k, m) - fd));
              ref = std::max(ref, std::fabs(fd));
            }
        }
      EXPECT_GT(ref, 100.);
      EXPECT_LT(ecart, 1.e-6 * ref);
    }
}

// Qzero times a curve of cos(3 phi) of the stress seen from the centre: pure shear (0),
// deviatoric tension (1) and compression (-1) saturate at Qzero f(cos 3 phi).
TEST(Hysteresis3D, SaturationSelonLaPhaseDeLaContrainte)
{
  ParaGlob para(3);
  struct Cas
  {
    double traction;  // weight of the tension increment (0: pure shear)
    double cos3phi;
  };
  const Cas cas[] = {{0., 0.}, {1., 1.}, {-1., -1.}};
  // the same in GPa and in Pa: the threshold of the phase follows Qzero (in GPa a threshold
  // of 1.5 would leave the whole path without its phase)
  // (mu, Qzero, the tolerance of the Newton: 5e-11 Qzero)
  const char* const unites[][3] = {{"1000.", "200.", "1.e-8"}, {"1.", "0.2", "1.e-11"}, {"1.e9", "2.e8", "1.e-2"}};
  const double echelles[] = {1., 1.e-3, 1.e6};
  for (int u = 0; u < 3; ++u)
    for (const Cas& c : cas)
    {
      SCOPED_TRACE(std::to_string(c.cos3phi) + ", Qzero= " + unites[u][1]);
      const double s = echelles[u];
      LoiH3DLue l(std::string("np= 2. mu= ") + unites[u][0] + " Qzero= " + unites[u][1] + " avec_phaseDeltaSig\n"
                  " Qzero_phase= COURBEPOLYNOMIALE\n debut_coef= 1. 0.5 fin_coef\n avec_parametres_de_reglage_\n"
                  " type_de_resolution_ 1 tolerance_residu_ " + unites[u][2] + " tolerance_residu_rel_ 1.e-10\n fin_parametres_reglage_Hysteresis_\n");
      l.Lit();
      ASSERT_TRUE(l.loi.Avec_phaseDeltaSig());
      PointH3D pt(l.loi);
      for (int i = 0; i < 200; ++i)
        pt.Pas(c.traction == 0. ? Cisaillement(0.01) : Traction(0.01 * c.traction));
      EXPECT_NEAR(NormeH3D(pt.sig), 200. * s * (1. + 0.5 * c.cos3phi), 1.e-6 * 200. * s);
      EXPECT_EQ(l.loi.Qzero_lu_(), 200. * s);
    }
}

// With the phase of the total strain, the exponent given by the equivalent strain starts at
// each evaluation from the phase's value: a phase curve equal to 1 changes nothing, whatever
// the number of evaluations of the local solve.
TEST(Hysteresis3D, ExposantDeLaDeformationEquivalenteAvecLaPhase)
{
  ParaGlob para(3);
  const std::string def_equi = " avec_defEquivalente\n xnp_defEqui= COURBEPOLYNOMIALE\n debut_coef= 0.5 fin_coef\n";
  LoiH3DLue sans_phase("np= 1.5 mu= 1000. Qzero= 200." + def_equi + reglage_newton);
  LoiH3DLue avec_phase("np= 1.5 mu= 1000. Qzero= 200. avec_phaseEps\n"
                       " xnp_phase= COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n" +
                       def_equi + reglage_newton);
  sans_phase.Lit();
  avec_phase.Lit();
  ASSERT_TRUE(avec_phase.loi.Avec_phaseEps());
  ASSERT_TRUE(avec_phase.loi.Avec_defEquivalente());
  ASSERT_TRUE(sans_phase.loi.Avec_defEquivalente());
  PointH3D a(sans_phase.loi), b(avec_phase.loi);
  for (int i = 0; i < 100; ++i)
    a.Pas(Cisaillement(2.e-3));
  for (int i = 0; i < 100; ++i)
    b.Pas(Cisaillement(2.e-3));
  EXPECT_GT(NormeH3D(a.sig), 10.);
  EXPECT_NEAR(NormeH3D(b.sig), NormeH3D(a.sig), 1.e-12 * NormeH3D(a.sig));
}

// Qzero times a curve of the equivalent strain: on first loading the equivalent strain is the
// deviatoric strain distance e, and the norm of the deviator follows
// dQ/de = 2 mu (1 - Q / (Q0 f(e))), integrated here by small explicit steps.
TEST(Hysteresis3D, SaturationSelonLaDeformationEquivalente)
{
  ParaGlob para(3);
  const double mu = 1000., Q0 = 200., a = 2.;  // f(e) = 1 + a e
  LoiH3DLue l("np= 1. mu= 1000. Qzero= 200. avec_defEquivalente\n"
              " Qzero_defEqui= COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n" +
              std::string(reglage_newton));
  l.Lit();
  ASSERT_TRUE(l.loi.Avec_defEquivalente());
  PointH3D pt(l.loi);
  const int n = 2000;
  const double e_fin = 0.5, h = e_fin / n;
  for (int i = 0; i < n; ++i) pt.Pas(Cisaillement(h));
  double Q = 0.;
  const int m = 200000;
  for (int i = 0; i < m; ++i)
  {
    const double e = e_fin * i / m;
    Q += 2. * mu * (1. - Q / (Q0 * (1. + a * e))) * e_fin / m;
  }
  EXPECT_NEAR(pt.Etat().def_equi_at, e_fin, 1.e-6 * e_fin);
  EXPECT_NEAR(NormeH3D(pt.sig), Q, 2.e-3 * Q);
  EXPECT_GT(Q, 1.5 * Q0);  // well above the saturation without the curve
}

// The same physics in other units, and turned: the stress of the twin whose stresses are s
// times the original's (GPa, Pa for MPa) and whose strain increments are turned by R is
// s R sigma R^T of the original, along a path of tension and shear with 1 to 3 reversals (the
// centres of the neutral paths computed at each), in small steps and in steps of several
// saturation strains Q0 / 2 mu. The thresholds left to their defaults follow Qzero; those given
// are in stress units, so the twin's are scaled with it. Each step is solved to 1e-10 Q0 s; the
// check, 1e-7 Q0 s, leaves the steps' errors a thousandfold of room across the path.
TEST(Hysteresis3D, JumeauxEnAutresUnitesEtTournes)
{
  ParaGlob para(3);
  const double mu = 1000., Q0 = 200., e = 0.5;  // a leg of 2 mu e = 5 Q0
  using Mat3 = kvtest::Mat3;
  auto rotation = [](double ax, double ay, double az, double angle) {
    const double n = std::sqrt(ax * ax + ay * ay + az * az);
    const double u[3] = {ax / n, ay / n, az / n}, c = std::cos(angle), s = std::sin(angle);
    // R = c I + (1 - c) u u - s [u]x, [u]x(i, j) = epsilon(i, j, k) u_k
    Mat3 R{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
      {
        const int k = 3 - i - j;
        const double croix = (i == j) ? 0. : ((j - i + 3) % 3 == 1 ? 1. : -1.) * u[k];
        R[i][j] = (i == j ? c : 0.) + (1. - c) * u[i] * u[j] - s * croix;
      }
    return R;
  };
  auto tourne = [](const Mat3& R, const Mat3& a) {  // R a R^T
    Mat3 r{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
          for (int l = 0; l < 3; ++l) r[i][j] += R[i][k] * a[k][l] * R[j][l];
    return r;
  };
  struct Repere
  {
    const char* nom;
    double ax, ay, az, angle;
  };
  const Repere reperes[] = {{"sans rotation", 0., 0., 1., 0.},  {"x, 90 degres", 1., 0., 0., 0.5 * M_PI},
                            {"y, 30 degres", 0., 1., 0., M_PI / 6.}, {"z, 120 degres", 0., 0., 1., 2. * M_PI / 3.},
                            {"(1, 2, 3), 50 degres", 1., 2., 3., 50. * M_PI / 180.}};
  const double unites[] = {1., 1.e-3, 1.e6};  // MPa, GPa, Pa
  const int pas_par_branche[] = {25, 2};
  // the path: a tension and a shear mixed, legs of decreasing amplitude (their number minus one
  // is the number of reversals)
  Mat3 direction = Traction(1.);
  const Mat3 c = Cisaillement(0.6);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) direction[i][j] += c[i][j];
  const double branches[] = {e, -1.6 * e, 1.2 * e, -0.8 * e};
  auto nombre = [](double x) {
    std::ostringstream o;
    o.precision(17);
    o << x;
    return o.str();
  };
  // the coincidence tolerance given at the scale of each unit, or left to its default
  auto donnees = [&](double s, bool coincidence_donnee) {
    return "np= 1. mu= " + nombre(mu * s) + " Qzero= " + nombre(Q0 * s) +
           " avec_parametres_de_reglage_\n type_de_resolution_ 1 nb_iteration_maxi_ 20 tolerance_residu_ " +
           nombre(1.e-10 * Q0 * s) + " tolerance_residu_rel_ 1.e-12\n" +
           (coincidence_donnee ? " tolerance_coincidence_ " + nombre(0.1 * s) + "\n" : std::string()) +
           " fin_parametres_reglage_Hysteresis_\n";
  };
  for (bool coincidence_donnee : {true, false})
  for (int nb_inversions = 1; nb_inversions <= 3; ++nb_inversions)
    for (int n : pas_par_branche)
    {
      // the original: MPa, not turned
      std::vector<Mat3> reference;
      size_t nb_memoire = 0;  // reversal points held at the end
      {
        LoiH3DLue l(donnees(1., coincidence_donnee));
        l.Lit();
        PointH3D pt(l.loi);
        for (int b = 0; b <= nb_inversions; ++b)
          for (int k = 0; k < n; ++k)
          {
            Mat3 d{};
            for (int i = 0; i < 3; ++i)
              for (int j = 0; j < 3; ++j) d[i][j] = direction[i][j] * branches[b] / n;
            pt.Pas(d);
            Mat3 s{};
            for (int i = 0; i < 3; ++i)
              for (int j = 0; j < 3; ++j) s[i][j] = pt.sig(i + 1, j + 1);
            reference.push_back(s);
          }
        nb_memoire = pt.Etat().sigma_barre_BH_R.size();
      }
      for (double s : unites)
        for (const Repere& r : reperes)
        {
          if (s == 1. && r.angle == 0.)
            continue;
          SCOPED_TRACE(std::to_string(nb_inversions) + " inversion(s), " + std::to_string(n) + " pas par branche, " +
                       "unite x " + std::to_string(s) + ", " + r.nom +
                       (coincidence_donnee ? "" : ", tolerance de coincidence par defaut"));
          const Mat3 R = rotation(r.ax, r.ay, r.az, r.angle);
          LoiH3DLue l(donnees(s, coincidence_donnee));
          l.Lit();
          PointH3D pt(l.loi);
          double ecart = 0.;
          size_t m = 0;
          for (int b = 0; b <= nb_inversions; ++b)
            for (int k = 0; k < n; ++k, ++m)
            {
              Mat3 d{};
              for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) d[i][j] = direction[i][j] * branches[b] / n;
              pt.Pas(tourne(R, d));
              const Mat3 attendu = tourne(R, reference[m]);
              for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                  ecart = std::max(ecart, std::fabs(pt.sig(i + 1, j + 1) / s - attendu[i][j]));
            }
          EXPECT_LT(ecart, 1.e-7 * Q0);
          EXPECT_EQ(pt.Etat().sigma_barre_BH_R.size(), nb_memoire);
        }
    }
}

// The tangent of a step that meets the memory: a coincidence inside the step moves the start
// of its next sub-step to the hypersphere and leaves it the rest of the strain, and the tangent
// follows both (that of the stress returned, not of the branch left). Against central
// differences of the stress, with the variation of w' in the tangent (avecVarWprimeS_): along
// a proportional path, where the loop closes onto the point its branch began at (a second
// coincidence at the same point), and off it; the coincidence early, midway and late in the
// step, four in one step, after a reversal at its start, in MPa and in a unit ten times smaller.
TEST(Hysteresis3D, TangenteAuTraversDesCoincidences)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* nom;
    std::vector<double> chemin;  // the shear strains reached step by step before the step
    double fin;                  // the shear strain at its end
    double hors_axe;             // its deviatoric tension over its shear
    double unite;
    int nb_coincidences;         // those of the step on the memory held at its start
  };
  // from the first loading to 0.3 the inner loop 0.3 -> 0.15, reloaded to 0.27, closes at 0.3
  std::vector<double> boucle;
  for (int i = 1; i <= 10; ++i) boucle.push_back(0.03 * i);
  for (int i = 1; i <= 5; ++i) boucle.push_back(0.3 - 0.03 * i);
  for (int i = 1; i <= 4; ++i) boucle.push_back(0.15 + 0.03 * i);
  std::vector<double> deux = boucle;  // with a loop 0.27 -> 0.2 -> 0.22 inside it, closing at 0.27
  deux.pop_back();
  deux.insert(deux.end(), {0.25, 0.27, 0.235, 0.2, 0.22});
  const Cas cas[] = {
      {"coincidence au tiers du pas", boucle, 0.36, 0., 1., 2},
      {"coincidence au milieu du pas", boucle, 0.33, 0., 1., 2},
      {"coincidence en fin de pas", boucle, 0.305, 0., 1., 2},
      {"hors du chemin proportionnel", boucle, 0.33, 0.3, 1., 2},
      {"quatre coincidences dans le pas", deux, 0.33, 0.1, 1., 4},
      // back from 0.27: a reversal, then the loop 0.15 -> 0.27 closes at 0.15
      {"inversion puis coincidence", boucle, 0.1, 0.1, 1., 1},
      {"unite dix fois plus petite", boucle, 0.33, 0.3, 0.1, 2},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    const double mu = 1000. * c.unite, Q0 = 200. * c.unite;
    std::ostringstream reglage;
    reglage << " avec_parametres_de_reglage_\n type_de_resolution_ 1 tolerance_residu_ " << 1.e-8 * c.unite
            << " tolerance_residu_rel_ 1.e-10 avecVarWprimeS_ 1 nb_maxInvCoinSurUnPas_ 10\n"
               " fin_parametres_reglage_Hysteresis_\n";
    LoiH3DLue l(Donnees(1., mu, Q0, reglage.str().c_str()));
    l.Lit();
    PointH3D pt(l.loi);
    double e = 0.;
    for (double x : c.chemin)
    {
      pt.Pas(Cisaillement(x - e));
      e = x;
    }
    const double pas = c.fin - e;
    kvtest::Mat3 d = Cisaillement(pas);
    const kvtest::Mat3 t = Traction(c.hors_axe * pas);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) d[i][j] += t[i][j];
    Tenseur3HH sig;
    Tenseur3HHHH D;
    pt.save->TversTdt();
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j) pt.p.delta_epsBB.Coor(i, j) = d[i - 1][j - 1];
    kvtest::DSigmaDepsLoi(l.loi, pt.p, sig, D, pt.energ, pt.K, pt.G, true);
    EXPECT_EQ(pt.Etat().nb_coincidence, c.nb_coincidences);
    // beyond the closure the path is on the branch the loop had left, below the saturation
    EXPECT_LT(NormeH3D(sig), Q0);
    const double ecart = Ecart_tangente(pt, d, D, [&] { EXPECT_EQ(pt.Etat().nb_coincidence, c.nb_coincidences); });
    EXPECT_LT(ecart, 1.e-5 * 2. * mu);
  }
}

// The tangent of a small step that meets the memory follows the whole step, for both tangents
// (the backward equation's, 1, and the rate equation's, 2) and both resolutions: the part of
// the step up to the coincidence on the branch it leaves, the rest on the branch found again;
// when the coincidence ends the step (past the hypersphere by less than the tolerance), the
// branch of the stress returned, not the one the memory goes on with. Against central
// differences of the stress of the trial step: the rate tangent, and the backward one of an
// integrated stress, differ from them by the order of the step over the saturation strain
// Q0 / 2 mu (2e-2 here); the next reference written over the solve's one at a second
// coincidence made the tangent elastic (0.5 of 2 mu away).
TEST(Hysteresis3D, TangenteDeLaVitesseAuTraversDesCoincidences)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* nom;
    double debut, fin;  // the trial step, after the loop 0 -> 0.3 -> 0.15 -> debut
    double hors_axe;    // its deviatoric tension over its shear
    int nb_coincidences;
    const char* tolerance;  // tolerance_coincidence_
  };
  const Cas cas[] = {
      {"coincidence au milieu du pas", 0.299, 0.301, 0., 2, "1.e-9"},
      {"coincidence au quart du pas", 0.2995, 0.3015, 0., 2, "1.e-9"},
      {"hors du chemin proportionnel", 0.299, 0.301, 0.3, 2, "1.e-9"},
      // the end of the step past the hypersphere by less than the tolerance: the memory goes on
      // from the coincidence, the stress returned is that of the branch left
      {"coincidence en fin de pas a la tolerance pres", 0.298, 0.30001, 0., 2, "0.1"},
      {"hors axe, en fin de pas a la tolerance pres", 0.298, 0.30001, 0.3, 2, "0.1"},
      {"sans coincidence, avant", 0.297, 0.299, 0., 0, "1.e-9"},
      {"sans coincidence, apres", 0.301, 0.303, 0., 0, "1.e-9"},
  };
  for (const char* tangente : {"1", "2"})
  for (const char* resolution : {"1", "2"})
    for (const Cas& c : cas)
    {
      SCOPED_TRACE(std::string(c.nom) + ", resolution " + resolution + ", tangente " + tangente);
      const double mu = 1000., Q0 = 200.;
      const std::string reglage = std::string(" avec_parametres_de_reglage_\n type_de_resolution_ ") + resolution +
                                  " type_calcul_comportement_tangent_ " + tangente + " tolerance_residu_ 1.e-10"
                                  " tolerance_residu_rel_ 1.e-12 erreurAbsolue_ 1.e-10 erreurRelative_ 1.e-10"
                                  " avecVarWprimeS_ 1 nb_maxInvCoinSurUnPas_ 10 tolerance_coincidence_ " +
                                  c.tolerance + "\n fin_parametres_reglage_Hysteresis_\n";
      LoiH3DLue l(Donnees(1., mu, Q0, reglage.c_str()));
      l.Lit();
      PointH3D pt(l.loi);
      double e = 0.;
      auto va = [&](double cible, double h) {
        const int n = static_cast<int>(std::lround(std::fabs(cible - e) / h));
        const double de = (cible - e) / n;
        for (int i = 0; i < n; ++i) pt.Pas(Cisaillement(de));
        e = cible;
      };
      va(0.3, 0.002);
      va(0.15, 0.002);
      va(c.debut, 0.002);
      const double pas = c.fin - c.debut;
      kvtest::Mat3 d = Cisaillement(pas);
      const kvtest::Mat3 t = Traction(c.hors_axe * pas);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) d[i][j] += t[i][j];
      Tenseur3HH sig;
      Tenseur3HHHH D;
      pt.save->TversTdt();
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= i; ++j) pt.p.delta_epsBB.Coor(i, j) = d[i - 1][j - 1];
      kvtest::DSigmaDepsLoi(l.loi, pt.p, sig, D, pt.energ, pt.K, pt.G, true);
      EXPECT_EQ(pt.Etat().nb_coincidence, c.nb_coincidences);
      // the consistent tangent of the backward step to the solve's tolerance; otherwise the slope
      // moves along the step by at most 2 mu times the step over the saturation strain of the
      // first loading (half as much from a reversal), with half of it again for the norm taken
      const double h = std::fabs(pas) * (1. + std::fabs(c.hors_axe));
      const bool consistante = tangente[0] == '1' && resolution[0] == '1';
      const double borne = consistante ? 1.e-6 * 2. * mu : 1.5 * 2. * mu * h / (Q0 / (2. * mu));
      const double ecart = Ecart_tangente(pt, d, D, [] {});
      EXPECT_LT(ecart, borne);
    }
}

// A loop that closes inside a step closes where the branch itself gets back to the hypersphere
// of its reversal point. In shear: 0 -> 0.3 -> 0.15 -> 0.45, one step per leg; the inner branch
// from 0.15 gets back to the stress of 0.3 (the two spheres meet there) and the path goes on
// along the first loading. The step is the same as the path that stops exactly at the closure
// (its strain found by bisection on one step from 0.15) and goes on from there: the backward
// step over each part, the closure at the end of a step in the path that stops there. Rows:
// both resolutions, both managements of the memory (hyperspheres, aide function from every
// radius on), the closure early, midway and late in the step, and a second loop inside the
// first (0.3 -> 0.15 -> 0.25 -> 0.2 -> 0.45: two loops closed in the last step, each closure
// inside followed by one at the same point, six passes). Runge-Kutta also
// against the closed form: the first loading at 0.45, whatever the step.
TEST(Hysteresis3D, FermetureDansLePasSurLaBranche)
{
  ParaGlob para(3);
  const double mu = 1000., Q0 = 200.;
  struct Cas
  {
    const char* nom;
    std::vector<double> chemin;  // the shear strains reached step by step
  };
  const Cas cas[] = {
      {"fermeture au milieu du pas", {0.3, 0.15, 0.45}},
      {"fermeture tot dans le pas", {0.3, 0.15, 1.2}},
      {"fermeture tard dans le pas", {0.3, 0.15, 0.32}},
      {"deux boucles fermees dans le pas", {0.3, 0.15, 0.25, 0.2, 0.45}},
  };
  for (const char* resolution : {"1", "2"})
    for (const char* memoire : {"", " niveau_bascule_fct_aide_ 0."})
      for (const Cas& c : cas)
      {
        SCOPED_TRACE(std::string(c.nom) + ", resolution " + resolution + (*memoire ? ", fct aide" : ""));
        const std::string reglage = std::string(" avec_parametres_de_reglage_\n type_de_resolution_ ") + resolution +
                                    " tolerance_residu_ 1.e-9 tolerance_residu_rel_ 1.e-12 erreurAbsolue_ 1.e-8"
                                    " erreurRelative_ 1.e-8 nb_maxInvCoinSurUnPas_ 10" + memoire +
                                    "\n fin_parametres_reglage_Hysteresis_\n";
        LoiH3DLue l(Donnees(1., mu, Q0, reglage.c_str()));
        l.Lit();
        // the shear stress at the end of the path, one step per leg
        auto tau = [&](const std::vector<double>& chemin, size_t* nb_memoire = nullptr) {
          PointH3D pt(l.loi);
          double e = 0.;
          for (double x : chemin)
          {
            try
            {
              pt.Pas(Cisaillement(x - e));
            }
            catch (...)
            {
              ADD_FAILURE() << "pas jusqu'a " << x << " non resolu";
              return std::nan("");
            }
            e = x;
          }
          if (nb_memoire)
            *nb_memoire = pt.Etat().sigma_barre_BH_R.size();
          return pt.sig(1, 2) * std::sqrt(2.);
        };
        const size_t n = c.chemin.size();
        const double fin = c.chemin.back(), depart = c.chemin[n - 2];
        std::vector<double> avant(c.chemin.begin(), c.chemin.end() - 1);
        // the stress where the last loop closes: that of the first reversal, 0.3
        const double cible = tau({0.3});
        // the strain where one step from the start of the last leg reaches it
        double a = depart, b = fin;
        for (int it = 0; it < 200 && b - a > 1.e-14; ++it)
        {
          const double m = 0.5 * (a + b);
          std::vector<double> ch = avant;
          ch.push_back(m);
          (tau(ch) < cible ? a : b) = m;
        }
        // (just past it: the end of the step on the hypersphere, within the tolerance)
        std::vector<double> arret = avant;
        arret.push_back(b);
        size_t memoire_dans = 0, memoire_en_deux = 0;
        const double dans = tau(c.chemin, &memoire_dans);
        const double a_l_arret = tau(arret);
        std::vector<double> suite = arret;
        suite.push_back(fin);
        const double en_deux = tau(suite, &memoire_en_deux);
        EXPECT_NEAR(a_l_arret, cible, 1.e-9 * Q0);
        // every loop closed: the path is on its first loading
        EXPECT_EQ(memoire_dans, 0u);
        EXPECT_EQ(memoire_en_deux, 0u);
        // the solves' tolerances (1e-9 of Q0 for the Newton, 1e-8 absolute for Runge-Kutta)
        // over the two parts of the step and the bisection
        EXPECT_NEAR(dans, en_deux, 1.e-7 * Q0);
        if (*resolution == '2')
        {
          EXPECT_NEAR(dans, Q0 * (1. - std::exp(-2. * mu * fin / Q0)), 1.e-6 * Q0);
        }
      }
  // The loop closed exactly at the end of a step (the first branch at its mirror, 0.2 -> -0.2;
  // an inner branch back at its first reversal, 0.3 -> 0.15 -> 0.3), then reversed and reloaded,
  // one step per leg: the same as the path that passes the closure by a hair (the closure inside
  // the step, the rest on the outer branch), with the memory it leaves after every step but the
  // closure's (on the point of the first reversal, the loop closed leaves it or not as rounding
  // falls: the same branch either way). Runge-Kutta also against the closed form, each leg in
  // 20 steps (its error in one step of three saturation strains is some Q0 / 60).
  struct Fin
  {
    const char* nom;
    std::vector<double> chemin;
    int ferme;                    // the step that ends on the closure
  };
  auto F = [&](double w, double e) { return w * Q0 * (1. - std::exp(-2. * mu * e / (w * Q0))); };
  const double sA = F(1., 0.2), sC = -sA + F(2., 0.32), sB = F(1., 0.3) - F(2., 0.15);
  const Fin fins[] = {
      {"premiere branche fermee a son miroir en fin de pas", {0.2, -0.2, 0.12, -0.05, 0.3}, 1},
      {"boucle interieure fermee en fin de pas", {0.3, 0.15, 0.3, 0.1, 0.25}, 2},
  };
  const std::vector<double> formes[] = {
      {sA, -sA, sC, sC - F(2., 0.17), F(1., 0.3)},
      {F(1., 0.3), sB, F(1., 0.3), F(1., 0.3) - F(2., 0.2), F(1., 0.3) - F(2., 0.2) + F(2., 0.15)},
  };
  for (const char* resolution : {"1", "2"})
    for (const char* memoire : {"", " niveau_bascule_fct_aide_ 0."})
      for (int k = 0; k < 2; ++k)
      {
        const Fin& c = fins[k];
        SCOPED_TRACE(std::string(c.nom) + ", resolution " + resolution + (*memoire ? ", fct aide" : ""));
        const std::string reglage = std::string(" avec_parametres_de_reglage_\n type_de_resolution_ ") + resolution +
                                    " tolerance_residu_ 1.e-9 tolerance_residu_rel_ 1.e-12 erreurAbsolue_ 1.e-8"
                                    " erreurRelative_ 1.e-8 nb_maxInvCoinSurUnPas_ 10" + memoire +
                                    "\n fin_parametres_reglage_Hysteresis_\n";
        LoiH3DLue l(Donnees(1., mu, Q0, reglage.c_str()));
        l.Lit();
        // the shear stress step by step, the closure step's end moved by h
        auto taus = [&](double h, std::vector<size_t>* nb, int n = 1) {
          PointH3D pt(l.loi);
          std::vector<double> t;
          double e = 0.;
          for (size_t i = 0; i < c.chemin.size(); ++i)
          {
            double x = c.chemin[i];
            if (static_cast<int>(i) == c.ferme)
              x += (c.chemin[i] > c.chemin[i - 1] ? h : -h);
            const double de = (x - e) / n;
            try
            {
              for (int j = 0; j < n; ++j) pt.Pas(Cisaillement(de));
            }
            catch (...)
            {
              ADD_FAILURE() << "pas jusqu'a " << x << " non resolu";
              break;
            }
            e = x;
            t.push_back(pt.sig(1, 2) * std::sqrt(2.));
            if (nb)
              nb->push_back(pt.Etat().sigma_barre_BH_R.size());
          }
          return t;
        };
        std::vector<size_t> nb, nb_passee;
        const std::vector<double> a_la_fin = taus(0., &nb), passee = taus(1.e-9, &nb_passee);
        ASSERT_EQ(a_la_fin.size(), c.chemin.size());
        ASSERT_EQ(passee.size(), c.chemin.size());
        // the hair moves the stress by its slope, 2 mu at most; the solves' tolerances
        for (size_t i = 0; i < c.chemin.size(); ++i)
        {
          EXPECT_NEAR(a_la_fin[i], passee[i], 1.e-7 * Q0 + 2. * mu * 1.e-9) << "pas " << i + 1;
          if (static_cast<int>(i) != c.ferme)
          {
            EXPECT_EQ(nb[i], nb_passee[i]) << "pas " << i + 1;
          }
        }
        if (*resolution == '2')
        {
          const std::vector<double> fins_20 = taus(0., nullptr, 20);
          ASSERT_EQ(fins_20.size(), c.chemin.size());
          for (size_t i = 0; i < c.chemin.size(); ++i)
            EXPECT_NEAR(fins_20[i], formes[k][i], 1.e-6 * Q0) << "pas " << i + 1;
        }
      }
}

// nb_maxInvCoinSurUnPas_ bounds the reversals and coincidences of one step: a lone reversal
// runs with 1, a reversal and a closure with 2, whatever the memory reached; beyond the limit
// the step is cut and the same leg in small steps runs. In shear, one
// step per leg, Runge-Kutta: the closed form of the branch (first loading Q0 (1 - e^(-2 mu g
// / Q0)), from a reversal point twice as wide), to the targets over the passes.
TEST(Hysteresis3D, LimiteDesEvenementsParPas)
{
  ParaGlob para(3);
  const double mu = 1000., Q0 = 200.;
  const double t1 = Q0 * (1. - std::exp(-2. * mu * 0.3 / Q0));
  struct Chemin
  {
    const char* nom;
    std::vector<double> chemin;  // shear strain at the end of each leg, one step per leg
    int evenements;              // reversals and closures of the last step
    double attendu;
  };
  const Chemin chemins[] = {
      {"une inversion", {0.3, 0.15}, 1, t1 - 2. * Q0 * (1. - std::exp(-mu * 0.15 / Q0))},
      {"inversion et fermeture", {0.3, 0.15, 0.45}, 2, Q0 * (1. - std::exp(-2. * mu * 0.45 / Q0))},
      {"inversion et deux fermetures", {0.3, 0.15, 0.25, 0.2, 0.45}, 3, Q0 * (1. - std::exp(-2. * mu * 0.45 / Q0))},
  };
  for (int limite : {1, 2, 4})
    for (const Chemin& c : chemins)
    {
      SCOPED_TRACE(std::string(c.nom) + ", limite " + std::to_string(limite));
      const std::string reglage = " avec_parametres_de_reglage_\n type_de_resolution_ 2 erreurAbsolue_ 1.e-8"
                                  " erreurRelative_ 1.e-8 nb_maxInvCoinSurUnPas_ " +
                                  std::to_string(limite) + "\n fin_parametres_reglage_Hysteresis_\n";
      LoiH3DLue l(Donnees(1., mu, Q0, reglage.c_str()));
      l.Lit();
      auto va = [&](const std::vector<double>& chemin, int n_dernier, bool* coupe) {
        PointH3D pt(l.loi);
        double e = 0.;
        for (size_t k = 0; k < chemin.size(); ++k)
        {
          const int n = (k + 1 == chemin.size()) ? n_dernier : 1;
          for (int i = 0; i < n; ++i)
          {
            try
            {
              pt.Pas(Cisaillement((chemin[k] - e) / n));
            }
            catch (ErrNonConvergence_loiDeComportement&)
            {
              if (coupe && k + 1 == chemin.size())
                *coupe = true;
              else
                ADD_FAILURE() << "pas jusqu'a " << chemin[k] << " non resolu";
              return std::nan("");
            }
          }
          e = chemin[k];
        }
        return pt.sig(1, 2) * std::sqrt(2.);
      };
      // Runge-Kutta's targets per pass (1e-8 absolute and relative of Q0), over the passes
      const double borne = 10. * (c.chemin.size() + c.evenements) * (1.e-8 + 1.e-8 * Q0);
      bool coupe = false;
      const double tau = va(c.chemin, 1, &coupe);
      if (limite > 0 && c.evenements > limite)
      {
        EXPECT_TRUE(coupe);
        EXPECT_NEAR(va(c.chemin, 20, nullptr), c.attendu, borne + 10. * 20 * (1.e-8 + 1.e-8 * Q0));
      }
      else
      {
        EXPECT_FALSE(coupe);
        EXPECT_NEAR(tau, c.attendu, borne);
      }
    }
}
