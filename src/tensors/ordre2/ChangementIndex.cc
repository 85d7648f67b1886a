#include "tensors/ordre2/ChangementIndex.h"

ChangementIndex::ChangementIndex(int N, int d, const int* ii, const int* jj)
  : idx_i(N), idx_j(N), odVect(d)
{
  for (int n = 1; n <= N; ++n) {
    idx_i(n) = ii[n - 1];
    idx_j(n) = jj[n - 1];
    odVect(jj[n - 1], ii[n - 1]) = n;  // the mirror first: a general storage overwrites it
  }
  for (int n = 1; n <= N; ++n) odVect(ii[n - 1], jj[n - 1]) = n;
}
