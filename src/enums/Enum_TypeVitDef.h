#ifndef ENUM_TYPEVITDEF_H
#define ENUM_TYPEVITDEF_H

#include <iosfwd>
#include <string>

// How the strain rate is formed.
enum Enum_TypeVitDef : int
{
  D_MOY_EPS_SUR_DT = 1,
  D_AVEC_V_A_T_PLUS_DT,
  D_AVEC_DX_SUR_DT_A_T_PLUS_DT_SUR2,
  D_AVEC_V_MOY_A_T_PLUS_DT_SUR2
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_TypeVitDef(Enum_TypeVitDef id_TypeVitDef);
// Value of a keyword given as characters (null: no word); stops the run for a word that is
// not a keyword.
Enum_TypeVitDef Id_nom_TypeVitDef(const char* nom_TypeVitDef);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_TypeVitDef& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_TypeVitDef& a);

#endif
