// Stress and tangents of HART_SMITH3D and POLY_HYPER3D read from their blocks: the
// closed forms of the four paths (and the figures they give at lambda = 1.2, gamma = 0.3,
// V = 1.1), both tangents against central differences with and without the stiffening
// term and functions nD, the values stored with sortie_post, the energies and moduli, the
// table of F of Hart-Smith, the numeric guard and no allocation once warm.

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "HsPolyEssai.h"
#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "PointHyperEssai.h"
#include "laws/hyper_potentials/Hart_Smith3D.h"
#include "laws/hyper_potentials/Poly_hyper3D.h"

namespace {

using kvtest::Mat3;

// A law read from its block (keyword cle), with its point record.
struct LoiLueHsp
{
  LoiLueHsp(const char* cle_, const std::string& bloc) : cle(cle_), d(cle_, bloc)
  {
    if (cle == "HART_SMITH3D")
      loi.reset(new Hart_Smith3D);
    else
      loi.reset(new Poly_hyper3D);
    kvtest::CaptureCout([&] { loi->LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions); });
    rec.reset(loi->New_et_Initialise());
    loi->IndiqueSaveResult(rec.get());
  }
  std::string cle;
  DonneesHsPoly d;
  std::unique_ptr<Hyper_W_gene_3D> loi;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec;
};

const char* const bloc_hs = "  C1= 1. C2= 0.145 C3= 1.e-4 K= 100\n";
const char* const bloc_poly =
    "  degre_maxi= 2 C01= 0.0167 C10= 0.145 C02= 0.0167 C11= 0.145 C20= 0.0167  K= 100\n";

// W1 = dW/dJ1, W2 = dW/dJ2 of the two laws of the blocks above.
struct W12Hsp
{
  double W1, W2;
};
W12Hsp DeriveesHS(double J1, double J2) { return {std::exp(1e-4 * (J1 - 3.) * (J1 - 3.)), 0.145 / J2}; }
W12Hsp DeriveesPoly(double J1, double J2)
{
  const double X = J1 - 3., Y = J2 - 3.;
  return {0.145 + 0.145 * Y + 2. * 0.0167 * X, 0.0167 + 2. * 0.0167 * Y + 0.145 * X};
}

// The Cartesian closed form of path c at t for W(J1, J2) + K (1 - (1 + ln V)/V).
Mat3 FormeFermeeHsp(const std::function<W12Hsp(double, double)>& W, CheminH c, double t)
{
  Mat3 s{};
  switch (c)
  {
    case uniaxial:
    {
      const W12Hsp d = W(t * t + 2. / t, 2. * t + 1. / (t * t));
      s[0][0] = 4. / 3. * (t * t - 1. / t) * (d.W1 + d.W2 / t);
      s[1][1] = s[2][2] = -s[0][0] / 2.;
      break;
    }
    case equibiaxial:
    {
      const W12Hsp d = W(2. * t * t + std::pow(t, -4.), std::pow(t, 4.) + 2. / (t * t));
      s[0][0] = s[1][1] = 2. / 3. * (t * t - std::pow(t, -4.)) * (d.W1 + t * t * d.W2);
      s[2][2] = -2. * s[0][0];
      break;
    }
    case cisaillement:
    {
      const W12Hsp d = W(3. + t * t, 3. + t * t);
      s[0][1] = s[1][0] = 2. * t * (d.W1 + d.W2);
      s[0][0] = 2. / 3. * t * t * (2. * d.W1 + d.W2);
      s[1][1] = -2. / 3. * t * t * (d.W1 + 2. * d.W2);
      s[2][2] = 2. / 3. * t * t * (d.W2 - d.W1);
      break;
    }
    case dilatation:
      s[0][0] = s[1][1] = s[2][2] = 100. * std::log(t) / (t * t);
      break;
  }
  return s;
}

}  // namespace

