// Into-result forms (Somme, Difference, Multiplie, Prod_tensoriel) against the operator
// forms, and the recycling of blocks, objects and chain links behind the temporaries.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KvTestSupport.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Reels.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/ObjetRecycle.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace formes_dans {

// Dimension() carries a sign, negative for non-symmetric storage, so loops need its absolute
// value.
int Abs(int n) { return n < 0 ? -n : n; }

// Distinct components, (i,j) and (j,i) different where the storage allows it.
template <class T>
void Remplit(T& A, double graine)
{
  const int n = Abs(A.Dimension());
  // In a symmetric tensor (i,j) and (j,i) share one component and the later write wins: (1,2) ends
  // with the value computed for i = 2, j = 1.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) A.Coor(i, j) = graine + 1.37 * i - 0.61 * j * j + 0.013 * i * j * graine;
}

// res must hold exactly what the operator gave: its symmetric part when res stores one
// triangle only.
template <class TR, class TE>
void Compare(const TR& res, const TE& attendu, bool resSymetrique, const char* cas)
{
  const int n = Abs(res.Dimension());
  // A fatal failure here leaves Compare only; the calling test goes on.
  ASSERT_EQ(Abs(attendu.Dimension()), n) << cas;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      // With 4 at (1,2) and 2 at (2,1) a symmetric result must hold 3. For equal values the mean
      // is exact, so the strict comparison below remains valid.
      const double e = resSymetrique ? (attendu(i, j) + attendu(j, i)) * 0.5 : attendu(i, j);
      EXPECT_EQ(res(i, j), e) << cas << " (" << i << "," << j << ")";
    }
}

// Factory codes of the two operands and the result: the absolute value is the dimension, a
// negative sign asks for non-symmetric storage.
struct Codes { int a, b, res; };

// What each variance needs: its factories, its chain, the seeds of its operands; for HH
// and BB the dual it is multiplied with, the mixed tensor whose product keeps the
// variance, and the mixed result of the product with the dual.
template <class T> struct VarianceDans;
template <> struct VarianceDans<TenseurHH>
{
  using Duale = TenseurBB;
  using Mixte = TenseurBH;  // HH * BH is HH
  using Produit = TenseurHB;  // HH * BB
  static TenseurHH* Nevez(int code) { return NevezTenseurHH(code); }
  static TenseurBB* NevezDuale(int code) { return NevezTenseurBB(code); }
  static TenseurBH* NevezMixte(int n) { return NevezTenseurBH(n); }
  static TenseurHB* NevezProduit(int n) { return NevezTenseurHB(n); }
  static int NbMaillon() { return LesMaillonsHH::NbMaillon(); }
  static constexpr double graine_a = 1., graine_b = -2.5;  // sums and differences
  static constexpr double graine = 1., graine_duale = -0.7, graine_mixte = 2.;  // products
  static constexpr const char* nom = "HH";
};
template <> struct VarianceDans<TenseurBB>
{
  using Duale = TenseurHH;
  using Mixte = TenseurHB;
  using Produit = TenseurBH;
  static TenseurBB* Nevez(int code) { return NevezTenseurBB(code); }
  static TenseurHH* NevezDuale(int code) { return NevezTenseurHH(code); }
  static TenseurHB* NevezMixte(int n) { return NevezTenseurHB(n); }
  static TenseurBH* NevezProduit(int n) { return NevezTenseurBH(n); }
  static int NbMaillon() { return LesMaillonsBB::NbMaillon(); }
  static constexpr double graine_a = 0.5, graine_b = 3.;
  static constexpr double graine = -0.7, graine_duale = 1., graine_mixte = 0.3;
  static constexpr const char* nom = "BB";
};
// Shared by the two mixed variances, which differ by their type and factory. They have no
// symmetric storage, so a plain dimension replaces the signed code.
template <class T, T* (*nevez)(int, double)>
struct VarianceMixteDans
{
  // A call through a function pointer cannot use default arguments, so the initial value is passed
  // explicitly.
  static T* Nevez(int n) { return nevez(n, 0.); }
  static constexpr double graine_a = 1., graine_b = 2.;
};
template <> struct VarianceDans<TenseurBH> : VarianceMixteDans<TenseurBH, NevezTenseurBH>
{
  static constexpr const char* nom = "BH";
};
template <> struct VarianceDans<TenseurHB> : VarianceMixteDans<TenseurHB, NevezTenseurHB>
{
  static constexpr const char* nom = "HB";
};
template <class T>
struct FormesDansPures : ::testing::Test
{
  // The operators leave their temporaries on the chains; freeing them here also covers a test cut
  // short by a fatal failure.
  void TearDown() override { LibereTenseur(); }
};
using VariancesPures = ::testing::Types<TenseurHH, TenseurBB>;
TYPED_TEST_SUITE(FormesDansPures, VariancesPures);

