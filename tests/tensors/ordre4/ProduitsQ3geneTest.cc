// Fourth-order contractions of the general 3D tensors, Monte4Indices and the variation of
// a change of basis of the 3D fourth-order tensors, checked against explicit index sums.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "containers/Tableau2.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre4/Tenseur3BBBB.h"
#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/TenseurQ3geneBBBB.h"
#include "tensors/ordre4/TenseurQ3geneBBHH.h"
#include "tensors/ordre4/TenseurQ3geneHHBB.h"
#include "tensors/ordre4/TenseurQ3geneHHHH.h"

namespace {

// Every one of the 81 components drawn at random.
template <class T>
void Remplir(T& A, std::mt19937& gen)
{
  // The components are drawn independently, without imposing any symmetry, so a product that swaps
  // two indices gives a different number from the expected sum. Successive calls share the
  // generator, which gives two operands different values.
  std::uniform_real_distribution<double> u(-2., 2.);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) A.Change(i, j, k, l, u(gen));
}

// Component reader of a fourth-order tensor of any variance.
using Lecteur4 = std::function<double(int, int, int, int)>;

template <class T>
Lecteur4 Lit(const T& A)
{
  // The reader keeps a reference to A and copies nothing, so the tensor must outlive it. In Cas
  // the readers live for one call of VerifieContraction, while the tensors last longer.
  return [&A](int i, int j, int k, int l) { return A(i, j, k, l); };
}

// R must be sum over m, n of A(i,j,m,n) F(m,n,k,l) (croise: F(i,j,m,n) A(n,m,k,l)).
void VerifieContraction(const Lecteur4& R, const Lecteur4& A, const Lecteur4& F, bool croise, const std::string& nom)
{
  // The first wrong component ends this function, because ASSERT_NEAR returns from the void
  // function that holds it. The caller carries on with the next product.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) {
          // With croise set, the summed pair is read as (m,n) in F and as (n,m) in A. For m=2, n=3
          // the term is F(i,j,2,3) A(3,2,k,l), against A(i,j,2,3) F(2,3,k,l) in the direct case.
          double s = 0.;
          for (int m = 1; m <= 3; ++m)
            for (int n = 1; n <= 3; ++n) s += croise ? F(i, j, m, n) * A(n, m, k, l) : A(i, j, m, n) * F(m, n, k, l);
          // Operands drawn in [-2,2] bound the sum of nine products by 36 in absolute value, so
          // rounding stays far below the absolute tolerance of 1e-13.
          ASSERT_NEAR(R(i, j, k, l), s, 1e-13) << nom << " " << i << j << k << l;
        }
}

// Hides the operand and result classes behind one function type, so that products of different
// variances fit in a single array and run in one loop.
struct Produit
{
  const char* nom;
  std::function<void(std::mt19937&)> verifie;  // computes the product and checks it
};

// A of class TA, F of class TF, the product p(A, F) whose result has class TR.
template <class TA, class TF, class TR, class Op>
Produit Cas(const char* nom, bool croise, Op p)
{
  // The closure captures by copy because it runs after Cas has returned. The operands are created
  // inside it, A filled before F, so each run works on new tensors.
  return {nom, [=](std::mt19937& gen) {
            TA A;
            TF F;
            Remplir(A, gen);
            Remplir(F, gen);
            // The product comes back as a reference to a temporary held by its chain, so nothing
            // is deleted here. It stays readable until the chain is released.
            const auto& r = p(A, F);
            EXPECT_EQ(r.Dimension(), 30) << nom;
            // The cast to a reference throws std::bad_cast if the result is of another class,
            // which fails the test before any component is compared.
            const TR& R = dynamic_cast<const TR&>(r);
            VerifieContraction(Lit(R), Lit(A), Lit(F), croise, nom);
          }};
}

using QHHHH = TenseurQ3geneHHHH;
using QBBBB = TenseurQ3geneBBBB;
using QBBHH = TenseurQ3geneBBHH;
using QHHBB = TenseurQ3geneHHBB;

