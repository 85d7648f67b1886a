// Values of the rules, shape functions and extrapolation coefficients of the reference
// elements, and their boundary points.

#include <cmath>
#include <initializer_list>
#include <memory>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "reference_elements/GeomHexaQuad.h"
#include "reference_elements/GeomHexaQuadComp.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomPentaL.h"
#include "reference_elements/GeomPentaQ.h"
#include "reference_elements/GeomPentaQComp.h"
#include "reference_elements/GeomPoint.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomSeg.h"
#include "reference_elements/GeomTetraL.h"
#include "reference_elements/GeomTetraQ.h"
#include "reference_elements/GeomTriangle.h"

namespace {

// Linear extrapolation from Gauss points at ±1/r3 to an end at ±1 gives the coefficients (1 +
// r3)/2 = 1.366 and (1 - r3)/2 = -0.366, which recur in the expected lists below.
// QuadraticSolidsAtTheirCentres hides this constant with a local r3 equal to 1/sqrt(3).
const double r3 = std::sqrt(3.);

// Expects node r of method n to list exactly `points` with the coefficients `coef`.
void AttendExtrapol(const ElemGeomC0& e, int n, int r, std::initializer_list<int> points,
                    std::initializer_list<double> coef, double tol = 1e-14)
{
  // Many cases call this helper several times in a row, so the trace is what ties a failure to its
  // method and node.
  SCOPED_TRACE("method " + std::to_string(n) + " node " + std::to_string(r));
  const ElemGeomC0::ConteneurExtrapolation& ex = e.ExtrapolationNoeud(n);
  // indir(r) holds the numbers of the points that contribute to node r, and the test fixes their
  // order as well as their content. The coefficients in tab(r) are stored by point number, not by
  // position in this list.
  const Tableau<int>& l = ex.indir(r);
  // ASSERT leaves this helper before l(j) can run past a shorter list, but the calling test
  // carries on with its next line.
  ASSERT_EQ(l.Taille(), static_cast<int>(points.size()));
  int j = 1;
  for (int p : points)
    EXPECT_EQ(l(j++), p);
  j = 1;
  // `coef` may be shorter than `points`: the loop then checks the leading coefficients, and an
  // empty list checks the point numbers alone, which leaves the tolerance unused. It must not be
  // longer than `points`, since l(j) would then be read beyond the checked size.
  for (double c : coef)
  {
    EXPECT_NEAR(ex.tab(r)(l(j)), c, tol) << "point " << l(j);
    ++j;
  }
}

// Checks the dimension first, then the components in order. A tolerance of 0 demands exactly equal
// values, which callers use where a tabulated value or an untouched input must come back. In the
// message i has already advanced, hence i - 1.
void AttendPoint(const Coordonnee& R, std::initializer_list<double> x, double tol = 1e-14)
{
  ASSERT_EQ(R.Dimension(), static_cast<int>(x.size()));
  int i = 1;
  for (double v : x)
    EXPECT_NEAR(R(i++), v, tol) << "component " << i - 1;
}

}  // namespace

// ---------------------------------------------------------------- rules

TEST(Regles, SegmentRulesAndLobattoTables)
{
  GeomSeg s2(2, 2, PTI_GAUSS);
  EXPECT_DOUBLE_EQ(s2.KSI(1), -0.5773502691896258);
  EXPECT_DOUBLE_EQ(s2.KSI(2), 0.5773502691896258);
  // Node 1 has the function (1 - x)/2, so at x = -0.57735 it is 1.57735/2 = 0.78868.
  EXPECT_NEAR(s2.Phi(1)(1), 0.7886751345948129, 1e-15);
  GeomSeg s4(4, 2, PTI_GAUSS);
  EXPECT_NEAR(s4.KSI(3), 0.3399810435848563, 1e-16);
  EXPECT_NEAR(s4.Wi(4), 0.34785484513745385, 1e-16);
  GeomSeg s5(5, 2, PTI_GAUSS);
  EXPECT_NEAR(s5.KSI(4), 0.538469310105683, 1e-15);
  EXPECT_NEAR(s5.Wi(5), 0.23692688505618903, 1e-16);
  // Lobatto: ends on the interval's ends, end weights 2/(n(n-1))
  for (int n = 2; n <= 16; ++n)
  {
    // The tables start at the two-point rule, so the rule with n points sits at index n - 1.
    const Tableau<double>& x = GeomSeg::ksi_gl()(n - 1);
    const Tableau<double>& w = GeomSeg::wi_gl()(n - 1);
    ASSERT_EQ(x.Taille(), n);
    EXPECT_EQ(x(1), -1.);
    EXPECT_EQ(x(n), 1.);
    // For n = 2 the end weight is 1, and for n = 9 it is 2/72 = 1/36, the value checked again
    // through l9 below.
    EXPECT_NEAR(w(1), 2. / (n * (n - 1.)), 1e-15);
    for (int i = 1; i < n; ++i)
      EXPECT_LT(x(i), x(i + 1));
  }
  GeomSeg l9(9, 2, PTI_GAUSS_LOBATTO);
  EXPECT_EQ(l9.KSI(5), 0.);
  EXPECT_EQ(l9.Wi(5), 0.3715192743764172);
  EXPECT_NEAR(l9.Wi(1), 1. / 36., 1e-16);
}

