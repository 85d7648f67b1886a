#ifndef VECT3_BRUT_H
#define VECT3_BRUT_H

// Private to the kinematics .cc files: dot product, cross product and normalisation of
// vectors given as three contiguous doubles.

#include <cmath>

namespace vect3_brut {

inline double Scal(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// r = a x b.
inline void Vect(const double* a, const double* b, double* r)
{
  r[0] = a[1] * b[2] - a[2] * b[1];
  r[1] = a[2] * b[0] - a[0] * b[2];
  r[2] = a[0] * b[1] - a[1] * b[0];
}

// v /= |v|.
inline void Unitaire(double* v)
{
  const double no = std::sqrt(Scal(v, v));
  for (int i = 0; i < 3; i++) v[i] /= no;
}

}  // namespace vect3_brut

#endif
