/*
 * Turns the ways of forming the strain rate into keywords and back, using one table for both
 * directions. Reading and writing on streams pass through the same two conversions, so they share
 * their checks and their stop on bad input.
 */
#include "enums/Enum_TypeVitDef.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_TypeVitDef, in the order of the values from D_MOY_EPS_SUR_DT.
const char* const mots_Enum_TypeVitDef[] = {
    "D_MOY_EPS_SUR_DT", "D_AVEC_V_A_T_PLUS_DT", "D_AVEC_DX_SUR_DT_A_T_PLUS_DT_SUR2",
    "D_AVEC_V_MOY_A_T_PLUS_DT_SUR2",
};
const int nb_Enum_TypeVitDef = sizeof(mots_Enum_TypeVitDef) / sizeof(mots_Enum_TypeVitDef[0]);

}  // namespace

std::string Nom_TypeVitDef(Enum_TypeVitDef id_TypeVitDef)
{
  if (id_TypeVitDef < D_MOY_EPS_SUR_DT || id_TypeVitDef > D_AVEC_V_MOY_A_T_PLUS_DT_SUR2)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_TypeVitDef !\n"
              << "Nom_TypeVitDef(Enum_TypeVitDef ) \n";
    Sortie(1);
  }
  // Since the first value is 1, the offset must come off before indexing:
  // D_AVEC_V_MOY_A_T_PLUS_DT_SUR2, value 4, uses index 3, the last entry.
  return mots_Enum_TypeVitDef[id_TypeVitDef - D_MOY_EPS_SUR_DT];
}

Enum_TypeVitDef Id_nom_TypeVitDef(const char* nom_TypeVitDef)
{
  // Null must be caught here, because a std::string cannot be built from a null pointer.
  const std::string mot(nom_TypeVitDef != nullptr ? nom_TypeVitDef : "");
  const int i = enum_outils::Rang(mots_Enum_TypeVitDef, nb_Enum_TypeVitDef, mot);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de type de vitesse de deformation inconnu !\n"
              << "Id_nom_TypeVitDef(char* ) \n";
    Sortie(1);
  }
  return static_cast<Enum_TypeVitDef>(D_MOY_EPS_SUR_DT + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_TypeVitDef& a)
{
  // The blank separates this keyword from whatever is written next, which lets >> read it back as
  // one word.
  sort << Nom_TypeVitDef(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_TypeVitDef& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_TypeVitDef(mot.c_str());
  return entree;
}