TEST(Regles, SegmentShapeFunctions)
{
  GeomSeg s(3, 3, PTI_GAUSS);
  EXPECT_EQ(s.TypeInterpolation(), QUADRACOMPL);
  // The middle point and the middle node both lie at 0, where 1 - x² is 1 and has the constant
  // second derivative -2.
  EXPECT_EQ(s.Phi(2)(2), 1.);
  EXPECT_EQ(s.taD2phi()(2)(1, 2), -2.);
  EXPECT_EQ(s.InvConnec()(1), 3);
  EXPECT_EQ(s.ElemSeg(1), &s);
  GeomSeg s4(2, 4, PTI_GAUSS);
  EXPECT_EQ(s4.TypeInterpolation(), CUBIQUE);
  EXPECT_NEAR(s4.PtelemRef()(2)(1), -1. / 3., 1e-16);
  // second derivatives at the points against differences of the first
  const double h = 1e-6;
  for (int i = 1; i <= s4.Nbi(); ++i)
    for (int r = 1; r <= 4; ++r)
    {
      // The first derivatives of cubic functions are quadratic, so this central difference has no
      // truncation error. What remains is rounding divided by 2h, far below the 1e-7 allowed.
      const double dp = s4.Dphi_point(Coordonnee(s4.KSI(i) + h))(1, r);
      const double dm = s4.Dphi_point(Coordonnee(s4.KSI(i) - h))(1, r);
      EXPECT_NEAR(s4.taD2phi()(i)(1, r), (dp - dm) / (2. * h), 1e-7);
    }
}

TEST(Regles, TriangleRules)
{
  // 1003 selects a rule and is not a point count: Nbi() answers 3. Its points lie inside the
  // triangle, with coordinates 1/6 and 2/3, whereas rule 3 below puts its first point at the
  // middle of an edge. The extrapolation coefficients of the two rules differ accordingly.
  GeomTriangle t(1003, 6);
  EXPECT_EQ(t.Nbi(), 3);
  EXPECT_NEAR(t.KSI(2), 2. / 3., 1e-16);
  GeomTriangle t3(3, 6);
  EXPECT_EQ(t3.KSI(1), 0.5);
  EXPECT_EQ(t3.ETA(1), 0.5);
  GeomTriangle t4(4, 3);
  // The four-point rule has a negative weight, -27/48 of the area 1/2, so code that uses these
  // weights cannot assume they are positive.
  EXPECT_EQ(t4.Wi(1), -0.28125);
  GeomTriangle t7(7, 3);
  EXPECT_NEAR(t7.KSI(5), 0.10128650732345634, 1e-17);
  EXPECT_NEAR(t7.Wi(5), 0.0629695902724136, 1e-17);
  GeomTriangle t10(1, 10);
  EXPECT_NEAR(t10.Phi_point(Coordonnee(1. / 3., 1. / 3.))(10), 1., 1e-15);
}

TEST(Regles, QuadrangleRulesAndFunctions)
{
  GeomQuadrangle q(16, 4, 0);
  // The first coordinate varies fastest, from negative to positive: point 6 = 2 + 4*1 is second
  // along both axes, and point 13 = 1 + 4*3 is first along x1 and last along x2.
  AttendPoint(q.CoorPtInteg(6), {-0.3399810435848563, -0.3399810435848563}, 1e-16);
  AttendPoint(q.CoorPtInteg(13), {-0.8611363115940526, 0.8611363115940526}, 1e-16);
  GeomQuadrangle q8(1, 8, 0);
  // The functions must add up to 1: four corners at -0.25 and four edge nodes at 0.5 give -1 + 2.
  const Vecteur& phi = q8.Phi_point(Coordonnee(0., 0.));
  for (int r = 1; r <= 4; ++r)
    EXPECT_NEAR(phi(r), -0.25, 1e-16);
  for (int r = 5; r <= 8; ++r)
    EXPECT_NEAR(phi(r), 0.5, 1e-16);
  GeomQuadrangle q6(4, 6, 0);
  const double a = 0.5773502691896258;
  // Point 2 is at (a, -a). Node 5 has (1 - x1²)(1 - x2)/2, quadratic along x1 and linear along x2,
  // so x2 = -a produces the factor 1 + a, and node 6 on the opposite side gets 1 - a.
  EXPECT_NEAR(q6.Phi(2)(5), 0.5 * (1 - a * a) * (1 + a), 1e-15);
  EXPECT_NEAR(q6.Phi(2)(6), 0.5 * (1 - a * a) * (1 - a), 1e-15);
  // Opposite edges share one segment element, compared here by address. The two pairs need
  // different ones because edges 1 and 3 are quadratic while edges 2 and 4 have two nodes.
  EXPECT_EQ(q6.ElemSeg(1), q6.ElemSeg(3));
  EXPECT_EQ(q6.ElemSeg(2), q6.ElemSeg(4));
  EXPECT_NE(q6.ElemSeg(1), q6.ElemSeg(2));
  EXPECT_EQ(q6.ElemSeg(2)->Nbne(), 2);
  GeomQuadrangle sans(4, 4, 1);
  // With a last constructor argument of 1 the node's point list is empty, so a caller has to look
  // at Taille() before reading a first point.
  EXPECT_EQ(sans.ExtrapolationNoeud(1).indir(1).Taille(), 0);
}

TEST(Regles, HexahedronRules)
{
  GeomHexalin h8(8);
  const double a = 0.5773502691896258;
  // The eight-point rule is numbered unlike the larger ones: x3 varies fastest and the points run
  // from +a to -a, so point 1 is (a, a, a) and point 8 is (-a, -a, -a). That is why the lists for
  // node 1 start with point 8.
  AttendPoint(h8.CoorPtInteg(2), {a, a, -a}, 0.);
  AttendPoint(h8.CoorPtInteg(5), {-a, a, a}, 0.);
  GeomHexalin h27(27);
  const double s = std::sqrt(0.6);
  AttendPoint(h27.CoorPtInteg(2), {0., -s, -s}, 1e-15);
  // Weights are products of the one-dimensional 5/9, 8/9, 5/9. Point 2 is central along x1 alone,
  // giving 8/9 * 5/9 * 5/9 = 200/729, and point 14 is the centre with (8/9)³.
  EXPECT_NEAR(h27.Wi(2), 200. / 729., 1e-15);
  EXPECT_NEAR(h27.Wi(14), 512. / 729., 1e-15);
  GeomHexalin h64(64);
  const double c = 0.3399810435848563;
  // Here x1 varies fastest, then x2, then x3: 22 = 2 + 4*1 + 16*1 is the second point along the
  // three axes.
  AttendPoint(h64.CoorPtInteg(22), {-c, -c, -c}, 1e-16);
}

