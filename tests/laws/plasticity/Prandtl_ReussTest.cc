// Prandtl-Reuss laws at a point: the uniaxial path of linear hardening (loading, unloading,
// reversal), the shear yield, the consistent tangent against central differences, the
// limits of the return.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "DeformationVide.h"
#include "PlasticiteEssai.h"
#include "frame/ConstMath.h"
#include "laws/plasticity/Prandtl_Reuss.h"
#include "laws/plasticity/Prandtl_Reuss1D.h"
#include "laws/plasticity/Prandtl_Reuss2D_D.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

using kvtest::Mat3;
using kvtest::PointMetriqueEssai;

namespace {


const Mat3 I3 = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// The 3D point of small strain: metric the identity, the strain set directly.
struct Point3D : PointMetriqueEssai
{
  Point3D() : PointMetriqueEssai(I3, I3) {}
  void Eps(const Mat3& e)
  {
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j) epsBB.Coor(i, j) = e[i - 1][j - 1];
  }
};

// The stress of the 3D law under uniaxial stress at the axial strain eps: the lateral
// strain solved so that sigma_22 = sigma_33 = 0 (secant iterations).
double Uniaxial3D(Prandtl_Reuss& loi, Point3D& p, double eps)
{
  auto s22 = [&](double x) {
    p.Eps({{{eps, 0, 0}, {0, x, 0}, {0, 0, x}}});
    kvtest::SigmaLoi(loi, p, p.sigHH);
    return p.sigHH(2, 2);
  };
  double x0 = -NU_PR * eps, x1 = -0.5 * eps, f0 = s22(x0), f1 = s22(x1);
  for (int k = 0; k < 60 && std::fabs(f1) > 1.e-9; ++k)
  {
    const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
    x0 = x1;
    f0 = f1;
    x1 = x2;
    f1 = s22(x1);
  }
  EXPECT_NEAR(f1, 0., 1.e-8) << "eps= " << eps;
  return p.sigHH(1, 1);
}

// The strain path: loading to 0.015, unloading, reversal down to -0.01, by steps of 5e-4.
std::vector<double> Chemin()
{
  std::vector<double> c;
  for (double e = 5.e-4; e < 0.01501; e += 5.e-4) c.push_back(e);
  for (double e = 0.0145; e > -0.01001; e -= 5.e-4) c.push_back(e);
  return c;
}

}  // namespace

// sigma = E eps below yield, 800 + 8000 epsilon_bar above, elastic unloading, elastic
// reversal down to -sigma_max, then hardening in compression on the same curve of
// epsilon_bar: the 1D law and the 3D law under uniaxial stress against the closed form.
TEST(Prandtl_Reuss, CheminUniaxialEcrouissageLineaire)
{
  LoiAuPoint<Prandtl_Reuss> l3;
  LoiAuPoint<Prandtl_Reuss1D> l1;
  auto& r3 = dynamic_cast<Prandtl_Reuss::SaveResulPrandtl_Reuss&>(*l3.rec);
  auto& r1 = dynamic_cast<Prandtl_Reuss1D::SaveResulPrandtl_Reuss1D&>(*l1.rec);
  Point3D p3;
  kvtest::PointMetriqueEssaiN<1> p1({{{1.}}}, {{{1.}}});
  Uniaxial ref;
  double sig_max = 0., sig_prec = 0., eps_prec = 0.;
  bool compression_plastique = false;
  int nb_plastiques = 0, nb_elastiques_retour = 0;
  for (double eps : Chemin())
  {
    SCOPED_TRACE("eps= " + std::to_string(eps));
    ref.Pas(eps);
    const double s3 = Uniaxial3D(l3.loi, p3, eps);
    p1.epsBB.Coor(1, 1) = eps;
    kvtest::DSigmaLoi(l1.loi, p1);
    const double s1 = p1.sigHH(1, 1);
    EXPECT_NEAR(s3, ref.sig, 1.e-6 * SY0);
    EXPECT_NEAR(s1, ref.sig, 1.e-6 * SY0);
    EXPECT_NEAR(r3.epsilon_barre, ref.epsb, 1.e-9);
    EXPECT_NEAR(r1.epsilon_barre, ref.epsb, 1.e-9);
    if (ref.plastique)
    {
      ++nb_plastiques;
      // on the hardening curve, tension and compression alike
      EXPECT_NEAR(std::fabs(s3), SY0 + H_PR * r3.epsilon_barre, 1.e-6 * SY0);
      EXPECT_NEAR(std::fabs(s1), SY0 + H_PR * r1.epsilon_barre, 1.e-6 * SY0);
      if (eps < eps_prec && !compression_plastique)
      {
        // the first yield of the reversal is past -sigma_max
        compression_plastique = true;
        EXPECT_LT(sig_prec, 0.);
        EXPECT_GT(-sig_prec, sig_max - E_PR * 5.e-4);
        EXPECT_LE(-sig_prec, sig_max);
      }
    }
    else
    {
      // elastic: the slope is E, in loading, unloading and reversal alike
      if (eps != Chemin().front())
      {
        EXPECT_NEAR(s3 - sig_prec, E_PR * (eps - eps_prec), 1.e-6 * SY0);
      }
      EXPECT_LE(std::fabs(s3), SY0 + H_PR * r3.epsilon_barre_t + 1.e-9);
      if (eps < eps_prec)
        ++nb_elastiques_retour;
    }
    if (eps >= eps_prec)
      sig_max = std::max(sig_max, s3);
    sig_prec = s3;
    eps_prec = eps;
    l3.rec->TdtversT();
    l1.rec->TdtversT();
  }
  EXPECT_TRUE(compression_plastique);
  EXPECT_GT(nb_plastiques, 20);
  EXPECT_GT(nb_elastiques_retour, 10);
  // the cumulated plastic strain grew in both directions
  EXPECT_GT(r3.epsilon_barre_t, r3.def_plasBB_t(1, 1));
  EXPECT_LT(r3.def_plasBB_t(1, 1), 0.);
}

