/*
 * Converts EnumTypeViteRotat to keywords and back through one table shared by both directions. The
 * stream operators only call the two conversions, so the text that << writes is a word >> can read
 * back. A value outside the enumeration or an unknown word prints a message and ends in Sortie(1)
 * instead of setting an error state on the stream.
 */
#include "enums/EnumTypeViteRotat.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of EnumTypeViteRotat, in the order of the values from R_CORROTATIONNEL.
const char* const mots_EnumTypeViteRotat[] = {
    "R_CORROTATIONNEL", "R_REF_ROT_PROPRE", "R_ROT_LOGARITHMIQUE",
};
const int nb_EnumTypeViteRotat = sizeof(mots_EnumTypeViteRotat) / sizeof(mots_EnumTypeViteRotat[0]);

}  // namespace

std::string Nom_TypeViteRotat(EnumTypeViteRotat id_TypeViteRotat)
{
  if (id_TypeViteRotat < R_CORROTATIONNEL || id_TypeViteRotat > R_ROT_LOGARITHMIQUE)
  {
    std::cout << "\nErreur : valeur incorrecte du type EnumTypeViteRotat !\n"
              << "Nom_TypeViteRotat(EnumTypeViteRotat ) \n";
    Sortie(1);
  }
  // The enumeration starts at 1 and the table at 0, hence the subtraction: R_ROT_LOGARITHMIQUE,
  // value 3, takes index 2.
  return mots_EnumTypeViteRotat[id_TypeViteRotat - R_CORROTATIONNEL];
}

EnumTypeViteRotat Id_nom_TypeViteRotat(const char* nom_TypeViteRotat)
{
  // Building a std::string from a null pointer is undefined behaviour, so null is replaced by an
  // empty word before the search.
  const std::string mot(nom_TypeViteRotat != nullptr ? nom_TypeViteRotat : "");
  const int i = enum_outils::Rang(mots_EnumTypeViteRotat, nb_EnumTypeViteRotat, mot);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de type de vitesse de deformation inconnu !\n"
              << "Id_nom_TypeViteRotat(char* ) \n";
    Sortie(1);
  }
  return static_cast<EnumTypeViteRotat>(R_CORROTATIONNEL + i);
}

std::ostream& operator<<(std::ostream& sort, const EnumTypeViteRotat& a)
{
  sort << Nom_TypeViteRotat(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, EnumTypeViteRotat& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_TypeViteRotat(mot.c_str());
  return entree;
}

