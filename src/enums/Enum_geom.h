#ifndef ENUM_GEOM_H
#define ENUM_GEOM_H

#include <iosfwd>
#include <string>

#include "enums/Enum_type_geom.h"

// Geometry of an element.
enum Enum_geom : int
{
  RIEN_GEOM = 1,
  TRIANGLE,
  QUADRANGLE,
  TETRAEDRE,
  PENTAEDRE,
  HEXAEDRE,
  SEGMENT,
  TRIA_AXI,
  QUAD_AXI,
  SEG_AXI,
  POINT,
  POINT_CP,
  POUT,
  PS1
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_geom(Enum_geom id_geom);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_geom Id_nom_geom(const std::string& nom_geom);
// Whether nom is the name of a value (RIEN_... excepted), without stopping when it is not.
bool ExisteEnum_geom(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_geom& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_geom& a);

// Generic kind (point, line, surface, volume) of a geometry; RIEN_GEOM gives RIEN_TYPE_GEOM;
// stops the run for a value outside the enumeration.
Enum_type_geom Type_geom_generique(Enum_geom id_geom);
// True for the axisymmetric geometries TRIA_AXI, QUAD_AXI and SEG_AXI; stops the run for a
// value outside the enumeration.
bool TestEnum_geom_axisymetrique(Enum_geom id_geom);

#endif
