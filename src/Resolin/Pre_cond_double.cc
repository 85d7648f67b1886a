/*
 * Default in-place solves built on the one-argument virtual forms, and a checked downcast from the
 * abstract matrix to its compressed columns.
 */
#include "Resolin/Pre_cond_double.h"

#include <iostream>

#include "Resolin/Mat_abstraite.h"
#include "Resolin/sparse/CompCol_Mat_double.h"
#include "Resolin/sparse/MV_Vector.h"
#include "frame/Sortie.h"

MV_Vector<double>& Pre_cond_double::solve(const MV_Vector<double>& x, MV_Vector<double>& y) const
{
  // The product is a complete temporary before y is assigned, so x may alias y.
  y = solve(x);
  return y;
}

MV_Vector<double>& Pre_cond_double::trans_solve(const MV_Vector<double>& x, MV_Vector<double>& y) const
{
  y = trans_solve(x);
  return y;
}

const CompCol_Mat_double& CompCol_de(const Mat_abstraite& A, const char* qui)
{
  // The pointer cast yields null on a mismatch instead of throwing, which lets the type be
  // reported.
  const CompCol_Mat_double* c = dynamic_cast<const CompCol_Mat_double*>(&A);
  if (c == nullptr)
  {
    std::cout << "\nErreur : la matrice de type " << A.Type_matrice()
              << " n'a pas de stockage par colonnes compressees " << qui << std::endl;
    Sortie(1);
  }
  return *c;
}
