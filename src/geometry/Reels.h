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

#include "containers/RecyclageMemoire.h"

struct Reels1 { double val[1]; };
struct Reels3 { double val[3]; };
struct Reels4 { double val[4]; };
struct Reels6 { double val[6]; };
struct Reels9 { double val[9]; };
struct Reels16 { double val[16]; };
struct Reels21 { double val[21]; };
struct Reels36 { double val[36]; };
struct Reels81 { double val[81]; };

// A pool or reserve of blocks: its nodes come from RecyclageMemoire, carved from slabs.
template <class R>
using ListeReels = std::list<R, RecyclageMemoire::Allocateur<R>>;

// The pool of each block size; the reference stays valid for the whole process.
ListeReels<Reels1>& listdouble1();
ListeReels<Reels3>& listdouble3();
ListeReels<Reels4>& listdouble4();
ListeReels<Reels6>& listdouble6();
ListeReels<Reels9>& listdouble9();
ListeReels<Reels16>& listdouble16();
ListeReels<Reels21>& listdouble21();
ListeReels<Reels36>& listdouble36();
ListeReels<Reels81>& listdouble81();

// The reserve of free nodes of block type R (one of the nine above); valid for the
// whole process (built on first use, never destroyed).
template <class R>
ListeReels<R>& ReserveBlocs();
extern template ListeReels<Reels1>& ReserveBlocs<Reels1>();
extern template ListeReels<Reels3>& ReserveBlocs<Reels3>();
extern template ListeReels<Reels4>& ReserveBlocs<Reels4>();
extern template ListeReels<Reels6>& ReserveBlocs<Reels6>();
extern template ListeReels<Reels9>& ReserveBlocs<Reels9>();
extern template ListeReels<Reels16>& ReserveBlocs<Reels16>();
extern template ListeReels<Reels21>& ReserveBlocs<Reels21>();
extern template ListeReels<Reels36>& ReserveBlocs<Reels36>();
extern template ListeReels<Reels81>& ReserveBlocs<Reels81>();

// Puts a zero block at the front of the pool (a node of the reserve when there is one)
// and returns its position.
template <class R>
inline typename ListeReels<R>::iterator NouveauBloc(ListeReels<R>& pool)
{
  ListeReels<R>& reserve = ReserveBlocs<R>();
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
inline void RendBloc(ListeReels<R>& pool, typename ListeReels<R>::iterator bloc) noexcept
{
  ListeReels<R>& reserve = ReserveBlocs<R>();
  reserve.splice(reserve.begin(), pool, bloc);
  VoileMemoire(bloc->val, sizeof(bloc->val));
}

#endif
