#ifndef COORDONNEE2B_H
#define COORDONNEE2B_H

// Covariant point of dimension 2 whose components are embedded in the object (the shared
// body and its documentation: Coordonnee2_var.h).

#include "geometry/Coordonnee2_var.h"

class Coordonnee2B : public Coordonnee2_var<Coordonnee2_var_B>
{
 public:
  using Coordonnee2_var::Coordonnee2_var;
  Coordonnee2B() {}  // user-provided: a value-initialised object is not cleared first
  Coordonnee2B(const Coordonnee2B& c) = default;
  Coordonnee2B(Coordonnee2B&&) = delete;
  Coordonnee2B& operator=(const Coordonnee2B& c) = default;
  using Coordonnee2_var::operator=;

  // Sum of the products of components of equal index.
  double ScalBB(const Coordonnee2B& c) const { return Scal(c); }
  // a1 b2 - a2 b1.
  static double Determinant2B(const Coordonnee2B& a, const Coordonnee2B& b);
};

// p times r.
Coordonnee2B operator*(double r, const Coordonnee2B& p);

#endif