template <class T>
struct FormesDansMixtes : ::testing::Test
{
  void TearDown() override { LibereTenseur(); }
};
using VariancesMixtes = ::testing::Types<TenseurBH, TenseurHB>;
TYPED_TEST_SUITE(FormesDansMixtes, VariancesMixtes);

TYPED_TEST(FormesDansPures, SumsAndDifferencesEqualTheOperators)
{
  using V = VarianceDans<TypeParam>;
  const std::string plus = std::string(V::nom) + " +", moins = std::string(V::nom) + " -";
  // {-3, 3, 3} and {-2, -2, 2} put a non-symmetric sum into a symmetric result, where the
  // averaging of Compare matters.
  const Codes cas[] = {{3, 3, 3}, {3, -3, -3}, {-3, 3, 3}, {-3, -3, -3}, {3, 3, -3},
                       {2, 2, 2}, {2, -2, -2}, {-2, -2, 2}, {1, 1, 1}};
  for (const Codes& c : cas) {
    std::unique_ptr<TypeParam> A(V::Nevez(c.a)), B(V::Nevez(c.b)), R(V::Nevez(c.res));
    Remplit(*A, V::graine_a);
    Remplit(*B, V::graine_b);
    // Read again in each round, because the operator temporaries of earlier rounds are still on
    // the chain and the count is not zero.
    const int avant = V::NbMaillon();
    A->Somme(*R, *B);
    EXPECT_EQ(V::NbMaillon(), avant) << "no temporary";
    Compare(*R, *A + *B, c.res > 0, plus.c_str());
    // R still holds the sum, so the difference must overwrite it and not accumulate.
    A->Difference(*R, *B);
    Compare(*R, *A - *B, c.res > 0, moins.c_str());
  }
}

TYPED_TEST(FormesDansMixtes, SumsAndDifferencesEqualTheOperators)
{
  using V = VarianceDans<TypeParam>;
  const std::string plus = std::string(V::nom) + " +", moins = std::string(V::nom) + " -";
  for (int n = 1; n <= 3; ++n) {
    std::unique_ptr<TypeParam> A(V::Nevez(n)), B(V::Nevez(n)), R(V::Nevez(n));
    Remplit(*A, V::graine_a);
    Remplit(*B, V::graine_b);
    A->Somme(*R, *B);
    Compare(*R, *A + *B, false, plus.c_str());
    A->Difference(*R, *B);
    Compare(*R, *A - *B, false, moins.c_str());
  }
}

TYPED_TEST(FormesDansPures, ProductsEqualTheOperators)
{
  using V = VarianceDans<TypeParam>;
  const std::string nom = V::nom;
  for (int n = 1; n <= 3; ++n) {
    for (int signe : {1, -1}) {
      // Dimension 1 has a single code, so both signs run the same case there.
      const int code = n == 1 ? 1 : signe * n;
      // Even with a symmetric A the product with a mixed tensor is generally not symmetric, so R
      // gets full storage in dimensions 2 and 3.
      std::unique_ptr<TypeParam> A(V::Nevez(code)), R(V::Nevez(-n == -1 ? 1 : -n));
      std::unique_ptr<typename V::Duale> B(V::NevezDuale(code));
      std::unique_ptr<typename V::Mixte> M(V::NevezMixte(n)), RM(V::NevezMixte(n));
      std::unique_ptr<typename V::Produit> P(V::NevezProduit(n));
      Remplit(*A, V::graine);
      Remplit(*B, V::graine_duale);
      Remplit(*M, V::graine_mixte);
      A->Multiplie(*P, *B);
      Compare(*P, *A * *B, false, (nom + "*dual").c_str());
      A->Multiplie(*R, *M);
      Compare(*R, *A * *M, R->Dimension() > 0, (nom + "*mixed").c_str());
      M->Multiplie(*RM, *M);  // res aliasing the operand
      Compare(*RM, *M * *M, false, (nom + " mixed*mixed aliased").c_str());
    }
  }
}

