/*
 * Checks the logarithmic strain, its variations and its error stops on tetrahedra and hexahedra.
 * Most tests build a Fixture from initial and final coordinates, run Calcul at an integration
 * point and read the tensors the fixture owns; the one- and two-dimensional tests and the refusals
 * hand metrics straight to Cal_Logarithmique. Expected values come from closed forms or from
 * LogReference, a separate Cholesky and Jacobi computation, which VerifieVariations also
 * differentiates numerically. The last tests cover the cumulative measure, changes of measure and
 * the walk over integration points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "CourbesOutilsTest.h"
#include "DefFixture.h"
#include "KvTestSupport.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomTetraL.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"

using namespace deftest;

namespace {

// The argument is the number of integration points, so loops up to Nbi() visit 4 points on the
// tetrahedron and 8 on the hexahedron.
std::unique_ptr<ElemGeomC0> Element(bool tetra)
{
  if (tetra) return std::make_unique<GeomTetraL>(4);
  return std::make_unique<GeomHexalin>(8);
}

class Logarithmique : public ::testing::TestWithParam<CasElement> {};

// The strain has covariant components on the stretched base, hence the factor s^2: with g_11 =
// s^2, eps_11 = 1/2 ln(s^2) s^2 = s^2 ln s. For s = 1.25 this is 1.5625 * 0.2231 = 0.3487.
TEST_P(Logarithmique, StretchGivesLnSInTheStretchedDirection)
{
  // One extension and one compression put the double eigenvalue 1 at either end of the decreasing
  // order: (1.5625, 1, 1), then (1, 1, 0.64).
  for (double s : {1.25, 0.8})
  {
    SCOPED_TRACE(s);
    Fixture f(Element(GetParam().tetra), Identite, [s](const Coordonnee& p) {
      return Coordonnee(s * p(1), p(2), p(3));
    });
    for (int p = 1; p <= f.el->Nbi(); p++)
    {
      const Met_abstraite::Impli& ex = f.Calcul(p, true);
      for (int a = 1; a <= 3; a++)
        for (int b = 1; b <= 3; b++)
          EXPECT_NEAR((*f.eps)(a, b), (a == 1 && b == 1) ? s * s * std::log(s) : 0., 1e-14);
      // Dividing by g_11 gives the mixed component, which is the plain logarithm of the stretch.
      EXPECT_NEAR((*f.eps)(1, 1) / (*ex.gijBB_tdt)(1, 1), std::log(s), 1e-14);
      // B has the double eigenvalue 1 and the simple one s^2
      const Coordonnee& vp = f.def->ValPropre_travail();
      EXPECT_NEAR(vp(1), std::max(s * s, 1.), 1e-14);
      EXPECT_NEAR(vp(3), std::min(s * s, 1.), 1e-14);
      // the increment stays the half change of the metric
      EXPECT_NEAR((*f.delta)(1, 1), 0.5 * (s * s - 1.), 1e-14);
    }
  }
}

// The motion turns the distorted element by 0.7 about the third axis and shifts it. The metric
// changes only by round-off, so the three eigenvalues are 1 to that accuracy and the strain must
// vanish without being exactly zero.
TEST_P(Logarithmique, RigidRotationGivesZeroStrain)
{
  const double c = std::cos(0.7), s = std::sin(0.7);
  Fixture f(Element(GetParam().tetra), Distordu, [c, s](const Coordonnee& p) {
    const Coordonnee q = Distordu(p);
    return Coordonnee(c * q(1) - s * q(2) + 2., s * q(1) + c * q(2), q(3) - 1.);
  });
  for (int p = 1; p <= f.el->Nbi(); p++)
  {
    f.Calcul(p, true);
    for (int a = 1; a <= 3; a++)
      for (int b = 1; b <= 3; b++) EXPECT_NEAR((*f.eps)(a, b), 0., 1e-12);
    EXPECT_NEAR(f.def_equi(2), 0., 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(Elements, Logarithmique,
                         ::testing::Values(CasElement{"tetra4", true}, CasElement{"hexa8", false}),
                         [](const auto& info) { return std::string(info.param.nom); });

// Reference logarithmic strain computed independently of the spectral code of the strain
// object: with g0 = K K^T (Cholesky) and M = K^-1 g K^-T symmetric, eps = 1/2 K log(M) M K^T,
// log(M) from Jacobi rotations, accurate even for clustered eigenvalues.
struct M3
{
  // The zero start is relied on: Mul accumulates with +=, and LogReference fills only the lower
  // triangles of K and Ki and the diagonals of D and of the rotations.
  double a[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
};

M3 Mul(const M3& x, const M3& y)
{
  M3 r;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++)
      for (int k = 0; k < 3; k++) r.a[i][j] += x.a[i][k] * y.a[k][j];
  return r;
}

M3 Tr(const M3& x)
{
  M3 r;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) r.a[i][j] = x.a[j][i];
  return r;
}

M3 LogReference(const TenseurBB& g0BB, const TenseurBB& gBB)
{
  M3 g0, g, K, Ki;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) { g0.a[i][j] = g0BB(i + 1, j + 1); g.a[i][j] = gBB(i + 1, j + 1); }
  // Cholesky factor, column by column: column j uses the columns to its left, so the order of this
  // loop matters, and the diagonal term must be ready before the terms below it are divided by it.
  for (int j = 0; j < 3; j++)
  {
    double d = g0.a[j][j];
    for (int k = 0; k < j; k++) d -= K.a[j][k] * K.a[j][k];
    K.a[j][j] = std::sqrt(d);
    for (int i = j + 1; i < 3; i++)
    {
      double v = g0.a[i][j];
      for (int k = 0; k < j; k++) v -= K.a[i][k] * K.a[j][k];
      K.a[i][j] = v / K.a[j][j];
    }
  }
  for (int c = 0; c < 3; c++)  // forward substitution, column by column
    for (int i = 0; i < 3; i++)
    {
      // Solves K Ki = I. The right-hand side is column c of the identity, and the entries above
      // the diagonal come out as zero.
      double v = (i == c) ? 1. : 0.;
      for (int k = 0; k < i; k++) v -= K.a[i][k] * Ki.a[k][c];
      Ki.a[i][c] = v / K.a[i][i];
    }
  // Q gathers the rotations, so that M = Q m Q^T holds after each of them while m tends to a
  // diagonal matrix.
  M3 m = Mul(Mul(Ki, g), Tr(Ki)), Q;
  for (int i = 0; i < 3; i++) Q.a[i][i] = 1.;
  // Each sweep visits the pairs (0,1), (0,2) and (1,2). One rotation can refill a term cleared
  // before it, hence the repeated sweeps; their number is fixed, with no convergence test.
  for (int balayage = 0; balayage < 50; balayage++)
    for (int p = 0; p < 2; p++)
      for (int q = p + 1; q < 3; q++)
      {
        if (std::fabs(m.a[p][q]) < 1e-300) continue;
        // This angle makes the new m_pq zero for the J built below, whose signs must match it.
        // atan2 also accepts equal diagonal terms: m_pp = m_qq = 2 and m_pq = 1 give pi/4, and the
        // diagonal becomes 1 and 3.
        const double th = 0.5 * std::atan2(2. * m.a[p][q], m.a[q][q] - m.a[p][p]);
        const double c = std::cos(th), s = std::sin(th);
        M3 J;
        for (int i = 0; i < 3; i++) J.a[i][i] = 1.;
        J.a[p][p] = c; J.a[q][q] = c; J.a[p][q] = s; J.a[q][p] = -s;
        m = Mul(Mul(Tr(J), m), J);
        Q = Mul(Q, J);
      }
  M3 D;
  for (int i = 0; i < 3; i++) D.a[i][i] = 0.5 * m.a[i][i] * std::log(m.a[i][i]);
  // Q goes back from the principal axes to the axes of M, then K and K^T return to the base of the
  // given metrics.
  return Mul(Mul(Mul(K, Q), Mul(D, Tr(Q))), Tr(K));
}

class LogCourbe : public ::testing::TestWithParam<courbetest::CasCourbe> {};

// A homogeneous motion F of a curved element: the logarithmic strain is, on the initial
// natural base, G_i.(1/2 ln(C) C).G_j with C = F^T F (the components of ln V on the current
// base), here with 1/2 ln(C) C from the reference above on the Cartesian C.
TEST_P(LogCourbe, HomogeneousMotionOfACurvedElementGivesTheClosedFormStrain)
{
  using namespace courbetest;
  const Carte q = CarteDe(GetParam());
  Fixture f(
      Element(GetParam()), [q](const Coordonnee& p) { return Initiale(p, q); },
      [q](const Coordonnee& p) { return Homogene(Initiale(p, q)); });
  double C[3][3], E[3][3];
  CauchyGreen(C, E);
  // The off-diagonal terms are given in the order 21, 32, 31.
  const Tenseur3BB I(1., 1., 1., 0., 0., 0.), Cb(C[0][0], C[1][1], C[2][2], C[1][0], C[2][1], C[2][0]);
  // With the identity as initial metric the reference is directly 1/2 ln(C) C. One evaluation
  // serves every integration point, because the motion is homogeneous.
  const M3 lnCC = LogReference(I, Cb);
  for (int p = 1; p <= f.el->Nbi(); p++)
  {
    SCOPED_TRACE(p);
    f.Calcul(p, true);
    double G[3][3];
    // The initial base has to be taken again at each point, since it varies inside a curved
    // element.
    BaseInitiale(f.el->CoorPtInteg(p), q, G);
    for (int a = 1; a <= 3; a++)
      for (int b = 1; b <= 3; b++) EXPECT_NEAR((*f.eps)(a, b), Forme2(G[a - 1], lnCC.a, G[b - 1]), 1e-13);
  }
}

INSTANTIATE_TEST_SUITE_P(Elements, LogCourbe,
                         ::testing::ValuesIn(courbetest::Cas(), courbetest::Cas() + courbetest::nb_cas),
                         [](const auto& info) { return courbetest::Nom(info.param); });

// Central differences of the reference strain with the coordinates at t+dt, against the
// variations of the strain object; the strain itself is compared too.
template <class F0, class F>
void VerifieVariations(bool tetra, F0 initial, F final, int p)
{
  // Two fixtures are needed: f keeps the analytical variations while g is recomputed at the
  // perturbed positions, which overwrites its tensors.
  Fixture f(Element(tetra), initial, final);
  Fixture g(Element(tetra), initial, final);
  const Met_abstraite::Impli& ex = f.Calcul(p, true);
  const M3 ref = LogReference(*ex.gijBB_0, *ex.gijBB_tdt);
  for (int a = 1; a <= 3; a++)
    for (int b = 1; b <= 3; b++) EXPECT_NEAR((*f.eps)(a, b), ref.a[a - 1][b - 1], 1e-12);
  // The truncation error is of order h^2 = 1e-10 and the round-off of order 1e-16 / h = 1e-11,
  // both well under the 1e-8 allowed at the end.
  const double h = 1e-5;
  double ecart = 0.;
  for (int r = 1; r <= f.el->Nbne(); r++)
    for (int i = 1; i <= 3; i++)
    {
      const double x = g.Xtdt(r)(i);
      // Changing Xtdt is enough, as Calcul copies it into the nodes first.
      g.Xtdt(r)(i) = x + h;
      // exg is read again after the second Calcul without being rebound, so it must show the
      // metric of the latest computation; plus therefore has to be taken before that call.
      const Met_abstraite::Impli& exg = g.Calcul(p, true);
      const M3 plus = LogReference(*exg.gijBB_0, *exg.gijBB_tdt);
      g.Xtdt(r)(i) = x - h;
      g.Calcul(p, true);
      const M3 moins = LogReference(*exg.gijBB_0, *exg.gijBB_tdt);
      // Puts back the stored value rather than adding h, so no round-off is carried into the next
      // coordinate.
      g.Xtdt(r)(i) = x;
      for (int a = 1; a <= 3; a++)
        for (int b = 1; b <= 3; b++)
        {
          const double num = (plus.a[a - 1][b - 1] - moins.a[a - 1][b - 1]) / (2 * h);
          // Variations are numbered node by node, three directions each: node 2, direction 3 is
          // number 6.
          const double e = std::fabs((*f.d_eps((r - 1) * 3 + i))(a, b) - num);
          if (e > ecart) ecart = e;
        }
    }
  EXPECT_LT(ecart, 1e-8);
}

TEST(DefLogarithmique, VariationsMatchCentralDifferencesDistinctEigenvalues)
{
  VerifieVariations(false, Identite, Distordu, 6);
  VerifieVariations(true, Distordu, [](const Coordonnee& p) { return 1.3 * Distordu(p) + p; }, 1);
}

TEST(DefLogarithmique, VariationsMatchCentralDifferencesDoubleEigenvalue)
{
  // uniaxial stretch: the two eigenvalues 1 split under a shear of the cross-section
  VerifieVariations(true, Identite, [](const Coordonnee& p) { return Coordonnee(1.25 * p(1), p(2), p(3)); }, 2);
  // Here the double eigenvalue 1 is the largest, above 0.64, and the simple direction is the
  // second axis.
  VerifieVariations(false, Identite, [](const Coordonnee& p) { return Coordonnee(p(1), 0.8 * p(2), p(3)); }, 3);
}

TEST(DefLogarithmique, VariationsMatchCentralDifferencesSphericalStateOnASkewFrame)
{
  // undeformed, then a uniform dilation, of an element whose initial frame is not
  // orthonormal: B is spherical but the metric is not diagonal
  VerifieVariations(false, Distordu, Distordu, 4);
  // The metric becomes 1.21 times the initial one, so the triple eigenvalue is 1.21 and the strain
  // is ln(1.1) g, no longer zero.
  VerifieVariations(false, Distordu, [](const Coordonnee& p) { return 1.1 * Distordu(p); }, 7);
}

TEST(DefLogarithmique, UndeformedPointOnAnOrthonormalFrameHasTheAlmansiVariations)
{
  Fixture f(Element(false), Identite, Identite);
  const Met_abstraite::Impli& ex = f.Calcul(5, true);
  // Compared exactly: ln 1 is exactly 0, which is what lets the strain be tested for exact zero
  // below.
  EXPECT_EQ(f.def->ValPropre_travail()(1), 1.);
  for (int r = 1; r <= f.d_eps.Taille(); r++)
    for (int a = 1; a <= 3; a++)
      for (int b = 1; b <= 3; b++)
      {
        EXPECT_EQ((*f.eps)(a, b), 0.);
        EXPECT_NEAR((*f.d_eps(r))(a, b), 0.5 * (*(*ex.d_gijBB_tdt)(r))(a, b), 1e-15);
      }
}

struct CasRefus
{
  const char* nom;
  int dim;
  // Values beyond dim are not used.
  double g1, g2, g3;  // diagonal of the covariant metric, the initial one being I
  const char* texte;
};

TEST(DefLogarithmique, ZeroOrNegativeEigenvaluesAreRefusedWithTheMessageOfTheirCase)
{
  // The number in the text tells the cases apart: in 3D, 1 for distinct eigenvalues, 2 for a
  // triple one and 3 for a double one, whether the pair or the single value is zero; in 2D, 5 for
  // distinct and 6 for equal; in 1D, 8.
  const CasRefus table[] = {
      {"3D distinctes negative", 3, 2., -1., 0.5, "\n erreur (1) on trouve une valeur propre negative"},
      {"3D triple nulle", 3, 0., 0., 0., "\n erreur (2) on trouve une valeur propre negative"},
      {"3D double nulle", 3, 1., 0., 0., "\n erreur (3) on trouve une valeur propre negative"},
      {"3D simple nulle", 3, 1., 1., 0., "\n erreur (3) on trouve une valeur propre negative"},
      {"2D distinctes nulle", 2, 1., 0., 0., "\n erreur (5) on trouve une valeur propre negative"},
      {"2D egales nulles", 2, 0., 0., 0., "\n erreur (6) on trouve une valeur propre negative"},
      {"1D nulle", 1, 0., 0., 0., "\n erreur (8) on trouve une valeur propre negative"},
  };
  for (const CasRefus& c : table)
  {
    SCOPED_TRACE(c.nom);
    Fixture f(Element(true), Identite, Identite);
    std::unique_ptr<TenseurBB> g(NevezTenseurBB(c.dim));
    std::unique_ptr<TenseurHH> G0(NevezTenseurHH(c.dim));
    std::unique_ptr<TenseurBB> eps(NevezTenseurBB(c.dim));
    const double d[3] = {c.g1, c.g2, c.g3};
    for (int i = 1; i <= c.dim; i++)
    {
      g->Coor(i, i) = d[i - 1];
      // An identity initial metric makes the diagonal of g the eigenvalues themselves.
      G0->Coor(i, i) = 1.;
    }
    Tableau<TenseurBB*> vide;
    KV_EXPECT_STOP(f.def->Cal_Logarithmique(*G0, *g, vide, *eps, vide, false), c.texte);
  }
}

TEST(DefLogarithmique, OneAndTwoDimensionalStrains)
{
  Fixture f(Element(true), Identite, Identite);
  Tableau<TenseurBB*> vide;
  // a bar stretched by s: eps_11 = s^2 ln s
  const double s = 1.5;
  Tenseur1BB g1;
  g1.Coor(1, 1) = s * s;
  Tenseur1HH G1;
  G1.Coor(1, 1) = 1.;
  Tenseur1BB e1;
  f.def->Cal_Logarithmique(G1, g1, vide, e1, vide, false);
  EXPECT_NEAR(e1(1, 1), s * s * std::log(s), 1e-14);
  // a membrane stretched by 2 along its first vector and 0.5 along the second
  Fixture f2(Element(true), Identite, Identite);
  // The metric holds the squared stretches, 4 and 0.25, so the expected strains are 4 ln 2 =
  // 2.7726 and 0.25 ln 0.5 = -0.1733.
  const Tenseur2BB g2(4., 0.25, 0.);
  const Tenseur2HH G2(1., 1., 0.);
  Tenseur2BB e2;
  f2.def->Cal_Logarithmique(G2, g2, vide, e2, vide, false);
  EXPECT_NEAR(e2(1, 1), 4. * std::log(2.), 1e-14);
  EXPECT_NEAR(e2(2, 2), 0.25 * std::log(0.5), 1e-14);
  EXPECT_NEAR(e2(1, 2), 0., 1e-14);
}

TEST(DefLogarithmique, ZeroTimeStepGivesTheSavedRate)
{
  // Declared before the time control and the fixture, hence destroyed after them.
  ParaGlob para(3);
  ParaAlgoControle controle;
  Fixture f(Element(false), Identite, [](const Coordonnee& p) { return Coordonnee(1.1 * p(1), p(2), p(3)); });
  // The second argument is the time step: the rate expected below is 0.105 / 0.5 = 0.21.
  controle.Modif_temps(1., 0.5);
  f.Calcul(1, true);
  EXPECT_NEAR((*f.Deps)(1, 1), 0.5 * (1.21 - 1.) / 0.5, 1e-14);
  // Makes the results just saved at t+dt those at t; the second computation depends on this for
  // both its rate and its metric at t.
  f.save->TdtversT();
  const double taux = f.save->D_BB_t()(1, 1);
  // With a zero rate, the later equality would prove nothing.
  EXPECT_NE(taux, 0.);
  controle.Modif_temps(1., 0.);
  f.Xtdt = Coordonnees(*f.el, [](const Coordonnee& p) { return Coordonnee(1.2 * p(1), p(2), p(3)); });
  // With premier false, the metric at t has to come from the save. Xt still holds the initial
  // coordinates, which would give an increment of 0.5 * (1.44 - 1) = 0.22 instead of the expected
  // 0.115.
  f.Calcul(1, false);
  EXPECT_EQ((*f.Deps)(1, 1), taux);
  EXPECT_NEAR((*f.delta)(1, 1), 0.5 * (1.44 - 1.21), 1e-14);
  EXPECT_NEAR((*f.eps)(1, 1), 1.44 * std::log(1.2), 1e-14);
}

TEST(DefCumul, ImplicitDriverLeavesTheStrainsAsPassedAndSavesThePassedRate)
{
  Fixture f(Element(true), Identite, [](const Coordonnee& p) { return Coordonnee(1.1 * p(1), p(2), p(3)); },
            DEF_CUMUL_ROTATION_PROPRE);
  // Each tensor gets a distinct value that this motion would not produce, so a driver that wrote
  // to one of them would be noticed.
  f.eps->Coor(1, 1) = 0.3;
  f.delta->Coor(2, 1) = 0.2;
  f.Deps->Coor(3, 3) = -0.7;
  f.d_eps(4)->Coor(2, 2) = 0.9;
  f.Calcul(1, true);
  EXPECT_EQ((*f.eps)(1, 1), 0.3);
  // Set as component 21 and read as 12: the tensor is symmetric.
  EXPECT_EQ((*f.delta)(1, 2), 0.2);
  EXPECT_EQ((*f.Deps)(3, 3), -0.7);
  EXPECT_EQ((*f.d_eps(4))(2, 2), 0.9);
  EXPECT_EQ(f.save->D_BB_tdt()(3, 3), -0.7);
  // the metric at t+dt is still saved
  EXPECT_NEAR(f.save->Meti_tdt().GijBB(1, 1), 1.21, 1e-14);
  KV_EXPECT_STOP(f.def->Cal_def_cumule_auTemps(TEMPS_tdt, *f.eps),
                 "\n methode pas encore implante (dommage!) ");
}

TEST(DefMesure, ChangesOfMeasure)
{
  Fixture f(Element(true), Identite, Identite, DEFORMATION_STANDART);
  f.def->Change_type_de_deformation(DEFORMATION_LOGARITHMIQUE);
  EXPECT_EQ(f.def->Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
  KV_EXPECT_STOP(f.def->Change_type_de_deformation(DEFORMATION_POUTRE_PLAQUE_STANDART),
                 "\nErreur : valeur incorrecte du nouvrau type Enum_type_deformation !");
  Fixture g(Element(true), Identite, Identite, DEFORMATION_POUTRE_PLAQUE_STANDART);
  // Leaving the beam and plate measure is ignored without a stop, whereas asking for it from
  // another measure stops.
  g.def->Change_type_de_deformation(DEFORMATION_LOGARITHMIQUE);
  EXPECT_EQ(g.def->Type_de_deformation(), DEFORMATION_POUTRE_PLAQUE_STANDART);
  // Only the start of the message is given here; the next test expects the same stop with the name
  // of the driver after it.
  KV_EXPECT_STOP(g.Calcul(1, true), "\nErreur : type de deformation ( DEFORMATION_POUTRE_PLAQUE_STANDART ) non traite !\n");
}

TEST(DefMesure, UnsupportedMeasureStopsWithTheTailOfEachDriver)
{
  Fixture g(Element(true), Identite, Identite, DEFORMATION_POUTRE_PLAQUE_STANDART);
  // These three calls repeat the preparation done in Calcul, because the drivers are called
  // directly here.
  g.Place();
  g.def->ChangeNumInteg(1);
  g.def->Mise_a_jour_data_specif(g.save.get());
  const std::string debut = "\nErreur : type de deformation ( DEFORMATION_POUTRE_PLAQUE_STANDART ) non traite !\n";
  KV_EXPECT_STOP(g.def->Cal_implicit(g.def_equi_t, *g.eps, g.d_eps, g.def_equi, *g.Deps, *g.delta, true),
                 debut + "Deformation::Cal_implicit(... \n");
  KV_EXPECT_STOP(g.def->Cal_flambe_lin(g.def_equi_t, *g.eps, g.d_eps, g.def_equi, *g.Deps, *g.delta, true),
                 debut + "Deformation::Cal_flambe_lin(... \n");
  KV_EXPECT_STOP(g.def->Cal_explicit_t(g.def_equi_t, *g.eps, g.d_eps, g.def_equi, *g.Deps, *g.delta, true),
                 debut + "Deformation::Cal_explicit(... \n");
  KV_EXPECT_STOP(g.def->Cal_deformation(TEMPS_tdt, *g.eps), debut + "Deformation::Cal_deformation (... \n");
}

TEST(DefMesure, WalkOverTheIntegrationPoints)
{
  Fixture f(Element(false), Identite, Identite);
  EXPECT_EQ(f.def->NumInteg(), 1);
  int n = 0;
  // DernierPtInteg serves as the condition to go on: it stays true while the current point is
  // valid, the last one included, which gives 8 passes.
  for (f.def->PremierPtInteg(); f.def->DernierPtInteg(); f.def->NevezPtInteg()) n++;
  EXPECT_EQ(n, 8);
  EXPECT_EQ(f.def->Phi1_Taille(), 8);
  f.def->ChangeNumInteg(3);
  f.def->ChangeNumInteg(5);
  // Goes back to the point selected before the last change, 3, and not to the preceding number, 4.
  f.def->Retour_pti_precedant();
  EXPECT_EQ(f.def->NumInteg(), 3);
}

} // namespace
