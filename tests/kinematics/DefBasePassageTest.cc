/*
 * Checks the matrices that BasePassage builds between a natural base and orthonormal axes, either
 * the global ones (absolue true) or a local frame. Bases makes the input: from a few row vectors
 * it computes the dual base independently of the library. The tests then go through a solid, a
 * surface and a bar in space, comparing with matrices worked out by hand or with the defining
 * properties. The versions for two and three configurations are compared with the single one, and
 * the last tests expect wrongly sized matrices to stop with an exact message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "DefFixture.h"
#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "kinematics/MatSpectre.h"
#include "reference_elements/GeomTetraL.h"

using namespace deftest;

namespace {

// A natural base of n vectors of dimension dim, given row by row, and its dual base
// (g^a = g^ab g_b).
struct Bases
{
  BaseB gB;
  BaseH gH;
  // Handles one to three independent vectors; dependent ones make the determinant zero and the
  // dual base meaningless. With n below dim the dual vectors stay in the span of the given ones.
  Bases(int dim, int n, const double (*v)[3]) : gB(dim, n), gH(dim, n)
  {
    for (int a = 1; a <= n; a++)
      for (int i = 1; i <= dim; i++) gB.CoordoB(a)(i) = v[a - 1][i - 1];
    MatSpectre g(n);
    for (int a = 1; a <= n; a++)
      for (int b = 1; b <= n; b++) g(a, b) = gB(a) * Contra(gB(b));
    MatSpectre G(n);  // inverse of g
    if (n == 1) G(1, 1) = 1. / g(1, 1);
    else if (n == 2)
    {
      const double d = g(1, 1) * g(2, 2) - g(1, 2) * g(2, 1);
      G(1, 1) = g(2, 2) / d; G(2, 2) = g(1, 1) / d; G(1, 2) = -g(1, 2) / d; G(2, 1) = -g(2, 1) / d;
    }
    else
    {
      const double d = g(1, 1) * (g(2, 2) * g(3, 3) - g(2, 3) * g(3, 2)) - g(1, 2) * (g(2, 1) * g(3, 3) - g(2, 3) * g(3, 1))
                       + g(1, 3) * (g(2, 1) * g(3, 2) - g(2, 2) * g(3, 1));
      for (int i = 1; i <= 3; i++)
        for (int j = 1; j <= 3; j++)
        {
          // Cyclic successors: 1 gives 2 and 3, 2 gives 3 and 1, 3 gives 1 and 2. Taken in this
          // order the minors already carry the cofactor signs.
          const int i1 = i % 3 + 1, i2 = (i + 1) % 3 + 1, j1 = j % 3 + 1, j2 = (j + 1) % 3 + 1;
          G(j, i) = (g(i1, j1) * g(i2, j2) - g(i1, j2) * g(i2, j1)) / d;
        }
    }
    for (int a = 1; a <= n; a++)
      for (int i = 1; i <= dim; i++)
      {
        double s = 0.;
        for (int b = 1; b <= n; b++) s += G(a, b) * gB(b)(i);
        gH.CoordoH(a)(i) = s;
      }
  }
  // The scalar product pairs a covariant vector with a contravariant one. On orthonormal axes both
  // have the same components, so a plain copy is enough.
  static CoordonneeH Contra(const CoordonneeB& v)
  {
    CoordonneeH h(v.Dimension());
    for (int i = 1; i <= v.Dimension(); i++) h(i) = v(i);
    return h;
  }
};

void ExpectMatrice(const Mat_pleine& M, const double (*attendu)[3], int n)
{
  for (int i = 1; i <= n; i++)
    for (int j = 1; j <= n; j++) EXPECT_NEAR(M(i, j), attendu[i - 1][j - 1], 1e-14) << i << "," << j;
}

TEST(DefBasePassage, SolidHoldsTheDualVectorsAndRoundTripsACovariantTensor)
{
  auto f = Objet();
  const double v[3][3] = {{1., 0., 0.}, {0.5, 2., 0.}, {0.2, 0.3, 1.5}};
  Bases b(3, 3, v);
  for (bool absolue : {true, false})
  {
    Mat_pleine M(3, 3);
    f->def->BasePassage(absolue, b.gB, b.gH, M);
    // Exact equality for both values of absolue: for a solid the rows are the dual vectors
    // themselves, with no local frame involved.
    for (int i = 1; i <= 3; i++)
      for (int j = 1; j <= 3; j++) EXPECT_EQ(M(i, j), b.gH(i)(j));
    // T_ab on the natural frame -> sum M(a,i) T_ab M(b,j) on the axes -> g_a . T' . g_b
    MatSpectre T(3), m(3), gb(3);
    for (int i = 1; i <= 3; i++)
      for (int j = 1; j <= 3; j++)
      {
        T(i, j) = 1. / (i + j) + (i == j ? 1. : 0.);
        m(i, j) = M(i, j);
        gb(i, j) = b.gB(i)(j);
      }
    // The way back works because the rows of m are the g^a and those of gb the g_b, so gb times
    // the transpose of m is the identity.
    const MatSpectre axes = m.Transpose() * T * m;
    const MatSpectre retour = gb * axes * gb.Transpose();
    for (int i = 1; i <= 3; i++)
      for (int j = 1; j <= 3; j++) EXPECT_NEAR(retour(i, j), T(i, j), 1e-13);
  }
}

TEST(DefBasePassage, SurfaceInSpace)
{
  auto f = Objet();
  // flat in x3 = 0: local frame t1 = -e1, t2 = -e2 (from e1 x N)
  const double plan[2][3] = {{1., 0., 0.}, {0., 1., 0.}};
  Bases p(3, 2, plan);
  Mat_pleine M(3, 3);
  f->def->BasePassage(false, p.gB, p.gH, M);
  const double attendu[3][3] = {{-1., 0., 0.}, {0., -1., 0.}, {0., 0., 1.}};
  ExpectMatrice(M, attendu, 3);
  // normal e1: e1 x N vanishes, so t1 = (0, 0, -1) and t2 = N x t1 = (0, 1, 0)
  const double yz[2][3] = {{0., 1., 0.}, {0., 0., 1.}};
  Bases q(3, 2, yz);
  f->def->BasePassage(false, q.gB, q.gH, M);
  // Row 1 is g^1 = e2 on (t1, t2), giving 0 and 1; row 2 is g^2 = e3, giving -1 and 0. Row 3 is
  // the normal.
  const double local[3][3] = {{0., 1., 0.}, {-1., 0., 0.}, {0., 0., 1.}};
  ExpectMatrice(M, local, 3);
  // absolute: g^1, g^2 and the normal on the global axes
  f->def->BasePassage(true, q.gB, q.gH, M);
  const double absolu[3][3] = {{0., 1., 0.}, {0., 0., 1.}, {1., 0., 0.}};
  ExpectMatrice(M, absolu, 3);
  // a 2 x 2 matrix keeps only the tangent block
  Mat_pleine M2(2, 2);
  f->def->BasePassage(false, q.gB, q.gH, M2);
  EXPECT_NEAR(M2(1, 2), 1., 1e-15);
  EXPECT_NEAR(M2(2, 1), -1., 1e-15);
}

TEST(DefBasePassage, BarInSpace)
{
  auto f = Objet();
  // A length of 2 gives g_11 = 4, hence g^1 = 2/4 = 0.5 along e1, the value expected in M(1, 1).
  const double barre[1][3] = {{2., 0., 0.}};
  Bases b(3, 1, barre);
  Mat_pleine M(3, 3);
  f->def->BasePassage(true, b.gB, b.gH, M);
  EXPECT_NEAR(M(1, 1), 0.5, 1e-15);
  EXPECT_EQ(M(1, 2), 0.);
  // rows 2 and 3: unit vectors orthogonal to e1 and to each other
  for (int r = 2; r <= 3; r++)
  {
    // Only orthogonality and unit length are tested, since two directions normal to a bar are
    // defined up to a rotation about it.
    EXPECT_NEAR(M(r, 1), 0., 1e-15);
    EXPECT_NEAR(M(r, 2) * M(r, 2) + M(r, 3) * M(r, 3), 1., 1e-15);
  }
  EXPECT_NEAR(M(2, 2) * M(3, 2) + M(2, 3) * M(3, 3), 0., 1e-15);
  f->def->BasePassage(false, b.gB, b.gH, M);
  const double local[3][3] = {{0.5, 0., 0.}, {0., 1., 0.}, {0., 0., 1.}};
  ExpectMatrice(M, local, 3);
}

TEST(DefBasePassage, SeveralConfigurationsGiveEachTheOneConfigurationMatrix)
{
  auto f = Objet();
  const double c0[2][3] = {{1., 0., 0.}, {0.3, 1., 0.2}};
  const double ct[2][3] = {{1.1, 0.1, 0.}, {0.2, 0.9, 0.4}};
  const double ctdt[2][3] = {{1.2, -0.1, 0.3}, {0.1, 1.3, 0.5}};
  Bases b0(3, 2, c0), bt(3, 2, ct), btdt(3, 2, ctdt);
  for (bool absolue : {true, false})
  {
    Mat_pleine A0(3, 3), At(3, 3), Atdt(3, 3), Afin(3, 3), seul(3, 3);
    f->def->BasePassage(absolue, b0.gB, bt.gB, btdt.gB, b0.gH, bt.gH, btdt.gH, A0, At, Atdt);
    // Here seul only receives the initial matrix and is overwritten in the loop below; Afin is
    // what this call is for.
    f->def->BasePassage(absolue, b0.gB, btdt.gB, b0.gH, btdt.gH, seul, Afin);
    const Bases* tab[3] = {&b0, &bt, &btdt};
    Mat_pleine* res[3] = {&A0, &At, &Atdt};
    for (int c = 0; c < 3; c++)
    {
      f->def->BasePassage(absolue, tab[c]->gB, tab[c]->gH, seul);
      for (int i = 1; i <= 3; i++)
        for (int j = 1; j <= 3; j++)
        {
          EXPECT_NEAR((*res[c])(i, j), seul(i, j), 1e-15);
          // Afin was built from the t+dt bases, so it is compared only with the third
          // configuration.
          if (c == 2)
          {
            EXPECT_NEAR(Afin(i, j), seul(i, j), 1e-15);
          }
        }
    }
  }
}

TEST(DefBasePassage, WrongSizesStop)
{
  auto f = Objet();
  const double v[3][3] = {{1., 0., 0.}, {0., 1., 0.}, {0., 0., 1.}};
  Bases b(3, 3, v);
  // Too small for three vectors in space, which need 3 x 3.
  Mat_pleine M(2, 2);
  KV_EXPECT_STOP(f->def->BasePassage(true, b.gB, b.gH, M),
                 "\nErreur : la matrices Aa0 n'est pas correctement dimensionnee  !\n");
  Mat_pleine N(2, 2);
  KV_EXPECT_STOP(f->def->BasePassage(true, b.gB, b.gB, b.gH, b.gH, M, N),
                 "\nErreur : les matrices Aa0 et /ou Aafin ne sont pas correctement dimensionnees  !\n");
}

TEST(DefBasePassage, LineOfAOneDimensionalProblemWithAWrongMatrixStops)
{
  // Built before the strain object so that the problem has dimension 1 when that object is made
  // and used.
  ParaGlob para(1);
  auto f = Objet();
  const double v[1][3] = {{2., 0., 0.}};
  Bases b(1, 1, v);
  Mat_pleine M(2, 2);
  KV_EXPECT_STOP(f->def->BasePassage(false, b.gB, b.gH, M), "\nErreur : bug!! on ne devrait pas passer ici \n");
}

} // namespace
