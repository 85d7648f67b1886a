#ifndef ENUM_CRITERE_LOI_H
#define ENUM_CRITERE_LOI_H

#include <iosfwd>
#include <string>

// Criterion of the criterion-driven law.
enum Enum_Critere_Loi : int
{
  AUCUN_CRITERE = 0,
  PLISSEMENT_MEMBRANE,
  PLISSEMENT_BIEL,
  RUPTURE_SIGMA_PRINC,
  RUPTURE_EPS_PRINC
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_Critere_Loi(Enum_Critere_Loi id_Critere_Loi);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_Critere_Loi Id_Nom_Critere_Loi(const std::string& nom_Critere_Loi);
// True when the word is a keyword; prints nothing.
bool Type_Enum_Critere_Loi_existe(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_Critere_Loi& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_Critere_Loi& a);

#endif
