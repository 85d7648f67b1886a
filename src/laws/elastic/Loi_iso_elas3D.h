#ifndef LOI_ISO_ELAS3D_H
#define LOI_ISO_ELAS3D_H

// 3D isotropic Hooke law (keyword ISOELAS): sigma = lambda tr(eps) I + 2 mu eps applied to
// mixed components in the natural frame of the point (Cauchy stress from the Almansi
// strain with the standard strain measure), or its deviatoric part only, or its
// spherical part only. One law object serves every point of its material; its
// computations use its own work tensors, so they are not reentrant.

#include "laws/elastic/Loi_iso_elas_commun.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

class Loi_iso_elas3D : public Loi_iso_elas_commun
{
 public:
  // The per-point record of the law.
  using SaveResulLoi_iso_elas3D = SaveResul_iso_elas;

  // Parameters unset (as the registry makes it before reading the block).
  Loi_iso_elas3D();
  // Constant E and nu, complete law, category CAT_THERMO_MECANIQUE.
  Loi_iso_elas3D(const double& E, const double& nu);
  // Shares named curves and functions, clones owned ones; fresh work tensors.
  Loi_iso_elas3D(const Loi_iso_elas3D& a);
  ~Loi_iso_elas3D() override = default;

  // Reads the block: E, nu, the optional "seule_deviatorique" / "seule_spherique", then
  // the common tail records.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // the explicit stress is computed from the strain alone
  bool Explicite_sans_variations() const override { return true; }
  bool Tangente_par_metrique() const override { return true; }
  // Only a function nD of E or nu reads the point.
  bool Lit_deformations_du_point() const override
  {
    return E_nD != nullptr || nu_nD != nullptr || Fonction_nD_affichage() != nullptr;
  }
  // and, E and nu constant, from the metric at t+dt alone
  bool Explicite_metrique_tdt_seule() const override
  {
    return E_temperature == nullptr && E_nD == nullptr && nu_nD == nullptr;
  }
  // Restart record (law data in case 1 only, then the base's part).
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Commented template of the block; sets E to 210000 and nu to 0.3 when unset.
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when complete (E, nu, their range, cas_calcul), else 0 with the reasons printed.
  int TestComplet() override;
  // No thickness ratio in 3D: ConstMath::tresgrand.
  double HsurH0(SaveResul*) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_iso_elas3D(*this); }

  // Stress at t+dt (explicit routes).
  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override;
  // Stress at t+dt and its variation per degree of freedom into the tensors d_sigHH
  // points to (owned by the caller, one per entry of d_gijBB_tdt).
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override;
  // Stress and d sigma^ij / d eps_kl, in an orthonormal frame or in the natural frame of
  // ex (where the variation of the metric with the Almansi strain is accounted for).
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override;
  bool Calcul_dsigma_deps_fourni() const override { return true; }
  // Nothing to prepare.
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

  // 0 complete law, 1 deviatoric part only, 2 spherical part only.
  int Cas_calcul() const { return cas_calcul; }

 protected:
  const char* Nom_classe() const override { return "Loi_iso_elas3D"; }

 private:
  // lambda, 2 mu, K of the current E and nu.
  struct Coefs
  {
    double lambda, deux_mu, K;
  };
  // Kept from one call to the next: recomputed only when E or nu changed.
  Coefs Coefficients() const;
  // The coefficients of E and nu, kept with them.
  Coefs Nouveaux_coefficients() const;
  // sigBH from epsBH by cas_calcul; ou names the computation in the message of a bad case.
  void Contrainte_mixte(const Coefs& c, const char* ou);
  // The 81 components of A, for the diagnostic prints.
  static void Affiche_composantes(std::ostream& sort, const TenseurHHHH& A);

  short cas_calcul = 0;  // 0 complete, 1 deviatoric, 2 spherical
  // Work tensors of the mixed stress and its variations (the explicit stress forms them only
  // for its traces).
  Tenseur3BH epsBH, sigBH, depsBH, dsigBH, travBH;
  Tenseur3HH travHH, epsHH;
  // E, nu and the coefficients of the last Coefficients().
  mutable bool coefs_valides = false;
  mutable double E_coefs = 0., nu_coefs = 0.;
  mutable Coefs coefs{0., 0., 0.};
};

#endif
