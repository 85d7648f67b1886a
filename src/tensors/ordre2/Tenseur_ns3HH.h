#ifndef TENSEUR_NS3HH_H
#define TENSEUR_NS3HH_H

// Non-symmetric three-dimensional HH tensor, code -3 (body in Tenseur_ns3_var.h).

#include <iosfwd>

#include "tensors/ordre2/Tenseur_ns3_var.h"

class Tenseur_ns3HH : public Tenseur_ns3_var<Tenseur_ns3_var_HH>
{
 public:
  using Tenseur_ns3_var::Tenseur_ns3_var;
  using Tenseur_ns3_var::operator=;

  // Temporaries BB, BH (a Tenseur3BH), HB (a Tenseur3HB) with the same component values.
  TenseurBB& Baisse2Indices() const override;
  TenseurBH& BaissePremierIndice() const override;
  TenseurHB& BaisseDernierIndice() const override;

 private:
  friend std::istream& operator>>(std::istream& entree, Tenseur_ns3HH& A);  // LitFlux
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur_ns3HH& A);
std::istream& operator>>(std::istream& entree, Tenseur_ns3HH& A);

#endif
