/*
 * Names the kinds of one-dimensional curve and recovers a kind from its name. Both directions use
 * one table whose ranks follow the enumeration, with no map: a word is searched by
 * enum_outils::Rang. The stream operators are thin layers over the two conversions.
 */
#include "enums/EnumCourbe1D.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of EnumCourbe1D, in the order of the values from COURBEPOLYLINEAIRE_1_D.
const char* const mots_EnumCourbe1D[] = {
    "COURBEPOLYLINEAIRE_1_D", "COURBE_EXPOAFF", "COURBE_UN_MOINS_COS", "CPL1D",
    "COURBEPOLYNOMIALE", "F1_ROND_F2", "F1_PLUS_F2", "F_CYCLIQUE", "F_CYCLE_ADD", "F_UNION_1D",
    "COURBE_TRIPODECOS3PHI", "COURBE_SIXPODECOS3PHI", "COURBE_POLY_LAGRANGE", "COURBE_EXPO_N",
    "COURBE_EXPO2_N", "COURBE_RELAX_EXPO", "COURBE_COS", "COURBE_SIN", "COURBE_TANH",
    "COURBEPOLYHERMITE_1_D", "COURBE_LN_COSH", "COURBE_EXPRESSION_LITTERALE_1D",
    "COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D", "AUCUNE_COURBE1D",
};
const int nb_EnumCourbe1D = sizeof(mots_EnumCourbe1D) / sizeof(mots_EnumCourbe1D[0]);

}  // namespace

std::string Nom_Courbe1D(EnumCourbe1D id_Courbe1D)
{
  // The check must precede the indexing below, which would otherwise read outside the table.
  if (id_Courbe1D < COURBEPOLYLINEAIRE_1_D || id_Courbe1D > AUCUNE_COURBE1D)
  {
    std::cout << "\nErreur : valeur incorrecte du type EnumCourbe1D !\n"
              << "Nom_Courbe1D(EnumCourbe1D ) \n";
    Sortie(1);
  }
  // Values start at 1, so CPL1D, which is 4, reads entry 3.
  return mots_EnumCourbe1D[id_Courbe1D - COURBEPOLYLINEAIRE_1_D];
}

EnumCourbe1D Id_Nom_Courbe1D(const std::string& nom_Courbe1D)
{
  const int i = enum_outils::Rang(mots_EnumCourbe1D, nb_EnumCourbe1D, nom_Courbe1D);
  // A negative rank marks a word absent from the table; rank 0 is valid and belongs to
  // COURBEPOLYLINEAIRE_1_D.
  if (i < 0)
  {
    std::cout << "\nErreur : nom de la Courbe1D inconnu !: " << nom_Courbe1D << "\n"
              << "Id_Nom_Courbe1D (... \n";
    Sortie(1);
  }
  return static_cast<EnumCourbe1D>(COURBEPOLYLINEAIRE_1_D + i);
}

bool Type_EnumCourbe1D_existe(const std::string& nom)
{
  // Same search as the conversion but without the stop, so a caller can test a word before
  // converting it.
  return enum_outils::Rang(mots_EnumCourbe1D, nb_EnumCourbe1D, nom) >= 0;
}

std::ostream& operator<<(std::ostream& sort, const EnumCourbe1D& a)
{
  sort << Nom_Courbe1D(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, EnumCourbe1D& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_Nom_Courbe1D(mot);
  return entree;
}

