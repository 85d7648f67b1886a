#ifndef ILUPRECONDITIONER_DOUBLE_H
#define ILUPRECONDITIONER_DOUBLE_H

// Incomplete LU preconditioner of the iterative driver: the sparse matrix only (kind
// CREUSE_COMPRESSEE_COLONNE, by columns); any other kind stops the run.

#include "Resolin/Pre_cond_double.h"

class ILUPreconditioner_double : public Pre_cond_double
{
 public:
  explicit ILUPreconditioner_double(const Mat_abstraite& A);
  ILUPreconditioner_double(const ILUPreconditioner_double&) = delete;
  ILUPreconditioner_double& operator=(const ILUPreconditioner_double&) = delete;
  // Deletes the inner preconditioner.
  ~ILUPreconditioner_double() override;

  // Forwarded to the inner preconditioner.
  MV_Vector<double> solve(const MV_Vector<double>& x) const override;
  MV_Vector<double> trans_solve(const MV_Vector<double>& x) const override;
  MV_Vector<double>& solve(const MV_Vector<double>& x, MV_Vector<double>& y) const override;
  MV_Vector<double>& trans_solve(const MV_Vector<double>& x, MV_Vector<double>& y) const override;

 private:
  Pre_cond_double* pre_cond = nullptr;  // the working preconditioner (owned)
};

#endif
