/*
 * Raises the indices of the 1D BBBB tensor by copying its one number into a tensor of the target
 * variance, and gives it stream operators that defer to Ecriture and Lecture.
 */
#include "tensors/ordre4/Tenseur1BBBB.h"

#include <iostream>

#include "tensors/ordre4/Tenseur1BBHH.h"
#include "tensors/ordre4/Tenseur1HHBB.h"
#include "tensors/ordre4/Tenseur1HHHH.h"

// The result belongs to the HHBB chain, so an assignment to an HHBB tensor ends its life, while
// one to a BBBB tensor does not.
TenseurHHBB& Tenseur1BBBB::Monte2premiersIndices() const { return Copie<Tenseur1HHBB, LesMaillonsHHBB>(); }

TenseurBBHH& Tenseur1BBBB::Monte2derniersIndices() const { return Copie<Tenseur1BBHH, LesMaillonsBBHH>(); }

TenseurHHHH& Tenseur1BBBB::Monte4Indices() const { return Copie<Tenseur1HHHH, LesMaillonsHHHH>(); }

std::ostream& operator<<(std::ostream& sort, const Tenseur1BBBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur1BBBB& A)
{
  if (A.Dimension() != 11 && A.Dimension() != -11)
    A.Message(1, "operator >> (istream & entree, Tenseur1BBBB & A)");
  return A.Lecture(entree);
}
