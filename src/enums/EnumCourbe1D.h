#ifndef ENUMCOURBE1D_H
#define ENUMCOURBE1D_H

#include <iosfwd>
#include <string>

// Kind of a one-dimensional curve.
enum EnumCourbe1D : int
{
  COURBEPOLYLINEAIRE_1_D = 1,
  COURBE_EXPOAFF,
  COURBE_UN_MOINS_COS,
  CPL1D,
  COURBEPOLYNOMIALE,
  F1_ROND_F2,
  F1_PLUS_F2,
  F_CYCLIQUE,
  F_CYCLE_ADD,
  F_UNION_1D,
  COURBE_TRIPODECOS3PHI,
  COURBE_SIXPODECOS3PHI,
  COURBE_POLY_LAGRANGE,
  COURBE_EXPO_N,
  COURBE_EXPO2_N,
  COURBE_RELAX_EXPO,
  COURBE_COS,
  COURBE_SIN,
  COURBE_TANH,
  COURBEPOLYHERMITE_1_D,
  COURBE_LN_COSH,
  COURBE_EXPRESSION_LITTERALE_1D,
  COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D,
  AUCUNE_COURBE1D
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_Courbe1D(EnumCourbe1D id_Courbe1D);
// Value of a keyword; stops the run for a word that is not a keyword.
EnumCourbe1D Id_Nom_Courbe1D(const std::string& nom_Courbe1D);
// True when the word is a keyword; prints nothing.
bool Type_EnumCourbe1D_existe(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const EnumCourbe1D& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, EnumCourbe1D& a);

#endif
