#ifndef POINTSESSAI_H
#define POINTSESSAI_H

// Shorthands of the line, plane, circle, cylinder and sphere tests: the tolerance on
// computed points and the points of 2 or 3 coordinates.

#include "geometry/Coordonnee.h"

const double tol = 1e-14;

inline Coordonnee P(double x, double y) { return Coordonnee(x, y); }
inline Coordonnee P(double x, double y, double z) { return Coordonnee(x, y, z); }

#endif
