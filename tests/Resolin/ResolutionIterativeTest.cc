/*
 * Runs the iterative solvers on small systems whose solution is known, first through the matrix
 * driver and later by calling the methods directly. A parameterised test crosses methods,
 * preconditioners and matrix kinds; the others take one behaviour of the driver each, such as
 * return codes, printing, breakdowns, restart lengths or interruption. A driver test sets the pair
 * of method and preconditioner with Change_Choix_resolution before it solves, then reads the code
 * from the call or from Code_retour_resolution. The print level and a recorded signal are shared
 * by the whole program, so a test that changes one must leave it as the next expects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <limits>
#include <memory>
#include <string>

#include "KvTestSupport.h"
#include "MatCreuseEssai.h"
#include "Resolin/DiagPreconditioner_double.h"
#include "Resolin/Mat_pleine.h"
#include "Resolin/iml/BiCG.h"
#include "Resolin/iml/BiCGSTAB.h"
#include "Resolin/iml/CG.h"
#include "Resolin/iml/CGS.h"
#include "Resolin/iml/CHEBY.h"
#include "Resolin/iml/GMRES.h"
#include "Resolin/iml/IR.h"
#include "Resolin/iml/QMR.h"
#include "Resolin/sparse/MV_ColMat.h"
#include "frame/Handler_signal.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

namespace {

// 6 unknowns on a 3 x 2 grid, five-point coupling: incomplete factorisations of this
// pattern drop fill-in, so ICP and ILU are not exact here.
// asym = 0: symmetric positive definite; asym != 0: a convection-like non-symmetric part.
Mat_pleine Grille(double asym)
{
  // Unknowns 1 2 3 form one line of the grid and 4 5 6 the other. With asym = 0.3 a link gives
  // -0.7 one way and -1.3 the other. The off-diagonal magnitudes of a row add up to at most 3.3,
  // below the 4.5 of the diagonal, so the matrix is strictly diagonally dominant and even the
  // plain Richardson iteration converges with the diagonal preconditioner.
  Mat_pleine a(6, 6, 0.);
  for (int k = 1; k <= 6; ++k) a(k, k) = 4.5;
  auto lien = [&](int p, int q) {
    a(p, q) = -1. + asym;
    a(q, p) = -1. - asym;
  };
  lien(1, 2);
  lien(2, 3);
  lien(4, 5);
  lien(5, 6);
  lien(1, 4);
  lien(2, 5);
  lien(3, 6);
  return a;
}

Vecteur Solution()
{
  // The values run from -1.5 to 3.5 by steps of 1: no zero, both signs, and no symmetry that could
  // hide two swapped unknowns.
  Vecteur x(6);
  for (int i = 1; i <= 6; ++i) x(i) = i - 2.5;
  return x;
}

// One line of the table below; symetrique selects the matrix, Grille(0.) or Grille(0.3), and is
// not passed to the solver.
struct CasIteratif
{
  Enum_type_resolution_matri methode;
  Enum_preconditionnement precond;
  bool symetrique;
};

// GoogleTest wants parameter names that are unique and made of letters, digits and underscores, so
// all three fields go into the name.
std::string Nom(const CasIteratif& c)
{
  return Nom_resolution(c.methode) + "_" + Nom_preconditionnement(c.precond) + (c.symetrique ? "_spd" : "_nonsym");
}

// Has no members of its own: it gives TEST_P a fixture whose GetParam returns a CasIteratif.
class MethodesIteratives : public ::testing::TestWithParam<CasIteratif>
{
};

TEST_P(MethodesIteratives, SolvesToTheRequestedTolerance)
{
  const CasIteratif c = GetParam();
  const Mat_pleine dense = Grille(c.symetrique ? 0. : 0.3);
  // the diagonal preconditioner works on any storage: try it on the dense one; the
  // incomplete factorisations need the compressed columns
  std::unique_ptr<Mat_abstraite> a;
  if (c.precond == DIAGONAL)
    a.reset(new Mat_pleine(dense));
  else
    a.reset(new MatCreuseEssai(dense));
  a->Change_Choix_resolution(c.methode, c.precond);
  const Vecteur x_ref = Solution();
  // The right-hand side is built from the chosen solution with the dense matrix, so it does not
  // depend on the sparse product under test.
  const Vecteur b = dense.Prod_mat_vec(x_ref);
  const double tol = 1e-10;
  Vecteur x;
  // The restart length 4 is below the 6 unknowns, so GMRES cannot rely on one full cycle. x starts
  // empty and takes its size from the result.
  const std::string sortie = kvtest::CaptureCout([&] { x = a->Resol_syst(b, tol, 200, 4); });
  EXPECT_EQ(a->Code_retour_resolution(), 0) << sortie;
  // The residual is computed again from the dense matrix, so the convergence claimed by the solver
  // is not taken on its word.
  const Vecteur r = b - dense.Prod_mat_vec(x);
  // GMRES measures the preconditioned residual: allow its ratio to the true one
  EXPECT_LE(r.Norme() / b.Norme(), (c.methode == GENE_MINI_RESIDUAL) ? 20 * tol : tol);
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(x(i), x_ref(i), 1e-8);
  EXPECT_EQ(sortie.find("flag"), std::string::npos) << "a converged solve prints nothing at level 2: " << sortie;
}

// 8 methods by 3 preconditioners by 2 matrices make 48 combinations; the conjugate gradient drops
// its 3 non-symmetric ones, which leaves 45.
std::vector<CasIteratif> Table()
{
  std::vector<CasIteratif> t;
  const Enum_type_resolution_matri methodes[] = {BI_CONJUG,  BI_CONJUG_STAB,     CONJUG_GRAD,         CONJUG_GRAD_SQUARE,
                                                  CHEBYSHEV, GENE_MINI_RESIDUAL, ITERATION_RICHARSON, QUASI_MINI_RESIDUAL};
  for (Enum_type_resolution_matri m : methodes)
    for (Enum_preconditionnement p : {DIAGONAL, ICP, ILU})
      for (bool spd : {true, false})
      {
        // the conjugate gradient is a method for symmetric positive definite systems
        if (m == CONJUG_GRAD && !spd) continue;
        t.push_back({m, p, spd});
      }
  return t;
}

INSTANTIATE_TEST_SUITE_P(Table, MethodesIteratives, ::testing::ValuesIn(Table()),
                         [](const ::testing::TestParamInfo<CasIteratif>& i) { return Nom(i.param); });

// ---------------------------------------------------------------- driver

TEST(ResolutionIterative, NoPreconditionerStopsTheRun)
{
  Mat_pleine a = Grille(0.);
  a.Change_Choix_resolution(CONJUG_GRAD, RIEN_PRECONDITIONNEMENT);
  KV_EXPECT_STOP(a.Resol_syst(Solution()),
                 "\nErreur : valeur incorrecte du type  de preconditionnement !\n = RIEN_PRECONDITIONNEMENT \n Mat_abstraite::Resolution_syst (... ) \n");
}

TEST(ResolutionIterative, ADirectKindReachingTheDriverStops)
{
  MatCreuseEssai a(Grille(0.));
  // Nothing is refused when the choice is made: GAUSS is rejected at the solve, once the driver
  // looks for an iterative method of that kind.
  a.Change_Choix_resolution(GAUSS, DIAGONAL);
  KV_EXPECT_STOP(a.Resol_syst(Solution()), "\nErreur : valeur incorrecte du type  de résolution !\n = GAUSS \n");
}

TEST(ResolutionIterative, ABudgetSpentReturnsItsCodeAndSaysSo)
{
  // Two iterations cannot reach 1e-14 on this grid, so each method ends with code 1. The code
  // starts at -1 to show that the call has set it.
  for (Enum_type_resolution_matri m : {CONJUG_GRAD, BI_CONJUG_STAB, GENE_MINI_RESIDUAL, ITERATION_RICHARSON})
  {
    Mat_pleine a = Grille(0.);
    a.Change_Choix_resolution(m, DIAGONAL);
    const Vecteur b = a.Prod_mat_vec(Solution());
    Vecteur x(6);
    int code = -1;
    const std::string s = kvtest::CaptureCout([&] { code = a.Resolution_syst(b, x, 1e-14, 2, 32); });
    EXPECT_EQ(code, 1) << Nom_resolution(m);
    EXPECT_EQ(a.Code_retour_resolution(), 1);
    EXPECT_NE(s.find(" flag = 1\n"), std::string::npos) << s;
    // the solve family keeps the code for the caller, and a later success clears it
    kvtest::CaptureCout([&] { a.Resol_syst(b, 1e-14, 2, 32); });
    EXPECT_EQ(a.Code_retour_resolution(), 1);
    // Same system with room to converge: the stored code has to go from 1 back to 0, or a caller
    // that reads it after a good solve would see the old failure.
    kvtest::CaptureCout([&] { a.Resol_syst(b, 1e-10, 500, 32); });
    EXPECT_EQ(a.Code_retour_resolution(), 0) << Nom_resolution(m);
  }
}

TEST(ResolutionIterative, APreconditionerThatBreaksDownIsToldAndNothingIsSolved)
{
  ParaGlob para;
  // symmetric and indefinite: its incomplete Cholesky factor does not exist
  Mat_pleine d = Grille(0.);
  // The leading 2 x 2 minor is 4.5^2 - 5^2 = -4.75, so the second pivot, 4.5 - 25 / 4.5, is about
  // -1.06 and the factorisation fails.
  d(1, 2) = d(2, 1) = -5.;
  MatCreuseEssai a(d);
  a.Change_Choix_resolution(CONJUG_GRAD, ICP);
  const Vecteur b = a.Prod_mat_vec(Solution());
  for (int niveau : {0, 1})
  {
    para.Change_niveau_impression(niveau);
    // The value 7 is neither the solution nor a usual starting guess, so any write to x would be
    // seen.
    Vecteur x(6, 7.);
    int code = -1;
    const std::string s = kvtest::CaptureCout([&] { code = a.Resolution_syst(b, x, 1e-10, 100, 32); });
    // The code is the same at both print levels: the level decides what is printed, not what the
    // caller gets back.
    EXPECT_EQ(code, Mat_abstraite::code_echec_preconditionneur);
    EXPECT_EQ(a.Code_retour_resolution(), Mat_abstraite::code_echec_preconditionneur);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(x(i), 7.) << i;  // left as it came
    if (niveau == 0)
    {
      EXPECT_EQ(s, "");
    }
    else
    {
      EXPECT_NE(s.find("\n *** preconditionnement ICP impossible : pivot nul, negatif ou non fini dans la "
                       "factorisation incomplete, pas de resolution iterative"), std::string::npos) << s;
      EXPECT_EQ(s.find("flag"), std::string::npos) << s;
    }
    // the form with several right-hand sides
    Tableau<Vecteur> bb(2, b), xx(2, Vecteur(6, 7.));
    kvtest::CaptureCout([&] { code = a.Resolution_syst(bb, xx, 1e-10, 100, 32); });
    EXPECT_EQ(code, Mat_abstraite::code_echec_preconditionneur);
  }
  // para is not passed to the solver, yet its level governs what the solver prints. It is put back
  // to 2, the level at which the table test expects a converged solve to be silent.
  para.Change_niveau_impression(2);
  // the same matrix with the diagonal preconditioner, which cannot break down, is solved
  a.Change_Choix_resolution(GENE_MINI_RESIDUAL, DIAGONAL);
  Vecteur x(6);
  int code = -1;
  // GMRES does not need a positive definite matrix, which the conjugate gradient does, and with 6
  // unknowns a length of 32 leaves no restart.
  kvtest::CaptureCout([&] { code = a.Resolution_syst(b, x, 1e-12, 200, 32); });
  EXPECT_EQ(code, 0);
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(x(i), Solution()(i), 1e-9) << i;
}

TEST(ResolutionIterative, GmresStoppedInsideACycleKeepsAFiniteBetterIterate)
{
  // budget of 2 steps, restart length 32: the update uses the 2 steps made, not 32
  Mat_pleine a = Grille(0.3);
  a.Change_Choix_resolution(GENE_MINI_RESIDUAL, DIAGONAL);
  const Vecteur b = a.Prod_mat_vec(Solution());
  Vecteur x(6);
  int code = -1;
  kvtest::CaptureCout([&] { code = a.Resolution_syst(b, x, 1e-14, 2, 32); });
  EXPECT_EQ(code, 1);
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(std::isfinite(x(i))) << i;
  // x starts at zero, where the residual is b itself, so a norm below half that of b shows that
  // the two steps made were really applied.
  EXPECT_LT((b - a.Prod_mat_vec(x)).Norme(), 0.5 * b.Norme());
}

TEST(ResolutionIterative, GmresWithRestartOneOrFull)
{
  // 1 restarts after each step, 6 is the size of the system and 32 lies beyond it; all three have
  // to reach the same solution.
  for (int m : {1, 6, 32})
  {
    MatCreuseEssai a(Grille(0.3));
    a.Change_Choix_resolution(GENE_MINI_RESIDUAL, ILU);
    const Vecteur b = a.Prod_mat_vec(Solution());
    Vecteur x(6);
    int code = -1;
    kvtest::CaptureCout([&] { code = a.Resolution_syst(b, x, 1e-10, 300, m); });
    EXPECT_EQ(code, 0) << m;
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(x(i), Solution()(i), 1e-8) << m;
  }
}

TEST(ResolutionIterative, ReportsFollowThePrintLevel)
{
  ParaGlob para;
  Mat_pleine a = Grille(0.);
  const Vecteur b = a.Prod_mat_vec(Solution());
  // maxit chooses the outcome: 2 iterations are too few and end in failure, 200 are enough to
  // converge. flag is for the line with the return code, and details for the other messages, which
  // go together.
  struct Cas
  {
    int niveau, maxit;
    bool flag, details;
  };
  // a failure is told from level 1 on, a success only above level 2
  const Cas cas[] = {{0, 2, false, false}, {1, 2, true, false}, {2, 200, false, false}, {3, 200, true, true}};
  for (const Cas& c : cas)
  {
    para.Change_niveau_impression(c.niveau);
    a.Change_Choix_resolution(CHEBYSHEV, DIAGONAL);
    Vecteur x(6);
    const std::string s = kvtest::CaptureCout([&] { a.Resolution_syst(b, x, 1e-10, c.maxit, 32); });
    // Both sides are booleans, so a message that is missing and one that should not be there fail
    // alike.
    EXPECT_EQ(s.find("CHEBY flag = ") != std::string::npos, c.flag) << c.niveau << ": " << s;
    EXPECT_EQ(s.find("\n Resolution  ") != std::string::npos, c.details) << s;
    EXPECT_EQ(s.find("iterations performed: ") != std::string::npos, c.details) << s;
    EXPECT_EQ(s.find("tolerance achieved  : ") != std::string::npos, c.details) << s;
    EXPECT_EQ(s.find("\n attention utilisation de bornes bidon pour le rayon spectrale dans les itération de chebyshev "
                     "(résolution de système matricielle)") != std::string::npos,
              c.details)
        << s;
  }
  para.Change_niveau_impression(2);
}

TEST(ResolutionIterative, GmresRefusesARestartLengthBelowOne)
{
  Mat_pleine a = Grille(0.);
  a.Change_Choix_resolution(GENE_MINI_RESIDUAL, DIAGONAL);
  // The length is checked at the solve, with a stop, so neither 0 nor a negative value is used to
  // size the Hessenberg matrix.
  for (int m : {0, -3})
    KV_EXPECT_STOP(a.Resol_syst(Solution(), 1e-8, 50, m), "la longueur de redemarrage de GMRES doit etre au moins 1");
}

TEST(ResolutionIterative, BreakdownsReturnTheirCodes)
{
  // A = diag(1, -1), b = (1, 1), x0 = 0 with the diagonal preconditioner: BiCG meets
  // rho = r^T M^-1 r = 0 at once (code 2), QMR meets epsilon = 0 (code 6)
  Mat_pleine a(2, 2, 0.);
  // With the diagonal (1, -1) as preconditioner, r = (1, 1) becomes (1, -1), and the product of
  // the two is 1 - 1 = 0. BiCG would have to divide by this value at its next step.
  a(1, 1) = 1.;
  a(2, 2) = -1.;
  const Vecteur b(2, 1.);
  struct Cas
  {
    Enum_type_resolution_matri methode;
    int code;
  };
  for (const Cas& c : {Cas{BI_CONJUG, 2}, Cas{QUASI_MINI_RESIDUAL, 6}})
  {
    a.Change_Choix_resolution(c.methode, DIAGONAL);
    Vecteur x(2);
    int code = -1;
    const std::string s = kvtest::CaptureCout([&] { code = a.Resolution_syst(b, x, 1e-10, 50, 32); });
    EXPECT_EQ(code, c.code) << Nom_resolution(c.methode);
    EXPECT_EQ(a.Code_retour_resolution(), c.code);
    EXPECT_NE(s.find(" flag = " + std::to_string(c.code) + "\n"), std::string::npos) << s;
  }
}

TEST(ResolutionIterative, NoBudgetGivesTheResidualOfTheFirstGuess)
{
  const Mat_pleine a = Grille(0.3);
  const DiagPreconditioner_double M(a);
  MV_Vector<double> b(6);
  for (int i = 0; i < 6; ++i) b(i) = 1. + i;
  const double r0 = 1.;  // x0 = 0: the relative residual of the first guess is 1
  for (int methode = 0; methode < 8; ++methode)
  {
    // max_iter and tol are both input and output: on return they hold the iterations made and the
    // residual reached. They are set again for each method, or the second would start with a
    // tolerance of 1.
    MV_Vector<double> x(6);
    int max_iter = 0;
    double tol = 1e-10;
    int code = -1;
    switch (methode)
    {
      case 0: code = CG(a, x, b, M, max_iter, tol); break;
      case 1: code = BiCG(a, x, b, M, max_iter, tol); break;
      case 2: code = BiCGSTAB(a, x, b, M, max_iter, tol); break;
      case 3: code = CGS(a, x, b, M, max_iter, tol); break;
      case 4: code = CHEBY(a, x, b, M, max_iter, tol, 0.01, 3.0); break;
      case 5:
      {
        // A restart length of 4 needs a Hessenberg matrix of m + 1 = 5 rows and m = 4 columns.
        MV_ColMat<double> H(5, 4, 0.);
        int m = 4;
        code = GMRES(a, x, b, M, H, m, max_iter, tol);
        break;
      }
      case 6: code = IR(a, x, b, M, max_iter, tol); break;
      // QMR takes two preconditioners, and the diagonal M serves as both.
      default: code = QMR(a, x, b, M, M, max_iter, tol);
    }
    EXPECT_EQ(code, 1) << methode;
    EXPECT_EQ(max_iter, 0) << methode;
    EXPECT_DOUBLE_EQ(tol, r0) << methode;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(x(i), 0.);
  }
}

TEST(ResolutionIterative, ZeroRightHandSideReturnsAtOnce)
{
  const Enum_type_resolution_matri methodes[] = {BI_CONJUG,  BI_CONJUG_STAB,     CONJUG_GRAD,         CONJUG_GRAD_SQUARE,
                                                  CHEBYSHEV, GENE_MINI_RESIDUAL, ITERATION_RICHARSON, QUASI_MINI_RESIDUAL};
  for (Enum_type_resolution_matri m : methodes)
  {
    Mat_pleine a = Grille(0.3);
    a.Change_Choix_resolution(m, DIAGONAL);
    Vecteur x(6);
    // The residual is relative to the norm of b, which is 0 here, so this case needs care. With a
    // zero guess the answer is already exact: code 0 even with a budget of 0, where a nonzero b
    // gave 1 in the previous test.
    EXPECT_EQ(a.Resolution_syst(Vecteur(6), x, 1e-10, 0, 32), 0) << Nom_resolution(m);
    EXPECT_EQ(x, Vecteur(6));
  }
}

TEST(ResolutionIterative, TheSecondFormSolvesFromTheCallersGuess)
{
  Mat_pleine a = Grille(0.);
  a.Change_Choix_resolution(CONJUG_GRAD, DIAGONAL);
  const Vecteur b = a.Prod_mat_vec(Solution());
  Vecteur x = Solution();  // already the solution: no iteration, and b untouched
  const Vecteur b0 = b;
  // The first guess is tested before any iteration, so a budget of 0 still gives code 0 when x
  // already solves the system.
  EXPECT_EQ(a.Resolution_syst(b, x, 1e-10, 0, 32), 0);
  a.Resol_systID_2(b, x, 1e-10, 0);
  EXPECT_EQ(x, Solution());
  EXPECT_EQ(b, b0);
}

TEST(ResolutionIterative, SeveralRightHandSidesWithOnePreconditioner)
{
  MatCreuseEssai a(Grille(0.3));
  a.Change_Choix_resolution(GENE_MINI_RESIDUAL, ILU);
  Tableau<Vecteur> b(2);
  b(1) = a.Prod_mat_vec(Solution());
  b(2) = a.Prod_mat_vec(Solution() * 2.);
  Tableau<Vecteur> x;
  const std::string s = kvtest::CaptureCout([&] { x = a.Resol_syst(b, 1e-12, 100, 32); });
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(x(2)(i), 2 * Solution()(i), 1e-9);
  // the multiple form always tells the GMRES code, once per right-hand side
  EXPECT_NE(s.find("GMRES flag = 0\n"), s.rfind("GMRES flag = 0\n")) << s;
  // This form works in place: each right-hand side is replaced by its solution, which is why b(1)
  // is compared with Solution().
  a.Resol_systID(b, 1e-12, 100, 32);
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(b(1)(i), Solution()(i), 1e-9);
}

// A recorded SIGINT stops every method at its first iteration, through the requested
// stop of the run, the first guess untouched; the signal is then taken, and the same
// solve runs to its end. Without a signal the results are those of the table above.
TEST(ResolutionIterative, ARecordedInterruptStopsTheSolveAtItsFirstIteration)
{
  const Enum_type_resolution_matri methodes[] = {BI_CONJUG,  BI_CONJUG_STAB,     CONJUG_GRAD,         CONJUG_GRAD_SQUARE,
                                                  CHEBYSHEV, GENE_MINI_RESIDUAL, ITERATION_RICHARSON, QUASI_MINI_RESIDUAL};
  for (Enum_type_resolution_matri m : methodes)
  {
    SCOPED_TRACE(Nom_resolution(m));
    // The conjugate gradient gets the symmetric grid because the second solve has to converge.
    Mat_pleine a = Grille(m == CONJUG_GRAD ? 0. : 0.3);
    a.Change_Choix_resolution(m, DIAGONAL);
    const Vecteur b = a.Prod_mat_vec(Solution());
    Vecteur x(6);
    // The handler is called directly: this records the interrupt without raising a real signal in
    // the test process. It is done again for each method since the stop uses it up.
    Handler_signal(SIGINT);
    bool arrete = false;
    const std::string s = kvtest::CaptureCout([&] {
      // The exception is caught inside the captured function, so the capture ends normally and the
      // text printed before the stop can be checked.
      try
      {
        a.Resolution_syst(b, x, 1e-10, 200, 4);
      }
      catch (ErrSortieFinale&)
      {
        arrete = true;
      }
    });
    EXPECT_TRUE(arrete) << s;
    EXPECT_NE(s.find("fin du programme demande"), std::string::npos) << s;
    // A signal still pending would stop the second solve as well. x is still zero at that point,
    // so the solve that follows starts from the same guess.
    EXPECT_FALSE(Signal_en_attente());
    EXPECT_EQ(x, Vecteur(6));
    kvtest::CaptureCout([&] { EXPECT_EQ(a.Resolution_syst(b, x, 1e-10, 200, 4), 0); });
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(x(i), Solution()(i), 1e-8);
  }
}

// A restart length beyond the size of the system is that size: no Hessenberg matrix
// sized from a huge length (2^31 - 1 + 1 would overflow).
TEST(ResolutionIterative, GmresRestartLengthBeyondTheSystemSize)
{
  Mat_pleine a = Grille(0.3);
  a.Change_Choix_resolution(GENE_MINI_RESIDUAL, DIAGONAL);
  const Vecteur b = a.Prod_mat_vec(Solution());
  Vecteur x6(6), xg(6);
  kvtest::CaptureCout([&] {
    EXPECT_EQ(a.Resolution_syst(b, x6, 1e-12, 300, 6), 0);
    EXPECT_EQ(a.Resolution_syst(b, xg, 1e-12, 300, std::numeric_limits<int>::max()), 0);
  });
  // Exact equality is meant: once the huge length is cut down to 6, both runs do the same
  // operations in the same order and agree to the last bit.
  EXPECT_EQ(xg, x6);
}

TEST(ResolutionIterative, KitProductsLeaveTheirArgumentAndOwnTheResult)
{
  const Mat_pleine a = Grille(0.3);
  MV_Vector<double> x(6);
  for (int i = 0; i < 6; ++i) x(i) = i + 1.;
  const MV_Vector<double> x0 = x;
  const MV_Vector<double> y = a * x;
  const MV_Vector<double> z = a.trans_mult(x);
  EXPECT_EQ(x, x0);
  // ref() tells whether a vector only points at storage held elsewhere; a result that did so could
  // change or dangle once that storage goes.
  EXPECT_FALSE(y.ref());
  EXPECT_FALSE(z.ref());
  // v holds the same values as x, 1 to 6, counted from 1 instead of 0. The transposed product is
  // compared with Prod_vec_mat because A^T x and x^T A have the same entries.
  Vecteur v(6);
  for (int i = 1; i <= 6; ++i) v(i) = i;
  const Vecteur ay = a.Prod_mat_vec(v), az = a.Prod_vec_mat(v);
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_DOUBLE_EQ(y(i), ay(i + 1));
    EXPECT_DOUBLE_EQ(z(i), az(i + 1));
  }
}

}  // namespace
