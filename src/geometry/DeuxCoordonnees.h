#ifndef DEUXCOORDONNEES_H
#define DEUXCOORDONNEES_H

// A pair of points held by value, such as the bounding box of an element (the first
// point holding the smallest coordinates, the second the largest).

#include "geometry/Coordonnee.h"

class DeuxCoordonnees
{
 public:
  // Two points of dimension 0.
  DeuxCoordonnees() = default;
  // Two points of dimension n with zero components (n outside 0..3 stops in Coordonnee).
  explicit DeuxCoordonnees(int n) : premier(n), second(n) {}
  // Copy and assignment go point by point, first then second, with Coordonnee's own.
  DeuxCoordonnees(const DeuxCoordonnees& a) = default;
  DeuxCoordonnees& operator=(const DeuxCoordonnees& a) = default;

  // The first point: writable reference valid for the life of the record, or a copy.
  Coordonnee& Premier() { return premier; }
  Coordonnee Premier() const { return premier; }
  // The second point, likewise.
  Coordonnee& Second() { return second; }
  Coordonnee Second() const { return second; }

 private:
  Coordonnee premier;  // owned
  Coordonnee second;   // owned
};

#endif
