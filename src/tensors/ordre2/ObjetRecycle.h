#ifndef OBJETRECYCLE_H
#define OBJETRECYCLE_H

// Base of the small objects that the tensor algebra creates and deletes in great numbers:
// the tensors (their operators' temporaries above all) and the links of the chains of
// temporaries. Their single objects come from RecyclageMemoire (arrays, new[], are not
// concerned).

#include <cstddef>
#include <new>

#include "containers/RecyclageMemoire.h"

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
