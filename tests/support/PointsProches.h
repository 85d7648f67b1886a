#ifndef POINTSPROCHES_H
#define POINTSPROCHES_H

// Comparison of two points in a test: same dimension and every component within tol.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "geometry/Coordonnee.h"

namespace kvtest {

inline ::testing::AssertionResult PointsProches(const Coordonnee& a, const Coordonnee& b, double tol)
{
  bool ok = a.Dimension() == b.Dimension();
  for (int i = 1; ok && i <= a.Dimension(); ++i)
    ok = std::fabs(a(i) - b(i)) <= tol;
  if (ok) return ::testing::AssertionSuccess();
  std::ostringstream s;
  s << a << "and " << b << "differ by more than " << tol;
  return ::testing::AssertionFailure() << s.str();
}

}  // namespace kvtest

#endif
