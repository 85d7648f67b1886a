// Residual, tangent, mass, thickness update and curvature test of the SFE shells.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RemonteeEssai.h"
#include "SfeElemEssai.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"
#include "enums/Enum_calcul_masse.h"
#include "geometry/Vecteur.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"

using namespace sfeessai;

namespace {

// Residual of the element at the current positions, from the state at t (the thickness
// at t+dt back to the one at t), by the implicit computation.
template <class C>
Vecteur Residu(Patch<C>& p)
{
  p.el->TversTdt();
  return *p.el->Calcul_implicit(p.pa).res;
}

// Largest |K - K_fd| over the largest |K|, K_fd by central differences of the residual
// (K = -dR/dq).
template <class C>
double Ecart_tangente(Patch<C>& p, double& maxK)
{
  p.el->TversTdt();
  const Mat_pleine K = *p.el->Calcul_implicit(p.pa).raid;
  const int n = p.NbDdl();
  const double delta = 1e-6;
  maxK = 0.;
  double ecart = 0.;
  for (int i = 1; i <= n; i++)
    for (int j = 1; j <= n; j++) maxK = std::max(maxK, std::fabs(K(i, j)));
  for (int c = 1; c <= n; c++) {
    const double v = p.Valeur(c);
    p.Change(c, v + delta);
    const Vecteur Rp = Residu(p);
    p.Change(c, v - delta);
    const Vecteur Rm = Residu(p);
    p.Change(c, v);
    for (int i = 1; i <= n; i++) {
      const double kfd = -(Rp(i) - Rm(i)) / (2. * delta);
      ecart = std::max(ecart, std::fabs(K(i, c) - kfd));
    }
  }
  return ecart / maxK;
}

// A smooth deformation of the patch: stretch, shear and a change of curvature.
Coordonnee Deformation_lisse(const Coordonnee& X)
{
  const double x = X(1), y = X(2), z = X(3);
  return Coordonnee(x + 0.02 * x + 0.01 * y * y, y - 0.01 * x * y + 0.015 * y, z + 0.03 * x * x - 0.02 * x * y);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Residual of a flat patch under a homogeneous in-plane stretch
// ---------------------------------------------------------------------------------------

template <class C>
void Verifie_etirement(const char* nom)
{
  SCOPED_TRACE(nom);
  Patch<C> p(Positions(3), 0.1);
  const double lambda = 1.01;
  p.Deforme([&](const Coordonnee& X) { return Coordonnee(lambda * X(1), X(2), X(3)); });
  // Almansi strain along x, plane-stress Hooke law: membrane forces N = h sigma
  const double e = 0.5 * (1. - 1. / (lambda * lambda));
  const double sxx = E / (1. - nu * nu) * e;
  const double syy = nu * sxx;
  const double h = p.h;
  const double attendu[6][3] = {{h * sxx / 2., h * syy * lambda / 2., 0.},
                                {-h * sxx / 2., 0., 0.},
                                {0., -h * syy * lambda / 2., 0.},
                                {0., 0., 0.},
                                {0., 0., 0.},
                                {0., 0., 0.}};
  const Vecteur Ri = *p.el->Calcul_implicit(p.pa).res;
  p.el->TversTdt();
  const Vecteur Re = *p.el->CalculResidu_tdt(p.pa);
  ASSERT_EQ(Ri.Taille(), 18);
  for (int a = 0; a < 6; a++)
    for (int k = 0; k < 3; k++) {
      EXPECT_NEAR(Ri(3 * a + k + 1), attendu[a][k], 1e-10) << "node " << a + 1 << " component " << k + 1;
      // the explicit residual at t+dt is the implicit one
      EXPECT_NEAR(Re(3 * a + k + 1), Ri(3 * a + k + 1), 1e-12);
    }
  // the element's volume: current area times thickness
  EXPECT_NEAR(p.el->Volume(), lambda / 2. * p.el->H(TEMPS_tdt), 1e-6 * lambda / 2. * h);
}

TEST(SfeCalculs, FlatPatchUnderHomogeneousStretchGivesTheMembraneForces)
{
  Verifie_etirement<TriaSfe1>("TriaSfe1");
  Verifie_etirement<TriaSfe2>("TriaSfe2");
  Verifie_etirement<TriaSfe3>("TriaSfe3");
  Verifie_etirement<TriaSfe3_cm5pti>("TriaSfe3_cm5pti");
}

TEST(SfeCalculs, StretchThinsThePlaneStressShell)
{
  Patch<TriaSfe1> p(Positions(3), 0.1);
  p.Deforme([](const Coordonnee& X) { return Coordonnee(1.01 * X(1), X(2), X(3)); });
  p.el->Calcul_implicit(p.pa);
  const double h_tdt = p.el->H(TEMPS_tdt);
  EXPECT_LT(h_tdt, 0.1);
  EXPECT_GT(h_tdt, 0.099);
  // commit then roll back: the thickness at t+dt comes back to the one at t
  p.el->TdtversT();
  EXPECT_EQ(p.el->H(TEMPS_t), h_tdt);
  p.el->TversTdt();
  EXPECT_EQ(p.el->H(TEMPS_tdt), p.el->H(TEMPS_t));
  EXPECT_EQ(p.el->H(TEMPS_0), 0.1);
}

// ---------------------------------------------------------------------------------------
// Tangent against central differences of the residual
// ---------------------------------------------------------------------------------------

// tolerance: relative to the largest entry of the tangent. The second variations of the
// strain are built from the first variations of the base only (the second variations of
// the curvature are left out), so a stressed curved shell has a tangent exact to a term
// of the order of the stress times the thickness; a flat shell has an exact one.
template <class C>
void Verifie_tangente(const char* nom, const Surface& s, const std::function<Coordonnee(const Coordonnee&)>& f,
                      double tolerance)
{
  SCOPED_TRACE(nom);
  Patch<C> p(Positions(3, s), 0.05);
  // the curvature test of the mesh conversion comes before any implicit computation: the
  // tangent keeps its geometric term all the same
  p.el->Test_courbure_anormale3(TEMPS_0, 1e-8);
  p.Deforme(f);
  double maxK = 0.;
  const double e = Ecart_tangente(p, maxK);
  EXPECT_GT(maxK, 1.);
  EXPECT_LT(e, tolerance);
}

Coordonnee Etirement_plan(const Coordonnee& X)
{
  return Coordonnee(1.02 * X(1) + 0.01 * X(2) * X(2), 0.99 * X(2) + 0.01 * X(1) * X(2), X(3));
}

TEST(SfeCalculs, TangentOfAFlatShellUnderTensionIsExact)
{
  // the out-of-plane stiffness of a flat membrane under tension is the geometric term
  // sigma : d2 eps alone
  Verifie_tangente<TriaSfe1>("TriaSfe1", Surface(), Etirement_plan, 1e-8);
  Verifie_tangente<TriaSfe3>("TriaSfe3", Surface(), Etirement_plan, 1e-8);
  Verifie_tangente<TriaSfe3_cm5pti>("TriaSfe3_cm5pti", Surface(), Etirement_plan, 1e-8);
}

TEST(SfeCalculs, TangentMatchesCentralDifferencesOfTheResidual)
{
  const Surface s{0.4, -0.3, 0.2};
  Verifie_tangente<TriaSfe1>("TriaSfe1", s, Deformation_lisse, 1e-4);
  Verifie_tangente<TriaSfe2>("TriaSfe2", s, Deformation_lisse, 1e-4);
  Verifie_tangente<TriaSfe3>("TriaSfe3", s, Deformation_lisse, 1e-4);
  Verifie_tangente<TriaSfe3C>("TriaSfe3C", s, Deformation_lisse, 1e-4);
  Verifie_tangente<TriaSfe3_cm4pti>("TriaSfe3_cm4pti", s, Deformation_lisse, 1e-4);
  // stress-free curved shell: exact
  Verifie_tangente<TriaSfe3>("TriaSfe3 at rest", s, [](const Coordonnee& X) { return X; }, 1e-8);
}

TEST(SfeCalculs, NodalThicknessKindPlacesEveryTermThroughTheComputationOrder)
{
  // TriaSfe3_3D: EPAIS fourth on the own nodes in the element's table, last in the
  // metric's order; a term put in a wrong row or column would be off by the size of the
  // entries. The 3D law stresses the thickness of a stretched shell, whose direction
  // varies with the in-plane positions: the second variation of the normal left out of
  // the tangent then shows on the out-of-plane entries of the own nodes (about 1e-4 of
  // the largest entry here), flat shell or not.
  Verifie_tangente<TriaSfe3_3D>("TriaSfe3_3D flat", Surface(), Etirement_plan, 1e-3);
  Verifie_tangente<TriaSfe3_3D>("TriaSfe3_3D", Surface{0.4, -0.3, 0.2}, Deformation_lisse, 1e-3);
}

TEST(SfeCalculs, StressFreeStateGivesZeroResidual)
{
  Patch<TriaSfe3> p(Positions(3, Surface{0.4, -0.3, 0.2}), 0.05);
  const Vecteur R = *p.el->Calcul_implicit(p.pa).res;
  for (int i = 1; i <= R.Taille(); i++) EXPECT_NEAR(R(i), 0., 1e-12);
}

// ---------------------------------------------------------------------------------------
// Mass
// ---------------------------------------------------------------------------------------

TEST(SfeCalculs, MassIsDensityTimesAreaTimesThickness)
{
  const double rho = 7.8, h = 0.1, A = 0.5;
  Patch<TriaSfe1> p(Positions(3), h);
  BlocGen b = Bloc("masse_volumique", rho);
  ASSERT_NE(p.el->Complete(b, nullptr), nullptr);
  {
    const Mat_pleine& M = *p.el->CalculMatriceMasse(MASSE_DIAG_COEF_VAR);
    ASSERT_EQ(M.Nb_ligne(), 1);
    for (int k = 1; k <= 3; k++) {
      double somme = 0.;
      for (int a = 1; a <= 3; a++) {
        EXPECT_NEAR(M(1, 3 * (a - 1) + k), rho * A * h / 3., 1e-12);
        somme += M(1, 3 * (a - 1) + k);
      }
      EXPECT_NEAR(somme, rho * A * h, 1e-12);
    }
    for (int c = 10; c <= 18; c++) EXPECT_EQ(M(1, c), 0.) << "outer node dof " << c;
  }
  {
    const Mat_pleine& M = *p.el->CalculMatriceMasse(MASSE_DIAG_COEF_EGAUX);
    double somme = 0.;
    for (int c = 1; c <= 18; c += 3) somme += M(1, c);
    EXPECT_NEAR(somme, rho * A * h, 1e-12);
  }
  {
    const Mat_pleine& M = *p.el->CalculMatriceMasse(MASSE_CONSISTANTE);
    ASSERT_EQ(M.Nb_ligne(), 18);
    double somme = 0.;
    for (int i = 1; i <= 18; i += 3)
      for (int j = 1; j <= 18; j += 3) somme += M(i, j);
    EXPECT_NEAR(somme, rho * A * h, 1e-12);
    EXPECT_EQ(M(1, 2), 0.);
  }
  // back to a lumped mass: the shared matrix takes the row shape again
  EXPECT_EQ(p.el->CalculMatriceMasse(MASSE_DIAG_COEF_VAR)->Nb_ligne(), 1);
}

TEST(SfeCalculs, NodalThicknessGetsNoMass)
{
  Patch<TriaSfe3_3D> p(Positions(3), 0.1);
  BlocGen b = Bloc("masse_volumique", 2.);
  ASSERT_NE(p.el->Complete(b, nullptr), nullptr);
  const Mat_pleine& M = *p.el->CalculMatriceMasse(MASSE_DIAG_COEF_VAR);
  ASSERT_EQ(M.Nb_colonne(), 21);
  for (int a = 1; a <= 3; a++) {
    EXPECT_EQ(M(1, 4 * a), 0.) << "EPAIS of node " << a;
    EXPECT_GT(M(1, 4 * a - 3), 0.);
    EXPECT_EQ(M(1, 4 * a - 3), M(1, 4 * a - 1));
  }
}

// The mass of a nodal-thickness shell is that of its initial volume, rho A h, per direction,
// whatever the kind of mass: the positions of the own nodes (X1 X2 X3 EPAIS each) carry it,
// then those of the outer nodes (X1 X2 X3) for the equal lumping.
TEST(SfeCalculs, NodalThicknessMassIsDensityTimesAreaTimesThickness)
{
  const double rho = 2., h = 0.1, A = 0.5, m = rho * A * h;
  // sums of a few products of order m: a few roundings of m
  const double tol = 1e-14 * m;
  Patch<TriaSfe3_3D> p(Positions(3), h);
  BlocGen b = Bloc("masse_volumique", rho);
  ASSERT_NE(p.el->Complete(b, nullptr), nullptr);
  // column of direction k of node a, own nodes first
  auto col = [](int a, int k) { return a <= 3 ? 4 * (a - 1) + k : 12 + 3 * (a - 4) + k; };
  const struct { Enum_calcul_masse type; int noeuds; } cas[] = {
      {MASSE_DIAG_COEF_VAR, 3}, {MASSE_DIAG_COEF_EGAUX, 6}, {MASSE_CONSISTANTE, 3}};
  for (const auto& c : cas) {
    const Mat_pleine& M = *p.el->CalculMatriceMasse(c.type);
    for (int k = 1; k <= 3; k++) {
      double somme = 0.;
      for (int a = 1; a <= c.noeuds; a++)
        if (c.type == MASSE_CONSISTANTE)
          for (int b2 = 1; b2 <= 3; b2++) somme += M(col(a, k), col(b2, k));
        else
          somme += M(1, col(a, k));
      EXPECT_NEAR(somme, m, tol) << Nom_calcul_masse(c.type) << " direction " << k;
    }
  }
  // the kind's shared matrix back to the row of a lumped mass
  EXPECT_EQ(p.el->CalculMatriceMasse(MASSE_DIAG_COEF_VAR)->Nb_ligne(), 1);
}

// ---------------------------------------------------------------------------------------
// Abnormal curvature
// ---------------------------------------------------------------------------------------

template <class C>
std::vector<Coordonnee> Patch_plie()
{
  // each outer node folded back above the own vertex it faces
  std::vector<Coordonnee> X = Positions(3, Surface{0.2, 0.2, 0.});
  const Coordonnee a1 = X[1] - X[0], a2 = X[2] - X[0];
  Coordonnee N(a1(2) * a2(3) - a1(3) * a2(2), a1(3) * a2(1) - a1(1) * a2(3), a1(1) * a2(2) - a1(2) * a2(1));
  N.Normer();
  for (int i = 0; i < 3; i++) X[3 + i] = X[i] + N * 0.05;
  return X;
}

TEST(SfeCalculs, AbnormalCurvatureOfAFoldedPatch)
{
  {
    Patch<TriaSfe3> normal(Positions(3, Surface{0.2, 0.2, 0.}), 0.1);
    EXPECT_EQ(normal.el->Test_courbure_anormale3(TEMPS_0, 1e-8), 1);
    Patch<TriaSfe3> plie(Patch_plie<TriaSfe3>(), 0.1);
    EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(plie.el->Test_courbure_anormale3(TEMPS_0, 1e-8), 0); }), "");
  }
  {
    // a curvature scheme without a test of its own passes every patch
    Patch<TriaSfe1> plie(Patch_plie<TriaSfe1>(), 0.1);
    EXPECT_EQ(plie.el->Test_courbure_anormale3(TEMPS_0, 1e-8), 1);
  }
  {
    // a time other than 0, t, t+dt: the first error exit is caught and answered -1
    Patch<TriaSfe3> p(Positions(3), 0.1);
    int r = 0;
    kvtest::CaptureCout([&] { r = p.el->Test_courbure_anormale3(static_cast<Enum_dure>(7), 1e-8); });
    EXPECT_EQ(r, -1);
  }
}

