#ifndef TENSEUR_NS2BB_H
#define TENSEUR_NS2BB_H

// Non-symmetric two-dimensional BB tensor, code -2 (body in Tenseur_ns2_var.h).

#include <iosfwd>

#include "tensors/ordre2/Tenseur_ns2_var.h"

class Tenseur_ns2BB : public Tenseur_ns2_var<Tenseur_ns2_var_BB>
{
 public:
  using Tenseur_ns2_var::Tenseur_ns2_var;
  using Tenseur_ns2_var::operator=;

  // Temporaries HH, HB (a Tenseur2HB), BH (a Tenseur2BH) with the same component values.
  TenseurHH& Monte2Indices() const override;
  TenseurHB& MontePremierIndice() const override;
  TenseurBH& MonteDernierIndice() const override;

 private:
  friend std::istream& operator>>(std::istream& entree, Tenseur_ns2BB& A);  // LitFlux
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur_ns2BB& A);
std::istream& operator>>(std::istream& entree, Tenseur_ns2BB& A);

#endif
