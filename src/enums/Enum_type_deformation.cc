/*
 * Translates the strain measures to keywords and back with one table, the rank found by
 * enum_outils::Rang being shifted by the first value. The two directions are not exact mirrors,
 * because one keyword gains a leading blank on output. Going through the stream operators still
 * restores the value, since word extraction skips blanks by default.
 */
#include "enums/Enum_type_deformation.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_type_deformation, in the order of the values from DEFORMATION_STANDART.
const char* const mots_Enum_type_deformation[] = {
    "DEFORMATION_STANDART", "DEFORMATION_POUTRE_PLAQUE_STANDART", "DEFORMATION_LOGARITHMIQUE",
    "DEF_CUMUL_CORROTATIONNEL", "DEF_CUMUL_ROTATION_PROPRE", "DEFORMATION_CUMU_LOGARITHMIQUE",
};
const int nb_Enum_type_deformation = sizeof(mots_Enum_type_deformation) / sizeof(mots_Enum_type_deformation[0]);

}  // namespace

std::string Nom_type_deformation(Enum_type_deformation id_type_deformation)
{
  if (id_type_deformation < DEFORMATION_STANDART || id_type_deformation > DEFORMATION_CUMU_LOGARITHMIQUE)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_type_deformation !\n"
              << "Nom_type_deformation(Enum_type_deformation ) \n";
    Sortie(1);
  }
  // A string copy is made because the table entry is constant and the text may still be changed.
  std::string mot(mots_Enum_type_deformation[id_type_deformation - DEFORMATION_STANDART]);
  if (id_type_deformation == DEFORMATION_STANDART)
    mot.insert(0, " ");  // written with a leading blank, read without it
  return mot;
}

// The comparison covers the whole word, so the text returned by Nom_type_deformation for
// DEFORMATION_STANDART, blank included, is not accepted here.
Enum_type_deformation Id_nom_type_deformation(const std::string& nom_type_deformation)
{
  const int i = enum_outils::Rang(mots_Enum_type_deformation, nb_Enum_type_deformation, nom_type_deformation);
  if (i < 0)
  {
    std::cout << "\nErreur : nom du degre de liberte inconnu !\n"
              << "Id_nom_type_deformation (char* nom) \n";
    Sortie(1);
  }
  // "DEF_CUMUL_CORROTATIONNEL" has rank 3 and gives 1 + 3 = 4.
  return static_cast<Enum_type_deformation>(DEFORMATION_STANDART + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_type_deformation& a)
{
  sort << Nom_type_deformation(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_type_deformation& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_type_deformation(mot);
  return entree;
}