TEST(Regles, TabulatedHexahedronValues)
{
  GeomHexalin h(8);
  // PHI takes the node and then the point; DPHI puts the coordinate in front. Point 8 is the one
  // nearest node 1, so the value is ((1 + a)/2)³ = 0.4906, against ((1 - a)/2)³ = 0.0094 at point
  // 1.
  EXPECT_EQ(h.PHI(1, 8), 0.4905626121623443);
  EXPECT_EQ(h.PHI(1, 1), 0.009437387837655943);
  EXPECT_EQ(h.DPHI(1, 2, 8), 0.3110042339640733);
  EXPECT_EQ(h.DPHI(1, 1, 8), -0.3110042339640733);
  // the tabulated tables agree with the formulas
  for (int j = 1; j <= 8; ++j)
  {
    const Vecteur phi = h.Phi_point(h.CoorPtInteg(j));
    const Mat_pleine d = h.Dphi_point(h.CoorPtInteg(j));
    for (int i = 1; i <= 8; ++i)
    {
      EXPECT_NEAR(h.PHI(i, j), phi(i), 4e-16);
      for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(h.DPHI(k, i, j), d(k, i), 4e-16);
    }
  }
  GeomHexaQuad q(8);
  // construction keeps the evaluated values; the tabulated ones agree with them
  Tableau<Vecteur> evalue = q.TaPhi();
  // Both tables are copied by value before Phiphi() and DphiDphi() run. Held as references, they
  // would show whatever those calls leave in the element, and the comparison below could set the
  // tables against themselves.
  Tableau<Mat_pleine> evalue_d = q.TaDphi();
  q.Phiphi();
  q.DphiDphi();
  EXPECT_EQ(q.PHI(1, 8), -0.1314458557658024);
  EXPECT_EQ(q.PHI(9, 8), 0.4146723119520977);
  EXPECT_EQ(q.PHI(20, 1), 0.1111111111111112);
  EXPECT_EQ(q.DPHI(1, 9, 8), 0.7182335127930841);
  EXPECT_EQ(q.DPHI(2, 9, 8), -0.2628917115316043);
  EXPECT_EQ(q.DPHI(1, 1, 8), -0.4072292788290108);
  for (int j = 1; j <= 8; ++j)
    for (int i = 1; i <= 20; ++i)
    {
      EXPECT_NEAR(q.PHI(i, j), evalue(j)(i), 1e-15) << i << " " << j;
      for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(q.DPHI(k, i, j), evalue_d(j)(k, i), 1e-15) << k << " " << i << " " << j;
    }
}

TEST(Regles, WedgeAndTetrahedronRules)
{
  GeomPentaL p8(8);
  // The points of the triangle vary fastest and the layers follow, so point 5 of the 4 x 2 rule is
  // the first one of the upper layer and carries that triangle point's negative weight.
  AttendPoint(p8.CoorPtInteg(5), {1. / 3., 1. / 3., 0.5773502691896258}, 1e-16);
  EXPECT_EQ(p8.Wi(5), -0.28125);
  GeomPentaL p18(18);
  EXPECT_NEAR(p18.Wi(7), 0.09928070652356, 1e-14);
  GeomPentaL p2(2);
  EXPECT_NEAR(p2.Phi(1)(1), 0.26289171153160434, 1e-15);
  EXPECT_NEAR(p2.Phi(1)(4), 0.07044162180172904, 1e-15);
  GeomTetraL t5(5);
  EXPECT_NEAR(t5.Wi(1), -2. / 15., 1e-16);
  GeomTetraQ t(1);
  const Vecteur& phi = t.Phi_point(Coordonnee(0.25, 0.25, 0.25));
  // At the centroid the four coordinates are 1/4: a corner has L(2L - 1) = -1/8 and an edge node 4
  // * 1/4 * 1/4 = 1/4.
  EXPECT_NEAR(phi(1), -0.125, 1e-15);
  EXPECT_NEAR(phi(5), 0.25, 1e-15);
  GeomHexaQuadComp h(1);
  const Vecteur& ph = h.Phi_point(Coordonnee(0.5, 0.5, 0.5));
  // The functions are products of one-dimensional quadratics: node 7 has (0.5 * 1.5 / 2)³ =
  // 0.375³, and the centre node 27 has (1 - 0.25)³ = 0.75³.
  EXPECT_NEAR(ph(7), 0.052734375, 1e-16);
  EXPECT_NEAR(ph(27), 0.421875, 1e-16);
}

// ---------------------------------------------------------------- extrapolation

