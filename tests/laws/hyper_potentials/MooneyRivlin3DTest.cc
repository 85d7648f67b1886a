// MOONEY_RIVLIN_3D at a point: the closed-form values of the four paths (types 1 and 2),
// both tangents against central differences with and without the stiffening term and with
// coefficients given by curves and functions nD, the stored outputs, energies and moduli,
// no allocation once warm.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "MooneyEssai.h"
#include "NombreAllocations.h"
#include "PointHyperEssai.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "functions/fonctions_nD/ErrCalculFct_nD.h"

namespace {

using kvtest::Mat3;

// The Cartesian stress of the point by Calcul_SigmaHH and by the orthonormal form.
void Contraintes_mr(MooneyRivlin3D& loi, PointHyper& p, Mat3& s_convecte, Mat3& s_ortho)
{
  Tenseur3HH sig, sig_o;
  Tenseur3HHHH D;
  SigmaH(loi, p, sig);
  s_convecte = p.Cartesien(sig);
  DSigmaDepsH(loi, p, true, sig_o, D);
  s_ortho = VersMat(sig_o);
}

// The values of the table at lambda = 1.2, gamma = 0.3, V = 1.1 (C10 0.145, C01 0.0167,
// K = 100), to the digits given.
TEST(MooneyRivlin3D, ValeursDesQuatreChemins)
{
  struct Cas
  {
    int type;
    CheminH c;
    double t;
    int i, j;
    double attendu, precision;
  };
  const Cas cas[] = {
      {1, uniaxial, 1.2, 0, 0, 0.12855, 5e-6},      {1, uniaxial, 1.2, 1, 1, -0.12855 / 2., 5e-6},
      {1, equibiaxial, 1.2, 0, 0, 0.10794, 5e-6},   {1, equibiaxial, 1.2, 2, 2, -2. * 0.10794, 1e-5},
      {1, cisaillement, 0.3, 0, 1, 0.09702, 5e-6},  {1, cisaillement, 0.3, 0, 0, 0.018402, 5e-7},
      {1, cisaillement, 0.3, 1, 1, -0.010704, 5e-7}, {1, cisaillement, 0.3, 2, 2, -0.007698, 5e-7},
      {1, dilatation, 1.1, 0, 0, 7.8769, 5e-5},     {2, uniaxial, 1.2, 0, 0, 50.1285, 5e-5},
      {2, uniaxial, 1.2, 1, 1, 49.9357, 5e-5},      {2, dilatation, 1.1, 1, 1, 50., 1e-12},
  };
  for (const Cas& k : cas)
  {
    auto loi = LoiMR(" C01= 0.0167 C10= 0.145 K= 100 type_potvol_ " + std::to_string(k.type) + "\n");
    for (const Mat3* G : {&I3h, &G_biais})
    {
      PointHyper p(*G, GradientH(k.c, k.t));
      Mat3 sc, so;
      Contraintes_mr(*loi, p, sc, so);
      const std::string nom = std::string(NomChemin(k.c)) + " type " + std::to_string(k.type) + " (" +
                              std::to_string(k.i + 1) + std::to_string(k.j + 1) + ")" +
                              (G == &I3h ? "" : " base biaise");
      EXPECT_NEAR(sc[k.i][k.j], k.attendu, k.precision) << nom;
      EXPECT_NEAR(so[k.i][k.j], k.attendu, k.precision) << nom << " orthonormee";
    }
  }
}

// At rest: no stress, energy or potential with type 1, K_s = K; type 2 carries K/2 g.
TEST(MooneyRivlin3D, EtatNonDeforme)
{
  for (int type : {1, 2})
  {
    auto loi = LoiMR(" C01= 0.0167 C10= 0.145 K= 100 type_potvol_ " + std::to_string(type) + "\n");
    PointHyper p(G_biais, I3h);
    Tenseur3HH sig;
    const ResHyper r = SigmaH(*loi, p, sig);
    const Mat3 s = p.Cartesien(sig);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(s[i][j], (type == 2 && i == j) ? 50. : 0., 1e-12) << type << " " << i << j;
    EXPECT_NEAR(r.energ.EnergieElastique(), 0., 1e-14);
    EXPECT_NEAR(r.K, 100., 1e-12) << type;
    EXPECT_EQ(r.G, 0.);
  }
}

// Both tangents equal central differences of the stress: each type, with and without the
// stiffening term, coefficients constant, of the temperature or times a function nD.
TEST(MooneyRivlin3D, TangentesDifferencesCentrees)
{
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? new ParaGlob(3) : nullptr);
  const char* const blocs[] = {
      " C01= 0.0167 C10= 0.145 K= 100 type_potvol_ ",
      " C01= 0.0167 C10= C10_thermo_dependant_ c10T\n K= K_thermo_dependant_ kT\n type_potvol_ ",
      " C01= 0.0167 C10= 0.145 K= 100 avec_nD_\n K_nD= f17\n C10_nD= f2\n C01_nD= f17\n fin_parametres_avec_nD_\n"
      " type_potvol_ ",
  };
  const Mat3 F_general = {{{1.15, 0.12, -0.05}, {0.03, 0.92, 0.1}, {-0.08, 0.06, 1.07}}};
  const Mat3 F_fort = {{{1.6, 0.3, 0.}, {0., 0.8, 0.1}, {0.05, 0., 0.85}}};
  for (int b = 0; b < 3; ++b)
    for (bool courbure : {false, true})
      for (int type = 1; type <= 4; ++type)
      {
        std::string bloc = std::string(blocs[b]) + std::to_string(type);
        if (b == 2)
          bloc = " C01= 0.0167 C10= 0.145 K= 100 type_potvol_ " + std::to_string(type) +
                 (courbure ? " avec_courbure_ a_courbure= 0.6 r_courbure= 1.24" : "") +
                 " avec_nD_\n K_nD= f17\n C10_nD= f2\n C01_nD= f17\n fin_parametres_avec_nD_\n";
        else
          bloc += std::string(courbure ? " avec_courbure_ a_courbure= 0.6 r_courbure= 1.24" : "") + "\n";
        DonneesMR d(bloc);
        MooneyEssai loi;
        d.Lit(loi);
        loi.Temperature(30.);
        ASSERT_EQ(loi.Type_potvol(), type) << bloc;
        ASSERT_EQ(loi.Avec_courbure(), courbure) << bloc;
        for (const Mat3* F : {&F_general, &F_fort})
        {
          PointHyper p(G_biais, *F);
          const std::string nom = bloc + (F == &F_fort ? " grande deformation" : "");
          EXPECT_LT(EcartTangenteDdl(loi, p, 1e-6), 1e-7) << nom;
          EXPECT_LT(EcartTangenteEps(loi, p, false, 1e-6), 1e-7) << nom << " naturelle";
          EXPECT_LT(EcartTangenteEps(loi, p, true, 1e-6), 1e-7) << nom << " orthonormee";
        }
        // the coefficients in force
        const double T = 30.;
        EXPECT_NEAR(loi.C10_actuel_(), b == 2 ? 0.145 * 2. : 0.145 * (b == 1 ? 1. + T / 100. : 1.), 1e-14);
        EXPECT_NEAR(loi.K_actuel_(), b == 2 ? 170. : 100. * (b == 1 ? 1. + T / 100. : 1.), 1e-11);
        EXPECT_NEAR(loi.C01_actuel_(), b == 2 ? 0.0167 * 1.7 : 0.0167, 1e-15);
      }
}

