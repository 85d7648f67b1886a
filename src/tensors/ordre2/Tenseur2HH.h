#ifndef TENSEUR2HH_H
#define TENSEUR2HH_H

// Symmetric two-dimensional HH tensor, code 2: the HH twin of Tenseur2_var (its
// members are documented there).

#include "tensors/ordre2/Tenseur2_var.h"

class Tenseur2HH : public Tenseur2_var<Tenseur2_var_HH>
{
 public:
  using Tenseur2_var::Tenseur2_var;
  using Tenseur2_var::operator=;
  Tenseur2HH() = default;
  // Declared here: a constructor from the base is not inherited.
  Tenseur2HH(const TenseurHH& B) : Tenseur2_var(B) {}
  // Out of line, beside the template's bodies (so is the class's vtable).
  ~Tenseur2HH() override;

  TenseurBB& Baisse2Indices() const override { return Change2Indices(); }
  TenseurBH& BaissePremierIndice() const override { return ChangePremierIndice(); }
  TenseurHB& BaisseDernierIndice() const override { return ChangeDernierIndice(); }
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur2HH& A);
std::istream& operator>>(std::istream& entree, Tenseur2HH& A);

#endif
