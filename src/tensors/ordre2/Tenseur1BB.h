#ifndef TENSEUR1BB_H
#define TENSEUR1BB_H

// One-dimensional BB tensor, code 1: the BB twin of Tenseur1_var (its members are
// documented there).

#include "tensors/ordre2/Tenseur1_var.h"

class Tenseur1BB : public Tenseur1_var<Tenseur1_var_BB>
{
 public:
  using Tenseur1_var::Tenseur1_var;
  using Tenseur1_var::operator=;
  Tenseur1BB() = default;
  // Declared here: a constructor from the base is not inherited.
  Tenseur1BB(const TenseurBB& B) : Tenseur1_var(B) {}
  // Out of line, beside the template's bodies (so is the class's vtable).
  ~Tenseur1BB() override;

  TenseurHH& Monte2Indices() const override { return Change2Indices(); }
  TenseurHB& MontePremierIndice() const override { return ChangePremierIndice(); }
  TenseurBH& MonteDernierIndice() const override { return ChangeDernierIndice(); }
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur1BB& A);
std::istream& operator>>(std::istream& entree, Tenseur1BB& A);

#endif
