#ifndef HYPO_HOOKE2D_C_H
#define HYPO_HOOKE2D_C_H

// Plane-stress hypoelastic law (keyword HYPO_ELAS2D_C): the rate form of the family with
// the stress normal to the plane kept zero; the law finds the out-of-plane strain rate,
// integrates it into the thickness strain of the point and reports the thickness ratio.
// Its functions nD may take as arguments the local quantities of the point
// (MODULE_COMPRESSIBILITE, MODULE_CISAILLEMENT, DEF_EPAISSEUR, DEF_ASSO_LOI), read from
// the point's record at t.

#include <map>

#include "laws/elastic/Hypo_hooke_commun.h"
#include "tensors/ordre2/Tenseur2BB.h"

class Hypo_hooke2D_C : public Hypo_hooke_commun
{
 public:
  // The per-point record: Kc, mu, the thickness strain and the cumulated strain at t+dt
  // and at t, and the local quantities offered to the functions nD.
  class SaveResul_Hypo_hooke2D_C : public SaveResul_hypo
  {
   public:
    // Forbidden: stops the run.
    SaveResul_Hypo_hooke2D_C();
    // All zero, empty map (the argument is not used).
    explicit SaveResul_Hypo_hooke2D_C(Loi_comp_abstraite::SaveResul*) {}
    // Copies the numbers, the tensors and the map of quantities.
    SaveResul_Hypo_hooke2D_C(const SaveResul_Hypo_hooke2D_C&) = default;
    SaveResul* Nevez_SaveResul() const override { return new SaveResul_Hypo_hooke2D_C(*this); }
    SaveResul& operator=(const SaveResul& a) override;
    // "HYPO_E_ISO_2D_C", Kc, mu, epsBH33, eps_cumulBB; reading sets the t values too.
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    // Commit and roll back, then the map of quantities is refreshed.
    void TdtversT() override;
    void TversTdt() override;
    void Affiche() const override;
    // Not available: stops the run.
    double Deformation_plastique() override;
    std::map<EnumTypeQuelconque, TypeQuelconque>* Map_type_quelconque() override { return &map_type_quelconque; }
    // The entries of the map take Kc/3, mu, epsBH33 and eps_cumulBB (at t+dt).
    void Mise_a_jour_map_type_quelconque();
    TenseurBB& Eps_cumulBB() override { return eps_cumulBB; }
    TenseurBB& Eps_cumulBB_t() override { return eps_cumulBB_t; }

    double epsBH33 = 0.;    // thickness strain at t+dt: h/h0 = exp(epsBH33)
    double epsBH33_t = 0.;  // at t
    // slope of h/h0 with the trace sigma^ij g_ij of the stress at the last computation (not
    // written: each computation sets it)
    double pente_epaisseur = 0.;
    Tenseur2BB eps_cumulBB;    // cumulated strain at t+dt
    Tenseur2BB eps_cumulBB_t;  // at t
    std::map<EnumTypeQuelconque, TypeQuelconque> map_type_quelconque;  // local quantities
  };

  Hypo_hooke2D_C();
  Hypo_hooke2D_C(const Hypo_hooke2D_C& a) = default;
  ~Hypo_hooke2D_C() override = default;

