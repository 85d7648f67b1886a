// ISOHYPER3DFAVIER3: the potential and its derivatives (rest, asymptote, phase), the
// Cauchy stress of the four paths against the closed form, the tangents against central
// differences, reading and its refusals, completeness, restart of the law and of the point
// record, the point record's vectors, moduli, output quantity, guards, allocations.

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Favier3Essai.h"
#include "NombreAllocations.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "nodes/LesReferences.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

using kvtest::Mat3;
using Favier = IsoHyper3DFavier3;
const double K0 = 160000., QOR0 = 150., MUR0 = 17000., MUINF0 = 220.;

HyperD::Invariant Inv_V(double V)
{
  HyperD::Invariant inv;
  inv.V = V;
  return inv;
}

// W of the law at (Q, cos3phi, V), by the plain-value operation.
double W_de(Favier& loi, double Q, double c, double V)
{
  return loi.PoGrenoble(Hyper3D::Invariant0QepsCosphi(Q, c), Inv_V(V));
}

}  // namespace

// V = 1, Q = 0: no energy, no first derivative; the second derivatives are 2 (mur + mu_inf)
// and K/3, the bulk modulus K/3; every operation gives the same W.
TEST(IsoHyper3DFavier3, PotentielAuRepos)
{
  auto loi = LoiFavier3();
  const HyperD::Invariant inv = Inv_V(1.);
  Hyper3D::Invariant2Qeps q2;
  const Hyper3D::PoGrenobleSansPhaseAvecVar p = loi->PoGrenoble_et_var(q2, inv);
  EXPECT_EQ(p.E, 0.);
  EXPECT_EQ(p.EV, 0.);
  EXPECT_EQ(p.EQ, 0.);
  EXPECT_EQ(p.EQV, 0.);
  EXPECT_DOUBLE_EQ(p.EQQ, 2. * (MUR0 + MUINF0));
  EXPECT_DOUBLE_EQ(p.EQQ, 34440.);
  EXPECT_DOUBLE_EQ(p.EVV, K0 / 3.);
  EXPECT_DOUBLE_EQ(p.Ks, K0 / 3.);
  // at another point, the ten operations share W and their common derivatives
  const HyperD::Invariant inv2 = Inv_V(1.07);
  const double Q = 0.013;
  Hyper3D::InvariantQeps s1;
  s1.Qeps = Q;
  Hyper3D::Invariant2Qeps s2;
  s2.Qeps = Q;
  const double w = loi->PoGrenoble(Q, inv2);
  const auto a = loi->PoGrenoble(s1, inv2);
  const auto b = loi->PoGrenoble_et_var(s2, inv2);
  const auto c = loi->PoGrenoble_et_V(Q, inv2);
  const auto d = loi->PoGrenoble_et_VV(Q, inv2);
  for (double x : {a.E, b.E, c.E, d.E, W_de(*loi, Q, 0.5, 1.07)}) EXPECT_EQ(x, w);
  for (double x : {a.EV, b.EV, c.EV}) EXPECT_EQ(x, d.EV);
  EXPECT_EQ(a.EQ, b.EQ);
  EXPECT_EQ(b.EVV, d.EVV);
  EXPECT_DOUBLE_EQ(w, MUINF0 * Q * Q + K0 / 6. * std::log(1.07) * std::log(1.07) +
                          QOR0 * QOR0 / (2. * MUR0) * std::log(std::cosh(2. * MUR0 * Q / QOR0)));
}

// Beyond |d| = 700 the asymptote |d| - ln 2 replaces ln cosh d: W stays finite and equal to
// ln cosh to the precision of the reals, EQ = 2 mu_inf Q + Qor and EQQ = 2 mu_inf exactly.
TEST(IsoHyper3DFavier3, Asymptote)
{
  auto loi = LoiFavier3();
  const HyperD::Invariant inv = Inv_V(1.);
  for (double facteur : {1.001, 1.5, 40.})
  {
    const double Q = facteur * Favier::limite_co2 * QOR0 / (2. * MUR0);
    const double d = 2. * MUR0 * Q / QOR0;
    Hyper3D::Invariant2Qeps s;
    s.Qeps = Q;
    const auto p = loi->PoGrenoble_et_var(s, inv);
    EXPECT_TRUE(std::isfinite(p.E));
    EXPECT_DOUBLE_EQ(p.E, MUINF0 * Q * Q + QOR0 * QOR0 / (2. * MUR0) * (d - std::log(2.)));
    EXPECT_EQ(p.EQ, 2. * MUINF0 * Q + QOR0) << facteur;
    EXPECT_EQ(p.EQQ, 2. * MUINF0) << facteur;
  }
  // just below the bound the two forms agree
  const double Q = 0.999 * Favier::limite_co2 * QOR0 / (2. * MUR0);
  const double d = 2. * MUR0 * Q / QOR0;
  EXPECT_NEAR(loi->PoGrenoble(Q, inv), MUINF0 * Q * Q + QOR0 * QOR0 / (2. * MUR0) * (d - std::log(2.)), 1e-12);
}

