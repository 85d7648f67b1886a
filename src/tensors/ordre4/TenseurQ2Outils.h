#ifndef TENSEURQ2OUTILS_H
#define TENSEURQ2OUTILS_H

// Helpers shared by the 2D and 1D fourth-order tensor classes (included by their .cc
// files only).
//
// 2D minor-symmetric storage: a 3x3 matrix over the index pairs 11, 22, 12, row by row;
// entry [I][J] (from 0) at 3 I + J. General 2D storage: (i,j,k,l) at
// 8(i-1) + 4(j-1) + 2(k-1) + (l-1).

#include "tensors/ordre4/TenseurQOutils.h"

namespace TenseurQ2Outils {

// First and second index of pair number P (from 0): 11, 22, 12.
constexpr int ii3[3] = {1, 2, 1};
constexpr int jj3[3] = {1, 2, 2};
// Position of (i,j,k,l) in the general 2D storage.
inline int Pos16(int i, int j, int k, int l) { return 8 * (i - 1) + 4 * (j - 1) + 2 * (k - 1) + (l - 1); }

// The nine entries of a 2D minor-symmetric product of a and b.
template <class TA, class TB>
inline void Produit9(TenseurQOutils::KindProduit kind, const TA& a, const TB& b, double* t)
{
  for (int I = 0; I < 3; ++I)
    for (int J = 0; J < 3; ++J)
      t[3 * I + J] = TenseurQOutils::Produit(kind, a, b, ii3[I], jj3[I], ii3[J], jj3[J]);
}

// r(I) = T[I][1] b(1,1) + T[I][2] b(2,2) + T[I][3] (b(1,2) + b(2,1)), accumulated from 0;
// r in the storage of the 2D symmetric second-order tensors (11, 22, 12).
template <class TB>
inline void Contraction9(const double* T, const TB& b, double* r)
{
  const double b11 = b(1, 1), b22 = b(2, 2), b12 = b(1, 2) + b(2, 1);
  for (int I = 0; I < 3; ++I) {
    double s = 0.;
    s += T[3 * I] * b11;
    s += T[3 * I + 1] * b22;
    s += T[3 * I + 2] * b12;
    r[I] = s;
  }
}

// r(J) = F(1,1) T[1][J] + F(2,2) T[2][J] + (F(1,2) + F(2,1)) T[3][J], accumulated from 0.
template <class TB>
inline void ProdGauche9(const double* T, const TB& F, double* r)
{
  const double f11 = F(1, 1), f22 = F(2, 2), f12 = F(1, 2) + F(2, 1);
  for (int J = 0; J < 3; ++J) {
    double s = 0.;
    s += f11 * T[J];
    s += f22 * T[3 + J];
    s += f12 * T[6 + J];
    r[J] = s;
  }
}

// R[J][I] = T[I][J] over an n x n matrix.
inline void Transpose(const double* T, double* R, int n)
{
  for (int I = 0; I < n; ++I)
    for (int J = 0; J < n; ++J) R[n * J + I] = T[n * I + J];
}

// Variation in a new basis of the components G'(i,j) = beta(i,m) G(m,n) beta(j,n), when G
// varies as A (A(m,n,k,l): derivative of G(m,n) with respect to a quantity indexed kl) and
// beta as dbeta (dbeta(i,m)(k,l)): for i, j, k, l from 1 to 2 (l fastest),
// R(i,j,k,l) = sum over m, n of dbeta(i,m)(k,l) G(m,n) beta(j,n) + beta(i,m) A(m,n,k,l)
// beta(j,n) + beta(i,m) G(m,n) dbeta(j,n)(k,l), stored with R.Change in that order (so
// each shear pair keeps the value computed with (2,1)).
template <class TR, class MB, class TA, class TD, class TG>
inline void VarNouvelleBase2(TR& R, const MB& beta, const TA& A, const TD& dbeta, const TG& G)
{
  double b[2][2], g[2][2], d[2][2][2][2];
  for (int i = 1; i <= 2; ++i)
    for (int m = 1; m <= 2; ++m) {
      b[i - 1][m - 1] = beta(i, m);
      g[i - 1][m - 1] = G(i, m);
      const auto dim = dbeta(i, m);  // one copy per entry of the table
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) d[i - 1][m - 1][k - 1][l - 1] = dim(k, l);
    }
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k)
        for (int l = 0; l < 2; ++l) {
          double s = 0.;
          for (int m = 0; m < 2; ++m)
            for (int n = 0; n < 2; ++n)
              s += d[i][m][k][l] * g[m][n] * b[j][n] + b[i][m] * A(m + 1, n + 1, k + 1, l + 1) * b[j][n] +
                   b[i][m] * g[m][n] * d[j][n][k][l];
          R.Change(i + 1, j + 1, k + 1, l + 1, s);
        }
}

// Contractions of two general 2D fourth-order component blocks (16 values each), summed
// m outer, n inner:
//   Contraction16:        R(i,j,k,l) = sum A(i,j,m,n) B(n,m,k,l)  (crosswise pairing)
//   Contraction16EnOrdre: R(i,j,k,l) = sum A(i,j,m,n) B(m,n,k,l)
void Contraction16(const double* A, const double* B, double* R);
void Contraction16EnOrdre(const double* A, const double* B, double* R);

// Dimension code 2 or -2 (second order).
inline bool Dim2(int code) { return code == 2 || code == -2; }
// Dimension code 1 or -1 (second order).
inline bool Dim1(int code) { return code == 1 || code == -1; }
// Absolute value of a type code.
inline int AbsCode(int code) { return code < 0 ? -code : code; }

// Product operand of a wrong dimension: the "premier" or "second" text, then `nom`
// without an end of line, then Sortie(sortie).
[[noreturn]] void ProduitNonSymetrique(bool premier, const char* nom, bool accent, int sortie);
// Index other than 1 in a 1D class: "\nErreur : composante i,j,k,l  inexistante !\n",
// then `nom`, then Sortie(1).
[[noreturn]] void ComposanteInexistante1(int i, int j, int k, int l, const char* nom);

}  // namespace TenseurQ2Outils

#endif