// Simple shear yields at tau = sigma_y / sqrt(3); past it the shear stress stays on the
// curve of epsilon_bar.
TEST(Prandtl_Reuss, CisaillementSimple)
{
  const double G = E_PR / (2. * (1. + NU_PR)), tau_y = SY0 / std::sqrt(3.);
  const double rapports[] = {0.5, 0.999, 1.001, 1.5, 4.};
  for (double k : rapports)
  {
    SCOPED_TRACE("tau essai / tau_y= " + std::to_string(k));
    LoiAuPoint<Prandtl_Reuss> l;
    auto& rec = dynamic_cast<Prandtl_Reuss::SaveResulPrandtl_Reuss&>(*l.rec);
    Point3D p;
    const double e12 = k * tau_y / (2. * G);
    p.Eps({{{0, e12, 0}, {e12, 0, 0}, {0, 0, 0}}});
    kvtest::SigmaLoi(l.loi, p, p.sigHH);
    if (k <= 1.)
    {
      EXPECT_NEAR(p.sigHH(1, 2), 2. * G * e12, 1.e-9 * tau_y);
      EXPECT_EQ(rec.epsilon_barre, 0.);
    }
    else
    {
      EXPECT_GT(rec.epsilon_barre, 0.);
      EXPECT_NEAR(p.sigHH(1, 2), (SY0 + H_PR * rec.epsilon_barre) / std::sqrt(3.), 1.e-9 * tau_y);
      // the plastic strain is a pure shear
      EXPECT_NEAR(rec.def_plasBB(1, 1), 0., 1.e-15);
      EXPECT_GT(rec.def_plasBB(1, 2), 0.);
    }
    EXPECT_NEAR(p.sigHH(1, 1), 0., 1.e-9);
    EXPECT_NEAR(p.sigHH(3, 3), 0., 1.e-9);
  }
}

namespace {

// The paths of the tangent checks: elastic, first yield, reloading after a committed
// plastic step, elastic unloading, reversed yield.
struct CasTangente
{
  const char* nom;
  double a1, a2;  // axial stretches of the committed step (0: none) and of the point
  bool plastique;
};
const CasTangente cas_tangente[] = {
    {"elastique", 0., 0.002, false},
    {"premiere plastification", 0., 0.012, true},
    {"recharge", 0.01, 0.014, true},
    {"decharge elastique", 0.01, 0.008, false},
    {"plastification inverse", 0.01, -0.006, true},
};

}  // namespace

