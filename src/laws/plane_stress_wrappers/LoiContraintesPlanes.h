#ifndef LOICONTRAINTESPLANES_H
#define LOICONTRAINTESPLANES_H

// Plane-stress wrapper law (keyword LOI_CONTRAINTES_PLANES): lets an element whose points
// carry a 2D metric (membrane, SFE shell) use any 3D mechanical law. At each call the law
// builds a 3D metric from the element's 2D one, the third base vector being the unit
// normal stretched by the thickness ratio h/h0, hands 3D strains to its inner law and,
// with NEWTON_LOCAL, adjusts h/h0 until the through-thickness stress sig^33 vanishes; the
// stress and the tangent are then condensed back to the plane. PERTURBATION updates h/h0
// from the volume change for the next call; the other methods keep the stored h/h0.
//
// One law object serves every point of its material: the 3D work metric, the inner-law
// exchange and the Newton work below are scratch rebuilt at every call (nothing per point
// lives there), so the computations are not reentrant. The three metric records point
// into this object's own storage; the copy rebuilds them and re-points every table.

#include <iosfwd>
#include <list>

#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "enums/Enum_contrainte_mathematique.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/Vecteur.h"
#include "laws/framework/FonctionLoi.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/plane_stress_wrappers/ContexteGrandeursTravail.h"
#include "nodes/DdlElement.h"
#include "numerics/Algo_zero.h"
#include "points/EnergieMeca.h"
#include "points/PtIntegMecaInterne.h"
#include "Resolin/Mat_pleine.h"
#include "laws/plane_stress_wrappers/SuiviNewtonTransverse.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre4/Tenseur2HHHH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

class LoiContraintesPlanesDouble;
class Mat_abstraite;

class LoiContraintesPlanes : public Loi_comp_abstraite
{
 public:
  // The record of one integration point: the inner law's record, the inner 3D stress,
  // the strain invariants and cumulated strains, the energies and h/h0 at t+dt and t, the
  // variations of h/h0, the optional mechanical strains (the uniaxial wrapper's) and the
  // indicators of the local Newton. A ratio of 0 means not yet set.
  //
  // Restart: "\n S_C_Plane  ", the inner record, l_sigoHH_t, " invarDef: " 3 values,
  // " invarVitDef: " 3 values, " def_cumulees: " 4 values, l_energ_t, " h_tsurh0 " value,
  // then " 0 " or " 1 eps_mecaBB_t: " tensor "  eps_P_mecaBB_t: " tensor.
  class SaveResul_LoiContraintesPlanes : public Loi_comp_abstraite::SaveResul
  {
   public:
    // Refused: stops the run.
    SaveResul_LoiContraintesPlanes();
    // interne: the inner law's record, copied (may be null; the caller keeps its own).
    explicit SaveResul_LoiContraintesPlanes(const Loi_comp_abstraite::SaveResul* interne);
    // Deep copy; d_hsurh0 starts empty.
    SaveResul_LoiContraintesPlanes(const SaveResul_LoiContraintesPlanes& a);
    // Deletes every owned object.
    ~SaveResul_LoiContraintesPlanes() override;

