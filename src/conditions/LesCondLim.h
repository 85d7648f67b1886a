#ifndef LESCONDLIM_H
#define LESCONDLIM_H

// Manager of the kinematic boundary conditions of a calculation: the blocked or imposed
// degrees of freedom, one imposition record per assembly case, the reaction torsors and
// the CPU counters. Nodes and references are resolved through the registries passed to
// each operation; the tables own their entries.
//
// Imposition on a global system (linearised, in increments): the imposed values at t+dt
// are already in the nodes, so each blocked unknown gets the increment 0: its row and
// column are zeroed, 1 goes on the diagonal and 0 in the right-hand side, after the
// right-hand-side value (the reaction) and the row and column were saved in the record
// of the case.

#include <array>
#include <iosfwd>
#include <list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "conditions/CondLim.h"
#include "nodes/Condilineaire.h"
#include "conditions/DdlLim.h"
#include "conditions/I_O_Condilineaire.h"
#include "containers/Basiques.h"
#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/Temps_CPU_KVpp.h"
#include "geometry/Coordonnee.h"
#include "Resolin/Nb_assemb.h"

class Charge;
class LesCourbes1D;
class LesFonctions_nD;
class LesMaillages;
class LesReferences;
class Mat_abstraite;
class Noeud;
class ReferenceAF;
class ReferenceNE;
class TypeQuelconque;
class UtilLecture;
class Vecteur;

class LesCondLim
{
 public:
  // Reaction torsor of one reference: resultant and moment about the global origin.
  class TorseurReac
  {
   public:
    TorseurReac() : existe(false), resultante(), moment(), bloque_ou_CLL(true) {}
    TorseurReac(const TorseurReac&) = default;
    TorseurReac& operator=(const TorseurReac&) = default;
    // Resultant and moment set to 0, their dimensions kept.
    void Zero_init_torseur()
    {
      resultante.Zero();
      moment.Zero();
    }

    bool existe;           // the torsor is in use
    Coordonnee resultante;
    Coordonnee moment;
    bool bloque_ou_CLL;    // true: blocked degrees of freedom; false: linear conditions
  };

  // One stored reaction: node (mesh, number), kind and value, assembly case.
  class ReactStoc
  {
   public:
    ReactStoc() : numMail(0), numNoeud(0), ddl(), casAss(0) {}
    ReactStoc(const ReactStoc&) = default;
    ReactStoc& operator=(const ReactStoc&) = default;
    bool operator==(const ReactStoc& a) const
    { return numMail == a.numMail && numNoeud == a.numNoeud && ddl == a.ddl && casAss == a.casAss; }
    bool operator!=(const ReactStoc& a) const { return !(*this == a); }
    // Ordered by mesh, then node; two reactions of one node are equivalent.
    bool operator<(const ReactStoc& a) const
    { return numMail < a.numMail || (numMail == a.numMail && numNoeud < a.numNoeud); }

    int numMail;   // mesh of the node
    int numNoeud;  // node in its mesh
    Ddl ddl;       // kind and value of the reaction
    int casAss;    // assembly case in which it was taken

    // Restart form: "ReactStoc ", mesh, node, the Ddl, case; the reader stops the run on
    // another first word or a damaged number.
    friend std::ostream& operator<<(std::ostream& sort, const ReactStoc& r);
    friend std::istream& operator>>(std::istream& ent, ReactStoc& r);
  };

  // Every table empty, no mesh, both counters at zero and stopped.
  LesCondLim();
  LesCondLim(const LesCondLim&) = delete;
  LesCondLim& operator=(const LesCondLim&) = delete;
  ~LesCondLim();

  // Grows the table of imposition records to n cases (new ones empty); never shrinks it.
  void InitNombreCasAssemblage(int n);
  // Appends a blocked or imposed condition after those already held.
  void Ajout_blocage(const DdlLim& d);

