// The framework of the W-potential laws through a law of closed-form potential: the reduced
// invariants and their derivatives, the closed forms of the four paths for any W(J1, J2)
// plus a volumetric potential, both tangents against central differences (with and without
// the stiffening term), the volumetric and stiffening pieces, the numeric guard.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "LoiWEssai.h"
#include "PointHyperEssai.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"

namespace {

using kvtest::Mat3;

// Invariants computed by the law at the point (convected form).
void Cinematique1W(LoiWEssai& loi, PointHyper& p, bool var2)
{
  if (var2)
    loi.Invariants_et_var2(p.gijBB_0, p.gijHH_0, p.gijBB, p.gijHH, p.jacobien_0, p.jacobien);
  else
    loi.Invariants_et_var1(p.gijBB_0, p.gijHH_0, p.gijBB, p.gijHH, p.jacobien_0, p.jacobien);
}

TEST(HyperWCinematique, EtatNonDeformeEtDilatationPure)
{
  LoiWEssai loi;
  {
    PointHyper p(I3h, I3h);
    Cinematique1W(loi, p, true);
    EXPECT_DOUBLE_EQ(loi.Jr(1), 3.);
    EXPECT_DOUBLE_EQ(loi.Jr(2), 3.);
    EXPECT_DOUBLE_EQ(loi.Jr(3), 1.);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
      {
        EXPECT_NEAR(loi.D_J_r(1, i, j), 0., 1e-15);
        EXPECT_NEAR(loi.D_J_r(2, i, j), 0., 1e-15);
        EXPECT_DOUBLE_EQ(loi.D_J_r(3, i, j), i == j ? 2. : 0.);
      }
    // d2J_r(3) = 4 III_B (g(x)g - S(g,g)) with g = I
    EXPECT_DOUBLE_EQ(loi.D2_J_r(3, 1, 1, 1, 1), 0.);
    EXPECT_DOUBLE_EQ(loi.D2_J_r(3, 1, 1, 2, 2), 4.);
    EXPECT_DOUBLE_EQ(loi.D2_J_r(3, 1, 2, 1, 2), -2.);
  }
  for (double V : {0.7, 1.1, 1.6})
  {
    PointHyper p(G_biais, GradientH(dilatation, V));
    Cinematique1W(loi, p, false);
    EXPECT_NEAR(loi.Jr(1), 3., 1e-13) << V;
    EXPECT_NEAR(loi.Jr(2), 3., 1e-13) << V;
    EXPECT_NEAR(loi.Jr(3), V * V, 1e-13) << V;
    EXPECT_NEAR(loi.Volume_relatif(), V, 1e-14) << V;
  }
}

TEST(HyperWCinematique, VolumeQuasiNulBorneAvecMessage)
{
  LoiWEssai loi;
  PointHyper p(I3h, GradientH(dilatation, 1e-6));
  loi.Met_affichage(1);
  const std::string s = kvtest::CaptureCout([&] { Cinematique1W(loi, p, false); });
  EXPECT_NE(s.find("le volume final sur volume initial est quasi-nulle ! III_B="), std::string::npos) << s;
  EXPECT_DOUBLE_EQ(loi.Jr(3), ConstMath::petit);
  EXPECT_NEAR(loi.Volume_relatif(), 1e-6, 1e-18);
}

// W1, W2 at the reduced invariants of F, the law's closed form.
struct DeriveesChemin
{
  double W1, W2;
};
DeriveesChemin DeriveesEn(const LoiWEssai& loi, double J1, double J2)
{
  return {loi.W1(J1 - 3., J2 - 3.), loi.W2(J1 - 3., J2 - 3.)};
}

// The Cartesian closed form of the table for path c at t.
Mat3 FormeFermeeW(const LoiWEssai& loi, CheminH c, double t)
{
  Mat3 s{};
  switch (c)
  {
    case uniaxial:
    {
      const DeriveesChemin d = DeriveesEn(loi, t * t + 2. / t, 2. * t + 1. / (t * t));
      s[0][0] = 4. / 3. * (t * t - 1. / t) * (d.W1 + d.W2 / t);
      s[1][1] = s[2][2] = -s[0][0] / 2.;
      break;
    }
    case equibiaxial:
    {
      const DeriveesChemin d = DeriveesEn(loi, 2. * t * t + std::pow(t, -4.), std::pow(t, 4.) + 2. / (t * t));
      s[0][0] = s[1][1] = 2. / 3. * (t * t - std::pow(t, -4.)) * (d.W1 + t * t * d.W2);
      s[2][2] = -2. * s[0][0];
      break;
    }
    case cisaillement:
    {
      const DeriveesChemin d = DeriveesEn(loi, 3. + t * t, 3. + t * t);
      s[0][1] = s[1][0] = 2. * t * (d.W1 + d.W2);
      s[0][0] = 2. / 3. * t * t * (2. * d.W1 + d.W2);
      s[1][1] = -2. / 3. * t * t * (d.W1 + 2. * d.W2);
      s[2][2] = 2. / 3. * t * t * (d.W2 - d.W1);
      break;
    }
    case dilatation:
    {
      const Hyper_W_gene_3D::PotVolumique v = Hyper_W_gene_3D::Potentiel_volumique(loi.type_potvol, loi.K, t);
      // dW_v/dV = 2 V W_v_J3
      s[0][0] = s[1][1] = s[2][2] = 2. * t * v.W_v_J3;
      break;
    }
  }
  return s;
}

TEST(HyperWContraintes, FormesFermeesDesQuatreChemins)
{
  LoiWEssai loi;
  loi.c3 = 0.03;
  loi.c4 = -0.02;
  loi.c5 = 0.011;
  const struct
  {
    CheminH c;
    double t;
  } cas[] = {{uniaxial, 1.2}, {uniaxial, 0.8}, {equibiaxial, 1.2}, {cisaillement, 0.3}, {dilatation, 1.1},
             {dilatation, 0.85}};
  for (const Mat3* G : {&I3h, &G_biais})
    for (const auto& k : cas)
      for (int type : {1, 2, 3, 4})
      {
        loi.type_potvol = type;
        Mat3 attendu = FormeFermeeW(loi, k.c, k.t);
        // at J = 1 the volumetric part adds 2 W_v_J3 = K/2 for type 2 only
        if (k.c != dilatation && type == 2)
          for (int i = 0; i < 3; ++i)
            attendu[i][i] += loi.K / 2.;
        PointHyper p(*G, GradientH(k.c, k.t));
        Tenseur3HH sig;
        SigmaH(loi, p, sig);
        const double ref = std::max(1., NormeMax(attendu));
        EXPECT_LT(EcartMax(p.Cartesien(sig), attendu) / ref, 1e-12)
            << NomChemin(k.c) << " " << k.t << " type " << type << (G == &I3h ? "" : " base biaise");
        Tenseur3HH sig_o;
        Tenseur3HHHH D;
        DSigmaDepsH(loi, p, true, sig_o, D);
        EXPECT_LT(EcartMax(VersMat(sig_o), attendu) / ref, 1e-12)
            << NomChemin(k.c) << " " << k.t << " type " << type << " orthonormee";
      }
}

TEST(HyperWContraintes, PotentielsVolumiquesEtModuleSecant)
{
  // dW_v/dV of each type, and K_s = (dW_v/dV) / ln V
  const double K = 100.;
  for (double V : {0.8, 1.1, 1.7})
  {
    const double L = std::log(V);
    const double dWdV[] = {K * L / (V * V), K / 2., K * L / V, K * (V - 1.)};
    for (int type = 1; type <= 4; ++type)
    {
      const Hyper_W_gene_3D::PotVolumique v = Hyper_W_gene_3D::Potentiel_volumique(type, K, V);
      EXPECT_NEAR(2. * V * v.W_v_J3, dWdV[type - 1], 1e-12) << type << " " << V;
      EXPECT_NEAR(v.K_s, dWdV[type - 1] / L, 1e-10) << type << " " << V;
      // W_v_J3 and W_v_J3J3 are the derivatives of W_v in J3 = V^2
      const double h = 1e-6;
      const double Vp = std::sqrt(V * V + h), Vm = std::sqrt(V * V - h);
      const auto p = Hyper_W_gene_3D::Potentiel_volumique(type, K, Vp);
      const auto m = Hyper_W_gene_3D::Potentiel_volumique(type, K, Vm);
      EXPECT_NEAR((p.W_v - m.W_v) / (2. * h), v.W_v_J3, 1e-6) << type << " " << V;
      EXPECT_NEAR((p.W_v_J3 - m.W_v_J3) / (2. * h), v.W_v_J3J3, 1e-6) << type << " " << V;
    }
  }
  // near V = 1: type 4 tends to K, type 2 at V = 1 exactly reports K
  EXPECT_NEAR(Hyper_W_gene_3D::Potentiel_volumique(4, K, 1. + 1e-12).K_s, K, 1e-6);
  EXPECT_DOUBLE_EQ(Hyper_W_gene_3D::Potentiel_volumique(2, K, 1.).K_s, K);
  EXPECT_DOUBLE_EQ(Hyper_W_gene_3D::Potentiel_volumique(1, K, 1.).K_s, K);
  EXPECT_DOUBLE_EQ(Hyper_W_gene_3D::Potentiel_volumique(1, K, 1.).W_v_J3J3, K / 4.);
}

TEST(HyperWContraintes, TermeDeCourbure)
{
  const double a = 3.5, r = 1.24, V = 1.05;
  const double A = std::pow(a, 2. * r);
  const double J1 = 3.4, x = J1 - 3.;
  const Hyper_W_gene_3D::PotCourbure c = Hyper_W_gene_3D::Potentiel_courbure(a, r, J1, V);
  EXPECT_NEAR(c.W_c, std::pow(x, 2. * r + 1.) / ((2. * r + 1.) * A * V), 1e-15);
  // the derivatives are those of W_c in J1 and J3 = V^2
  const double h = 1e-6;
  auto Wc = [&](double j1, double j3) { return Hyper_W_gene_3D::Potentiel_courbure(a, r, j1, std::sqrt(j3)); };
  EXPECT_NEAR((Wc(J1 + h, V * V).W_c - Wc(J1 - h, V * V).W_c) / (2. * h), c.W_c_J1, 1e-8);
  EXPECT_NEAR((Wc(J1, V * V + h).W_c - Wc(J1, V * V - h).W_c) / (2. * h), c.W_c_J3, 1e-8);
  EXPECT_NEAR((Wc(J1 + h, V * V).W_c_J1 - Wc(J1 - h, V * V).W_c_J1) / (2. * h), c.W_c_J1_2, 1e-7);
  EXPECT_NEAR((Wc(J1, V * V + h).W_c_J3 - Wc(J1, V * V - h).W_c_J3) / (2. * h), c.W_c_J3_2, 1e-7);
  EXPECT_NEAR((Wc(J1, V * V + h).W_c_J1 - Wc(J1, V * V - h).W_c_J1) / (2. * h), c.W_c_J1_J3, 1e-7);
  EXPECT_NEAR(c.dK_s, 2. * V * c.W_c_J3 / std::log(V), 1e-12);
  // J_r(1) - 3 rounded slightly negative counts as 0: every value finite and zero
  for (double j1 : {3., 3. - 1e-15})
  {
    const Hyper_W_gene_3D::PotCourbure z = Hyper_W_gene_3D::Potentiel_courbure(a, r, j1, 1.);
    for (double v : {z.W_c, z.W_c_J1, z.W_c_J3, z.W_c_J1_2, z.W_c_J3_2, z.W_c_J1_J3, z.dK_s})
    {
      EXPECT_TRUE(std::isfinite(v)) << j1;
      EXPECT_EQ(v, 0.) << j1;
    }
  }
}

// States of the tangent tests: path, parameter, base.
struct EtatW
{
  CheminH c;
  double t;
  const Mat3* G;
};
const EtatW etats_w[] = {{uniaxial, 1.3, &I3h},    {equibiaxial, 0.9, &G_biais}, {cisaillement, 0.4, &G_biais},
                         {dilatation, 0.8, &I3h}, {dilatation, 1.2, &G_biais}};

// A general gradient, not on a path.
const Mat3 F_general = {{{1.15, 0.12, -0.05}, {0.03, 0.92, 0.1}, {-0.08, 0.06, 1.07}}};

TEST(HyperWTangentes, DifferencesCentrees)
{
  for (bool courbure : {false, true})
    for (int type : {1, 2, 3, 4})
    {
      LoiWEssai loi;
      loi.c3 = 0.03;
      loi.c4 = -0.02;
      loi.c5 = 0.011;
      loi.type_potvol = type;
      loi.avec_courbure = courbure;
      auto verifie = [&](PointHyper& p, const std::string& quoi) {
        const std::string nom = quoi + " type " + std::to_string(type) + (courbure ? " courbure" : "");
        EXPECT_LT(EcartTangenteDdl(loi, p, 1e-6), 1e-7) << nom;
        EXPECT_LT(EcartTangenteEps(loi, p, false, 1e-6), 1e-7) << nom << " naturelle";
        EXPECT_LT(EcartTangenteEps(loi, p, true, 1e-6), 1e-7) << nom << " orthonormee";
      };
      for (const EtatW& e : etats_w)
      {
        PointHyper p(*e.G, GradientH(e.c, e.t));
        verifie(p, std::string(NomChemin(e.c)) + " " + std::to_string(e.t));
      }
      PointHyper p(G_biais, F_general);
      verifie(p, "general");
    }
}

TEST(HyperWContraintes, EnergieModulesEtAppelsDesParametres)
{
  LoiWEssai loi;
  PointHyper p(G_biais, GradientH(dilatation, 1.1));
  Tenseur3HH sig;
  const ResHyper r = SigmaH(loi, p, sig);
  const Hyper_W_gene_3D::PotVolumique v = Hyper_W_gene_3D::Potentiel_volumique(1, loi.K, 1.1);
  EXPECT_NEAR(r.energ.EnergieElastique(), v.W_v / 1.1, 1e-12);
  EXPECT_NEAR(r.K, v.K_s, 1e-12);
  EXPECT_EQ(r.G, 0.);
  DSigmaH(loi, p);
  EXPECT_EQ(loi.nb_appels_parametres, 2);
  // the three operations give one stress
  Tenseur3HH sig_n;
  Tenseur3HHHH D;
  DSigmaDepsH(loi, p, false, sig_n, D);
  EXPECT_LT(EcartMax(VersMat(sig_n), VersMat(sig)), 1e-13);
  EXPECT_LT(EcartMax(VersMat(p.sigHH), VersMat(sig)), 1e-13);
}

TEST(HyperWGarde, VolumeNegatifOuNonFini)
{
  LoiWEssai loi;
  PointHyper p(I3h, GradientH(uniaxial, 1.2));
  Tenseur3HH sig;
  p.jacobien = -p.jacobien;
  KV_EXPECT_EXCEPTION(SigmaH(loi, p, sig), ErrNonConvergence_loiDeComportement, "devrait etre strictement positif");
  p.jacobien = std::nan("");
  KV_EXPECT_EXCEPTION(DSigmaH(loi, p), ErrNonConvergence_loiDeComportement, "le rapport de volume V=");
  // a coefficient that makes the potential not finite
  PointHyper q(I3h, GradientH(uniaxial, 1.2));
  loi.c1 = std::nan("");
  KV_EXPECT_EXCEPTION(SigmaH(loi, q, sig), ErrNonConvergence_loiDeComportement,
                      "le potentiel ou une de ses derivees n'est pas un nombre fini");
  // an orthonormal strain with I - 2 eps not positive
  LoiWEssai loi2;
  Tenseur3HHHH D;
  Mat3 e{};
  e[0][0] = 0.6;
  KV_EXPECT_EXCEPTION(DSigmaDepsOrthoH(loi2, q, e, sig, D), ErrNonConvergence_loiDeComportement,
                      "non definie positive");
}

}  // namespace
