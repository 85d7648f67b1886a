#ifndef ELFRONTIERE_H
#define ELFRONTIERE_H

// Abstract boundary element: a point, an edge or a face of a finite element seen as a
// geometric object of its own. Its nodes are the mesh's (never owned); it carries the
// degree-of-freedom layout of those nodes, its own sub-boundaries (built on demand) and a
// bounding box. The finite elements create and own their boundary elements; each kind
// gives its reference element, its metric, its copies and its projection steps.
//
// Every kind keeps, class-wide, its reference element, its metric and work vectors, and
// each element keeps the local coordinates of its last projected point (the projection
// state): projections on two elements of one kind run one after the other.

#include <iosfwd>
#include <string>

#include "containers/Tableau.h"
#include "enums/Enum_dure.h"
#include "enums/Enum_type_geom.h"
#include "geometry/Coordonnee.h"
#include "nodes/DdlElement.h"

class Droite;
class ElemGeomC0;
class Met_abstraite;
class Noeud;
class ParaAlgoControle;
class Plan;
class Vecteur;

class ElFrontiere
{
 public:
  // No node, empty layout, no sub-boundary, box corners of dimension 0.
  ElFrontiere() = default;
  // Copies of tab and ddl; nbnoeud must equal both their node counts, else the run stops.
  // The box corners start at the origin of the problem's dimension, then take in the nodes.
  ElFrontiere(const Tableau<Noeud*>& tab, const DdlElement& ddl, int nbnoeud);
  // Copies nodes, layout and box; the sub-boundaries are copied, never shared.
  ElFrontiere(const ElFrontiere& a);
  // Deletes the sub-boundaries.
  virtual ~ElFrontiere();

  // Assigns the base fields; the target's sub-boundaries are replaced by copies of the
  // source's (a kind first checks that the source is of its own kind).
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
  // The same boundary run the other way (nodes and their layouts through the reference
  // element's reversing table), owned by the caller.
  virtual ElFrontiere* Oppose() const;
  // A reference point of the boundary: the image of the reference origin at t+dt (or at t,
  // or initial, when the nodes lack the later coordinates).
  virtual Coordonnee Ref() = 0;
  // Tangent at the reference point: indic 0 no tangent, 1 line in dr, 2 plane in pl;
  // resets the projection state to the reference origin.
  virtual void TangentRef(Droite& dr, Plan& pl, int& indic) = 0;
  // One projection step: M lies on the current tangent; the local coordinates move to it,
  // P receives the boundary point at t+dt there and dr/pl/indic the tangent at P.
  virtual void Tangent(const Coordonnee& M, Coordonnee& P, Droite& dr, Plan& pl, int& indic) = 0;
  // Another tangent to restart a projection that went astray.
  virtual void AutreTangent(Droite& dr, Plan& pl, int& indic) = 0;
  // Whether the current local coordinates lie in the reference element, with tolerance.
  virtual bool InSurf(const double& prec) const = 0;
  // Tangent at the last projected point; with avec_var also the variations of the tangent
  // (line) or normal (plane) with the nodes' DOF, owned by this element and valid until
  // its next projection operation; otherwise null.
  virtual Tableau<Coordonnee>* DernierTangent(Droite& dr, Plan& pl, int& indic, bool avec_var) = 0;
  // Prints the kind and its nodes' numbers and coordinates at temps on standard output.
  virtual void Affiche(Enum_dure temps = TEMPS_tdt) const = 0;
  // Whether M lies on the outer side of the boundary at t (resp. t+dt); dist receives the
  // signed normal distance used for the answer.
  virtual bool BonCote_t(const Coordonnee& M, double& dist) const = 0;
  virtual bool BonCote_tdt(const Coordonnee& M, double& dist) const = 0;
  // Shape-function values at the current local coordinates; valid until the next
  // evaluation of the kind's reference element.
  virtual const Vecteur& Phi() = 0;
  // The sub-boundaries, built on the first call (never twice); owned by this element.
  virtual Tableau<ElFrontiere*>& Frontiere() = 0;
  // Deletes the sub-boundaries and empties the table.
  void EffaceFrontiere();
  // The kind's metric (shared by the kind, not owned).
  virtual Met_abstraite* Metrique() = 0;
  // Approximate length: 0 but for the line kinds.
  virtual double LongueurApprox() { return 0.; }
  // Keeps the projection state (the local coordinates of the last projected point, where
  // the bases were evaluated, the tangent there) as that of the state committed; takes it
  // back, so that a computation given up leaves the tangents and shares the next one reads
  // as the commit left them. The point kind has none.
  virtual void Garde_projection() {}
  virtual void Reprend_projection() {}
  // Reads / writes the projection state of the kind (restart record).
  virtual void Lecture_base_info_ElFrontiere_pour_projection(std::istream& ent) = 0;
  virtual void Ecriture_base_info_ElFrontiere_pour_projection(std::ostream& sort) = 0;

