#ifndef LOI_MAXWELL3D_H
#define LOI_MAXWELL3D_H

// 3D Maxwell viscoelastic law (keyword MAXWELL3D): over a step, with S~ the deviatoric
// stress at t carried to t+dt by the objective derivative,
//   S = a_d (D_barre + S~ / (2G dt)),   a_d = 2G dt mu / (2G dt + mu),
// the trace either elastic on the total strain (3K tr eps) or, with mu_p, viscous the same
// way. The point's record keeps the moduli and viscosities used.

#include "laws/viscous/Maxwell_commun.h"

class Loi_maxwell3D : public Maxwell_commun
{
 public:
  // E, nu, mu and mu_p used at the point, at t+dt and at t.
  class SaveResulLoi_maxwell3D : public Loi_comp_abstraite::SaveResul
  {
   public:
    SaveResulLoi_maxwell3D() = default;
    SaveResulLoi_maxwell3D(const SaveResulLoi_maxwell3D&) = default;
    SaveResul* Nevez_SaveResul() const override { return new SaveResulLoi_maxwell3D(*this); }
    SaveResul& operator=(const SaveResul& a) override;
    // Four pairs (label, value) into the values at t+dt, copied at t.
    void Lecture_base_info(std::istream& ent, int cas) override;
    // The values at t+dt, whatever the case.
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    void TdtversT() override;
    void TversTdt() override;
    void Affiche() const override;
    void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
    void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}

    double E_tdt = 0., E_t = 0., nu_tdt = 0., nu_t = 0., mu_tdt = 0., mu_t = 0., mu_p_tdt = 0., mu_p_t = 0.;
  };

  Loi_maxwell3D();
  Loi_maxwell3D(const Loi_maxwell3D& a) = default;
  ~Loi_maxwell3D() override = default;
  // the stress variations go through those of the strain, the metric and the Jacobian
  bool Tangente_par_metrique() const override { return true; }

  SaveResul* New_et_Initialise() override { return new SaveResulLoi_maxwell3D(); }
  // No thickness in 3D: ConstMath::tresgrand.
  double HsurH0(SaveResul*) const override;
  // E_YOUNG, NU_YOUNG, MU_VISCO, MU_VISCO_SPHERIQUE of the record.
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                             std::list<int>& decal) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_maxwell3D(*this); }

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
  // d sigma^ij / d eps_kl, the rate varying as the strain over dt; in the natural frame
  // the metric follows the strain (d g_ij = 2 d eps_ij), in the orthonormal one it is the
  // identity and the stress at t is not carried.
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override;
  bool Calcul_dsigma_deps_fourni() const override { return true; }

 protected:
  const Textes& Txt() const override;

 private:
  void Stocke(SaveResulLoi_maxwell3D& rec) const;
};

#endif