// ---------------------------------------------------------------------------------------
// Thickness of a point
// ---------------------------------------------------------------------------------------

namespace {

struct PointEpaisseur
{
  double K, tr_t, tr_tdt, J_t, J_tdt;
  bool accepte;
};


// A uniform stress of the plane at every point (through the thickness too) is its own nodal
// projection on every kind, whatever its count of points against the projection's rule:
// on the flat patch and, for the flat facets of three nodes, on a curved one whose facets
// lean (a curved six-node facet cannot hold one plane stress at all its points). The
// solve of a mass matrix of at most 6 nodes loses a few digits: 1e-10 of the stress.
template <class C>
void Remontee_uniforme_sfe(int nbne, const char* nom)
{
  std::vector<Surface> surfaces = {Surface()};
  if (nbne == 3) surfaces.push_back(Surface{0.4, -0.3, 0.2});
  for (const Surface& s : surfaces) {
    SCOPED_TRACE(std::string(nom) + (s.c1 == 0. ? " plane" : " courbe"));
    Patch<C> p(Positions(nbne, s), 0.1);
    EXPECT_LE(remonteeessai::Ecart_remontee(*p.el, 0, nbne, {1.5, -0.25, 0., 0.5, 0., 0.}, nom), 1e-10);
  }
}

TEST(SfeCalculs, NodalRecoveryOfAUniformStressOnEveryKind)
{
  Remontee_uniforme_sfe<TriaSfe1>(3, "TriaSfe1");
  Remontee_uniforme_sfe<TriaSfe1_cm5pti>(3, "TriaSfe1_cm5pti");
  Remontee_uniforme_sfe<TriaSfe2>(3, "TriaSfe2");
  Remontee_uniforme_sfe<TriaSfe3>(3, "TriaSfe3");
  Remontee_uniforme_sfe<TriaSfe3C>(3, "TriaSfe3C");
  Remontee_uniforme_sfe<TriaSfe3_cm3pti>(3, "TriaSfe3_cm3pti");
  Remontee_uniforme_sfe<TriaSfe3_cm4pti>(3, "TriaSfe3_cm4pti");
  Remontee_uniforme_sfe<TriaSfe3_cm5pti>(3, "TriaSfe3_cm5pti");
  Remontee_uniforme_sfe<TriaSfe3_cm6pti>(3, "TriaSfe3_cm6pti");
  Remontee_uniforme_sfe<TriaSfe3_cm7pti>(3, "TriaSfe3_cm7pti");
  Remontee_uniforme_sfe<TriaSfe3_cm12pti>(3, "TriaSfe3_cm12pti");
  Remontee_uniforme_sfe<TriaSfe3_cm13pti>(3, "TriaSfe3_cm13pti");
  Remontee_uniforme_sfe<TriaQSfe1>(6, "TriaQSfe1");
  Remontee_uniforme_sfe<TriaQSfe3>(6, "TriaQSfe3");
}

}  // namespace

