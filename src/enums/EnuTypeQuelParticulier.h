#ifndef ENUTYPEQUELPARTICULIER_H
#define ENUTYPEQUELPARTICULIER_H

#include <iosfwd>
#include <map>
#include <string>

// Concrete value class of a typed quantity.
enum EnuTypeQuelParticulier : int
{
  RIEN_TYPE_QUELCONQUE_PARTICULIER = 1,
  PARTICULIER_TENSEURHH,
  PARTICULIER_TENSEURBB,
  PARTICULIER_COORDONNEE,
  PARTICULIER_TABLEAU_COORDONNEE,
  PARTICULIER_VECTEUR,
  PARTICULIER_TABLEAU_VECTEUR,
  PARTICULIER_BASE_H,
  PARTICULIER_BASE_B,
  PARTICULIER_TABLEAU_BASE_H,
  PARTICULIER_TABLEAU_BASE_B,
  PARTICULIER_TABLEAU_TENSEURHH,
  PARTICULIER_TABLEAU2_TENSEURHH,
  PARTICULIER_TENSEURBH,
  PARTICULIER_SCALAIRE_DOUBLE,
  PARTICULIER_TABLEAU_SCALAIRE_DOUBLE,
  PARTICULIER_SCALAIRE_ENTIER,
  PARTICULIER_TABLEAU_SCALAIRE_ENTIER,
  PARTICULIER_TABLEAU_QUELCONQUE,
  PARTICULIER_TABLEAU_TENSEURBH,
  PARTICULIER_TABLEAU_TENSEURBB,
  PARTICULIER_TENSEURHB,
  PARTICULIER_TABLEAU_TENSEURHB,
  PARTICULIER_DDL_ETENDU,
  PARTICULIER_TABLEAU_DDL_ETENDU,
  PARTICULIER_VECTEUR_NOMMER,
  PARTICULIER_TABLEAU_VECTEUR_NOMMER,
  PARTICULIER_SCALAIRE_DOUBLE_NOMMER_INDICER
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string NomTypeQuelParticulier(EnuTypeQuelParticulier id_TypeQuelParticulier);
// Value of a keyword given as characters (null: no word); stops the run for a word that is
// not a keyword.
EnuTypeQuelParticulier Id_nomTypeQuelParticulier(const char* nom_TypeQuelParticulier);
// Value of a keyword; stops the run for a word that is not a keyword.
EnuTypeQuelParticulier Id_nomTypeQuelParticulier(const std::string& nom_TypeQuelParticulier);
// True when the word is a keyword; prints nothing.
bool Existe_typeQuelParticulier(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const EnuTypeQuelParticulier& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, EnuTypeQuelParticulier& a);

// Keyword lookups, built on first use and only read afterwards.
class ClassPourEnuTypeQuelParticulier
{
 public:
  // Keyword to value, every keyword of EnuTypeQuelParticulier.
  static const std::map<std::string, EnuTypeQuelParticulier>& map_EnuTypeQuelParticulier();
};

#endif
