#ifndef LOI_NEWTON2D_D_H
#define LOI_NEWTON2D_D_H

// Newtonian and power-law viscous law in plane strain (keyword NEWTON2D_D): the stress of the
// in-plane deviator D_bar = D - (D_1^1 + D_2^2)/3 delta of the strain rate.

#include "laws/viscous/Loi_newton_commun.h"

class Loi_newton2D_D : public Loi_newton_commun
{
 public:
  Loi_newton2D_D() : Loi_newton_commun(NEWTON2D_D, 2) {}
  Loi_newton2D_D(const Loi_newton2D_D& a) = default;
  ~Loi_newton2D_D() override = default;

  // 0: no thickness in plane strain.
  double HsurH0(SaveResul*) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_newton2D_D(*this); }

 protected:
  const char* Nom_classe() const override { return "Loi_newton2D_D"; }
  const char* Titre_affiche() const override { return " \n loi de comportement Newton 2D en deformations planes"; }
  const char* Titre_aide() const override { return "\n# ....................loi de comportement Newton 2D  en def plane ....................."; }
};

#endif
