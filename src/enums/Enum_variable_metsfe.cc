/*
 * Converts the shell metric quantities to keywords and back from one table, separate from that of
 * Enum_variable_metrique. Output looks a value up by its distance from iP0; input extracts a word,
 * finds its rank with enum_outils::Rang and adds iP0. Table and enumeration must keep the same
 * order for a written value to be read back unchanged.
 */
#include "enums/Enum_variable_metsfe.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_variable_metsfe, in the order of the values from iP0.
const char* const mots_Enum_variable_metsfe[] = {
    "iP0", "iPt", "idPt", "iPtdt", "idPtdt", "iaiB_0", "iaiB_t", "iaiB_tdt", "iaiH_0", "iaiH_t",
    "iaiH_tdt", "iaijBB_0", "iaijBB_t", "iaijBB_tdt", "iaijHH_0", "iaijHH_t", "iaijHH_tdt",
    "id_aiB_t", "id_aiB_tdt", "id_aiH_t", "id_aiH_tdt", "id_aijBB_t", "id_aijBB_tdt",
    "id_aijHH_t", "id_aijHH_tdt", "id_ajacobien_t", "id_ajacobien_tdt",
};
const int nb_Enum_variable_metsfe = sizeof(mots_Enum_variable_metsfe) / sizeof(mots_Enum_variable_metsfe[0]);

}  // namespace

std::string Nom_Enum_variable_metsfe(Enum_variable_metsfe id_variable)
{
  // The valid values run from 1 to 27; the test precedes the lookup because the table access
  // itself checks nothing.
  if (id_variable < iP0 || id_variable > id_ajacobien_tdt)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_variable_metsfe !\n"
              << "Nom_Enum_variable_metsfe(Enum_variable_metsfe ) \n";
    Sortie(1);
  }
  return mots_Enum_variable_metsfe[id_variable - iP0];
}

Enum_variable_metsfe Id_nom_Enum_variable_metsfe(const char* nom_variable)
{
  const std::string mot(nom_variable != nullptr ? nom_variable : "");
  const int i = enum_outils::Rang(mots_Enum_variable_metsfe, nb_Enum_variable_metsfe, mot);
  if (i < 0)
  {
    std::cout << "\nErreur : nom  inconnu !\n" << "Id_nom_Enum_variable_metsfe(char* ) \n";
    Sortie(1);
  }
  // "iaiB_0" has rank 5 and gives 1 + 5 = 6.
  return static_cast<Enum_variable_metsfe>(iP0 + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_variable_metsfe& a)
{
  sort << Nom_Enum_variable_metsfe(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_variable_metsfe& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  // The conversion takes characters, and mot outlives the call, so the pointer stays valid
  // throughout.
  a = Id_nom_Enum_variable_metsfe(mot.c_str());
  return entree;
}

