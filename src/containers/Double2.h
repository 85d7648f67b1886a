#ifndef DOUBLE2_H
#define DOUBLE2_H

// Two doubles operated on together (g++ vector extension); each lane gets the IEEE
// operation a scalar would, so a two-lane loop gives the bits of the scalar one.

#include <cstring>

typedef double Double2 __attribute__((vector_size(16)));

// Two consecutive doubles from p, and back to p (no alignment needed).
inline Double2 Charge2(const double* p)
{
  Double2 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void Range2(double* p, Double2 v) { std::memcpy(p, &v, sizeof v); }

// x in both lanes.
inline Double2 Repete2(double x) { return Double2{x, x}; }

#endif
