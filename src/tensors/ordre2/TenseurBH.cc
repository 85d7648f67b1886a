/*
 * Left-hand products and basis changes of a mixed tensor, whose two indices transform by separate
 * matrices. Both basis routines copy the components into full matrices, compute the whole result
 * there and only then write it back through Coor, so no component is overwritten while still
 * needed.
 */
#include "tensors/ordre2/TenseurBH.h"

#include <iostream>

#include "frame/Sortie.h"
#include "Resolin/Mat_pleine.h"
#include "tensors/ordre2/TenseurHB.h"

TenseurBH& operator*(double x, const TenseurBH& A) { return A * x; }

// The transpose brings the lower index last, where v contracts with it: component j is the sum
// over i of v^i A_i^j.
CoordonneeH operator*(const CoordonneeH& v, const TenseurBH& A) { return A.Transpose() * v; }

void TenseurBH::ChBase(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  const int n = dimension;
  if (beta.Nb_ligne() != n || beta.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurBH::ChBase(Mat_pleine& beta...  \n";
    Sortie(1);
  }
  if (gamma.Nb_ligne() != n || gamma.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurBH::ChBase(Mat_pleine& beta, Mat_pleine& gamma)  \n";
    Sortie(1);
  }
  Mat_pleine A(n, n);
  Matrice_composante(A);
  const Mat_pleine R = beta * A * gamma.Transpose();
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= n; ++l) Coor(k, l) = R(k, l);
}

void TenseurBH::Var_tenseur_dans_nouvelle_base(const Mat_pleine& beta, TenseurBH& dA, const Mat_pleine& dbeta,
                                               const Mat_pleine& gamma, const Mat_pleine& dgamma) const
{
  const int n = dimension;
  if (beta.Nb_ligne() != n || beta.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurBH::Var_tenseur_dans_nouvelle_base(..  \n";
    Sortie(1);
  }
  if (dbeta.Nb_ligne() != n || dbeta.Nb_colonne() != n) {
    std::cout << "\nErreur : la variation de la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurBH::Var_tenseur_dans_nouvelle_base(..  \n";
    Sortie(1);
  }
  Mat_pleine C(n, n);
  Matrice_composante(C);
  const Mat_pleine gT = gamma.Transpose();
  // Product rule on A' = beta A gamma^T: these are the two terms where a basis matrix varies, and
  // they need C to hold A.
  Mat_pleine R = dbeta * C * gT + beta * C * dgamma.Transpose();
  // C is reused for the old-basis variation, read before dA receives the result; it supplies the
  // third term, beta dA gamma^T.
  dA.Matrice_composante(C);
  R += beta * C * gT;
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= n; ++l) dA.Coor(k, l) = R(k, l);
}
