#ifndef CONDILINEAIRE_H
#define CONDILINEAIRE_H

// One linear relation between degrees of freedom of nodes, in the unknowns of the global
// system of one assembly case:
//   val(1) u(pt(1)) + val(2) u(pt(2)) + ... + val(n) u(pt(n)) = beta
// Entry 1 (first node, its first listed kind) is the unknown the relation eliminates.
// Entries are node-major: the entries of node 1, then those of node 2..., the same number
// for every node (size(pt) / size(t_noeud)); t_enu, pt and val share the entry index.
// A record may also only describe a coupling (kinds and nodes, no positions nor values),
// as handed to the band-width reducing renumbering.
// Value semantics: copies copy every field, node pointers included (not the nodes). The
// nodes are not owned and go stale when their mesh is renumbered or changed.

#include <iosfwd>

#include "containers/Tableau.h"
#include "enums/Enum_ddl.h"
#include "geometry/Vecteur.h"
#include "Resolin/Nb_assemb.h"

class Noeud;

class Condilineaire
{
 public:
  // Every table empty, beta 0, iddl 0, Uk_impose 1e16 (no value), case 0.
  Condilineaire();
  // The complete relation (as built by contact).
  Condilineaire(const Tableau<Enum_ddl>& t_enu, const Tableau<int>& pt, const Vecteur& val, double beta, int iddl,
                const Tableau<Noeud*>& t_noeud);
  // A coupling only: kinds and nodes; pt and val empty, beta 0, iddl 0.
  Condilineaire(const Tableau<Enum_ddl>& t_enu, const Tableau<Noeud*>& t_noeud);
  Condilineaire(const Condilineaire&) = default;
  Condilineaire& operator=(const Condilineaire&) = default;
  ~Condilineaire() = default;

  // ---- read access (references valid as long as the record)
  // Global positions (1-based) of the entries for the case CasAssemb().
  const Tableau<int>& Pt_t() const { return pt; }
  // Coefficient of each entry.
  const Vecteur& Val() const { return val; }
  // Right-hand side.
  double Beta() const { return beta; }
  // Value to give at t+dt to the relation's own unknown; 1e16 when none is set.
  double Val_Uk_impose() const { return Uk_impose; }
  // The case for which Pt_t() was filled.
  const Nb_assemb& CasAssemb() const { return casAssemb; }
  // Kind of each entry.
  const Tableau<Enum_ddl>& Tab_Enum() const { return t_enu; }
  // Identifies, within the first node, the eliminated degree of freedom; negative: the
  // record is not applied by change of frame.
  int Iddl() const { return iddl; }
  // The nodes of the relation (not owned); node 1 carries the eliminated unknown.
  const Tableau<Noeud*>& TabNoeud() const { return t_noeud; }
  // The first node.
  Noeud* Noe() const { return t_noeud(1); }

  // ---- modification
  Vecteur& Valchange() { return val; }
  double& BetaChange() { return beta; }
  void ChangeUk_impose(double uk) { Uk_impose = uk; }
  void Change_tab_enum(const Tableau<Enum_ddl>& t) { t_enu = t; }
  void ChangeTabNoeud(const Tableau<Noeud*>& t) { t_noeud = t; }
  int& ChangeIddl() { return iddl; }
  // pt and val get n entries (common prefix kept, new entries 0); t_enu and t_noeud stay.
  void Change_taille(int n);

  // ---- operations
  // Fills pt for case cas from the nodes' assembly pointers (in a dynamic calculation a
  // position, velocity or acceleration kind that is not an unknown takes the position of
  // the acceleration of the same component). A kind without position stops the run; the
  // positions found before it stay. Returns the record.
  Condilineaire& ConditionPourPointeursAssemblage(const Nb_assemb& cas);
  // Largest minus smallest node number among the nodes; 0 for one node.
  int DiffMaxiNumeroNoeud() const;
  // Raises the half band width demi and the band width total (in degrees of freedom of
  // case cas) to cover the couplings of node 1 with each other node; never lowers them.
  void Largeur_Bande(int& demi, int& total, const Nb_assemb& cas) const;
  // Prints the record on standard output.
  void Affiche() const;
  // Text form: pt, val, beta, Uk_impose, the (mesh, node) numbers of the nodes, t_enu,
  // iddl. The case is not written.
  void Ecriture_base_info(std::ostream& sort) const;
  // Reads the text form. The nodes cannot be restored here: t_noeud gets as many null
  // entries, and tabNumMail(i), tabNumNoeud(i) receive the mesh and node numbers of node i,
  // for the caller's ChangeTabNoeud. The case keeps its value.
  void Lecture_base_info(Tableau<int>& tabNumMail, std::istream& ent, Tableau<int>& tabNumNoeud);

 private:
  Tableau<int> pt;            // global positions of the entries, for casAssemb
  Vecteur val;                // coefficient of each entry
  double beta;                // right-hand side
  double Uk_impose;           // value of the relation's unknown at t+dt; 1e16: none
  Nb_assemb casAssemb;        // case of pt
  Tableau<Enum_ddl> t_enu;    // kind of each entry
  int iddl;                   // eliminated unknown within node 1; < 0: not applied
  Tableau<Noeud*> t_noeud;    // the nodes; not owned
};

#endif
