#ifndef ENUM_PIPOCO_H
#define ENUM_PIPOCO_H

#include <iosfwd>
#include <string>

#include "enums/Enum_geom.h"
#include "enums/Enum_interpol.h"

// Beam, plate or shell family of an element (counted from 0).
enum Enum_PiPoCo : int
{
  NON_PoutrePlaqueCoque = 0,
  POUTRE,
  PLAQUE,
  COQUE
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_Enum_PiPoCo(Enum_PiPoCo id_PiPoCo);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_PiPoCo Id_Enum_PiPoCo(const std::string& nom_PiPoCo);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_PiPoCo& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_PiPoCo& a);

// Family of an element from its interpolation and geometry: POUTRE for POUT and PS1, COQUE for a
// triangle with a shell interpolation, NON_PoutrePlaqueCoque otherwise (never PLAQUE); stops the
// run for a triangle whose interpolation is neither LINEAIRE to HERMITE nor a shell one.
Enum_PiPoCo TypePiPoCo(Enum_interpol id_interpol, Enum_geom id_geom);

#endif
