#ifndef HYSTERESIS1D_H
#define HYSTERESIS1D_H

// One-dimensional elasto-hysteretic law (keyword HYSTERESIS_1D) for bars. The stress
// follows a Prager-type rate rule measured from the current reference (the last reversal
// point, or the origin on the first-loading curve):
//   dsigma = 2 mu deps (1 - (Q / (Qzero w'))^np),  Q = |sigma - sigma_R|,
// with w' = 1 on the first-loading curve and 2 on a branch that starts at a reversal. Each
// point keeps a memory of its reversal points with the value of the aide function (a
// work-like integral) reached at each; a branch whose aide function reaches the value
// memorised at its reversal point closes its loop (a coincidence), the loop is erased and
// the path goes on along the branch it had left. The local problem of a pass is solved by
// Newton on the backward equation (type 1) or integrated by an embedded Runge-Kutta
// pair (type 2). np, mu and Qzero may be curves of the temperature. One law object serves
// every point of its material: its work members are scratch data of one call, so calls
// are not reentrant.

#include <iosfwd>
#include <list>

#include "Resolin/Mat_pleine.h"
#include "geometry/Vecteur.h"
#include "laws/framework/CourbeLoi.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/hysteresis/SeuilsHysteresis.h"
#include "numerics/Algo_edp.h"
#include "numerics/Algo_zero.h"
#include "tensors/ordre2/Tenseur1BH.h"

class Hysteresis1D : public Loi_comp_abstraite
{
 public:
  // The record of one point: the stress, the aide function and w' at t and t+dt, the
  // memory of reversal points (principal lists, committed, newest first, the origin and
  // the sentinel ConstMath::tresgrand last) and the events of the increment in progress.
  class SaveResulHysteresis1D : public Loi_comp_abstraite::SaveResul
  {
   public:
    SaveResulHysteresis1D();
    SaveResulHysteresis1D(const SaveResulHysteresis1D& a);
    ~SaveResulHysteresis1D() override = default;