  // ---- imposition of the blocked degrees of freedom on the global system of case cas
  // cas_combi: 0 each unknown alone; 1 also the velocity and acceleration of a blocked
  // position, and the position of a blocked velocity or acceleration. vec2, when not
  // null, gets the same imposed values and column corrections as sm.
  // Matrix and right-hand side; everything overwritten is saved in the case's record.
  void ImposeConLimtdt(LesMaillages* lesMail, LesReferences* lesRef, Mat_abstraite& mat, Vecteur& sm,
                       const Nb_assemb& cas, int cas_combi, Vecteur* vec2);
  // Right-hand side (and vec2) only.
  void ImposeConLimtdt(LesMaillages* lesMail, LesReferences* lesRef, Vecteur& sm, const Nb_assemb& cas,
                       int cas_combi, Vecteur* vec2);
  // Matrix only, as ImposeConLimtdt leaves it; nothing saved.
  void ImposeConLimtdt_Mat(LesMaillages* lesMail, LesReferences* lesRef, Mat_abstraite& mat, const Nb_assemb& cas,
                           int cas_combi);
  // Two matrices at once, 1 on the diagonal of mat1 and 0 on that of mat2; nothing saved.
  void ImpConLimtdt2Mat(LesMaillages* lesMail, LesReferences* lesRef, Mat_abstraite& mat1, Mat_abstraite& mat2,
                        const Nb_assemb& cas, int cas_combi);
  // Clears what case cas saved (linear conditions included) and zeroes the torsors in use.
  void InitSauve(const Nb_assemb& cas);
  // Clears the changes of frame case cas saved, its reactions and torsors left as they are
  // (a solve made after those of a state).
  void EffaceCoLin(const Nb_assemb& cas) { tabCondLim(cas.n).EffaceCoLin(); }
  // Largest saved reaction of case cas in absolute value, its position in ili.
  double MaxEffort(int& ili, const Nb_assemb& cas) const { return tabCondLim(cas.n).MaxEffort(ili); }

  // ---- accessors
  // Imposition record of case n (valid until the table of cases changes).
  const CondLim& CondLim_cas(int n) const { return tabCondLim(n); }
  // Reaction torsor i.
  const TorseurReac& Torseur_de_reaction(int i) const { return tab_torseurReac(i); }
  // CPU time spent on the blocked degrees of freedom, on the linear conditions.
  const Temps_CPU_KVpp& Temps_cpu_CL() const { return tempsCL; }
  const Temps_CPU_KVpp& Temps_cpu_CLL() const { return tempsCLL; }

 // ---- reading, display, restart, time windows
  // Reads the blocages section (appended to tabBloq), then sizes the torsors.
  void Lecture1(UtilLecture& entreePrinc, LesReferences& lesRef, const LesMaillages* lesMail = nullptr);
  // Reads the condition_limite_lineaire_ section (appended), sizes tab_CLinApplique, then the torsors.
  void Lecture2(UtilLecture& entreePrinc, LesReferences& lesRef);
  // Reads the initialisation section (appended to tabInit).
  void Lecture3(UtilLecture& entreePrinc, LesReferences& lesRef, const LesMaillages* lesMail = nullptr);
  // Conditions from an external data flow: accepted and ignored.
  void LectureDonneesExternes(UtilLecture& entreePrinc, LesReferences& lesRef, int type, const std::string& nom);
  // Display of the three input tables on standard output.
  void Affiche() const;
  void Affiche1() const;  // blocked degrees of freedom
  void Affiche2() const;  // linear conditions
  void Affiche3() const;  // initial conditions
  // Restart record: cas 1 full, 2 incremental; any other case stops the run.
  void Ecriture_base_info(std::ostream& sort, int cas) const;
  void Lecture_base_info(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                         LesFonctions_nD& lesFonctionsnD);
  // The torsors of the record last read, again: a restart that computes no increment writes
  // them, though the algorithm's start (a pass at zero step) cleared them.
  void Reprend_torseurs_lus();
  // At least one linear condition was read.
  bool ExisteCondiLimite() const { return tab_iocondiline.Taille() != 0; }
  // Window bounds of one condition from their nD functions (global variables, or at noe).
  void Mise_a_jour_t_minmax_ddlLim(DdlLim& ddlLim, LesFonctions_nD* lesFonctionsnD);
  void Mise_a_jour_t_minmax_ddlLim(const Noeud& noe, DdlLim& ddlLim, LesFonctions_nD* lesFonctionsnD);
  // Records the activity at temps of the blocked conditions and of the input linear
  // conditions, and keeps the reactions and torsors of the state validated.
  void Validation_blocage(LesReferences* lesRef, double temps);
  // Takes back the reactions and torsors of the last validated state (those of the last
  // iteration of an increment that failed are dropped) and publishes the torsors again.
  void Retour_reactions_validees();
  // Input tables and last reactions (valid until the tables change).
  const Tableau<DdlLim>& TabBloq() const { return tabBloq; }
  const Tableau<DdlLim>& TabInit() const { return tabInit; }
  const Tableau<I_O_Condilineaire>& Tab_iocondiline() const { return tab_iocondiline; }
  const Tableau<ReactStoc>& Reactions() const { return reaction; }
  const Tableau<ReactStoc>& Reactions_CLin() const { return reaction_CLin; }
  // Whether supports hold the unknown x of node n at every time of a run ending at temps_fin
  // (known from Initial): one record without a window, or windows that together cover
  // (0, temps_fin].
  bool Tenu_partout(const Noeud& n, Enum_ddl x, double temps_fin) const;
  // The strict equality without a window that eliminates the unknown x (a position) of node n
  // at every time, with the place of its first record in the data: its rank, 0 if none.
  int Egalite_eliminant(const Noeud& n, Enum_ddl x, std::string& lieu) const;

