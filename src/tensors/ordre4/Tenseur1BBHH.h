#ifndef TENSEUR1BBHH_H
#define TENSEUR1BBHH_H

// One-dimensional fourth-order tensor A_11^11, type code 11; its body is Tenseur1Q_mixte_var's.

#include <iosfwd>

#include "tensors/ordre4/Tenseur1Q_mixte_var.h"

class Tenseur1BBHH : public Tenseur1Q_mixte_var<Tenseur1Q_mixte_var_BB>
{
 public:
  using Tenseur1Q_mixte_var::Tenseur1Q_mixte_var;
  using Tenseur1Q_mixte_var::operator=;

  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex1BBHH() { return Cdex(); }
};

// Same text as Ecriture / Lecture; >> requires a target of code 11.
std::ostream& operator<<(std::ostream& sort, const Tenseur1BBHH& A);
std::istream& operator>>(std::istream& entree, Tenseur1BBHH& A);

#endif
