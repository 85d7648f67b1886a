// Newtonian and power-law viscous laws at a point: the closed forms of the task (shear,
// dilatation, equivalent modulus), the power law, the variations against central
// differences, the tangent of the orthonormal entry and of a natural basis, the
// dissipation, the time increments.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "NewtonEssai.h"
#include "frame/ConstMath.h"
#include "laws/viscous/Loi_newton1D.h"
#include "laws/viscous/Loi_newton2D_D.h"
#include "laws/viscous/Loi_newton3D.h"
#include "PointMetriqueEssaiN.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "Resolin/Mat_pleine.h"
#include "nodes/Noeud.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "functions/courbes/Courbe1D.h"

using kvtest::Mat3;

namespace {

const Mat3 IdNewton = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Largest gap between the tangent T (d sigma / d eps, the symmetric pairs summed) and the
// central differences of the stress over each strain component, relative to the largest
// difference; pose sets the point's strain (and what moves with it), orthonormee the entry.
template <class Pose>
double EcartDifferencesCentrees(Loi_newton3D& loi, kvtest::PointMetriqueEssai& p, const Mat3& e, Pose&& pose,
                                const Tenseur3HHHH& T, bool orthonormee)
{
  Tenseur3HH sp, sm;
  Tenseur3HHHH Tx;
  EnergieMeca en;
  double K = 0., G = 0.;
  const double h = 1.e-7;
  double ecart = 0., ref = 0.;
  for (int k = 0; k < 3; ++k)
    for (int l = 0; l <= k; ++l)
    {
      Mat3 m = e;
      m[k][l] += h;
      if (k != l) m[l][k] += h;
      pose(m);
      kvtest::DSigmaDepsLoi(loi, p, sp, Tx, en, K, G, orthonormee);
      m = e;
      m[k][l] -= h;
      if (k != l) m[l][k] -= h;
      pose(m);
      kvtest::DSigmaDepsLoi(loi, p, sm, Tx, en, K, G, orthonormee);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
        {
          const double dn = (sp(i, j) - sm(i, j)) / (2. * h);
          const double da = k == l ? T(i, j, k + 1, l + 1) : T(i, j, k + 1, l + 1) + T(i, j, l + 1, k + 1);
          ecart = std::max(ecart, std::fabs(dn - da));
          ref = std::max(ref, std::fabs(dn));
        }
    }
  return ecart / ref;
}

// A strain object the equivalent modulus is handed (the laws read nothing of it).
class DefVideNewton : public Deformation
{
 public:
  DefVideNewton() : Deformation(met_, noeuds_, dphi_, phi_, DEFORMATION_STANDART) {}

 private:
  static inline Met_abstraite met_;
  static inline Tableau<Noeud*> noeuds_;
  static inline Tableau<Mat_pleine> dphi_;
  static inline Tableau<Vecteur> phi_{1, Vecteur(2)};
};

template <class L>
void LitNewton(L& loi, const std::string& bloc)
{
  DonneesNewton d(loi.Nom_comport(), bloc);
  d.Lit(loi);
}

}  // namespace

