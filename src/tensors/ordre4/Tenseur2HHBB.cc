/*
 * Adds the left contraction and the stream operators to the shared mixed body.
 */
#include "tensors/ordre4/Tenseur2HHBB.h"

#include <iostream>

#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre4/TenseurQ2Outils.h"

TenseurBB& Tenseur2HHBB::Prod_gauche(const TenseurBB& b) const
{
  using namespace TenseurQ2Outils;
  if (!Dim2(b.Dimension())) Message(2, "Tenseur2HHBB::Prod_gauche( const TenseurBB & F)");
  Tenseur2BB* res = new Tenseur2BB;
  LesMaillonsBB::NouveauMaillon(res);
  double r[3];
  ProdGauche9(t, b, r);
  // r follows the storage order 11, 22, 12, and ii3 and jj3 turn J back into an index pair. The
  // single 12 row of A serves both F_12 and F_21 in the sum.
  for (int J = 0; J < 3; ++J) res->Coor(ii3[J], jj3[J]) = r[J];
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur2HHBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur2HHBB& A)
{
  if (A.Dimension() != 22 && A.Dimension() != -22)
    A.Message(2, "operator >> (istream & entree, Tenseur2HHBB & A)");
  return A.Lecture(entree);
}