  // ---- reactions and reaction torsors
  // Builds the torsors (blocked ones first, then those of the linear conditions) from the
  // input tables and registers their components as global quantities.
  void DimensionneTorseurs();
  // Reactions of case nbAss taken from the residual before the changes of frame: stored,
  // written into the nodes (R_X1...), summed into the torsors and published. Each blocked
  // unknown is stored once; a torsor counts each of its unknowns once, whatever the number
  // of conditions that block it. cas: combination case.
  void ReacAvantCHrepere(Vecteur& residu, LesMaillages* lesMail, LesReferences* lesRef, const Nb_assemb& nbAss,
                         int cas);
  // The same for the blocked unknowns only, with the values saved by the imposition.
  void CalculReaction(LesMaillages* lesMail, LesReferences* lesRef, const Nb_assemb& nbAss, int cas);
  // Reactions of case nbAss read from the residual in the rotated frames.
  void ReacApresCHrepere(Vecteur& residu, LesMaillages* lesMail, LesReferences* lesRef, const Nb_assemb& nbAss,
                         int cas);
  const Tableau<ReactStoc>& Reactions_apres_CHrepere() const { return reactionApresCHrepere; }
  // Adds one reaction, at the node's positions at t+dt, to a torsor (moment about the origin).
  static void CalculTorseurReaction(TorseurReac& tr, const Noeud& noe, const ReactStoc& reac);
  // Report of the reactions and torsors; changes nothing.
  void Affiche_reaction(std::ostream& sort, const LesMaillages* lesMail) const;
  // Per mesh, the (name, number) of the torsors whose reference belongs to it.
  Tableau<List_io<String_et_entier> > TabListTorseurReaction(const LesMaillages& lesMail) const;
  // Per mesh, the kinds of the stored reactions.
  Tableau<List_io<Ddl_enum_etendu> > Les_type_de_ddl_en_reaction() const;
  // Number of torsors; name of torsor i (as in its global quantities).
  int NbTorseurs() const { return tab_torseurReac.Taille(); }
  std::string NomTorseur(int i) const;
  // Text form of a torsor: " TorseurReac ", existe, resultant, moment.
  friend std::ostream& operator<<(std::ostream& sort, const TorseurReac& t);
  friend std::istream& operator>>(std::istream& ent, TorseurReac& t);
  // Values at a node, at time temps (0, t or t+dt), of the identifiers of li, for the nD
  // functions of imposed values: positions, displacements, positions at t or at 0, the
  // node's own degrees of freedom; 0 with a notice for another derived identifier.
  Tableau<double> Valeur_multi_interpoler_ou_calculer(const Noeud& noe, Enum_dure temps,
                                                      const List_io<Ddl_enum_etendu>& li);
  // Fills the vector values of the quantities of li at a node: positions, displacement,
  // velocity, acceleration, or a vector attached to the node; another quantity is reset.
  void Valeurs_Tensorielles_interpoler_ou_calculer(const Noeud& noe, Enum_dure temps, List_io<TypeQuelconque>& li);

