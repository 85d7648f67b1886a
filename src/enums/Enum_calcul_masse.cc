/*
 * Converts the kinds of mass calculation to keywords and back through a shared table, and lets
 * streams carry them as words. Both conversions check their input and end in Sortie(1) when it
 * does not fit, so the stream operators add no check of their own.
 */
#include "enums/Enum_calcul_masse.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_calcul_masse, in the order of the values from MASSE_DIAG_COEF_EGAUX.
const char* const mots_Enum_calcul_masse[] = {
    "MASSE_DIAG_COEF_EGAUX", "MASSE_DIAG_COEF_VAR", "MASSE_CONSISTANTE",
};
const int nb_Enum_calcul_masse = sizeof(mots_Enum_calcul_masse) / sizeof(mots_Enum_calcul_masse[0]);

}  // namespace

std::string Nom_calcul_masse(Enum_calcul_masse id_calcul_masse)
{
  if (id_calcul_masse < MASSE_DIAG_COEF_EGAUX || id_calcul_masse > MASSE_CONSISTANTE)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_calcul_masse !\n"
              << "Nom_calcul_masse(Enum_calcul_masse ) \n";
    Sortie(1);
  }
  // Subtracting the first enumerator keeps the index right whatever number the enumeration starts
  // from, as long as its values are consecutive.
  return mots_Enum_calcul_masse[id_calcul_masse - MASSE_DIAG_COEF_EGAUX];
}

Enum_calcul_masse Id_nom_calcul_masse(const char* nom_calcul_masse)
{
  // A null pointer is searched as an empty word, since std::string must not be given null.
  const std::string mot(nom_calcul_masse != nullptr ? nom_calcul_masse : "");
  const int i = enum_outils::Rang(mots_Enum_calcul_masse, nb_Enum_calcul_masse, mot);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de calcul_masse inconnu !\n";
    Sortie(1);
  }
  // Adds back the first value that Nom_calcul_masse subtracts, so a keyword and its value convert
  // into each other.
  return static_cast<Enum_calcul_masse>(MASSE_DIAG_COEF_EGAUX + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_calcul_masse& a)
{
  sort << Nom_calcul_masse(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_calcul_masse& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_calcul_masse(mot.c_str());
  return entree;
}

