#ifndef ICPRECONDITIONER_DOUBLE_H
#define ICPRECONDITIONER_DOUBLE_H

// Incomplete Cholesky preconditioner with zero fill-in, M = L L^T: L keeps the pattern
// of the lower triangle of A, stored by compressed columns, each column sorted by
// increasing row with its diagonal first. A column whose first entry is not on the
// diagonal stops the run; a pivot that is not positive (or not finite) ends the
// factorisation, and the preconditioner is then in failure (En_echec).

#include "Resolin/Pre_cond_double.h"
#include "Resolin/sparse/MV_Vector.h"

class CompRow_Mat_double;

class ICPreconditioner_double : public Pre_cond_double
{
 public:
  explicit ICPreconditioner_double(const CompCol_Mat_double& A);
  explicit ICPreconditioner_double(const CompRow_Mat_double& A);
  // A of kind CREUSE_COMPRESSEE_COLONNE only; any other kind stops.
  explicit ICPreconditioner_double(const Mat_abstraite& A);
  ~ICPreconditioner_double() override;

  // (L L^T)^-1 x as a new vector; trans_solve is the same (M is symmetric).
  MV_Vector<double> solve(const MV_Vector<double>& x) const override;
  MV_Vector<double> trans_solve(const MV_Vector<double>& x) const override;
  // The same into y (y may be x).
  MV_Vector<double>& solve(const MV_Vector<double>& x, MV_Vector<double>& y) const override;
  MV_Vector<double>& trans_solve(const MV_Vector<double>& x, MV_Vector<double>& y) const override;
  // The factorisation met a pivot that is not positive.
  bool En_echec() const override { return colonne_en_echec_ >= 0; }
  // Column (from 0) of that pivot, -1 when the factorisation went through.
  int Colonne_en_echec() const { return colonne_en_echec_; }

 private:
  MV_Vector<double> val_;   // values of L (owned)
  MV_Vector<int> pntr_;     // column starts of L, one more than the columns (owned)
  MV_Vector<int> indx_;     // row of each value (owned)
  int nz_ = 0;              // number of stored entries
  int dim_[2] = {0, 0};     // rows, columns of A
  int colonne_en_echec_ = -1;  // column of the first pivot that is not positive, or -1

  void Init_CompCol_Mat_double(const CompCol_Mat_double& A);
  void Init_CompRow_Mat_double(const CompRow_Mat_double& A);
  void Init_Mat_creuse_CompCol(const Mat_abstraite& A);
  // Sorts the columns, checks the diagonals, factorises.
  void Termine();
};

// In-place IC(0) of the lower triangle (pntr, indx, val), columns sorted, diagonal first;
// returns -1, or the column of the first pivot that is not positive and finite (the
// factorisation stops there).
int ICFactor(const MV_Vector<int>& pntr, const MV_Vector<int>& indx, MV_Vector<double>& val);
// dest <- (L L^T)^-1 dest.
void ICSolve(const MV_Vector<int>& pntr, const MV_Vector<int>& indx, const MV_Vector<double>& val,
             MV_Vector<double>& dest);

#endif
