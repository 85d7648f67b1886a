/*
 * Converts the methods for imposing a mathematical constraint to and from their keywords. One
 * table, in the order of the enumeration, serves both directions, and the stream operators pass
 * through them. A word or value that has no match prints a message with the offending input and
 * ends the run.
 */
#include "enums/Enum_contrainte_mathematique.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_contrainte_mathematique, in the order of the values from MULTIPLICATEUR_DE_LAGRANGE.
const char* const mots_Enum_contrainte_mathematique[] = {
    "MULTIPLICATEUR_DE_LAGRANGE", "PENALISATION", "NEWTON_LOCAL", "PERTURBATION",
    "RIEN_CONTRAINTE_MATHEMATIQUE",
};
// Follows the array length, so the search covers a keyword as soon as it is added to the table.
const int nb_Enum_contrainte_mathematique = sizeof(mots_Enum_contrainte_mathematique) / sizeof(mots_Enum_contrainte_mathematique[0]);

}  // namespace

std::string Nom_contrainte_mathematique(Enum_contrainte_mathematique id_contrainte)
{
  if (id_contrainte < MULTIPLICATEUR_DE_LAGRANGE || id_contrainte > RIEN_CONTRAINTE_MATHEMATIQUE)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_contrainte_mathematique !: "
              << static_cast<int>(id_contrainte) << " \n"
              << "NOM_contrainte_mathematique(Enum_contrainte_mathematique ) \n";
    Sortie(1);
  }
  // The first value is 1, so it is subtracted to get a table index: NEWTON_LOCAL is 3 and reads
  // entry 2.
  return mots_Enum_contrainte_mathematique[id_contrainte - MULTIPLICATEUR_DE_LAGRANGE];
}

Enum_contrainte_mathematique Id_nom_contrainte_mathematique(const std::string& nom_contrainte)
{
  const int i = enum_outils::Rang(mots_Enum_contrainte_mathematique, nb_Enum_contrainte_mathematique, nom_contrainte);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de la methode pour imposer la contrainte mathematique inconnue !: "
              << nom_contrainte << " \n" << "ID_NOM_contrainte_mathematique(string ) \n";
    Sortie(1);
  }
  // The rank counts from 0: PENALISATION is found at 1 and becomes 1 + 1 = 2.
  return static_cast<Enum_contrainte_mathematique>(MULTIPLICATEUR_DE_LAGRANGE + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_contrainte_mathematique& a)
{
  sort << Nom_contrainte_mathematique(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_contrainte_mathematique& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_contrainte_mathematique(mot);
  return entree;
}

