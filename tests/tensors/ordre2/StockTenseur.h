#ifndef STOCKTENSEUR_H
#define STOCKTENSEUR_H

#include <vector>

namespace {

// Stored components of a tensor, in storage order.
template <class T>
std::vector<double> Stock(const T& A, int n)
{
  return std::vector<double>(A.t, A.t + n);
}

}  // namespace

#endif
