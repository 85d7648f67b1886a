#ifndef TENSEUR_NS3BB_H
#define TENSEUR_NS3BB_H

// Non-symmetric three-dimensional BB tensor, code -3 (body in Tenseur_ns3_var.h).

#include <iosfwd>

#include "tensors/ordre2/Tenseur_ns3_var.h"

class Tenseur_ns3BB : public Tenseur_ns3_var<Tenseur_ns3_var_BB>
{
 public:
  using Tenseur_ns3_var::Tenseur_ns3_var;
  using Tenseur_ns3_var::operator=;

  // Temporaries HH, HB (a Tenseur3HB), BH (a Tenseur3BH) with the same component values.
  TenseurHH& Monte2Indices() const override;
  TenseurHB& MontePremierIndice() const override;
  TenseurBH& MonteDernierIndice() const override;

 private:
  friend std::istream& operator>>(std::istream& entree, Tenseur_ns3BB& A);  // LitFlux
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur_ns3BB& A);
std::istream& operator>>(std::istream& entree, Tenseur_ns3BB& A);

#endif
