#ifndef ENUM_CATEGORIE_LOI_COMP_H
#define ENUM_CATEGORIE_LOI_COMP_H

#include <iosfwd>
#include <string>

// Category of a constitutive law.
enum Enum_categorie_loi_comp : int
{
  CAT_MECANIQUE = 1,
  CAT_THERMO_MECANIQUE,
  CAT_THERMO_PHYSIQUE,
  CAT_FROTTEMENT,
  RIEN_CATEGORIE_LOI_COMP
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_categorie_loi_comp(Enum_categorie_loi_comp id_categorie);
// Value of a keyword given as characters (null: no word); stops the run for a word that is
// not a keyword.
Enum_categorie_loi_comp Id_nom_categorie_loi_comp(const char* nom_categorie);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_categorie_loi_comp& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_categorie_loi_comp& a);

// True for the mechanical group: CAT_MECANIQUE or CAT_THERMO_MECANIQUE.
bool GroupeMecanique(Enum_categorie_loi_comp id_categorie);
// True for CAT_THERMO_PHYSIQUE.
bool GroupeThermique(Enum_categorie_loi_comp id_categorie);
// True for CAT_FROTTEMENT.
bool GroupeFrottement(Enum_categorie_loi_comp id_categorie);
// True when both are of the mechanical group, or both thermo-physical, or both friction.
bool MemeCategorie(Enum_categorie_loi_comp a, Enum_categorie_loi_comp b);
// Category of a combination of two laws: a when both are equal, else the larger of two
// categories of the mechanical group; stops the run for any other pair.
Enum_categorie_loi_comp Categorie_loi_comp_la_plus_complete(Enum_categorie_loi_comp a,
                                                            Enum_categorie_loi_comp b);

#endif
