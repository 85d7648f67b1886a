// Into-result forms of the fourth-order tensors (Contracte, Prod_tensoriel) against the
// operator forms, and the recycling of their temporaries.

#include <gtest/gtest.h>

#include <memory>

#include "KvTestSupport.h"
#include "geometry/Reels.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/NevezTenseurQ.h"
#include "tensors/ordre4/Tenseur3BBBB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/TenseurQ3geneBBBB.h"
#include "tensors/ordre4/TenseurQ3geneHHHH.h"

namespace {

// Checks the contraction and tensor-product forms that write into a caller's tensor against the
// forms that return their result. Remplit and Remplit2 give the operands reproducible components,
// and Compare2 then demands exact equality of each component. The operators register temporaries,
// so the tests release them with LibereTenseur and LibereTenseurQ; expected values needed after a
// release are copied first. A last test repeats the operators in rounds and checks that the memory
// pools keep their size.
int Abs(int n) { return n < 0 ? -n : n; }

// Distinct values on every quadruple; the class keeps what its storage can hold.
template <class TQ>
void Remplit(TQ& A)
{
  // Codes from 30 up give 3 here, 206 included; the next line brings 206 back to 2 and keeps 306
  // at 3.
  const int n = Abs(A.Dimension()) >= 30 ? 3 : (Abs(A.Dimension()) >= 20 ? 2 : (Abs(A.Dimension()) >= 10 ? 1 : 0));
  const int dim = Abs(A.Dimension()) == 33 || Abs(A.Dimension()) == 306 ? 3 : (Abs(A.Dimension()) == 22 || Abs(A.Dimension()) == 206 ? 2 : n);
  // Exchanging i and j changes the value: (1,2,1,1) gets -2.008 and (2,1,1,1) gets -0.208. Where a
  // class stores both in one place, the order of these loops decides which value stays.
  for (int i = 1; i <= dim; ++i)
    for (int j = 1; j <= dim; ++j)
      for (int k = 1; k <= dim; ++k)
        for (int l = 1; l <= dim; ++l) A.Change(i, j, k, l, 0.5 * i - 1.3 * j + 0.07 * k * l + 0.011 * i * j * k * l);
}

// graine shifts all components alike, and the rest is not symmetric: graine + 0.68 at (1,2) but
// graine - 1.33 at (2,1). A tensor of code -3 therefore gets a real antisymmetric part.
template <class T>
void Remplit2(T& a, double graine)
{
  const int n = Abs(a.Dimension());
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) a.Coor(i, j) = graine - 0.9 * i + 0.37 * j * j + 0.05 * i * j;
}

template <class TR, class TE>
void Compare2(const TR& res, const TE& e, const char* cas)
{
  const int n = Abs(res.Dimension());
  // A size mismatch leaves this function only, before the loop reads an index that e lacks; the
  // calling test goes on.
  ASSERT_EQ(Abs(e.Dimension()), n) << cas;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      // a symmetric res holds the symmetric part; the operators give symmetric results here
      EXPECT_EQ(res(i, j), e(i, j)) << cas << " (" << i << "," << j << ")";
    }
}

TEST(ContracteDans, EqualsTheOperatorForEveryCodeAndOperand)
{
  // The second-order codes vary separately: {33, -3, 3} contracts a non-symmetric operand, {33, 3,
  // -3} writes into a non-symmetric result.
  struct Cas { int codeQ, codeb, codeRes; };
  // 33 and 30 take the direct path, 306 and 22 the operator form
  const Cas cas[] = {{33, 3, 3}, {33, -3, 3}, {33, 3, -3}, {30, 3, 3}, {30, -3, -3},
                     {306, 3, 3}, {306, -3, -3}, {22, 2, 2}, {22, -2, -2}};
  for (const Cas& c : cas) {
    std::unique_ptr<TenseurHHHH> A(NevezTenseurHHHH(c.codeQ));
    std::unique_ptr<TenseurBB> b(NevezTenseurBB(c.codeb));
    std::unique_ptr<TenseurHH> res(NevezTenseurHH(c.codeRes));
    Remplit(*A);
    Remplit2(*b, 0.8);
    A->Contracte(*res, *b);
    Compare2(*res, *A && *b, "HHHH && BB");

    std::unique_ptr<TenseurBBBB> B(NevezTenseurBBBB(c.codeQ));
    std::unique_ptr<TenseurHH> h(NevezTenseurHH(c.codeb));
    std::unique_ptr<TenseurBB> r(NevezTenseurBB(c.codeRes));
    Remplit(*B);
    Remplit2(*h, -1.1);
    B->Contracte(*r, *h);
    Compare2(*r, *B && *h, "BBBB && HH");
  }
  LibereTenseur();
  LibereTenseurQ();
}

