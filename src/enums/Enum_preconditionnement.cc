/*
 * Converts the preconditioner values to keywords and back through one table, so that both
 * directions and the existence test share a single spelling. Writing passes through
 * Nom_preconditionnement; reading passes through Id_nom_preconditionnement, which takes a rank
 * from enum_outils::Rang and adds the first value. A new value must take the same place in the
 * enumeration and in the table, and the upper bound test must move if it comes last.
 */
#include "enums/Enum_preconditionnement.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_preconditionnement, in the order of the values from RIEN_PRECONDITIONNEMENT.
const char* const mots_Enum_preconditionnement[] = {
    "RIEN_PRECONDITIONNEMENT", "DIAGONAL", "ICP", "ILU",
};
const int nb_Enum_preconditionnement = sizeof(mots_Enum_preconditionnement) / sizeof(mots_Enum_preconditionnement[0]);

}  // namespace

std::string Nom_preconditionnement(Enum_preconditionnement id_preconditionnement)
{
  // The bounds are checked before the table is indexed. Values start at 1, so ICP (3) reads index
  // 3 - 1 = 2.
  if (id_preconditionnement < RIEN_PRECONDITIONNEMENT || id_preconditionnement > ILU)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_preconditionnement !\n"
              << "Nom_preconditionnement(Enum_preconditionnement ) \n";
    Sortie(1);
  }
  return mots_Enum_preconditionnement[id_preconditionnement - RIEN_PRECONDITIONNEMENT];
}

Enum_preconditionnement Id_nom_preconditionnement(std::string nom_preconditionnement)
{
  const int i = enum_outils::Rang(mots_Enum_preconditionnement, nb_Enum_preconditionnement, nom_preconditionnement);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de preconditionnement inconnu !\n"
              << "Id_nom_preconditionnement(string ) \n";
    // Sortie must not return here: with i at -1 the cast below would give 0, which is no value of
    // the enumeration.
    Sortie(1);
  }
  return static_cast<Enum_preconditionnement>(RIEN_PRECONDITIONNEMENT + i);
}

bool Existe_Enum_preconditionnement(const std::string& nom)
{
  return enum_outils::Rang(mots_Enum_preconditionnement, nb_Enum_preconditionnement, nom) >= 0;
}

std::ostream& operator<<(std::ostream& sort, const Enum_preconditionnement& a)
{
  sort << Nom_preconditionnement(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_preconditionnement& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_preconditionnement(mot);
  return entree;
}

