#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "quantities/NevezGrandeur.h"
#include "quantities/Tab_Grandeur_BaseH.h"

namespace {

TEST(Tab_Grandeur_BaseH, CumulativeNumbering)
{
  Tab_Grandeur_BaseH t(Grandeur_BaseH(3, 3), 2);
  EXPECT_EQ(t.NbMaxiNumeroOrdre(), 18);
  t.Change_GrandeurNumOrdre(9, 4.);
  t.Change_GrandeurNumOrdre(10, 5.);
  t.Change_GrandeurNumOrdre(18, 6.);
  EXPECT_EQ(t(1).GrandeurNumOrdre(9), 4.);
  EXPECT_EQ(t(2).GrandeurNumOrdre(1), 5.);
  EXPECT_EQ(t(2).GrandeurNumOrdre(9), 6.);
  EXPECT_EQ(t.GrandeurNumOrdre(10), 5.);
  KV_EXPECT_STOP(t.GrandeurNumOrdre(19), "composante inexistante");
}

TEST(Tab_Grandeur_BaseH, AssignmentAdoptsTheSizeAndTextReadsBack)
{
  Tab_Grandeur_BaseH a(Grandeur_BaseH(2, 2), 1);
  Tab_Grandeur_BaseH b(Grandeur_BaseH(2, 2), 3);
  b.Change_GrandeurNumOrdre(12, 7.);
  static_cast<TypeQuelconque::Grandeur&>(a) = b;
  EXPECT_EQ(a.Taille(), 3);
  EXPECT_EQ(a.GrandeurNumOrdre(12), 7.);
  std::ostringstream os;
  b.EcriturePourLectureAvecCreation(os);
  std::istringstream is(os.str());
  std::unique_ptr<TypeQuelconque::Grandeur> relu(NevezGrandeurParticuliereEnLecture(PARTICULIER_TABLEAU_BASE_H, is));
  ASSERT_EQ(relu->NbMaxiNumeroOrdre(), 12);
  for (int k = 1; k <= 12; ++k)
    EXPECT_EQ(relu->GrandeurNumOrdre(k), b.GrandeurNumOrdre(k));
  // a shorter argument stops at its first missing base
  Tab_Grandeur_BaseH c(Grandeur_BaseH(2, 2), 1);
  KV_EXPECT_STOP(static_cast<TypeQuelconque::Grandeur&>(b) += c, "composante inexistante");
}

}  // namespace
