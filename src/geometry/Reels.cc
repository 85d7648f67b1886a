#include "geometry/Reels.h"

// Each pool is allocated on first use and deliberately never deleted: tensors with
// static storage duration in any unit may still give their blocks back at exit.
std::list<Reels1>& listdouble1() { static auto* l = new std::list<Reels1>; return *l; }
std::list<Reels3>& listdouble3() { static auto* l = new std::list<Reels3>; return *l; }
std::list<Reels4>& listdouble4() { static auto* l = new std::list<Reels4>; return *l; }
std::list<Reels6>& listdouble6() { static auto* l = new std::list<Reels6>; return *l; }
std::list<Reels9>& listdouble9() { static auto* l = new std::list<Reels9>; return *l; }
std::list<Reels16>& listdouble16() { static auto* l = new std::list<Reels16>; return *l; }
std::list<Reels21>& listdouble21() { static auto* l = new std::list<Reels21>; return *l; }
std::list<Reels36>& listdouble36() { static auto* l = new std::list<Reels36>; return *l; }
std::list<Reels81>& listdouble81() { static auto* l = new std::list<Reels81>; return *l; }
