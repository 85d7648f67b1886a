#ifndef ENUM_LIAISON_NOEUD_H
#define ENUM_LIAISON_NOEUD_H

#include <iosfwd>
#include <string>

// How a node is linked to other nodes (counted from 0).
enum Enum_liaison_noeud : int
{
  PAS_LIER = 0,
  LIER_COMPLET
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_liaison_noeud(Enum_liaison_noeud id_liaison);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_liaison_noeud Id_nom_liaison_noeud(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_liaison_noeud& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_liaison_noeud& a);

#endif
