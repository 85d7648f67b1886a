// Treloar law on the older invariant base: potential and its derivatives, stress against
// compressible neo-Hooke on the four paths, tangents against central differences, numeric
// guard, reading, completeness, restart of the law and of the point record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "GabaritConsole.h"
#include "RepertoireTemporaire.h"
#include "TreloarEssai.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "points/PtIntegMecaInterne.h"

namespace {

const double K_TRELOAR = 160000., C_TRELOAR = 150.;
const char* const bloc_std = " 160000. 150.\n";

// Values and derivatives of the potential, in the order of Potentiel_et_var.
struct Derivees
{
  double v[10];
};
Derivees Valeurs(TreloarN& loi, double J0, double I, double V, double s)
{
  Derivees d;
  loi.Potentiel_et_var(J0, I, V, s, d.v[0], d.v[1], d.v[2], d.v[3], d.v[4], d.v[5], d.v[6], d.v[7], d.v[8], d.v[9]);
  return d;
}

}  // namespace

// The values at rest and at (I 0.1, V 1.05, s 0.02); J0 = 2 doubles every term; Potentiel
// gives the first four of Potentiel_et_var; the second derivatives are those of the first
// (central differences).
TEST(TreloarN, PotentielEtDerivees)
{
  auto loi = LoiTreloar(bloc_std);
  EXPECT_EQ(loi->Compressibilite(), K_TRELOAR);
  EXPECT_EQ(loi->Coef_Treloar(), C_TRELOAR);
  const Derivees r = Valeurs(*loi, 1., 0., 1., 0.);
  const double repos[10] = {0., 600., -600., -600., K_TRELOAR + 200., 0., 400., -800., -800., 0.};
  for (int k = 0; k < 10; ++k) EXPECT_NEAR(r.v[k], repos[k], 1e-9 * K_TRELOAR) << k;
  const Derivees p = Valeurs(*loi, 1., 0.1, 1.05, 0.02);
  EXPECT_NEAR(p.v[0], 155.5, 0.5);
  EXPECT_NEAR(p.v[1], 8.51e3, 5.);
  EXPECT_NEAR(p.v[6], 427., 0.5);
  const Derivees p2 = Valeurs(*loi, 2., 0.1, 1.05, 0.02);
  for (int k = 0; k < 10; ++k) EXPECT_NEAR(p2.v[k], 2. * p.v[k], 1e-12 * K_TRELOAR) << k;
  double J0 = 1., I = 0.1, V = 1.05, s = 0.02, W, WV, Ws, WI;
  loi->Potentiel(J0, I, V, s, W, WV, Ws, WI);
  EXPECT_EQ(W, p.v[0]);
  EXPECT_EQ(WV, p.v[1]);
  EXPECT_EQ(Ws, p.v[2]);
  EXPECT_EQ(WI, p.v[3]);
  // first derivatives of W, then second ones of the first (index: V 1, s 2, I 3)
  const double h = 1e-6;
  auto en = [&](double dI, double dV, double ds) { return Valeurs(*loi, 1., 0.1 + dI, 1.05 + dV, 0.02 + ds); };
  const Derivees pV = en(0, h, 0), mV = en(0, -h, 0), ps = en(0, 0, h), ms = en(0, 0, -h), pI = en(h, 0, 0),
                 mI = en(-h, 0, 0);
  auto fd = [&](const Derivees& a, const Derivees& b, int k) { return (a.v[k] - b.v[k]) / (2 * h); };
  EXPECT_NEAR(p.v[1], fd(pV, mV, 0), 1e-6 * K_TRELOAR);
  EXPECT_NEAR(p.v[2], fd(ps, ms, 0), 1e-6 * K_TRELOAR);
  EXPECT_NEAR(p.v[3], fd(pI, mI, 0), 1e-6 * K_TRELOAR);
  EXPECT_NEAR(p.v[4], fd(pV, mV, 1), 1e-6 * K_TRELOAR);  // W_VV
  EXPECT_NEAR(p.v[5], fd(ps, ms, 2), 1e-6 * K_TRELOAR);  // W_ss
  EXPECT_NEAR(p.v[6], fd(pI, mI, 3), 1e-6 * K_TRELOAR);  // W_II
  EXPECT_NEAR(p.v[7], fd(pV, mV, 2), 1e-6 * K_TRELOAR);  // W_Vs
  EXPECT_NEAR(p.v[7], fd(ps, ms, 1), 1e-6 * K_TRELOAR);
  EXPECT_NEAR(p.v[8], fd(pV, mV, 3), 1e-6 * K_TRELOAR);  // W_VI
  EXPECT_NEAR(p.v[8], fd(pI, mI, 1), 1e-6 * K_TRELOAR);
  EXPECT_NEAR(p.v[9], fd(ps, ms, 3), 1e-6 * K_TRELOAR);  // W_sI
}

