/*
 * Links the physical problems of elements to their keywords and gives two counts, with and without
 * the closing RIEN_PROBLEM. Name, search and total share one table, which must follow the
 * enumeration order.
 */
#include "enums/EnumElemTypeProblem.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of EnumElemTypeProblem, in the order of the values from MECA_SOLIDE_DEFORMABLE.
const char* const mots_EnumElemTypeProblem[] = {
    "MECA_SOLIDE_DEFORMABLE", "MECA_SOLIDE_INDEFORMABLE", "MECA_FLUIDE", "THERMIQUE",
    "ELECTROMAGNETIQUE", "RIEN_PROBLEM",
};
const int nb_EnumElemTypeProblem = sizeof(mots_EnumElemTypeProblem) / sizeof(mots_EnumElemTypeProblem[0]);

}  // namespace

std::string NomElemTypeProblem(EnumElemTypeProblem id_ElemTypeProblem)
{
  if (id_ElemTypeProblem < MECA_SOLIDE_DEFORMABLE || id_ElemTypeProblem > RIEN_PROBLEM)
  {
    std::cout << "\nErreur : valeur incorrecte du type EnumElemTypeProblem !\n"
              << "NomElemTypeProblem (EnumElemTypeProblem id_ElemTypeProblem) \n";
    Sortie(1);
  }
  // MECA_FLUIDE is 3, so 3 - 1 = 2 selects the third keyword.
  return mots_EnumElemTypeProblem[id_ElemTypeProblem - MECA_SOLIDE_DEFORMABLE];
}

EnumElemTypeProblem Id_nom_ElemTypeProblem(const std::string& nom)
{
  const int i = enum_outils::Rang(mots_EnumElemTypeProblem, nb_EnumElemTypeProblem, nom);
  if (i < 0)
  {
    std::cout << "\nErreur : nom:\"" << nom << "\" du degre de liberte inconnu !\n"
              << "Id_nom_ElemTypeProblem (string nom) \n";
    Sortie(1);
  }
  // Inverse of the indexing in NomElemTypeProblem: rank 3, "THERMIQUE", gives 1 + 3 = 4.
  return static_cast<EnumElemTypeProblem>(MECA_SOLIDE_DEFORMABLE + i);
}

bool ExisteEnum_ElemTypeProblem(const std::string& nom)
{
  return enum_outils::Rang(mots_EnumElemTypeProblem, nb_EnumElemTypeProblem, nom) >= 0;
}

std::ostream& operator<<(std::ostream& sort, const EnumElemTypeProblem& a)
{
  sort << NomElemTypeProblem(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, EnumElemTypeProblem& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_ElemTypeProblem(mot);
  return entree;
}

int Nombre_de_EnumElemTypeProblem()
{
  // 6 - 1 = 5. This holds while the values are consecutive and RIEN_PROBLEM stays last; a problem
  // added after it would not be counted.
  return RIEN_PROBLEM - MECA_SOLIDE_DEFORMABLE;
}

int NbEnum_ElemTypeProblem()
{
  // Counts table entries rather than enumerators, so it includes "RIEN_PROBLEM".
  return nb_EnumElemTypeProblem;
}