// With phase, every analytic derivative agrees with central differences of W; at
// cos3phi = 0 W is that without phase while Ecos3phi is not zero.
TEST(IsoHyper3DFavier3, DeriveesAvecPhase)
{
  auto loi = LoiFavier3(" 1000 150 17000 220 avec_phase\n 0.25 0.4 0.25 0.4\n");
  ASSERT_TRUE(loi->Avec_phase());
  const double Q = 0.004, V = 1.01, x = 0.3, h = 1e-6;
  Hyper3D::Invariant2QepsCosphi s;
  s.Qeps = Q;
  s.cos3phi = x;
  const auto p = loi->PoGrenoblePhase_et_var(s, Inv_V(V));
  auto W = [&](double dq, double dx, double dv) { return W_de(*loi, Q + dq, x + dx, V + dv); };
  const double w = W(0, 0, 0);
  struct Cas
  {
    const char* nom;
    double analytique, numerique, tolerance;
  };
  const Cas cas[] = {
      {"EV", p.EV, (W(0, 0, h) - W(0, 0, -h)) / (2 * h), 1e-6},
      {"EQ", p.EQ, (W(h, 0, 0) - W(-h, 0, 0)) / (2 * h), 1e-6},
      {"Ecos3phi", p.Ecos3phi, (W(0, h, 0) - W(0, -h, 0)) / (2 * h), 1e-6},
      {"EVV", p.EVV, (W(0, 0, h) - 2 * w + W(0, 0, -h)) / (h * h), 1e-4},
      {"EQQ", p.EQQ, (W(h, 0, 0) - 2 * w + W(-h, 0, 0)) / (h * h), 1e-4},
      {"Ecos3phi2", p.Ecos3phi2, (W(0, h, 0) - 2 * w + W(0, -h, 0)) / (h * h), 1e-4},
      {"EQV", p.EQV, (W(h, 0, h) - W(h, 0, -h) - W(-h, 0, h) + W(-h, 0, -h)) / (4 * h * h), 1e-4},
      {"EVcos3phi", p.EVcos3phi, (W(0, h, h) - W(0, h, -h) - W(0, -h, h) + W(0, -h, -h)) / (4 * h * h), 1e-4},
      {"EQcos3phi", p.EQcos3phi, (W(h, h, 0) - W(h, -h, 0) - W(-h, h, 0) + W(-h, -h, 0)) / (4 * h * h), 1e-4},
  };
  for (const Cas& c : cas)
    EXPECT_NEAR(c.analytique, c.numerique, c.tolerance * std::max(1., std::fabs(c.numerique))) << c.nom;
  EXPECT_NE(p.Ecos3phi, 0.);
  // the record without variations gives the same first derivatives
  Hyper3D::InvariantQepsCosphi s1;
  s1.Qeps = Q;
  s1.cos3phi = x;
  const auto p1 = loi->PoGrenoblePhase(s1, Inv_V(V));
  EXPECT_EQ(p1.E, p.E);
  EXPECT_EQ(p1.EQ, p.EQ);
  EXPECT_EQ(p1.Ecos3phi, p.Ecos3phi);
  // cos3phi = 0: a = Qor, b = mu_inf
  EXPECT_DOUBLE_EQ(W_de(*loi, Q, 0., V), loi->PoGrenoble(Q, Inv_V(V)));
  Hyper3D::InvariantQepsCosphi s0;
  s0.Qeps = Q;
  const auto p0 = loi->PoGrenoblePhase(s0, Inv_V(V));
  const double d = 2. * MUR0 * Q / QOR0;
  const double t = QOR0 / MUR0 * std::log(std::cosh(d)) - Q * std::tanh(d);
  EXPECT_NEAR(p0.Ecos3phi, t * (-0.25 * 0.4 * QOR0) + Q * Q * (-0.25 * 0.4 * MUINF0), 1e-12);
  // the law's own checks find nothing to report
  const std::string dit = kvtest::CaptureCout([&] {
    loi->Verif_PoGrenoble_et_var(Q, Inv_V(V), x, p);
    Hyper3D::Invariant2Qeps sp;
    sp.Qeps = Q;
    loi->Verif_PoGrenoble_et_var(Q, Inv_V(V), loi->PoGrenoble_et_var(sp, Inv_V(V)));
  });
  EXPECT_EQ(dit.find("erreur"), std::string::npos) << dit;
  // a wrong derivative is reported with its number
  auto faux = p;
  faux.EQcos3phi *= 2.;
  const std::string dit2 = kvtest::CaptureCout([&] { loi->Verif_PoGrenoble_et_var(Q, Inv_V(V), x, faux); });
  EXPECT_NE(dit2.find(" , numero d'erreur : 112"), std::string::npos) << dit2;
  // without phase a wrong derivative stops the run
  Hyper3D::Invariant2Qeps sp;
  sp.Qeps = Q;
  auto faux_sp = loi->PoGrenoble_et_var(sp, Inv_V(V));
  faux_sp.EQQ *= 1.5;
  KV_EXPECT_STOP(loi->Verif_PoGrenoble_et_var(Q, Inv_V(V), faux_sp),
                 "\n erreur dans le calcul analytique des derivees du potentiel"
                 "\n IsoHyper3DFavier3::Verif_PoGrenoble_et_var(.. , numero d'increment = ");
}

