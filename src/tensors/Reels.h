#ifndef REELS_H
#define REELS_H

// Component blocks of the tensors and their process-wide pools.
//
// A block ReelsN is a record of N reals. The pool of size N, listdoubleN(), is a linked
// list of the blocks of the living tensors of that size: a block never moves while other
// blocks are added or removed, so a tensor's pointer to its components stays valid for
// its whole life. Each pool is built on first use and never destroyed, so that it
// outlives every tensor, static ones included. No lock: one thread.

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

// Position of a block in its pool.
typedef std::list<Reels1>::iterator listdouble1Iter;
typedef std::list<Reels3>::iterator listdouble3Iter;
typedef std::list<Reels4>::iterator listdouble4Iter;
typedef std::list<Reels6>::iterator listdouble6Iter;
typedef std::list<Reels9>::iterator listdouble9Iter;
typedef std::list<Reels16>::iterator listdouble16Iter;
typedef std::list<Reels21>::iterator listdouble21Iter;
typedef std::list<Reels36>::iterator listdouble36Iter;
typedef std::list<Reels81>::iterator listdouble81Iter;

// The pools; the references stay valid until the end of the process.
std::list<Reels1>& listdouble1();
std::list<Reels3>& listdouble3();
std::list<Reels4>& listdouble4();
std::list<Reels6>& listdouble6();
std::list<Reels9>& listdouble9();
std::list<Reels16>& listdouble16();
std::list<Reels21>& listdouble21();
std::list<Reels36>& listdouble36();
std::list<Reels81>& listdouble81();

#endif
