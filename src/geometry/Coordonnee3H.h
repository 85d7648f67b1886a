#ifndef COORDONNEE3H_H
#define COORDONNEE3H_H

// Contravariant point of dimension 3 whose components are embedded in the object (the
// shared body and its documentation: Coordonnee3_var.h).

#include "geometry/Coordonnee3_var.h"

class Coordonnee3H : public Coordonnee3_var<Coordonnee3_var_H>
{
 public:
  using Coordonnee3_var::Coordonnee3_var;
  Coordonnee3H() {}  // user-provided: a value-initialised object is not cleared first
  Coordonnee3H(const Coordonnee3H& c) = default;
  Coordonnee3H(Coordonnee3H&&) = delete;
  Coordonnee3H& operator=(const Coordonnee3H& c) = default;
  using Coordonnee3_var::operator=;

  // Sum of the products of components of equal index.
  double ScalHH(const Coordonnee3H& c) const { return Scal(c); }
};

// p times r.
Coordonnee3H operator*(double r, const Coordonnee3H& p);

#endif
