#ifndef ISOHYPER3DORGEAS2_H
#define ISOHYPER3DORGEAS2_H

// Isotropic hyperelastic law Orgeas 2 (keyword ISOHYPER3DORGEAS2), a potential of the
// volume ratio V, the deviatoric intensity Qeps and the phase cos3phi:
//   E = K/6 (ln V)^2 + Q0s Q + mu02 Q^2 + mu01/2 B1(Q) + mu03/2 B3(Q),
// whose derivative in Q is 0 at Q = 0, saturates near Q0s (smoothed by alpha1), keeps the
// slope 2 mu02 and stiffens again near Q = Q0e through mu03 (smoothed by alpha2).
// Q0s and Q0e may follow the temperature (a preprogrammed law or a curve); each of the
// five coefficients mu01, mu02, mu03, Q0s, Q0e may be multiplied by a curve of cos3phi
// and by a scalar function nD (taken as a constant in the derivatives).
//
// The law adds no per-point record: the points hold the base's. One law object serves
// every point of its material; the potential operations only read its fields and
// allocate nothing once warm.

#include <iosfwd>

#include "laws/hyperelastic_invariants/Hyper3D.h"

class Courbe1D;
class Fonction_nD;

class IsoHyper3DOrgeas2 : public Hyper3D
{
 public:
  // The five coefficients a phase curve or a function nD may multiply, in the order of the
  // restart record.
  enum Coef { c_mu01, c_mu02, c_mu03, c_Q0s, c_Q0e, nb_coef };
  // "mu01", "mu02", ... for the coefficient c.
  static const char* Nom_coef(int c);