// A law that gives no thickness ratio (here none): the update by the bulk modulus.
TEST(SfeEpaisseur, PointThicknessUpdate)
{
  Patch<TriaSfe1> p(Positions(3), 0.1, false);
  // ISOELAS2D_C gives its ratio: h0 h/h0 (1 before any computation), whatever the traces
  Patch<TriaSfe1> q(Positions(3), 0.1);
  const double h_t = 0.1;
  const double K0 = 100.;
  const PointEpaisseur cas[] = {
      {K0, 0., 0., 1., 1.02, true},               // area +2 %, no stress change: h_t / 1.02
      {0., 0., 0., 1., 1.02, false},              // K = 0, delta = 0: kept, no division
      {-K0, 0., 0., 1., 1.02, false},             // negative bulk modulus
      {K0, 0., K0, 1., 1., false},                // delta = K exactly
      {K0, 10. * K0, 10. * K0, 1., 1.02, true},   // |tr_tdt| = 10 K passes
      {K0, 10.01 * K0, 10.01 * K0, 1., 1.02, false},
      {K0, 0., 20., 1., 1., true},                // compression-free change of the trace
  };
  for (const PointEpaisseur& c : cas) {
    SCOPED_TRACE("K = " + std::to_string(c.K) + " tr_t = " + std::to_string(c.tr_t) +
                 " tr_tdt = " + std::to_string(c.tr_tdt));
    PtIntegMecaInterne pt(2);
    pt.ModuleCompressibilite() = c.K;
    pt.SigHH_t().Inita(0.);
    pt.SigHH_t().Coor(1, 1) = c.tr_t;
    pt.SigHH().Inita(0.);
    pt.SigHH().Coor(1, 1) = c.tr_tdt;
    pt.Volume_pti() = 2.;
    Tenseur2BB g_t(1., 1., 0.), g_tdt(1., 1., 0.);
    double J_t = c.J_t, J_tdt = c.J_tdt, J_0 = 1.;
    Met_abstraite::Expli_t_tdt ex;
    ex.gijBB_t = &g_t;
    ex.gijBB_tdt = &g_tdt;
    ex.jacobien_t = &J_t;
    ex.jacobien_tdt = &J_tdt;
    ex.jacobien_0 = &J_0;
    double h = 0.;
    const std::string sortie = kvtest::CaptureCout(
        [&] { p.el->CalEpaisseurAtdtExp_et_vol_pti(1, 0.1, p.pa, h_t, pt, h, ex); });
    const double attendu =
        c.accepte ? h_t * J_t / J_tdt * 3. * c.K / (3. * c.K - c.tr_tdt + c.tr_t) : h_t;
    EXPECT_DOUBLE_EQ(h, attendu);
    EXPECT_DOUBLE_EQ(pt.Volume_pti(), 2. * attendu);
    // the implicit form gives the same
    Met_abstraite::Impli im;
    im.gijBB_t = &g_t;
    im.gijBB_tdt = &g_tdt;
    im.jacobien_t = &J_t;
    im.jacobien_tdt = &J_tdt;
    double h_i = 0.;
    pt.Volume_pti() = 2.;
    kvtest::CaptureCout([&] { p.el->CalEpaisseurAtdtImp_et_vol_pti(1, 0.1, p.pa, h_t, pt, h_i, im); });
    EXPECT_DOUBLE_EQ(h_i, h);
    double h_loi = 0.;
    pt.Volume_pti() = 2.;
    q.el->CalEpaisseurAtdtImp_et_vol_pti(1, 0.1, q.pa, h_t, pt, h_loi, im);
    EXPECT_EQ(h_loi, 0.1);
    EXPECT_EQ(pt.Volume_pti(), 2. * 0.1);
  }
  EXPECT_DOUBLE_EQ(h_t * 1. / 1.02, h_t / 1.02);
}

