#ifndef HYSTERESIS_BULK_H
#define HYSTERESIS_BULK_H

// Spherical hysteresis law (keyword HYSTERESIS_BULK): the stress is sigma^ij = MPr g^ij,
// MPr (minus the hysteretic pressure) following a Prager-type rate rule of the relative
// volume change, dMPr = 2 mu (1 - (|MPr - MPr_R| / (w' Qzero))^np) dV, with MPr_R the
// reference value of the current branch (the last active reversal value, 0 on the first
// loading) and w' = 1 on the first loading, 2 after a reversal. Each point keeps the
// values of MPr where the volume change reversed; a branch that meets an older one (it
// gets back to the value of the reversal point before its reference, or to the mirror of
// its reference for the first branch) erases the closed loop.
// One sub-step is solved by a local Newton (types 1 and 3) or an embedded Runge-Kutta
// integration (type 2).
//
// One law object serves every point of its material: the members below the work-data
// line are scratch values written and read within one point's call, never between two.

#include <iosfwd>
#include <list>
#include <map>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"
#include "laws/framework/CourbeLoi.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/hysteresis/SeuilsHysteresis.h"
#include "numerics/Algo_edp.h"
#include "numerics/Algo_zero.h"
#include "Resolin/Mat_pleine.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

class Hysteresis_bulk : public Loi_comp_abstraite
{
 public:
  // ------------------------------------------------------------ saved state of a point
  class SaveResulHysteresis_bulk : public Loi_comp_abstraite::SaveResul
  {
   public:
    // Virgin point: MPr 0, w' 1, principal lists (0) and (tresgrand).
    SaveResulHysteresis_bulk();
    // Every field but the two indicator tables, which start empty.
    SaveResulHysteresis_bulk(const SaveResulHysteresis_bulk& a);
    ~SaveResulHysteresis_bulk() override = default;

    SaveResul* Nevez_SaveResul() const override { return new SaveResulHysteresis_bulk(*this); }
    // Every field, the indicators and the map included (a must be of this class).
    SaveResul& operator=(const SaveResul& a) override;
    // The values at t and the two principal lists (the same for every cas).
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    // Commit: the values at t+dt become those at t and the events of the increment are
    // applied to the principal lists.
    void TdtversT() override;
    // Roll back: the values at t+dt are reset from those at t.
    void TversTdt() override;
    void Affiche() const override;
    // Only scalars are stored: nothing to change.
    void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
    void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}
    std::map<EnumTypeQuelconque, TypeQuelconque>* Map_type_quelconque() override { return &map_type_quelconque; }

    // Empties the record of the increment (events, secondary lists).
    void Init_debut_calcul();
    // Refreshes the values stored in the map.
    void Mise_a_jour_map_type_quelconque();
    // iafct_base set from fct_aide (the entry above its bottom, when there is one).
    void Recale_iafct_base();

    double MPr_t = 0., MPr_tdt = 0.;                        // MPr at t and t+dt
    double fonction_aide_t = 0., fonction_aide_tdt = 0.;    // aide function at t and t+dt
    double wprime_t = 1., wprime_tdt = 1.;                  // w' at t and t+dt
    List_io<double>::iterator iafct_base;  // aide value of the oldest reversal point (fct_aide of 2 entries or more)
    int modif = 0;                         // pending changes: 0 none, 1 coincidences, 2 reversals, 3 both
    List_io<double> MPr_R_t_a_tdt;         // reversal values of the increment, newest first
    int nb_coincidence = 0;                // coincidences that consumed principal entries
    List_io<double> fct_aide_t_a_tdt;      // aide value at each of them
    List_io<int> indic_coin;               // events of the increment, oldest first: 0 reversal, 1 or 2 entries consumed
    List_io<double> MPr_R;                 // active reversal values at t, newest first, ending with 0
    List_io<double> fct_aide;              // aide values at them, ending with tresgrand
    Tableau<double> indicateurs_resolution;    // solver counts of the increment (empty or 5)
    Tableau<double> indicateurs_resolution_t;  // those of the last accepted increment
    std::map<EnumTypeQuelconque, TypeQuelconque> map_type_quelconque;  // quantities stored for output

