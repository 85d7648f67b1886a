#ifndef TENSEUR3HHBB_H
#define TENSEUR3HHBB_H

// Three-dimensional fourth-order tensor A^ij_kl with both minor symmetries, type code 33;
// its body is Tenseur3Q_mixte_var's.

#include <iosfwd>

#include "tensors/ordre4/Tenseur3Q_mixte_var.h"

class Tenseur3HHBB : public Tenseur3Q_mixte_var<Tenseur3Q_mixte_var_HH>
{
 public:
  using Tenseur3Q_mixte_var::Tenseur3Q_mixte_var;
  using Tenseur3Q_mixte_var::operator=;

  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex3HHBB() { return Cdex(); }
};

// Same text as Ecriture / Lecture; >> requires a target of code 33.
std::ostream& operator<<(std::ostream& sort, const Tenseur3HHBB& A);
std::istream& operator>>(std::istream& entree, Tenseur3HHBB& A);

#endif
