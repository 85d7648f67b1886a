#ifndef ALGOBONELLI_H
#define ALGOBONELLI_H

// Explicit dynamics by the time-discontinuous Galerkin scheme of Bonelli: inside a step
// from t_n to t_n + dt the positions are linear in time between q_1 (at t_n, after the
// jump from the previous step) and q_2 (at t_n + dt), kept as their changes from the
// positions q_n at t_n. A predictor gives q_1 and q_2, then
// k_max correction passes integrate the forces over the step with nb_pt_int_t Gauss points
// in time and correct them. The scheme is tuned by rho_b, the spectral radius of its
// amplification matrix at bifurcation, from which the predictor coefficient b_b and the
// stability factor omega_b follow (critical step 0.5 omega_b l_c, l_c the smallest edge
// over the wave speed). Every global vector is in the numbering of the acceleration case.

#include <iosfwd>
#include <list>

#include "algorithms/explicit/AlgoriExplicite.h"
#include "conditions/LesCondLim.h"
#include "containers/PtrCopie.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"

class GeomSeg;

class AlgoBonelli : public AlgoriExplicite
{
 public:
  // Phase of AvanceDDL_avec_CL.
  enum enuTypePhase
  {
    PHASE_PREDICTION = 0,
    PHASE_POINT_TEMPS = 1,
    PHASE_CORRECTION = 2,
    PHASE_FIN_DE_PAS = 3,
    PHASE_ACCELERATION_FIN_DE_PAS = 4  // the accelerations from the forces of t + dt
  };

