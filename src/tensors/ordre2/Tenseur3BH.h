#ifndef TENSEUR3BH_H
#define TENSEUR3BH_H

// Mixed three-dimensional BH tensor A_i^j, code 3; its members are those of
// Tenseur3_mixte_var.

#include "tensors/ordre2/Tenseur3_mixte_var.h"

class Tenseur3BH : public Tenseur3_mixte_var<Tenseur3_mixte_var_BH>
{
 public:
  using Tenseur3_mixte_var::Tenseur3_mixte_var;
  using Tenseur3_mixte_var::operator=;
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur3BH& A);
std::istream& operator>>(std::istream& entree, Tenseur3BH& A);

#endif
