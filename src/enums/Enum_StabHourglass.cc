/*
 * Names the hourglass control methods and recognises them by keyword, with one table serving the
 * conversions, the existence test and the stream operators. The conversions stop the run on bad
 * input, whereas Type_Enum_StabHourglass_existe only answers yes or no.
 */
#include "enums/Enum_StabHourglass.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_StabHourglass, in the order of the values from STABHOURGLASS_NON_DEFINIE.
const char* const mots_Enum_StabHourglass[] = {
    "STABHOURGLASS_NON_DEFINIE", "STABHOURGLASS_PAR_COMPORTEMENT",
    "STABHOURGLASS_PAR_COMPORTEMENT_REDUIT",
};
const int nb_Enum_StabHourglass = sizeof(mots_Enum_StabHourglass) / sizeof(mots_Enum_StabHourglass[0]);

}  // namespace

std::string Nom_StabHourglass(Enum_StabHourglass id_StabHourglass)
{
  // Both ends must follow the enumeration: a method added after
  // STABHOURGLASS_PAR_COMPORTEMENT_REDUIT needs this bound moved and a keyword at the end of the
  // table.
  if (id_StabHourglass < STABHOURGLASS_NON_DEFINIE || id_StabHourglass > STABHOURGLASS_PAR_COMPORTEMENT_REDUIT)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_StabHourglass !\n"
              << "Nom_StabHourglass(Enum_StabHourglass ) \n";
    Sortie(1);
  }
  return mots_Enum_StabHourglass[id_StabHourglass - STABHOURGLASS_NON_DEFINIE];
}

Enum_StabHourglass Id_Nom_StabHourglass(const char* nom)
{
  // The copy turns a null pointer into an empty word, and the message below prints this copy,
  // since sending a null char pointer to a stream is undefined behaviour.
  const std::string mot(nom != nullptr ? nom : "");
  const int i = enum_outils::Rang(mots_Enum_StabHourglass, nb_Enum_StabHourglass, mot);
  if (i < 0)
  {
    std::cout << "\nErreur : nom " << mot
              << " du type de stabilisation d'hourglass inconnue !\n"
              << "Id_nom_StabHourglass (char* nom) \n";
    Sortie(1);
  }
  return static_cast<Enum_StabHourglass>(STABHOURGLASS_NON_DEFINIE + i);
}

bool Type_Enum_StabHourglass_existe(const std::string& nom)
{
  return enum_outils::Rang(mots_Enum_StabHourglass, nb_Enum_StabHourglass, nom) >= 0;
}

std::ostream& operator<<(std::ostream& sort, const Enum_StabHourglass& a)
{
  sort << Nom_StabHourglass(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_StabHourglass& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  // The lookup takes characters, and the pointer from c_str() stays valid because mot lives until
  // the function ends.
  a = Id_Nom_StabHourglass(mot.c_str());
  return entree;
}