// The stiffening term adds its stress: at a point beyond a, the stress exceeds the plain
// law's, and the stored potential includes W_c while the elastic energy does not.
TEST(MooneyRivlin3D, TermeDeCourbureEtSortiePost)
{
  auto sans = LoiMR(" C01= 0.0167 C10= 0.145 K= 100\n");
  auto avec = LoiMR(" C01= 0.0167 C10= 0.145 K= 100 avec_courbure_ a_courbure= 0.6 r_courbure= 1.24\n sortie_post_ 1\n");
  ASSERT_EQ(avec->Sortie_post(), 1);
  PointHyper p(I3h, GradientH(uniaxial, 1.8));
  Tenseur3HH s1, s2;
  SigmaH(*sans, p, s1);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(avec->New_et_Initialise());
  avec->IndiqueSaveResult(rec.get());
  const ResHyper r = SigmaH(*avec, p, s2);
  EXPECT_GT(s2(1, 1), s1(1, 1) * 1.05);
  const Hyper_W_gene_3D::DeriveesW& w = avec->Derivees();
  const double J1 = avec->Jr(1);
  const Hyper_W_gene_3D::PotCourbure c = Hyper_W_gene_3D::Potentiel_courbure(0.6, 1.24, J1, 1.);
  auto* s = dynamic_cast<SaveResulHyper_W_gene_3D*>(rec.get());
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->Avec_potentiel() && s->Avec_para());
  EXPECT_NEAR(s->invP->potentiel, w.W, 1e-15);
  EXPECT_NEAR(w.W - w.W_energie, c.W_c, 1e-14);
  EXPECT_NEAR(r.energ.EnergieElastique(), w.W_energie, 1e-14);
  EXPECT_EQ((*s->para_loi)(1), 100.);
  EXPECT_EQ((*s->para_loi)(2), 0.0167);
  EXPECT_EQ((*s->para_loi)(3), 0.145);
  // committed by TdtversT, then written with the point
  s->TdtversT();
  EXPECT_EQ(s->invP_t->potentiel, s->invP->potentiel);
}

