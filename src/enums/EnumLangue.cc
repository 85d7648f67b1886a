/*
 * Converts the message language to its keyword and back, with one table in enumeration order
 * behind both directions and the stream operators.
 */
#include "enums/EnumLangue.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of EnumLangue, in the order of the values from FRANCAIS.
const char* const mots_EnumLangue[] = {
    "FRANCAIS", "ENGLISH",
};
const int nb_EnumLangue = sizeof(mots_EnumLangue) / sizeof(mots_EnumLangue[0]);

}  // namespace

std::string Nom_EnumLangue(EnumLangue id_langue)
{
  // Both bounds are enumerators, so a language added after ENGLISH needs a new upper bound as well
  // as a table entry.
  if (id_langue < FRANCAIS || id_langue > ENGLISH)
  {
    std::cout << "\nErreur : valeur incorrecte du type EnumLangue !\n"
              << "Nom_EnumLangue(EnumLangue ) \n";
    Sortie(1);
  }
  return mots_EnumLangue[id_langue - FRANCAIS];
}

EnumLangue Id_nom_EnumLangue(const char* nom)
{
  // Null is replaced first, because a std::string cannot be built from it; the search then handles
  // it like another word.
  const std::string mot(nom != nullptr ? nom : "");
  const int i = enum_outils::Rang(mots_EnumLangue, nb_EnumLangue, mot);
  if (i < 0)
  {
    std::cout << "\nErreur : nom " << mot << " de EnumLangue inconnu !\n"
              << "\n Id_nom_EnumLangue(char* ) \n";
    Sortie(1);
  }
  // "ENGLISH" has rank 1 and gives 1 + 1 = 2.
  return static_cast<EnumLangue>(FRANCAIS + i);
}

std::ostream& operator<<(std::ostream& sort, const EnumLangue& a)
{
  sort << Nom_EnumLangue(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, EnumLangue& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_EnumLangue(mot.c_str());
  return entree;
}

