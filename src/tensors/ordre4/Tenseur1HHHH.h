#ifndef TENSEUR1HHHH_H
#define TENSEUR1HHHH_H

// One-dimensional fourth-order tensor A^1111, type code 11; its body is Tenseur1Q_var's.

#include <iosfwd>

#include "tensors/ordre4/Tenseur1Q_var.h"

class Tenseur1HHHH : public Tenseur1Q_var<Tenseur1Q_var_HH>
{
 public:
  using Tenseur1Q_var::Tenseur1Q_var;
  using Tenseur1Q_var::operator=;

  // A Tenseur1BBHH and a Tenseur1HHBB holding the same number (no metric).
  TenseurBBHH& Baisse2premiersIndices() const;
  TenseurHHBB& Baisse2derniersIndices() const;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex1HHHH() { return Cdex(); }
};

// Same text as Ecriture / Lecture; >> requires a target of code 11.
std::ostream& operator<<(std::ostream& sort, const Tenseur1HHHH& A);
std::istream& operator>>(std::istream& entree, Tenseur1HHHH& A);

#endif
