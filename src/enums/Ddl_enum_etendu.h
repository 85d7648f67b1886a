#ifndef DDL_ENUM_ETENDU_H
#define DDL_ENUM_ETENDU_H

#include <iosfwd>
#include <list>
#include <map>
#include <string>

#include "enums/EnumTypeGrandeur.h"
#include "enums/EnumTypeQuelconque.h"
#include "enums/Enum_ddl.h"

template <class T> class Tableau;
template <class T> class List_io;

// Identifier of a nodal quantity: a plain Enum_ddl (name "-", positions 1 to 57) or one of
// the 137 derived quantities of tab_Dee (positions 58 to 194). Equality and order compare
// positions only; files carry the full name, never the position.
class Ddl_enum_etendu
{
 public:
  // Plain identifier of en when no is "-"; else the derived quantity or the Enum_ddl
  // keyword named no (en is then not used); stops the run for an unknown name.
  Ddl_enum_etendu(Enum_ddl en = NU_DDL, std::string no = "-");
  // Identifier of a name: "-" gives NU_DDL; stops the run for an unknown name.
  Ddl_enum_etendu(std::string no);

  // The Enum_ddl of the identifier (for a derived quantity, its kind of component).
  Enum_ddl Enum() const { return enu; }
  // Position: 1 to 57 plain, 58 to 194 derived.
  int Position() const { return posi; }
  // Own name, "-" for a plain identifier.
  std::string Nom() const { return nom; }
  // True for a plain identifier.
  bool Nom_vide() const { return nom == "-"; }
  // Keyword of enu for a plain identifier, else the own name.
  std::string Nom_plein() const;
  // NomGeneric(enu) for a plain identifier, else the own name less its first and last
  // characters.
  std::string NomGenerique() const;
  // Kind of value of the quantity.
  EnumTypeGrandeur TypeDeGrandeur() const;

  // Comparisons of positions; names are not compared.
  bool operator==(const Ddl_enum_etendu& a) const { return posi == a.posi; }
  bool operator!=(const Ddl_enum_etendu& a) const { return posi != a.posi; }
  bool operator<(const Ddl_enum_etendu& a) const { return posi < a.posi; }
  bool operator>(const Ddl_enum_etendu& a) const { return posi > a.posi; }
  bool operator<=(const Ddl_enum_etendu& a) const { return posi <= a.posi; }
  bool operator>=(const Ddl_enum_etendu& a) const { return posi >= a.posi; }

  // True when the word is an Enum_ddl keyword or a name of tab_Dee ("-" is neither).
  static bool VerifExistence(std::string no);
  // Identifier of an Enum_ddl keyword or of a name of tab_Dee; stops the run otherwise.
  static Ddl_enum_etendu RecupDdl_enum_etendu(std::string no);
  // Plain identifiers of the values, in the same order.
  static List_io<Ddl_enum_etendu> TransfoList_io(const List_io<Enum_ddl>& li);
  static Tableau<Ddl_enum_etendu> TransfoTableau(const Tableau<Enum_ddl>& ta);
  // True when an element of the list has the position of a.
  static bool Existe_dans_la_liste(const List_io<Ddl_enum_etendu>& li, const Ddl_enum_etendu& a);
  // Identifier that starts the family of a (a itself for a one-member family).
  static Ddl_enum_etendu PremierDdlEnumEtenduFamille(const Ddl_enum_etendu& a);
  // Typed quantity of a; RIEN_TYPEQUELCONQUE when there is none.
  static EnumTypeQuelconque Equivalent_en_grandeur_quelconque(const Ddl_enum_etendu& a);
  // Sorts entree into typed quantities and identifiers without equivalent; both output
  // lists are emptied first.
  static void Equivalent_en_grandeur_quelconque(const std::list<Ddl_enum_etendu>& entree,
                                                std::list<EnumTypeQuelconque>& equivalents,
                                                std::list<Ddl_enum_etendu>& restants);
  // The 137 derived quantities, entry i at position 57 + i; built on first use.
  static const Tableau<Ddl_enum_etendu>& tab_Dee();
  // Name of a derived quantity to its index in tab_Dee.
  static const std::map<std::string, int>& map_Ddl_enum_etendu();
  // Number of derived quantities (137).
  static int taillTab();
  // The normal and tangential contact reactions ("reaction_normale", "reaction_tangentielle").
  static const Tableau<Ddl_enum_etendu>& Tab_FN_FT();
  // Largest position, NbEnum_ddl() + taillTab() (194).
  static int NBmax_ddl_enum_etendue();

 private:
  std::string nom;  // own name, "-" for a plain identifier
  Enum_ddl enu;     // the degree of freedom, or the kind of component of a derived quantity
  int posi;         // position

  // Sets the identifier from a name that is not "-"; returns false when it is unknown.
  bool Affecte(const std::string& no);
};

// Writes one blank, then the full name.
std::ostream& operator<<(std::ostream& sort, const Ddl_enum_etendu& a);
// Reads one word and builds the identifier of it (stops the run for an unknown name).
std::istream& operator>>(std::istream& entree, Ddl_enum_etendu& a);

#endif