// mu = 2 in an orthonormal frame: a shear rate D12 = a gives sigma12 = 2a (mu D_bar), a pure
// dilatation rate no stress and no dissipation; the three entries alike.
TEST(Loi_newton3D, CisaillementEtDilatation)
{
  TempsNewton temps(1., 0.5);
  Loi_newton3D loi;
  LitNewton(loi, " mu= 2\nfin_coeff_NEWTON3D\n");
  EXPECT_TRUE(loi.Simple());
  EXPECT_EQ(loi.Xn(), 1.);
  EXPECT_EQ(loi.Deps_0(), 0.01);
  struct Cas
  {
    const char* nom;
    Mat3 D;
    Mat3 sigma;
  };
  const double a = 0.37;
  const Cas cas[] = {
      {"cisaillement", {{{0, a, 0}, {a, 0, 0}, {0, 0, 0}}}, {{{0, 2 * a, 0}, {2 * a, 0, 0}, {0, 0, 0}}}},
      {"dilatation", {{{a, 0, 0}, {0, a, 0}, {0, 0, a}}}, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
      {"traction", {{{a, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, {{{4 * a / 3, 0, 0}, {0, -2 * a / 3, 0}, {0, 0, -2 * a / 3}}}},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    kvtest::PointMetriqueEssai p(IdNewton, IdNewton);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j) p.DepsBB.Coor(i, j) = c.D[i - 1][j - 1];
    EnergieMeca e, e_t(1., 2., 3.);
    double K = -7., G = -8.;
    Tenseur3HH s_expl, s_umat;
    Tenseur3HHHH T;
    kvtest::SigmaLoi(loi, p, s_expl, e, K, G, e_t);
    const EnergieMeca e_expl = e;
    kvtest::DSigmaLoi(loi, p, e, K, G);
    EnergieMeca e_u;
    kvtest::DSigmaDepsLoi(loi, p, s_umat, T, e_u, K, G, true);
    double puissance = 0.;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
      {
        EXPECT_NEAR(s_expl(i, j), c.sigma[i - 1][j - 1], 1.e-14);
        EXPECT_NEAR(p.sigHH(i, j), c.sigma[i - 1][j - 1], 1.e-14);
        EXPECT_NEAR(s_umat(i, j), c.sigma[i - 1][j - 1], 1.e-14);
        puissance += c.sigma[i - 1][j - 1] * c.D[i - 1][j - 1];
      }
    // dissipation at t plus dt sigma:D; the other energies 0; the moduli left as passed
    EXPECT_NEAR(e_expl.DissipationVisqueuse(), 3. + 0.5 * puissance, 1.e-14);
    EXPECT_EQ(e_expl.EnergieElastique(), 0.);
    EXPECT_EQ(e_expl.DissipationPlastique(), 0.);
    EXPECT_NEAR(e.DissipationVisqueuse(), 0.5 * puissance, 1.e-14);
    EXPECT_NEAR(e_u.DissipationVisqueuse(), 0.5 * puissance, 1.e-14);
    EXPECT_EQ(K, -7.);
    EXPECT_EQ(G, -8.);
  }
}

// The power law S = mu (Deps0 + II)^(xn/2) D_bar, and mu D_bar for a rate below 1e-16.
TEST(Loi_newton3D, LoiPuissance)
{
  TempsNewton temps(1., 0.5);
  Loi_newton3D loi;
  LitNewton(loi, " mu= 2 xn= 1\nfin_coeff_NEWTON3D\n");
  EXPECT_FALSE(loi.Simple());
  const double echelles[] = {0.3, 1.e-9};
  for (double a : echelles)
  {
    SCOPED_TRACE(a);
    kvtest::PointMetriqueEssai p(IdNewton, IdNewton);
    p.DepsBB.Coor(2, 1) = a;
    p.DepsBB.Coor(1, 1) = 2. * a;
    Tenseur3HH s;
    kvtest::SigmaLoi(loi, p, s);
    kvtest::DSigmaLoi(loi, p);
    const double d11 = 2. * a - 2. * a / 3., II = d11 * d11 + 2. * (a * a) + 2. * (2. * a / 3.) * (2. * a / 3.);
    const double f = II >= ConstMath::trespetit ? 2. * std::sqrt(0.01 + II) : 2.;
    EXPECT_NEAR(s(1, 2), f * a, 1.e-15 + 1.e-13 * std::fabs(f * a));
    EXPECT_NEAR(p.sigHH(1, 1), f * d11, 1.e-15 + 1.e-13 * std::fabs(f * d11));
    EXPECT_NEAR(p.sigHH(3, 3), -f * 2. * a / 3., 1.e-15 + 1.e-13 * std::fabs(f * a));
  }
  const std::string s = kvtest::CaptureCout([&] { loi.Affiche(); });
  EXPECT_NE(s.find(" coef non lin xn= 1"), std::string::npos) << s;
}

// The variations of the implicit entry against central differences of the stress, the rate
// following the strain (D = (eps - eps_t)/dt), in a skew frame, for each law and both forms.
TEST(Loi_newton, VariationsParDifferencesCentrees)
{
  const double dt = 0.25;
  TempsNewton temps(1., dt);
  const Mat3 G0 = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
  const Mat3 g1 = {{{1.03, 0.12, 0.01}, {0.17, 0.92, 0.08}, {0.02, -0.12, 1.08}}};
  const char* const blocs[] = {" mu= 2\nfin_coeff_NEWTON3D\n", " mu= 2 xn= 0.6 Deps0= 0.002\nfin_coeff_NEWTON3D\n"};
  for (const char* b : blocs)
  {
    SCOPED_TRACE(b);
    Loi_newton3D loi;
    LitNewton(loi, b);
    PointVitesse p(G0, G0, dt);
    p.g = g1;
    p.Calcul();
    p.Vitesse();
    kvtest::DSigmaLoi(loi, p);
    double ecart = 0., ref = 1.e-12;
    const double h = 1.e-6;
    Tenseur3HH sp, sm;
    for (int r = 1; r <= 9; ++r)
    {
      p.Bouge(r, h);
      kvtest::SigmaLoi(loi, p, sp);
      p.Bouge(r, -2. * h);
      kvtest::SigmaLoi(loi, p, sm);
      p.Bouge(r, h);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
        {
          const double dn = (sp(i, j) - sm(i, j)) / (2. * h);
          ecart = std::max(ecart, std::fabs(dn - (*p.d_sigHH(r))(i, j)));
          ref = std::max(ref, std::fabs(dn));
        }
    }
    EXPECT_LT(ecart / ref, 1.e-6);
  }
  // 1D and plane strain: the same with the bar's and the plate's points
  {
    Loi_newton1D loi;
    LitNewton(loi, " mu= 3 xn= 0.5\nfin_coeff_NEWTON1D\n");
    kvtest::PointMetriqueEssaiN<1> p({{{2.}}}, {{{2.1}}});
    auto vitesse = [&]() { p.DepsBB.Coor(1, 1) = (p.epsBB(1, 1) - 0.) / dt; };
    vitesse();
    kvtest::DSigmaLoi(loi, p);
    const double h = 1.e-6;
    p.Bouge(1, h);
    vitesse();
    auto sp = p.sigHH;
    kvtest::SigmaLoi(loi, p, sp);
    p.Bouge(1, -2. * h);
    vitesse();
    auto sm = p.sigHH;
    kvtest::SigmaLoi(loi, p, sm);
    EXPECT_NEAR((*p.d_sigHH(1))(1, 1), (sp(1, 1) - sm(1, 1)) / (2. * h), 1.e-6 * std::fabs((*p.d_sigHH(1))(1, 1)));
  }
  {
    Loi_newton2D_D loi;
    LitNewton(loi, " mu= 3 xn= 0.5\nfin_coeff_NEWTON2D_D\n");
    using P2 = kvtest::PointMetriqueEssaiN<2>;
    const P2::Mat G2 = {{{1.0, 0.1}, {0.2, 0.9}}};
    P2 p(G2, {{{1.04, 0.12}, {0.17, 0.93}}});
    auto vitesse = [&]() {
      P2 p0(G2, G2);
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= i; ++j) p.DepsBB.Coor(i, j) = (p.epsBB(i, j) - p0.epsBB(i, j)) / dt;
    };
    vitesse();
    kvtest::DSigmaLoi(loi, p);
    double ecart = 0., ref = 1.e-12;
    const double h = 1.e-6;
    for (int r = 1; r <= 4; ++r)
    {
      p.Bouge(r, h);
      vitesse();
      auto sp = p.sigHH;
      kvtest::SigmaLoi(loi, p, sp);
      p.Bouge(r, -2. * h);
      vitesse();
      auto sm = p.sigHH;
      kvtest::SigmaLoi(loi, p, sm);
      p.Bouge(r, h);
      vitesse();
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
        {
          const double dn = (sp(i, j) - sm(i, j)) / (2. * h);
          ecart = std::max(ecart, std::fabs(dn - (*p.d_sigHH(r))(i, j)));
          ref = std::max(ref, std::fabs(dn));
        }
    }
    EXPECT_LT(ecart / ref, 1.e-6);
  }
}

// The tangent of the orthonormal entry: mu P/dt in the Newtonian case, and central
// differences of the stress in the power-law case.
TEST(Loi_newton3D, TangenteOrthonormee)
{
  const double dt = 0.5;
  TempsNewton temps(1., dt);
  const char* const blocs[] = {" mu= 2\nfin_coeff_NEWTON3D\n", " mu= 2 xn= 0.6\nfin_coeff_NEWTON3D\n"};
  for (const char* b : blocs)
  {
    SCOPED_TRACE(b);
    Loi_newton3D loi;
    LitNewton(loi, b);
    kvtest::PointMetriqueEssai p(IdNewton, IdNewton);
    const Mat3 e = {{{0.02, 0.01, -0.004}, {0.01, -0.01, 0.003}, {-0.004, 0.003, 0.005}}};
    auto pose = [&](const Mat3& m) {
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= i; ++j)
        {
          p.epsBB.Coor(i, j) = m[i - 1][j - 1];
          p.DepsBB.Coor(i, j) = m[i - 1][j - 1] / dt;
        }
    };
    pose(e);
    Tenseur3HH s, sp, sm;
    Tenseur3HHHH T, Tx;
    EnergieMeca en;
    double K = 0., G = 0.;
    kvtest::DSigmaDepsLoi(loi, p, s, T, en, K, G, true);
    EXPECT_LT(EcartDifferencesCentrees(loi, p, e, pose, T, true), 1.e-6);
    if (std::string(b).find("xn") == std::string::npos)
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
          for (int k = 1; k <= 3; ++k)
            for (int l = 1; l <= 3; ++l)
            {
              const double P = 0.5 * ((i == k && j == l) + (i == l && j == k)) - (i == j && k == l) / 3.;
              EXPECT_NEAR(T(i, j, k, l), 2. * P / dt, 1.e-12);
            }
  }
}

// The tangent entry in a natural basis (a wrapper's 3D picture): the stress is the element
// path's in the same metric, and the tangent the central differences of that stress when
// eps_kl moves the metric (g_kl = G_kl + 2 eps_kl) and the rate ((eps - eps_t)/dt) together.
TEST(Loi_newton3D, TangenteBaseNaturelle)
{
  const double dt = 0.25;
  TempsNewton temps(1., dt);
  const Mat3 G0 = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
  const Mat3 GB = kvtest::Gram(G0);
  const Mat3 eps_t = {{{0.01, 0.002, -0.003}, {0.002, -0.004, 0.001}, {-0.003, 0.001, 0.006}}};
  const Mat3 e = {{{0.02, 0.01, -0.004}, {0.01, -0.01, 0.003}, {-0.004, 0.003, 0.005}}};
  const char* const blocs[] = {" mu= 2\nfin_coeff_NEWTON3D\n", " mu= 2 xn= 0.6 Deps0= 0.002\nfin_coeff_NEWTON3D\n"};
  for (const char* b : blocs)
  {
    SCOPED_TRACE(b);
    Loi_newton3D loi;
    LitNewton(loi, b);
    kvtest::PointMetriqueEssai p(G0, G0);
    auto pose = [&](const Mat3& m) {
      Mat3 gB;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) gB[i][j] = GB[i][j] + 2. * m[i][j];
      const Mat3 gH = kvtest::Inverse3(gB);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= i; ++j)
        {
          p.gijBB.Coor(i, j) = gB[i - 1][j - 1];
          p.gijHH.Coor(i, j) = gH[i - 1][j - 1];
          p.epsBB.Coor(i, j) = m[i - 1][j - 1];
          p.DepsBB.Coor(i, j) = (m[i - 1][j - 1] - eps_t[i - 1][j - 1]) / dt;
        }
    };
    pose(e);
    Tenseur3HH s, s_elem, sp, sm;
    Tenseur3HHHH T, Tx;
    EnergieMeca en;
    double K = 0., G = 0.;
    kvtest::DSigmaDepsLoi(loi, p, s, T, en, K, G, false);
    kvtest::SigmaLoi(loi, p, s_elem);
    double ecart_sig = 0., grand = 0.;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
      {
        ecart_sig = std::max(ecart_sig, std::fabs(s(i, j) - s_elem(i, j)));
        grand = std::max(grand, std::fabs(s_elem(i, j)));
      }
    ASSERT_GT(grand, 0.);
    EXPECT_LT(ecart_sig, 1.e-12 * grand);
    EXPECT_LT(EcartDifferencesCentrees(loi, p, e, pose, T, false), 1.e-6);
  }
}