TEST(FormesDans, ASymmetricProductIntoASymmetricTensor)
{
  Tenseur3HH A(1., 2., 3., 0.4, 0.5, 0.6), R;
  Tenseur3BH I(1., 0., 0., 0., 1., 0., 0., 0., 1.);
  A.Multiplie(R, I);
  // The expected value is A itself, so this check does not depend on the product operator.
  Compare(R, A, true, "HH*identity");
  LibereTenseur();
}

TEST(FormesDans, DyadicProductsOfVectors)
{
  const CoordonneeH a(1., -2., 0.5), b(0.25, 3., -1.);
  const CoordonneeB c(2., 1., -3.), d(-1., 0.5, 4.);
  Tenseur3HH s;
  std::unique_ptr<TenseurHH> ns(NevezTenseurHH(-3));
  TenseurHH::Prod_tensoriel(s, a, a);
  Compare(s, Tenseur3HH::Prod_tensoriel(a, a), true, "a(x)a");
  TenseurHH::Prod_tensoriel(*ns, a, b);
  Compare(*ns, Tenseur3HH::Prod_tensoriel(a, b), false, "a(x)b");
  // The two orders meet in one stored component: a1 b2 = 3 and a2 b1 = -0.5 must give 1.25 at
  // (1,2).
  TenseurHH::Prod_tensoriel(s, a, b);
  Compare(s, Tenseur3HH::Prod_tensoriel(a, b), true, "a(x)b into a symmetric tensor");
  Tenseur3BB sb;
  TenseurBB::Prod_tensoriel(sb, c, d);
  Compare(sb, Tenseur3BB::Prod_tensoriel(c, d), true, "c(x)d");
  Tenseur3BH m;
  // The order of the factors sets the variance: covariant first gives BH, contravariant first
  // gives HB.
  TenseurBH::Prod_tensoriel(m, c, a);
  Compare(m, Tenseur3BH::Prod_tensoriel(c, a), false, "c(x)a");
  std::unique_ptr<TenseurHB> mh(NevezTenseurHB(3));
  TenseurHB::Prod_tensoriel(*mh, a, c);
  Compare(*mh, Tenseur3HB::Prod_tensoriel(a, c), false, "a(x)c");
  LibereTenseur();
}

TEST(FormesDans, OperandsOfAnotherDimensionStop)
{
  Tenseur3HH A, R;
  Tenseur2HH B;
  KV_EXPECT_STOP(A.Somme(R, B), "TenseurHH::Somme(res, B)");
  // Both operands have dimension 2 here and the result has 3: the result's dimension is checked as
  // well.
  KV_EXPECT_STOP(B.Difference(R, B), "TenseurHH::Difference(res, B)");
  Tenseur3BH M;
  std::unique_ptr<TenseurBB> b2(NevezTenseurBB(2));
  KV_EXPECT_STOP(M.Multiplie(*b2, *b2), "TenseurBH::Multiplie(res, B)");
  const CoordonneeH v2(1., 2.);
  KV_EXPECT_STOP(TenseurHH::Prod_tensoriel(R, v2, v2), "TenseurHH::Prod_tensoriel(res, a, b)");
}

// ------------------------------------------------------------------ recycling

// Sizes of the pools and their reserves, and the objects taken from the system.
struct Comptes
{
  size_t p6, p9, r6, r9, pris;
  static Comptes Lus()
  {
    size_t pris = 0;
    // Summed over the size classes, so that taking an object of any size from the system shows.
    for (std::size_t c = 0; c < RecyclageMemoire::nb_classes; ++c) pris += RecyclageMemoire::nb_pris_au_systeme[c];
    return {listdouble6().size(), listdouble9().size(), ReserveBlocs<Reels6>().size(),
            ReserveBlocs<Reels9>().size(), pris};
  }
};

