#ifndef ELFRONTIERE_H
#define ELFRONTIERE_H

// Abstract boundary element: a point, an edge or a face of a finite element seen as a
// geometric object of its own. Its nodes are the mesh's (never owned); it carries the
// degree-of-freedom layout of those nodes. The finite elements create and own their
// boundary elements; each kind gives its reference element and its copies.

#include <string>

#include "containers/Tableau.h"
#include "enums/Enum_type_geom.h"
#include "mesh/DdlElement.h"

class ElemGeomC0;
class Noeud;

class ElFrontiere
{
 public:
  // No node, empty layout.
  ElFrontiere() = default;
  // Copies of tab and ddl; nbnoeud must equal both their node counts, else the run stops.
  ElFrontiere(const Tableau<Noeud*>& tab, const DdlElement& ddl, int nbnoeud);
  ElFrontiere(const ElFrontiere& a) = default;
  virtual ~ElFrontiere() = default;

  // Assigns the base fields (a kind first checks that the source is of its own kind).
  virtual ElFrontiere& operator=(const ElFrontiere& a);
  // The kind's class name, e.g. "FrontPointF".
  virtual std::string TypeFrontiere() const = 0;
  // The kind's reference element, shared by every boundary element of the kind.
  virtual ElemGeomC0& ElementGeometrique() const = 0;
  // Same boundary: same kind, same mesh, and, group by group of the reference element,
  // the same nodes (as objects) in the same cycle, started anywhere, run either way.
  virtual bool operator==(const ElFrontiere& a) const;
  bool operator!=(const ElFrontiere& a) const { return !(*this == a); }
  // A new copy, owned by the caller.
  virtual ElFrontiere* NevezElemFront() const = 0;
  // A new boundary element of the same kind on these nodes and layout, owned by the caller.
  virtual ElFrontiere* NevezElemFront(const Tableau<Noeud*>& tab, const DdlElement& ddl) const = 0;

  // The nodes (pointers to the mesh's nodes) and their layout.
  Tableau<Noeud*>& TabNoeud() { return tabNoeud; }
  const Tableau<Noeud*>& TabNoeud_const() const { return tabNoeud; }
  DdlElement& DdlElem() { return ddlElem; }
  const DdlElement& DdlElem_const() const { return ddlElem; }
  // POINT_G, LIGNE or SURFACE, from the reference element's geometry.
  Enum_type_geom Type_geom_front() const;

 protected:
  Tableau<Noeud*> tabNoeud;  // nodes in the reference element's numbering; not owned
  DdlElement ddlElem;        // degrees of freedom of each node, in the same order
};

// True when b lists the nodes of a (compared as objects), slice by slice of ind (a
// sequence of consecutive slices of ind(j) nodes), each slice as the same cycle started
// anywhere and run either way. One node: the same node; two: the same pair in either
// order. An empty ind, or a slice of fewer than 1 node, prints its message followed by
// `lieu` and stops the run. Tables of different sizes are never the same.
bool MemesNoeudsParTranches(const Tableau<Noeud*>& a, const Tableau<Noeud*>& b, const Tableau<int>& ind,
                            const std::string& lieu);

#endif
