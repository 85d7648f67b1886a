#ifndef ENUM_MATRICE_H
#define ENUM_MATRICE_H

#include <iosfwd>
#include <string>

// Storage of a matrix.
enum Enum_matrice : int
{
  RIEN_MATRICE = 1,
  CARREE,
  CARREE_SYMETRIQUE,
  RECTANGLE,
  BANDE_SYMETRIQUE,
  BANDE_NON_SYMETRIQUE,
  CARREE_LAPACK,
  CARREE_SYMETRIQUE_LAPACK,
  RECTANGLE_LAPACK,
  BANDE_SYMETRIQUE_LAPACK,
  BANDE_NON_SYMETRIQUE_LAPACK,
  TRIDIAGONALE_GENE_LAPACK,
  TRIDIAGONALE_DEF_POSITIVE_LAPACK,
  CREUSE_NON_COMPRESSEE,
  CREUSE_COMPRESSEE_COLONNE,
  CREUSE_COMPRESSEE_LIGNE,
  DIAGONALE
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_matrice(Enum_matrice id_matrice);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_matrice Id_nom_matrice(const std::string& nom_matrice);
// True when the word is a keyword; prints nothing.
bool Existe_Enum_matrice(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_matrice& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_matrice& a);

// True for the symmetric storages (CARREE_SYMETRIQUE, BANDE_SYMETRIQUE, their LAPACK forms and
// DIAGONALE); stops the run for a value outside the enumeration.
bool Symetrique_Enum_matrice(Enum_matrice id_matrice);

#endif
