/*
 * Converts the crystallinity models to and from their keywords, using one table ordered like the
 * enumeration for both directions and for the stream operators.
 */
#include "enums/Enum_crista.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_crista, in the order of the values from HOFFMAN.
const char* const mots_Enum_crista[] = {
    "HOFFMAN", "HOFFMAN2", "CRISTA_PAS_DEFINI",
};
const int nb_Enum_crista = sizeof(mots_Enum_crista) / sizeof(mots_Enum_crista[0]);

}  // namespace

std::string Nom_Enum_crista(Enum_crista id_crista)
{
  if (id_crista < HOFFMAN || id_crista > CRISTA_PAS_DEFINI)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_crista !\n"
              << "Nom_Enum_crista(Enum_crista ) \n";
    Sortie(1);
  }
  // HOFFMAN2 is 2 and reads entry 1; the range test above must come first, since the table has
  // just the entries of the enumeration.
  return mots_Enum_crista[id_crista - HOFFMAN];
}

Enum_crista Id_nom_Enum_crista(const char* nom_crista)
{
  // A null pointer must not reach the std::string constructor, so it is turned into an empty word
  // and left to the search.
  const std::string mot(nom_crista != nullptr ? nom_crista : "");
  const int i = enum_outils::Rang(mots_Enum_crista, nb_Enum_crista, mot);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de Enum_crista inconnu !\n"
              << "Id_nom_Enum_crista(char* ) \n";
    Sortie(1);
  }
  // CRISTA_PAS_DEFINI, at rank 2, becomes 1 + 2 = 3.
  return static_cast<Enum_crista>(HOFFMAN + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_crista& a)
{
  sort << Nom_Enum_crista(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_crista& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_Enum_crista(mot.c_str());
  return entree;
}

