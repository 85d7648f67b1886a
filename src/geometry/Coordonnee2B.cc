/*
 * Provides the scalar-first product and the determinant of two covariant points.
 */
#include "geometry/Coordonnee2B.h"

Coordonnee2B operator*(double r, const Coordonnee2B& p) { return p * r; }

// For (1, 2) and (3, 4) it gives 4 - 6 = -2; swapping the arguments changes the sign.
double Coordonnee2B::Determinant2B(const Coordonnee2B& a, const Coordonnee2B& b)
{
  return a.tab_coor[0] * b.tab_coor[1] - a.tab_coor[1] * b.tab_coor[0];
}