TEST(SfeEpaisseur, NegativeBulkModulusIsReportedAtPrintLevel3)
{
  Patch<TriaSfe1> p(Positions(3), 0.1, false);
  const int niveau = ParaGlob::NiveauImpression();
  ParaGlob::param->Change_niveau_impression(3);
  PtIntegMecaInterne pt(2);
  pt.ModuleCompressibilite() = -5.;
  pt.SigHH_t().Inita(0.);
  pt.SigHH().Inita(0.);
  Tenseur2BB g(1., 1., 0.);
  double J = 1.;
  Met_abstraite::Expli_t_tdt ex;
  ex.gijBB_t = ex.gijBB_tdt = &g;
  ex.jacobien_t = ex.jacobien_tdt = &J;
  double h = 0.;
  const std::string s = kvtest::CaptureCout([&] { p.el->CalEpaisseurAtdtExp_et_vol_pti(1, 0.1, p.pa, 0.1, pt, h, ex); });
  ParaGlob::param->Change_niveau_impression(niveau);
  EXPECT_EQ(h, 0.1);
  EXPECT_NE(s.find("\n erreur*** on a trouve une compressibilite negative = -5"), std::string::npos) << s;
}

TEST(SfeEpaisseur, ThicknessQueries)
{
  Patch<TriaSfe1> p(Positions(3), 0.01);
  BlocGen b(1, 1);
  b.Change_nom(1, "epaisseurs");
  b.Change_val(1, 0.01);
  p.el->Complete(b, nullptr);
  p.el->TversTdt();
  EXPECT_EQ(p.el->EpaisseurMoyenne(TEMPS_0), 0.01);
  EXPECT_EQ(p.el->Epaisseur_front(TEMPS_0), 0.01);  // a surface: its boundaries' box margin
  EXPECT_EQ(p.el->H(static_cast<Enum_dure>(7)), 0.);
  // nodal thickness: EPAIS interpolated at the current point
  Patch<TriaSfe3_3D> q(Positions(3), 0.07);
  EXPECT_NEAR(q.el->H(TEMPS_0), 0.07, 1e-15);
  EXPECT_NEAR(q.el->Epaisseurs(TEMPS_tdt, Coordonnee(3)), 0.07, 1e-15);
}

