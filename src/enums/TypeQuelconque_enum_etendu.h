#ifndef TYPEQUELCONQUE_ENUM_ETENDU_H
#define TYPEQUELCONQUE_ENUM_ETENDU_H

#include <iosfwd>
#include <string>

#include "enums/EnumTypeGrandeur.h"
#include "enums/EnumTypeQuelconque.h"

template <class T> class Tableau;
template <class T> class List_io;

// Identifier of a typed quantity: a plain EnumTypeQuelconque value (name "-", position =
// the value, 1 to 224) or a name added during the run (positions 225 on, in order of
// addition). Equality and order compare positions only; positions of added names differ
// between runs, so files carry names.
class TypeQuelconque_enum_etendu
{
 public:
  // Plain identifier of en when no is "-"; else the added name no (en is kept as the
  // family) or the plain identifier of the value named no; stops the run for any other name.
  TypeQuelconque_enum_etendu(EnumTypeQuelconque en = RIEN_TYPEQUELCONQUE, std::string no = "-");
  // Identifier of a name: "-", an added name or a value name; stops the run otherwise.
  TypeQuelconque_enum_etendu(std::string no);
  // Same from characters; a null pointer stops the run.
  TypeQuelconque_enum_etendu(const char* no);

  // The value (for an added identifier, its family).
  EnumTypeQuelconque EnumTQ() const { return enu; }
  // Position.
  int Position() const { return posi; }
  // Kind of value.
  EnumTypeGrandeur TypeDeGrandeurTG() const { return type_grandeur; }
  // Own name, "-" for a plain identifier.
  std::string Nom() const { return nom; }
  // True for a plain identifier.
  bool Nom_vide() const { return nom == "-"; }
  // Name of the value for a plain identifier, else the own name.
  std::string NomPlein() const;

  // Comparisons of positions.
  bool operator==(const TypeQuelconque_enum_etendu& a) const { return posi == a.posi; }
  bool operator!=(const TypeQuelconque_enum_etendu& a) const { return posi != a.posi; }
  bool operator<(const TypeQuelconque_enum_etendu& a) const { return posi < a.posi; }
  bool operator>(const TypeQuelconque_enum_etendu& a) const { return posi > a.posi; }
  bool operator<=(const TypeQuelconque_enum_etendu& a) const { return posi <= a.posi; }
  bool operator>=(const TypeQuelconque_enum_etendu& a) const { return posi >= a.posi; }

  // Largest position in use: 224 + the number of added names.
  static int NBmax_TypeQuelconque_enum_etendue();
  // Identifier of the name no, added with the family en and the kind type when it is
  // neither an added name nor a value name (en and type are otherwise not used).
  static TypeQuelconque_enum_etendu Ajout_un_TypeQuelconque_enum_etendu(EnumTypeQuelconque en,
                                                                        std::string no,
                                                                        EnumTypeGrandeur type);
  // True for a value name or an added name ("-" is neither).
  static bool VerifExistence(std::string no);
  // Identifier of a value name or of an added name; stops the run otherwise.
  static TypeQuelconque_enum_etendu RecupTypeQuelconque_enum_etendu(std::string no);
  // Plain identifiers of the values, in the same order.
  static List_io<TypeQuelconque_enum_etendu> TransfoList_io(const List_io<EnumTypeQuelconque>& li);
  static Tableau<TypeQuelconque_enum_etendu> TransfoTableau(const Tableau<EnumTypeQuelconque>& ta);
  // True when an element of the list has the position of a.
  static bool Existe_dans_la_liste(const List_io<TypeQuelconque_enum_etendu>& li,
                                   const TypeQuelconque_enum_etendu& a);
  // Reads the three words written by <<; creates the name when it is new, and stops the
  // run when an existing name disagrees with the value or the kind read.
  static TypeQuelconque_enum_etendu Lecture_avec_creation_eventuelle(std::istream& entree);
  // The added identifiers, entry i at position 224 + i; it only grows, so a reference
  // into it stays valid only until the next addition.
  static const Tableau<TypeQuelconque_enum_etendu>& tab_Daa();
  // Number of added identifiers.
  static int taillTab();

 private:
  std::string nom;                  // own name, "-" for a plain identifier
  EnumTypeQuelconque enu;           // the value, or the family of an added name
  int posi;                         // position
  EnumTypeGrandeur type_grandeur;   // kind of value

  // The table of added identifiers, for additions.
  static Tableau<TypeQuelconque_enum_etendu>& Tab_Daa_modifiable();
  // Index in tab_Daa of an added name, 0 when absent.
  static int IndiceAjoute(const std::string& no);
  // Makes this the plain identifier of en.
  void DevientSimple(EnumTypeQuelconque en);

  friend std::istream& operator>>(std::istream& entree, TypeQuelconque_enum_etendu& a);
};

// Writes " ", the full name, " ", the value name and a blank, " ", the kind name and a
// blank, then " ".
std::ostream& operator<<(std::ostream& sort, const TypeQuelconque_enum_etendu& a);
// Reads a name and replaces the identifier by the identifier of that name, then reads the
// value name into its value and the kind name into its kind, without checking them.
std::istream& operator>>(std::istream& entree, TypeQuelconque_enum_etendu& a);

#endif
