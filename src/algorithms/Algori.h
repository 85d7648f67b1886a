#ifndef ALGORI_H
#define ALGORI_H

// Base of every calculation the program runs. It owns what the algorithms share: the
// control parameters, the energies and powers of the increment, the global force,
// position, velocity and acceleration vectors, the counters of increments and of
// convergence, the kinetic and viscous damping state, the five output managers, the CPU
// counters and the bookkeeping of the restart file. A concrete algorithm fills the pure
// operations. The factory New_Agori creates the algorithm of a calculation type.
//
// Every algorithm built makes its own control parameters the active set of ParaGlob; the
// destructor withdraws them from ParaGlob when they are still the active set, so that no
// copy destroyed leaves ParaGlob with a dangling pointer.

#include <iosfwd>
#include <list>
#include <map>
#include <string>

#include "algorithms/DeuxString.h"
#include "algorithms/ParaStockage.h"
#include "containers/Basiques.h"
#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "control/ParaAlgoControle.h"
#include "elements/EnergieMeca.h"
#include "enums/EnumSousTypeCalcul.h"
#include "enums/EnumTypeCalcul.h"
#include "enums/Enum_IO_XML.h"
#include "frame/Temps_CPU_KVpp.h"
#include "geometry/Coordonnee.h"
#include "geometry/Coordonnee3.h"
#include "geometry/Vecteur.h"
#include "output/Gid/Visualisation_Gid.h"
#include "output/Gmsh/Visualisation_Gmsh.h"
#include "output/OrdreVisu.h"
#include "output/geomview/Visualisation_geomview.h"
#include "output/maple/Visualisation_maple.h"
#include "output/vrml/Visualisation.h"
#include "quantities/TypeQuelconque.h"

class AlgoriCombine;
class Assemblage;
class Charge;
class DiversStockage;
class Fonction_nD;
class LesCondLim;
class LesContacts;
class LesCourbes1D;
class LesFonctions_nD;
class LesLoisDeComp;
class LesMaillages;
class LesReferences;
class Mat_abstraite;
class Nb_assemb;
class ParaGlob;
class Resultats;
class UtilLecture;
class VariablesExporter;

class Algori
{
 public:
  // Pair (file name, mesh name) of an external data flow.
  using DeuxString = AlgoriDeuxString;
  // List of such pairs.
  using ListDeuxString = AlgoriListDeuxString;
  // Band widths last used for one assembly case.
  using ParaStockage = AlgoriParaStockage;

  // ---- construction, factory (base)
  // The constructor of every concrete algorithm: stores the type, its flag, the addresses
  // of the two sub-type lists (not owned, held by ParaGlob) and of the reader, builds the
  // output managers from the reader, makes pa the active control set of ParaGlob and
  // registers the consultable global quantities of the algorithm.
  Algori(EnumTypeCalcul type, const bool avec_typeCalcul,
         const std::list<EnumSousTypeCalcul>& soustype, const std::list<bool>& avec_soustypeDeCalcul,
         UtilLecture& entreePrinc);
  // Must not be used: message and Sortie(1).
  Algori();
  // Copy for New_idem: see Algori.cc for what is taken from the source and what starts
  // afresh (output managers without reader, no recovery objects, empty listeGrandeurs).
  Algori(const Algori& algo);
  Algori& operator=(const Algori&) = delete;
  // Releases the owned objects; withdraws pa from ParaGlob when it is the active set.
  virtual ~Algori();

