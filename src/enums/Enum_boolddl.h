#ifndef ENUM_BOOLDDL_H
#define ENUM_BOOLDDL_H

#include <iosfwd>
#include <string>

// Status of a degree of freedom: free or fixed, system variable or data value only read
// ("LISIBLE"), in or out of service ("HS"), and freed or fixed once more than needed
// ("SOUS"/"SUR"). Odd values are the fixed ones.
enum Enum_boolddl : int
{
  LIBRE = 0, FIXE, HSLIBRE, HSFIXE, SOUSLIBRE, SURFIXE, LISIBLE_LIBRE, LISIBLE_FIXE,
  LISIBLE_SOUSLIBRE, LISIBLE_SURFIXE, HS_LISIBLE_LIBRE, HS_LISIBLE_FIXE, HS_SOUSLIBRE,
  HS_SURFIXE, HS_LISIBLE_SOUSLIBRE, HS_LISIBLE_SURFIXE
};

// Keyword of a status; stops the run for a value outside 0..15.
std::string Nom_boolddl(Enum_boolddl id_ddl);
// Status of a keyword; stops the run for a word that is no keyword.
Enum_boolddl Id_nom_boolddl(const std::string& nom_ddl);
// True for the out-of-service statuses.
bool Est_HS(Enum_boolddl id_ddl);

// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_boolddl& a);
// Reads one word and converts it with Id_nom_boolddl.
std::istream& operator>>(std::istream& entree, Enum_boolddl& a);

#endif
