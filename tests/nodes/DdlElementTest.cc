/*
 * Checks the table that gives, for each node of an element, its list of degree of freedom kinds.
 * The tests build it from a uniform size, from a table of counts or from a model node, then change
 * kinds, nodes or sizes and compare the totals, the counts by family and the kept entries. The
 * last test writes a table, reads it back, and feeds damaged texts that must stop the reading.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "nodes/DdlElement.h"

namespace {

TEST(DdlElement, FormeEtFamilles)
{
  DdlElement d(3, 2);
  EXPECT_EQ(d.NbNoeud(), 3);
  EXPECT_EQ(d.NbDdl(), 6);
  EXPECT_EQ(d.NbDdl_famille(NU_DDL), 6);
  EXPECT_EQ(d.NbDdl_famille(X1), 0);
  d.Change_Enum(1, 1, X1);
  d.Change_Enum(1, 2, X2);
  // X1 and X2 form one family, counted under its first kind: asking for X1 gives 2, asking for X2
  // gives 0.
  EXPECT_EQ(d.NbDdl_famille(X1), 2);
  EXPECT_EQ(d.NbDdl_famille(NU_DDL), 4);
  EXPECT_EQ(d.NbDdl_famille(X2), 0);
  EXPECT_EQ(d.NbDdl(), 6);
  EXPECT_EQ(d(1, 2), X2);
  d.Change_un_ddlNoeudElement(2, DdlNoeudElement(V1));
  // Node 2 trades its two undefined entries for a single V1, so 6 - 2 + 1 = 5.
  EXPECT_EQ(d.NbDdl(), 5);
  EXPECT_EQ(d.NbDdl_famille(V1), 1);
  d.TailleZero();
  EXPECT_EQ(d.NbNoeud(), 0);
  EXPECT_EQ(d.NbDdl(), 0);
  EXPECT_EQ(d.NbDdl_famille(X1), 0);
}

TEST(DdlElement, TableDeComptes)
{
  Tableau<int> mddl(2);
  mddl(1) = 3;
  mddl(2) = 1;
  const DdlElement d(2, mddl);
  EXPECT_EQ(d.NbDdl(1), 3);
  EXPECT_EQ(d.NbDdl(2), 1);
  EXPECT_EQ(d.NbDdl(), 4);
  EXPECT_EQ(d(1, 3), NU_DDL);
  const Tableau<int> trois(3, 1);
  // Three counts for two nodes are refused, by the constructor and by Change_taille alike.
  KV_EXPECT_STOP(DdlElement(2, trois), "\nDdlElement (int n, Tableau <int> mddl)");
  DdlElement e(2, 1);
  KV_EXPECT_STOP(e.Change_taille(2, trois), "\nChange_taille(int n,Tableau <int> mddl)");
}

TEST(DdlElement, ChangeTaille)
{
  DdlElement d(2, 3);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) d.Change_Enum(i, j, static_cast<Enum_ddl>(UX + j - 1));
  DdlElement grand(d);
  grand.Change_taille(4, 2);
  EXPECT_EQ(grand.NbDdl(), 8);
  // Entries present in both shapes are kept. The first two nodes keep UX and UY, hence 4 in that
  // family, and the two added nodes bring 4 undefined entries.
  EXPECT_EQ(grand(2, 2), UY);
  EXPECT_EQ(grand(3, 1), NU_DDL);
  EXPECT_EQ(grand.NbDdl_famille(UX), 4);
  EXPECT_EQ(grand.NbDdl_famille(NU_DDL), 4);
  DdlElement petit(d);
  petit.Change_taille(1, 2);
  EXPECT_EQ(petit.NbNoeud(), 1);
  EXPECT_EQ(petit(1, 2), UY);
  EXPECT_EQ(petit.NbDdl(), 2);
  EXPECT_TRUE(DdlElement(2, 1) != DdlElement(3, 1));
}

TEST(DdlElement, EcritureLecture)
{
  DdlElement d(2, DdlNoeudElement(TEMP));
  d.Change_un_ddlNoeudElement(1, DdlNoeudElement(SIG11));
  std::ostringstream s;
  s << d;
  std::istringstream ent(s.str());
  DdlElement lu;
  ent >> lu;
  EXPECT_TRUE(lu == d);
  EXPECT_EQ(lu.NbDdl(), 2);
  EXPECT_EQ(lu.NbDdl_famille(SIG11), 1);
  EXPECT_EQ(lu.NbDdl_famille(TEMP), 1);
  std::istringstream faux("DdlElem Tableau :taille= 0");
  KV_EXPECT_STOP(faux >> lu, "");
  std::istringstream faux2("DdlNoeud Tableau :taille= 0");
  DdlNoeudElement n;
  KV_EXPECT_STOP(faux2 >> n, "");
  // Counts sized before reading asked for gigabytes; the entries come first now.
  std::istringstream enorme("DdlElement Tableau :taille= 2000000000 DdlNoeudElement Tableau :taille= 1 X1 ");
  KV_EXPECT_STOP(enorme >> lu, "erreur en lecture d'un DdlElement : tableau des noeuds illisible");
  std::istringstream enorme2("DdlNoeudElement Tableau :taille= 2000000000 X1 X2");
  KV_EXPECT_STOP(enorme2 >> n, "erreur en lecture d'un DdlNoeudElement : tableau des ddl illisible");
  std::istringstream negatif("DdlNoeudElement Tableau :taille= -3 ");
  KV_EXPECT_STOP(negatif >> n, "taille lue -3");
}

}  // namespace
