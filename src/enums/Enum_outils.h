#ifndef ENUM_OUTILS_H
#define ENUM_OUTILS_H

#include <string>

// Helpers shared by the keyword conversions of the enumerations.
namespace enum_outils {

// Rank (from 0) of the first of the nb keywords equal to mot, compared whole and
// case-sensitively; -1 when none is.
int Rang(const char* const* mots, int nb, const std::string& mot);

}  // namespace enum_outils

#endif
