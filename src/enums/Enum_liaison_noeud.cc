/*
 * Gives the two kinds of node link a keyword form for reading and writing. A value becomes its
 * index in the table and a word becomes its rank there, so table and enumeration must keep the
 * same order. The stream operators add no checks of their own and depend on the converters to stop
 * the run.
 */
#include "enums/Enum_liaison_noeud.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_liaison_noeud, in the order of the values from PAS_LIER.
const char* const mots_Enum_liaison_noeud[] = {
    "PAS_LIER", "LIER_COMPLET",
};
const int nb_Enum_liaison_noeud = sizeof(mots_Enum_liaison_noeud) / sizeof(mots_Enum_liaison_noeud[0]);

}  // namespace

std::string Nom_liaison_noeud(Enum_liaison_noeud id_liaison)
{
  if (id_liaison < PAS_LIER || id_liaison > LIER_COMPLET)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_liaison_noeud !\n"
              << "Nom_liaison_noeud(Enum_liaison_noeud ) \n";
    Sortie(1);
  }
  return mots_Enum_liaison_noeud[id_liaison - PAS_LIER];
}

Enum_liaison_noeud Id_nom_liaison_noeud(const std::string& nom)
{
  const int i = enum_outils::Rang(mots_Enum_liaison_noeud, nb_Enum_liaison_noeud, nom);
  // A negative rank means the word was not found; 0 is valid and stands for PAS_LIER.
  if (i < 0)
  {
    std::cout << "\nErreur : nom  ** " << nom << " ** du type de liaison inconnu !\n"
              << "Id_nom_liaison_noeud (const string&  nom) \n";
    Sortie(1);
  }
  // "LIER_COMPLET" has rank 1 and gives 0 + 1 = 1.
  return static_cast<Enum_liaison_noeud>(PAS_LIER + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_liaison_noeud& a)
{
  sort << Nom_liaison_noeud(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_liaison_noeud& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_liaison_noeud(mot);
  return entree;
}

