#ifndef ENUM_TYPE_GRADIENT_H
#define ENUM_TYPE_GRADIENT_H

#include <iosfwd>
#include <string>

// How the velocity gradient is formed.
enum Enum_type_gradient : int
{
  GRADVITESSE_V_TDT = 1,
  GRADVITESSE_VCONST,
  GRADVITESSE_VT_VTDT
};

// Keyword of a value (GRADVITESSE_V_TDT is written with a leading blank); stops the run
// for a value outside the enumeration.
std::string Nom_type_gradient(Enum_type_gradient id_type_gradient);
// Value of a keyword given as characters (null: no word); stops the run for a word that is
// not a keyword.
Enum_type_gradient Id_nom_type_gradient(const char* nom_type_gradient);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_type_gradient& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_type_gradient& a);

#endif