// The stress variations of the implicit entry against central differences of the stress,
// at finite strain in a skew frame: elastic, first yield, reloading after a committed
// plastic step, reversed yield. The table of variations starts filled with garbage: every
// entry must be written, on the plastic branch too.
TEST(Prandtl_Reuss, TangenteCoherente3D)
{
  const Mat3 G0 = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
  for (const CasTangente& c : cas_tangente)
  {
    SCOPED_TRACE(c.nom);
    LoiAuPoint<Prandtl_Reuss> l;
    auto& rec = dynamic_cast<Prandtl_Reuss::SaveResulPrandtl_Reuss&>(*l.rec);
    auto base = [&](double a) {
      Mat3 g = G0;
      for (int i = 0; i < 3; ++i)
      {
        g[i][0] *= 1. + a;
        g[i][1] *= 1. - 0.3 * a;
        g[i][2] += 0.4 * a * G0[i][0];
      }
      return g;
    };
    if (c.a1 != 0.)
    {
      PointMetriqueEssai p1(G0, base(c.a1));
      kvtest::DSigmaLoi(l.loi, p1);
      ASSERT_GT(rec.epsilon_barre, 0.);
      l.rec->TdtversT();
    }
    PointMetriqueEssai p(G0, base(c.a2));
    for (auto& d : p.d_sig)
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= i; ++j) d.Coor(i, j) = std::numeric_limits<double>::quiet_NaN();
    const double avant = rec.epsilon_barre_t;
    EXPECT_LT(EcartTangente(l.loi, p, 9, 1.e-6), 1.e-5);
    EXPECT_EQ(rec.epsilon_barre > avant, c.plastique);
  }
}

// The same for the bar and the plane-strain law.
TEST(Prandtl_Reuss, TangenteCoherente1D2D)
{
  for (const CasTangente& c : cas_tangente)
  {
    SCOPED_TRACE(c.nom);
    {
      LoiAuPoint<Prandtl_Reuss1D> l;
      auto& rec = dynamic_cast<Prandtl_Reuss1D::SaveResulPrandtl_Reuss1D&>(*l.rec);
      if (c.a1 != 0.)
      {
        kvtest::PointMetriqueEssaiN<1> p1({{{1.}}}, {{{1. + c.a1}}});
        kvtest::DSigmaLoi(l.loi, p1);
        l.rec->TdtversT();
      }
      kvtest::PointMetriqueEssaiN<1> p({{{1.}}}, {{{1. + c.a2}}});
      p.d_sig[0].Coor(1, 1) = std::numeric_limits<double>::quiet_NaN();
      const double avant = rec.epsilon_barre_t;
      EXPECT_LT(EcartTangente(l.loi, p, 1, 1.e-6), 1.e-5) << "1D";
      EXPECT_EQ(rec.epsilon_barre > avant, c.plastique) << "1D";
    }
    {
      LoiAuPoint<Prandtl_Reuss2D_D> l;
      auto& rec = dynamic_cast<Prandtl_Reuss2D_D::SaveResulPrandtl_Reuss2D_D&>(*l.rec);
      using P2 = kvtest::PointMetriqueEssaiN<2>;
      const P2::Mat G0 = {{{1.0, 0.1}, {0.2, 0.9}}};
      auto base = [&](double a) {
        P2::Mat g = G0;
        for (int i = 0; i < 2; ++i)
        {
          g[i][0] *= 1. + a;
          g[i][1] *= 1. - 0.2 * a;
        }
        return g;
      };
      if (c.a1 != 0.)
      {
        P2 p1(G0, base(c.a1));
        kvtest::DSigmaLoi(l.loi, p1);
        l.rec->TdtversT();
      }
      P2 p(G0, base(c.a2));
      for (auto& d : p.d_sig)
        for (int i = 1; i <= 2; ++i)
          for (int j = 1; j <= i; ++j) d.Coor(i, j) = std::numeric_limits<double>::quiet_NaN();
      const double avant = rec.epsilon_barre_t;
      EXPECT_LT(EcartTangente(l.loi, p, 4, 1.e-6), 1.e-5) << "2D";
      EXPECT_EQ(rec.epsilon_barre > avant, c.plastique) << "2D";
    }
  }
}

// Plane strain against the 3D law at the same strain with eps_33 = 0, through a path of
// loading and reversal (the out-of-plane plastic strain is carried by the in-plane trace).
TEST(Prandtl_Reuss, DeformationPlaneCommeLe3D)
{
  LoiAuPoint<Prandtl_Reuss> l3;
  LoiAuPoint<Prandtl_Reuss2D_D> l2;
  l3.loi.Change_controle(1.e-6, 100);
  Point3D p3;
  using P2 = kvtest::PointMetriqueEssaiN<2>;
  P2 p2({{{1., 0.}, {0., 1.}}}, {{{1., 0.}, {0., 1.}}});
  const double chemin[] = {0.002, 0.006, 0.012, 0.008, 0.0, -0.01};
  for (double a : chemin)
  {
    SCOPED_TRACE("a= " + std::to_string(a));
    p3.Eps({{{a, 0.3 * a, 0}, {0.3 * a, -0.5 * a, 0}, {0, 0, 0}}});
    p2.epsBB.Coor(1, 1) = a;
    p2.epsBB.Coor(2, 1) = 0.3 * a;
    p2.epsBB.Coor(2, 2) = -0.5 * a;
    kvtest::SigmaLoi(l3.loi, p3, p3.sigHH);
    kvtest::SigmaLoi(l2.loi, p2, p2.sigHH);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) EXPECT_NEAR(p2.sigHH(i, j), p3.sigHH(i, j), 1.e-6 * SY0);
    l3.rec->TdtversT();
    l2.rec->TdtversT();
  }
  const auto& r3 = dynamic_cast<Prandtl_Reuss::SaveResulPrandtl_Reuss&>(*l3.rec);
  EXPECT_GT(r3.epsilon_barre_t, 0.);
  EXPECT_NEAR(dynamic_cast<Prandtl_Reuss2D_D::SaveResulPrandtl_Reuss2D_D&>(*l2.rec).epsilon_barre_t,
              r3.epsilon_barre_t, 1.e-9);
}

