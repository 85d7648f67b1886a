#ifndef TENSEUR2HHBB_H
#define TENSEUR2HHBB_H

// Two-dimensional fourth-order tensor A^ij_kl with both minor symmetries, type code 22;
// its body is Tenseur2Q_mixte_var's.

#include <iosfwd>

#include "tensors/ordre4/Tenseur2Q_mixte_var.h"

class Tenseur2HHBB : public Tenseur2Q_mixte_var<Tenseur2Q_mixte_var_HH>
{
 public:
  using Tenseur2Q_mixte_var::Tenseur2Q_mixte_var;
  using Tenseur2Q_mixte_var::operator=;

  // A Tenseur2BB: R_kl = F_ij A^ij_kl; F of dimension 2 or -2.
  TenseurBB& Prod_gauche(const TenseurBB& F) const override;
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex2HHBB() { return Cdex(); }
};

// Same text as Ecriture / Lecture; >> requires a target of code 22.
std::ostream& operator<<(std::ostream& sort, const Tenseur2HHBB& A);
std::istream& operator>>(std::istream& entree, Tenseur2HHBB& A);

#endif
