/*
 * Checks the diagonal, incomplete Cholesky and incomplete LU preconditioners against answers found
 * another way, either an explicit inverse or a product by the matrix that the factors represent.
 * Most cases use two fixed 3 x 3 matrices without a zero entry, because an incomplete
 * factorisation drops nothing on a full pattern and must then be exact. The same values are given
 * dense, by compressed columns through MatCreuseEssai and by compressed rows through ParLignes.
 * Other cases cover refused storage, failed pivots and dropped fill-in. MV_Vector counts from 0
 * while Mat_pleine and Vecteur count from 1, hence the shifts by one in the loops.
 */
#include <gtest/gtest.h>

#include <string>

#include "KvTestSupport.h"
#include "MatCreuseEssai.h"
#include "Resolin/CompCol_ILUPreconditioner_double.h"
#include "Resolin/CompRow_ILUPreconditioner_double.h"
#include "Resolin/DiagPreconditioner_double.h"
#include "Resolin/ICPreconditioner_double.h"
#include "Resolin/ILUPreconditioner_double.h"
#include "Resolin/Mat_pleine.h"
#include "Resolin/sparse/CompRow_Mat_double.h"

namespace {

// Fills an n x n matrix row after row: with n = 3, the entry k = 5 goes to row 5 / 3 + 1 = 2 and
// column 5 % 3 + 1 = 3. A shorter list leaves zeros at the end; a longer one would index past the
// last row.
Mat_pleine Fait(int n, std::initializer_list<double> l)
{
  Mat_pleine a(n, n, 0.);
  int k = 0;
  for (double x : l)
  {
    a(k / n + 1, k % n + 1) = x;
    ++k;
  }
  return a;
}

// Symmetric with leading minors 4, 11 and 44, hence positive definite. Being a static local it is
// built once, and the reference returned stays valid for the whole run.
const Mat_pleine& Spd()
{
  static const Mat_pleine a = Fait(3, {4, 1, 2, 1, 3, 0.5, 2, 0.5, 5});
  return a;
}
// Spd with the signs of (2,1) and (3,2) changed, so a solve and a transposed solve give different
// results and cannot be mistaken for each other.
const Mat_pleine& NonSym()
{
  static const Mat_pleine a = Fait(3, {4, 1, 2, -1, 3, 0.5, 2, -0.5, 5});
  return a;
}

MV_Vector<double> X()
{
  MV_Vector<double> x(3);
  x(0) = 1.;
  x(1) = -2.;
  x(2) = 0.5;
  return x;
}

// A^-1 x (transposee: A^-T x), from the explicit inverse.
MV_Vector<double> Inv(const Mat_pleine& a, const MV_Vector<double>& x, bool transposee)
{
  // For the transposed system the matrix is transposed before it is inverted, which gives A^-T.
  const Mat_pleine inv = transposee ? a.Transpose().Inverse() : a.Inverse();
  MV_Vector<double> y(3);
  for (int i = 0; i < 3; ++i)
  {
    y(i) = 0.;
    for (int j = 0; j < 3; ++j) y(i) += inv(i + 1, j + 1) * x(j);
  }
  return y;
}

// The size check comes first because the loop reads b up to the size of a. A failed ASSERT leaves
// this helper but not the test that called it.
void ExpectProche(const MV_Vector<double>& a, const MV_Vector<double>& b)
{
  ASSERT_EQ(a.size(), b.size());
  for (int i = 0; i < a.size(); ++i) EXPECT_NEAR(a(i), b(i), 1e-13) << i;
}

// The same matrix by compressed rows (rows given in a shuffled column order).
CompRow_Mat_double ParLignes(const Mat_pleine& a)
{
  // Row i uses the entries from ptr[i] to ptr[i + 1] - 1. The diagonal comes second in row 1 and
  // first in rows 2 and 3, so code that expects sorted columns or a fixed place for the diagonal
  // would fail.
  const double val[] = {a(1, 3), a(1, 1), a(1, 2), a(2, 2), a(2, 1), a(2, 3), a(3, 3), a(3, 2), a(3, 1)};
  const int col[] = {2, 0, 1, 1, 0, 2, 2, 1, 0};
  const int ptr[] = {0, 3, 6, 9};
  // The row pointers come before the column indices here, whereas CompCol_Mat_double takes its row
  // indices before its pointers.
  return CompRow_Mat_double(3, 3, 9, val, ptr, col);
}

// ---------------------------------------------------------------- diagonal

TEST(Preconditionneurs, DiagonalInverseOnEveryStorage)
{
  // The casts choose the constructor, since MatCreuseEssai can be seen both as an abstract matrix
  // and as compressed columns. The matrix given to d4 is a temporary gone after this declaration,
  // so d4 needs its own copy of the diagonal.
  const MatCreuseEssai creuse(Spd());
  const DiagPreconditioner_double d1(Spd()), d2(static_cast<const Mat_abstraite&>(creuse)),
      d3(static_cast<const CompCol_Mat_double&>(creuse)), d4(ParLignes(Spd()));
  for (const DiagPreconditioner_double* d : {&d1, &d2, &d3, &d4})
  {
    const MV_Vector<double> y = d->solve(X());
    // X = (1, -2, 0.5) over the diagonal (4, 3, 5) gives 0.25, -2/3 and 0.1. A diagonal matrix is
    // its own transpose, so trans_solve must agree exactly.
    EXPECT_DOUBLE_EQ(y(0), 0.25);
    EXPECT_DOUBLE_EQ(y(1), -2. / 3.);
    EXPECT_DOUBLE_EQ(y(2), 0.1);
    EXPECT_EQ(d->trans_solve(X()), y);
  }
}

TEST(Preconditionneurs, DiagonalThresholdIsStrict)
{
  Mat_pleine a = Spd();
  // A diagonal entry of 1e-16 is still accepted and inverted to 1e16, while one of magnitude 1e-17
  // is refused. diag counts from 0, so diag(1) belongs to a(2,2).
  a(2, 2) = 1e-16;
  const DiagPreconditioner_double d(a);
  EXPECT_DOUBLE_EQ(d.diag(1), 1e16);
  a(2, 2) = -1e-17;
  testing::internal::CaptureStderr();
  KV_EXPECT_STOP(DiagPreconditioner_double{a}, "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Diagonal preconditioner failure. Zero detected in element -1\n");
}

TEST(Preconditionneurs, MissingSparseDiagonalStopsWithItsRow)
{
  Mat_pleine a = Spd();
  a(1, 1) = 0.;  // column 0 has no diagonal entry in the pattern
  const MatCreuseEssai creuse(a);
  // GoogleTest allows one capture of stderr at a time, so the first is collected before the second
  // one starts.
  testing::internal::CaptureStderr();
  KV_EXPECT_STOP(DiagPreconditioner_double{static_cast<const Mat_abstraite&>(creuse)}, "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Diagonal preconditioner failure. Zero detected in element 0\n");
  testing::internal::CaptureStderr();
  KV_EXPECT_STOP(ICPreconditioner_double{static_cast<const Mat_abstraite&>(creuse)}, "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "IC Preconditioner: diagonal not found!0\n");
}

TEST(Preconditionneurs, StorageKindsRefused)
{
  const Mat_pleine& a = Spd();
  KV_EXPECT_STOP(ICPreconditioner_double{a}, " = CARREE , ce tye n'est pas encore  pris en compte dans le préconditionnement de cholesky incomplet\n");
  KV_EXPECT_STOP(ILUPreconditioner_double{a}, "\n ILUPreconditioner_double:: ILUPreconditioner_double(... )\n");
  KV_EXPECT_STOP(CompCol_ILUPreconditioner_double{a}, "\n CompCol_ILUPreconditioner_double:: CompCol_ILUPreconditioner_double(... )\n");
  KV_EXPECT_STOP(CompRow_ILUPreconditioner_double{a}, "CompRow_ILUPreconditioner_double(... )\n");
  // through the driver: the dense storage takes only the diagonal preconditioner
  Mat_pleine b = Spd();
  // The choice itself is accepted; the refusal comes when the solve builds the preconditioner on
  // the dense storage.
  b.Change_Choix_resolution(BI_CONJUG_STAB, ICP);
  KV_EXPECT_STOP(b.Resol_syst(Vecteur(3, 1.)), "préconditionnement de cholesky incomplet");
}

// ---------------------------------------------------------------- exact on a full pattern

TEST(Preconditionneurs, IncompleteCholeskyIsExactOnAFullPattern)
{
  // Spd has no zero, so the incomplete factor is the complete one and its solves equal those of
  // the inverse. As the matrix is symmetric, the transposed solve has the same reference.
  const MatCreuseEssai creuse(Spd());
  const ICPreconditioner_double ic(static_cast<const Mat_abstraite&>(creuse));
  ExpectProche(ic.solve(X()), Inv(Spd(), X(), false));
  ExpectProche(ic.trans_solve(X()), Inv(Spd(), X(), false));
  const ICPreconditioner_double ic_lignes(ParLignes(Spd()));
  ExpectProche(ic_lignes.solve(X()), Inv(Spd(), X(), false));
}

TEST(Preconditionneurs, IncompleteCholeskyOfAMatrixWithoutOneFailsAtItsPivot)
{
  // symmetric, not positive definite: the second pivot 1 - 2^2 / 1 is negative
  const struct
  {
    Mat_pleine a;
    int colonne;
  } cas[] = {
      {Fait(3, {1, 2, 0, 2, 1, 0, 0, 0, 3}), 1},
      {Fait(3, {-1, 0, 0, 0, 2, 0, 0, 0, 3}), 0},  // a negative diagonal
      {Fait(3, {4, 2, 0, 2, 1, 0, 0, 0, 3}), 1},   // a zero pivot
  };
  // A failed pivot does not stop the constructor: the object records the failure and the column,
  // counted from 0. The first case fails with 1 - 4 = -3 and the last with 1 - 2^2 / 4 = 0, both
  // in column 1; the middle one fails at once on -1, in column 0.
  for (const auto& c : cas)
  {
    const MatCreuseEssai creuse(c.a);
    const ICPreconditioner_double ic(static_cast<const Mat_abstraite&>(creuse));
    EXPECT_TRUE(ic.En_echec());
    EXPECT_EQ(ic.Colonne_en_echec(), c.colonne);
  }
  const MatCreuseEssai spd(Spd());
  const ICPreconditioner_double ic(static_cast<const Mat_abstraite&>(spd));
  EXPECT_FALSE(ic.En_echec());
  EXPECT_EQ(ic.Colonne_en_echec(), -1);
  const DiagPreconditioner_double diag(static_cast<const Mat_abstraite&>(spd));
  // Seen through the base class, the diagonal preconditioner answers the same question and reports
  // no failure.
  EXPECT_FALSE(static_cast<const Pre_cond_double&>(diag).En_echec());
}

TEST(Preconditionneurs, IncompleteLUIsExactOnAFullPattern)
{
  const MatCreuseEssai creuse(NonSym());
  const ILUPreconditioner_double ilu(static_cast<const Mat_abstraite&>(creuse));
  ExpectProche(ilu.solve(X()), Inv(NonSym(), X(), false));
  // The reference is now the inverse of the transpose, so applying the two factors in the wrong
  // order or without transposing them would show.
  ExpectProche(ilu.trans_solve(X()), Inv(NonSym(), X(), true));
  const CompRow_ILUPreconditioner_double lignes(ParLignes(NonSym()));
  ExpectProche(lignes.solve(X()), Inv(NonSym(), X(), false));
  ExpectProche(lignes.trans_solve(X()), Inv(NonSym(), X(), true));
}

TEST(Preconditionneurs, IncompleteCholeskyDropsTheFillIn)
{
  // a cycle of four unknowns: the exact factor would fill in (3,2); IC(0) drops it, so
  // M = L L^T equals A on A's pattern and holds 0.25 at (3,2) and (2,3) (by hand)
  const Mat_pleine a = Fait(4, {4, 1, 1, 0, 1, 4, 0, 1, 1, 0, 4, 1, 0, 1, 1, 4});
  const MatCreuseEssai creuse(a);
  const ICPreconditioner_double ic(static_cast<const Mat_abstraite&>(creuse));
  // The first column of L is (2, 0.5, 0.5, 0), so row 3 times row 2 of L gives 0.5 * 0.5 = 0.25
  // where A has 0.
  Mat_pleine m = a;
  m(2, 3) = m(3, 2) = 0.25;
  MV_Vector<double> x(4);
  for (int i = 0; i < 4; ++i) x(i) = i - 1.5;
  // y is M^-1 x, so multiplying it by m has to give x back; this checks the factor without reading
  // it.
  const MV_Vector<double> y = ic.solve(x);
  Vecteur yy(4);
  for (int i = 0; i < 4; ++i) yy(i + 1) = y(i);
  const Vecteur my = m.Prod_mat_vec(yy);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(my(i + 1), x(i), 1e-13);
}

TEST(Preconditionneurs, AnEmptyColumnOfUStopsInsteadOfReadingOutside)
{
  // column 0 holds only a sub-diagonal entry: U has no pivot for it
  const double val[] = {1., 1., 2.};
  const int row[] = {1, 1, 0};
  const int colptr[] = {0, 1, 2, 3};
  const CompCol_Mat_double a(2, 2, 2, val, row, colptr);
  KV_EXPECT_STOP(CompCol_ILUPreconditioner_double{a}, "pas de pivot pour l'ILU");
  const double vr[] = {1., 1.};
  // Row 0 runs from 0 to 0 and is empty, and row 1 holds both values, so there is no pivot for the
  // first row of U.
  const int rowptr[] = {0, 0, 2};
  const int col[] = {0, 1};
  const CompRow_Mat_double b(2, 2, 2, vr, rowptr, col);
  KV_EXPECT_STOP(CompRow_ILUPreconditioner_double{b}, "pas de pivot pour l'ILU");
}

}  // namespace