// The Cartesian Cauchy stress on the four paths: the closed form of the potential, and the
// values it takes for the data of the template.
TEST(IsoHyper3DFavier3, QuatreChemins)
{
  auto loi = LoiFavier3();
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s(loi->New_et_Initialise());
  loi->IndiqueSaveResult(s.get());
  struct Cas
  {
    const char* nom;
    Mat3 F;
    int i[4], j[4];
    double attendu[4];
    int n;
  };
  const Cas cas[] = {
      {"uniaxial", Uniaxial(1.2), {0, 1}, {0, 1}, {176.42, -78.102}, 2},
      {"equibiaxial", Equibiaxial(1.2), {0, 2}, {0, 2}, {266.50, -519.66}, 2},
      {"cisaillement", Cisaillement(0.3), {0, 0, 1, 2}, {1, 0, 1, 2}, {180.74, 7.9299, -46.292, 59.083}, 4},
      {"dilatation", Dilatation(1.1), {0, 1, 2}, {0, 1, 2}, {5325.5, 5325.5, 5325.5}, 3},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    PointFavier p(I3f, Base_de(c.F));
    Tenseur3HH sig, sig_ortho;
    Tenseur3HHHH D;
    SigmaF(*loi, p, sig);
    DSigmaDepsF(*loi, p, true, sig_ortho, D);
    const Mat3 cart = p.Cartesien(sig);
    const Mat3 forme = Cauchy_Favier3(c.F, K0, QOR0, MUR0, MUINF0);
    double echelle = 0.;
    for (auto& l : forme)
      for (double x : l) echelle = std::max(echelle, std::fabs(x));
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
      {
        EXPECT_NEAR(cart[a][b], forme[a][b], 1e-9 * echelle) << a << b;
        EXPECT_NEAR(sig_ortho(a + 1, b + 1), forme[a][b], 1e-9 * echelle) << a << b;
      }
    for (int k = 0; k < c.n; ++k)
      EXPECT_NEAR(cart[c.i[k]][c.j[k]], c.attendu[k], 5e-5 * std::fabs(c.attendu[k])) << c.i[k] << c.j[k];
  }
  // the dilatation: (K/6) ln^2 V + (K/3) ln V
  const double l = std::log(1.1);
  EXPECT_NEAR(K0 / 6. * l * l + K0 / 3. * l, 5325.5, 0.05);
}

