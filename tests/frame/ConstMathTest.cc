/*
 * Pins the machine epsilon and pi to their exact double values, by literals and by computation.
 */
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "frame/ConstMath.h"

TEST(ConstMath, MachineEpsilonIsThatOfDoubles)
{
  EXPECT_EQ(ConstMath::eps_machine, 2.220446049250313e-16);
  EXPECT_EQ(ConstMath::eps_machine, std::ldexp(1.0, -52));
  volatile double un = 1.0;
  EXPECT_NE(un + ConstMath::eps_machine, 1.0);
  // Half the epsilon is a tie, rounded to the even neighbour, 1.0.
  EXPECT_EQ(un + ConstMath::eps_machine / 2, 1.0);
}

TEST(ConstMath, PiPrintsWithSixteenDigits)
{
  char texte[32];
  std::snprintf(texte, sizeof texte, "%.16g", ConstMath::Pi);
  EXPECT_STREQ(texte, "3.141592653589793");
  EXPECT_EQ(ConstMath::Pi, std::acos(-1.0));
}
