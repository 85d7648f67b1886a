#ifndef PRANDTL_REUSS_H
#define PRANDTL_REUSS_H

// 3D Prandtl-Reuss elastoplasticity (keyword PRANDTL_REUSS): isotropic Hooke law on the
// elastic strain, von Mises yield with isotropic hardening sigma_y = f(epsilon_bar), flow
// along the stress deviator, radial return on the plastic multiplier. Mixed components in
// the convected frame; the plastic strain's covariant components are carried with the
// material. The implicit computation gives the tangent consistent with the return.

#include "laws/plasticity/Prandtl_Reuss_commun.h"
#include "laws/plasticity/SaveResulPrandtl_ReussT.h"
#include "tensors/ordre2/Tenseur3BB.h"

class Prandtl_Reuss : public Prandtl_Reuss_commun
{
 public:
  using SaveResulPrandtl_Reuss = SaveResulPrandtl_ReussT<Tenseur3BB>;

  Prandtl_Reuss();
  Prandtl_Reuss(const Prandtl_Reuss& a) = default;
  ~Prandtl_Reuss() override = default;
  // the stress variations go through those of the strain, the metric and the Jacobian
  bool Tangente_par_metrique() const override { return true; }

  SaveResul* New_et_Initialise() override { return new SaveResulPrandtl_Reuss("\n SaveResulPrandtl_Reuss: "); }
  // No thickness ratio in 3D: ConstMath::tresgrand.
  double HsurH0(SaveResul*) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Prandtl_Reuss(*this); }

  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override;
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override;

 protected:
  const char* Nom_classe() const override { return "Prandtl_Reuss"; }
  const char* Titre_affiche() const override { return " \n loi_de_comportement PRANDTL_REUSS 3D"; }
  const char* Titre_aide() const override { return "\n# .......  loi_de_comportement PRANDTL_REUSS 3D ........"; }

 private:
  // Stress at t+dt and history of the point; C (81 entries) the consistent tangent when
  // not null. ee and eeBB: the elastic trial strain, mixed and covariant.
  void Retour(const char* ou, const TenseurBB& epsBB, const TenseurBB& gijBB, const TenseurHH& gijHH,
              TenseurHH& sigHH, EnergieMeca& energ, const EnergieMeca& energ_t, double* C, double sig[9],
              double eeBB[9]);
};

#endif