TEST(SfeEpaisseur, MeanThicknessNeedsARecord)
{
  Patch<TriaSfe3_3D> q(Positions(3), 0.07);
  KV_EXPECT_STOP(q.el->CalEpaisseurMoyenne_et_vol_pti(true), "\n *** erreur dans SfeMembT::CalEpaisseurMoyenne_et_vol_pti( ");
}

// ---------------------------------------------------------------------------------------
// Pure bending
// ---------------------------------------------------------------------------------------

template <class C>
void Verifie_flexion(const char* nom, double tolerance)
{
  SCOPED_TRACE(nom);
  // a flat patch rolled onto a cylinder of radius R (axis along y): the bending energy is
  // that of a plate, D kappa^2 / 2 per unit area; the chords of the facet shorten (the
  // facet's edge along x becomes c = 2 R sin(1 / 2R)), whose membrane energy is added
  const double h = 0.1, R = 10., A = 0.5;
  Patch<C> p(Positions(3), h);
  p.Deforme([&](const Coordonnee& X) {
    return Coordonnee(R * std::sin(X(1) / R), X(2), X(3) + R * (1. - std::cos(X(1) / R)));
  });
  p.el->Calcul_implicit(p.pa);
  const double c = 2. * R * std::sin(0.5 / R);
  const double e = 0.5 * (1. - 1. / (c * c));
  const double U_membrane = 0.5 * E / (1. - nu * nu) * e * e * h * A * c;
  const double D = E * h * h * h / (12. * (1. - nu * nu));
  const double U_flexion = 0.5 * D / (R * R) * A;
  EXPECT_LT(U_membrane, 0.05 * U_flexion);
  EXPECT_NEAR(p.el->EnergieTotaleElement().EnergieElastique() - U_membrane, U_flexion, tolerance * U_flexion);
}

