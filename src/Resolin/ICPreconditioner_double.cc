#include "Resolin/ICPreconditioner_double.h"

#include <cmath>
#include <iostream>

#include "Resolin/Mat_abstraite.h"
#include "Resolin/sparse/CompCol_Mat_double.h"
#include "Resolin/sparse/CompRow_Mat_double.h"
#include "Resolin/sparse/QSort.h"
#include "frame/Sortie.h"

ICPreconditioner_double::ICPreconditioner_double(const CompCol_Mat_double& A)
{
  Init_CompCol_Mat_double(A);
  Termine();
}

ICPreconditioner_double::ICPreconditioner_double(const CompRow_Mat_double& A)
{
  Init_CompRow_Mat_double(A);
  Termine();
}

ICPreconditioner_double::ICPreconditioner_double(const Mat_abstraite& A)
{
  switch (A.Type_matrice())
  {
    case CREUSE_COMPRESSEE_COLONNE:
      Init_Mat_creuse_CompCol(A);
      break;
    case CREUSE_COMPRESSEE_LIGNE:
      std::cout << "voir le source .cpp, il y a du travail a faire";
      Sortie(1);
    default:
      std::cout << "\nErreur : valeur incorrecte du type de matrice !"
                << " = " << Nom_matrice(A.Type_matrice()) << " , ce tye n'est pas encore "
                << " pris en compte dans le préconditionnement de cholesky incomplet\n"
                << "\n ICPreconditioner_double::ICPreconditioner_double(... )\n";
      Sortie(1);
  }
  Termine();
}

ICPreconditioner_double::~ICPreconditioner_double() = default;

void ICPreconditioner_double::Init_CompCol_Mat_double(const CompCol_Mat_double& A)
{
  dim_[0] = A.dim(0);
  dim_[1] = A.dim(1);
  const int n = dim_[1];
  nz_ = 0;
  for (int j = 0; j < n; ++j)
    for (int k = A.col_ptr(j); k < A.col_ptr(j + 1); ++k)
      if (A.row_ind(k) >= j) ++nz_;
  val_.newsize(nz_);
  indx_.newsize(nz_);
  pntr_.newsize(n + 1);
  pntr_(0) = 0;
  int m = 0;
  for (int j = 0; j < n; ++j)
  {
    for (int k = A.col_ptr(j); k < A.col_ptr(j + 1); ++k)
      if (A.row_ind(k) >= j)
      {
        val_(m) = A.val(k);
        indx_(m) = A.row_ind(k);
        ++m;
      }
    pntr_(j + 1) = m;
  }
}

void ICPreconditioner_double::Init_CompRow_Mat_double(const CompRow_Mat_double& A)
{
  // the upper triangle by rows is the lower triangle by columns of a symmetric matrix
  dim_[0] = A.dim(0);
  dim_[1] = A.dim(1);
  const int n = dim_[0];
  nz_ = 0;
  for (int i = 0; i < n; ++i)
    for (int k = A.row_ptr(i); k < A.row_ptr(i + 1); ++k)
      if (A.col_ind(k) >= i) ++nz_;
  val_.newsize(nz_);
  indx_.newsize(nz_);
  pntr_.newsize(n + 1);
  pntr_(0) = 0;
  int m = 0;
  for (int i = 0; i < n; ++i)
  {
    for (int k = A.row_ptr(i); k < A.row_ptr(i + 1); ++k)
      if (A.col_ind(k) >= i)
      {
        val_(m) = A.val(k);
        indx_(m) = A.col_ind(k);
        ++m;
      }
    pntr_(i + 1) = m;
  }
}

void ICPreconditioner_double::Init_Mat_creuse_CompCol(const Mat_abstraite& A)
{
  Init_CompCol_Mat_double(CompCol_de(A, "ICPreconditioner_double::ICPreconditioner_double(... )"));
}

