#ifndef BASE3D3H_H
#define BASE3D3H_H

// Three contravariant vectors of dimension 3 held inside the object (the shared body and
// its documentation: Base3D3_var.h).

#include "geometry/Base3D3_var.h"

class Base3D3H : public Base3D3_var<Base3D3_var_H>
{
 public:
  using Base3D3_var::Base3D3_var;
  Base3D3H() {}  // user-provided: a value-initialised object is not cleared first
  Base3D3H(const Base3D3H& b) = default;
  Base3D3H(Base3D3H&&) = delete;
  Base3D3H& operator=(const Base3D3H& b) = default;

  friend std::ostream& operator<<(std::ostream& s, const Base3D3H& b);
  friend std::istream& operator>>(std::istream& s, Base3D3H& b);
};

// "Base3D3H  " then the three vectors in the text form of CoordonneeH, then "\n".
std::ostream& operator<<(std::ostream& s, const Base3D3H& b);
// Reads that form ("Base3D3H" else stop without a message).
std::istream& operator>>(std::istream& s, Base3D3H& b);

#endif
