#ifndef ENUM_TYPE_GEOM_H
#define ENUM_TYPE_GEOM_H

#include <iosfwd>
#include <string>

// Generic geometric kind of an element.
enum Enum_type_geom : int
{
  POINT_G = 1,
  LIGNE,
  SURFACE,
  VOLUME,
  RIEN_TYPE_GEOM
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_type_geom(Enum_type_geom id_type_geom);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_type_geom Id_nom_type_geom(const std::string& nom_type_geom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_type_geom& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_type_geom& a);

#endif