TEST(SfeCalculs, PureBendingOfACylindricalPatchGivesThePlateEnergy)
{
  // on this patch the quadratic fit of SFE3 gives the plate energy within 2 %, the scheme
  // of SFE1 (heights of the three outer vertices) within 6 %
  Verifie_flexion<TriaSfe1>("TriaSfe1", 0.08);
  Verifie_flexion<TriaSfe3>("TriaSfe3", 0.03);
  Verifie_flexion<TriaSfe3_cm5pti>("TriaSfe3_cm5pti", 0.03);
}

// ---------------------------------------------------------------------------------------
// Residual at t, recovery, volume of the nodal-thickness kind
// ---------------------------------------------------------------------------------------

TEST(SfeCalculs, ResidualAtTUsesTheThicknessAtT)
{
  // the same stretched state at t and at t+dt: the residual at t is the one at t+dt (the
  // thickness of the element record at t is the factor of its points)
  Patch<TriaSfe1> p(Positions(3), 0.1);
  const auto etire = [](const Coordonnee& X) { return Coordonnee(1.01 * X(1), X(2), X(3)); };
  p.Deforme(etire);
  for (int k = 1; k <= p.tab.Taille(); k++) p.tab(k)->Change_coord1(etire(p.tab(k)->Coord0()));
  const Vecteur R_tdt = *p.el->CalculResidu_tdt(p.pa);
  p.el->TversTdt();
  const Vecteur R_t = *p.el->CalculResidu_t(p.pa);
  double norme = 0.;
  for (int i = 1; i <= R_t.Taille(); i++) {
    EXPECT_NEAR(R_t(i), R_tdt(i), 1e-12);
    norme = std::max(norme, std::fabs(R_t(i)));
  }
  EXPECT_GT(norme, 0.1);
  EXPECT_NEAR(p.el->Volume(), 1.01 / 2. * 0.1, 1e-12);
}

