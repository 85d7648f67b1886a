#ifndef VECTEURS3ESSAI_H
#define VECTEURS3ESSAI_H

// Vectors of 3D space as plain arrays, for the test points.

#include <array>
#include <cmath>

namespace kvtest {

using V3 = std::array<double, 3>;

inline double Scal(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline V3 Vect(const V3& a, const V3& b)
{
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Norme(const V3& a) { return std::sqrt(Scal(a, a)); }

}  // namespace kvtest

#endif
