/*
 * Splits a compressed-column matrix into a strictly lower and an upper part, factors both in place
 * without adding entries, and applies the result through triangular solves. The constructors end
 * in Init_CompCol_Mat_double, which counts, copies, sorts and then eliminates, in that order; the
 * solves only read what it leaves. The solves with an output argument do the work inside that
 * vector, and the forms that return a new vector go through them.
 */
#include "Resolin/CompCol_ILUPreconditioner_double.h"

#include <iostream>

#include "Resolin/Mat_abstraite.h"
#include "Resolin/sparse/CompCol_Mat_double.h"
#include "Resolin/sparse/QSort.h"
#include "Resolin/sparse/SpTriang.h"
#include "frame/Sortie.h"

namespace {
// Position of row t in column j of (ptr, ind), -1 when not stored.
inline int Cherche(const MV_Vector<int>& ptr, const MV_Vector<int>& ind, int j, int t)
{
  for (int k = ptr(j); k < ptr(j + 1); ++k)
    if (ind(k) == t) return k;
  // The elimination drops the update on this value, which is how fill-in is discarded.
  return -1;
}
// An empty factor has no element 0 whose address could be taken, as for L when A is diagonal, so
// null is passed instead.
inline const double* Adr(const MV_Vector<double>& v) { return (v.size() > 0) ? &v(0) : nullptr; }
inline const int* Adr(const MV_Vector<int>& v) { return (v.size() > 0) ? &v(0) : nullptr; }
}  // namespace

CompCol_ILUPreconditioner_double::CompCol_ILUPreconditioner_double(const CompCol_Mat_double& A)
{
  Init_CompCol_Mat_double(A);
}

CompCol_ILUPreconditioner_double::CompCol_ILUPreconditioner_double(const Mat_abstraite& A)
{
  if (A.Type_matrice() != CREUSE_COMPRESSEE_COLONNE)
  {
    std::cout << "\nErreur : valeur incorrecte du type de matrice !"
              << " = " << Nom_matrice(A.Type_matrice()) << " , ce tye n'est pas "
              << " pris en compte dans le préconditionnement ILU pour cette classe\n"
              << "\n CompCol_ILUPreconditioner_double:: "
              << "CompCol_ILUPreconditioner_double(... )\n";
    Sortie(1);
  }
  Init_Mat_creuse_CompCol(A);
}

CompCol_ILUPreconditioner_double::~CompCol_ILUPreconditioner_double() = default;

void CompCol_ILUPreconditioner_double::Init_Mat_creuse_CompCol(const Mat_abstraite& A)
{
  Init_CompCol_Mat_double(CompCol_de(A, "CompCol_ILUPreconditioner_double(... )"));
}

