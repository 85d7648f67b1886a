#ifndef TENSEUR3HB_H
#define TENSEUR3HB_H

// Mixed three-dimensional HB tensor A^i_j, code 3; its members are those of
// Tenseur3_mixte_var.

#include "tensors/ordre2/Tenseur3_mixte_var.h"

class Tenseur3HB : public Tenseur3_mixte_var<Tenseur3_mixte_var_HB>
{
 public:
  using Tenseur3_mixte_var::Tenseur3_mixte_var;
  using Tenseur3_mixte_var::operator=;
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur3HB& A);
std::istream& operator>>(std::istream& entree, Tenseur3HB& A);

#endif
