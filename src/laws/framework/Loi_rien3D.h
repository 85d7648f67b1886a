#ifndef LOI_RIEN3D_H
#define LOI_RIEN3D_H

// Null mechanical law LOI_RIEN3D: computes nothing (see Loi_rien_commun).

#include "laws/framework/Loi_rien_commun.h"

class Loi_rien3D : public Loi_rien_commun
{
 public:
  Loi_rien3D();
  Loi_rien3D(const Loi_rien3D& a) = default;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_rien3D(*this); }
  // Nothing is computed in UMAT mode either.
  void Calcul_dsigma_deps(bool, TenseurHH&, TenseurBB&, TenseurBB&, TenseurBB&, double&, double&, TenseurHH&,
                          TenseurHHHH&, EnergieMeca&, const EnergieMeca&, double&, double&,
                          const Met_abstraite::Umat_cont&) override
  {
  }
  bool Calcul_dsigma_deps_fourni() const override { return true; }
};

#endif
