/*
 * Converts the metric quantities to keywords and back, each keyword being spelled exactly like its
 * enumerator. One table serves both directions: a value minus iM0 is an index, and a rank from
 * enum_outils::Rang plus iM0 is a value. An entry inserted in the table or the enumeration alone
 * would silently shift the names that follow it.
 */
#include "enums/Enum_variable_metrique.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_variable_metrique, in the order of the values from iM0.
const char* const mots_Enum_variable_metrique[] = {
    "iM0", "iMt", "idMt", "iMtdt", "idMtdt", "iV0", "iVt", "idVt", "iVtdt", "idVtdt", "igamma0",
    "igammat", "igammatdt", "igiB_0", "igiB_t", "igiB_tdt", "igiH_0", "igiH_t", "igiH_tdt",
    "igijBB_0", "igijBB_t", "igijBB_tdt", "igijHH_0", "igijHH_t", "igijHH_tdt", "id_giB_t",
    "id_giB_tdt", "id_giH_t", "id_giH_tdt", "id_gijBB_t", "id_gijBB_tdt", "id_gijHH_t",
    "id_gijHH_tdt", "id_jacobien_t", "id_jacobien_tdt", "id2_gijBB_tdt", "igradVmoyBB_t",
    "igradVmoyBB_tdt", "igradVBB_t", "igradVBB_tdt", "id_gradVmoyBB_t", "id_gradVmoyBB_tdt",
    "id_gradVBB_t", "id_gradVBB_tdt",
};
// The table holds 44 entries, matching the values 1 to 44 from iM0 to id_gradVBB_tdt.
const int nb_Enum_variable_metrique = sizeof(mots_Enum_variable_metrique) / sizeof(mots_Enum_variable_metrique[0]);

}  // namespace

std::string Nom_Enum_variable_metrique(Enum_variable_metrique id_variable)
{
  if (id_variable < iM0 || id_variable > id_gradVBB_tdt)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_variable_metrique !\n"
              << "Nom_Enum_variable_metrique(Enum_variable_metrique ) \n";
    Sortie(1);
  }
  return mots_Enum_variable_metrique[id_variable - iM0];
}

Enum_variable_metrique Id_nom_Enum_variable_metrique(const char* nom_variable)
{
  const std::string mot(nom_variable != nullptr ? nom_variable : "");
  // Near names such as "iMt" and "idMt" stay distinct because whole words are compared, without
  // prefixes or case folding.
  const int i = enum_outils::Rang(mots_Enum_variable_metrique, nb_Enum_variable_metrique, mot);
  if (i < 0)
  {
    std::cout << "\nErreur : nom  inconnu !\n" << "Id_nom_Enum_variable_metrique(char* ) \n";
    Sortie(1);
  }
  // "igamma0" has rank 10 and gives 1 + 10 = 11.
  return static_cast<Enum_variable_metrique>(iM0 + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_variable_metrique& a)
{
  sort << Nom_Enum_variable_metrique(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_variable_metrique& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_Enum_variable_metrique(mot.c_str());
  return entree;
}

