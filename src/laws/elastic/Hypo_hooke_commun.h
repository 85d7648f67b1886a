#ifndef HYPO_HOOKE_COMMUN_H
#define HYPO_HOOKE_COMMUN_H

// What the hypoelastic Hooke laws (3D, plane stress, 1D) share: the compressibility Kc
// (three times the bulk modulus) and the second parameter (mu, twice the shear modulus,
// or the 1D stress over strain ratio f), each a constant, a curve of the temperature or a
// scalar function nD, optionally multiplied by a curve of eps:eps, Kc possibly supplied by
// the thermo-physical law of the element; the objective derivative; their reading,
// printing, completeness check and restart form; the transport of the stress at t to t+dt
// and of the cumulated strain. Each member adds its stress update and its record.
//
// The stress computations work on plain component arrays (at most 3 x 3) held by the law,
// so they allocate nothing per call; one law object serves all points of its material,
// so they are not reentrant.

#include <iosfwd>
#include <string>

#include "laws/framework/Loi_comp_abstraite.h"

class Courbe1D;
class Fonction_nD;

class Hypo_hooke_commun : public Loi_comp_abstraite
{
 public:
  // Unset markers, compared exactly.
  static constexpr double Kc_non_defini = -1e16;   // -ConstMath::tresgrand
  static constexpr double mu_non_defini = -1e-16;  // -ConstMath::trespetit

