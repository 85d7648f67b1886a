#ifndef ISOHYPER3DORGEAS1_H
#define ISOHYPER3DORGEAS1_H

// Isotropic hyperelastic law of Orgeas, form 1 (keyword ISOHYPER3DORGEAS1), written in
// the invariants V, Qeps, cos3phi of the family base Hyper3D. The potential is
//   E = K/6 (ln V)^2 + Q0s Q + mu02 Q^2 + mu01/2 B1(Q) + mu03/2 B3(Q)
// where the mu01 term saturates the deviatoric derivative near Q0s (smoothed by alpha1)
// and the mu03 term stiffens it again near Q = Q0e (smoothed by alpha2). Q0s and Q0e may
// depend on the temperature (a preprogrammed function or a curve); Q0s, Q0e, mu01, mu02,
// mu03 may depend on the phase through (1 + gamma cos3phi)^-n. The law keeps no record of
// its own at the points: they hold the base's record.

#include <iosfwd>

#include "laws/hyperelastic_invariants/Hyper3D.h"

class Courbe1D;

class IsoHyper3DOrgeas1 : public Hyper3D
{
 public:
  // Every coefficient unset (ConstMath::tresgrand), no phase, constant Q0s and Q0e.
  IsoHyper3DOrgeas1();
  // Copies every field; a curve defined in the law's data ("_") is duplicated, a curve of
  // the registry is shared.
  IsoHyper3DOrgeas1(const IsoHyper3DOrgeas1& a);
  IsoHyper3DOrgeas1& operator=(const IsoHyper3DOrgeas1&) = delete;
  // Deletes the curves named "_".
  ~IsoHyper3DOrgeas1() override;

