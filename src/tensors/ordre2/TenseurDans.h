#ifndef TENSEURDANS_H
#define TENSEURDANS_H

// Shared bodies of the into-result forms of the four second-order variances (included by
// their .cc files only). The operands are read by stored position after their codes are
// tested: no virtual call per component, no temporary, no allocation, nothing freed.

#include <string>

#include "tensors/ordre2/TenseurOutils.h"

namespace TenseurDans {


inline int Abs(int n) { return n < 0 ? -n : n; }

// Matrix (n x n, row-major) of a tensor whose symmetric storage flag is sym.
inline void VersMatrice(int n, bool sym, const double* t, double* m)
{
  if (sym)
    TenseurOutils::LireSym(n, t, m);
  else
    TenseurOutils::LireGen(n, t, m);
}

// Storage of a matrix; a symmetric storage takes the symmetric part (the mean of each
// off-diagonal pair), as an assignment of a non-symmetric tensor to a symmetric one does.
inline void DeMatrice(int n, bool sym, double* m, double* t)
{
  if (!sym) {
    TenseurOutils::EcrireGen(n, m, t);
    return;
  }
  for (int i = 1; i < n; ++i)
    for (int j = 0; j < i; ++j) m[i * n + j] = (m[i * n + j] + m[j * n + i]) * 0.5;
  TenseurOutils::EcrireSym(n, m, t);
}

// Number of stored reals.
inline int NbReels(int n, bool sym) { return sym ? n * (n + 1) / 2 : n * n; }

// res = A + signe B (signe 1 or -1). symX: the storage flags; `nom` names the operation
// for the dimension report.
template <class T>
void Somme(const T& A, T& res, const T& B, double signe, bool symA, bool symB, bool symR, const char* nom)
{
  const int n = Abs(A.Dimension());
  if (Abs(B.Dimension()) != n) A.Message(B.Dimension(), nom);
  if (Abs(res.Dimension()) != n) A.Message(res.Dimension(), nom);
  if (symA == symB && symB == symR) {
    const int nb = NbReels(n, symA);
    if (signe > 0.)
      for (int k = 0; k < nb; ++k) res.t[k] = A.t[k] + B.t[k];
    else
      for (int k = 0; k < nb; ++k) res.t[k] = A.t[k] - B.t[k];
    return;
  }
  double a[9], b[9];
  VersMatrice(n, symA, A.t, a);
  VersMatrice(n, symB, B.t, b);
  if (signe > 0.)
    for (int k = 0; k < n * n; ++k) a[k] = a[k] + b[k];
  else
    for (int k = 0; k < n * n; ++k) a[k] = a[k] - b[k];
  DeMatrice(n, symR, a, res.t);
}

// res = A B (one index contracted), for any variances.
template <class TA, class TB, class TR>
void Produit(const TA& A, TR& res, const TB& B, bool symA, bool symB, bool symR, const char* nom)
{
  const int n = Abs(A.Dimension());
  if (Abs(B.Dimension()) != n) A.Message(B.Dimension(), nom);
  if (Abs(res.Dimension()) != n) A.Message(res.Dimension(), nom);
  double a[9], b[9], c[9];
  VersMatrice(n, symA, A.t, a);
  VersMatrice(n, symB, B.t, b);
  TenseurOutils::Produit(n, a, b, c);
  DeMatrice(n, symR, c, res.t);
}

// res = a (x) b for two vectors of res's dimension.
template <class TR, class VA, class VB>
void ProduitTensoriel(TR& res, const VA& a, const VB& b, bool symR, const char* nom)
{
  const int n = Abs(res.Dimension());
  if (a.Dimension() != n || b.Dimension() != n) res.Message(a.Dimension() != n ? a.Dimension() : b.Dimension(), nom);
  double va[3], vb[3], m[9];
  for (int i = 0; i < n; ++i) {
    va[i] = a(i + 1);
    vb[i] = b(i + 1);
  }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) m[i * n + j] = va[i] * vb[j];
  DeMatrice(n, symR, m, res.t);
}

}  // namespace TenseurDans

#endif