TEST(SfeCalculs, NodalStressRecoveryOfAHomogeneousStress)
{
  // uniform stress: the recovered nodal values are that stress at every own node
  Patch<TriaSfe1> p(Positions(3), 0.1);
  const double lambda = 1.01;
  const auto etire = [&](const Coordonnee& X) { return Coordonnee(lambda * X(1), X(2), X(3)); };
  p.Deforme(etire);
  for (int k = 1; k <= p.tab.Taille(); k++) p.tab(k)->Change_coord1(etire(p.tab(k)->Coord0()));
  p.el->Calcul_implicit(p.pa);
  p.el->TdtversT();
  const Element::Er_ResRaid r = p.el->ContrainteAuNoeud_ResRaid();
  ASSERT_EQ(r.resErr->Taille(), 6);
  ASSERT_EQ(r.raidErr->Nb_ligne(), 3);
  const Mat_pleine Minv = r.raidErr->Inverse();
  const double e = 0.5 * (1. - 1. / (lambda * lambda));
  const double sxx = E / (1. - nu * nu) * e;
  const double attendu[6] = {sxx, nu * sxx, 0., 0., 0., 0.};
  for (int k = 1; k <= 6; k++) {
    ASSERT_EQ((*r.resErr)(k)->Taille(), 3);
    const Vecteur s = Minv * *(*r.resErr)(k);
    for (int a = 1; a <= 3; a++) EXPECT_NEAR(s(a), attendu[k - 1], 1e-9) << "component " << k << " node " << a;
  }
  // both sides carry the thickness at t
  Patch<TriaSfe1> q(Positions(3), 0.2);
  q.Deforme(etire);
  for (int k = 1; k <= q.tab.Taille(); k++) q.tab(k)->Change_coord1(etire(q.tab(k)->Coord0()));
  q.el->Calcul_implicit(q.pa);
  q.el->TdtversT();
  const double m1 = (*r.raidErr)(1, 1);
  const double m2 = (*q.el->ContrainteAuNoeud_ResRaid().raidErr)(1, 1);
  EXPECT_NEAR(m2 / m1, q.el->H(TEMPS_t) / p.el->H(TEMPS_t), 1e-12);
}

