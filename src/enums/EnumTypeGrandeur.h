#ifndef ENUMTYPEGRANDEUR_H
#define ENUMTYPEGRANDEUR_H

#include <iosfwd>
#include <map>
#include <string>

// Kind of value of a typed quantity (counted from 0).
enum EnumTypeGrandeur : int
{
  RIEN_TYPEGRANDEUR = 0,
  SCALAIRE,
  VECTEUR,
  TENSEUR,
  TENSEUR_NON_SYM,
  SCALAIRE_ENTIER,
  SCALAIRE_DOUBLE,
  TENSEURBB,
  TENSEURHH,
  TENSEURBH,
  TENSEURHB,
  TENSEUR_NON_SYM_BB,
  TENSEUR_NON_SYM_HH,
  COORDONNEE,
  COORDONNEEB,
  COORDONNEEH,
  BASE__H,
  BASE__B,
  CHAINE_CAR,
  GRANDEUR_QUELCONQUE
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string NomTypeGrandeur(EnumTypeGrandeur id_TypeGrandeur);
// Value of a keyword; stops the run for a word that is not a keyword.
EnumTypeGrandeur Id_nomTypeGrandeur(std::string nom_TypeGrandeur);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const EnumTypeGrandeur& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, EnumTypeGrandeur& a);

// Container of the values of a typed quantity (counted from 0).
enum EnumType2Niveau : int
{
  TYPE_SIMPLE = 0,
  TABLEAU_T,
  TABLEAU2_T,
  LISTE_T,
  LISTE_IO_T,
  MAP_T,
  VECTOR_T
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string NomType2Niveau(EnumType2Niveau id_Type2Niveau);
// Value of a keyword; stops the run for a word that is not a keyword.
EnumType2Niveau Id_nomType2Niveau(std::string nom_Type2Niveau);

// Keyword lookups, built on first use and only read afterwards.
class ClassPourEnumTypeGrandeur
{
 public:
  // Keyword to value, every keyword of EnumTypeGrandeur.
  static const std::map<std::string, EnumTypeGrandeur>& map_EnumTypeGrandeur();
  // Keyword to value, every keyword of EnumType2Niveau.
  static const std::map<std::string, EnumType2Niveau>& map_EnumType2Niveau();
};

// Number of scalar components of a value of the kind in the dimension of the problem
// (ParaGlob::Dimension()): 0 for RIEN_TYPEGRANDEUR, -1 for GRANDEUR_QUELCONQUE, whose size is
// not fixed by its kind; stops the run for a value outside the enumeration.
int NombreElementFoncDim(EnumTypeGrandeur id_TypeGrandeur);
// True for the numeric kinds, SCALAIRE to BASE__B; stops the run for a value outside the
// enumeration.
bool Type_grandeur_numerique(EnumTypeGrandeur id_TypeGrandeur);

#endif
