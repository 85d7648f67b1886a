#ifndef HYPER3DN_H
#define HYPER3DN_H

// Three-dimensional instance of the older invariant hyperelastic base: the invariants
//   Ieps = tr(eps), with eps the mixed strain epsBB . gijHH,
//   II = tr(dev . dev) / 2 = tr(eps . eps) / 2 - Ieps^2 / 6, dev = eps - (Ieps/3) Id,
//   V = jacobien / jacobien_0,
// and their variations (dII = tr(dev . ddev)). A concrete law gives Potentiel and
// Potentiel_et_var.

#include <string>

#include "laws/hyperelastic_invariants/HyperDN.h"

class Hyper3DN : public HyperDN3
{
 public:
  // Law kind RIEN_COMP, category RIEN_CATEGORIE_LOI_COMP, dimension 3.
  Hyper3DN();
  Hyper3DN(Enum_comp id_compor, Enum_categorie_loi_comp id_categorie);
  Hyper3DN(const std::string& nom, Enum_categorie_loi_comp id_categorie);
  Hyper3DN(const Hyper3DN& a) = default;
  ~Hyper3DN() override = default;
  // the stress variations go through those of the strain, the metric and the Jacobian
  bool Tangente_par_metrique() const override { return true; }

  // No thickness ratio in 3D: ConstMath::tresgrand.
  double HsurH0(SaveResul*) const override;

  const Tenseur3BH& Invariants(TenseurBB& epsBB, TenseurBB& gijBB, TenseurHH& gijHH, double& jacobien_0,
                               double& jacobien, double& Ieps, double& V, double& II, Tenseur3BH& epsBH) override;
  // d_epsBH(i) = d_epsBB(i) . gijHH + epsBB . d_gijHH(i); dV(i) = d_jacobien(i) / jacobien_0.
  const Tenseur3BH& Invariants_et_var(TenseurBB& epsBB, TenseurBB& gijBB, Tableau<TenseurBB*>& d_epsBB,
                                      TenseurHH& gijHH, Tableau<TenseurHH*>& d_gijHH, double& jacobien_0,
                                      double& jacobien, Vecteur& d_jacobien, double& Ieps, Tableau<double>& dIeps,
                                      double& V, Tableau<double>& dV, double& II, Tableau<double>& dII,
                                      Tenseur3BH& epsBH, Tableau<Tenseur3BH>& d_epsBH) override;

};

#endif
