#ifndef ENUMLANGUE_H
#define ENUMLANGUE_H

#include <iosfwd>
#include <string>

// Language of the messages of a run.
enum EnumLangue : int
{
  FRANCAIS = 1,
  ENGLISH
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_EnumLangue(EnumLangue id_langue);
// Value of a keyword given as characters (null: no word); stops the run for a word that is
// not a keyword.
EnumLangue Id_nom_EnumLangue(const char* nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const EnumLangue& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, EnumLangue& a);

#endif