void ICPreconditioner_double::Termine()
{
  const int n = pntr_.size() - 1;
  for (int j = 0; j < n; ++j) QSort(indx_, val_, pntr_(j), pntr_(j + 1) - pntr_(j));
  for (int j = 0; j < n; ++j)
    if (pntr_(j) == pntr_(j + 1) || indx_(pntr_(j)) != j)
    {
      std::cerr << "IC Preconditioner: diagonal not found!" << j << std::endl;
      Sortie(1);
    }
  colonne_en_echec_ = ICFactor(pntr_, indx_, val_);
}

MV_Vector<double> ICPreconditioner_double::solve(const MV_Vector<double>& x) const
{
  MV_Vector<double> y(x);
  ICSolve(pntr_, indx_, val_, y);
  return y;
}

MV_Vector<double> ICPreconditioner_double::trans_solve(const MV_Vector<double>& x) const
{
  return solve(x);
}

MV_Vector<double>& ICPreconditioner_double::solve(const MV_Vector<double>& x, MV_Vector<double>& y) const
{
  y = x;  // no copy when y is x
  ICSolve(pntr_, indx_, val_, y);
  return y;
}

MV_Vector<double>& ICPreconditioner_double::trans_solve(const MV_Vector<double>& x, MV_Vector<double>& y) const
{
  return solve(x, y);
}

int ICFactor(const MV_Vector<int>& pntr, const MV_Vector<int>& indx, MV_Vector<double>& val)
{
  const int n = pntr.size() - 1;
  for (int k = 0; k < n; ++k)
  {
    const int debut = pntr(k), fin = pntr(k + 1);
    // a pivot that is not positive has no square root: the incomplete factor does not exist
    if (!(val(debut) > 0.) || !std::isfinite(val(debut)))
      return k;
    const double d = std::sqrt(val(debut));
    val(debut) = d;
    for (int i = debut + 1; i < fin; ++i) val(i) /= d;
    // entry (s, r) of column r -= L(s,k) L(r,k), for the rows r <= s of column k
    for (int i = debut + 1; i < fin; ++i)
    {
      const int r = indx(i);
      if (r >= n) continue;
      const double lr = val(i);
      int g = pntr(r);
      const int gfin = pntr(r + 1);
      for (int j = i; j < fin; ++j)
      {
        const int s = indx(j);
        while (g < gfin && indx(g) < s) ++g;
        if (g < gfin && indx(g) == s) val(g) -= val(j) * lr;
      }
    }
  }
  return -1;
}

void ICSolve(const MV_Vector<int>& pntr, const MV_Vector<int>& indx, const MV_Vector<double>& val,
             MV_Vector<double>& dest)
{
  // The columns are sorted with the diagonal first (checked at construction): the two
  // substitutions of the kit's triangular solve, without its search of the diagonal and
  // its test of each index.
  const int n = pntr.size() - 1;
  if (n <= 0) return;
  const double* v = (val.size() > 0) ? &val(0) : nullptr;
  const int* ix = (indx.size() > 0) ? &indx(0) : nullptr;
  const int* pt = &pntr(0);
  double* x = dest.Pointeur_vect();
  for (int j = 0; j < n; ++j)  // L y = x, by columns
  {
    const double xj = (x[j] /= v[pt[j]]);
    for (int k = pt[j] + 1; k < pt[j + 1]; ++k) x[ix[k]] -= v[k] * xj;
  }
  for (int j = n - 1; j >= 0; --j)  // L^T z = y, by the rows of L^T
  {
    // four partial sums: the dot product is not one chain of dependent additions
    double s0 = 0., s1 = 0., s2 = 0., s3 = 0.;
    int k = pt[j] + 1;
    const int fin = pt[j + 1];
    for (; k + 3 < fin; k += 4)
    {
      s0 += v[k] * x[ix[k]];
      s1 += v[k + 1] * x[ix[k + 1]];
      s2 += v[k + 2] * x[ix[k + 2]];
      s3 += v[k + 3] * x[ix[k + 3]];
    }
    for (; k < fin; ++k) s0 += v[k] * x[ix[k]];
    x[j] = (x[j] - ((s0 + s1) + (s2 + s3))) / v[pt[j]];
  }
}
