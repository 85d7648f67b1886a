#ifndef BASE3D3B_H
#define BASE3D3B_H

// Three covariant vectors of dimension 3 held inside the object (the shared body and
// its documentation: Base3D3_var.h).

#include "geometry/Base3D3_var.h"

class Base3D3B : public Base3D3_var<Base3D3_var_B>
{
 public:
  using Base3D3_var::Base3D3_var;
  Base3D3B() {}  // user-provided: a value-initialised object is not cleared first
  Base3D3B(const Base3D3B& b) = default;
  Base3D3B(Base3D3B&&) = delete;
  Base3D3B& operator=(const Base3D3B& b) = default;

  friend std::ostream& operator<<(std::ostream& s, const Base3D3B& b);
  friend std::istream& operator>>(std::istream& s, Base3D3B& b);
};

// "Base3D3B  " then the three vectors in the text form of CoordonneeB, then "\n".
std::ostream& operator<<(std::ostream& s, const Base3D3B& b);
// Reads that form ("Base3D3B" else stop without a message).
std::istream& operator>>(std::istream& s, Base3D3B& b);

#endif
