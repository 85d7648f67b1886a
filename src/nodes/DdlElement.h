#ifndef DDLELEMENT_H
#define DDLELEMENT_H

// Degree-of-freedom layout of an element: for each local node the kinds used there, with
// the total number of slots and the number of slots per family kept up to date.

#include <iosfwd>
#include <map>

#include "containers/Tableau.h"
#include "enums/Enum_ddl.h"
#include "nodes/DdlNoeudElement.h"

class DdlElement
{
 public:
  // A count starting at 0.
  struct Int_initer
  {
    int va = 0;
    Int_initer() = default;
    Int_initer(const Int_initer&) = default;
    Int_initer& operator=(const Int_initer&) = default;
    Int_initer operator++(int) { Int_initer a(*this); ++va; return a; }
    Int_initer operator--(int) { Int_initer a(*this); --va; return a; }
  };

  // No node.
  DdlElement() : total_ddl(0) {}
  // n nodes with empty lists.
  explicit DdlElement(int n) : tab_ddl_noeuds(n), total_ddl(0) {}
  // n nodes of m NU_DDL slots.
  DdlElement(int n, int m);
  // Node i gets mddl(i) NU_DDL slots; mddl must have n entries.
  DdlElement(int n, const Tableau<int>& mddl);
  // n copies of d.
  DdlElement(int n, const DdlNoeudElement& d);
  DdlElement(const DdlElement&) = default;
  DdlElement& operator=(const DdlElement&) = default;

  int NbNoeud() const { return tab_ddl_noeuds.Taille(); }
  // Total number of slots (kept up to date, no computation).
  int NbDdl() const { return total_ddl; }
  // Number of slots of node i.
  int NbDdl(int i) const { return tab_ddl_noeuds(i).noeuds_ddl.Taille(); }
  // List of node i (valid until the layout changes).
  const DdlNoeudElement& operator()(int i) const { return tab_ddl_noeuds(i); }
  // Kind j of node i.
  Enum_ddl operator()(int i, int j) const { return tab_ddl_noeuds(i).noeuds_ddl(j); }
  // Slots of the family whose first kind is F (0 for another kind of the family).
  int NbDdl_famille(Enum_ddl F) const;

  // Kind j of node i becomes e.
  void Change_Enum(int i, int j, Enum_ddl e);
  // Node i's list becomes a copy of d.
  void Change_un_ddlNoeudElement(int i, const DdlNoeudElement& d);
  // n nodes of m slots, the kept kinds kept, new slots NU_DDL.
  void Change_taille(int n, int m);
  // n nodes, node i with mddl(i) slots (mddl must have n entries).
  void Change_taille(int n, const Tableau<int>& mddl);
  // No node.
  void TailleZero();
  // Recomputes the total from the lists.
  void Calcul_NbDdl();
  // Recounts the families.
  void Calcul_NbDdl_typer();

  // Same number of nodes and equal lists.
  bool operator==(const DdlElement& a) const { return tab_ddl_noeuds == a.tab_ddl_noeuds; }
  bool operator!=(const DdlElement& a) const { return !(*this == a); }

  friend std::ostream& operator<<(std::ostream& sort, const DdlElement& a);
  friend std::istream& operator>>(std::istream& ent, DdlElement& a);

 private:
  Tableau<DdlNoeudElement> tab_ddl_noeuds;          // one list per local node
  int total_ddl;                                     // slots over all nodes
  std::map<Enum_ddl, Int_initer> compte_familles;    // slots per family (first kind)

  // Node i keeps its first kinds and gets m slots, new ones NU_DDL.
  void TailleNoeud(int i, int m);
};

// "DdlElement " then the node table in the array's text form.
std::ostream& operator<<(std::ostream& sort, const DdlElement& a);
// Reads that form (another first word stops the run), then recounts.
std::istream& operator>>(std::istream& ent, DdlElement& a);

#endif
