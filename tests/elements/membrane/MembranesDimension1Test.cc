// The plane and membrane kinds in a 1D space: not possible there; the first object is
// counted all the same; a later default construction warns (above print level 6) and stays
// unattached and uncounted; the other constructors stop, and always say why.

#include <gtest/gtest.h>

#include <string>

#include "MembEssai.h"
#include "frame/Sortie.h"

namespace {

using namespace membtest;

class ParGenre1D : public ::testing::TestWithParam<Genre>
{
 protected:
  void SetUp() override
  {
    Dimension(1);
    Prototypes();
  }
};
INSTANTIATE_TEST_SUITE_P(Dimension1, ParGenre1D, ::testing::ValuesIn(Genres()), NomGenre);

}  // namespace

TEST_P(ParGenre1D, RefusEnDimension1)
{
  const Genre& g = GetParam();
  EXPECT_FALSE(g.cons()->Element_possible());
  // the prototype is counted even here
  std::unique_ptr<Element> proto(g.prototype());
  ElemMemb2D* p = dynamic_cast<ElemMemb2D*>(proto.get());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Une_fois(), nullptr);
  for (int niveau : {2, 7}) {
    ParaGlob::param->Change_niveau_impression(niveau);
    testing::internal::CaptureStdout();
    std::unique_ptr<Element> e(g.prototype());
    const std::string avertissement = testing::internal::GetCapturedStdout();
    EXPECT_EQ(dynamic_cast<ElemMemb2D*>(e.get())->Une_fois(), nullptr);
    EXPECT_EQ(avertissement.find("\nATTENTION -> dimension 1") != std::string::npos, niveau == 7) << avertissement;
  }
  ParaGlob::param->Change_niveau_impression(2);
  testing::internal::CaptureStdout();
  EXPECT_THROW(delete g.fabrique(1, 5), ErrSortie);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_NE(sortie.find("\nATTENTION -> dimension 1"), std::string::npos) << sortie;
}
