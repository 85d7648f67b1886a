#ifndef ENUM_PRECONDITIONNEMENT_H
#define ENUM_PRECONDITIONNEMENT_H

#include <iosfwd>
#include <string>

// Preconditioner of the iterative solvers.
enum Enum_preconditionnement : int
{
  RIEN_PRECONDITIONNEMENT = 1,
  DIAGONAL,
  ICP,
  ILU
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_preconditionnement(Enum_preconditionnement id_preconditionnement);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_preconditionnement Id_nom_preconditionnement(std::string nom_preconditionnement);
// True when the word is a keyword; prints nothing.
bool Existe_Enum_preconditionnement(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_preconditionnement& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_preconditionnement& a);

#endif
