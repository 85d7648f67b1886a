// HYPER_EXTERNE_W computing: Mooney-Rivlin given as an expression function against the
// closed forms of the four paths and the same potential coded in C++; a polynomial
// potential with second derivatives against central differences of both tangents; the
// bulk modulus (secant, never a pressure), energy and stored values; the arguments matched
// by identity; the guard on a failing or non-finite function; no allocation once warm.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ExterneEssai.h"
#include "FonctionPotentielEssai.h"
#include "KvTestSupport.h"
#include "LoiWEssai.h"
#include "MooneyEssai.h"
#include "NombreAllocations.h"
#include "PointHyperEssai.h"
#include "frame/ConstMath.h"

namespace {

using kvtest::Mat3;

const double C10_ext = 0.145, C01_ext = 0.0167, K_ext = 100.;

// Cartesian Cauchy stress of the table for W = C10 (J1 - 3) + C01 (J2 - 3) + W_v of type 1.
Mat3 FormeFermeeMR_ext(CheminH c, double t)
{
  const double W1 = C10_ext, W2 = C01_ext;
  Mat3 s{};
  switch (c)
  {
    case uniaxial:
      s[0][0] = 4. / 3. * (t * t - 1. / t) * (W1 + W2 / t);
      s[1][1] = s[2][2] = -s[0][0] / 2.;
      break;
    case equibiaxial:
      s[0][0] = s[1][1] = 2. / 3. * (t * t - std::pow(t, -4.)) * (W1 + t * t * W2);
      s[2][2] = -2. * s[0][0];
      break;
    case cisaillement:
      s[0][1] = s[1][0] = 2. * t * (W1 + W2);
      s[0][0] = 2. / 3. * t * t * (2. * W1 + W2);
      s[1][1] = -2. / 3. * t * t * (W1 + 2. * W2);
      s[2][2] = 2. / 3. * t * t * (W2 - W1);
      break;
    case dilatation: s[0][0] = s[1][1] = s[2][2] = K_ext * std::log(t) / (t * t); break;
  }
  return s;
}

// Largest gap between two tangents, relative to the largest component (or 1).
double EcartTangentes_ext(const TenseurHHHH& a, const TenseurHHHH& b)
{
  double e = 0., ref = 1.;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l)
        {
          e = std::max(e, std::fabs(a(i, j, k, l) - b(i, j, k, l)));
          ref = std::max(ref, std::fabs(b(i, j, k, l)));
        }
  return e / ref;
}

// The stress and both tangents of two laws at one point agree to round-off.
void MemeLoi_ext(Loi_comp_abstraite& a, Loi_comp_abstraite& b, PointHyper& p, const std::string& quoi)
{
  Tenseur3HH sa, sb;
  Tenseur3HHHH Da, Db;
  for (bool ortho : {false, true})
  {
    DSigmaDepsH(a, p, ortho, sa, Da);
    DSigmaDepsH(b, p, ortho, sb, Db);
    const double ref = std::max(1e-3, NormeMax(VersMat(sb)));
    EXPECT_LT(EcartMax(VersMat(sa), VersMat(sb)) / ref, 1e-12) << quoi << (ortho ? " orthonormee" : "");
    EXPECT_LT(EcartTangentes_ext(Da, Db), 1e-12) << quoi << (ortho ? " orthonormee" : "");
  }
  DSigmaH(a, p);
  Mat3 da[9];
  for (int r = 0; r < 9; ++r)
    da[r] = VersMat(*p.d_sigHH(r + 1));
  DSigmaH(b, p);
  for (int r = 0; r < 9; ++r)
    EXPECT_LT(EcartMax(da[r], VersMat(*p.d_sigHH(r + 1))), 1e-12) << quoi << " ddl " << r + 1;
}

}  // namespace

