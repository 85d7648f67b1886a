/*
 * Lowers index pairs of HHHH tensors by copying the numbers into a temporary of the target class,
 * computes the variation of second-order components under a change of basis, and provides the
 * stream operators. Each temporary belongs to the chain of its own variance, so an assignment to a
 * BBHH tensor frees the result of Baisse2premiersIndices.
 */
#include "tensors/ordre4/Tenseur2HHHH.h"

#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau2.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/Tenseur2BBHH.h"
#include "tensors/ordre4/Tenseur2HHBB.h"
#include "tensors/ordre4/TenseurQ2Outils.h"

TenseurBBHH& Tenseur2HHHH::Baisse2premiersIndices() const { return Copie<Tenseur2BBHH, LesMaillonsBBHH>(); }

TenseurHHBB& Tenseur2HHHH::Baisse2derniersIndices() const { return Copie<Tenseur2HHBB, LesMaillonsHHBB>(); }

TenseurHHHH& Tenseur2HHHH::Var_tenseur_dans_nouvelle_base(const Mat_pleine& beta, Tenseur2HHHH& A, const Tableau2<Tenseur2HH>& dbeta,
                                                      const Tenseur2HH& G)
{
  Tenseur2HHHH* res = new Tenseur2HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  TenseurQ2Outils::VarNouvelleBase2(*res, beta, A, dbeta, G);
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur2HHHH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur2HHHH& A)
{
  if (A.Dimension() != 22 && A.Dimension() != -22)
    A.Message(2, "operator >> (istream & entree, Tenseur2HHHH & A)");
  return A.Lecture(entree);
}
