/*
 * Checks the exchanges between tensors and full matrices: copying components out and back, and
 * changing basis with a matrix. Small matrices are built from value lists, passed to a tensor, and
 * the components compared with results worked out by hand or by a second route. Matrices of the
 * wrong size must stop the run with a message giving the dimension expected.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

// Fills an n by n matrix row by row. With n = 2 the third value has k = 2 and goes to row 2/2+1 =
// 2, column 2%2+1 = 1. The list must not hold more than n*n values, or the row index leaves the
// matrix.
Mat_pleine MatricePleine(int n, std::initializer_list<double> v)
{
  Mat_pleine m(n, n);
  int k = 0;
  for (double x : v) {
    m(k / n + 1, k % n + 1) = x;
    ++k;
  }
  return m;
}

TEST(MatriceComposante, RoundTripAndResize)
{
  Tenseur3HH A(1., 2., 3., 4., 5., 6.);
  // Deliberately too small: Matrice_composante has to resize it to 3 by 3.
  Mat_pleine m(1, 1);
  A.Matrice_composante(m);
  EXPECT_EQ(m.Nb_ligne(), 3);
  EXPECT_EQ(m(1, 3), 6.);
  EXPECT_EQ(m(3, 1), 6.);
  Tenseur3HH B;
  B.Affectation(m);
  EXPECT_TRUE(A == B);
  Tenseur3BH M(1., 2., 3., 4., 5., 6., 7., 8., 9.);
  Mat_pleine mm(3, 3);
  Tenseur3BH N;
  // The call relies on Matrice_composante returning the filled matrix. Nine different values
  // reveal any exchange of rows and columns.
  N.Affectation(M.Matrice_composante(mm));
  EXPECT_TRUE(M == N);
}

TEST(MatriceComposante, NonSymmetricMatrixIntoASymmetricTensor)
{
  Tenseur2HH A;
  // Off-diagonal terms 2 and 4 are averaged to (2+4)/2 = 3, with a warning on cout and no stop.
  const std::string sortie = kvtest::CaptureCout([&] { A.Affectation(MatricePleine(2, {1., 2., 4., 3.})); });
  EXPECT_EQ(A(1, 2), 3.);
  EXPECT_NE(sortie.find("\n attention la matrice est non symetrique et on veut l'affecter a un tenseur symetrique !"),
            std::string::npos);
  KV_EXPECT_STOP(A.Affectation(Mat_pleine(3, 3)),
                 "\nErreur : la matrice d'affectation: a.Nb_ligne()= 3 a.Nb_colonne()= 3 a une dimension differente du tenseur = 2 !\n");
}

TEST(MatriceComposante, ChangesOfBasis)
{
  Tenseur2HH A(2., 3., 1.);
  Tenseur2HH B(A);
  B.ChBase(MatricePleine(2, {1., 0., 0., 1.}));
  EXPECT_TRUE(A == B);
  B.ChBase(MatricePleine(2, {1., 0., 0., 1.}), true);
  EXPECT_TRUE(A == B);
  // M used through its inverse equals its inverse used directly
  const Mat_pleine M = MatricePleine(2, {2., 1., 0., 1.});
  Tenseur2HH C(A), D(A);
  // M is not orthogonal, so taking its transpose in place of its inverse would give another
  // result. The two routes may round differently, hence the tolerance.
  C.ChBase(M, true);
  D.ChBase(M.Inverse(), false);
  EXPECT_NEAR(C(1, 1), D(1, 1), 1e-14);
  EXPECT_NEAR(C(1, 2), D(1, 2), 1e-14);
  EXPECT_NEAR(C(2, 2), D(2, 2), 1e-14);
  // a quarter turn exchanges 11 and 22 and changes the sign of 12
  Tenseur2BB E(2., 3., 1.);
  E.ChBase(MatricePleine(2, {0., -1., 1., 0.}));
  EXPECT_EQ(E(1, 1), 3.);
  EXPECT_EQ(E(2, 2), 2.);
  EXPECT_EQ(E(1, 2), -1.);
  KV_EXPECT_STOP(E.ChBase(Mat_pleine(3, 3)), "\nErreur : la nouvelle base doit etre de dimension 2 !\nTenseurBB::ChBase(Mat_pleine& beta)  \n");
}

TEST(MatriceComposante, MixedChangesOfBasis)
{
  const Mat_pleine beta = MatricePleine(3, {1., 0., 0., 0., 2., 0., 0., 0., 1.});
  const Mat_pleine gamma = MatricePleine(3, {1., 0., 0., 0., 0.5, 0., 0., 0., 1.});
  Tenseur3BH A(1., 2., 3., 4., 5., 6., 7., 8., 9.);
  // gamma is the inverse of beta, so 22 keeps its value: 2*5*0.5 = 5. The others scale by one
  // factor: 21 gives 2*4 = 8 and 12 gives 2*0.5 = 1.
  A.ChBase(beta, gamma);  // A'_i^j = beta_i^k A_k^l gamma^j_l
  EXPECT_EQ(A(2, 1), 8.);
  EXPECT_EQ(A(1, 2), 1.);
  EXPECT_EQ(A(2, 2), 5.);
  Tenseur3HB B(1., 2., 3., 4., 5., 6., 7., 8., 9.);
  // The roles are exchanged here: the row goes with gamma and the column with beta, so 21 gives
  // 0.5*4 = 2 and 12 gives 2*2 = 4.
  B.ChBase(beta, gamma);  // B'^i_j = gamma^i_k B^k_l beta_j^l
  EXPECT_EQ(B(2, 1), 2.);
  EXPECT_EQ(B(1, 2), 4.);
}

TEST(MatriceComposante, VariationInANewBasis)
{
  Tenseur2HH A(2., 3., 1.);
  Tenseur2HH dA(1., 0., 0.5);
  const Mat_pleine M = MatricePleine(2, {1., 1., 0., 2.});
  // dA is both input and output: it enters as the variation in the old basis and leaves in the new
  // one. With M = (1 1; 0 2), 12 becomes (1.5, 0.5).(0, 2) = 1.
  A.Var_tenseur_dans_nouvelle_base(M, dA, Mat_pleine(2, 2));  // zero variation of M: M dA M^T
  EXPECT_EQ(dA(1, 1), 1. + 2. * 0.5);
  EXPECT_EQ(dA(1, 2), 1.);
  EXPECT_EQ(dA(2, 2), 0.);
  KV_EXPECT_STOP(A.Var_tenseur_dans_nouvelle_base(M, dA, Mat_pleine(3, 3)),
                 "\nErreur : la variation de la nouvelle base doit etre de dimension 2 !\nTenseurHH::Var_tenseur_dans_nouvelle_base(..  \n");
}

}  // namespace
