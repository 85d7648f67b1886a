#ifndef REELS_H
#define REELS_H

// Component blocks of the tensors and their process-wide pools.
//
// A block ReelsN holds the N components of one tensor. Each block size has one pool,
// listdoubleN(): a list holding exactly the blocks of the living tensors of that size.
// A tensor takes a zero block at the front of its pool when it is built (NouveauBloc),
// keeps the block's position (an iterator) and gives it back when it is destroyed
// (RendBloc); a block never moves while it is in the pool. The pools are built on first
// use and never destroyed, so they outlive every tensor, static ones included. One
// thread only.
//
// A block given back is not freed: its list node is moved (spliced, no copy, no
// allocation) into the reserve of its size, ReserveBlocs<R>(), and the next NouveauBloc
// of that size moves it back to the front of the pool. Once the reserves hold as many
// nodes as the largest number of living tensors seen, taking and giving back a block
// allocates nothing. The reserves are never shrunk.

#include <cstddef>
#include <list>

#if defined(__SANITIZE_ADDRESS__)
#define KV_REELS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_REELS_ASAN 1
#endif
#endif
#ifdef KV_REELS_ASAN
#include <sanitizer/asan_interface.h>
#endif

struct Reels1 { double val[1]; };
struct Reels3 { double val[3]; };
struct Reels4 { double val[4]; };
struct Reels6 { double val[6]; };
struct Reels9 { double val[9]; };
struct Reels16 { double val[16]; };
struct Reels21 { double val[21]; };
struct Reels36 { double val[36]; };
struct Reels81 { double val[81]; };

// The pool of each block size; the reference stays valid for the whole process.
std::list<Reels1>& listdouble1();
std::list<Reels3>& listdouble3();
std::list<Reels4>& listdouble4();
std::list<Reels6>& listdouble6();
std::list<Reels9>& listdouble9();
std::list<Reels16>& listdouble16();
std::list<Reels21>& listdouble21();
std::list<Reels36>& listdouble36();
std::list<Reels81>& listdouble81();

// The reserve of free nodes of block type R (one of the nine above); valid for the
// whole process (built on first use, never destroyed).
template <class R>
std::list<R>& ReserveBlocs();
extern template std::list<Reels1>& ReserveBlocs<Reels1>();
extern template std::list<Reels3>& ReserveBlocs<Reels3>();
extern template std::list<Reels4>& ReserveBlocs<Reels4>();
extern template std::list<Reels6>& ReserveBlocs<Reels6>();
extern template std::list<Reels9>& ReserveBlocs<Reels9>();
extern template std::list<Reels16>& ReserveBlocs<Reels16>();
extern template std::list<Reels21>& ReserveBlocs<Reels21>();
extern template std::list<Reels36>& ReserveBlocs<Reels36>();
extern template std::list<Reels81>& ReserveBlocs<Reels81>();

// Under AddressSanitizer the components of a block in a reserve are poisoned, so that a
// tensor used after its destruction is reported as it would be without the reserve.
inline void VoileMemoire(const void* p, std::size_t n)
{
#ifdef KV_REELS_ASAN
  ASAN_POISON_MEMORY_REGION(p, n);
#else
  (void)p; (void)n;
#endif
}
inline void DevoileMemoire(const void* p, std::size_t n)
{
#ifdef KV_REELS_ASAN
  ASAN_UNPOISON_MEMORY_REGION(p, n);
#else
  (void)p; (void)n;
#endif
}

// Puts a zero block at the front of the pool (a node of the reserve when there is one)
// and returns its position.
template <class R>
inline typename std::list<R>::iterator NouveauBloc(std::list<R>& pool)
{
  std::list<R>& reserve = ReserveBlocs<R>();
  if (reserve.empty()) {
    pool.push_front(R{});
  } else {
    const auto it = reserve.begin();
    DevoileMemoire(it->val, sizeof(it->val));
    *it = R{};
    pool.splice(pool.begin(), reserve, it);
  }
  return pool.begin();
}

// Takes the block at `bloc` out of the pool into the reserve of its size.
template <class R>
inline void RendBloc(std::list<R>& pool, typename std::list<R>::iterator bloc) noexcept
{
  std::list<R>& reserve = ReserveBlocs<R>();
  reserve.splice(reserve.begin(), pool, bloc);
  VoileMemoire(bloc->val, sizeof(bloc->val));
}

#endif