TEST(ProduitsQ3gene, EveryFourthOrderContractionMatchesItsIndexSum)
{
  // Each row gives the class of A, of F and of the result. The contracted pair disappears: HHHH &&
  // BBBB keeps the first HH of A and the last BB of F, hence HHBB, while Prod_gauche keeps the
  // first BB of F and the last HH of A, hence BBHH. The return type auto& is needed, since a plain
  // lambda would deduce a value instead of passing the reference on.
  const Produit produits[] = {
      Cas<QHHHH, QBBBB, QHHBB>("HHHH && BBBB", false, [](const QHHHH& a, const QBBBB& f) -> auto& { return a && f; }),
      Cas<QHHHH, QBBHH, QHHHH>("HHHH && BBHH", false, [](const QHHHH& a, const QBBHH& f) -> auto& { return a && f; }),
      Cas<QHHHH, QBBBB, QBBHH>("HHHH Prod_gauche BBBB", true,
                               [](const QHHHH& a, const QBBBB& f) -> auto& { return a.Prod_gauche(f); }),
      Cas<QHHHH, QHHBB, QHHHH>("HHHH Prod_gauche HHBB", true,
                               [](const QHHHH& a, const QHHBB& f) -> auto& { return a.Prod_gauche(f); }),
      Cas<QBBBB, QHHBB, QBBBB>("BBBB && HHBB", false, [](const QBBBB& a, const QHHBB& f) -> auto& { return a && f; }),
      Cas<QBBBB, QHHHH, QBBHH>("BBBB && HHHH", false, [](const QBBBB& a, const QHHHH& f) -> auto& { return a && f; }),
      Cas<QBBBB, QBBHH, QBBBB>("BBBB Prod_gauche BBHH", true,
                               [](const QBBBB& a, const QBBHH& f) -> auto& { return a.Prod_gauche(f); }),
      Cas<QBBBB, QHHHH, QHHBB>("BBBB Prod_gauche HHHH", true,
                               [](const QBBBB& a, const QHHHH& f) -> auto& { return a.Prod_gauche(f); }),
      Cas<QBBHH, QBBBB, QBBBB>("BBHH && BBBB", false, [](const QBBHH& a, const QBBBB& f) -> auto& { return a && f; }),
      Cas<QBBHH, QBBHH, QBBHH>("BBHH && BBHH", false, [](const QBBHH& a, const QBBHH& f) -> auto& { return a && f; }),
      Cas<QBBHH, QBBHH, QBBHH>("BBHH Prod_gauche BBHH", true,
                               [](const QBBHH& a, const QBBHH& f) -> auto& { return a.Prod_gauche(f); }),
      Cas<QBBHH, QHHHH, QHHHH>("BBHH Prod_gauche HHHH", true,
                               [](const QBBHH& a, const QHHHH& f) -> auto& { return a.Prod_gauche(f); }),
      Cas<QHHBB, QHHBB, QHHBB>("HHBB && HHBB", false, [](const QHHBB& a, const QHHBB& f) -> auto& { return a && f; }),
      Cas<QHHBB, QHHHH, QHHHH>("HHBB && HHHH", false, [](const QHHBB& a, const QHHHH& f) -> auto& { return a && f; }),
      Cas<QHHBB, QBBBB, QBBBB>("HHBB Prod_gauche BBBB", true,
                               [](const QHHBB& a, const QBBBB& f) -> auto& { return a.Prod_gauche(f); }),
      Cas<QHHBB, QHHBB, QHHBB>("HHBB Prod_gauche HHBB", true,
                               [](const QHHBB& a, const QHHBB& f) -> auto& { return a.Prod_gauche(f); }),
  };
  // The fixed seed repeats the same draws at each run. All rows use this one generator, so moving
  // a row changes the numbers it receives but not what it must satisfy.
  std::mt19937 gen(42);
  for (const Produit& p : produits) p.verifie(gen);
  // one temporary per product, in the chain of its result's kind
  EXPECT_EQ(LesMaillonsHHHH::NbMaillon(), 4);
  // The sixteen rows share out evenly, four per result variance. For BBBB they are BBBB && HHBB,
  // BBBB Prod_gauche BBHH, BBHH && BBBB and HHBB Prod_gauche BBBB. A row added to the table raises
  // the count of its result's chain.
  EXPECT_EQ(LesMaillonsBBBB::NbMaillon(), 4);
  EXPECT_EQ(LesMaillonsHHBB::NbMaillon(), 4);
  EXPECT_EQ(LesMaillonsBBHH::NbMaillon(), 4);
  // Ends the life of the results and leaves the chains empty, which the tests that count
  // temporaries from zero depend on.
  LibereTenseurQ();
}

