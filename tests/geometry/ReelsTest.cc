#include <gtest/gtest.h>

#include <vector>

#include "geometry/Reels.h"

namespace {

TEST(Reels, BlocksArePushedZeroAtTheFrontAndNeverMove)
{
  std::list<Reels9>& pool = listdouble9();
  const size_t avant = pool.size();
  std::list<Reels9>::iterator a = NouveauBloc(pool);
  a->val[4] = 2.5;
  double* adresse = a->val;
  std::list<Reels9>::iterator b = NouveauBloc(pool);
  EXPECT_EQ(pool.begin(), b);
  for (double x : b->val) EXPECT_EQ(x, 0.);
  for (int k = 0; k < 1000; ++k) pool.erase(NouveauBloc(pool));
  EXPECT_EQ(a->val, adresse);
  EXPECT_EQ(a->val[4], 2.5);
  pool.erase(a);
  EXPECT_EQ(b->val[0], 0.);
  pool.erase(b);
  EXPECT_EQ(pool.size(), avant);
}

TEST(Reels, EveryPoolIsOneObjectForTheWholeProcess)
{
  EXPECT_EQ(&listdouble1(), &listdouble1());
  EXPECT_EQ(&listdouble81(), &listdouble81());
  std::vector<std::list<Reels81>::iterator> blocs;
  for (int k = 0; k < 10; ++k) blocs.push_back(NouveauBloc(listdouble81()));
  EXPECT_EQ(listdouble81().size(), 10u);
  for (auto it : blocs) listdouble81().erase(it);
  EXPECT_TRUE(listdouble81().empty());
  // Each size has its own pool.
  NouveauBloc(listdouble3());
  EXPECT_EQ(listdouble3().size(), 1u);
  EXPECT_TRUE(listdouble4().empty() && listdouble6().empty() && listdouble16().empty() &&
              listdouble21().empty() && listdouble36().empty() && listdouble1().empty());
  listdouble3().pop_front();
}

}  // namespace
