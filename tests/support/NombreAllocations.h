#ifndef NOMBREALLOCATIONS_H
#define NOMBREALLOCATIONS_H

// The allocation counter of a test program that replaces operator new. Defined with the
// replacement (CompteurAllocations.cc): a program that reads it without the replacement,
// or that has the replacement twice, does not link.

namespace kvtest {
// Number of allocations since the program started.
extern long nb_allocations;
}  // namespace kvtest

#endif