  // The part of the per-point record every member has: Kc and the second parameter used
  // at t+dt and committed at t, and the cumulated strain (held by the member's record, of
  // its dimension).
  class SaveResul_hypo : public Loi_comp_abstraite::SaveResul
  {
   public:
    SaveResul_hypo() = default;
    SaveResul_hypo(const SaveResul_hypo&) = default;
    // The cumulated strain at t+dt and at t.
    virtual TenseurBB& Eps_cumulBB() = 0;
    virtual TenseurBB& Eps_cumulBB_t() = 0;
    void ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma) override;
    void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}

    double Kc = 0.;    // used at the last computation (t+dt), multiplier included
    double Kc_t = 0.;  // at t
    double mu = 0.;    // (f in 1D) used at the last computation, multiplier included
    double mu_t = 0.;  // at t
  };

  Loi_comp_abstraite::SaveResul* New_et_Initialise() override = 0;
  Hypo_hooke_commun(Enum_comp id, int dimension);
  // Copies parameters and flags; shares named curves and functions, clones owned ones.
  Hypo_hooke_commun(const Hypo_hooke_commun& a);
  Hypo_hooke_commun& operator=(const Hypo_hooke_commun&) = delete;
  // Deletes the owned (inline, named "_") curves and functions.
  ~Hypo_hooke_commun() override;

  // Kc from the thermo-physical law when asked: 3 / its compressibility (one not strictly
  // positive throws ErrNonConvergence_loiDeComportement).
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee& dTP,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override;
  // Kc/3 of the law (TEMPS_0), of the record at t or at t+dt; 0 for another time.
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s) override;
  bool Compressibilite_equivalente_connue() const override { return true; }
  // 3 Kc mu / (2 Kc + mu) from the same sources.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s) override;

  // ------------------------------------------------------------ accessors
  double Valeur_Kc() const { return Kc; }
  double Valeur_mu() const { return mu; }
  bool Compress_thermophysique() const { return compress_thermophysique; }
  int Type_derivee() const { return type_derivee; }
  const Courbe1D* Kc_fonction_temperature() const { return Kc_temperature; }
  const Courbe1D* Kc_fonction_IIeps() const { return Kc_IIeps; }
  const Fonction_nD* Kc_fonction_nD() const { return Kc_nD; }
  const Courbe1D* Mu_fonction_temperature() const { return mu_temperature; }
  const Courbe1D* Mu_fonction_IIeps() const { return mu_IIeps; }
  const Fonction_nD* Mu_fonction_nD() const { return mu_nD; }

 protected:
  // The texts that differ among the members.
  struct Textes
  {
    const char* classe;           // "Hypo_hooke3D"
    const char* cle_mu;           // "mu" or "f"
    const char* fin;              // end keyword of the block
    const char* msg_Kc_attendu;   // first word is not "Kc="
    const char* msg_externe;      // external compressibility with a curve or a function
    const char* msg_Kc_thermo;    // word is not "Kc_thermo_dependant_"
    const char* msg_mu_attendu;   // word is not "mu=" ("f=")
    const char* msg_mu_thermo;    // word is not "mu_thermo_dependant_"
    const char* msg_mu_IIeps;     // word is not "mu_IIeps_"
    const char* fin_msg_derivee;  // end of the warning on a bad type_derivee
    const char* sec_Kc;           // restart label of the Kc part
    const char* sec_mu;           // restart label of the mu part
    bool passe_apres_fct_mu;      // after a mu function, always pass to the next record
  };
  virtual const Textes& Txt() const = 0;

  // Reads the parameters: "Kc=", its source and multiplier, "mu=" (or "f="), its source
  // and multiplier, then "type_derivee" when on the record.
  void Lecture_Kc_mu(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD);
  // Passes to the next record unless the current one holds the end keyword.
  void Passe_sauf_fin(UtilLecture* entreePrinc) const;
  // After the data: passes to the closing record unless the current one holds the end
  // keyword; a closing record of its own holds nothing before that keyword (a word there
  // was dropped) and stops the reading naming it.
  void Passe_au_record_de_fin(UtilLecture* entreePrinc) const;
  // The curve of cle read, on a record without the end keyword: no word may follow it.
  void Fin_apres_courbe(UtilLecture* entreePrinc, const std::string& cle) const;
  // Requires the end keyword on the current record, then reads the base's optional
  // records that follow it.
  void Lecture_fin(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD);
  // Prints the sources of Kc and mu (texts of the member).
  void Affiche_Kc_mu(const char* thermo_Kc, const char* thermo_mu, const char* const_mu) const;
  // Prints the objective derivative (texts of the three kinds).
  void Affiche_derivee(const char* covariante, const char* contravariante, const char* jaumann) const;
  // Completeness of Kc and mu; 1 or 0 with the reasons printed.
  int TestComplet_Kc_mu(const char* msg_mu) const;
  // Restart form of the compressibility and of mu, and its reading.
  void Ecriture_Kc_mu(std::ostream& sort) const;
  void Lecture_Kc_mu(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD);
  // Reads the restart keyword of the law (the law's own name) and stops on another word.
  void Lecture_cle(std::istream& ent) const;

  // ------------------------------------------------------------ at a point
  // Kc and mu at the point: curve at the current temperature or function nD (Kc unless
  // supplied by the thermo-physical law); stored in the law.
  void Mise_a_jour_Kc_mu();
  // The local moduli K and M of the point (Kc and mu times their multipliers of
  // II = eps:eps, with eps the mixed strain epsBH_ already set); with derivees, the slopes
  // of the multipliers too. Written into the record.
  void Modules_locaux(SaveResul_hypo& rec, bool derivees);

  // 3 x 3 component arrays of the computation; index 0 is component 1.
  using Mat = double[3][3];
  // a := the components of A (BB, HH or BH, dimension n).
  static void Copie(int n, Mat& a, const TenseurBB& A);
  static void Copie(int n, Mat& a, const TenseurHH& A);
  static void Copie(int n, Mat& a, const TenseurBH& A);
  // c := a b (contraction on the adjacent indices).
  static void Produit(int n, Mat& c, const Mat& a, const Mat& b);
  static double Trace(int n, const Mat& a);
  // A := the symmetric part of a.
  static void Affecte(int n, TenseurHH& A, const Mat& a);
  static void Affecte(int n, TenseurBB& A, const Mat& a);
  // sum of a(i,j) b(j,i): the double contraction of two mixed tensors.
  static double Contracte(int n, const Mat& a, const Mat& b);

  // Transport of the stress at t to t+dt by the objective derivative (sigBH_t_ the mixed
  // transported stress, sigBB_t_ the covariant stress at t) and update of the record's
  // cumulated strain. The metrics and the increment are of dimension n.
  void Transport(int n, const TenseurHH& sigHH_t, const TenseurBB& gijBB_t, const TenseurHH& gijHH_t,
                 const TenseurBB& gijBB, const TenseurHH& gijHH, const TenseurBB& delta_epsBB, SaveResul_hypo& rec);
  // Variation dS (mixed) of the transported stress for the metric variations dg, dG.
  void Variation_transport(int n, Mat& dS, const Mat& dgBB, const Mat& dgHH) const;
  // The time increment of the calculation (0 when none is defined).
  static double Deltat();

  double mu = mu_non_defini;                // constant, or last value from its source
  Courbe1D* mu_temperature = nullptr;       // mu(T): owned when named "_", else the registry's
  Courbe1D* mu_IIeps = nullptr;             // multiplier of mu by eps:eps, same ownership
  Fonction_nD* mu_nD = nullptr;             // mu as a function nD, same ownership
  double Kc = Kc_non_defini;                // constant, or last value from its source
  Courbe1D* Kc_temperature = nullptr;       // Kc(T)
  Courbe1D* Kc_IIeps = nullptr;             // multiplier of Kc by eps:eps
  Fonction_nD* Kc_nD = nullptr;             // Kc as a function nD
  bool compress_thermophysique = false;     // Kc given by the thermo-physical law
  int type_derivee = -1;                    // -1 Jaumann, 0 covariant Lie, 1 contravariant Lie

  // Work values of the computation at a point (overwritten by every call).
  Mat sigBB_t_{}, sigBH_{}, epsBH_{}, sigHH_t_{};
  double II_ = 0.;                          // eps:eps at the point
  double K_ = 0., M_ = 0.;                  // local moduli (multipliers included)
  double dfK_ = 0., dfM_ = 0.;              // slopes of the multipliers at II_

 private:
  // Reads a curve name or an inline curve (owned); a function name or an inline scalar
  // function (owned); the temperature among its arguments makes the law thermo-dependent.
  Fonction_nD* Lecture_fonction(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD, const char* cle,
                                const char* quoi);
  // One scalar from a function nD at the point: its temperature argument from the current
  // temperature, its typed arguments from the map of quantities of the current record;
  // other arguments are refused with a message.
  double Valeur_nD(Fonction_nD& f);
  Tableau<double> val_nD;                   // work tables of Valeur_nD
  Tableau<const TypeQuelconque*> tqi_nD;
};

#endif