// The limits of the return: perfect plasticity, a single pass, the simplified tangent,
// an evaluation that turns elastic again within the increment.
TEST(Prandtl_Reuss, LimitesDuRetour)
{
  // perfect plasticity: von Mises at sigma_y within the tolerance
  {
    DonneesPR d("PRANDTL_REUSS", " E= 210000. nu= 0.3\n loi_ecrouissage COURBEPOLYNOMIALE\n debut_coef= 800. fin_coef\n");
    Prandtl_Reuss loi;
    d.Lit(loi);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi.New_et_Initialise());
    loi.IndiqueSaveResult(rec.get());
    Point3D p;
    p.Eps({{{0.01, 0.002, 0}, {0.002, -0.004, 0.001}, {0, 0.001, -0.003}}});
    kvtest::SigmaLoi(loi, p, p.sigHH);
    double s[3][3], tr = 0.;
    for (int i = 0; i < 3; ++i) tr += p.sigHH(i + 1, i + 1);
    double j2 = 0.;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
      {
        s[i][j] = p.sigHH(i + 1, j + 1) - (i == j ? tr / 3. : 0.);
        j2 += 0.5 * s[i][j] * s[i][j];
      }
    EXPECT_NEAR(std::sqrt(3. * j2), SY0, 1.e-9);
  }
  // one pass: the warning, and the point fails (no stress off the yield surface), its
  // history left at t
  {
    LoiAuPoint<Prandtl_Reuss> l;
    l.loi.Change_controle(1.e-9, 1);
    Point3D p;
    p.Eps({{{0.01, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
    bool echec = false;
    std::string s = kvtest::CaptureCout([&] {
      try
      {
        kvtest::SigmaLoi(l.loi, p, p.sigHH);
      }
      catch (ErrNonConvergence_loiDeComportement&)
      {
        echec = true;
      }
    });
    EXPECT_TRUE(echec);
    EXPECT_NE(s.find("\n attention non convergence sur la plasticité "), std::string::npos) << s;
    auto& rec = dynamic_cast<Prandtl_Reuss::SaveResulPrandtl_Reuss&>(*l.rec);
    EXPECT_EQ(rec.epsilon_barre, 0.);
    EXPECT_EQ(rec.def_plasBB(1, 1), 0.);
  }
  // simplified tangent: elastic whatever the stress
  {
    LoiAuPoint<Prandtl_Reuss> l;
    l.loi.Modif_comp_tangent_simplifie(true);
    Point3D p;
    p.Eps({{{0.05, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
    kvtest::SigmaLoi(l.loi, p, p.sigHH);
    const double lambda = E_PR * NU_PR / ((1. + NU_PR) * (1. - 2. * NU_PR));
    EXPECT_NEAR(p.sigHH(2, 2), lambda * 0.05, 1.e-9);
  }
  // a plastic evaluation then an elastic one in the same increment: the values at t+dt
  // are those of t again
  {
    LoiAuPoint<Prandtl_Reuss> l;
    auto& rec = dynamic_cast<Prandtl_Reuss::SaveResulPrandtl_Reuss&>(*l.rec);
    Point3D p;
    p.Eps({{{0.01, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
    kvtest::SigmaLoi(l.loi, p, p.sigHH);
    ASSERT_GT(rec.epsilon_barre, 0.);
    p.Eps({{{0.001, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
    kvtest::SigmaLoi(l.loi, p, p.sigHH);
    EXPECT_EQ(rec.epsilon_barre, 0.);
    EXPECT_EQ(rec.def_plasBB(1, 1), 0.);
  }
}

// Energies: the elastic energy of the final state and the plastic dissipation added to the
// one at t.
TEST(Prandtl_Reuss, Energies)
{
  LoiAuPoint<Prandtl_Reuss1D> l;
  kvtest::PointMetriqueEssaiN<1> p({{{1.}}}, {{{1.}}});
  p.epsBB.Coor(1, 1) = 0.01;
  EnergieMeca e, e_t(1., 2., 3.);
  double K = 0., G = 0.;
  kvtest::SigmaLoi(l.loi, p, p.sigHH, e, K, G, e_t);
  Uniaxial u;
  u.Pas(0.01);
  EXPECT_NEAR(e.EnergieElastique(), 0.5 * u.sig * u.sig / E_PR, 1.e-9);
  EXPECT_NEAR(e.DissipationPlastique(), 2. + u.sig * u.ep, 1.e-9);
  EXPECT_EQ(e.DissipationVisqueuse(), 0.);
  EXPECT_NEAR(K, E_PR / (3. * (1. - 2. * NU_PR)), 1.e-9);
  EXPECT_NEAR(G, E_PR / (2. * (1. + NU_PR)), 1.e-9);
}

// Orderly stops: wrong dimensions, the size of the variation table, the operations the
// family does not provide.
TEST(Prandtl_Reuss, Arrets)
{
  LoiAuPoint<Prandtl_Reuss> l3;
  LoiAuPoint<Prandtl_Reuss1D> l1;
  LoiAuPoint<Prandtl_Reuss2D_D> l2;
  Point3D p3;
  kvtest::PointMetriqueEssaiN<1> p1({{{1.}}}, {{{1.}}});
  kvtest::PointMetriqueEssaiN<2> p2({{{1., 0.}, {0., 1.}}}, {{{1., 0.}, {0., 1.}}});
  KV_EXPECT_STOP(kvtest::SigmaLoi(l3.loi, p1, p1.sigHH), "\nErreur : la dimension devrait etre 3 !\n Prandtl_Reuss::Calcul_SigmaHH\n");
  KV_EXPECT_STOP(kvtest::DSigmaLoi(l3.loi, p2), "\nErreur : la dimension devrait etre 3 !\n Prandtl_Reuss::Calcul_DsigmaHH_tdt\n");
  KV_EXPECT_STOP(kvtest::DSigmaLoi(l1.loi, p3), "\nErreur : la dimension devrait etre 1 !\n Prandtl_Reuss1D::Calcul_DsigmaHH_tdt\n");
  KV_EXPECT_STOP(kvtest::SigmaLoi(l2.loi, p3, p3.sigHH), "\nErreur : la dimension devrait etre 2 !\n Prandtl_Reuss2D_D::Calcul_SigmaHH\n");
  DdlElement autre(2, 3);
  std::swap(p3.ddl, autre);
  KV_EXPECT_STOP(kvtest::DSigmaLoi(l3.loi, p3), "\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n Prandtl_Reuss::Calcul_DsigmaHH_tdt\n");
  KV_EXPECT_STOP(kvtest::SigmaLoi(l3.loi, p3, p3.sigHH), "\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n Prandtl_Reuss::Calcul_SigmaHH\n");
  KV_EXPECT_STOP(l1.loi.HsurH0(l1.rec.get()), "\n Prandtl_Reuss1D::HsurH0(.. , methode non implante pour l'instant ");
  EXPECT_EQ(l3.loi.HsurH0(l3.rec.get()), ConstMath::tresgrand);
  EXPECT_EQ(l2.loi.HsurH0(l2.rec.get()), 0.);
  Tenseur3HHHH D;
  KV_EXPECT_STOP(kvtest::DSigmaDepsLoi(l3.loi, p3, p3.sigHH, D), "\n methode  Loi_comp_abstraite::Calcul_dsigma_deps (...");
}

// The equivalent moduli the elements take for their critical step: E and the elastic bulk
// modulus, the latter known for the 3D and the 1D laws alike.
TEST(Prandtl_Reuss, ModulesEquivalents)
{
  LoiAuPoint<Prandtl_Reuss> l3;
  LoiAuPoint<Prandtl_Reuss1D> l1;
  kvtest::DeformationVide def;
  for (Prandtl_Reuss_commun* loi : {static_cast<Prandtl_Reuss_commun*>(&l3.loi), static_cast<Prandtl_Reuss_commun*>(&l1.loi)})
  {
    const double E = loi->Young(), nu = loi->Poisson();
    ASSERT_GT(E, 0.);
    EXPECT_EQ(loi->Module_young_equivalent(TEMPS_tdt, def, nullptr), E);
    EXPECT_NEAR(loi->Module_compressibilite_equivalent(TEMPS_tdt, def, nullptr), E / (3. * (1. - 2. * nu)), 1e-12 * E);
    EXPECT_TRUE(loi->Compressibilite_equivalente_connue());
  }
}
