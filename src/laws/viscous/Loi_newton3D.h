#ifndef LOI_NEWTON3D_H
#define LOI_NEWTON3D_H

// Newtonian and power-law viscous law, 3D (keyword NEWTON3D): S = mu (D_bar:D_bar + Deps0)^(xn/2)
// D_bar of the deviatoric strain rate; no elastic part, no volumetric stress. Also the
// stress and tangent d sigma / d eps (the UMAT path and the wrappers).

#include "laws/viscous/Loi_newton_commun.h"

class Loi_newton3D : public Loi_newton_commun
{
 public:
  Loi_newton3D() : Loi_newton_commun(NEWTON3D, 3) {}
  Loi_newton3D(const Loi_newton3D& a) = default;
  ~Loi_newton3D() override = default;
  // the stress variations go through those of the strain, the metric and the Jacobian
  bool Tangente_par_metrique() const override { return true; }

  // No thickness ratio in 3D: ConstMath::tresgrand.
  double HsurH0(SaveResul*) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_newton3D(*this); }
  // Stress and tangent d sigma / d eps, in an orthonormal frame (the UMAT path: mu times the
  // deviatoric projector over dt, and the power-law term) or in the natural basis of the
  // metric of ex (a wrapper's 3D picture), whose variation with the strain it includes.
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override;
  bool Calcul_dsigma_deps_fourni() const override { return true; }

 protected:
  const char* Nom_classe() const override { return "Loi_newton3D"; }
  const char* Titre_affiche() const override { return " \n loi de comportement Newton 3D "; }
  const char* Titre_aide() const override { return "\n# .........................  loi de comportement Newton 3D ............................"; }
};

#endif
