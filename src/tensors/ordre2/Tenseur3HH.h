#ifndef TENSEUR3HH_H
#define TENSEUR3HH_H

// Symmetric three-dimensional HH tensor, code 3: the HH twin of Tenseur3_var (its
// members are documented there).

#include "tensors/ordre2/Tenseur3_var.h"

class Tenseur3HH : public Tenseur3_var<Tenseur3_var_HH>
{
 public:
  using Tenseur3_var::Tenseur3_var;
  using Tenseur3_var::operator=;
  Tenseur3HH() = default;
  // Declared here: a constructor from the base is not inherited.
  Tenseur3HH(const TenseurHH& B) : Tenseur3_var(B) {}
  // Out of line, beside the template's bodies (so is the class's vtable).
  ~Tenseur3HH() override;

  TenseurBB& Baisse2Indices() const override { return Change2Indices(); }
  TenseurBH& BaissePremierIndice() const override { return ChangePremierIndice(); }
  TenseurHB& BaisseDernierIndice() const override { return ChangeDernierIndice(); }
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur3HH& A);
std::istream& operator>>(std::istream& entree, Tenseur3HH& A);

#endif
