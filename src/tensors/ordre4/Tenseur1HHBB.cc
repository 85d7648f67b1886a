/*
 * Stream operators of the 1D HHBB tensor, deferring to Ecriture and Lecture; reading first checks
 * the target's type code.
 */
#include "tensors/ordre4/Tenseur1HHBB.h"

#include <iostream>

std::ostream& operator<<(std::ostream& sort, const Tenseur1HHBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur1HHBB& A)
{
  if (A.Dimension() != 11 && A.Dimension() != -11)
    A.Message(1, "operator >> (istream & entree, Tenseur1HHBB & A)");
  return A.Lecture(entree);
}
