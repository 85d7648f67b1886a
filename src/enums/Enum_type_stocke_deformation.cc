/*
 * Converts the kinds of stored strain state to keywords and back from one table searched by
 * enum_outils::Rang. The stream operators rely on these conversions, so a value written with its
 * trailing blank can be read back as one word. Both conversions end in Sortie when their argument
 * is not recognised.
 */
#include "enums/Enum_type_stocke_deformation.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_type_stocke_deformation, in the order of the values from SAVEDEFRESUL_GENERAL.
const char* const mots_Enum_type_stocke_deformation[] = {
    "SAVEDEFRESUL_GENERAL", "SAVEDEFRESUL_SFE1",
};
const int nb_Enum_type_stocke_deformation = sizeof(mots_Enum_type_stocke_deformation) / sizeof(mots_Enum_type_stocke_deformation[0]);

}  // namespace

std::string Nom_type_stockage_def(Enum_type_stocke_deformation id_type_stockage)
{
  // Zero is a valid value here, so the lower bound rejects negative values only.
  if (id_type_stockage < SAVEDEFRESUL_GENERAL || id_type_stockage > SAVEDEFRESUL_SFE1)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_type_stocke_deformation !\n"
              << "Nom_dure(Enum_type_stocke_deformation ) \n";
    Sortie(1);
  }
  return mots_Enum_type_stocke_deformation[id_type_stockage - SAVEDEFRESUL_GENERAL];
}

Enum_type_stocke_deformation Id_nom_type_stockage_def(const char* nom_type_stockage)
{
  // Null is replaced before the string is built, since constructing a std::string from it is
  // undefined.
  const std::string mot(nom_type_stockage != nullptr ? nom_type_stockage : "");
  const int i = enum_outils::Rang(mots_Enum_type_stocke_deformation, nb_Enum_type_stocke_deformation, mot);
  if (i < 0)
  {
    std::cout << "\nErreur : nom du degre de liberte inconnu !\n"
              << "Id_nom_dure (char* nom) \n";
    Sortie(1);
  }
  // "SAVEDEFRESUL_SFE1" has rank 1 and gives 0 + 1 = 1.
  return static_cast<Enum_type_stocke_deformation>(SAVEDEFRESUL_GENERAL + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_type_stocke_deformation& a)
{
  sort << Nom_type_stockage_def(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_type_stocke_deformation& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_type_stockage_def(mot.c_str());
  return entree;
}

