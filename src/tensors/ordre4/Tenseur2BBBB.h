#ifndef TENSEUR2BBBB_H
#define TENSEUR2BBBB_H

// Two-dimensional fourth-order tensor A_ijkl with both minor symmetries, type code 22;
// its body is Tenseur2Q_var's.

#include <iosfwd>

#include "tensors/ordre4/Tenseur2Q_var.h"

class Tenseur2BBBB : public Tenseur2Q_var<Tenseur2Q_var_BB>
{
 public:
  using Tenseur2Q_var::Tenseur2Q_var;
  using Tenseur2Q_var::operator=;

  // A Tenseur2HHBB, a Tenseur2BBHH and a Tenseur2HHHH with the same nine numbers (no metric).
  TenseurHHBB& Monte2premiersIndices() const;
  TenseurBBHH& Monte2derniersIndices() const;
  TenseurHHHH& Monte4Indices() const;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex2BBBB() { return Cdex(); }
};

// Same text as Ecriture / Lecture; >> requires a target of code 22.
std::ostream& operator<<(std::ostream& sort, const Tenseur2BBBB& A);
std::istream& operator>>(std::istream& entree, Tenseur2BBBB& A);

#endif
