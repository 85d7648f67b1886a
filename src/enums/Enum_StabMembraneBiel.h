#ifndef ENUM_STABMEMBRANEBIEL_H
#define ENUM_STABMEMBRANEBIEL_H

#include <iosfwd>
#include <string>

// Stabilisation of membranes and bars (counted from 0).
enum Enum_StabMembraneBiel : int
{
  STABMEMBRANE_BIEL_NON_DEFINIE = 0,
  STABMEMBRANE_BIEL_PREMIER_ITER,
  STABMEMBRANE_BIEL_PREMIER_ITER_INCR,
  STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER,
  STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_INCR,
  STABMEMBRANE_BIEL_PREMIER_ITER_NORMALE_AU_NOEUD,
  STABMEMBRANE_BIEL_PREMIER_ITER_INCR_NORMALE_AU_NOEUD,
  STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_NORMALE_AU_NOEUD,
  STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_INCR_NORMALE_AU_NOEUD,
  STAB_M_B_ITER_1_VIA_F_EXT,
  STAB_M_B_ITER_INCR_1_VIA_F_EXT,
  STAB_M_B_ITER_1_VIA_F_EXT_NORMALE_AU_NOEUD,
  STAB_M_B_ITER_INCR_1_VIA_F_EXT_NORMALE_AU_NOEUD
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_StabMembraneBiel(Enum_StabMembraneBiel id_StabMembraneBiel);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_StabMembraneBiel Id_Enum_StabMembraneBiel(const std::string& nom);
// True when the word is a keyword; prints nothing.
bool Type_Enum_StabMembraneBiel_existe(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_StabMembraneBiel& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_StabMembraneBiel& a);

// True for the methods that need the normal at the nodes (the names ending in
// NORMALE_AU_NOEUD); stops the run for a value outside the enumeration.
bool Contient_Normale_au_noeud(Enum_StabMembraneBiel id_StabMembraneBiel);

#endif