// Mooney-Rivlin as an expression function: the closed forms of the four paths (natural
// base, skew base, orthonormal form), the values of the table, and MOONEY_RIVLIN_3D (and
// the same potential in the framework's test law), stress and tangents to round-off.
TEST(Hyper_externe_W_calculs, MooneyRivlinSurLesQuatreChemins)
{
  DonneesExt d("  W_potentiel_fonction_nD: f_MR\n");
  auto loi = d.Loi();
  PointLoiExt pl(*loi);
  LoiWEssai mr;  // c1 = C10, c2 = C01, type 1, K = 100
  auto mr3d = LoiMR(" C01= 0.0167 C10= 0.145 K= 100\n");
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec_mr(mr3d->New_et_Initialise());
  mr3d->IndiqueSaveResult(rec_mr.get());
  struct Cas
  {
    CheminH c;
    double t;
    double table[4];  // sigma11, sigma22, sigma33, sigma12 of the table (0: not given)
  };
  const Cas cas[] = {{uniaxial, 1.2, {0.12855, 0., 0., 0.}},
                     {equibiaxial, 1.2, {0.10794, 0.10794, 0., 0.}},
                     {cisaillement, 0.3, {0.018402, -0.010704, -0.007698, 0.09702}},
                     {dilatation, 1.1, {7.8769, 7.8769, 7.8769, 0.}},
                     {uniaxial, 0.8, {}},
                     {dilatation, 0.9, {}}};
  for (const Mat3* G : {&I3h, &G_biais})
    for (const Cas& k : cas)
    {
      const std::string quoi = std::string(NomChemin(k.c)) + " " + std::to_string(k.t) + (G == &I3h ? "" : " biais");
      PointHyper p(*G, GradientH(k.c, k.t));
      const Mat3 attendu = FormeFermeeMR_ext(k.c, k.t);
      const double ref = NormeMax(attendu);
      Tenseur3HH sig, sig_o;
      Tenseur3HHHH D;
      SigmaH(*loi, p, sig);
      const Mat3 s = p.Cartesien(sig);
      EXPECT_LT(EcartMax(s, attendu) / ref, 1e-12) << quoi;
      DSigmaDepsH(*loi, p, true, sig_o, D);
      EXPECT_LT(EcartMax(VersMat(sig_o), attendu) / ref, 1e-12) << quoi << " orthonormee";
      const double table[4] = {s[0][0], s[1][1], s[2][2], s[0][1]};
      for (int n = 0; n < 4; ++n)
        if (k.table[n] != 0.)
        {
          EXPECT_NEAR(table[n], k.table[n], 1e-4 * std::fabs(k.table[n])) << quoi << " valeur " << n;
        }
      MemeLoi_ext(*loi, mr, p, quoi);
      MemeLoi_ext(*loi, *mr3d, p, quoi + " MOONEY_RIVLIN_3D");
      // the same bulk modulus and energy
      Tenseur3HH s_mr;
      const ResHyper a = SigmaH(*loi, p, sig), b = SigmaH(*mr3d, p, s_mr);
      EXPECT_NEAR(a.K, b.K, 1e-12 * b.K) << quoi;
      EXPECT_NEAR(a.energ.EnergieElastique(), b.energ.EnergieElastique(), 1e-14) << quoi;
    }
}

// A potential with second derivatives in J1 and J2 (variables given in another order and
// with unused ones): the same as the test law with that potential, and both tangents equal
// to central differences of the stress.
TEST(Hyper_externe_W_calculs, TangentesDifferencesCentrees)
{
  DonneesExt d("  W_potentiel_fonction_nD: f_poly\n");
  auto loi = d.Loi();
  PointLoiExt pl(*loi);
  LoiWEssai poly;
  poly.c3 = 0.03;
  poly.c4 = -0.02;
  poly.c5 = 0.011;
  poly.type_potvol = 3;
  const struct
  {
    CheminH c;
    double t;
    const Mat3* G;
  } etats[] = {{uniaxial, 1.3, &I3h}, {equibiaxial, 0.9, &G_biais}, {cisaillement, 0.4, &G_biais},
               {dilatation, 0.8, &I3h}, {dilatation, 1.2, &G_biais}};
  for (const auto& e : etats)
  {
    const std::string quoi = std::string(NomChemin(e.c)) + " " + std::to_string(e.t);
    PointHyper p(*e.G, GradientH(e.c, e.t));
    MemeLoi_ext(*loi, poly, p, quoi);
    EXPECT_LT(EcartTangenteDdl(*loi, p, 1e-6), 1e-7) << quoi;
    EXPECT_LT(EcartTangenteEps(*loi, p, false, 1e-6), 1e-7) << quoi << " naturelle";
    EXPECT_LT(EcartTangenteEps(*loi, p, true, 1e-6), 1e-7) << quoi << " orthonormee";
  }
  const Mat3 F = {{{1.15, 0.12, -0.05}, {0.03, 0.92, 0.1}, {-0.08, 0.06, 1.07}}};
  PointHyper p(G_biais, F);
  MemeLoi_ext(*loi, poly, p, "general");
  EXPECT_LT(EcartTangenteDdl(*loi, p, 1e-6), 1e-7);
  EXPECT_LT(EcartTangenteEps(*loi, p, false, 1e-6), 1e-7);
  EXPECT_LT(EcartTangenteEps(*loi, p, true, 1e-6), 1e-7);
}

