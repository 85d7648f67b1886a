#include "containers/RecyclageMemoire.h"

namespace RecyclageMemoire {

namespace {
#ifdef KV_RECYCLAGE_ASAN
constexpr std::size_t ecart = 16;  // poisoned gap after each block
#else
constexpr std::size_t ecart = 0;
#endif
constexpr std::size_t entete = 16;  // a slab begins with the address of the previous one
// The free end of the current slab and the room left in it; the last slab, which leads
// to every other one, so that all stay reachable. Constant-initialised.
char* libre = nullptr;
std::size_t reste = 0;
void* derniere = nullptr;
}  // namespace

void* Decoupe(std::size_t n)
{
  const std::size_t besoin = n + ecart;
  if (reste < besoin) {
    char* t = static_cast<char*>(::operator new(taille_tranche));
    *reinterpret_cast<void**>(t) = derniere;
    derniere = t;
    ++nb_tranches;
    libre = t + entete;
    reste = taille_tranche - entete;
    VoileMemoire(libre, reste);
  }
  char* p = libre;
  libre += besoin;
  reste -= besoin;
  DevoileMemoire(p, n);
  return p;
}

}  // namespace RecyclageMemoire
