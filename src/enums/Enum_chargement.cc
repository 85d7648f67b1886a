/*
 * Converts the kinds of external load to and from their keywords through one table held in the
 * order of the enumeration. Writing and reading on streams go through these conversions, so both
 * directions share the same spelling and the same error stops.
 */
#include "enums/Enum_chargement.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_chargement, in the order of the values from RIEN_CHARGEMENT.
const char* const mots_Enum_chargement[] = {
    "RIEN_CHARGEMENT", "UNIFORME", "PRESSION", "PONCTUELLE", "PRESSDIR", "PHYDRO", "LINEIQUE",
    "VOLUMIQUE", "LINEIC_SUIVEUSE", "P_HYDRODYNA", "TORSEUR_PONCT",
};
const int nb_Enum_chargement = sizeof(mots_Enum_chargement) / sizeof(mots_Enum_chargement[0]);

}  // namespace

std::string Nom_chargement(Enum_chargement id_chargement)
{
  if (id_chargement < RIEN_CHARGEMENT || id_chargement > TORSEUR_PONCT)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_chargement !\n"
              << "NOM_CHARGEMENT(Enum_chargement ) \n";
    Sortie(1);
  }
  // The range test above keeps the index inside the table: PRESSION is 3 and reads entry 2.
  return mots_Enum_chargement[id_chargement - RIEN_CHARGEMENT];
}

Enum_chargement Id_nom_chargement(const std::string& nom_chargement)
{
  const int i = enum_outils::Rang(mots_Enum_chargement, nb_Enum_chargement, nom_chargement);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de chargement inconnu !\n"
              << "ID_NOM_CHARGEMENT(string ) \n";
    Sortie(1);
  }
  // Rank 0 is the first keyword, so PRESSION, found at rank 2, becomes 1 + 2 = 3.
  return static_cast<Enum_chargement>(RIEN_CHARGEMENT + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_chargement& a)
{
  sort << Nom_chargement(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_chargement& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_chargement(mot);
  return entree;
}

