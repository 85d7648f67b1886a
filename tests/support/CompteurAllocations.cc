// Counts the heap allocations of a whole program by replacing the global operator new and
// delete (plain, array, sized and nothrow forms). Linked once into each test executable
// that reads the counter (KV_COMPTE_ALLOCATIONS in tests/CMakeLists.txt): the replacement
// holds for every allocation of that program, the sanitizers' included; the other tests of
// the program are only counted.

#include <cstdlib>
#include <new>

#include "NombreAllocations.h"

// The replacements pair malloc with free; seeing them inlined next to the library's own
// new, the compiler would warn of a mismatch that is not one.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

long kvtest::nb_allocations = 0;

void* operator new(std::size_t n)
{
  ++kvtest::nb_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
  ++kvtest::nb_allocations;
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
  ++kvtest::nb_allocations;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

