// Stress and tangents of the invariant family with a law whose potential is known in
// closed form: the Cartesian Cauchy stress along the four paths, in a Cartesian and in a
// skew natural base, against sigma = a0 I + a1 e + a2 e^2 and against the derivative of
// the energy (1/J) dPsi/dF F^T; both tangents against central differences on both
// branches of the small-deviator switch.

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HyperEssai.h"
#include "KvTestSupport.h"
#include "frame/ParaGlob.h"
#include "laws/hyperelastic_invariants/SaveResulHyperD.h"
#include "LoiHyperEssai.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

struct CasChemin
{
  CheminH chemin;
  double t;
};
const CasChemin cas_chemins_hy[] = {{uniaxial, 1.2}, {equibiaxial, 1.2}, {cisaillement, 0.3}, {dilatation, 1.1},
                                 {uniaxial, 0.85}, {cisaillement, -0.2}};

// Psi(F) = V w(V, Q, c) computed from F alone (e, Q = |dev e|, c = 3 sqrt(6) det(dev e)/Q^3).
double PsiF_hy(const LoiHyperEssai& loi, const Mat3& F)
{
  const double V = Det3H(F);
  const Mat3 e = AlmansiH(F);
  const double I = e[0][0] + e[1][1] + e[2][2];
  Mat3 d = e;
  for (int p = 0; p < 3; ++p) d[p][p] -= I / 3.;
  double q2 = 0.;
  for (int p = 0; p < 3; ++p)
    for (int q = 0; q < 3; ++q) q2 += d[p][q] * d[q][p];
  const double Q = std::sqrt(q2);
  const double c = Q > 1e-6 ? 3. * std::sqrt(6.) * Det3H(d) / (Q * Q * Q) : 0.;
  return V * loi.W(V, Q, c);
}

// (1/J) dPsi/dF F^T by central differences.
Mat3 CauchyEnergie(const LoiHyperEssai& loi, const Mat3& F)
{
  const double h = 1e-6;
  Mat3 P;
  for (int p = 0; p < 3; ++p)
    for (int q = 0; q < 3; ++q)
    {
      Mat3 Fp = F, Fm = F;
      Fp[p][q] += h;
      Fm[p][q] -= h;
      P[p][q] = (PsiF_hy(loi, Fp) - PsiF_hy(loi, Fm)) / (2. * h);
    }
  const Mat3 s = kvtest::Produit3(P, kvtest::Transpose3(F));
  Mat3 r;
  for (int p = 0; p < 3; ++p)
    for (int q = 0; q < 3; ++q) r[p][q] = s[p][q] / Det3H(F);
  return r;
}

// The closed form from the law's w: a0 = w + V w_V - (w_Q/Q) Ieps/3, a1 = (w_Q/Q)(1 + 2 Ieps/3),
// a2 = -2 w_Q/Q.
Mat3 CauchyFermee(const LoiHyperEssai& loi, const Mat3& F)
{
  const double V = Det3H(F);
  const Mat3 e = AlmansiH(F);
  const double I = e[0][0] + e[1][1] + e[2][2];
  Mat3 d = e;
  for (int p = 0; p < 3; ++p) d[p][p] -= I / 3.;
  double q2 = 0.;
  for (int p = 0; p < 3; ++p)
    for (int q = 0; q < 3; ++q) q2 += d[p][q] * d[q][p];
  const double Q = std::sqrt(q2);
  const double wQ_Q = Q > 0. ? loi.WQ(V, Q, 0.) / Q : 2. * loi.mu * (1. + loi.gam * (V - 1.));
  return FormeFermee(e, loi.W(V, Q, 0.) + V * loi.WV(V, Q) - wQ_Q * I / 3., wQ_Q * (1. + 2. * I / 3.), -2. * wQ_Q);
}

struct BaseHy
{
  const char* nom;
  const Mat3* G;
};
const BaseHy bases_hy[] = {{"cartesienne", &I3h}, {"biaise", &G_biais}};

}  // namespace

