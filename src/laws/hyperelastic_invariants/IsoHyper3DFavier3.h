#ifndef ISOHYPER3DFAVIER3_H
#define ISOHYPER3DFAVIER3_H

// Isotropic hyperelastic law ISOHYPER3DFAVIER3, written in the invariants V (volume ratio),
// Qeps (intensity of the strain deviator) and cos3phi (its phase):
//   W = b Qeps^2 + (K/6) (ln V)^2 + (a^2 / (2 mur)) ln cosh(2 mur Qeps / a)
// a deviatoric term of initial slope mur + mu_inf that bends near the threshold Qor and
// ends with the slope mu_inf, and a volumetric term whose small-strain bulk modulus is K/3.
// Without phase a = Qor and b = mu_inf; with it a = Qor / (1 + gammaQor cos3phi)^nQor and
// b = mu_inf / (1 + gamma_mu_inf cos3phi)^n_mu_inf. Each of K, Qor, mur, mu_inf is a value
// or a function nD evaluated at the point. Stress, tangents and energy come from the bases.
//
// One law object serves every point of its material: the parameters given by functions
// are overwritten by each point's computation, so the law is not reentrant; its
// computations allocate nothing once warm.

#include <iosfwd>

#include "laws/hyperelastic_invariants/Hyper3D.h"
#include "laws/hyperelastic_invariants/SaveResulIsoHyper3DFavier3.h"

class Fonction_nD;

class IsoHyper3DFavier3 : public Hyper3D
{
 public:
  using SaveResulIsoHyper3DFavier3 = ::SaveResulIsoHyper3DFavier3;
  // The four main parameters, in their order.
  enum Parametre { iK, iQor, imur, imu_inf, nb_para };
  // |d| beyond which ln cosh d is replaced by its asymptote |d| - ln 2.
  static const double limite_co2;
  // Number of calls of the derivative check in the run.
  static int indic_Verif_PoGrenoble_et_var;

  // Parameters unset (ConstMath::trespetit), no phase, no function.
  IsoHyper3DFavier3();
  // Constant parameters, no phase.
  IsoHyper3DFavier3(double K, double Qor, double mur, double mu_inf);
  // Copies the data; an inline function ("_") is duplicated, a registered one shared.
  IsoHyper3DFavier3(const IsoHyper3DFavier3& a);
  IsoHyper3DFavier3& operator=(const IsoHyper3DFavier3&) = delete;
  // Deletes the inline functions.
  ~IsoHyper3DFavier3() override;

  // Reads the block: K Qor mur mu_inf (values or <name>_fonction_nD: <function>), an
  // optional phase record after "avec_phase", the family's options, the common tail.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // Restart record: " ISOHYPER3DFAVIER3,thermodependance= " and the law's data in cas 1,
  // then the base's part in every case.
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when every parameter (and the phase's, with phase) is defined, else 0 with reasons.
  int TestComplet() override;

  // A point record: with the parameters' vectors when a parameter is a function, with the
  // base part's output records when sortie_post is set; the requested outputs inserted.
  SaveResul* New_et_Initialise() override;
  // 3 K G / (K + G), G = mur + mu_inf, with the law's own bulk modulus K/3; the values of
  // the current point's record at that time when it keeps them.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  // K/3, K taken as for Module_young_equivalent.
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  bool Compressibilite_equivalente_connue() const override { return true; }
  // No thickness: ConstMath::tresgrand.
  double HsurH0(SaveResul*) const override;
  // The base's quantities, then PARA_LOI_FAVIER (K, Qor, mur, mu_inf used at the point).
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                             std::list<int>& decal) const override;
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new IsoHyper3DFavier3(*this); }

  // Compare the analytic derivatives with finite differences of W; never called by a
  // computation. Without phase a failure stops the run; with phase it is reported.
  void Verif_PoGrenoble_et_var(const double& Qeps, const Invariant& inv, const PoGrenobleSansPhaseAvecVar& pot);
  void Verif_PoGrenoble_et_var(const double& Qeps, const Invariant& inv, const double& cos3phi,
                               const PoGrenobleAvecPhaseAvecVar& pot);

  // ------------------------------------------------------------ accessors
  // The parameter's working value (the value of the last point for a function).
  double Para(int p) const { return para[p]; }
  const Fonction_nD* Fct_para(int p) const { return fct_para[p]; }
  double NQor() const { return nQor; }
  double GammaQor() const { return gammaQor; }
  double N_mu_inf() const { return n_mu_inf; }
  double Gamma_mu_inf() const { return gamma_mu_inf; }

  // ------------------------------------------------------------ potential (Hyper3D)
  // W of Qeps and V; the records add the derivatives their names say (E is W).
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

 private:
  // The terms of W at (Qeps, cos3phi) shared by the operations.
  struct Termes
  {
    double a, b;    // working threshold and final slope
    double bQ, bM;  // phase factors (1 without phase)
    double lnV;     // ln V
    double d;       // 2 mur Qeps / a
    double L;       // ln cosh d, or its asymptote
    double h;       // tanh d
    bool asymptote;  // |d| beyond limite_co2, or cosh d not finite
  };
  // Refreshes the parameters given by functions at the current point (and the point's
  // vector); a value that the potential cannot take stops the point with
  // ErrNonConvergence_loiDeComportement.
  void Para_au_point();
  // The terms at Qeps, cos3phi (phase: the phase factors apply), V; h_borne: h = 1 in the
  // asymptote. V <= 0 or a non-finite term stops the point as above.
  void Calcul_termes(double Qeps, double cos3phi, bool phase, const Invariant& inv, bool h_borne, Termes& t);
  // W, EV, EVV and Ks of the terms.
  double W(const Termes& t, double Qeps) const;
  double W_V(const Termes& t, double V) const;
  double W_VV(const Termes& t, double V) const;
  double Ks(const Termes& t) const;
  // The parameter of the current point's record at that time, else the working value, or
  // the function evaluated with zero arguments; qui: the method, for the messages.
  double Para_equivalent(Enum_dure temps, int p, const char* qui) const;

  double para[nb_para];           // K, Qor, mur, mu_inf (unset: ConstMath::trespetit)
  Fonction_nD* fct_para[nb_para];  // the function of a parameter or null; owned when named "_"
  bool para_constants = true;      // no function among the parameters
  double nQor, gammaQor;           // phase factor of Qor
  double n_mu_inf, gamma_mu_inf;   // phase factor of mu_inf
};

#endif