  // ---- linear conditions by change of frame and at t+dt
  // Appends an input linear condition after those already held (tab_CLinApplique follows).
  void Ajout_condilineaire(const I_O_Condilineaire& c);
  // Rebuilds, at t+dt (temps), the relations of every input condition of the family
  // enu_famille (NU_DDL: all) that is active: one per node of its main reference, after
  // projecting the nodes of a projection condition; the eliminated degree of freedom of
  // each relation is marked fixed and takes its preset value at t+dt. chang_statut is
  // raised (never lowered) when a condition's activity differs from its last validation.
  // mult_gene, coef, lesFonctionsnD and cas are not used (signature shared with MiseAJour_tdt).
  void MiseAJour_condilineaire_tdt(const double& mult_gene, LesMaillages* lesMail, const double& deltat,
                                   LesReferences* lesRef, const double& temps, LesCourbes1D* lesCourbes1D,
                                   LesFonctions_nD* lesFonctionsnD, const double& coef, bool& chang_statut,
                                   int cas, Enum_ddl enu_famille);
  // Couplings between nodes of every input condition, whatever the time: per condition,
  // one relation per node of its main reference, carrying its nodes only.
  Tableau<Tableau<Condilineaire> > ConnectionCLL(const LesMaillages* lesMail, const LesReferences* lesRef) const;
  // Couplings of the strict equalities active at the current time.
  std::list<Condilineaire> ConnectionCLL_stricte_egalite(const LesMaillages* lesMail,
                                                         const LesReferences* lesRef) const;
  // Changes the frame of the global system of case cas for every applied input relation
  // (new unknown blocked later to 0); true when one was applied.
  bool CoLinCHrepere_int(Mat_abstraite& mat, Vecteur& sm, const Nb_assemb& cas, Vecteur* vec2);
  // The same for outside relations (contact), each blocked later to its Beta(); true
  // when the list is not empty.
  bool CoLinCHrepere_ext(Mat_abstraite& mat, Vecteur& sm, std::list<Condilineaire>& lcond, const Nb_assemb& cas,
                         Vecteur* vec2);
  // Outside relations changed, blocked and brought back in one go (system left in the
  // initial unknowns); true when the list is not empty.
  bool CoLinUneOpe_ext(Mat_abstraite& mat, Vecteur& sm, std::list<Condilineaire>& lcond, const Nb_assemb& cas,
                       Vecteur* vec2);
  // Blocks the new unknowns of the relations applied to case cas.
  void CoLinBlocage(Mat_abstraite& mat, Vecteur& sm, const Nb_assemb& cas, Vecteur* vec2);
  // The applied input relations on the two matrices of an eigenvalue problem of case cas:
  // both take the same change of frame, then the new unknowns are removed as the blocked
  // ones are (1 on the diagonal of mat1, 0 on that of mat2); true when one was applied.
  // The record keeps them for RepInitiaux of the eigenvectors.
  bool CoLinCHrepere_2Mat(Mat_abstraite& mat1, Mat_abstraite& mat2, const Nb_assemb& cas);
  // Brings a solution of case cas back to the initial unknowns.
  void RepInitiaux(Vecteur& sol, const Nb_assemb& cas) const { tabCondLim(cas.n).RepInitiaux(sol); }
  // Frees the degrees of freedom that the applied input relations marked fixed.
  void EffMarque();
  // Band widths (demi, total) and their sum over the relations (cumule) that the input
  // conditions need for case cas; true when a condition has an associated reference.
  bool Largeur_Bande(int& demi, int& total, const Nb_assemb& cas, LesMaillages* lesMail, LesReferences* lesRef,
                     int& cumule);
  // Relations applied at this step (valid until the next update).
  const Tableau<Tableau<Condilineaire> >& Tab_CLinApplique() const { return tab_CLinApplique; }
  // The positions the relations applied now eliminate, each as (its place in the vectors of
  // case cas that LesMaillages::Vect_loc_vers_glob fills, the value at t+dt that makes its
  // relation hold, the other unknowns as the nodes hold them): a dynamic scheme imposes them
  // as it does the blocked positions.
  void Positions_eliminees(const Nb_assemb& cas, std::vector<std::pair<int, double> >& l) const;

