#ifndef ENUM_STABHOURGLASS_H
#define ENUM_STABHOURGLASS_H

#include <iosfwd>
#include <string>

// Hourglass control of under-integrated elements (counted from 0).
enum Enum_StabHourglass : int
{
  STABHOURGLASS_NON_DEFINIE = 0,
  STABHOURGLASS_PAR_COMPORTEMENT,
  STABHOURGLASS_PAR_COMPORTEMENT_REDUIT
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_StabHourglass(Enum_StabHourglass id_StabHourglass);
// Value of a keyword given as characters (null: no word); stops the run for a word that is
// not a keyword.
Enum_StabHourglass Id_Nom_StabHourglass(const char* nom);
// True when the word is a keyword; prints nothing.
bool Type_Enum_StabHourglass_existe(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_StabHourglass& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_StabHourglass& a);

#endif
