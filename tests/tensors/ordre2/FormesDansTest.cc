// Into-result forms (Somme, Difference, Multiplie, Prod_tensoriel) against the operator
// forms, and the recycling of blocks, objects and chain links behind the temporaries.

#include <gtest/gtest.h>

#include <memory>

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

namespace {

int Abs(int n) { return n < 0 ? -n : n; }

// Distinct components, (i,j) and (j,i) different where the storage allows it.
template <class T>
void Remplit(T& A, double graine)
{
  const int n = Abs(A.Dimension());
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) A.Coor(i, j) = graine + 1.37 * i - 0.61 * j * j + 0.013 * i * j * graine;
}

// res must hold exactly what the operator gave: its symmetric part when res stores one
// triangle only.
template <class TR, class TE>
void Compare(const TR& res, const TE& attendu, bool resSymetrique, const char* cas)
{
  const int n = Abs(res.Dimension());
  ASSERT_EQ(Abs(attendu.Dimension()), n) << cas;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const double e = resSymetrique ? (attendu(i, j) + attendu(j, i)) * 0.5 : attendu(i, j);
      EXPECT_EQ(res(i, j), e) << cas << " (" << i << "," << j << ")";
    }
}

struct Codes { int a, b, res; };

TEST(FormesDans, SumsAndDifferencesEqualTheOperators)
{
  const Codes cas[] = {{3, 3, 3}, {3, -3, -3}, {-3, 3, 3}, {-3, -3, -3}, {3, 3, -3},
                       {2, 2, 2}, {2, -2, -2}, {-2, -2, 2}, {1, 1, 1}};
  for (const Codes& c : cas) {
    std::unique_ptr<TenseurHH> A(NevezTenseurHH(c.a)), B(NevezTenseurHH(c.b)), R(NevezTenseurHH(c.res));
    Remplit(*A, 1.);
    Remplit(*B, -2.5);
    const int avant = LesMaillonsHH::NbMaillon();
    A->Somme(*R, *B);
    EXPECT_EQ(LesMaillonsHH::NbMaillon(), avant) << "no temporary";
    Compare(*R, *A + *B, c.res > 0, "HH +");
    A->Difference(*R, *B);
    Compare(*R, *A - *B, c.res > 0, "HH -");

    std::unique_ptr<TenseurBB> a(NevezTenseurBB(c.a)), b(NevezTenseurBB(c.b)), r(NevezTenseurBB(c.res));
    Remplit(*a, 0.5);
    Remplit(*b, 3.);
    a->Somme(*r, *b);
    Compare(*r, *a + *b, c.res > 0, "BB +");
    a->Difference(*r, *b);
    Compare(*r, *a - *b, c.res > 0, "BB -");
  }
  for (int n = 1; n <= 3; ++n) {
    std::unique_ptr<TenseurBH> A(NevezTenseurBH(n)), B(NevezTenseurBH(n)), R(NevezTenseurBH(n));
    Remplit(*A, 1.);
    Remplit(*B, 2.);
    A->Somme(*R, *B);
    Compare(*R, *A + *B, false, "BH +");
    A->Difference(*R, *B);
    Compare(*R, *A - *B, false, "BH -");
    std::unique_ptr<TenseurHB> C(NevezTenseurHB(n)), D(NevezTenseurHB(n)), S(NevezTenseurHB(n));
    Remplit(*C, 1.);
    Remplit(*D, 2.);
    C->Somme(*S, *D);
    Compare(*S, *C + *D, false, "HB +");
  }
  LibereTenseur();
}

TEST(FormesDans, ProductsEqualTheOperators)
{
  for (int n = 1; n <= 3; ++n) {
    for (int signe : {1, -1}) {
      const int code = n == 1 ? 1 : signe * n;
      std::unique_ptr<TenseurHH> A(NevezTenseurHH(code)), Rhh(NevezTenseurHH(-n == -1 ? 1 : -n));
      std::unique_ptr<TenseurBB> B(NevezTenseurBB(code)), Rbb(NevezTenseurBB(-n == -1 ? 1 : -n));
      std::unique_ptr<TenseurBH> M(NevezTenseurBH(n)), Rbh(NevezTenseurBH(n));
      std::unique_ptr<TenseurHB> N(NevezTenseurHB(n)), Rhb(NevezTenseurHB(n));
      Remplit(*A, 1.);
      Remplit(*B, -0.7);
      Remplit(*M, 2.);
      Remplit(*N, 0.3);
      A->Multiplie(*Rhb, *B);
      Compare(*Rhb, *A * *B, false, "HH*BB");
      A->Multiplie(*Rhh, *M);
      Compare(*Rhh, *A * *M, Rhh->Dimension() > 0, "HH*BH");
      B->Multiplie(*Rbh, *A);
      Compare(*Rbh, *B * *A, false, "BB*HH");
      B->Multiplie(*Rbb, *N);
      Compare(*Rbb, *B * *N, Rbb->Dimension() > 0, "BB*HB");
      M->Multiplie(*Rbh, *M);  // res aliasing the operand
      Compare(*Rbh, *M * *M, false, "BH*BH aliased");
      N->Multiplie(*Rhb, *N);
      Compare(*Rhb, *N * *N, false, "HB*HB aliased");
    }
  }
  // a symmetric result into a symmetric tensor
  Tenseur3HH A(1., 2., 3., 0.4, 0.5, 0.6), R;
  Tenseur3BH I(1., 0., 0., 0., 1., 0., 0., 0., 1.);
  A.Multiplie(R, I);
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
  TenseurHH::Prod_tensoriel(s, a, b);
  Compare(s, Tenseur3HH::Prod_tensoriel(a, b), true, "a(x)b into a symmetric tensor");
  Tenseur3BB sb;
  TenseurBB::Prod_tensoriel(sb, c, d);
  Compare(sb, Tenseur3BB::Prod_tensoriel(c, d), true, "c(x)d");
  Tenseur3BH m;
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
    for (std::size_t c = 0; c < RecyclageMemoire::nb_classes; ++c) pris += RecyclageMemoire::nb_pris_au_systeme[c];
    return {listdouble6().size(), listdouble9().size(), ReserveBlocs<Reels6>().size(),
            ReserveBlocs<Reels9>().size(), pris};
  }
};

TEST(Recyclage, AMillionTemporariesTakeNothingOnceWarm)
{
  Tenseur3HH A(1., 2., 3., 0.1, 0.2, 0.3), B(0.5);
  Tenseur3BB C(2.);
  const auto tour = [&] {
    for (int k = 0; k < 100; ++k) {
      A + B;
      A * C;  // an HB temporary of 9 reals
    }
    LibereTenseur();
  };
  tour();  // warms the reserves and free lists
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
    TenseurHH& s = A + A;
    EXPECT_EQ(s(1, 2), 14.);
  }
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
  D = B + C;
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 0);
  EXPECT_EQ(LesMaillonsBB::NbMaillon(), 1);
  EXPECT_EQ(D(2, 3), 3.);
  // a tensor built from a temporary keeps its value after the release
  Tenseur2HH F(1.), G(2.);
  const Tenseur2HH H(F + G);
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
    for (int k : {3, 0, 5, 1, 4, 2}) {
      EXPECT_EQ((*t[k])(1, 1), k + 1.);
      t[k].reset();
    }
  }
  const Comptes apres = Comptes::Lus();
  EXPECT_EQ(apres.p6, avant.p6);
  EXPECT_EQ(apres.p9, avant.p9);
}

}  // namespace