// Module_young_equivalent: mu / t in 1D and plane strain (4 at t = 2 gives 2), tresgrand at
// t = 0; 0 in 3D. Thickness ratios.
TEST(Loi_newton, ModuleEquivalentEtEpaisseur)
{
  Loi_newton1D l1;
  LitNewton(l1, " mu= 4\nfin_coeff_NEWTON1D\n");
  Loi_newton2D_D l2;
  LitNewton(l2, " mu= 4\nfin_coeff_NEWTON2D_D\n");
  Loi_newton3D l3;
  LitNewton(l3, " mu= 4\nfin_coeff_NEWTON3D\n");
  DefVideNewton def;
  {
    TempsNewton temps(2., 0.1);
    EXPECT_EQ(l1.Module_young_equivalent(TEMPS_tdt, def, nullptr), 2.);
    EXPECT_EQ(l2.Module_young_equivalent(TEMPS_tdt, def, nullptr), 2.);
    EXPECT_EQ(l3.Module_young_equivalent(TEMPS_tdt, def, nullptr), 0.);
  }
  {
    TempsNewton temps(0., 0.1);
    EXPECT_EQ(l1.Module_young_equivalent(TEMPS_tdt, def, nullptr), ConstMath::tresgrand);
    EXPECT_EQ(l2.Module_young_equivalent(TEMPS_tdt, def, nullptr), ConstMath::tresgrand);
  }
  EXPECT_EQ(l2.HsurH0(nullptr), 0.);
  EXPECT_EQ(l3.HsurH0(nullptr), ConstMath::tresgrand);
  KV_EXPECT_STOP(l1.HsurH0(nullptr), "\n Loi_newton1D::HsurH0(.. , methode non implante pour l'instant ");
  kvtest::PointMetriqueEssai p3(IdNewton, IdNewton);
  Tenseur3HH s;
  Tenseur3HHHH T;
  KV_EXPECT_STOP(kvtest::DSigmaDepsLoi(l1, p3, s, T), "\n methode  Loi_comp_abstraite::Calcul_dsigma_deps (...");
  KV_EXPECT_STOP(kvtest::DSigmaDepsLoi(l2, p3, s, T), "\n methode  Loi_comp_abstraite::Calcul_dsigma_deps (...");
}

