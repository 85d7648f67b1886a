#ifndef ENUM_PROJ_ANISO_H
#define ENUM_PROJ_ANISO_H

#include <iosfwd>
#include <string>

// Projection of the anisotropic projection law (counted from 0).
enum Enum_proj_aniso : int
{
  AUCUNE_PROJ_ANISO = 0,
  PROJ_ORTHO
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_proj_aniso(Enum_proj_aniso id_proj_aniso);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_proj_aniso Id_Nom_proj_aniso(const std::string& nom_proj_aniso);
// True when the word is a keyword; prints nothing.
bool Type_Enum_proj_aniso_existe(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_proj_aniso& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_proj_aniso& a);

#endif
