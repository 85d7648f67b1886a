#ifndef TENSEUR2BH_H
#define TENSEUR2BH_H

// Mixed two-dimensional BH tensor A_i^j, code 2; its members are those of
// Tenseur2_mixte_var.

#include "tensors/ordre2/Tenseur2_mixte_var.h"

class Tenseur2BH : public Tenseur2_mixte_var<Tenseur2_mixte_var_BH>
{
 public:
  using Tenseur2_mixte_var::Tenseur2_mixte_var;
  using Tenseur2_mixte_var::operator=;
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur2BH& A);
std::istream& operator>>(std::istream& entree, Tenseur2BH& A);

#endif