TEST(Extrapolation, Segment)
{
  GeomSeg s22(2, 2, PTI_GAUSS);
  AttendExtrapol(s22, 1, 1, {1, 2}, {1.3660254037844386, -0.3660254037844386});
  AttendExtrapol(s22, 1, 2, {1, 2}, {-0.3660254037844386, 1.3660254037844386});
  GeomSeg s33(3, 3, PTI_GAUSS);
  // With three points the end node uses the two nearest, at -0.7746 and 0: the coefficients are
  // 1/0.7746 = 1.29099 and 1 - 1.29099. They add up to 1, so a constant field is reproduced.
  AttendExtrapol(s33, 1, 1, {1, 2}, {1.2909944487358056, -0.2909944487358056});
  AttendExtrapol(s33, 1, 2, {2}, {1.});
  GeomSeg s34(3, 4, PTI_GAUSS);
  AttendExtrapol(s34, 1, 4, {2, 3}, {-0.2909944487358056, 1.2909944487358056});
  GeomSeg s43(4, 3, PTI_GAUSS);
  AttendExtrapol(s43, 1, 2, {2, 3}, {0.5, 0.5});
  GeomSeg s44(4, 4, PTI_GAUSS);
  // Node 2 lies at -1/3, just inside point 2 at -0.33998, yet the pair used is {1, 2}. The result
  // is a slight extrapolation, with a coefficient a little above 1 and a small negative one.
  AttendExtrapol(s44, 1, 2, {1, 2}, {-0.01275571918694629, 1.0127557191869463});
  GeomSeg s73(7, 3, PTI_GAUSS);
  AttendExtrapol(s73, 1, 2, {4}, {1.});
  GeomSeg s164(16, 4, PTI_GAUSS);
  AttendExtrapol(s164, 1, 3, {10, 11}, {}, 1.);
  GeomSeg l5(5, 2, PTI_GAUSS_LOBATTO);
  AttendExtrapol(l5, 1, 1, {1}, {1.});
  AttendExtrapol(l5, 1, 2, {5}, {1.});
  // tab(r) also has entries for points missing from the list, and they read zero.
  EXPECT_EQ(l5.ExtrapolationNoeud(1).tab(2)(1), 0.);
}

TEST(Extrapolation, PointCopiesItsPoint)
{
  GeomPoint p;
  AttendExtrapol(p, 1, 1, {1}, {1.});
  EXPECT_EQ(p.Wi(1), 1.);
  EXPECT_EQ(p.Phi_point(Coordonnee(0.5))(1), 1.);
  EXPECT_TRUE(p.Interieur(Coordonnee(1e-17)));
  EXPECT_FALSE(p.Interieur(Coordonnee(1e-15)));
  AttendPoint(p.Maxi_Coor_dans_directionGM(Coordonnee(0.7)), {0.});
}

TEST(Extrapolation, Triangle)
{
  GeomTriangle t3(3, 3);
  // Rule 3 has its points at edge middles, so the corner (0, 0) is point 2 + point 3 - point 1,
  // that is (0, 0.5) + (0.5, 0) - (0.5, 0.5).
  AttendExtrapol(t3, 1, 1, {2, 3, 1}, {1., 1., -1.});
  AttendExtrapol(t3, 1, 2, {2, 3, 1}, {-1., 1., 1.});
  GeomTriangle t1003(1003, 3);
  AttendExtrapol(t1003, 1, 1, {1, 2, 3}, {5. / 3., -1. / 3., -1. / 3.});
  GeomTriangle t4(4, 6);
  AttendExtrapol(t4, 1, 1, {2, 3, 4}, {2., -0.5, -0.5});
  // Point 1 does not serve in this extrapolation but keeps a zero entry in the coefficient table.
  EXPECT_EQ(t4.ExtrapolationNoeud(1).tab(1)(1), 0.);
  GeomTriangle t12(12, 6);
  AttendExtrapol(t12, 1, 6, {12, 8}, {0.5, 0.5});
  GeomTriangle t12b(12, 10);
  AttendExtrapol(t12b, 1, 10, {4, 5, 6}, {0.3333333333333333, 0.3333333333333333, 0.3333333333333333}, 0.);
  GeomTriangle t7(7, 10);
  AttendExtrapol(t7, 1, 10, {1}, {1.});
  GeomTriangle t6(6, 10);
  AttendExtrapol(t6, 1, 4, {3, 4, 5}, {}, 1.);
}

TEST(Extrapolation, Quadrangle)
{
  GeomQuadrangle q4(4, 4, 0);
  AttendExtrapol(q4, 1, 1, {1, 2, 3}, {1.7320508075688772, -0.3660254037844386, -0.3660254037844386});
  GeomQuadrangle q48(4, 8, 0);
  // Node 5 is at the middle of the side x2 = -1. From point 1 it is half-way to point 2, hence
  // 0.5, and outside by (1 - r3)/2 towards point 3. Point 1 receives the rest, 1 - 0.5 + 0.366 =
  // r3/2.
  AttendExtrapol(q48, 1, 5, {1, 2, 3}, {r3 / 2., 0.5, (1. - r3) / 2.});
  GeomQuadrangle q9(9, 4, 0);
  AttendExtrapol(q9, 1, 1, {1, 2, 4}, {1.5819888974716112, -0.2909944487358056, -0.2909944487358056});
  GeomQuadrangle q16(16, 4, 0);
  AttendExtrapol(q16, 1, 1, {1, 2, 5}, {1.5329071657911248, -0.2664535828955624, -0.2664535828955624});
  GeomQuadrangle q49(4, 9, 0);
  AttendExtrapol(q49, 1, 9, {1, 2, 3, 4}, {0.25, 0.25, 0.25, 0.25});
  GeomQuadrangle q99(9, 9, 0);
  AttendExtrapol(q99, 1, 9, {5}, {1.});
  GeomQuadrangle q169(16, 9, 0);
  AttendExtrapol(q169, 1, 9, {6, 7, 10, 11}, {0.25, 0.25, 0.25, 0.25});
  GeomQuadrangle q1616(16, 16, 0);
  // In this pairing the tested nodes take the value of one point with coefficient 1, without
  // extrapolation. The nine-point case below still lists three points.
  AttendExtrapol(q1616, 1, 7, {8}, {1.});
  AttendExtrapol(q1616, 1, 16, {10}, {1.});
  GeomQuadrangle q916(9, 16, 0);
  AttendExtrapol(q916, 1, 12, {1, 2, 4}, {}, 1.);
}

