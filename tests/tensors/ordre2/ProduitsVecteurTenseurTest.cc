// The free vector-tensor products v * A: an index raised by a contravariant metric,
// lowered by a covariant one, in every dimension and on the non-symmetric classes.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "KvTestSupport.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"

namespace {

class ProduitsVecteurTenseur : public ::testing::Test
{
 protected:
  void TearDown() override { LibereTenseur(); }
};

// A covariant metric of dimension n (a skew base) and its inverse.
void Metriques(int n, TenseurBB& gBB, TenseurHH& gHH)
{
  const double g[3][3] = {{1.2, 0.3, -0.1}, {0.3, 0.9, 0.2}, {-0.1, 0.2, 1.4}};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) gBB.Coor(i, j) = g[i - 1][j - 1];
  gHH = gBB.Inverse();
}

}  // namespace

// v * A is A^ij v_j (A_ij v^j), whatever the dimension; raising then lowering with the
// two metrics gives the vector back; the covariant and contravariant components of a unit
// vector contract to 1.
TEST_F(ProduitsVecteurTenseur, MonteeDescenteDIndice)
{
  struct Cas
  {
    int n;
    std::unique_ptr<TenseurBB> gBB;
    std::unique_ptr<TenseurHH> gHH;
  };
  Cas cas[3];
  cas[0] = {1, std::make_unique<Tenseur1BB>(), std::make_unique<Tenseur1HH>()};
  cas[1] = {2, std::make_unique<Tenseur2BB>(), std::make_unique<Tenseur2HH>()};
  cas[2] = {3, std::make_unique<Tenseur3BB>(), std::make_unique<Tenseur3HH>()};
  const double comp[3] = {0.7, -1.3, 2.1};
  for (Cas& c : cas)
  {
    Metriques(c.n, *c.gBB, *c.gHH);
    CoordonneeB vB(c.n);
    for (int i = 1; i <= c.n; ++i) vB(i) = comp[i - 1];
    const CoordonneeH vH = vB * *c.gHH;
    ASSERT_EQ(vH.Dimension(), c.n);
    for (int i = 1; i <= c.n; ++i)
    {
      double attendu = 0.;
      for (int j = 1; j <= c.n; ++j) attendu += (*c.gHH)(i, j) * vB(j);
      EXPECT_DOUBLE_EQ(vH(i), attendu) << "dimension " << c.n << " composante " << i;
    }
    const CoordonneeB retour = vH * *c.gBB;
    for (int i = 1; i <= c.n; ++i) EXPECT_NEAR(retour(i), vB(i), 1e-14) << "dimension " << c.n;
    // the unit vector along vB: its two sets of components contract to 1
    const double norme = std::sqrt(vB * vH);
    CoordonneeB uB = vB;
    uB /= norme;
    const CoordonneeH uH = uB * *c.gHH;
    EXPECT_NEAR(uB * uH, 1., 1e-14) << "dimension " << c.n;
  }
}

// The non-symmetric classes take the row index: (v * A)^i = A^ij v_j.
TEST_F(ProduitsVecteurTenseur, TenseursNonSymetriques)
{
  Tenseur_ns3HH A;
  Tenseur_ns3BB B;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
    {
      A.Coor(i, j) = 10. * i + j;
      B.Coor(i, j) = i - 2. * j;
    }
  const CoordonneeB v(1., -2., 0.5);
  const CoordonneeH w(0.5, 1., -3.);
  const CoordonneeH r = v * A;
  const CoordonneeB s = w * B;
  for (int i = 1; i <= 3; ++i)
  {
    double a = 0., b = 0.;
    for (int j = 1; j <= 3; ++j)
    {
      a += A(i, j) * v(j);
      b += B(i, j) * w(j);
    }
    EXPECT_DOUBLE_EQ(r(i), a) << i;
    EXPECT_DOUBLE_EQ(s(i), b) << i;
  }
}

// A vector of another dimension stops the run with the tensor's message.
TEST_F(ProduitsVecteurTenseur, DimensionsDifferentes)
{
  const Tenseur3HH A(1., 2., 3., 4., 5., 6.);
  const Tenseur3BB B(1., 2., 3., 4., 5., 6.);
  KV_EXPECT_STOP(CoordonneeB(1., 2.) * A, "\nErreur : dimensions vecteur tenseur non egales !\n Tenseur3HH::operator *\n");
  KV_EXPECT_STOP(CoordonneeH(1., 2.) * B, "\nErreur : dimensions vecteur tenseur non egales !\n Tenseur3BB::operator *\n");
}