// A time increment below trespetit: 1/dt is tresgrand (3D, a message when negative), with
// the increment's sign in 1D and plane strain; a wrong dimension stops.
TEST(Loi_newton, PasDeTempsNulEtDimensions)
{
  struct Cas
  {
    double dt;
    double signe_1D;
    bool message_3D;
  };
  const Cas cas[] = {{0., 1., false}, {-1.e-17, -1., true}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.dt);
    TempsNewton temps(1., c.dt);
    Loi_newton3D l3;
    LitNewton(l3, " mu= 2\nfin_coeff_NEWTON3D\n");
    kvtest::PointMetriqueEssai p(IdNewton, IdNewton);
    p.Bouge(1, 1.e-3);  // d eps / dq_1 not 0
    const std::string s = kvtest::CaptureCout([&] { kvtest::DSigmaLoi(l3, p); });
    EXPECT_EQ(s.find("\n le pas de temps est négatif !! ") != std::string::npos, c.message_3D) << s;
    // d D11 = d eps11 / dt, deviator 2/3 of it
    EXPECT_NEAR((*p.d_sigHH(1))(1, 1) / ((*p.d_epsBB(1))(1, 1) * p.gijHH(1, 1) * p.gijHH(1, 1)),
                2. * (2. / 3.) * ConstMath::tresgrand, 1.e-3 * ConstMath::tresgrand);
    Loi_newton1D l1;
    LitNewton(l1, " mu= 2\nfin_coeff_NEWTON1D\n");
    kvtest::PointMetriqueEssaiN<1> p1({{{1.}}}, {{{1.1}}});
    kvtest::DSigmaLoi(l1, p1);
    const double g = p1.gijHH(1, 1);
    EXPECT_NEAR((*p1.d_sigHH(1))(1, 1),
                (*p1.d_gijHH(1))(1, 1) * p1.sigHH(1, 1) / g + g * 2. * c.signe_1D * ConstMath::tresgrand * (*p1.d_epsBB(1))(1, 1) * g,
                1.e-3 * ConstMath::tresgrand);
  }
  Loi_newton3D l3;
  kvtest::PointMetriqueEssaiN<1> p1({{{1.}}}, {{{1.1}}});
  KV_EXPECT_STOP(kvtest::SigmaLoi(l3, p1, p1.sigHH), "\nErreur : la dimension devrait etre 3 !\n Loi_newton3D::Calcul_SigmaHH\n");
  Loi_newton2D_D l2;
  kvtest::PointMetriqueEssai p(IdNewton, IdNewton);
  KV_EXPECT_STOP(kvtest::DSigmaLoi(l2, p), "\nErreur : la dimension devrait etre 2 !\n Loi_newton2D_D::Calcul_DsigmaHH_tdt\n");
}

// A viscosity of the temperature: mu = curve(T) at each computation.
TEST(Loi_newton, ViscositeThermodependante)
{
  TempsNewton temps(1., 0.5);
  Loi_newton3D loi;
  DonneesNewton d(loi.Nom_comport(), " mu= mu_thermo_dependant_ lin\n xn= xn_thermo_dependant_ deux\nfin_coeff_NEWTON3D\n");
  d.Lit(loi);
  EXPECT_TRUE(loi.ThermoDependante());
  ASSERT_NE(loi.Mu_temperature(), nullptr);
  EXPECT_EQ(loi.Mu_temperature(), d.courbes.Trouve("lin"));
  EXPECT_EQ(loi.Xn_temperature(), d.courbes.Trouve("deux"));
  EXPECT_FALSE(loi.Simple());
  EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(loi.TestComplet(), 1); }), "");
}
