/*
 * Stores the inverses of a matrix's diagonal once, at construction, so that applying the
 * preconditioner is one multiplication per entry. Compressed matrices go through a raw-array
 * search of each segment, the other accepted kinds through element access A(i,i). Both copy
 * routines report failure by a false return and a code, which the constructors hand to Echec to
 * stop the run. The transposed solves reuse the plain ones, a diagonal matrix being its own
 * transpose.
 */
#include "Resolin/DiagPreconditioner_double.h"

#include <cmath>
#include <iostream>

#include "Resolin/Mat_abstraite.h"
#include "Resolin/sparse/CompCol_Mat_double.h"
#include "Resolin/sparse/CompRow_Mat_double.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"

void DiagPreconditioner_double::Echec(int code)
{
  // The code is printed as received, so a negative number is possible: a diagonal entry missing in
  // segment 3 shows as -3.
  std::cerr << "Diagonal preconditioner failure."
            << " Zero detected in element " << code << std::endl;
  Sortie(1);
}

DiagPreconditioner_double::DiagPreconditioner_double(const CompRow_Mat_double& A) : diag_(A.dim(0))
{
  int code = 0;
  // The index and value arrays have no element 0 when nothing is stored, hence the null pointers;
  // the search then finds empty segments and reads neither array.
  if (!CopyInvDiagonals(A.dim(0), &A.row_ptr(0), (A.NumNonzeros() > 0) ? &A.col_ind(0) : nullptr,
                        (A.NumNonzeros() > 0) ? &A.val(0) : nullptr, diag_.Pointeur_vect(), code))
    Echec(code);
}

DiagPreconditioner_double::DiagPreconditioner_double(const CompCol_Mat_double& A) : diag_(A.dim(0))
{
  int code = 0;
  // The same routine serves columns and rows, because entry (i, i) sits in segment i with index i
  // in both layouts.
  if (!CopyInvDiagonals(A.dim(0), &A.col_ptr(0), (A.NumNonzeros() > 0) ? &A.row_ind(0) : nullptr,
                        (A.NumNonzeros() > 0) ? &A.val(0) : nullptr, diag_.Pointeur_vect(), code))
    Echec(code);
}

DiagPreconditioner_double::DiagPreconditioner_double(const Mat_abstraite& A) : diag_(A.Nb_ligne())
{
  int code = 0;
  bool ok = true;
  switch (A.Type_matrice())
  {
    case CREUSE_COMPRESSEE_COLONNE:
    {
      const CompCol_Mat_double& C = CompCol_de(A, "DiagPreconditioner_double(.. ");
      // diag_ was sized from Nb_ligne before the kind was known; the raw copy writes C.dim(0)
      // values, so the sizes must agree first.
      if (C.dim(0) != diag_.size()) diag_.newsize(C.dim(0));
      ok = CopyInvDiagonals(C.dim(0), &C.col_ptr(0), (C.NumNonzeros() > 0) ? &C.row_ind(0) : nullptr,
                            (C.NumNonzeros() > 0) ? &C.val(0) : nullptr, diag_.Pointeur_vect(), code);
      break;
    }
    case CREUSE_COMPRESSEE_LIGNE:
      std::cout << "\n problème dans DiagPreconditioner_double(.. "
                << "voir le source .cpp, il y a du travail a faire";
      Sortie(1);
    default:
      // The remaining kinds are filtered inside the generic copy, which stops on those it does not
      // accept.
      ok = CopyInvDiagonals(A, code);
  }
  if (!ok) Echec(code);
}

DiagPreconditioner_double::~DiagPreconditioner_double() = default;

bool DiagPreconditioner_double::CopyInvDiagonals(int n, const int* pntr, const int* indx, const double* val,
                                                 double* diag, int& code)
{
  // After a failure at i, the entries from i onwards are therefore 0 and the earlier ones hold
  // their inverses.
  for (int i = 0; i < n; ++i) diag[i] = 0.;
  for (int i = 0; i < n; ++i)
  {
    bool trouve = false;
    for (int k = pntr[i]; k < pntr[i + 1]; ++k)
    {
      if (indx[k] == i)
      {
        // The test is for exact zero: a stored 1e-20 is accepted here and gives 1e20, whereas the
        // generic copy refuses it.
        if (val[k] == 0.)
        {
          code = i;
          return false;
        }
        diag[i] = 1. / val[k];
        trouve = true;
        // Later duplicates are ignored, not summed: diagonal entries 2 then 4 in one segment give
        // 0.5.
        break;
      }
    }
    if (!trouve)
    {
      code = -i;
      return false;
    }
  }
  return true;
}

bool DiagPreconditioner_double::CopyInvDiagonals(const Mat_abstraite& A, int& code)
{
  const Enum_matrice t = A.Type_matrice();
  // These range tests depend on the declaration order of Enum_matrice; a kind inserted inside a
  // range is accepted without any change here.
  const bool pris = (t >= CARREE && t <= BANDE_NON_SYMETRIQUE_LAPACK) ||
                    (t >= CREUSE_NON_COMPRESSEE && t <= DIAGONALE);
  if (!pris)
  {
    std::cout << "\nErreur : valeur incorrecte du type de matrice !"
              << " = " << Nom_matrice(t) << " , ce tye n'est pas encore "
              << " pris en compte dans le préconditionnement diagonal\n"
              << "\n CopyInvDiagonals(Mat_abstraite& A, double *diag)\n";
    Sortie(1);
  }
  const int n = A.Nb_ligne();
  for (int i = 1; i <= n; ++i)
  {
    // Element access counts from 1 while diag_ counts from 0, hence the shift below.
    const double a = A(i, i);
    if (std::fabs(a) < ConstMath::trespetit)
    {
      code = -1;
      return false;
    }
    diag_(i - 1) = 1. / a;
  }
  return true;
}

MV_Vector<double> DiagPreconditioner_double::solve(const MV_Vector<double>& x) const
{
  MV_Vector<double> y(x.size());
  return solve(x, y);
}

MV_Vector<double> DiagPreconditioner_double::trans_solve(const MV_Vector<double>& x) const
{
  return solve(x);
}

MV_Vector<double>& DiagPreconditioner_double::solve(const MV_Vector<double>& x, MV_Vector<double>& y) const
{
  // When y is x the sizes match, so nothing is resized, and each entry is read before it is
  // overwritten at the same index.
  if (y.size() != x.size()) y.newsize(x.size());
  for (int i = 0; i < x.size(); ++i) y(i) = diag_(i) * x(i);
  return y;
}

MV_Vector<double>& DiagPreconditioner_double::trans_solve(const MV_Vector<double>& x, MV_Vector<double>& y) const
{
  return solve(x, y);
}
