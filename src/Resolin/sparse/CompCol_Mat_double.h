#ifndef COMPCOL_MAT_DOUBLE_H
#define COMPCOL_MAT_DOUBLE_H

// Sparse matrix of reals stored by compressed columns, numbered from 0.
//
// The entries of column j are val(k) at row row_ind(k), k in [col_ptr(j), col_ptr(j+1)).
// The pattern is set by the owner (newsize, then the three arrays); access outside it
// writes a message on standard error and stops the run through Sortie(1).

#include "Resolin/sparse/MV_Vector.h"

class CompCol_Mat_double
{
 public:
  // Empty 0 x 0 matrix.
  CompCol_Mat_double();
  // M x N matrix of nz entries copied from the arrays val, r (rows) and c (N + 1 column
  // pointers); base 0.
  CompCol_Mat_double(int M, int N, int nz, const double* val, const int* r, const int* c);
  // Deep copy.
  CompCol_Mat_double(const CompCol_Mat_double& S);
  virtual ~CompCol_Mat_double();
  // Deep copy of pattern and values.
  CompCol_Mat_double& operator=(const CompCol_Mat_double& S);
  // M x N with room for nz entries; values 0, row indices 0, pointers 0 (to be filled).
  CompCol_Mat_double& newsize(int M, int N, int nz);

  // Stored value k, its row, the start of column j (j = N gives the end); unchecked;
  // the references stay valid until the next newsize or assignment. The writable row
  // and column accessors count as a change of the pattern (Version_motif).
  double& val(int k) { return val_(k); }
  const double& val(int k) const { return val_(k); }
  int& row_ind(int k)
  {
    ++version_motif_;
    return rowind_(k);
  }
  const int& row_ind(int k) const { return rowind_(k); }
  int& col_ptr(int j)
  {
    ++version_motif_;
    return colptr_(j);
  }
  const int& col_ptr(int j) const { return colptr_(j); }
  // Changes whenever the pattern may have changed (newsize, assignment, a writable
  // access to a row index or a column start): what is derived from the pattern and
  // kept is valid while this number stays the same.
  unsigned long Version_motif() const { return version_motif_; }
  // d = 0: rows, d = 1: columns.
  int dim(int d) const { return dim_[d]; }
  // Number of stored entries.
  int NumNonzeros() const { return nz_; }
  // Index base (always 0).
  int base() const { return 0; }

  // Entry (i, j), 0 off the pattern; indices beyond the dimensions stop.
  double operator()(int i, int j) const;
  // Writable entry (i, j), which must be in the pattern, else stop; valid until the
  // next newsize or assignment.
  double& set(int i, int j);
  // True when (i, j) is in the pattern.
  bool Exista(int i, int j) const;
  // Places among the stored values of the n strictly increasing rows lignes[] in column j
  // (-1 for a row not stored), by one walk down the column. False, with places left
  // unset, when some column of the pattern does not hold strictly increasing rows.
  bool Places_colonne(int j, const int* lignes, int n, int* places) const;
  // True when every column of the pattern holds strictly increasing rows (found once per
  // pattern).
  bool Colonnes_triees() const
  {
    Verifie_tri();
    return colonnes_triees_;
  }

  // A x (x of N components), A^T x (x of M components), as new vectors.
  MV_Vector<double> operator*(const MV_Vector<double>& x) const;
  MV_Vector<double> trans_mult(const MV_Vector<double>& x) const;

 protected:
  MV_Vector<double> val_;  // values (owned)
  MV_Vector<int> rowind_;  // row of each value (owned)
  MV_Vector<int> colptr_;  // N + 1 column starts (owned)
  int nz_;                 // number of stored entries
  int dim_[2];             // rows, columns
  unsigned long version_motif_ = 0;  // see Version_motif

 private:
  // Place of (i, j) among the stored values, -1 when not stored (i, j in range): a
  // binary search when every column holds strictly increasing rows, else the scan.
  int Place_entree(int i, int j) const;
  // Brings colonnes_triees_ up to date with the pattern.
  void Verifie_tri() const;
  mutable bool colonnes_triees_ = false;          // every column strictly increasing
  mutable unsigned long version_tri_ = ~0UL;      // Version_motif() of that finding
};

#endif
