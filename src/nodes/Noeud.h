#ifndef NOEUD_H
#define NOEUD_H

// Mesh node: number, mesh number, initial coordinates, degrees of freedom with their
// values at 0, t and t+dt, statuses, assembly positions, links, attached typed
// quantities, extended degrees of freedom and local bases.
//
// Lookups by kind go through index tables shared by every node of the same layout and
// kept, with use counts, in process-wide lists built on first use (never destroyed, so
// that they outlive every node). The coordinates are views on the node's own storage:
// coord0 on the X entries of tab_0, coord1 on the X values of tab_ddl, coord2 on the X
// entries of tab_tdt; every growth detaches them first and links them again after.
// Copy and assignment are written by hand and re-link the views; moves are deleted.

#include <iosfwd>
#include <list>
#include <string>

#include "containers/PtrCopie.h"
#include "containers/Tableau.h"
#include "enums/Ddl_etendu.h"
#include "enums/Enum_IO_XML.h"
#include "enums/Enum_liaison_noeud.h"
#include "nodes/Ddl.h"
#include "quantities/TypeQuelconque.h"

class BaseB;
class Coordonnee;
class Posi_ddl_noeud;
class UtilLecture;
class TenseurHB;
class Vecteur;
template <class T> class List_io;

// Stops the run: assembly case c was added to a node but never recorded.
[[noreturn]] void Noeud_ErreurCasNonEnregistre(int c);

class Noeud
{
 public:
  // Shared index table: entries 1..N by key, N+1 use count, N+2 number of items.
  using ListeTables = std::list<Tableau<int>>;
  using PosiTable = ListeTables::iterator;

  // ------------------------------------------------------------ construction
  // No coordinates, no DOF.
  Noeud(int num_noeud = -3, int num_Mail = -3);
  // Initial coordinates at the origin, of the given dimension; no DOF.
  Noeud(int num_noeud, int dimension, int num_Mail);
  // Initial coordinates copied from c0; no DOF.
  Noeud(int num_noeud, const Coordonnee& c0, int num_Mail);
  // DOFs of tab in that order, values at 0 from tab; coordinates linked when X1 is there.
  Noeud(int num_noeud, const Coordonnee& c0, const Tableau<Ddl>& tab, int num_Mail);
  // Same with coordinates at t c1 (X1..Xn appended when tab lacks X1).
  Noeud(int num_noeud, const Coordonnee& c0, const Coordonnee& c1, const Tableau<Ddl>& tab,
        int num_Mail);
  // Same, working at t+dt with coordinates c2.
  Noeud(int num_noeud, const Coordonnee& c0, const Coordonnee& c1, const Coordonnee& c2,
        const Tableau<Ddl>& tab, int num_Mail);
  // Copy: shares the source's index tables, own views, no links, quantity counters 0.
  Noeud(const Noeud& nd);
  Noeud(Noeud&&) = delete;
  // Releases views, bases, links and its uses of the shared tables; never throws.
  ~Noeud();
  // Copies values, layout and bases; links are left as they were.
  Noeud& operator=(const Noeud& nd);
  Noeud& operator=(Noeud&&) = delete;

  // ------------------------------------------------------------ identity and lookup
  int Num_noeud() const { return num_noeud; }
  void Change_num_noeud(int n) { num_noeud = n; }
  int Num_Mail() const { return num_Mail; }
  void Change_num_Mail(int n) { num_Mail = n; }
  // Dimension of the initial coordinates (the node must have them).
  int Dimension() const;
  // Position of e in tab_ddl, 0 when not carried; no allocation.
  inline int Existe(Enum_ddl e) const;
  bool Existe_ici(Enum_ddl e) const { return Existe(e) != 0; }
  // Kinds of tab_ddl in table order.
  List_io<Enum_ddl> Les_type_de_ddl(bool absolue) const;
  // Number of DOFs.
  int Nombre_ddl() const { return tab_ddl.Taille(); }
  // DOFs in table order (read only; valid until the next change of the node's DOFs).
  const Tableau<Ddl>& Tab_ddl() const { return tab_ddl; }

