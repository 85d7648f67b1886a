#ifndef TENSEUR1HH_H
#define TENSEUR1HH_H

// One-dimensional HH tensor, code 1: the HH twin of Tenseur1_var (its members are
// documented there).

#include "tensors/ordre2/Tenseur1_var.h"

class Tenseur1HH : public Tenseur1_var<Tenseur1_var_HH>
{
 public:
  using Tenseur1_var::Tenseur1_var;
  using Tenseur1_var::operator=;
  Tenseur1HH() = default;
  // Declared here: a constructor from the base is not inherited.
  Tenseur1HH(const TenseurHH& B) : Tenseur1_var(B) {}
  // Out of line, beside the template's bodies (so is the class's vtable).
  ~Tenseur1HH() override;

  TenseurBB& Baisse2Indices() const override { return Change2Indices(); }
  TenseurBH& BaissePremierIndice() const override { return ChangePremierIndice(); }
  TenseurHB& BaisseDernierIndice() const override { return ChangeDernierIndice(); }
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur1HH& A);
std::istream& operator>>(std::istream& entree, Tenseur1HH& A);

#endif