// 6 (C10 + C01), also with C10 a curve of the temperature.
TEST(MooneyRivlin3D, ModuleYoungEquivalent)
{
  auto loi = LoiMR(" C01= 0.0167 C10= 0.145 K= 100\n");
  EXPECT_NEAR(loi->Module_young_equivalent(TEMPS_tdt, kvtest::DeformationVide(), nullptr),
              6. * (0.145 + 0.0167), 1e-15);
  DonneesMR d(" C01= 0.0167 C10= C10_thermo_dependant_ c10T\n K= 100\n");
  MooneyEssai t;
  d.Lit(t);
  t.Temperature(50.);
  EXPECT_NEAR(t.Module_young_equivalent(TEMPS_tdt, kvtest::DeformationVide(), nullptr),
              6. * (0.145 * 1.5 + 0.0167), 1e-14);
}

// Once warm, the three operations allocate nothing, with the stiffening term, a function
// nD and the stored outputs.
TEST(MooneyRivlin3D, AucuneAllocationAChaud)
{
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? new ParaGlob(3) : nullptr);
  DonneesMR d(" C01= 0.0167 C10= 0.145 K= 100 type_potvol_ 4 avec_courbure_ a_courbure= 0.6 r_courbure= 1.24"
              " avec_nD_\n K_nD= f17\n fin_parametres_avec_nD_\n sortie_post_ 1\n");
  MooneyEssai loi;
  d.Lit(loi);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi.New_et_Initialise());
  loi.IndiqueSaveResult(rec.get());
  PointHyper p(G_biais, GradientH(uniaxial, 1.3));
  Tenseur3HH sig;
  Tenseur3HHHH D;
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { SigmaH(loi, p, sig); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaH(loi, p); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsH(loi, p, false, sig, D); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsH(loi, p, true, sig, D); }), 0);
}

}  // namespace

namespace {

// An element turned inside out, or a function nD that returns a value that is not finite,
// stops the point naming the law (and the function).
TEST(MooneyRivlin3D, GardeNumerique)
{
  auto loi = LoiMR(" C01= 0.0167 C10= 0.145 K= 100 type_potvol_ 3\n");
  PointHyper p(I3h, GradientH(uniaxial, 1.2));
  p.jacobien = -0.5;
  Tenseur3HH sig;
  KV_EXPECT_EXCEPTION(SigmaH(*loi, p, sig), ErrNonConvergence_loiDeComportement,
                      "\n *** erreur loi MOONEY_RIVLIN_3D: le rapport de volume V= -0.500000 devrait etre strictement "
                      "positif");
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? new ParaGlob(3) : nullptr);
  DonneesMR d(" C01= 0.0167 C10= 0.145 K= 100 avec_nD_\n K_nD= FONCTION_EXPRESSION_LITTERALE_nD\n"
              "  un_argument= temps_courant\n  fct= sqrt(-1-temps_courant)\n"
              "  fin_parametres_fonction_expression_litterale_\n fin_parametres_avec_nD_\n");
  MooneyEssai f;
  d.Lit(f);
  PointHyper q(I3h, GradientH(uniaxial, 1.2));
  // the expression refuses its own value; the driver turns it into the law's failure
  std::string dit;
  EXPECT_TRUE(kvtest::Leve<ErrCalculFct_nD>([&] { DSigmaH(f, q); }, &dit)) << dit;
}

}  // namespace
