#ifndef COORDONNEE1H_H
#define COORDONNEE1H_H

// Contravariant point of dimension 1 whose components are embedded in the object (the
// shared body and its documentation: Coordonnee1_var.h).

#include "geometry/Coordonnee1_var.h"

class Coordonnee1H : public Coordonnee1_var<Coordonnee1_var_H>
{
 public:
  using Coordonnee1_var::Coordonnee1_var;
  Coordonnee1H() {}  // user-provided: a value-initialised object is not cleared first
  Coordonnee1H(const Coordonnee1H& c) = default;
  Coordonnee1H(Coordonnee1H&&) = delete;
  Coordonnee1H& operator=(const Coordonnee1H& c) = default;
  using Coordonnee1_var::operator=;

  // Sum of the products of components of equal index.
  double ScalHH(const Coordonnee1H& c) const { return Scal(c); }
};

// p times r.
Coordonnee1H operator*(double r, const Coordonnee1H& p);

#endif