// The three operations give the closed form of the family, in both bases, along the paths.
TEST(Hyper3DContraintes, FormeFermeeSurLesQuatreChemins)
{
  LoiHyperEssai loi;
  for (const BaseHy& b : bases_hy)
    for (const CasChemin& c : cas_chemins_hy)
    {
      SCOPED_TRACE(std::string(b.nom) + " " + NomChemin(c.chemin) + " " + std::to_string(c.t));
      const Mat3 F = GradientH(c.chemin, c.t);
      const Mat3 attendu = CauchyFermee(loi, F);
      const double tol = 1e-9 * NormeMax(attendu) + 1e-9;
      PointHyper p(*b.G, F);
      Tenseur3HH sig;
      const ResHyper r = SigmaH(loi, p, sig);
      EXPECT_LT(EcartMax(p.Cartesien(sig), attendu), tol);
      EXPECT_DOUBLE_EQ(r.K, loi.kv);
      EXPECT_EQ(r.G, -7.);  // the shear modulus is not written
      DSigmaH(loi, p);
      EXPECT_LT(EcartMax(p.Cartesien(p.sigHH), attendu), tol);
      Tenseur3HH s2;
      Tenseur3HHHH D;
      DSigmaDepsH(loi, p, false, s2, D);
      EXPECT_LT(EcartMax(p.Cartesien(s2), attendu), tol);
      // in the absolute frame the stress comes out in Cartesian components
      Tenseur3HH s3;
      DSigmaDepsH(loi, p, true, s3, D);
      EXPECT_LT(EcartMax(VersMat(s3), attendu), tol);
      // the energy of the point is w
      EXPECT_NEAR(r.energ.EnergieElastique(), PsiF_hy(loi, F) / Det3H(F), 1e-9 * (1. + std::fabs(r.energ.EnergieElastique())));
    }
}

// With or without phase, the stress is the derivative of the energy per current volume.
TEST(Hyper3DContraintes, DeriveeDeLEnergie)
{
  for (bool phase : {false, true})
  {
    LoiHyperEssai loi(phase);
    for (const BaseHy& b : bases_hy)
      for (const CasChemin& c : cas_chemins_hy)
      {
        SCOPED_TRACE(std::string(phase ? "phase " : "") + b.nom + " " + NomChemin(c.chemin));
        const Mat3 F = GradientH(c.chemin, c.t);
        const Mat3 attendu = CauchyEnergie(loi, F);
        const double tol = 1e-6 * NormeMax(attendu) + 1e-6;
        PointHyper p(*b.G, F);
        Tenseur3HH sig;
        SigmaH(loi, p, sig);
        EXPECT_LT(EcartMax(p.Cartesien(sig), attendu), tol);
        DSigmaH(loi, p);
        EXPECT_LT(EcartMax(p.Cartesien(p.sigHH), attendu), tol);
        Tenseur3HHHH D;
        DSigmaDepsH(loi, p, false, sig, D);
        EXPECT_LT(EcartMax(p.Cartesien(sig), attendu), tol);
      }
  }
}

// Both tangents (per degree of freedom, and with respect to the strain in the natural
// and in the absolute frame) against central differences of the stress, with and
// without phase, on both branches of the small-deviator switch.
TEST(Hyper3DContraintes, TangentesParDifferencesCentrees)
{
  struct CasT
  {
    const char* nom;
    CheminH chemin;
    double t;
    double h;
  };
  // a dilatation has bIIb = 0 (small-deviator branch); the others are regular
  const CasT cas[] = {{"uniaxial", uniaxial, 1.2, 1e-6},       {"equibiaxial", equibiaxial, 0.9, 1e-6},
                      {"cisaillement", cisaillement, 0.3, 1e-6}, {"dilatation", dilatation, 1.1, 1e-6},
                      {"uniaxial faible", uniaxial, 1.02, 1e-7}};
  for (bool phase : {false, true})
    for (const BaseHy& b : bases_hy)
      for (const CasT& c : cas)
      {
        SCOPED_TRACE(std::string(phase ? "phase " : "") + b.nom + " " + c.nom);
        LoiHyperEssai loi(phase);
        PointHyper p(*b.G, GradientH(c.chemin, c.t));
        EXPECT_LT(EcartTangenteDdl(loi, p, c.h), 1e-5);
        EXPECT_LT(EcartTangenteEps(loi, p, false, c.h), 1e-5);
        EXPECT_LT(EcartTangenteEps(loi, p, true, c.h), 1e-5);
      }
}