  // The nodes (pointers to the mesh's nodes) and their layout.
  Tableau<Noeud*>& TabNoeud() { return tabNoeud; }
  const Tableau<Noeud*>& TabNoeud_const() const { return tabNoeud; }
  DdlElement& DdlElem() { return ddlElem; }
  const DdlElement& DdlElem_const() const { return ddlElem; }
  // POINT_G, LIGNE or SURFACE, from the reference element's geometry.
  Enum_type_geom Type_geom_front() const;
  // How far a curved quadratic boundary stands off the chord of its corners at temps (the
  // largest distance of its mid-side nodes from their plane or line): it may bulge past the
  // box of its nodes by as much. Zero for a linear one.
  double Bombement(Enum_dure temps) const;
  // The restart content of the base is empty: nothing is read or written.
  void Lecture_base_info_ElFrontiere(std::istream&) {}
  void Ecriture_base_info_ElFrontiere(std::ostream&) {}

  // Unit normal at node noe of this boundary at temps: 1 when N was computed, 2 when the
  // geometry and dimension define none (N untouched). A node not of this boundary stops.
  int CalculNormale_noeud(Enum_dure temps, const Noeud& noe, Coordonnee& N);
  // Approximate area from the reference element's linear triangles at t+dt (0 for lines,
  // points and problems of dimension 1).
  double SurfaceApprox();
  // Largest distance between two nodes at t+dt (at t, or initial, for nodes lacking them); 0 for one node.
  double MaxDiagonale_tdt() const;
  // Recomputes the bounding box from the nodes (at t, else initial) and the margins of
  // the active control parameters; the corners start from the zero point at each call,
  // so the box holds the origin and does not grow from one update to the next.
  void AjourBoiteEncombrement();
  // Projection of M on the boundary along its normal, in P: steps from the reference
  // tangent until the step is below the control parameters' precision or their count is
  // reached; true when the point found lies in the element (P set), false otherwise (P
  // untouched). The point kind gives its node's position.
  bool Projection_normale(const Coordonnee& M, Coordonnee& P);
  // The same, the point found accepted within the tolerance given on the local coordinates.
  bool Projection_normale(const Coordonnee& M, Coordonnee& P, double tolerance);
  // Whether M lies in the box, bounds included; a point of another dimension stops.
  bool In_boite_emcombrement(const Coordonnee& M) const;
  // Box corners (lower, upper).
  const Coordonnee& Encom_mini() const { return ptmin; }
  const Coordonnee& Encom_maxi() const { return ptmax; }

 protected:
  Tableau<Noeud*> tabNoeud;        // nodes in the reference element's numbering; not owned
  DdlElement ddlElem;              // degrees of freedom of each node, in the same order
  Tableau<ElFrontiere*> tabfront;  // sub-boundaries; owned, empty until Frontiere()
  Coordonnee ptmin;                // lower corner of the box
  Coordonnee ptmax;                // upper corner of the box

  // Seed counter of the random draws: one per process, 0 at start.
  static int nrand;
  // One draw in [-1, 1]: increments nrand, reseeds the C generator with it and maps one
  // rand(), so that a run making the same calls draws the same values.
  static double Alea();
  // Replaces this element's sub-boundaries by copies of a's.
  void CopieFrontiere(const ElFrontiere& a);
  // Position of a node at t+dt, else at t, else initial.
  static Coordonnee Position_la_plus_recente(const Noeud& noe);
};

// True when b lists the nodes of a (compared as objects), slice by slice of ind (a
// sequence of consecutive slices of ind(j) nodes), each slice as the same cycle started
// anywhere and run either way. One node: the same node; two: the same pair in either
// order. An empty ind, or a slice of fewer than 1 node, prints its message followed by
// `lieu` and stops the run. Tables of different sizes are never the same.
bool MemesNoeudsParTranches(const Tableau<Noeud*>& a, const Tableau<Noeud*>& b, const Tableau<int>& ind,
                            const std::string& lieu);

#endif
