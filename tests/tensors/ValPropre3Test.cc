/*
 * Checks the three eigenvalues of mixed 3x3 tensors, given in decreasing order, and the code
 * telling which of them coincide. A table covers known spectra, then come the temporaries left on
 * the chains, large components and randomly rotated symmetric tensors. Each test ends by freeing
 * the chains, which the link counts rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "KvTestSupport.h"
#include "geometry/Coordonnee.h"
#include "tensors/Tenseur3BH.h"
#include "tensors/Tenseur3HB.h"

namespace {

Tenseur3BH Diagonal(double a, double b, double c)
{
  return Tenseur3BH(a, 0., 0., 0., b, 0., 0., 0., c);
}

TEST(ValPropre3, TableOfEigenvaluesAndCaseCodes)
{
  struct Cas { const char* nom; Tenseur3BH A; double l1, l2, l3; int cas; double tol; };
  // Code 1 means three distinct roots, 2 the two larger equal, 3 the two smaller equal, 0 a triple
  // root. In "double larger" the block [[2,1],[1,2]] gives 3 and 1, and A33 adds another 3, hence
  // 3, 3, 1 and code 2. The "complex pair" has roots 1, i and -i: the expected answer is a third
  // of the trace, 1/3, three times.
  const Cas cas[] = {
      {"diag(1,2,3)", Diagonal(1., 2., 3.), 3., 2., 1., 1, 1e-14},
      {"diag(5,2,2)", Diagonal(5., 2., 2.), 5., 2., 2., 3, 1e-14},
      {"diag(2,2,5)", Diagonal(2., 2., 5.), 5., 2., 2., 3, 1e-14},
      {"diag(1,1,0)", Diagonal(1., 1., 0.), 1., 1., 0., 2, 1e-14},
      {"double larger", Tenseur3BH(2., 1., 0., 1., 2., 0., 0., 0., 3.), 3., 3., 1., 2, 1e-14},
      {"7 I", Diagonal(7., 7., 7.), 7., 7., 7., 0, 0.},
      {"zero", Diagonal(0., 0., 0.), 0., 0., 0., 0, 0.},
      {"only A12", Tenseur3BH(0., 1., 0., 0., 0., 0., 0., 0., 0.), 0., 0., 0., 0, 0.},
      {"complex pair", Tenseur3BH(0., 1., 0., -1., 0., 0., 0., 0., 1.), 1. / 3., 1. / 3., 1. / 3., 0, 1e-15},
      {"diag(1,-1,0)", Diagonal(1., -1., 0.), 1., 0., -1., 1, 1e-15},
      // near pi the closed form keeps about eight digits: the double root splits
      {"diag(5,5,2)", Diagonal(5., 5., 2.), 5., 5., 2., 1, 1e-6},
  };
  for (const Cas& c : cas) {
    // 99 is no valid code, so a call that left the argument untouched would fail.
    int code = 99;
    const Coordonnee l = c.A.ValPropre(code);
    EXPECT_EQ(code, c.cas) << c.nom;
    EXPECT_NEAR(l(1), c.l1, c.tol) << c.nom;
    EXPECT_NEAR(l(2), c.l2, c.tol) << c.nom;
    EXPECT_NEAR(l(3), c.l3, c.tol) << c.nom;
    EXPECT_GE(l(1), l(2));
    EXPECT_GE(l(2), l(3));
  }
  LibereTenseur();
}

TEST(ValPropre3, SphericalTensorsRegisterNothingOthersOneProduct)
{
  int cas = 0;
  Diagonal(7., 7., 7.).ValPropre(cas);
  EXPECT_EQ(LesMaillonsBH::NbMaillon(), 0);
  Diagonal(1., 2., 3.).ValPropre(cas);
  EXPECT_EQ(LesMaillonsBH::NbMaillon(), 1);
  Tenseur3HB B(1., 0., 0., 0., 2., 0., 0., 0., 3.);
  B.ValPropre(cas);
  // The HB product is counted on its own chain, apart from the BH one.
  EXPECT_EQ(LesMaillonsHB::NbMaillon(), 1);
  LibereTenseur();
}

TEST(ValPropre3, LargeComponentsAreRescaledWithoutStopping)
{
  int cas = 0;
  const Coordonnee l = Diagonal(3e17, 2e17, 1e17).ValPropre(cas);
  EXPECT_EQ(cas, 1);
  // Ratios, because near 1e17 neighbouring doubles are 16 apart or more and an absolute 1e-14
  // would demand exact equality.
  EXPECT_NEAR(l(1) / 3e17, 1., 1e-14);
  EXPECT_NEAR(l(3) / 1e17, 1., 1e-14);
  LibereTenseur();
}

// Symmetric tensors R diag(a, b, c) R^T with random rotations R: the eigenvalues come
// back, single, double or triple.
TEST(ValPropre3, RotatedSymmetricTensors)
{
  std::mt19937 gen(2024);
  std::uniform_real_distribution<double> u(-1., 1.);
  struct Cas { double a, b, c; int cas; };
  for (const Cas& d : {Cas{4., 1., -2., 1}, Cas{3., 3., -1., 2}, Cas{5., -2., -2., 3}, Cas{2., 2., 2., 0}}) {
    for (int essai = 0; essai < 50; ++essai) {
      // rotation from a random unit quaternion
      double q[4] = {u(gen), u(gen), u(gen), u(gen)};
      const double n = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
      // The matrix below is a rotation for a unit quaternion only; without this division the
      // eigenvalues would change.
      for (double& x : q) x /= n;
      const double w = q[0], x = q[1], y = q[2], z = q[3];
      const double R[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
                              {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
                              {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}};
      const double L[3] = {d.a, d.b, d.c};
      Tenseur3BH A;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          double s = 0.;
          for (int k = 0; k < 3; ++k) s += R[i][k] * L[k] * R[j][k];
          A.Coor(i + 1, j + 1) = s;
        }
      int cas = -5;
      const Coordonnee l = A.ValPropre(cas);
      // a double root is resolved to about eight digits only, so its code may be 1
      if (d.cas == 1 || d.cas == 0) {
        EXPECT_EQ(cas, d.cas);
      }
      // The middle entry is a placeholder that is not compared; the trace check below ties down
      // l(2) once l(1) and l(3) are known.
      const double attendu[3] = {std::max({d.a, d.b, d.c}), 0., std::min({d.a, d.b, d.c})};
      EXPECT_NEAR(l(1), attendu[0], 1e-6);
      EXPECT_NEAR(l(3), attendu[2], 1e-6);
      EXPECT_NEAR(l(1) + l(2) + l(3), d.a + d.b + d.c, 1e-12);
      LibereTenseur();
    }
  }
}

}  // namespace