    SaveResul* Nevez_SaveResul() const override { return new SaveResul_LoiContraintesPlanes(*this); }
    // From a record of this class: each owned object present in a is copied into this
    // one's (created when absent); d_hsurh0 included.
    SaveResul& operator=(const SaveResul& a) override;
    SaveResul_LoiContraintesPlanes& operator=(const SaveResul_LoiContraintesPlanes& a)
    {
      operator=(static_cast<const SaveResul&>(a));
      return *this;
    }
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    void TdtversT() override;
    void TversTdt() override;
    void Affiche() const override;
    void ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma) override;
    // Hands the block to the inner record with the wrapper's inner law (loi: the wrapper).
    void Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                            const Loi_comp_abstraite* loi) override;
    // Not available: stops the run.
    double Deformation_plastique() override;

    // Creates the four mechanical strains (zero, space dimension) when absent.
    void Creation_def_mecanique();
    // Takes hsurh0 and h_tsurh0 of a.
    void Transfert_var_h(const SaveResul_LoiContraintesPlanes& a);

    Loi_comp_abstraite::SaveResul* save_resul_interne = nullptr;  // inner law's record; owned, may be null
    TenseurHH* l_sigoHH = nullptr;    // inner 3D stress at t+dt; owned
    TenseurHH* l_sigoHH_t = nullptr;  // the same at t; owned
    Vecteur invariants_deformation;              // strain invariants at t+dt (3)
    Vecteur invariants_deformation_t;            // at t
    Vecteur invariants_vitesse_de_deformation;   // strain-rate invariants at t+dt (3)
    Vecteur invariants_vitesse_de_deformation_t; // at t
    Tableau<double> def_cumulees;    // equivalent strains at t+dt (4, as Deformation_equi)
    Tableau<double> def_cumulees_t;  // at t
    // Mechanical strains in the natural base and in the local frame, at t+dt and t; owned,
    // the four exist together or not at all.
    TenseurBB* eps_mecaBB = nullptr;
    TenseurBB* eps_mecaBB_t = nullptr;
    TenseurBB* eps_P_mecaBB = nullptr;
    TenseurBB* eps_P_mecaBB_t = nullptr;
    EnergieMeca l_energ;    // inner energies at t+dt
    EnergieMeca l_energ_t;  // at t
    double hsurh0 = 0.;     // h/h0 at t+dt (0: not set)
    double h_tsurh0 = 0.;   // h/h0 at t (0: not set)
    Vecteur d_hsurh0;       // variations of h/h0 per degree of freedom
    // Newton indicators of the step (1: increments, 2: iterations), kept with sortie_post.
    Tableau<double> indicateurs_resolution;
    Tableau<double> indicateurs_resolution_t;  // of the last committed step
  };

  // Settings at their defaults, no inner law, metric records over the own storage.
  LoiContraintesPlanes();
  // Copies the settings and the work storage with its sizes; the inner law is copied, an
  // inline tolerance function cloned, a named one shared; the records and every pointer
  // table are rebuilt over the copy's own storage.
  LoiContraintesPlanes(const LoiContraintesPlanes& a);
  LoiContraintesPlanes& operator=(const LoiContraintesPlanes&) = delete;
  LoiContraintesPlanes(LoiContraintesPlanes&&) = delete;
  ~LoiContraintesPlanes() override;

  // ------------------------------------------------------------ reading, printing, restart
  // Reads the method line (and the Newton block), the inner law by keyword, the closing
  // line and the common tail records.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // Case 1: the settings, then the inner law's full record; other cases: the inner law's.
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when the base is complete and the inner law exists and is complete.
  int TestComplet() override;

  // ------------------------------------------------------------ virtual operations
  // A record holding a copy of the inner law's fresh record.
  SaveResul* New_et_Initialise() override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new LoiContraintesPlanes(*this); }
  // The inner law's nodal data (the strain measure checked), then the base's.
  void Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilatation, LesPtIntegMecaInterne& lesPtMeca) override;
  // The inner law's answers, with its record kept in the wrapper's.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  bool Compressibilite_equivalente_connue() const override
  {
    return loi_associee_CP != nullptr && loi_associee_CP->Compressibilite_equivalente_connue();
  }
  // Thickness strain of that record (from its hsurh0 and the law's strain measure).
  double Eps33BH(SaveResul* saveResul) const override;
  // The solved strain across the plane, in the law's measure (its DEF_EPAISSEUR).
  bool Deformation_hors_plan(const SaveResul* s, double& e33) const override;
  bool Deformation_hors_plan_t(const SaveResul* s, double& e33) const override;
  bool Deformations_hors_plan(const SaveResul* s, double& e33, double& e33_t) const override;
  // As its inner law, unless a function of the point drives the local Newton's tolerance.
  bool Lit_deformations_du_point() const override;
  // h/h0 at t+dt of that record.
  double HsurH0(SaveResul* saveResul) const override;
  // The solved h/h0 (NEWTON_LOCAL, PERTURBATION), the slope from the inner law's moduli of
  // the last point computed.
  bool Rapport_epaisseur(SaveResul* saveResul, double& r, double& pente) const override;
  // d(h/h0) per ddl of the last implicit entry (the condensed d eps33), null after another.
  const Vecteur* d_Rapport_epaisseur(SaveResul*) const override;
  Loi_comp_abstraite* Contraintes_planes_de_3D() override { return this; }
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                             std::list<int>& decompte) const override;
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  // Passed to the inner law, then recorded.
  void IndiquePtIntegMecaInterne(const PtIntegMecaInterne* ptintmeca) override;
  // Hands the temperatures (and thermal strains) to the inner law.
  void RepercuteChangeTemperature(Enum_dure temps) override;
  // The 3D point (thickness strain added) handed to the inner law's own.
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
  // The inner law is always asked in the natural frame of ex (en_base_orthonormee unused).
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override;
  bool Calcul_dsigma_deps_fourni() const override
  {
    return loi_associee_CP != nullptr && loi_associee_CP->Calcul_dsigma_deps_fourni();
  }
  int Nb_lois_tenues() const override { return loi_associee_CP != nullptr ? 1 : 0; }
  Loi_comp_abstraite* Loi_tenue(int) const override { return loi_associee_CP; }

  // ------------------------------------------------------------ accessors
  Enum_contrainte_mathematique Type_de_contrainte() const { return type_de_contrainte; }
  double Prec() const { return prec; }
  double Fac_penal() const { return fac_penal; }
  int Sortie_post() const { return sortie_post; }
  double Mini_hsurh0() const { return mini_hsurh0; }
  double Maxi_hsurh0() const { return maxi_hsurh0; }
  double Maxi_delta_var_eps_sur_iter_pour_Newton() const { return maxi_delta_var_eps_sur_iter_pour_Newton; }
  const Algo_zero& Algo_newton() const { return algo_newton_equadiff; }
  // The inner law (null before reading); owned by this law.
  const Loi_comp_abstraite* Loi_associee() const { return loi_associee_CP; }
  Loi_comp_abstraite* Loi_associee() { return loi_associee_CP; }
  // The tolerance functions (null when fixed); owned when named "_".
  const Fonction_nD* Fct_tolerance_residu() const { return fct_tolerance_residu.get(); }
  const Fonction_nD* Fct_tolerance_residu_rel() const { return fct_tolerance_residu_rel.get(); }

 protected:
  // The uniaxial wrapper built from a plane-stress one takes over its settings and work.
  friend class LoiContraintesPlanesDouble;
  friend class LoiCritere;

  // ---- passage of metric and strains from 2D to 3D
  // Fills the 3D work metric from ex with unit third vectors; returns the matching record.
  const Met_abstraite::Expli_t_tdt& Passage_metrique_ordre2_vers_3(const Met_abstraite::Expli_t_tdt& ex);
  const Met_abstraite::Impli& Passage_metrique_ordre2_vers_3(const Met_abstraite::Impli& ex);
  const Met_abstraite::Umat_cont& Passage_metrique_ordre2_vers_3(const Met_abstraite::Umat_cont& ex);
  // Scales the third vectors and 33 components at t and t+dt by the record's ratios (a
  // zero h_tsurh0 becomes 1, then a zero hsurh0 takes h_tsurh0).
  void Prise_en_compte_h_sur_metrique();
  // The same with the variations of the third vector (from d_hsurh0).
  void Prise_en_compte_h_et_variation_sur_metrique(const Met_abstraite::Impli& ex);
  // 3D strains, thickness strain and jacobians (and their variations when d_epsBB and
  // d_jacobien_tdt are given).
  void Passage_deformation_volume_ordre2_vers_3(TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                                                const Tableau<TenseurBB*>* d_epsBB, TenseurBB& delta_epsBB,
                                                const double& jacobien_0, const double& jacobien_tdt,
                                                const Vecteur* d_jacobien_tdt);
  void Passage_deformation_volume_ordre2_vers_3(TenseurBB& DepsBB, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                                                const double& jacobien_0, const double& jacobien_tdt)
  {
    Passage_deformation_volume_ordre2_vers_3(DepsBB, epsBB_tdt, nullptr, delta_epsBB, jacobien_0, jacobien_tdt,
                                             nullptr);
  }
  // After h/h0 changed: 3D jacobian at t+dt, eps33, delta eps33 and the 33 strain rate.
  void Mise_a_jour_deformations_et_Jacobien_en_3D();
  // The third vectors and 33 components of the metric at t+dt for the ratio h, then the
  // strains and jacobian as above.
  void Metrique_a_rapport(double h);
  // PERTURBATION: h/h0 from the volume change, sigma the in-plane mixed stress and tr_eps the
  // in-plane mixed strain's trace: (J/J0)(h/h0) = exp(tr sigma / 3K) under the logarithmic
  // measure, 1/2 (1 - (h0/h)^2) + tr_eps = tr sigma / 3K under Almansi's.
  void Calcul_eps33_parVarVolume(double jacobien_0, double module_compressibilite, double jacobien_tdt,
                                 const TenseurBH& sigBH, double tr_eps);
  // The same with the variations d_hsurh0 (implicit entry, the element's 2D quantities).
  void Calcul_d_eps33_parVarVolume(double jacobien_0, double module_compressibilite, double jacobien_tdt,
                                   const TenseurHH& sigHH, const Vecteur& d_jacobien_tdt,
                                   const Tableau<TenseurHH*>& d_sigHH, const Tableau<TenseurBB*>& d_gijBB_tdt,
                                   const TenseurBB& gijBB_tdt, const TenseurBB& epsBB,
                                   const Tableau<TenseurBB*>& d_epsBB, const TenseurHH& gijHH_tdt,
                                   const Tableau<TenseurHH*>* d_gijHH_tdt);
  // In-plane mixed trace eps_ab g^ba.
  static double Trace_mixte_plan(const TenseurBB& eps, const TenseurHH& gHH);
  // The ratio of that rule (unbounded) and its derivatives in J, tr sigma and tr_eps.
  double Rapport_parVarVolume(double J0, double K, double J, double tr_sig, double tr_eps, double& dh_dJ,
                              double& dh_dsig, double& dh_deps) const;
  // Invariants and cumulated strains of the record from the 3D strains; the largest dual
  // Mises strain is max(its value at t, the current one).
  void Calcul_invariants_et_def_cumul();

  // ---- thickness equation and local Newton
  // Clips h to [mini_hsurh0, maxi_hsurh0]; true when it changed it.
  bool Limitation_h(double& h);
  // sig^33 at h/h0 = x(1); err -1 when x(1) had to be clipped, else 1.
  Vecteur& Residu_constitutif(const double& alpha, const Vecteur& x, int& err);
  // d sig^33 / d(h/h0) at x(1), sig^33 written into residu (the residual's evaluation at
  // the same x reused).
  Mat_abstraite& Mat_tangente_constitutif(const double& alpha, const Vecteur& x, Vecteur& residu, int& err);
  // The guarded solve from h_tsurh0; true on success (hsurh0 then the limited root). The
  // record given is the entry's own 2D one, for the tolerance functions.
  bool Resolution_newton(const char* message_initial, const char* prefixe_prec,
                         const Met_abstraite::Impli* ex_impli, const Met_abstraite::Expli_t_tdt* ex_expli,
                         const Met_abstraite::Umat_cont* ex_umat);
  // A solve that did not converge: the point has no stress, the law fails
  // (ErrNonConvergence_loiDeComportement), so that the caller cuts the step.
  [[noreturn]] void Echec_newton_local();

  // Opening of the three entries: outputs reset, trace (titre first), 3D stress at t, the
  // inner law told its record, point and strain; returns the display level.
  int Debut_entree(const char* titre, const TenseurHH& sigHH_t, const TenseurBB& DepsBB, const TenseurBB& epsBB_tdt,
                   const TenseurBB& delta_epsBB, const BaseB* giB, const BaseH* giH, EnergieMeca& energ,
                   double& K_sortie, double& G_sortie);

  // Variations of the stress and of h/h0 per ddl at the local Newton's root, from the inner
  // law's own variations: those of the ddl at held h/h0 (d_giB_tdt_3D scaled by h_avant,
  // the ratio they were built with), and one more along h/h0; sigma^33 = 0 eliminates it.
  // Exact for any measure, where the tangent d sigma / d eps varies the metric as twice the
  // strain (Almansi alone). False when d sigma^33 / d(h/h0) is too small to eliminate it.
  bool Variations_h_eliminee(const Vecteur& d_jacobien_tdt, double h_avant, Tableau<TenseurHH*>& d_sigHH);

  // Condensation of the thickness direction of d_sigma_deps_3D into d_sigma_deps_2D:
  // D^abcd - D^ab33 D^33cd / D^3333 when |D^3333| > 1e-12, else the in-plane components.
  void Condensation_dsigma_deps();

  // pt_integ_3D from the caller's point and the current h/h0, then the inner law's working
  // quantities.
  void Transmet_grandeurs_travail(const ContexteGrandeursTravail::Appel& a);

  // The record of the point being computed.
  SaveResul_LoiContraintesPlanes& Save_en_cours() const
  {
    return *static_cast<SaveResul_LoiContraintesPlanes*>(saveResul_en_cours);
  }

  // ---- settings
  Enum_contrainte_mathematique type_de_contrainte = RIEN_CONTRAINTE_MATHEMATIQUE;  // how sig33 = 0 is imposed
  double fac_penal = 30.;  // penalty factor (read, not used by the computations)
  double prec = 0.005;     // precision of the plane-stress condition (read, not used)
  Loi_comp_abstraite* loi_associee_CP = nullptr;  // the inner 3D law; owned
  int sortie_post = 0;     // non-zero: the points keep the Newton indicators
  Algo_zero algo_newton_equadiff;  // the local Newton and its settings
  double maxi_delta_var_eps_sur_iter_pour_Newton = 0.1;  // step limit of one iteration (<= 1e-16: none)
  FonctionLoi fct_tolerance_residu;      // drives the absolute tolerance, or null
  FonctionLoi fct_tolerance_residu_rel;  // drives the relative tolerance, or null

  // ---- Newton work (one unknown)
  Vecteur val_initiale{1};  // starting h/h0
  Vecteur racine{1};        // root found
  Mat_pleine der_racine;    // tangent at the root (1x1)
  Vecteur residu{1};        // sig^33
  Mat_pleine der_residu;    // d sig^33 / d(h/h0) (1x1)
  // The unknown of the last residual evaluation and its report: the tangent asked at the
  // same unknown right after reuses that evaluation instead of calling the inner law again.
  // NaN (nothing to reuse) at the start of each solve.
  double x_dernier_residu = 0.;
  int err_dernier_residu = 1;
  SuiviNewtonTransverse suivi;  // start of the solve (sub-increments) and secant slope
  Vecteur sig_transverse{1};   // sig^33 of the last trial
  double mini_hsurh0 = 0.001;  // bounds of h/h0
  double maxi_hsurh0 = 1000.;

  // ---- inner-law exchange: moduli of the last inner call
  double module_compressibilite = 0.;
  double module_cisaillement = 0.;
  // d(h/h0) per ddl of the last implicit entry, valid until the next entry
  Vecteur d_rapport_dernier;
  bool d_rapport_valide = false;

  // ---- 3D work metric
  CoordonneeB normale_B;        // unit normal at t+dt (dimension 3)
  double jacobien_tdt_2D = 0.;  // the element's jacobian at t+dt
  double jacobien_t_2D = 0.;    // the element's jacobian at t
  Met_abstraite::Expli_t_tdt* expli_3D = nullptr;   // over the storage below; owned
  Met_abstraite::Impli* impli_3D = nullptr;         // owned
  Met_abstraite::Umat_cont* umat_cont_3D = nullptr;  // owned
  BaseB giB_0_3D, giB_t_3D, giB_tdt_3D;
  BaseH giH_0_3D, giH_t_3D, giH_tdt_3D;
  Tenseur3BB gijBB_0_3D, gijBB_t_3D, gijBB_tdt_3D;
  Tenseur3HH gijHH_0_3D, gijHH_t_3D, gijHH_tdt_3D;
  // velocity gradients: each pointer null until the element's record carries it, then on
  // the storage beside it
  TenseurBB* gradVmoyBB_t_3D_P = nullptr;
  Tenseur_ns3BB gradVmoyBB_t_3D;
  TenseurBB* gradVmoyBB_tdt_3D_P = nullptr;
  Tenseur_ns3BB gradVmoyBB_tdt_3D;
  TenseurBB* gradVBB_tdt_3D_P = nullptr;
  Tenseur_ns3BB gradVBB_tdt_3D;
  double jacobien_tdt_3D = 0., jacobien_t_3D = 0., jacobien_0_3D = 0.;
  Vecteur d_jacobien_tdt_3D;
  Tableau<BaseB> d_giB_tdt_3D;
  Tableau<BaseH> d_giH_tdt_3D;
  Tableau<TenseurBB*> d_gijBB_tdt_3D_P;  // on d_gijBB_tdt_3D
  Tableau<Tenseur3BB> d_gijBB_tdt_3D;
  Tableau2<TenseurBB*>* d2_gijBB_tdt_3D_P = nullptr;  // on d2_gijBB_tdt_3D; owned, null until needed
  Tableau2<Tenseur3BB> d2_gijBB_tdt_3D;
  Tableau<TenseurHH*> d_gijHH_tdt_3D_P;  // on d_gijHH_tdt_3D
  Tableau<Tenseur3HH> d_gijHH_tdt_3D;
  // velocity-gradient variations: pointer tables owned, null until needed
  Tableau<TenseurBB*>* d_gradVmoyBB_t_3D_P = nullptr;
  Tableau<Tenseur_ns3BB> d_gradVmoyBB_t_3D;
  Tableau<TenseurBB*>* d_gradVmoyBB_tdt_3D_P = nullptr;
  Tableau<Tenseur_ns3BB> d_gradVmoyBB_tdt_3D;
  Tableau<TenseurBB*>* d_gradVBB_t_3D_P = nullptr;
  Tableau<Tenseur_ns3BB> d_gradVBB_t_3D;
  Tableau<TenseurBB*>* d_gradVBB_tdt_3D_P = nullptr;
  Tableau<Tenseur_ns3BB> d_gradVBB_tdt_3D;

  // ---- inner-law exchange
  Tenseur3HH sig_HH_t_3D, sig_HH_3D;  // 3D stress at t given, at t+dt returned
  Tenseur3BB Deps_BB_3D, eps_BB_3D, delta_eps_BB_3D;
  Tableau<TenseurBB*> d_eps_BB_3D_P;  // on d_eps_BB_3D
  Tableau<Tenseur3BB> d_eps_BB_3D;
  Tableau<TenseurHH*> d_sig_HH_3D_P;  // on d_sig_HH_3D
  Tableau<Tenseur3HH> d_sig_HH_3D;
  // the variations per ddl and along h/h0 (the last) handed to the inner law by
  // Variations_h_eliminee, and its record over them
  DdlElement ddl_h;
  Tableau<BaseB> d_giB_h;
  Tableau<BaseH> d_giH_h;
  Tableau<Tenseur3BB> d_gijBB_h, d_eps_h;
  Tableau<TenseurBB*> d_gijBB_h_P, d_eps_h_P;
  Tableau<Tenseur3HH> d_gijHH_h, d_sig_h;
  Tableau<TenseurHH*> d_gijHH_h_P, d_sig_h_P;
  Vecteur d_jacobien_h;
  Met_abstraite::Impli impli_h;
  Tenseur3HHHH d_sigma_deps_3D;  // tangent of the inner law
  Tenseur2HHHH d_sigma_deps_2D;  // condensed tangent
  PtIntegMecaInterne pt_integ_3D;  // the point seen by the inner law
  ContexteGrandeursTravail contexte_travail;  // the caller's point, for the Newton's trials

 private:
  // Builds the three records over this object's storage.
  void Cree_metriques_3D();
  // Points every pointer table (and present optional table) at its storage.
  void Repointe_tables();
  // Resizes a storage table and its pointer table to n and re-points them.
  template <class S, class P>
  static void Dimensionne(Tableau<S>& stock, Tableau<P*>& ptr, int n);
  // Reading of the NEWTON_LOCAL settings block, and of one tolerance given by function.
  void Lecture_reglages_newton(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD);
  void Lecture_fonction_tolerance(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD, FonctionLoi& fct,
                                  const char* mot_cle);
  // Value of a tolerance function at the point being computed (exactly one value, checked
  // when read).
  double Valeur_tolerance(Fonction_nD* fct, const Met_abstraite::Impli* ex_impli,
                          const Met_abstraite::Expli_t_tdt* ex_expli, const Met_abstraite::Umat_cont* ex_umat);
  // Restart of one tolerance group.
  void Ecriture_tolerance(std::ostream& sort, const FonctionLoi& fct, const char* sans, const char* avec) const;
  void Lecture_tolerance(std::istream& ent, int cas, LesFonctions_nD& lesFonctionsnD, FonctionLoi& fct);
  // Category, thermal dependence from the inner law (after reading or a restart).
  void Derive_de_loi_interne();
};

template <class S, class P>
void LoiContraintesPlanes::Dimensionne(Tableau<S>& stock, Tableau<P*>& ptr, int n)
{
  if (stock.Taille() != n) stock.Change_taille(n);
  if (ptr.Taille() != n) ptr.Change_taille(n);
  for (int i = 1; i <= n; ++i) ptr(i) = &stock(i);
}

#endif
