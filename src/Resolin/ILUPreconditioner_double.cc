/*
 * Chooses a working incomplete LU preconditioner from the storage kind of the matrix and hands the
 * solve calls straight to it. The constructor builds it for compressed columns and calls Sortie
 * for the other kinds, so the solves rely on pre_cond being set and do not test it.
 */
#include "Resolin/ILUPreconditioner_double.h"

#include <iostream>

#include "Resolin/CompCol_ILUPreconditioner_double.h"
#include "Resolin/Mat_abstraite.h"
#include "frame/Sortie.h"

ILUPreconditioner_double::ILUPreconditioner_double(const Mat_abstraite& A)
{
  switch (A.Type_matrice())
  {
    case CREUSE_COMPRESSEE_COLONNE:
      // The kind is examined once, here; later solves reach the right code through the virtual
      // call. The object made here belongs to this one until the destructor.
      pre_cond = new CompCol_ILUPreconditioner_double(A);
      break;
    case CREUSE_COMPRESSEE_LIGNE:
      std::cout << "\n problème dans ILUPreconditioner_double::ILUPreconditioner_double(.. "
                << "voir le source .cpp, il y a du travail a faire";
      Sortie(1);
    default:
      std::cout << "\nErreur : valeur incorrecte du type de matrice !"
                << " = " << Nom_matrice(A.Type_matrice()) << " , ce tye n'est pas "
                << " pris en compte dans le préconditionnement ILU pour cette classe\n"
                << "\n ILUPreconditioner_double:: "
                << "ILUPreconditioner_double(... )\n";
      Sortie(1);
  }
}

ILUPreconditioner_double::~ILUPreconditioner_double() { delete pre_cond; }

MV_Vector<double> ILUPreconditioner_double::solve(const MV_Vector<double>& x) const
{
  return pre_cond->solve(x);
}

MV_Vector<double> ILUPreconditioner_double::trans_solve(const MV_Vector<double>& x) const
{
  return pre_cond->trans_solve(x);
}

MV_Vector<double>& ILUPreconditioner_double::solve(const MV_Vector<double>& x, MV_Vector<double>& y) const
{
  return pre_cond->solve(x, y);
}

MV_Vector<double>& ILUPreconditioner_double::trans_solve(const MV_Vector<double>& x, MV_Vector<double>& y) const
{
  return pre_cond->trans_solve(x, y);
}
