/*
 * Factors a compressed-row matrix into a unit lower and an upper part on A's own pattern, then
 * applies them through triangular solves. Only the constructor taking a CompRow_Mat_double builds
 * the factors, by counting, copying, sorting and eliminating in that order. The solves leave the
 * factors unchanged and overwrite the output vector in two successive steps; the forms that return
 * a new vector rely on them.
 */
#include "Resolin/CompRow_ILUPreconditioner_double.h"

#include <iostream>

#include "Resolin/Mat_abstraite.h"
#include "Resolin/sparse/CompRow_Mat_double.h"
#include "Resolin/sparse/QSort.h"
#include "Resolin/sparse/SpTriang.h"
#include "frame/Sortie.h"

namespace {
// Position of column t in row i of (ptr, ind), -1 when not stored.
inline int ChercheRow(const MV_Vector<int>& ptr, const MV_Vector<int>& ind, int i, int t)
{
  for (int k = ptr(i); k < ptr(i + 1); ++k)
    if (ind(k) == t) return k;
  // For the elimination this means a position outside the pattern, whose update is skipped.
  return -1;
}
// Null stands for a factor without entries, since element 0 does not exist there.
inline const double* AdrRow(const MV_Vector<double>& v) { return (v.size() > 0) ? &v(0) : nullptr; }
inline const int* AdrRow(const MV_Vector<int>& v) { return (v.size() > 0) ? &v(0) : nullptr; }
}  // namespace

CompRow_ILUPreconditioner_double::CompRow_ILUPreconditioner_double(const CompRow_Mat_double& A)
{
  Init_CompRow_Mat_double(A);
}

CompRow_ILUPreconditioner_double::CompRow_ILUPreconditioner_double(const Mat_abstraite& A)
{
  // The kind only selects the message; no factor is built on this path.
  if (A.Type_matrice() == CREUSE_COMPRESSEE_LIGNE)
    std::cout << "\n problème dans CompRow_ILUPreconditioner_double::CompRow_ILUPreconditioner_double(.. "
              << "voir le source .cpp, il y a du travail a faire";
  else
    std::cout << "\nErreur : valeur incorrecte du type de matrice !"
              << " = " << Nom_matrice(A.Type_matrice()) << " , ce tye n'est pas "
              << " pris en compte dans le préconditionnement ILU pour cette classe\n"
              << "\n CompRow_ILUPreconditioner_double:: "
              << "CompRow_ILUPreconditioner_double(... )\n";
  Sortie(1);
}

CompRow_ILUPreconditioner_double::~CompRow_ILUPreconditioner_double() = default;

