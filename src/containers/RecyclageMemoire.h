#ifndef RECYCLAGEMEMOIRE_H
#define RECYCLAGEMEMOIRE_H

// Recycled memory for the small objects created and deleted in great numbers: the tensors
// (their operators' temporaries above all), the links of the chains of temporaries and the
// nodes of the tensors' component pools.
//
// Memory is taken from a free list per size class (multiples of 16 bytes up to 256) and
// given back to it; a list only grows, up to the largest number of blocks of its size alive
// at once, and is never given back to the system (its memory stays reachable from the heads
// below). A class with an empty list takes a new block carved from a slab of 64 KiB, the
// blocks of all classes one after the other in the order they are asked for: no allocator
// header per block and the objects made together lie together. Larger objects go to the
// global allocator. One thread only.
//
// Under AddressSanitizer a free block is poisoned except for its link, kept in its last
// 8 bytes, and a poisoned gap of 16 bytes follows every block carved from a slab, so that an
// object used after its deletion or written past its end is still reported.

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KV_RECYCLAGE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_RECYCLAGE_ASAN 1
#endif
#endif
#ifdef KV_RECYCLAGE_ASAN
#include <sanitizer/asan_interface.h>
#endif

// Under AddressSanitizer, n bytes at p become unreadable (Voile) or readable again
// (Devoile); nothing otherwise.
inline void VoileMemoire(const void* p, std::size_t n)
{
#ifdef KV_RECYCLAGE_ASAN
  ASAN_POISON_MEMORY_REGION(p, n);
#else
  (void)p; (void)n;
#endif
}
inline void DevoileMemoire(const void* p, std::size_t n)
{
#ifdef KV_RECYCLAGE_ASAN
  ASAN_UNPOISON_MEMORY_REGION(p, n);
#else
  (void)p; (void)n;
#endif
}

namespace RecyclageMemoire {

constexpr std::size_t pas = 16;           // granularity of the size classes
constexpr std::size_t nb_classes = 16;    // classes 16, 32, ..., 256 bytes
constexpr std::size_t taille_tranche = 64 * 1024;  // bytes of a slab

// Head of the free list of each class (null when empty); constant-initialised.
inline void* tetes[nb_classes] = {};
// Number of blocks of each class carved from the slabs (for tests and benches).
inline std::size_t nb_pris_au_systeme[nb_classes] = {};
// Number of slabs taken from the global allocator (for tests and benches).
inline std::size_t nb_tranches = 0;
// Number of blocks handed out, new or recycled (for tests).
inline std::size_t nb_demandes = 0;

// Class of an object of n bytes (n > 0), nb_classes when it is too large.
inline std::size_t Classe(std::size_t n) { return (n + pas - 1) / pas - 1; }

// The link of a free block of class c sits in its last 8 bytes.
inline void** Lien(void* p, std::size_t c)
{
  return reinterpret_cast<void**>(static_cast<char*>(p) + (c + 1) * pas - sizeof(void*));
}

// A new block of n bytes (a multiple of pas, at most pas * nb_classes), aligned on 16 bytes,
// carved from the current slab (a new slab when it has no room left). Never given back.
void* Decoupe(std::size_t n);

// Memory for one object of n bytes.
inline void* Prend(std::size_t n)
{
  const std::size_t c = Classe(n);
  if (c >= nb_classes) return ::operator new(n);
  ++nb_demandes;
  void* p = tetes[c];
  if (p == nullptr) {
    ++nb_pris_au_systeme[c];
    return Decoupe((c + 1) * pas);
  }
  tetes[c] = *Lien(p, c);
  DevoileMemoire(p, (c + 1) * pas);
  return p;
}

// Gives back the memory of an object of n bytes obtained from Prend(n).
inline void Rend(void* p, std::size_t n) noexcept
{
  if (p == nullptr) return;
  const std::size_t c = Classe(n);
  if (c >= nb_classes) {
    ::operator delete(p);
    return;
  }
  *Lien(p, c) = tetes[c];
  tetes[c] = p;
  VoileMemoire(p, (c + 1) * pas - sizeof(void*));
}

// Allocator of the standard containers over Prend and Rend (all instances are equal).
template <class T>
struct Allocateur
{
  static_assert(alignof(T) <= 16, "objects aligned on more than 16 bytes");
  using value_type = T;
  Allocateur() noexcept = default;
  template <class U>
  Allocateur(const Allocateur<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(Prend(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { Rend(p, n * sizeof(T)); }
};
template <class T, class U>
bool operator==(const Allocateur<T>&, const Allocateur<U>&) noexcept { return true; }
template <class T, class U>
bool operator!=(const Allocateur<T>&, const Allocateur<U>&) noexcept { return false; }

}  // namespace RecyclageMemoire

#endif