TEST(Extrapolation, Hexahedra)
{
  GeomHexalin h8(8);
  // Method 1 is trilinear over the eight points: the coefficients are products of 1.366 and
  // -0.366, so the nearest point gets 1.366³ = 2.549 and the opposite one (-0.366)³ = -0.049.
  AttendExtrapol(h8, 1, 1, {8, 4, 2, 6, 7, 3, 1, 5},
                 {2.5490381056766576, -0.6830127018922192, 0.18301270189221927, -0.6830127018922192,
                  -0.6830127018922192, 0.18301270189221927, -0.04903810567665795, 0.18301270189221927},
                 1e-14);
  // Method 2 is linear over a tetrahedron of four points. A point with a zero coefficient, as
  // point 2 here, stays in the list, so the list length remains 4.
  AttendExtrapol(h8, 2, 2, {4, 2, 6, 3}, {r3, 0., (1. - r3) / 2., (1. - r3) / 2.});
  AttendExtrapol(h8, 2, 1, {8, 4, 6, 7}, {2.098076211353316, (1. - r3) / 2., (1. - r3) / 2., (1. - r3) / 2.});
  GeomHexalin h27(27);
  AttendExtrapol(h27, 1, 1, {1, 2, 5, 4, 10, 11, 14, 13}, {2.151657414559676}, 1e-14);
  GeomHexalin h64(64);
  const ElemGeomC0::ConteneurExtrapolation& e64 = h64.ExtrapolationNoeud(1);
  ASSERT_EQ(e64.indir(8).Taille(), 8);
  // The nearest point may come anywhere in the list: for node 8 it is the last entry, 61 = 1 + 4*3
  // + 16*3. The coefficient is then fetched with 61, not with 8.
  EXPECT_EQ(e64.indir(8)(8), 61);
  EXPECT_NEAR(e64.tab(8)(61), 2.0312708256062098, 1e-14);

  GeomHexaQuad q8(8);
  AttendExtrapol(q8, 1, 9, {8, 4, 2, 6, 7, 3, 1, 5}, {0.9330127018922193, 0.9330127018922193}, 1e-14);
  EXPECT_NEAR(q8.ExtrapolationNoeud(1).tab(9)(1), 0.06698729810778066, 1e-14);
  AttendExtrapol(q8, 2, 9, {8, 4, 6, 7}, {1.2320508075688772, 0.5, (1. - r3) / 2., (1. - r3) / 2.});
  AttendExtrapol(q8, 2, 12, {6, 8, 4, 5}, {r3 / 2., r3 / 2., (1. - r3) / 2., (1. - r3) / 2.});

  GeomHexaQuadComp c8(8);
  // Points 7 and 2 are diagonally opposite, so their mean gives the centre, and the other two
  // points of the tetrahedron are listed with zero.
  AttendExtrapol(c8, 2, 27, {7, 5, 3, 2}, {0.5, 0., 0., 0.5});
  AttendExtrapol(c8, 1, 27, {8, 4, 2, 6, 7, 3, 1, 5}, {0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125});
  GeomHexaQuadComp c27(27);
  AttendExtrapol(c27, 1, 27, {14, 15, 18, 17, 23, 24, 27, 26}, {1., 0., 0., 0., 0., 0., 0., 0.});
}

// The 20-node hexahedron with 27 points takes its tables from a 27-node hexahedron built
// with the same 27 points, so that its lists number points of its own rule.
TEST(Extrapolation, TwentyNodeHexahedronWith27PointsUsesItsOwnRule)
{
  GeomHexaQuad q(27);
  GeomHexaQuadComp c(27);
  for (int r = 1; r <= 20; ++r)
  {
    const Tableau<double>& t = q.ExtrapolationNoeud(1).tab(r);
    ASSERT_EQ(t.Taille(), 27);
    EXPECT_TRUE(q.ExtrapolationNoeud(1).indir(r) == c.ExtrapolationNoeud(1).indir(r));
  }
  AttendExtrapol(q, 1, 1, {1, 2, 5, 4, 10, 11, 14, 13}, {2.151657414559676}, 1e-14);
  // node 9, in the middle of its edge along x1: the middle layer, no extrapolation along x1
  const Tableau<int>& l9 = q.ExtrapolationNoeud(1).indir(9);
  double v = 0.;
  for (int j = 1; j <= l9.Taille(); ++j)
  {
    const Coordonnee& P = q.CoorPtInteg(l9(j));
    // The test field contains the linear terms and the product x1 x2 x3, which a trilinear
    // extrapolation reproduces exactly. At node 9, (0, -1, -1), it is 0 - 2 + 1 + 0 = -1, so a
    // list numbered for other points would show up here.
    v += q.ExtrapolationNoeud(1).tab(9)(l9(j)) * (P(1) + 2. * P(2) - P(3) + P(1) * P(2) * P(3));
  }
  EXPECT_NEAR(v, 0. - 2. + 1. + 0., 1e-13);
}

TEST(Extrapolation, Wedges)
{
  GeomPentaL p6(6);
  // Wedge coefficients are products: 5/3, -1/3, -1/3 in the triangle times ax or bx along the
  // axis. Both sets add up to 1, and so do the six products.
  const double ax = (1. + r3) / 2., bx = (1. - r3) / 2.;
  AttendExtrapol(p6, 1, 1, {1, 2, 3, 4, 5, 6},
                 {5. / 3. * ax, -1. / 3. * ax, -1. / 3. * ax, 5. / 3. * bx, -1. / 3. * bx, -1. / 3. * bx}, 1e-14);
  GeomPentaQ q3(3);
  AttendExtrapol(q3, 1, 11, {2}, {1.});
  // The three points are stacked along x3. The top node extrapolates from points 2 and 3 by
  // 1/sqrt(0.6) = sqrt(5/3), while node 11 at mid-height falls on point 2.
  AttendExtrapol(q3, 1, 4, {2, 3}, {1. - std::sqrt(5. / 3.), std::sqrt(5. / 3.)});
  GeomPentaQComp c3(3);
  AttendExtrapol(c3, 1, 17, {1, 2}, {0., 1.});
  GeomPentaQ q8(8);
  AttendExtrapol(q8, 1, 8, {1, 2, 3, 5, 6, 7}, {}, 1.);
  GeomPentaQ q18(18);
  AttendExtrapol(q18, 1, 14, {8, 10, 9, 14, 16, 15}, {}, 1.);
  GeomPentaQComp c18(18);
  AttendExtrapol(c18, 1, 14, {8, 10, 9, 14, 16, 15}, {}, 1.);
  AttendExtrapol(c18, 1, 17, {1, 3, 5, 7, 9, 11}, {}, 1.);
  GeomPentaL p12(12);
  AttendExtrapol(p12, 1, 4, {8, 6, 5, 12, 10, 9}, {}, 1.);
}