void CompRow_ILUPreconditioner_double::Init_CompRow_Mat_double(const CompRow_Mat_double& A)
{
  dim_[0] = A.dim(0);
  dim_[1] = A.dim(1);
  // Segments are rows here, so the row count drives every loop.
  const int n = dim_[0];
  l_nz_ = 0;
  u_nz_ = 0;
  for (int i = 0; i < n; ++i)
    for (int k = A.row_ptr(i); k < A.row_ptr(i + 1); ++k)
      (A.col_ind(k) < i) ? ++l_nz_ : ++u_nz_;
  l_val_.newsize(l_nz_);
  l_colind_.newsize(l_nz_);
  l_rowptr_.newsize(n + 1);
  u_val_.newsize(u_nz_);
  u_colind_.newsize(u_nz_);
  u_rowptr_.newsize(n + 1);
  // nl and nu run over the whole arrays, and their values at the end of row i become the start of
  // row i + 1. The diagonal entry fails the test col < i and goes to U.
  int nl = 0, nu = 0;
  for (int i = 0; i < n; ++i)
  {
    for (int k = A.row_ptr(i); k < A.row_ptr(i + 1); ++k)
    {
      if (A.col_ind(k) < i)
      {
        l_val_(nl) = A.val(k);
        l_colind_(nl++) = A.col_ind(k);
      }
      else
      {
        u_val_(nu) = A.val(k);
        u_colind_(nu++) = A.col_ind(k);
      }
    }
    l_rowptr_(i + 1) = nl;
    u_rowptr_(i + 1) = nu;
  }
  // Sorting puts a stored diagonal entry first in its U row, where the elimination reads the
  // pivot, and puts the columns of L in the order in which they must be eliminated.
  for (int i = 0; i < n; ++i)
  {
    QSort(l_colind_, l_val_, l_rowptr_(i), l_rowptr_(i + 1) - l_rowptr_(i));
    QSort(u_colind_, u_val_, u_rowptr_(i), u_rowptr_(i + 1) - u_rowptr_(i));
  }

  // ILU(0), row by row
  for (int i = 1; i < n; ++i)
  {
    // Row 0 has nothing left of the diagonal, so the work starts at row 1. Columns c must rise:
    // removing c changes entries of row i further right, including L entries still to be divided.
    for (int k = l_rowptr_(i); k < l_rowptr_(i + 1); ++k)
    {
      const int c = l_colind_(k);
      if (u_rowptr_(c) == u_rowptr_(c + 1))
      {
        std::cout << "\nErreur : la ligne " << c
                  << " de la partie triangulaire superieure est vide, pas de pivot pour l'ILU\n"
                  << "\n CompRow_ILUPreconditioner_double:: "
                  << "CompRow_ILUPreconditioner_double(... )\n";
        Sortie(1);
      }
      // Row c lies above row i and is already final, so its first U entry serves as the pivot.
      const double m = l_val_(k) / u_val_(u_rowptr_(c));
      l_val_(k) = m;
      // The diagonal of row c is skipped because its effect on row i is the multiplier just
      // stored.
      for (int g = u_rowptr_(c) + 1; g < u_rowptr_(c + 1); ++g)
      {
        const int t = u_colind_(g);
        // Left of the diagonal the target is in L, otherwise in U. With rows (4 2) and (1 3), m =
        // 1/4 = 0.25 and the diagonal of row 1 becomes 3 - 0.25 * 2 = 2.5.
        if (t < i)
        {
          const int p = ChercheRow(l_rowptr_, l_colind_, i, t);
          if (p >= 0) l_val_(p) -= m * u_val_(g);
        }
        else
        {
          const int p = ChercheRow(u_rowptr_, u_colind_, i, t);
          if (p >= 0) u_val_(p) -= m * u_val_(g);
        }
      }
    }
  }
}

MV_Vector<double> CompRow_ILUPreconditioner_double::solve(const MV_Vector<double>& x) const
{
  MV_Vector<double> y(x);
  solve(y, y);
  return y;
}

MV_Vector<double> CompRow_ILUPreconditioner_double::trans_solve(const MV_Vector<double>& x) const
{
  MV_Vector<double> y(x);
  trans_solve(y, y);
  return y;
}

MV_Vector<double>& CompRow_ILUPreconditioner_double::solve(const MV_Vector<double>& x, MV_Vector<double>& y) const
{
  y = x;  // no copy when y is x
  const int n = dim_[0];
  if (n == 0) return y;
  // The second call needs the result of the first, which is left in y: L^-1 x, then U^-1 applied
  // to it.
  dcsrsm_(true, false, true, n, AdrRow(l_val_), AdrRow(l_colind_), &l_rowptr_(0), y.Pointeur_vect());
  dcsrsm_(false, false, false, n, AdrRow(u_val_), AdrRow(u_colind_), &u_rowptr_(0), y.Pointeur_vect());
  return y;
}

MV_Vector<double>& CompRow_ILUPreconditioner_double::trans_solve(const MV_Vector<double>& x, MV_Vector<double>& y) const
{
  y = x;
  const int n = dim_[0];
  if (n == 0) return y;
  // U^T is lower triangular and is solved first. For rows (4 2) and (1 3), x = (4, 6) gives (1,
  // 1.6), then L^T gives (0.6, 1.6).
  dcsrsm_(false, true, false, n, AdrRow(u_val_), AdrRow(u_colind_), &u_rowptr_(0), y.Pointeur_vect());
  dcsrsm_(true, true, true, n, AdrRow(l_val_), AdrRow(l_colind_), &l_rowptr_(0), y.Pointeur_vect());
  return y;
}