TEST(Recyclage, AMillionTemporariesTakeNothingOnceWarm)
{
  Tenseur3HH A(1., 2., 3., 0.1, 0.2, 0.3), B(0.5);
  Tenseur3BB C(2.);
  // One round leaves 200 temporaries on the chains, then frees them together; the 10000 rounds
  // below make two million.
  const auto tour = [&] {
    for (int k = 0; k < 100; ++k) {
      A + B;
      A * C;  // an HB temporary of 9 reals
    }
    LibereTenseur();
  };
  tour();  // warms the reserves and free lists
  // Read after the warming round, whose own takings must not count. A, B and C are alive in both
  // readings, so the pool sizes are compared with each other and not with zero.
  const Comptes avant = Comptes::Lus();
  for (int n = 0; n < 10000; ++n) tour();
  const Comptes apres = Comptes::Lus();
  EXPECT_EQ(apres.p6, avant.p6) << "each pool holds exactly the blocks of the living tensors";
  EXPECT_EQ(apres.p9, avant.p9);
  EXPECT_EQ(apres.r6, avant.r6) << "the reserves do not grow once warm";
  EXPECT_EQ(apres.r9, avant.r9);
  EXPECT_EQ(apres.pris, avant.pris) << "no object or link taken from the system once warm";
  EXPECT_EQ(LesMaillonsHH::NbMaillon() + LesMaillonsHB::NbMaillon(), 0);
}

TEST(Recyclage, ARecycledBlockStartsAtZeroAndTheReleaseSemanticsHold)
{
  {
    Tenseur3HH A(7.);
    // The chain owns the sum, so it outlives A and stays until the release below.
    TenseurHH& s = A + A;
    EXPECT_EQ(s(1, 2), 14.);
  }
  // A has gone with its 7s and this gives back the 14s, so the blocks waiting for reuse held
  // nonzero values.
  LibereTenseur();
  // the blocks just given back are taken again: a new tensor is still zero
  Tenseur3HH Z;
  TenseurHH& z = Z * 1.;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      EXPECT_EQ(Z(i, j), 0.);
      EXPECT_EQ(z(i, j), 0.);
    }
  // an assignment frees the chain of its variance only
  Tenseur3HH B(1.), C(2.), D;
  Tenseur3BB E(1.);
  E + E;
  // The assignment also frees the temporary behind z, which must not be read from here on.
  D = B + C;
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 0);
  EXPECT_EQ(LesMaillonsBB::NbMaillon(), 1);
  EXPECT_EQ(D(2, 3), 3.);
  // a tensor built from a temporary keeps its value after the release
  Tenseur2HH F(1.), G(2.);
  const Tenseur2HH H(F + G);
  // Construction copies the sum but, unlike an assignment, leaves its link on the chain.
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 1);
  LibereTenseur();
  EXPECT_EQ(H(1, 2), 3.);
  EXPECT_EQ(LesMaillonsHH::NbMaillon() + LesMaillonsBB::NbMaillon(), 0);
  LibereTenseur();  // empty chains: nothing to do
}

TEST(Recyclage, ObjectsOfEverySizeComeBackToTheirOwnList)
{
  // tensors of different sizes, created and deleted in a shuffled order, through the
  // class operators new and delete
  const Comptes avant = Comptes::Lus();
  for (int tour = 0; tour < 3; ++tour) {
    std::unique_ptr<TenseurHH> t[6];
    const int codes[6] = {1, 2, 3, -2, -3, 3};
    for (int k = 0; k < 6; ++k) t[k].reset(NevezTenseurHH(codes[k], k + 1.));
    // Each index appears once, in an order unlike that of creation. Deletion goes through the base
    // pointer, yet each object must return to the list of its real size.
    for (int k : {3, 0, 5, 1, 4, 2}) {
      // Read just before the release: a block handed to two living tensors would show the value of
      // the other one.
      EXPECT_EQ((*t[k])(1, 1), k + 1.);
      t[k].reset();
    }
  }
  const Comptes apres = Comptes::Lus();
  // Code 3 stores 6 reals and -3 stores 9; with the tensors deleted, both pools are back to their
  // starting sizes.
  EXPECT_EQ(apres.p6, avant.p6);
  EXPECT_EQ(apres.p9, avant.p9);
}

}  // namespace
