#ifndef TENSEUR3BBBB_H
#define TENSEUR3BBBB_H

// Three-dimensional fourth-order tensor A_ijkl with both minor symmetries, type code 33;
// its body is Tenseur3Q_var's.

#include <iosfwd>

#include "tensors/ordre4/Tenseur3Q_var.h"

class Tenseur3BBBB : public Tenseur3Q_var<Tenseur3Q_var_BB>
{
 public:
  using Tenseur3Q_var::Tenseur3Q_var;
  using Tenseur3Q_var::operator=;

  // A Tenseur3HHBB and a Tenseur3BBHH with the same 36 numbers (no metric).
  TenseurHHBB& Monte2premiersIndices() const;
  TenseurBBHH& Monte2derniersIndices() const;
  // A Tenseur3HHHH with the same 36 numbers (no metric).
  TenseurHHHH& Monte4Indices() const;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex3BBBB() { return Cdex(); }
};

// Same text as Ecriture / Lecture; >> requires a target of code 33.
std::ostream& operator<<(std::ostream& sort, const Tenseur3BBBB& A);
std::istream& operator>>(std::istream& entree, Tenseur3BBBB& A);

#endif
