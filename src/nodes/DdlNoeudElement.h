#ifndef DDLNOEUDELEMENT_H
#define DDLNOEUDELEMENT_H

// Kinds of degrees of freedom an element uses at one of its nodes, in local order.

#include <iosfwd>

#include "containers/Tableau.h"
#include "enums/Enum_ddl.h"

class DdlNoeudElement
{
 public:
  // Empty list.
  DdlNoeudElement() = default;
  // n entries holding 0 (no kind yet: fill them before any recount of families).
  explicit DdlNoeudElement(int n) : noeuds_ddl(n) {}
  // One entry e.
  explicit DdlNoeudElement(Enum_ddl e) : noeuds_ddl(1, e) {}
  DdlNoeudElement(const DdlNoeudElement&) = default;
  DdlNoeudElement& operator=(const DdlNoeudElement&) = default;

  // Same kinds in the same order.
  bool operator==(const DdlNoeudElement& a) const { return noeuds_ddl == a.noeuds_ddl; }
  bool operator!=(const DdlNoeudElement& a) const { return !(*this == a); }

  Tableau<Enum_ddl> noeuds_ddl;  // the kinds, in local order
};

// "DdlNoeudElement " then the list in the array's text form.
std::ostream& operator<<(std::ostream& sort, const DdlNoeudElement& a);
// Reads that form; another first word stops the run.
std::istream& operator>>(std::istream& ent, DdlNoeudElement& a);

#endif
