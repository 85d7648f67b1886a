#ifndef BASIQUES_H
#define BASIQUES_H

// Small value records of integers, doubles and strings.

#include <iosfwd>
#include <string>

// Pair of integers, ordered by `deux`.
class DeuxEntiers
{
 public:
  DeuxEntiers() : un(0), deux(0) {}
  DeuxEntiers(int a, int b) : un(a), deux(b) {}
  // Less when `deux` is less; `un` plays no part.
  bool operator<(const DeuxEntiers& a) const { return deux < a.deux; }
  int un, deux;
};

// Triple of integers.
class TroisEntiers
{
 public:
  TroisEntiers() : un(0), deux(0), trois(0) {}
  int un, deux, trois;
};

// Four integers.
class QuatreEntiers
{
 public:
  QuatreEntiers() : un(0), deux(0), trois(0), quatre(0) {}
  int un, deux, trois, quatre;
};

// Five integers.
class CinqEntiers
{
 public:
  CinqEntiers() : un(0), deux(0), trois(0), quatre(0), cinq(0) {}
  int un, deux, trois, quatre, cinq;
};

// Pair of doubles.
class DeuxDoubles
{
 public:
  DeuxDoubles() : un(0.), deux(0.) {}
  DeuxDoubles(double a, double b) : un(a), deux(b) {}
  double un, deux;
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
};

// Pair of names.
class Deux_String
{
 public:
  Deux_String() = default;
  Deux_String(const std::string& a, const std::string& b) : nom1(a), nom2(b) {}
  bool operator==(const Deux_String& a) const { return nom1 == a.nom1 && nom2 == a.nom2; }
  std::string nom1, nom2;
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
};

// Two names and an integer.
class Deux_String_un_entier
{
 public:
  Deux_String_un_entier() : n(0) {}
  std::string nom1, nom2;
  int n;
};

// Four names and an integer.
class Quatre_string_un_entier
{
 public:
  Quatre_string_un_entier() : n(0) {}
  std::string nom1, nom2, nom3, nom4;
  int n;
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
