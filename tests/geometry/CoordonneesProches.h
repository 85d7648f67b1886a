#ifndef COORDONNEESPROCHES_H
#define COORDONNEESPROCHES_H

// Comparison of two points in a test: same dimension and every component within 1e-15.

#include <gtest/gtest.h>

#include "geometry/Coordonnee.h"

inline void ExpectProche(const Coordonnee& a, const Coordonnee& b)
{
  ASSERT_EQ(a.Dimension(), b.Dimension());
  for (int i = 1; i <= a.Dimension(); ++i) EXPECT_NEAR(a(i), b(i), 1e-15) << i;
}

#endif