  // The load whose factor the imposed values without curve follow (not owned; null: none,
  // each value then moves by coef x its value from where it stands).
  void Associe_charge(const Charge* c) { charge_associee = c; }

  // ---- introduction into the meshes, initial conditions, imposed values at t+dt
  // One blocked unknown listed by Tableau_indice: its kind (a displacement at a node
  // carrying positions is already the position) and its positions in the global vectors
  // (one entry for combination case 0; position, velocity, acceleration for case 1).
  class Gene_asso
  {
   public:
    Gene_asso() : enu(NU_DDL), pointe() {}
    Gene_asso(Enum_ddl e, const Tableau<int>& p) : enu(e), pointe(p) {}
    Enum_ddl enu;
    Tableau<int> pointe;
  };
  // Appends an initial condition after those already held.
  void Ajout_initialisation(const DdlLim& d);
  // Checks every initial and blocked condition against the meshes and adds to the nodes,
  // as fixed data with zero values, the degrees of freedom the conditions name and no
  // element gave them; records the number of meshes. A bad condition stops the run.
  void IntroductionDonnees(LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D* lesCourbes1D,
                           LesFonctions_nD* lesFonctionsnD);
  // Writes the initial values into the nodes (also at t+dt when choix), fixes the degrees
  // of freedom of the conditions active at time 0, validates the conditions at time 0 and
  // reports degrees of freedom blocked several times. cas: combination case.
  void Initial(LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D* lesCourbes1D,
               LesFonctions_nD* lesFonctionsnD, bool choix, int cas);
  // Refuses a strict equality whose component both nodes of a pair hold at every time by
  // supports (tenus: mesh, node and unknown held so), as the first increment would.
  void Verif_strictes_tenues(LesMaillages* lesMail, LesReferences* lesRef,
                             const std::set<std::tuple<int, int, int> >& tenus);
  // Extends e to its group of case cas at noeud: members present are fixed when fixe,
  // missing ones added out of service with zero values.
  static void Init_appart_groupe(bool une_variable, Enum_ddl e, bool fixe, Noeud& noeud, int cas, bool choix);
  // Fixes (frees) e and its group at noeud and puts entry posi of ddlLim in (out of) service.
  static void Mise_cl(int posi, DdlLim& ddlLim, Enum_ddl e, Noeud& noeud, int cas);
  static void Retire_cl(int posi, DdlLim& ddlLim, Enum_ddl e, Noeud& noeud, int cas);
  // Warns (print level above 5) of degrees of freedom fixed several times by the
  // conditions taken into account at temps and brings them back to a plain fixed state.
  void Verif_surcharge_blocage(const LesMaillages* lesMail, const LesReferences* lesRef, const double& temps,
                               int cas);
  // Degrees of freedom associated with d at noeud (its group of case cas, or d alone)
  // into t, which must hold at least as many entries as the group; d is changed.
  static Tableau<Ddl>& Ddl_associe(Ddl& d, Noeud& noeud, Tableau<Ddl>& t, int cas);
  // Blocked unknowns active at temps with their positions in the assembly cases t_cas
  // (one case, or three for combination case 1). With du_pas, those of that family also
  // when they hold their unknown over the step from temps (tmin <= temps < tmax).
  std::list<Gene_asso> Tableau_indice(const LesMaillages* lesMail, const Tableau<Nb_assemb>& t_cas,
                                      const LesReferences* lesRef, const double& temps, int cas,
                                      Enum_ddl du_pas = NU_DDL);
  // Brings the fixed/free status and the values at t+dt of every blocked condition up to
  // date at time temps (t+dt). chang_statut is set (never cleared) when the status of a
  // variable degree of freedom changes. enu: NU_DDL for all, else only that family.
  void MiseAJour_tdt(double mult_gene, LesMaillages* lesMail, const double& deltat, const LesReferences* lesRef,
                     const double& temps, LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                     const double& coef, bool& chang_statut, int cas, Enum_ddl enu = NU_DDL);
  // The values at temps_t of the conditions of family enu that hold their unknown over the
  // step to temps, put at the nodes at ou (TEMPS_t or TEMPS_tdt): a curve's value at temps_t;
  // one without curve the load factor *facteur_t of temps_t, counted from 0 as it enters its
  // window (without facteur_t, one followed already, and a relative one, keep the node's).
  void Valeurs_t_du_pas(double mult_gene, LesMaillages* lesMail, const LesReferences* lesRef, const double& temps,
                        const double& temps_t, LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                        const double* facteur_t, Enum_ddl enu, Enum_dure ou = TEMPS_t);
  // Value step of one rigid-motion condition.
  void MiseAjour_tdt_second_passage_mvtSolide(double mult_gene, LesMaillages* lesMail, const double& deltat,
                                              int cas, LesCourbes1D* lesCourbes1D,
                                              LesFonctions_nD* lesFonctionsnD, const double& coef,
                                              DdlLim& tabBloq_i, const ReferenceNE& ref, const double& temps,
                                              Enum_ddl enu);
  // Not operational: stops the run.
  void Changement_statut(const LesMaillages* lesMail, const LesReferences* lesRef, LesFonctions_nD* lesFonctionsnD,
                         const double& temps, Enum_ddl enu);

