#include "frame/GardePrecision.h"

#include <gtest/gtest.h>

#include <sstream>

// The precision holds inside the scope, and the caller's comes back after it, even when the
// scope is left by an exception.
TEST(GardePrecision, SetsThePrecisionForItsScopeThenGivesTheOldOneBack)
{
  std::ostringstream s;
  s.precision(4);
  {
    GardePrecision garde(s, 17);
    s << 0.1;
    EXPECT_EQ(s.precision(), 17);
  }
  EXPECT_EQ(s.str(), "0.10000000000000001");
  EXPECT_EQ(s.precision(), 4);
  try
  {
    GardePrecision garde(s, 9);
    throw 1;
  }
  catch (int)
  {
  }
  EXPECT_EQ(s.precision(), 4);
}
