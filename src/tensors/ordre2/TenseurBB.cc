/*
 * Left-hand products forward to the tensor's own operator*, and the basis change goes through full
 * matrices, so one body serves symmetric and non-symmetric storage.
 */
#include "tensors/ordre2/TenseurBB.h"

#include <iostream>

#include "frame/Sortie.h"
#include "Resolin/Mat_pleine.h"

TenseurBB& operator*(double x, const TenseurBB& A) { return A * x; }

CoordonneeB operator*(const CoordonneeH& v, const TenseurBB& A) { return A * v; }

void TenseurBB::ChBase(const Mat_pleine& beta)
{
  // Non-symmetric tensors carry a negative code: -3 gives n = 3.
  const int n = dimension < 0 ? -dimension : dimension;
  if (beta.Nb_ligne() != n || beta.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurBB::ChBase(Mat_pleine& beta)  \n";
    Sortie(1);
  }
  Mat_pleine A(n, n);
  Matrice_composante(A);
  const Mat_pleine R = beta * A * beta.Transpose();
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= n; ++l) Coor(k, l) = R(k, l);
}