TEST(ContracteDans, DirectPathRegistersNoTemporary)
{
  Tenseur3HHHH A;
  TenseurQ3geneBBBB G;
  Remplit(A);
  Remplit(G);
  std::unique_ptr<TenseurBB> b(NevezTenseurBB(-3));
  Remplit2(*b, 0.4);
  const Tenseur3HH eps(1., 2., 3., 0.1, 0.2, 0.3);
  // The expected results are copied into named tensors because the operators return references to
  // temporaries, which the release below gives back.
  const Tenseur3HH attenduA(A && *b);
  const Tenseur3BB attenduG(G && eps);
  // Empties the lists, so that a link counted further down can only come from the code after this
  // line.
  LibereTenseur();
  Tenseur3HH sig;
  std::unique_ptr<TenseurBB> r(NevezTenseurBB(-3));
  A.Contracte(sig, *b);
  G.Contracte(*r, eps);
  EXPECT_EQ(LesMaillonsHH::NbMaillon() + LesMaillonsBB::NbMaillon(), 0);
  Compare2(sig, attenduA, "33 into a symmetric tensor");
  Compare2(*r, attenduG, "30 into a non-symmetric tensor");
}

TEST(ContracteDans, TensorProductsEqualTheClassProducts)
{
  std::unique_ptr<TenseurHH> a(NevezTenseurHH(3)), b(NevezTenseurHH(-3));
  Remplit2(*a, 1.);
  Remplit2(*b, -0.5);
  Tenseur3HHHH R33;
  TenseurQ3geneHHHH R30;
  // The second operand is symmetric, then non-symmetric. R33 and R30 are reused, so the second
  // pass also shows that a product overwrites its result instead of adding to it.
  for (const TenseurHH* bb : {a.get(), b.get()}) {
    TenseurHHHH::Prod_tensoriel(R33, *a, *bb);
    EXPECT_EQ(R33 == Tenseur3HHHH::Prod_tensoriel(*a, *bb), 1);
    TenseurHHHH::Prod_tensoriel(R30, *bb, *a);
    EXPECT_EQ(R30 == TenseurQ3geneHHHH::Prod_tensoriel(*bb, *a), 1);
  }
  std::unique_ptr<TenseurBB> c(NevezTenseurBB(3));
  Remplit2(*c, 0.3);
  Tenseur3BBBB S33;
  TenseurBBBB::Prod_tensoriel(S33, *c, *c);
  EXPECT_EQ(S33 == Tenseur3BBBB::Prod_tensoriel(*c, *c), 1);
  TenseurQ3geneBBBB S30;
  TenseurBBBB::Prod_tensoriel(S30, *c, *c);
  EXPECT_EQ(S30 == TenseurQ3geneBBBB::Prod_tensoriel(*c, *c), 1);
  LibereTenseurQ();
}

TEST(ContracteDans, WrongOperandsStop)
{
  Tenseur3HHHH A;
  std::unique_ptr<TenseurBB> b2(NevezTenseurBB(2));
  Tenseur3HH r;
  KV_EXPECT_STOP(A.Contracte(r, *b2), "TenseurHHHH::Contracte(res, b)");
  std::unique_ptr<TenseurHH> r2(NevezTenseurHH(2));
  Tenseur3BB b;
  KV_EXPECT_STOP(A.Contracte(*r2, b), "TenseurHHHH::Contracte(res, b)");
  // Code 306 is accepted as a 3D operand by Contracte in the first test, but as the result of a
  // tensor product it stops.
  std::unique_ptr<TenseurHHHH> q(NevezTenseurHHHH(306));
  Tenseur3HH a;
  KV_EXPECT_STOP(TenseurHHHH::Prod_tensoriel(*q, a, a), "TenseurHHHH::Prod_tensoriel(res, a, b)");
}

TEST(RecyclageQ, AMillionFourthOrderTemporariesLeaveThePoolsAsTheyWere)
{
  Tenseur3HHHH A(1.), B(2.);
  TenseurQ3geneHHHH G(0.5);
  Tenseur3BB eps(1., 2., 3., 0.1, 0.2, 0.3);
  const auto tour = [&] {
    for (int k = 0; k < 100; ++k) {
      A + B;
      G * 2.;
      A && eps;
    }
    LibereTenseurQ();
    LibereTenseur();
  };
  // One round first lets the pools grow to their working size; without it the sizes recorded below
  // would miss that growth and the comparison would fail.
  tour();
  const size_t p36 = listdouble36().size(), p81 = listdouble81().size(), p6 = listdouble6().size();
  const size_t r36 = ReserveBlocs<Reels36>().size(), r81 = ReserveBlocs<Reels81>().size();
  // With the first round this makes 3401 rounds of 300 results, 1,020,300 in all, of which 680,200
  // are of fourth order. Each round releases its own, so no more than 300 are held at once.
  for (int n = 0; n < 3400; ++n) tour();
  EXPECT_EQ(listdouble36().size(), p36);
  EXPECT_EQ(listdouble81().size(), p81);
  EXPECT_EQ(listdouble6().size(), p6);
  EXPECT_EQ(ReserveBlocs<Reels36>().size(), r36);
  EXPECT_EQ(ReserveBlocs<Reels81>().size(), r81);
  EXPECT_EQ(LesMaillonsHHHH::NbMaillon(), 0);
}

}  // namespace
