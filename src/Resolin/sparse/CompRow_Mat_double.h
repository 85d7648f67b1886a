#ifndef COMPROW_MAT_DOUBLE_H
#define COMPROW_MAT_DOUBLE_H

// Sparse matrix of reals stored by compressed rows, numbered from 0: the entries of row
// i are val(k) at column col_ind(k), k in [row_ptr(i), row_ptr(i+1)).

#include "Resolin/sparse/MV_Vector.h"

class CompRow_Mat_double
{
 public:
  // Empty 0 x 0 matrix.
  CompRow_Mat_double();
  // M x N matrix of nz entries copied from val, c (columns) and r (M + 1 row pointers).
  CompRow_Mat_double(int M, int N, int nz, const double* val, const int* r, const int* c);
  // Deep copy.
  CompRow_Mat_double(const CompRow_Mat_double& S);
  CompRow_Mat_double& operator=(const CompRow_Mat_double& S);
  virtual ~CompRow_Mat_double();
  // M x N with room for nz entries, all arrays 0 (to be filled).
  CompRow_Mat_double& newsize(int M, int N, int nz);

  // Stored value k, its column, the start of row i (i = M gives the end); unchecked;
  // the references stay valid until the next newsize or assignment.
  double& val(int k) { return val_(k); }
  const double& val(int k) const { return val_(k); }
  int& col_ind(int k) { return colind_(k); }
  const int& col_ind(int k) const { return colind_(k); }
  int& row_ptr(int i) { return rowptr_(i); }
  const int& row_ptr(int i) const { return rowptr_(i); }
  // d = 0: rows, d = 1: columns.
  int dim(int d) const { return dim_[d]; }
  // Number of stored entries.
  int NumNonzeros() const { return nz_; }
  // True when (i, j) is in the pattern.
  bool Exista(int i, int j) const;

 protected:
  MV_Vector<double> val_;  // values (owned)
  MV_Vector<int> colind_;  // column of each value (owned)
  MV_Vector<int> rowptr_;  // M + 1 row starts (owned)
  int nz_;                 // number of stored entries
  int dim_[2];             // rows, columns
};

#endif
