/*
 * Checks the eigenvalues and case codes of 3D mixed tensors, first on fixed tables, then on random
 * symmetric tensors. For the latter, Rotation and Tourne build a matrix with a chosen spectrum,
 * Tenseur packs it into either variance, and ValPropre is compared with Jacobi or with the chosen
 * values. Eigenvalues are expected in decreasing order. The code is 1 for three distinct roots, 2
 * when the two larger ones coincide, 3 when the two smaller ones do, and 0 for a triple root.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "KvTestSupport.h"
#include "geometry/Coordonnee.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"

namespace {

Tenseur3BH Diagonal(double a, double b, double c)
{
  // The components go in row by row, so the diagonal takes the first, fifth and ninth places.
  return Tenseur3BH(a, 0., 0., 0., b, 0., 0., 0., c);
}

TEST(ValPropre3, TableOfEigenvaluesAndCaseCodes)
{
  // tol is relative to the largest eigenvalue
  struct Cas { const char* nom; Tenseur3BH A; double l1, l2, l3; int cas; double tol; };
  // In "double larger" the block (2, 1; 1, 2) has roots 3 and 1, and the last diagonal term adds
  // another 3. In "complex pair" only the root 1 is real, and the expected result is a third of
  // the trace, three times.
  const Cas cas[] = {
      {"diag(1,2,3)", Diagonal(1., 2., 3.), 3., 2., 1., 1, 1e-15},
      {"diag(5,2,2)", Diagonal(5., 2., 2.), 5., 2., 2., 3, 1e-15},
      {"diag(2,2,5)", Diagonal(2., 2., 5.), 5., 2., 2., 3, 1e-15},
      {"diag(1,1,0)", Diagonal(1., 1., 0.), 1., 1., 0., 2, 1e-15},
      {"double larger", Tenseur3BH(2., 1., 0., 1., 2., 0., 0., 0., 3.), 3., 3., 1., 2, 1e-15},
      {"7 I", Diagonal(7., 7., 7.), 7., 7., 7., 0, 0.},
      {"zero", Diagonal(0., 0., 0.), 0., 0., 0., 0, 0.},
      {"only A12", Tenseur3BH(0., 1., 0., 0., 0., 0., 0., 0., 0.), 0., 0., 0., 0, 0.},
      {"complex pair", Tenseur3BH(0., 1., 0., -1., 0., 0., 0., 0., 1.), 1. / 3., 1. / 3., 1. / 3., 0, 1e-15},
      {"diag(1,-1,0)", Diagonal(1., -1., 0.), 1., 0., -1., 1, 1e-15},
      // the closed form alone splits these double roots by about 1e-8 of the scale
      {"diag(5,5,2)", Diagonal(5., 5., 2.), 5., 5., 2., 2, 1e-15},
      {"uniaxial, pascals", Diagonal(0., 2.5e8, 0.), 2.5e8, 0., 0., 3, 1e-15},
      {"uniaxial, strain", Diagonal(0., 0., -1e-3), 0., 0., -1e-3, 2, 1e-15},
      // a pressure with a small deviator keeps the deviator's digits
      {"pressure 1e8, deviator 1e2", Diagonal(1e8 + 1e2, 1e8 - 1e2, 1e8), 1e8 + 1e2, 1e8, 1e8 - 1e2, 1, 1e-15},
      // two roots apart by 1e-9 stay apart
      {"near-double", Diagonal(2., 3., 2. + 1e-9), 3., 2. + 1e-9, 2., 1, 1e-15},
  };
  for (const Cas& c : cas) {
    int code = 99;
    const Coordonnee l = c.A.ValPropre(code);
    // The values are sorted, so the largest magnitude is at one end. For a null spectrum the scale
    // is 0 and the comparison becomes exact.
    const double echelle = std::max(std::fabs(c.l1), std::fabs(c.l3));
    EXPECT_EQ(code, c.cas) << c.nom;
    EXPECT_NEAR(l(1), c.l1, c.tol * echelle) << c.nom;
    EXPECT_NEAR(l(2), c.l2, c.tol * echelle) << c.nom;
    EXPECT_NEAR(l(3), c.l3, c.tol * echelle) << c.nom;
    EXPECT_GE(l(1), l(2));
    EXPECT_GE(l(2), l(3));
  }
  // The count of temporaries is shared by the whole process. An entry left here would be seen by
  // the next test, which expects 0.
  LibereTenseur();
}

TEST(ValPropre3, EigenvaluesRegisterNoTemporary)
{
  int cas = 0;
  Diagonal(7., 7., 7.).ValPropre(cas);
  // Checked without calling LibereTenseur first, since that would hide a temporary left by
  // ValPropre. BH and HB have separate lists, hence the separate count further down.
  EXPECT_EQ(LesMaillonsBH::NbMaillon(), 0);
  Diagonal(1., 2., 3.).ValPropre(cas);
  EXPECT_EQ(LesMaillonsBH::NbMaillon(), 0);
  Tenseur3HB B(1., 0., 0., 0., 2., 0., 0., 0., 3.);
  B.ValPropre(cas);
  EXPECT_EQ(LesMaillonsHB::NbMaillon(), 0);
}

TEST(ValPropre3, LargeComponentsAreRescaledWithoutStopping)
{
  int cas = 0;
  const Coordonnee l = Diagonal(3e17, 2e17, 1e17).ValPropre(cas);
  EXPECT_EQ(cas, 1);
  // The ratio is compared with 1 because at this size neighbouring doubles are tens of units
  // apart.
  EXPECT_NEAR(l(1) / 3e17, 1., 1e-14);
  EXPECT_NEAR(l(3) / 1e17, 1., 1e-14);
  LibereTenseur();
}

// Rotation matrix of a random unit quaternion.
void Rotation(std::mt19937& gen, double R[3][3])
{
  // Four independent normal draws, once normalised, give a direction with no preferred axis, so
  // the rotations are spread evenly.
  std::normal_distribution<double> n(0., 1.);
  double q[4];
  double s = 0.;
  for (double& x : q) {
    x = n(gen);
    s += x * x;
  }
  s = std::sqrt(s);
  const double w = q[0] / s, x = q[1] / s, y = q[2] / s, z = q[3] / s;
  const double r[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
                          {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
                          {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) R[i][j] = r[i][j];
}

// R diag(a, b, c) R^T, row by row.
void Tourne(const double R[3][3], double a, double b, double c, double m[3][3])
{
  const double L[3] = {a, b, c};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.;
      // Column k of R is the eigenvector that belongs to L[k].
      for (int k = 0; k < 3; ++k) s += R[i][k] * L[k] * R[j][k];
      m[i][j] = s;
    }
}

// Eigenvalues of the symmetric part of m by cyclic Jacobi rotations, in decreasing order:
// a reference independent of the characteristic polynomial.
void Jacobi(const double m[3][3], double l[3])
{
  double a[3][3];
  // Rounding can make m(i,j) and m(j,i) differ in their last digits. Averaging them gives the
  // rotations below an exactly symmetric start.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) a[i][j] = 0.5 * (m[i][j] + m[j][i]);
  for (int balayage = 0; balayage < 50; ++balayage) {
    const double hors = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
    const double diag = a[0][0] * a[0][0] + a[1][1] * a[1][1] + a[2][2] * a[2][2];
    // The test is on squares, so it stops once the off-diagonal terms are about 1e-20 of the
    // diagonal ones, whatever the units. A null matrix leaves at once, as 0 <= 0.
    if (hors <= 1e-40 * diag) break;
    for (int p = 0; p < 2; ++p)
      for (int q = p + 1; q < 3; ++q) {
        // A term that is already null needs no rotation and would divide by zero in theta.
        if (a[p][q] == 0.) continue;
        // rotation in the plane (p, q) that zeroes a(p,q)
        const double theta = (a[q][q] - a[p][p]) / (2. * a[p][q]);
        // Takes the smaller root of t^2 + 2 theta t - 1 = 0, which keeps the angle within 45
        // degrees. With equal diagonal terms 2 and a(p,q) = 1, theta is 0, t is 1, and the
        // diagonal becomes 1 and 3.
        const double t = (theta >= 0. ? 1. : -1.) / (std::fabs(theta) + std::sqrt(theta * theta + 1.));
        const double c = 1. / std::sqrt(t * t + 1.), s = t * c;
        for (int k = 0; k < 3; ++k) {
          // Both old values are saved first because the first assignment overwrites one that the
          // second still needs.
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
        }
        // The same rotation is now applied to the rows of the matrix already changed by the column
        // pass. Both passes are needed to keep the eigenvalues and the symmetry.
        for (int k = 0; k < 3; ++k) {
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
      }
  }
  for (int k = 0; k < 3; ++k) l[k] = a[k][k];
  std::sort(l, l + 3, [](double x, double y) { return x > y; });
}

template <class T>
T Tenseur(const double m[3][3])
{
  return T(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]);
}

// Rotated symmetric tensors of random scale: distinct, double (larger or smaller), triple
// and uniaxial spectra match Jacobi's eigenvalues of the same components to 1e-12 of the
// largest, and multiple roots carry their code, in both variances.
TEST(ValPropre3, RandomSymmetricTensorsMatchJacobi)
{
  std::mt19937 gen(2024);
  std::uniform_real_distribution<double> u(-1., 1.), exposant(-3., 5.);
  enum Spectre { distinct, double_haut, double_bas, triple, uniaxial };
  for (int essai = 0; essai < 400; ++essai) {
    // 400 draws give 80 of each spectrum. The variance alternates with the parity of essai, and as
    // 5 is odd each spectrum meets both variances 40 times.
    const Spectre sp = static_cast<Spectre>(essai % 5);
    const double echelle = std::pow(10., exposant(gen));
    double v[3] = {u(gen), u(gen), u(gen)};
    // The cases below rely on this order: copying v[0] into v[1] makes the larger root double, and
    // copying v[1] into v[2] the smaller one.
    std::sort(v, v + 3, [](double x, double y) { return x > y; });
    int casAttendu = 1;
    switch (sp) {
      case distinct: break;
      case double_haut: v[1] = v[0]; casAttendu = 2; break;
      case double_bas: v[2] = v[1]; casAttendu = 3; break;
      case triple: v[1] = v[2] = v[0]; casAttendu = 0; break;
      case uniaxial:
        v[1] = v[2] = 0.;
        // A positive value leaves two zeros below it, code 3. A negative one puts the two zeros
        // above it, code 2.
        casAttendu = v[0] > 0. ? 3 : 2;
        break;
    }
    double R[3][3], m[3][3];
    Rotation(gen, R);
    Tourne(R, v[0] * echelle, v[1] * echelle, v[2] * echelle, m);
    double ref[3];
    // The reference comes from the rounded components in m and not from v, so the rounding made by
    // Tourne is not charged to ValPropre.
    Jacobi(m, ref);
    const double lmax = std::max(std::fabs(ref[0]), std::fabs(ref[2]));
    int cas = -5;
    const Coordonnee l = (essai % 2 == 0) ? Tenseur<Tenseur3BH>(m).ValPropre(cas) : Tenseur<Tenseur3HB>(m).ValPropre(cas);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(l(k + 1), ref[k], 1e-12 * lmax) << "essai " << essai << " value " << k + 1;
    if (sp != distinct) {
      EXPECT_EQ(cas, casAttendu) << "essai " << essai;
    } else {
      EXPECT_EQ(cas, 1) << "essai " << essai;
    }
    LibereTenseur();
  }
}

// Rotations of fixed spectra: the values to 1e-14 and the code of every multiplicity.
TEST(ValPropre3, RotatedSymmetricTensors)
{
  std::mt19937 gen(2024);
  struct Cas { double a, b, c; int cas; };
  // Each spectrum must be listed in decreasing order, because a, b and c are compared directly
  // with l(1), l(2) and l(3).
  for (const Cas& d : {Cas{4., 1., -2., 1}, Cas{3., 3., -1., 2}, Cas{5., -2., -2., 3}, Cas{2., 2., 2., 0}}) {
    for (int essai = 0; essai < 50; ++essai) {
      double R[3][3], m[3][3];
      Rotation(gen, R);
      Tourne(R, d.a, d.b, d.c, m);
      int cas = -5;
      const Coordonnee l = Tenseur<Tenseur3BH>(m).ValPropre(cas);
      EXPECT_EQ(cas, d.cas);
      // The factor 5 is the largest magnitude among the four spectra and serves as a common scale.
      EXPECT_NEAR(l(1), d.a, 1e-14 * 5.);
      EXPECT_NEAR(l(2), d.b, 1e-14 * 5.);
      EXPECT_NEAR(l(3), d.c, 1e-14 * 5.);
      LibereTenseur();
    }
  }
}

}  // namespace