// The logarithmic strain of a point stretched along its axes (G = I): L_i^i g_ii with
// L_i^i = ln lambda_i, and its variations along the stretches (dofs 1, 5, 9).
void Logarithmique_sur_axes_hy(PointHyper& p)
{
  for (int a = 1; a <= 3; ++a)
  {
    const double l = std::sqrt(p.gijBB(a, a));
    p.epsBB.Coor(a, a) = l * l * std::log(l);
    const int r = 4 * (a - 1);
    p.d_eps[r].Inita(0.);
    p.d_eps[r].Coor(a, a) = l * (1. + 2. * std::log(l));
  }
}

// Under the logarithmic measure the strain does not vary as half the metric: the stress's
// variations along the stretches against central differences with the point's own
// logarithmic strain, the law without phase. (The invariants took half the metric's
// variation for the strain's.)
TEST(Hyper3DContraintes, TangenteMesureLogarithmiqueParDifferencesCentrees)
{
  const double etirements[][3] = {{1.2, 0.9, 1.1}, {0.8, 1.3, 1.05}, {1.5, 0.85, 0.85}};
  for (bool phase : {false, true})
  for (const auto& e : etirements)
  {
    SCOPED_TRACE(testing::Message() << (phase ? "phase " : "") << e[0] << " " << e[1] << " " << e[2]);
    LoiHyperEssai loi(phase);
    loi.Impose_mesure(DEFORMATION_LOGARITHMIQUE);
    const Mat3 F = {{{e[0], 0, 0}, {0, e[1], 0}, {0, 0, e[2]}}};
    PointHyper p(I3h, F);
    Logarithmique_sur_axes_hy(p);
    DSigmaH(loi, p);
    double echelle = 0.;
    const double h = 1e-6;
    Mat3 diff[3];
    const int ddl[3] = {1, 5, 9};
    for (int k = 0; k < 3; ++k)
    {
      PointHyper plus(I3h, F), moins(I3h, F);
      plus.Bouge(ddl[k], h);
      moins.Bouge(ddl[k], -h);
      Logarithmique_sur_axes_hy(plus);
      Logarithmique_sur_axes_hy(moins);
      Tenseur3HH sp, sm;
      SigmaH(loi, plus, sp);
      SigmaH(loi, moins, sm);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) diff[k][i][j] = (sp(i + 1, j + 1) - sm(i + 1, j + 1)) / (2. * h);
      echelle = std::max(echelle, NormeMax(diff[k]));
    }
    // the differences' error, of h^2 on the largest variation
    for (int k = 0; k < 3; ++k)
      EXPECT_LT(EcartMax(VersMat(*p.d_sigHH(ddl[k])), diff[k]), 1e-6 * echelle) << " ddl " << ddl[k];
  }
}

