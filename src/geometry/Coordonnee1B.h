#ifndef COORDONNEE1B_H
#define COORDONNEE1B_H

// Covariant point of dimension 1 whose components are embedded in the object (the shared
// body and its documentation: Coordonnee1_var.h).

#include "geometry/Coordonnee1_var.h"

class Coordonnee1B : public Coordonnee1_var<Coordonnee1_var_B>
{
 public:
  using Coordonnee1_var::Coordonnee1_var;
  Coordonnee1B() {}  // user-provided: a value-initialised object is not cleared first
  Coordonnee1B(const Coordonnee1B& c) = default;
  Coordonnee1B(Coordonnee1B&&) = delete;
  Coordonnee1B& operator=(const Coordonnee1B& c) = default;
  using Coordonnee1_var::operator=;

  // Sum of the products of components of equal index.
  double ScalBB(const Coordonnee1B& c) const { return Scal(c); }
};

// p times r.
Coordonnee1B operator*(double r, const Coordonnee1B& p);

#endif
