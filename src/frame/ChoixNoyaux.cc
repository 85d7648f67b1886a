/*
 * Keeps each answer in a function-local static, so later calls only combine stored flags; other
 * compilers or processors always get false.
 */
#include "frame/ChoixNoyaux.h"
#include <cstdlib>
#include <cstring>

bool ChoixNoyaux::Defaut_impose()
{
  static const bool impose = [] {
    const char* v = std::getenv("KV_NOYAUX_DEFAUT");
    return v != nullptr && *v != '\0' && std::strcmp(v, "0") != 0;
  }();
  return impose;
}

bool ChoixNoyaux::Avx2(bool avec_fma)
{
#if defined(__GNUC__) && defined(__x86_64__)
  static const bool avx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  // Follows avx2, whose initialiser has already run __builtin_cpu_init.
  static const bool fma = __builtin_cpu_supports("fma") != 0;
  return avx2 && (!avec_fma || fma) && !Defaut_impose();
#else
  (void)avec_fma;
  return false;
#endif
}
