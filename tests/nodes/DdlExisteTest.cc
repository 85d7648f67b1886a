#include "nodes/Ddl.h"

#include <gtest/gtest.h>

#include "containers/Tableau.h"

namespace {

// Each test runs in its own process: the remembered position starts at 0.
TEST(DdlExiste, RepriseApresLeDernierTrouveEtTourComplet)
{
  Tableau<Ddl> tab(3);
  tab(1) = Ddl(UX);
  tab(2) = Ddl(UY);
  tab(3) = Ddl(UZ);
  EXPECT_EQ(Existe(tab, UY), 2);
  EXPECT_EQ(Existe(tab, UX), 1);  // found by the second scan
  EXPECT_EQ(Existe(tab, TEMP), 0);
  EXPECT_EQ(Existe(tab, UZ), 3);  // position kept after a miss: 1, then scan 2..3
}

TEST(DdlExiste, PlusieursEntreesDuMemeTypeOrdreCirculaire)
{
  Tableau<Ddl> tab(4);
  tab(1) = Ddl(UX);
  tab(2) = Ddl(UY);
  tab(3) = Ddl(UX);
  tab(4) = Ddl(UZ);
  EXPECT_EQ(Existe(tab, UY), 2);
  EXPECT_EQ(Existe(tab, UX), 3);  // first after the last hit
  EXPECT_EQ(Existe(tab, UX), 1);  // wraps round
}

TEST(DdlExiste, TableauPlusCourtQueLaPositionRetenue)
{
  Tableau<Ddl> longue(4);
  longue(1) = Ddl(UX);
  longue(2) = Ddl(UY);
  longue(3) = Ddl(UZ);
  longue(4) = Ddl(TEMP);
  EXPECT_EQ(Existe(longue, TEMP), 4);
  Tableau<Ddl> courte(2);
  courte(1) = Ddl(UX);
  courte(2) = Ddl(UY);
  EXPECT_EQ(Existe(courte, UY), 2);
  EXPECT_EQ(Existe(longue, TEMP), 4);
  EXPECT_EQ(Existe(courte, UZ), 0);  // no read past the end, no stop
  Tableau<Ddl> vide;
  EXPECT_EQ(Existe(vide, UX), 0);
}

}  // namespace
