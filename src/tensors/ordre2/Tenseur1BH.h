#ifndef TENSEUR1BH_H
#define TENSEUR1BH_H

// One-dimensional mixed BH tensor, code 1; its members are those of Tenseur1_mixte_var.

#include "tensors/ordre2/Tenseur1_mixte_var.h"

class Tenseur1BH : public Tenseur1_mixte_var<Tenseur1_mixte_var_BH>
{
 public:
  using Tenseur1_mixte_var::Tenseur1_mixte_var;
  using Tenseur1_mixte_var::operator=;
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur1BH& A);
std::istream& operator>>(std::istream& entree, Tenseur1BH& A);

#endif
