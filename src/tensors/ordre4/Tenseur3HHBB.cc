/*
 * Gives the HHBB tensor its stream operators, which delegate to Ecriture and, after a dimension
 * check, to Lecture.
 */
#include "tensors/ordre4/Tenseur3HHBB.h"

#include <iostream>

std::ostream& operator<<(std::ostream& sort, const Tenseur3HHBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur3HHBB& A)
{
  if (A.Dimension() != 33 && A.Dimension() != -33)
    A.Message(3, "operator >> (istream & entree, Tenseur3HHBB & A)");
  return A.Lecture(entree);
}