    SaveResul* Nevez_SaveResul() const override { return new SaveResulHysteresis1D(*this); }
    SaveResul& operator=(const SaveResul& a) override;
    // Values at t only; the reader copies them to t+dt.
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    // Commit: the t+dt values become those at t and the increment's events are applied
    // to the principal lists.
    void TdtversT() override;
    // Roll back: the t+dt values from those at t, the increment's events forgotten.
    void TversTdt() override;
    void Affiche() const override;
    void ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma) override;
    // Nothing to complete.
    void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}
    // Start of a computation of the increment: no event yet.
    void Init_debut_calcul();

    Tenseur1BH sigma_barre_BH_t, sigma_barre_BH_tdt;
    double fonction_aide_t = 0., fonction_aide_tdt = 0.;
    double wprime_t = 1., wprime_tdt = 1.;
    // 0 nothing, 1 coincidences, 2 new reversal points, 3 both
    int modif = 0;
    // Reversal points of the increment still open at its end, newest first, with their
    // aide values (an entry closed again within the increment is removed).
    std::list<Tenseur1BH> sigma_barre_BH_R_t_a_tdt;
    int nb_coincidence = 0;
    std::list<double> fct_aide_t_a_tdt;
    // The increment's events in order: false a reversal point, true a coincidence.
    std::list<bool> indic_coin;
    // Principal entries (from the front) that the increment's coincidences erased.
    int nb_princ_effaces = 0;
    std::list<Tenseur1BH> sigma_barre_BH_R;
    std::list<double> fct_aide;
    // Integration indicators of the increment (5 when asked) and of the last committed one.
    Tableau<double> indicateurs_resolution, indicateurs_resolution_t;
  };

  Hysteresis1D();
  // Copies the parameters; shares registry curves, clones curves defined in place; the
  // local solvers are set from the copied settings, the work quantities start afresh.
  Hysteresis1D(const Hysteresis1D& a);
  ~Hysteresis1D() override = default;

  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when np, mu and Qzero are given (values or curves), else 0 with the reasons.
  int TestComplet() override;
  SaveResul* New_et_Initialise() override { return new SaveResulHysteresis1D(); }
  // 2.6 mu (mu at the current temperature when it is a curve).
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s) override;
  // Not available for this law: stops the run.
  double HsurH0(SaveResul*) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                             std::list<int>& decal) const override;
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Hysteresis1D(*this); }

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
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

  // Callbacks of the local solvers (one pass: sigma_i, sigma_R, deps and w' set).
  Vecteur& Residu_constitutif(const double& alpha, const Vecteur& x, int& test);
  Mat_pleine& Mat_tangente_constitutif(const double& alpha, const Vecteur& x, Vecteur& residu, int& test);
  Vecteur& Sigma_point(const double& tau, const Vecteur& y, Vecteur& y_point, int& erreur);
  void Verif_integrite_Sigma(const double& tau, const Vecteur& y, int& erreur);

  // ------------------------------------------------------------ accessors
  double Np() const { return xnp; }
  double Mu() const { return xmu; }
  double Qzero() const { return Qzero_; }
  // The tolerances at work, at the current saturation.
  double Tolerance_residu_en_service() const { return Seuil(seuil_residu, tolerance_residu_); }
  double Tolerance_coincidence_en_service() const { return Seuil(seuil_coincidence, tolerance_coincidence_); }
  double ErreurAbsolue_en_service() const { return Seuil(seuil_kutta, erreurAbsolue_); }
  int Type_de_resolution() const { return type_de_resolution_; }
  int Sortie_post() const { return sortie_post_; }

 private:
  // Position in the memory seen as one stack: the increment's open reversal points
  // (secondary lists) on top of the principal lists from their position `princ`.
  struct Curseur
  {
    std::list<Tenseur1BH>::iterator tens;
    std::list<double>::iterator fct;
    bool sur_principal = true;
    std::list<Tenseur1BH>::iterator tens_princ;
    std::list<double>::iterator fct_princ;
  };

  // The parameters given by curves at the current temperature.
  void Init_thermo_dependance();
  // The increment from the t values: passes cut at reversals and coincidences; sets the
  // t+dt values of the record and sig11 (the mixed stress).
  void Avancement_temporel(double deps_total, SaveResulHysteresis1D& save);
  // A coincidence met during a pass: true when it ends the increment; otherwise the
  // strain left after it and the branch to go on with are set. The closed loop leaves
  // the memory through the cursor.
  bool Coincidence(SaveResulHysteresis1D& save, Curseur& c);
  // One step down the memory stack (the sentinel is never passed).
  void Avance(SaveResulHysteresis1D& save, Curseur& c) const;
  // The stress at which the current loop closes, and the fraction of the pass at which the
  // branch reaches it (f0, f1: the signed gaps at the pass's ends).
  double Contrainte_fermeture(const SaveResulHysteresis1D& save, const Curseur& c) const;
  double Fraction_fermeture(double cible, double sens, double f0, double f1, Tableau<double>& indicateurs);
  // The local problem of one pass: sig and dsig.
  void CalculContrainte_tdt(Tableau<double>& indicateurs);
  // Coefficient beta of the rate rule at X = sigma - sigma_R.
  double Beta(double X) const;
  // dsigma/deps at the end of the last pass.
  double Dsig_depsilon();
  // The entry checks of the two computations.
  void Verifie_entree(bool implicite, const TenseurBB& epsBB, int nb_ddl, int nb_var) const;
  // Passes the settings to the local solvers.
  void Reglage_solveurs();
  // A curve read after its keyword (registry name or kind defined in place), then the
  // next record.
  void Lecture_parametre_courbe(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D, const char* cle,
                                const char* message, const char* etiquette, CourbeLoi& courbe);
  void Lecture_reglages(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD);

  // ---- parameters
  double xnp, xmu, Qzero_;
  CourbeLoi xnp_temperature, xmu_temperature, Qzero_temperature;
  double tolerance_residu_ = 1e-3;
  double tolerance_residu_rel_ = 1e-5;
  double maxi_delta_var_sig_sur_iter_pour_Newton_ = -1.;
  double tolerance_coincidence_ = 1e-3;
  int nb_iteration_maxi_ = 100;
  int nb_dichotomie_maxi_ = 4;
  int type_de_resolution_ = 1;
  int nb_maxInvCoinSurUnPas_ = 4;
  int sortie_post_ = 0;
  int cas_kutta_ = 5;
  double erreurAbsolue_ = 1e-3;
  double erreurRelative_ = 1e-5;
  int nbMaxiAppel_ = 120;
  // which stress thresholds the block gave (bits); the others follow Qzero
  enum : int { seuil_residu = 1, seuil_kutta = 2, seuil_coincidence = 4 };
  static constexpr int seuils_tous = seuil_residu | seuil_kutta | seuil_coincidence;
  int seuils_donnes_ = 0;
  // A stress threshold of the settings at the current saturation.
  double Seuil(int bit, double valeur) const
  {
    return seuils_hysteresis::Seuil(seuils_donnes_ & bit, valeur, Qzero_);
  }
  Algo_zero alg_zero;
  Algo_edp alg_edp;

  // ---- work quantities of one call (mixed components along the bar)
  double sig_i = 0., sig = 0., dsig = 0., sig_R = 0., deps = 0.;
  double wprime = 1., a_w = 1., W_a = 0., delta_W = 0.;
  Vecteur v_depart{1}, v_racine{1}, v_residu{1};
  Mat_pleine mat_tangente{1, 1}, mat_resol{1, 1};
  Vecteur y_depart{1}, yp_depart{1}, y_fin{1}, yp_fin{1}, est_erreur{1};
};

#endif
