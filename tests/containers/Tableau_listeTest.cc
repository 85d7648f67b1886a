/*
 * Checks that Liste turns a braced list into a Tableau indexed from 1, keeping order and
 * duplicates. The element type is deduced from the list or given explicitly, and tables can be
 * nested.
 */
#include "containers/Tableau_liste.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <type_traits>

namespace {

enum Couleur { ROUGE, VERT, BLEU };

TEST(Tableau_liste, EmptyListGivesEmptyTable)
{
  // Bare empty braces hold nothing to deduce a type from, so int is given; the next line deduces
  // std::string from a typed empty list.
  EXPECT_EQ(Liste<int>({}).Taille(), 0);
  EXPECT_EQ(Liste(std::initializer_list<std::string>{}).Taille(), 0);
}

TEST(Tableau_liste, ValuesInOrderFromOne)
{
  const Tableau<int> t = Liste({7, -2, 7, 40});
  ASSERT_EQ(t.Taille(), 4);
  EXPECT_EQ(t(1), 7);
  EXPECT_EQ(t(2), -2);
  EXPECT_EQ(t(3), 7);
  EXPECT_EQ(t(4), 40);

  const std::initializer_list<Couleur> l = {BLEU, ROUGE, VERT};
  const Tableau<Couleur> c = Liste(l);
  ASSERT_EQ(c.Taille(), 3);
  EXPECT_EQ(c(1), BLEU);
  EXPECT_EQ(c(2), ROUGE);
  EXPECT_EQ(c(3), VERT);
}

TEST(Tableau_liste, ElementTypeDeducedOrGiven)
{
  static_assert(std::is_same<decltype(Liste({BLEU, ROUGE})), Tableau<Couleur>>::value, "enumerators");
  static_assert(std::is_same<decltype(Liste({Liste({1}), Liste({2, 3})})), Tableau<Tableau<int>>>::value,
                "tables of tables");

  // a given type converts the values
  const Tableau<std::string> s = Liste<std::string>({"b", "", "a"});
  ASSERT_EQ(s.Taille(), 3);
  EXPECT_EQ(s(1), "b");
  EXPECT_TRUE(s(2).empty());
  EXPECT_EQ(s(3), "a");
  // The list mixes an int and a double, which deduction would refuse; with double given, 1 becomes
  // 1.
  const Tableau<double> d = Liste<double>({1, 2.5});
  ASSERT_EQ(d.Taille(), 2);
  EXPECT_EQ(d(1), 1.);
  EXPECT_EQ(d(2), 2.5);

  const Tableau<Tableau<int>> n = Liste({Liste({1, 2}), Liste<int>({}), Liste({3})});
  ASSERT_EQ(n.Taille(), 3);
  EXPECT_EQ(n(1).Taille(), 2);
  EXPECT_EQ(n(1)(2), 2);
  EXPECT_EQ(n(2).Taille(), 0);
  EXPECT_EQ(n(3)(1), 3);
}

}  // namespace
