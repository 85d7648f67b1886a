/*
 * Converts the kinds of quantity and their containers to and from keywords, and gives the size and
 * numeric nature of a kind. Two keyword tables, written in the order of the enumerations, feed
 * everything: value to word indexes them directly, while word to value goes through maps built
 * from them on first use. The stream operators rest on these conversions. A value or word outside
 * the enumerations ends in a message and Sortie.
 */
#include "enums/EnumTypeGrandeur.h"

#include <iostream>
#include <map>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

namespace {

// Keywords of EnumTypeGrandeur, in the order of the values from RIEN_TYPEGRANDEUR.
const char* const mots_EnumTypeGrandeur[] = {
    "RIEN_TYPEGRANDEUR", "SCALAIRE", "VECTEUR", "TENSEUR", "TENSEUR_NON_SYM", "SCALAIRE_ENTIER",
    "SCALAIRE_DOUBLE", "TENSEURBB", "TENSEURHH", "TENSEURBH", "TENSEURHB", "TENSEUR_NON_SYM_BB",
    "TENSEUR_NON_SYM_HH", "COORDONNEE", "COORDONNEEB", "COORDONNEEH", "BASE__H", "BASE__B",
    "CHAINE_CAR", "GRANDEUR_QUELCONQUE",
};
// Follows the table by itself, but nothing compares it with the enumeration: a keyword added or
// moved in one must be added or moved in the other.
const int nb_EnumTypeGrandeur = sizeof(mots_EnumTypeGrandeur) / sizeof(mots_EnumTypeGrandeur[0]);

// Keywords of EnumType2Niveau, in the order of the values from TYPE_SIMPLE.
const char* const mots_EnumType2Niveau[] = {
    "TYPE_SIMPLE", "TABLEAU_T", "TABLEAU2_T", "LISTE_T", "LISTE_IO_T", "MAP_T", "VECTOR_T",
};
const int nb_EnumType2Niveau = sizeof(mots_EnumType2Niveau) / sizeof(mots_EnumType2Niveau[0]);

}  // namespace

const std::map<std::string, EnumTypeGrandeur>& ClassPourEnumTypeGrandeur::map_EnumTypeGrandeur()
{
  // The lambda runs once, at the first call, and the map then lives until the program ends, so the
  // returned reference stays valid.
  static const std::map<std::string, EnumTypeGrandeur> carte = [] {
    std::map<std::string, EnumTypeGrandeur> m;
    // The position gives the value: COORDONNEE is at index 13 and becomes enumerator 13. A keyword
    // entered twice would keep its first value, since emplace does not overwrite.
    for (int i = 0; i < nb_EnumTypeGrandeur; ++i)
      m.emplace(mots_EnumTypeGrandeur[i], static_cast<EnumTypeGrandeur>(RIEN_TYPEGRANDEUR + i));
    return m;
  }();
  return carte;
}

const std::map<std::string, EnumType2Niveau>& ClassPourEnumTypeGrandeur::map_EnumType2Niveau()
{
  static const std::map<std::string, EnumType2Niveau> carte = [] {
    std::map<std::string, EnumType2Niveau> m;
    for (int i = 0; i < nb_EnumType2Niveau; ++i)
      m.emplace(mots_EnumType2Niveau[i], static_cast<EnumType2Niveau>(TYPE_SIMPLE + i));
    return m;
  }();
  return carte;
}

std::string NomTypeGrandeur(EnumTypeGrandeur id_TypeGrandeur)
{
  // Guards the table access below, since an enumeration variable can hold an integer outside its
  // enumerators.
  if (id_TypeGrandeur < RIEN_TYPEGRANDEUR || id_TypeGrandeur > GRANDEUR_QUELCONQUE)
  {
    std::cout << "\nErreur : valeur incorrecte du type EnumTypeGrandeur !\n"
              << "NomTypeGrandeur(EnumTypeGrandeur ) \n";
    Sortie(1);
  }
  return mots_EnumTypeGrandeur[id_TypeGrandeur - RIEN_TYPEGRANDEUR];
}

