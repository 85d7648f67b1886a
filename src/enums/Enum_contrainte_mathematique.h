#ifndef ENUM_CONTRAINTE_MATHEMATIQUE_H
#define ENUM_CONTRAINTE_MATHEMATIQUE_H

#include <iosfwd>
#include <string>

// Method that imposes a mathematical constraint (plane-stress wrappers).
enum Enum_contrainte_mathematique : int
{
  MULTIPLICATEUR_DE_LAGRANGE = 1,
  PENALISATION,
  NEWTON_LOCAL,
  PERTURBATION,
  RIEN_CONTRAINTE_MATHEMATIQUE
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_contrainte_mathematique(Enum_contrainte_mathematique id_contrainte);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_contrainte_mathematique Id_nom_contrainte_mathematique(const std::string& nom_contrainte);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_contrainte_mathematique& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_contrainte_mathematique& a);

#endif
