/*
 * Changes the basis of a tensor through full matrix copies of its components, one matrix acting on
 * both indices.
 */
#include "tensors/ordre2/TenseurHH.h"

#include <iostream>

#include "frame/Sortie.h"
#include "Resolin/Mat_pleine.h"

TenseurHH& operator*(double x, const TenseurHH& A) { return A * x; }

CoordonneeH operator*(const CoordonneeB& v, const TenseurHH& A) { return A * v; }

void TenseurHH::ChBase(const Mat_pleine& gamma, bool inverse)
{
  // Non-symmetric classes carry a negative code: -3 gives n = 3.
  const int n = dimension < 0 ? -dimension : dimension;
  if (gamma.Nb_ligne() != n || gamma.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurHH::ChBase(Mat_pleine& gamma)  \n";
    Sortie(1);
  }
  Mat_pleine A(n, n);
  Matrice_composante(A);
  const Mat_pleine M = inverse ? gamma.Inverse() : gamma;
  const Mat_pleine R = M * A * M.Transpose();
  // In symmetric storage (1,2) and (2,1) share a slot; the later write, (2,1), stays.
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= n; ++l) Coor(k, l) = R(k, l);
}
