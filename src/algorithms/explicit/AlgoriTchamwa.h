#ifndef ALGORITCHAMWA_H
#define ALGORITCHAMWA_H

// Explicit dynamics by the Tchamwa-Wielgosz scheme, lumped or consistent mass:
//   V(t+dt) = V(t) + dt GAMMA(t)
//   X(t+dt) = X(t) + dt V(t) + phi dt^2 GAMMA(t)
// A factor phi slightly above 1 damps the high numerical frequencies; phi = 1 is an
// undamped scheme. Variant 1 is the plain scheme, 3 adds a Pade correction of the
// positions, 2 and 4 moderate phi per unknown by a curve of the acceleration (2 also by
// the mean acceleration over the last n_ increments).

#include <iosfwd>
#include <list>
#include <string>

#include "algorithms/explicit/AlgoriExplicite.h"
#include "conditions/LesCondLim.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"

class Courbe1D;

class AlgoriTchamwa : public AlgoriExplicite
{
 public:
  // Must not be used: message and Sortie(1).
  AlgoriTchamwa();
  // Reads its parameters (reading mode 0), writes their template (-11), nothing (-12);
  // any other mode stops.
  AlgoriTchamwa(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  // Copies phi, the variant, the curve (its own copy when unnamed) and the Pade degrees;
  // the working members start empty.
  AlgoriTchamwa(const AlgoriTchamwa& algo);
  AlgoriTchamwa& operator=(const AlgoriTchamwa&) = delete;
  ~AlgoriTchamwa() override;

  Algori* New_idem(const Algori* algo) const override;
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void Prise_du_pas_en_vigueur(LesMaillages* lesMail, bool nouveau_deltat) override;
  // The time loop of variants 1 and 3; tb_combiner (not owned, may be null): entry 1
  // validates an increment, entry 2 asks to leave after it.
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>* tb_combiner) override;
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  // The three complex types of the interactive actions; nothing for the other sections.
  void SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const override;
  // cas 1: phi, the variant and, for the variable-phi variants, the curve's name; cas 2:
  // the step in use, the last critical step and the contact's springs (W2_contact).
  void Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas) override;
  bool W2_contact_dans_son_bloc() const override { return true; }
  // Reads them back (disponible); a block of another type leaves the values of the
  // command file (cas 1) or gives no step (cas 2).
  void Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible) override;
  // The accelerations of the step before (for a two-step scheme taking over), and the mean
  // acceleration of variant 2 and its running sum, which the next steps go on with.
  Etats_pas Etats_pas_precedent(bool a_ecrire) override;
  // Its step from t: x + dt (v + phi dt a).
  bool Ecart_vitesse_etat_t(Vecteur& ecart) const override;
  void Info_commande_parametres(UtilLecture& entreePrinc) override;
  void lecture_Parametres(UtilLecture& entreePrinc) override;
  // Prints the prompt and returns false.
  bool ActionInteractiveAlgo() override;

  // Time step within the stability limit dt_crit = l / phi (l: shortest edge over the wave
  // speed): cas 1 at initialisation, 2 during the calculation, 3 with the step proposed
  // by the contact (0: none). True when the step changed; the coefficients of the scheme
  // then follow the step.
  bool Gestion_pas_de_temps(bool lire_deltat, LesMaillages* lesMail, int cas, double deltat_propose);
  // The step set again (cas 2) with the springs in force: true when they grew and lowered it.
  bool Pas_baisse_par_le_contact(LesMaillages* lesMail) override;
  // Variable-phi calculations, initialisation, loop and closing included.
  void Calcul_Equilibre2(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                         VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                         Resultats*);
  void Calcul_Equilibre4(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                         VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                         Resultats*);

  double Phi() const { return *phi; }
  int TypeCalEqui() const { return typeCalEqui; }

  // Factor of one unknown in the variable-phi variants: phi_modif from the mean
  // acceleration v_moy (n_ > 0 only), then 1 + (phi_modif - 1) C, C the curve's value at
  // |gamma|.
  static double Phi_modifie(double phi_demande, int n, double v_moy, double valmin, double valmax);

 protected:
  // ---- parameters
  double* phi = nullptr;            // entry 1 of paraTypeCalcul
  double coef_X_Vt = 0.5;           // of dt V(t) in X(t+dt)
  double coef_X_Vtdt = 0.5;         // of dt V(t+dt) in X(t+dt)
  double coef_V_Gt = 1.0;           // of dt GAMMA(t) in V(t+dt)
  double coef_X_Gt = 0.;            // phi - coef_V_Gt coef_X_Vtdt, of dt^2 GAMMA(t) in X(t+dt)
  int typeCalEqui = 1;              // variant, 1 to 4
  Courbe1D* CGamma_pourVarPhi = nullptr;  // moderation curve (owned when named "_")
  std::string nom_CGamma_pourVarPhi;      // its name as read
  bool courbe_possedee = false;           // the curve is this object's own copy
  int n_ = 0;                       // increments of the mean acceleration (0: none)
  int compteur_moy = 0;             // increments in the current mean
  double valmin_ = 0.;              // bounds of the mean acceleration's norm
  double valmax_ = 1.e16;
  Vecteur moy_gamma, somme_gamma;   // mean acceleration per unknown, and its running sum
  Vecteur ecart_propre;             // (phi - 1/2) dt a(t), at the first step from another's state
  int degre_num_ = 1, degre_deno_ = 1;    // degrees of the Pade correction
  double type4_inc_deb_ = 0.;             // read with variant 4, not used
  double type4_inc_deplace_ = 0.;

  // ---- coefficients of the current step
  double deltat = 0., deltat_critique = 0., deltat2 = 0., unSurDeltat = 0.;
  double facteur_contact = 1.;  // of the critical step for the contact's springs, at the step's start
  double deltat_avant_proposition = 0.;  // the step a contact's proposal lowered (0: none)
  double dt_V_Gt = 0., dt_X_Vt = 0., dt2_X_Gt = 0., dt_X_Vtdt = 0.;
  double deltat_repris = 0., deltat_critique_repris = 0.;  // read from an increment record (0: none)

  // ---- working members, set up by InitAlgorithme
  Assemblage* Ass_X = nullptr;      // owned: positions
  Assemblage* Ass_V = nullptr;      // owned: velocities
  Assemblage* Ass_G = nullptr;      // owned: accelerations, the base's assembler
  int cas_combi_ddl = 0;            // 1: X, V and GAMMA of one direction imposed together
  int cas_tab_indice = 0;
  bool avec_remontee = false;       // recoveries prepared
  bool restart_recent = false;      // until the end of the first increment after a restart
  OrdreVisu::EnumTypeIncre type_incre = OrdreVisu::PREMIER_INCRE;
  Vecteur vglob_int, vglob_ext, vglob_total, vglob_contact;
  Vecteur X_bloque, V_bloque, G_bloque;   // values of each record of liste_ddl_bloques
  Vecteur forces_visqueuses;
  std::list<LesCondLim::Gene_asso> liste_ddl_bloques;
  Tableau<Nb_assemb> tab_nb_assemb;       // X, V, GAMMA
  Tableau<Enum_ddl> tab_ddl_XVG;          // X1, V1, GAMMA1
  Mat_abstraite* mat_masse = nullptr;     // owned: conditions imposed, solved
  Mat_abstraite* mat_masse_sauve = nullptr;  // owned: as assembled
  Mat_abstraite* mat_visqueuse = nullptr;    // owned: numerical viscosity

  // The accelerations of the state at t solved from its forces (the internal ones first,
  // whose evaluation gives the elements' volumes the contact penalty takes, then the loads
  // and the contact forces of its elements, at the time of t), written to the nodes at t and
  // t+dt; the held unknowns keep theirs. For a state taken over whose accelerations are not
  // in balance with it (accelerations_a_equilibrer); false when a force could not be computed.
  bool Equilibre_accelerations_de_t(LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, Charge*,
                                    LesCondLim*, LesContacts*);
  // Pade correction of X_tdt and vitesse_tdt from X_t, vitesse_t, acceleration_t (variant
  // 3); an unknown of velocity, denominator or Pade coefficient too small keeps its values.
  void Correction_pade();

 private:
  // Defaults of the parameters; phi pointed at its entry.
  void Defauts_parametres();
  // deltat2, unSurDeltat and the four products from deltat.
  void Coefficients_du_pas();
  // Rebuilds liste_ddl_bloques and sizes the saved values.
  void Indices_bloques(LesMaillages*, LesReferences*, LesCondLim*, double temps);
  // First pass over the blocked unknowns: their X, V, GAMMA at t+dt into the saved values,
  // GAMMA(t) overwritten by the saved acceleration.
  void Valeurs_bloquees();
  // Second pass: the saved values into X_tdt, vitesse_tdt, acceleration_tdt.
  void Remet_valeurs_bloquees();
  // Mean of the accelerations over n_ increments (variant 2).
  void Moyenne_des_accelerations();
  // Kinetic energy of the velocities at t with the assembled mass.
  double Energie_cinetique_t() const;
  // Stops a variable-phi variant with contact, linear conditions or no registered curve;
  // points CGamma_pourVarPhi at the curve.
  void Verifie_phi_variable(int variante, LesCondLim* lesCondLim, LesCourbes1D* lesCourbes1D);
  // The variable-phi variants 2 and 4 (variante): the base loop with its own update of the
  // positions, contact and linear conditions refused.
  void Calcul_phi_variable(int variante, ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                           VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                           Resultats*);
  void Libere();
};

#endif
