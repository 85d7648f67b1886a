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

#include <algorithm>
#include <iosfwd>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "algorithms/DeuxString.h"
#include "algorithms/ParaStockage.h"
#include "algorithms/SuiviEchecs.h"
#include "containers/Basiques.h"
#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "control/ParaAlgoControle.h"
#include "points/EnergieMeca.h"
#include "enums/EnumSousTypeCalcul.h"
#include "enums/EnumTypeCalcul.h"
#include "enums/Enum_IO_XML.h"
#include "frame/Temps_CPU_KVpp.h"
#include "geometry/Coordonnee.h"
#include "geometry/Coordonnee3.h"
#include "geometry/ErrInverseSinguliere.h"
#include "geometry/Vecteur.h"
#include "output/Gid/Visualisation_Gid.h"
#include "output/gmsh/Visualisation_Gmsh.h"
#include "output/OrdreVisu.h"
#include "output/geomview/Visualisation_geomview.h"
#include "output/maple/Visualisation_maple.h"
#include "output/vrml/Visualisation.h"
#include "quantities/TypeQuelconque.h"

class AlgoriCombine;
class Assemblage;
class Charge;
class DiversStockage;
class ElContact;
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
class Noeud;
class ParaGlob;
class Resultats;
class UtilLecture;
class VariablesExporter;

