#ifndef HYPERESSAI_H
#define HYPERESSAI_H

// What the tests of the invariant hyperelastic laws add to the shared point and paths
// (PointHyperEssai.h): the Cartesian closed form sigma = a0 I + a1 e + a2 e^2.

#include "PointHyperEssai.h"
#include "laws/hyperelastic_invariants/HyperD.h"

namespace {

using kvtest::Mat3;

// Cartesian Almansi strain e = (I - F^-T F^-1)/2.
inline Mat3 AlmansiH(const Mat3& F)
{
  const Mat3 Fi = kvtest::Inverse3(F);
  const Mat3 Bi = kvtest::Produit3(kvtest::Transpose3(Fi), Fi);
  Mat3 e;
  for (int p = 0; p < 3; ++p)
    for (int q = 0; q < 3; ++q)
      e[p][q] = 0.5 * ((p == q ? 1. : 0.) - Bi[p][q]);
  return e;
}

// The family's closed form: sigma = a0 I + a1 e + a2 e^2.
inline Mat3 FormeFermee(const Mat3& e, double a0, double a1, double a2)
{
  const Mat3 ee = kvtest::Produit3(e, e);
  Mat3 s;
  for (int p = 0; p < 3; ++p)
    for (int q = 0; q < 3; ++q)
      s[p][q] = (p == q ? a0 : 0.) + a1 * e[p][q] + a2 * ee[p][q];
  return s;
}

}  // namespace

#endif
