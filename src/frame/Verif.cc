/*
 * Writes failed-check text to standard output, flushing before the stop.
 */
#include "frame/Verif.h"

#include <iostream>

namespace kv_verif {

std::ostream& Flux() { return std::cout; }

void Arret()
{
  std::cout.flush();
  Sortie(1);
}

}  // namespace kv_verif
