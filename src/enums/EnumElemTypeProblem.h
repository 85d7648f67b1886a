#ifndef ENUMELEMTYPEPROBLEM_H
#define ENUMELEMTYPEPROBLEM_H

#include <iosfwd>
#include <string>

// Physical problem an element belongs to.
enum EnumElemTypeProblem : int
{
  MECA_SOLIDE_DEFORMABLE = 1,
  MECA_SOLIDE_INDEFORMABLE,
  MECA_FLUIDE,
  THERMIQUE,
  ELECTROMAGNETIQUE,
  RIEN_PROBLEM
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string NomElemTypeProblem(EnumElemTypeProblem id_ElemTypeProblem);
// Value of a keyword; stops the run for a word that is not a keyword.
EnumElemTypeProblem Id_nom_ElemTypeProblem(const std::string& nom);
// True when the word is a keyword; prints nothing.
bool ExisteEnum_ElemTypeProblem(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const EnumElemTypeProblem& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, EnumElemTypeProblem& a);

// Number of physical problems, RIEN_PROBLEM not counted (5).
int Nombre_de_EnumElemTypeProblem();
// Number of values of the enumeration (6).
int NbEnum_ElemTypeProblem();

#endif
