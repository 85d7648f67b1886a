#ifndef ENUM_INTERPOL_H
#define ENUM_INTERPOL_H

#include <iosfwd>
#include <string>

// Interpolation of an element (10 to 19: the shell interpolations).
enum Enum_interpol : int
{
  RIEN_INTERPOL = 1,
  CONSTANT,
  LINEAIRE,
  QUADRATIQUE,
  QUADRACOMPL,
  CUBIQUE,
  CUBIQUE_INCOMPL,
  LINQUAD,
  HERMITE,
  SFE1,
  SFE2,
  SFE3,
  SFE3C,
  QSFE3,
  QSFE1,
  SFE1_3D,
  SFE2_3D,
  SFE3_3D,
  SFE3C_3D,
  SEG1,
  BIE1,
  BIE2
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_interpol(Enum_interpol id_interpol);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_interpol Id_nom_interpol(const std::string& nom_interpol);
// Whether nom is the name of a value (RIEN_... excepted), without stopping when it is not.
bool ExisteEnum_interpol(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_interpol& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_interpol& a);

// True for the shell interpolations, SFE1 to SFE3C_3D; never fails.
bool ElementSfe(Enum_interpol id_interpol);

#endif
