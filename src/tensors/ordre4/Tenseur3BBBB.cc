/*
 * Gives a BBBB tensor its copies under raised variances and its stream operators; each copy names
 * both the result type and the chain of that same variance, which must go together.
 */
#include "tensors/ordre4/Tenseur3BBBB.h"

#include <iostream>

#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre4/Tenseur3HHBB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

TenseurHHBB& Tenseur3BBBB::Monte2premiersIndices() const { return Copie<Tenseur3HHBB, LesMaillonsHHBB>(); }

TenseurBBHH& Tenseur3BBBB::Monte2derniersIndices() const { return Copie<Tenseur3BBHH, LesMaillonsBBHH>(); }

TenseurHHHH& Tenseur3BBBB::Monte4Indices() const { return Copie<Tenseur3HHHH, LesMaillonsHHHH>(); }

std::ostream& operator<<(std::ostream& sort, const Tenseur3BBBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur3BBBB& A)
{
  // Tested before Lecture, which fills an existing block of fixed size.
  if (A.Dimension() != 33 && A.Dimension() != -33)
    A.Message(3, "operator >> (istream & entree, Tenseur3BBBB & A)");
  return A.Lecture(entree);
}