  // Reads the block up to "fin_loi_HYPO_ELAS2D_C" and the common tail records after it,
  // then prepares the local quantities the functions nD ask for.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Commented template; an unset Kc becomes 10 and an unset mu 0.15.
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  int TestComplet() override;
  // A new record with the local quantities in access inserted.
  SaveResul* New_et_Initialise() override;
  // Keeps those of the listed quantities the law can give locally.
  void Activation_stockage_grandeurs_quelconques(std::list<EnumTypeQuelconque>& liste) override;
  // The map entries of the quantities in access (another quantity stops the run).
  void Insertion_conteneur_dans_save_result(SaveResul* s) override;
  double Eps33BH(SaveResul* s) const override;
  // The law's own strain across the plane (its DEF_EPAISSEUR).
  bool Deformation_hors_plan(const SaveResul* s, double& e33) const override;
  bool Deformation_hors_plan_t(const SaveResul* s, double& e33) const override;
  bool Deformations_hors_plan(const SaveResul* s, double& e33, double& e33_t) const override;
  // The integral of the rate across the plane: logarithmic, whatever the law's measure.
  Enum_type_deformation Mesure_hors_plan() const override { return DEFORMATION_LOGARITHMIQUE; }
  // exp(epsBH33).
  double HsurH0(SaveResul* s) const override;
  // h/h0 = exp(epsBH33) and its slope with the trace of the stress: a membrane takes the
  // law's thickness.
  bool Rapport_epaisseur(SaveResul* s, double& r, double& pente) const override;
  // The law computes plane stress itself: itself.
  Loi_comp_abstraite* Contraintes_planes_de_3D() override { return this; }
  // MODULE_COMPRESSIBILITE, MODULE_CISAILLEMENT (mu itself), DEF_EPAISSEUR, DEF_ASSO_LOI.
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                             std::list<int>& decal) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Hypo_hooke2D_C(*this); }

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

  // The out-of-plane strain rate that keeps the normal stress zero (Kc and mu from their
  // curves of temperature and multipliers, not from functions nD; eps:eps with the strain
  // across the plane of the record being computed, if any).
  double Deps33BH(const TenseurBB& epsBB_tdt, const TenseurBB& DepsBB, const TenseurHH& gijHH_tdt);
  // Collects the local quantities the functions nD of Kc and mu ask for and puts them in
  // access.
  void Verif_et_preparation_acces_grandeurs_locale();

  int Cas_calcul() const { return cas_calcul; }

 protected:
  const Textes& Txt() const override;

 private:
  SaveResul_Hypo_hooke2D_C& Debut(const TenseurBB& DepsBB, const char* nom);
  // Stress, thickness strain, energy and moduli; the state kept for the variations.
  void Contrainte(SaveResul_Hypo_hooke2D_C& rec, const TenseurHH& sigHH_t, const TenseurBB& gijBB_t,
                  const TenseurHH& gijHH_t, const TenseurBB& DepsBB, const TenseurBB& epsBB_tdt,
                  const TenseurBB& delta_epsBB, const TenseurBB& gijBB_tdt, const TenseurHH& gijHH_tdt,
                  bool derivees, const char* ou);
  // The logarithmic strain across the plane in the law's measure, and the slope of that
  // measure at its value e33 with respect to the logarithmic one.
  double E33_mesure_loi(double e33_log) const;
  double E33_pente_loi(double e33) const;
  // The logarithmic strain across the plane at the end of a step of dt D33 = x from e33_t:
  // the metric rate's (h_t/h)^2 = 1 - 2 x inverted; stops the law where no thickness has it.
  double Epaisseur_du_pas(double e33_t, double x, const char* ou);
  void Fin(SaveResul_Hypo_hooke2D_C& rec, const TenseurHH& sigHH_t, EnergieMeca& energ, const EnergieMeca& energ_t,
           double& module_compressibilite, double& module_cisaillement);

  short cas_calcul = 0;  // 0 complete, 1 deviatoric, 2 spherical
  // Work values of the last computation.
  Mat gH_{}, DBB_{}, DBH_{}, epsBB_{}, Dp_{}, dev_{}, sigHH_{};
  double a_ = 0., r_ = 0., ID_ = 0., m_ = 0., dt_ = 0.;
  // eps:eps of the multipliers takes the strain across the plane the law solves: its value
  // in the law's measure and its slope with respect to the logarithmic one
  double e33_II_ = 0., de33_II_ = 0.;
  // 1 / (1 - 2 dt D33) of the last step solved: d eps33 / d(dt D33)
  double rv_ = 1.;
};

#endif
