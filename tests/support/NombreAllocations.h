#ifndef NOMBREALLOCATIONS_H
#define NOMBREALLOCATIONS_H

// The allocation counter of a test program that replaces operator new. Defined with the
// replacement (CompteurAllocations.cc): a program that reads it without the replacement,
// or that has the replacement twice, does not link.

#include <functional>
#include <new>

namespace kvtest {
// Number of allocations since the program started.
extern long nb_allocations;

// One heap allocation that the optimiser cannot remove (a call of operator new whose
// address leaves through a volatile), then its release: to check that the counter sees
// the program's allocations.
inline void Allocation_visible()
{
  static void* volatile adresse = nullptr;
  adresse = ::operator new(sizeof(double));
  ::operator delete(adresse);
  adresse = nullptr;
}

// Allocations of one call of f, after two calls that warm it up.
inline long AllocationsAChaud(const std::function<void()>& f)
{
  f();
  f();
  const long avant = nb_allocations;
  f();
  return nb_allocations - avant;
}
}  // namespace kvtest

#endif