// The four paths: the closed form for each law, in the three calls, skew initial base
// included; and the figures of the table at lambda = 1.2, gamma = 0.3, V = 1.1.
TEST(HsPolyContraintes, FormesFermeesDesQuatreChemins)
{
  struct Cas
  {
    const char* cle;
    const char* bloc;
    std::function<W12Hsp(double, double)> W;
    CheminH c;
    double t;
    // the figures: (i, j) component and value
    int i, j;
    double valeur;
  };
  const Cas cas[] = {
      {"HART_SMITH3D", bloc_hs, DeriveesHS, uniaxial, 1.2, 0, 0, 0.84048},
      {"HART_SMITH3D", bloc_hs, DeriveesHS, equibiaxial, 1.2, 0, 0, 0.67701},
      {"HART_SMITH3D", bloc_hs, DeriveesHS, cisaillement, 0.3, 0, 1, 0.62816},
      {"HART_SMITH3D", bloc_hs, DeriveesHS, cisaillement, 0.3, 0, 0, 0.12282},
      {"HART_SMITH3D", bloc_hs, DeriveesHS, cisaillement, 0.3, 1, 1, -0.065631},
      {"HART_SMITH3D", bloc_hs, DeriveesHS, cisaillement, 0.3, 2, 2, -0.057185},
      {"HART_SMITH3D", bloc_hs, DeriveesHS, dilatation, 1.1, 0, 0, 7.8769},
      {"HART_SMITH3D", bloc_hs, DeriveesHS, uniaxial, 0.7, 0, 0, 0.},
      {"POLY_HYPER3D", bloc_poly, DeriveesPoly, uniaxial, 1.2, 0, 0, 0.15506},
      {"POLY_HYPER3D", bloc_poly, DeriveesPoly, equibiaxial, 1.2, 0, 0, 0.22098},
      {"POLY_HYPER3D", bloc_poly, DeriveesPoly, cisaillement, 0.3, 0, 1, 0.11629},
      {"POLY_HYPER3D", bloc_poly, DeriveesPoly, cisaillement, 0.3, 0, 0, 0.021292},
      {"POLY_HYPER3D", bloc_poly, DeriveesPoly, cisaillement, 0.3, 1, 1, -0.013594},
      {"POLY_HYPER3D", bloc_poly, DeriveesPoly, cisaillement, 0.3, 2, 2, -0.007698},
      {"POLY_HYPER3D", bloc_poly, DeriveesPoly, dilatation, 1.1, 0, 0, 7.8769},
      {"POLY_HYPER3D", bloc_poly, DeriveesPoly, equibiaxial, 0.8, 0, 0, 0.},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(std::string(k.cle) + " " + NomChemin(k.c) + " " + std::to_string(k.t));
    LoiLueHsp l(k.cle, k.bloc);
    const Mat3 attendu = FormeFermeeHsp(k.W, k.c, k.t);
    if (k.valeur != 0.)
    {
      EXPECT_NEAR(attendu[k.i][k.j], k.valeur, 5e-5 * std::fabs(k.valeur));
    }
    const double ref = std::max(1e-3, NormeMax(attendu));
    for (const Mat3* G : {&I3h, &G_biais})
    {
      PointHyper p(*G, GradientH(k.c, k.t));
      Tenseur3HH sig, sig_i, sig_o;
      Tenseur3HHHH D;
      SigmaH(*l.loi, p, sig);
      EXPECT_LT(EcartMax(p.Cartesien(sig), attendu) / ref, 1e-11);
      DSigmaH(*l.loi, p);
      EXPECT_LT(EcartMax(p.Cartesien(p.sigHH), attendu) / ref, 1e-11);
      DSigmaDepsH(*l.loi, p, true, sig_o, D);
      EXPECT_LT(EcartMax(VersMat(sig_o), attendu) / ref, 1e-11);
    }
  }
}

