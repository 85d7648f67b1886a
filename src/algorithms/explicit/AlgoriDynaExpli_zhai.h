#ifndef ALGORIDYNAEXPLI_ZHAI_H
#define ALGORIDYNAEXPLI_ZHAI_H

// Explicit dynamics after Zhai: each step advances positions and velocities by Zhai's
// two-step formulas (accelerations of the present and previous steps weighted by phi_minus
// and grand_phi) and solves the accelerations at the new state. gamma and beta are read and
// recorded but take no part: one Newmark correction with the predicted accelerations
// amplifies every mode at any step. The loads, conditions, contact and output of a step are
// those of the central-difference family.

#include "algorithms/explicit/AlgoriDynaExpli.h"

class AlgoriDynaExpli_zhai : public AlgoriDynaExpli
{
 public:
  // Reads its parameters (reading mode 0), writes their template (-11), nothing (-12);
  // any other mode stops.
  AlgoriDynaExpli_zhai(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                       const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  // Copies the parameters; the working members start empty.
  AlgoriDynaExpli_zhai(const AlgoriDynaExpli_zhai& algo);
  AlgoriDynaExpli_zhai& operator=(const AlgoriDynaExpli_zhai&) = delete;
  ~AlgoriDynaExpli_zhai() override = default;

  Algori* New_idem(const Algori* algo) const override;
  // The time loop: one pass per step.
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>* tb_combiner) override;
  // Writes nothing.
  void SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const override;
  // The four parameters for a full record (cas 1); for a step's record (cas 2) the distance
  // over which the next step looks for new contacts.
  void Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas) override;
  // Reads them back (lire: a value glued to its label is read too), or the defaults.
  void Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool lire) override;
  void Info_commande_parametres(UtilLecture& entreePrinc) override;
  void lecture_Parametres(UtilLecture& entreePrinc) override;
  // Step under Zhai's bound of the shortest transit time L (at 0 for cas 1, at t for 2).
  bool Gestion_pas_de_temps(bool relire_pas, LesMaillages* lesMail, int cas) override;
  // The accelerations of the step before, which the next step weighs, in the records.
  Etats_pas Etats_pas_precedent(bool a_ecrire) override
  {
    if (!a_ecrire && gamma_tmoinsdt.Taille() != X_t.Taille())
      gamma_tmoinsdt.Change_taille(X_t.Taille());
    if (gamma_tmoinsdt.Taille() != X_t.Taille())
      return {};
    if (a_ecrire)
      return {{"gamma_tmoinsdt", &gamma_tmoinsdt}};
    // read only: the accelerations balancing the state at t of a scheme whose own are not
    gamma_t_d_un_autre.Change_taille(X_t.Taille());
    return {{"gamma_tmoinsdt", &gamma_tmoinsdt}, {"gamma_t", &gamma_t_d_un_autre}};
  }
  // Taking over from another scheme: no change of positions of a step before of its own.
  void Prend_la_suite_d_un_autre_calcul() override;
  // The names taken over from another scheme: its first step is the one-step one all the
  // same (its velocities are not this scheme's, see Ecart_vitesse_etat_t), with the
  // balanced accelerations of t when given.
  void Etats_communs_repris(const std::vector<std::string>& noms) override;
  // Its step from t weighs the accelerations of t - dt (with its own velocities).
  bool Ecart_vitesse_etat_t(Vecteur& ecart) const override;
  // Taking over from another Zhai part: the distance of its contact search, that part's.
  void Reprend_pas_precedent(const Algori& source) override;
  // Zhai's critical step for the transit time l and the current phi_minus, grand_phi.
  double Pas_critique(double l) const;

  double Phi_minus() const { return paraTypeCalcul(1); }
  double Grand_phi() const { return paraTypeCalcul(2); }
  double Gamma() const { return paraTypeCalcul(3); }
  double Beta() const { return paraTypeCalcul(4); }
  // One dof over one step: from x, v, the accelerations a of t and a_prec of t - dt, the
  // position and velocity at t + dt.
  void Avance(double x, double v, double a, double a_prec, double& x_dt, double& v_dt) const
  {
    v_dt = v + zhai_V_gamma_t * a - zhai_V_gamma_tmoinsdt * a_prec;
    x_dt = x + pas_de_temps * v + zhai_X_gamma_t * a - zhai_X_gamma_tmoinsdt * a_prec;
  }

 protected:
  // its velocity update from the accelerations of two steps: the stable step under C = nu M
  // is sqrt(1 - nu dt) of the undamped one (default parameters)
  double Part_amortie() const override { return 1.; }
  void Coefficients_du_pas() override;
  // The distance over which a step looks for new contacts: the change of positions of the
  // step before, or the one a restart read, for the first step after it, or, for the first
  // step of a part of a combined calculation taking over from another, that one's (none
  // after another scheme, as a restart from its record).
  double Distance_de_recherche();
  double pas_de_temps_carre = 0.;
  double zhai_X_gamma_t = 0., zhai_X_gamma_tmoinsdt = 0.;   // (1/2 + Phi) dt^2, Phi dt^2
  double zhai_V_gamma_t = 0., zhai_V_gamma_tmoinsdt = 0.;   // (1 + phi-) dt, phi- dt
  double newmark_V_gamma_t = 0., newmark_V_gamma_tdt = 0.;  // (1 - gamma) dt, gamma dt
  double newmark_X_gamma_t = 0., newmark_X_gamma_tdt = 0.;  // (1/2 - beta) dt^2, beta dt^2
  Vecteur gamma_tmoinsdt;                                   // accelerations of the previous step
  // going on from another scheme's state (taking over, or its record): no accelerations of
  // a step before of its own, the first step weighs those of t in their place
  bool sans_pas_precedent_propre = false;
  bool gamma_tmoinsdt_d_un_autre = false;  // those of the scheme just taken over from
  Vecteur gamma_t_d_un_autre;               // its balanced accelerations of t (HHT's), if given
  bool avec_gamma_t_d_un_autre = false;     // the first step weighs those as the accelerations of t
  double delta_X_max_repris = -1.;  // that distance read from a record (negative: none)
  double delta_X_max_autre = -1.;   // that distance taken from another part (negative: none)

 private:
  void Defauts();
};

#endif
