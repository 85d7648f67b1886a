#ifndef TENSEUR3BB_H
#define TENSEUR3BB_H

// Symmetric three-dimensional BB tensor, code 3: the BB twin of Tenseur3_var (its
// members are documented there).

#include "tensors/ordre2/Tenseur3_var.h"

class Tenseur3BB : public Tenseur3_var<Tenseur3_var_BB>
{
 public:
  using Tenseur3_var::Tenseur3_var;
  using Tenseur3_var::operator=;
  Tenseur3BB() = default;
  // Declared here: a constructor from the base is not inherited.
  Tenseur3BB(const TenseurBB& B) : Tenseur3_var(B) {}
  // Out of line, beside the template's bodies (so is the class's vtable).
  ~Tenseur3BB() override;

  TenseurHH& Monte2Indices() const override { return Change2Indices(); }
  TenseurHB& MontePremierIndice() const override { return ChangePremierIndice(); }
  TenseurBH& MonteDernierIndice() const override { return ChangeDernierIndice(); }
  // The inverse written into res (another tensor than this one), without a temporary.
  void Inverse_dans(Tenseur3HH& res) const { Inverse_vers(res); }
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur3BB& A);
std::istream& operator>>(std::istream& entree, Tenseur3BB& A);

#endif
