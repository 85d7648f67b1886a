#ifndef TENSEUR1HHBB_H
#define TENSEUR1HHBB_H

// One-dimensional fourth-order tensor A^11_11, type code 11; its body is Tenseur1Q_mixte_var's.

#include <iosfwd>

#include "tensors/ordre4/Tenseur1Q_mixte_var.h"

class Tenseur1HHBB : public Tenseur1Q_mixte_var<Tenseur1Q_mixte_var_HH>
{
 public:
  using Tenseur1Q_mixte_var::Tenseur1Q_mixte_var;
  using Tenseur1Q_mixte_var::operator=;

  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex1HHBB() { return Cdex(); }
};

// Same text as Ecriture / Lecture; >> requires a target of code 11.
std::ostream& operator<<(std::ostream& sort, const Tenseur1HHBB& A);
std::istream& operator>>(std::istream& entree, Tenseur1HHBB& A);

#endif
