#ifndef HYSTERESIS3D_H
#define HYSTERESIS3D_H

// Elasto-hysteretic law of the deviatoric stress (keyword HYSTERESIS_3D): a Prager-type
// rate rule with saturation,
//   d sigma = 2 mu d eps_barre + phi beta (sigma - sigma_R),
//   phi = (sigma - sigma_R) : d eps_barre - w'_point Q^2 / (2 mu w'),
//   beta = -2 mu Q^(np-2) / (Qzero w')^np,  Q = |sigma - sigma_R|,
// with a discrete memory of the reversal points sigma_R and of the centres of the
// neutral paths: a loop that closes is erased and the path goes on along the branch it
// had left. The law has no volumetric part. Each sub-step is solved by a local Newton on
// the backward equation or by an embedded Runge-Kutta integration with fallbacks.
// One law object serves every point of its material: everything that depends on the point
// lives in its record (SaveResulHysteresis3D); the members below are scratch data of one
// computation, so two computations with the same object must not overlap.

#include <cmath>
#include <iosfwd>
#include <limits>
#include <list>
#include <string>

#include "Resolin/MatLapack.h"
#include "frame/ConstMath.h"
#include "geometry/Vecteur.h"
#include "laws/framework/CourbeLoi.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "numerics/Algo_edp.h"
#include "numerics/Algo_zero.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HH.h"

class Hysteresis3D : public Loi_comp_abstraite
{
 public:
  // ---------------------------------------------------------------- point record
  class SaveResulHysteresis3D : public Loi_comp_abstraite::SaveResul
  {
   public:
    SaveResulHysteresis3D();
    SaveResulHysteresis3D(const SaveResulHysteresis3D& a) = default;
    ~SaveResulHysteresis3D() override = default;

