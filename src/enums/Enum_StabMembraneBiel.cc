/*
 * Converts the stabilisation methods of membranes and bars to keywords and back, and tells which
 * of them need the normal at the nodes. One table serves the conversions, the existence test and
 * the stream operators, while Contient_Normale_au_noeud lists the enumerators itself. A new method
 * therefore has to be added to the enumeration, to the table at the same rank, to the upper bound
 * in Nom_StabMembraneBiel and to that switch.
 */
#include "enums/Enum_StabMembraneBiel.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_StabMembraneBiel, in the order of the values from STABMEMBRANE_BIEL_NON_DEFINIE.
const char* const mots_Enum_StabMembraneBiel[] = {
    "STABMEMBRANE_BIEL_NON_DEFINIE", "STABMEMBRANE_BIEL_PREMIER_ITER",
    "STABMEMBRANE_BIEL_PREMIER_ITER_INCR", "STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER",
    "STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_INCR",
    "STABMEMBRANE_BIEL_PREMIER_ITER_NORMALE_AU_NOEUD",
    "STABMEMBRANE_BIEL_PREMIER_ITER_INCR_NORMALE_AU_NOEUD",
    "STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_NORMALE_AU_NOEUD",
    "STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_INCR_NORMALE_AU_NOEUD",
    "STAB_M_B_ITER_1_VIA_F_EXT", "STAB_M_B_ITER_INCR_1_VIA_F_EXT",
    "STAB_M_B_ITER_1_VIA_F_EXT_NORMALE_AU_NOEUD",
    "STAB_M_B_ITER_INCR_1_VIA_F_EXT_NORMALE_AU_NOEUD",
};
const int nb_Enum_StabMembraneBiel = sizeof(mots_Enum_StabMembraneBiel) / sizeof(mots_Enum_StabMembraneBiel[0]);

}  // namespace

std::string Nom_StabMembraneBiel(Enum_StabMembraneBiel id_StabMembraneBiel)
{
  // Tested before the table is indexed; the valid values are 0 to 12, one for each of the 13
  // keywords.
  if (id_StabMembraneBiel < STABMEMBRANE_BIEL_NON_DEFINIE || id_StabMembraneBiel > STAB_M_B_ITER_INCR_1_VIA_F_EXT_NORMALE_AU_NOEUD)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_StabMembraneBiel !\n"
              << "Nom_StabMembraneBiel(Enum_StabMembraneBiel ) \n";
    Sortie(1);
  }
  return mots_Enum_StabMembraneBiel[id_StabMembraneBiel - STABMEMBRANE_BIEL_NON_DEFINIE];
}

Enum_StabMembraneBiel Id_Enum_StabMembraneBiel(const std::string& nom)
{
  const int i = enum_outils::Rang(mots_Enum_StabMembraneBiel, nb_Enum_StabMembraneBiel, nom);
  if (i < 0)
  {
    std::cout << "\nErreur : nom " << nom
              << " du type de stabilisation d'hourglass inconnue !\n"
              << "Id_nom_StabMembraneBiel (const string& nom) \n";
    Sortie(1);
  }
  // The order of the table decides the result: STAB_M_B_ITER_1_VIA_F_EXT stands at rank 9 and
  // gives the value 9.
  return static_cast<Enum_StabMembraneBiel>(STABMEMBRANE_BIEL_NON_DEFINIE + i);
}

bool Type_Enum_StabMembraneBiel_existe(const std::string& nom)
{
  // A rank of 0 is a match, so STABMEMBRANE_BIEL_NON_DEFINIE counts as an existing keyword too.
  return enum_outils::Rang(mots_Enum_StabMembraneBiel, nb_Enum_StabMembraneBiel, nom) >= 0;
}

std::ostream& operator<<(std::ostream& sort, const Enum_StabMembraneBiel& a)
{
  sort << Nom_StabMembraneBiel(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_StabMembraneBiel& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  // The variable is assigned only once the word has been recognised.
  a = Id_Enum_StabMembraneBiel(mot);
  return entree;
}

bool Contient_Normale_au_noeud(Enum_StabMembraneBiel id_StabMembraneBiel)
{
  // The methods with a normal are 5 to 8 and 11 to 12, with 9 and 10 between them, so a single
  // range test would not separate them. Without a default label, compilers that check switches
  // over enumerations can report an enumerator left out of both lists.
  switch (id_StabMembraneBiel)
  {
    case STABMEMBRANE_BIEL_PREMIER_ITER_NORMALE_AU_NOEUD:
    case STABMEMBRANE_BIEL_PREMIER_ITER_INCR_NORMALE_AU_NOEUD:
    case STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_NORMALE_AU_NOEUD:
    case STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_INCR_NORMALE_AU_NOEUD:
    case STAB_M_B_ITER_1_VIA_F_EXT_NORMALE_AU_NOEUD:
    case STAB_M_B_ITER_INCR_1_VIA_F_EXT_NORMALE_AU_NOEUD:
      return true;
    case STABMEMBRANE_BIEL_NON_DEFINIE:
    case STABMEMBRANE_BIEL_PREMIER_ITER:
    case STABMEMBRANE_BIEL_PREMIER_ITER_INCR:
    case STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER:
    case STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_INCR:
    case STAB_M_B_ITER_1_VIA_F_EXT:
    case STAB_M_B_ITER_INCR_1_VIA_F_EXT:
      return false;
  }
  // Reached only by a value that matches none of the labels, such as 13 obtained by a cast.
  std::cout << "\nErreur : valeur incorrecte du type Enum_StabMembraneBiel !\n"
            << "Contient_Normale_au_noeud(Enum_StabMembraneBiel id_StabMembraneBiel) \n";
  // There is no return after this call, so the function depends on Sortie ending the run.
  Sortie(1);
}