// The bulk modulus reported is the secant one, dW_v/dV / ln V, and its limit at V = 1
// (never the pressure 2 W_v_J3, which is 0 there); it reaches the arguments, the record,
// Module_compressibilite_equivalent and MODULE_COMPRESSIBILITE. Energy (W_d + W_v)/V,
// shear modulus 0; with sortie_post the nine values, the invariants and the potential.
TEST(Hyper_externe_W_calculs, ModulesEnergieEtValeursStockees)
{
  for (int post : {0, 1})
  {
    SCOPED_TRACE(post);
    DonneesExt d(std::string("  W_potentiel_fonction_nD: f_MR sortie_post_ ") + std::to_string(post) + "\n");
    auto loi = d.Loi();
    PointLoiExt pl(*loi);
    struct Cas
    {
      CheminH c;
      double t;
      double K_s;  // type 1: K / V^2
    };
    for (const Cas& k : {Cas{dilatation, 1.1, K_ext / 1.21}, Cas{dilatation, 1., K_ext},
                         Cas{dilatation, 1. + 1e-11, K_ext}, Cas{uniaxial, 1.2, K_ext}})
    {
      SCOPED_TRACE(std::string(NomChemin(k.c)) + " " + std::to_string(k.t));
      PointHyper p(G_biais, GradientH(k.c, k.t));
      Tenseur3HH sig;
      const ResHyper r = SigmaH(*loi, p, sig);
      EXPECT_NEAR(r.K, k.K_s, 1e-9 * K_ext);
      EXPECT_EQ(r.G, 0.);
      EXPECT_EQ(pl.rec->module_compressibilite, r.K);
      EXPECT_EQ(loi->Module_compressibilite_equivalent(TEMPS_t, pl.def, pl.rec.get()), r.K);
      const double W = loi->W_d + loi->W_v;
      EXPECT_NEAR(r.energ.EnergieElastique(), W / p.jacobien * p.jacobien_0, 1e-14);
      const ResHyper r2 = DSigmaH(*loi, p);
      EXPECT_EQ(r2.K, r.K);
      EXPECT_EQ(pl.rec->Avec_vecteurs(), post == 1);
      EXPECT_EQ(pl.rec->Avec_potentiel(), post == 1);
      if (post == 1)
      {
        EXPECT_EQ(pl.rec->invP->potentiel, W);
        EXPECT_EQ((*pl.rec->fonction_potentiel)(1), loi->W_d);
        EXPECT_EQ((*pl.rec->fonction_potentiel)(9), loi->W_v_J3J3);
        EXPECT_EQ((*pl.rec->invar_J)(1), loi->Jr(1));
        EXPECT_EQ((*pl.rec->invar_B)(2), loi->II_b());
        EXPECT_EQ((*pl.rec->invar_J)(3), loi->Jr(3));
      }
    }
    // undeformed: (I_B, II_B, III_B) = (3, 3, 1), W = 0
    PointHyper p(I3h, I3h);
    Tenseur3HH sig;
    const ResHyper r = SigmaH(*loi, p, sig);
    EXPECT_NEAR(r.K, K_ext, 1e-12);
    EXPECT_EQ(r.energ.EnergieElastique(), 0.);
    if (post == 1)
    {
      for (int k = 1; k <= 3; ++k)
        EXPECT_DOUBLE_EQ((*pl.rec->invar_B)(k), k < 3 ? 3. : 1.);
    }
  }
}

// The function receives each invariant it declares, whatever its position; with W_v = 5
// and W_d = 1 at V = 1 the energy is 6 in every operation.
TEST(Hyper_externe_W_calculs, ArgumentsParIdentite)
{
  Tableau<std::string> noms(3);
  noms(1) = "J2";
  noms(2) = "I_B";
  noms(3) = "III_B";
  FonctionPotentielEssai f(noms, [](const Tableau<double>&, Tableau<double>& r) {
    r.Inita(0.);
    r(1) = 1.;
    r(2) = 5.;
    r(3) = 0.2;
  });
  Hyper_externe_W loi;
  loi.Change_W_potentiel(&f);
  PointLoiExt pl(loi);
  PointHyper p(G_biais, GradientH(cisaillement, 0.3));
  Tenseur3HH sig;
  Tenseur3HHHH D;
  for (int op = 0; op < 3; ++op)
  {
    const ResHyper r = op == 0 ? SigmaH(loi, p, sig) : op == 1 ? DSigmaH(loi, p) : DSigmaDepsH(loi, p, true, sig, D);
    EXPECT_NEAR(r.energ.EnergieElastique(), 6., 1e-14) << op;
    ASSERT_EQ(f.arguments.Taille(), 3);
    EXPECT_DOUBLE_EQ(f.arguments(1), loi.Jr(2));
    EXPECT_DOUBLE_EQ(f.arguments(2), loi.I_b());
    EXPECT_DOUBLE_EQ(f.arguments(3), loi.III_b());
    EXPECT_NEAR(f.arguments(1), 3.09, 1e-12);
  }
  // (0, 0, c, 0...): sigma = c dJ1 / V, no bulk modulus
  const ResHyper r = SigmaH(loi, p, sig);
  EXPECT_EQ(r.K, 0.);
  EXPECT_EQ(f.nb_appels, 4);
  loi.Change_W_potentiel(nullptr);
}

