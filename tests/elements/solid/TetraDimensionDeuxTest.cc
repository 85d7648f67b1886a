// The tetrahedra in a 2D problem, in a process of its own: no kind is possible; after the
// kind's first object, a default-constructed element only warns (above print level 6) and
// stays without data and uncounted, while the factory's constructor stops the run.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "elements/solid/Tetraedres.h"
#include "frame/ParaGlob.h"

namespace {

template <class C>
void Verifie(const char* nom, const char* avertissement)
{
  SCOPED_TRACE(nom);
  EXPECT_FALSE(C::cons.Element_possible());
  C prototype;  // the kind's first object
  EXPECT_EQ(C::uneFois.nbelem_in_Prog, 1);
  ParaGlob::param->Change_niveau_impression(7);
  std::unique_ptr<C> defaut;
  const std::string sortie = kvtest::CaptureCout([&] { defaut = std::make_unique<C>(); });
  EXPECT_EQ(sortie, std::string("\nATTENTION -> dimension 2") + avertissement + "\n");
  EXPECT_EQ(C::uneFois.nbelem_in_Prog, 1);
  EXPECT_EQ(C::doCoTetra, nullptr);
  ParaGlob::param->Change_niveau_impression(2);
  KV_EXPECT_STOP(C e(1, 2), std::string("\n erreur de dimension dans ") + nom +
                                ", dim = 2\n alors que l'on doit avoir  3 !! ");
  defaut.reset();
  EXPECT_EQ(C::uneFois.nbelem_in_Prog, 1);
}

TEST(TetraDimensionDeux, AucunGenrePossible)
{
  ParaGlob para(2);
  Verifie<Tetra>("Tetra", ", pas de definition d'elements tetraedriques lineaires ");
  Verifie<TetraQ>("TetraQ", ", pas de definition d'elements tetraedriques quadratiques ");
  Verifie<TetraQ_cm1pti>("TetraQ_cm1pti", ", pas de definition d'elements tetraedriques quadratiques ");
  Verifie<TetraQ_15pti>("TetraQ_15pti", ", pas de definition d'elements tetraedriques quadratiques a 15 pti");
}

}  // namespace
