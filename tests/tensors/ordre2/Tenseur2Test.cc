/*
 * Checks the 2D tensors (symmetric, non-symmetric and mixed) on storage order, products, inverses,
 * invariants and assignment between dimensions. Operators hand back references to temporaries kept
 * in one chain per variance, such as LesMaillonsHH, and an assignment or LibereTenseur frees them,
 * so a result has to be read before either runs. Raw storage is compared slot by slot: 11, 22, 12
 * for a symmetric tensor, and 11, 22, 21, 12 for a non-symmetric or mixed one. For HH and BB
 * results the sign of Dimension() tells which class came back: 2 is symmetric, -2 is
 * non-symmetric.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KvTestSupport.h"
#include "StockTenseur.h"
#include "geometry/ErrInverseSinguliere.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/Tenseur1HH.h"

namespace {

// A is the matrix [[2, 1], [1, 3]] and is rebuilt for each test. Emptying the chains in TearDown
// keeps the temporaries of one test out of the counts made by the next.
class Tenseur2Sym : public ::testing::Test
{
 protected:
  void TearDown() override { LibereTenseur(); }
  Tenseur2HH A{2., 3., 1.};
};

TEST_F(Tenseur2Sym, SharedSlotDeterminantAndIndexMap)
{
  // Components 12 and 21 share a slot, so a write to either is read through both. The value goes
  // back to 1 before the determinant, 2 * 3 - 1 * 1 = 5.
  A.Coor(2, 1) = 5.;
  EXPECT_EQ(A(1, 2), 5.);
  A.Coor(1, 2) = 1.;
  EXPECT_EQ(A.Det(), 5.);
  EXPECT_EQ(Tenseur2HH::idx_i(3), 1);
  EXPECT_EQ(Tenseur2HH::idx_j(3), 2);
  EXPECT_EQ(Tenseur2HH::cdex().odVect(2, 1), 3);
}

TEST_F(Tenseur2Sym, InverseByCramer)
{
  // With determinant 5 the cofactors give 3/5, 2/5 and -1/5. Inverting swaps the variance, hence a
  // single new temporary in the BB chain and none in the HH one.
  TenseurBB& inv = A.Inverse();
  EXPECT_EQ(inv.Dimension(), 2);
  EXPECT_EQ(LesMaillonsBB::NbMaillon(), 1);
  EXPECT_DOUBLE_EQ(inv(1, 1), 0.6);
  EXPECT_DOUBLE_EQ(inv(2, 2), 0.4);
  EXPECT_DOUBLE_EQ(inv(1, 2), -0.2);
  // A^ik (A^-1)_kj is the identity
  TenseurHB& id = A * inv;
  EXPECT_NEAR(id(1, 1), 1., 1e-15);
  EXPECT_NEAR(id(1, 2), 0., 1e-15);
  EXPECT_NEAR(id(2, 1), 0., 1e-15);
  EXPECT_NEAR(id(2, 2), 1., 1e-15);
}

TEST_F(Tenseur2Sym, ContractionsAndProducts)
{
  // The off-diagonal slot counts twice: 2 * 1 + 3 * 2 + 2 * (1 * 3) = 14.
  EXPECT_EQ(A && Tenseur2BB(1., 2., 3.), 14.);
  // with the mixed identity: symmetric result
  TenseurHH& p = A * Tenseur2BH(1., 1., 0., 0.);
  EXPECT_EQ(p.Dimension(), 2);
  EXPECT_EQ(Stock(p, 3), (std::vector<double>{2., 3., 1.}));
  // a non-symmetric result: a Tenseur_ns2HH, the Tenseur2HH staying registered
  const int avant = LesMaillonsHH::NbMaillon();
  // The operand is [[1, 0], [1, 1]], so component 21 is 1 * 1 + 3 * 1 = 4 while 12 is 2 * 0 + 1 *
  // 1 = 1. The two differ, which rules out symmetric storage.
  TenseurHH& q = A * Tenseur2BH(1., 1., 1., 0.);
  EXPECT_EQ(q.Dimension(), -2);
  EXPECT_EQ(Stock(q, 4), (std::vector<double>{3., 3., 4., 1.}));
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), avant + 2);
  // The symmetric tensor sits one link before the current one and holds only component 21, the 4,
  // in its shared slot.
  EXPECT_EQ(LesMaillonsHH::maille->precedent->tenseur->Dimension(), 2);
  EXPECT_EQ(Stock(*LesMaillonsHH::maille->precedent->tenseur, 3), (std::vector<double>{3., 3., 4.}));
  // with a BB tensor: a mixed HB tensor
  TenseurHB& m = A * Tenseur2BB(1., 1., 0.);
  EXPECT_EQ(Stock(m, 4), (std::vector<double>{2., 3., 1., 1.}));
  // symmetric and non-symmetric BB operands holding the same values agree
  TenseurHB& m1 = A * Tenseur2BB(1., 2., 3.);
  TenseurHB& m2 = A * Tenseur_ns2BB(1., 2., 3., 3.);
  EXPECT_TRUE(m1 == m2);
}

TEST_F(Tenseur2Sym, SymmetricPartOfANonSymmetricOperand)
{
  // The shared slot receives the mean of the two off-diagonal values, (3 + 5) / 2 = 4, however far
  // apart they are.
  Tenseur2HH B(Tenseur_ns2HH(1., 2., 3., 5.));
  EXPECT_EQ(Stock(B, 3), (std::vector<double>{1., 2., 4.}));
  Tenseur2HH C(Tenseur_ns2HH(1., 2., 3., 3. + 1e-8));
  EXPECT_DOUBLE_EQ(C(1, 2), 3. + 5e-9);
  const std::string sortie = kvtest::CaptureCout([&] { A = Tenseur_ns2HH(1., 2., 3., 5.); });
  EXPECT_EQ(sortie, "");  // warnings only above print level 5
  EXPECT_EQ(A(2, 1), 4.);
}

TEST_F(Tenseur2Sym, DifferenceWithANonSymmetricOperandAndSumDelegation)
{
  // Slot 3 is 1 - 2 = -1 and slot 4 is 1 - 0 = 1, so the difference needs four slots.
  TenseurHH& d = A - Tenseur_ns2HH(1., 1., 2., 0.);
  EXPECT_EQ(d.Dimension(), -2);
  EXPECT_EQ(Stock(d, 4), (std::vector<double>{1., 2., -1., 1.}));
  TenseurHH& s = A + Tenseur_ns2HH(0., 0., 0., 0.);  // symmetric within 1e-10: a Tenseur2HH
  EXPECT_EQ(s.Dimension(), 2);
  EXPECT_EQ(Stock(s, 3), (std::vector<double>{2., 3., 1.}));
}

TEST_F(Tenseur2Sym, AssignmentAcrossDimensions)
{
  // With true the components the smaller source lacks are set to zero; with false, as for B below,
  // they keep their old values.
  A.Affectation_trans_dimension(Tenseur1HH(5.), true);
  EXPECT_EQ(Stock(A, 3), (std::vector<double>{5., 0., 0.}));
  Tenseur2HH B(2., 3., 1.);
  B.Affectation_trans_dimension(Tenseur1HH(5.), false);
  EXPECT_EQ(Stock(B, 3), (std::vector<double>{5., 3., 1.}));
  // A larger source fills the whole target, so the flag changes nothing. The 3D slots run 11, 22,
  // 33, 12, 23, 13, hence 1, 2 and 4 are kept.
  for (bool drapeau : {true, false}) {
    B.Affectation_trans_dimension(Tenseur3HH(1., 2., 3., 4., 5., 6.), drapeau);
    EXPECT_EQ(Stock(B, 3), (std::vector<double>{1., 2., 4.}));
  }
  TenseurHH& tmp = B + B;
  (void)tmp;
  // The pending sum is freed by this assignment, so tmp is dangling from here on.
  B.Affectation_trans_dimension(Tenseur2HH(7., 8., 9.), false);
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 0);
}

TEST_F(Tenseur2Sym, LoweringKeepsTheValues)
{
  EXPECT_EQ(Stock(A.Baisse2Indices(), 3), (std::vector<double>{2., 3., 1.}));
  EXPECT_EQ(Stock(A.BaissePremierIndice(), 4), (std::vector<double>{2., 3., 1., 1.}));
  EXPECT_EQ(Stock(A.BaisseDernierIndice(), 4), (std::vector<double>{2., 3., 1., 1.}));
  EXPECT_EQ(Stock(Tenseur2BB(2., 3., 1.).Monte2Indices(), 3), (std::vector<double>{2., 3., 1.}));
}

// GoogleTest refuses TEST and TEST_F under one suite name, so this test without a fixture needs a
// name of its own.
TEST(Tenseur2Sym_, SingularInverseFailsAndTheBBSideWritesItself)
{
  KV_EXPECT_EXCEPTION(Tenseur2HH(1., 1., 1.).Inverse(), ErrInverseSinguliere,
                      "\nErreur : le determinant du tenseur est nul !\nTenseur2HH::Inverse() \n");
  KV_EXPECT_EXCEPTION(Tenseur2BB(1., 1., 1.).Inverse(), ErrInverseSinguliere,
                      "Tenseur2BB::Inverse() \nTenseur2BB 1 1 1 ");
}

TEST(Tenseur2Mixte, ComponentsTransposeAndInverse)
{
  Tenseur2BH A(1., 2., 3., 4.);
  EXPECT_EQ(A.Coor(1, 2), 4.);
  EXPECT_EQ(A.Coor(2, 1), 3.);
  EXPECT_EQ(Tenseur2BH::idx_i(3), 2);
  EXPECT_EQ(Tenseur2BH::idx_j(3), 1);
  TenseurHB& tr = A.Transpose();
  EXPECT_EQ(LesMaillonsHB::NbMaillon(), 1);
  EXPECT_EQ(Stock(tr, 4), (std::vector<double>{1., 2., 4., 3.}));
  // The matrix is [[1, 4], [3, 2]] with determinant 2 - 12 = -10, so slot 3 is -3 / -10 and slot 4
  // is -4 / -10.
  TenseurBH& inv = A.Inverse();
  EXPECT_DOUBLE_EQ(inv.t[0], -0.2);
  EXPECT_DOUBLE_EQ(inv.t[1], -0.1);
  EXPECT_DOUBLE_EQ(inv.t[2], 0.3);
  EXPECT_DOUBLE_EQ(inv.t[3], 0.4);
  TenseurBH& id = A * inv;
  EXPECT_NEAR(id(1, 1), 1., 1e-15);
  EXPECT_NEAR(id(2, 1), 0., 1e-15);
  A.PermuteHautBas();
  EXPECT_EQ(Stock(A, 4), (std::vector<double>{1., 2., 4., 3.}));
  LibereTenseur();
}

TEST(Tenseur2Mixte, Invariants)
{
  struct Cas { Tenseur2BH A; double trace, ii, iii, det; };
  // The expected second and third invariants are the traces of the square and of the cube, with
  // the second held at zero when negative. The last row gives 1 + 4 + 2 * 12 = 29 and 1 + 8 + 3 *
  // 12 * 3 = 117.
  const Cas cas[] = {
      {Tenseur2BH(1., 1., 0., 0.), 2., 2., 2., 1.},
      {Tenseur2BH(0., 0., -1., 1.), 0., 0., 0., 1.},  // quarter turn: A && A = -2, clamped
      {Tenseur2BH(1., 2., 3., 4.), 3., 1. + 4. + 24., 1. + 8. + 3. * 12. * 3., -10.},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.A.Trace(), c.trace);
    EXPECT_EQ(c.A.II(), c.ii);
    EXPECT_EQ(c.A.III(), c.iii);
    EXPECT_EQ(c.A.Det(), c.det);
    // the third invariant is the trace of the cube
    EXPECT_DOUBLE_EQ((c.A * c.A) && c.A, c.iii);
  }
  LibereTenseur();
}

TEST(Tenseur2Mixte, ProductsWithBBOperandsAreNonSymmetric)
{
  Tenseur2BH A(1., 2., 3., 4.);
  TenseurBB& p = A * Tenseur2BB(1., 1., 0.);
  EXPECT_EQ(p.Dimension(), -2);
  EXPECT_EQ(Stock(p, 4), (std::vector<double>{1., 2., 3., 4.}));
  EXPECT_TRUE(p == (A * Tenseur_ns2BB(1., 1., 0., 0.)));
  Tenseur2HB B(1., 2., 3., 4.);
  // One temporary only, whereas the product started from a Tenseur2HH leaves two in the chain.
  TenseurHH& q = B * Tenseur2HH(1., 1., 0.);
  EXPECT_EQ(q.Dimension(), -2);
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 1);
  LibereTenseur();
}

TEST(Tenseur2Mixte, AssignmentAcrossDimensions)
{
  Tenseur2BH A(1., 2., 3., 4.);
  Tenseur2BH un(7.);
  A.Affectation_trans_dimension(Tenseur1BH(9.), false);
  EXPECT_EQ(Stock(A, 4), (std::vector<double>{9., 2., 3., 4.}));
  A.Affectation_trans_dimension(Tenseur1BH(9.), true);
  EXPECT_EQ(Stock(A, 4), (std::vector<double>{9., 0., 0., 0.}));
  // The 3D mixed storage goes row by row, so the upper-left block 1, 2, 4, 5 lands in 2D order as
  // 11 = 1, 22 = 5, 21 = 4, 12 = 2.
  A.Affectation_trans_dimension(Tenseur3BH(1., 2., 3., 4., 5., 6., 7., 8., 9.), true);
  EXPECT_EQ(Stock(A, 4), (std::vector<double>{1., 5., 4., 2.}));
  TenseurBH& tmp = A * 2.;
  (void)tmp;
  A = A * un;  // the product's temporary and every other BH temporary are freed
  EXPECT_EQ(LesMaillonsBH::NbMaillon(), 0);
}

TEST(Tenseur2NonSym, SymmetricResultsBecomeSymmetricTensors)
{
  // A holds only component 12 and B only 21, so each is non-symmetric while their sum is
  // symmetric.
  Tenseur_ns2HH A(0., 0., 0., 1.), B(0., 0., 1., 0.);
  TenseurHH& s = A + B;
  EXPECT_EQ(s.Dimension(), 2);
  EXPECT_EQ(s(1, 2), 1.);
  EXPECT_EQ((A + A).Dimension(), -2);
  EXPECT_EQ((A - A).Dimension(), 2);
  struct Cas { double ecart; int code; };
  // The tolerance on the off-diagonal gap lies between these two values and decides the class of
  // the result.
  for (const Cas& c : {Cas{1e-11, 2}, Cas{1e-9, -2}})
    EXPECT_EQ((Tenseur_ns2HH(1., 1., 1., 1. + c.ecart) + Tenseur_ns2HH(0.)).Dimension(), c.code);
  // An in-place sum cannot change the class of its left operand: A stays non-symmetric although
  // its values are now symmetric.
  A += B;
  EXPECT_EQ(A.Dimension(), -2);
  LibereTenseur();
}

TEST(Tenseur2NonSym, InverseFromSymmetricAndTranspose)
{
  Tenseur_ns2HH A(2., 3., 0., 1.);
  TenseurBB& inv = A.Inverse();
  EXPECT_EQ(inv.Dimension(), -2);
  EXPECT_DOUBLE_EQ(inv(1, 1), 0.5);
  EXPECT_DOUBLE_EQ(inv(2, 2), 1. / 3.);
  EXPECT_DOUBLE_EQ(inv(1, 2), -1. / 6.);
  EXPECT_EQ(inv(2, 1), 0.);
  Tenseur_ns2HH S(Tenseur2HH(1., 2., 3.));
  EXPECT_EQ(Stock(S, 4), (std::vector<double>{1., 2., 3., 3.}));
  EXPECT_EQ(Stock(Tenseur_ns2HH(0., 0., 5., 7.).Transpose(), 4), (std::vector<double>{0., 0., 7., 5.}));
  // The determinant is 1e-17, not zero: a value this small is already refused.
  KV_EXPECT_EXCEPTION(Tenseur_ns2HH(1., 1e-17, 0., 0.).Inverse(), ErrInverseSinguliere, "Tenseur_ns2HH::Inverse() \n");
}

TEST(Tenseur2NonSym, AssignmentAcrossDimensions)
{
  Tenseur_ns2HH A(1., 2., 3., 4.);
  A.Affectation_trans_dimension(Tenseur1HH(9.), false);
  EXPECT_EQ(Stock(A, 4), (std::vector<double>{9., 2., 3., 4.}));
  A.Affectation_trans_dimension(Tenseur3HH(1., 2., 3., 4., 5., 6.), false);
  EXPECT_EQ(Stock(A, 4), (std::vector<double>{1., 2., 4., 4.}));
}

}  // namespace