  // ------------------------------------------------------------ adding DOFs, coordinates
  // Adds one DOF, or its whole family (see the .cc).
  void PlusDdl(Ddl& a);
  // Adds a table of DOFs; ta comes back sorted by kind.
  void PlusTabDdl(Tableau<Ddl>& ta);
  // Adds a copy of the other node's DOFs.
  void PlusTabDdl(const Noeud& autre);
  // Appends X1..Xn out of service when absent; coordinates at t = initial coordinates.
  void Insert_coord1();
  // Same insertion; then coordinates at t = c.
  void Insert_coord1(const Coordonnee& c);

  // Initial coordinates (owned by the node; valid until the next growth of the node).
  Coordonnee& Coord0() const { return *coord0; }
  bool ExisteCoord0() const { return coord0 != nullptr; }
  // New point holding the coordinates at t.
  Coordonnee Coord1() const;
  // Component i of the coordinates at t, read in place (no new point); i beyond them
  // stops on the table's index check.
  double Coord1(int i) const { return *coord1(i); }
  bool ExisteCoord1() const { return coord1.Taille() != 0; }
  // Number of coordinates at t (0 when absent).
  int Dimension_coord1() const { return coord1.Taille(); }
  // Coordinates at t+dt, null when absent (owned by the node; valid until the next
  // growth of the node or Travail_t).
  Coordonnee* Coord2() const { return coord2.get(); }
  bool ExisteCoord2() const { return coord2 != nullptr; }
  void Change_coord0(const Coordonnee& c);
  void Change_coord1(const Coordonnee& c);
  void Change_coord2(const Coordonnee& c);
  void Ajout_coord2(const Coordonnee& c);
  // Largest change of a coordinate between t and t+dt (0 when either is missing).
  double Max_var_coor_t_a_tdt() const;

  // True when the node works at t+dt.
  bool Tdt() const { return tab_tdt.Taille() != 0; }
  void Travail_tdt();
  void Travail_t();

  // ------------------------------------------------------------ values
  double Valeur_0(Enum_ddl e) const { return tab_0(Existe(e)); }
  double Valeur_t(Enum_ddl e) const { return tab_ddl(Existe(e)).Valeur(); }
  double Valeur_tdt(Enum_ddl e) const { return tab_tdt(Existe(e)); }
  void Change_val_0(Enum_ddl e, double x) { tab_0(Existe(e)) = x; }
  void Change_val_t(Enum_ddl e, double x) { tab_ddl(Existe(e)).Valeur() = x; }
  void Change_val_tdt(Enum_ddl e, double x) { tab_tdt(Existe(e)) = x; }
  void Ajout_val_t(Enum_ddl e, double dx) { tab_ddl(Existe(e)).Valeur() += dx; }
  void Ajout_val_tdt(Enum_ddl e, double dx) { tab_tdt(Existe(e)) += dx; }
  // New Ddl: kind e, the node's status of e, value at t (at t+dt).
  Ddl Ddl_noeud_t(Enum_ddl e) const { return tab_ddl(Existe(e)); }
  Ddl Ddl_noeud_tdt(Enum_ddl e) const;

