#include "tensors/Reels.h"

// Each pool is allocated on its first use and deliberately never freed: tensors with
// static storage may be destroyed after any other static object.
#define KV_POOL(N)                                          \
  std::list<Reels##N>& listdouble##N()                      \
  {                                                         \
    static std::list<Reels##N>* pool = new std::list<Reels##N>(); \
    return *pool;                                           \
  }

KV_POOL(1)
KV_POOL(3)
KV_POOL(4)
KV_POOL(6)
KV_POOL(9)
KV_POOL(16)
KV_POOL(21)
KV_POOL(36)
KV_POOL(81)

#undef KV_POOL
