#ifndef ENUM_MAT_H
#define ENUM_MAT_H

#include <iosfwd>
#include <string>

// Material family.
enum Enum_mat : int
{
  ACIER = 1,
  BETON,
  COMPOSITE
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_mat(Enum_mat id_mat);
// Value of a keyword given as characters (null: no word); stops the run for a word that is
// not a keyword.
Enum_mat Id_nom_mat(const char* nom_mat);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_mat& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_mat& a);

#endif
