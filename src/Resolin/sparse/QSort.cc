/*
 * Sorts one segment of a compressed sparse matrix by index and moves the values along with it. Up
 * to 32 entries are sorted in place; longer segments go through a temporary array of pairs.
 */
#include "Resolin/sparse/QSort.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Resolin/sparse/MV_Vector.h"

void QSort(MV_Vector<int>& indices, MV_Vector<double>& values, int start, int length)
{
  if (length <= 1) return;
  // short segments (the usual sparse column): insertion sort, no allocation
  if (length <= 32)
  {
    for (int k = start + 1; k < start + length; ++k)
    {
      const int i = indices(k);
      const double v = values(k);
      int l = k - 1;
      // Testing l >= start first keeps the shift inside the segment. Indices 2, 7, 4 become 2, 4,
      // 7: only 7 moves up before 4 is inserted.
      while (l >= start && indices(l) > i)
      {
        indices(l + 1) = indices(l);
        values(l + 1) = values(l);
        --l;
      }
      indices(l + 1) = i;
      values(l + 1) = v;
    }
    return;
  }
  std::vector<std::pair<int, double> > t(length);
  for (int k = 0; k < length; ++k) t[k] = std::make_pair(indices(start + k), values(start + k));
  std::sort(t.begin(), t.end(),
            [](const std::pair<int, double>& a, const std::pair<int, double>& b) { return a.first < b.first; });
  for (int k = 0; k < length; ++k)
  {
    indices(start + k) = t[k].first;
    values(start + k) = t[k].second;
  }
}
