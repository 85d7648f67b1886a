// The pentahedra in a 2D problem, in a process of its own: no kind is possible; the
// factory still builds one, whose (mesh, element) constructor stops the run; a default
// construction after the prototype only warns (above print level 6) and stays without
// data and uncounted.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KvTestSupport.h"
#include "elements/solid/Pentaedres.h"
#include "frame/ParaGlob.h"

namespace {

TEST(PentaDimension2, AucunGenrePossibleEtConstructionArretee)
{
  ParaGlob para(2);
  PentaQ proto_q;
  PentaL proto_l;
  int pentaedres = 0;
  for (const Element::NouvelleTypeElement& t : Element::listTypeElement())
    if (t.id_geom == PENTAEDRE) {
      pentaedres++;
      EXPECT_FALSE(t.el->Element_possible()) << t.infos_annexes;
    }
  EXPECT_EQ(pentaedres, 12);

  KV_EXPECT_STOP(Element::Choix_element(1, 2, PENTAEDRE, QUADRATIQUE, MECA_SOLIDE_DEFORMABLE, ""),
                 "\n erreur de dimension dans PentaQ, dim = 2\n alors que l'on doit avoir  3 !! ");

  para.Change_niveau_impression(7);
  const std::string sortie = kvtest::CaptureCout([] { PentaL second; });
  EXPECT_NE(sortie.find("\nATTENTION -> dimension 2, pas de definition d'elements pentaedriques lineaires "),
            std::string::npos);
  EXPECT_EQ(PentaL::uneFois.nbelem_in_Prog, 1);
  EXPECT_EQ(PentaL::doCoPenta, nullptr);
}

}  // namespace