  // ---- command templates of the interactive builder
  // Console dialogues writing, to the command file being built, the blocages section (1)
  // and the condition_limite_lineaire_ section (2), one condition per request; they end on
  // f, 0, an empty answer or the end of input.
  void Info_commande_LesCondLim1(UtilLecture& entreePrinc);
  void Info_commande_LesCondLim2(UtilLecture& entreePrinc);
  // The initialisation section is not offered: prints a warning and writes nothing.
  void Info_commande_LesCondLim3(UtilLecture& entreePrinc);

 private:
  Tableau<DdlLim> tabBloq;                   // conditions of the blocages section, in order
  // (mesh, node, unknown) held by records of fixed windows: their windows (tmin, tmax]
  std::map<std::tuple<int, int, int>, std::vector<std::pair<double, double> > > fenetres_tenues;
  // (mesh, node, position) -> rank of the windowless strict equality that eliminates it
  std::map<std::tuple<int, int, int>, int> eliminees_egalites;
  Tableau<TorseurReac> tab_torseurReac;      // reaction torsors
  // the reactions, those of the linear conditions and the torsors of the last validated state
  Tableau<ReactStoc> reaction_t;
  Tableau<ReactStoc> reaction_CLin_t;
  Tableau<TorseurReac> tab_torseurReac_t;
  Tableau<TorseurReac> torseurs_lus;         // those of the record last read (empty: none)
  Tableau<int> ttorBloq;                     // per condition of tabBloq: its torsor, 0 none
  Tableau<List_io<int> > ttRG;               // per blocked torsor: feeding conditions of tabBloq, increasing
  Tableau<DdlLim> tabInit;                   // conditions of the initialisation section, in order
  Tableau<ReactStoc> reaction;               // reactions of the blocked dofs, last computation
  Tableau<ReactStoc> reaction_CLin;          // reactions of the linear conditions, last computation
  Tableau<ReactStoc> reactionApresCHrepere;  // reactions after the changes of frame
  Tableau<I_O_Condilineaire> tab_iocondiline;        // linear conditions as read, in order
  // per condition of tab_iocondiline read from the command file, the place of its first
  // record (", fichier <file> ligne <line>")
  std::vector<std::string> lieux_lineaires;
  Tableau<Tableau<Condilineaire> > tab_CLinApplique; // per linear condition: relations applied now
  Tableau<Tableau<int> > ttorCLL;            // per linear condition: 1 own torsor, p+1 that of ref p
  Tableau<List_io<DeuxEntiers> > ttRGCLL;    // per torsor: (linear condition, entry of ttorCLL) feeding it
  Tableau<std::string> tab_nom_tors_bloq;    // names of the blocked torsors, in torsor order
  Tableau<std::string> tab_nom_tors_CLL;     // names of the linear-condition torsors, in torsor order
  int nb_maillage;                           // number of meshes, 0 until known
  const Charge* charge_associee = nullptr;   // see Associe_charge
  Tableau<CondLim> tabCondLim;               // entry n: imposition record of case n
  Temps_CPU_KVpp tempsCL;                    // blocked degrees of freedom
  Temps_CPU_KVpp tempsCLL;                   // linear conditions
  // Work buffers of Reactions_blocages, kept from call to call so that a step allocates
  // nothing once they have grown: the reactions found, per global position 1 + its index in
  // them (0: none), and the (torsor, position, index) contributions in the order found.
  std::vector<ReactStoc> releves;
  std::vector<int> positions_releves;  // global position of each reaction found
  std::vector<int> releve_de_position;
  std::vector<std::array<int, 3> > apports;
  std::vector<std::array<int, 3> > apports_tries;  // the same sorted, for the repeats
  std::vector<char> apport_repete;                 // per contribution: a repeat of an earlier one
  std::vector<char> eliminee_travail;  // CoLinCHrepere_int: per global position, eliminated by a relation

