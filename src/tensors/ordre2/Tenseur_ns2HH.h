#ifndef TENSEUR_NS2HH_H
#define TENSEUR_NS2HH_H

// Non-symmetric two-dimensional HH tensor, code -2 (body in Tenseur_ns2_var.h).

#include <iosfwd>

#include "tensors/ordre2/Tenseur_ns2_var.h"

class Tenseur_ns2HH : public Tenseur_ns2_var<Tenseur_ns2_var_HH>
{
 public:
  using Tenseur_ns2_var::Tenseur_ns2_var;
  using Tenseur_ns2_var::operator=;

  // Temporaries BB, BH (a Tenseur2BH), HB (a Tenseur2HB) with the same component values.
  TenseurBB& Baisse2Indices() const override;
  TenseurBH& BaissePremierIndice() const override;
  TenseurHB& BaisseDernierIndice() const override;

 private:
  friend std::istream& operator>>(std::istream& entree, Tenseur_ns2HH& A);  // LitFlux
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur_ns2HH& A);
std::istream& operator>>(std::istream& entree, Tenseur_ns2HH& A);

#endif
