/*
 * Stores a sparse matrix row by row, with newsize giving zeroed arrays that the constructor or the
 * owner then fills. Rows are delimited by consecutive pointers, so the M + 1 pointers must be set
 * before Exista can find anything.
 */
#include "Resolin/sparse/CompRow_Mat_double.h"

#include <iostream>

#include "frame/Sortie.h"

CompRow_Mat_double::CompRow_Mat_double() : rowptr_(1), nz_(0), dim_{0, 0} {}

CompRow_Mat_double::CompRow_Mat_double(int M, int N, int nz, const double* val, const int* r, const int* c)
    : nz_(0), dim_{0, 0}
{
  newsize(M, N, nz);
  for (int k = 0; k < nz; ++k)
  {
    val_(k) = val[k];
    colind_(k) = c[k];
  }
  // The bound is inclusive: pointer M closes the last row.
  for (int i = 0; i <= M; ++i) rowptr_(i) = r[i];
}

CompRow_Mat_double::CompRow_Mat_double(const CompRow_Mat_double& S)
    : val_(S.val_), colind_(S.colind_), rowptr_(S.rowptr_), nz_(S.nz_), dim_{S.dim_[0], S.dim_[1]}
{
}

CompRow_Mat_double& CompRow_Mat_double::operator=(const CompRow_Mat_double& S)
{
  if (this == &S) return *this;
  val_ = S.val_;
  colind_ = S.colind_;
  rowptr_ = S.rowptr_;
  nz_ = S.nz_;
  dim_[0] = S.dim_[0];
  dim_[1] = S.dim_[1];
  return *this;
}

CompRow_Mat_double::~CompRow_Mat_double() = default;

CompRow_Mat_double& CompRow_Mat_double::newsize(int M, int N, int nz)
{
  if (M < 0 || N < 0 || nz < 0)
  {
    std::cerr << "CompRow_Mat_double::newsize  negative size." << std::endl;
    Sortie(1);
  }
  dim_[0] = M;
  dim_[1] = N;
  nz_ = nz;
  val_.newsize(nz);
  colind_.newsize(nz);
  rowptr_.newsize(M + 1);
  // Explicit zeroing is needed because MV_Vector::newsize keeps the old contents when the size
  // does not change.
  val_ = 0.;
  colind_ = 0;
  rowptr_ = 0;
  return *this;
}

bool CompRow_Mat_double::Exista(int i, int j) const
{
  if (i < 0 || j < 0 || i >= dim_[0] || j >= dim_[1]) return false;
  // A linear scan of the row, so the columns may be in any order; an empty row gives no iteration.
  for (int k = rowptr_(i); k < rowptr_(i + 1); ++k)
    if (colind_(k) == j) return true;
  return false;
}
