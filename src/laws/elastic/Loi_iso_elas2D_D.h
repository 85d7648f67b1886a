#ifndef LOI_ISO_ELAS2D_D_H
#define LOI_ISO_ELAS2D_D_H

// Plane-strain isotropic Hooke law (keyword ISOELAS2D_D): in mixed components of the
// in-plane natural frame, sigma = lambda tr(eps) I + 2 mu eps with the Lame coefficients of
// the 3D solid (or the deviatoric or spherical part only), the total strain normal to the
// plane being zero (its mechanical part is minus the thermal strain). The stress sigma33
// that holds the plane goes into the point's record. No thickness (HsurH0 is 0); Sig33BH gives an out-of-plane stress value from
// the in-plane strain. nu must lie in ]-1, 0.5[.
// One law object serves every point of its material; its computations use its own work
// tensors, so they are not reentrant.

#include "laws/elastic/Loi_iso_elas_commun.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HH.h"

class Loi_iso_elas2D_D : public Loi_iso_elas_commun
{
 public:
  // The per-point record of the law (that of the family).
  using SaveResulLoi_iso_elas2D_D = SaveResul_iso_elas;

  // Parameters unset (as the registry makes it before reading the block).
  Loi_iso_elas2D_D();
  // Constant E and nu, complete law, category CAT_THERMO_MECANIQUE.
  Loi_iso_elas2D_D(const double& E, const double& nu);
  // Shares named curves and functions, clones owned ones.
  Loi_iso_elas2D_D(const Loi_iso_elas2D_D& a);
  ~Loi_iso_elas2D_D() override = default;

  // Reads the block: E, nu, the optional "seule_deviatorique" / "seule_spherique", then
  // the common tail records.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // Restart record (law data in case 1 only, then the base's part).
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Commented template of the block; sets E to 210000 and nu to 0.3 when unset.
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when complete (E, nu in ]-1, 0.5[, cas_calcul), else 0 with the reasons printed.
  int TestComplet() override;
  // No thickness kept: 0.
  double HsurH0(SaveResul*) const override { return 0.; }
  // K tr(eps) for the covariant strain and contravariant metric given (E and nu of the
  // record last computed, else the law's with a warning).
  double Sig33BH(const TenseurBB& epsBB, const TenseurHH& gijHH);
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_iso_elas2D_D(*this); }
  // the explicit stress is computed from the strain alone
  bool Explicite_sans_variations() const override { return true; }
  // the stress variations read only those of the strain and of the contravariant metric
  bool Tangente_par_metrique() const override { return true; }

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

  // sigma33, that holds the plane, at the last computation of the point.
  bool Contrainte_hors_plan(const SaveResul* save, double& s33) const override;
  // 0 complete law, 1 deviatoric part only, 2 spherical part only.
  int Cas_calcul() const { return cas_calcul; }

 protected:
  const char* Nom_classe() const override { return "Loi_iso_elas2D_D"; }
  const char* Tag_erreur_thermo() const override { return "**erreur**"; }
  const char* Texte_thermo_incomplet() const override
  {
    return "\n cas d'une loi thermo dependante, la courbe E=f(T) n'est pas defini !! ";
  }

 private:
  // Checks at entry (dimension; in the implicit computation the number of degrees of
  // freedom), then E and nu at the point, the stress, the energy and the moduli.
  void Contrainte(int niveau, bool implicite, DdlElement& tab_ddl, int nb_var, TenseurBB& epsBB_tdt, TenseurHH& gijHH_tdt,
                  TenseurHH& sigHH_tdt, EnergieMeca& energ, double& module_compressibilite,
                  double& module_cisaillement, const Met_abstraite::Impli* ex_impli,
                  const Met_abstraite::Expli_t_tdt* ex_expli);
  // sigma33 by case for the mechanical strain eps33 across the plane and the 3D trace tr3.
  double Sig33_par_cas(double eps33, double tr3) const;
  // res = a Id + b A (mixed components) by case, for the 3D trace Ieps of the strain.
  void Par_cas(Tenseur2BH& res, const Tenseur2BH& A, double Ieps) const;
  // The traces above display level 3 at the end of a computation.
  void Traces_fin(int niveau, const EnergieMeca& energ, double module_compressibilite,
                  double module_cisaillement) const;

  short cas_calcul = 0;  // 0 complete, 1 deviatoric, 2 spherical
  double lambda = 0., deux_mu = 0.;  // coefficients of the last computation
  // Work tensors of the stress and its variations (overwritten by every call).
  Tenseur2BH epsBH, sigBH, depsBH, dsigBH, travBH;
  Tenseur2HH travHH;
};

#endif
