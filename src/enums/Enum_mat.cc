/*
 * Converts material families to keywords and back by their position in one table, with the stream
 * operators built on those conversions.
 */
#include "enums/Enum_mat.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_mat, in the order of the values from ACIER.
const char* const mots_Enum_mat[] = {
    "ACIER", "BETON", "COMPOSITE",
};
const int nb_Enum_mat = sizeof(mots_Enum_mat) / sizeof(mots_Enum_mat[0]);

}  // namespace

std::string Nom_mat(Enum_mat id_mat)
{
  if (id_mat < ACIER || id_mat > COMPOSITE)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_mat !\n"
              << "NOM_MAT(Enum_mat ) \n";
    Sortie(1);
  }
  return mots_Enum_mat[id_mat - ACIER];
}

Enum_mat Id_nom_mat(const char* nom_mat)
{
  // A std::string must not be built from a null pointer, so null is replaced before the search.
  const std::string mot(nom_mat != nullptr ? nom_mat : "");
  const int i = enum_outils::Rang(mots_Enum_mat, nb_Enum_mat, mot);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de materiau inconnu !\n" << "ID_NOM_MAT(char* ) \n";
    Sortie(1);
  }
  // The enumeration starts at 1: "BETON" has rank 1 and gives 1 + 1 = 2.
  return static_cast<Enum_mat>(ACIER + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_mat& a)
{
  sort << Nom_mat(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_mat& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  // The converter takes characters, and mot outlives the call, so the pointer stays valid
  // throughout it.
  a = Id_nom_mat(mot.c_str());
  return entree;
}