TEST(ProduitsQ3gene, OnlyTheMatchingIndicesMeet)
{
  // A && F meets A's last pair with F's first pair in the same order
  QHHHH A;
  // A single 1 in a tensor otherwise at zero isolates one term of the sum: m=2, n=3 gives
  // A(1,1,2,3) F(2,3,1,1) = 1.
  A.Change(1, 1, 2, 3, 1.);
  QBBBB F;
  F.Change(2, 3, 1, 1, 1.);
  const TenseurHHBB& R = A && F;
  // Indices start at 1, so their sum is 4 just for (1,1,1,1). The other 80 components must be
  // exactly zero.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) EXPECT_EQ(R(i, j, k, l), i + j + k + l == 4 ? 1. : 0.);
  // G holds its 1 at the swapped pair (3,2), where A(1,1,3,2) is zero. A product that treated the
  // pairs as symmetric would give 1 here.
  QBBBB G;
  G.Change(3, 2, 1, 1, 1.);
  EXPECT_EQ((A && G).MaxiComposante(), 0.);
  // Prod_gauche crosses the pair of A: F(i,j,m,n) meets A(n,m,k,l)
  QHHHH B;
  // With m=2, n=3 the crossed sum meets H(1,1,2,3) and B(3,2,1,1), so the component (1,1,1,1) is
  // 1.
  B.Change(3, 2, 1, 1, 1.);
  QBBBB H;
  H.Change(1, 1, 2, 3, 1.);
  const TenseurBBHH& P = B.Prod_gauche(H);
  EXPECT_EQ(P(1, 1, 1, 1), 1.);
  EXPECT_EQ(P.MaxiComposante(), 1.);
  QHHHH C;
  // C has the uncrossed pair (2,3), which would need H(1,1,3,2), and that is zero.
  C.Change(2, 3, 1, 1, 1.);
  EXPECT_EQ(C.Prod_gauche(H).MaxiComposante(), 0.);
  LibereTenseurQ();
}

TEST(ProduitsQ3gene, OperandOfAnotherTypeCodeStops)
{
  // These operands have the right variance, so the calls compile, but their type code is 33 and
  // not the 30 of the general tensors. The refusal therefore has to come at run time.
  const Tenseur3BBBB F33;
  const Tenseur3HHHH H33;
  KV_EXPECT_STOP(QHHHH().Prod_gauche(F33), "TenseurQ3geneHHHH::Prod_gauche( const TenseurBBBB & F)");
  KV_EXPECT_STOP(QHHHH() && F33, "TenseurQ3geneHHHH::operator && ( const TenseurBBBB & F)");
  KV_EXPECT_STOP(QBBHH().Prod_gauche(H33), "TenseurQ3geneBBHH::Prod_gauche( const TenseurHHHH & F)");
  KV_EXPECT_STOP(QHHBB() && H33, "TenseurQ3geneHHBB::operator && ( const TenseurHHHH & F)");
}

TEST(Tenseur3BBBB_, Monte4IndicesKeepsTheNumbers)
{
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> u(-1., 1.);
  Tenseur3BBBB A;
  // The 36 stored numbers are six index pairs by six. The 81 readings further down go through
  // operator(), so they also cover the pairs written in the other order.
  for (int I = 0; I < 36; ++I) A.t[I] = u(gen);
  const TenseurHHHH& R = A.Monte4Indices();
  EXPECT_EQ(R.Dimension(), 33);
  // The count is absolute, so it requires an empty BBBB-to-HHHH result chain on entry, which the
  // release closing each earlier test provides.
  EXPECT_EQ(LesMaillonsHHHH::NbMaillon(), 1);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) EXPECT_EQ(R(i, j, k, l), A(i, j, k, l)) << i << j << k << l;
  LibereTenseurQ();
}

// Data of a change of basis and of its variation.
struct Changement
{
  // gamma(i,m) is one coefficient of the change of basis, and dgamma(i,m) holds its variation as a
  // second-order tensor read at (k,l).
  Mat_pleine gamma{3, 3};
  Tableau2<Tenseur3HH> dgamma{3, 3};
  explicit Changement(std::mt19937& gen)
  {
    std::uniform_real_distribution<double> u(-1., 1.);
    for (int i = 1; i <= 3; ++i)
      for (int m = 1; m <= 3; ++m) {
        gamma(i, m) = u(gen);
        // C++ leaves the order in which these six arguments are evaluated open, so the numbers may
        // differ between compilers. The checks compare with a sum over the same data and don't
        // depend on that order.
        dgamma(i, m) = Tenseur3HH(u(gen), u(gen), u(gen), u(gen), u(gen), u(gen));
      }
  }
};