  // ------------------------------------------------------------ data
  // Reads the first record (K Q0s mu01 mu02 mu03 alpha1 alpha2 Q0e [avec_phase]), then
  // the phase record, then the temperature records of Q0s and Q0e, the family options on
  // the last of them and the common tail of the laws.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // Restart record of the law (case 1), then the framework's part (every case).
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Commented template of the block.
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when every coefficient and temperature law is set, else 0 with the reasons printed.
  int TestComplet() override;
  // 3 K G / (K + G) with the law's bulk modulus K/3 and G = mu01 + mu02.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s) override;
  // K/3, whatever the arguments.
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s) override;
  bool Compressibilite_equivalente_connue() const override { return true; }
  // No thickness ratio in 3D: ConstMath::tresgrand.
  double HsurH0(SaveResul* s) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new IsoHyper3DOrgeas1(*this); }

  // ------------------------------------------------------------ potential
  // w at Qeps (no phase) and at (Qeps, cos3phi).
  double PoGrenoble(const double& Qeps, const Invariant& inv) override;
  double PoGrenoble(const Invariant0QepsCosphi& inv_spec, const Invariant& inv) override;
  // w, its derivative in V and the bulk modulus.
  PoGrenoble_V PoGrenoble_et_V(const double& Qeps, const Invariant& inv) override;
  PoGrenoble_V PoGrenoble_et_V(const Invariant0QepsCosphi& inv_spec, const Invariant& inv) override;
  // The same with the second derivative in V.
  PoGrenoble_VV PoGrenoble_et_VV(const double& Qeps, const Invariant& inv) override;
  PoGrenoble_VV PoGrenoble_et_VV(const Invariant0QepsCosphi& inv_spec, const Invariant& inv) override;
  // w and its first derivatives (in cos3phi too for the phase form).
  PoGrenobleSansPhaseSansVar PoGrenoble(const InvariantQeps& inv_spec, const Invariant& inv) override;
  PoGrenobleAvecPhaseSansVar PoGrenoblePhase(const InvariantQepsCosphi& inv_spec, const Invariant& inv) override;
  // w, its first and second derivatives.
  PoGrenobleSansPhaseAvecVar PoGrenoble_et_var(const Invariant2Qeps& inv_spec, const Invariant& inv) override;
  PoGrenobleAvecPhaseAvecVar PoGrenoblePhase_et_var(const Invariant2QepsCosphi& inv_spec,
                                                    const Invariant& inv) override;

  // ------------------------------------------------------------ accessors
  double K_() const { return K; }
  double Mu01() const { return mu01; }
  double Mu02() const { return mu02; }
  double Mu03() const { return mu03; }
  double Alpha1() const { return alpha1; }
  double Alpha2() const { return alpha2; }
  int Cas_Q0s_thermo_dependant() const { return cas_Q0s_thermo_dependant; }
  int Cas_Q0e_thermo_dependant() const { return cas_Q0e_thermo_dependant; }
  // The curves of case 2 (null otherwise; owned by the law when named "_").
  const Courbe1D* Q0s_fonction_temperature() const { return Q0s_temperature; }
  const Courbe1D* Q0e_fonction_temperature() const { return Q0e_temperature; }
  // Q0s and Q0e at temperature T (the phase not applied).
  double Q0s_a_la_temperature(double T) const;
  double Q0e_a_la_temperature(double T) const;
  // The phase pairs (n, gamma) of Q0s, Q0e, mu01, mu02, mu03, in this order (i from 0).
  double N_phase(int i) const { return n_phase[i]; }
  double Gamma_phase(int i) const { return gamma_phase[i]; }

 private:
  // The five coefficients that may depend on temperature and phase, in this order.
  struct Coefs
  {
    double Q0s, Q0e, mu01, mu02, mu03;
  };
  // Deviatoric part of the potential and its derivatives in Q, with the terms they are
  // built from (kept for the phase derivatives): h, Q + h, s1, s10, Q - Q0e, v, w, B1, B3.
  struct Deviateur
  {
    double E, EQ, EQQ;
    double h, Qh, s1, s10, d, v, w, B1, B3;
  };
  // Volumetric part: its value, derivatives in V and the secant bulk modulus.
  struct Volume
  {
    double E, EV, EVV, Ks;
  };
  // Derivatives in cos3phi brought by the phase laws of the coefficients.
  struct Phase
  {
    double Ecos3phi, EQcos3phi, Ecos3phi2;
  };

  // The coefficients at the current temperature; V and the values used are checked (V > 0,
  // Q0s > 0, mu01 > 0, all finite), else the family's numeric guard stops the point.
  Coefs Coefficients(double V) const;
  // Divides the coefficients by their phase laws at cos3phi (nothing without the phase
  // flag); dP and d2P receive their first and second derivatives in cos3phi. Checked as
  // above.
  void Applique_phase(double cos3phi, Coefs& c, double dP[5], double d2P[5]) const;
  void Verifie(double V, const Coefs& c) const;
  Volume Partie_volumique(double V) const;
  Deviateur Partie_deviatorique(double Q, const Coefs& c) const;
  // The phase derivatives at Q for the divided coefficients c, their derivatives and the
  // deviatoric terms at Q.
  Phase Derivees_phase(double Q, const Coefs& c, const Deviateur& dev, const double dP[5], const double d2P[5]) const;

  // Q0s of case 1 at temperature T.
  double Q0s_preprogramme(double T) const;
  // Tc_r and delta_r from T0r, Gr, Qrmax, ar.
  void Calcul_Tc_delta();
  // Q0s_T0rQe, when Q0e depends on the temperature.
  void Calcul_Q0s_T0rQe();
  // Deletes an inline curve and forgets it.
  static void Libere(Courbe1D*& c);
  // Reading of the phase record and of the temperature records.
  void Lecture_phase(UtilLecture* entreePrinc);
  void Lecture_Q0s_temperature(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D);
  void Lecture_Q0e_temperature(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D);

  double K;       // volumetric coefficient: K/6 (ln V)^2
  double Q0s;     // saturation level of the deviatoric derivative (case 0)
  double mu01;    // coefficient of the saturating term
  double mu02;    // coefficient of mu02 Q^2
  double mu03;    // coefficient of the stiffening term
  double alpha1;  // smoothing of the saturating term (> 0)
  double alpha2;  // smoothing of the stiffening term (> 0), "alpha3" in the texts
  double Q0e;     // where the stiffening term acts (case 0)
  // Phase laws (1 + gamma cos3phi)^n of Q0s, Q0e, mu01, mu02, mu03: nQs, nQe, nMu1,
  // nMu2, nMu3 and gammaQs, ...
  double n_phase[5] = {1., 1., 1., 1., 1.};
  double gamma_phase[5] = {0., 0., 0., 0., 0.};
  double alpha1_carre = 0., alpha2_carre = 0.;

  int cas_Q0s_thermo_dependant = 0;  // 0 constant, 1 preprogrammed function, 2 curve
  double T0r, Gr, Qrmax, ar;         // parameters of case 1
  double Tc_r = 0., delta_r = 0.;    // computed from them
  Courbe1D* Q0s_temperature = nullptr;  // curve of case 2: owned when named "_"

  int cas_Q0e_thermo_dependant = 0;  // 0 constant, 1 tied to Q0s(T), 2 curve
  double T0rQe, Qe_T0rQe, h1;        // parameters of case 1
  double Q0s_T0rQe = 0.;             // Q0s at T0rQe
  Courbe1D* Q0e_temperature = nullptr;  // curve of case 2: owned when named "_"
};

#endif
