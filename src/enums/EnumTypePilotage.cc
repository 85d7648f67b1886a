/*
 * Converts the step piloting choice between its enumeration value and its keyword, in both
 * directions and through streams. One keyword table serves these conversions: writing goes from
 * the value to a table row, while reading finds the rank of the word and adds the first
 * enumerator. The plain converters print a message and end the run on a wrong value or word,
 * whereas the stream reader tests the word first so that it can throw instead.
 */
#include "enums/EnumTypePilotage.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

namespace {

// Keywords of EnumTypePilotage, in the order of the values from PILOTAGE_BASIQUE.
const char* const mots_EnumTypePilotage[] = {
    "PILOTAGE_BASIQUE", "PILOT_GRADIENT", "AUCUN_PILOTAGE",
};
const int nb_EnumTypePilotage = sizeof(mots_EnumTypePilotage) / sizeof(mots_EnumTypePilotage[0]);

}  // namespace

std::string Nom_TypePilotage(EnumTypePilotage id_TypePilotage)
{
  if (id_TypePilotage < PILOTAGE_BASIQUE || id_TypePilotage > AUCUN_PILOTAGE)
  {
    std::cout << "\nErreur : valeur incorrecte du type EnumTypePilotage !\n"
              << "Nom_TypePilotage(const EnumTypePilotage id_TypePilotage) \n";
    Sortie(1);
  }
  // The subtraction is needed because the enumeration starts at 1 and the array at 0:
  // PILOT_GRADIENT (2) reads index 1.
  return mots_EnumTypePilotage[id_TypePilotage - PILOTAGE_BASIQUE];
}

EnumTypePilotage Id_nom_TypePilotage(const char* nom_TypePilotage)
{
  const std::string mot(nom_TypePilotage != nullptr ? nom_TypePilotage : "");
  const int i = enum_outils::Rang(mots_EnumTypePilotage, nb_EnumTypePilotage, mot);
  if (i < 0)
  {
    std::cout << "\nErreur : nom du type de pilotage: " << mot << "  inconnu !\n"
              << "Id_nom_TypePilotage(char* ) \n";
    Sortie(1);
  }
  return static_cast<EnumTypePilotage>(PILOTAGE_BASIQUE + i);
}

bool Existe_dans_TypePilotage(const char* nom)
{
  const std::string mot(nom != nullptr ? nom : "");
  return enum_outils::Rang(mots_EnumTypePilotage, nb_EnumTypePilotage, mot) >= 0;
}

std::ostream& operator<<(std::ostream& sort, const EnumTypePilotage& a)
{
  sort << Nom_TypePilotage(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, EnumTypePilotage& a)
{
  std::string mot;
  entree >> mot;
  // the reader of the control parameters treats it as any read error
  if (!Existe_dans_TypePilotage(mot.c_str()))
  {
    std::cout << "\n erreur en lecture d'un type de pilotage, chaine lue: " << mot;
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  a = Id_nom_TypePilotage(mot.c_str());
  return entree;
}
