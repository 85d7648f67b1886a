#ifndef ENUM_CHARGEMENT_H
#define ENUM_CHARGEMENT_H

#include <iosfwd>
#include <string>

// Kind of an external load.
enum Enum_chargement : int
{
  RIEN_CHARGEMENT = 1,
  UNIFORME,
  PRESSION,
  PONCTUELLE,
  PRESSDIR,
  PHYDRO,
  LINEIQUE,
  VOLUMIQUE,
  LINEIC_SUIVEUSE,
  P_HYDRODYNA,
  TORSEUR_PONCT
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_chargement(Enum_chargement id_chargement);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_chargement Id_nom_chargement(const std::string& nom_chargement);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_chargement& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_chargement& a);

#endif
