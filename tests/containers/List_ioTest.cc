/*
 * Compares the text that List_io and the small records of Basiques write with exact strings, and
 * reads the records back from that same text. Orderings, equalities, copies and default values are
 * checked on literal objects. Inputs or outputs the types refuse go through KV_EXPECT_STOP with
 * the text expected; the ReaderIsRefused case then goes on with the same list and stream to see
 * what the refusal left behind.
 */
#include <cmath>
#include <list>
#include <sstream>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "containers/Basiques.h"
#include "containers/List_io.h"

namespace {

TEST(List_io, TextForm)
{
  struct Cas { const char* nom; std::string texte; const char* attendu; };
  std::ostringstream a, b, c;
  a << List_io<int>();
  b << List_io<int>{4, 5};
  c << List_io<bool>{true, false};
  for (const Cas& x : {Cas{"empty", a.str(), "\n debut_List_IO= (taille= 0 ) \n"},
                       Cas{"ints", b.str(), "\n debut_List_IO= (taille= 2 ) 4 5 \n"},
                       Cas{"bools", c.str(), "\n debut_List_IO= (taille= 2 ) 1 0 \n"}})
    EXPECT_EQ(x.texte, x.attendu) << x.nom;
  // An empty int list leaves the default precision of 6 in place.
  EXPECT_EQ(a.precision(), 6);
}

TEST(List_io, DoublesAtTheComputationPrecisionLeftSet)
{
  std::ostringstream s;
  s.precision(3);
  // The list raises the precision from 3 to 17 digits and does not put it back, so the bare 1.0 /
  // 3.0 that follows also comes out with 17 digits.
  s << List_io<double>{0.1} << 1.0 / 3.0;
  EXPECT_EQ(s.str(), "\n debut_List_IO= (taille= 1 ) 0.10000000000000001 \n0.33333333333333331");
}

TEST(List_io, ReaderIsRefused)
{
  List_io<int> l{1};
  std::istringstream ent("3 4");
  KV_EXPECT_STOP(ent >> l,
                 "\n erreur dans la lecture d'une list_io, la methode n'est pas utilisable en template "
                 "\n  friend istream & operator >> (... ");
  // The refusal comes before anything is taken: the list keeps its one element and the next
  // extraction still finds 3.
  EXPECT_EQ(l.size(), 1u);
  int premier = 0;
  ent >> premier;
  EXPECT_EQ(premier, 3);
}

TEST(List_io, CopiesAreIndependant)
{
  List_io<int> a{1, 2};
  List_io<int> b(a);
  b.push_back(3);
  a = a;
  EXPECT_EQ(a.size(), 2u);
  // Binding to std::list shows that a List_io can be handed to code that expects the standard
  // list.
  std::list<int>& standard = b;
  EXPECT_EQ(standard.back(), 3);
}

TEST(Basiques, Orders)
{
  // The second integer alone decides the order: with 5 on both sides neither record is less,
  // although 1 and 9 differ.
  EXPECT_FALSE(DeuxEntiers(1, 5) < DeuxEntiers(9, 5));
  EXPECT_FALSE(DeuxEntiers(9, 5) < DeuxEntiers(1, 5));
  EXPECT_TRUE(DeuxEntiers(9, 4) < DeuxEntiers(1, 5));
  EXPECT_TRUE(Entier_et_Double(7, 0.5) < Entier_et_Double(1, 1.5));
  // A NaN compares false in both directions, so the order treats it as equivalent to the other
  // value.
  const Entier_et_Double nan(2, std::nan(""));
  EXPECT_FALSE(nan < Entier_et_Double(1, 1.5));
  EXPECT_FALSE(Entier_et_Double(1, 1.5) < nan);

  Trois_String a, b;
  a.nom1 = b.nom1 = "loi";
  a.nom2 = "E_1";
  b.nom2 = "E_2";
  // The order looks at nom1 and not at nom2, while == does see the differing nom2; equivalent does
  // not mean equal here.
  EXPECT_FALSE(a < b);
  EXPECT_FALSE(b < a);
  EXPECT_FALSE(a == b);
  Trois_String B, petit, ab, abc;
  B.nom1 = "B"; petit.nom1 = "a"; ab.nom1 = "ab"; abc.nom1 = "abc";
  // Names compare by character code, so 'B' (66) comes before 'a' (97), and a prefix comes before
  // the longer name.
  EXPECT_TRUE(B < petit);
  EXPECT_TRUE(ab < abc);

  // the standard sort keeps equivalent records in order
  std::list<DeuxEntiers> l{{1, 5}, {2, 3}, {3, 5}};
  // 3 sorts first; the two records with 5 keep their insertion order, un = 1 and then un = 3, so
  // the last one is 3.
  l.sort();
  EXPECT_EQ(l.front().un, 2);
  EXPECT_EQ(l.back().un, 3);
}

TEST(Basiques, TextFormsAndEqualities)
{
  std::ostringstream s;
  s << String_et_entier("abc", -3) << Deux_String("x", "y");
  // A blank follows each field, which lets the next record be written directly behind and still be
  // read back word by word.
  EXPECT_EQ(s.str(), "abc -3 x y ");
  String_et_entier a;
  Deux_String b;
  std::istringstream e(s.str());
  e >> a >> b;
  EXPECT_TRUE(a == String_et_entier("abc", -3));
  EXPECT_TRUE(b == Deux_String("x", "y"));
  EXPECT_FALSE(b == Deux_String("x", "z"));

  // a name that would not read back as one word is refused when written
  std::ostringstream t;
  KV_EXPECT_STOP(t << Deux_String("", "y"), "est vide ou contient un blanc");
  KV_EXPECT_STOP(t << String_et_entier("deux mots", 1), "est vide ou contient un blanc");
}

TEST(Basiques, DefaultValues)
{
  EXPECT_EQ(DeuxEntiers().deux, 0);
  EXPECT_EQ(TroisEntiers().trois, 0);
  EXPECT_EQ(DeuxDoubles().un, 0.0);
  EXPECT_EQ(String_et_entier().n, 0);
  EXPECT_TRUE(Deux_String().nom2.empty());
  EXPECT_EQ(Quatre_string_un_entier().n, 0);
  EXPECT_EQ(Deux_String_un_entier().n, 0);
}

}  // namespace
