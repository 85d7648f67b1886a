/*
 * Translates the concrete value classes of typed quantities to keywords and back. The keyword
 * table is the single source: names come from it by index, and the map used for the reverse lookup
 * is filled from it on first use. Writing and reading a stream pass through the same two
 * conversions, so what one writes the other accepts. A new enumerator needs its keyword at the
 * same rank in the table.
 */
#include "enums/EnuTypeQuelParticulier.h"

#include <iostream>
#include <map>
#include <string>

#include "frame/Sortie.h"

namespace {

// Keywords of EnuTypeQuelParticulier, in the order of the values from RIEN_TYPE_QUELCONQUE_PARTICULIER.
const char* const mots_EnuTypeQuelParticulier[] = {
    "RIEN_TYPE_QUELCONQUE_PARTICULIER", "PARTICULIER_TENSEURHH", "PARTICULIER_TENSEURBB",
    "PARTICULIER_COORDONNEE", "PARTICULIER_TABLEAU_COORDONNEE", "PARTICULIER_VECTEUR",
    "PARTICULIER_TABLEAU_VECTEUR", "PARTICULIER_BASE_H", "PARTICULIER_BASE_B",
    "PARTICULIER_TABLEAU_BASE_H", "PARTICULIER_TABLEAU_BASE_B", "PARTICULIER_TABLEAU_TENSEURHH",
    "PARTICULIER_TABLEAU2_TENSEURHH", "PARTICULIER_TENSEURBH", "PARTICULIER_SCALAIRE_DOUBLE",
    "PARTICULIER_TABLEAU_SCALAIRE_DOUBLE", "PARTICULIER_SCALAIRE_ENTIER",
    "PARTICULIER_TABLEAU_SCALAIRE_ENTIER", "PARTICULIER_TABLEAU_QUELCONQUE",
    "PARTICULIER_TABLEAU_TENSEURBH", "PARTICULIER_TABLEAU_TENSEURBB", "PARTICULIER_TENSEURHB",
    "PARTICULIER_TABLEAU_TENSEURHB", "PARTICULIER_DDL_ETENDU", "PARTICULIER_TABLEAU_DDL_ETENDU",
    "PARTICULIER_VECTEUR_NOMMER", "PARTICULIER_TABLEAU_VECTEUR_NOMMER",
    "PARTICULIER_SCALAIRE_DOUBLE_NOMMER_INDICER",
};
// Entry count of the table, which bounds the loop that fills the map; a keyword added to the table
// enters the map without another change.
const int nb_EnuTypeQuelParticulier = sizeof(mots_EnuTypeQuelParticulier) / sizeof(mots_EnuTypeQuelParticulier[0]);

}  // namespace

const std::map<std::string, EnuTypeQuelParticulier>& ClassPourEnuTypeQuelParticulier::map_EnuTypeQuelParticulier()
{
  // Initialised once, on the first call, even if several threads arrive together; afterwards the
  // map is only read.
  static const std::map<std::string, EnuTypeQuelParticulier> carte = [] {
    std::map<std::string, EnuTypeQuelParticulier> m;
    // The enumeration starts at 1 and the table at 0, so the first enumerator is added to the
    // index: i = 5 pairs "PARTICULIER_VECTEUR" with 1 + 5 = 6.
    for (int i = 0; i < nb_EnuTypeQuelParticulier; ++i)
      m.emplace(mots_EnuTypeQuelParticulier[i], static_cast<EnuTypeQuelParticulier>(RIEN_TYPE_QUELCONQUE_PARTICULIER + i));
    return m;
  }();
  return carte;
}

std::string NomTypeQuelParticulier(EnuTypeQuelParticulier id_TypeQuelParticulier)
{
  // The bounds name the first and last enumerators, so a value appended to the enumeration must
  // also replace the upper bound here, or its name would be refused.
  if (id_TypeQuelParticulier < RIEN_TYPE_QUELCONQUE_PARTICULIER || id_TypeQuelParticulier > PARTICULIER_SCALAIRE_DOUBLE_NOMMER_INDICER)
  {
    std::cout << "\nErreur : valeur incorrecte du type EnuTypeQuelParticulier !\n"
              << "NomTypeQuelParticulier(EnuTypeQuelParticulier ) \n";
    Sortie(1);
  }
  return mots_EnuTypeQuelParticulier[id_TypeQuelParticulier - RIEN_TYPE_QUELCONQUE_PARTICULIER];
}

EnuTypeQuelParticulier Id_nomTypeQuelParticulier(const char* nom_TypeQuelParticulier)
{
  const std::string mot(nom_TypeQuelParticulier != nullptr ? nom_TypeQuelParticulier : "");
  const std::map<std::string, EnuTypeQuelParticulier>& m = ClassPourEnuTypeQuelParticulier::map_EnuTypeQuelParticulier();
  const auto it = m.find(mot);
  if (it == m.end())
  {
    std::cout << "\nErreur : nom du type de grandeur  '" << mot << " 'inconnu !\n"
              << "Id_nomTypeQuelParticulier(char* ) \n";
    Sortie(1);
  }
  return it->second;
}

EnuTypeQuelParticulier Id_nomTypeQuelParticulier(const std::string& nom_TypeQuelParticulier)
{
  const std::map<std::string, EnuTypeQuelParticulier>& m = ClassPourEnuTypeQuelParticulier::map_EnuTypeQuelParticulier();
  const auto it = m.find(nom_TypeQuelParticulier);
  // A search with find keeps an unknown word distinct from a real value; the constant map could
  // not be indexed with [] anyway.
  if (it == m.end())
  {
    std::cout << "\nErreur : nom du type de grandeur  '" << nom_TypeQuelParticulier
              << " 'inconnu !\n" << "Id_nomTypeQuelParticulier(string& ) \n";
    Sortie(1);
  }
  return it->second;
}

bool Existe_typeQuelParticulier(const std::string& nom)
{
  // Keys are unique, so the count is 0 or 1.
  return ClassPourEnuTypeQuelParticulier::map_EnuTypeQuelParticulier().count(nom) != 0;
}

std::ostream& operator<<(std::ostream& sort, const EnuTypeQuelParticulier& a)
{
  // The blank ends the word, so a following item is not glued to the keyword when the text is read
  // back.
  sort << NomTypeQuelParticulier(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, EnuTypeQuelParticulier& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nomTypeQuelParticulier(mot.c_str());
  return entree;
}

