#ifndef COMPROW_ILUPRECONDITIONER_DOUBLE_H
#define COMPROW_ILUPRECONDITIONER_DOUBLE_H

// Incomplete LU preconditioner with zero fill-in on compressed rows, M = L U: L holds
// the entries left of the diagonal (unit diagonal implied), U the diagonal and right of
// it, every row sorted by increasing column. Pivots are not tested; a row of U with no
// entry at all leaves no pivot and stops the run.

#include "Resolin/Pre_cond_double.h"
#include "Resolin/sparse/MV_Vector.h"

class CompRow_Mat_double;

class CompRow_ILUPreconditioner_double : public Pre_cond_double
{
 public:
  explicit CompRow_ILUPreconditioner_double(const CompRow_Mat_double& A);
  // No matrix of the program is stored by compressed rows: every kind stops the run.
  explicit CompRow_ILUPreconditioner_double(const Mat_abstraite& A);
  ~CompRow_ILUPreconditioner_double() override;

  // U^-1 L^-1 x; L^-T U^-T x (new vectors).
  MV_Vector<double> solve(const MV_Vector<double>& x) const override;
  MV_Vector<double> trans_solve(const MV_Vector<double>& x) const override;
  // The same into y (y may be x).
  MV_Vector<double>& solve(const MV_Vector<double>& x, MV_Vector<double>& y) const override;
  MV_Vector<double>& trans_solve(const MV_Vector<double>& x, MV_Vector<double>& y) const override;

 private:
  MV_Vector<double> l_val_;     // values of L (owned)
  MV_Vector<int> l_rowptr_;     // row starts of L (owned)
  MV_Vector<int> l_colind_;     // column of each value of L (owned)
  int l_nz_ = 0;                // entries of L
  MV_Vector<double> u_val_;     // values of U (owned)
  MV_Vector<int> u_rowptr_;     // row starts of U (owned)
  MV_Vector<int> u_colind_;     // column of each value of U (owned)
  int u_nz_ = 0;                // entries of U
  int dim_[2] = {0, 0};         // rows, columns of A

  void Init_CompRow_Mat_double(const CompRow_Mat_double& A);
};

#endif
