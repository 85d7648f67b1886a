#ifndef TENSEUR1BBBB_H
#define TENSEUR1BBBB_H

// One-dimensional fourth-order tensor A_1111, type code 11; its body is Tenseur1Q_var's.

#include <iosfwd>

#include "tensors/ordre4/Tenseur1Q_var.h"

class Tenseur1BBBB : public Tenseur1Q_var<Tenseur1Q_var_BB>
{
 public:
  using Tenseur1Q_var::Tenseur1Q_var;
  using Tenseur1Q_var::operator=;

  // A Tenseur1HHBB, a Tenseur1BBHH and a Tenseur1HHHH holding the same number (no metric).
  TenseurHHBB& Monte2premiersIndices() const;
  TenseurBBHH& Monte2derniersIndices() const;
  TenseurHHHH& Monte4Indices() const;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex1BBBB() { return Cdex(); }
};

// Same text as Ecriture / Lecture; >> requires a target of code 11.
std::ostream& operator<<(std::ostream& sort, const Tenseur1BBBB& A);
std::istream& operator>>(std::istream& entree, Tenseur1BBBB& A);

#endif
