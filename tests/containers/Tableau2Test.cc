/*
 * Checks how tables with two and four indices map onto the one-dimensional Tableau they derive
 * from. Numerote stores in each slot its own position, so a value read through (i, j) tells
 * directly which slot was reached. Resizing, copying and the refusals are then read off those
 * numbers, and block addresses show when storage is kept. A short last part checks that TabOper
 * behaves as a plain array.
 */
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "containers/TabOper.h"
#include "containers/Tableau2.h"
#include "containers/Tableau4.h"

namespace {

// 3 x 3 table whose storage position p holds p.
Tableau2<int> Numerote(int n1, int n2)
{
  Tableau2<int> t(n1, n2);
  // The base reference gives access by a single position, from 1 to n1 * n2, whatever the two
  // dimensions are.
  Tableau<int>& base = t;
  for (int p = 1; p <= n1 * n2; ++p)
    base(p) = p;
  return t;
}

TEST(Tableau2, RowByRowLayoutAndIndexTests)
{
  Tableau2<int> t = Numerote(2, 3);
  // Element (i, j) lies at (i - 1) * n2 + j: here 1 * 3 + 3 = 6, and (2, 1) lies at 1 * 3 + 1 = 4.
  EXPECT_EQ(t(2, 3), 6);
  EXPECT_EQ(t(1, 2), 2);
  EXPECT_EQ(t(2, 1), 4);
  const Tableau2<int>& c = t;
  EXPECT_EQ(c(2, 2), 5);
  struct Cas { int i, j; };
  // Each index is checked against its own dimension. (1, 4) would give position 4, inside the
  // block of 6 and equal to (2, 1), yet it is refused.
  for (const Cas& x : {Cas{1, 4}, Cas{0, 1}, Cas{3, 1}, Cas{1, 0}})
  {
    const std::string attendu = "\nErreur : composante inexistante !, (i,j) demandé = (" +
                                std::to_string(x.i) + "," + std::to_string(x.j) +
                                ")\nTABLEAU2_T::OPERATOR() (int, int ) \n";
    KV_EXPECT_STOP(t(x.i, x.j), attendu);
    KV_EXPECT_STOP(c(x.i, x.j), attendu);
  }
  Tableau2<double> vide;
  EXPECT_EQ(vide.Taille1(), 0);
  KV_EXPECT_STOP(vide(1, 1), "(i,j) demandé = (1,1)");
  // The one-dimensional size is refused on a two-index table; Taille1 and Taille2 give the
  // dimensions.
  KV_EXPECT_STOP(vide.Taille(), "\nErreur : fonction non disponible \nTABLEAU2_T::Taille () \n");
}

TEST(Tableau2, ResizesKeepStoragePositions)
{
  Tableau2<int> a = Numerote(3, 3);
  // Values keep their position in the block, not their (i, j). With rows of 4, (1, 4) is position
  // 4 and (3, 1) is position 2 * 4 + 1 = 9; the slots after the nine old ones are zero, as (4, 4)
  // at position 16 shows.
  a.Change_taille(4);
  EXPECT_EQ(a(1, 4), 4);
  EXPECT_EQ(a(3, 1), 9);
  EXPECT_EQ(a(4, 4), 0);

  Tableau2<int> b = Numerote(3, 3);
  b.Change_taille(2);
  EXPECT_EQ(b(2, 1), 3);  // the old (1, 3)

  Tableau2<int> c = Numerote(2, 3);
  const int* bloc = &c(1, 1);
  // 2 x 3 and 3 x 2 both hold 6 elements, so the block stays where it is and just the dimensions
  // change; (2, 1) is now position 1 * 2 + 1 = 3.
  c.Change_taille(3, 2);
  EXPECT_EQ(&c(1, 1), bloc);
  EXPECT_EQ(c(2, 1), 3);

  c.Change_taille(2, 2, 7);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      EXPECT_EQ(c(i, j), 7);

  Tableau2<int> d;
  d.Change_taille(2);
  EXPECT_EQ(d.Taille1(), 2);
  d.Change_taille(0);
  EXPECT_EQ(d.Taille2(), 0);
  // A zero dimension is accepted and the other one is kept as given, but the table holds nothing
  // and any access stops.
  d.Change_taille(0, 5);
  EXPECT_EQ(d.Taille2(), 5);
  KV_EXPECT_STOP(d(1, 1), "(i,j) demandé = (1,1)");
}

TEST(Tableau2, ResizeFailures)
{
  Tableau2<int> r(2, 3);
  const char* non_carre =
      "\nErreur : le changement de taille demandé n'est valide que pour des tableaux carrés,"
      " ici taille 1= 2 et taille2 = 3\nTableau2<T>::Change_taille (int n) \n";
  KV_EXPECT_STOP(r.Change_taille(2), non_carre);
  // The test for a square table comes before the one on the sign, so -1 gets the same message as 2
  // on this 2 x 3 table.
  KV_EXPECT_STOP(r.Change_taille(-1), non_carre);
  Tableau2<int> s(3);
  KV_EXPECT_STOP(s.Change_taille(-1),
                 "\nErreur : la nouvelle taille demandée est négative , n= -1\nTableau2<T>::Change_taille (int n) \n");
  for (auto [n1, n2] : {std::pair<int, int>{-1, 4}, {4, -1}})
  {
    const std::string attendu = "\nErreur : une des  nouvelles tailles demandée est négative , n1= " +
                                std::to_string(n1) + " n2 = " + std::to_string(n2) +
                                "\nTableau2<T>::Change_taille (int n1,int n2) \n";
    KV_EXPECT_STOP(s.Change_taille(n1, n2), attendu);
    KV_EXPECT_STOP(s.Change_taille(n1, n2, 0), attendu);
  }
  // The message is that of the base constructor, which is the one that refuses the size.
  KV_EXPECT_STOP(Tableau2<int>(-2, 3), "TABLEAU_T::TABLEAU_T(int ) \n");
  EXPECT_EQ(s.Taille1(), 3);
}

TEST(Tableau2, AccessStaysInsideTheBlockWhenTheBaseWasResized)
{
  Tableau2<int> t(3, 3);
  // The base shrinks to 4 elements while the table still counts 3 x 3. (3, 3) passes both
  // dimension tests but is position 9, so the position must be checked against the real block as
  // well; (2, 1) is position 4, the last one left.
  static_cast<Tableau<int>&>(t).Change_taille(4);
  KV_EXPECT_STOP(t(3, 3), "(i,j) demandé = (3,3)");
  EXPECT_EQ(t(2, 1), 0);
}

TEST(Tableau2, CopyAndAssignment)
{
  Tableau2<int> a = Numerote(3, 2);
  Tableau2<int> b = Numerote(2, 3);
  const int* bloc = &b(1, 1);
  // Both tables hold 6 elements: the block of b is reused while its dimensions become 3 x 2, which
  // puts (3, 2) at position 2 * 2 + 2 = 6.
  b = a;
  EXPECT_EQ(&b(1, 1), bloc);
  EXPECT_EQ(b.Taille1(), 3);
  EXPECT_EQ(b(3, 2), 6);
  Tableau2<int> c(b);
  c(1, 1) = 50;
  EXPECT_EQ(b(1, 1), 1);
  c.Libere();
  // Releasing twice is allowed and leaves an empty table.
  c.Libere();
  EXPECT_EQ(c.Taille1(), 0);
}

TEST(Tableau4, LayoutAndLabelsOfBothAccesses)
{
  Tableau4<int> t(3);
  Tableau<int>& base = t;
  EXPECT_EQ(base.Taille(), 81);
  for (int p = 1; p <= 81; ++p)
    EXPECT_EQ(base(p), 0);
  for (int p = 1; p <= 81; ++p)
    base(p) = p;
  struct Cas { int i, j, k, l, position; };
  // The last index varies fastest: one step in l moves 1 position, in k 3, in j 9 and in i 27. So
  // (1, 2, 1, 1) is 9 + 1 = 10 and (2, 1, 1, 1) is 27 + 1 = 28.
  for (const Cas& c : {Cas{3, 3, 3, 3, 81}, Cas{1, 1, 1, 2, 2}, Cas{1, 1, 2, 1, 4},
                       Cas{1, 2, 1, 1, 10}, Cas{2, 1, 1, 1, 28}})
    EXPECT_EQ(t(c.i, c.j, c.k, c.l), c.position);
  const Tableau4<int>& c = t;
  KV_EXPECT_STOP(t(1, 1, 1, 4),
                 "\nErreur : composante inexistante !, (i,j) demandé = (1,1,1,4)\nTableau4_T::OPERATOR() (int, int, int, int ) \n");
  // The const access ends its message with another label than the non-const one, so both are
  // checked.
  KV_EXPECT_STOP(c(4, 1, 1, 1), "(i,j) demandé = (4,1,1,1)\nTableau4_T::OPERATOR() (int, int ) \n");
  KV_EXPECT_STOP(t(0, 1, 1, 1), "(0,1,1,1)");
  KV_EXPECT_STOP(t(1, 1, 0, 1), "(1,1,0,1)");
  t.Libere();
  KV_EXPECT_STOP(t(1, 1, 1, 1), "(1,1,1,1)");
  Tableau4<int> vide(0);
  KV_EXPECT_STOP(vide(1, 1, 1, 1), "(1,1,1,1)");
}

TEST(TabOper, BehavesAsAnArray)
{
  TabOper<double> a(3, 2.5);
  EXPECT_EQ(a(3), 2.5);
  TabOper<double> b(2);
  EXPECT_EQ(b(2), 0.0);
  b = a;
  EXPECT_EQ(b.Taille(), 3);
  TabOper<double> c(b);
  c(1) = 1.0;
  EXPECT_EQ(b(1), 2.5);
  KV_EXPECT_STOP(c(4), "nb demande = 4");
}

}  // namespace
