// The SFE kinds in a space of dimension 2 (in a process of its own: the kinds' instance
// counts start from nothing here): not possible, the first object only counted, a later
// default object left without data, every other constructor stopped with its message; and
// the copy of a kind whose only object is its prototype refused.

#include <gtest/gtest.h>

#include <memory>

#include "KvTestSupport.h"
#include "elements/sfe/TriaSfe.h"
#include "frame/ParaGlob.h"

TEST(SfeDimension2, KindsAreNotPossibleAndStopWithTheirMessage)
{
  ParaGlob para(2);
  TriaSfe1 prototype;  // first object: counted only
  EXPECT_FALSE(prototype.A_donnees_communes());
  // the copy of the prototype is refused (no kind data yet)
  KV_EXPECT_STOP(TriaSfe1 copie(prototype), "\n **** erreur pour l'element TriaSfe1, le constructeur de copie ne doit pas etre utilise pour le premier element !! ");
  // a later default object: no data, no record, no stop
  const std::string sortie = kvtest::CaptureCout([] {
    TriaSfe1 autre;
    EXPECT_FALSE(autre.A_donnees_communes());
  });
  EXPECT_EQ(sortie, "");
  KV_EXPECT_STOP(TriaSfe1(1, 5), "\n erreur de dimension dans TriaSfe1 , dim = 2\n alors que l'on doit avoir  3 !! ");
  // the kinds with many thickness points explain their stop as well
  TriaSfe3_cm7pti prototype7;
  KV_EXPECT_STOP(TriaSfe3_cm7pti(0.1, 1, 5), "\n erreur de dimension dans TriaSfe3_cm7pti , dim = 2");
  for (const Element::NouvelleTypeElement& t : Element::listTypeElement())
    if (t.id_geom == TRIANGLE && (t.id_interpol == SFE1 || t.id_interpol == SFE3 || t.id_interpol == QSFE3)) {
      EXPECT_FALSE(t.el->Element_possible());
    }
}