  // ------------------------------------------------------------ statuses
  bool En_service(Enum_ddl e) const { return tab_ddl(Existe(e)).Service(); }
  bool UneVariable(Enum_ddl e) const { return tab_ddl(Existe(e)).UneVariable(); }
  bool Ddl_fixe(Enum_ddl e) const { return tab_ddl(Existe(e)).Fixe(); }
  bool Ddl_sous_ou_sur_fixe(Enum_ddl e) const { return tab_ddl(Existe(e)).SousSurFixe(); }
  void Change_fixe(Enum_ddl e, bool fixer) { tab_ddl(Existe(e)).Change_fixe(fixer); }
  void Retour_a_la_normal_sur_ou_sous_fixe(Enum_ddl e)
  { tab_ddl(Existe(e)).Retour_normal_sur_ou_sous_fixe(); }
  void Met_hors_service(Enum_ddl e);
  void Met_en_service(Enum_ddl e);
  void Met_hors_service(const Tableau<Enum_ddl>& t);
  void Met_en_service(const Tableau<Enum_ddl>& t);
  void Met_hors_service();
  void Met_en_service();
  void Met_hors_service_ddl();
  void Met_en_service_ddl();
  void ChangeVariable_a_Donnee(const Tableau<Enum_ddl>& t);
  void ChangeDonnee_a_Variable(const Tableau<Enum_ddl>& t);
  void ChangeToutesLesConditions(const Tableau<Ddl>& t);
  // Members of combination cas carried by the node take the status of e.
  void ChangeStatut(int cas, Enum_ddl e);
  // Members of combination cas carried by the node take the status s.
  void ChangeStatut(int cas, Enum_boolddl s);
  // Rebuilds the positions of the active and in-service DOFs.
  void MiseAjourActif();
  // Number of active DOFs.
  int Nombre_var_ddl_actives() const { return tab_var_actives.Taille(); }
  // Number of active components of the quantity of e.
  int Nombre_var_ddl_actives(Enum_ddl e) const;
  // Positions of the active DOFs, and of those in service (valid until the next change).
  const Tableau<short>& Tab_var_actives() const { return tab_var_actives; }
  const Tableau<short>& Tab_actif() const { return tab_actif; }

  // Commit of an increment: t = t+dt for the DOFs in service, base at t = base at t+dt;
  // the attached quantities as they are are kept as those of the committed state.
  void TdtversT();
  // The attached quantities take back the values kept at the last commit (those of the same
  // name and kind; the others, and all of them before any commit, are left as they are).
  void Retour_quelconques_valides();
  // Roll-back: t+dt = t for the DOFs in service, base at t+dt = base at t.
  void TversTdt();
  // Zeroes the active DOFs (coordinates: see the .cc).
  void ZeroVariablesDdl(bool cas);
  // Stresses held as DOFs into sig; false when SIG11 is not carried.
  bool Contrainte(Vecteur& sig) const;
  // Same into a mixed tensor of the stress dimension (another dimension stops the run);
  // left unchanged when SIG11 is not carried. Returns sig.
  TenseurHB& Contrainte(TenseurHB& sig) const;

  // ------------------------------------------------------------ assembly and links
  void InitNouveauCasAssemb(int n);
  void Enreg_ordre_variable_ddl_actives(int c);
  void ChangePosiAssemb(int pos, int c) { posiAssemb(c) = pos; }
  int PosiAssemb(int c) const { return posiAssemb(c); }
  int NB_ddl_actif_casAssemb(int c) const;
  // Rank of e among the active DOFs recorded for case c, -1 when not active.
  inline int Position_ddl(Enum_ddl e, int c) const;
  // The ranks of case c by kind (0 when not active), for a look-up of several kinds; stops
  // as Position_ddl does when c is not recorded.
  inline const Tableau<int>& Rangs_actifs(int c) const;
  // The start and the ranks of case c together; false, without a message, when c is not
  // recorded (Rangs_actifs says why).
  inline bool Positions_cas(int c, int& debut, const Tableau<int>*& rangs) const;
  // Global position of e in case c, -1 when not active.
  int Pointeur_assemblage(Enum_ddl e, int c) const
  { const int r = Position_ddl(e, c); return r == -1 ? -1 : posiAssemb(c) + r; }
  void Change_Enu_liason(int nb_assemb, Enum_liaison_noeud enu,
                         const Tableau<Posi_ddl_noeud>& tab_N_lier);
  void Suppression_tous_liaisons_noeuds();
  // Link kinds, null when none (owned by the node).
  const Tableau<Enum_liaison_noeud>* Tab_enu_liaison() const { return tab_enu_liaison.get(); }
  // Linked DOFs per case, null when none (owned by the node).
  const Tableau<Tableau<Posi_ddl_noeud>>* Tab_ddl_lier() const { return tab_ddl_lier.get(); }

