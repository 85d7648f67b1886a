#ifndef LOI_NEWTON1D_H
#define LOI_NEWTON1D_H

// Newtonian and power-law viscous law of bars (keyword NEWTON1D): S = mu (D:D + Deps0)^(xn/2) D
// on the axial strain rate D itself.

#include "laws/viscous/Loi_newton_commun.h"

class Loi_newton1D : public Loi_newton_commun
{
 public:
  Loi_newton1D() : Loi_newton_commun(NEWTON1D, 1) {}
  Loi_newton1D(const Loi_newton1D& a) = default;
  ~Loi_newton1D() override = default;

  // Not available for bars: stops the run.
  double HsurH0(SaveResul*) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_newton1D(*this); }

 protected:
  const char* Nom_classe() const override { return "Loi_newton1D"; }
  const char* Titre_affiche() const override { return " \n loi de comportement Newton 1D "; }
  const char* Titre_aide() const override { return "\n# .........................  loi de comportement Newton 1D ............................"; }
};

#endif