// Expected R(i,j,k,l) = sum over m, n of dg(i,m)(k,l) X(m,n) g(j,n) + g(i,m) dX(m,n,k,l) g(j,n)
// + g(i,m) X(m,n) dg(j,n)(k,l).
template <class TX, class TdX>
double Attendu(const Changement& c, const TdX& dX, const TX& X, int i, int j, int k, int l)
{
  // This is the product rule applied to g(i,m) X(m,n) g(j,n): one term for the variation of each
  // factor, the indices (k,l) staying with the factor that varies.
  double s = 0.;
  for (int m = 1; m <= 3; ++m)
    for (int n = 1; n <= 3; ++n)
      s += c.dgamma(i, m)(k, l) * X(m, n) * c.gamma(j, n) + c.gamma(i, m) * dX(m, n, k, l) * c.gamma(j, n) +
           c.gamma(i, m) * X(m, n) * c.dgamma(j, n)(k, l);
  return s;
}

TEST(VarTenseurDansNouvelleBase3, HHHHMatchesTheIndexSumWithTheLargerIndexFirst)
{
  std::mt19937 gen(9);
  std::uniform_real_distribution<double> u(-1., 1.);
  const Changement c(gen);
  Tenseur3HHHH A;
  for (int I = 0; I < 36; ++I) A.t[I] = u(gen);
  const Tenseur3HH S(u(gen), u(gen), u(gen), u(gen), u(gen), u(gen));
  // The variation dX comes before the variation of the basis and the tensor X itself is last, the
  // order of Attendu's formula being different.
  const TenseurHHHH& R = Tenseur3HHHH::Var_tenseur_dans_nouvelle_base(c.gamma, A, c.dgamma, S);
  EXPECT_EQ(R.Dimension(), 33);
  EXPECT_EQ(LesMaillonsHHHH::NbMaillon(), 1);
  // the stored value of each pair is the one of the pair written (2,1), (3,2), (3,1)
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l)
          EXPECT_NEAR(R(i, j, k, l), Attendu(c, A, S, std::max(i, j), std::min(i, j), std::max(k, l), std::min(k, l)),
                      1e-13)
              << i << j << k << l;
  LibereTenseurQ();
}

TEST(VarTenseurDansNouvelleBase3, BBHHMatchesTheIndexSumAndTheIdentityCopies)
{
  std::mt19937 gen(10);
  std::uniform_real_distribution<double> u(-1., 1.);
  const Changement c(gen);
  Tenseur3BBHH dEps;
  for (int I = 0; I < 36; ++I) dEps.t[I] = u(gen);
  const Tenseur3BB eps(u(gen), u(gen), u(gen), u(gen), u(gen), u(gen));
  const TenseurBBHH& R = Tenseur3BBHH::Var_tenseur_dans_nouvelle_base(c.gamma, dEps, c.dgamma, eps);
  EXPECT_EQ(LesMaillonsBBHH::NbMaillon(), 1);
  // With j <= i and l <= k the loops visit six pairs by six, which is one reading for each of the
  // 36 stored values.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= k; ++l) EXPECT_NEAR(R(i, j, k, l), Attendu(c, dEps, eps, i, j, k, l), 1e-13) << i << j << k << l;
  // identity and no variation of the basis: the components of dEps
  Mat_pleine id(3, 3);
  // Just the diagonal is written, the rest being zero from the construction. In the sum, g(i,m)
  // g(j,n) then keeps m=i, n=j, and the two terms with dgamma vanish whatever eps is.
  for (int i = 1; i <= 3; ++i) id(i, i) = 1.;
  const Tableau2<Tenseur3HH> zero(3, 3);
  const TenseurBBHH& copie = Tenseur3BBHH::Var_tenseur_dans_nouvelle_base(id, dEps, zero, eps);
  // Exact equality is right here, as multiplying by 1 and adding zeros doesn't round.
  for (int I = 0; I < 36; ++I) EXPECT_EQ(copie.t[I], dEps.t[I]);
  LibereTenseurQ();
}

}  // namespace