  // ------------------------------------------------------------ attached quantities
  // Appends, in order, each quantity whose identifier is not held yet (counter 0).
  void AjoutTabTypeQuelconque(const Tableau<TypeQuelconque>& t);
  void AjoutUnTypeQuelconque(const TypeQuelconque& q);
  // Removes the held quantities of these identifiers; the others keep their order.
  void SupprimeUnTypeQuelconque(const TypeQuelconque& q);
  void SupprimeTabTypeQuelconque(const Tableau<TypeQuelconque>& t);
  // Index of the quantity of identifier e, 0 when not held.
  int Existe(const TypeQuelconque_enum_etendu& e) const;
  bool Existe_ici(const TypeQuelconque_enum_etendu& e) const { return Existe(e) != 0; }
  // The held quantity (not held: the index check stops the run); valid until the next
  // change of the set of quantities.
  const TypeQuelconque& Grandeur_quelconque(const TypeQuelconque_enum_etendu& e) const
  { return tab_type_quel(Existe(e)); }
  // Same, for modification: its counter goes up by one.
  TypeQuelconque& ModifGrandeur_quelconque(const TypeQuelconque_enum_etendu& e);
  // Its update counter.
  int Grandeur_quelconque_update(const TypeQuelconque_enum_etendu& e) const
  { return update_type_quel(Existe(e)); }
  // Number of quantities whose counter is not 0.
  int Nb_type_quel_update() const { return nb_type_quel_update; }
  // Every counter to 0; the counter of e to 0.
  void Mise_non_update_grandeurs_quelconques();
  void Mise_non_update_grandeurs_quelconques(const TypeQuelconque_enum_etendu& e);
  // Copies of the held quantities, in table order.
  List_io<TypeQuelconque> Les_TypeQuelconque(bool absolue) const;
  // Index found by searching the table from the shared hint, 0 when not held.
  int Indice_grandeur_quelconque(const TypeQuelconque_enum_etendu& e) const;
  // One value per entry of ddls (value at t+dt of a plain DOF, else of the extended DOF
  // held), and each quantity of quels filled from the quantity held or, for a plain
  // identifier, from the node (positions, displacement, velocity, acceleration, numbers).
  // Anything the node cannot give stops the run after displaying the node.
  Tableau<double> Valeur_multi_et_Tensorielle(const List_io<Ddl_enum_etendu>& ddls,
                                             List_io<TypeQuelconque>& quels) const;

  // ------------------------------------------------------------ extended DOFs
  void AjoutTabDdl_etendu(const Tableau<Ddl_enum_etendu>& t);
  void AjoutUnDdl_etendu(const Ddl_enum_etendu& e);
  void SupprimeUnDdl_etendu(const Ddl_enum_etendu& e);
  void SupprimeTabDdl_etendu(const Tableau<Ddl_enum_etendu>& t);
  // Index of e in tab_ddletendu, 0 when not held.
  int Existe_ddlEtendu(const Ddl_enum_etendu& e) const;
  bool Existe_ici_ddlEtendu(const Ddl_enum_etendu& e) const { return Existe_ddlEtendu(e) != 0; }
  // The held extended DOF (valid until the next change of the table).
  const Ddl_etendu& DdlEtendue(const Ddl_enum_etendu& e) const
  { return tab_ddletendu(Existe_ddlEtendu(e)); }
  // Same, for modification: its counter goes up by one.
  Ddl_etendu& ModifDdl_etendu(const Ddl_enum_etendu& e);
  int DdlEtendue_update(const Ddl_enum_etendu& e) const
  { return update_ddletendu(Existe_ddlEtendu(e)); }
  int Nb_ddletendu_update() const { return nb_ddletendu_update; }
  void Mise_non_update_Ddl_etendu();
  void Mise_non_update_Ddl_etendu(const Ddl_enum_etendu& e);
  List_io<Ddl_enum_etendu> Les_type_de_ddl_etendu(bool absolue) const;
  // Index found by searching the table from the shared hint, 0 when not held.
  int Indice_Ddl_etendu(const Ddl_enum_etendu& e) const;

