#ifndef LOI_ISO_ELAS2D_C_H
#define LOI_ISO_ELAS2D_C_H

// Plane-stress isotropic Hooke law (keyword ISOELAS2D_C): in mixed components of the
// in-plane natural frame, sigma = lambda' tr(eps) I + 2 mu eps with the plane-stress
// coefficient lambda' = E nu / (1 - nu^2) (or the deviatoric or spherical part only), the
// stress normal to the plane being zero; the thickness strain eps33 = -nu/(1-nu) tr(eps)
// is kept in the point's record and gives the thickness ratio. nu must lie in ]-1, 1[.
// One law object serves every point of its material; its computations use its own work
// tensors, so they are not reentrant.

#include "laws/elastic/Loi_iso_elas_commun.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HH.h"

class Loi_iso_elas2D_C : public Loi_iso_elas_commun
{
 public:
  // The family's record plus the thickness strain (mixed component 3-3) at t+dt and t.
  class SaveResul_Loi_iso_elas2D_C : public SaveResul_iso_elas
  {
   public:
    SaveResul_Loi_iso_elas2D_C() = default;
    SaveResul_Loi_iso_elas2D_C(const SaveResul_Loi_iso_elas2D_C&) = default;
    SaveResul* Nevez_SaveResul() const override { return new SaveResul_Loi_iso_elas2D_C(*this); }
    // Copies the six values and the map from a record of the same kind.
    SaveResul& operator=(const SaveResul& a) override;
    // "\n E_ISO_2D_C  " then E, nu and eps33 at t+dt; reading checks the header word and
    // sets the t values too.
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    void TdtversT() override;
    void TversTdt() override;
    void Affiche() const override;
    // Not available for this law: stops the run.
    double Deformation_plastique() override;

    double eps33 = 0.;    // thickness strain at t+dt
    double eps33_t = 0.;  // thickness strain at t
  };

  // Parameters unset (as the registry makes it before reading the block).
  Loi_iso_elas2D_C();
  // Constant E and nu, complete law, category CAT_THERMO_MECANIQUE.
  Loi_iso_elas2D_C(const double& E, const double& nu);
  // Shares named curves and functions, clones owned ones.
  Loi_iso_elas2D_C(const Loi_iso_elas2D_C& a);
  ~Loi_iso_elas2D_C() override = default;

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
  // 1 when complete (E, nu in ]-1, 1[, cas_calcul), else 0 with the reasons printed.
  int TestComplet() override;
  // The four moduli of the family, then the thickness strain DEF_EPAISSEUR.
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                             std::list<int>& decal) const override;
  // The record's thickness strain at t+dt.
  double Eps33BH(SaveResul* s) const override;
  // The law's own strain across the plane (its DEF_EPAISSEUR).
  bool Deformation_hors_plan(const SaveResul* s, double& e33) const override;
  bool Deformation_hors_plan_t(const SaveResul* s, double& e33) const override;
  bool Deformations_hors_plan(const SaveResul* s, double& e33, double& e33_t) const override;
  // Only a function nD of E or nu reads the point.
  bool Lit_deformations_du_point() const override
  {
    return E_nD != nullptr || nu_nD != nullptr || Fonction_nD_affichage() != nullptr;
  }
  // The ratio of Rapport_epaisseur (ConstMath::tresgrand for a measure it does not take).
  double HsurH0(SaveResul* s) const override;
  // From eps33: 1/sqrt(1 - 2 eps33) for Almansi, exp(eps33) for the logarithmic measures.
  bool Rapport_epaisseur(SaveResul* s, double& r, double& pente) const override;
  // The law is itself a plane-stress law: this law.
  Loi_comp_abstraite* Contraintes_planes_de_3D() override { return this; }
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_iso_elas2D_C(*this); }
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

  // 0 complete law, 1 deviatoric part only, 2 spherical part only.
  int Cas_calcul() const { return cas_calcul; }

 protected:
  const char* Nom_classe() const override { return "Loi_iso_elas2D_C"; }
  // Plane stress: lambda' and 2 mu are finite for |nu| < 1.
  bool Nu_admissible(double v) const override { return v > -1. && v < 1.; }
  const char* Domaine_nu() const override { return "]-1, 1["; }
  SaveResul_iso_elas* Nouveau_SaveResul() const override { return new SaveResul_Loi_iso_elas2D_C(); }
  const char* Texte_thermo_incomplet() const override
  {
    return "\n cas d'une loi thermo dependante, la courbe E=f(T) n'est pas defini !! ";
  }

 private:
  // Checks at entry (dimension, number of degrees of freedom; implicite names the
  // messages), then E and nu at the point, the stress, eps33, the energy and the moduli.
  void Contrainte(int niveau, bool implicite, DdlElement& tab_ddl, int nb_var, TenseurBB& epsBB_tdt, TenseurHH& gijHH_tdt,
                  TenseurHH& sigHH_tdt, EnergieMeca& energ, double& module_compressibilite,
                  double& module_cisaillement, const Met_abstraite::Impli* ex_impli,
                  const Met_abstraite::Expli_t_tdt* ex_expli);
  // res = a Id + b A (mixed components) by case, for a trace Ieps of A.
  void Par_cas(Tenseur2BH& res, const Tenseur2BH& A, double Ieps) const;
  // The traces above display level 3 at the end of a computation.
  void Traces_fin(int niveau, const EnergieMeca& energ, double module_compressibilite, double module_cisaillement,
                  double eps33) const;

  short cas_calcul = 0;  // 0 complete, 1 deviatoric, 2 spherical
  double lambda_cp = 0., deux_mu = 0.;  // coefficients of the last computation
  // Work tensors of the stress and its variations (overwritten by every call).
  Tenseur2BH epsBH, sigBH, depsBH, dsigBH, travBH;
  Tenseur2HH travHH;
};

#endif