// Under the logarithmic measure the phase is that of the logarithmic strain's deviator,
// cos3phi = 3 sqrt(6) det(dev L) / |dev L|^3 with L = ln lambda along the axes (det(I - 2 L)
// is not 1 / V^2 there: the Almansi form of bIIIb gave -9 at the first row, bounded to -1);
// the stretches' rows give a uniaxial extension (1), a uniaxial compression (-1) and a
// general state. Almansi keeps its form of V, the same determinant there.
TEST(Hyper3DContraintes, PhaseDeLaMesureLogarithmique)
{
  const double etirements[][3] = {{1.2, 0.9, 1.1}, {1.5, 0.85, 0.85}, {0.7, 1.1, 1.1}};
  for (const auto& e : etirements)
  {
    SCOPED_TRACE(testing::Message() << e[0] << " " << e[1] << " " << e[2]);
    LoiHyperEssai loi(true);
    loi.Impose_mesure(DEFORMATION_LOGARITHMIQUE);
    const Mat3 F = {{{e[0], 0, 0}, {0, e[1], 0}, {0, 0, e[2]}}};
    PointHyper p(I3h, F);
    Logarithmique_sur_axes_hy(p);
    HyperD::Invariant inv;
    Tenseur3BH epsBH;
    loi.Invariants(p.epsBB, p.gijBB, p.gijHH, p.jacobien_0, p.jacobien, inv, epsBH);
    const double tr = (std::log(e[0]) + std::log(e[1]) + std::log(e[2])) / 3.;
    double d[3], q2 = 0.;
    for (int a = 0; a < 3; ++a)
    {
      d[a] = std::log(e[a]) - tr;
      q2 += d[a] * d[a];
    }
    const double attendu = 3. * std::sqrt(6.) * d[0] * d[1] * d[2] / (q2 * std::sqrt(q2));
    // the rounding of the products of strains of order 0.1, amplified by 1/Q^3 ~ 1e3
    EXPECT_NEAR(loi.InvariantSpecif(inv).cos3phi, attendu, 1e-12);
    EXPECT_NEAR(inv.bIIIb, d[0] * d[1] * d[2], 1e-15);
  }
}

// In an orthonormal frame the strain tangent reads the strain and the Jacobians only: the
// metric and the base of the record may be anything, the stress and the tangent are the
// same, and the stress is the element's in Cartesian components.
TEST(Hyper3DContraintes, FormeOrthonormeeSansLaMetrique)
{
  for (bool phase : {false, true})
    for (const BaseHy& b : bases_hy)
      for (const CasChemin& c : cas_chemins_hy)
      {
        SCOPED_TRACE(std::string(phase ? "phase " : "") + b.nom + " " + NomChemin(c.chemin));
        LoiHyperEssai loi(phase);
        PointHyper p(*b.G, GradientH(c.chemin, c.t));
        Tenseur3HH s1, s2, se;
        Tenseur3HHHH D1, D2;
        DSigmaDepsH(loi, p, true, s1, D1);
        SigmaH(loi, p, se);
        EXPECT_LT(EcartMax(VersMat(s1), p.Cartesien(se)), 1e-12 * NormeMax(p.Cartesien(se)) + 1e-12);
        // another point's metric and base in the record
        PointHyper autre(G_biais, GradientH(cisaillement, 0.7));
        p.ex_umat.gijBB_tdt = &autre.gijBB;
        p.ex_umat.gijHH_tdt = &autre.gijHH;
        p.ex_umat.giB_tdt = &autre.giB;
        DSigmaDepsH(loi, p, true, s2, D2);
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j)
          {
            EXPECT_EQ(s2(i, j), s1(i, j));
            for (int k = 1; k <= 3; ++k)
              for (int l = 1; l <= 3; ++l) EXPECT_EQ(D2(i, j, k, l), D1(i, j, k, l));
          }
      }
}

