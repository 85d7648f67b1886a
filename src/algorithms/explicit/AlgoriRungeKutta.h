#ifndef ALGORIRUNGEKUTTA_H
#define ALGORIRUNGEKUTTA_H

// Explicit dynamics by an embedded Runge-Kutta pair (2-3, 3-4 or 4-5) under an absolute
// and a relative tolerance. The equations of motion M gamma = F_ext + F_int - C V are
// integrated as a first-order system in y = (X, V deltat_ref), whose derivative is
// (V, gamma deltat_ref): both halves have the dimension of a length, so that the two
// tolerances apply alike to positions and velocities. Each increment of the step deltat
// is one piloted integration; every global vector is in the numbering of the
// acceleration case.

#include <iosfwd>
#include <list>

#include "algorithms/explicit/AlgoriExplicite.h"
#include "conditions/LesCondLim.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"
#include "numerics/Algo_edp.h"

class AlgoriRungeKutta : public AlgoriExplicite
{
 public:
  // Must not be used: message and Sortie(1).
  AlgoriRungeKutta();
  // Reads its parameters (reading mode 0), writes their template (-11), nothing (-12);
  // any other mode stops.
  AlgoriRungeKutta(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                   const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  // Copies the parameters and the state vectors; the working members start empty.
  AlgoriRungeKutta(const AlgoriRungeKutta& algo);
  AlgoriRungeKutta& operator=(const AlgoriRungeKutta&) = delete;
  ~AlgoriRungeKutta() override;

  Algori* New_idem(const Algori* algo) const override;
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  // The increments; tb_combiner (not owned, may be null): entry 1 validates an increment,
  // entry 2 is evaluated and not used.
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>* tb_combiner) override;
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  // Only the section XML_ACTION_INTERACTIVE.
  void SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const override;
  // The five parameters on one line for a full record (cas 1); for cas 2, what the pilot
  // reads of the last increment (its inner steps, its error, the scale of its state, a failure).
  void Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas) override;
  // Reads them back when disponible; otherwise the values read stay.
  void Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible) override;
  void Info_commande_parametres(UtilLecture& entreePrinc) override;
  void lecture_Parametres(UtilLecture& entreePrinc) override;

  // Prints the prompt and returns false: the interactive mode runs no increment.
  bool ActionInteractiveAlgo() override;

  // Right-hand side of the first-order system at time t for the state y, into yp (also
  // returned); erreur 1 when the internal forces failed (yp unchanged). The load state
  // goes back to the start of the increment, its try given back.
  Vecteur& Dyna_point(const double& t, const Vecteur& y, Vecteur& yp, int& erreur);
  // A state taken over from another scheme (combiner, or a record of another type): the
  // accelerations it left at the nodes are that scheme's (HHT's weighted ones, those of the
  // step's start of Chung-Lee), not f(t, y) of the state; the next call derives it again.
  void Prend_la_suite_d_un_autre_calcul() override { derivee_a_refaire = true; }
  // Every state is accepted: erreur 0.
  void Verif_integrite_Solution(const double& t, const Vecteur& y, int& erreur);
  // Step of the increment into deltat and the control parameters: cas 1 the initial step,
  // 2 that of a new increment, nb_step the steps the integrator took over the previous one
  // (0 when it failed; negative: the bounds only, not piloted). recharger: deltat first
  // taken from the control parameters. True when the step was changed.
  bool Gestion_pas_de_temps(bool recharger, LesMaillages* lesMail, int cas, int nb_step);
  // Installs the transitional step dt in the control parameters (the loads advance by it),
  // out of the bounds of the increments' steps.
  void Modif_transi_pas_de_temps(const double& dt);

  // Parameters.
  int Cas_kutta() const { return cas_kutta; }
  double ErreurAbsolue() const { return erreurAbsolue; }
  double ErreurRelative() const { return erreurRelative; }
  int NbMaxiAppel() const { return nbMaxiAppel; }
  bool Pilotage_un_step() const { return pilotage_un_step; }

 protected:
  // ---- time step
  double deltat = 0.;         // step of the increment
  double unSurDeltat = 0.;    // 1/step (of the increment, or of the transitional step)
  double deltatSurDeux = 0.;  // step/2, set with unSurDeltat
  double deltat2 = 0.;        // square of the transitional step

  // ---- managers kept by InitAlgorithme (not owned)
  LesMaillages* lesMail = nullptr;
  LesReferences* lesRef = nullptr;
  LesCourbes1D* lesCourbes1D = nullptr;
  LesFonctions_nD* lesFonctionsnD = nullptr;
  Charge* charge = nullptr;
  LesCondLim* lesCondLim = nullptr;
  LesContacts* lesContacts = nullptr;

  // ---- assembly, reactions
  Assemblage* Ass_X = nullptr;  // owned: positions (forces and mass)
  Assemblage* Ass_V = nullptr;  // owned: velocities
  Assemblage* Ass_G = nullptr;  // owned: accelerations (transfers, conditions)
  double maxReaction = 0.;      // largest reaction of the last evaluation
  int inReaction = 0;           // its position
  int cas_combi_ddl = 0;        // combination case handed to the conditions
  int cas_tab_indice = 0;       // case of LesCondLim::Tableau_indice
  bool avec_remontee = false;   // recoveries to the nodes set up
  bool restart_recent = false;  // from a restart to the end of the increment after it
  bool derivee_a_refaire = false;  // the derivative of the state at t is computed again first
  OrdreVisu::EnumTypeIncre type_incre = OrdreVisu::PREMIER_INCRE;

  // ---- vectors of the evaluation
  Vecteur vglob_int, vglob_ext, vglob_total;  // internal, external forces; right-hand side
  Vecteur vglob_contact;                      // contact forces (sized with a slave mesh)
  Vecteur X_bloque, V_bloque, G_bloque;       // imposed values, one per entry of liste_ddl_bloques
  Vecteur X_bloque_fin;                       // the imposed positions of the increment's end
  Vecteur forces_visqueuses;                  // C V (artificial viscosity only)
  std::list<LesCondLim::Gene_asso> liste_ddl_bloques;  // blocked components with their positions
  Tableau<Nb_assemb> tab_nb_assemb;           // cases X, V, GAMMA
  Tableau<Enum_ddl> tab_ddl_XVG;              // X1, V1, GAMMA1
  Mat_abstraite* mat_masse = nullptr;         // owned: mass with the conditions, prepared
  Mat_abstraite* mat_masse_sauve = nullptr;   // owned: mass without the conditions
  Mat_abstraite* mat_visqueuse = nullptr;     // owned: numerical damping C, or null

  // ---- integrator and its parameters
  Algo_edp alg_edp;                // the embedded pairs
  int cas_kutta = 5;               // 3: 2-3, 4: 3-4, 5: 4-5
  double erreurAbsolue = 0.001;    // absolute tolerance
  double erreurRelative = 1e-5;    // relative tolerance (raised by the integrator to its minimum)
  double estime_erreur = 0.;       // error the integrator summed over the last increment
  int nb_step_dernier = 0;         // inner steps the integrator took over the last increment
  double echelle_etat = 0.;        // largest component of the state reached by the last increment
  int nbMaxiAppel = 2000;          // evaluations allowed per increment
  bool pilotage_un_step = false;   // the step is piloted for one Runge-Kutta step per increment
  bool echec_integration = false;  // the last piloted integration failed
  double pas_sous_mini = 0.;       // > 0: the step the check at t asked, below DELTAtMINI
  Vecteur estime_erreur_direct;    // error of the direct step after a failure
  Vecteur val_initiale, der_initiale;  // state at the start of the increment and its derivative
  Vecteur val_finale, der_finale;      // state at the end and its derivative
  double deltat_ref = 0.;          // step scaling the velocity half of the state

 private:
  // The reader's defaults of the five parameters.
  void Defauts_parametres();
  // Rebuilds liste_ddl_bloques at temps and sizes the imposed values.
  void Indices_bloques(double temps);
  // The imposed positions of the increment's end into X_bloque_fin (the conditions of the
  // time reached, as its last derivative takes them): an imposed position's acceleration is
  // that of the whole increment at each of its stages, the backward difference of its end
  // (from the stage's own position, the kink of a polyline at the increment's start would
  // spread over the stages, 1 / h at a stage h)
  void Positions_imposees_fin();
  void Libere();
};

#endif
