/*
 * Converts interpolations to keywords and back, and recognises the shell ones. The keyword table,
 * the enumeration order and the shell test depend on each other: moving a value shifts both its
 * keyword and its place in the shell range.
 */
#include "enums/Enum_interpol.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_interpol, in the order of the values from RIEN_INTERPOL.
const char* const mots_Enum_interpol[] = {
    "RIEN_INTERPOL", "CONSTANT", "LINEAIRE", "QUADRATIQUE", "QUADRACOMPL", "CUBIQUE",
    "CUBIQUE_INCOMPL", "LINQUAD", "HERMITE", "SFE1", "SFE2", "SFE3", "SFE3C", "QSFE3", "QSFE1",
    "SFE1_3D", "SFE2_3D", "SFE3_3D", "SFE3C_3D", "SEG1", "BIE1", "BIE2",
};
// Follows the table by itself, whereas the upper bound in Nom_interpol names the last value and
// must be changed by hand.
const int nb_Enum_interpol = sizeof(mots_Enum_interpol) / sizeof(mots_Enum_interpol[0]);

}  // namespace

std::string Nom_interpol(Enum_interpol id_interpol)
{
  if (id_interpol < RIEN_INTERPOL || id_interpol > BIE2)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_interpol !\n"
              << "NOM_INTERPOL(Enum_interpol ) \n";
    Sortie(1);
  }
  return mots_Enum_interpol[id_interpol - RIEN_INTERPOL];
}

Enum_interpol Id_nom_interpol(const std::string& nom_interpol)
{
  const int i = enum_outils::Rang(mots_Enum_interpol, nb_Enum_interpol, nom_interpol);
  if (i < 0)
  {
    std::cout << "\nErreur : nom d'interpolation inconnu !\n"
              << "ID_NOM_INTERPOL(string ) \n";
    Sortie(1);
  }
  return static_cast<Enum_interpol>(RIEN_INTERPOL + i);
}

bool ExisteEnum_interpol(const std::string& nom)
{
  // Rank 0, RIEN_INTERPOL, gives false here while Id_nom_interpol accepts it.
  return enum_outils::Rang(mots_Enum_interpol, nb_Enum_interpol, nom) > 0;
}

std::ostream& operator<<(std::ostream& sort, const Enum_interpol& a)
{
  sort << Nom_interpol(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_interpol& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_interpol(mot);
  return entree;
}

bool ElementSfe(Enum_interpol id_interpol)
{
  // Relies on the shell values being consecutive, 10 to 19; HERMITE (9) and SEG1 (20) fall just
  // outside, and a shell interpolation added elsewhere would be missed.
  return id_interpol >= SFE1 && id_interpol <= SFE3C_3D;
}