  // Must not be used: message and Sortie(1).
  AlgoBonelli();
  // Reads its parameters (reading mode 0), writes their template (-11), nothing (-12);
  // any other mode stops.
  AlgoBonelli(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
              const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  // Copies the parameters, the time element and the state of the scheme; the copy builds
  // its own assemblers and matrices when it is initialised.
  AlgoBonelli(const AlgoBonelli& algo);
  AlgoBonelli& operator=(const AlgoBonelli&) = delete;
  ~AlgoBonelli() override;

  Algori* New_idem(const Algori* algo) const override;
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void Prise_du_pas_en_vigueur(LesMaillages* lesMail, bool nouveau_deltat) override;
  // The steps; tb_combiner (not owned, may be null): entry 1 validates a step, entry 2 asks
  // to stop after it.
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>* tb_combiner) override;
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  // Only the section XML_ACTION_INTERACTIVE.
  void SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const override;
  // k_max, a_a, b_b, rho_b, omega_b, nb_pt_int_t for a full record (cas 1); nothing for 2.
  void Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas) override;
  // Reads them back when disponible (cas 1) and rebuilds the time element.
  void Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible) override;
  void Info_commande_parametres(UtilLecture& entreePrinc) override;
  void lecture_Parametres(UtilLecture& entreePrinc) override;

  // Prints the prompt and returns false: the interactive mode runs no step.
  bool ActionInteractiveAlgo() override;
  // In the records: the positions of the last force evaluation of the step (its end),
  // where the elements' state at t was evaluated.
  Etats_pas Etats_pas_precedent(bool a_ecrire) override;

  // b_b and omega_b of k_max and rho (b_lu: b_b read, 0 when not given, then derived from
  // rho); false when rho is outside the range of k_max (or k_max outside 1..3), the
  // results then unchanged. k_max 3 takes rho 0.4 exactly.
  static bool Coefficients(int k_max, double rho, double b_lu, double& b, double& omega);

  // Step of the scheme: cas 1 at initialisation, 2 at the start of each step (never
  // lengthened), 0 zero; another case stops.
  void Gestion_pas_de_temps(LesMaillages* lesMail, int cas);
  // Installs dt as the step of the current evaluation (the loads advance by it), out of the
  // bounds of the increments' steps.
  void Modif_transi_pas_de_temps(double dt);
  // The degrees of freedom of the phase; phi: (phi1, phi2) of the time point
  // (PHASE_POINT_TEMPS only).
  void AvanceDDL_avec_CL(const Vecteur& phi, enuTypePhase phase);
  // Energy and power balance of step incre (coef scales the kinetic energy).
  void CalEnergieAffichageBonelli(const double& coef, int incre);

  // Parameters.
  double A_a() const { return a_a; }
  double B_b() const { return b_b; }
  int K_max() const { return k_max; }
  double Omega_b() const { return omega_b; }
  double Rho_b() const { return rho_b; }
  int Nb_pt_int_t() const { return nb_pt_int_t; }
  // The critical step of the scheme for l_c, the smallest edge over the wave speed.
  double Pas_critique(double l_c) const { return 0.5 * omega_b * l_c; }

 protected:
  // ---- parameters
  double a_a;                  // predictor coefficient of q_1: 1/3 - b_b
  double b_b = 0.322;          // predictor coefficient of q_2
  int k_max = 2;               // correction passes per step, 1 to 3
  double omega_b = 2.171;      // stability factor
  double rho_b = 0.6;          // spectral radius asked for
  // owned: the segment in time, 2 nodes, nb_pt_int_t points; freed even when a later
  // record makes the constructor fail
  PtrCopie<GeomSeg> seg_temps;
  int nb_pt_int_t = 3;         // Gauss points in time

  // ---- time step: of the current evaluation, and of the whole step
  double deltat = 0., deltat2 = 0., unSurDeltat = 0., deltatSurDeux = 0.;
  double deltat_incre = 0., deltat2_incre = 0., unSurDeltat_incre = 0., deltatSurDeux_incre = 0.;

  // ---- managers kept by InitAlgorithme (not owned)
  LesMaillages* lesMail = nullptr;
  LesReferences* lesRef = nullptr;
  LesCourbes1D* lesCourbes1D = nullptr;
  LesFonctions_nD* lesFonctionsnD = nullptr;
  Charge* charge = nullptr;
  LesCondLim* lesCondLim = nullptr;
  LesContacts* lesContacts = nullptr;

  // ---- assembly and report
  Assemblage* Ass_X = nullptr;  // owned: positions (forces and mass)
  Assemblage* Ass_V = nullptr;  // owned: velocities
  Assemblage* Ass_G = nullptr;  // owned: accelerations (transfers, conditions)
  double maxReaction = 0.;
  int inReaction = 0;
  int inSol = 0;
  double maxDeltaDdl = 0.;
  int cas_combi_ddl = 0;
  int cas_tab_indice = 0;
  bool echec_second_membre = false;  // internal forces failed at a time point of the step
  bool avec_remontee = false;
  OrdreVisu::EnumTypeIncre type_incre = OrdreVisu::PREMIER_INCRE;

  // ---- vectors of the scheme
  Vecteur q_n, p_n;             // positions and momentum at the start of the step
  // the nodal values in time, at t_n after the jump and at t_n + dt, as changes from q_n
  Vecteur dq_1, dq_2;
  Vecteur p_2;                  // momentum at the end of the step
  Vecteur F_n;                  // total force at the start of the step
  Vecteur Fext_phi1, Fext_phi2, Fint_phi1, Fint_phi2;  // integrals of phi_i F over the step
  Vecteur residu_q2, residu_q1; // residuals of the correction
  Vecteur vect_inter, vect_inter2;  // work vectors
  Vecteur second_membre_libre;      // a right-hand side less the imposed unknowns' share
  Vecteur phi_pt;               // (phi1, phi2) of the current time point
  Vecteur vglob_int, vglob_ext, vglob_total;  // forces of the last evaluation
  Vecteur vglob_contact;        // contact forces (sized with a slave mesh)
  Vecteur V_n_plus;             // velocity at t_n after the jump
  Vecteur X_forces;             // positions of the step's last force evaluation (those of t + dt)
  bool F_fin_de_pas_valide = false;  // F_n holds the forces of the last step's end, in this call
  Vecteur X_bloque, V_bloque, G_bloque;  // imposed values, one per entry of liste_ddl_bloques
  Vecteur G_bloque_t;                    // the driven accelerations of the start of the step
  std::list<LesCondLim::Gene_asso> liste_ddl_bloques;
  Tableau<Nb_assemb> tab_nb_assemb;  // cases X, V, GAMMA
  Tableau<Enum_ddl> tab_ddl_XVG;     // X1, V1, GAMMA1
  Mat_abstraite* mat_masse = nullptr;        // owned: with the conditions, prepared
  Mat_abstraite* mat_masse_sauve = nullptr;  // owned: without them, for every product

 private:
  // Reads k_max and rho_b's consequences: b_b, omega_b, a_a (message and stop if refused).
  void Coefficients_lus(double b_lu);
  // A new time element of nb_pt_int_t points.
  void Nouveau_segment();
  // Rebuilds liste_ddl_bloques at temps and sizes the imposed values.
  void Indices_bloques(double temps);
  // External (contact included) and internal forces at the nodes' positions and the
  // current time into vglob_ext, vglob_int, their sum into vglob_total and F; false when
  // one of them could not be computed.
  bool Forces_au_temps_courant(LesMaillages*, Charge*, Vecteur& F, bool avec_contact);
  // Solve of M x = b by the prepared mass matrix, timed.
  void Resout_masse(const Vecteur& b, Vecteur& x);
  // 1/deltat, deltat/2, deltat^2 and the whole-step copies of the four from deltat.
  void Valeurs_derivees();
  // The step of the increment back in the control parameters and the derived values.
  void Reinstalle_pas_increment();
  void Libere();
};

#endif
