#ifndef ENUMTYPEPILOTAGE_H
#define ENUMTYPEPILOTAGE_H

#include <iosfwd>
#include <string>

// Piloting of the time or load step by the global algorithm.
enum EnumTypePilotage : int
{
  PILOTAGE_BASIQUE = 1,
  PILOT_GRADIENT,
  AUCUN_PILOTAGE
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_TypePilotage(EnumTypePilotage id_TypePilotage);
// Value of a keyword given as characters (null: no word); stops the run for a word that is
// not a keyword.
EnumTypePilotage Id_nom_TypePilotage(const char* nom_TypePilotage);
// True when the characters are a keyword (null: false); prints nothing.
bool Existe_dans_TypePilotage(const char* nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const EnumTypePilotage& a);
// Reads one word; a word that is not a keyword is reported and throws
// UtilLecture::ErrNouvelleDonnee(-1), a read error, leaving the value unchanged.
std::istream& operator>>(std::istream& entree, EnumTypePilotage& a);

#endif
