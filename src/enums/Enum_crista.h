#ifndef ENUM_CRISTA_H
#define ENUM_CRISTA_H

#include <iosfwd>
#include <string>

// Crystallinity model of the thermo-physical laws.
enum Enum_crista : int
{
  HOFFMAN = 1,
  HOFFMAN2,
  CRISTA_PAS_DEFINI
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_Enum_crista(Enum_crista id_crista);
// Value of a keyword given as characters (null: no word); stops the run for a word that is
// not a keyword.
Enum_crista Id_nom_Enum_crista(const char* nom_crista);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_crista& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_crista& a);

#endif
