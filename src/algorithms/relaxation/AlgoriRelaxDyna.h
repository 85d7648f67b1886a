#ifndef ALGORIRELAXDYNA_H
#define ALGORIRELAXDYNA_H

// Dynamic relaxation: the static equilibrium of the meshes is sought by explicit
// pseudo-dynamic iterations of unit step with a diagonal fictitious mass built from the
// stiffness (scaled by lambda), damped kinetically (velocities reset at each peak of
// kinetic energy), viscously (critical damping), or kinetically then viscously from a
// threshold on.

#include <iosfwd>
#include <list>
#include <string>
#include <vector>

#include "algorithms/Algori.h"
#include "conditions/LesCondLim.h"
#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "geometry/Coordonnee3.h"
#include "enums/Ddl_enum_etendu.h"
#include "geometry/Vecteur.h"
#include "quantities/TypeQuelconque.h"

class Ponderation_GGlobal;
class Ponderation_temps;

class ElContact;

class AlgoriRelaxDyna : public Algori
{
 public:
  // Must not be used: message and Sortie(1).
  AlgoriRelaxDyna();
  // Reads its parameters (reading mode 0), writes their template (-11), nothing (-12);
  // any other mode stops. Registers amor_cinet_visqueux.
  AlgoriRelaxDyna(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                  const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  // Copies the parameters (weightings deep-copied); the working members start empty.
  AlgoriRelaxDyna(const AlgoriRelaxDyna& algo);
  AlgoriRelaxDyna& operator=(const AlgoriRelaxDyna&) = delete;
  ~AlgoriRelaxDyna() override;

  Algori* New_idem(const Algori* algo) const override;
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  // The load increments, each solved by relaxation iterations; tb_combiner (not owned,
  // may be null): entry 1 validates, entry 2 ends after a converged increment, entry 3
  // an in-and-out flag.
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>* tb_combiner) override;
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  // The three complex types of the interactive actions.
  void SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const override;
  // cas 1: every parameter; cas 2: lambda only.
  void Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas) override;
  // Reads them back when disponible (the cas 2 lambda is read and not kept); otherwise
  // changes nothing.
  void Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible) override;
  void Info_commande_parametres(UtilLecture& entreePrinc) override;
  void lecture_Parametres(UtilLecture& entreePrinc) override;
  // Velocities of the nodes the contact moved: their displacement over the unit step.
  void Repercussion_algo_sur_cinematique(LesContacts* lesContacts, Vecteur& X_tdt, Vecteur& V_tdt) override;

  // Time step from the critical step: cas 0 nothing, 1 at TEMPS_0, 2 at TEMPS_t; lire
  // takes the step of the control parameters first. True when the step changed.
  bool Gestion_pas_de_temps(bool lire, LesMaillages* lesMail, int cas);
  // Prints the prompt and returns false.
  bool ActionInteractiveAlgo() override;
  // True while the damping is kinetic; switches once to viscous for typeCalRelaxation 4;
  // recalcul_transition: a new mass is asked by the switch.
  bool Cinetique_ou_visqueux(bool& recalcul_transition);
  // The lambda to use (weightings, automatic piloting); may shorten liste_iter_relax.
  double Calcul_Lambda();
  // amor_cinet_visqueux = 0 when the viscous damping is in force, else 1.
  void Transfert_ParaGlob_AMOR_CINET_VISQUEUX() const;

  // Diagonal of the fictitious mass of type 2 from the assembled bounds: v_mass (the
  // assembled diagonal, row bounds or global row sums by casMass_relax) and v_mass1 (the
  // second bound of casMass_relax 4, 5, 8, 9); dim rows a node. Writes n entries into diag.
  static void Diagonale_masse_type2(int casMass_relax, double lambda, int dim, const Vecteur& v_mass,
                                    const Vecteur& v_mass1, Vecteur& diag);
  // Whether the mass is computed again at relaxation iteration iteration under option
  // (-1 to 5; another value stops): relax_vit 1 after a velocity reset, epsilon the
  // indicator of option 4, premier_passage the start flag of the increments.
  static bool Recalcul_masse(int option, int iteration, int relax_vit, int ncycle_calcul, double epsilon,
                             double fac_epsilon, bool premier_passage);
  // Zero diagonal masses (below 1e-10) replaced: choix 1 by the largest, 2 by the mean of
  // |diagonal| (mmm: min, max, mean of the diagonal); 0 keeps them. True when one changed.
  static bool Remplace_masses_nulles(Mat_abstraite& mat, int choix, const Coordonnee3& mmm);
  // Output number of iteration compteur of increment icharge, in 64 bits.
  static long long Numero_sortie_iteration(int icharge, int compteur);

 protected:
  // ---- fictitious mass
  void InitCalculMatriceMasse(LesMaillages* lesMail, Mat_abstraite& mat_masse, Assemblage& ass,
                              Mat_abstraite& mat_masse_sauve, LesFonctions_nD* lesFonctionsnD);
  void CalculMatriceMasse(const int& relax_vit, LesMaillages* lesMail, Assemblage& ass, int iteration,
                          const DiversStockage* divStock, LesReferences* lesRef, const Enum_ddl& ddl,
                          LesContacts* lesContacts, LesFonctions_nD* lesFonctionsnD);
  void CalculEnContinuMatriceMasse(const int& relax_vit, LesMaillages* lesMail, Assemblage& ass, int iteration,
                                   const DiversStockage* divStock, LesReferences* lesRef, const Enum_ddl& ddl,
                                   bool premier_passage, LesContacts* lesContacts, bool& recalcul_transition,
                                   LesFonctions_nD* lesFonctionsnD);
  // Whether a penalty contact element presses (its gap closed) that the mass was computed
  // without: a node released, then pressing again after the mass of a step where it was
  // off its face.
  bool Contact_en_force_hors_masse(LesContacts* lesContacts) const;

  // ---- parameters
  int cL_a_chaque_iteration = 0;            // 1: imposed values set again at each iteration
  int typeCalRelaxation = 1;                // 1 kinetic, 2 viscous, 4 kinetic then viscous
  double lambda = 0.605;                    // current mass factor
  double lambda_initial = 0.605;            // lambda as read; base of the weightings
  Ponderation_GGlobal* ponderation_lambda_GGlobal = nullptr;  // owned, may be null
  Ponderation_temps* ponderation_lambda_temps = nullptr;      // owned, may be null
  double lambda_min = 0.605;                // bounds and step of the automatic piloting
  double lambda_max = 50.;
  double delta_lambda = 0.1;
  bool pilotage_auto_lambda = false;        // automatic piloting of lambda
  List_io<int> liste_iter_relax;            // iterations of the velocity resets, newest first
  int casMass_relax = 3;                    // variant of the mass formula
  Tableau<int> option_recalcul_mass;        // 1: kinetic, 2 (optional): viscous
  Tableau<Fonction_nD*> fct_nD_option_recalcul_mass;  // not owned, null for a number
  Tableau<std::string> nom_fct_nD_option_recalcul_mass;  // empty for a number
  double alpha = 1., beta = 1., gamma = 1., theta = 1.;  // weights of the mass of type 1
  int ncycle_calcul = 100;                  // period of recalculation under option 3
  int type_calcul_mass = 2;                 // 1 from the moduli, 2 from the stiffness
  double fac_epsilon = 1.;                  // threshold of recalculation under option 4
  double proportion_cinetique = 0.1;        // switch threshold of typeCalRelaxation 4
  bool amortissement_visqueux_actif = false;  // the viscous damping is in force
  int et_recalcul_masse_a_la_transition = 1;  // 1: new mass at the switch
  Ponderation_GGlobal* ponderation_prop_GGlobal = nullptr;  // owned, may be null
  Ponderation_temps* ponderation_prop_temps = nullptr;      // owned, may be null
  int type_activation_contact = 1;          // new contacts: 0 per increment, 1 per iteration, 2 both
  int choix_mini_masse_nul = 0;             // zero masses: 0 kept, 1 the largest, 2 the mean

  // ---- working members
  Assemblage* Ass_X = nullptr;              // owned: positions
  Assemblage* Ass_V = nullptr;              // owned: velocities
  Assemblage* Ass_G = nullptr;              // owned: accelerations
  int cas_combi_ddl = 0;                    // X, V, GAMMA imposed together once initialised
  int cas_tab_indice = 0;
  int compteur_iteration = 0;               // relaxation iteration of the increment
  bool avec_remontee = false;               // nodal recoveries set up
  bool restart_recent = false;              // state just read from a saved increment
  OrdreVisu::EnumTypeIncre type_incre = OrdreVisu::PREMIER_INCRE;
  int compteur_demarrage = -1;              // -1, 0: start passes; then 1, 2, ...
  Vecteur vglob_int, vglob_ext, vglob_total, vglob_contact;  // forces and right-hand side
  Vecteur X_sauve;                          // positions at the start of the increment
  Vecteur X_bloque, V_bloque, G_bloque;     // values of each imposed dof
  Vecteur X_pic, G_pic;                     // positions and accelerations at the last peak of kinetic energy
  // the internal and external forces and energies there: a return to the peak takes the
  // work done since out of the energies, as the motion it undoes
  Vecteur F_int_pic, F_ext_pic;
  double E_int_pic = 0., E_ext_pic = 0.;
  Vecteur forces_visqueuses;                // viscous matrix times velocities
  std::list<LesCondLim::Gene_asso> liste_ddl_bloques;  // imposed dofs and their positions
  Tableau<Nb_assemb> tab_nb_assemb;         // the three cases X, V, GAMMA
  Tableau<Enum_ddl> tab_ddl_XVG;            // X1, V1, GAMMA1
  Mat_abstraite* mat_masse = nullptr;       // owned: mass with the conditions imposed
  Mat_abstraite* mat_masse_sauve = nullptr; // owned: mass as computed
  Mat_abstraite* mat_visqueuse = nullptr;   // owned: viscous damping matrix
  Vecteur v_mass;                           // mass values per node or per row
  Vecteur v_mass1;                          // second bound per row
  // the penalty contact elements pressing when the mass was last computed (sorted): their
  // springs are in it
  std::vector<const ElContact*> contacts_dans_la_masse;
  Vecteur diag_masse;                       // work: the diagonal of type 2 before it is set
  Mat_abstraite* mat_raideur = nullptr;     // owned: global stiffness of casMass_relax 6 to 9
  // Nodal extended dof of the mass of type 1 ("masse_relax_dyn" once named) and nodal
  // quantity of type 2 (MASSE_RELAX_DYN once built); set once for the run.
  static Ddl_enum_etendu& masseRelax_1();
  static TypeQuelconque& masseRelax_2();

 private:
  // Defaults of the reader when the block is absent.
  void Defauts_parametres();
  // amortissement_visqueux_actif from typeCalRelaxation (1, 2 or 4, else a stop).
  void Amortissement_depuis_type();
  // With the kinetic damping and no displacement bound given, an increment ends at the
  // static equilibrium (ARRET_A_EQUILIBRE_STATIQUE_ 0 is taken as 1).
  void Arret_statique_par_defaut();
  // Rebuilds liste_ddl_bloques and sizes the imposed values.
  void Indices_bloques(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim, double temps);
  // The boundary conditions brought to t+dt; when they changed, the blocked indices are
  // rebuilt and the conditions of case casG saved.
  void Conditions_limites_a_tdt(LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D* lesCourbes1D,
                                LesFonctions_nD* lesFonctionsnD, Charge* charge, LesCondLim* lesCondLim,
                                const Nb_assemb& casG);
  // The option of recalculation in force (entry 2 while viscous when it exists).
  int Option_recalcul_en_cours();
  // After a reset of the velocities: the free positions and accelerations go back to
  // X_pic and G_pic, those of the last peak of kinetic energy, and the nodes at t+dt
  // receive them; the imposed ones stay. The forces and energies at t+dt go back to the
  // peak's.
  void Retour_au_pic_energie_cinetique(LesMaillages* lesMail, const Nb_assemb& casX);
  // Releases the owned objects.
  void Libere();
};

#endif
