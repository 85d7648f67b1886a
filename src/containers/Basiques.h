#ifndef BASIQUES_H
#define BASIQUES_H

// Small value records of integers, doubles and strings.
//
// XML forms of the records: SchemaXML_<Record> writes the record's complex
// type into the XML schema of the command file for the section XML_TYPE_GLOBAUX, and only the
// complaint line "\n SchemaXML: cas non pris en compte " for any other section;
// EcritXML_<Record> writes the one-line text "<Record> label= value ... </Record>", a name
// being refused (message, stop) when it would not read back as one word; LectXML_<Record>
// reads such a text back, tag and label words unchecked (a failed extraction leaves the
// stream failed and the later fields unchanged).

#include <iosfwd>
#include <string>

// Section of the XML schema of the command file (enums/Enum_IO_XML.h).
enum Enum_IO_XML : int;

// Pair of integers, ordered by `deux`.
class DeuxEntiers
{
 public:
  DeuxEntiers() : un(0), deux(0) {}
  DeuxEntiers(int a, int b) : un(a), deux(b) {}
  // Less when `deux` is less; `un` plays no part.
  bool operator<(const DeuxEntiers& a) const { return deux < a.deux; }
  int un, deux;
  // XML forms (see the head of this file).
  void SchemaXML_DeuxEntiers(std::ostream& sort, Enum_IO_XML enu) const;
  std::ostream& EcritXML_DeuxEntiers(std::ostream& sort) const;
  std::istream& LectXML_DeuxEntiers(std::istream& ent);
};

// Triple of integers.
class TroisEntiers
{
 public:
  TroisEntiers() : un(0), deux(0), trois(0) {}
  int un, deux, trois;
  // XML forms (see the head of this file).
  void SchemaXML_TroisEntiers(std::ostream& sort, Enum_IO_XML enu) const;
  std::ostream& EcritXML_TroisEntiers(std::ostream& sort) const;
  std::istream& LectXML_TroisEntiers(std::istream& ent);
};

// Four integers.
class QuatreEntiers
{
 public:
  QuatreEntiers() : un(0), deux(0), trois(0), quatre(0) {}
  int un, deux, trois, quatre;
  // XML forms (see the head of this file).
  void SchemaXML_QuatreEntiers(std::ostream& sort, Enum_IO_XML enu) const;
  std::ostream& EcritXML_QuatreEntiers(std::ostream& sort) const;
  std::istream& LectXML_QuatreEntiers(std::istream& ent);
};

// Five integers.
class CinqEntiers
{
 public:
  CinqEntiers() : un(0), deux(0), trois(0), quatre(0), cinq(0) {}
  int un, deux, trois, quatre, cinq;
  // XML forms (see the head of this file).
  void SchemaXML_CinqEntiers(std::ostream& sort, Enum_IO_XML enu) const;
  std::ostream& EcritXML_CinqEntiers(std::ostream& sort) const;
  std::istream& LectXML_CinqEntiers(std::istream& ent);
};

// Pair of doubles.
class DeuxDoubles
{
 public:
  DeuxDoubles() : un(0.), deux(0.) {}
  DeuxDoubles(double a, double b) : un(a), deux(b) {}
  double un, deux;
  // XML forms (see the head of this file).
  void SchemaXML_DeuxDoubles(std::ostream& sort, Enum_IO_XML enu) const;
  std::ostream& EcritXML_DeuxDoubles(std::ostream& sort) const;
  std::istream& LectXML_DeuxDoubles(std::istream& ent);
};

// An index with a key, ordered by the key.
class Entier_et_Double
{
 public:
  Entier_et_Double(int i, double x) : deux(x), un(i) {}
  // Less when the key is less (false whenever either key is not a number).
  bool operator<(const Entier_et_Double& a) const { return deux < a.deux; }
  double deux;
  int un;
  // XML forms (see the head of this file).
  void SchemaXML_Entier_et_Double(std::ostream& sort, Enum_IO_XML enu) const;
  std::ostream& EcritXML_Entier_et_Double(std::ostream& sort) const;
  std::istream& LectXML_Entier_et_Double(std::istream& ent);
};

// Pair of names.
class Deux_String
{
 public:
  Deux_String() = default;
  Deux_String(const std::string& a, const std::string& b) : nom1(a), nom2(b) {}
  bool operator==(const Deux_String& a) const { return nom1 == a.nom1 && nom2 == a.nom2; }
  std::string nom1, nom2;
  // XML forms (see the head of this file).
  void SchemaXML_Deux_String(std::ostream& sort, Enum_IO_XML enu) const;
  std::ostream& EcritXML_Deux_String(std::ostream& sort) const;
  std::istream& LectXML_Deux_String(std::istream& ent);
};

// A name with an integer.
class String_et_entier
{
 public:
  String_et_entier() : n(0) {}
  String_et_entier(const std::string& a, int i) : nom1(a), n(i) {}
  bool operator==(const String_et_entier& a) const { return nom1 == a.nom1 && n == a.n; }
  std::string nom1;
  int n;
  // XML forms (see the head of this file).
  void SchemaXML_String_et_entier(std::ostream& sort, Enum_IO_XML enu) const;
  std::ostream& EcritXML_String_et_entier(std::ostream& sort) const;
  std::istream& LectXML_String_et_entier(std::istream& ent);
};

// Three names, ordered by the first.
class Trois_String
{
 public:
  bool operator<(const Trois_String& a) const { return nom1 < a.nom1; }
  bool operator==(const Trois_String& a) const
  {
    return nom1 == a.nom1 && nom2 == a.nom2 && nom3 == a.nom3;
  }
  std::string nom1, nom2, nom3;
  // XML forms (see the head of this file).
  void SchemaXML_Trois_String(std::ostream& sort, Enum_IO_XML enu) const;
  std::ostream& EcritXML_Trois_String(std::ostream& sort) const;
  std::istream& LectXML_Trois_String(std::istream& ent);
};

// Two names and an integer.
class Deux_String_un_entier
{
 public:
  Deux_String_un_entier() : n(0) {}
  std::string nom1, nom2;
  int n;
  // XML forms (see the head of this file).
  void SchemaXML_Deux_String_un_entier(std::ostream& sort, Enum_IO_XML enu) const;
  std::ostream& EcritXML_Deux_String_un_entier(std::ostream& sort) const;
  std::istream& LectXML_Deux_String_un_entier(std::istream& ent);
};

// Four names and an integer.
class Quatre_string_un_entier
{
 public:
  Quatre_string_un_entier() : n(0) {}
  std::string nom1, nom2, nom3, nom4;
  int n;
  // XML forms (see the head of this file).
  void SchemaXML_Quatre_string_un_entier(std::ostream& sort, Enum_IO_XML enu) const;
  std::ostream& EcritXML_Quatre_string_un_entier(std::ostream& sort) const;
  std::istream& LectXML_Quatre_string_un_entier(std::istream& ent);
};

// "nom1 nom2 "; a name that is empty or holds white space is refused (stop).
std::ostream& operator<<(std::ostream& sort, const Deux_String& a);
// Two words.
std::istream& operator>>(std::istream& ent, Deux_String& a);
// "nom1 n "; a name that is empty or holds white space is refused (stop).
std::ostream& operator<<(std::ostream& sort, const String_et_entier& a);
// A word and an integer.
std::istream& operator>>(std::istream& ent, String_et_entier& a);

#endif