class EquilibreEpaisseurs;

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
  // One algorithm of every class this build has, in the order of the XML schema (owned by
  // the caller).
  static Tableau<Algori*> New_tous_les_Algo(const bool avec_typeDeCalcul,
                                            const std::list<EnumSousTypeCalcul>& soustypeDeCalcul,
                                            const std::list<bool>& avec_soustypeDeCalcul,
                                            UtilLecture& entreePrinc);
  // The calculation types this build runs, in the order of the enumeration.
  static std::list<EnumTypeCalcul> Types_disponibles();
  // The algorithms drive mechanical elements only: a calculation other than the information
  // and mesh-utility ones, on meshes holding a thermal element, stops through
  // Arret_non_mecanique. Called before anything else of the calculation.
  void Verif_types_de_problemes(const LesMaillages& lesMail) const;
  // The stop of a calculation on meshes it cannot drive: message, then Sortie(1).
  [[noreturn]] static void Arret_non_mecanique();
  // The keywords that open the blocks of a .CVisu file the output managers read.
  std::list<std::string> Mots_cles_CVisu() const;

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
  // Whether no increment was computed since the restart record was read.
  virtual bool Sans_increment_depuis_reprise() const { return sans_increment_depuis_reprise; }
  // Before the end-of-run files of a restart that computes no increment (nothing otherwise):
  // the points evaluated, the nodes' quantities and the reaction torsors of the record put back.
  void Etat_de_fin_sans_increment(LesMaillages* lesMail, LesCondLim* lesCondLim);
  // Current load increment.
  int Num_increment() const { return icharge; }
  void Affectation_icharge(int icharg) { icharge = icharg; }
  // The step control's state: the step in force, the counts of good and bad convergences
  // and the phase of the last one; kept before a pass of combiner that may not be
  // validated, and put back when it is not (such a pass leaves nothing behind).
  struct Etat_pilotage
  {
    double pas = 0.;
    int bonnes = 0, mauvaises = 0, phase = 0;
  };
  Etat_pilotage Pilotage_courant() const
  {
    return {pa.Deltat(), nombre_de_bonnes_convergences, nombre_de_mauvaises_convergences, phase_de_convergence};
  }
  void Restaure_pilotage(const Etat_pilotage& e)
  {
    pa.Modif_Deltat_interne(e.pas);
    nombre_de_bonnes_convergences = e.bonnes;
    nombre_de_mauvaises_convergences = e.mauvaises;
    phase_de_convergence = e.phase;
  }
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
  // A part of a combination without a critical viscosity of its own takes that of the
  // combination (type, option, f_ and amplification).
  void Herite_viscosite_critique(const Algori& combinaison);
  // The chaining algorithm that owns this one (not owned).
  void Change_ptalgocombi(AlgoriCombine* ptal) { ptalgocombi = ptal; }
  // A sub-algorithm of a combined calculation that takes over from another of its kind
  // continues from the other's states of the step before (Etats_pas_precedent) and from its
  // change of the step before (Variation_increment_precedent), node by node: the two number
  // their unknowns each in its own assembly.
  void Reprend_etats_pas_precedent(Algori& source, const LesMaillages& lesMail);
  // Taking over from another of another kind: of its states of the step before, those whose
  // meaning is the same for every scheme ("gamma_tmoinsdt": the accelerations of t - dt, of
  // the positions of the step before; see Etat_commun), taken node by node; the taker is
  // told the names taken (Etats_communs_repris).
  void Reprend_etats_communs(Algori& source, const LesMaillages& lesMail);
  // Those states: "gamma_tmoinsdt", and "gamma_t", the accelerations that balance the state
  // at t, M a = R(t), from a scheme whose own are not those (HHT's balance its weighted
  // residual).
  static bool Etat_commun(const std::string& nom);
  // Taking the increments over from another sub-algorithm of a combined calculation: the
  // energies of t (those of the whole run), the forces at t and the reference kinetic energy
  // of its balance.
  void Reprend_energies(const Algori& source, const LesMaillages& lesMail);
  // The force scale of the converged iterations is the whole run's: a sub-algorithm of a
  // combined calculation keeps the largest of the source's and its own (a body lifted off
  // after a static part, its reactions and residual round-off, is judged against the forces
  // it carried).
  void Reprend_echelle_forces(const Algori& source)
  {
    echelle_forces_convergees = std::max(echelle_forces_convergees, source.echelle_forces_convergees);
  }
  // That scale, and its value given back: the converged iterations of a pass of a combined
  // calculation that is not validated reached no kept state, and leave the scale as it was.
  double Echelle_forces_convergees() const { return echelle_forces_convergees; }
  void Remet_echelle_forces(double echelle) { echelle_forces_convergees = echelle; }
  // The largest w2 of the contact's penalty springs that lowered an explicit critical step
  // so far (0: none). The contact elements are common to every scheme: a scheme taking over
  // from another (combiner or restart) keeps the larger, its step lowered from its first.
  double W2_contact() const { return w2_contact; }
  void Change_W2_contact(double w2) { w2_contact = w2; }
  void Reprend_w2_contact(const Algori& source) { w2_contact = std::max(w2_contact, source.w2_contact); }
  // The record carries it in the common part, or in the algorithm's own block (Tchamwa's, as
  // it always did); a record of another type is read for it in either place.
  virtual bool W2_contact_dans_son_bloc() const { return false; }
  // For a scheme whose balance of t stands at an earlier state than that of t (its step's
  // forces are those of its start): the change of positions from that state to the state
  // at t, in the numbering of its forces; false when its energies of t are those of t.
  virtual bool Ecart_energies_etat_t(Vecteur& /*ecart*/) const { return false; }
  // The change e from this scheme's velocities of t to those of the second-order step that
  // reaches the positions its next step reaches: that step is x + dt (v + e + dt a / 2).
  // Its own velocities lag or lead those by e (Tchamwa's by (phi - 1/2) dt a, Zhai's by the
  // weight of the accelerations of t - dt); false when they are those (central differences),
  // in the numbering of its accelerations.
  virtual bool Ecart_vitesse_etat_t(Vecteur& /*ecart*/) const { return false; }
  // Whether the velocities of t are those of a two-step scheme that gives no such change
  // (Chung-Lee's): a two-step taker goes on from them with their accelerations of t - dt.
  virtual bool Vitesses_a_deux_pas() const { return false; }
  // Whether the state at t taken over (the part before, or the record read) is of such a
  // scheme.
  bool Etat_d_un_autre_a_deux_pas() const { return etat_a_deux_pas; }
  // Whether the state at t taken over has accelerations that the next pass solves again
  // first (see accelerations_a_equilibrer).
  bool Accelerations_a_equilibrer() const { return accelerations_a_equilibrer; }
  // Whether the next step starts from the balanced accelerations of t the scheme taken over
  // from handed over (HHT's), in place of the nodes' (see depart_accelerations_equilibre).
  bool Part_des_accelerations_equilibrees() const { return depart_accelerations_equilibre; }
  // For such a scheme, whose accelerations at t another one solves again: its own kept
  // before that pass, then given back at the nodes (remettre: the pass was not validated,
  // this scheme goes on from its state) or dropped. Nothing here.
  virtual void Garde_accelerations_de_t(LesMaillages*) {}
  virtual void Rend_accelerations_de_t(LesMaillages*, bool /*remettre*/) {}
  // A sub-algorithm of a combined calculation that computes a pass after one of another
  // type validated the last increment, having made passes of its own before: the state at t
  // is that of the other scheme.
  virtual void Prend_la_suite_d_un_autre_calcul() {}
  // A sub-algorithm of a combined calculation that computes a pass after another
  // sub-algorithm, of its type or not, validated the last increment: the contact elements at
  // t are those of that one's step, to be followed rather than searched again from nothing.
  virtual void Prend_les_contacts_d_une_autre_partie() {}
  // Whether the calculation sets the positions at the start of its iterations (XI_ITER_0)
  // at each increment; one that does not holds them at zero.
  virtual bool Tient_positions_debut_iterations() const { return true; }
  // The positions at the start of the iterations set to zero at every node that holds them.
  static void Xi_iter_0_a_zero(LesMaillages* lesMail);
  // Notes the DELTAt in force as the step of the command file that the records carry.
  void Note_pas_donne() { pas_donne = pa.Deltat(); }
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

  // ---- step and iteration control, line search, kinetic damping
  // Chooses the step before an increment from the phase of the previous one and the
  // convergence counts, then advances the load; arret: the step can no longer be reduced
  // (or no piloting after a failure). True when the step changed or the load advanced.
  bool Pilotage_du_temps(Charge* charge, bool& arret);
  // Classifies the increment after the Newton loop (counts, phase, failure banner); true
  // when it converged. An unknown phase stops the run unless the user left the loop.
  bool Pilotage_fin_iteration_implicite(int compteur);
  // Round-off level of a norm relative to the forces of the step, at the current positions
  // and step displacement (negative: no displacement to judge by).
  double Plancher_arrondi_norme() const;
  // End test of the relaxation schemes from the kinetic damping's answer relax_vit_acce
  // (-1, 0 or 1) and the residual criterion; type_compteur 0 counts increments. Returns arret.
  bool Pilotage_fin_relaxation_et_ou_residu(int const& relax_vit_acce, int const& type_compteur, int const& compteur,
                                            bool const& critere_residu, bool& arret);
  // Relaxes and limits the Newton correction delta_ddl in place (max_delta_ddl: its largest
  // component, updated when limited); sets the precision flag of the meshes (when given).
  void Pilotage_chaque_iteration(Vecteur* delta_ddl, double& max_delta_ddl, int const& compteur, LesMaillages* lesMail);
  // True when a new increment may start from the previous change (at most two bad increments).
  bool Pilotage_init_Xtdt();
  // Limits the position and velocity changes of a dynamic step (X_tdt, vitesse_tdt in place).
  void Pilotage_maxi_X_V(Vecteur const& X_t, Vecteur& X_tdt, Vecteur const& vitesse_t, Vecteur& vitesse_tdt);
  // Saved increment at or before the increment converged nb_incr_en_arriere increments
  // before the last one; false when there is none.
  bool Controle_retour_sur_un_increment_enregistre(int nb_incr_en_arriere, int& incr_trouve);
  // Converged increments kept to go back on: more than the return after a failure needs.
  static constexpr int kNbIncrementsConvergesRetenus = 8;
  // Lists increment incr converged at time temps; once the list is full, the oldest entry
  // is reused (no allocation).
  void Retiens_increment_converge(int incr, double temps);
  // Commits the algorithm's own values at t+dt into those at t (energies, powers, forces).
  void TdtversT();
  // delta_X = X_tdt - X_t and its change since the last call; the largest components are
  // returned and published (maxdeltax, maxvardeltax).
  void Cal_Transfert_delta_et_var_X(double& max_delta_X, double& max_var_delta_X);
  // After a converged increment: its change per unit of time kept in
  // Variation_increment_precedent for the start of the next (INIT_INCRE_AVEC_PAS_PREC), with
  // delta_X and the largest components as Cal_Transfert_delta_et_var_X gives them.
  void Retient_variation_increment(LesMaillages* lesMail, const Nb_assemb& cas, double& max_delta_X,
                                   double& max_var_delta_X);
  // Warns when the integration points carry too few quantities for nbddl unknowns.
  void VerifSingulariteRaideurMeca(int nbddl, LesMaillages const& lesMail) const;
  // Offers the display of the system at global print level 10 or more.
  void Affiche_RaidSM(Vecteur const& sm, Mat_abstraite const& raid) const;

  // A point of a line search: the unknowns of the start of the correction moved along the
  // direction, and the residual there. Failures stop the run inside the point.
  class Point_line_search
  {
   public:
    virtual ~Point_line_search() = default;
    // Adds the full correction sol to the current unknowns; residual there.
    virtual void Premier(const Vecteur& sol, Vecteur& residu) = 0;
    // Unknowns at the start of the correction + alpha * direction; residual there when
    // residu is given.
    virtual void Essai(double alpha, const Vecteur& direction, Vecteur* residu) = 0;
  };
  // The search along sol of the line searches (arguments as Line_search1; residu: work
  // vector of the residual). True when a scaled correction was accepted (sol scaled,
  // res_prec the residual there); otherwise the point is left at the full correction.
  bool Line_search_direction(Point_line_search& point, Vecteur& direction, double& puis_prec, Vecteur& res_prec,
                             Vecteur& sol, int compteur, Vecteur& residu);
  // Line search on the meshes: scales the Newton correction *sol when the residual at the
  // full correction is far from orthogonal to it; the nodes hold the chosen positions on
  // return. direction: the previous direction on entry, this correction on return;
  // puis_prec: power of the last accepted search (0 at the start of an increment);
  // res_prec: residual before the solve, replaced by the residual at the accepted point;
  // sauve_dep, vglobex, v_travail, vglobal, vglobin: work vectors. Stops the run when the
  // loads or the internal forces cannot be computed.
  bool Line_search1(Vecteur& direction, double& puis_prec, Vecteur& res_prec, LesMaillages* lesMail, Vecteur* sol,
                    int& compteur, Vecteur& sauve_dep, Charge* charge, Vecteur& vglobex, Assemblage& assemb,
                    Vecteur& v_travail, LesCondLim* lesCondLim, Vecteur& vglobal, LesReferences* lesRef,
                    Vecteur& vglobin, Nb_assemb const& nb_casAssemb, int cas_combi_ddl, LesCourbes1D* lesCourbes1D,
                    LesFonctions_nD* lesFonctionsnD);
  // The same, its messages naming Line_search2.
  bool Line_search2(Vecteur& direction, double& puis_prec, Vecteur& res_prec, LesMaillages* lesMail, Vecteur* sol,
                    int& compteur, Vecteur& sauve_dep, Charge* charge, Vecteur& vglobex, Assemblage& assemb,
                    Vecteur& v_travail, LesCondLim* lesCondLim, Vecteur& vglobal, LesReferences* lesRef,
                    Vecteur& vglobin, Nb_assemb const& nb_casAssemb, int cas_combi_ddl, LesCourbes1D* lesCourbes1D,
                    LesFonctions_nD* lesFonctionsnD);
  // Resets the state of the global kinetic damping (start or restart of a dynamic scheme).
  void InitialiseAmortissementCinetique();
  // Kinetic damping of a step: V zeroed when the kinetic energy has passed its peak.
  // 1 relaxation done, -1 displacement criterion met, 0 otherwise. The positions X are not read.
  int AmortissementCinetique(Vecteur const& delta_X, double const& coef_masse, Vecteur const& X,
                             Mat_abstraite const& M, int icharge, Vecteur& V);
  // The same node by node (diagonal of M only); 1 when at least one node was relaxed.
  int AmortissementCinetique_individuel_aux_noeuds(Vecteur const& delta_X, double const& coef_masse,
                                                   Vecteur const& X, Mat_abstraite const& M, int icharge, Vecteur& V);
  // The line search on the meshes' point (defined with Line_search1).
  class Point_maillages;

 protected:
  // The state at t was taken over from a scheme whose accelerations of t are not in balance
  // with it (its step's forces are those of its start: Chung-Lee), in a combined calculation
  // or from its record (the one that carries "ecart_energies"): a scheme of another kind that
  // goes on from its accelerations of t solves them again first, from the forces of the
  // state at t, contact forces included. Reset by the taker that solves them.
  bool accelerations_a_equilibrer = false;
  // The largest position change of the step (" delta_X_max= " d) written at this place of a
  // step record, or -1 where an older record has none (the stream is then left as it was).
  static double Lit_delta_X_max(std::istream& ent);
  // Driver of the incremental calculations (static implicit, implicit dynamics, combined):
  // the calculation alone, or with the interactive commands (ActionInteractiveAlgo) and the
  // sub-types asked after it.
  void Execution_increments(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                            VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                            LesContacts*, Resultats*);
  // A scheme that holds the step in its own coefficients takes the step in force again, as
  // after a restart (a further part of the command file may have changed it; nouveau_deltat:
  // it gave a DELTAt).
  virtual void Prise_du_pas_en_vigueur(LesMaillages*, bool /*nouveau_deltat*/) {}
  // Asks the next interactive command of the calculation; false ends the commands (here at
  // once: a calculation without interactive commands).
  virtual bool ActionInteractiveAlgo() { return false; }
  // The sub-types asked after the calculation (stress and error recovery, meshes written
  // at temps, TEMPS_0 or TEMPS_tdt), in their order.
  void Passe_sous_types(Enum_dure temps, LesMaillages*, LesReferences*, DiversStockage*, Charge*, LesCondLim*,
                        LesContacts*, Resultats*);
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
  // (increment, time) converged, newest first: the last kNbIncrementsConvergesRetenus only
  List_io<Entier_et_Double> list_incre_temps_calculer;
  double tempsDerniereSortieFilCalcul;      // time of the last output during the calculation
  bool formats_fil_ouverts = false;         // the files of the output during the calculation are open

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
  double E_contact_t = 0., E_contact_tdt = 0.;  // work of the contact forces, when booked apart
  // with a friction law: the sticking springs' energy (held in energPenalisation), what the
  // friction took over the step at the last assembly, and since the start
  bool contact_avec_frottement = false;
  double energPenalisationTangentielle = 0., dissipationFrottementPas = 0.;
  double E_frottement_t = 0., E_frottement_tdt = 0.;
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
  Vecteur F_int_tdt_prec, F_ext_tdt_prec;   // internal and external forces of the previous iteration
  Vecteur residu_global;                    // residual of the last iteration
  Vecteur X_t, X_tdt;                       // positions at t, t+dt
  Vecteur delta_X;                          // X_tdt - X_t
  Vecteur var_delta_X;                      // change of delta_X in the last iteration
  Vecteur vitesse_t, vitesse_tdt;           // velocities at t, t+dt
  Vecteur acceleration_t, acceleration_tdt; // accelerations at t, t+dt
  double delta_t_precedent;                 // previous time step, or -1
  // the increment whose change Variation_increment_precedent holds, when this algorithm
  // validated it and its end is still the state at t (a combination calls CalEquilibre once
  // an increment), else -1
  int icharge_variation = -1;
  Vecteur vecteur_travail_energie;          // work vector of energies and kinetic damping
  Vecteur vec_travail_XV;                   // work vector of the step control on X and V
  Vecteur* masse_diagonale;                 // lumped masses; owned, null until assembled
  Assemblage* assemblage_principal;         // assembler of the positions; not owned
  // the nodal thicknesses set apart from the unknowns (dynamics): built at first use,
  // never copied
  std::unique_ptr<EquilibreEpaisseurs> equilibre_epaisseurs;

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
  // the norms judged by Convergence at the iterations compteur_norme - 1 and compteur_norme
  // of the increment (-1: none yet), and the precision it judged them against
  double norme_avant_derniere = -1., norme_derniere = -1., precision_derniere = 0.;
  // the force the last norm was relative to (its residual over it; 1 for an absolute norm)
  double echelle_norme_derniere = 0.;
  // the largest diagonal term of the contact's stiffness assembled at the last iteration:
  // the penalty's springs, through which a round-off of the positions reaches the residual
  double raideur_contact_maxi = 0.;
  int compteur_norme = -1;
  int nb_cycle_residu_croissant;            // iterations whose residual did not fall
  // largest force (reaction, external or internal) of the converged iterations so far: the
  // force scale of the run, against which the norm Residu/Reaction judges vanishing
  // reactions (in the records, so that a restarted run judges as the uninterrupted one)
  double echelle_forces_convergees = 0.;
  double w2_contact = 0.;
  // largest force of the first iteration of the current try of the increment: the forces
  // the increment has to balance, which stay a scale when the reactions vanish with the
  // residual (a body held only against its rigid motions, heated)
  double echelle_forces_debut_essai = 0.;
  // the momentum that the step of an implicit dynamics carries, M v / dt (0 in statics): the
  // scale of the residual of a body in free motion, where nor reactions nor loads nor
  // internal forces are more than round-off
  double echelle_inertie = 0.;
  // the forces a round-off of the positions makes through the tangent, eps |X| max K(i,i)
  // (0 in statics): the residual of a slow free motion, where even M v / dt is round-off,
  // stands at this level whatever the iterations do
  double arrondi_forces = 0.;
  Fonction_nD* fct_nD_norme;                // function defining the norm; not owned, may be null
  std::string nom_fct_nD_modulation_precision;  // name of the precision modulation function
  std::string lieu_fct_nD_modulation_precision;  // file and line of its record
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
  std::string lieu_fct_nD_inter_nb_entre_relax;  // file and line of its record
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
  double coef_arret_pourRelaxDyn;           // freeze below this fraction of the largest peak (0: never)
  double coef_redemarrage_pourRelaxDyn;     // restart above this fraction of the largest peak
  double pic_E_cin_relax;                   // peak at the last relaxation
  double pic_E_cint_t;                      // running peak
  double max_pic_E_cin;                     // largest peak seen
  double max_deltaX_pourRelaxDyn;           // bound of the displacement end criterion
  bool max_deltaX_pourRelaxDyn_lu;          // that bound was given by the command file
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

  // ---- convergence test, increment reports and energy balances
 public:
  // Judges the equilibrium of iteration compteur (0 at the first pass of an increment):
  // publishes the force maxima and the norm, keeps the window of residual maxima, and
  // sets arret (with the phase -2, -3, -4 or -11) when the iterations must stop.
  // max_var_ddl: largest component of the last correction; residu: residual after the
  // boundary conditions. Returns the verdict, also left in a_converge.
  bool Convergence(bool affiche, double max_var_ddl, Vecteur& residu, double maxPuissExt, double maxPuissInt,
                   double maxReaction, int compteur, bool& arret);
  // Report of the largest correction (maxDeltaDdl at position inSol of case cas) and of the
  // other kinds of that node with the same rank in their family; publishes maxvarddl.
  void InfoIncrementDdl(LesMaillages* lesMail, int inSol, double maxDeltaDdl, const Nb_assemb& cas);
  // Report of the largest reaction (maxReac at position inReac of case cas), headed by the
  // iteration number, which is printed at every print level.
  void InfoIncrementReac(LesMaillages* lesMail, int compteur, int inReac, double maxReac, const Nb_assemb& cas);
  // The same without the iteration number.
  void InfoIncrementReac(LesMaillages* lesMail, int inReac, double maxReac, const Nb_assemb& cas);
  // Dynamic energy and power balance of increment icharge: products with M are divided
  // by coef_masse; V velocities, delta_X change of position, gamma accelerations, F_visco
  // numerical damping forces; premier_pas: first step (or after going back). With the
  // contact forces at t and t+dt (held in the external ones), their work is not booked as
  // external: the balance takes the penalty energy instead, so that it shows what the
  // contact treatment gives or takes.
  void CalEnergieAffichage(const double& coef_masse, const Vecteur& V, const Mat_abstraite& M, const Vecteur& delta_X,
                           int icharge, bool premier_pas, const Vecteur& gamma, const Vecteur& F_visco,
                           const Vecteur* F_contact_t = nullptr, const Vecteur* F_contact_tdt = nullptr);
  // Static balance, the velocity taken as delta_X over the current time step.
  void CalEnergieAffichage(const Vecteur& delta_X, int icharge, bool premier_pas, const Vecteur& F_visco);
  // ---- global quantities at nodes, CPU report, residual and tangent assembly
 public:
  // Residual and tangent of every element of every mesh added into vglobin and matglob
  // (assembly case of Ass), with the energies, powers and volumes of the pass. False when
  // an element failed: phase_de_convergence then tells why and a_converge is false.
  // residu_seul: the residual alone, the elements' residual bits unchanged; matglob is left
  // as it was.
  bool RaidSmEner(LesMaillages* lesMail, Assemblage& Ass, Vecteur& vglobin, Mat_abstraite& matglob,
                  bool residu_seul = false);
  // Inside a catch of an element pass: the phase of the failure being handled (a negative
  // Jacobian, a law that did not converge, ...: a smaller step may mend it); the error exits
  // go on up. second_membre_seul: a pass of the residual alone.
  static int Phase_echec_element(bool second_membre_seul);
  // The same for the residual alone.
  bool SecondMembreEnerg(LesMaillages* lesMail, Assemblage& Ass, Vecteur& vglobin);
  // When the meshes set their nodal thicknesses apart (LesMaillages::Epaisseurs_condensees),
  // puts them in equilibrium with the positions at t+dt; the two computations above call
  // it first. False (the pass fails, phase_de_convergence set) when it cannot.
  bool Equilibre_epaisseurs(LesMaillages* lesMail, bool second_membre_seul);
  // Residual and tangent of the active contact elements, with the friction and penalty
  // energies; false when a contact element failed (phase and a_converge as above).
  bool RaidSmEnerContact(LesContacts* lesContacts, Assemblage& Ass, Vecteur& vglobin, Mat_abstraite& matglob);
  // The same for the residual alone; aff_iteration asks for the contact extremes.
  bool SecondMembreEnergContact(LesContacts* lesContacts, Assemblage& Ass, Vecteur& vglobin, bool aff_iteration);
  // The reactions of the blocked unknowns of case cas read from residu before the changes
  // of frame, with the contact forces that reach held positions without going through
  // residu (lesContacts may be null); residu is given back as it came.
  void Reactions_avant_changement_repere(Vecteur& residu, LesMaillages* lesMail, LesReferences* lesRef,
                                         LesCondLim* lesCondLim, LesContacts* lesContacts, const Nb_assemb& cas,
                                         int cas_combi);
  // The contact energies of a pass set to zero, then one active contact element's added.
  void Raz_energies_contact();
  void Cumule_energies_contact(const ElContact& c);
  // Runs one pass of an iteration (iteration() returns whether the loop goes on); a tensor
  // or metric met without inverse ends the pass as a failed element does (phase and
  // a_converge as above), and false is returned.
  template <class F> bool Iteration_gardee(F&& iteration);
  // The phase of a pass ended by ErrInverseSinguliere, being handled: recorded, with
  // a_converge false.
  void Echec_inverse_singuliere();
  // Every vector of liste_vecteurs_globaux copied into its typed quantity at the nodes
  // (case of assemblage_principal); an unhandled kind stops the run.
  void Passage_aux_noeuds_grandeurs_globales(LesMaillages* lesMail);
  // The same for one quantity (the case argument is not used).
  void Passage_aux_noeuds_grandeur_globale_particuliere(const TypeQuelconque& tq, LesMaillages* lesMail,
                                                        const Nb_assemb& cas);
  // F_ext_t and F_int_t into FORCE_GENE_EXT_t and FORCE_GENE_INT_t at the nodes.
  void Passage_aux_noeuds_F_int_t_et_F_ext_t(LesMaillages* lesMail);
  // f_int and f_ext (case of assemblage_principal) into the same quantities, for a state
  // written whose forces are not those of the step (see Etat_ecrit_du_pas).
  void Forces_t_aux_noeuds(LesMaillages* lesMail, Vecteur& f_int, Vecteur& f_ext);
  // Counters of the managers copied in, then lesTempsCpu refreshed (microseconds).
  void Temps_CPU_KVpp_to_lesTempsCpu(const LesCondLim& lesCondLim, const Charge& charge,
                                     const LesContacts& lesContacts);
  // Adds counters 1 to 10, 17 and 18 to a table of 18 counters; another size stops.
  void Ajout_Temps_CPU_KVpp_to_lesTempsCpu(Tableau<Temps_CPU_KVpp>& lesTsCpu);

  // ---- global matrices, mass matrices, numerical viscosity
 public:
  // Builds (or reuses) the global matrices of case nb_casAssemb for a system of nbddl
  // unknowns: entry 1 in the kind TYPE_MATRICE, then one substitute per secondary kind.
  // Entries beyond are deleted; an entry rebuilt is deleted first. lescontacts may be
  // null. Band widths of the elements are recorded in tab_para_stockage. Returns a copy
  // of the table (same pointers: the table keeps ownership).
  Tableau<Mat_abstraite*> Choix_matriciel(int nbddl, Tableau<Mat_abstraite*>& tab_matglob, LesMaillages* lesMail,
                                          LesReferences* lesRef, const Nb_assemb& nb_casAssemb,
                                          LesCondLim* lesCondLim, LesContacts* lescontacts);
  // Penalised contact on elements carrying a friction law: the sliding tangent is not
  // symmetric, so a symmetric assembly becomes non-symmetric (storage and solve with it).
  // Called before the matrices are chosen; true when the assembly was changed.
  bool Assemblage_non_symetrique_si_frottement(const LesMaillages* lesMail, const LesContacts* lescontacts);
  // Resizes the band entries (all when niveau_substitution is 0, else that one) after a
  // change of contact (lescontacts may be null) or of numbering (nouvelles_largeur_en_ddl
  // not null: its widths, recorded for the case).
  void Mise_a_jour_Choix_matriciel_contact(Tableau<Mat_abstraite*>& tab_matglob, const Nb_assemb& nb_casAssemb,
                                           LesContacts* lescontacts, int niveau_substitution,
                                           TroisEntiers* nouvelles_largeur_en_ddl);
  // At the start and after a change of the contact set: renumbers with the contact and
  // linear-condition couplings when OPTIMISATION_NUMEROTATION is on, then resizes the
  // storage; true when the storage was updated. renumerote (may be null) tells whether
  // the unknowns of the case took a new order.
  bool Gestion_stockage_et_renumerotation_avec_contact(bool premier_calcul, LesMaillages* lesMail,
                                                       bool& nouvelle_situation_contact, LesCondLim* lesCondLim,
                                                       LesReferences* lesRef, Tableau<Mat_abstraite*>& tab_mato,
                                                       const Nb_assemb& nb_casAssemb, LesContacts* lescontacts,
                                                       int niveau_substitution, bool* renumerote = nullptr);
  // Widths of a renumbering (TroisEntiers of LesMaillages::Renumerotation) raised to hold
  // the couplings that the change of frame of the input linear conditions adds.
  void Largeurs_conditions_renumerotees(TroisEntiers& largeurs, LesMaillages* lesMail, LesReferences* lesRef,
                                        const Nb_assemb& cas, LesCondLim* lesCondLim);
  // The same with the linear conditions only, under OPTIMISATION_POINTEURS_ASSEMBLAGE;
  // true when the unknowns were renumbered and the storage updated.
  bool Gestion_stockage_et_renumerotation_sans_contact(LesContacts* lescontacts, bool premier_calcul,
                                                       LesMaillages* lesMail, bool& nouvelle_situation_CLL,
                                                       LesCondLim* lesCondLim, LesReferences* lesRef,
                                                       Tableau<Mat_abstraite*>& tab_mato,
                                                       const Nb_assemb& nb_casAssemb, int niveau_substitution);
  // The mass matrix to use for case nb_casAssemb (owned by the caller); mat_mass, the
  // current one or null, is reused or deleted.
  Mat_abstraite* Choix_matrice_masse(int nbddl, Mat_abstraite* mat_mass, LesMaillages* lesMail,
                                     LesReferences* lesRef, const Nb_assemb& nb_casAssemb, LesContacts* lescontacts,
                                     LesCondLim* lesCondLim);
  // Assembles the element masses and the point masses into mat_masse; N_ddl is the first
  // unknown of the family carrying the masses (X1).
  void Cal_matrice_masse(LesMaillages* lesMail, Assemblage& Ass, Mat_abstraite& mat_masse,
                         const DiversStockage* divStock, LesReferences* lesRef, const Enum_ddl& N_ddl,
                         LesFonctions_nD* lesFonctionsnD);
  // Adds the point masses of divStock on the diagonal of mat_masse.
  void Ajout_masses_ponctuelles(LesMaillages* lesMail, Assemblage& Ass, Mat_abstraite& mat_masse,
                                const DiversStockage* divStock, LesReferences* lesRef, const Enum_ddl& N_ddl,
                                LesFonctions_nD* lesFonctionsnD);
  // Explicit dynamics with contact by linear conditions (CONTACT_TYPE 1 or 3): widens a band
  // mass, or turns a diagonal one into the TYPE_MATRICE storage. Returns the new matrix
  // when the storage changed (mat_mass is then deleted), else null. With agrandir_seulement
  // a band is only widened, when the contact couplings no longer fit in it.
  Mat_abstraite* Mise_a_jour_type_et_taille_matrice_masse_en_explicite(int nbddl, Mat_abstraite* mat_mass,
                                                                       LesMaillages* lesMail, LesReferences* lesRef,
                                                                       const Nb_assemb& nb_casAssemb,
                                                                       LesContacts* lescontacts,
                                                                       bool agrandir_seulement = false);
  // Numerical damping matrix [C] of the explicit schemes by the mode of
  // AMORTISSEMENT_VISCOSITE_ARTIFICIELLE. mat_C_pt may be null; on the first call it is
  // (re)made a copy of mat_masse. Returns it; the caller owns it.
  Mat_abstraite* Cal_mat_visqueux_num_expli(const Mat_abstraite& mat_masse, Mat_abstraite* mat_C_pt,
                                            const Vecteur& delta_X, bool premier_calcul, const Vecteur& vitesse);
  // Mode 4: [C] = ampli_visco c [M], c the critical damping of the current response.
  void CalculEnContinuMatriceViscositeCritique(const Mat_abstraite& mat_masse, Mat_abstraite& mat_C,
                                               const Vecteur& delta_X, const Vecteur& vitesse);
  // Static form (Rayleigh): viscous forces into forces_vis_num and the tangent scaled.
  void Cal_mat_visqueux_num_stat(Mat_abstraite& mat_tangente, Vecteur& forces_vis_num);
  // ---- common initialisation and update, stress recovery and error estimation
  // Common part of InitAlgorithme and MiseAJourAlgo (after a restart record was read):
  // volume table following the meshes, functions of the parameters looked up and
  // checked, force containers at the nodes, energies taken from the global quantities.
  // Safe to repeat. A function with arguments of its own or not returning one value stops.
  void MiseAJourAlgoMere(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                         VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                         Resultats*);
  // Prepares the recoveries asked by the sub-types; true when at least one was prepared.
  bool InitRemont(LesMaillages*, LesReferences*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*);
  // Runs the prepared recoveries of increment num when a restart save is allowed there;
  // true when any is prepared. Only the recovered dofs are left in service.
  bool CalculRemont(LesMaillages* lesMail, OrdreVisu::EnumTypeIncre type_incre, int num);
  // Set-ups: the assembly cases, smoothing matrix and vectors are made on first need.
  void InitRemontSigma(LesMaillages*, LesReferences*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                       Resultats*);
  void InitErreur(LesMaillages*, LesReferences*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*);
  void InitRemontEps(LesMaillages*, LesReferences*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                     Resultats*);
  // Global least-squares smoothing of the element stresses into the nodal stress dofs
  // (values at t and t+dt).
  void RemontSigma(LesMaillages* lesMail);
  // Element errors against the smoothed stresses, carried to the ERREUR dofs (at t).
  void RemontErreur(LesMaillages* lesMail);
  // Strain recovery is only marked: nothing.
  void RemontEps(LesMaillages* lesMail);
 protected:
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

  // ---- visualisation orders and output driving
 public:
  // Replays the visualisation command file (.CVisu) on the increments of the restart file,
  // every format at once.
  void LectureCommandeVisu(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                           LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*);
  // Writes the current settings of the five output managers into the .CVisu.
  void EcritureCommandeVisu();
  // Output during the calculation for increment num (increment x 1000000 + iteration for
  // the outputs at iterations in debug mode). type_incre is the caller's own variable:
  // PREMIER_INCRE until the first output is set up (then set to INCRE_COURANT),
  // DERNIER_INCRE for the final call, which always writes the ends of the output files.
  void VisuAuFilDuCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                         LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                         OrdreVisu::EnumTypeIncre& type_incre, int num);
  // With the output during the calculation asked, reads and checks the .CVisu before the
  // first increment: a missing file, a file without its start or end keyword, or an order
  // that cannot be read stops the run (Sortie(1)), naming the file, the line and the order.
  void Lecture_CVisu_avant_calcul(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*,
                                  Charge*, LesCondLim*, LesContacts*, Resultats*);
  // Whether increment num is handed to the formats during the calculation (periodic
  // setting, forced output, debug mode).
  bool SortieFilCalculDue(int num, bool dernier) const;
  // Quantity name made safe as a part of a Gmsh result path: '/' and '\\' become '_'; false
  // (nom_sur empty) for an empty name or one holding "..".
  static bool Nom_grandeur_Gmsh_sur(const std::string& nom, std::string& nom_sur);
  // Increments whose output was due and handed to every validated format (counted also
  // when no format is validated), and whether the final call wrote the ends of the files.
  int Nb_sorties_fil_calcul() const { return nb_sorties_fil_calcul; }
  bool Fin_sorties_fil_calcul() const { return fin_sorties_fil_calcul; }

  // ---- user variables bound to global vectors at nodes
  // For each node variable of exporteur (may be null) naming a global vector of the
  // algorithm: the node of its reference receives the components of that vector at its
  // position unknowns of case cas (only when the node carries X1 in service and the
  // quantity). A node without X1 in case cas stops the run.
  void Passage_de_grandeurs_globales_vers_noeuds_pour_variables_globales(LesMaillages* lesMail,
                                                                         VariablesExporter* exporteur,
                                                                         const Nb_assemb& cas,
                                                                         const LesReferences& lesRef);

  // ---- end state of the calculation
  // True once the calculation stopped before its end of loading for another reason than a
  // stop asked for (the program then exits with code 1).
  bool Calcul_non_abouti() const { return calcul_non_abouti; }
  // Why an incremental calculation ended before its end of loading.
  enum Cause_arret
  {
    ARRET_ECHEC_INCREMENT = 1,  // an increment that did not converge
    ARRET_MAXINCRE,             // the number of increments MAXINCRE reached
    ARRET_MAX_ESSAI_INCRE,      // the number of tries MAX_ESSAI_INCRE reached
    ARRET_PAS_MINIMAL,          // the step can no longer be cut
    ARRET_SANS_PILOTAGE,        // a failure without step control
    ARRET_PRECONDITIONNEMENT,   // a preconditioner that breaks down whatever the step
    ARRET_BUDGET_ITERATIF,      // iterative solves that run out of their budget whatever the step
    ARRET_CORRECTION_PERDUE,    // a first correction lost in the rounding of the positions
    ARRET_ECHEC_REPETE,         // a failure that a smaller step repeats identically
    ARRET_PLANCHER_ARRONDI      // a static try stalled at the round-off of its residual
  };

  // ---- chained calculations (combined algorithm)
  // CPU counter i (1 to 18, order of Compteur_CPU), read only.
  const Temps_CPU_KVpp& Compteur_CPU_lu(int i) const { return const_cast<Algori*>(this)->Compteur_CPU(i); }
  // Marks the calculation as ended before its end of loading, without a message (a
  // sub-algorithm that stopped so printed it already).
  void Marque_calcul_non_abouti() { calcul_non_abouti = true; }
  // A pass of a combination that stopped on an increment not to be validated ends nothing:
  // the mark it left is taken back.
  void Efface_calcul_non_abouti() { calcul_non_abouti = false; }
  // The validation flag of a combination read at the end of the last increment computed
  // since Oublie_validation_combiner (the decision on the state that increment reached);
  // -1 when none was read.
  int Validation_lue_combiner() const { return validation_lue_combiner; }
  void Oublie_validation_combiner() { validation_lue_combiner = -1; }
  // The flags of the pass a combination computes (not owned; null alone and between passes).
  void Change_drapeaux_combiner(const Tableau<Fonction_nD*>* t) { drapeaux_combiner = t; }
  // Whether the pass of a combination that fails now was not to be validated: its flag as
  // read at the end of its last increment, or, a step that stopped before reading it, as
  // the function tells now (kept as read). False alone.
  bool Passe_combiner_a_ne_pas_valider();
  // After a stop within an increment whose data cannot go on (its message printed): time,
  // load and the count of increments go back to the last converged increment, whose state
  // the results then give.
  void Arret_dans_l_increment(Charge& charge);
  // After a stop: the points of the elements, whose last evaluation was that of the try that
  // failed, are evaluated at the state of the last converged increment, for the output.
  void Points_pour_sortie_apres_arret(LesMaillages* lesMail);
  // Whether the calculation's ending evaluated the state of its last converged increment for
  // the output (a scheme whose step's forces are those of its start evaluates them at the
  // positions reached): a stop then writes that state as it is.
  virtual bool Etat_de_fin_evalue() const { return false; }
  // Around the files of the end of the calculation: while they are written the nodes hold
  // the accelerations that balance the state written (a scheme whose own are of another
  // time puts them there), then the scheme's again.
  virtual void Avant_sorties_de_fin(LesMaillages*, LesReferences*, LesCondLim*, LesContacts*) {}
  virtual void Apres_sorties_de_fin(LesMaillages*) {}

 private:
  // Points the first-mesh volume names of listeGrandeurs at entry 1 of
  // vol_total2D_avec_plan_ref (when the volumes are asked for).
  void Pointe_volumes_premier_maillage();

  // ---- global quantities at nodes, CPU report, residual and tangent assembly
  // Counter i (1 to 18) in the fixed order of the report.
  Temps_CPU_KVpp& Compteur_CPU(int i);
  // Copies the source vector of tq's kind into tq at the nodes; false for another kind.
  bool Transfert_vecteur_global_aux_noeuds(const TypeQuelconque& tq, LesMaillages* lesMail);
  // Stops the phases that may run before an error exit of a transfer.
  void Arret_compteurs_avant_sortie();
  // Accumulators of an element pass: reset, the contribution of element j of mesh i, and
  // what the law and metric times of all points gained since the values given.
  void Init_accumulateurs_elements();
  void Ajout_accumulateurs_element(LesMaillages* lesMail, int i, int j);
  void Ajout_temps_points(const Temps_CPU_KVpp& lois_avant, const Temps_CPU_KVpp& metrique_avant);

  // ---- global matrices, mass matrices, numerical viscosity
  // Stops the phase counters that may run before a stop of the storage choices.
  void Arret_phases_stockage();
  // Record {cas, demi, total} of tab_para_stockage, the table grown to the case.
  void Enregistre_para_stockage(const Nb_assemb& cas, int demi, int total);
  // Band widths of the stiffness in kind enumatrice: elements, contact couplings when
  // contact_couple, linear conditions; the elements' widths are recorded.
  void Largeurs_bande_stockage(int nbddl, Enum_matrice enumatrice, LesMaillages* lesMail, LesReferences* lesRef,
                               const Nb_assemb& cas, LesCondLim* lesCondLim, bool contact_couple, int c_demi,
                               int c_total, int c_cumule, int& demi, int& total);
  // Resizes the table of matrices to 1 + the secondary kinds, deleting the entries beyond.
  void Dimensionne_tableau_matrices(Tableau<Mat_abstraite*>& tab_matglob) const;
  // The mass matrix in the TYPE_MATRICE storage with these widths: mat_mass reused when of
  // that kind, else deleted and a new one made.
  Mat_abstraite* Nouvelle_matrice_masse(int nbddl, Mat_abstraite* mat_mass, int demi, int total,
                                        LesMaillages* lesMail, const Nb_assemb& cas);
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
  // ---- common initialisation and update, stress recovery and error estimation
  // The per-mesh volume table sized to the meshes and its names registered.
  void Volumes_par_maillage(LesMaillages& lesMaillages);

  // ---- visualisation orders and output driving
  // Orders of the .CVisu blocks read into the five managers, from the record after
  // "debut_fichier_commande_visu" up to "fin_fichier_commande_visu"; nom_appel names the
  // caller in the messages (au_fil_du_calcul: the output during the calculation, whose
  // message for a file that cannot be opened differs). Errors of reading are reported and
  // end the reading only.
  void Lecture_blocs_CVisu(const char* nom_appel, bool au_fil_du_calcul);
  // Opens the files of each validated format and writes their heads; GiD and Gmsh then
  // draw increment 0.
  void Debut_formats_valides(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*,
                             Charge*, LesCondLim*, LesContacts*, Resultats*);
  // Ends of the files of each validated format, with the closing banners.
  void Fin_formats_valides();
  // Refresh before drawing (counters, global vectors at the nodes); null managers skip.
  void Rafraichit_avant_visu(LesMaillages*, Charge*, LesCondLim*, LesContacts*);
  // Names of the Gmsh result quantities made safe as file names; refused ones are reported.
  std::list<std::string> Noms_Gmsh_surs() const;
  // Whether at least one format was validated by its block.
  bool Un_format_valide() const;
  // Kind of increment e within a drawn sequence: the first PREMIER_INCRE, the last
  // DERNIER_INCRE, the others INCRE_COURANT.
  static OrdreVisu::EnumTypeIncre Type_increment_dans_liste(const std::list<int>& liste, int e);
  // Time of increment 0 made current.
  void Temps_increment_zero(ParaGlob* paraGlob);
  // Interactive post-processing of the restart file in one format (format: 0 VRML,
  // 1 maple, 2 geomview, 3 GiD, 4 Gmsh; gestion its manager).
  template <class Gestion>
  void Visu_interactif(Gestion& gestion, int format, ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*,
                       LesFonctions_nD*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                       Resultats*);
  int nb_sorties_fil_calcul = 0;        // increments whose output was due during the calculation
  bool fin_sorties_fil_calcul = false;  // the ends of the output files were written
  bool cvisu_lu_avant_calcul = false;   // the orders of the output during the calculation are read

 protected:
  // Advises the sparse direct solve, once, when a band of that many bytes exceeds 200 MB and
  // the storage was not chosen in the command file.
  void Conseil_stockage_creux(double octets);
  bool conseil_creux_dit = false;
  // Marks the calculation as ended before its end of loading for cause, with the message
  // giving the cause and the time reached temps (that of the last converged increment);
  // echec: the last increment tried did not converge; suiveur_symetrique: a load follows the
  // deformation under the symmetric part of the tangent, the likely cause of a stalled norm.
  void Signale_calcul_non_abouti(Cause_arret cause, double temps, bool echec, bool suiveur_symetrique = false);
  // End of the increment loop of an implicit calculation: unless the user asked to leave,
  // a loop left before the end of the loading is signalled with its cause. fin: the answer
  // of Charge::Fin that ended the loop (0: none); arret_pilotage: the step control found no
  // step; echec: the last try failed. The time of the charge is the time reached.
  void Bilan_fin_des_increments(const Charge& charge, int fin, bool arret_pilotage, bool echec);

  // ---- steps shared by the incremental calculations
  // Transfer identifiers of the positions at the start of the iterations (XI_ITER_0) and
  // of the internal forces at the nodes (FORCE_GENE_INT).
  static const TypeQuelconque& Xi_iter_0_aux_noeuds();
  static const TypeQuelconque& Force_gene_int_aux_noeuds();
  // True when the meshes hold a mechanical element (deformable or rigid solid, fluid).
  static bool Avec_elements_mecaniques(const LesMaillages& lesMail);
  // Start of the set-up: every dof out of service, then the positions in service when the
  // meshes hold a mechanical element (else the positions at t and t+dt those of 0); the
  // loading initialised, its last step cut to land on the final time.
  void Positions_et_chargement_initiaux(LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, Charge*);
  // The imposed accelerations at the start of the step the time has moved on to, their
  // conditions in force for it: their values at t (a curve's there, the load factor of t for
  // one without), put at the nodes at t.
  void Accelerations_imposees_de_t(LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, Charge*,
                                   LesCondLim*);
  // Every dof out of service, then the positions in service for a mechanical problem,
  // else the positions at t and t+dt set to those at 0.
  static void Active_positions(LesMaillages* lesMail);
  // The frontier elements and the nodal normals; with slave meshes, the contact set up (its
  // data checked against the supports of lesCondLim) and, when definir, its elements
  // defined. True when there are slave meshes.
  static bool Frontieres_et_contact(LesMaillages* lesMail, LesReferences* lesRef, LesContacts* lesContacts,
                                    LesFonctions_nD* lesFonctionsnD, const LesCondLim& lesCondLim, bool definir);
  // End of the initialisation: the kinetic damping, then (mise_a_jour) the increment
  // counter and the common update, then the output orders read before the calculation.
  void Fin_initialisation(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                          VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                          Resultats*, bool mise_a_jour);
  // Stops the run when a contact is declared without any slave mesh, naming where
  // CONTACT_TYPE and the zones (of lesContacts, when given) were read.
  void Verif_maillage_contact(const LesMaillages& lesMail, const LesContacts* lesContacts) const;
  // With the restart file asked: opened for writing, after the record read on a restart,
  // else from its start with the global parameters and the records of increment 0.
  void Ouverture_base_info_en_ecriture(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                                       LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                                       Resultats*);
  // The record of increment Num_restart() read from the restart file, closed after.
  void Lecture_increment_de_reprise(LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, LesLoisDeComp*,
                                    DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*);
  // After a record was read: the dofs of the physics and the members of combination cas
  // freed, X3, V3 and GAMMA3 out of service in axisymmetry.
  static void Ddl_liberes_apres_lecture(LesMaillages* lesMail, int cas);
  // The record of increment icharge written, the increment listed as converged, then its
  // output during the calculation; the equilibrium counter is stopped meanwhile.
  void Sortie_increment_converge(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                                 OrdreVisu::EnumTypeIncre& type_incre);
  // End of a calculation: type_incre made DERNIER_INCRE, the output of increment icharge
  // (with the ends of the files), its record, and the increment listed.
  void Sortie_dernier_increment(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                                LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                                OrdreVisu::EnumTypeIncre& type_incre);
  // Converged increment committed: the meshes, the contact (when any) and the algorithm's
  // own values of t+dt become those of t; the blockings are validated at the current time.
  void Validation_increment(LesMaillages*, LesReferences*, Charge*, LesCondLim*, LesContacts*);
  // Failed try of an increment: the meshes and the contact go back to t. When the step
  // control asks to go back (phase -8) to a record three converged increments before, that
  // record is read into icharge: the dofs of the physics freed (and those of combination
  // cas_libere when not negative), X3 out of service in axisymmetry, the blockings
  // validated, the boxes of the contact boundaries refreshed when avec_contact. True when
  // a record was read.
  bool Retour_apres_echec_increment(LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, LesLoisDeComp*,
                                    DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, int cas_libere,
                                    bool avec_contact);
  // Start of an iteration: the global quantities of the user variables passed to the
  // nodes (case cas), the user variables filled in, the statistics of the meshes made.
  void Variables_utilisateur_et_statistiques(LesMaillages* lesMail, VariablesExporter* varExpor, const Nb_assemb& cas,
                                             const LesReferences& lesRef);
  // The reactions and the contact forces at the nodes reset to zero at t+dt.
  static void Reactions_a_zero(LesMaillages* lesMail);
  // The linear system of matrix k of the table solved for second_membre, exceptions other
  // than the final stop caught: the correction (printed from print level 10, taken back to
  // the initial frames of case cas when reperes_initiaux), or null when the solve failed.
  // substitution: 0, a solve; 1, the matrix prepared (Preparation_resol) then substituted,
  // its factors kept for later substitutions; 2, substituted with the factors it holds.
  Vecteur* Resolution_protegee(Mat_abstraite& mat, int k, Vecteur& second_membre, LesCondLim* lesCondLim,
                               const Nb_assemb& cas, bool reperes_initiaux, int substitution = 0);
  // Before an increment: true when the loop of increments stops, the end of the loading
  // reached (fin_chargement 2 or 3, the answer of Charge::Fin) or the user asking to leave.
  // After a failed try (echec) the tries are counted even at the final time, which that try
  // did not reach.
  bool Arret_en_fin_de_chargement(Charge& charge, int& fin_chargement, bool echec) const;
  // Whether the correction sol, added to the positions X_tdt, leaves every one unchanged.
  bool Correction_perdue(const Vecteur& sol) const;
  // Banner of increment icharge (load factor, time, step dt), that of a re-analysis of
  // the contact when reanalyse.
  void Banniere_increment_de_charge(const Charge& charge, double dt, bool reanalyse) const;
  // Validation and exit flags of a chained calculation read from functions 1 and 2 of
  // tb_combiner (each when present); the flags are left as they are otherwise. The
  // validation flag read is kept for the combination (Validation_lue_combiner).
  void Lecture_drapeaux_combiner(const Tableau<Fonction_nD*>* tb_combiner, int& validation, int& sortie);
  // Verdict on the solve just made by matrix k of the table of the linear system: true
  // when it converged. An iterative solve that spent its budget or broke down is a failed
  // solve, reported from print level 1.
  bool Resolution_convergee(const Mat_abstraite& mat, int k);
  // Every matrix of tab failed to solve at iteration compteur: when their preconditioners
  // all broke down at the first iteration of a try (a matrix the step does not change), the
  // failure is one that a smaller step cannot mend; when their iterative solves all spent
  // their budget, the try is marked so (SuiviEchecs::Echec_budget_iteratif).
  void Echec_des_resolutions(const Tableau<Mat_abstraite*>& tab, int compteur);
  // After the first failed try of the run: when a load follows the deformation and the
  // tangent is assembled by its symmetric part, says that such a load needs the whole
  // tangent and names the settings that give it (not when that try stalled at the round-off
  // of its residual, which the whole tangent would not lower).
  void Conseil_apres_premier_echec(const Charge& charge) const;
  // Whether a load follows the deformation while the tangent is assembled by its symmetric part.
  bool Suiveur_sous_tangente_symetrique(const Charge& charge) const;
  // For a static calculation, after a failed try: whether that try stalled at the round-off
  // level of its residual (SuiviEchecs::Dernier_essai_stagne_au_plancher) under a norm
  // relative to the forces. A smaller step scales the forces down and so only raises that
  // level: the precision is out of reach. When so, marks the cause that the end of the
  // calculation names.
  bool Arret_precision_hors_d_atteinte();
  // Whether the convergence norm divides the residual by the forces of the problem.
  bool Norme_relative_aux_forces() const;
  bool precision_hors_d_atteinte = false;  // the calculation stopped at such a try
  SuiviEchecs suivi_echecs;  // failed tries and the norms they reached
  // Largest step that the step control may grow to (negative: DELTAtMAXI alone).
  double pas_maxi_pilote = -1.;
  // On a restart, after the record is read: the step in use and the step control's counters
  // of the record, unless DELTAt is forced from the command file or differs from the DELTAt
  // of the run that wrote the record, or the record is older. True when the step of the
  // record is resumed.
  bool Reprise_du_pas_de_temps();
  double pas_donne = -1.;                      // DELTAt of the command file, written in the records
  int nb_deltat_lus_vus = 0;                   // DELTAt records read when the last part started
  double pas_de_reprise = -1.;                 // step read (negative: none)
  double pas_donne_de_reprise = -1.;           // DELTAt of the run that wrote the record read
  double pas_pris_de_reprise = -1.;            // step taken by the increment read (its header)
  int convergences_de_reprise[3] = {0, 0, 0};  // good, bad convergences, phase read
  // Whether the last record read was written by an algorithm of this type. A sub-algorithm of
  // a combined calculation that did not write it keeps its own step and counts, as it had them
  // in the uninterrupted run when the writer ran (the energies and forces at t are the
  // record's, those of the whole run, which it takes over when it takes the increments over).
  bool record_de_ce_type = true;
  bool Etat_propre_garde() const { return ptalgocombi != nullptr && !record_de_ce_type; }
  // Whether the first increment after a restart goes on inside the loop of the run it
  // continues: not in a combined calculation, whose every pass starts its loop again (its
  // first increment unweighted by HHT, without extrapolation, with a pass at zero step).
  bool Reprise_dans_la_boucle() const { return ptalgocombi == nullptr; }
  // The forces at t in the records, by node (internal then external components): read into
  // forces_t_de_reprise, put into F_int_t and F_ext_t by the next transfer to the nodes;
  // forces_t_reprises until the next commit: the work of the first step after a restart is
  // then integrated from the forces at t, as in the uninterrupted run.
  void Ecriture_forces_a_t(std::ostream& sort, const LesMaillages& lesMail) const;
  void Lecture_forces_a_t(std::istream& ent, const LesMaillages& lesMail);
  std::list<std::pair<Noeud*, Vecteur>> forces_t_de_reprise;
  bool forces_t_reprises = false;
  // Taken over from a scheme whose energies of t stand at an earlier state: the change of
  // positions from there to the state at t (empty: none), whose work is counted with the
  // other's forces at t, up to the commit of the first step. A scheme that evaluates the
  // forces at t before its first step counts it there (Compte_travail_avant_l_etat_t);
  // otherwise the first step's work spans it (CalEnergieAffichage).
  Vecteur ecart_energies_de_reprise;
  // Going on from the state at t of a scheme of another kind (combiner or its record): that
  // scheme's change of velocities (Ecart_vitesse_etat_t), at this one's positions (empty:
  // none). The first step of the taker starts from the velocities that bring the positions
  // the other's next step reaches (Vitesses_d_un_autre).
  Vecteur ecart_vitesse_repris;
  bool vitesses_d_un_autre = false;  // until that first step is committed
  bool etat_a_deux_pas = false;      // the state of t is a scheme's of Vitesses_a_deux_pas
  // At the first step from another kind's state: v, gathered at t, becomes v + the other's
  // change less propre, this scheme's own for a step with no step before of its own
  // (nullptr: none). The reference of the balance stays: the two kinetic energies of t
  // differ by a term in the accelerations of t, which passes with them (as each scheme's
  // own balance swings through an impact and comes back).
  void Vitesses_d_un_autre(Vecteur& v, const Vecteur* propre) const
  {
    if (!vitesses_d_un_autre)
      return;
    if (ecart_vitesse_repris.Taille() == v.Taille())
      v += ecart_vitesse_repris;
    if (propre != nullptr && propre->Taille() == v.Taille())
      v -= *propre;
  }
  // That first step committed.
  void Fin_vitesses_d_un_autre()
  {
    vitesses_d_un_autre = false;
    ecart_vitesse_repris.Change_taille(0);
  }
  Vecteur increment_et_ecart;  // the first step's change of positions plus that one
  // The same change read from the record of another calculation (its block
  // "ecart_energies"), by node, put into ecart_energies_de_reprise with the forces at t.
  std::list<std::pair<Noeud*, Vecteur>> ecart_energies_lu;
  // f_int, f_ext: the forces at the state of t.
  void Compte_travail_avant_l_etat_t(const Vecteur& f_int, const Vecteur& f_ext);
  // The previous increment's position change per unit of time, used to start the next
  // increment: the algorithm that keeps one gives it (nullptr: none, nothing written). In
  // the records by node with the step it came from; read into variation_de_reprise, put
  // into the vector by Reprise_variation_precedente (false when the record had none).
  virtual Vecteur* Variation_increment_precedent() { return nullptr; }
  void Ecriture_variation_precedente(std::ostream& sort, const LesMaillages& lesMail);
  void Lecture_variation_precedente(std::istream& ent, const LesMaillages& lesMail);
  bool Reprise_variation_precedente();
  std::list<std::pair<Noeud*, Vecteur>> variation_de_reprise;
  double dt_variation_de_reprise = -1.;
  // Vectors on the positions that the scheme carries from one step to the next (the HHT
  // weighted forces, the contact forces of the last step): the algorithm that keeps some
  // lists them by name (none: nothing written). a_ecrire: asked for a record, which is given
  // only the vectors that hold a state; otherwise the vectors to fill, sized. In the records
  // by node, one block each; read into etats_pas_de_reprise, put into the vectors by
  // Reprise_etats_pas_precedent, which answers the names it filled.
  using Etats_pas = std::vector<std::pair<std::string, Vecteur*>>;
  virtual Etats_pas Etats_pas_precedent(bool /*a_ecrire*/) { return {}; }
  // The accelerations of t that a one-step scheme keeps as it validates a step from t (the
  // nodes' before the commit): those of t - dt for a two-step scheme taking over (Chung-Lee,
  // Zhai), listed as "gamma_tmoinsdt" by Etat_accelerations_pas_precedent. Empty before the
  // first step of a calculation and when it goes on from another's state without them.
  Vecteur accelerations_pas_precedent;
  void Garde_accelerations_pas_precedent(LesMaillages* lesMail, const Nb_assemb& cas);
  void Etat_accelerations_pas_precedent(Etats_pas& etats, bool a_ecrire);
  // The accelerations that balance the state at t ("gamma_t") handed over by a scheme whose
  // own balance another residual (HHT's), under combiner or in its record: a one-step scheme
  // listing them (Etat_accelerations_equilibre_reprises) starts its next step from them in
  // place of the nodes' (depart_accelerations_equilibre, until that step is validated).
  Vecteur accelerations_equilibre_reprises;
  bool depart_accelerations_equilibre = false;
  void Etat_accelerations_equilibre_reprises(Etats_pas& etats, bool a_ecrire);
  // Those in place of the nodes' accelerations of t just gathered in a, when the step starts
  // from them.
  void Accelerations_de_depart(Vecteur& a) const
  {
    if (depart_accelerations_equilibre)
      a = accelerations_equilibre_reprises;
  }
  // At the validation of the step: kept as those of t - dt, and the start done.
  void Fin_depart_accelerations_equilibre();
  // Whether the names taken over hold them, filled.
  void Depart_accelerations_equilibre(const std::vector<std::string>& noms);
  // What else the step before of source, an algorithm of this one's type, leaves to the
  // next step: taken over with the states above.
  virtual void Reprend_pas_precedent(const Algori& /*source*/) {}
  // Those of the states above that Reprend_etats_communs filled (none: the taker starts
  // without them, as before).
  virtual void Etats_communs_repris(const std::vector<std::string>& /*noms*/) {}
  // Whether the energy balance of the algorithm holds the contact penalty energy.
  virtual bool Bilan_avec_penalisation() const { return false; }
  void Ecriture_etats_pas_precedent(std::ostream& sort, const LesMaillages& lesMail);
  void Lecture_etats_pas_precedent(std::istream& ent, const LesMaillages& lesMail);
  std::vector<std::string> Reprise_etats_pas_precedent();
  std::list<std::pair<std::string, std::list<std::pair<Noeud*, Vecteur>>>> etats_pas_de_reprise;
  // A restart that computes no increment: its elements have not evaluated their points,
  // whose output needs that; one implicit evaluation at the state read gives it, the
  // state read then put back as it was.
  void Points_pour_sortie_apres_reprise(LesMaillages* lesMail);
  // One implicit evaluation of every element at the state of t (positions and internal
  // variables), then that state put back in t+dt.
  void Evaluation_des_points_a_t(LesMaillages* lesMail);
  bool sans_increment_depuis_reprise = false;
  // The meshes' part of the record as read, kept by a restart that evaluates its elements
  // before any increment (their points' state is then no longer the record's), for the
  // output of a restart that computes nothing; dropped at the first commit.
  std::string etat_lu_des_maillages;
  // The nodes the record puts at t+dt apart from t (slaves a contact placed onto their faces
  // after the step), for the output of a restart that computes nothing.
  std::vector<std::pair<Noeud*, Coordonnee>> positions_tdt_lues;
  // The quantities the nodes hold at the time of a record (normals at t, positions at the
  // start of the iterations, forces, masses of the kinetic damping), those of t0 left out:
  // the end-of-run files show them, and a restart that computes no increment has only the
  // record to show them from. Read into grandeurs_de_reprise, put back on the nodes by
  // Reprise_grandeurs_aux_noeuds in that restart only (a computed increment sets them).
  void Ecriture_grandeurs_aux_noeuds(std::ostream& sort, const LesMaillages& lesMail) const;
  void Lecture_grandeurs_aux_noeuds(std::istream& ent, const LesMaillages& lesMail);
  void Reprise_grandeurs_aux_noeuds();
  struct GrandeursLues
  {
    Noeud* noeud = nullptr;
    std::list<std::pair<EnumTypeQuelconque, Coordonnee>> points;  // the points, in short
    List_io<TypeQuelconque> autres;                                 // the others, whole
  };
  std::list<GrandeursLues> grandeurs_de_reprise;

 private:
  bool calcul_non_abouti = false;
  int validation_lue_combiner = -1;  // see Validation_lue_combiner
  const Tableau<Fonction_nD*>* drapeaux_combiner = nullptr;  // see Change_drapeaux_combiner
};

template <class F>
bool Algori::Iteration_gardee(F&& iteration)
{
  try
  {
    return iteration();
  }
  catch (ErrInverseSinguliere&)
  {
    Echec_inverse_singuliere();
    return false;
  }
}

#endif
