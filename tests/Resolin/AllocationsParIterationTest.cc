// The iterative methods allocate nothing per iteration: a solve of k iterations makes as
// many heap allocations as one of 2k. Counted by the global operator new that this
// folder's test program replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "KvTestSupport.h"
#include "Resolin/ICPreconditioner_double.h"
#include "Resolin/Mat_pleine.h"
#include "Resolin/sparse/CompCol_Mat_double.h"
#include "geometry/Vecteur.h"

#include "NombreAllocations.h"

using kvtest::nb_allocations;

namespace {

// Non-symmetric, diagonally dominant 40 x 40 matrix: every method runs its full budget
// toward a tolerance it cannot meet, without a breakdown.
Mat_pleine Matrice()
{
  const int n = 40;
  Mat_pleine a(n, n, 0.);
  for (int i = 1; i <= n; ++i)
  {
    a(i, i) = 5.;
    if (i > 1) a(i, i - 1) = -1.3;
    if (i < n) a(i, i + 1) = -0.7;
    if (i + 5 <= n) a(i, i + 5) = -0.4;
  }
  return a;
}

// Allocations of a driver solve of exactly k iterations (a tolerance never met).
long Allocations(const Mat_abstraite& a, int k)
{
  const int n = a.Nb_ligne();
  Vecteur b(n), x(n);
  for (int i = 1; i <= n; ++i) b(i) = 1. + 0.1 * (i % 5);
  long avant = 0, apres = 0;
  kvtest::CaptureCout([&] {  // the driver reports the spent budget
    avant = nb_allocations;
    a.Resolution_syst(b, x, 1e-300, k, 4);
    apres = nb_allocations;
  });
  return apres - avant;
}

TEST(AllocationsParIteration, NoneInAnyIterativeMethod)
{
  const Enum_type_resolution_matri methodes[] = {BI_CONJUG,  BI_CONJUG_STAB,     CONJUG_GRAD,         CONJUG_GRAD_SQUARE,
                                                  CHEBYSHEV, GENE_MINI_RESIDUAL, ITERATION_RICHARSON, QUASI_MINI_RESIDUAL};
  Mat_pleine a = Matrice();
  for (Enum_type_resolution_matri m : methodes)
  {
    a.Change_Choix_resolution(m, DIAGONAL);
    const long a5 = Allocations(a, 5), a10 = Allocations(a, 10);
    EXPECT_GT(a5, 0) << Nom_resolution(m);  // the count sees the work vectors of the solve
    EXPECT_EQ(a10, a5) << Nom_resolution(m);
  }
}

TEST(AllocationsParIteration, NoneInTheIncompleteCholeskySolve)
{
  // tridiagonal 4, -1 by compressed columns
  const int n = 6;
  double val[3 * n];
  int ligne[3 * n], colonne[n + 1];
  int k = 0;
  for (int j = 0; j < n; ++j)
  {
    colonne[j] = k;
    for (int i = j - 1; i <= j + 1; ++i)
      if (i >= 0 && i < n)
      {
        val[k] = (i == j) ? 4. : -1.;
        ligne[k++] = i;
      }
  }
  colonne[n] = k;
  const CompCol_Mat_double A(n, n, k, val, ligne, colonne);
  const ICPreconditioner_double M(A);
  MV_Vector<double> x(n, 1.), y(n);
  const long avant = nb_allocations;
  M.solve(x, y);
  M.trans_solve(x, y);
  EXPECT_EQ(nb_allocations, avant);
  EXPECT_EQ(y, M.solve(x));
}

}  // namespace
