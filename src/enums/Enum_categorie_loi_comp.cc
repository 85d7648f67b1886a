/*
 * Converts the categories of constitutive laws to and from their keywords and decides which
 * categories go together. The keyword table is indexed by value, so its order ties the text form
 * to the enumeration, and the stream operators use the same two conversions. The comparison of two
 * categories and the choice for a combined law are built on the group tests.
 */
#include "enums/Enum_categorie_loi_comp.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_categorie_loi_comp, in the order of the values from CAT_MECANIQUE.
const char* const mots_Enum_categorie_loi_comp[] = {
    "CAT_MECANIQUE", "CAT_THERMO_MECANIQUE", "CAT_THERMO_PHYSIQUE", "CAT_FROTTEMENT",
    "RIEN_CATEGORIE_LOI_COMP",
};
// Taken from the array itself, so the search bound follows when a keyword is added at the place of
// its value.
const int nb_Enum_categorie_loi_comp = sizeof(mots_Enum_categorie_loi_comp) / sizeof(mots_Enum_categorie_loi_comp[0]);

}  // namespace

std::string Nom_categorie_loi_comp(Enum_categorie_loi_comp id_categorie)
{
  if (id_categorie < CAT_MECANIQUE || id_categorie > RIEN_CATEGORIE_LOI_COMP)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_categorie_loi_comp !: "
              << static_cast<int>(id_categorie) << " \n"
              << "Nom_categorie_loi_comp(Enum_categorie_loi_comp ) \n";
    Sortie(1);
  }
  // Values start at 1 and the table at 0: CAT_THERMO_PHYSIQUE is 3 and reads entry 2.
  return mots_Enum_categorie_loi_comp[id_categorie - CAT_MECANIQUE];
}

Enum_categorie_loi_comp Id_nom_categorie_loi_comp(const char* nom_categorie)
{
  // Building a std::string from a null pointer is undefined, hence the replacement by an empty
  // word.
  const std::string mot(nom_categorie != nullptr ? nom_categorie : "");
  const int i = enum_outils::Rang(mots_Enum_categorie_loi_comp, nb_Enum_categorie_loi_comp, mot);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de loi de comportement inconnu !: " << mot << " \n"
              << "Id_nom_categorie_loi_comp(char* ) \n";
    Sortie(1);
  }
  return static_cast<Enum_categorie_loi_comp>(CAT_MECANIQUE + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_categorie_loi_comp& a)
{
  sort << Nom_categorie_loi_comp(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_categorie_loi_comp& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_categorie_loi_comp(mot.c_str());
  return entree;
}

bool GroupeMecanique(Enum_categorie_loi_comp id_categorie)
{
  return id_categorie == CAT_MECANIQUE || id_categorie == CAT_THERMO_MECANIQUE;
}

bool GroupeThermique(Enum_categorie_loi_comp id_categorie)
{
  return id_categorie == CAT_THERMO_PHYSIQUE;
}

bool GroupeFrottement(Enum_categorie_loi_comp id_categorie)
{
  return id_categorie == CAT_FROTTEMENT;
}

bool MemeCategorie(Enum_categorie_loi_comp a, Enum_categorie_loi_comp b)
{
  // RIEN_CATEGORIE_LOI_COMP is in no group, so it does not match even itself.
  return (GroupeMecanique(a) && GroupeMecanique(b)) || (GroupeThermique(a) && GroupeThermique(b))
         || (GroupeFrottement(a) && GroupeFrottement(b));
}

Enum_categorie_loi_comp Categorie_loi_comp_la_plus_complete(Enum_categorie_loi_comp a,
                                                            Enum_categorie_loi_comp b)
{
  // Settles equal pairs first, including those outside the mechanical group.
  if (a == b)
    return a;
  // thermo-mechanical is the more complete of the mechanical group
  if (GroupeMecanique(a) && GroupeMecanique(b))
    return (a > b) ? a : b;
  // Reached for mixed pairs such as CAT_MECANIQUE with CAT_FROTTEMENT; no value is returned from
  // here, so the function counts on Sortie not coming back.
  std::cout << "\n erreur, les deux categories de loi ne sont pas identique"
            << " Enum_categorie_loi_comp Categorie_loi_comp_la_plus_complete(...";
  Sortie(1);
}
