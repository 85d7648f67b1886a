#ifndef ENUM_CALCUL_MASSE_H
#define ENUM_CALCUL_MASSE_H

#include <iosfwd>
#include <string>

// Kind of mass matrix.
enum Enum_calcul_masse : int
{
  MASSE_DIAG_COEF_EGAUX = 1,
  MASSE_DIAG_COEF_VAR,
  MASSE_CONSISTANTE
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_calcul_masse(Enum_calcul_masse id_calcul_masse);
// Value of a keyword given as characters (null: no word); stops the run for a word that is
// not a keyword.
Enum_calcul_masse Id_nom_calcul_masse(const char* nom_calcul_masse);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_calcul_masse& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_calcul_masse& a);

#endif
