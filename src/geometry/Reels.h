#ifndef REELS_H
#define REELS_H

// Component blocks of the tensors and their process-wide pools.
//
// A block ReelsN holds the N components of one tensor. Each block size has one pool,
// listdoubleN(): a list holding exactly the blocks of the living tensors of that size.
// A tensor pushes a zero block at the front of its pool when it is built, keeps the
// block's position (an iterator) and erases it when it is destroyed; a block never
// moves while it is in the list. The pools are built on first use and never destroyed,
// so they outlive every tensor, static ones included. One thread only.

#include <list>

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

// Pushes a zero block at the front of the pool and returns its position.
template <class R>
inline typename std::list<R>::iterator NouveauBloc(std::list<R>& pool)
{
  pool.push_front(R{});
  return pool.begin();
}

#endif
