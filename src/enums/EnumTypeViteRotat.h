#ifndef ENUMTYPEVITEROTAT_H
#define ENUMTYPEVITEROTAT_H

#include <iosfwd>
#include <string>

// Rotation rate of an objective derivative.
enum EnumTypeViteRotat : int
{
  R_CORROTATIONNEL = 1,
  R_REF_ROT_PROPRE,
  R_ROT_LOGARITHMIQUE
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_TypeViteRotat(EnumTypeViteRotat id_TypeViteRotat);
// Value of a keyword given as characters (null: no word); stops the run for a word that is
// not a keyword.
EnumTypeViteRotat Id_nom_TypeViteRotat(const char* nom_TypeViteRotat);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const EnumTypeViteRotat& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, EnumTypeViteRotat& a);

#endif