  // ------------------------------------------------------------ local bases
  // Local bases at 0, t and t+dt, null when absent (owned by the node).
  BaseB* Base_locale_0() const { return base_locale_0.get(); }
  BaseB* Base_locale_t() const { return base_locale_t.get(); }
  BaseB* Base_locale() const { return base_locale.get(); }
  // Sets the base at 0 (t, t+dt) to a copy of b, creating it when absent.
  void Change_base_locale_0(const BaseB& b);
  void Change_base_locale_t(const BaseB& b);
  void Change_base_locale(const BaseB& b);

  // ------------------------------------------------------------ records
  void Ecriture_base_info(std::ostream& sort, int cas) const;
  // Case 1 reads the full record (views detached first), case 2 the variable part.
  void Lecture_base_info(std::istream& ent, int cas);
  void Lecture(UtilLecture* entreePrinc);
  void Info_commande_Noeud(UtilLecture* entreePrinc, const Coordonnee& c, int num);
  void LectureDeplacements(UtilLecture* entreePrinc);
  void Affiche(int niveau = 0) const;
  void Affiche(std::ostream& sort) const;
  bool TestComplet() const;
  static void SchemaXML_Noeud(std::ostream& sort, Enum_IO_XML enu);
  void Ecriture_Ddl_etendu(std::ostream& sort) const;
  void Lecture_Ddl_etendu(std::istream& ent);
  // The updated quantities of the full record: " G_quel ", their number, then each in its
  // restart form (head and creation text), so that a fresh node re-creates them.
  void Ecriture_grandeurs_quelconque(std::ostream& sort) const;
  // Reads them: a quantity held takes the value read (same class required), another one
  // is appended; each read gets the counter 1.
  void Lecture_grandeurs_quelconque(std::istream& ent);

  // ------------------------------------------------------------ shared tables
  // Lists of shared index tables, built on first use and never destroyed.
  static ListeTables& list_tab_enum();
  static ListeTables& list_tab_posi_actif();
  static ListeTables& list_tab_ddletendu();
  static ListeTables& list_tab_typeQuelconque();
  // The node's DOF index table (valid while the node keeps its layout).
  const Tableau<int>& Table_enum() const { return *pos_Enum; }
  // Shared search hints of the extended DOFs and of the quantities.
  static short posi_ddletendu;
  static short posi_type_quel;

  friend std::ostream& operator<<(std::ostream& sort, const Noeud& nd);
  friend std::istream& operator>>(std::istream& ent, Noeud& nd);

 private:
  int num_noeud;                                    // number in its mesh
  int num_Mail;                                     // number of its mesh
  Tableau<Ddl> tab_ddl;                             // DOFs, values at t
  // The coordinate points are owned but are views on the node's own tables once X1
  // exists: copy and assignment of the node re-link them by hand, never copy them.
  PtrCopie<Coordonnee> coord0;                      // owned; view on tab_0 once X1 exists
  PtrCopie<Tableau<Enum_liaison_noeud>> tab_enu_liaison;    // owned, may be null
  PtrCopie<Tableau<Tableau<Posi_ddl_noeud>>> tab_ddl_lier;  // owned, may be null
  Tableau<double> tab_0;                            // values at 0
  Tableau<double> tab_tdt;                          // values at t+dt, empty when working at t
  Tableau<double*> coord1;                          // not owned: X values of tab_ddl
  PtrCopie<Coordonnee> coord2;                      // owned, may be null; view on tab_tdt
  Tableau<short> tab_var_actives;                   // positions of the active DOFs
  Tableau<short> tab_actif;                         // positions of the DOFs in service
  Tableau<int> posiAssemb;                          // start per assembly case
  PtrCopie<BaseB> base_locale_0;                    // owned, may be null
  PtrCopie<BaseB> base_locale_t;                    // owned, may be null
  PtrCopie<BaseB> base_locale;                      // owned, may be null
  Tableau<TypeQuelconque> tab_type_quel;            // attached quantities
  Tableau<TypeQuelconque> tab_type_quel_valide;     // their values at the last commit
  Tableau<int> update_type_quel;                    // update counter per quantity
  int nb_type_quel_update;                          // number of non-zero counters
  Tableau<Ddl_etendu> tab_ddletendu;                // extended DOFs
  Tableau<int> update_ddletendu;                    // update counter per extended DOF
  int nb_ddletendu_update;                          // number of non-zero counters
  PosiTable pos_Enum;                               // DOF index table
  Tableau<PosiTable> pos_var_actives;               // rank table per case, end() when none
  PosiTable pos_ddletendu;                          // extended-DOF table, end() when none
  PosiTable pos_Quelconque;                         // quantity table, end() when none
  double coord1_sauve[3];                           // holds the values at t while detached

