#ifndef TENSEURQCHANGEBASE_H
#define TENSEURQCHANGEBASE_H

// Change of basis of the 3D minor-symmetric fourth-order tensors (included by their .cc
// files only). The result A is written in place (it is not a temporary) and returned.
//   produit44: A(i,j,k,l) = Nous(m,n,p,q) gi(i)_m gi(j)_n gi(k)_p gi(l)_q
//   produit55: A(i,j,k,l) = Nous(m,n,p,q) gi(m)_i gi(n)_j gi(p)_k gi(q)_l
// Both need A and Nous of code 33; otherwise the report, then Sortie(1).

#include <iostream>

#include "frame/Sortie.h"
#include "tensors/TenseurQOutils.h"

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

}  // namespace TenseurQChangeBase

#endif