  // What the imposition does at one global position.
  enum class Imposition { MatEtSm, SmSeul, MatSeul, DeuxMat };
  // Walks every active blocked unknown of case cas and imposes it as genre says.
  void Parcours_blocages(LesMaillages* lesMail, LesReferences* lesRef, const Nb_assemb& cas, int cas_combi,
                         Imposition genre, Mat_abstraite* mat, Mat_abstraite* mat2, Vecteur* sm, Vecteur* vec2);

  // reactions: the blocked unknowns of case nbAss with the residual value, or with the
  // value saved by the imposition when residu is null, into reaction, the nodes and the
  // blocked torsors
  void Reactions_blocages(const Vecteur* residu, LesMaillages* lesMail, LesReferences* lesRef,
                          const Nb_assemb& nbAss, int cas);
  // writes a reaction into its node as its reaction kind, readable and fixed
  static void Reaction_au_noeud(Noeud& noe, const ReactStoc& reac);
  // publishes the components of torsors debut..fin under the given names
  void Publie_torseurs(int debut, const Tableau<std::string>& noms) const;
  // stops both CPU counters that are counting, before an error exit
  void Arret_comptages();

  // ---- linear conditions holding an unknown that another one eliminates
  // Per relation of tab_CLinApplique: the value of its form sum val(k) X(k) at t+dt when it
  // was built, its eliminated unknown at the preset value; the later presets may change
  // it, which the change of frame then corrects.
  Tableau<Tableau<double> > tab_CLinValeur;
  // sum val(k) X(k) of relation r over the values at t+dt of its nodes (the eliminated
  // unknown at x1 when given).
  static double Forme_tdt(const Condilineaire& r, const double* x1 = nullptr);
  // Rank among the main (1) and associated (k+1) references of node p of relation r, the
  // l-th of linear condition i: p itself, except in a strict equality, whose relations hold
  // the main node and one associated node in the order of their elimination.
  int RefDeRelation(const LesReferences& lesRef, int i, int l, const Condilineaire& r, int p) const;

  // ---- tangent conditions on the edges of SFE shells (LesCondLim_tangentes.cc)
  // Hands the condition cond of the edge reference ref (element, edge pairs) to the SFE
  // elements: TANGENTE_CL with the vector of its three values when actif, RIEN_TYPE_CL and
  // a zero vector otherwise; cond's activity state then records actif at temps. An element
  // that is not an SFE shell stops the run.
  static void Tangente_aux_elements(LesMaillages* lesMail, const ReferenceAF& ref, DdlLim& cond, bool actif,
                                    double temps);
};

#endif
