/*
 * Converts the geometric kinds to keywords and back from one table, with enum_outils::Rang doing
 * the search and the stream operators reusing both conversions. A bad value or word prints a
 * message and ends in Sortie, so callers get no error code to test.
 */
#include "enums/Enum_type_geom.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_type_geom, in the order of the values from POINT_G.
const char* const mots_Enum_type_geom[] = {
    "POINT_G", "LIGNE", "SURFACE", "VOLUME", "RIEN_TYPE_GEOM",
};
const int nb_Enum_type_geom = sizeof(mots_Enum_type_geom) / sizeof(mots_Enum_type_geom[0]);

}  // namespace

std::string Nom_type_geom(Enum_type_geom id_type_geom)
{
  // RIEN_TYPE_GEOM is the last value (5) and not the first, so it serves as the upper bound and 0
  // is refused.
  if (id_type_geom < POINT_G || id_type_geom > RIEN_TYPE_GEOM)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_type_geom !\n"
              << "Nom_type_geom(Enum_type_geom ) \n";
    Sortie(1);
  }
  return mots_Enum_type_geom[id_type_geom - POINT_G];
}

Enum_type_geom Id_nom_type_geom(const std::string& nom_type_geom)
{
  const int i = enum_outils::Rang(mots_Enum_type_geom, nb_Enum_type_geom, nom_type_geom);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de geometrie '" << nom_type_geom << " 'inconnu !\n"
              << "Id_nom_type_geom(string ) \n";
    Sortie(1);
  }
  // "SURFACE" has rank 2 and gives 1 + 2 = 3.
  return static_cast<Enum_type_geom>(POINT_G + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_type_geom& a)
{
  sort << Nom_type_geom(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_type_geom& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_type_geom(mot);
  return entree;
}