// The invariants of the base: a pure dilatation has no deviator (II = 0); a simple shear
// gamma has II = tr(dev . dev) / 2 = tr(eps . eps) / 2 - Ieps^2 / 6; V = J / J0.
TEST(TreloarN, Invariants)
{
  auto loi = LoiTreloar(bloc_std);
  const double v = std::cbrt(1.1);
  PointTreloar pd(I3t, BaseDe({{{v, 0, 0}, {0, v, 0}, {0, 0, v}}}));
  double Ieps, V, II;
  Tenseur3BH eps;
  loi->Invariants(pd.epsBB, pd.gijBB, pd.gijHH, pd.jacobien_0, pd.jacobien, Ieps, V, II, eps);
  EXPECT_NEAR(Ieps, 1.5 * (1. - 1. / (v * v)), 1e-15);
  EXPECT_NEAR(II, 0., 1e-16);
  EXPECT_NEAR(V, 1.1, 1e-14);
  const Mat3 F = {{{1, 0.3, 0}, {0, 1, 0}, {0, 0, 1}}};
  PointTreloar ps(I3t, BaseDe(F));
  loi->Invariants(ps.epsBB, ps.gijBB, ps.gijHH, ps.jacobien_0, ps.jacobien, Ieps, V, II, eps);
  const Mat3 e = Almansi(F);
  const Mat3 e2 = kvtest::Produit3(e, e);
  const double tr = e[0][0] + e[1][1] + e[2][2];
  EXPECT_NEAR(Ieps, tr, 1e-15);
  EXPECT_NEAR(II, (e2[0][0] + e2[1][1] + e2[2][2]) / 2. - tr * tr / 6., 1e-15);
  EXPECT_GT(II, 0.);
}

// No stress at rest; on the four paths and a skew deformation of a skew base, the Cauchy
// stress and the energy of the three computations are those of compressible neo-Hooke to
// 1e-7; the figures of uniaxial traction, shear and dilatation.
TEST(TreloarN, ContrainteNeoHooke)
{
  for (const char* bloc : {bloc_std, " 300. 150.\n"})
  {
    auto loi = LoiTreloar(bloc);
    const double K = loi->Compressibilite(), C = loi->Coef_Treloar();
    SCOPED_TRACE(bloc);
    {
      PointTreloar p0(ElementsBase(), ElementsBase());
      Tenseur3HH s0;
      const ResTreloar r = SigmaT(*loi, p0, s0);
      EXPECT_LT(s0.MaxiComposante(), 1e-12 * K_TRELOAR);
      EXPECT_EQ(r.energ.EnergieElastique(), 0.);
      EXPECT_EQ(r.K, -1.);  // the moduli are left as they are
    }
    int n;
    const Chemin* ch = Chemins(n);
    for (int c = 0; c < n; ++c)
    {
      SCOPED_TRACE(ch[c].nom);
      const Mat3 ref = CauchyNeoHooke(ch[c].F, K, C);
      const double tol = 1e-7 * std::max(1., MaxAbs(ref));
      PointTreloar p(I3t, BaseDe(ch[c].F));
      Tenseur3HH s;
      const ResTreloar r = SigmaT(*loi, p, s);
      kvtest::Mat3 cs = p.Cartesien(s);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(cs[i][j], ref[i][j], tol) << i << j;
      const double J = Det3(ch[c].F);
      EXPECT_NEAR(r.energ.EnergieElastique(), PotentielNeoHooke(ch[c].F, K, C) / J, 1e-9 * K_TRELOAR);
      DSigmaT(*loi, p);
      cs = p.Cartesien(p.sigHH);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(cs[i][j], ref[i][j], tol) << i << j;
      // the same point on a skew initial base: G -> F G
      const Mat3 G = ElementsBase();
      PointTreloar q(G, kvtest::Produit3(G, kvtest::Transpose3(ch[c].F)));
      Tenseur3HH sq;
      SigmaT(*loi, q, sq);
      cs = q.Cartesien(sq);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(cs[i][j], ref[i][j], tol) << "base oblique " << i << j;
      if (K == K_TRELOAR)
      {
        const std::string nom = ch[c].nom;
        if (nom == "uniaxial")
        {
          EXPECT_NEAR(cs[0][0], 121.33, 0.005);
        }
        if (nom == "cisaillement")
        {
          EXPECT_NEAR(cs[0][1], 2. * C_TRELOAR * 0.3, 1e-9);
        }
        if (nom == "dilatation")
        {
          EXPECT_NEAR(cs[0][0], 15976., 0.5);
          EXPECT_NEAR(cs[0][1], 0., 1e-9);
        }
      }
    }
  }
}

