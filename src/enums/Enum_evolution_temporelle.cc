/*
 * Maps the kinds of time evolution to keywords and back through one table, searched here by a
 * plain loop. The stream operators rely on these two conversions, so text written by one can be
 * read by the other.
 */
#include "enums/Enum_evolution_temporelle.h"

#include <iostream>

#include "frame/Sortie.h"

namespace {
// Bounds the table, the value check and the search; a new kind must change it together with the
// table and the enumeration.
const int nb_evolution = 4;
const char* const noms_evolution[nb_evolution] = {"STATIQUE", "TRANSITOIRE", "DYNAMIQUE",
                                                  "AUCUNE_EVOLUTION"};
}  // namespace

std::string Nom_evolution_temporelle(const Enum_evolution_temporelle id_evolution_temporelle)
{
  const int i = id_evolution_temporelle;
  if (i < 1 || i > nb_evolution)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_evolution_temporelle !\n"
              << "string Nom_evolution_temporelle (const Enum_evolution_temporelle "
                 "id_evolution_temporelle)";
    Sortie(1);
  }
  return noms_evolution[i - 1];
}

Enum_evolution_temporelle Id_nom_evolution_temporelle(const std::string& nom_evolution_temporelle)
{
  // Runs over values, not indexes: "DYNAMIQUE" is found at index 2 when i is 3, and 3 is returned.
  for (int i = 1; i <= nb_evolution; ++i)
    if (nom_evolution_temporelle == noms_evolution[i - 1])
      return static_cast<Enum_evolution_temporelle>(i);
  std::cout << "\nErreur : nom de type d'evolution temporelle inconnu !\n"
            << " nom_evolution_temporelle = " << nom_evolution_temporelle << "\n"
            << "Id_nom_evolution_temporelle (const string& nom_evolution_temporelle) ";
  Sortie(1);
}

std::ostream& operator<<(std::ostream& sort, const Enum_evolution_temporelle& a)
{
  sort << Nom_evolution_temporelle(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_evolution_temporelle& a)
{
  std::string mot;
  // At the end of the input the word stays empty, matches no keyword and stops the run.
  entree >> mot;
  a = Id_nom_evolution_temporelle(mot);
  return entree;
}
