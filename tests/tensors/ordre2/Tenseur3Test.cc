/*
 * Checks the 3D tensors on the same ground as the 2D ones, plus products with vectors and tensor
 * products of vectors. Mixed and non-symmetric tensors store nine components row by row, while
 * symmetric ones store six as 11, 22, 33, 12, 23, 13, and most expected lists rely on these
 * orders. A Dimension() of 3 marks a symmetric HH or BB result and -3 a non-symmetric one.
 * Operator results are chained temporaries that live until an assignment or the TearDown of the
 * fixture frees them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "KvTestSupport.h"
#include "StockTenseur.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/ErrInverseSinguliere.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"

namespace {

// Largest |A(i,j) - delta_ij| over a 3D mixed tensor.
template <class T>
double EcartIdentite(const T& A)
{
  double e = 0.;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) e = std::max(e, std::abs(A(i, j) - (i == j ? 1. : 0.)));
  return e;
}

class Tenseur3 : public ::testing::Test
{
 protected:
  void TearDown() override { LibereTenseur(); }
};

TEST_F(Tenseur3, MixedComponentsTraceDeterminantAndSingularInverse)
{
  // The rows are in arithmetic progression, so the determinant, -3 + 12 - 9, is exactly zero and
  // the inverse must fail.
  Tenseur3BH A(1., 2., 3., 4., 5., 6., 7., 8., 9.);
  EXPECT_EQ(A(1, 3), 3.);
  EXPECT_EQ(A(3, 1), 7.);
  EXPECT_EQ(A.Transpose()(1, 3), 7.);
  // Swapping the index positions transposes the values in place, so doing it twice restores the
  // storage.
  A.PermuteHautBas();
  A.PermuteHautBas();
  EXPECT_EQ(Stock(A, 9), (std::vector<double>{1., 2., 3., 4., 5., 6., 7., 8., 9.}));
  EXPECT_EQ(A.Trace(), 15.);
  EXPECT_EQ(A.Det(), 0.);
  EXPECT_EQ(A.MaxiComposante(), 9.);
  KV_EXPECT_EXCEPTION(A.Inverse(), ErrInverseSinguliere, "\nErreur : le determinant du tenseur est nul !\nTenseur3BH::Inverse() \n");
}

TEST_F(Tenseur3, InvariantsOfTheMixedTensors)
{
  // For diag(1, 2, 3) the traces of the square and cube are 1 + 4 + 9 = 14 and 1 + 8 + 27 = 36.
  // The antisymmetric case has a square of trace -2, which is reported as 0.
  struct Cas { Tenseur3BH A; double ii, iii; };
  const Cas cas[] = {
      {Tenseur3BH(1., 0., 0., 0., 1., 0., 0., 0., 1.), 3., 3.},
      {Tenseur3BH(1., 0., 0., 0., 2., 0., 0., 0., 3.), 14., 36.},
      {Tenseur3BH(0., 1., 0., -1., 0., 0., 0., 0., 0.), 0., 0.},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.A.II(), c.ii);
    EXPECT_EQ(c.A.III(), c.iii);
    EXPECT_EQ(c.A && Tenseur3BH(1., 0., 0., 0., 1., 0., 0., 0., 1.), c.A.Trace());
  }
  // Computing the invariants must leave no temporary behind.
  EXPECT_EQ(LesMaillonsBH::NbMaillon(), 0);
}

TEST_F(Tenseur3, ThirdInvariantOfAPendingTemporaryKeepsTheChain)
{
  Tenseur3BH A(1., 2., 0., 0., 1., 0., 0., 0., 2.);
  TenseurBH& s = A + A;  // a pending temporary
  TenseurBH& autre = A * 3.;
  // Doubling a tensor multiplies the trace of its cube by 8, here from 10 to 80. The work done
  // inside III() must not release s, which is itself a temporary of the chain.
  EXPECT_DOUBLE_EQ(s.III(), 8. * A.III());
  EXPECT_EQ(LesMaillonsBH::NbMaillon(), 2);  // neither s nor autre was freed
  EXPECT_EQ(autre(1, 2), 6.);
  EXPECT_EQ(s(1, 2), 4.);
}

TEST_F(Tenseur3, InverseByCramerAndItsThreshold)
{
  Tenseur3BH A(2., 1., 0., 0., 3., 1., 1., 0., 4.);
  EXPECT_LT(EcartIdentite(A * A.Inverse()), 1e-15);
  // This comparison is exact, and operator== on doubles takes -0. as equal to 0., so the sign of a
  // null cofactor does not matter.
  EXPECT_EQ(Stock(Tenseur3BH(1., 0., 0., 0., 1., 0., 0., 0., 1.).Inverse(), 9),
            (std::vector<double>{1., 0., 0., 0., 1., 0., 0., 0., 1.}));
  // A determinant of 2e-16 is still inverted, giving 1 / 2e-16 = 5e15, while 1e-16 below is
  // refused: the threshold lies between them.
  Tenseur3BH deux(2e-16, 0., 0., 0., 1., 0., 0., 0., 1.);
  EXPECT_DOUBLE_EQ(deux.Inverse()(1, 1), 5e15);
  Tenseur3BH un(1e-16, 0., 0., 0., 1., 0., 0., 0., 1.);
  KV_EXPECT_EXCEPTION(un.Inverse(), ErrInverseSinguliere, "Tenseur3BH::Inverse() \n");
}

TEST_F(Tenseur3, SymmetricTensorsInverseAndContractions)
{
  Tenseur3HH A(4., 5., 6., 1., 2., 3.);
  TenseurBB& inv = A.Inverse();
  EXPECT_EQ(inv.Dimension(), 3);
  EXPECT_LT(EcartIdentite(A * inv), 1e-15);
  EXPECT_EQ(Stock(Tenseur3HH(1., 1., 1., 0., 0., 0.).Inverse(), 6), (std::vector<double>{1., 1., 1., 0., 0., 0.}));
  // && is the trace of the product, and the sum of A^ij B_ij for a symmetric B
  Tenseur3BB B(1., 2., 3., 4., 5., 6.);
  // The diagonal gives 32 and the three shared slots count twice, 2 * 32 = 64, for a total of 96.
  const double attendu = 4. * 1. + 5. * 2. + 6. * 3. + 2. * (1. * 4. + 2. * 5. + 3. * 6.);
  EXPECT_EQ(A && B, attendu);
  EXPECT_EQ(A && Tenseur_ns3BB(Tenseur3BB(B)), attendu);
  // the product with a mixed tensor is non-symmetric; with a BB tensor it is mixed
  EXPECT_EQ((A * Tenseur3BH(1.)).Dimension(), -3);
  TenseurHB& m = A * B;
  EXPECT_EQ(m(1, 1), 4. * 1. + 1. * 4. + 3. * 6.);
  // Row 2 of A is 1, 5, 2 and column 3 of B is 6, 5, 3, both read through the shared slots.
  EXPECT_EQ(m(2, 3), 1. * 6. + 5. * 5. + 2. * 3.);
}

TEST_F(Tenseur3, DeterminantAndIndexMapOfTheSymmetricStorage)
{
  // Only 12 is non-zero off the diagonal, so the determinant is (2 * 3 - 1 * 1) * 4 = 20.
  EXPECT_EQ(Tenseur3HH(2., 3., 4., 1., 0., 0.).Det(), 20.);
  Tenseur3HH A(1., 2., 3., 4., 5., 6.);
  A.Coor(1, 3) = 9.;
  EXPECT_EQ(A(3, 1), 9.);
  // The 3D map names slot 4 as (2, 1), whereas the 2D symmetric map names its shared slot (1, 2).
  // Code that walks the slots has to accept either order.
  EXPECT_EQ(Tenseur3HH::idx_i(4), 2);
  EXPECT_EQ(Tenseur3HH::idx_j(4), 1);
  EXPECT_EQ(Tenseur3HH::cdex().odVect(2, 3), 5);
  EXPECT_EQ(Tenseur3HH::cdex().odVect(3, 2), 5);
  // Row by row, (i, j) has rank 3 * (i - 1) + j: 3 + 3 = 6 for (2, 3) and 6 + 2 = 8 for (3, 2).
  EXPECT_EQ(Tenseur3BH::OdVect(2, 3), 6);
  EXPECT_EQ(Tenseur3BH::OdVect(3, 2), 8);
  EXPECT_EQ(Tenseur_ns2HH::idx_i(3), 2);
  EXPECT_EQ(Tenseur_ns2HH::idx_j(4), 2);
  // every map sends (idx_i(n), idx_j(n)) back to n
  const ChangementIndex* cartes[] = {&Tenseur2HH::cdex(), &Tenseur_ns2HH::cdex(), &Tenseur2BH::cdex(),
                                     &Tenseur3HH::cdex(), &Tenseur3BH::cdex(), &Tenseur_ns3HH::cdex()};
  // The check starts from the slot because the reverse fails for symmetric maps: (1, 2) and (2, 1)
  // share a slot, which can name only one of them.
  for (const ChangementIndex* c : cartes)
    for (int n = 1; n <= c->idx_i.Taille(); ++n) EXPECT_EQ(c->odVect(c->idx_i(n), c->idx_j(n)), n);
  // The largest component is taken in absolute value, so -7 wins over 3.
  EXPECT_EQ(Tenseur3HH(-7., 1., 2., 0., 0., 3.).MaxiComposante(), 7.);
}

TEST_F(Tenseur3, NonSymmetricArgumentsOfTheSymmetricClass)
{
  Tenseur_ns3HH presque(0., 1., 0., 1. + 1e-8, 0., 0., 0., 0., 0.);
  Tenseur3HH A(presque);
  EXPECT_DOUBLE_EQ(A(1, 2), 1. + 5e-9);
  // Even a tiny gap is averaged and not rounded away: (1e-11 + 0) / 2 = 5e-12.
  Tenseur_ns3HH tres_petit(0., 1e-11, 0., 0., 0., 0., 0., 0., 0.);
  Tenseur3HH B(tres_petit);
  EXPECT_EQ(B(1, 2), 5e-12);
  // symmetric 3D argument: every operation of the non-symmetric class gives what the
  // expanded tensor gives
  Tenseur3HH S(1., 2., 3., 4., 5., 6.);
  Tenseur_ns3HH N(S);
  Tenseur_ns3HH C(1., 2., 3., 4., 5., 6., 7., 8., 9.);
  EXPECT_TRUE((C + S) == (C + N));
  EXPECT_TRUE((C - S) == (C - N));
  EXPECT_EQ(C && Tenseur3BB(1., 2., 3., 4., 5., 6.), C && Tenseur_ns3BB(Tenseur3BB(1., 2., 3., 4., 5., 6.)));
  EXPECT_TRUE(S == N);
  EXPECT_TRUE(N == S);
  const double un = 1.;
  Tenseur_ns3HH D(N);
  // D differs from S by one representable step above 3, so equality has no tolerance, unlike the
  // symmetry test on results.
  D.Coor(3, 3) = std::nextafter(un * 3., 4.);
  EXPECT_FALSE(S == D);
  // the sum of a symmetric and a non-symmetric tensor is computed by the latter
  EXPECT_EQ((S + C).Dimension(), -3);
}

TEST_F(Tenseur3, NonSymmetricClassDeterminantInverseTranspose)
{
  Tenseur_ns3HH A(1., 5., 0., 0., 1., 0., 0., 0., 1.);
  EXPECT_EQ(A.Det(), 1.);
  TenseurBB& inv = A.Inverse();
  EXPECT_EQ(inv.Dimension(), -3);
  EXPECT_EQ(inv(1, 2), -5.);
  TenseurHB& id = A * inv;
  EXPECT_EQ(Stock(id, 9), (std::vector<double>{1., 0., 0., 0., 1., 0., 0., 0., 1.}));
  EXPECT_TRUE(A.Transpose().Transpose() == A);
  Tenseur_ns3HH B(1e-17, 0., 0., 0., 1., 0., 0., 0., 1.);
  KV_EXPECT_EXCEPTION(B.Inverse(), ErrInverseSinguliere, "Tenseur_ns3HH::Inverse() \n");
  Tenseur_ns3HH C(1e-15, 0., 0., 0., 1., 0., 0., 0., 1.);
  EXPECT_DOUBLE_EQ(C.Inverse()(1, 1), 1e15);
  // A^12 = 1 only: A && B pairs A^12 with B_21
  Tenseur_ns3HH E(0., 1., 0., 0., 0., 0., 0., 0., 0.);
  // In row order the fourth value is component 21 and the second is 12, so only this operand meets
  // the single 1 of E.
  EXPECT_EQ(E && Tenseur_ns3BB(0., 0., 0., 1., 0., 0., 0., 0., 0.), 1.);
  EXPECT_EQ(E && Tenseur_ns3BB(0., 1., 0., 0., 0., 0., 0., 0., 0.), 0.);
}

TEST_F(Tenseur3, AssignmentAcrossDimensions)
{
  Tenseur3BH A(1., 2., 3., 4., 5., 6., 7., 8., 9.);
  A.Affectation_trans_dimension(Tenseur1BH(-1.), false);
  EXPECT_EQ(Stock(A, 9), (std::vector<double>{-1., 2., 3., 4., 5., 6., 7., 8., 9.}));
  // The 2D order 11, 22, 21, 12 has to be remapped: 40 goes to rank 2 as 12, 30 to rank 4 as 21
  // and 20 to rank 5. Copying slot for slot would misplace them.
  A.Affectation_trans_dimension(Tenseur2BH(10., 20., 30., 40.), false);
  EXPECT_EQ(Stock(A, 9), (std::vector<double>{10., 40., 3., 30., 20., 6., 7., 8., 9.}));
  A.Affectation_trans_dimension(Tenseur1BH(-1.), true);
  EXPECT_EQ(Stock(A, 9), (std::vector<double>{-1., 0., 0., 0., 0., 0., 0., 0., 0.}));
  TenseurBH& tmp = A * 2.;
  (void)tmp;
  A.Affectation_trans_dimension(Tenseur3BH(1.), false);
  EXPECT_EQ(LesMaillonsBH::NbMaillon(), 0);

  Tenseur3HH S(1., 2., 3., 4., 5., 6.);
  // The 2D shared slot moves from rank 3 to rank 4, since 33 comes first in 3D. Components 33, 23
  // and 13 are kept.
  S.Affectation_trans_dimension(Tenseur2HH(7., 8., 9.), false);
  EXPECT_EQ(Stock(S, 6), (std::vector<double>{7., 8., 3., 9., 5., 6.}));
  S.Affectation_trans_dimension(Tenseur1HH(2.), true);
  EXPECT_EQ(Stock(S, 6), (std::vector<double>{2., 0., 0., 0., 0., 0.}));
  Tenseur_ns3HH N(0.);
  // The single off-diagonal value 3 is written to both 12 and 21.
  N.Affectation_trans_dimension(Tenseur2HH(1., 2., 3.), true);
  EXPECT_EQ(Stock(N, 9), (std::vector<double>{1., 3., 0., 3., 2., 0., 0., 0., 0.}));
}

TEST_F(Tenseur3, ProductsWithVectors)
{
  Tenseur3HH A(1., 2., 3., 4., 5., 6.);
  CoordonneeB v(1., 2., 3.);
  CoordonneeH r = A * v;
  // Row 1 of A is 1, 4, 6, since 12 is in slot 4 and 13 in slot 6.
  EXPECT_EQ(r(1), 1. + 8. + 18.);
  EXPECT_EQ(r(2), 4. + 4. + 15.);
  EXPECT_EQ(r(3), 6. + 10. + 9.);
  Tenseur3BH M(1., 2., 3., 4., 5., 6., 7., 8., 9.);
  CoordonneeB w = M * v;
  EXPECT_EQ(w(1), 14.);
  EXPECT_EQ(w(3), 50.);
  CoordonneeH u(1., 2., 3.);
  // With the vector on the left the sum runs down the columns: 1 * 1 + 2 * 4 + 3 * 7 = 30.
  CoordonneeH z = u * M;  // u^i M_i^j
  EXPECT_EQ(z(1), 1. + 8. + 21.);
  EXPECT_EQ(z(3), 3. + 12. + 27.);
  KV_EXPECT_STOP(A * CoordonneeB(1., 2.), "\nErreur : dimensions vecteur tenseur non egales !\n Tenseur3HH::operator *\n");
}

TEST_F(Tenseur3, TensorProductsOfVectors)
{
  CoordonneeH u(1., 2., 3.), w(1., 2., 3.), x(1., 2., 4.);
  // Equal values in u and w make the product symmetric, so six slots are enough. With x, component
  // 13 is 1 * 4 and 31 is 3 * 1, which forces the non-symmetric class.
  TenseurHH& uu = Tenseur3HH::Prod_tensoriel(u, w);
  EXPECT_EQ(uu.Dimension(), 3);
  EXPECT_EQ(Stock(uu, 6), (std::vector<double>{1., 4., 9., 2., 6., 3.}));
  TenseurHH& ux = Tenseur3HH::Prod_tensoriel(u, x);
  EXPECT_EQ(ux.Dimension(), -3);
  EXPECT_EQ(ux(3, 1), 3.);
  EXPECT_EQ(ux(1, 3), 4.);
  TenseurBH& m = Tenseur3BH::Prod_tensoriel(CoordonneeB(1., 0., 2.), x);
  EXPECT_EQ(m(3, 2), 4.);
  KV_EXPECT_STOP(Tenseur3HH::Prod_tensoriel(u, CoordonneeH(1., 2.)),
                 "\n erreur de dimension dans les coordonnees d'entree, dim1 et dim2 =3 2");
}

}  // namespace
