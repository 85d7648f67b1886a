/*
 * Turns the three instants of a load increment into keywords and back, for text output and input.
 * Both directions index one table, so its order must follow the enumeration. The stream operators
 * go through the two converters and so share their stop on a bad value or word.
 */
#include "enums/Enum_dure.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_dure, in the order of the values from TEMPS_0.
const char* const mots_Enum_dure[] = {
    "TEMPS_0", "TEMPS_t", "TEMPS_tdt",
};
const int nb_Enum_dure = sizeof(mots_Enum_dure) / sizeof(mots_Enum_dure[0]);

}  // namespace

std::string Nom_dure(Enum_dure id_dure)
{
  // Checked before the lookup: a cast can give an enum a value with no entry in the table.
  if (id_dure < TEMPS_0 || id_dure > TEMPS_tdt)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_dure !\n"
              << "Nom_dure(Enum_dure ) \n";
    Sortie(1);
  }
  return mots_Enum_dure[id_dure - TEMPS_0];
}

Enum_dure Id_nom_dure(const std::string& nom)
{
  const int i = enum_outils::Rang(mots_Enum_dure, nb_Enum_dure, nom);
  if (i < 0)
  {
    std::cout << "\nErreur : nom du temps " << nom << " inconnu !\n"
              << "Id_nom_dure (const string& nom) \n";
    Sortie(1);
  }
  return static_cast<Enum_dure>(TEMPS_0 + i);
}

bool Existe_nom_dure(const std::string& nom)
{
  // Rank 0 counts as found, since TEMPS_0 is an ordinary keyword.
  return enum_outils::Rang(mots_Enum_dure, nb_Enum_dure, nom) >= 0;
}

std::ostream& operator<<(std::ostream& sort, const Enum_dure& a)
{
  sort << Nom_dure(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_dure& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_dure(mot);
  return entree;
}

