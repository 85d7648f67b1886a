// A program that names no element class (none of the tests of this folder does) still
// finds every hexahedron kind through the factory: the kinds register themselves from
// object files nothing in the program refers to. Run in a process of its own, where no
// test has made an element before.

#include <gtest/gtest.h>

#include <memory>

#include "elements/Element.h"
#include "frame/ParaGlob.h"

namespace {

TEST(FabriqueSeule, TrouveLesDouzeHexaedres)
{
  std::unique_ptr<ParaGlob> para;
  if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
  const Enum_interpol interpol[3] = {LINEAIRE, QUADRATIQUE, QUADRACOMPL};
  const char* variantes[4] = {"", "_cm1pti", "_cm27pti", "_cm64pti"};
  int trouves = 0;
  for (Enum_interpol i : interpol)
    for (const char* v : variantes) {
      std::unique_ptr<Element> e(Element::Choix_element(1, 1, HEXAEDRE, i, MECA_SOLIDE_DEFORMABLE, v));
      ASSERT_NE(e, nullptr) << v;
      EXPECT_EQ(e->Signature_element(), Element::Signature(i, HEXAEDRE, MECA_SOLIDE_DEFORMABLE, v));
      trouves++;
    }
  EXPECT_EQ(trouves, 12);
}

}  // namespace
