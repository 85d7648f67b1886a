#ifndef TENSEUR2BB_H
#define TENSEUR2BB_H

// Symmetric two-dimensional BB tensor, code 2: the BB twin of Tenseur2_var (its
// members are documented there).

#include "tensors/ordre2/Tenseur2_var.h"

class Tenseur2BB : public Tenseur2_var<Tenseur2_var_BB>
{
 public:
  using Tenseur2_var::Tenseur2_var;
  using Tenseur2_var::operator=;
  Tenseur2BB() = default;
  // Declared here: a constructor from the base is not inherited.
  Tenseur2BB(const TenseurBB& B) : Tenseur2_var(B) {}
  // Out of line, beside the template's bodies (so is the class's vtable).
  ~Tenseur2BB() override;

  TenseurHH& Monte2Indices() const override { return Change2Indices(); }
  TenseurHB& MontePremierIndice() const override { return ChangePremierIndice(); }
  TenseurBH& MonteDernierIndice() const override { return ChangeDernierIndice(); }
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur2BB& A);
std::istream& operator>>(std::istream& entree, Tenseur2BB& A);

#endif