   private:
    // Erases fois (1 or 2) front entries of the principal lists, never their bottoms;
    // message_premiere: the text printed when the first erasure finds the bottom.
    void Depile_principal(int fois, const char* message_premiere);
  };

  // Parameters unset, default settings.
  Hysteresis_bulk();
  // Shares registry curves, duplicates curves defined in place; fresh solvers and work data.
  Hysteresis_bulk(const Hysteresis_bulk& a);
  Hysteresis_bulk& operator=(const Hysteresis_bulk&) = delete;
  ~Hysteresis_bulk() override = default;
  // the stress variations go through those of the strain, the metric and the Jacobian
  bool Tangente_par_metrique() const override { return true; }

  // ---- reading, printing, restart
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Commented template; sets np 1, mu 1000, Qzero 200.
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 0 with a message for each of np, mu, Qzero given neither as a value nor a curve.
  int TestComplet() override;

  // ---- points and outputs
  // A virgin record, owned by the caller, with the storage of the requested quantities.
  SaveResul* New_et_Initialise() override;
  void Activation_stockage_grandeurs_quelconques(std::list<EnumTypeQuelconque>& liTQ) override;
  void Insertion_conteneur_dans_save_result(SaveResul* s) override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                             std::list<int>& decompte) const override;
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Hysteresis_bulk(*this); }

  // ---- moduli
  // 2.6 mu, mu at the current temperature.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  // The bulk modulus a wrapper or composite law asks: the current slope dMPr/dV of the
  // point's record (2 mu on a virgin point), mu refreshed at the current temperature.
  using Loi_comp_abstraite::Module_compressibilite_equivalent;
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  // mu at the current temperature.
  virtual double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def);
  // Not available: stops the run.
  double HsurH0(SaveResul* saveResul) const override;

  // ---- stress entries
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
  // Stress and d sigma^ij / d eps_kl = dP (J/J0) g^ij g^kl - 2 MPr (g (x)bar g), added to d_sigma_deps.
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

  // ---- accessors (read-only views of the data read)
  double Np() const { return xnp; }
  double Mu() const { return xmu; }
  double Q0() const { return Qzero; }
  int Type_de_resolution() const { return type_de_resolution; }
  double Tolerance_residu() const { return tolerance_residu; }
  double Tolerance_coincidence() const { return tolerance_coincidence; }
  // The tolerances at work, at the current saturation.
  double Tolerance_residu_en_service() const { return Seuil(seuil_residu, tolerance_residu); }
  double Tolerance_coincidence_en_service() const { return Seuil(seuil_coincidence, tolerance_coincidence); }
  double ErreurAbsolue_en_service() const { return Seuil(seuil_kutta, erreurAbsolue); }
  int Nb_dichotomie_maxi() const { return nb_dichotomie_maxi; }
  int Nb_maxi_appel() const { return nbMaxiAppel; }
  int Cas_kutta() const { return cas_kutta; }
  int Sortie_post() const { return sortie_post; }
  const Courbe1D* Courbe_np() const { return xnp_temperature.get(); }
  const Courbe1D* Courbe_mu() const { return xmu_temperature.get(); }
  const Courbe1D* Courbe_Qzero() const { return Qzero_temperature.get(); }

  // ---- one sub-step (public for the tests of the integration)
  // Inputs of a sub-step: start value, reference value, w' and relative volume change.
  void Prepare_sous_pas(double MPr_debut, double MPr_ref, double w, double dV);
  // Solves the sub-step; indicateurs: the record's solver counts. Result in MPr_tdt,
  // delta_MPr_tatdt, QdeltaPression; throws ErrNonConvergence_loiDeComportement.
  void CalculPression_tdt(Tableau<double>& indicateurs);
  double MPr_fin() const { return MPr_tdt; }
  // Scalar tangent dMPr/dV at the end of the increment and, with d_sigma_deps, adds
  // dP J_sur_J0 g (x) g - 2 MPr g (x)bar g to it (J_sur_J0: the volume ratio at t+dt).
  void Dsig_depsilon(double& dP, bool, const Tenseur3HH& gijHH, TenseurHHHH* d_sigma_deps, const double& J_sur_J0);

 protected:
  // The memory cursor of one increment: positions in the principal lists (the record's
  // MPr_R and fct_aide) or in the secondary ones.
  struct Curseur
  {
    List_io<double>::iterator iatens, iafct;            // current reference point and its aide value
    bool pt_sur_principal = true;                       // positions in the principal lists
    List_io<double>::iterator iatens_princ, iafct_princ;  // principal positions to come back to
    double W_a = 0.;                                    // aide function on the current branch
    double delta_W = 0.;                                // its increase over the last sub-step
    double unSur_wBaseCarre = 1.;                       // 1 / w'^2
  };

  // ---- the solvers' callbacks
  Vecteur& Pression_point(const double& s, const Vecteur& y, Vecteur& dy, int& erreur);
  void Verif_integrite_Pression(const double& s, const Vecteur& y, int& erreur);
  Vecteur& Residu_constitutif(const double& alpha, const Vecteur& x, int& erreur);
  Mat_abstraite& Mat_tangente_constitutif(const double& alpha, const Vecteur& x, Vecteur& residu, int& erreur);

  // ---- the increment and the memory
  // np, Qzero, mu from their curves at the current temperature.
  void Init_thermo_dependance();
  // Advances the point over the increment of relative volume change delta_V; writes
  // sigHH = MPr_tdt gijHH and the record.
  void Avancement_temporel(const Tenseur3HH& gijHH, SaveResulHysteresis_bulk& save, Tenseur3HH& sigHH);
  // Common preparation of the three entries: checks, parameters, delta_V.
  void Preparation(const TenseurBB& epsBB_tdt, const char* entree, SaveResulHysteresis_bulk& save,
                   double J0, double Jt, double Jtdt, const TenseurHH& gijHH_tdt);
  // On the first loading (no point to close on).
  bool Premiere_charge(const SaveResulHysteresis_bulk& save, const Curseur& c) const;
  // The value at which the current loop closes: the point before the reference, or the
  // mirror of the reference when that point is the origin.
  double Pression_fermeture(const SaveResulHysteresis_bulk& save, const Curseur& c) const;
  // A closure met in the pass (MPr_tdt past its value): the pass is cut there and its rest
  // goes on on the outer branch (false); the branch short of it ends the increment (true).
  bool Coincidence(SaveResulHysteresis_bulk& save, Curseur& c);
  // The fraction of the pass at which the branch reaches cible (f0, f1: the signed gaps at
  // the pass's ends), each trial a solve of the branch.
  double Fraction_fermeture(double cible, double sens, double f0, double f1, Tableau<double>& indicateurs);
  // True when the increment is finished.
  bool Inversion_et_Coincidence(SaveResulHysteresis_bulk& save, Curseur& c, bool imposee);
  void Gestion_pointeur_coincidence(SaveResulHysteresis_bulk& save, Curseur& c);
  void Gestion_pointeur_Inversion_et_Coincidence(SaveResulHysteresis_bulk& save, Curseur& c);
  void Gestion_para_Saveresult_Modif(bool pt_sur_principal, SaveResulHysteresis_bulk& save, bool inversion);
  // w', 1/w'^2 and the aide values after a pointer move (the common tail of the two).
  void Fin_gestion_pointeur(SaveResulHysteresis_bulk& save, Curseur& c);
  // Secondary entries consumed: their reversal events leave the record of the increment.
  static void Oublie_inversions(SaveResulHysteresis_bulk& save, int n);
  // The end of an increment without coincidence: MPr_tdt brought back to +-Qzero.
  void Limite_saturation(const char* entete);
  void Affiche_debug(SaveResulHysteresis_bulk& save, const Curseur& c);
  // I1 to I5: message when the level is above 0, then the exception.
  [[noreturn]] void Incoherence(SaveResulHysteresis_bulk& save, const Curseur& c, const char* texte);
  // Current slope dMPr/dV of a record, and the tangent of the last increment.
  double Pente(double delta_MPr_Ratdt_, double wprime_) const;

  // ---- parameters and settings
  double xnp;           // Prager exponent; tresgrand while unset
  CourbeLoi xnp_temperature;
  double Qzero;         // saturation; tresgrand while unset
  CourbeLoi Qzero_temperature;
  double xmu;           // coefficient: initial slope 2 mu; tresgrand while unset
  CourbeLoi xmu_temperature;
  double tolerance_residu = 1.e-3;
  double tolerance_residu_rel = 1.e-5;
  double maxi_delta_var_sig_sur_iter_pour_Newton = -1.;
  double tolerance_coincidence = 1.e-3;
  int nb_iteration_maxi = 100;
  int nb_dichotomie_maxi = 4;
  int type_de_resolution = 1;
  int nb_maxInvCoinSurUnPas = 4;
  double depassement_Q0 = 1.1;
  int sortie_post = 0;
  int cas_kutta = 5;
  double erreurAbsolue = 1.e-3;
  double erreurRelative = 1.e-5;
  int nbMaxiAppel = 120;
  // which stress thresholds the block gave (bits); the others follow Qzero
  enum : int { seuil_residu = 1, seuil_kutta = 2, seuil_coincidence = 4 };
  static constexpr int seuils_tous = seuil_residu | seuil_kutta | seuil_coincidence;
  int seuils_donnes_ = 0;
  // A stress threshold of the settings at the current saturation.
  double Seuil(int bit, double valeur) const { return seuils_hysteresis::Seuil(seuils_donnes_ & bit, valeur, Qzero); }
  Algo_zero alg_zero;  // local Newton
  Algo_edp alg_edp;    // Runge-Kutta driver

  // ---- work data of one point's call (hazard: one object, many points)
  double MPr_i___ = 0.;        // MPr at the start of the sub-step
  double MPr_R = 0.;           // reference value of the branch
  double delta_MPr_Rat = 0.;   // MPr_i - MPr_R
  double delta_MPr_Ratdt = 0.; // MPr_tdt - MPr_R
  double delta_MPr_tatdt = 0.; // MPr_tdt - MPr_i
  double MPr_tdt = 0.;         // MPr at the end of the sub-step
  double delta_V = 0.;         // relative volume change of the sub-step
  double wprime = 1.;          // 1 first loading, 2 after a reversal
  double QdeltaPression = 0.;  // MPr - MPr_R of the last value examined
  bool aucun_pt_inversion = true;  // no reference point left in the memory in use
  Vecteur residu{1};           // residual of the Newton callbacks
  Mat_pleine mat_tangente{1, 1};  // its derivative
  Vecteur x0{1}, racine{1};    // Newton start and root
  Mat_pleine der_at_racine{1, 1};  // the matrix the solver solves
  Vecteur y0{1}, dy0{1}, y1{1}, dy1{1}, e1{1};  // Runge-Kutta values
  Tenseur3HHHH I_x_I_HHHH, I_xbarre_I_HHHH, travail_HHHH;  // g (x) g, g (x)bar g, a product
  Tenseur3HH travail_HH;       // a term of the stress variations
};

#endif