// The variations of Calcul_DsigmaHH_tdt against central differences of Calcul_SigmaHH, per
// degree of freedom, on each path, on the identity and on a skew initial base.
TEST(TreloarN, TangenteElementDifferencesFinies)
{
  for (const char* bloc : {bloc_std, " 300. 150.\n"})
  {
    auto loi = LoiTreloar(bloc);
    SCOPED_TRACE(bloc);
    int n;
    const Chemin* ch = Chemins(n);
    for (int c = 0; c < n; ++c)
      for (const Mat3& G : {I3t, ElementsBase()})
      {
        SCOPED_TRACE(ch[c].nom);
        const Mat3 g = kvtest::Produit3(G, kvtest::Transpose3(ch[c].F));
        PointTreloar p(G, g);
        DSigmaT(*loi, p);
        const double h = 1e-6;
        for (int r = 1; r <= 9; ++r)
        {
          PointTreloar plus(G, g), moins(G, g);
          plus.Bouge(r, h);
          moins.Bouge(r, -h);
          Tenseur3HH sp, sm;
          SigmaT(*loi, plus, sp);
          SigmaT(*loi, moins, sm);
          for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
              EXPECT_NEAR((*p.d_sigHH(r))(i, j), (sp(i, j) - sm(i, j)) / (2 * h), 1e-7 * K_TRELOAR)
                  << r << " " << i << j;
        }
      }
  }
}

// The logarithmic strain of a point stretched along its axes (G = I): L_i^i g_ii with
// L_i^i = ln lambda_i, and its variations along the stretches (dofs 1, 5, 9), lambda
// (1 + 2 ln lambda); the other dofs' are left to zero, unused.
void Logarithmique_sur_axes(PointTreloar& p)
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
// logarithmic strain. (The invariants took half the metric's variation for the strain's:
// a bar under the uniaxial wrapper took 24 iterations for 5 at 50 %.)
TEST(TreloarN, TangenteMesureLogarithmiqueDifferencesFinies)
{
  auto loi = LoiTreloar(bloc_std);
  const double etirements[][3] = {{1.2, 0.9, 1.1}, {0.8, 1.3, 1.05}, {1.5, 0.85, 0.85}};
  for (const auto& e : etirements)
  {
    SCOPED_TRACE(testing::Message() << e[0] << " " << e[1] << " " << e[2]);
    const Mat3 g = {{{e[0], 0, 0}, {0, e[1], 0}, {0, 0, e[2]}}};
    PointTreloar p(I3t, g);
    Logarithmique_sur_axes(p);
    DSigmaT(*loi, p);
    const double h = 1e-6;
    for (int r : {1, 5, 9})
    {
      PointTreloar plus(I3t, g), moins(I3t, g);
      plus.Bouge(r, h);
      moins.Bouge(r, -h);
      Logarithmique_sur_axes(plus);
      Logarithmique_sur_axes(moins);
      Tenseur3HH sp, sm;
      SigmaT(*loi, plus, sp);
      SigmaT(*loi, moins, sm);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
          EXPECT_NEAR((*p.d_sigHH(r))(i, j), (sp(i, j) - sm(i, j)) / (2 * h), 1e-7 * K_TRELOAR)
              << r << " " << i << j;
    }
  }
}

