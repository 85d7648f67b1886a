/*
 * Linear search shared by the enumeration conversions, which turn its rank into a value.
 */
#include "enums/Enum_outils.h"

namespace enum_outils {

int Rang(const char* const* mots, int nb, const std::string& mot)
{
  // The first match wins, so a keyword repeated in a table would give its lower rank.
  for (int i = 0; i < nb; ++i)
    if (mot == mots[i])
      return i;
  return -1;
}

}  // namespace enum_outils
