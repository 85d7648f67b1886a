#include "geometry/Reels.h"

// Each pool and reserve is allocated on first use and deliberately never deleted:
// tensors with static storage duration in any unit may still give their blocks back at
// exit.
std::list<Reels1>& listdouble1() { static auto* l = new std::list<Reels1>; return *l; }
std::list<Reels3>& listdouble3() { static auto* l = new std::list<Reels3>; return *l; }
std::list<Reels4>& listdouble4() { static auto* l = new std::list<Reels4>; return *l; }
std::list<Reels6>& listdouble6() { static auto* l = new std::list<Reels6>; return *l; }
std::list<Reels9>& listdouble9() { static auto* l = new std::list<Reels9>; return *l; }
std::list<Reels16>& listdouble16() { static auto* l = new std::list<Reels16>; return *l; }
std::list<Reels21>& listdouble21() { static auto* l = new std::list<Reels21>; return *l; }
std::list<Reels36>& listdouble36() { static auto* l = new std::list<Reels36>; return *l; }
std::list<Reels81>& listdouble81() { static auto* l = new std::list<Reels81>; return *l; }

template <class R>
std::list<R>& ReserveBlocs()
{
  static auto* l = new std::list<R>;
  return *l;
}

template std::list<Reels1>& ReserveBlocs<Reels1>();
template std::list<Reels3>& ReserveBlocs<Reels3>();
template std::list<Reels4>& ReserveBlocs<Reels4>();
template std::list<Reels6>& ReserveBlocs<Reels6>();
template std::list<Reels9>& ReserveBlocs<Reels9>();
template std::list<Reels16>& ReserveBlocs<Reels16>();
template std::list<Reels21>& ReserveBlocs<Reels21>();
template std::list<Reels36>& ReserveBlocs<Reels36>();
template std::list<Reels81>& ReserveBlocs<Reels81>();
