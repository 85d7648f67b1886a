#ifndef VERIF_H
#define VERIF_H

// The check-and-stop of the program, on one line:
//   KV_VERIF(i >= 1 && i <= 3, "\nErreur : composante inexistante ! i= " << i);
// prints exactly the text streamed into it on standard output, then stops through
// Sortie(1). KV_ARRET(text) stops unconditionally.

#include <ostream>

#include "frame/Sortie.h"

namespace kv_verif {
// Standard output, for the text of a failed check.
std::ostream& Flux();
// Flushes standard output and stops through Sortie(1); never returns.
[[noreturn]] void Arret();
}  // namespace kv_verif

#define KV_ARRET(texte)                     \
  do {                                      \
    ::kv_verif::Flux() << texte;            \
    ::kv_verif::Arret();                    \
  } while (0)

#define KV_VERIF(condition, texte)          \
  do {                                      \
    if (!(condition)) KV_ARRET(texte);      \
  } while (0)

#endif
