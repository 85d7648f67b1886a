#ifndef ENUM_TYPE_STOCKE_DEFORMATION_H
#define ENUM_TYPE_STOCKE_DEFORMATION_H

#include <iosfwd>
#include <string>

// Kind of stored strain state of a point (counted from 0).
enum Enum_type_stocke_deformation : int
{
  SAVEDEFRESUL_GENERAL = 0,
  SAVEDEFRESUL_SFE1
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_type_stockage_def(Enum_type_stocke_deformation id_type_stockage);
// Value of a keyword given as characters (null: no word); stops the run for a word that is
// not a keyword.
Enum_type_stocke_deformation Id_nom_type_stockage_def(const char* nom_type_stockage);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_type_stocke_deformation& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_type_stocke_deformation& a);

#endif
