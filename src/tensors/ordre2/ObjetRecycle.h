#ifndef OBJETRECYCLE_H
#define OBJETRECYCLE_H

// Recycled memory for the small objects that the tensor algebra creates and deletes in
// great numbers: the tensors (their operators' temporaries above all) and the links of
// the chains of temporaries.
//
// A class deriving from ObjetRecycle takes its objects from a free list per size class
// (multiples of 16 bytes up to 256) and gives them back to it; a list only grows, up to
// the largest number of objects of its size alive at once, and is never given back to
// the system (its memory stays reachable from the heads below). Larger objects go to
// the global allocator. Arrays (new[]) are not concerned. One thread only.
//
// Under AddressSanitizer a free object is poisoned except for its link, kept in its last
// 8 bytes, so that an object used after its deletion is still reported.

#include <cstddef>
#include <new>

#include "geometry/Reels.h"  // VoileMemoire, DevoileMemoire

namespace RecyclageMemoire {

constexpr std::size_t pas = 16;           // granularity of the size classes
constexpr std::size_t nb_classes = 16;    // classes 16, 32, ..., 256 bytes

// Head of the free list of each class (null when empty); constant-initialised.
inline void* tetes[nb_classes] = {};
// Number of blocks each class took from the global allocator (for tests and benches).
inline std::size_t nb_pris_au_systeme[nb_classes] = {};

// Class of an object of n bytes (n > 0), nb_classes when it is too large.
inline std::size_t Classe(std::size_t n) { return (n + pas - 1) / pas - 1; }

// The link of a free block of class c sits in its last 8 bytes.
inline void** Lien(void* p, std::size_t c)
{
  return reinterpret_cast<void**>(static_cast<char*>(p) + (c + 1) * pas - sizeof(void*));
}

// Memory for one object of n bytes.
inline void* Prend(std::size_t n)
{
  const std::size_t c = Classe(n);
  if (c >= nb_classes) return ::operator new(n);
  void* p = tetes[c];
  if (p == nullptr) {
    ++nb_pris_au_systeme[c];
    return ::operator new((c + 1) * pas);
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

}  // namespace RecyclageMemoire

// Base whose derived classes allocate their single objects through RecyclageMemoire.
// The deletion of an object through a base with a virtual destructor receives the size
// of the most derived class, so every class of a hierarchy may share this one base.
class ObjetRecycle
{
 public:
  static void* operator new(std::size_t n) { return RecyclageMemoire::Prend(n); }
  static void operator delete(void* p, std::size_t n) noexcept { RecyclageMemoire::Rend(p, n); }
};

#endif
