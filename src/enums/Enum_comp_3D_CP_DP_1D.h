#ifndef ENUM_COMP_3D_CP_DP_1D_H
#define ENUM_COMP_3D_CP_DP_1D_H

#include <iosfwd>
#include <string>

#include "enums/Enum_comp.h"

// Stress state a constitutive law is written for.
enum Enum_comp_3D_CP_DP_1D : int
{
  COMP_1D = 1,
  COMP_CONTRAINTES_PLANES,
  COMP_DEFORMATIONS_PLANES,
  COMP_3D,
  RIEN_COMP_3D_CP_DP_1D
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_comp_3D_CP_DP_1D(Enum_comp_3D_CP_DP_1D id_comp);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_comp_3D_CP_DP_1D Id_nom_comp_3D_CP_DP_1D(std::string nom_comp);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_comp_3D_CP_DP_1D& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_comp_3D_CP_DP_1D& a);

// Stress state a law kind is written for; stops the run for a value outside Enum_comp.
Enum_comp_3D_CP_DP_1D Comp_3D_CP_DP_1D(Enum_comp id_comp);

#endif
