#ifndef MATCREUSEESSAI_H
#define MATCREUSEESSAI_H

// Test fixture: a matrix of kind CREUSE_COMPRESSEE_COLONNE, as the sparse storage is
// seen by the iterative driver and the preconditioners: products through the dense
// storage, and the same non-zero entries kept by compressed columns in the kit base.

#include "Resolin/Mat_pleine.h"
#include "Resolin/sparse/CompCol_Mat_double.h"

class MatCreuseEssai : public Mat_pleine, public CompCol_Mat_double
{
 public:
  // Pattern: the non-zero entries of a.
  explicit MatCreuseEssai(const Mat_pleine& a) : Mat_pleine(a)
  {
    type_matrice = CREUSE_COMPRESSEE_COLONNE;
    const int n = a.Nb_ligne(), m = a.Nb_colonne();
    int nz = 0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= m; ++j)
        if (a(i, j) != 0.) ++nz;
    newsize(n, m, nz);
    int k = 0;
    for (int j = 1; j <= m; ++j)
    {
      // rows in decreasing order, so that the preconditioners have to sort them
      for (int i = n; i >= 1; --i)
        if (a(i, j) != 0.)
        {
          val(k) = a(i, j);
          row_ind(k) = i - 1;
          ++k;
        }
      col_ptr(j) = k;
    }
  }
  using Mat_pleine::operator();
  using Mat_pleine::operator*;
};

#endif
