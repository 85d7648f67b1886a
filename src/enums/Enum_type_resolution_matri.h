#ifndef ENUM_TYPE_RESOLUTION_MATRI_H
#define ENUM_TYPE_RESOLUTION_MATRI_H

#include <iosfwd>
#include <string>

// Method that solves a linear system.
enum Enum_type_resolution_matri : int
{
  RIEN_TYPE_RESOLUTION_MATRI = 1,
  CHOLESKY,
  SYMETRISATION_PUIS_CHOLESKY,
  GAUSS,
  GAUSS_EXPERT,
  BI_CONJUG,
  BI_CONJUG_STAB,
  CONJUG_GRAD,
  CONJUG_GRAD_SQUARE,
  CHEBYSHEV,
  GENE_MINI_RESIDUAL,
  ITERATION_RICHARSON,
  QUASI_MINI_RESIDUAL,
  DIRECT_DIAGONAL,
  CRAMER,
  LU_EQUILIBRE
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_resolution(Enum_type_resolution_matri id_resolution);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_type_resolution_matri Id_nom_resolution(const std::string& nom_resolution);
// True for the Krylov methods (BI_CONJUG .. QUASI_MINI_RESIDUAL): they only read the matrix.
bool Resolution_iterative(Enum_type_resolution_matri id_resolution);
// True when the word is a keyword other than GAUSS_EXPERT; prints nothing.
bool Existe_Enum_type_resolution_matri(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_type_resolution_matri& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_type_resolution_matri& a);

#endif
