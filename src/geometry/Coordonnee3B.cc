/*
 * Adds to the covariant point of dimension 3 the left product by a real and two static operations
 * on components, the determinant and the cross product.
 */
#include "geometry/Coordonnee3B.h"

#include "geometry/Coordonnee3H.h"

Coordonnee3B operator*(double r, const Coordonnee3B& p) { return p * r; }

// The brackets are the components of a x b, so exchanging a and b changes the sign. Rows (1, 2,
// 3), (4, 5, 6), (1, 0, 0) give 1 * (12 - 15) = -3.
double Coordonnee3B::Determinant3B(const Coordonnee3B& a, const Coordonnee3B& b, const Coordonnee3B& c)
{
  const double* x = a.tab_coor;
  const double* y = b.tab_coor;
  const double* z = c.tab_coor;
  return z[0] * (x[1] * y[2] - x[2] * y[1]) + z[1] * (x[2] * y[0] - x[0] * y[2]) + z[2] * (x[0] * y[1] - x[1] * y[0]);
}

// No metric enters. For (1, 2, 3) and (4, 5, 6) the result is (-3, 6, -3).
Coordonnee3H Coordonnee3B::Vectoriel(const Coordonnee3B& a, const Coordonnee3B& b)
{
  const double* x = a.tab_coor;
  const double* y = b.tab_coor;
  return Coordonnee3H(x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]);
}
