/*
 * Lowers one pair of indices of the 1D HHHH tensor by copying its one number into a tensor of the
 * target variance, registered in that variance's chain, and adds stream operators that defer to
 * Ecriture and Lecture.
 */
#include "tensors/ordre4/Tenseur1HHHH.h"

#include <iostream>

#include "tensors/ordre4/Tenseur1BBHH.h"
#include "tensors/ordre4/Tenseur1HHBB.h"

TenseurBBHH& Tenseur1HHHH::Baisse2premiersIndices() const { return Copie<Tenseur1BBHH, LesMaillonsBBHH>(); }

TenseurHHBB& Tenseur1HHHH::Baisse2derniersIndices() const { return Copie<Tenseur1HHBB, LesMaillonsHHBB>(); }

std::ostream& operator<<(std::ostream& sort, const Tenseur1HHHH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur1HHHH& A)
{
  if (A.Dimension() != 11 && A.Dimension() != -11)
    A.Message(1, "operator >> (istream & entree, Tenseur1HHHH & A)");
  return A.Lecture(entree);
}