// d sigma / d eps of Calcul_dsigma_deps against central differences: in the natural frame
// (the initial metric held, g_ij = G_ij + 2 eps_ij) and in an orthonormal frame (the frame
// held, G = I - 2 eps, V = det(I - 2 eps)^(-1/2)); the stress of both forms is that of the
// element routes.
TEST(TreloarN, TangenteDeformationDifferencesFinies)
{
  for (const char* bloc : {bloc_std, " 300. 150.\n"})
  {
    auto loi = LoiTreloar(bloc);
    SCOPED_TRACE(bloc);
    int n;
    const Chemin* ch = Chemins(n);
    for (int c = 0; c < n; ++c)
    {
      SCOPED_TRACE(ch[c].nom);
      const Mat3 G = ElementsBase();
      const Mat3 g = kvtest::Produit3(G, kvtest::Transpose3(ch[c].F));
      const double he = 1e-7;
      // natural frame
      {
        PointTreloar p(G, g);
        Tenseur3HH sig, sref;
        Tenseur3HHHH D;
        SigmaT(*loi, p, sref);
        DSigmaDepsT(*loi, p, false, p.epsBB, p.jacobien_0, p.jacobien, sig, D);
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j) EXPECT_NEAR(sig(i, j), sref(i, j), 1e-9 * K_TRELOAR);
        const Mat3 GB = kvtest::Gram(G);
        for (int k = 1; k <= 3; ++k)
          for (int l = 1; l <= k; ++l)
          {
            Tenseur3HH s[2];
            for (int sg = 0; sg < 2; ++sg)
            {
              PointTreloar q(G, g);
              q.epsBB.Coor(k, l) += sg == 0 ? he : -he;
              Mat3 gB;
              for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) gB[a][b] = GB[a][b] + 2. * q.epsBB(a + 1, b + 1);
              const Mat3 gH = kvtest::Inverse3(gB);
              for (int a = 1; a <= 3; ++a)
                for (int b = 1; b <= a; ++b) q.gijHH.Coor(a, b) = gH[a - 1][b - 1];
              q.jacobien = q.jacobien_0 * std::sqrt(Det3(gB) / Det3(GB));
              Tenseur3HHHH Dq;
              DSigmaDepsT(*loi, q, false, q.epsBB, q.jacobien_0, q.jacobien, s[sg], Dq);
            }
            const double facteur = (k == l) ? 1. : 2.;
            for (int i = 1; i <= 3; ++i)
              for (int j = 1; j <= 3; ++j)
                EXPECT_NEAR(facteur * D(i, j, k, l), (s[0](i, j) - s[1](i, j)) / (2 * he), 1e-6 * K_TRELOAR)
                    << "naturelle " << i << j << k << l;
          }
      }
      // orthonormal frame: the Cartesian Almansi strain
      {
        PointTreloar p(G, g);
        const Mat3 e = Almansi(ch[c].F);
        auto etat = [&](const Mat3& ee, Tenseur3BB& eps, double& J) {
          Mat3 m;
          for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
            {
              m[a][b] = (a == b ? 1. : 0.) - 2. * ee[a][b];
              if (b <= a)
                eps.Coor(a + 1, b + 1) = ee[a][b];
            }
          J = 1. / std::sqrt(Det3(m));
        };
        Tenseur3BB eps;
        double J0 = 1., J = 0.;
        etat(e, eps, J);
        EXPECT_NEAR(J, Det3(ch[c].F), 1e-13);
        Tenseur3HH sig;
        Tenseur3HHHH D;
        DSigmaDepsT(*loi, p, true, eps, J0, J, sig, D);
        const Mat3 ref = CauchyNeoHooke(ch[c].F, loi->Compressibilite(), loi->Coef_Treloar());
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(sig(i + 1, j + 1), ref[i][j], 1e-7 * std::max(1., MaxAbs(ref))) << "orthonormee " << i << j;
        for (int k = 0; k < 3; ++k)
          for (int l = 0; l <= k; ++l)
          {
            Tenseur3HH s[2];
            for (int sg = 0; sg < 2; ++sg)
            {
              Mat3 ee = e;
              ee[k][l] += sg == 0 ? he : -he;
              if (k != l)
                ee[l][k] += sg == 0 ? he : -he;
              Tenseur3BB epsq;
              double Jq = 0.;
              etat(ee, epsq, Jq);
              Tenseur3HHHH Dq;
              DSigmaDepsT(*loi, p, true, epsq, J0, Jq, s[sg], Dq);
            }
            const double facteur = (k == l) ? 1. : 2.;
            for (int i = 1; i <= 3; ++i)
              for (int j = 1; j <= 3; ++j)
                EXPECT_NEAR(facteur * D(i, j, k + 1, l + 1), (s[0](i, j) - s[1](i, j)) / (2 * he), 1e-6 * K_TRELOAR)
                    << "orthonormee " << i << j << k + 1 << l + 1;
          }
      }
    }
  }
}

