/*
 * Checks that each block size has one shared pool and that a block keeps its address and contents
 * while others are pushed and popped around it.
 */
#include <gtest/gtest.h>

#include "tensors/Reels.h"

namespace {

TEST(Reels, PoolsAreSingleAndBlocksNeverMove)
{
  EXPECT_EQ(&listdouble9(), &listdouble9());
  const std::size_t avant = listdouble9().size();
  listdouble9().push_front(Reels9{});
  listdouble9Iter bloc = listdouble9().begin();
  double* t = bloc->val;
  t[4] = 2.5;
  for (int k = 0; k < 1000; ++k) listdouble9().push_front(Reels9{});
  // Pops from the front remove just the thousand newer blocks, so bloc is still in the list when
  // it is read and erased.
  for (int k = 0; k < 1000; ++k) listdouble9().pop_front();
  EXPECT_EQ(bloc->val, t);  // the block stayed in place
  EXPECT_EQ(t[4], 2.5);
  listdouble9().erase(bloc);
  EXPECT_EQ(listdouble9().size(), avant);
}

TEST(Reels, EachSizeHasItsOwnPool)
{
  listdouble1().push_front(Reels1{{1.}});
  listdouble81().push_front(Reels81{});
  EXPECT_EQ(listdouble1().front().val[0], 1.);
  EXPECT_EQ(sizeof(listdouble81().front().val) / sizeof(double), 81u);
  EXPECT_EQ(sizeof(Reels21) / sizeof(double), 21u);
  listdouble1().pop_front();
  listdouble81().pop_front();
  EXPECT_TRUE(listdouble3().empty());
  EXPECT_TRUE(listdouble36().empty());
}

}  // namespace
