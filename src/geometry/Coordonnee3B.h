#ifndef COORDONNEE3B_H
#define COORDONNEE3B_H

// Covariant point of dimension 3 whose components are embedded in the object (the shared
// body and its documentation: Coordonnee3_var.h).

#include "geometry/Coordonnee3_var.h"

class Coordonnee3B : public Coordonnee3_var<Coordonnee3_var_B>
{
 public:
  using Coordonnee3_var::Coordonnee3_var;
  Coordonnee3B() {}  // user-provided: a value-initialised object is not cleared first
  Coordonnee3B(const Coordonnee3B& c) = default;
  Coordonnee3B(Coordonnee3B&&) = delete;
  Coordonnee3B& operator=(const Coordonnee3B& c) = default;
  using Coordonnee3_var::operator=;

  // Sum of the products of components of equal index.
  double ScalBB(const Coordonnee3B& c) const { return Scal(c); }
  // Determinant of the rows a, b, c: c . (a x b).
  static double Determinant3B(const Coordonnee3B& a, const Coordonnee3B& b, const Coordonnee3B& c);
  // Cross product of the components, as a contravariant point.
  static Coordonnee3H Vectoriel(const Coordonnee3B& a, const Coordonnee3B& b);
};

// p times r.
Coordonnee3B operator*(double r, const Coordonnee3B& p);

#endif
