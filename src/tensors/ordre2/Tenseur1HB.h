#ifndef TENSEUR1HB_H
#define TENSEUR1HB_H

// One-dimensional mixed HB tensor, code 1; its members are those of Tenseur1_mixte_var.

#include "tensors/ordre2/Tenseur1_mixte_var.h"

class Tenseur1HB : public Tenseur1_mixte_var<Tenseur1_mixte_var_HB>
{
 public:
  using Tenseur1_mixte_var::Tenseur1_mixte_var;
  using Tenseur1_mixte_var::operator=;
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur1HB& A);
std::istream& operator>>(std::istream& entree, Tenseur1HB& A);

#endif
