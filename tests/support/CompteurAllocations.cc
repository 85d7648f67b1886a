// Counts the heap allocations of a whole program. Linked once into each test executable
// that reads the counter (KV_COMPTE_ALLOCATIONS in tests/CMakeLists.txt); the other tests
// of the program are only counted.
//
// Under AddressSanitizer the count is a hook of the sanitizer's allocator (every malloc
// and operator new of the program), so that new and delete keep all its checks; otherwise
// the global operator new and delete (plain, array, sized and nothrow forms) are replaced.

#include <cstddef>
#include <cstdlib>
#include <new>

#include "NombreAllocations.h"

long kvtest::nb_allocations = 0;

#if defined(__SANITIZE_ADDRESS__)

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                          void (*)(const volatile void*));

namespace {
void Compte(const volatile void*, std::size_t) { ++kvtest::nb_allocations; }
void Libere(const volatile void*) {}
const int crochets_poses = __sanitizer_install_malloc_and_free_hooks(Compte, Libere);
}  // namespace

#else

// The replacements pair malloc with free; seeing them inlined next to the library's own
// new, the compiler would warn of a mismatch that is not one.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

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

#endif
