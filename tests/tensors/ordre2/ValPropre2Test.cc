/*
 * Checks the eigenvalues, case codes and eigenvectors of mixed tensors in one and two dimensions.
 * ValPropre computes the eigenvalues and sets the code, and its second form also stores the
 * vectors as the columns of a matrix. VecteursPropres instead starts from eigenvalues and a code
 * supplied by the caller, and may overwrite that code. In 2D, 1 goes with distinct roots, 0 with
 * roots taken as equal and -1 with a failed analysis.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HB.h"

namespace {

TEST(ValPropre2, TableOfEigenvaluesCaseCodesAndVectors)
{
  struct Cas { const char* nom; Tenseur2BH A; double l1, l2; int cas; double v11, v21; bool avertit; };
  // stored 11, 22, 21, 12
  const Cas cas[] = {
      {"diag(3,1)", Tenseur2BH(3., 1., 0., 0.), 3., 1., 1, -1., 0., false},
      {"identity", Tenseur2BH(1., 1., 0., 0.), 1., 1., 0, 1., 0., false},
      {"zero", Tenseur2BH(0., 0., 0., 0.), 0., 0., 0, 1., 0., false},
      {"tie keeps row 1", Tenseur2BH(2., 1., 0., 1.), 2., 1., 1, -1., 0., false},
      {"quarter turn", Tenseur2BH(0., 0., -1., 1.), 0., 0., 0, 1., 0., false},
      // lambda = (0, 0) is kept and V1 annuls the first row of M
      {"complex roots", Tenseur2BH(1., 1., -1., 1.), 0., 0., -1, -std::sqrt(0.5), std::sqrt(0.5), true},
  };
  for (const Cas& c : cas) {
    int code = 99;
    Coordonnee l(2);
    const std::string sortie = kvtest::CaptureCout([&] { l = c.A.ValPropre(code); });
    EXPECT_EQ(code, c.cas) << c.nom;
    EXPECT_EQ(l(1), c.l1) << c.nom;
    EXPECT_EQ(l(2), c.l2) << c.nom;
    EXPECT_EQ(sortie.find("pas de racine correcte") != std::string::npos, c.avertit) << c.nom << sortie;
    // The filling value 7 occurs in no expected vector, so an entry left unwritten would fail the
    // checks below.
    Mat_pleine V(2, 2, 7.);
    int code2 = 99;
    kvtest::CaptureCout([&] { c.A.ValPropre(code2, V); });
    EXPECT_EQ(code2, c.cas) << c.nom;  // set on every path
    EXPECT_DOUBLE_EQ(V(1, 1), c.v11) << c.nom;
    EXPECT_DOUBLE_EQ(V(2, 1), c.v21) << c.nom;
    // V2 is V1 turned by a quarter turn
    EXPECT_EQ(V(1, 2), -V(2, 1)) << c.nom;
    EXPECT_EQ(V(2, 2), V(1, 1)) << c.nom;
  }
  // diag(3,1): the second row is used and V1 = (-1, -0)
  Mat_pleine V(2, 2);
  int code = 0;
  Tenseur2BH(3., 1., 0., 0.).ValPropre(code, V);
  // An equality test treats -0 and 0 as the same, so only the sign bit can show which one was
  // stored.
  EXPECT_TRUE(std::signbit(V(2, 1)));
  EXPECT_EQ(V(2, 2), -1.);
}

TEST(ValPropre2, CloseRootsCountAsDouble)
{
  int cas = 5;
  // roots 1 and 1 + 1e-13: closer than (1 + 1) 1e-12
  Tenseur2BH A(1. + 1e-13, 1., 0., 0.);
  A.ValPropre(cas);
  EXPECT_EQ(cas, 0);
}

TEST(ValPropre2, VectorsCannotBeBuiltForTinyComponents)
{
  Tenseur2BH A(1e-13, -1e-13, 0., 0.);
  Mat_pleine V(2, 2, 5.);
  int cas = 42;
  const std::string sortie = kvtest::CaptureCout([&] { A.ValPropre(cas, V); });
  EXPECT_EQ(cas, 0);  // from the eigenvalues (equal within 1e-12), not the caller's 42
  EXPECT_EQ(V(1, 1), 1.);
  EXPECT_EQ(V(1, 2), 0.);
  EXPECT_EQ(V(2, 2), 1.);
  EXPECT_EQ(sortie, "");  // messages from print level 4 only
  Tableau<Coordonnee> W;
  Coordonnee l(2);
  l(1) = 1e-13;
  // The caller announces distinct roots, but components this small yield no usable direction: the
  // code becomes -1 and the vectors fall back to the axes. W starts empty and is sized by the
  // call.
  int cas2 = 1;
  A.VecteursPropres(l, cas2, W);
  EXPECT_EQ(cas2, -1);
  EXPECT_EQ(W(1)(1), 1.);
  EXPECT_EQ(W(2)(2), 1.);
}

TEST(ValPropre2, GivenEigenvaluesOfASphericalTensor)
{
  Tenseur2HB A(2., 2., 0., 0.);
  Tableau<Coordonnee> V(3);
  Coordonnee l(2);
  // Code 1 contradicts a spherical tensor, whose roots are equal. The call must warn, return -1
  // and give null vectors, and also cut V from 3 entries to 2.
  int cas = 1;
  const std::string sortie = kvtest::CaptureCout([&] { A.VecteursPropres(l, cas, V); });
  EXPECT_EQ(cas, -1);
  EXPECT_EQ(V.Taille(), 2);
  EXPECT_EQ(V(1)(1), 0.);
  EXPECT_NE(sortie.find("les valeurs propres devraient etre identiques alors qu'en entree: cas= 1"), std::string::npos);
  // Has to be set again because the previous call left -1 in it. With the consistent code 0 the
  // axes are returned.
  cas = 0;
  A.VecteursPropres(l, cas, V);
  EXPECT_EQ(cas, 0);
  EXPECT_EQ(V(1)(1), 1.);
  EXPECT_EQ(V(2)(2), 1.);
}

TEST(ValPropre2, RandomSymmetricTensorsGiveOrthonormalEigenvectors)
{
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(-3., 3.);
  for (int essai = 0; essai < 200; ++essai) {
    const double a = u(gen), b = u(gen), c = u(gen);
    // Passing c for both 21 and 12 makes the matrix symmetric, which is what guarantees real roots
    // and orthogonal vectors.
    Tenseur2BH A(a, b, c, c);
    Mat_pleine V(2, 2);
    int cas = 0;
    const Coordonnee l = A.ValPropre(cas, V);
    ASSERT_EQ(cas, 1);
    // Column k must have unit length and satisfy A v = l(k) v row by row.
    for (int k = 1; k <= 2; ++k) {
      EXPECT_NEAR(V(1, k) * V(1, k) + V(2, k) * V(2, k), 1., 1e-14);
      for (int i = 1; i <= 2; ++i)
        EXPECT_NEAR(A(i, 1) * V(1, k) + A(i, 2) * V(2, k), l(k) * V(i, k), 1e-12);
    }
    EXPECT_NEAR(V(1, 1) * V(1, 2) + V(2, 1) * V(2, 2), 0., 1e-15);
  }
}

TEST(ValPropre2, WrongMatrixSizeStops)
{
  Mat_pleine V(3, 3);
  int cas = 0;
  KV_EXPECT_STOP(Tenseur2BH(3., 1., 0., 0.).ValPropre(cas, V),
                 "\nErreur : la matrice en parametre doit etre de dimension 2 !\nTenseur2BH::ValPropre( Mat_pleine& mat)  \n");
}

TEST(ValPropre1, TrivialEigenProblem)
{
  int cas = 0;
  EXPECT_EQ(Tenseur1HB(3.).ValPropre(cas)(1), 3.);
  EXPECT_EQ(cas, 1);
  Mat_pleine V(1, 1, 0.);
  Tenseur1HB(3.).ValPropre(cas, V);
  EXPECT_EQ(V(1, 1), 1.);
  Tableau<Coordonnee> W(3);
  // cas still holds the 1 set by the ValPropre calls above. The three entries of W must shrink to
  // one.
  Tenseur1BH(2.).VecteursPropres(Coordonnee(1), cas, W);
  EXPECT_EQ(W.Taille(), 1);
  EXPECT_EQ(W(1)(1), 1.);
  Mat_pleine M(2, 2);
  KV_EXPECT_STOP(Tenseur1BH(3.).ValPropre(cas, M), "Tenseur1BH::ValPropre( Mat_pleine& mat)  \n");
}

}  // namespace
