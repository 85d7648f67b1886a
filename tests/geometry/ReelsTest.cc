/*
 * Checks the shared pools from which tensors take their blocks of doubles. NouveauBloc puts a
 * zeroed block at the front of a pool and returns its iterator, which is later used to erase it.
 * As the pools last for the whole process, the tests compare sizes before and after and give back
 * what they took.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/Reels.h"

namespace {

// The sizes of the nine pools, in increasing block size.
std::vector<size_t> Tailles()
{
  return {listdouble1().size(),  listdouble3().size(),  listdouble4().size(),
          listdouble6().size(),  listdouble9().size(),  listdouble16().size(),
          listdouble21().size(), listdouble36().size(), listdouble81().size()};
}

TEST(Reels, BlocksArePushedZeroAtTheFrontAndNeverMove)
{
  ListeReels<Reels9>& pool = listdouble9();
  const size_t avant = pool.size();
  ListeReels<Reels9>::iterator a = NouveauBloc(pool);
  a->val[4] = 2.5;
  double* adresse = a->val;
  ListeReels<Reels9>::iterator b = NouveauBloc(pool);
  EXPECT_EQ(pool.begin(), b);
  for (double x : b->val) EXPECT_EQ(x, 0.);
  // A thousand insertions and removals around a: its address and contents must survive them, since
  // users keep pointers into a block.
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
  // Tensors kept by earlier tests (static ones) hold blocks: only the changes are checked.
  const std::vector<size_t> avant = Tailles();
  std::vector<ListeReels<Reels81>::iterator> blocs;
  for (int k = 0; k < 10; ++k) blocs.push_back(NouveauBloc(listdouble81()));
  EXPECT_EQ(listdouble81().size(), avant[8] + 10);
  for (auto it : blocs) listdouble81().erase(it);
  EXPECT_EQ(Tailles(), avant);
  // Each size has its own pool.
  NouveauBloc(listdouble3());
  std::vector<size_t> attendu = avant;
  // Index 1 is listdouble3 in the order of Tailles, as index 8 above is listdouble81.
  ++attendu[1];
  EXPECT_EQ(Tailles(), attendu);
  // The new block is at the front, so it can be removed without its iterator.
  listdouble3().pop_front();
  EXPECT_EQ(Tailles(), avant);
}

}  // namespace
