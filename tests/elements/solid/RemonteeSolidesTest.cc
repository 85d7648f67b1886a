// The nodal stresses of the solids whose integration points all hold one stress: every kind
// of hexahedron, pentahedron and tetrahedron, on its reference element carried to the unit
// cube and on a distorted body, gives that stress back at each node whatever its count of
// points against the projection's rule. The solve of a mass matrix of at most 27 nodes
// loses a few digits: 1e-10 of the stress.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HexaEssai.h"
#include "PentaEssai.h"
#include "RemonteeEssai.h"
#include "TetraEssai.h"

namespace remontee_solides {

const std::vector<double> etat = {1.5, -0.25, 2.75, 0.5, -1.125, 0.375};

using Forme = Coordonnee (*)(const Coordonnee&);
const Forme formes[] = {hexatest::Cube, hexatest::Distordu};

TEST(RemonteeSolides, Hexaedres)
{
  for (const hexatest::Genre& g : hexatest::Genres_constructibles())
    for (Forme f : formes) {
      SCOPED_TRACE(std::string(g.nom) + (f == hexatest::Cube ? " cube" : " distordu"));
      hexatest::Element1 e(g, f);
      ASSERT_TRUE(e.el);
      EXPECT_LE(remonteeessai::Ecart_remontee(*e.el, g.nbi, g.nbne, etat, g.nom), 1e-10);
    }
}

TEST(RemonteeSolides, Pentaedres)
{
  for (const pentatest::Genre& g : pentatest::Genres())
    for (Forme f : formes) {
      SCOPED_TRACE(std::string(g.nom) + (f == hexatest::Cube ? " cube" : " distordu"));
      pentatest::Element1 e(g, f);
      ASSERT_TRUE(e.el);
      EXPECT_LE(remonteeessai::Ecart_remontee(*e.el, g.nbi, g.nbne, etat, g.nom), 1e-10);
    }
}

TEST(RemonteeSolides, Tetraedres)
{
  for (const tetratest::Genre& g : tetratest::Genres())
    for (Forme f : formes) {
      SCOPED_TRACE(std::string(g.nom) + (f == hexatest::Cube ? " cube" : " distordu"));
      tetratest::Element1 e(g, f);
      ASSERT_NE(e.el, nullptr);
      EXPECT_LE(remonteeessai::Ecart_remontee(*e.el, g.nbi, g.nbne, etat, g.nom), 1e-10);
    }
}

}  // namespace remontee_solides