// Small-deviator branch: with a threshold raised above the point's bIIb, the derivatives in
// bIIb are finite differences of step limite_inf_bIIb; the stress stays that of the
// closed form to the order of the step and the tangents still match central differences
// taken well inside the branch.
TEST(Hyper3DContraintes, BrancheDuPetitDeviateur)
{
  struct CasB
  {
    CheminH chemin;
    double t;
  };
  const CasB cas[] = {{cisaillement, 1e-3}, {uniaxial, 1.0005}, {dilatation, 1.05}};
  for (bool phase : {false, true})
    for (const CasB& c : cas)
    {
      SCOPED_TRACE(std::string(phase ? "phase " : "") + NomChemin(c.chemin));
      LoiHyperEssai loi(phase);
      std::istringstream reprise(" sans_regularisation  limite_inf_Qeps= 0.01 limite_inf_bIIb= 1e-5 ");
      loi.Lecture_para_specifiques(reprise, 1);
      const Mat3 F = GradientH(c.chemin, c.t);
      PointHyper p(G_biais, F);
      Tenseur3HH sig;
      SigmaH(loi, p, sig);
      const Mat3 attendu = CauchyEnergie(loi, F);
      // one-sided differences of step 1e-5 in bIIb
      EXPECT_LT(EcartMax(p.Cartesien(sig), attendu), 1e-2 * NormeMax(attendu) + 10.);
      EXPECT_LT(EcartTangenteDdl(loi, p, 1e-8), 1e-4);
      EXPECT_LT(EcartTangenteEps(loi, p, false, 1e-8), 1e-4);
      EXPECT_LT(EcartTangenteEps(loi, p, true, 1e-8), 1e-4);
    }
}

// At rest the potential and its derivatives vanish: no stress, no energy, on the
// small-deviator branch.
TEST(Hyper3DContraintes, EtatDeReference)
{
  for (bool phase : {false, true})
  {
    LoiHyperEssai loi(phase);
    PointHyper p(G_biais, I3h);
    Tenseur3HH sig;
    const ResHyper r = SigmaH(loi, p, sig);
    EXPECT_LT(NormeMax(p.Cartesien(sig)), 1e-12);
    EXPECT_DOUBLE_EQ(r.energ.EnergieElastique(), 0.);
    EXPECT_DOUBLE_EQ(r.K, loi.kv);
  }
}

// With phase, a zero strain without regularisation takes the path without phase in the
// two tangent operations (saying so at the print levels), the stress one keeps the phase;
// with regularisation the phase path is kept.
TEST(Hyper3DContraintes, ZeroDeformationSansPhase)
{
  ParaGlob para(3);
  para.Change_niveau_impression(5);
  for (bool regul : {false, true})
  {
    LoiHyperEssai loi(true);
    std::istringstream opt(regul ? " avec_regularisation 1e-12 limite_inf_Qeps= 8.5e-05 limite_inf_bIIb= 3.6e-09 "
                                 : " sans_regularisation limite_inf_Qeps= 8.5e-05 limite_inf_bIIb= 3.6e-09 ");
    loi.Lecture_para_specifiques(opt, 1);
    PointHyper p(G_biais, I3h);
    const std::string t1 = kvtest::CaptureCout([&] { DSigmaH(loi, p); });
    Tenseur3HH sig;
    Tenseur3HHHH D;
    const std::string t2 = kvtest::CaptureCout([&] { DSigmaDepsH(loi, p, false, sig, D); });
    EXPECT_EQ(t1.find("\n calcul sans phase ") != std::string::npos, !regul) << t1;
    EXPECT_EQ(t2.find("\n norme def trop petite -> passage en calcul sans phase ") != std::string::npos, !regul)
        << t2;
    EXPECT_LT(NormeMax(p.Cartesien(sig)), 1e-9);
  }
}

// With dilatation, the law sees V reduced by the trace of the thermal strain.
TEST(Hyper3DContraintes, DilatationThermique)
{
  LoiHyperEssai loi;
  loi.Met_sortie_post(1);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s(loi.New_et_Initialise());
  loi.IndiqueSaveResult(s.get());
  PointHyper p(G_biais, GradientH(dilatation, 1.1));
  loi.Met_dilatation(0.01, p.gijBB);
  Tenseur3HH sig;
  SigmaH(loi, p, sig);
  const auto& rec = dynamic_cast<SaveResulHyperD&>(*s);
  EXPECT_NEAR(rec.post_tdt->V, 1.1 - 0.03, 1e-12);
}