  // Every parameter unset (ConstMath::tresgrand), no curve, no function.
  IsoHyper3DOrgeas2();
  // Copies every field; inline curves and functions ("_") are duplicated, named ones shared.
  IsoHyper3DOrgeas2(const IsoHyper3DOrgeas2& a);
  IsoHyper3DOrgeas2& operator=(const IsoHyper3DOrgeas2&) = delete;
  // Deletes the inline curves and functions.
  ~IsoHyper3DOrgeas2() override;

  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new IsoHyper3DOrgeas2(*this); }

  // Reads the law's block from its first record: the eight coefficients, the optional
  // phase block, temperature records and function nD block, the family's options and the
  // common tail. A recognised word left unread on a record is a reading error.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // The commented template (standard, or with the explanations when the answer is not o).
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when every coefficient and the parameters of the temperature cases are defined.
  int TestComplet() override;
  // Restart record of the law (cas 1), then the framework's part.
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;

  // 9 Kb G / (3 Kb + G) with the law's bulk modulus Kb = K/3 and G = mu01 + mu02, that is
  // 3 K G / (K + G), whatever the arguments.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  // K / 3, whatever the arguments.
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  bool Compressibilite_equivalente_connue() const override { return true; }
  // No thickness: ConstMath::tresgrand.
  double HsurH0(SaveResul*) const override;

  // ---- the potential (V from inv, Qeps and cos3phi from the first argument); the phase
  // curves are taken at cos3phi in the forms that receive it, at 0 in the others
  double PoGrenoble(const double& Qeps, const Invariant& inv) override;
  double PoGrenoble(const Invariant0QepsCosphi& inv_spec, const Invariant& inv) override;
  PoGrenoble_V PoGrenoble_et_V(const double& Qeps, const Invariant& inv) override;
  PoGrenoble_V PoGrenoble_et_V(const Invariant0QepsCosphi& inv_spec, const Invariant& inv) override;
  PoGrenoble_VV PoGrenoble_et_VV(const double& Qeps, const Invariant& inv) override;
  PoGrenoble_VV PoGrenoble_et_VV(const Invariant0QepsCosphi& inv_spec, const Invariant& inv) override;
  PoGrenobleSansPhaseSansVar PoGrenoble(const InvariantQeps& inv_spec, const Invariant& inv) override;
  PoGrenobleAvecPhaseSansVar PoGrenoblePhase(const InvariantQepsCosphi& inv_spec, const Invariant& inv) override;
  PoGrenobleSansPhaseAvecVar PoGrenoble_et_var(const Invariant2Qeps& inv_spec, const Invariant& inv) override;
  PoGrenobleAvecPhaseAvecVar PoGrenoblePhase_et_var(const Invariant2QepsCosphi& inv_spec,
                                                    const Invariant& inv) override;

  // ---- the temperature laws
  // Q0s at the temperature T: the field (case 0), the preprogrammed law (1), the curve (2).
  double Q0s_temperature_T(double T) const;
  // Q0e at T, Q0s(T) being q0s: the field (0), the law tied to Q0s (1), the curve (2).
  double Q0e_temperature_T(double T, double q0s) const;

  // ---- accessors
  double K_() const { return K; }
  double Q0s_() const { return Q0s; }
  double Q0e_() const { return Q0e; }
  double Mu01() const { return mu01; }
  double Mu02() const { return mu02; }
  double Mu03() const { return mu03; }
  double Alpha1() const { return alpha1; }
  double Alpha2() const { return alpha2; }
  int Cas_Q0s_thermo_dependant() const { return cas_Q0s_thermo_dependant; }
  int Cas_Q0e_thermo_dependant() const { return cas_Q0e_thermo_dependant; }
  double Tc_r() const { return Tc_r_; }
  double Delta_r() const { return delta_r; }
  double Q0s_T0rQe() const { return Q0s_T0rQe_; }
  const Courbe1D* Courbe_phi(int c) const { return courbe_phi[c]; }
  const Fonction_nD* Fonction_nD_coef(int c) const { return fct_nD[c]; }
  const Courbe1D* Q0s_temperature() const { return Q0s_temperature_; }
  const Courbe1D* Q0e_temperature() const { return Q0e_temperature_; }
  bool Avec_phase() const { return avec_phase; }

 private:
  // The five working coefficients at a point and their derivatives in cos3phi.
  struct Coefs
  {
    double P[nb_coef];    // values
    double dP[nb_coef];   // first derivatives (ordre >= 1)
    double d2P[nb_coef];  // second derivatives (ordre 2)
  };
  // The terms of the potential at Q for the coefficients c.
  struct Termes;

  // The working coefficients: temperature, then the phase curves at cos3phi (value only,
  // with the first, or with the first two derivatives for ordre 0, 1, 2), then the
  // functions nD. A Q0s or mu01 that is not > 0, or a coefficient that is not finite, at
  // the point fails the point (the base's numeric guard).
  void Coefficients(double cos3phi, int ordre, Coefs& c);
  // The value at Q and volume V; with the first (and second) derivatives in Q.
  double Valeur(double Q, double V, const Coefs& c) const;
  void Derivees_Q(double Q, const Coefs& c, double& E_dev, double& EQ, double* EQQ) const;
  // Derivatives in cos3phi by the chain rule over the coefficients: Ecos3phi, EQcos3phi
  // and, when Ecos3phi2 is not null, the second derivative.
  void Derivees_phase(double Q, const Coefs& c, double& Ecos3phi, double& EQcos3phi, double* Ecos3phi2) const;
  // The bulk modulus (K/3)(1 + ln V / 2).
  double Ks(double V) const;

  // The preprogrammed constants of Q0s case 1 from T0r, Gr, Qrmax, ar.
  void Calcul_Tc_delta();
  // Q0s at T0rQe when Q0e follows the temperature.
  void Calcul_Q0s_T0rQe();
  // Makes the law thermo-dependent when the function's arguments hold the temperature.
  void Note_thermo_dependance(const Fonction_nD* f);
  // Deletes the inline curves and functions and forgets every one.
  void Libere();

  double K;       // volumetric coefficient (module_dilatation)
  double Q0s;     // saturation level, when it does not follow the temperature
  double mu01;    // coefficient of the saturating term
  double mu02;    // coefficient of the quadratic term
  double mu03;    // coefficient of the stiffening term
  double alpha1;  // smoothing width of the saturating term (> 0)
  double alpha2;  // smoothing width of the stiffening term (> 0, labelled alpha3)
  double Q0e;     // level of the stiffening, when it does not follow the temperature
  Courbe1D* courbe_phi[nb_coef];  // multiplier of a coefficient in cos3phi or null; owned when named "_"
  Fonction_nD* fct_nD[nb_coef];   // multiplier of a coefficient by a function nD or null; owned when "_"
  double alpha1_carre = 0., alpha2_carre = 0.;
  int cas_Q0s_thermo_dependant = 0;  // 0 constant, 1 preprogrammed law, 2 curve of T
  double T0r, Gr, Qrmax, ar;         // parameters of the preprogrammed law of Q0s
  int cas_Q0e_thermo_dependant = 0;  // 0 constant, 1 tied to Q0s(T), 2 curve of T
  double T0rQe, Qe_T0rQe, h1;        // parameters of case 1 of Q0e
  double Q0s_T0rQe_ = 0.;            // Q0s at T0rQe
  double Tc_r_ = 0., delta_r = 0.;   // constants of the preprogrammed law of Q0s
  Courbe1D* Q0s_temperature_ = nullptr;  // Q0s(T) of case 2; owned when named "_"
  Courbe1D* Q0e_temperature_ = nullptr;  // Q0e(T) of case 2; owned when named "_"
};

#endif
