#ifndef DIAGPRECONDITIONER_DOUBLE_H
#define DIAGPRECONDITIONER_DOUBLE_H

// Diagonal (Jacobi) preconditioner: M = diag(A). A zero or missing diagonal entry stops
// the run at construction.

#include "Resolin/Pre_cond_double.h"
#include "Resolin/sparse/MV_Vector.h"

class CompRow_Mat_double;

class DiagPreconditioner_double : public Pre_cond_double
{
 public:
  explicit DiagPreconditioner_double(const CompRow_Mat_double& A);
  explicit DiagPreconditioner_double(const CompCol_Mat_double& A);
  explicit DiagPreconditioner_double(const Mat_abstraite& A);
  ~DiagPreconditioner_double() override;

  // y(i) = x(i) / A(i,i), for solve and trans_solve alike.
  MV_Vector<double> solve(const MV_Vector<double>& x) const override;
  MV_Vector<double> trans_solve(const MV_Vector<double>& x) const override;
  // The same into y (y may be x).
  MV_Vector<double>& solve(const MV_Vector<double>& x, MV_Vector<double>& y) const override;
  MV_Vector<double>& trans_solve(const MV_Vector<double>& x, MV_Vector<double>& y) const override;

  // Inverse of diagonal entry i (0-based); the reference lives as long as the object.
  const double& diag(int i) const { return diag_(i); }
  double& diag(int i) { return diag_(i); }

  // Compressed copy (columns or rows of order n): diag[i] = 1 / the first stored entry
  // of index i in segment i. Returns false on failure with code = i for a zero entry,
  // -i for a missing one.
  static bool CopyInvDiagonals(int n, const int* pntr, const int* indx, const double* val, double* diag,
                               int& code);
  // Generic copy through A(i,i); returns false (code -1) when one |A(i,i)| < 1e-16.
  bool CopyInvDiagonals(const Mat_abstraite& A, int& code);

 private:
  MV_Vector<double> diag_;  // inverses of the diagonal entries (owned)

  // Prints the failure on standard error and stops the run.
  [[noreturn]] static void Echec(int code);
};

#endif
