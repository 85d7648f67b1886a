/*
 * Checks the sparse-matrix kit on a 3 x 3 matrix and a 3 x 3 triangle whose results can be worked
 * out by hand. Exemple builds the matrix and Mv the vectors, both indexed from 0. The tests then
 * cover element access, products, sorting, triangular solves, column matrices and the block shared
 * inside MV_Vecteur. Calls expected to stop the run are wrapped in KV_EXPECT_STOP, with stderr
 * captured just before so that the message can be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "Resolin/MV_Vecteur.h"
#include "Resolin/sparse/CompCol_Mat_double.h"
#include "Resolin/sparse/MV_ColMat.h"
#include "Resolin/sparse/QSort.h"
#include "Resolin/sparse/SpTriang.h"

namespace {

// [[1, 0, 2], [0, 3, 0], [4, 0, 5]] by compressed columns.
CompCol_Mat_double Exemple()
{
  // Column j owns entries col[j] to col[j + 1] - 1 of val and row: column 2 has entries 3 and 4,
  // that is 2 at row 0 and 5 at row 2.
  const double val[] = {1., 4., 3., 2., 5.};
  const int row[] = {0, 2, 1, 0, 2};
  const int col[] = {0, 2, 3, 5};
  return CompCol_Mat_double(3, 3, 5, val, row, col);
}

MV_Vector<double> Mv(std::initializer_list<double> l)
{
  MV_Vector<double> r(static_cast<int>(l.size()));
  int i = 0;
  for (double x : l) r(i++) = x;
  return r;
}

TEST(SparseKit, CompressedColumnAccess)
{
  CompCol_Mat_double a = Exemple();
  EXPECT_EQ(a.dim(0), 3);
  EXPECT_EQ(a.NumNonzeros(), 5);
  EXPECT_EQ(a(2, 0), 4.);
  EXPECT_EQ(a(1, 0), 0.);
  EXPECT_TRUE(a.Exista(0, 2));
  EXPECT_FALSE(a.Exista(1, 2));
  EXPECT_FALSE(a.Exista(3, 0));
  a.set(2, 2) = 6.;
  EXPECT_EQ(a(2, 2), 6.);
  CompCol_Mat_double b(a);
  // Writing to the copy must leave a unchanged, so the copy needs values of its own; the
  // assignment below then replaces the -1.
  b.set(0, 0) = -1.;
  EXPECT_EQ(a(0, 0), 1.);
  b = a;
  EXPECT_EQ(b(0, 0), 1.);
  testing::internal::CaptureStderr();
  // (1, 2) is within bounds but not stored, so it cannot be assigned, whereas reading an unstored
  // element such as (1, 0) gives 0.
  KV_EXPECT_STOP(a.set(1, 2), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Array element (i,j) not in sparse structure -- cannot assign.\n");
  testing::internal::CaptureStderr();
  KV_EXPECT_STOP(a(3, 0), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Array accessing exception -- out of bounds.\n");
}

TEST(SparseKit, CompressedColumnProducts)
{
  const CompCol_Mat_double a = Exemple();
  // With a vector of ones the products are the row sums (1 + 2, 3, 4 + 5) and the column sums (1 +
  // 4, 3, 2 + 5).
  EXPECT_EQ(a * Mv({1, 1, 1}), Mv({3, 3, 9}));
  EXPECT_EQ(a.trans_mult(Mv({1, 1, 1})), Mv({5, 3, 7}));
  testing::internal::CaptureStderr();
  KV_EXPECT_STOP(a * Mv({1, 1}), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error in CompCol Matvec -- incompatible dimensions.\n");
  testing::internal::CaptureStderr();
  KV_EXPECT_STOP(a.trans_mult(Mv({1})), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error in CompCol TransMatvec -- incompatible dimensions.\n");
}

TEST(SparseKit, QSortMovesTheValuesWithTheirIndices)
{
  for (int n : {5, 100})
  {
    MV_Vector<int> ind(n + 2);
    MV_Vector<double> val(n + 2);
    ind(0) = 99;
    ind(n + 1) = -99;
    for (int k = 1; k <= n; ++k)
    {
      // 37 shares no factor with 5 or 100, so no index repeats; for n = 5 the order is 2, 4, 1, 3,
      // 0.
      ind(k) = (k * 37) % n;  // a permutation of 0..n-1
      val(k) = 10. * ind(k);
    }
    QSort(ind, val, 1, n);
    for (int k = 1; k <= n; ++k)
    {
      EXPECT_EQ(ind(k), k - 1);
      EXPECT_EQ(val(k), 10. * (k - 1));
    }
    EXPECT_EQ(ind(0), 99);  // outside the segment: untouched
    EXPECT_EQ(ind(n + 1), -99);
  }
}

// Lower triangle T = [[2,0,0],[1,4,0],[3,5,8]] by columns and by rows, with the
// diagonal last in each column (the solves do not rely on the order).
TEST(SparseKit, TriangularSolvesOnBothStorages)
{
  const double vc[] = {3., 1., 2., 5., 4., 8.};
  const int rc[] = {2, 1, 0, 2, 1, 2};
  const int pc[] = {0, 3, 5, 6};
  const double vr[] = {2., 4., 1., 8., 3., 5.};
  const int cr[] = {0, 1, 0, 2, 0, 1};
  const int pr[] = {0, 1, 3, 6};
  // The right-hand sides below come from this solution: the second line of T x is 1 * 1 + 4 * (-1)
  // = -3, and 1 - 1 = 0 when the diagonal counts as 1.
  const double x_ref[] = {1., -1., 0.5};
  // T x, T^T x, and the same with a unit diagonal
  const double b_l[] = {2., -3., 2.}, b_lt[] = {2.5, -1.5, 4.}, b_lu[] = {1., 0., -1.5}, b_ltu[] = {1.5, 1.5, 0.5};
  struct Cas
  {
    bool transposee, unite;
    const double* b;
  };
  const Cas cas[] = {{false, false, b_l}, {true, false, b_lt}, {false, true, b_lu}, {true, true, b_ltu}};
  for (const Cas& c : cas)
  {
    // The solve replaces the right-hand side by the solution, so each call starts from a new copy.
    double x[3] = {c.b[0], c.b[1], c.b[2]};
    dcscsm_(true, c.transposee, c.unite, 3, vc, rc, pc, x);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(x[i], x_ref[i]) << "colonnes " << c.transposee << c.unite;
    double y[3] = {c.b[0], c.b[1], c.b[2]};
    dcsrsm_(true, c.transposee, c.unite, 3, vr, cr, pr, y);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(y[i], x_ref[i]) << "lignes " << c.transposee << c.unite;
  }
  // read as rows, the column arrays are T^T, an upper triangle: T^T x = b_lt
  double z[3] = {b_lt[0], b_lt[1], b_lt[2]};
  dcsrsm_(false, false, false, 3, vc, rc, pc, z);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(z[i], x_ref[i]);
  double w[3] = {b_l[0], b_l[1], b_l[2]};
  dcscsm_(false, true, false, 3, vr, cr, pr, w);  // rows of T read as columns of T^T
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(w[i], x_ref[i]);
}

TEST(SparseKit, ColumnMatrix)
{
  MV_ColMat<double> h(3, 2, 0.5);
  EXPECT_EQ(h.dim(0), 3);
  EXPECT_EQ(h.dim(1), 2);
  h(2, 1) = 7.;
  EXPECT_EQ(h(2, 1), 7.);
  EXPECT_EQ(h(2, 0), 0.5);
  MV_ColMat<double> g(h);
  g(2, 1) = 1.;
  EXPECT_EQ(h(2, 1), 7.);
}

TEST(SparseKit, MV_VecteurSharesOneBlockBetweenItsTwoVectors)
{
  MV_Vector<double> x = Mv({1, 2, 3});
  {
    MV_Vecteur m(x);
    EXPECT_EQ(m.MV_vecteur().Pointeur_vect(), m.Vect().Pointeur_vect());
    EXPECT_NE(m.MV_vecteur().Pointeur_vect(), x.Pointeur_vect());  // a copy of x
    m.Vect()(2) = 20.;
    EXPECT_EQ(m.MV_vecteur()(1), 20.);
    m.MV_vecteur()(2) = 30.;
    EXPECT_EQ(m.Vect()(3), 30.);
    EXPECT_EQ(m.Vect().Taille(), 3);
  }  // one block, freed once (the sanitizers check it)
  EXPECT_EQ(x, Mv({1, 2, 3}));
}

}  // namespace