void CompCol_ILUPreconditioner_double::Init_CompCol_Mat_double(const CompCol_Mat_double& A)
{
  dim_[0] = A.dim(0);
  dim_[1] = A.dim(1);
  const int n = dim_[1];
  // split: below the diagonal to L, the rest to U
  l_nz_ = 0;
  u_nz_ = 0;
  for (int j = 0; j < n; ++j)
    for (int k = A.col_ptr(j); k < A.col_ptr(j + 1); ++k)
      (A.row_ind(k) > j) ? ++l_nz_ : ++u_nz_;
  l_val_.newsize(l_nz_);
  l_rowind_.newsize(l_nz_);
  l_colptr_.newsize(n + 1);
  u_val_.newsize(u_nz_);
  u_rowind_.newsize(u_nz_);
  u_colptr_.newsize(n + 1);
  // The second pass uses the same test as the count, so nl and nu end at l_nz_ and u_nz_. If
  // column 1 stores rows 0, 2, 1, row 2 goes to L and rows 0 and 1 go to U.
  int nl = 0, nu = 0;
  for (int j = 0; j < n; ++j)
  {
    for (int k = A.col_ptr(j); k < A.col_ptr(j + 1); ++k)
    {
      if (A.row_ind(k) > j)
      {
        l_val_(nl) = A.val(k);
        l_rowind_(nl++) = A.row_ind(k);
      }
      else
      {
        u_val_(nu) = A.val(k);
        u_rowind_(nu++) = A.row_ind(k);
      }
    }
    l_colptr_(j + 1) = nl;
    u_colptr_(j + 1) = nu;
  }
  // The values move along with their rows. Once sorted, a stored diagonal entry is the last of its
  // U column, where the elimination looks for the pivot.
  for (int j = 0; j < n; ++j)
  {
    QSort(l_rowind_, l_val_, l_colptr_(j), l_colptr_(j + 1) - l_colptr_(j));
    QSort(u_rowind_, u_val_, u_colptr_(j), u_colptr_(j + 1) - u_colptr_(j));
  }

  // ILU(0), left-looking by columns
  for (int i = 0; i < dim_[0] - 1 && i + 1 < n; ++i)
  {
    if (u_colptr_(i + 1) == u_colptr_(i))
    {
      std::cout << "\nErreur : la colonne " << i
                << " de la partie triangulaire superieure est vide, pas de pivot pour l'ILU\n"
                << "\n CompCol_ILUPreconditioner_double:: "
                << "CompCol_ILUPreconditioner_double(... )\n";
      Sortie(1);
    }
    // Column i got its updates in the previous pass (column 0 needs none), so its pivot is final
    // here.
    const double pivot = u_val_(u_colptr_(i + 1) - 1);
    for (int k = l_colptr_(i); k < l_colptr_(i + 1); ++k) l_val_(k) /= pivot;
    const int j = i + 1;
    // Column j takes the updates of the L columns r < j, already divided by their pivots; its last
    // U entry is the pivot place and multiplies nothing. Rows must rise: column r of L only
    // changes rows below r, so u is final when it is read.
    for (int kk = u_colptr_(j); kk < u_colptr_(j + 1) - 1; ++kk)
    {
      const int r = u_rowind_(kk);
      const double u = u_val_(kk);
      for (int m = l_colptr_(r); m < l_colptr_(r + 1); ++m)
      {
        const int t = l_rowind_(m);
        // With rows (4 2) and (1 3), the L entry is 1/4 = 0.25 and the last U entry becomes 3 -
        // 0.25 * 2 = 2.5.
        if (t <= j)
        {
          const int p = Cherche(u_colptr_, u_rowind_, j, t);
          if (p >= 0) u_val_(p) -= l_val_(m) * u;
        }
        else
        {
          const int p = Cherche(l_colptr_, l_rowind_, j, t);
          if (p >= 0) l_val_(p) -= l_val_(m) * u;
        }
      }
    }
  }
}

MV_Vector<double> CompCol_ILUPreconditioner_double::solve(const MV_Vector<double>& x) const
{
  MV_Vector<double> y(x);
  // Passing y twice solves in place.
  solve(y, y);
  return y;
}

MV_Vector<double> CompCol_ILUPreconditioner_double::trans_solve(const MV_Vector<double>& x) const
{
  MV_Vector<double> y(x);
  trans_solve(y, y);
  return y;
}

MV_Vector<double>& CompCol_ILUPreconditioner_double::solve(const MV_Vector<double>& x, MV_Vector<double>& y) const
{
  y = x;  // no copy when y is x
  const int n = dim_[1];
  if (n == 0) return y;
  // L goes first, with its implied unit diagonal, then U with its stored one. For rows (4 2) and
  // (1 3), x = (4, 6) gives (4, 5), then (0, 2).
  dcscsm_(true, false, true, n, Adr(l_val_), Adr(l_rowind_), &l_colptr_(0), y.Pointeur_vect());
  dcscsm_(false, false, false, n, Adr(u_val_), Adr(u_rowind_), &u_colptr_(0), y.Pointeur_vect());
  return y;
}

MV_Vector<double>& CompCol_ILUPreconditioner_double::trans_solve(const MV_Vector<double>& x, MV_Vector<double>& y) const
{
  y = x;
  const int n = dim_[1];
  if (n == 0) return y;
  // The transpose of L U is U^T L^T, so the factors are taken in the opposite order to solve.
  dcscsm_(false, true, false, n, Adr(u_val_), Adr(u_rowind_), &u_colptr_(0), y.Pointeur_vect());
  dcscsm_(true, true, true, n, Adr(l_val_), Adr(l_rowind_), &l_colptr_(0), y.Pointeur_vect());
  return y;
}
