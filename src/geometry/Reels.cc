#include "geometry/Reels.h"

// Each pool and reserve is allocated on first use and deliberately never deleted:
// tensors with static storage duration in any unit may still give their blocks back at
// exit.
ListeReels<Reels1>& listdouble1() { static auto* l = new ListeReels<Reels1>; return *l; }
ListeReels<Reels3>& listdouble3() { static auto* l = new ListeReels<Reels3>; return *l; }
ListeReels<Reels4>& listdouble4() { static auto* l = new ListeReels<Reels4>; return *l; }
ListeReels<Reels6>& listdouble6() { static auto* l = new ListeReels<Reels6>; return *l; }
ListeReels<Reels9>& listdouble9() { static auto* l = new ListeReels<Reels9>; return *l; }
ListeReels<Reels16>& listdouble16() { static auto* l = new ListeReels<Reels16>; return *l; }
ListeReels<Reels21>& listdouble21() { static auto* l = new ListeReels<Reels21>; return *l; }
ListeReels<Reels36>& listdouble36() { static auto* l = new ListeReels<Reels36>; return *l; }
ListeReels<Reels81>& listdouble81() { static auto* l = new ListeReels<Reels81>; return *l; }

template <class R>
ListeReels<R>& ReserveBlocs()
{
  static auto* l = new ListeReels<R>;
  return *l;
}

template ListeReels<Reels1>& ReserveBlocs<Reels1>();
template ListeReels<Reels3>& ReserveBlocs<Reels3>();
template ListeReels<Reels4>& ReserveBlocs<Reels4>();
template ListeReels<Reels6>& ReserveBlocs<Reels6>();
template ListeReels<Reels9>& ReserveBlocs<Reels9>();
template ListeReels<Reels16>& ReserveBlocs<Reels16>();
template ListeReels<Reels21>& ReserveBlocs<Reels21>();
template ListeReels<Reels36>& ReserveBlocs<Reels36>();
template ListeReels<Reels81>& ReserveBlocs<Reels81>();