// A layout whose number of degrees of freedom differs from the size of the metric
// variations stops the run.
TEST(Hyper3DContraintes, TailleDesVariationsIncoherente)
{
  LoiHyperEssai loi;
  PointHyper p(I3h, GradientH(uniaxial, 1.1));
  Tableau<TenseurBB*> d8(8);
  for (int r = 1; r <= 8; ++r) d8(r) = p.d_gijBB(r);
  Tenseur3HH sig;
  EnergieMeca en;
  double K = 0., G = 0.;
  KV_EXPECT_STOP(loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB,
                                    p.delta_epsBB, p.gijBB, p.gijHH, d8, p.jacobien_0, p.jacobien, sig, en,
                                    EnergieMeca(), K, G, p.ex_expli),
                 "\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n HyperD::Calcul_SigmaHH\n");
  KV_EXPECT_STOP(loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB,
                                         p.giH, p.d_giH, p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, d8,
                                         p.d_gijHH, p.jacobien_0, p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, en,
                                         EnergieMeca(), K, G, p.ex),
                 "\nErreur : le nb de ddl est != de la taille de d_gijBB_t  !\n HyperD::Calcul_DsigmaHH_tdt\n");
}

// Above display level 8 the curvilinear strain tangent prints its terms; the orthonormal
// form does not.
TEST(Hyper3DContraintes, TraceDeLaTangente)
{
  ParaGlob para(3);
  para.Change_niveau_impression(9);
  LoiHyperEssai loi;
  PointHyper p(G_biais, GradientH(uniaxial, 1.2));
  Tenseur3HH sig;
  Tenseur3HHHH D;
  const std::string t = kvtest::CaptureCout([&] { DSigmaDepsH(loi, p, false, sig, D); });
  for (const char* texte : {"\n calcul HyperD::Calcul_dsigma_deps(... ", "\n calcul sans phase sans_regularisation= ",
                            ", en base curviligne ", "\n a_i.a_0= ", "\n I_xbarre_I_HHHH= ",
                            "\n (d1_HHHH -2. * d2_HHHH)= ",
                            "\n Tenseur3HHHH::Prod_tensoriel(epsepsHH,a_i.da_2_deps_HH)= "})
    EXPECT_NE(t.find(texte), std::string::npos) << texte;
  const std::string t2 = kvtest::CaptureCout([&] { DSigmaDepsH(loi, p, true, sig, D); });
  EXPECT_NE(t2.find(", en base orthonormee "), std::string::npos);
  EXPECT_EQ(t2.find("\n a_i.a_0= "), std::string::npos);
}

// limite_inf_Qeps read above the point's Qeps (regular branch): the phase and its
// derivatives are taken as 0, so that EIeps = 0 and EbIIb = J0 V EQ / Qeps.
TEST(Hyper3DContraintes, PhaseNulleSousLimiteInfQeps)
{
  LoiHyperEssai loi(true);
  std::istringstream opt(" sans_regularisation limite_inf_Qeps= 10 limite_inf_bIIb= 3.6e-09 ");
  loi.Lecture_para_specifiques(opt, 1);
  PointHyper p(G_biais, GradientH(uniaxial, 1.2));
  HyperD::Invariant inv;
  Tenseur3BH epsBH;
  loi.Invariants(p.epsBB, p.gijBB, p.gijHH, p.jacobien_0, p.jacobien, inv, epsBH);
  const Hyper3D::InvariantQepsCosphi S = loi.InvariantSpecif(inv);
  EXPECT_EQ(S.cos3phi, 0.);
  EXPECT_EQ(S.dcos3phi_dbIIb, 0.);
  const HyperD::PotenAvecPhaseSansVar pot = loi.PotentielPhase(inv, p.jacobien_0);
  EXPECT_EQ(pot.EIeps, 0.);
  const double Q = std::sqrt(2. * inv.bIIb);
  EXPECT_NEAR(pot.EbIIb, p.jacobien_0 * inv.V * loi.WQ(inv.V, Q, 0.) / Q, 1e-9 * std::fabs(pot.EbIIb));
  // with the default limit the phase of a uniaxial extension is 1
  LoiHyperEssai defaut(true);
  EXPECT_NEAR(defaut.InvariantSpecif(inv).cos3phi, 1., 1e-12);
}
