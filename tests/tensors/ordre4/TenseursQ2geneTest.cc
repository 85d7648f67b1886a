/*
 * Checks the general 2D tensors of pure variance, HHHH and BBBB, and how they work with the mixed,
 * the minor-symmetric and the 1D and 3D classes. Tensors are filled from the index functions F1
 * and F2, so an expected component can be recomputed from its indices without reading the
 * operands. Operators hand back references to tensors registered in a chain per variance; an
 * assignment or the fixture's TearDown empties it, and several tests count its entries. The last
 * part covers the choice between constructors taking concrete and abstract operands, partly at
 * compile time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>

#include "KvTestSupport.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre4/NevezTenseurQ.h"
#include "geometry/Reels.h"
#include "tensors/ordre4/Tenseur1HHBB.h"
#include "tensors/ordre4/Tenseur1HHHH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre4/Tenseur2BBBB.h"
#include "tensors/ordre4/Tenseur2BBHH.h"
#include "tensors/ordre4/Tenseur2HHBB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/Tenseur2HHHH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/TenseurQ2geneBBBB.h"
#include "tensors/ordre4/TenseurQ2geneBBHH.h"
#include "tensors/ordre4/TenseurQ2geneHHBB.h"
#include "tensors/ordre4/TenseurQ2geneHHHH.h"
#include "tensors/ordre4/TenseurQ3geneBBBB.h"
#include "tensors/ordre4/TenseurQ3geneBBHH.h"
#include "tensors/ordre4/TenseurQ3geneHHBB.h"
#include "tensors/ordre4/TenseurQ3geneHHHH.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"

namespace {

// Base fixture that gives back the second- and fourth-order temporaries after each test, so the
// tests that check absolute chain lengths do not depend on the order of execution.
struct PropreGene : ::testing::Test
{
  void TearDown() override
  {
    LibereTenseur();
    LibereTenseurQ();
  }
};
using Q2gene = PropreGene;

// Position of a component in the array t, last index fastest: (1,1,1,2) is at 1, (1,1,2,1) at 2
// and (2,2,2,2) at 15.
int Pos(int i, int j, int k, int l) { return 8 * (i - 1) + 4 * (j - 1) + 2 * (k - 1) + (l - 1); }

// Multiples of 0.25 without minor symmetry: F1(1,2,1,1) = 1.75 and F1(2,1,1,1) = 2.25.
double F1(int i, int j, int k, int l) { return 1.5 * i - j + 0.25 * k * l + (i == l ? 2. : 0.); }
// The argument is the number written with the four indices, F2(1,2,1,1) being sin(1211), so no two
// components are related. The values are not exact, hence the tolerances wherever they are summed.
double F2(int i, int j, int k, int l) { return std::sin(1000. * i + 100. * j + 10. * k + l); }

// Fills a tensor of any of the four variances from one index function, which lets the tests give
// operands of different classes the same components. It returns by value, so the result is an
// independent object and not a chain entry.
template <class T = TenseurQ2geneHHHH>
T Rempli(double (*f)(int, int, int, int))
{
  T A;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) A.Change(i, j, k, l, f(i, j, k, l));
  return A;
}

TEST_F(Q2gene, DyadicProducts)
{
  // from the identity: the pattern of each kind
  struct Cas { int cas; std::function<bool(int, int, int, int)> un; };
  // Applied to the identity, the three kinds differ in where the ones fall: (1,1,2,2) is 1 for
  // kind 1 only, (1,2,1,2) for kind 2 only and (1,2,2,1) for kind 3 only.
  const Cas cas[] = {
    {1, [](int i, int j, int k, int l) { return i == j && k == l; }},
    {2, [](int i, int j, int k, int l) { return i == k && j == l; }},
    {3, [](int i, int j, int k, int l) { return i == l && j == k; }},
  };
  for (const Cas& c : cas) {
    // The HHHH line passes concrete 2D operands and the BBBB line passes them through their
    // abstract class, so both forms of the constructor are exercised.
    const TenseurQ2geneHHHH A(c.cas, IdHH2(), IdHH2());
    const TenseurQ2geneBBBB B(c.cas, static_cast<const TenseurBB&>(IdBB2()), static_cast<const TenseurBB&>(IdBB2()));
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
        for (int k = 1; k <= 2; ++k)
          for (int l = 1; l <= 2; ++l) {
            EXPECT_EQ(A(i, j, k, l), c.un(i, j, k, l) ? 1. : 0.) << c.cas << i << j << k << l;
            EXPECT_EQ(B(i, j, k, l), c.un(i, j, k, l) ? 1. : 0.);
          }
  }
  // non-symmetric operands: every component from the formula, constructor and statics alike
  const Tenseur_ns2HH a(1., 2., 3., 5.), b(-2., 7., 0.5, 4.);
  // Listed in the order of the kinds, so that st[cas - 1] goes with constructor argument cas. The
  // pointers refer to registered results and are valid until the chain is emptied.
  const TenseurHHHH* st[3] = {&TenseurQ2geneHHHH::Prod_tensoriel(a, b), &TenseurQ2geneHHHH::Prod_tensoriel_barre(a, b),
                              &TenseurQ2geneHHHH::Prod_tensoriel_under_barre(a, b)};
  for (int cas = 1; cas <= 3; ++cas) {
    const TenseurQ2geneHHHH A(cas, a, b);
    EXPECT_EQ(A == *st[cas - 1], 1);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
        for (int k = 1; k <= 2; ++k)
          for (int l = 1; l <= 2; ++l) {
            const double x = cas == 1 ? a(i, j) * b(k, l) : (cas == 2 ? a(i, k) * b(j, l) : a(i, l) * b(j, k));
            EXPECT_EQ(A(i, j, k, l), x);
          }
  }
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments.
  // The cast leads to the abstract constructor, whereas the kind 0 case below reaches the concrete
  // one, as its expected text shows.
  KV_EXPECT_STOP((TenseurQ2geneHHHH{4, static_cast<const TenseurHH&>(a), b}),
                 "TenseurQ2geneHHHH::TenseurQ2geneHHHH(int cas, const TenseurHH & aHH, const TenseurHH & bHH)");
  KV_EXPECT_STOP((TenseurQ2geneHHHH{0, IdHH2(), IdHH2()}), "const Tenseur2HH & a2HH, const Tenseur2HH & b2HH)");
  // Here the kind is valid and the 3D operand is the reason for the stop; the next checks do the
  // same for the second operand and for a static product.
  KV_EXPECT_STOP((TenseurQ2geneHHHH{1, IdHH3(), b}),
                 "produit tensoriel a partir d'un premier tenseur non symétriques \nTenseurQ2geneHHHH::TenseurQ2geneHHHH(int cas");
  KV_EXPECT_STOP((TenseurQ2geneBBBB{1, static_cast<const TenseurBB&>(IdBB2()), IdBB3()}),
                 "produit tensoriel a partir d un second tenseur non symétriques \nTenseurQ2geneBBBB::TenseurQ2geneBBBB(int cas");
  KV_EXPECT_STOP((void)TenseurQ2geneBBBB::Prod_tensoriel_under_barre(IdBB3(), IdBB2()),
                 "\n produit tensoriel a partir d'un premier tenseur non symétriques \nTenseurQ2geneBBBB::Prod_tensoriel_under_barre(const TenseurBB & aBB, const TenseurBB & bBB)");
}

TEST_F(Q2gene, ContractionsWithSecondOrderTensors)
{
  const TenseurQ2geneHHHH A(Rempli(F2));
  const Tenseur_ns2BB b(1., -2., 0.5, 3.);
  // Copies both results into local symmetric tensors, so they no longer depend on the chain.
  const Tenseur2HH r(A && b), g(A.Prod_gauche(b));
  // A symmetric result is fully described by the pairs with j <= i.
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j) {
      double s = 0., sg = 0.;
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) {
          // The contraction pairs k with k and l with l; b is not symmetric, so crossing them
          // would change the sum.
          s += A(i, j, k, l) * b(k, l);
          sg += b(k, l) * A(k, l, i, j);
        }
      EXPECT_NEAR(r(i, j), s, 1e-14);
      EXPECT_NEAR(g(i, j), sg, 1e-14);
    }
  // only the sum for (2,1) fills the off-diagonal: A^1211 alone gives zero against I
  TenseurQ2geneHHHH U;
  // If the two off-diagonal sums were averaged, this component would give 0.5 instead of 0.
  U.Change(1, 2, 1, 1, 1.);
  const Tenseur2HH z(U && IdBB2());
  EXPECT_EQ(z.MaxiComposante(), 0.);
  // With every component at 2, contracting with the identity adds the terms k = l = 1 and k = l =
  // 2, giving 2 + 2 = 4 for any free pair, off-diagonal included.
  const TenseurQ2geneBBBB B(2.);
  const Tenseur2BB rb(B && IdHH2()), gb(B.Prod_gauche(IdHH2()));
  EXPECT_EQ(rb(2, 1), 4.);
  EXPECT_EQ(gb(1, 1), 4.);
  KV_EXPECT_STOP((void)(A && IdBB3()), "TenseurQ2geneHHHH::operator && ( const TenseurBB & aBB)");
  KV_EXPECT_STOP((void)B.Prod_gauche(IdHH3()), "TenseurQ2geneBBBB::Prod_gauche( const TenseurHH & F)");
}

TEST_F(Q2gene, DoubleContractionsPairCrosswise)
{
  const TenseurQ2geneHHHH A(Rempli(F1));
  const TenseurQ2geneBBHH F(Rempli<TenseurQ2geneBBHH>(F2));
  const TenseurQ2geneHHBB H(Rempli<TenseurQ2geneHHBB>(F2));
  // The mixed factor changes nothing in the variance: HHHH with BBHH on the right, or with HHBB on
  // the left, stays HHHH.
  const TenseurHHHH& R = A && F;
  const TenseurHHHH& P = A.Prod_gauche(H);
  const TenseurQ2geneBBBB B(Rempli<TenseurQ2geneBBBB>(F1));
  const TenseurBBBB& RB = B && H;
  const TenseurBBBB& PB = B.Prod_gauche(F);
  // the partners of the other pure variance give mixed general tensors
  const TenseurQ2geneBBBB B2(Rempli<TenseurQ2geneBBBB>(F2));
  const TenseurQ2geneHHHH A2(Rempli(F2));
  const TenseurHHBB& RM = A && B2;
  const TenseurBBHH& PM = A.Prod_gauche(B2);
  const TenseurBBHH& RN = B && A2;
  const TenseurHHBB& PN = B.Prod_gauche(A2);
  // RM and PN are the two HHBB results, PM and RN the two BBHH ones. The operands F and H are
  // local objects and do not count.
  EXPECT_EQ(LesMaillonsHHBB::NbMaillon(), 2);
  EXPECT_EQ(LesMaillonsBBHH::NbMaillon(), 2);
  EXPECT_NE(dynamic_cast<const TenseurQ2geneHHBB*>(&RM), nullptr);
  EXPECT_NE(dynamic_cast<const TenseurQ2geneBBHH*>(&PM), nullptr);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) {
          double r = 0., p = 0.;
          for (int m = 1; m <= 2; ++m)
            for (int n = 1; n <= 2; ++n) {
              // r has F1 on the left, as in the && products; p has F2 on the left, as in the
              // Prod_gauche products. In both, the third index of the left factor meets the second
              // of the right one. One pair of sums serves eight results because the operands share
              // their components across variances.
              r += F1(i, j, m, n) * F2(n, m, k, l);
              p += F2(i, j, m, n) * F1(n, m, k, l);
            }
          EXPECT_NEAR(R(i, j, k, l), r, 1e-14);
          EXPECT_NEAR(P(i, j, k, l), p, 1e-14);
          EXPECT_NEAR(RB(i, j, k, l), r, 1e-14);
          EXPECT_NEAR(PB(i, j, k, l), p, 1e-14);
          EXPECT_NEAR(RM(i, j, k, l), r, 1e-14);
          EXPECT_NEAR(PM(i, j, k, l), p, 1e-14);
          EXPECT_NEAR(RN(i, j, k, l), r, 1e-14);
          EXPECT_NEAR(PN(i, j, k, l), p, 1e-14);
        }
  EXPECT_EQ(R.Dimension(), 20);
  // The operand is 2D but of the minor-symmetric class. The test is on the code, 20 for the
  // general tensors, and not on the number of dimensions.
  KV_EXPECT_STOP((void)(A && Tenseur2BBHH()), "TenseurQ2geneHHHH::operator && ( const TenseurBBHH & F)");
  // the minor-symmetric mixed classes read such a tensor at its pairs (2,1), with a warning
  // for each stored entry that breaks a minor symmetry
  const std::string sortie = kvtest::CaptureCout([&] {
    // The conversion keeps the value at the pair (2,1), so N(1,2,1,2) reads F2(2,1,2,1) and not
    // F2(1,2,1,2).
    const Tenseur2BBHH N(F);
    EXPECT_EQ(N(1, 2, 1, 2), F2(2, 1, 2, 1));
    EXPECT_EQ(N(1, 1, 2, 2), F2(1, 1, 2, 2));
  });
  size_t n = 0;
  // Restarts one character after the last match, so that each warning is counted once.
  for (size_t p = sortie.find("WARNING"); p != std::string::npos; p = sortie.find("WARNING", p + 1)) ++n;
  // The minor-symmetric class stores 3 x 3 = 9 entries, for the pairs 11, 22 and 21 on each side.
  // The four made of 11 and 22 alone have no partner to differ from; the other five contain the
  // pair 21 and each gives one warning.
  EXPECT_EQ(n, 5u);
  EXPECT_NE(sortie.find("Tenseur2BBHH::Tenseur2BBHH(const TenseurBBHH & B)"), std::string::npos);
  KV_EXPECT_STOP((void)A.Prod_gauche(Tenseur2HHBB()), "TenseurQ2geneHHHH::Prod_gauche( const TenseurHHBB & F)");
  KV_EXPECT_STOP((void)(A && Tenseur2BBBB()), "TenseurQ2geneHHHH::operator && ( const TenseurBBBB & F)");
  KV_EXPECT_STOP((void)B.Prod_gauche(Tenseur2HHHH()), "TenseurQ2geneBBBB::Prod_gauche( const TenseurHHHH & F)");
}

TEST_F(Q2gene, SymmetrisationTranspositionAndSums)
{
  TenseurQ2geneHHHH A;
  // A single 4 at (1,1,1,2) is shared with (1,1,2,1), 2 for each. Swapping the first pair has no
  // effect, since both its indices are 1.
  A.Change(1, 1, 1, 2, 4.);
  const TenseurHHHH& S = A.Symetrise1et2_3et4();
  for (int p = 0; p < 16; ++p) EXPECT_EQ(S.t[p], (p == Pos(1, 1, 1, 2) || p == Pos(1, 1, 2, 1)) ? 2. : 0.);
  const TenseurQ2geneHHHH G(Rempli(F2));
  const TenseurHHHH& SG = G.Symetrise1et2_3et4();
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) {
          // The two sides may add the same terms in a different order, so equality is asked up to
          // a few units in the last place.
          EXPECT_DOUBLE_EQ(SG(i, j, k, l), SG(j, i, k, l));
          EXPECT_DOUBLE_EQ(SG(i, j, k, l), SG(i, j, l, k));
        }
  TenseurQ2geneHHHH T;
  T.Change(1, 1, 2, 2, 1.);
  const TenseurHHHH& R = T.Transpose1et2avec3et4();
  EXPECT_EQ(R(2, 2, 1, 1), 1.);
  EXPECT_EQ(R(1, 1, 2, 2), 0.);
  // Transposing twice only moves values, so the comparison with G can be exact.
  EXPECT_EQ(G.Transpose1et2avec3et4().Transpose1et2avec3et4() == G, 1);
  // a symmetrised general tensor carried into the minor-symmetric class
  Tenseur2HHHH M;
  // The transfer reads SG while it is still registered; this has to come before the next
  // assignment, which empties the chain.
  M.TransfertDunTenseurGeneral(SG);
  EXPECT_EQ(M(1, 2, 1, 2), SG(1, 2, 1, 2));
  EXPECT_EQ(M(2, 1, 2, 2), SG(2, 1, 2, 2));
  // sums and chains
  TenseurQ2geneHHHH C;
  // A * 2. and the sum are both registered, then the assignment releases the whole HHHH chain.
  // References taken from it earlier in the test must not be read from here on.
  C = G + A * 2.;
  EXPECT_EQ(C(1, 1, 1, 2), G(1, 1, 1, 2) + 8.);
  EXPECT_EQ(LesMaillonsHHHH::NbMaillon(), 0);
  // Subtracting G leaves 2A, adding -A leaves A: 8 - 4 = 4 at (1,1,1,2) and 0 elsewhere, which the
  // largest component confirms.
  C -= G;
  C += -A;
  EXPECT_EQ(C(1, 1, 1, 2), 4.);
  EXPECT_EQ(C.MaxiComposante(), 4.);
  // The cast selects the constructor taking the abstract base instead of the copy constructor; the
  // next check shows that it refuses another 2D class.
  EXPECT_EQ(TenseurQ2geneHHHH(static_cast<const TenseurHHHH&>(C)) == C, 1);
  KV_EXPECT_STOP(TenseurQ2geneHHHH{Tenseur2HHHH()}, "\n erreur de dimension, elle devrait etre = 20 \n TenseurQ2geneHHHH::TenseurQ2geneHHHH ( TenseurHHHH &) ");
  KV_EXPECT_STOP(C += Tenseur2HHHH(), "TenseurQ2geneHHHH::operator += ( etc..");
  // The allocation function does not handle a tensor of this code and stops.
  KV_EXPECT_STOP((void)NevezTenseurHHHH(C), " erreur d'allocation de nouveau tenseurHHHH \n");
}

TEST_F(Q2gene, AssignmentAcrossDimensionsAndConversions)
{
  const Tenseur1HHHH un(3.);
  for (bool plusZero : {false, true}) {
    TenseurQ2geneHHHH A(5.);
    A.Affectation_trans_dimension(un, plusZero);
    EXPECT_EQ(A(1, 1, 1, 1), 3.);
    // Starts at 1 because position 0 is the component (1,1,1,1) just taken from the source.
    for (int p = 1; p < 16; ++p) EXPECT_EQ(A.t[p], plusZero ? 0. : 5.);
  }
  Tenseur3HHHH A3;
  // The 3D class is minor-symmetric, so this value is also read at (1,2,2,1). The 9 at (3,1,1,1)
  // has no place in a 2D tensor and is left out.
  A3.Change(2, 1, 1, 2, 6.);
  A3.Change(3, 1, 1, 1, 9.);
  TenseurQ2geneHHHH A(5.);
  A.Affectation_trans_dimension(A3, true);
  EXPECT_EQ(A(1, 2, 2, 1), 6.);
  EXPECT_EQ(A(2, 2, 2, 2), 0.);
  // A source of the class's own code is refused here and goes through the ordinary assignment. The
  // mixed general classes differ, as they accept code 20 in this method.
  KV_EXPECT_STOP(A.Affectation_trans_dimension(TenseurQ2geneHHHH(), false),
                 " *** erreur, la dimension: 20n'est pas prise en compte \n TenseurQ2geneHHHH::Affectation_trans_dimension(");
  // the general 2D tensor as a source of the other classes
  TenseurQ2geneHHHH G;
  // Two different values at the pairs (2,1) and (1,2) show which of them each conversion reads.
  G.Change(2, 1, 1, 1, 1.);
  G.Change(1, 2, 1, 1, 2.);
  const std::string sortie = kvtest::CaptureCout([&] {
    // The constructor keeps the 1 stored at (2,1,1,1) and reports that (1,2,1,1) differs from it.
    const Tenseur2HHHH M(G);
    EXPECT_EQ(M(1, 2, 1, 1), 1.);
  });
  EXPECT_NE(sortie.find("WARNING ** erreur constructeur, tenseur non symetrique, Tenseur2HHHH::Tenseur2HHHH(const TenseurHHHH & B)"),
            std::string::npos);
  // The first and the last occurrence coincide, so there is exactly one warning.
  EXPECT_EQ(sortie.find("WARNING"), sortie.rfind("WARNING"));
  TenseurQ2geneHHHH petit;
  // The gap of 1e-17 between (2,1,1,1) and (1,2,1,1) is below the tolerance of the symmetry test,
  // so nothing is printed.
  petit.Change(2, 1, 1, 1, 1e-17);
  EXPECT_EQ(kvtest::CaptureCout([&] { const Tenseur2HHHH M(petit); }), "");
  Tenseur2HHHH T(7.);
  G.Change(1, 2, 1, 2, 8.);
  // Unlike the constructor above, the transfer reads the pair (1,2): it yields 2 for (1,2,1,1)
  // where the constructor yielded 1, and 8 for (1,2,1,2) although (2,1,2,1) holds 0. For a tensor
  // without minor symmetry the two routes are not interchangeable.
  T.TransfertDunTenseurGeneral(G);
  EXPECT_EQ(T(1, 2, 1, 2), 8.);
  EXPECT_EQ(T(1, 2, 1, 1), 2.);
  Tenseur1HHHH U(4.);
  G.Change(1, 1, 1, 1, 0.5);
  // The 1D target takes the single component (1,1,1,1).
  U.TransfertDunTenseurGeneral(G);
  EXPECT_EQ(U(1, 1, 1, 1), 0.5);
  // For the 1D and 2D minor-symmetric classes, code 20 is accepted by TransfertDunTenseurGeneral
  // and refused by Affectation_trans_dimension.
  KV_EXPECT_STOP(U.Affectation_trans_dimension(G, true), "20n'est pas prise en compte \n Tenseur1HHHH::Affectation_trans_dimension(");
  KV_EXPECT_STOP(T.Affectation_trans_dimension(G, true), "20n'est pas prise en compte \n Tenseur2HHHH::Affectation_trans_dimension(");
  // the 3D conversion refuses a source that has no index 3
  KV_EXPECT_STOP(Tenseur3HHHH{G}, "Tenseur3HHHH::Tenseur3HHHH(const TenseurHHHH & B)");
}

TEST_F(Q2gene, IndicesDivisionEqualityAndText)
{
  TenseurQ2geneHHHH A(Rempli(F2));
  TenseurQ2geneBBBB B(1.);
  struct Cas { std::function<void()> f; const char* texte; };
  // One index above the range, one below it and one in a middle position, spread over writing,
  // adding and reading.
  const Cas cas[] = {
    {[&] { A.Change(3, 1, 1, 1, 1.); }, "TenseurQ2geneHHHH::Change(int i, int j, int k, int l, .. ) "},
    {[&] { A.ChangePlus(1, 1, 1, 0, 1.); }, "TenseurQ2geneHHHH::ChangePlus(int i, int j, int k, int l, .. ) "},
    {[&] { (void)B(1, 2, 3, 1); }, "TenseurQ2geneBBBB::operator() (int i, int j, int k, int l) "},
  };
  for (const Cas& c : cas) KV_EXPECT_STOP(c.f(), c.texte);
  // Counted once A and B exist, so that the difference below comes from the divisions alone.
  const size_t n16 = listdouble16().size();
  EXPECT_EQ((B / 1e-16)(2, 2, 2, 2), 1e16);
  KV_EXPECT_STOP((void)(A / 1e-17), "\n erreur le diviseur est trop petit = 1e-17\n TenseurQ2geneHHHH::operator / ( const double & b) ");
  KV_EXPECT_STOP(B /= -1e-17, "\n TenseurQ2geneBBBB::operator /= ( const double & b) ");
  // B / 1e-16 accounts for one block and the refused A / 1e-17 for the other: its result was
  // registered before the divisor was tested. The /= works in place and adds nothing.
  EXPECT_EQ(listdouble16().size(), n16 + 2);  // the quotients stay registered until released
  LibereTenseurQ();
  EXPECT_EQ(listdouble16().size(), n16);
  // exact equality: -0 equals +0, a NaN equals nothing
  TenseurQ2geneHHHH Z(0.), Y(0.);
  Y.Change(2, 2, 1, 2, -0.);
  EXPECT_EQ(Z == Y, 1);
  Y.Change(2, 2, 1, 2, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(Y == Y, 0);
  // text round trip at 17 digits; another header stops
  std::ostringstream s;
  // Two tensors follow each other in one stream, so a read must consume exactly its header and its
  // 16 values for the second one to be found.
  s << A << B;
  std::istringstream e(s.str());
  TenseurQ2geneHHHH A2;
  TenseurQ2geneBBBB B2;
  e >> A2 >> B2;
  EXPECT_EQ(A2 == A, 1);
  EXPECT_EQ(B2 == B, 1);
  std::istringstream mauvais("TenseurQ2geneBBBB 1 2 3");
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { A2.Lecture(mauvais); });
  EXPECT_TRUE(r.arrete);
  // The stop came at the header, before a component was replaced.
  EXPECT_EQ(A2 == A, 1);
}

// A product's result read through its operator(), whether it is of the expected class and
// whether it was registered in the chain of that class.
struct Resultat
{
  // Keeps a reference to the registered tensor and not a copy, so it must not be called after the
  // chain has been emptied.
  std::function<double(int, int, int, int)> lit;
  bool classe;
  bool chaine;
};

// Runs one product and records what it returned. The callable must return a reference: returning
// by value would hide the registered object and, with an abstract class, would not compile. The
// reader captures that object and not a local of this function, so it remains usable after the
// return.
template <class Classe, class Maillons, class Produit>
Resultat Evalue(Produit produit)
{
  // Has to be read before the product runs; the comparison then asks for exactly one new entry,
  // whatever earlier cases left in the chain.
  const int avant = Maillons::NbMaillon();
  const auto& r = produit();
  return {[&r](int i, int j, int k, int l) { return r(i, j, k, l); }, dynamic_cast<const Classe*>(&r) != nullptr,
          Maillons::NbMaillon() == avant + 1};
}

TEST_F(Q2gene, FourthOrderProductsOfTheFamily)
{
  // left factors filled by F1, partners by F2
  const TenseurQ2geneHHHH A(Rempli(F1)), A2(Rempli(F2));
  const TenseurQ2geneBBBB B(Rempli<TenseurQ2geneBBBB>(F1)), B2(Rempli<TenseurQ2geneBBBB>(F2));
  const TenseurQ2geneBBHH M(Rempli<TenseurQ2geneBBHH>(F2));
  const TenseurQ2geneHHBB N(Rempli<TenseurQ2geneHHBB>(F2));
  struct Cas { const char* nom; bool gauche; std::function<Resultat()> calcule; };
  // The two template arguments of Evalue give the class and the chain expected for the result.
  // They always agree in variance: a result registered in another chain fails the case even when
  // its components are right.
  const Cas cas[] = {
    {"HHHH && BBBB", false,
     [&] { return Evalue<TenseurQ2geneHHBB, LesMaillonsHHBB>([&]() -> const TenseurHHBB& { return A && B2; }); }},
    {"HHHH && BBHH", false,
     [&] { return Evalue<TenseurQ2geneHHHH, LesMaillonsHHHH>([&]() -> const TenseurHHHH& { return A && M; }); }},
    {"HHHH Prod_gauche BBBB", true,
     [&] { return Evalue<TenseurQ2geneBBHH, LesMaillonsBBHH>([&]() -> const TenseurBBHH& { return A.Prod_gauche(B2); }); }},
    {"HHHH Prod_gauche HHBB", true,
     [&] { return Evalue<TenseurQ2geneHHHH, LesMaillonsHHHH>([&]() -> const TenseurHHHH& { return A.Prod_gauche(N); }); }},
    {"BBBB && HHHH", false,
     [&] { return Evalue<TenseurQ2geneBBHH, LesMaillonsBBHH>([&]() -> const TenseurBBHH& { return B && A2; }); }},
    {"BBBB && HHBB", false,
     [&] { return Evalue<TenseurQ2geneBBBB, LesMaillonsBBBB>([&]() -> const TenseurBBBB& { return B && N; }); }},
    {"BBBB Prod_gauche HHHH", true,
     [&] { return Evalue<TenseurQ2geneHHBB, LesMaillonsHHBB>([&]() -> const TenseurHHBB& { return B.Prod_gauche(A2); }); }},
    {"BBBB Prod_gauche BBHH", true,
     [&] { return Evalue<TenseurQ2geneBBBB, LesMaillonsBBBB>([&]() -> const TenseurBBBB& { return B.Prod_gauche(M); }); }},
  };
  for (const Cas& c : cas) {
    const Resultat r = c.calcule();
    EXPECT_TRUE(r.classe) << c.nom;
    EXPECT_TRUE(r.chaine) << c.nom;
    // crosswise pairing: the third index of the left factor meets the second of the right one
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
        for (int k = 1; k <= 2; ++k)
          for (int l = 1; l <= 2; ++l) {
            double s = 0.;
            // gauche tells which factor stands on the left: with Prod_gauche it is the partner,
            // filled by F2, otherwise the tensor filled by F1.
            for (int m = 1; m <= 2; ++m)
              for (int n = 1; n <= 2; ++n) s += c.gauche ? F2(i, j, m, n) * F1(n, m, k, l) : F1(i, j, m, n) * F2(n, m, k, l);
            EXPECT_DOUBLE_EQ(r.lit(i, j, k, l), s) << c.nom << " " << i << j << k << l;
          }
  }
}

TEST_F(Q2gene, FourthOrderOperandOfAnotherCodeStops)
{
  const TenseurQ2geneHHHH A(1.);
  const TenseurQ2geneBBBB B(1.);
  const TenseurQ2geneBBHH M(1.);
  const TenseurQ2geneHHBB N(1.);
  // the 3D general tensors (code 30) have 81 components in another layout
  const TenseurQ3geneHHHH G3HHHH;
  const TenseurQ3geneBBBB G3BBBB;
  const TenseurQ3geneBBHH G3BBHH;
  const TenseurQ3geneHHBB G3HHBB;
  struct Cas { std::function<void()> f; const char* texte; };
  // The operands vary in dimension and family, from 1D and 2D minor-symmetric to 3D general, and
  // have in common a code other than 20. The operator must stop on that code before using the
  // operand's components, whose number and order differ.
  const Cas cas[] = {
    {[&] { (void)(A && G3BBBB); }, "TenseurQ2geneHHHH::operator && ( const TenseurBBBB & F)"},
    {[&] { (void)(A && Tenseur3BBHH()); }, "TenseurQ2geneHHHH::operator && ( const TenseurBBHH & F)"},
    {[&] { (void)A.Prod_gauche(G3BBBB); }, "TenseurQ2geneHHHH::Prod_gauche( const TenseurBBBB & F)"},
    {[&] { (void)A.Prod_gauche(Tenseur1HHBB()); }, "TenseurQ2geneHHHH::Prod_gauche( const TenseurHHBB & F)"},
    {[&] { (void)(B && G3HHHH); }, "TenseurQ2geneBBBB::operator && ( const TenseurHHHH & F)"},
    {[&] { (void)(B && Tenseur2HHBB()); }, "TenseurQ2geneBBBB::operator && ( const TenseurHHBB & F)"},
    {[&] { (void)B.Prod_gauche(G3HHHH); }, "TenseurQ2geneBBBB::Prod_gauche( const TenseurHHHH & F)"},
    {[&] { (void)B.Prod_gauche(G3BBHH); }, "TenseurQ2geneBBBB::Prod_gauche( const TenseurBBHH & F)"},
    {[&] { (void)(M && G3BBBB); }, "TenseurQ2geneBBHH::operator && ( const TenseurBBBB & F)"},
    {[&] { (void)M.Prod_gauche(G3HHHH); }, "TenseurQ2geneBBHH::Prod_gauche( const TenseurHHHH & F)"},
    {[&] { (void)(N && G3HHBB); }, "TenseurQ2geneHHBB::operator && ( const TenseurHHBB & F)"},
    {[&] { (void)N.Prod_gauche(G3BBBB); }, "TenseurQ2geneHHBB::Prod_gauche( const TenseurBBBB & F)"},
  };
  for (const Cas& c : cas) KV_EXPECT_STOP(c.f(), c.texte);
}

// A concrete 2D operand next to an abstract one selects one constructor without ambiguity.
template <class Q, class... Args>
constexpr bool Constructible = std::is_constructible<Q, Args...>::value;
// Ambiguity between the concrete and the abstract constructor makes is_constructible false, so
// adding or removing an overload that brings it back breaks the compilation here. Both orders of
// the operands are listed because each can be ambiguous without the other.
static_assert(Constructible<TenseurQ2geneHHHH, int, const Tenseur2HH&, const TenseurHH&>, "");
static_assert(Constructible<TenseurQ2geneHHHH, int, const TenseurHH&, const Tenseur2HH&>, "");
static_assert(Constructible<TenseurQ2geneBBBB, int, const Tenseur2BB&, const TenseurBB&>, "");
static_assert(Constructible<TenseurQ2geneBBBB, int, const TenseurBB&, const Tenseur2BB&>, "");
// The mixed classes have no kind argument, so here the two operands alone decide the overload.
static_assert(Constructible<TenseurQ2geneBBHH, const Tenseur2BB&, const TenseurHH&>, "");
static_assert(Constructible<TenseurQ2geneBBHH, const TenseurBB&, const Tenseur2HH&>, "");
static_assert(Constructible<TenseurQ2geneHHBB, const Tenseur2HH&, const TenseurBB&>, "");
static_assert(Constructible<TenseurQ2geneHHBB, const TenseurHH&, const Tenseur2BB&>, "");

TEST_F(Q2gene, ProductConstructorsMixingConcreteAndAbstractOperands)
{
  // a symmetric 2D operand next to a non-symmetric one seen through its abstract class
  const Tenseur2HH sh(1., 3., 2.);
  const Tenseur_ns2HH nsh(-2., 7., 0.5, 4.);
  // The abstract reference hides the concrete type from overload resolution, which is what makes
  // the calls below mixed.
  const TenseurHH& nh = nsh;
  const Tenseur2BB sb(-1., 0.5, 6.);
  const Tenseur_ns2BB nsb(3., -4., 1.5, 2.);
  const TenseurBB& nb = nsb;
  // Expected component for each kind. For (1,2,2,1), kind 1 gives a(1,2) b(2,1), kind 2 gives
  // a(1,2) b(2,1) as well, and kind 3 gives a(1,1) b(2,2); kinds 1 and 2 separate at (1,1,2,2),
  // with a(1,1) b(2,2) against a(1,2) b(1,2).
  const auto produit = [](int cas, auto& a, auto& b, int i, int j, int k, int l) {
    return cas == 1 ? a(i, j) * b(k, l) : (cas == 2 ? a(i, k) * b(j, l) : a(i, l) * b(j, k));
  };
  for (int cas = 1; cas <= 3; ++cas) {
    // Each kind is built with the symmetric operand first, then second: the product does not
    // commute, so A1 and A2 have separate expected values.
    const TenseurQ2geneHHHH A1(cas, sh, nh), A2(cas, nh, sh);
    const TenseurQ2geneBBBB B1(cas, sb, nb), B2(cas, nb, sb);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
        for (int k = 1; k <= 2; ++k)
          for (int l = 1; l <= 2; ++l) {
            EXPECT_EQ(A1(i, j, k, l), produit(cas, sh, nh, i, j, k, l)) << cas << i << j << k << l;
            EXPECT_EQ(A2(i, j, k, l), produit(cas, nh, sh, i, j, k, l)) << cas << i << j << k << l;
            EXPECT_EQ(B1(i, j, k, l), produit(cas, sb, nb, i, j, k, l)) << cas << i << j << k << l;
            EXPECT_EQ(B2(i, j, k, l), produit(cas, nb, sb, i, j, k, l)) << cas << i << j << k << l;
          }
  }
  // For the mixed classes the variance fixes the order of the operands, so what alternates is
  // which of the two is the concrete symmetric one.
  const TenseurQ2geneBBHH M1(sb, nh), M2(nb, sh);
  const TenseurQ2geneHHBB N1(sh, nb), N2(nh, sb);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) {
          EXPECT_EQ(M1(i, j, k, l), sb(i, j) * nh(k, l));
          EXPECT_EQ(M2(i, j, k, l), nb(i, j) * sh(k, l));
          EXPECT_EQ(N1(i, j, k, l), sh(i, j) * nb(k, l));
          EXPECT_EQ(N2(i, j, k, l), nh(i, j) * sb(k, l));
        }
  // such calls take the abstract form, whose dimension test stops a 3D operand
  KV_EXPECT_STOP((TenseurQ2geneHHHH{1, sh, IdHH3()}),
                 "produit tensoriel a partir d'un second tenseur non symétriques \nTenseurQ2geneHHHH::TenseurQ2geneHHHH(int cas, const TenseurHH & aHH");
  KV_EXPECT_STOP((TenseurQ2geneBBHH{IdBB3(), sh}),
                 "produit tensoriel a partir d'un premier tenseur non symétriques \nTenseurQ2geneBBHH::TenseurQ2geneBBHH(bool normal, const");
}

}  // namespace
