/*
 * Maps the projection values to keywords and back from a single table searched by
 * enum_outils::Rang. The stream operators delegate to the two conversions, so text and direct
 * calls obey the same checks. An existence test lets a caller try a word first without stopping
 * the run.
 */
#include "enums/Enum_proj_aniso.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_proj_aniso, in the order of the values from AUCUNE_PROJ_ANISO.
const char* const mots_Enum_proj_aniso[] = {
    "AUCUNE_PROJ_ANISO", "PROJ_ORTHO",
};
// The count follows the table by itself, whereas the upper bound PROJ_ORTHO in Nom_proj_aniso has
// to be kept up by hand.
const int nb_Enum_proj_aniso = sizeof(mots_Enum_proj_aniso) / sizeof(mots_Enum_proj_aniso[0]);

}  // namespace

std::string Nom_proj_aniso(Enum_proj_aniso id_proj_aniso)
{
  if (id_proj_aniso < AUCUNE_PROJ_ANISO || id_proj_aniso > PROJ_ORTHO)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_proj_aniso !\n"
              << "Nom_proj_aniso(Enum_proj_aniso ) \n";
    Sortie(1);
  }
  return mots_Enum_proj_aniso[id_proj_aniso - AUCUNE_PROJ_ANISO];
}

Enum_proj_aniso Id_Nom_proj_aniso(const std::string& nom_proj_aniso)
{
  const int i = enum_outils::Rang(mots_Enum_proj_aniso, nb_Enum_proj_aniso, nom_proj_aniso);
  if (i < 0)
  {
    std::cout << "\nErreur : nom " << nom_proj_aniso
              << " type de critere de loi inconnue !\n"
              << "Id_Nom_proj_aniso (const string& nom_proj_aniso) \n";
    Sortie(1);
  }
  // The first value is 0, so rank and value coincide: "PROJ_ORTHO" has rank 1 and gives 0 + 1 = 1.
  return static_cast<Enum_proj_aniso>(AUCUNE_PROJ_ANISO + i);
}

bool Type_Enum_proj_aniso_existe(const std::string& nom)
{
  return enum_outils::Rang(mots_Enum_proj_aniso, nb_Enum_proj_aniso, nom) >= 0;
}

std::ostream& operator<<(std::ostream& sort, const Enum_proj_aniso& a)
{
  sort << Nom_proj_aniso(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_proj_aniso& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_Nom_proj_aniso(mot);
  return entree;
}

