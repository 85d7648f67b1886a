#ifndef TENSEURQOUTILS_H
#define TENSEURQOUTILS_H

// Helpers shared by the concrete fourth-order tensor classes (included by their .cc
// files only).
//
// 3D minor-symmetric storage: a 6x6 matrix over the index pairs 11, 22, 33, 21, 32, 31,
// row by row; entry [I][J] (from 0) at 6 I + J. General 3D storage: (i,j,k,l) at
// 27(i-1) + 9(j-1) + 3(k-1) + (l-1).

#include <iosfwd>
#include <string>
#include <type_traits>

#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurOutils.h"

namespace TenseurQOutils {

// First and second index of pair number P (from 0).
constexpr int ii6[6] = {1, 2, 3, 2, 3, 3};
constexpr int jj6[6] = {1, 2, 3, 1, 2, 1};
// Pair number (from 0) of (i, j), indices from 1.
constexpr int paire3[3][3] = {{0, 3, 5}, {3, 1, 4}, {5, 4, 2}};
inline int P3(int i, int j) { return paire3[i - 1][j - 1]; }
// Position of (i,j,k,l) in the general 3D storage.
inline int Pos81(int i, int j, int k, int l) { return 27 * (i - 1) + 9 * (j - 1) + 3 * (k - 1) + (l - 1); }
// Dimension code 3 or -3 (second order).
inline bool Dim3(int code) { return code == 3 || code == -3; }

// Component matrix (3x3, row-major, m[3(i-1) + (j-1)] = (i,j)) of a second-order HH or
// BB tensor of code 3 or -3, read by stored position: no virtual call per component.
template <class T>
inline void Matrice3(const T& a, double* m)
{
  static_assert(std::is_base_of<TenseurHH, T>::value || std::is_base_of<TenseurBB, T>::value,
                "symmetric or non-symmetric HH or BB storage only");
  if (a.Dimension() == 3)
    TenseurOutils::LireSym(3, a.t, m);
  else
    TenseurOutils::LireGen(3, a.t, m);
}

// Kinds of tensor products of two second-order tensors a, b (their 3x3 matrices) into
// the entry (i,j,k,l).
enum class KindProduit { normal, croise, croise_croise, barre };
inline double ProduitM(KindProduit kind, const double* a, const double* b, int i, int j, int k, int l)
{
  auto A = [a](int p, int q) { return a[3 * (p - 1) + (q - 1)]; };
  auto B = [b](int p, int q) { return b[3 * (p - 1) + (q - 1)]; };
  switch (kind) {
    case KindProduit::normal: return A(i, j) * B(k, l);
    case KindProduit::croise: return A(i, k) * B(j, l);
    case KindProduit::croise_croise: return A(i, l) * B(j, k);
    default: return 0.25 * (A(i, k) * B(j, l) + A(j, k) * B(i, l) + A(i, l) * B(j, k) + A(j, l) * B(i, k));
  }
}

// The same read through the operands' operator() (any dimension).
template <class TA, class TB>
inline double Produit(KindProduit kind, const TA& a, const TB& b, int i, int j, int k, int l)
{
  switch (kind) {
    case KindProduit::normal: return a(i, j) * b(k, l);
    case KindProduit::croise: return a(i, k) * b(j, l);
    case KindProduit::croise_croise: return a(i, l) * b(j, k);
    default: return 0.25 * (a(i, k) * b(j, l) + a(j, k) * b(i, l) + a(i, l) * b(j, k) + a(j, l) * b(i, k));
  }
}

// The 36 entries of a 3D minor-symmetric product (a, b of code 3 or -3).
template <class TA, class TB>
inline void Produit36(KindProduit kind, const TA& a, const TB& b, double* t)
{
  double ma[9], mb[9];
  Matrice3(a, ma);
  Matrice3(b, mb);
  if (kind == KindProduit::normal) {
    for (int I = 0; I < 6; ++I)
      for (int J = 0; J < 6; ++J)
        t[6 * I + J] = ma[3 * (ii6[I] - 1) + jj6[I] - 1] * mb[3 * (ii6[J] - 1) + jj6[J] - 1];
    return;
  }
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 6; ++J) t[6 * I + J] = ProduitM(kind, ma, mb, ii6[I], jj6[I], ii6[J], jj6[J]);
}

// r(I) = sum over (k,l) of T[I][pair(k,l)] b(k,l) (verticale: b(l,k)), as 6 pair values;
// b is the 3x3 matrix of the operand.
inline void Contraction36M(const double* T, const double* b, bool verticale, double* r)
{
  // the sum of each off-diagonal pair, in the order of the operand's reading
  double paire[6];
  for (int J = 0; J < 3; ++J) paire[J] = b[4 * J];
  for (int J = 3; J < 6; ++J) {
    const double bij = b[3 * (ii6[J] - 1) + jj6[J] - 1], bji = b[3 * (jj6[J] - 1) + ii6[J] - 1];
    paire[J] = verticale ? bji + bij : bij + bji;
  }
  for (int I = 0; I < 6; ++I) {
    double s = 0.;
    for (int J = 0; J < 6; ++J) s += T[6 * I + J] * paire[J];
    r[I] = s;
  }
}
template <class TB>
inline void Contraction36(const double* T, const TB& b, bool verticale, double* r)
{
  double mb[9];
  Matrice3(b, mb);
  Contraction36M(T, mb, verticale, r);
}

