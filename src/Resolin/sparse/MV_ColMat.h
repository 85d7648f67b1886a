#ifndef MV_COLMAT_H
#define MV_COLMAT_H

// Dense matrix of the sparse-matrix layer, stored by columns, numbered from 0.
// Element access is unchecked. Used as the Hessenberg matrix of GMRES.

#include "Resolin/sparse/MV_Vector.h"

template <class T>
class MV_ColMat
{
 public:
  // Empty matrix.
  MV_ColMat() = default;
  // m rows, n columns, every element a (m or n < 0 stops).
  MV_ColMat(int m, int n, const T& a) : v(Taille(m, n), a), lignes(m), colonnes(n) {}
  // Deep copy.
  MV_ColMat(const MV_ColMat&) = default;
  MV_ColMat& operator=(const MV_ColMat&) = default;
  // Frees the owned block.
  ~MV_ColMat() = default;

  // Element (i, j), 0 <= i < dim(0), 0 <= j < dim(1), unchecked; the reference is valid
  // for the life of the matrix.
  T& operator()(int i, int j) { return v(j * lignes + i); }
  const T& operator()(int i, int j) const { return v(j * lignes + i); }
  // d = 0: rows, d = 1: columns.
  int dim(int d) const { return (d == 0) ? lignes : colonnes; }

 private:
  MV_Vector<T> v;    // elements, column after column (owned)
  int lignes = 0;    // number of rows
  int colonnes = 0;  // number of columns

  static int Taille(int m, int n)
  {
    if (m < 0 || n < 0) MV_Vector_::Arret("MV_ColMat::MV_ColMat(int, int)  negative size.\n");
    return m * n;
  }
};

#endif