// Both tangents against central differences of the stress: the variations per degree of
// freedom, and d sigma / d eps in the convected and the orthonormal forms; the volumetric
// types, the stiffening term, coefficients multiplied by functions nD, degree 3.
TEST(HsPolyTangentes, DifferencesCentrees)
{
  struct Cas
  {
    const char* cle;
    const char* bloc;
  };
  const Cas cas[] = {
      {"HART_SMITH3D", bloc_hs},
      {"HART_SMITH3D", "  C1= 1. C2= 0.145 C3= 0.2 K= 100 type_potvol_ 3 avec_courbure_ a_courbure= 0.5"
                       " r_courbure= 1.24\n"},
      {"HART_SMITH3D", "  C1= 1. C2= 0.145 C3= 0.2 K= 100 type_potvol_ 2 avec_nD_\n  K_nD= f_deux\n"
                       "  C1_nD= f_deux\n  C3_nD= f_deux\n  fin_parametres_avec_nD_\n"},
      {"HART_SMITH3D", "  C1= 1. C2= 0.145 C3= 0.2 K= 100 type_potvol_ 4 avec_courbure_ a_courbure= 0.5"
                       " r_courbure= 1.5 avec_nD_\n  C2_nD= f_deux\n  fin_parametres_avec_nD_\n sortie_post_ 1\n"},
      {"POLY_HYPER3D", bloc_poly},
      {"POLY_HYPER3D", "  degre_maxi= 3 C01= 0.0167 C10= 0.145 C02= 0.0167 C11= 0.145 C20= 0.0167 C03= 0.01"
                       " C12= -0.02 C21= 0.03 C30= 0.04 K= 100 type_potvol_ 4 avec_courbure_ a_courbure= 0.5"
                       " r_courbure= 1.24\n"},
      {"POLY_HYPER3D", "  degre_maxi= 2 C01= 0.0167 C10= 0.145 C02= 0.0167 C11= 0.145 C20= 0.0167  K= 100"
                       " type_potvol_ 3 avec_nD_\n  K_nD= f_deux\n  C_11_nD= f_deux\n  C_20_nD= f_deux\n"
                       "  fin_parametres_avec_nD_\n  sortie_post_ 1\n"},
  };
  const Mat3 F = {{{1.15, 0.12, -0.05}, {0.08, 0.93, 0.1}, {-0.03, 0.06, 1.04}}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    LoiLueHsp l(c.cle, c.bloc);
    PointHyper p(G_biais, F);
    EXPECT_LT(EcartTangenteDdl(*l.loi, p, 1e-6), 1e-6);
    EXPECT_LT(EcartTangenteEps(*l.loi, p, false, 1e-6), 1e-6);
    EXPECT_LT(EcartTangenteEps(*l.loi, p, true, 1e-6), 1e-6);
  }
}

// With sortie_post: the point stores (K, C1, C2, C3) and (K, C01, C10, ...) in force (the
// functions applied) and the potential; the elastic energy holds the stiffening term for
// Hart-Smith only; moduli.
TEST(HsPolyContraintes, ValeursStockeesEnergiesEtModules)
{
  const Mat3 F = {{{1.3, 0.1, 0.}, {0., 0.9, 0.05}, {0.02, 0., 1.02}}};
  {
    LoiLueHsp l("HART_SMITH3D", "  C1= 1. C2= 0.145 C3= 1.e-4 K= 100 avec_courbure_ a_courbure= 0.5 r_courbure= 1.24"
                             " avec_nD_\n  C2_nD= f_deux\n  fin_parametres_avec_nD_\n  sortie_post_ 1\n");
    PointHyper p(I3h, F);
    Tenseur3HH sig;
    const ResHyper r = SigmaH(*l.loi, p, sig);
    auto* rec = dynamic_cast<SaveResulHyper_W_gene_3D*>(l.rec.get());
    ASSERT_TRUE(rec != nullptr && rec->Avec_para() && rec->Avec_potentiel());
    ASSERT_EQ(rec->para_loi->Taille(), 4);
    EXPECT_EQ((*rec->para_loi)(1), 100.);
    EXPECT_EQ((*rec->para_loi)(2), 1.);
    EXPECT_EQ((*rec->para_loi)(3), 0.29);
    EXPECT_EQ((*rec->para_loi)(4), 1.e-4);
    const Hyper_W_gene_3D& loi = *l.loi;
    const double J1 = loi.Jr(1), Vr = loi.Volume_relatif();
    const Hyper_W_gene_3D::PotCourbure wc = Hyper_W_gene_3D::Potentiel_courbure(0.5, 1.24, J1, Vr);
    EXPECT_GT(wc.W_c, 0.);
    EXPECT_DOUBLE_EQ(rec->invP->potentiel, loi.Derivees().W);
    EXPECT_DOUBLE_EQ(r.energ.EnergieElastique(), rec->invP->potentiel / Vr);
    EXPECT_EQ(r.G, 0.);
    EXPECT_DOUBLE_EQ(r.K, loi.Derivees().K_s);
    EXPECT_EQ(l.loi->Module_young_equivalent(TEMPS_tdt, kvtest::DeformationVide(), nullptr), 6.);
  }
  {
    LoiLueHsp l("POLY_HYPER3D", "  degre_maxi= 2 C01= 0.0167 C10= 0.145 C02= 0.0167 C11= 0.145 C20= 0.0167  K= 100"
                             " avec_courbure_ a_courbure= 0.5 r_courbure= 1.24 avec_nD_\n  K_nD= f_deux\n"
                             "  C_11_nD= f_deux\n  fin_parametres_avec_nD_\n  sortie_post_ 1\n");
    PointHyper p(I3h, F);
    Tenseur3HH sig;
    const ResHyper r = SigmaH(*l.loi, p, sig);
    auto* rec = dynamic_cast<SaveResulHyper_W_gene_3D*>(l.rec.get());
    ASSERT_TRUE(rec != nullptr && rec->Avec_para() && rec->Avec_potentiel());
    const double attendus[6] = {200., 0.0167, 0.145, 0.0167, 0.29, 0.0167};
    ASSERT_EQ(rec->para_loi->Taille(), 6);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ((*rec->para_loi)(i + 1), attendus[i]) << i;
    const Hyper_W_gene_3D& loi = *l.loi;
    const double Vr = loi.Volume_relatif();
    const Hyper_W_gene_3D::PotCourbure wc = Hyper_W_gene_3D::Potentiel_courbure(0.5, 1.24, loi.Jr(1), Vr);
    EXPECT_GT(wc.W_c, 0.);
    EXPECT_DOUBLE_EQ(rec->invP->potentiel, loi.Derivees().W);
    EXPECT_NEAR(r.energ.EnergieElastique(), (rec->invP->potentiel - wc.W_c) / Vr, 1e-14);
    EXPECT_EQ(r.G, 0.);
    EXPECT_NEAR(l.loi->Module_young_equivalent(TEMPS_tdt, kvtest::DeformationVide(), nullptr), 6. * (0.145 + 0.0167), 1e-15);
  }
}

