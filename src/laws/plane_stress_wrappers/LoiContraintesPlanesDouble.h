#ifndef LOICONTRAINTESPLANESDOUBLE_H
#define LOICONTRAINTESPLANESDOUBLE_H

// Uniaxial-stress wrapper (keyword LOI_CONTRAINTES_PLANES_DOUBLE): a bar (or a membrane
// seen along one direction) uses any 3D law; the width ratio b/b0 and the thickness ratio
// h/h0 are solved so that both transverse stresses vanish (sigma^22 = sigma^33 = 0), by a
// local Newton (NEWTON_LOCAL), from the volume change (PERTURBATION) or kept (any other
// method). The 3D metric handed to the inner law is (g1, b V2, h V3), V2 and V3 unit and
// orthogonal to g1. A second resolution works in a frame given by the caller (the
// criterion law, or every 1D call with calcul_en_3D_via_direction_quelconque_): the
// unknowns are then the transverse strains of that frame.
//
// One law object serves every point of its material: the 3D metric, strains, stresses,
// the Newton's vectors and matrices are scratch of one point's call (not reentrant); the
// ratios live in the point's record. Nothing is allocated once warm.

#include <iosfwd>
#include <list>
#include <memory>
#include <string>

#include "Resolin/MatLapack.h"
#include "Resolin/Mat_pleine.h"
#include "laws/plane_stress_wrappers/SuiviNewtonTransverse.h"
#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "enums/Enum_contrainte_mathematique.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "laws/framework/FonctionLoi.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/plane_stress_wrappers/ContexteGrandeursTravail.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanes.h"
#include "numerics/Algo_zero.h"
#include "points/EnergieMeca.h"
#include "points/PtIntegMecaInterne.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

class LoiContraintesPlanesDouble : public Loi_comp_abstraite
{
 public:
  // The record of one point: the plane-stress record (inner record, 3D stress, invariants,
  // cumulated strains, energies, h/h0) plus b/b0, the unknowns of the arbitrary-direction
  // route and the local frames of the bar at 0, t and t+dt.
  class SaveResul_LoiContraintesPlanesDouble : public LoiContraintesPlanes::SaveResul_LoiContraintesPlanes
  {
   public:
    // Forbidden: prints why and stops the run.
    SaveResul_LoiContraintesPlanesDouble();
    // Around a copy of the inner law's record (null: none); the caller keeps its record.
    explicit SaveResul_LoiContraintesPlanesDouble(Loi_comp_abstraite::SaveResul* interne);
    // Deep copy; d_bsurb0 starts empty.
    SaveResul_LoiContraintesPlanesDouble(const SaveResul_LoiContraintesPlanesDouble& a);
    ~SaveResul_LoiContraintesPlanesDouble() override = default;

