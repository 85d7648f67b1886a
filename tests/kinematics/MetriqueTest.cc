/*
 * Checks the bases, metrics, Jacobian and variations that Met_abstraite computes at one point of
 * an element from nodal coordinates and shape functions. A typical test places the nodes with a
 * map, runs Cal_implicit on the configurations at 0, t and t+dt, then reads the accessors or the
 * returned Impli. Expected values come from closed forms, from tensor formulas written out by
 * hand, or from central differences, where the metrics plus and moins are computed on either side
 * of one moved coordinate. Results must be read before the next driver call on the same object.
 * Variations are numbered node by node, components running fastest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "CourbesOutilsTest.h"
#include "KvTestSupport.h"
#include "MetOutilsTest.h"
#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "kinematics/Met_abstraite.h"
#include "kinematics/Met_biellette.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomTetraL.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

using mettest::Coordonnees;
using mettest::Identite;

// One element of the identity test. The name becomes the suffix of the generated test name, so it
// must be unique in the list and hold only letters, digits and underscores.
struct CasElementMetrique
{
  const char* nom;
  // Number of integration points handed to the element's constructor; the test loops over all of
  // them.
  int nbi;
  bool tetra;
};

// The tetra flag picks the class and nbi its integration rule: {"tetra4_4pti", 4, true} gives
// GeomTetraL(4). The caller owns the element.
std::unique_ptr<ElemGeomC0> Element(const CasElementMetrique& c)
{
  if (c.tetra) return std::make_unique<GeomTetraL>(c.nbi);
  return std::make_unique<GeomHexalin>(c.nbi);
}

class MetriqueReference : public ::testing::TestWithParam<CasElementMetrique> {};

TEST_P(MetriqueReference, IdentityMetricAndUnitJacobianAtEveryPoint)
{
  std::unique_ptr<ElemGeomC0> el = Element(GetParam());
  // With the identity map the nodes sit at their reference positions, so the element coincides
  // with its reference element: the base vectors are the unit vectors, both metrics are the unit
  // matrix and the Jacobian is 1.
  const Tableau<Coordonnee> X = Coordonnees(*el, Identite);
  Met_abstraite met(3, 3, el->Nbne());
  for (int p = 1; p <= el->Nbi(); p++)
  {
    // The same table serves for 0, t and t+dt, which is why quantities at any of the three times
    // can be compared with the identity below.
    met.Cal_implicit(X, X, X, el->Dphi(p), el->Nbne(), el->Phi(p), true, true);
    met.Calcul_Mtdt(X, el->Phi(p), el->Nbne());
    for (int a = 1; a <= 3; a++)
    {
      for (int b = 1; b <= 3; b++)
      {
        const double delta = (a == b) ? 1. : 0.;
        EXPECT_NEAR(met.GijBB_0()(a, b), delta, 1e-14);
        EXPECT_NEAR(met.GijHH_tdt()(a, b), delta, 1e-14);
        EXPECT_NEAR(met.GiB_tdt()(a)(b), delta, 1e-14);
        EXPECT_NEAR(met.GiH_t()(a)(b), delta, 1e-14);
      }
      // M is the shape-function interpolation of the nodes. With nodes at their reference
      // positions it must give back the reference coordinates of the integration point itself.
      EXPECT_NEAR(met.M_tdt()(a), el->CoorPtInteg(p)(a), 1e-14);
    }
    EXPECT_NEAR(met.Jacobien_0_val(), 1., 1e-14);
    EXPECT_NEAR(met.Jacobien_tdt_val(), 1., 1e-14);
  }
}

// The two tetrahedra differ only in their number of integration points, so the same geometry is
// checked with one point and with four.
INSTANTIATE_TEST_SUITE_P(Elements, MetriqueReference,
                         ::testing::Values(CasElementMetrique{"tetra4", 1, true},
                                           CasElementMetrique{"tetra4_4pti", 4, true},
                                           CasElementMetrique{"hexa8", 8, false}),
                         [](const auto& info) { return std::string(info.param.nom); });

class MetriqueCourbe : public ::testing::TestWithParam<courbetest::CasCourbe> {};

// A homogeneous motion of a curved element: at every point, the bases, metrics and
// Jacobians against the closed forms G_i = gradient of the initial map, g_i = F G_i.
TEST_P(MetriqueCourbe, HomogeneousMotionOfACurvedElementGivesTheClosedFormBasesAndMetrics)
{
  using namespace courbetest;
  const Carte q = CarteDe(GetParam());
  std::unique_ptr<ElemGeomC0> el = Element(GetParam());
  const int nbne = el->Nbne();
  // X0 is the curved initial shape and X is the motion applied to that shape, not to the reference
  // element. The closed form g_i = F G_i below depends on this composition.
  const Tableau<Coordonnee> X0 = Coordonnees(*el, [q](const Coordonnee& p) { return Initiale(p, q); });
  const Tableau<Coordonnee> X = Coordonnees(*el, [q](const Coordonnee& p) { return Homogene(Initiale(p, q)); });
  Met_abstraite met(3, 3, mettest::Disposition(nbne, 3), mettest::ListeComplete(), nbne);
  for (int p = 1; p <= el->Nbi(); p++)
  {
    SCOPED_TRACE(p);
    met.Cal_implicit(X0, X0, X, el->Dphi(p), nbne, el->Phi(p), true, false);
    met.Calcul_Mtdt(X, el->Phi(p), nbne);
    // Row i of G and g is base vector i, at 0 and at t+dt. G0 and gt are the covariant metrics,
    // G0i and gti their inverses, that is the contravariant metrics. These arrays count from 0
    // while the metric's accessors count from 1, hence the a - 1 and b - 1 below.
    double G[3][3], g[3][3], G0[3][3], gt[3][3], G0i[3][3], gti[3][3];
    BaseInitiale(el->CoorPtInteg(p), q, G);
    for (int i = 0; i < 3; i++)
      for (int k = 0; k < 3; k++)
      {
        // Base vectors are stored as rows, so component k of g_i is the sum over m of F[k][m] *
        // G[i][m]. Swapping the indices of F would apply its transpose, which differs as soon as F
        // is not symmetric.
        g[i][k] = 0.;
        for (int m = 0; m < 3; m++) g[i][k] += F[k][m] * G[i][m];
      }
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++)
      {
        // Each metric entry is a dot product of two rows: G0[i][j] = G_i . G_j, and likewise gt
        // from g.
        G0[i][j] = gt[i][j] = 0.;
        for (int k = 0; k < 3; k++) { G0[i][j] += G[i][k] * G[j][k]; gt[i][j] += g[i][k] * g[j][k]; }
      }
    Inverse(G0, G0i);
    Inverse(gt, gti);
    for (int a = 1; a <= 3; a++)
      for (int b = 1; b <= 3; b++)
      {
        EXPECT_NEAR(met.GiB_0()(a)(b), G[a - 1][b - 1], 1e-13);
        EXPECT_NEAR(met.GiB_tdt()(a)(b), g[a - 1][b - 1], 1e-13);
        EXPECT_NEAR(met.GijBB_0()(a, b), G0[a - 1][b - 1], 1e-13);
        EXPECT_NEAR(met.GijBB_tdt()(a, b), gt[a - 1][b - 1], 1e-13);
        EXPECT_NEAR(met.GijHH_0()(a, b), G0i[a - 1][b - 1], 1e-13);
        EXPECT_NEAR(met.GijHH_tdt()(a, b), gti[a - 1][b - 1], 1e-13);
        // dual bases: G^a = G^ab G_b
        double Ga = 0., ga = 0.;
        for (int c = 0; c < 3; c++) { Ga += G0i[a - 1][c] * G[c][b - 1]; ga += gti[a - 1][c] * g[c][b - 1]; }
        EXPECT_NEAR(met.GiH_0()(a)(b), Ga, 1e-13);
        EXPECT_NEAR(met.GiH_tdt()(a)(b), ga, 1e-13);
      }
    EXPECT_NEAR(met.Jacobien_0_val(), Det(G), 1e-13);
    // The base at t+dt is F applied to the initial base, so its determinant is the product of the
    // two determinants.
    EXPECT_NEAR(met.Jacobien_tdt_val(), Det(F) * Det(G), 1e-13);
    const Coordonnee M = Homogene(Initiale(el->CoorPtInteg(p), q));
    for (int a = 1; a <= 3; a++) EXPECT_NEAR(met.M_tdt()(a), M(a), 1e-13);
  }
}

// ValuesIn takes a half-open pointer range, so nb_cas must be the exact number of entries behind
// Cas().
INSTANTIATE_TEST_SUITE_P(Elements, MetriqueCourbe,
                         ::testing::ValuesIn(courbetest::Cas(), courbetest::Cas() + courbetest::nb_cas),
                         [](const auto& info) { return courbetest::Nom(info.param); });

// With s = 1.3 the first base vector is (1.3, 0, 0). Hence g_11 = 1.69, g^11 = 1/1.69, the first
// dual vector has 1/1.3 as its first component, and J = 1.3 because the other two directions keep
// unit length.
TEST(Metrique, StretchAlongX1)
{
  GeomHexalin el(8);
  const double s = 1.3;
  const Tableau<Coordonnee> X0 = Coordonnees(el, Identite);
  const Tableau<Coordonnee> X = Coordonnees(el, [s](const Coordonnee& p) {
    return Coordonnee(s * p(1), p(2), p(3));
  });
  Met_abstraite met(3, 3, 8);
  // Here the results are read through the pointers of the returned Impli instead of the accessors.
  const Met_abstraite::Impli& ex = met.Cal_implicit(X0, X0, X, el.Dphi(3), 8, el.Phi(3), true, false);
  EXPECT_NEAR((*ex.gijBB_tdt)(1, 1), s * s, 1e-14);
  EXPECT_NEAR((*ex.gijHH_tdt)(1, 1), 1. / (s * s), 1e-14);
  EXPECT_NEAR((*ex.gijBB_tdt)(1, 2), 0., 1e-14);
  EXPECT_NEAR(*ex.jacobien_tdt, s, 1e-14);
  EXPECT_NEAR((*ex.giH_tdt)(1)(1), 1. / s, 1e-14);
}

// Mirroring x1 turns the first base vector into (-1, 0, 0), so the determinant is -1. The volume
// Jacobian must keep its sign: an absolute value would hide a turned-over element.
TEST(Metrique, InvertedElementHasNegativeJacobian)
{
  GeomTetraL el(1);
  const Tableau<Coordonnee> X = Coordonnees(el, [](const Coordonnee& p) {
    return Coordonnee(-p(1), p(2), p(3));
  });
  Met_abstraite met(3, 3, 4);
  met.Cal_implicit(X, X, X, el.Dphi(1), 4, el.Phi(1), true, false);
  EXPECT_NEAR(met.Jacobien_tdt_val(), -1., 1e-14);
}

// Central differences of the computed metric at t+dt under a move of each degree of
// freedom, against the variations the metric gives.
TEST(Metrique, VariationsMatchCentralDifferencesOnDistortedHexahedron)
{
  GeomHexalin el(8);
  const Tableau<Coordonnee> X0 = Coordonnees(el, Identite);
  // Not const, because the loop moves one coordinate at a time in this table.
  Tableau<Coordonnee> X = Coordonnees(el, mettest::Distordu);
  const int p = 5;
  Met_abstraite met(3, 3, 8);
  Met_abstraite plus(3, 3, 8);
  Met_abstraite moins(3, 3, 8);
  met.Cal_implicit(X0, X0, X, el.Dphi(p), 8, el.Phi(p), true, true);
  const double h = 1e-6;
  for (int r = 1; r <= 8; r++)
    for (int i = 1; i <= 3; i++)
    {
      // Number of the degree of freedom for component i of node r: node 2, component 3 gives (2 -
      // 1) * 3 + 3 = 6.
      const int e = (r - 1) * 3 + i;
      const double x = X(r)(i);
      X(r)(i) = x + h;
      plus.Cal_implicit(X0, X0, X, el.Dphi(p), 8, el.Phi(p), true, false);
      plus.Calcul_Mtdt(X, el.Phi(p), 8);
      X(r)(i) = x - h;
      moins.Cal_implicit(X0, X0, X, el.Dphi(p), 8, el.Phi(p), true, false);
      moins.Calcul_Mtdt(X, el.Phi(p), 8);
      // Puts back the saved value instead of adding h again, so no rounding error builds up over
      // the 24 moves.
      X(r)(i) = x;
      // The truncation error of a central difference is of order h squared, about 1e-12, and
      // rounding adds roughly 1e-16 / h = 1e-10. Both stay well below the tolerance of 1e-7.
      EXPECT_NEAR(met.D_jacobien_tdt()(e),
                  (plus.Jacobien_tdt_val() - moins.Jacobien_tdt_val()) / (2 * h), 1e-7);
      for (int a = 1; a <= 3; a++)
      {
        for (int b = 1; b <= 3; b++)
        {
          EXPECT_NEAR((*met.D_gijBB_tdt_tab()(e))(a, b),
                      (plus.GijBB_tdt()(a, b) - moins.GijBB_tdt()(a, b)) / (2 * h), 1e-7);
          EXPECT_NEAR((*met.D_gijHH_tdt_tab()(e))(a, b),
                      (plus.GijHH_tdt()(a, b) - moins.GijHH_tdt()(a, b)) / (2 * h), 1e-7);
          EXPECT_NEAR(met.D_giB_tdt_tab()(e)(a)(b),
                      (plus.GiB_tdt()(a)(b) - moins.GiB_tdt()(a)(b)) / (2 * h), 1e-7);
          EXPECT_NEAR(met.D_giH_tdt_tab()(e)(a)(b),
                      (plus.GiH_tdt()(a)(b) - moins.GiH_tdt()(a)(b)) / (2 * h), 1e-7);
        }
      }
    }
}

// The variations of a solid's metric are computed node by node from the shape function
// gradients; they equal the whole formulas on the base variation to rounding:
// dg^a = -sum_b (dg_b . g^a) g^b, dg_ab = dg_a . g_b + dg_b . g_a, dg^ab likewise with the
// dual base, dJ = sum_a [g_1, .., dg_a, .., g_3].
TEST(Metrique, NodeByNodeVariationsEqualTheWholeFormulas)
{
  GeomHexalin el(8);
  const Tableau<Coordonnee> X0 = Coordonnees(el, Identite);
  // On the undistorted element the bases are the unit vectors, so the formulas reduce to dg^a_i =
  // -dg_i,a and dJ = the trace of dg. The distorted element has a general base, where mistakes in
  // index order can no longer cancel.
  for (bool distordu : {false, true})
  {
    const Tableau<Coordonnee> X = distordu ? Coordonnees(el, mettest::Distordu) : X0;
    Met_abstraite met(3, 3, 8);
    met.Cal_implicit(X0, X0, X, el.Dphi(3), 8, el.Phi(3), true, true);
    // References into met, valid for the whole loop because met is not computed again before the
    // next shape.
    const BaseB& gB = met.GiB_tdt();
    const BaseH& gH = met.GiH_tdt();
    // Triple product (x cross y) . z, the same signed volume that defines the Jacobian.
    auto det = [](const double* x, const double* y, const double* z) {
      return (x[1] * y[2] - x[2] * y[1]) * z[0] + (x[2] * y[0] - x[0] * y[2]) * z[1] +
             (x[0] * y[1] - x[1] * y[0]) * z[2];
    };
    // 24 degrees of freedom: 8 nodes with 3 components each.
    for (int e = 1; e <= 24; e++)
    {
      const BaseB& d = met.D_giB_tdt_tab()(e);
      double dg[3][3], g[3][3], h[3][3], dh[3][3];
      for (int a = 0; a < 3; a++)
        for (int i = 0; i < 3; i++)
        {
          dg[a][i] = d(a + 1)(i + 1);
          g[a][i] = gB(a + 1)(i + 1);
          h[a][i] = gH(a + 1)(i + 1);
        }
      for (int a = 0; a < 3; a++)
      {
        for (int i = 0; i < 3; i++) dh[a][i] = 0.;
        for (int b = 0; b < 3; b++)
        {
          // s is dg_b . g^a. Subtracting s * g^b for each b builds dg^a, which follows from
          // differentiating g^a . g_b = delta; the minus sign comes from there.
          const double s = dg[b][0] * h[a][0] + dg[b][1] * h[a][1] + dg[b][2] * h[a][2];
          for (int i = 0; i < 3; i++) dh[a][i] -= s * h[b][i];
        }
      }
      auto scal = [](const double* x, const double* y) { return x[0] * y[0] + x[1] * y[1] + x[2] * y[2]; };
      // Both sides are direct formulas with no difference quotient, so the tolerance can sit close
      // to rounding.
      const double tol = 1e-13;
      for (int a = 0; a < 3; a++)
      {
        for (int i = 0; i < 3; i++)
          EXPECT_NEAR(met.D_giH_tdt_tab()(e)(a + 1)(i + 1), dh[a][i], tol) << distordu << " " << e;
        for (int b = 0; b < 3; b++)
        {
          EXPECT_NEAR((*met.D_gijBB_tdt_tab()(e))(a + 1, b + 1), scal(dg[a], g[b]) + scal(dg[b], g[a]), tol)
              << distordu << " " << e;
          EXPECT_NEAR((*met.D_gijHH_tdt_tab()(e))(a + 1, b + 1), scal(dh[a], h[b]) + scal(dh[b], h[a]), tol)
              << distordu << " " << e;
        }
      }
      // The determinant is linear in each of its rows, so its variation replaces one base vector
      // at a time by its variation.
      const double dJ = det(dg[0], g[1], g[2]) + det(g[0], dg[1], g[2]) + det(g[0], g[1], dg[2]);
      EXPECT_NEAR(met.D_jacobien_tdt()(e), dJ, tol) << distordu << " " << e;
    }
  }
}

TEST(Metrique, RefusesTablesThatDoNotMatch)
{
  GeomTetraL el(1);
  Tableau<Coordonnee> X = Coordonnees(el, Identite);
  Met_abstraite met(3, 3, 4);
  // Three nodes for an element of four: the size of the table is wrong while each coordinate still
  // has the right dimension.
  Tableau<Coordonnee> court(3, Coordonnee(3));
  KV_EXPECT_STOP(met.Cal_implicit(court, court, court, el.Dphi(1), 4, el.Phi(1), true, false),
                 "incompatible avec la table de 3 coordonnees");
  // The table now has its four entries, but node 2 holds only two components. The expected message
  // must name that node.
  X(2) = Coordonnee(1., 0.);
  KV_EXPECT_STOP(met.Calcul_M0(X, el.Phi(1), 4), "la dimension des coordonnees du noeud 2");
}

// X doubles x1, so the copy holds g_11 = 4 and J = 2. The original is then recomputed on X0, where
// both are 1: a container shared between the two would show 1 in the copy.
TEST(Metrique, CopyOwnsItsContainers)
{
  GeomTetraL el(1);
  const Tableau<Coordonnee> X0 = Coordonnees(el, Identite);
  const Tableau<Coordonnee> X = Coordonnees(el, [](const Coordonnee& p) {
    return Coordonnee(2. * p(1), p(2), p(3));
  });
  auto met = std::make_unique<Met_abstraite>(3, 3, 4);
  met->Cal_implicit(X0, X0, X, el.Dphi(1), 4, el.Phi(1), true, true);
  const Met_abstraite copie(*met);
  met->Cal_implicit(X0, X0, X0, el.Dphi(1), 4, el.Phi(1), true, true);
  EXPECT_NEAR(copie.GijBB_tdt()(1, 1), 4., 1e-14);
  // Destroys the original before the last reads, so the copy's Jacobian and variations must live
  // in its own storage.
  met.reset();
  EXPECT_NEAR(copie.Jacobien_tdt_val(), 2., 1e-14);
  // For component 1 of node 1, dg_11 = 2 g_1 . dg_1, with g_1 = (2, 0, 0) and dg_1 = (dphi(1,1),
  // 0, 0).
  EXPECT_NEAR((*copie.D_gijBB_tdt_tab()(1))(1, 1), 2. * 2. * el.Dphi(1)(1, 1), 1e-14);
}

} // namespace

namespace {

// A warped quadrangle in 3D space: the Jacobian is |g1 x g2| and its variation the
// derivative of that norm; in a 2D space the signed formula is used.
TEST(MetriqueSurface, JacobianVariationOfASurfaceMatchesCentralDifferences)
{
  GeomQuadrangle el(4, 4, 0);
  for (int dim : {3, 2})
  {
    Tableau<Coordonnee> X(4, Coordonnee(dim));
    // Only the first dim columns are used: in the plane the third one is dropped and the
    // quadrangle is flat.
    const double pos[4][3] = {{0., 0., 0.1}, {2.1, 0.2, 0.}, {1.9, 1.7, 0.3}, {-0.1, 1.2, 0.}};
    for (int r = 1; r <= 4; r++)
      for (int i = 1; i <= dim; i++) X(r)(i) = pos[r - 1][i - 1];
    Met_abstraite met(dim, 2, 4), plus(dim, 2, 4), moins(dim, 2, 4);
    met.Cal_implicit(X, X, X, el.Dphi(2), 4, el.Phi(2), true, true);
    // In the plane the Jacobian is signed, and this node order must make it positive. In space it
    // is a norm, so its sign would say nothing.
    if (dim == 2) { EXPECT_GT(met.Jacobien_tdt_val(), 0.); }
    const double h = 1e-6;
    for (int e = 1; e <= 4 * dim; e++)
    {
      // Inverse of the numbering of the degrees of freedom: e = 5 is node 2, component 2 in space,
      // but node 3, component 1 in the plane.
      const int r = (e - 1) / dim + 1, i = (e - 1) % dim + 1;
      const double x = X(r)(i);
      X(r)(i) = x + h;
      plus.Cal_implicit(X, X, X, el.Dphi(2), 4, el.Phi(2), true, false);
      X(r)(i) = x - h;
      moins.Cal_implicit(X, X, X, el.Dphi(2), 4, el.Phi(2), true, false);
      X(r)(i) = x;
      EXPECT_NEAR(met.D_jacobien_tdt()(e),
                  (plus.Jacobien_tdt_val() - moins.Jacobien_tdt_val()) / (2 * h), 1e-7);
    }
  }
}

// For a surface in space the dual-base variation is the variation within the surface:
// the central difference of g^a stripped of its part along the normal. The variation of
// the contravariant metric, which that part does not reach, is the full derivative.
TEST(MetriqueSurface, DualBaseVariationIsTheTangentialPartOfTheDerivative)
{
  GeomQuadrangle el(4, 4, 0);
  Tableau<Coordonnee> X(4, Coordonnee(3));
  const double pos[4][3] = {{0., 0., 0.1}, {2.1, 0.2, 0.}, {1.9, 1.7, 0.3}, {-0.1, 1.2, 0.}};
  for (int r = 1; r <= 4; r++)
    for (int i = 1; i <= 3; i++) X(r)(i) = pos[r - 1][i - 1];
  Met_abstraite met(3, 2, 4), plus(3, 2, 4), moins(3, 2, 4);
  const Met_abstraite::Impli& ex = met.Cal_implicit(X, X, X, el.Dphi(2), 4, el.Phi(2), true, true);
  const BaseB& g = *ex.giB_tdt;
  // Normal g1 x g2 of the unmoved surface, normalized just below. It is computed once, since the
  // projection applies to the derivative at that state.
  double n[3] = {g(1)(2) * g(2)(3) - g(1)(3) * g(2)(2), g(1)(3) * g(2)(1) - g(1)(1) * g(2)(3),
                 g(1)(1) * g(2)(2) - g(1)(2) * g(2)(1)};
  const double nn = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  for (double& c : n) c /= nn;
  const double h = 1e-6;
  double plus_grande_normale = 0.;
  for (int e = 1; e <= 12; e++)
  {
    const int r = (e - 1) / 3 + 1, i = (e - 1) % 3 + 1;
    const double x = X(r)(i);
    X(r)(i) = x + h;
    // ep and em are references obtained from two separate metrics, so the second calculation does
    // not overwrite the first before they are subtracted.
    const Met_abstraite::Impli& ep = plus.Cal_implicit(X, X, X, el.Dphi(2), 4, el.Phi(2), true, false);
    X(r)(i) = x - h;
    const Met_abstraite::Impli& em = moins.Cal_implicit(X, X, X, el.Dphi(2), 4, el.Phi(2), true, false);
    X(r)(i) = x;
    const BaseH& d = (*ex.d_giH_tdt)(e);
    for (int a = 1; a <= 2; a++)
    {
      double fd[3], normale = 0., ortho = 0.;
      for (int k = 1; k <= 3; k++)
      {
        fd[k - 1] = ((*ep.giH_tdt)(a)(k) - (*em.giH_tdt)(a)(k)) / (2 * h);
        // normale is the part of the numerical derivative along the normal, ortho the same
        // projection of the computed variation, which must vanish.
        normale += fd[k - 1] * n[k - 1];
        ortho += d(a)(k) * n[k - 1];
      }
      plus_grande_normale = std::max(plus_grande_normale, std::fabs(normale));
      EXPECT_NEAR(ortho, 0., 1e-12);
      for (int k = 1; k <= 3; k++) EXPECT_NEAR(d(a)(k), fd[k - 1] - normale * n[k - 1], 1e-7) << e << " " << a;
      // Since g^ab = g^a . g^b and g^b lies in the surface, a normal part of dg^a gives a zero
      // product. No projection is therefore needed for this comparison.
      for (int b = 1; b <= 2; b++)
        EXPECT_NEAR((*(*ex.d_gijHH_tdt)(e))(a, b), ((*ep.gijHH_tdt)(a, b) - (*em.gijHH_tdt)(a, b)) / (2 * h),
                    1e-7);
    }
  }
  // the surface is not flat: the part left out is really there
  EXPECT_GT(plus_grande_normale, 1e-2);
}

// A line: one base vector, J = |g1|, dJ = g1 . dg1 / J. Straight and curved segments
// in spaces of dimension 1, 2 and 3; the variations at t (after the explicit driver)
// and at t+dt (the implicit driver, and the Jacobian driver of a general metric) against
// central differences of the Jacobian, at t+dt also those of the two metrics; at t+dt,
// the same figures as the bar metric's.
struct CasLigne
{
  int dim;
  int nbne;    // 2 or 3 nodes
  // Runs from -1 at node 1 to +1 at node 2; the third node, if there is one, sits at 0.
  double xi;   // the point on the segment
};

class MetriqueLigne : public ::testing::TestWithParam<CasLigne> {};

TEST_P(MetriqueLigne, JacobianVariationMatchesCentralDifferences)
{
  const CasLigne c = GetParam();
  ParaGlob para(c.dim);
  const double pos[3][3] = {{0.1, -0.3, 0.2}, {1.3, 0.9, -0.4}, {0.6, 0.7, 0.5}};
  Tableau<Coordonnee> X0(c.nbne, Coordonnee(c.dim)), X(c.nbne, Coordonnee(c.dim));
  for (int r = 1; r <= c.nbne; r++)
    for (int i = 1; i <= c.dim; i++)
    {
      X0(r)(i) = pos[r - 1][i - 1];
      // The offset 0.1 * i * r grows with the node number, so it is more than a translation. In
      // dimension 1 with two nodes, the ends move to 0.22 and 1.76, which gives J = 0.5 * 1.54 =
      // 0.77.
      X(r)(i) = 1.2 * pos[r - 1][i - 1] + 0.1 * i * r;  // stretched and turned
    }
  const double x = c.xi;
  Mat_pleine dphi(1, c.nbne);
  Vecteur phi(c.nbne);
  if (c.nbne == 2)
  {
    dphi(1, 1) = -0.5; dphi(1, 2) = 0.5;
    phi(1) = 0.5 * (1. - x); phi(2) = 0.5 * (1. + x);
  }
  else
  {
    // Derivatives of the quadratic functions on the next line. At x = 0.4 they are -0.1, 0.9 and
    // -0.8, with sum 0, while the functions are -0.12, 0.28 and 0.84, with sum 1.
    dphi(1, 1) = x - 0.5; dphi(1, 2) = x + 0.5; dphi(1, 3) = -2. * x;
    phi(1) = 0.5 * x * (x - 1.); phi(2) = 0.5 * x * (x + 1.); phi(3) = 1. - x * x;
  }
  // The configurations at t and t+dt start equal, then are moved separately by Bouge_t and
  // Bouge_tdt.
  mettest::Noeuds nd(X0, X, X);
  const DdlElement ddl = mettest::Disposition(c.nbne, c.dim);
  Met_abstraite met(c.dim, 1, ddl, mettest::ListeComplete(), c.nbne);
  const Met_abstraite::Impli& im = met.Cal_implicit(nd.tab, false, dphi, c.nbne, phi, true, true);
  met.Cal_explicit_t(nd.tab, false, dphi, c.nbne, phi, false);
  // Djacobien_t comes after the explicit driver, whose results at t it varies; D_jacobien_t then
  // reads the outcome.
  met.Djacobien_t();
  // A copy, not a reference: Cal_jacobien_tdt runs on the same metric below, and its result would
  // otherwise be compared with itself.
  const Vecteur dJ = *im.d_jacobien_tdt;
  const Vecteur dJt = met.D_jacobien_t();
  const int n = c.nbne * c.dim;
  ASSERT_EQ(dJ.Taille(), n);
  ASSERT_EQ(dJt.Taille(), n);
  // the Jacobian driver gives the same variation
  const Met_abstraite::Impli* seul = met.Cal_jacobien_tdt(nd.tab, dphi, c.nbne, phi);
  ASSERT_NE(seul, nullptr);
  // Exact equality: both drivers must give the same figures to the last bit.
  for (int e = 1; e <= n; e++) EXPECT_EQ((*seul->d_jacobien_tdt)(e), dJ(e)) << e;
  Met_biellette barre(c.dim, ddl, mettest::ListeComplete(), c.nbne);
  const Met_abstraite::Impli& ib = barre.Cal_implicit(nd.tab, false, dphi, c.nbne, phi, true, true);
  EXPECT_EQ(*ib.jacobien_tdt, met.Jacobien_tdt_val());
  // Copies of a metric that is already computed, so the calls on them below pass false where the
  // first call on met passes true.
  Met_abstraite plus(met), moins(met);
  const double h = 1e-6;
  double plus_grande = 0.;
  for (int e = 1; e <= n; e++)
  {
    const int r = (e - 1) / c.dim + 1, i = (e - 1) % c.dim + 1;
    EXPECT_NEAR(dJ(e), (*ib.d_jacobien_tdt)(e), 1e-15) << e;
    // The moves h, -2h, h bring the node back to its start, up to rounding. The first two leave it
    // at +h and then at -h for the two calculations.
    nd.Bouge_tdt(r, i, h);
    const Met_abstraite::Impli& ep = plus.Cal_implicit(nd.tab, false, dphi, c.nbne, phi, false, false);
    nd.Bouge_tdt(r, i, -2 * h);
    const Met_abstraite::Impli& em = moins.Cal_implicit(nd.tab, false, dphi, c.nbne, phi, false, false);
    nd.Bouge_tdt(r, i, h);
    EXPECT_NEAR(dJ(e), (plus.Jacobien_tdt_val() - moins.Jacobien_tdt_val()) / (2 * h), 1e-8) << e;
    // the metrics of the line, covariant and contravariant
    EXPECT_NEAR((*(*im.d_gijBB_tdt)(e))(1, 1), ((*ep.gijBB_tdt)(1, 1) - (*em.gijBB_tdt)(1, 1)) / (2 * h), 1e-7) << e;
    EXPECT_NEAR((*(*im.d_gijHH_tdt)(e))(1, 1), ((*ep.gijHH_tdt)(1, 1) - (*em.gijHH_tdt)(1, 1)) / (2 * h), 1e-7) << e;
    // The same difference at time t. It comes after the checks at t+dt because it reuses plus and
    // moins, from which ep and em were obtained.
    nd.Bouge_t(r, i, h);
    plus.Cal_explicit_t(nd.tab, false, dphi, c.nbne, phi, false);
    nd.Bouge_t(r, i, -2 * h);
    moins.Cal_explicit_t(nd.tab, false, dphi, c.nbne, phi, false);
    nd.Bouge_t(r, i, h);
    EXPECT_NEAR(dJt(e), (plus.Jacobien_t_val() - moins.Jacobien_t_val()) / (2 * h), 1e-8) << e;
    plus_grande = std::max(plus_grande, std::fabs(dJ(e)));
  }
  // Makes sure the comparisons were not all between zeros.
  EXPECT_GT(plus_grande, 0.1);
}

// The generated name holds the dimension and the number of nodes but not xi. A second point for
// the same pair would give a duplicate name, which GoogleTest rejects.
INSTANTIATE_TEST_SUITE_P(Cas, MetriqueLigne,
                         ::testing::Values(CasLigne{1, 2, 0.}, CasLigne{2, 2, 0.3}, CasLigne{3, 2, -0.6},
                                           CasLigne{1, 3, 0.4}, CasLigne{2, 3, -0.2}, CasLigne{3, 3, 0.7}),
                         [](const ::testing::TestParamInfo<CasLigne>& i) {
                           return "dim" + std::to_string(i.param.dim) + "_noeuds" + std::to_string(i.param.nbne);
                         });

} // namespace
