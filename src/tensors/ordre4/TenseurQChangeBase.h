#ifndef TENSEURQCHANGEBASE_H
#define TENSEURQCHANGEBASE_H

// Change of basis of the minor-symmetric fourth-order tensors of dimensions 1 to 3
// (included by their .cc files only). The result A is written in place (it is not a
// temporary) and returned; a refused A is left as it was.
//   produit44: A(i,j,k,l) = Nous(m,n,p,q) gi(i)_m gi(j)_n gi(k)_p gi(l)_q
//   produit55: A(i,j,k,l) = Nous(m,n,p,q) gi(m)_i gi(n)_j gi(p)_k gi(q)_l
// Both need A and Nous of code 33; otherwise the report, then Sortie(1). The 2D and 1D
// forms follow the 3D ones below.

#include <iostream>

#include "frame/Sortie.h"
#include "geometry/Sqr.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQOutils.h"

namespace TenseurQChangeBase {

inline void Dimension3(const char* nom)
{
  std::cout << "\n erreur la methode n'est valide que pour la dimension 3"
            << "\n ici pour des tenseurs Tenseur3HHHH ou Tenseur3BBBB" << nom;
  Sortie(1);
}

// c[a][m] = component m of vector a (transposee: c[m][a]).
template <class Base>
inline void Composantes(const Base& gi, bool transposee, double c[3][3])
{
  for (int a = 1; a <= 3; ++a)
    for (int m = 1; m <= 3; ++m) {
      const double v = gi(a)(m);
      if (transposee) c[m - 1][a - 1] = v; else c[a - 1][m - 1] = v;
    }
}

// A[I][J] = sum of Nous(m,n,p,q) c[i][m] c[j][n] c[k][p] c[l][q].
inline void Produit3(const double* nous, const double c[3][3], double* a)
{
  using namespace TenseurQOutils;
  // h[I][m n] = sum over p, q of Nous(m,n,p,q) c[k][p] c[l][q], with (k,l) the pair J
  double h[9][6];
  for (int m = 0; m < 3; ++m)
    for (int n = 0; n < 3; ++n)
      for (int J = 0; J < 6; ++J) {
        const int k = ii6[J] - 1, l = jj6[J] - 1;
        double s = 0.;
        for (int p = 0; p < 3; ++p)
          for (int q = 0; q < 3; ++q) s += nous[6 * paire3[m][n] + paire3[p][q]] * c[k][p] * c[l][q];
        h[3 * m + n][J] = s;
      }
  for (int I = 0; I < 6; ++I) {
    const int i = ii6[I] - 1, j = jj6[I] - 1;
    for (int J = 0; J < 6; ++J) {
      double s = 0.;
      for (int m = 0; m < 3; ++m)
        for (int n = 0; n < 3; ++n) s += c[i][m] * c[j][n] * h[3 * m + n][J];
      a[6 * I + J] = s;
    }
  }
}

template <class T1, class T2, class Base>
T1& produit44(T1& A, const T2& Nous, const Base& gi)
{
  if (A.Dimension() != 33 || Nous.Dimension() != 33)
    Dimension3("\n T1&  produit44(T1& A,T2& Nous, const Base & gi)");
  double c[3][3];
  Composantes(gi, false, c);
  Produit3(Nous.t, c, A.t);
  return A;
}

template <class T1, class T2, class Base>
T1& produit55(T1& A, const T2& Nous, const Base& gi)
{
  if (A.Dimension() != 33 || Nous.Dimension() != 33)
    Dimension3("\n T1&  produit55(T1& A,T2& Nous, const Base & gi)");
  double c[3][3];
  Composantes(gi, true, c);
  Produit3(Nous.t, c, A.t);
  return A;
}


// 2D and 1D forms. produit44_2 needs A and Nous of code 22 and a basis of dimension 2
// (Nous is read through its index map, which refuses an index 3). produit55_2 writes A
// of code 22 (vectors of dimension 2) or 33 (vectors of dimension 3). produit44_1 needs
// A and Nous of code 11; produit55_1 writes A of code 11, 22 or 33 from the one vector.

inline void Dimension2(const char* nom)
{
  std::cout << "\n erreur la methode n'est valide que pour la dimension 2"
            << "\n ici pour des tenseurs Tenseur2HHHH ou Tenseur2BBBB" << nom;
  Sortie(1);
}

inline void Dimension1(const char* nom)
{
  std::cout << "\n erreur la methode n'est valide que pour la dimension 1"
            << "\n ici pour des tenseurs Tenseur1HHHH ou Tenseur1BBBB" << nom;
  Sortie(1);
}

inline void CasNonPrisEnCompte(int code, const char* nom)
{
  std::cout << "\n erreur*** cas non pris en compte: A.Dimension()= " << code << nom;
  Sortie(1);
}

template <class T1, class T2, class Base>
T1& produit44_2(T1& A, const T2& Nous, const Base& gi)
{
  if (A.Dimension() != 22 || Nous.Dimension() != 22)
    Dimension2("\n T1&  produit44_2(T1& A,T2& Nous, const Base & gi)");
  const int dim = gi.Dimension();
  double a[9];
  for (int I = 0; I < 3; ++I) {
    const int i = TenseurQ2Outils::ii3[I], j = TenseurQ2Outils::jj3[I];
    for (int J = 0; J < 3; ++J) {
      const int k = TenseurQ2Outils::ii3[J], l = TenseurQ2Outils::jj3[J];
      double s = 0.;
      for (int m = 1; m <= dim; ++m)
        for (int n = 1; n <= dim; ++n)
          for (int p = 1; p <= dim; ++p)
            for (int q = 1; q <= dim; ++q)
              s += Nous(m, n, p, q) * gi(i)(m) * gi(j)(n) * gi(k)(p) * gi(l)(q);
      a[3 * I + J] = s;
    }
  }
  for (int K = 0; K < 9; ++K) A.t[K] = a[K];
  return A;
}

template <class T1, class T2, class Base>
T1& produit55_2(T1& A, const T2& Nous, const Base& gi)
{
  const char* nom = "\n T1&  produit55_2(T1& A,T2& Nous, const Base & gi) ";
  const int code = A.Dimension();
  if (code != 22 && code != 33) CasNonPrisEnCompte(code, nom);
  const int dim_gi = gi(1).Dimension();
  if ((code == 22 && dim_gi != 2) || (code == 33 && dim_gi != 3)) {
    std::cout << "\n erreur*** de dimension:  A.Dimension()= " << code << ", dim_gi= " << dim_gi << nom;
    Sortie(1);
  }
  // c[m][i]: component i of vector m. Nous is read once before A is written: A may be Nous.
  double c[2][3] = {{0., 0., 0.}, {0., 0., 0.}};
  for (int m = 1; m <= 2; ++m)
    for (int i = 1; i <= dim_gi; ++i) c[m - 1][i - 1] = gi(m)(i);
  double nous[2][2][2][2];
  for (int m = 1; m <= 2; ++m)
    for (int n = 1; n <= 2; ++n)
      for (int p = 1; p <= 2; ++p)
        for (int q = 1; q <= 2; ++q) nous[m - 1][n - 1][p - 1][q - 1] = Nous(m, n, p, q);
  for (int i = 1; i <= dim_gi; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= dim_gi; ++k)
        for (int l = 1; l <= k; ++l) {
          double s = 0.;
          for (int m = 1; m <= 2; ++m)
            for (int n = 1; n <= 2; ++n)
              for (int p = 1; p <= 2; ++p)
                for (int q = 1; q <= 2; ++q)
                  s += nous[m - 1][n - 1][p - 1][q - 1] * c[m - 1][i - 1] * c[n - 1][j - 1] * c[p - 1][k - 1] *
                       c[q - 1][l - 1];
          A.Change(i, j, k, l, s);
        }
  return A;
}

template <class T1, class T2, class Base>
T1& produit44_1(T1& A, const T2& Nous, const Base& gi)
{
  if (A.Dimension() != 11 || Nous.Dimension() != 11)
    Dimension1("\n T1&  produit44_1(T1& A,T2& Nous, const Base & gi)");
  A.Change(1, 1, 1, 1, Nous(1, 1, 1, 1) * PUISSN(gi(1)(1), 4));
  return A;
}

template <class T1, class T2, class Base>
T1& produit55_1(T1& A, const T2& Nous, const Base& gi)
{
  const int code = A.Dimension();
  const double v = Nous(1, 1, 1, 1);
  if (code == 11) {
    A.Change(1, 1, 1, 1, v * PUISSN(gi(1)(1), 4));
  } else if (code == 22 || code == 33) {
    const int dim_gi = gi(1).Dimension();
    for (int i = 1; i <= dim_gi; ++i)
      for (int j = 1; j <= i; ++j)
        for (int k = 1; k <= dim_gi; ++k)
          for (int l = 1; l <= k; ++l) A.Change(i, j, k, l, v * gi(1)(i) * gi(1)(j) * gi(1)(k) * gi(1)(l));
  } else {
    CasNonPrisEnCompte(code, "\n T1&  produit55_1(T1& A,T2& Nous, const Base & gi) ");
  }
  return A;
}

}  // namespace TenseurQChangeBase

#endif
