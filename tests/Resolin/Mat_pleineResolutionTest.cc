/*
 * Exercises the direct solvers, inverse and determinant of Mat_pleine on small matrices whose
 * answers can be worked by hand. One-shot solves run straight from the matrix, while the prepared
 * route needs Preparation_resol first: it overwrites the lower triangle with the factor that the
 * Simple_Resol calls then read. Several tests therefore keep an untouched copy to compare with or
 * to compute residuals. Singular input is expected as an ErrResolve_system_lineaire exception,
 * wrong shapes or orders as a stop with a given message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "KvTestSupport.h"
#include "MatricesEssai.h"
#include "Resolin/ErrResolve_system_lineaire.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"

namespace {

// The tolerance is absolute, not relative to the size of the components. Indices run from 1.
void ExpectProche(const Vecteur& a, const Vecteur& b, double tol = 1e-12)
{
  // A size mismatch leaves this helper before the loop can index past the shorter vector; being a
  // gtest ASSERT inside a function, it does not end the calling test.
  ASSERT_EQ(a.Taille(), b.Taille());
  for (int i = 1; i <= a.Taille(); ++i) EXPECT_NEAR(a(i), b(i), tol) << "component " << i;
}

// 4 x 4 symmetric positive definite: L = [[2,0,0,0],[1,3,0,0],[0,1,2,0],[1,0,1,1]], A = L L^T.
Mat_pleine Spd4()
{
  // Each term is a product of two rows of L: (2,2) = 1*1 + 3*3 = 10 and (4,4) = 1 + 0 + 1 + 1 = 3.
  // Tests below reuse these rows as the expected factor, so the two must change together.
  return Fait(4, 4, {4, 2, 0, 2,  //
                     2, 10, 3, 1,  //
                     0, 3, 5, 2,  //
                     2, 1, 2, 3});
}

// ---------------------------------------------------------------- Cholesky

TEST(Mat_pleineResolution, CholeskyAgainstHandSolution)
{
  Mat_pleine a = Spd4();
  // No kind is chosen here: the 4 x 4 matrix must arrive with Cholesky already selected, whereas
  // the 3 x 3 one further down arrives with CRAMER.
  ASSERT_EQ(a.Type_resolution(), CHOLESKY);
  const Vecteur x_ref = V({1, -1, 2, 0.5});
  const Vecteur b = a.Prod_mat_vec(x_ref);
  // First row by hand: 4*1 + 2*(-1) + 0*2 + 2*0.5 = 3. This checks the product on its own, so a
  // wrong right-hand side cannot hide behind the solve.
  ExpectProche(b, V({3, -1.5, 8, 6.5}));
  const Mat_pleine copie(a);
  ExpectProche(a.Resol_syst(b), x_ref);
  EXPECT_EQ(a, copie);  // the one-shot solve factorises into a temporary
  Vecteur bb(b);
  a.Resol_systID(bb);
  ExpectProche(bb, x_ref);
  Vecteur x(4);
  a.Resol_systID_2(b, x);
  ExpectProche(x, x_ref);
  Tableau<Vecteur> t(2);
  t(1) = b;
  // The product with the fourth unit vector is the last column of A, (2, 1, 2, 3), so the second
  // system has that unit vector as solution and differs from the first.
  t(2) = a.Prod_mat_vec(V({0, 0, 0, 1}));
  const Tableau<Vecteur> s = a.Resol_syst(t);
  ExpectProche(s(1), x_ref);
  ExpectProche(s(2), V({0, 0, 0, 1}));
  // The table form without a result overwrites each right-hand side with its solution, so t no
  // longer holds the systems after this call.
  a.Resol_systID(t);
  ExpectProche(t(2), V({0, 0, 0, 1}));
  EXPECT_EQ(a.Code_retour_resolution(), 0);
}

TEST(Mat_pleineResolution, PreparedCholeskyKeepsTheFactorInTheLowerTriangle)
{
  Mat_pleine a = Spd4();
  const Vecteur b = V({3, -1.5, 8, 6.5});
  Vecteur direct(b);
  // Solving on a temporary copy gives the reference without involving the matrix that is
  // factorised next.
  Mat_pleine(a).Resol_systID(direct);
  a.Preparation_resol();
  const Mat_pleine L = Fait(4, 4, {2, 0, 0, 0, 1, 3, 0, 0, 0, 1, 2, 0, 1, 0, 1, 1});
  const Mat_pleine A = Spd4();
  // Only the lower triangle and the diagonal are replaced; above the diagonal the terms of A
  // remain. For instance a(2,1) becomes 1 while a(1,2) stays 2.
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      EXPECT_NEAR(a(i, j), (j <= i) ? L(i, j) : A(i, j), 1e-14) << i << "," << j;
  Vecteur prepare(b);
  a.Simple_Resol_systID(prepare);
  ExpectProche(prepare, direct);
  ExpectProche(a.Simple_Resol_syst(b), direct);
  Vecteur x(4);
  a.Simple_Resol_systID_2(b, x);
  ExpectProche(x, direct);
  Tableau<Vecteur> t(1, b);
  ExpectProche(a.Simple_Resol_syst(t)(1), direct);
}

// A tangent past its loss of positive definiteness: A = L S L^T with the L of Spd4 and
// the signs S = (1, -1, 1, -1) (two negative pivots, the second after a positive one).
TEST(Mat_pleineResolution, CholeskyTakesNegativePivotsAsALDLt)
{
  const Mat_pleine L = Fait(4, 4, {2, 0, 0, 0, 1, 3, 0, 0, 0, 1, 2, 0, 1, 0, 1, 1});
  const double signe[4] = {1., -1., 1., -1.};
  Mat_pleine a(4, 4, 0.);
  // Builds L S L^T term by term; signe is a C array counted from 0, hence k - 1. Example: a(2,2) =
  // 1*1*1 + 3*(-1)*3 = -8.
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      for (int k = 1; k <= 4; ++k) a(i, j) += L(i, k) * signe[k - 1] * L(j, k);
  const Mat_pleine A(a);
  const Vecteur x_ref = V({1, -1, 2, 0.5});
  const Vecteur b = a.Prod_mat_vec(x_ref);
  ExpectProche(a.Resol_syst(b), x_ref);
  Vecteur bb(b);
  a.Resol_systID(bb);
  ExpectProche(bb, x_ref);
  Vecteur x(4);
  a.Resol_systID_2(b, x);
  ExpectProche(x, x_ref);
  Tableau<Vecteur> t(2, b);
  t(2) = a.Prod_mat_vec(V({0, 0, 0, 1}));
  const Tableau<Vecteur> s = a.Resol_syst(t);
  ExpectProche(s(1), x_ref);
  ExpectProche(s(2), V({0, 0, 0, 1}));
  a.Resol_systID(t);
  ExpectProche(t(1), x_ref);
  // prepared: the lower triangle holds L with the sign of each pivot on its diagonal
  a.Preparation_resol();
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
    {
      // The sign travels on the diagonal, so no separate array is needed: the second pivot is
      // stored as -3 and the fourth as -1, while the terms below the diagonal keep the values of
      // L.
      const double attendu = (j < i) ? L(i, j) : (j == i) ? signe[i - 1] * L(i, i) : A(i, j);
      EXPECT_NEAR(a(i, j), attendu, 1e-14) << i << "," << j;
    }
  ExpectProche(a.Simple_Resol_syst(b), x_ref);
  Vecteur p(b);
  a.Simple_Resol_systID(p);
  ExpectProche(p, x_ref);
  a.Simple_Resol_systID_2(b, x);
  ExpectProche(x, x_ref);
  Tableau<Vecteur> u(1, b);
  ExpectProche(a.Simple_Resol_syst(u)(1), x_ref);
}

// An indefinite tangent whose first pivot is negative and couples every later row: each
// off-diagonal sum of the factor then holds a product weighted by that sign. The factor
// found, read back as L S L^T with S the signs of its diagonal, gives the matrix again, and
// a solve leaves only the rounding in the residual.
TEST(Mat_pleineResolution, CholeskyOfAnIndefiniteMatrixWithANegativeFirstPivot)
{
  // Example of the sign at work: A(3,2) = 1*(-1)*1 + 1*1*3 = 2, so the factor term is (2 + 1) / 3
  // = 1. Dropping the sign would give (2 - 1) / 3 instead.
  const Mat_pleine L = Fait(4, 4, {2, 0, 0, 0, 1, 3, 0, 0, 1, 1, 2, 0, 1, 2, 1, 1});
  const double signe[4] = {-1., 1., 1., 1.};
  Mat_pleine a(4, 4, 0.);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      for (int k = 1; k <= 4; ++k) a(i, j) += L(i, k) * signe[k - 1] * L(j, k);
  ASSERT_LT(a(1, 1), 0.);
  const Mat_pleine A(a);
  Mat_pleine f(a);
  f.Preparation_resol();
  double plus_grand = 0.;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) plus_grand = std::max(plus_grand, std::fabs(A(i, j)));
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
    {
      double lsl = 0.;
      // The sum stops at min(i, j) because beyond the diagonal f still holds terms of A, not of
      // the factor.
      for (int k = 1; k <= std::min(i, j); ++k)
      {
        const double d = f(k, k), s = (d < 0.) ? -1. : 1.;
        // On the diagonal the magnitude is taken, since the sign is already counted once in s. For
        // (1,1), d = -2 gives 2 * (-1) * 2 = -4, the original term.
        const double li = (k == i) ? std::fabs(d) : f(i, k), lj = (k == j) ? std::fabs(d) : f(j, k);
        lsl += li * s * lj;
      }
      // The bound follows the largest term of A, here 8, so it stays a rounding-level check if the
      // matrix is rescaled.
      EXPECT_NEAR(lsl, A(i, j), 1e-14 * plus_grand) << i << "," << j;
    }
  const Vecteur b = V({1., -2., 0.5, 3.});
  const Vecteur x = Mat_pleine(A).Resol_syst(b);
  // The residual needs the original matrix, which is why the solve above ran on a copy of A.
  const Vecteur r = A.Prod_mat_vec(x);
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(r(i), b(i), 1e-13) << "residual " << i;
  ExpectProche(f.Simple_Resol_syst(b), x, 1e-13);
}

TEST(Mat_pleineResolution, CholeskyOnANonSymmetricMatrixUsesTheLowerTriangle)
{
  Mat_pleine a = Spd4();
  // The lower terms are still those of Spd4, so the solution must be the one of the symmetric
  // matrix.
  a(1, 2) = 50.;  // upper triangle ignored
  a(2, 4) = -7.;
  const Vecteur x = a.Resol_syst(V({3, -1.5, 8, 6.5}));
  ExpectProche(x, V({1, -1, 2, 0.5}));
}

TEST(Mat_pleineResolution, NonSymmetryWarningAboveLevelTwo)
{
  ParaGlob para;
  Mat_pleine a = Spd4();
  a(1, 2) = 50.;
  // Same non-symmetric solve at two print levels: silent before the change, warning once the level
  // is 3. The matrix is never handed para, so the level reaches it through shared state; the test
  // ends by setting 2 again.
  EXPECT_EQ(kvtest::CaptureCout([&] { a.Resol_syst(V({1, 1, 1, 1})); }), "");
  para.Change_niveau_impression(3);
  const std::string s = kvtest::CaptureCout([&] { a.Resol_syst(V({1, 1, 1, 1})); });
  EXPECT_NE(s.find("\n warning : attention ne fonctionne qu'avec une  matrice  symetrique ! ce qui n'est pas le cas ici !! "
                   "\n on utilise ici le triangle inferieure pour la resolution ! \nMAT_PLEINE::RESOL_SYST (const Vecteur& )\n"
                   "\n affichage des termes non symetriques de la matrice:  (2,1) et  (1,2) = 2 50, "),
            std::string::npos)
      << s;
  para.Change_niveau_impression(2);
}

TEST(Mat_pleineResolution, SymmetriseThenCholeskyRewritesTheMatrix)
{
  Mat_pleine a = Spd4();
  a(1, 2) = 1.;  // (1,2) + (2,1) = 3: the symmetric part has 1.5 there
  a(2, 1) = 2.;
  // Unlike plain Cholesky, this kind averages each pair of opposite terms and stores the result in
  // the matrix itself, so the caller's matrix is changed by the solve: (1 + 2) / 2 = 1.5 on both
  // sides.
  a.Change_Choix_resolution(SYMETRISATION_PUIS_CHOLESKY, RIEN_PRECONDITIONNEMENT);
  Mat_pleine sym = Spd4();
  sym(1, 2) = sym(2, 1) = 1.5;
  const Vecteur x_ref = V({1, 2, -1, 1});
  const Vecteur b = sym.Prod_mat_vec(x_ref);
  ExpectProche(a.Resol_syst(b), x_ref);
  EXPECT_EQ(a(1, 2), 1.5);
  EXPECT_EQ(a(2, 1), 1.5);
}

TEST(Mat_pleineResolution, DirectKindsNeedASquareMatrix)
{
  Mat_pleine a(2, 3, 1.);
  KV_EXPECT_STOP(a.Resol_syst(V({1, 2})), "Erreur : la matrice doit etre carree !\nMAT_PLEINE::RESOL_SYST (const Vecteur& )\n");
  KV_EXPECT_STOP(a.Preparation_resol(), "Mat_pleine::Preparation_resol() \n");
}

// ---------------------------------------------------------------- Cramer

TEST(Mat_pleineResolution, CramerOfOrderThree)
{
  Mat_pleine a = Fait(3, 3, {4, 1, 2, 1, 3, 0, 2, 0, 5});
  ASSERT_EQ(a.Type_resolution(), CRAMER);
  ExpectProche(a.Resol_syst(V({7, 4, 7})), V({1, 1, 1}));
  // The determinant is 4*15 - 1*5 + 2*(-6) = 43, and a unit right-hand side returns the first
  // column of the inverse.
  ExpectProche(a.Resol_syst(V({1, 0, 0})), V({15. / 43, -5. / 43, -6. / 43}), 1e-15);
  // the same vector as right-hand side and solution
  Vecteur b = V({7, 4, 7});
  // With one vector in both roles, every component must be computed from the old right-hand side
  // before any is written back.
  a.Cramer(b, b);
  ExpectProche(b, V({1, 1, 1}));
}

TEST(Mat_pleineResolution, CramerTableForm)
{
  const Mat_pleine a = Fait(2, 2, {2, 1, 3, 4});
  Tableau<Vecteur> b(2);
  b(1) = V({3, 7});
  b(2) = V({1, 0});
  // The result table starts empty, and Cramer has to give it one entry per right-hand side.
  Tableau<Vecteur> x;
  a.Cramer(b, x);
  ASSERT_EQ(x.Taille(), 2);
  ExpectProche(x(1), V({1, 1}));
  ExpectProche(x(2), V({0.8, -0.6}));
  a.Cramer(b, b);
  ExpectProche(b(2), V({0.8, -0.6}));
}

TEST(Mat_pleineResolution, OneRowSolvesByCramerWhateverTheKind)
{
  // With a single row the chosen kind must not matter: 4x = 2 gives 0.5. A coefficient of 1e-17 is
  // not zero, yet it counts as a null determinant and throws.
  for (Enum_type_resolution_matri t : {CHOLESKY, GAUSS, CONJUG_GRAD})
  {
    Mat_pleine a(1, 1, 4.);
    a.Change_Choix_resolution(t, RIEN_PRECONDITIONNEMENT);
    ExpectProche(a.Resol_syst(V({2})), V({0.5}));
    a(1, 1) = 1e-17;
    EXPECT_THROW(a.Resol_syst(V({2})), ErrResolve_system_lineaire);
  }
}

TEST(Mat_pleineResolution, SingularCramerThrowsAndLeavesEverythingUnchanged)
{
  const Mat_pleine a = Fait(2, 2, {1, 2, 2, 4});
  Vecteur b = V({1, 1});
  // The nines are marker values: finding them intact afterwards shows that nothing was written
  // before the exception.
  Vecteur x = V({9, 9});
  const std::string s = kvtest::CaptureCout([&] {
    // The exception is caught inside the captured call so that both its cas value and the text
    // printed before the throw can be checked.
    try
    {
      a.Cramer(b, x);
      ADD_FAILURE() << "no exception";
    }
    catch (ErrResolve_system_lineaire& e)
    {
      EXPECT_EQ(e.cas, 1);
    }
  });
  EXPECT_NE(s.find("\nErreur : le determinant est nulle !\nMat_pleine::Cramer(..  \n"), std::string::npos) << s;
  EXPECT_EQ(x, V({9, 9}));
  EXPECT_EQ(b, V({1, 1}));
}

TEST(Mat_pleineResolution, CramerOrderErrors)
{
  // An empty matrix passes as square and is refused only by the order check in Cramer.
  Mat_pleine z(0, 0, 0.);
  KV_EXPECT_STOP(z.Resol_syst(Vecteur()), "\nErreur : desole, actuellement seule les cas dim = 1 ou 2 ou 3 sont implante !\nvoid Mat_pleine::Cramer(..  \n");
  const Mat_pleine q(4, 4, 1.);
  Vecteur x(4);
  KV_EXPECT_STOP(q.Cramer(x, x), " sont implante !\n");
}

// ---------------------------------------------------------------- inverse and determinant

TEST(Mat_pleineResolution, InverseAgainstHandValues)
{
  const Mat_pleine a = Fait(3, 3, {4, 1, 2, 1, 3, 0, 2, 0, 5});
  const Mat_pleine inv = a.Inverse();
  const Mat_pleine attendu = Fait(3, 3, {15, -5, -6, -5, 16, 2, -6, 2, 11}) * (1. / 43.);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(inv(i, j), attendu(i, j), 1e-15);
  Mat_pleine res(3, 3, 0.);
  a.Inverse(res);
  // Exact equality, with no tolerance: both forms must arrive at identical values.
  EXPECT_EQ(res, inv);
  EXPECT_EQ(Fait(1, 1, {4}).Inverse()(1, 1), 0.25);
  const Mat_pleine d = Fait(2, 2, {2, 1, 3, 4}).Inverse();
  EXPECT_NEAR(d(1, 1), 0.8, 1e-15);
  EXPECT_NEAR(d(1, 2), -0.2, 1e-15);
  EXPECT_NEAR(d(2, 1), -0.6, 1e-15);
  EXPECT_NEAR(d(2, 2), 0.4, 1e-15);
}

TEST(Mat_pleineResolution, InverseIsScaledWhileCramerIsNot)
{
  // The determinant is 1e-18, which Cramer takes as null, although the matrix is perfectly
  // conditioned. Inverse still succeeds, giving 1e9 on the diagonal; the tolerance of 1e-3 is
  // relative 1e-12 there.
  const Mat_pleine a = Fait(2, 2, {1e-9, 0, 0, 1e-9});
  const Mat_pleine inv = a.Inverse();
  EXPECT_NEAR(inv(1, 1), 1e9, 1e-3);
  EXPECT_EQ(inv(1, 2), 0.);
  EXPECT_NEAR(inv(2, 2), 1e9, 1e-3);
  Vecteur x(2);
  EXPECT_THROW(kvtest::CaptureCout([&] { a.Cramer(V({1, 1}), x); }), ErrResolve_system_lineaire);
}

TEST(Mat_pleineResolution, InverseFailures)
{
  struct Cas
  {
    Mat_pleine a;
    const char* message;
  };
  // Two kinds of refusal are told apart: a matrix whose terms are all negligible (1e-20 or 0), and
  // one with ordinary terms but dependent rows, such as 1*4 - 2*2 = 0. A 1 x 1 zero falls under
  // the determinant message.
  const Cas cas[] = {
      {Fait(2, 2, {1e-20, 0, 0, 1e-20}), "\nErreur11 : la matrice est nulle !\n"},
      {Mat_pleine(3, 3, 0.), "\nErreur12 : la matrice est nulle !\n"},
      {Fait(2, 2, {1, 2, 2, 4}), "\nErreur2 : le determinant est nulle !\n"},
      {Fait(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}), "\nErreur3 : le determinant est nulle !\n"},
      {Fait(1, 1, {0}), "\nErreur1 : le determinant est nulle !\n"},
  };
  for (const Cas& c : cas)
  {
    const std::string s = kvtest::CaptureCout([&] {
      try
      {
        c.a.Inverse();
        ADD_FAILURE() << "no exception for " << c.message;
      }
      catch (ErrResolve_system_lineaire& e)
      {
        EXPECT_EQ(e.cas, 1);
      }
    });
    EXPECT_NE(s.find(std::string(c.message) + "Mat_pleine::Inverse()  \n"), std::string::npos) << s;
  }
  Mat_pleine res(2, 2, 0.);
  const std::string s = kvtest::CaptureCout([&] {
    EXPECT_THROW(Fait(2, 2, {1e-20, 0, 0, 1e-20}).Inverse(res), ErrResolve_system_lineaire);
  });
  EXPECT_NE(s.find("\nErreur110 : la matrice est nulle !\n"), std::string::npos) << s;
  Mat_pleine mauvais(3, 2, 0.);
  // A matrix of ones is also singular, but the size of the result is checked first, so the column
  // message is the one expected.
  KV_EXPECT_STOP(Mat_pleine(3, 3, 1.).Inverse(mauvais), "\nErreur : le nombre de colonne est different entre this 3 et res 2!\n");
  KV_EXPECT_STOP(Mat_pleine(2, 3, 1.).Inverse(), "\nErreur : le nombre de ligne est different du nb de colonne !\nMat_pleine::Inverse()  \n");
}

TEST(Mat_pleineResolution, Determinants)
{
  EXPECT_EQ(Fait(1, 1, {-2}).Determinant(), -2.);
  // Small integers are exact in double, so equality is used: 2*4 - 1*3 = 5.
  EXPECT_EQ(Fait(2, 2, {2, 1, 3, 4}).Determinant(), 5.);
  EXPECT_EQ(Fait(3, 3, {4, 1, 2, 1, 3, 0, 2, 0, 5}).Determinant(), 43.);
  EXPECT_NEAR(Fait(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}).Determinant(), 0., 1e-12);
  KV_EXPECT_STOP(Mat_pleine(4, 4, 1.).Determinant(), "Mat_pleine::Determinant()  \n");
}

}  // namespace