// A volume ratio that is not strictly positive, or a value that is not finite, refuses the
// step in each computation with a message naming the law, the element and the point.
TEST(TreloarN, GardeNumerique)
{
  auto loi = LoiTreloar(bloc_std);
  PtIntegMecaInterne pt(3);
  pt.Change_Nb_mail(2);
  pt.Change_Nb_ele(7);
  pt.Change_Nb_pti(3);
  loi->IndiquePtIntegMecaInterne(&pt);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Cas
  {
    const char* nom;
    bool change_J;  // the current Jacobian given is J (else that of the bases)
    double J;
    double eps11;   // added to eps_11
  };
  const Cas cas[] = {{"V nul", true, 0., 0.}, {"V negatif", true, -0.5, 0.}, {"V non fini", true, nan, 0.},
                     {"deformation non finie", false, 0., nan}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    PointTreloar p(I3t, BaseDe({{{1.1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}));
    if (c.change_J)
      p.jacobien = c.J;
    p.epsBB.Coor(1, 1) += c.eps11;
    const std::string attendu = " pour la loi TRELOAR mail: 2 ele: 7 npti: 3";
    std::string sortie;
    Tenseur3HH s;
    Tenseur3HHHH D;
    EXPECT_TRUE(kvtest::Leve<ErrNonConvergence_loiDeComportement>([&] { SigmaT(*loi, p, s); }, &sortie));
    EXPECT_NE(sortie.find(attendu), std::string::npos) << sortie;
    EXPECT_TRUE(kvtest::Leve<ErrNonConvergence_loiDeComportement>([&] { DSigmaT(*loi, p); }, &sortie));
    EXPECT_NE(sortie.find(attendu), std::string::npos) << sortie;
    EXPECT_TRUE(kvtest::Leve<ErrNonConvergence_loiDeComportement>(
        [&] { DSigmaDepsT(*loi, p, false, p.epsBB, p.jacobien_0, p.jacobien, s, D); }, &sortie));
    EXPECT_NE(sortie.find(attendu), std::string::npos) << sortie;
  }
  loi->IndiquePtIntegMecaInterne(nullptr);
}

// The number of degrees of freedom must be that of the metric variations.
TEST(TreloarN, NombreDeDdl)
{
  auto loi = LoiTreloar(bloc_std);
  PointTreloar p(I3t, I3t);
  p.ddl = DdlElement(2, 3);
  Tenseur3HH s;
  KV_EXPECT_STOP(SigmaT(*loi, p, s), "\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n"
                                     " HyperDN::Calcul_SigmaHH\n");
  KV_EXPECT_STOP(DSigmaT(*loi, p), "\nErreur : le nb de ddl est != de la taille de d_gijBB_t  !\n"
                                   " HyperDN::Calcul_DsigmaHH_tdt\n");
}

// Reading: K then C; a record without two numbers is a reading error. Completeness: one
// of the two non-zero is enough; both zero fail with the message and no printing.
TEST(TreloarN, LectureEtCompletude)
{
  struct Cas
  {
    const char* bloc;
    int complet;
  };
  for (const Cas& c : {Cas{" 0. 150.\n", 1}, Cas{" 160000. 0.\n", 1}, Cas{" 0. 0.\n", 0}})
  {
    SCOPED_TRACE(c.bloc);
    auto loi = LoiTreloar(c.bloc);
    int res = -1;
    const std::string sortie = kvtest::CaptureCout([&] { res = loi->TestComplet(); });
    EXPECT_EQ(res, c.complet);
    EXPECT_EQ(sortie.find(" \n Les paramètres ne sont pas défini pour  la loi TRELOAR\n") != std::string::npos,
              c.complet == 0)
        << sortie;
    EXPECT_EQ(sortie.find("Treloar"), std::string::npos);
  }
  FichierCourbes f("materiaux\nm TRELOAR\n 160000. abc\nsuite\n");
  while (f.lecteur->ligne_filtree.find("TRELOAR") == std::string::npos) f.lecteur->NouvelleDonnee();
  f.lecteur->NouvelleDonnee();
  TreloarN loi;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  std::string sortie;
  EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
      [&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); }, &sortie));
  EXPECT_NE(sortie.find("erreur en lecture des parametres K et C de la loi TRELOAR"), std::string::npos);
  auto lue = LoiTreloar(" 160000. 150.\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n");
  EXPECT_EQ(lue->Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
  const std::string affiche = kvtest::CaptureCout([&] { lue->Affiche(); });
  EXPECT_NE(affiche.find(" \n loi de comportement 3D hyperélastique isotrope de Treloar  : TRELOAR paramètres : \n"
                         " K= 160000 ; C = 150\n"),
            std::string::npos)
      << affiche;
}