// r(J) = sum over (i,j) of b(i,j) T[pair(i,j)][J].
template <class TB>
inline void ProdGauche36(const double* T, const TB& b, double* r)
{
  double m[9];
  Matrice3(b, m);
  double paire[6];
  for (int I = 0; I < 3; ++I) paire[I] = m[4 * I];
  for (int I = 3; I < 6; ++I) paire[I] = m[3 * (ii6[I] - 1) + jj6[I] - 1] + m[3 * (jj6[I] - 1) + ii6[I] - 1];
  for (int J = 0; J < 6; ++J) {
    double s = 0.;
    for (int I = 0; I < 6; ++I) s += paire[I] * T[6 * I + J];
    r[J] = s;
  }
}

// General 3D storage T contracted on its last two indices with the 3x3 matrix m:
// r[pair(i,j)] = sum over k, l of T(i,j,k,l) m(k,l) for i >= j (a symmetric storage).
inline void Contraction81(const double* T, const double* m, double* r)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j <= i; ++j) {
      const double* Tij = T + 27 * i + 9 * j;
      double s = 0.;
      for (int kl = 0; kl < 9; ++kl) s += Tij[kl] * m[kl];
      r[paire3[i][j]] = s;
    }
}

// R = A B over the nine (k,l): each off-diagonal pair counts twice.
inline void Contraction4_36(const double* A, const double* B, double* R)
{
  static constexpr double poids[6] = {1., 1., 1., 2., 2., 2.};
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 6; ++J) {
      double s = 0.;
      for (int P = 0; P < 6; ++P) s += A[6 * I + P] * poids[P] * B[6 * P + J];
      R[6 * I + J] = s;
    }
}

// General 3D storages: R(i,j,k,l) = sum over m, n of A(i,j,m,n) F(m,n,k,l) (A && F);
// croise: R(i,j,k,l) = sum over m, n of A(i,j,m,n) F(n,m,k,l) (the pair of F crossed).
// R must not alias A or F.
inline void Contraction4_81(const double* A, const double* F, double* R, bool croise)
{
  for (int ij = 0; ij < 9; ++ij)
    for (int kl = 0; kl < 9; ++kl) {
      double s = 0.;
      for (int m = 0; m < 3; ++m)
        for (int n = 0; n < 3; ++n) s += A[9 * ij + 3 * m + n] * F[9 * (croise ? 3 * n + m : 3 * m + n) + kl];
      R[9 * ij + kl] = s;
    }
}

// Largest absolute value of t[0..n-1].
inline double MaxiAbsQ(const double* t, int n)
{
  double x = 0.;
  for (int k = 0; k < n; ++k) {
    const double y = t[k] < 0. ? -t[k] : t[k];
    if (y > x) x = y;
  }
  return x;
}

// 1 when the n values are all exactly equal (a NaN compares unequal), else 0.
inline int Egaux(const double* a, const double* b, int n)
{
  int res = 1;
  for (int k = 0; k < n; ++k)
    if (!(a[k] == b[k])) res = 0;
  return res;
}

// Variation of X'(i,j) = sum over m, n of g(i,m) X(m,n) g(j,n) for a pair-symmetric
// fourth-order variation dX (6x6 storage, entry dX(m,n,k,l)) of X and dg[i][m][k][l] of
// g(i,m): R(i,j,k,l) = sum over m, n of dg(i,m,k,l) X(m,n) g(j,n) + g(i,m) dX(m,n,k,l) g(j,n)
// + g(i,m) X(m,n) dg(j,n,k,l), into the 6x6 storage R, each pair taken with its larger
// index first (21, 32, 31).
void VarNouvelleBase36(const double g[3][3], const double dg[3][3][3][3], const double X[3][3],
                       const double* dX, double* R);
// Divisor below ConstMath::trespetit: the report with `fin`, then Sortie(1).
[[noreturn]] void DiviseurTropPetit(double r, const char* fin);
// Product operand of a wrong dimension: "premier" or "second" text then `nom`, Sortie(2).
[[noreturn]] void ProduitNonSymetrique(bool premier, const char* nom, bool accent = true);
// Index outside 1..n: the index report naming `nom`, then Sortie(1).
[[noreturn]] void ErreurIndiceQ(int i, int j, int k, int l, const char* nom);
// " *** erreur, la dimension: " code "n'est pas prise en compte \n " nom
// "::Affectation_trans_dimension(".
std::string TexteTransDimension(int code, const char* nom);
// Reads one word of `entree`; stops the run without a message when it is not `nom`.
void LitEnteteQ(std::istream& entree, const char* nom);
// Writes `nom`, one blank, then the n values at NbdigdoCA() digits, each followed by " ".
void EcritQ(std::ostream& sort, const char* nom, const double* t, int n);
// The n x n table of Affiche_bidim (widths 15 and 4, precision 7); the stream's format
// is restored afterwards. lignesVides: a blank line after each row; otherwise the rows
// follow one another and one line break ends the last.
void AfficheTable(std::ostream& sort, const double* t, int n, bool lignesVides = true);
// Symmetry test of a conversion: true when B(i,j,k,l) = v differs from vji or vlk by more
// than |m| unpeupetit while |m| is not below trespetit.
bool NonSymetriqueQ(double v, double vji, double vlk, double m);
// Warning of a conversion at component (i,j,k,l): the values above print level 5 (with
// "\n tenseur<variance> (ijkl= "), then the warning line naming `ctor` above print level
// `niveau_mini`.
void AvertitNonSymetrique(const char* variance, int i, int j, int k, int l, double v,
                          double vji, double vlk, const char* ctor, int niveau_mini);

}  // namespace TenseurQOutils

#endif