// At rest: no stress for the types 1, 3, 4, K/2 g for type 2; W_d = 0, W1 = C1 and C10,
// W2 = C2/3 and C01.
TEST(HsPolyContraintes, EtatNonDeforme)
{
  for (const char* cle : {"HART_SMITH3D", "POLY_HYPER3D"})
    for (int type = 1; type <= 4; ++type)
    {
      const std::string bloc = std::string(cle == std::string("HART_SMITH3D") ? bloc_hs : bloc_poly);
      LoiLueHsp l(cle, bloc.substr(0, bloc.size() - 1) + " type_potvol_ " + std::to_string(type) + "\n");
      PointHyper p(G_biais, I3h);
      Tenseur3HH sig;
      const ResHyper r = SigmaH(*l.loi, p, sig);
      const Mat3 s = p.Cartesien(sig);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          EXPECT_NEAR(s[i][j], (i == j && type == 2) ? 50. : 0., 1e-12) << cle << type;
      EXPECT_NEAR(r.energ.EnergieElastique(), 0., 1e-14);
      const Hyper_W_gene_3D::DeriveesW& w = l.loi->Derivees();
      EXPECT_DOUBLE_EQ(w.W1, cle == std::string("HART_SMITH3D") ? 1. : 0.145);
      EXPECT_DOUBLE_EQ(w.W2, cle == std::string("HART_SMITH3D") ? 0.145 / 3. : 0.0167);
    }
}