  // Initialisation common to the constructors.
  void Init(int num_n, int num_M);
  // Refreshes the DOF index table.
  void MiseAjourEnum();
  // Refreshes the extended-DOF index table.
  void MiseAjourDdl_etendu();
  // Refreshes the quantity index table.
  void MiseAjourTypeQuelconque();
  // Appends, in order, each of the k quantities of q (contiguous) whose identifier is
  // neither held nor met earlier in q; the table grows once.
  void AjoutQuelconques(const TypeQuelconque* q, int k);
  // Replaces the quantities by copies of t (entries of other classes cannot be assigned
  // over one another).
  static void CopieQuelconques(Tableau<TypeQuelconque>& cible, const Tableau<TypeQuelconque>& t);
  // Stops the run after the access message of Valeur_multi_et_Tensorielle.
  [[noreturn]] void ErreurAcces(const char* quoi, const std::string& nom) const;
  // Detaches the coordinate views from the node's storage before a reallocation.
  void Detache();
  // Puts the families of DOFs in the order of t (a record read), those t lacks after:
  // the node is then written again as read. The coordinate families keep their place.
  void Ordonne_familles_comme(const Tableau<Ddl>& t);
  // Brings tab_0, tab_tdt and the coordinate links in line with tab_ddl.
  void MiseAjour();
  void Liaison_t(int p);
  void LiaiSeuletdt(int p);
  void Liaison_tdt(int p) { Liaison_t(p); LiaiSeuletdt(p); }
  // Number of consecutive X entries from position p (at most the problem dimension).
  int NbXDepuis(int p) const;
  // Builds the coordinates from c0 (c1, c2) and tab, as the constructors do.
  void Construit(const Coordonnee& c0, const Coordonnee* c1, const Coordonnee* c2,
                 const Tableau<Ddl>& tab, const char* label);
  // Copies everything but the number, the links and the shared tables from nd.
  void CopieValeurs(const Noeud& nd);
  // Gives up every use of a shared table.
  void LibereTables();
  static void OrdonnerTableauDdl(Tableau<Ddl>& ta);
  void ListeDdlAajouter(std::list<Ddl>& liste, Tableau<Ddl>& ta, bool& modif);
};

inline int Noeud::Existe(Enum_ddl e) const
{
  return (*pos_Enum)(static_cast<int>(e));
}

inline const Tableau<int>& Noeud::Rangs_actifs(int c) const
{
  const PosiTable& t = pos_var_actives(c);
  if (t == list_tab_posi_actif().end()) Noeud_ErreurCasNonEnregistre(c);
  return *t;
}

inline bool Noeud::Positions_cas(int c, int& debut, const Tableau<int>*& rangs) const
{
  if (c < 1 || c > pos_var_actives.Taille() || c > posiAssemb.Taille()) return false;
  const PosiTable& t = pos_var_actives(c);
  if (t == list_tab_posi_actif().end()) return false;
  rangs = &*t;
  debut = posiAssemb(c);
  return true;
}

inline int Noeud::Position_ddl(Enum_ddl e, int c) const
{
  const int r = Rangs_actifs(c)(static_cast<int>(e));
  return r == 0 ? -1 : r;
}

#endif
