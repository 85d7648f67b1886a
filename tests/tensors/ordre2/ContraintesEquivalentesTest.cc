// Von Mises and Tresca of a state given by its principal values: a one-value tensor is
// (s, 0, 0), a plane one takes the stress across the plane as third value, in any order.

#include <gtest/gtest.h>

#include <cmath>

#include "tensors/ordre2/ContraintesEquivalentes.h"

namespace equivalentes {

struct EtatPrincipal
{
  const char* nom;
  double l[3];
  int nb;
  double s33;
  double mises, tresca;
};

TEST(ContraintesEquivalentes, TableDesEtats)
{
  const double r3 = std::sqrt(3.);
  const EtatPrincipal cas[] = {
      {"barre en traction", {2., 0., 0.}, 1, 9., 2., 1.},
      {"barre en compression", {-2., 0., 0.}, 1, 9., 2., 1.},
      {"contraintes planes, cisaillement pur", {1., -1., 0.}, 2, 0., r3, 1.},
      {"contraintes planes, equibiaxial", {1., 1., 0.}, 2, 0., 1., 0.5},
      {"deformations planes, equibiaxial", {1., 1., 0.}, 2, 0.6, 0.4, 0.2},
      {"deformations planes, s33 au milieu", {3., -1., 0.}, 2, 1., std::sqrt(12.), 2.},
      {"deformations planes, s33 le plus grand", {-1., 1., 0.}, 2, 5., std::sqrt(28.), 3.},
      {"3D en desordre", {-1., 3., 1.}, 3, 99., std::sqrt(12.), 2.},
      {"3D spherique", {-5., -5., -5.}, 3, 0., 0., 0.},
  };
  for (const EtatPrincipal& c : cas)
  {
    const ContraintesEquivalentes e = Contraintes_equivalentes(c.l, c.nb, c.s33);
    EXPECT_NEAR(e.mises, c.mises, 1e-14) << c.nom;
    EXPECT_NEAR(e.tresca, c.tresca, 1e-14) << c.nom;
  }
  const ContraintesEquivalentes rien = Contraintes_equivalentes(cas[0].l, 0);
  EXPECT_EQ(rien.mises, 0.);
  EXPECT_EQ(rien.tresca, 0.);
}

}  // namespace equivalentes