// The table of F: the trapezoidal rule of its 51 points, F = J1 - 3 for C3 = 0, linear
// beyond J1 = 10; rebuilt when the C3 in force changes.
TEST(Hart_Smith3D, TableDeF)
{
  // the potential's own value of F through a computation at J1 (uniaxial path)
  const auto F_en = [](Hart_Smith3D& l, double J1) { return l.F_J1(J1); };
  // C3 = 0 for a default law
  LoiLueHsp l0("HART_SMITH3D", "  C1= 1. C2= 0.145 C3= 0. K= 100\n");
  auto& hs0 = dynamic_cast<Hart_Smith3D&>(*l0.loi);
  for (double J1 : {3., 3.05, 4.5, 6., 7.3, 10., 12.})
    EXPECT_NEAR(F_en(hs0, J1), J1 - 3., 1e-12) << J1;
  LoiLueHsp l1("HART_SMITH3D", "  C1= 1. C2= 0.145 C3= 0.1 K= 100\n");
  auto& hs = dynamic_cast<Hart_Smith3D&>(*l1.loi);
  PointHyper p(I3h, GradientH(uniaxial, 1.1));
  Tenseur3HH sig;
  SigmaH(hs, p, sig);  // C3 in force: 0.1
  const auto f = [](double x) { return std::exp(0.1 * (x - 3.) * (x - 3.)); };
  // trapezoids of 0.02 between 4.0 and 4.1, then linear interpolation at 4.05
  double F40 = 0.;
  for (int k = 0; k < 50; ++k)
    F40 += 0.02 * (f(3. + 0.02 * k) + f(3. + 0.02 * (k + 1))) / 2.;
  double F41 = F40;
  for (int k = 50; k < 55; ++k)
    F41 += 0.02 * (f(3. + 0.02 * k) + f(3. + 0.02 * (k + 1))) / 2.;
  EXPECT_NEAR(F_en(hs, 4.0), F40, 1e-12);
  EXPECT_NEAR(F_en(hs, 4.05), (F40 + F41) / 2., 1e-12);
  // close to the integral itself
  EXPECT_NEAR(F_en(hs, 4.05), 1.05 + 0.1 * std::pow(1.05, 3.) / 3. + 0.01 * std::pow(1.05, 5.) / 10., 1e-3);
  const double pente = (F_en(hs, 10.) - F_en(hs, 9.8)) / 0.2;
  EXPECT_NEAR(F_en(hs, 12.), F_en(hs, 10.) + 2. * pente, 1e-9);
}

// A volume ratio V <= 0 at a point stops the point, naming the law.
TEST(HsPolyContraintes, GardeNumerique)
{
  for (const char* cle : {"HART_SMITH3D", "POLY_HYPER3D"})
  {
    LoiLueHsp l(cle, cle == std::string("HART_SMITH3D") ? bloc_hs : bloc_poly);
    const Mat3 F = {{{-1., 0., 0.}, {0., 1., 0.}, {0., 0., 1.}}};
    PointHyper p(I3h, F);
    Tenseur3HH sig;
    KV_EXPECT_EXCEPTION(SigmaH(*l.loi, p, sig), ErrNonConvergence_loiDeComportement,
                        std::string("\n *** erreur loi ") + cle);
  }
}

// Stress and both tangents allocate nothing once warm, with curves, functions nD and the
// stored values.
TEST(HsPolyAllocations, CalculsAuPointSansAllocation)
{
  const char* const blocs[][2] = {
      {"HART_SMITH3D", "  C1= C1_thermo_dependant_ cT\n  C2= 0.145 C3= C3_thermo_dependant_ cT\n"
                       "  K= 100 avec_courbure_ a_courbure= 0.5 r_courbure= 1.24 avec_nD_\n  K_nD= f_deux\n"
                       "  fin_parametres_avec_nD_\n  sortie_post_ 1\n"},
      {"POLY_HYPER3D", "  degre_maxi= 2 C01= 0.0167 C10= 0.145 C02= C02_thermo_dependant_ cT\n"
                       "  C11= 0.145 C20= 0.0167  K= 100 type_potvol_ 4 avec_nD_\n  C_11_nD= f_deux\n"
                       "  fin_parametres_avec_nD_\n  sortie_post_ 1\n"},
  };
  const Mat3 F = {{{1.15, 0.12, -0.05}, {0.08, 0.93, 0.1}, {-0.03, 0.06, 1.04}}};
  for (const auto& b : blocs)
  {
    SCOPED_TRACE(b[0]);
    LoiLueHsp l(b[0], b[1]);
    PointHyper p(G_biais, F);
    Tenseur3HH sig;
    Tenseur3HHHH D;
    const long n = kvtest::AllocationsAChaud([&] {
      SigmaH(*l.loi, p, sig);
      DSigmaH(*l.loi, p);
      for (bool ortho : {false, true}) DSigmaDepsH(*l.loi, p, ortho, sig, D);
    });
    EXPECT_EQ(n, 0);
    EXPECT_GT(sig.MaxiComposante(), 0.);
  }
}
