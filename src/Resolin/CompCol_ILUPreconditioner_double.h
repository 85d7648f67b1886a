#ifndef COMPCOL_ILUPRECONDITIONER_DOUBLE_H
#define COMPCOL_ILUPRECONDITIONER_DOUBLE_H

// Incomplete LU preconditioner with zero fill-in on compressed columns, M = L U: L holds
// the entries below the diagonal (unit diagonal implied), U the diagonal and above, both
// in A's pattern, every column sorted by increasing row. Pivots are not tested; a column
// of U with no entry at all leaves no pivot and stops the run.

#include "Resolin/Pre_cond_double.h"
#include "Resolin/sparse/MV_Vector.h"

class CompCol_ILUPreconditioner_double : public Pre_cond_double
{
 public:
  explicit CompCol_ILUPreconditioner_double(const CompCol_Mat_double& A);
  // A of kind CREUSE_COMPRESSEE_COLONNE only; any other kind stops.
  explicit CompCol_ILUPreconditioner_double(const Mat_abstraite& A);
  ~CompCol_ILUPreconditioner_double() override;

  // U^-1 L^-1 x; L^-T U^-T x (new vectors).
  MV_Vector<double> solve(const MV_Vector<double>& x) const override;
  MV_Vector<double> trans_solve(const MV_Vector<double>& x) const override;
  // The same into y (y may be x).
  MV_Vector<double>& solve(const MV_Vector<double>& x, MV_Vector<double>& y) const override;
  MV_Vector<double>& trans_solve(const MV_Vector<double>& x, MV_Vector<double>& y) const override;

 private:
  MV_Vector<double> l_val_;     // values of L (owned)
  MV_Vector<int> l_colptr_;     // column starts of L (owned)
  MV_Vector<int> l_rowind_;     // row of each value of L (owned)
  int l_nz_ = 0;                // entries of L
  MV_Vector<double> u_val_;     // values of U (owned)
  MV_Vector<int> u_colptr_;     // column starts of U (owned)
  MV_Vector<int> u_rowind_;     // row of each value of U (owned)
  int u_nz_ = 0;                // entries of U
  int dim_[2] = {0, 0};         // rows, columns of A

  void Init_CompCol_Mat_double(const CompCol_Mat_double& A);
  void Init_Mat_creuse_CompCol(const Mat_abstraite& A);
};

#endif
