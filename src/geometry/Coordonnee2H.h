#ifndef COORDONNEE2H_H
#define COORDONNEE2H_H

// Contravariant point of dimension 2 whose components are embedded in the object (the
// shared body and its documentation: Coordonnee2_var.h).

#include "geometry/Coordonnee2_var.h"

class Coordonnee2H : public Coordonnee2_var<Coordonnee2_var_H>
{
 public:
  using Coordonnee2_var::Coordonnee2_var;
  Coordonnee2H() {}  // user-provided: a value-initialised object is not cleared first
  Coordonnee2H(const Coordonnee2H& c) = default;
  Coordonnee2H(Coordonnee2H&&) = delete;
  Coordonnee2H& operator=(const Coordonnee2H& c) = default;
  using Coordonnee2_var::operator=;

  // Sum of the products of components of equal index.
  double ScalHH(const Coordonnee2H& c) const { return Scal(c); }
};

// p times r.
Coordonnee2H operator*(double r, const Coordonnee2H& p);

#endif