EnumTypeGrandeur Id_nomTypeGrandeur(std::string nom_TypeGrandeur)
{
  const std::map<std::string, EnumTypeGrandeur>& m = ClassPourEnumTypeGrandeur::map_EnumTypeGrandeur();
  const auto it = m.find(nom_TypeGrandeur);
  // Must precede the use of it, because the end iterator cannot be dereferenced.
  if (it == m.end())
  {
    std::cout << "\nErreur : nom du type de grandeur  '" << nom_TypeGrandeur
              << " 'inconnu !\n" << "Id_nomTypeGrandeur(string ) \n";
    Sortie(1);
  }
  return it->second;
}

std::ostream& operator<<(std::ostream& sort, const EnumTypeGrandeur& a)
{
  // The blank ends the word, so operator>> can read the keyword back when other data follow.
  sort << NomTypeGrandeur(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, EnumTypeGrandeur& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nomTypeGrandeur(mot);
  return entree;
}

std::string NomType2Niveau(EnumType2Niveau id_Type2Niveau)
{
  if (id_Type2Niveau < TYPE_SIMPLE || id_Type2Niveau > VECTOR_T)
  {
    std::cout << "\nErreur : valeur incorrecte du type EnumType2Niveau !\n"
              << "NomTypeGrandeur(EnumTypeGrandeur ) \n";
    Sortie(1);
  }
  return mots_EnumType2Niveau[id_Type2Niveau - TYPE_SIMPLE];
}

EnumType2Niveau Id_nomType2Niveau(std::string nom_Type2Niveau)
{
  const std::map<std::string, EnumType2Niveau>& m = ClassPourEnumTypeGrandeur::map_EnumType2Niveau();
  const auto it = m.find(nom_Type2Niveau);
  if (it == m.end())
  {
    std::cout << "\nErreur : nom du type de grandeur  '" << nom_Type2Niveau
              << " 'inconnu !\n" << "Id_nomType2Niveau(string ) \n";
    Sortie(1);
  }
  return it->second;
}

int NombreElementFoncDim(EnumTypeGrandeur id_TypeGrandeur)
{
  // Read at each call, so the result follows the dimension in force at that moment and should not
  // be kept across a change of it.
  const int d = ParaGlob::Dimension();
  switch (id_TypeGrandeur)
  {
    case RIEN_TYPEGRANDEUR:
      return 0;
    // A character string counts as one component here although Type_grandeur_numerique does not
    // class it as numeric.
    case SCALAIRE: case SCALAIRE_ENTIER: case SCALAIRE_DOUBLE: case CHAINE_CAR:
      return 1;
    case VECTEUR: case COORDONNEE: case COORDONNEEB: case COORDONNEEH:
      return d;
    case TENSEUR: case TENSEURBB: case TENSEURHH:
      // Gives 6 in dimension 3, 3 in dimension 2 and 1 in dimension 1.
      return d * (d + 1) / 2;  // independent components of a symmetric tensor
    // The mixed forms BH and HB count as non-symmetric: 9 components in dimension 3, against 6 for
    // BB or HH.
    case TENSEUR_NON_SYM: case TENSEURBH: case TENSEURHB: case TENSEUR_NON_SYM_BB:
    case TENSEUR_NON_SYM_HH:
      return d * d;
    case BASE__H: case BASE__B:
      return d * d;  // d vectors of d components
    case GRANDEUR_QUELCONQUE:
      // Callers must test for this before using the result as a size or adding it to a total.
      return -1;  // the size is not fixed by the kind
  }
  // Reached only by a value that matches no case, since each case returns.
  std::cout << "\nErreur : valeur incorrecte du type EnumTypeGrandeur !\n"
            << "NomTypeGrandeur(EnumTypeGrandeur ) \n";
  Sortie(1);
}

bool Type_grandeur_numerique(EnumTypeGrandeur id_TypeGrandeur)
{
  if (id_TypeGrandeur < RIEN_TYPEGRANDEUR || id_TypeGrandeur > GRANDEUR_QUELCONQUE)
  {
    std::cout << "\nErreur : valeur incorrecte du type EnumTypeGrandeur !\n"
              << "Type_grandeur_numerique(EnumTypeGrandeur ) \n";
    Sortie(1);
  }
  // Relies on the order of the enumeration: RIEN_TYPEGRANDEUR lies before the interval, CHAINE_CAR
  // and GRANDEUR_QUELCONQUE after it. A new numeric kind has to be inserted between SCALAIRE and
  // BASE__B to be recognised.
  return id_TypeGrandeur >= SCALAIRE && id_TypeGrandeur <= BASE__B;
}
