#ifndef ENUM_TYPE_DEFORMATION_H
#define ENUM_TYPE_DEFORMATION_H

#include <iosfwd>
#include <string>

// Strain measure of a law or an element.
enum Enum_type_deformation : int
{
  DEFORMATION_STANDART = 1,
  DEFORMATION_POUTRE_PLAQUE_STANDART,
  DEFORMATION_LOGARITHMIQUE,
  DEF_CUMUL_CORROTATIONNEL,
  DEF_CUMUL_ROTATION_PROPRE,
  DEFORMATION_CUMU_LOGARITHMIQUE
};

// Keyword of a value (DEFORMATION_STANDART is written with a leading blank); stops the run
// for a value outside the enumeration.
std::string Nom_type_deformation(Enum_type_deformation id_type_deformation);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_type_deformation Id_nom_type_deformation(const std::string& nom_type_deformation);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_type_deformation& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_type_deformation& a);

#endif