  // A new algorithm of the given type (owned by the caller). A type without a class in
  // this build: message naming the type, then UtilLecture::ErrNouvelleDonnee(-1).
  static Algori* New_Agori(const EnumTypeCalcul id_TypeCalcul, const bool avec_typeDeCalcul,
                           const std::list<EnumSousTypeCalcul>& soustypeDeCalcul,
                           const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  // One algorithm of every class, in the order of the XML schema (owned by the caller);
  // refused like New_Agori while a class is missing.
  static Tableau<Algori*> New_tous_les_Algo(const bool avec_typeDeCalcul,
                                            const std::list<EnumSousTypeCalcul>& soustypeDeCalcul,
                                            const std::list<bool>& avec_soustypeDeCalcul,
                                            UtilLecture& entreePrinc);

  // ---- virtual interface, in slot order
  // A new algorithm of the same class, copy of algo (owned by the caller).
  virtual Algori* New_idem(const Algori* algo) const = 0;
  // Reads the control parameters and prepares the internal containers.
  virtual void Lecture(UtilLecture& entreePrinc, ParaGlob& paraGlob, LesMaillages& lesMaillages);
  // Runs the whole calculation.
  virtual void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                         VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                         LesContacts*, Resultats*) = 0;
  // Initialisation before the first increment.
  virtual void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                              VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                              LesContacts*, Resultats*) = 0;
  // Update on resuming from a restart or after a secondary reading.
  virtual void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                             VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                             LesContacts*, Resultats*) = 0;
  // The loop of increments; the table (null unless chained) holds optional functions of
  // global variables evaluated during the loop (not owned).
  virtual void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                            VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                            LesContacts*, Resultats*, Tableau<Fonction_nD*>* tb_combiner) = 0;
  // End of the calculation.
  virtual void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                         VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                         LesContacts*, Resultats*) = 0;
  // The algorithm's part of the XML schema.
  virtual void SchemaXML_Algori(std::ofstream& sort, const Enum_IO_XML enu) const = 0;
  // One increment of the restart file, written and read back.
  virtual void Ecriture_base_info(int cas, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                                  LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                                  Resultats*, OrdreVisu::EnumTypeIncre type_incre, int incre = 0);
  virtual void Lecture_base_info(int cas, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                                 Resultats*, int incre = 0);
  // Interactive post-processing in each format.
  virtual void Visu_vrml(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                         LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*);
  virtual void Visu_maple(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                          LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*);
  virtual void Visu_geomview(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                             LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*);
  virtual void Visu_Gid(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                        LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*);
  virtual void Visu_Gmsh(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                         LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*);
  // Writes the CPU-time file.
  virtual void Sortie_temps_cpu(const LesCondLim& lesCondLim, const Charge& charge, const LesContacts& contact);
  // Stops every running CPU counter.
  virtual void Arret_du_comptage_CPU();
  // The algorithm's own record of the restart file, written and read back.
  virtual void Ecriture_base_info(std::ostream& sort, int cas);
  virtual void Lecture_base_info(std::istream& ent, int cas);
  // The concrete algorithm's own parameters in that record.
  virtual void Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas) = 0;
  // Reads them back when disponible; otherwise keeps or sets its own values.
  virtual void Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible) = 0;
  // Commented template of the algorithm's parameters for the command-file builder.
  virtual void Info_commande_parametres(UtilLecture& entreePrinc) = 0;
  // Reads the common parameters of the algorithm block.
  virtual void lecture_Parametres(UtilLecture& entreePrinc);
  // Passes the kinematic changes of the algorithm on to contact; nothing here.
  virtual void Repercussion_algo_sur_cinematique(LesContacts*, Vecteur&, Vecteur&) {}

  // ---- accessors and small operations (base)
  EnumTypeCalcul TypeDeCalcul() const { return typeCalcul; }
  // Increment of the restart file to resume from (0: none).
  int Num_restart() const { return pa.Restart(); }
  // Current load increment.
  int Num_increment() const { return icharge; }
  void Affectation_icharge(int icharg) { icharge = icharg; }
  // Whether records are written to the restart file.
  bool Active_sauvegarde() const { return pa.Sauvegarde(); }
  // The control parameters, modifiable.
  ParaAlgoControle& ParaAlgoControle_de_lalgo() { return pa; }
  // Restart-file position after the increment read for a restart.
  std::streampos Debut_increment() const { return debut_increment; }
  // Phase code of the last equilibrium.
  int PhaseDeConvergence() const { return phase_de_convergence; }
  void Change_PhaseDeConvergence(int phase) { phase_de_convergence = phase; }
  // Stop at static equilibrium requested (0 no; 1 or 2 the variant).
  int Arret_A_Equilibre_Statique() const { return arret_a_equilibre_statique; }
  const int& ArretEquilibreStatique() const { return arret_a_equilibre_statique; }
  // Required precision of equilibrium, modulated by fct_nD_modulation_precision when set.
  double Precision_equilibre() const;
  // Replaces the two sub-type lists (not owned; they must outlive the algorithm).
  void Change_affectation_pointeur_sous_type(const std::list<EnumSousTypeCalcul>& soustype,
                                             const std::list<bool>& avec_soustype);
  // Copies the control parameters into pa; with a critical viscosity, the artificial
  // viscous damping of pa is set to 4.
  void Init_ParaAlgoControle(ParaAlgoControle& paa);
  // The chaining algorithm that owns this one (not owned).
  void Change_ptalgocombi(AlgoriCombine* ptal) { ptalgocombi = ptal; }
  // Affiche1 then Affiche2.
  void Affiche() const;
  // Type of calculation and particular parameters.
  void Affiche1() const;
  // The control parameters.
  void Affiche2() const;

  // ---- internal containers and global quantities (base)
  // Fills listeGrandeurs, liste_vecteurs_globaux and the per-mesh volumes; a second call
  // does nothing.
  void Preparation_conteneurs_interne(LesMaillages& lesMaillages);
  // Copies into the consultable quantities of ParaGlob.
  void Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(EnumTypeCalcul type) const;
  void Transfert_ParaGlob_COMPTEUR_ITERATION_ALGO_GLOBAL(int compteur) const;
  void Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(int compteur) const;
  void Transfert_ParaGlob_NORME_CONVERGENCE(double norme) const;
  void Transfert_ParaGlob_energies_internesLoisComp() const;
  void Transfert_ParaGlob_energies_contact() const;
  void Transfert_ParaGlob_energies_hourglass_bulk_stab() const;
  void Transfert_ParaGlob_volume_entre_plans() const;
  // Name -> address of the member holding each published scalar; valid while the
  // algorithm lives and until the next Preparation_conteneurs_interne that resizes.
  const std::map<std::string, const double*>& ListeGrandeurs() const { return listeGrandeurs; }
  // The global vectors that can be passed to the nodes.
  const List_io<TypeQuelconque>& Liste_vecteurs_globaux() const { return liste_vecteurs_globaux; }

 protected:
  // Registers the consultable global quantities of the algorithm in ParaGlob; a quantity
  // already there is kept.
  void Enregistre_grandeurs_consultables() const;
  // Print test of the framework: global level above a when permet_affichage is 0, or
  // permet_affichage above b.
  bool Affiche_si(int a, int b) const;

  // ---------------------------------------------------------------- data
  // Identity and type of calculation
  int mode_debug;                           // debug level; non-zero also forces outputs
  int permet_affichage;                     // own print level; 0: the global level applies
  EnumTypeCalcul typeCalcul;                // calculation type of this instance
  bool avec_typeDeCalcul;                   // the calculation itself is carried out
  Tableau<double> paraTypeCalcul;           // numeric parameters of the concrete algorithm
  const std::list<EnumSousTypeCalcul>* soustypeDeCalcul;  // sub-types; not owned (ParaGlob's)
  const std::list<bool>* avec_soustypeDeCalcul;           // their activity flags; not owned
  AlgoriCombine* ptalgocombi;               // chaining algorithm owning this one; not owned, may be null

  // Control parameters
  ParaAlgoControle pa;                      // every control parameter; active set of ParaGlob

  // Increment counters, restart and output bookkeeping
  int icharge;                              // current load increment
  UtilLecture* entreePrinc;                 // command-file reader; not owned
  std::streampos debut_increment;           // restart-file position after the increment read
  double tempsDerniereSauvegarde;           // time of the last restart record
  List_io<Entier_et_Double> list_incre_temps_sauvegarder;  // (increment, time) saved, newest first
  List_io<Entier_et_Double> list_incre_temps_calculer;     // (increment, time) converged, newest first
  double tempsDerniereSortieFilCalcul;      // time of the last output during the calculation

  // External data flows
  Tableau<ListDeuxString> noms_fichier;     // per flow, the (file, mesh) pairs
  Tableau<int> typeFlotExterne;             // per flow, its type number

  // Output managers (owned by value)
  Visualisation visualise;                  // VRML
  Visualisation_maple visualise_maple;      // maple
  Visualisation_geomview visualise_geomview;  // geomview
  Visualisation_Gid visualise_Gid;          // GiD
  Visualisation_Gmsh visualise_Gmsh;        // Gmsh

  // Energies and powers of the increment
  double E_cin_0;                           // kinetic energy of reference of the balances
  double E_cin_t, E_cin_tdt;                // kinetic energy at t, t+dt
  double E_int_t, E_int_tdt;                // internal energy at t, t+dt
  double E_ext_t, E_ext_tdt;                // work of the external forces at t, t+dt
  double E_bilan;                           // energy balance of the increment
  double q_mov_t, q_mov_tdt;                // momentum at t, t+dt
  double P_acc_tdt, P_int_tdt, P_ext_tdt, bilan_P_tdt;  // powers and balance at t+dt
  double P_acc_t, P_int_t, P_ext_t, bilan_P_t;          // the same at t
  double E_visco_numerique_t, E_visco_numerique_tdt;    // numerical-viscosity energy at t, t+dt
  double E_bulk, P_bulk;                    // bulk-viscosity energy and power
  EnergieMeca energTotal;                   // elastic, plastic, viscous over every point
  double energHourglass;                    // hourglass stabilisation energy
  EnergieMeca energFrottement;              // contact friction energies
  double energPenalisation;                 // contact penalisation energy
  double energStabiliMembBiel;              // membrane and bar stabilisation energy
  double volume_total_matiere;              // total volume of matter
  Tableau<Coordonnee> vol_total2D_avec_plan_ref;  // per mesh, volumes to the planes yz, xz, xy

  // Global vectors (sized by the concrete algorithm)
  Vecteur F_int_t, F_ext_t, F_int_tdt, F_ext_tdt;  // internal and external forces at t, t+dt
  Vecteur F_tot_tdt;                        // F_int_tdt + F_ext_tdt, when published at nodes
  Vecteur residu_global;                    // residual of the last iteration
  Vecteur X_t, X_tdt;                       // positions at t, t+dt
  Vecteur delta_X;                          // X_tdt - X_t
  Vecteur var_delta_X;                      // change of delta_X in the last iteration
  Vecteur vitesse_t, vitesse_tdt;           // velocities at t, t+dt
  Vecteur acceleration_t, acceleration_tdt; // accelerations at t, t+dt
  double delta_t_precedent;                 // previous time step, or -1
  Vecteur vecteur_travail_energie;          // work vector of energies and kinetic damping
  Vecteur vec_travail_XV;                   // work vector of the step control on X and V
  Vecteur* masse_diagonale;                 // lumped masses; owned, null until assembled
  Assemblage* assemblage_principal;         // assembler of the positions; not owned

  // Published quantities
  std::map<std::string, const double*> listeGrandeurs;  // name -> member address (never copied)
  List_io<TypeQuelconque> liste_vecteurs_globaux;       // global vectors that can go to the nodes

  // Convergence and step control
  int deja_lue_entete_parametre;            // header of the parameter block already read
  int phase_de_convergence;                 // phase code of the last equilibrium
  int nombre_de_bonnes_convergences;        // successive quick convergences
  int nombre_de_mauvaises_convergences;     // successive slow or failed convergences
  int a_converge;                           // equilibrium test passed at this iteration
  int a_converge_iterMoins1;                // and at the previous one
  Tableau<double> max_var_residu;           // sliding history of residual norms
  int nb_cycle_residu_croissant;            // iterations whose residual did not fall
  Fonction_nD* fct_nD_norme;                // function defining the norm; not owned, may be null
  std::string nom_fct_nD_modulation_precision;  // name of the precision modulation function
  Fonction_nD* fct_nD_modulation_precision; // that function; not owned, may be null

  // Matrix storage
  Tableau<ParaStockage> tab_para_stockage;  // per assembly case, last band widths

  // Stress recovery and error estimation (owned, created on demand)
  Nb_assemb* nbAssembSigma;                 // case of every stress component; owned
  Assemblage* assSigma;                     // its assembler; owned
  Nb_assemb* nbAssembSigma1;                // case of the first stress component; owned
  Assemblage* assSigma1;                    // its assembler; owned
  Nb_assemb* nbAssembErreur;                // case of the error dofs; owned
  Assemblage* assErreur;                    // its assembler; owned
  Mat_abstraite* mat_glob_sigma;            // recovery matrix; owned
  Tableau<Vecteur>* vglob_sigma;            // one right-hand side per component; owned
  Vecteur* vglobal_sigma;                   // every component in one vector; owned
  int nbddl_sigma;                          // active stress dofs
  int nbnoeud_sigma;                        // nodes carrying them
  int nbddl_erreur;                         // active error dofs
  bool avec_remont_sigma;                   // stress recovery prepared for output
  bool avec_remont_eps;                     // strain recovery prepared for output
  bool avec_erreur;                         // error estimation prepared for output

  // Kinetic damping, global form
  bool amortissement_cinetique;             // kinetic damping requested
  int max_nb_decroit_pourRelaxDyn;          // decreases after a peak that trigger a relaxation
  int inter_nb_entre_relax;                 // minimum calls between two relaxations
  std::string nom_fct_nD_inter_nb_entre_relax;  // name of the function replacing it
  Fonction_nD* fct_nD_inter_nb_entre_relax; // that function; not owned, may be null
  int taille_moyenne_glissante;             // size of the sliding window (1: none)
  Vecteur vect_moyenne_glissante;           // the window of kinetic energies
  int indice_moyenne_glissante;             // next slot to overwrite
  int nb_val_moyenne_glissante;             // slots filled
  double moyenne_glissante;                 // sliding mean now
  double moy_gliss_t;                       // sliding mean at the previous call
  double test_fraction_energie;             // decrease counted below this fraction of the peak
  int compteur_decroit_pourRelaxDyn;        // successive decreases; -2 frozen
  int compteur_entre_relax;                 // calls since the last relaxation
  double coef_arret_pourRelaxDyn;           // freeze below this fraction of the largest peak
  double coef_redemarrage_pourRelaxDyn;     // restart above this fraction of the largest peak
  double pic_E_cin_relax;                   // peak at the last relaxation
  double pic_E_cint_t;                      // running peak
  double max_pic_E_cin;                     // largest peak seen
  double max_deltaX_pourRelaxDyn;           // bound of the displacement end criterion
  int nb_max_dX_OK_pourRelaxDyn;            // times the bound must be met
  int compteur_dX_ok;                       // times it was met
  int nb_deb_testfin_pourRelaxDyn;          // calls before the end criterion applies
  int compteur_test_fin;                    // calls counted for it
  int nb_deb_test_amort_cinetique;          // global damping tested beyond this number
  int nb_relaxations;                       // relaxations performed

  // Kinetic damping, node by node
  int amortissement_cinetique_au_noeud;     // node-by-node damping requested
  int nb_deb_test_amort_cinetique_noe;      // beyond this number it replaces the global one
  int max_nb_decroit_pourRelaxDyn_noe;      // as the global parameter, per node
  double coef_arret_pourRelaxDyn_noe;       // as the global parameter, per node
  double coef_redemarrage_pourRelaxDyn_noe; // as the global parameter, per node
  Vecteur eN_cin_tdt, eN_cin_t;             // kinetic energy of each node now and before
  Tableau<int> compteur_decroit_noe;        // per-node decreases
  Vecteur pic_eN_cin_relax;                 // per-node peak at the last relaxation
  Vecteur pic_eN_cint_t;                    // per-node running peak
  Vecteur max_pic_eN_cin;                   // per-node largest peak
  int nb_relax_noeud;                       // node relaxations performed

  // Numerical viscosity and static stop
  int type_calcul_visqu_critique;           // kind of critical damping (0 none, 1 to 3)
  int opt_cal_C_critique;                   // option of the critical damping (-1 to 2)
  double f_;                                // fraction of the critical damping applied
  double ampli_visco;                       // amplification of the viscosity
  Vecteur F_int_visco, F_ext_visco;         // work copies of the forces of the viscous terms
  Vecteur* vglob_stat;                      // static residual; owned, null unless needed
  int arret_a_equilibre_statique;           // 0 no stop; 1 or 2 stop at static equilibrium

  // CPU time
  Temps_CPU_KVpp tempsInitialisation;       // tps_InitAlgo
  Temps_CPU_KVpp tempsMiseAjourAlgo;        // tps_MiseAJourAlgo
  Temps_CPU_KVpp tempsCalEquilibre;         // tps_CalEquilibre
  Temps_CPU_KVpp tempsRaidSmEner;           // tps_MatSmLoc
  Temps_CPU_KVpp tempsSecondMembreEnerg;    // tps_SmLoc
  Temps_CPU_KVpp tempsResolSystemLineaire;  // tps_ResSystLineaire
  Temps_CPU_KVpp tempsSauvegarde;           // tps_Sauvegarde
  Temps_CPU_KVpp tempsSortieFilCalcul;      // tps_SortieFilCalcul
  Temps_CPU_KVpp tempsRaidSmEnerContact;    // tps_contactMatSmLoc
  Temps_CPU_KVpp tempsSecondMembreEnergContact;  // tps_contactSmLoc
  Temps_CPU_KVpp temps_CL;                  // tps_CL
  Temps_CPU_KVpp temps_CLL;                 // tps_CLL
  Temps_CPU_KVpp temps_lois_comportement;   // tps_lois_comp
  Temps_CPU_KVpp temps_metrique_K_SM;       // tps_metrique_KSM
  Temps_CPU_KVpp temps_chargement;          // tps_chargement
  Temps_CPU_KVpp temps_rech_contact;        // tps_rech_contact
  Temps_CPU_KVpp tempsCalMasse;             // tempsCalMasse
  Temps_CPU_KVpp tempsCalViscoNum;          // tempsCalViscoNum
  Tableau<Coordonnee3> lesTempsCpu;         // the 18 times as (user, system, real)

  // ---- parametres et enregistrements de reprise
 public:
  // Commented template of the common parameters for the command-file builder (console
  // dialogue; written into the command file being built).
  void Info_com_parametres(UtilLecture& entreePrinc);
  // Template of the control parameters (forwarded to pa).
  void Info_commande_ParaAlgoControle(UtilLecture& entreePrinc);
  // Reads the section of external data flows when the current record holds "flotExterne".
  void DefFlotExterne(UtilLecture* entreePrinc);
  // Records one flow of the given type from the rest of the current record.
  void LectureUnTypeExterne(UtilLecture* entreePrinc, const int type);
  // At least one flow was recorded.
  bool ExisteDonneesExternes() const { return typeFlotExterne.Taille() != 0; }
  // Number of recorded flows.
  int NbTypeFlotExt() const { return typeFlotExterne.Taille(); }
  // Pairs (file, mesh) of flow i, 1-based; valid until the next flow is recorded.
  const ListDeuxString& Noms_fichier(int i) const { return noms_fichier(i); }
  // Type of flow i (1 stresses at the integration points, 2 displacements at the nodes).
  int TypeDonneesExternes(int i) const { return typeFlotExterne(i); }
  // Stops the run when the convergence norm does not suit the calculation type.
  void Coherence_Algo_typeConvergence();
  // (increment, time) of every record written or read, the newest first.
  const List_io<Entier_et_Double>& List_incre_temps_sauvegarder() const { return list_incre_temps_sauvegarder; }

 private:
  // Points the first-mesh volume names of listeGrandeurs at entry 1 of
  // vol_total2D_avec_plan_ref (when the volumes are asked for).
  void Pointe_volumes_premier_maillage();

  // ---- parametres et enregistrements de reprise
  // True when a recovery-only sub-type is asked (a name holding "remonte" but not "avec").
  bool AvecSousTypeRemonteeSeule() const;
  // Energies and powers of the algorithm's restart block, written and read back (the
  // reader starts after the label "energies:_cin=").
  void Ecriture_energies_base_info(std::ostream& sort) const;
  void Lecture_energies_base_info(std::istream& ent);
  // Frame of the concrete algorithm's parameters in the restart block; lu: the word read
  // where the frame must open; nom_type_lu: the type name when already read (else empty).
  void Lecture_parametres_specifiques_base_info(std::istream& ent, int cas, const std::string& lu,
                                                const std::string& nom_type_lu = std::string());
};

#endif
