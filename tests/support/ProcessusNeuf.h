#ifndef PROCESSUSNEUF_H
#define PROCESSUSNEUF_H

// Runs a test body in a new run of the test program that starts this test alone, so that
// what the program keeps for the whole process (the metric of a boundary kind, made in the
// dimension of its first object, and the like) is that of a fresh start whatever ran
// before. The test fails when the body records a failure; the failures of the new run are
// shown in the message of the test.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

namespace kvtest {

inline void DansUnProcessusNeuf(const std::function<void()>& corps)
{
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a new run of the program, not a fork
  EXPECT_EXIT(
      {
        corps();
        const ::testing::TestResult& r = *::testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int i = 0; i < r.total_part_count(); ++i)
          if (r.GetTestPartResult(i).failed())
            std::cerr << r.GetTestPartResult(i) << std::endl;
        std::cout.flush();
        std::fflush(stdout);
        std::_Exit(r.Failed() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace kvtest

#endif
