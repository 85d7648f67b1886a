#ifndef MET_MANQUE_H
#define MET_MANQUE_H

// Private to the metric .cc files: the stop on a missing container, shared by them.

#include <iostream>

#include "frame/Sortie.h"

namespace met_erreurs {

// Stops with the two lines of a missing container.
inline void Manque(const char* ligne1, const char* ligne2)
{
  std::cout << ligne1 << ligne2;
  Sortie(1);
}

}  // namespace met_erreurs

#endif
