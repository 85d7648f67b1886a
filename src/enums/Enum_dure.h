#ifndef ENUM_DURE_H
#define ENUM_DURE_H

#include <iosfwd>
#include <string>

// Instant of a load increment (counted from 0).
enum Enum_dure : int
{
  TEMPS_0 = 0,
  TEMPS_t,
  TEMPS_tdt
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_dure(Enum_dure id_dure);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_dure Id_nom_dure(const std::string& nom);
// True when the word is a keyword; prints nothing.
bool Existe_nom_dure(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_dure& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_dure& a);

#endif
