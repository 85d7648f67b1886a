#ifndef NOMBREALLOCATIONS_H
#define NOMBREALLOCATIONS_H

// The allocation counter of a program that replaces operator new (CompteurAllocations.h),
// for the other files of that program.

namespace kvtest {
// Number of allocations since the program started.
inline long nb_allocations = 0;
}  // namespace kvtest

#endif
