/*
 * Runs one set of tests twice, for the BBHH and the HHBB class, and compares each result with a
 * value worked out from the indices. Info supplies, for the class under test, its partner types,
 * the texts expected when a call stops, and counters of the chains. Products, sums and transposes
 * return references to tensors registered in such a chain, so the tests compare chain lengths
 * before and after a call, and TearDown empties the chains. Inputs come from Quadruples together
 * with Remplit or small formulas; refused operands go through KV_EXPECT_STOP.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "FauxTenseurQ.h"
#include "KvTestSupport.h"
#include "Quadruples.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre4/Tenseur3BBBB.h"
#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHBB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"
#include "tensors/ordre4/TenseurQ2geneBBBB.h"
#include "tensors/ordre4/TenseurQ2geneBBHH.h"
#include "tensors/ordre4/TenseurQ2geneHHBB.h"
#include "tensors/ordre4/TenseurQ2geneHHHH.h"
#include "tensors/ordre4/TenseurQ3geneBBHH.h"
#include "tensors/ordre4/TenseurQ3geneHHBB.h"

namespace {

// Maps four indices in 1..2 to a position in 0..15, the last index running fastest: (2,1,1,2)
// gives 8 + 0 + 0 + 1 = 9. There is no range check, so (1,1,3,1) gives 4, the position of
// (1,2,1,1).
int Pos16(const Quadruple& q) { return 8 * (q[0] - 1) + 4 * (q[1] - 1) + 2 * (q[2] - 1) + (q[3] - 1); }

// Declared without a body, so adding a class to ClassesQ2Mixtes without its own specialisation
// fails to compile.
template <class T> struct Info;

// Per class: the partners of the first pair (P1) and of the second pair (P2), the class of
// the transpose, the classes met by the fourth-order contractions, and the texts.
template <> struct Info<TenseurQ2geneBBHH>
{
  using Base = TenseurBBHH; using Trans = TenseurQ2geneHHBB; using Faux = kvtest::FauxBBHH;
  using A1 = TenseurBB; using A2 = TenseurHH;
  using P1 = Tenseur2BB; using P1ns = Tenseur_ns2BB; using P1_3 = Tenseur3BB;
  using P2 = Tenseur2HH; using P2ns = Tenseur_ns2HH; using P2_3 = Tenseur3HH;
  using Mineur3 = Tenseur3BBHH; using Gene3 = TenseurQ3geneBBHH;
  using QP1 = TenseurQ2geneBBBB; using QP1_3 = Tenseur3BBBB;  // operand and result of && with P1P1
  using QP2 = TenseurQ2geneHHHH; using QP2_3 = Tenseur3HHHH;  // operand and result of Prod_gauche with P2P2
  // Some expected texts take Nom() + 13 to skip the 13 characters of "TenseurQ2gene" and keep
  // "BBHH". A name with a prefix of another length would break those texts.
  static const char* Nom() { return "TenseurQ2geneBBHH"; }
  static const char* Autre() { return "TenseurQ2geneHHBB"; }
  // The first operand has no "const" here because the tests that splice this text in write it just
  // before.
  static const char* Paires() { return "TenseurBB & aBB, const TenseurHH & bHH"; }
  static const char* TexteEt() { return "TenseurQ2geneBBHH::operator && ( const TenseurBB & aBB)"; }
  static const char* TextePG() { return "TenseurQ2geneBBHH::Prod_gauche( const TenseurHH & F)"; }
  static const char* TexteEtQP1() { return "TenseurQ2geneBBHH::operator && ( const TenseurBBBB & F)"; }
  static const char* TextePGQP2() { return "TenseurQ2geneBBHH::Prod_gauche( const TenseurHHHH & F)"; }
  // The four counters read chains shared by the whole program, so most tests compare a difference
  // and not an absolute length.
  static int Chaine() { return LesMaillonsBBHH::NbMaillon(); }
  static int ChaineTrans() { return LesMaillonsHHBB::NbMaillon(); }
  static int ChaineP1() { return LesMaillonsBB::NbMaillon(); }
  static int ChaineP2() { return LesMaillonsHH::NbMaillon(); }
};
// Mirror of the specialisation above with B and H exchanged. The two must offer the same member
// names, since the test bodies reach them through I:: for either class.
template <> struct Info<TenseurQ2geneHHBB>
{
  using Base = TenseurHHBB; using Trans = TenseurQ2geneBBHH; using Faux = kvtest::FauxHHBB;
  using A1 = TenseurHH; using A2 = TenseurBB;
  using P1 = Tenseur2HH; using P1ns = Tenseur_ns2HH; using P1_3 = Tenseur3HH;
  using P2 = Tenseur2BB; using P2ns = Tenseur_ns2BB; using P2_3 = Tenseur3BB;
  using Mineur3 = Tenseur3HHBB; using Gene3 = TenseurQ3geneHHBB;
  using QP1 = TenseurQ2geneHHHH; using QP1_3 = Tenseur3HHHH;
  using QP2 = TenseurQ2geneBBBB; using QP2_3 = Tenseur3BBBB;
  static const char* Nom() { return "TenseurQ2geneHHBB"; }
  static const char* Autre() { return "TenseurQ2geneBBHH"; }
  static const char* Paires() { return "TenseurHH & aHH, const TenseurBB & bBB"; }
  static const char* TexteEt() { return "TenseurQ2geneHHBB::operator && ( const TenseurHH & aHH)"; }
  static const char* TextePG() { return "TenseurQ2geneHHBB::Prod_gauche( const TenseurBB & F)"; }
  static const char* TexteEtQP1() { return "TenseurQ2geneHHBB::operator && ( const TenseurHHHH & F)"; }
  static const char* TextePGQP2() { return "TenseurQ2geneHHBB::Prod_gauche( const TenseurBBBB & F)"; }
  static int Chaine() { return LesMaillonsHHBB::NbMaillon(); }
  static int ChaineTrans() { return LesMaillonsBBHH::NbMaillon(); }
  static int ChaineP1() { return LesMaillonsHH::NbMaillon(); }
  static int ChaineP2() { return LesMaillonsBB::NbMaillon(); }
};

template <class T>
struct Q2Mixte : ::testing::Test
{
  // References returned by the operators die here. Without this step the registered tensors would
  // carry over into the next test and upset those that expect an absolute chain length.
  void TearDown() override
  {
    LibereTenseur();
    LibereTenseurQ();
  }
  // Distinct values of both signs, without any symmetry.
  template <class Q>
  static void Remplit(Q& A, double decalage)
  {
    // With decalage = 1, position 0 holds 1, position 1 holds -1.75 and position 15 holds -12.25.
    // The offsets used in the tests are multiples of 0.25, so sums and products of these values
    // are exact in double, which is what allows EXPECT_EQ instead of a tolerance.
    for (const Quadruple& q : Quadruples(2))
      A.Change(q[0], q[1], q[2], q[3], (Pos16(q) % 2 ? -1. : 1.) * (decalage + 0.75 * Pos16(q)));
  }
};

using ClassesQ2Mixtes = ::testing::Types<TenseurQ2geneBBHH, TenseurQ2geneHHBB>;
TYPED_TEST_SUITE(Q2Mixte, ClassesQ2Mixtes);

// Writing its own position into each component makes the printed text show the order of the
// output: it must read 0 to 15, which fixes the last index as the fastest.
TYPED_TEST(Q2Mixte, StorageOrderAndTextRoundTrip)
{
  using I = Info<TypeParam>;
  TypeParam A;
  EXPECT_EQ(A.Dimension(), 20);
  for (const Quadruple& q : Quadruples(2)) A.Change(q[0], q[1], q[2], q[3], Pos16(q));
  std::ostringstream s;
  s << A;
  std::string attendu = std::string(I::Nom()) + " ";
  for (int p = 0; p < 16; ++p) attendu += std::to_string(p) + " ";
  EXPECT_EQ(s.str(), attendu);

  // Values that lose something when printed with too few digits. At 16 digits the largest double
  // would be written 1.797693134862316e308, beyond the range of the type, and 1/3 would not come
  // back to the same bits.
  TypeParam B(-1.), C;
  B.Change(1, 2, 2, 1, 1. / 3.);
  B.Change(2, 1, 1, 2, -2.5e-300);
  B.Change(2, 2, 2, 2, 1.7976931348623157e308);
  std::stringstream texte;
  B.Ecriture(texte);
  texte >> C;
  EXPECT_EQ(C == B, 1);

  std::istringstream autre(std::string(I::Autre()) + " 1 2 3");
  // The text carries the name of the other variance, so the read must stop at the header. The
  // output is also checked to contain no "Tenseur", so the message quotes neither class name.
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { C.Lecture(autre); });
  EXPECT_TRUE(r.arrete);
  EXPECT_EQ(r.sortie.find("Tenseur"), std::string::npos) << r.sortie;
}

TYPED_TEST(Q2Mixte, TensorProductsOfTwoSecondOrderTensors)
{
  using I = Info<TypeParam>;
  typename I::P1ns ans;
  typename I::P1 as;
  typename I::P2ns bns;
  typename I::P2 bs;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) {
      // ans(1,2) = 4.5 against ans(2,1) = 2.5, so a product that swaps the indices of the first
      // operand gives a visible difference.
      ans.Coor(i, j) = 1.5 * i - 0.5 * j + (i == 1 && j == 2 ? 4. : 0.);
      bns.Coor(i, j) = -2. * i + 3.25 * j;
      // The symmetric tensors are filled from the pairs (1,1), (2,1) and (2,2); the pair (1,2) is
      // the same component as (2,1).
      if (j <= i) {
        as.Coor(i, j) = i + 0.5 * j;
        bs.Coor(i, j) = 3. - i * j;
      }
    }
  // Taken before the three constructions below. The later check for chaine + 1 therefore also
  // shows that directly constructed tensors are not registered and that Prod_tensoriel registers
  // its result.
  const int chaine = I::Chaine();
  // Mixed concrete and abstract arguments would make the two constructors ambiguous.
  const TypeParam A(static_cast<const typename I::A1&>(ans), static_cast<const typename I::A2&>(bs));
  const TypeParam B(static_cast<const typename I::A1&>(as), static_cast<const typename I::A2&>(bns));
  const TypeParam C(as, bs);
  const typename I::Base& D = TypeParam::Prod_tensoriel(ans, bns);
  EXPECT_EQ(I::Chaine(), chaine + 1);
  for (const Quadruple& q : Quadruples(2)) {
    const int i = q[0], j = q[1], k = q[2], l = q[3];
    // Each component is a single multiplication, so the expected value is rounded in the same way
    // and exact equality holds even for inexact products.
    EXPECT_EQ(A(i, j, k, l), ans(i, j) * bs(k, l));
    EXPECT_EQ(B(i, j, k, l), as(i, j) * bns(k, l));
    EXPECT_EQ(C(i, j, k, l), as(i, j) * bs(k, l));
    EXPECT_EQ(D(i, j, k, l), ans(i, j) * bns(k, l));
  }

  const typename I::P1_3 a3;
  const typename I::P2_3 b3;
  const std::string signature = std::string(I::Nom()) + "::" + I::Nom() + "(bool normal, const " + I::Paires() + ");";
  // Number of 16-component storage blocks in use. A refused constructor must leave it unchanged,
  // whichever operand is the one refused.
  const size_t blocs = listdouble16().size();
  KV_EXPECT_STOP(TypeParam X(a3, static_cast<const typename I::A2&>(bs)), "produit tensoriel a partir d'un premier tenseur non symétriques \n" + signature);
  KV_EXPECT_STOP(TypeParam X(static_cast<const typename I::A1&>(as), b3), "produit tensoriel a partir d'un second tenseur non symétriques \n" + signature);
  EXPECT_EQ(listdouble16().size(), blocs);
  const std::string produit = std::string(I::Nom()) + "::Prod_tensoriel(const " + I::Paires() + ")";
  KV_EXPECT_STOP(TypeParam::Prod_tensoriel(a3, bs),
                 "\n produit tensoriel a partir d'un premier tenseur non symétriques \n" + produit);
  KV_EXPECT_STOP(TypeParam::Prod_tensoriel(as, b3),
                 "\n produit tensoriel a partir d'un second tenseur non symétriques \n" + produit);
  // One entry comes from D and two from the refused Prod_tensoriel calls, hence 3. Moving the
  // registration after the dimension test would change this count.
  EXPECT_EQ(I::Chaine(), chaine + 3);  // registered before the test
}

TYPED_TEST(Q2Mixte, CopiesAndTheirCodes)
{
  using I = Info<TypeParam>;
  TypeParam A;
  this->Remplit(A, 1.);
  // Two different constructors: the cast selects the one taking the abstract base, which tests the
  // dimension code, while C uses the copy constructor. Comparing the t pointers afterwards shows
  // that the components are duplicated and not shared.
  const TypeParam B(static_cast<const typename I::Base&>(A)), C(A);
  EXPECT_EQ(B == A, 1);
  EXPECT_EQ(C == A, 1);
  EXPECT_NE(C.t, A.t);
  const typename I::Mineur3 M;
  // For BBHH the text ends in "TenseurQ2geneBBHH::TenseurQ2geneBBHH ( TenseurBBHH &) ", the last
  // name being rebuilt from the suffix of Nom().
  KV_EXPECT_STOP(TypeParam X(M), std::string("\n erreur de dimension, elle devrait etre = 20 \n ") + I::Nom() +
                                     "::" + I::Nom() + " ( Tenseur" + (I::Nom() + 13) + " &) ");
}

// An index outside 1..2 would read or write outside the 16 components: it stops the run.
TYPED_TEST(Q2Mixte, IndexOutsideTheRangeStops)
{
  using I = Info<TypeParam>;
  TypeParam A(1.);
  const std::string nom = I::Nom();
  // Each position is wrong at least once. Testing the computed offset alone would not do:
  // (1,1,3,1) gives offset 4, inside 0..15, so every index has to be tested by itself.
  for (const Quadruple& q : std::vector<Quadruple>{{3, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 3, 1}, {2, 2, 2, 3}, {1, 1, 1, -1}}) {
    KV_EXPECT_STOP(A.Change(q[0], q[1], q[2], q[3], 5.), nom + "::Change(int i, int j, int k, int l, const double& val)");
    KV_EXPECT_STOP(A.ChangePlus(q[0], q[1], q[2], q[3], 5.),
                   nom + "::ChangePlus(int i, int j, int k, int l, const double& val)");
    KV_EXPECT_STOP(A(q[0], q[1], q[2], q[3]), "\nErreur : composante inexistante !");
  }
  // The refused Change and ChangePlus calls left the components at 1: the index test comes before
  // the write.
  EXPECT_EQ(A == TypeParam(1.), 1);
}

TYPED_TEST(Q2Mixte, ContractionsWithSecondOrderTensors)
{
  using I = Info<TypeParam>;
  TypeParam A;
  this->Remplit(A, 0.5);
  typename I::P1ns bn;
  typename I::P1 bs;
  typename I::P2ns cn;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) {
      // bn(1,2) = 0 and bn(2,1) = 1.75, so swapping k and l in the contraction changes the sum.
      // These values are multiples of 0.25 too, which keeps the sums exact.
      bn.Coor(i, j) = 0.5 * i - 1.25 * j + i * j;
      cn.Coor(i, j) = 2. * i + 0.75 * j - (i == 2 && j == 1 ? 5. : 0.);
      if (j <= i) bs.Coor(i, j) = 1. + i - 2.5 * j;
    }
  auto verifie = [&](const auto& b) {
    const int chaine = I::ChaineP1();
    const auto& r = A && b;
    EXPECT_NE(dynamic_cast<const typename I::P1*>(&r), nullptr);
    EXPECT_EQ(I::ChaineP1(), chaine + 1);
    // The result is a symmetric tensor, so three pairs describe it; the off-diagonal one is
    // computed from A(2,1,k,l).
    for (const std::array<int, 2>& ij : {std::array<int, 2>{1, 1}, {2, 2}, {2, 1}}) {
      double s = 0.;
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) s += A(ij[0], ij[1], k, l) * b(k, l);
      EXPECT_EQ(r(ij[0], ij[1]), s);
    }
    EXPECT_EQ(r(1, 2), r(2, 1));  // the components A(1,2,k,l) do not enter
  };
  verifie(bn);
  verifie(bs);
  const int chaine = I::ChaineP2();
  const auto& g = A.Prod_gauche(cn);
  EXPECT_NE(dynamic_cast<const typename I::P2*>(&g), nullptr);
  EXPECT_EQ(I::ChaineP2(), chaine + 1);
  // Here the free pair is the last one of A, and the off-diagonal component comes from A(k,l,2,1).
  for (const std::array<int, 2>& ij : {std::array<int, 2>{1, 1}, {2, 2}, {2, 1}}) {
    double s = 0.;
    for (int k = 1; k <= 2; ++k)
      for (int l = 1; l <= 2; ++l) s += cn(k, l) * A(k, l, ij[0], ij[1]);
    EXPECT_EQ(g(ij[0], ij[1]), s);
  }
  EXPECT_EQ(g(1, 2), g(2, 1));
  const typename I::P1_3 b3;
  const typename I::P2_3 c3;
  KV_EXPECT_STOP(A && b3, I::TexteEt());
  KV_EXPECT_STOP(A.Prod_gauche(c3), I::TextePG());
}

// Recomputes a double contraction by its definition. The pairing depends on the side: A && F sums
// a(i,j,m,n) f(m,n,k,l), index to index, while Prod_gauche puts F on the left and sums f(i,j,m,n)
// a(n,m,k,l), crosswise. Changing either pairing in the classes must be matched here.
template <class R, class A, class F>
void VerifieContraction(const R& res, const A& a, const F& f, bool gauche)
{
  for (const Quadruple& q : Quadruples(2)) {
    double s = 0.;
    for (int m = 1; m <= 2; ++m)
      for (int n = 1; n <= 2; ++n)
        s += gauche ? f(q[0], q[1], m, n) * a(n, m, q[2], q[3]) : a(q[0], q[1], m, n) * f(m, n, q[2], q[3]);
    EXPECT_EQ(res(q[0], q[1], q[2], q[3]), s) << q[0] << q[1] << q[2] << q[3];
  }
}

TYPED_TEST(Q2Mixte, ContractionsWithFourthOrderTensors)
{
  using I = Info<TypeParam>;
  TypeParam A, F;
  this->Remplit(A, 0.5);
  this->Remplit(F, -1.25);
  typename I::QP1 G;
  typename I::QP2 H;
  this->Remplit(G, 2.);
  this->Remplit(H, 0.25);

  // An operand of the same variance gives back the same class, while G and H, of pure variance,
  // give a tensor of their own class. The dynamic casts check this, as the static type is just the
  // abstract base.
  const typename I::Base& AF = A && F;
  EXPECT_NE(dynamic_cast<const TypeParam*>(&AF), nullptr);
  VerifieContraction(AF, A, F, false);
  const auto& AG = A && G;
  EXPECT_NE(dynamic_cast<const typename I::QP1*>(&AG), nullptr);
  VerifieContraction(AG, A, G, false);
  const typename I::Base& FA = A.Prod_gauche(F);
  EXPECT_NE(dynamic_cast<const TypeParam*>(&FA), nullptr);
  VerifieContraction(FA, A, F, true);
  const auto& HA = A.Prod_gauche(H);
  EXPECT_NE(dynamic_cast<const typename I::QP2*>(&HA), nullptr);
  VerifieContraction(HA, A, H, true);

  // A = delta_ij delta_kl: F.A sums F over the diagonal pairs; a single A(1,2,1,1) picks F(.,.,2,1).
  TypeParam Id;
  for (const Quadruple& q : Quadruples(2)) Id.Change(q[0], q[1], q[2], q[3], q[0] == q[1] && q[2] == q[3] ? 1. : 0.);
  TypeParam Un;
  Un.Change(1, 2, 1, 1, 1.);
  const typename I::Base& R1 = Id.Prod_gauche(F);
  const typename I::Base& R2 = Un.Prod_gauche(F);
  for (const Quadruple& q : Quadruples(2)) {
    const int i = q[0], j = q[1], k = q[2], l = q[3];
    // For k = l the factor Id(n,m,k,l) is 1 when m = n, leaving F(i,j,1,1) + F(i,j,2,2). Un is
    // nonzero at n = 1, m = 2 only, which selects F(i,j,2,1) and shows the crosswise pairing by
    // itself.
    EXPECT_EQ(R1(i, j, k, l), k == l ? F(i, j, 1, 1) + F(i, j, 2, 2) : 0.);
    EXPECT_EQ(R2(i, j, k, l), k == 1 && l == 1 ? F(i, j, 2, 1) : 0.);
  }

  const typename I::Mineur3 M;
  const typename I::QP1_3 M1;
  const typename I::QP2_3 M2;
  const std::string nom = I::Nom();
  KV_EXPECT_STOP(A && M, nom + "::operator && ( const Tenseur" + (nom.c_str() + 13) + " & F)");
  KV_EXPECT_STOP(A.Prod_gauche(M), nom + "::Prod_gauche( const Tenseur" + (nom.c_str() + 13) + " & F)");
  KV_EXPECT_STOP(A && M1, I::TexteEtQP1());
  KV_EXPECT_STOP(A.Prod_gauche(M2), I::TextePGQP2());
}

TYPED_TEST(Q2Mixte, TransposeGivesTheOtherVariance)
{
  using I = Info<TypeParam>;
  TypeParam A;
  this->Remplit(A, 3.);
  // The transpose has the other variance, so it is registered in the other class's chain, not in
  // that of A.
  const int chaine = I::ChaineTrans();
  const auto& T = A.Transpose1et2avec3et4();
  // An ASSERT and not an EXPECT: with a result of the wrong class the rest of the test has no
  // meaning.
  ASSERT_NE(dynamic_cast<const typename I::Trans*>(&T), nullptr);
  EXPECT_EQ(I::ChaineTrans(), chaine + 1);
  for (const Quadruple& q : Quadruples(2)) EXPECT_EQ(T(q[2], q[3], q[0], q[1]), A(q[0], q[1], q[2], q[3]));
  const auto& retour = T.Transpose1et2avec3et4();
  ASSERT_NE(dynamic_cast<const TypeParam*>(&retour), nullptr);
  EXPECT_EQ(retour == A, 1);
}

TYPED_TEST(Q2Mixte, AssignmentAcrossDimensionsAndFamilies)
{
  using I = Info<TypeParam>;
  // Sources of one dimension provide just (1,1,1,1). The other 15 components become 0 when
  // plusZero is true and otherwise keep the -1 they had.
  for (int code : {10, 11, 106})
    for (bool plusZero : {false, true}) {
      const typename I::Faux B(code, 1);
      TypeParam A(-1.);
      A.Affectation_trans_dimension(B, plusZero);
      for (const Quadruple& q : Quadruples(2))
        EXPECT_EQ(A(q[0], q[1], q[2], q[3]),
                  (q == Quadruple{1, 1, 1, 1}) ? kvtest::ValeurFaux(1, 1, 1, 1) : (plusZero ? 0. : -1.));
    }
  // These sources cover all 16 components, so nothing of the initial -1 remains and plusZero makes
  // no difference.
  for (int code : {20, 22, 206, 30, 33, 306})
    for (bool plusZero : {false, true}) {
      const typename I::Faux B(code, code == 20 || code == 22 || code == 206 ? 2 : 3);
      TypeParam A(-1.);
      A.Affectation_trans_dimension(B, plusZero);
      for (const Quadruple& q : Quadruples(2))
        EXPECT_EQ(A(q[0], q[1], q[2], q[3]), kvtest::ValeurFaux(q[0], q[1], q[2], q[3])) << code;
    }
  // A real 3D source gives its corner block.
  typename I::Gene3 G;
  // The source has 81 components, of which the 16 with indices in 1..2 are read. The copy has to
  // go through the indices, since a position in one layout is not the same position in the other.
  for (const Quadruple& q : Quadruples(3)) G.Change(q[0], q[1], q[2], q[3], kvtest::ValeurFaux(q[0], q[1], q[2], q[3]));
  TypeParam A;
  A.Affectation_trans_dimension(G, false);
  for (const Quadruple& q : Quadruples(2))
    EXPECT_EQ(A(q[0], q[1], q[2], q[3]), kvtest::ValeurFaux(q[0], q[1], q[2], q[3]));
  for (int code : {40, 0}) {
    const typename I::Faux B(code, 2);
    KV_EXPECT_STOP(A.Affectation_trans_dimension(B, false), std::string(" *** erreur, la dimension: ") +
                   std::to_string(code) + "n'est pas prise en compte \n " + I::Nom() + "::Affectation_trans_dimension(");
  }
}

TYPED_TEST(Q2Mixte, ArithmeticAndTheChainOfTheVariance)
{
  using I = Info<TypeParam>;
  // Empties the chains first, because this test checks absolute lengths.
  LibereTenseurQ();
  const size_t blocs = listdouble16().size();
  TypeParam A, B(0.5), C;
  this->Remplit(A, 1.);
  const typename I::Base& somme = A + B;
  const typename I::Base& diff = A - B;
  const typename I::Base& moins = -A;
  const typename I::Base& fois = A * 2.;
  const typename I::Base& par = A / 4.;
  // One entry for each of the five operator results above.
  EXPECT_EQ(I::Chaine(), 5);
  for (const Quadruple& q : Quadruples(2)) {
    const double a = A(q[0], q[1], q[2], q[3]);
    EXPECT_EQ(somme(q[0], q[1], q[2], q[3]), a + 0.5);
    EXPECT_EQ(diff(q[0], q[1], q[2], q[3]), a - 0.5);
    EXPECT_EQ(moins(q[0], q[1], q[2], q[3]), -a);
    EXPECT_EQ(fois(q[0], q[1], q[2], q[3]), 2. * a);
    EXPECT_EQ(par(q[0], q[1], q[2], q[3]), a / 4.);
  }
  EXPECT_EQ(A.MaxiComposante(), 1. + 0.75 * 15);  // the negative A(2,2,2,2)
  // From here the five references above must not be used. Their blocks are released too, leaving
  // the three of A, B and C.
  LibereTenseurQ();
  EXPECT_EQ(I::Chaine(), 0);
  EXPECT_EQ(listdouble16().size(), blocs + 3);
  // The sum is registered as a temporary, then the assignment empties the chain once it has its
  // values. A reference to an earlier result of this variance would not outlive such a statement.
  C = A + B;
  EXPECT_EQ(I::Chaine(), 0);
  // C goes from A + 0.5 to A - 1 and back to A, exactly, as the values are multiples of 0.25. The
  // compound operators also leave the chain empty.
  C -= B * 3.;
  C += B * 2.;
  EXPECT_EQ(I::Chaine(), 0);
  EXPECT_EQ(C == A, 1);
  C *= 2.;
  C /= 2.;
  EXPECT_EQ(C == A, 1);
  TypeParam D;
  D = C;
  EXPECT_EQ(D == C, 1);
  EXPECT_NE(D.t, C.t);
  // Equality compares component by component, so one NaN makes the tensor differ even from itself.
  D.Change(2, 1, 2, 1, std::nan(""));
  EXPECT_EQ(D == D, 0);

  const typename I::Mineur3 M;
  const std::string nom = I::Nom();
  // The ordinary operators, assignment included, do not convert between dimensions; that is the
  // role of Affectation_trans_dimension.
  KV_EXPECT_STOP(A + M, nom + "::operator + ( etc..");
  KV_EXPECT_STOP(A - M, nom + "::operator - ( etc..");
  KV_EXPECT_STOP(A += M, nom + "::operator += ( etc..");
  KV_EXPECT_STOP(A -= M, nom + "::operator -= ( etc..");
  KV_EXPECT_STOP(A = M, nom + "::operator = ( etc..");
  KV_EXPECT_STOP(A == M, nom + "::operator == ( etc..");
}

TYPED_TEST(Q2Mixte, DivisionBySmallNumbers)
{
  using I = Info<TypeParam>;
  TypeParam A(3e-16);
  const std::string nom = I::Nom();
  // The limit lies between 1e-17, refused, and 1e-16, accepted further down, and it applies to the
  // magnitude, since -1e-17 is refused as well. The message of the first operator is checked in
  // two parts.
  for (double s : {1e-17, -1e-17, 0.}) {
    KV_EXPECT_STOP(A / s, "\n erreur le diviseur est trop petit = ");
    KV_EXPECT_STOP(A / s, "\n " + nom + "::operator / ( const double & b) ");
    KV_EXPECT_STOP(A /= s, "\n " + nom + "::operator /= ( const double & b) ");
  }
  // Also shows that the refused /= calls did not alter A, which still holds 3e-16.
  EXPECT_EQ((A / 1e-16)(2, 1, 1, 2), 3e-16 / 1e-16);
  A /= -1e-16;
  EXPECT_EQ(A(1, 2, 2, 1), 3e-16 / -1e-16);
}

}  // namespace
