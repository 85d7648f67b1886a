/*
 * Converts the velocity gradient choices to keywords and back from one table. Reading takes a word
 * from the stream and passes its characters to Id_nom_type_gradient, which searches with
 * enum_outils::Rang. Writing adds a blank in front of the first keyword, which a later stream read
 * skips by default.
 */
#include "enums/Enum_type_gradient.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_type_gradient, in the order of the values from GRADVITESSE_V_TDT.
const char* const mots_Enum_type_gradient[] = {
    "GRADVITESSE_V_TDT", "GRADVITESSE_VCONST", "GRADVITESSE_VT_VTDT",
};
const int nb_Enum_type_gradient = sizeof(mots_Enum_type_gradient) / sizeof(mots_Enum_type_gradient[0]);

}  // namespace

std::string Nom_type_gradient(Enum_type_gradient id_type_gradient)
{
  if (id_type_gradient < GRADVITESSE_V_TDT || id_type_gradient > GRADVITESSE_VT_VTDT)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_type_gradient !\n"
              << "Nom_type_gradient(Enum_type_gradient ) \n";
    Sortie(1);
  }
  // The index is value minus 1: GRADVITESSE_VCONST (2) reads entry 1 and is returned unchanged.
  std::string mot(mots_Enum_type_gradient[id_type_gradient - GRADVITESSE_V_TDT]);
  if (id_type_gradient == GRADVITESSE_V_TDT)
    mot.insert(0, " ");  // written with a leading blank, read without it
  return mot;
}

Enum_type_gradient Id_nom_type_gradient(const char* nom_type_gradient)
{
  // A std::string must not be built from a null pointer, so null is replaced first and then
  // follows the unknown word path.
  const std::string mot(nom_type_gradient != nullptr ? nom_type_gradient : "");
  const int i = enum_outils::Rang(mots_Enum_type_gradient, nb_Enum_type_gradient, mot);
  if (i < 0)
  {
    std::cout << "\nErreur : nom du degre de liberte inconnu !\n"
              << "Id_nom_type_gradient (char* nom) \n";
    Sortie(1);
  }
  return static_cast<Enum_type_gradient>(GRADVITESSE_V_TDT + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_type_gradient& a)
{
  sort << Nom_type_gradient(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_type_gradient& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  // The destination is assigned after the conversion, so an unknown word stops the run before it
  // changes.
  a = Id_nom_type_gradient(mot.c_str());
  return entree;
}