TEST(Extrapolation, Tetrahedra)
{
  GeomTetraL l4(4);
  // Corner nodes of the tetrahedron copy one point, and the edge nodes tested below average two
  // points or copy one.
  AttendExtrapol(l4, 1, 2, {4}, {1.});
  GeomTetraL l15(15);
  AttendExtrapol(l15, 1, 4, {5}, {1.});
  GeomTetraQ q4(4);
  AttendExtrapol(q4, 1, 9, {2, 4}, {0.5, 0.5});
  AttendExtrapol(q4, 1, 6, {3, 4}, {0.5, 0.5});
  GeomTetraQ q5(5);
  AttendExtrapol(q5, 1, 6, {5, 4}, {0.5, 0.5});
  GeomTetraQ q15(15);
  AttendExtrapol(q15, 1, 9, {8}, {1.});
  AttendExtrapol(q15, 1, 10, {7}, {1.});
  AttendExtrapol(q15, 1, 5, {12}, {1.});
}

// ---------------------------------------------------------------- faces and edges

TEST(FacesAretes, NumberingOfTheElements)
{
  GeomTriangle t9(3, 9);
  // An edge lists its start corner, its two inner nodes and its end corner, so the last node of
  // one edge is the first of the next.
  const int attendu9[3][4] = {{1, 4, 5, 2}, {2, 6, 7, 3}, {3, 8, 9, 1}};
  for (int s = 1; s <= 3; ++s)
  {
    ASSERT_EQ(t9.NonS()(s).Taille(), 4);
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(t9.NonS()(s)(k), attendu9[s - 1][k - 1]);
    EXPECT_EQ(t9.ElemSeg(s)->TypeInterpolation(), CUBIQUE);
  }
  EXPECT_EQ(t9.ElemSeg(1), t9.ElemSeg(3));
  GeomTetraQ q(4);
  const int f2[6] = {1, 2, 4, 5, 9, 8};
  const int f3[6] = {1, 4, 3, 8, 10, 7};
  for (int k = 1; k <= 6; ++k)
  {
    EXPECT_EQ(q.Nonf()(2)(k), f2[k - 1]);
    EXPECT_EQ(q.Nonf()(3)(k), f3[k - 1]);
  }
  GeomTetraL l(1);
  const int l2[3] = {1, 4, 3};
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(l.Nonf()(2)(k), l2[k - 1]);
  GeomPentaQComp p(6);
  // Face 3 has nine nodes and is cut into eight triangles, four of which meet the face's centre
  // node 16. The order of nodes inside a triangle is checked too.
  const int t3[8][3] = {{10, 7, 16}, {7, 11, 16}, {16, 11, 13}, {10, 16, 13},
                        {1, 7, 10},  {7, 2, 11},  {11, 5, 13},  {10, 13, 4}};
  ASSERT_EQ(p.Trian_lin()(3).Taille(), 8);
  for (int t = 1; t <= 8; ++t)
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(p.Trian_lin()(3)(t)(k), t3[t - 1][k - 1]);
  GeomHexaQuadComp h(8);
  EXPECT_EQ(h.Nonf()(2)(9), 25);
  EXPECT_EQ(h.ElemFace(1), h.ElemFace(6));
  EXPECT_EQ(h.ElemSeg(1), h.ElemSeg(12));
  GeomPentaL w(6);
  EXPECT_EQ(w.ElemFace(1), w.ElemFace(4));
  EXPECT_EQ(w.ElemFace(2), w.ElemFace(5));
  EXPECT_EQ(w.ElemFace(1)->TypeGeometrie(), TRIANGLE);
  EXPECT_EQ(w.ElemFace(3)->TypeGeometrie(), QUADRANGLE);
}

// ---------------------------------------------------------------- boundary point