    SaveResul* Nevez_SaveResul() const override { return new SaveResulHysteresis3D(*this); }
    SaveResul& operator=(const SaveResul& a) override;
    SaveResulHysteresis3D& operator=(const SaveResulHysteresis3D& a)
    {
      operator=(static_cast<const SaveResul&>(a));
      return *this;
    }
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    // Commit: applies the pending changes of the memory (modif) to the principal lists.
    void TdtversT() override;
    void TversTdt() override;
    void Affiche() const override;
    void ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma) override;
    void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}
    // Start of an increment: no pending change, secondary lists empty.
    void Init_debut_calcul();

    Tenseur3BH sigma_barre_BH_t, sigma_barre_BH_tdt;  // deviatoric stress (mixed)
    double fonction_aide_t = 0., fonction_aide_tdt = 0.;
    Tenseur3BH oc_BH_t, oc_BH_tdt;  // centre of the current neutral path
    int wBase_t = 1, wBase_tdt = 1;  // 1 no reversal point active, else 2
    double def_equi_at = 0., def_equi_atdt = 0.;
    int modif = 0;  // pending change: 0 none, 1 coincidences, 2 new points, 3 both
    // secondary lists (events of the current increment), newest first
    std::list<Tenseur3BH> sigma_barre_BH_R_t_a_tdt;
    int nb_coincidence = 0;
    std::list<Tenseur3BH> oc_BH_t_a_tdt;
    std::list<double> def_equi_t_a_tdt;
    std::list<double> fct_aide_t_a_tdt;
    // principal lists (committed memory), newest first; def_equi and fct_aide end with 0
    // and ConstMath::tresgrand, the virgin state
    std::list<Tenseur3BH> sigma_barre_BH_R;
    std::list<Tenseur3BH> oc_BH_R;
    std::list<double> def_equi;
    std::list<double> fct_aide;
    std::list<Tenseur3BH> sigma_barre_BH_R_t, oc_BH_R_t;  // copies as committed at t
    Tableau<double> indicateurs_resolution, indicateurs_resolution_t;
  };

  Hysteresis3D();
  // Copies parameters, flags and settings; shares registry curves, clones inline ones;
  // fresh solvers configured as the original's.
  Hysteresis3D(const Hysteresis3D& a);
  ~Hysteresis3D() override = default;
  // the stress variations go through those of the strain, the metric and the Jacobian
  bool Tangente_par_metrique() const override { return true; }

  // ---------------------------------------------------------------- reading, display
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  int TestComplet() override;

  SaveResul* New_et_Initialise() override { return new SaveResulHysteresis3D(); }
  // 2.6 mu (mu at the current temperature when it depends on it).
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  // No volumetric part: 0.
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  double HsurH0(SaveResul*) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                             std::list<int>& decompte) const override;
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Hysteresis3D(*this); }

  // ---------------------------------------------------------------- computations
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
  bool Calcul_dsigma_deps_fourni() const override { return true; }
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

  // ---------------------------------------------------------------- accessors (tests)
  double Xnp_lu() const { return xnp_lu; }
  double Xmu_lu() const { return xmu_lu; }
  double Qzero_lu_() const { return Qzero_lu; }
  double Xnp() const { return xnp; }
  double Xmu() const { return xmu; }
  double Qzero_() const { return Qzero; }
  int Type_de_resolution() const { return type_de_resolution_; }
  int Type_calcul_comportement_tangent() const { return type_calcul_comportement_tangent_; }
  int NbMaxiAppel() const { return nbMaxiAppel_; }
  int Nb_dichotomie_maxi() const { return nb_dichotomie_maxi_; }
  double Tolerance_coincidence() const { return tolerance_coincidence_; }
  double Tolerance_centre() const { return tolerance_centre_; }
  double Min_angle_trajet_neutre() const { return min_angle_trajet_neutre_; }
  bool Avec_phaseDeltaSig() const { return avec_phaseDeltaSig; }
  bool Avec_phaseEps() const { return avec_phaseEps; }
  bool Avec_defEquivalente() const { return avec_defEquivalente; }
  bool Avec_phase_paradefEqui() const { return avec_phase_paradefEqui; }
  // The auxiliary factor w' of a path of direction t3 from the reference (t1 = sigma -
  // sigma_R, Q1 its norm; t2 = sigma_R - centre, Q2 its norm).
  void Cal_wprime(const double& Q1, const Tenseur3BH& t1, const double& Q2, const Tenseur3BH& t2,
                  const double& wBase, const Tenseur3BH& t3, double& wprime, double& wprime_point,
                  bool& trajet_neutre) const;
  // Centre of the neutral path of a new reversal point (true: cannot be computed).
  bool CentreCercle(Tenseur3BH& centre, const Tenseur3BH& oc, const Tenseur3BH& OiaR, const Tenseur3BH& Rat);
  // Updates save.modif after an event (nouveau_point: a reversal point was recorded).
  void Gestion_para_Saveresult_Modif(const bool& sur_principal, SaveResulHysteresis3D& save,
                                     const bool& nouveau_point);

 private:
  // Component operations of the mixed tensors, with no temporary.
  static void Diff(Tenseur3BH& r, const Tenseur3BH& a, const Tenseur3BH& b)
  {
    for (int k = 0; k < 9; ++k) r.t[k] = a.t[k] - b.t[k];
  }
  static void Copie(Tenseur3BH& r, const Tenseur3BH& a)
  {
    for (int k = 0; k < 9; ++k) r.t[k] = a.t[k];
  }
  static double Contracte(const Tenseur3BH& a, const Tenseur3BH& b)
  {
    double s = 0.;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) s += a.t[3 * i + j] * b.t[3 * j + i];
    return s;
  }
  static double Norme(const Tenseur3BH& a)
  {
    const double x = Contracte(a, a);
    return x > 0. ? std::sqrt(x) : 0.;
  }
  static double Norme_diff(const Tenseur3BH& a, const Tenseur3BH& b)
  {
    double d[9];
    for (int k = 0; k < 9; ++k) d[k] = a.t[k] - b.t[k];
    double s = 0.;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) s += d[3 * i + j] * d[3 * j + i];
    return s > 0. ? std::sqrt(s) : 0.;
  }
  // cos(3 phi) of a mixed tensor of norm Q (divisor Q^3 - m for m <= 0), bounded to [-1, 1].
  static double Cos3phi(const Tenseur3BH& a, double Q, double m);

  using It_tens = std::list<Tenseur3BH>::iterator;
  using It_double = std::list<double>::iterator;
  // The memory cursor of one increment: positions in the principal or the secondary lists.
  struct Curseur
  {
    It_tens iatens, iaOi, iatens_princ, iaOi_princ;
    It_double iadef_equi, iafct, iadef_equi_princ, iafct_princ;
    bool pt_sur_principal = true, oi_sur_principal = true;
  };

  // ---- reading
  Courbe1D* Lecture_courbe_loi(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D);
  void Lecture_reglages(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD);
  void Configure_solveurs();

  // ---- phases, temperature, transport (all on the work values)
  void Init_thermo_dependance();
  void ParaMateriauxAvecPhaseDeltaSig(double& xnp_, const Tenseur3BH& OiaR, const Tenseur3BH& delta_R,
                                      double& xmu_, double& Qzero__);
  void ParaMateriauxAvecPhaseEpsilon(const Tenseur3HH& gijHH, const Tenseur3BB& epsBB, double& xnp_,
                                     double& xmu_, double& Qzero__);
  void ParaMateriauxAvecDefEqui(double& xnp_, const double& Q, const double& phi, const double& wprime_,
                                const double& def_equi_R_, const bool& trajet_neutre_, const double& def_i_equi_,
                                const double& defEqui_maxi_);
  void Transport_grandeur(const Tenseur3BB& gijBB, const Tenseur3HH& gijHH, const Tenseur3BH& A,
                          Tenseur3BH& B) const;
  void Transport_grandeur(const Tenseur3BB& gijBB, const Tenseur3HH& gijHH, SaveResulHysteresis3D& save);
  // The two refreshes of the local equations.
  void Rafraichit_phase_sigma(const Tenseur3BH& D_R);
  void Rafraichit_def_equi(const double& Q, const double& phi);

  // ---- memory of reversal points
  double Tolerance_effective(double p, double r) const;
  bool Coincidence(bool mode_fct_aide, double& unSur_wBaseCarre_, SaveResulHysteresis3D& save, double& W_a,
                   Curseur& c, const double& rayon_tdt, bool coincidence_forcee);
  bool Coincidence_aide(bool mode_fct_aide, double& unSur_wBaseCarre_, SaveResulHysteresis3D& save,
                        double& W_a, Curseur& c, double& fraction, double& delta_W, bool coincidence_forcee);
  // The tolerance of the local solve, a stress.
  double Tolerance_resolution() const;
  // The start on the hypersphere of the reference within tol, the sub-step going out of it.
  bool Fermeture_au_depart(double tol) const;
  // The end of the sub-step on the hypersphere, within tol, the chord going out of it.
  bool Fermeture_en_fin(double tol, double rayon_tdt) const;
  // The closure inside the sub-step (its end past the hypersphere): the start moved to it, on
  // the branch, the strain left the rest; the work state that of the part up to it. Its fraction.
  double Place_fermeture(double rayon_tdt, SaveResulHysteresis3D& save);
  // The fraction of a sub-step of strain e where its branch reaches the hypersphere of the
  // reference (f0 and f1 > 0 the radius minus Q_OiaR at both ends), each trial a solve; -1
  // when the branch's stress jumps over it.
  double Fraction_fermeture(double f0, double f1, const double* e, SaveResulHysteresis3D& save);
  bool Autre_coincidence_a_la_tolerance_pres(bool mode_fct_aide, Curseur& c, SaveResulHysteresis3D& save);
  void Gestion_pointeur_coincidence(double& unSur_wBaseCarre_, SaveResulHysteresis3D& save, double& W_a,
                                    Curseur& c);
  void Erreur_curseur(const char* message, double unSur_wBaseCarre_, SaveResulHysteresis3D& save, Curseur& c);
  void Cal_wprime_et_der(const double& Q1, const Tenseur3BH& t1, const double& Q2, const Tenseur3BH& t2,
                         const double& wBase_, const Tenseur3BH& t3, double& wprime_, Tenseur3BH& d_wprime_,
                         double& wprime_point_, Tenseur3BH& d_wprime_point_, bool& trajet_neutre_) const;
  // d w'_point / d t3 alone (t3 the stress increment of the sub-step, t1 = D_R held), in c.
  void D_wprime_point_t3(const double& Q1, const Tenseur3BH& t1, const double& Q2, const Tenseur3BH& t2,
                         const double& wBase_, double* c) const;
  void Affiche_debug(double unSur_wBaseCarre_, SaveResulHysteresis3D& save, Curseur& c);
  void Trace_memoire(SaveResulHysteresis3D& save, const Curseur& c) const;

  // ---- stress integration
  void Avancement_temporel(const Tenseur3BB& delta_epsBB, const Tenseur3HH& gijHH, const Tenseur3BB& gijBB,
                           int cas, SaveResulHysteresis3D& save, TenseurHH& sigHH, const EnergieMeca& energ_t,
                           EnergieMeca& energ);
  void UpdateEnergieHyste(EnergieMeca& energ, const Tenseur3BH& e, const double& phi, const double& def_equi_R_);
  void Enregistre_point_inversion(SaveResulHysteresis3D& save, Curseur& c, double& W_a, double& dW,
                                  bool& centre_echec);
  void Maj_defEqui_maxi(SaveResulHysteresis3D& save);
  // phi at the start of the sub-step (stress not yet moved) is negative: the strain turns back.
  bool Tourne_au_depart();
  // Common start of the three entries: record, temperature, total-strain phase.
  SaveResulHysteresis3D& Debut_calcul(const Tenseur3HH& gijHH, const Tenseur3BB& epsBB);

  // ---- local constitutive solve
  void CalculContrainte_tdt(double& phi_2_dt, Tableau<double>& indicateurs);
  bool Resolution_Newton(Tableau<double>& indicateurs);
  int Integration_Kutta(Tableau<double>& indicateurs, double erreurAbs, double& erreurRel);
  // One Newton correction of a solve that accepted its start point (no stress increment).
  void Correction_au_depart();
  bool Derivee_initiale(const char* premiere_ligne, double valeur);
  void Fin_par_integration(const Vecteur& y);
  [[noreturn]] void Echec(const char* message);
  double Beta_hyst(double Q) const;
  // The same, also giving (Q0 w')^np in p_w and Q^(np-2) in p_Q (1 for np = 2); both
  // untouched when Q < petit (beta 0).
  double Beta_hyst(double Q, double& p_w, double& p_Q) const;
  double Limite_saturation() const { return wBase * Qzero * depassement_Q0_; }
  // A stress threshold of the settings: as given when the block gave it (bit of
  // seuils_donnes_), else its default at the scale of the law, default x Qzero_lu / Q0_reference.
  double Seuil(int bit, double valeur) const
  {
    if (seuils_donnes_ & bit)
      return valeur;
    const double q = std::fabs(Qzero_lu);
    return (std::isfinite(q) && q > 0. && q < 0.5 * ConstMath::tresgrand) ? valeur * (q / Q0_reference) : valeur;
  }
 public:
  // Callbacks of the Newton solver and of the Runge-Kutta driver.
  Vecteur& Residu_constitutif(const double& alpha, const Vecteur& x, int& err);
  Mat_abstraite& Mat_tangente_constitutif(const double& alpha, const Vecteur& x, Vecteur& residu, int& err);
  Vecteur& Sigma_point(const double& tau, const Vecteur& y, Vecteur& dy, int& err);
  void Verif_integrite_Sigma(const double& tau, const Vecteur& y, int& err);

 private:
  // ---- tangents
  void Dsig_d_(double* M);
  void Dsig_d_branche(double* M);
  void Dsig_d_Runge(double* M);
  // The chain A = 0, B = P of the first coincidence of a step (kept for the next ones).
  void Ouvre_chaine();
  // After a coincidence at the fraction s of a sub-step of strain e, the work state the branch
  // solved over s e (its end on the hypersphere): carries the chain A, B on.
  void Chaine_fermeture(double s, const double* e);
  // The same when the point is on the chord of the sub-step (sigma_i moved to sigma_i + s x,
  // d = sigma_i - centre before; the strain left e scaled by 1 - s), M the sub-step's Dsig_d_.
  void Chaine_coincidence(double s, const double* x, const double* d, const double* e, const double* M);
  void Dsig_depsilon(bool en_base_orthonormee, const Tenseur3HH& gijHH, TenseurHHHH& d_sigma_deps,
                     TenseurHH& sigHH);
  void Dsig_d_ddl(Tableau<TenseurHH*>& d_sigHH, TenseurBB& delta_epsBB, TenseurHH& gijHH, Tableau<TenseurBB*>& d_gijBB,
                  Tableau<TenseurHH*>& d_gijHH);

  // ---------------------------------------------------------------- parameters
  double xnp_lu, xnp, xmu_lu, xmu, Qzero_lu, Qzero;
  // xnp after the phase of the total strain, the start of each equivalent-strain refresh
  double xnp_phase_eps = 0.;
  CourbeLoi fonction_xnp_temperature, fonction_xmu_temperature, fonction_Qzero_temperature;
  bool avec_phaseDeltaSig = false, avec_phaseEps = false;
  CourbeLoi fonction_xnp_phase, fonction_xmu_phase, fonction_Qzero_phase;
  bool avec_defEquivalente = false;
  CourbeLoi fonction_xnp_defEqui, fonction_Qzero_defEqui;
  bool avec_phase_paradefEqui = false;
  CourbeLoi fonction_coef_paradefEqui;
  double coef_paradefEqui = 1.;

  // ---------------------------------------------------------------- settings
  int type_de_resolution_ = 1;
  int type_calcul_comportement_tangent_ = 1;
  int nb_iteration_maxi_ = 6;
  int nb_dichotomie_maxi_ = 4;
  // budget of the second solve of a step whose Newton did not converge, over the first's
  static constexpr int facteur_relance_newton = 4;
  double tolerance_residu_ = 1.e-3;
  double tolerance_residu_rel_ = 1.e-5;
  double maxi_delta_var_sig_sur_iter_pour_Newton_ = -1.;
  int cas_kutta_ = 5;
  double erreurAbsolue_ = 1.e-3;
  double erreurRelative_ = 1.e-5;
  int nbMaxiAppel_ = 1000;
  double tolerance_coincidence_;
  double tolerance_centre_;
  double mini_rayon_;
  int nb_maxInvCoinSurUnPas_ = 4;
  double force_phi_zero_si_negatif_ = 0.;
  double depassement_Q0_ = 2.;
  int type_de_transport_memorisation_ = 0;
  double niveau_bascule_fct_aide_ = 10.;
  double min_angle_trajet_neutre_ = 0.008;
  bool possibilite_cosAlphaNegatif_ = true;
  double mini_Qsig_pour_phase_sigma_Oi_tdt_ = 1.5;
  double mini_QepsilonBH_ = 1.e-4;
  // The defaults of the stress thresholds hold for a saturation of Q0_reference (that of the
  // manual's template); the block's values are in stress units.
  static constexpr double Q0_reference = 200.;
  enum : int { seuil_Qsig = 1, seuil_coincidence = 2, seuil_centre = 4, seuil_rayon = 8, seuil_residu = 16, seuil_kutta = 32 };
  static constexpr int seuils_tous = seuil_Qsig | seuil_coincidence | seuil_centre | seuil_rayon | seuil_residu | seuil_kutta;
  int seuils_donnes_ = 0;
  bool avecVarWprimeS_ = false;
  int sortie_post_ = 0;

  Algo_zero alg_zero;
  Algo_edp alg_edp;
  int alg_zero_affichage = 0, alg_edp_affichage = 0;  // display levels given to the solvers

  // ---------------------------------------------------------------- work data
  SaveResulHysteresis3D* save_en_cours = nullptr;  // record of the point being computed
  Tenseur3BH delta_eps_BH, delta_eps_barre_BH;
  Tenseur3BH sigma_i_barre_BH, sigma_t_barre_tdt, delta_sigma_barre_tdt_BH;
  Tenseur3BH sigma_barre_BH_R, oc_BH_R;
  Tenseur3BH delta_sigma_barre_BH_Rat, delta_sigma_barre_BH_OiaR, delta_sigma_barre_BH_Ratdt;
  Tenseur3BH sigma_tau_barre, delta_sigma_barre_BH_Rtau, delta_sigma_barre_tau;
  Tenseur3BH d_wprime, d_wprime_point, trav_BH;
  double Q_OiaR = 0., QdeltaSigmaRatdt = 0.;
  double def_equi_R = 0., def_i_equi = 0., defEqui_maxi = 0., def_equi_atdt = 0.;
  double def_equi_ferme = 0.;  // equivalent strain of the last reference erased by a closure
  bool aucun_pt_inversion = true, centre_initial = true;
  int wBase = 1;
  int wBase_resolution = 1;  // wBase of the last local solve (the memory may go on after it)
  double unSur_wBaseCarre = 1.;
  double wprime = 1., wprime_point = 0., beta_hyst = 0.;
  bool trajet_neutre = false;
  bool tangente_calculee = false;
  bool solution_par_linearisation = false;
  double phi_residu = 0.;  // phi of the last residual
  double puissance_w_residu = 1., puissance_Q_residu = 1.;  // its powers, from Beta_hyst
  int err_residu = 0;                                        // its code
  // last powers of Beta_hyst with their arguments (NaN: none yet)
  mutable double memo_base_w = std::numeric_limits<double>::quiet_NaN(), memo_xnp_w = memo_base_w, memo_p_w = 1.;
  mutable double memo_Q = memo_base_w, memo_xnp_Q = memo_base_w, memo_p_Q = 1.;
  double x_residu[9] = {}, alpha_residu = 0.;  // the point and load factor of the last residual
  double abs_racine_max = 0., abssigmax = 0., erreur_globale = 0.;  // diagnostics of the last solve
  // Newton and Runge-Kutta storage (9 unknowns)
  Vecteur residu, x_depart, x_solution, y_depart, dy_depart, y_fin, dy_fin, estime_erreur;
  MatLapack mat_tangente;  // Jacobian filled by the callback, then solved in place by the Newton solver
  double K_derniere[81];                     // last Jacobian evaluated, row by row
  double M_tangente[81], G_trav[81], A_trav[81];  // tangent work matrices, row by row
  // The step's chain through its coincidences: A = d(start stress of the sub-step)/d(delta eps),
  // B = d(strain left)/d(delta eps), both row by row; (0, P) while no coincidence split the step.
  double A_chaine[81], B_chaine[81];
  double delta_eps_BH_pas[9] = {};  // the step's mixed strain increment, as given
  bool chaine_coincidence = false;
  double fraction_coincidence = 1.;  // s of the last coincidence that split a sub-step
  EnergieMeca* energ_en_cours = nullptr;    // energy summed over the sub-steps
};

#endif
