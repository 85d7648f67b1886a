#ifndef QUADRUPLES_H
#define QUADRUPLES_H

#include <array>
#include <vector>

namespace {

using Quadruple = std::array<int, 4>;

// Every quadruple with indices 1..n, the last index fastest.
inline std::vector<Quadruple> Quadruples(int n)
{
  std::vector<Quadruple> q;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k)
        for (int l = 1; l <= n; ++l) q.push_back({i, j, k, l});
  return q;
}

}  // namespace

#endif