TEST(PointFrontiere, Table)
{
  GeomSeg s(1, 2, PTI_GAUSS);
  AttendPoint(s.Maxi_Coor_dans_directionGM(Coordonnee(0.25)), {1.});
  AttendPoint(s.Maxi_Coor_dans_directionGM(Coordonnee(-7.)), {-1.});
  // A very small direction is returned unchanged instead of being scaled to the end of the
  // segment.
  AttendPoint(s.Maxi_Coor_dans_directionGM(Coordonnee(1e-11)), {1e-11}, 0.);
  GeomQuadrangle q(4, 4, 0);
  // The direction is divided by its largest absolute component: (0.5, -0.25) / 0.5 = (1, -0.5).
  // The cube case below follows the same rule.
  AttendPoint(q.Maxi_Coor_dans_directionGM(Coordonnee(0.5, -0.25)), {1., -0.5});
  AttendPoint(q.Maxi_Coor_dans_directionGM(Coordonnee(-0.2, 0.8)), {-0.25, 1.});
  GeomHexalin h(1);
  AttendPoint(h.Maxi_Coor_dans_directionGM(Coordonnee(0.5, -0.25, 0.1)), {1., -0.5, 0.2});
  AttendPoint(h.Maxi_Coor_dans_directionGM(Coordonnee(0., 0., -0.2)), {0., 0., -1.});
  GeomTriangle t(1, 3);
  AttendPoint(t.Maxi_Coor_dans_directionGM(Coordonnee(0.4, 0.4)), {0.5, 0.5});
  // On the triangle the ray starts from the centroid, not from the origin. From (1/3, 1/3) towards
  // (0.2, 0.1) the step is (-0.1333, -0.2333); x2 reaches 0 after 10/7 of it, where x1 = 1/3 -
  // 0.1905 = 1/7.
  AttendPoint(t.Maxi_Coor_dans_directionGM(Coordonnee(0.2, 0.1)), {1. / 7., 0.});
  AttendPoint(t.Maxi_Coor_dans_directionGM(Coordonnee(0., 0.)), {0., 0.});
  // the sector facing edge 2-3 reaches that edge
  AttendPoint(t.Maxi_Coor_dans_directionGM(Coordonnee(1., 0.)), {1., 0.});
  AttendPoint(t.Maxi_Coor_dans_directionGM(Coordonnee(0., 1.)), {0., 1.});
  AttendPoint(t.Maxi_Coor_dans_directionGM(Coordonnee(0.9, 0.1)), {0.9, 0.1});
  AttendPoint(t.Maxi_Coor_dans_directionGM(Coordonnee(0.5, 0.4)), {4. / 7., 3. / 7.}, 1e-14);
  AttendPoint(t.Maxi_Coor_dans_directionGM(Coordonnee(1. / 3., 1. / 3.)), {1. / 3., 1. / 3.});
  GeomTetraL l(1);
  AttendPoint(l.Maxi_Coor_dans_directionGM(Coordonnee(0.5, 0.5, 0.5)), {1. / 3., 1. / 3., 1. / 3.});
  AttendPoint(l.Maxi_Coor_dans_directionGM(Coordonnee(0.1, 0.1, 0.1)), {0., 0., 0.});
  AttendPoint(l.Maxi_Coor_dans_directionGM(Coordonnee(1., 0., 0.)), {1., 0., 0.});
  AttendPoint(l.Maxi_Coor_dans_directionGM(Coordonnee(1e11, 0., 0.)), {1e11, 0., 0.}, 0.);
  // the centroid comes back itself
  AttendPoint(l.Maxi_Coor_dans_directionGM(Coordonnee(0.25, 0.25, 0.25)), {0.25, 0.25, 0.25}, 0.);
  GeomPentaL p(6);
  AttendPoint(p.Maxi_Coor_dans_directionGM(Coordonnee(0.5, 1. / 3., 0.)), {2. / 3., 1. / 3., 0.});
  AttendPoint(p.Maxi_Coor_dans_directionGM(Coordonnee(1. / 3., 1. / 3., 0.5)), {1. / 3., 1. / 3., 1.});
  AttendPoint(p.Maxi_Coor_dans_directionGM(Coordonnee(1. / 3., 1. / 3., -0.2)), {1. / 3., 1. / 3., -1.});
  // The step from the centre is (0.0667, 0, 0.5). The top is reached after 2 steps and the slanted
  // face after 5, so the nearer crossing decides and x1 becomes 0.4667.
  AttendPoint(p.Maxi_Coor_dans_directionGM(Coordonnee(0.4, 1. / 3., 0.5)), {0.4 + (0.4 - 1. / 3.), 1. / 3., 1.},
              1e-14);
  // the centre comes back itself
  AttendPoint(p.Maxi_Coor_dans_directionGM(Coordonnee(1. / 3., 1. / 3., 0.)), {1. / 3., 1. / 3., 0.}, 0.);
}

TEST(PointFrontiere, InsideTests)
{
  GeomTriangle t(1, 3);
  EXPECT_TRUE(t.Interieur(Coordonnee(0.5, 0.5)));
  // The boundary counts as inside, but there is no tolerance here: even -1e-300 is rejected.
  // GeomPoint differs, since it accepts 1e-17.
  EXPECT_FALSE(t.Interieur(Coordonnee(-1e-300, 0.2)));
  EXPECT_FALSE(t.Interieur(Coordonnee(0.6, 0.41)));
  GeomPentaL p(6);
  EXPECT_TRUE(p.Interieur(Coordonnee(0.5, 0.5, 1.)));
  EXPECT_FALSE(p.Interieur(Coordonnee(0.6, 0.5, 0.)));
  EXPECT_FALSE(p.Interieur(Coordonnee(0., 0., -1.0000001)));
  GeomTetraL l(1);
  EXPECT_TRUE(l.Interieur(Coordonnee(1. / 3., 1. / 3., 1. / 3.)));
  EXPECT_FALSE(l.Interieur(Coordonnee(0.5, 0.5, 0.1)));
  EXPECT_FALSE(l.Interieur(Coordonnee(-1e-12, 0.5, 0.2)));
  GeomHexalin h(1);
  EXPECT_TRUE(h.Interieur(Coordonnee(1., -1., 0.5)));
  EXPECT_FALSE(h.Interieur(Coordonnee(1.0000001, 0., 0.)));
}

// ---------------------------------------------------------------- generic support