// Restart: the record starts with a separator before "TRELOAR", carries K and C at 17
// digits, is read back and written again identical; the point record writes nothing.
TEST(TreloarN, Reprise)
{
  auto loi = LoiTreloar(" 160000.123456789 150.98765432123456\n");
  std::ostringstream ecrit;
  ecrit << "mot";
  loi->Ecriture_base_info_loi(ecrit, 1);
  const std::string record = ecrit.str();
  EXPECT_EQ(record.rfind("mot TRELOAR  compressibilite 160000.12345678901 coef Treloar 150.98765432123457", 0), 0u)
      << record;
  std::istringstream lu(record.substr(3));
  TreloarN relue;
  LesReferences refs;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  relue.Lecture_base_info_loi(lu, 1, refs, courbes, fonctions);
  EXPECT_EQ(relue.Compressibilite(), loi->Compressibilite());
  EXPECT_EQ(relue.Coef_Treloar(), loi->Coef_Treloar());
  std::ostringstream reecrit;
  reecrit << "mot";
  relue.Ecriture_base_info_loi(reecrit, 1);
  EXPECT_EQ(reecrit.str(), record);
  // case 2: the law's data are not repeated
  std::ostringstream cas2;
  loi->Ecriture_base_info_loi(cas2, 2);
  EXPECT_EQ(cas2.str().find("TRELOAR"), std::string::npos);

  std::unique_ptr<Loi_comp_abstraite::SaveResul> s(loi->New_et_Initialise());
  auto* sh = dynamic_cast<HyperDN3::SaveResulHyperDN*>(s.get());
  ASSERT_NE(sh, nullptr);
  EXPECT_EQ(sh->jacobien_0, 0.);
  std::ostringstream point;
  s->Ecriture_base_info(point, 1);
  EXPECT_EQ(point.str(), "");
  HyperDN3::SaveResulHyperDN autre(2.5);
  *s = autre;
  EXPECT_EQ(sh->jacobien_0, 2.5);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> copie(s->Nevez_SaveResul());
  EXPECT_EQ(kvtest::CaptureCout([&] { copie->Affiche(); }), "\n SaveResulHyperDN: jacobien_0= 2.5 ");
  std::unique_ptr<Loi_comp_abstraite> clone(loi->Nouvelle_loi_identique());
  auto* ct = dynamic_cast<TreloarN*>(clone.get());
  ASSERT_NE(ct, nullptr);
  EXPECT_EQ(ct->Coef_Treloar(), loi->Coef_Treloar());
  EXPECT_EQ(loi->HsurH0(s.get()), 1e16);
}

// The help template: no question of its own (the only one is the framework's, on the strain
// measure); its title, columns and example record, which reads back as a complete law.
TEST(TreloarN, Gabarit)
{
  RepertoireTemporaire rep;
  TreloarN loi;
  const GabaritConsole g = Execute_gabarit("o\n", [&](UtilLecture& lec) { loi.Info_commande_LoisDeComp(lec); });
  EXPECT_EQ(g.sorties, 0);
  EXPECT_EQ(std::count(g.console.begin(), g.console.end(), '?'), 1) << g.console;
  EXPECT_NE(g.console.find("definition standart de la deformation"), std::string::npos) << g.console;
  const std::string entete =
      "\n# .......  loi de comportement 3D hyperélastique isotrope de Treloar  ........"
      "\n#-------------------------\n#     K      |     C     |\n#-------------------------"
      "\n     160000        150     \n";
  const size_t debut = g.fichier.find(entete);
  ASSERT_NE(debut, std::string::npos) << g.fichier;
  auto lue = LoiTreloar("     160000        150     \n");
  EXPECT_EQ(lue->Compressibilite(), 160000.);
  EXPECT_EQ(lue->Coef_Treloar(), 150.);
  EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(lue->TestComplet(), 1); }), "");
}
