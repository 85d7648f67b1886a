#ifndef SPTRIANG_H
#define SPTRIANG_H

// Triangular solves with a compressed sparse matrix, one right-hand side, in place.
//
// The matrix T of order n is given by its values, indices and pointers (0-based): for
// compressed columns, the entries of column j are val[k], row indx[k], for k in
// [pntr[j], pntr[j+1]); for compressed rows the same with rows and columns exchanged.
// Only the entries of the chosen triangle are read (the others are skipped). With
// diag_unite the diagonal is taken as 1 and any stored diagonal entry is ignored;
// otherwise the diagonal entry of each column (row) is the divisor, 0 when missing.
// x holds the right-hand side on entry and the solution on return.

// Solves T x = b (transposee false) or T^T x = b, T stored by compressed columns.
void dcscsm_(bool inferieure, bool transposee, bool diag_unite, int n, const double* val,
             const int* indx, const int* pntr, double* x);
// The same, T stored by compressed rows.
void dcsrsm_(bool inferieure, bool transposee, bool diag_unite, int n, const double* val,
             const int* indx, const int* pntr, double* x);

#endif
