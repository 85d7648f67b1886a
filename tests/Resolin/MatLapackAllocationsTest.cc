// The products of MatLapack with vectors and its solves with prepared factors allocate
// nothing once the result has its size: they run at every iteration of the iterative
// driver and at every step of the explicit schemes. Counted by the global operator new
// that this folder's test program replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <string>

#include "Resolin/MatLapack.h"
#include "geometry/Vecteur.h"

#include "NombreAllocations.h"

using kvtest::nb_allocations;

namespace {

// Diagonally dominant matrix of order n in the given storage (band half width 2).
MatLapack Matrice(Enum_matrice type, int n)
{
  MatLapack a = (type == CARREE_LAPACK)                ? MatLapack(n, n, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT)
                : (type == CARREE_SYMETRIQUE_LAPACK)   ? MatLapack(n, n, true, 0., CHOLESKY, RIEN_PRECONDITIONNEMENT)
                : (type == BANDE_SYMETRIQUE_LAPACK)    ? MatLapack(type, 3, n, false, 0., CHOLESKY, RIEN_PRECONDITIONNEMENT)
                                                       : MatLapack(type, 5, n, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  for (int i = 1; i <= n; ++i)
  {
    a(i, i) = 6.;
    for (int j = i + 1; j <= i + 2 && j <= n; ++j) a(i, j) = a(j, i) = -1.;
  }
  return a;
}

TEST(MatLapackAllocations, NoneInProductsAndPreparedSolves)
{
  const int n = 30;
  for (Enum_matrice type : {CARREE_LAPACK, CARREE_SYMETRIQUE_LAPACK, BANDE_SYMETRIQUE_LAPACK, BANDE_NON_SYMETRIQUE_LAPACK})
  {
    MatLapack a = Matrice(type, n);
    Vecteur x(n, 1.), y(n), z(n), b(n, 2.);
    const long avant = nb_allocations;
    if (type != CARREE_SYMETRIQUE_LAPACK) a.Prod_mat_vec(x, y);
    a.Prod_vec_mat(x, z);
    EXPECT_EQ(nb_allocations, avant) << Nom_matrice(type);
    a.Preparation_resol();
    const MatLapack& f = a;
    const long avant_solve = nb_allocations;
    f.Simple_Resol_systID(b);
    f.Simple_Resol_systID_2(x, y);
    EXPECT_EQ(nb_allocations, avant_solve) << Nom_matrice(type);
    const long avant_nouveau = nb_allocations;  // the count does see a new result vector
    const Vecteur w = a.Prod_vec_mat(x);
    EXPECT_GT(nb_allocations, avant_nouveau);
  }
}

}  // namespace