    Loi_comp_abstraite::SaveResul* Nevez_SaveResul() const override
    {
      return new SaveResul_LoiContraintesPlanesDouble(*this);
    }
    // Every value, d_bsurb0 included.
    Loi_comp_abstraite::SaveResul& operator=(const Loi_comp_abstraite::SaveResul& a) override;
    // Restart record "S_C_Plane_D": the plane-stress record, b/b0 and def_P at t, and in
    // case 1 the frames at 0 and t.
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    void TdtversT() override;
    void TversTdt() override;
    void Affiche() const override;
    // The plane-stress part only (frames, def_P and ratios are frame-free here).
    void ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma) override;
    // The inner record's, with the wrapper's inner law.
    void Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                            const Loi_comp_abstraite* loi) override;
    // Not available: stops the run.
    double Deformation_plastique() override;

    // Copies h/h0 and b/b0 at t and t+dt from another record (not their variations).
    void Transfert_var_hetb(const SaveResul_LoiContraintesPlanesDouble& a);
    // The frames at 0, t and t+dt given by the caller.
    void Affectation_metriques_locale(const Deformation::Stmet& m0, const Deformation::Stmet& mt,
                                      const Deformation::Stmet& mtdt);
    // b/b0 at t+dt marked as not computed.
    void Zero_var_largeur() { bsurb0 = 0.; }

    Deformation::Stmet meti_ref_00;  // frame (V1, V2, V3) at 0; empty until first computed
    Deformation::Stmet meti_ref_t;   // the same at t
    Deformation::Stmet meti_ref_tdt; // the same at t+dt
    Vecteur def_P;    // eps'22, eps'33, eps'12 in the given frame at t+dt (size 3 on that route)
    Vecteur def_P_t;  // the same at t
    double bsurb0 = 0.;    // b/b0 at t+dt; 0: not computed
    double b_tsurb0 = 0.;  // b/b0 at t; 0 before the first computation
    Vecteur d_bsurb0;      // variations of b/b0 per degree of freedom
  };

  // Defaults: no inner law, Newton 0.005 / 1e-4, 6 iterations, 4 halvings.
  LoiContraintesPlanesDouble();
  // From a plane-stress wrapper: its category, method, settings, Newton, bounds (for h
  // and b), a copy of its inner law and of its 3D work state; the route flag given.
  LoiContraintesPlanesDouble(LoiContraintesPlanes& loi, bool calcul_3D_direction_quelconque);
  // Settings and inner law copied (an inline tolerance function cloned, a registry one
  // shared), fresh Newton work, metric records over this object's own storage.
  LoiContraintesPlanesDouble(const LoiContraintesPlanesDouble& a);
  LoiContraintesPlanesDouble& operator=(const LoiContraintesPlanesDouble&) = delete;
  ~LoiContraintesPlanesDouble() override;

  // ------------------------------------------------------------ reading, printing
  // The method record, its optional Newton block, the 3D law and its data, the closing
  // record and the common tail.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  // The method record, its block and the common tail only (no 3D law).
  void LectureParametres_controles(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD);
  void Affiche() const override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // Restart record: case 1 the settings then the 3D law's record, else the 3D law's
  // record alone.
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // The base's completeness times the inner law's.
  int TestComplet() override;

  // ------------------------------------------------------------ records and forwarding
  SaveResul* New_et_Initialise() override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new LoiContraintesPlanesDouble(*this); }
  void Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilatation, LesPtIntegMecaInterne& lesPtMeca) override;
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  bool Compressibilite_equivalente_connue() const override
  {
    return loi_associee_CP2 != nullptr && loi_associee_CP2->Compressibilite_equivalente_connue();
  }
  // Transverse strains of the record's ratios in the law's measure.
  double Eps33BH(SaveResul* saveResul) const override;
  double Eps22BH(SaveResul* saveResul) const override;
  double HsurH0(SaveResul* saveResul) const override;
  const Vecteur* d_HsurH0(SaveResul* saveResul, Vecteur& d_h) const override;
  double BsurB0(SaveResul* saveResul) const override;
  const Vecteur* d_BsurB0(SaveResul* saveResul, Vecteur& d_b) const override;
  // (b/b0)(h/h0) solved at the point (NEWTON_LOCAL, PERTURBATION), and its variation
  // b d(h/h0) + h d(b/b0) of the last implicit computation.
  bool Rapport_section(SaveResul* saveResul, double& r) const override;
  const Vecteur* d_Rapport_section(SaveResul* saveResul) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                             std::list<int>& decompte) const override;
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  void IndiquePtIntegMecaInterne(const PtIntegMecaInterne* ptintmeca) override;
  void RepercuteChangeTemperature(Enum_dure temps) override;
  void CalculGrandeurTravail(const PtIntegMecaInterne& ptintmeca, const Deformation& def, Enum_dure temps,
                             const ThermoDonnee& dTP, const Met_abstraite::Impli* ex_impli,
                             const Met_abstraite::Expli_t_tdt* ex_expli_tdt, const Met_abstraite::Umat_cont* ex_umat,
                             const List_io<Ddl_etendu>* exclure_dd_etend,
                             const List_io<const TypeQuelconque*>* exclure_Q) override;

  // ------------------------------------------------------------ computations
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
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override;
  bool Calcul_dsigma_deps_fourni() const override
  {
    return loi_associee_CP2 != nullptr && loi_associee_CP2->Calcul_dsigma_deps_fourni();
  }
  int Nb_lois_tenues() const override { return loi_associee_CP2 != nullptr ? 1 : 0; }
  Loi_comp_abstraite* Loi_tenue(int) const override { return loi_associee_CP2.get(); }
  // Computation in the frame (ViB, ViH) given by the caller, V_1 the direction of the
  // stress: every tensor 3D in the natural base of ex. The unknowns are eps'22, eps'33,
  // eps'12 of the frame; d_sigma_deps is the tangent condensed onto V_1. The law's own
  // exchange record refers to ex during the call only.
  void Calcul_dsigma_deps(bool en_base_orthonormee, const BaseB* ViB, const BaseH* ViH, const TenseurHH& sigHH_t,
                          const TenseurBB& DepsBB, const TenseurBB& epsBB_tdt, const TenseurBB& delta_epsBB,
                          double& jacobien_0, double& jacobien_tdt, TenseurHH& sigHH_tdt, TenseurHHHH& d_sigma_deps,
                          EnergieMeca& energ, const EnergieMeca& energ_t, double& module_compressibilite,
                          double& module_cisaillement, const Met_abstraite::Umat_cont& ex);
  void Change_calcul_en_3D_via_direction_quelconque(bool b) { calcul_en_3D_via_direction_quelconque = b; }

  // ------------------------------------------------------------ local Newton call-backs
  // Clamps h and b into their bounds; true when a bound was applied.
  bool Limitation_h_b(double& hsurh0, double& bsurb0);
  // Residual (sigma^22, sigma^33) at x = (b/b0, h/h0); err -1 when x had to be clamped.
  Vecteur& Residu_constitutif(const double& alpha, const Vecteur& x, int& err);
  // The residual into residu_out and its derivative.
  Mat_abstraite& Mat_tangente_constitutif(const double& alpha, const Vecteur& x, Vecteur& residu_out, int& err);
  // The same for the unknowns (eps'22, eps'33, eps'12) of the given frame; err 0 when the
  // strain of the frame is unusable.
  Vecteur& Residu_constitutif_3D(const double& alpha, const Vecteur& x, int& err);
  Mat_abstraite& Mat_tangente_constitutif_3D(const double& alpha, const Vecteur& x, Vecteur& residu_out, int& err);
  // h, b and the 3D Jacobian from the strain e of the frame: 0 nothing limited, 1 a
  // bound applied, 2 a component of e unusable (>= 0.5 - 1e-16).
  int Calcul_et_Limitation2_h_b(double& hsurh0, const Tenseur3BB& e, double& bsurb0, double& jacobien,
                                const double& jacobien_0);

  // ------------------------------------------------------------ accessors
  Enum_contrainte_mathematique Type_de_contrainte() const { return type_de_contrainte; }
  double Fac_penal() const { return fac_penal; }
  double Prec() const { return prec; }
  const Loi_comp_abstraite* Loi_associee() const { return loi_associee_CP2.get(); }
  int Sortie_post() const { return sortie_post; }
  bool Calcul_en_3D_via_direction_quelconque() const { return calcul_en_3D_via_direction_quelconque; }
  const Algo_zero& Algo_newton() const { return algo_newton_equadiff; }
  double Maxi_delta_var_eps_sur_iter_pour_Newton() const { return maxi_delta_var_eps_sur_iter_pour_Newton; }
  const Fonction_nD* Fct_tolerance_residu() const { return fct_tolerance_residu.get(); }
  const Fonction_nD* Fct_tolerance_residu_rel() const { return fct_tolerance_residu_rel.get(); }
  double Mini_hsurh0() const { return mini_hsurh0; }
  double Maxi_hsurh0() const { return maxi_hsurh0; }
  double Mini_bsurb0() const { return mini_bsurb0; }
  double Maxi_bsurb0() const { return maxi_bsurb0; }
  // The law's exchange record (the inner law sees it); refers to this law's own storage
  // outside a computation in a given base.
  const Met_abstraite::Umat_cont& Umat_cont_3D() const { return umat_cont_3D; }
  bool Umat_cont_3D_sur_stockage_propre() const;

 private:
  using SaveCP2 = SaveResul_LoiContraintesPlanesDouble;
  // Which entry is computing (messages and passages differ).
  enum Entree { ENTREE_EXPLI, ENTREE_IMPLI, ENTREE_UMAT };

  // The three metric records over this object's storage; every pointer table re-pointed.
  void Relie_metriques();
  Met_abstraite::Umat_cont Umat_propre();
  // The record of the point being computed; another kind stops the run.
  SaveCP2& Save_en_cours() const;
  // Tells the inner law its record, the point and the strain computer.
  void Contexte_interne(SaveCP2& save);
  // Reads the method record, its options and the Newton block (from the current record).
  void Lecture_methode(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD, const char* lecteur);
  void Lecture_bloc_newton(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD, const char* lecteur);
  // A tolerance given by a function: registry name, or a kind followed by its data.
  void Lecture_fonction_tolerance(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD,
                                  const std::string& cle, FonctionLoi& fct, const char* lecteur);

  // ---- passage 1D -> 3D (metric, strains, ratios)
  void Passage_metrique_ordre1_vers_3(const Met_abstraite::Impli& ex);
  void Passage_metrique_ordre1_vers_3(const Met_abstraite::Expli_t_tdt& ex);
  void Passage_metrique_ordre1_vers_3(const Met_abstraite::Umat_cont& ex);
  // Frame of one time from the element's base: into the saved frame, the 3D base and its
  // dual (two_vectors: V3 normal to the element's two vectors).
  void Repere_transverse(const BaseB& base_element, Deformation::Stmet& repere, BaseB& giB, BaseH& giH,
                         bool umat);
  // The frames at 0 (built at the point's first call, else read back), t and t+dt.
  void Reperes_transverses(SaveCP2& save, bool premier_repere, const BaseB& giB_0, const BaseB& giB_t,
                           const BaseB& giB_tdt, bool umat);
  // Diagonal (2,2), (3,3) of the metrics, first-call rule, scaling by the ratios;
  // returns true on the first computation of the point.
  bool Ratios_sur_metrique(SaveCP2& save, bool umat);
  void Passage_deformation_volume_ordre1_vers_3(TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                                                Tableau<TenseurBB*>* d_epsBB, TenseurBB& delta_epsBB,
                                                const double& jacobien_0, double& jacobien, Vecteur* d_jacobien_tdt,
                                                const double& jacobien_t);
  void Mise_a_jour_deformations_et_Jacobien_en_3D();
  // h/h0 = b/b0 from the volume change, the mixed stress formed with gBB and sig_HH_3D
  // (the resolution along a direction of the caller, whose record is 3D).
  double Calcul_eps_trans_parVarVolume(const double& jacobien_0, const double& module_compressibilite,
                                       const double& jacobien, const TenseurBB& gBB);
  // The element's entries: h/h0 = b/b0 from the axial mixed stress sig and strain eps11, so that
  // the 3D strain's trace in the measure is sig / 3K: (J/J0)(h/h0)(b/b0) = exp(sig / 3K) under
  // the logarithmic measure, eps11 + 1 - (b0/b)^2 = sig / 3K under Almansi's.
  double Calcul_eps_trans_axial_parVarVolume(double jacobien_0, double module_compressibilite, double jacobien,
                                             double sig, double eps11);
  // The same with the variations d_hsurh0 = d_bsurb0 (implicit entry, the element's 1D quantities).
  void Calcul_d_eps_trans_parVarVolume(const double& jacobien_0, const double& module_compressibilite,
                                       const double& jacobien, const TenseurHH& sigHH, const Vecteur& d_jacobien_tdt,
                                       const Tableau<TenseurHH*>& d_sigHH, const Tableau<TenseurBB*>& d_gijBB_tdt,
                                       const TenseurBB& gijBB_tdt, const TenseurBB& epsBB,
                                       const Tableau<TenseurBB*>& d_epsBB, const TenseurHH& gijHH_tdt,
                                       const Tableau<TenseurHH*>* d_gijHH_tdt);
  // The ratio of the volume change brought into [mini_hsurh0, maxi_hsurh0], said at level > 3.
  void Borne_rapport_volume(double& r);
  // The unbounded ratio of that rule and its derivatives in J, sig and eps11.
  double Rapport_trans_parVarVolume(double J0, double K, double J, double sig, double eps11, double& dr_dJ,
                                    double& dr_dsig, double& dr_deps) const;
  void Calcul_d_eps_eg_11();
  // The axial stress's variations per ddl at the local Newton's root, from the inner law's
  // own variations: those of the ddl at held b/b0, h/h0, and one along each ratio;
  // sigma22 = sigma33 = 0 eliminates them, and the ratios' variations so found are kept
  // for the section when garde_rapports. Exact for any measure, where the tangent
  // d sigma / d eps varies the metric as twice the strain (Almansi alone). The variations
  // per ddl: of the bases (their axial vectors read), of g_11 and eps_11, and of the 1D
  // Jacobian.
  void Variations_bh_eliminees(const Tableau<BaseB>& d_giB, const Tableau<BaseH>& d_giH,
                               const Tableau<Tenseur3BB>& d_gijBB, const Tableau<Tenseur3BB>& d_eps,
                               const Vecteur& d_jacobien_tdt, Tableau<TenseurHH*>& d_sigHH, bool garde_rapports);
  // d sigma^11 / d eps_11 of the logarithmic measures at the local Newton's root: the
  // variation of sigma^11 along a change of g_11 (ratios eliminated) over that of the
  // axial strain L g_11, (1/2 + L) dg_11 with L = eps_11 g^11 the mixed strain.
  double Tangente_axiale_mesure(const TenseurBB& epsBB_tdt);
  void Calcul_invariants_et_def_cumul();
  // The two ratios on the 3D metric at t+dt (bases, metrics) for the Newton's trial.
  void Ratios_dans_metrique_tdt(double h, double b);
  // The Newton's trial x = (b/b0, h/h0): clamped into b, h (err -1 and lieu shown when it
  // is), stored, the 3D state and the inner law's answer at it.
  void Etat_essai_newton(const Vecteur& x, int& err, const char* lieu, double& b, double& h);
  // pt_integ_3D from the caller's point and the current ratios, then the inner law's
  // working quantities.
  void Transmet_grandeurs_travail(const ContexteGrandeursTravail::Appel& a);

  // ---- local Newton on (b/b0, h/h0)
  // Starts from the ratios at t; true with racine = the root, false on failure.
  bool Resolution_newton(Entree entree, const Met_abstraite::Impli* ex_impli,
                         const Met_abstraite::Expli_t_tdt* ex_expli, const Met_abstraite::Umat_cont* ex_umat);
  // The tolerance functions evaluated at the point, into the solver.
  void Tolerances_pilotees(const Met_abstraite::Impli* ex_impli, const Met_abstraite::Expli_t_tdt* ex_expli,
                           const Met_abstraite::Umat_cont* ex_umat);
  // The inner law's exchange call on the current 3D state, the results in the work fields.
  void Appel_interne_umat(SaveCP2& save);
  // Start of the three entries: moduli, energy, stress at t, inner context, fallback ratios.
  void Debut_calcul(SaveCP2& save, TenseurHH& sigHH_t, double& module_compressibilite,
                    double& module_cisaillement, EnergieMeca& energ, double& h_repli, double& b_repli);
  // Fallback ratios clamped and stored.
  void Ratios_repli(SaveCP2& save, double& h_repli, double& b_repli, const char* nom_entree);
  void Fin_calcul(SaveCP2& save, EnergieMeca& energ);
  // The Newton's root clamped and stored, the inner law's moduli taken.
  void Accepte_racine(SaveCP2& save, double& module_compressibilite, double& module_cisaillement);
  // The 3D stress zero but its axial component, taken from sigHH_tdt.
  void Sigma_axiale_3D(const TenseurHH& sigHH_tdt);
  // After a converged implicit Newton: the variations of b/b0 and h/h0 per ddl, from those of
  // the axial strain at zero transverse stress.
  void Variations_ratios_newton(SaveCP2& save, const Tableau<TenseurBB*>& d_epsBB);
  // A local Newton that did not converge: the point has no stress, the law fails
  // (ErrNonConvergence_loiDeComportement), so that the caller cuts the step.
  [[noreturn]] void Echec_newton_local();

  // ---- computation in a given base
  void Calcul2_dsigma_deps(TenseurHHHH& d_sigma_deps);
  void Cal_avec_perturbation2();
  void Passage_Calcul_1D_3D_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB,
                                        TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, double& jacobien_0,
                                        double& jacobien, TenseurHH& sigHH, TenseurHHHH& d_sigma_deps,
                                        EnergieMeca& energ, const EnergieMeca& energ_t,
                                        double& module_compressibilite, double& module_cisaillement,
                                        const Met_abstraite::Umat_cont& ex);
  void Passage_Calcul_1D_3D_dsigma_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                                                Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB,
                                                double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                                                Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
                                                double& module_compressibilite, double& module_cisaillement,
                                                const Met_abstraite::Impli& ex);
  // The local base of the wrapper's own 3D metric (unit g_i, then lowered with g at t).
  void Base_locale_propre();
  // Start of the two routes through that base: moduli and energy zero, the axial stresses.
  void Debut_route_locale(const TenseurHH& sigHH_t, const TenseurHH& sigHH, EnergieMeca& energ,
                          double& module_compressibilite, double& module_cisaillement);
  // The 3D state copied into the route fields and computed in the local base.
  void Calcul_route_locale(bool en_base_orthonormee, SaveCP2& save, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement);
  void Deformations_3D_depuis_P(const SaveCP2& save, const char* lieu);

  // ------------------------------------------------------------ settings
  Enum_contrainte_mathematique type_de_contrainte = RIEN_CONTRAINTE_MATHEMATIQUE;
  double fac_penal = 30.;
  double prec = 0.005;
  std::unique_ptr<Loi_comp_abstraite> loi_associee_CP2;  // the inner 3D law (owned)
  int sortie_post = 0;  // non-zero: the Newton's counts kept and offered to output
  bool calcul_en_3D_via_direction_quelconque = false;
  Algo_zero algo_newton_equadiff;
  double maxi_delta_var_eps_sur_iter_pour_Newton = 0.1;  // <= 1e-16: no step limit
  FonctionLoi fct_tolerance_residu;      // absolute tolerance by a function (owned when "_")
  FonctionLoi fct_tolerance_residu_rel;  // relative tolerance by a function
  // ---- Newton work on (b/b0, h/h0)
  Vecteur val_initiale{2}, racine{2}, residu{2};
  MatLapack der_racine{2, 2, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT};
  MatLapack der_residu{2, 2, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT};
  SuiviNewtonTransverse suivi;  // start of the solve (sub-increments) and secant tangent
  Vecteur sig_transverse{2};   // sig^22, sig^33 of the last trial
  Mat_pleine mat_inter{2, 2, 0.};
  Vecteur d_eps_ef_11{2};
  mutable Vecteur d_rapport_section;  // work of d_Rapport_section
  double module_compressibilite_CP2 = 0., module_cisaillement_CP2 = 0.;  // of the inner law's last call
  double mini_hsurh0 = 0.001, maxi_hsurh0 = 1000.;
  double mini_bsurb0 = 0.001, maxi_bsurb0 = 1000.;

  // ------------------------------------------------------------ 3D work metric
  double jacobien_tdt_1D = 0.;
  BaseB giB_0_3D{3, 3}, giB_t_3D{3, 3}, giB_tdt_3D{3, 3};
  BaseH giH_0_3D{3, 3}, giH_t_3D{3, 3}, giH_tdt_3D{3, 3};
  Tenseur3BB gijBB_0_3D, gijBB_t_3D, gijBB_tdt_3D;
  Tenseur3HH gijHH_0_3D, gijHH_t_3D, gijHH_tdt_3D;
  Tenseur_ns3BB gradVmoyBB_t_3D, gradVmoyBB_tdt_3D, gradVBB_tdt_3D;
  bool grad_t = false, grad_tdt = false, gradV_tdt = false;  // whether the element gave them
  double jacobien_tdt_3D = 0., jacobien_t_3D = 0., jacobien_0_3D = 0.;
  Vecteur d_jacobien_tdt_3D;
  Tableau<BaseB> d_giB_tdt_3D;
  Tableau<BaseH> d_giH_tdt_3D;
  Tableau<Tenseur3BB> d_gijBB_tdt_3D;
  Tableau<TenseurBB*> d_gijBB_tdt_3D_P;
  Tableau2<Tenseur3BB> d2_gijBB_tdt_3D;
  Tableau2<TenseurBB*> d2_gijBB_tdt_3D_P;
  bool avec_d2 = false;
  Tableau<Tenseur3HH> d_gijHH_tdt_3D;
  Tableau<TenseurHH*> d_gijHH_tdt_3D_P;
  Tableau<Tenseur_ns3BB> d_gradVmoyBB_t_3D, d_gradVmoyBB_tdt_3D, d_gradVBB_t_3D, d_gradVBB_tdt_3D;
  Tableau<TenseurBB*> d_gradVmoyBB_t_3D_P, d_gradVmoyBB_tdt_3D_P, d_gradVBB_t_3D_P, d_gradVBB_tdt_3D_P;
  bool avec_d_grad[4] = {false, false, false, false};
  Met_abstraite::Expli_t_tdt expli_3D;  // over the storage above
  Met_abstraite::Impli impli_3D;
  Met_abstraite::Umat_cont umat_cont_3D;
  // ---- 3D strains and stresses
  Tenseur3HH sig_HH_t_3D, sig_HH_3D;
  Tenseur3BB Deps_BB_3D, eps_BB_3D, delta_eps_BB_3D;
  Tableau<Tenseur3BB> d_eps_BB_3D;
  Tableau<TenseurBB*> d_eps_BB_3D_P;
  Tableau<Tenseur3HH> d_sig_HH_3D;
  Tableau<TenseurHH*> d_sig_HH_3D_P;
  Tenseur3HHHH d_sigma_deps_3D;
  // the variations per ddl, along b/b0 and along h/h0 (the last two) handed to the inner
  // law by Variations_bh_eliminees, and its record over them
  DdlElement ddl_bh;
  Tableau<BaseB> d_giB_bh;
  Tableau<BaseH> d_giH_bh;
  Tableau<Tenseur3BB> d_gijBB_bh, d_eps_bh;
  Tableau<TenseurBB*> d_gijBB_bh_P, d_eps_bh_P;
  Tableau<Tenseur3HH> d_gijHH_bh, d_sig_bh;
  Tableau<TenseurHH*> d_gijHH_bh_P, d_sig_bh_P;
  Vecteur d_jacobien_bh;
  Met_abstraite::Impli impli_bh;
  // the one unit change of g_11 of Tangente_axiale_mesure
  Tableau<BaseB> d_giB_g11{1};
  Tableau<BaseH> d_giH_g11{1};
  Tableau<Tenseur3BB> d_gijBB_g11{1}, d_eps_g11{1};
  Vecteur d_jacobien_g11{1};
  Tenseur1HH d_sig_g11;
  Tableau<TenseurHH*> d_sig_g11_P{1};
  PtIntegMecaInterne pt_integ_3D{3};
  ContexteGrandeursTravail contexte_travail;  // the caller's point, for the Newton's trials
  // ---- computation in a given base
  const BaseB* ViB_3D = nullptr;  // the caller's frame, during the call only
  const BaseH* ViH_3D = nullptr;
  Vecteur val_initiale_3D{3}, racine_3D{3}, residu_3D{3};
  MatLapack der_residu_3D{3, 3, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT};
  Tenseur3BB eps_P_BB, Deps_P_BB, delta_eps_P_BB;
  Mat_pleine gamma{3, 3, 0.}, beta{3, 3, 0.}, gamma_prim{3, 3, 0.}, beta_prim{3, 3, 0.};
  const TenseurBB* DepsBB_cin = nullptr;  // the caller's strains, during the call only
  const TenseurBB* epsBB_tdt_cin = nullptr;
  const TenseurBB* delta_epsBB_cin = nullptr;
  Tenseur3BB V1V1_BB;
  Tableau<Tenseur3BB> VhVg_BB{3};
  int ind_h[3] = {2, 3, 2}, ind_g[3] = {2, 3, 1};
  BaseB Vi_B{3, 3};  // frame of the 1D routes through the given base (also scratch of the frames)
  BaseH Vi_H{3, 3};
  Mat_pleine mat_gijBB_perturb{3, 3, 0.};  // metric rebuilt from the strain
  // copies the 1D routes hand to the computation in a given base (which writes the work fields)
  Tenseur3HH sig_t_route, sig_route;
  Tenseur3BB Deps_route, eps_route, delta_eps_route;
  Tenseur3HHHH d_sigma_deps_route;
  Met_abstraite::Umat_cont umat_route;
};

#endif
