#ifndef PRANDTL_REUSS2D_D_H
#define PRANDTL_REUSS2D_D_H

// Prandtl-Reuss elastoplasticity in plane strain (keyword PRANDTL_REUSS2D_D): the 3D radial
// return on the in-plane mixed components with eps_33 = 0; the out-of-plane plastic strain
// is minus the in-plane trace of the plastic strain (the flow is isochoric), so the record
// holds the in-plane components only. Tangent consistent with the return.

#include "laws/plasticity/Prandtl_Reuss_commun.h"
#include "laws/plasticity/SaveResulPrandtl_ReussT.h"
#include "tensors/ordre2/Tenseur2BB.h"

class Prandtl_Reuss2D_D : public Prandtl_Reuss_commun
{
 public:
  using SaveResulPrandtl_Reuss2D_D = SaveResulPrandtl_ReussT<Tenseur2BB>;

  Prandtl_Reuss2D_D();
  Prandtl_Reuss2D_D(const Prandtl_Reuss2D_D& a) = default;
  ~Prandtl_Reuss2D_D() override = default;

  SaveResul* New_et_Initialise() override { return new SaveResulPrandtl_Reuss2D_D("\n SaveResulPrandtl_Reuss2D_D: ", true); }
  // 0: no thickness in plane strain.
  double HsurH0(SaveResul*) const override;
  // sigma33, that holds the plane, at the last return of the point.
  bool Contrainte_hors_plan(const SaveResul* save, double& s33) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Prandtl_Reuss2D_D(*this); }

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
  const char* Nom_classe() const override { return "Prandtl_Reuss2D_D"; }
  const char* Titre_affiche() const override { return " \n loi_de_comportement PRANDTL_REUSS "; }
  const char* Titre_aide() const override { return "\n# .......  loi_de_comportement PRANDTL_REUSS 2D en deformation plane  ........"; }

 private:
  // Stress at t+dt and history of the point; the tangent's data when T is not null.
  struct Tangente;
  void Retour(const char* ou, const TenseurBB& epsBB, const TenseurBB& gijBB, const TenseurHH& gijHH,
              TenseurHH& sigHH, EnergieMeca& energ, const EnergieMeca& energ_t, Tangente* T);
};

#endif