// A function that fails or returns a value that is not finite stops the point with the
// law's non-convergence exception, naming the law, the function, the element and the point.
TEST(Hyper_externe_W_calculs, FonctionNonFinie)
{
  // the expression function refuses its own NaN
  {
    DonneesExt d("  W_potentiel_fonction_nD: f_nan\n");
    auto loi = d.Loi();
    PointLoiExt pl(*loi);
    PointHyper ok(I3h, GradientH(uniaxial, 1.05));
    Tenseur3HH sig;
    SigmaH(*loi, ok, sig);
    PointHyper p(I3h, GradientH(uniaxial, 1.2));
    for (int op = 0; op < 3; ++op)
    {
      std::string s;
      EXPECT_TRUE(kvtest::Leve<ErrNonConvergence_loiDeComportement>(
          [&] {
            Tenseur3HHHH D;
            if (op == 0) SigmaH(*loi, p, sig);
            else if (op == 1) DSigmaH(*loi, p);
            else DSigmaDepsH(*loi, p, false, sig, D);
          },
          &s))
          << op;
      EXPECT_NE(s.find("*** erreur loi HYPER_EXTERNE_W: echec du calcul de la fonction potentiel f_nan"),
                std::string::npos)
          << s;
      EXPECT_NE(s.find(" mail: 1 ele: 12 npti: 4"), std::string::npos) << s;
    }
  }
  // a function that does not check what it returns (as an outside program)
  Tableau<std::string> noms(1);
  noms(1) = "J1";
  for (double mauvais : {std::nan(""), HUGE_VAL})
  {
    FonctionPotentielEssai f(noms, [mauvais](const Tableau<double>&, Tableau<double>& r) {
      r.Inita(0.);
      r(3) = 0.145;
      r(9) = mauvais;
    });
    Hyper_externe_W loi;
    loi.Change_W_potentiel(&f);
    PointLoiExt pl(loi);
    PointHyper p(I3h, GradientH(uniaxial, 1.2));
    Tenseur3HH sig;
    KV_EXPECT_EXCEPTION(DSigmaH(loi, p), ErrNonConvergence_loiDeComportement,
                        "erreur loi HYPER_EXTERNE_W: valeur non finie de la fonction potentiel potentiel_essai mail: 1 "
                        "ele: 12 npti: 4");
    loi.Change_W_potentiel(nullptr);
  }
  // a registry function of eight values: read, then refused at its first computation
  {
    DonneesExt d("  W_potentiel_fonction_nD: f_huit\n");
    auto loi = d.Loi();
    PointLoiExt pl(*loi);
    PointHyper p(I3h, GradientH(uniaxial, 1.2));
    Tenseur3HH sig;
    KV_EXPECT_STOP(SigmaH(*loi, p, sig),
                   "la fonction nD relative  f_huit doit calculer 9 or le tableau de retour est de taille 8");
  }
  // no function
  Hyper_externe_W vide;
  PointLoiExt pl(vide);
  PointHyper p(I3h, GradientH(uniaxial, 1.2));
  Tenseur3HH sig;
  KV_EXPECT_EXCEPTION(SigmaH(vide, p, sig), ErrNonConvergence_loiDeComportement, "absence de la fonction potentiel");
}

// Once warm, the three operations, the function's evaluation included, allocate nothing.
TEST(Hyper_externe_W_calculs, SansAllocationAChaud)
{
  for (int post : {0, 1})
  {
    DonneesExt d(std::string("  W_potentiel_fonction_nD: f_poly sortie_post_ ") + std::to_string(post) + "\n");
    auto loi = d.Loi();
    PointLoiExt pl(*loi);
    PointHyper p(G_biais, GradientH(uniaxial, 1.2));
    Tenseur3HH sig;
    Tenseur3HHHH D;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { SigmaH(*loi, p, sig); }), 0) << post;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaH(*loi, p); }), 0) << post;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsH(*loi, p, false, sig, D); }), 0) << post;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsH(*loi, p, true, sig, D); }), 0) << post;
  }
}
