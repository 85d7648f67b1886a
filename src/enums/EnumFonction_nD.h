#ifndef ENUMFONCTION_ND_H
#define ENUMFONCTION_ND_H

#include <iosfwd>
#include <string>

// Kind of a multi-variable function.
enum EnumFonction_nD : int
{
  FONCTION_EXPRESSION_LITTERALE_nD = 1,
  FONCTION_COURBE1D,
  FONC_SCAL_COMBINEES_ND,
  FONCTION_EXTERNE_ND,
  AUCUNE_FONCTION_nD
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_Fonction_nD(EnumFonction_nD id_Fonction_nD);
// Value of a keyword; stops the run for a word that is not a keyword.
EnumFonction_nD Id_Nom_Fonction_nD(const std::string& nom_Fonction_nD);
// True when the word is a keyword; prints nothing.
bool Type_EnumFonction_nD_existe(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const EnumFonction_nD& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, EnumFonction_nD& a);

#endif
