#ifndef FRONT_H
#define FRONT_H

// A boundary element tied to the finite element it bounds: its own copy of the boundary
// element, the owner and the number of the boundary within it, a box enlarged by margins
// for the pre-selection of contact candidates, its neighbouring Fronts and a dead-angle
// indicator.

#include <iosfwd>
#include <utility>
#include <vector>

#include "containers/Tableau.h"
#include "enums/Enum_dure.h"
#include "boundary/ProprietaireFront.h"
#include "geometry/DeuxCoordonnees.h"

class ElFrontiere;

class Front
{
 public:
  // No boundary element, no owner, number 0, corners of dimension 0, no neighbours.
  Front();
  // A copy of el (NevezElemFront) bounding owner as its boundary num, with indicator
  // angle; the box is computed at t when the owner's first node has coordinates at t,
  // else initially.
  Front(const ElFrontiere& el, ProprietaireFront* owner, int num, int angle = 0);
  // Own copy of the boundary element; a neighbour table only when the source's is not empty.
  Front(const Front& a);
  // The boundary element is assigned through its kind (different kinds stop); the
  // neighbour table follows the source's, even empty.
  Front& operator=(const Front& a);
  // Deletes the boundary element and the neighbour table (never the neighbours).
  ~Front();

  // The boundary element (owned by this Front; null when default-built).
  ElFrontiere* Eleme() { return elem; }
  const ElFrontiere* Eleme_const() const { return elem; }
  // The owner element (not owned).
  Element* PtEI() const { return ptEl == nullptr ? nullptr : ptEl->Element_front(); }
  int Num_frontiere() const { return num_frontiere; }
  // The owner's mesh number.
  int NumMail() const;
  int Angle_mort() const { return angle_mort; }
  void Change_angle_mort(int a) { angle_mort = a; }
  // The neighbours (table owned, Fronts not); null when none.
  const Tableau<Front*>* TabMitoyen() const { return tabmitoyen; }
  // Box corners, modifiable.
  Coordonnee& Encom_mini_FR() { return boite.Premier(); }
  Coordonnee& Encom_maxi_FR() { return boite.Second(); }

  // A non-empty table becomes the neighbour table; an empty one removes it.
  void DefMitoyen(const Tableau<Front*>& tab);
  // Appends f unless a neighbour equal to it is already there.
  void AjoutMitoyen(Front* f);

  // Recomputes the box from the nodes at temps, with the margins of the active control
  // parameters and the displacement allowance dep.
  void Boite_encombrement_frontiere(Enum_dure temps, double dep);
  // Whether M lies in the box (bounds included), or in the box widened by e on every side.
  bool In_boite_emcombrement_front(const Coordonnee& M) const;
  bool In_boite_emcombrement_front(const Coordonnee& M, double e) const;
  // Whether M is on the outer side at t (resp. t+dt), dist the distance used.
  bool BonCote_t(const Coordonnee& M, double& dist) const;
  bool BonCote_tdt(const Coordonnee& M, double& dist) const;

  // The sign the boundary element takes at noe in the node's mean normal of the updates,
  // once found (+1 added, -1 subtracted; 0 not found yet): it depends on the initial shape
  // only, whose normals are then not computed again at every update.
  int Signe_normale_t0(const class Noeud* noe) const;
  void Garde_signe_normale_t0(const class Noeud* noe, int signe) const;

  // Equal boundary elements, same owner object and same boundary number.
  bool MemeOrigine(const Front& a) const;
  // MemeOrigine, and the same neighbour table object and the same indicator.
  bool operator==(const Front& a) const;
  bool operator!=(const Front& a) const { return !(*this == a); }
  // By owner mesh number, owner element number, then boundary number.
  bool operator<(const Front& a) const;

  // cas 1: short form; other values: long form (standard output).
  void Affiche(int cas = 2) const;
  // Restart record: the projection state of the boundary element and the indicator.
  void Ecriture_base_info_front(std::ostream& sort) const;
  // Reads it back into a Front whose boundary element exists.
  void Lecture_base_info_front(std::istream& ent);

 private:
  ElFrontiere* elem = nullptr;           // owned copy
  ProprietaireFront* ptEl = nullptr;     // owner; not owned
  int num_frontiere = 0;                 // number within the owner, per kind of boundary
  DeuxCoordonnees boite;                 // lower, upper corner
  Tableau<Front*>* tabmitoyen = nullptr;  // owned table of non-owned neighbours
  int angle_mort = 0;                    // dead-angle indicator
  // signs of the mean normal found per node (a cache: not copied, emptied when the
  // boundary element changes)
  mutable std::vector<std::pair<const Noeud*, signed char> > signes_t0;
};

#endif
