/*
 * Basis changes of a mixed tensor go through full matrices: the components are read into a
 * Mat_pleine, multiplied there and written back one by one through Coor. The variation follows the
 * same path by the product rule and leaves the tensor itself unchanged.
 */
#include "tensors/ordre2/TenseurHB.h"

#include <iostream>

#include "frame/Sortie.h"
#include "Resolin/Mat_pleine.h"
#include "tensors/ordre2/TenseurBH.h"

TenseurHB& operator*(double x, const TenseurHB& A) { return A * x; }

CoordonneeB operator*(const CoordonneeB& v, const TenseurHB& A) { return A.Transpose() * v; }

void TenseurHB::ChBase(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  const int n = dimension;
  if (beta.Nb_ligne() != n || beta.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurHB::ChBase(Mat_pleine& beta)  \n";
    Sortie(1);
  }
  Mat_pleine A(n, n);
  Matrice_composante(A);
  // The whole product is held in R before the first write to Coor, so no new component enters
  // another's sum.
  const Mat_pleine R = gamma * A * beta.Transpose();
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= n; ++l) Coor(k, l) = R(k, l);
}

void TenseurHB::Var_tenseur_dans_nouvelle_base(const Mat_pleine& beta, TenseurHB& dA, const Mat_pleine& dbeta,
                                               const Mat_pleine& gamma, const Mat_pleine& dgamma) const
{
  const int n = dimension;
  if (beta.Nb_ligne() != n || beta.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurHB::Var_tenseur_dans_nouvelle_base(..  \n";
    Sortie(1);
  }
  if (dbeta.Nb_ligne() != n || dbeta.Nb_colonne() != n) {
    std::cout << "\nErreur : la variation de la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurHB::Var_tenseur_dans_nouvelle_base(..  \n";
    Sortie(1);
  }
  Mat_pleine C(n, n);
  Matrice_composante(C);
  const Mat_pleine bT = beta.Transpose();
  // Product rule on gamma A beta^T: the two terms in A come first, because C is then refilled with
  // dA for the third.
  Mat_pleine R = dgamma * C * bT + gamma * C * dbeta.Transpose();
  dA.Matrice_composante(C);
  R += gamma * C * bT;
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= n; ++l) dA.Coor(k, l) = R(k, l);
}