// The variations per degree of freedom and d sigma / d eps against central differences of
// the stress, on the four paths from a skew initial base, on both sides of the small
// deviator switch.
TEST(IsoHyper3DFavier3, TangentesDifferencesFinies)
{
  for (const char* bloc : {bloc_favier3, " 160000 150 17000 220 avec_phase\n 0.25 0.4 0.25 0.4\n"})
    {
    SCOPED_TRACE(bloc);
    auto loi = LoiFavier3(bloc);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> s(loi->New_et_Initialise());
    loi->IndiqueSaveResult(s.get());
    const Mat3 G = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
    struct Cas
    {
      const char* nom;
      Mat3 F;
      double h;  // step of the differences
    };
    const Cas cas[] = {
        {"uniaxial", Uniaxial(1.2), 1e-6},
        {"equibiaxial", Equibiaxial(1.2), 1e-6},
        {"cisaillement", Cisaillement(0.3), 1e-6},
        {"dilatation", Dilatation(1.1), 1e-6},
        // Qeps near Qor / (2 mur), where ln cosh bends
        {"uniaxial faible", Uniaxial(1.004), 1e-7},
        {"cisaillement faible", Cisaillement(0.006), 1e-7},
        // a deviator below the switch: bIIb of a few 1e-10
        {"petit deviateur", Mat3{{{1.00002, 0., 0.}, {0., 0.99999, 0.}, {0., 0., 1.00001}}}, 1e-8},
    };
    for (const Cas& c : cas)
    {
      SCOPED_TRACE(c.nom);
      const Mat3 g = kvtest::Produit3(G, kvtest::Transpose3(c.F));  // g_i = F G_i
      PointFavier p(G, g);
      DSigmaF(*loi, p);
      double echelle = 0.;
      for (int r = 1; r <= 9; ++r)
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j) echelle = std::max(echelle, std::fabs((*p.d_sigHH(r))(i, j)));
      const double tol = (c.h < 1e-7) ? 1e-3 : 1e-6;
      for (int r = 1; r <= 9; ++r)
      {
        PointFavier plus(G, g), moins(G, g);
        plus.Bouge(r, c.h);
        moins.Bouge(r, -c.h);
        Tenseur3HH sp, sm;
        SigmaF(*loi, plus, sp);
        SigmaF(*loi, moins, sm);
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR((*p.d_sigHH(r))(i, j), (sp(i, j) - sm(i, j)) / (2 * c.h), tol * echelle) << r << " " << i << j;
      }
      // d sigma / d eps, the metric moving with the strain (g_ij = G_ij + 2 eps_ij)
      Tenseur3HH sig;
      Tenseur3HHHH D;
      DSigmaDepsF(*loi, p, false, sig, D);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(sig(i, j), p.sigHH(i, j), 1e-9 * echelle);
      const Mat3 GB = kvtest::Gram(G);
      double echelle_D = 0.;
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
          for (int k = 1; k <= 3; ++k)
            for (int l = 1; l <= 3; ++l) echelle_D = std::max(echelle_D, std::fabs(D(i, j, k, l)));
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= k; ++l)
        {
          Tenseur3HH sk[2];
          for (int sg = 0; sg < 2; ++sg)
          {
            PointFavier q(G, g);
            q.epsBB.Coor(k, l) += sg == 0 ? c.h : -c.h;
            Mat3 gB;
            for (int a = 0; a < 3; ++a)
              for (int b = 0; b < 3; ++b) gB[a][b] = GB[a][b] + 2. * q.epsBB(a + 1, b + 1);
            const Mat3 gH = kvtest::Inverse3(gB);
            for (int a = 1; a <= 3; ++a)
              for (int b = 1; b <= a; ++b)
              {
                q.gijBB.Coor(a, b) = gB[a - 1][b - 1];
                q.gijHH.Coor(a, b) = gH[a - 1][b - 1];
              }
            q.jacobien = std::sqrt(Det3(gB));
            Tenseur3HHHH Dq;
            DSigmaDepsF(*loi, q, false, sk[sg], Dq);
          }
          const double facteur = (k == l) ? 1. : 2.;
          for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
              EXPECT_NEAR(facteur * D(i, j, k, l), (sk[0](i, j) - sk[1](i, j)) / (2 * c.h), tol * echelle_D)
                  << i << j << k << l;
        }
    }
  }
}
