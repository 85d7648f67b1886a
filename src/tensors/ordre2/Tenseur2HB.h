#ifndef TENSEUR2HB_H
#define TENSEUR2HB_H

// Mixed two-dimensional HB tensor A^i_j, code 2; its members are those of
// Tenseur2_mixte_var.

#include "tensors/ordre2/Tenseur2_mixte_var.h"

class Tenseur2HB : public Tenseur2_mixte_var<Tenseur2_mixte_var_HB>
{
 public:
  using Tenseur2_mixte_var::Tenseur2_mixte_var;
  using Tenseur2_mixte_var::operator=;
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur2HB& A);
std::istream& operator>>(std::istream& entree, Tenseur2HB& A);

#endif
