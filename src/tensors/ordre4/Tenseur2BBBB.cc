/*
 * Changes the variance of two-dimensional BBBB tensors by copying their numbers into temporaries
 * of the target class, and gives them stream operators. As no metric enters, the copies represent
 * raised components where the metric is the identity.
 */
#include "tensors/ordre4/Tenseur2BBBB.h"

#include <iostream>

#include "tensors/ordre4/Tenseur2BBHH.h"
#include "tensors/ordre4/Tenseur2HHBB.h"
#include "tensors/ordre4/Tenseur2HHHH.h"

TenseurHHBB& Tenseur2BBBB::Monte2premiersIndices() const { return Copie<Tenseur2HHBB, LesMaillonsHHBB>(); }

TenseurBBHH& Tenseur2BBBB::Monte2derniersIndices() const { return Copie<Tenseur2BBHH, LesMaillonsBBHH>(); }

TenseurHHHH& Tenseur2BBBB::Monte4Indices() const { return Copie<Tenseur2HHHH, LesMaillonsHHHH>(); }

std::ostream& operator<<(std::ostream& sort, const Tenseur2BBBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur2BBBB& A)
{
  if (A.Dimension() != 22 && A.Dimension() != -22)
    A.Message(2, "operator >> (istream & entree, Tenseur2BBBB & A)");
  return A.Lecture(entree);
}