TEST(Support, NaturalAndDualBases)
{
  GeomSeg s(2, 2, PTI_GAUSS);
  Tableau<int> paire(2);
  paire(1) = 1;
  paire(2) = 2;
  Tableau<Coordonnee> nat, duale;
  ASSERT_TRUE(s.Bases_naturel_duales(paire, nat, duale, 1));
  // For a pair of points the natural vector is half their separation, 1.1547/2, and the dual
  // vector is its inverse.
  EXPECT_NEAR(nat(1)(1), 0.5773502691896258, 1e-16);
  EXPECT_NEAR(duale(1)(1), 1. / 0.5773502691896258, 1e-15);
  GeomTriangle t1003(1003, 3);
  Tableau<int> trois(3);
  for (int i = 1; i <= 3; ++i)
    trois(i) = i;
  // the tables of the one-dimensional pair are reused for the plane: nothing is printed
  bool ok3 = false;
  EXPECT_EQ(kvtest::CaptureCout([&] { ok3 = t1003.Bases_naturel_duales(trois, nat, duale, 1); }), "");
  ASSERT_TRUE(ok3);
  Vecteur phi;
  Coordonnee theta;
  ElemGeomC0::Coor_phi(t1003.CoorPtInteg(1), duale, Coordonnee(0.25, 0.5), phi, theta);
  EXPECT_NEAR(phi(1) + phi(2) + phi(3), 1., 1e-15);
  // In the triangle the base vectors are full differences from point 1, of length 0.5, so the
  // duals scale by 2. Theta is the offset from point 1, (1/6, 1/6), times that factor.
  EXPECT_NEAR(theta(1), (0.25 - 1. / 6.) * 2., 1e-15);
  EXPECT_NEAR(theta(2), (0.5 - 1. / 6.) * 2., 1e-15);
  // two coincident points: false, with the message, and the run goes on
  Tableau<int> meme(2, 1);
  // Starting from true makes the false below a result of the call.
  bool ok = true;
  const std::string sortie = kvtest::CaptureCout([&] { ok = s.Bases_naturel_duales(meme, nat, duale, 1); });
  EXPECT_FALSE(ok);
  EXPECT_NE(sortie.find("le determinant du systeme est nulle"), std::string::npos);
  // four points in one plane: false with the tetrahedron message
  GeomHexalin h(8);
  Tableau<int> plan(4);
  plan(1) = 1;
  plan(2) = 3;
  plan(3) = 5;
  plan(4) = 7;  // all on x3 = +a
  const std::string s4 = kvtest::CaptureCout([&] { ok = h.Bases_naturel_duales(plan, nat, duale, 1); });
  EXPECT_FALSE(ok);
  EXPECT_NE(s4.find("l'extrapolation via un tetraedre lineaire"), std::string::npos);
}

// A second method exists only where the tables have one: 8 points, and 27 points of the
// 27-node hexahedron.
TEST(Extrapolation, SecondMethodOnlyWhereItIsBuilt)
{
  GeomHexalin h8(8);
  EXPECT_EQ(h8.ExtrapolationNoeud(2).indir(1).Taille(), 4);
  GeomHexaQuadComp c27(27);
  EXPECT_EQ(c27.ExtrapolationNoeud(2).indir(1).Taille(), 4);
  GeomHexaQuadComp c64(64);
  // Asking for a method that was not built stops with this message instead of returning an empty
  // table.
  KV_EXPECT_STOP(c64.ExtrapolationNoeud(2), "composante inexistante");
}

TEST(Regles, QuadraticSolidsAtTheirCentres)
{
  GeomHexaQuad h(1);
  const Vecteur& phi = h.Phi_point(Coordonnee(0., 0., 0.));
  for (int r = 1; r <= 8; ++r)
    EXPECT_NEAR(phi(r), -0.25, 1e-16);
  for (int r = 9; r <= 20; ++r)
    EXPECT_NEAR(phi(r), 0.25, 1e-16);
  const Mat_pleine& d = h.Dphi_point(Coordonnee(0., 0., 0.));
  EXPECT_NEAR(d(1, 1), 0.125, 1e-16);
  EXPECT_NEAR(d(1, 2), -0.125, 1e-16);
  // These nodes have the factor 1 + x1 and slope 1/4 at the centre. The next group carries 1 -
  // x1², whose slope vanishes there.
  for (int r : {10, 14, 15, 18})
    EXPECT_NEAR(d(1, r), 0.25, 1e-16);
  for (int r : {9, 11, 17, 19})
    EXPECT_EQ(d(1, r), 0.);

  GeomPentaQ q(6);
  const Vecteur& haut = q.Phi_point(Coordonnee(1. / 3., 1. / 3., 1.));
  for (int r : {4, 5, 6})
    EXPECT_NEAR(haut(r), -1. / 9., 1e-15);
  for (int r : {13, 14, 15})
    EXPECT_NEAR(haut(r), 4. / 9., 1e-15);
  EXPECT_NEAR(q.Phi(1)(10), 4. / 9., 1e-15);
  // first point: L = (2/3, 1/6, 1/6), x3 = -1/sqrt(3)
  const double r3 = 1. / std::sqrt(3.);
  // With x3 = -r3 the corner function is (1/3)(1 + r3)(r3 - 2/3), which reduces to (r3 - 1)/9
  // because r3² = 1/3.
  EXPECT_NEAR(q.Phi(1)(1), (r3 - 1.) / 9., 1e-15);
  EXPECT_NEAR(q.Phi(1)(7), 2. * (1. + r3) / 9., 1e-15);

  GeomPentaQComp c(6);
  const Vecteur& centre = c.Phi_point(Coordonnee(1. / 3., 1. / 3., 0.));
  for (int r : {10, 11, 12})
    EXPECT_NEAR(centre(r), -1. / 9., 1e-15);
  for (int r : {16, 17, 18})
    EXPECT_NEAR(centre(r), 4. / 9., 1e-15);
  // Node 16 has 4 L1 L2 (1 - x3²) = 4 * 2/3 * 1/6 * 2/3 = 8/27. Node 17 uses L2 L3 = 1/36 instead
  // and gets a quarter of that.
  EXPECT_NEAR(c.Phi(1)(16), 8. / 27., 1e-15);
  EXPECT_NEAR(c.Phi(1)(17), 2. / 27., 1e-15);
  const Mat_pleine& dc = c.Dphi_point(Coordonnee(0.5, 0., 0.));
  EXPECT_NEAR(dc(2, 16), -2., 1e-15);
  EXPECT_NEAR(dc(2, 17), 2., 1e-15);
  EXPECT_NEAR(dc(1, 10), -1., 1e-15);
}