TEST(SfeCalculs, NodalThicknessElementHasItsVolumeAndMembraneForces)
{
  // the Jacobian of the three-vector metric holds half the nodal thickness
  Patch<TriaSfe3_3D> p(Positions(3), 0.07);
  const double lambda = 1.01;
  p.Deforme([&](const Coordonnee& X) { return Coordonnee(lambda * X(1), X(2), X(3)); });
  const Vecteur R = *p.el->Calcul_implicit(p.pa).res;
  EXPECT_NEAR(p.el->Volume(), lambda * 0.5 * 0.07, 1e-12);
  // 3D Hooke law, thickness held by EPAIS: no strain across the thickness
  const double e = 0.5 * (1. - 1. / (lambda * lambda));
  const double lame = E * nu / ((1. + nu) * (1. - 2. * nu)), mu = E / (2. * (1. + nu));
  const double sxx = (lame + 2. * mu) * e, syy = lame * e;
  const double h = 0.07;
  ASSERT_EQ(R.Taille(), 21);
  // own node a: x y z EPAIS at 4 (a - 1) + 1 ..; outer nodes from 13
  EXPECT_NEAR(R(1), h * sxx / 2., 1e-9);
  EXPECT_NEAR(R(2), h * syy * lambda / 2., 1e-9);
  EXPECT_NEAR(R(5), -h * sxx / 2., 1e-9);
  EXPECT_NEAR(R(10), -h * syy * lambda / 2., 1e-9);
  for (int c : {3, 6, 7, 9, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21}) EXPECT_NEAR(R(c), 0., 1e-9) << "dof " << c;
}

TEST(SfeCalculs, JacobianRatioOutOfBoundsIsWarnedAndTheComputationGoesOn)
{
  // a shell much thicker than its radius of curvature: the base of a thickness point spans
  // an area far from the facet's
  Patch<TriaSfe3> epais(Positions(3, Surface{4., 4., 0.}), 40.);
  const std::string s = kvtest::CaptureCout([&] { epais.el->Calcul_implicit(epais.pa); });
  EXPECT_NE(s.find("\n *** attention *** le rapport entre le jacobien initial ("), std::string::npos) << s;
  EXPECT_NE(s.find("( peut-etre que les courbure-epaisseur sont trop importantes localement ? )"
                   "\n element SFE: num= 1, num maillage= 1"),
            std::string::npos);
  // an ordinary shell says nothing
  Patch<TriaSfe3> mince(Positions(3, Surface{0.4, 0.4, 0.}), 0.05);
  EXPECT_EQ(kvtest::CaptureCout([&] { mince.el->Calcul_implicit(mince.pa); }), "");
}
