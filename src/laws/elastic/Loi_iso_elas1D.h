#ifndef LOI_ISO_ELAS1D_H
#define LOI_ISO_ELAS1D_H

// 1D isotropic Hooke law (keyword ISOELAS1D): uniaxial stress sigma = E eps in mixed
// components along the bar. Poisson's ratio only feeds the reported moduli, so it is not
// range-checked; those moduli are guarded divisions. No computation case, no fourth-order
// tangent (Calcul_dsigma_deps stays the base's), no thickness ratio. One law object
// serves every point of its material; its computations use its own work tensors, so
// they are not reentrant.

#include "laws/elastic/Loi_iso_elas_commun.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/Tenseur1HH.h"

class Loi_iso_elas1D : public Loi_iso_elas_commun
{
 public:
  // The per-point record of the law (that of the family).
  using SaveResulLoi_iso_elas1D = SaveResul_iso_elas;

  // Parameters unset (as the registry makes it before reading the block).
  Loi_iso_elas1D();
  // Constant E and nu.
  Loi_iso_elas1D(const double& E, const double& nu);
  // Shares named curves and functions, clones owned ones.
  Loi_iso_elas1D(const Loi_iso_elas1D& a);
  ~Loi_iso_elas1D() override = default;

  // Reads the block: E, nu, then the common tail records.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // Restart record (law data in case 1 only, then the base's part).
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Commented template of the block; sets E to 210000 and nu to 0.3 when unset.
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when E and nu are given, else 0 with the reasons printed.
  int TestComplet() override;
  // No thickness for a bar: stops the run.
  double HsurH0(SaveResul*) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_iso_elas1D(*this); }
  // the explicit stress is computed from the strain alone
  bool Explicite_sans_variations() const override { return true; }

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
  // Nothing to prepare.
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

 protected:
  const char* Nom_classe() const override { return "Loi_iso_elas1D"; }
  // nu only feeds the reported moduli, which are guarded: any value is accepted.
  bool Nu_admissible(double) const override { return true; }
  const char* Tag_erreur_thermo() const override { return "**erreur**"; }

 private:
  // sigBH = E epsBH, sigHH_tdt, the energy and the moduli (the common part of the two
  // computations, after the checks); ou: the computation, for the traces.
  void Contrainte(TenseurBB& epsBB_tdt, TenseurHH& gijHH_tdt, TenseurHH& sigHH_tdt, EnergieMeca& energ,
                  double& module_compressibilite, double& module_cisaillement);
  // The traces above display level 3 at the end of a computation.
  void Traces_fin(int niveau, const EnergieMeca& energ, double module_compressibilite,
                  double module_cisaillement);

  // Work tensors of the stress and its variations (overwritten by every call).
  Tenseur1BH epsBH, sigBH, depsBH, travBH;
  Tenseur1HH travHH;
};

#endif
