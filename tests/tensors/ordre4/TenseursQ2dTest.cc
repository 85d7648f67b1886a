/*
 * Checks the two-dimensional fourth-order tensors, whose four classes differ in index position
 * (HHHH, BBBB, HHBB, BBHH) and hold nine doubles in `t`. Results are compared with sums written
 * out over the four indices, with central differences, with stored places or with exact text. The
 * operators hand back references to temporaries kept in global chains, so the fixture frees these
 * after a test, and some tests count chain links and allocated blocks. Refused operations are
 * expected to stop with a given message, and several tests then check that neither the target nor
 * the block count has moved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre4/NevezTenseurQ.h"
#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre4/Tenseur2BBBB.h"
#include "tensors/ordre4/Tenseur2BBHH.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/Tenseur2HHBB.h"
#include "tensors/ordre4/Tenseur2HHHH.h"
#include "tensors/ordre4/Tenseur1BBBB.h"
#include "tensors/ordre4/Tenseur1BBHH.h"
#include "tensors/ordre4/Tenseur1HHBB.h"
#include "tensors/ordre4/Tenseur1HHHH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHBB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/TenseurQ1_troisSym_HHHH.h"
#include "tensors/ordre4/TenseurQ2_troisSym_HHHH.h"
#include "tensors/ordre4/TenseurQ3geneHHHH.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"

namespace {

// Common fixture. The aliases below all name this one type, so they only give the tests separate
// suite names while keeping the same cleanup. Without the two calls in TearDown, temporaries left
// by one test would stay in the global chains and disturb the link counts that another test
// expects to start from zero.
struct Propre2 : ::testing::Test
{
  void TearDown() override
  {
    LibereTenseur();
    LibereTenseurQ();
  }
};
using Q2Produits = Propre2;
using Q2Composantes = Propre2;
using Q2Conversions = Propre2;
using Q2ChangeBase = Propre2;
using Q2Erreurs = Propre2;
using Q2Texte = Propre2;
using Q2Elasticite = Propre2;

// Representative of an index pair in the 2D storage: the shear pair is read as (1,2).
int Rep1(int i, int j) { return i == j ? i : 1; }
// Used together with Rep1: (2,1) becomes (1,2), while (1,1) and (2,2) stay as they are. The
// expected values can thus be written with the pair that the product constructors really read.
int Rep2(int i, int j) { return i == j ? j : 2; }

// An HHHH tensor of any code, answering the indices 1..dim from a function; it lets the
// conversions be fed with sources of every family.
class SourceHHHH : public TenseurHHHH
{
 public:
  // The code and the index range are separate on purpose: `dimension` is what the conversions
  // choose their case by, while `dim_` bounds the indices that may be asked for. `val` holds one
  // zero and no components, so values must be obtained through operator() and not through `t`.
  SourceHHHH(int code, int dim, double (*f)(int, int, int, int)) : dim_(dim), f_(f) { dimension = code; t = val; }
  void Inita(double) override {}
  TenseurHHHH& operator+(const TenseurHHHH&) const override { return Autre(); }
  void operator+=(const TenseurHHHH&) override {}
  TenseurHHHH& operator-() const override { return Autre(); }
  TenseurHHHH& operator-(const TenseurHHHH&) const override { return Autre(); }
  void operator-=(const TenseurHHHH&) override {}
  TenseurHHHH& operator=(const TenseurHHHH&) override { return *this; }
  TenseurHHHH& operator*(const double&) const override { return Autre(); }
  void operator*=(const double&) override {}
  TenseurHHHH& operator/(const double&) const override { return Autre(); }
  void operator/=(const double&) override {}
  TenseurHH& operator&&(const TenseurBB&) const override { ADD_FAILURE(); throw 0; }
  TenseurHHHH& Transpose1et2avec3et4() const override { return Autre(); }
  void Affectation_trans_dimension(const TenseurHHHH&, bool) override {}
  int operator==(const TenseurHHHH&) const override { return 0; }
  void Change(int, int, int, int, const double&) override {}
  void ChangePlus(int, int, int, int, const double&) override {}
  double operator()(int i, int j, int k, int l) const override
  {
    // The failure is recorded but the value is still returned, so a conversion that reads too far
    // runs to its end and the test is marked as failed.
    if (i > dim_ || j > dim_ || k > dim_ || l > dim_) ADD_FAILURE() << "index beyond the source's dimension";
    return f_(i, j, k, l);
  }
  double MaxiComposante() const override
  {
    double m = 0.;
    for (int i = 1; i <= dim_; ++i)
      for (int j = 1; j <= dim_; ++j)
        for (int k = 1; k <= dim_; ++k)
          for (int l = 1; l <= dim_; ++l) m = std::max(m, std::fabs(f_(i, j, k, l)));
    return m;
  }
  std::istream& Lecture(std::istream& e) override { return e; }
  std::ostream& Ecriture(std::ostream& s) const override { return s; }
  TenseurHH& Prod_gauche(const TenseurBB&) const override { ADD_FAILURE(); throw 0; }

 private:
  // Reached from the arithmetic operators and the transposition, which a conversion has no reason
  // to call. There is no tensor to refer to, so the failure is recorded and the throw leaves
  // without returning a reference.
  TenseurHHHH& Autre() const { ADD_FAILURE(); throw 0; }
  int dim_;
  double (*f_)(int, int, int, int);
  double val[1] = {};
};

// The decimal digits of the value are the indices, as in Code(2,1,1,2) = 2112. Since no two index
// sets give the same number, a result shows exactly which component was read.
double Code(int i, int j, int k, int l) { return 1000 * i + 100 * j + 10 * k + l; }
// Unchanged when i and j, or k and l, are swapped: (1,2,3,1) and (2,1,1,3) both give 33. It does
// change when the two pairs are exchanged, with 24 for (1,1,2,2) and 41 for (2,2,1,1), so a swap
// of rows and columns would show.
double Symetrique(int i, int j, int k, int l) { return 10 * (i + j) + (k * l); }

// ------------------------------------------------------------------- products

TEST_F(Q2Produits, ConstructorsFromTwoSecondOrderTensors)
{
  // a and b non-symmetric: the plain product reads the pairs at (1,2), the barred one all four
  const Tenseur_ns2HH a(1., 2., 3., 5.);   // a11, a22, a21, a12
  const Tenseur_ns2HH b(-2., 7., 0.5, 4.);
  const Tenseur2BB c(3., -1., 2.);
  const Tenseur_ns2BB d(1., 2., -3., 6.);
  // The first argument selects the product: true for the plain one, a(i,j) b(k,l), and false for
  // the barred one, which averages four index arrangements.
  const Tenseur2HHHH N(true, a, b), S(false, a, b);
  const Tenseur2BBBB NB(true, c, d), SB(false, c, d);
  const Tenseur2HHBB M(a, d);
  const Tenseur2BBHH MB(d, a);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) {
          // With non-symmetric operands the choice of representative matters. N(2,1,1,1) must be
          // a(1,2) * b(1,1) = 5 * -2 = -10; reading a(2,1) = 3 instead would give -6.
          const int i0 = Rep1(i, j), j0 = Rep2(i, j), k0 = Rep1(k, l), l0 = Rep2(k, l);
          EXPECT_EQ(N(i, j, k, l), a(i0, j0) * b(k0, l0));
          EXPECT_EQ(NB(i, j, k, l), c(i0, j0) * d(k0, l0));
          EXPECT_EQ(M(i, j, k, l), a(i0, j0) * d(k0, l0));
          EXPECT_EQ(MB(i, j, k, l), d(i0, j0) * a(k0, l0));
          // Worked case for (1,1,1,2): 0.25 * (1*4 + 1*4 + 5*(-2) + 5*(-2)) = -3. The terms may be
          // summed in another order by the class, hence the comparison within a few units in the
          // last place instead of exact equality.
          const double barre = 0.25 * (a(i0, k0) * b(j0, l0) + a(j0, k0) * b(i0, l0) + a(i0, l0) * b(j0, k0) +
                                       a(j0, l0) * b(i0, k0));
          EXPECT_DOUBLE_EQ(S(i, j, k, l), barre);
          const double barreB = 0.25 * (c(i0, k0) * d(j0, l0) + c(j0, k0) * d(i0, l0) + c(i0, l0) * d(j0, k0) +
                                        c(j0, l0) * d(i0, k0));
          EXPECT_DOUBLE_EQ(SB(i, j, k, l), barreB);
        }
  // the static products give the same tensors as temporaries
  EXPECT_EQ(Tenseur2HHHH::Prod_tensoriel(a, b) == N, 1);
  EXPECT_EQ(Tenseur2HHHH::Prod_tensoriel_barre(a, b) == S, 1);
  EXPECT_EQ(Tenseur2BBBB::Prod_tensoriel_barre(c, d) == SB, 1);
  EXPECT_EQ(Tenseur2HHBB::Prod_tensoriel(a, d) == M, 1);
  EXPECT_EQ(Tenseur2BBHH::Prod_tensoriel(d, a) == MB, 1);
}

TEST_F(Q2Produits, IdentityConstants)
{
  // `attendu` follows the storage order: three rows for the first pair 11, 22, 12, and three
  // columns for the second pair in the same order.
  struct Cas { const char* nom; const double* t; double attendu[9]; };
  const Cas cas[] = {
    {"IdHHHH2", IdHHHH2().t, {1, 1, 0, 1, 1, 0, 0, 0, 0}},
    {"IdBBBB2", IdBBBB2().t, {1, 1, 0, 1, 1, 0, 0, 0, 0}},
    {"PIdHHHH2", PIdHHHH2().t, {1, 0, 0, 0, 1, 0, 0, 0, 0.5}},
    {"PIdBBBB2", PIdBBBB2().t, {1, 0, 0, 0, 1, 0, 0, 0, 0.5}},
    {"IdHHBB2", IdHHBB2().t, {1, 1, 0, 1, 1, 0, 0, 0, 0}},
    {"IdBBHH2", IdBBHH2().t, {1, 1, 0, 1, 1, 0, 0, 0, 0}},
  };
  for (const Cas& c : cas)
    for (int k = 0; k < 9; ++k) EXPECT_EQ(c.t[k], c.attendu[k]) << c.nom << " stored " << k;
  // identities of the contractions: IdHHHH2 && b = tr(b) I, PIdHHHH2 && b = sym(b)
  const Tenseur_ns2BB b(3., -4., 1., 5.);   // b11, b22, b21, b12
  // The shear place of PIdHHHH2 holds 0.5 because a contraction meets both b12 and b21: 0.5 * (5 +
  // 1) = 3, the symmetric part. With 1 there the shear would come out doubled. The trace used for
  // the first result is 3 - 4 = -1.
  const Tenseur2HH tr(IdHHHH2() && b), sym(PIdHHHH2() && b);
  EXPECT_EQ(tr(1, 1), -1.);
  EXPECT_EQ(tr(2, 2), -1.);
  EXPECT_EQ(tr(1, 2), 0.);
  EXPECT_EQ(sym(1, 1), 3.);
  EXPECT_EQ(sym(2, 2), -4.);
  EXPECT_EQ(sym(1, 2), 3.);
  // IdHHBB2 && a = tr(a) I; a && IdHHBB2 from the left = tr(a) I too
  const Tenseur2HH a(2., 7., 1.);
  const Tenseur2HH r(IdHHBB2() && a);
  EXPECT_EQ(r(1, 1), 9.);
  EXPECT_EQ(r(1, 2), 0.);
  // Contracting the identity with itself from the left gives tr(I) I, and the trace of the plane
  // identity is 2.
  const Tenseur2BB g(IdHHBB2().Prod_gauche(IdBB2()));
  EXPECT_EQ(g(1, 1), 2.);
  EXPECT_EQ(g(2, 2), 2.);
  // the transposed identity of the mixed pair is the twin constant
  EXPECT_EQ(IdHHBB2().Transpose1et2avec3et4() == IdBBHH2(), 1);
}

// Contractions against the index sums, with symmetric and non-symmetric operands.
TEST_F(Q2Produits, ContractionsAgainstIndexSums)
{
  Tenseur2HHHH A;
  Tenseur2BBBB B;
  Tenseur2HHBB M;
  Tenseur2BBHH N;
  for (int I = 1; I <= 2; ++I)
    for (int J = 1; J <= I; ++J)
      for (int K = 1; K <= 2; ++K)
        for (int L = 1; L <= K; ++L) {
          const double v = 1.5 * I - 0.7 * J + 2.1 * K * L + 0.3 * I * L;
          A.Change(I, J, K, L, v);
          B.Change(I, J, K, L, -v + 1.);
          M.Change(I, J, K, L, 2. * v);
          N.Change(I, J, K, L, v * v);
        }
  const Tenseur_ns2BB bns(1., -2., 0.5, 3.);
  const Tenseur2BB bs(1., -2., 0.5);
  const Tenseur_ns2HH hns(2., 1., -1., 4.);
  const Tenseur2HH hs(2., 1., -1.);
  // Round 0 uses symmetric operands and round 1 non-symmetric ones. In round 1 the entries (1,2)
  // and (2,1) differ, so an implementation that doubled one of them instead of adding both would
  // fail.
  for (int cas = 0; cas < 2; ++cas) {
    const TenseurBB& b = cas ? static_cast<const TenseurBB&>(bns) : bs;
    const TenseurHH& h = cas ? static_cast<const TenseurHH&>(hns) : hs;
    // The results are copied into local tensors because the operators return references to chained
    // temporaries, which a later assignment may free.
    const Tenseur2HH Ab(A && b), Ag(A.Prod_gauche(b)), Mh(M && h);
    const Tenseur2BB Bh(B && h), Bg(B.Prod_gauche(h)), Mg(M.Prod_gauche(b)), Nb(N && b);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) {
        // Each sum runs over all four (k,l) pairs, so the shear column is counted twice, once with
        // each off-diagonal entry. The g sums contract the first index pair of the tensor, the s
        // sums the second.
        double sA = 0., gA = 0., sB = 0., gB = 0., sM = 0., gM = 0., sN = 0.;
        for (int k = 1; k <= 2; ++k)
          for (int l = 1; l <= 2; ++l) {
            sA += A(i, j, k, l) * b(k, l);
            gA += b(k, l) * A(k, l, i, j);
            sB += B(i, j, k, l) * h(k, l);
            gB += h(k, l) * B(k, l, i, j);
            sM += M(i, j, k, l) * h(k, l);
            gM += b(k, l) * M(k, l, i, j);
            sN += N(i, j, k, l) * b(k, l);
          }
        EXPECT_NEAR(Ab(i, j), sA, 1e-12) << cas;
        EXPECT_NEAR(Ag(i, j), gA, 1e-12) << cas;
        EXPECT_NEAR(Bh(i, j), sB, 1e-12) << cas;
        EXPECT_NEAR(Bg(i, j), gB, 1e-12) << cas;
        EXPECT_NEAR(Mh(i, j), sM, 1e-12) << cas;
        EXPECT_NEAR(Mg(i, j), gM, 1e-12) << cas;
        EXPECT_NEAR(Nb(i, j), sN, 1e-12) << cas;
      }
  }
  // the free operator b && A is A's Prod_gauche
  EXPECT_TRUE(Tenseur2HH(bns && A) == Tenseur2HH(A.Prod_gauche(bns)));
  // the raising and lowering members carry the nine numbers over
  EXPECT_EQ(A.Baisse2premiersIndices().Dimension(), 22);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(A.Baisse2premiersIndices().t[k], A.t[k]);
    EXPECT_EQ(A.Baisse2derniersIndices().t[k], A.t[k]);
    EXPECT_EQ(B.Monte2premiersIndices().t[k], B.t[k]);
    EXPECT_EQ(B.Monte2derniersIndices().t[k], B.t[k]);
    EXPECT_EQ(B.Monte4Indices().t[k], B.t[k]);
  }
  // transposition: R^klij = A^ijkl, twice gives A back
  const TenseurHHHH& T = A.Transpose1et2avec3et4();
  // Transposition exchanges rows and columns of the stored matrix: the value at place 2 of A, row
  // 11 and column 12, is found at place 6 of T.
  EXPECT_EQ(T(1, 2, 1, 1), A(1, 1, 1, 2));
  EXPECT_EQ(T.Transpose1et2avec3et4() == A, 1);
  const TenseurBBHH& TM = M.Transpose1et2avec3et4();
  EXPECT_EQ(TM(2, 2, 1, 2), M(1, 2, 2, 2));
}

TEST_F(Q2Produits, ChainsOfTemporaries)
{
  // The global list of nine-double blocks may already contain some, so the expected sizes are
  // taken relative to this count.
  const size_t n9 = listdouble9().size();
  const Tenseur2HHHH A(1.), B(2.);
  const Tenseur2HHBB M(1.);
  Tenseur2HHHH C;
  // Both the product and the sum are chained temporaries. The value is 1 * 2 + 2 = 4, and the
  // assignment empties the HHHH chain once it has copied the nine numbers, as the zero count below
  // confirms.
  C = A * 2. + B;                // the sum is read before the chain is freed
  EXPECT_EQ(C(1, 2, 2, 1), 4.);
  EXPECT_EQ(LesMaillonsHHHH::NbMaillon(), 0);
  (void)(M * 3.);
  (void)(-M);
  (void)(A - B);
  // Discarding the returned references does not free the tensors. The two HHBB results and the one
  // HHHH result stay linked, each in the chain of its own family.
  EXPECT_EQ(LesMaillonsHHBB::NbMaillon(), 2);
  EXPECT_EQ(LesMaillonsHHHH::NbMaillon(), 1);
  // Seven blocks are the four named tensors A, B, M and C plus the three temporaries. Releasing
  // the chains gives back three and leaves the four named ones untouched.
  EXPECT_EQ(listdouble9().size(), n9 + 7);
  LibereTenseurQ();
  EXPECT_EQ(LesMaillonsHHBB::maille, nullptr);
  EXPECT_EQ(LesMaillonsHHHH::maille, nullptr);
  EXPECT_EQ(listdouble9().size(), n9 + 4);
  Tenseur2HHBB D(M);
  // Compound operators also free the chain after reading their argument. D goes from 1 to 1 + 2 =
  // 3 here, then to 2 after M is subtracted.
  D += M * 2.;
  EXPECT_EQ(D(1, 1, 2, 2), 3.);
  EXPECT_EQ(LesMaillonsHHBB::NbMaillon(), 0);
  D -= M;
  EXPECT_EQ(D(2, 1, 1, 2), 2.);
  // a factory tensor belongs to its caller, not to a chain
  std::unique_ptr<TenseurHHHH> F(NevezTenseurHHHH(22, 1.5));
  std::unique_ptr<TenseurBBHH> G0(NevezTenseurBBHH(22, 2.));
  std::unique_ptr<TenseurBBHH> G(NevezTenseurBBHH(*G0));
  EXPECT_EQ(F->Dimension(), 22);
  EXPECT_EQ((*F)(1, 2, 2, 2), 1.5);
  EXPECT_EQ((*G)(2, 1, 1, 1), 2.);
  // The copy made by the factory has a block of its own. With a shared block, the two unique_ptr
  // owners would end up releasing the same storage.
  EXPECT_NE(G->t, G0->t);
  EXPECT_NE(dynamic_cast<Tenseur2HHHH*>(F.get()), nullptr);
  EXPECT_EQ(LesMaillonsHHHH::NbMaillon(), 0);
  EXPECT_EQ(LesMaillonsBBHH::NbMaillon(), 0);
}

// ------------------------------------------------------------------- variation in a new basis

// G' = beta G beta^T with G(s) = G0 + s (A && D) and beta(s) = beta0 + s (dbeta && D): the
// derivative of G' at s = 0 is R && D. Checked by central differences.
template <class T4, class T2, class F>
void VerifieVariation(F variation)
{
  // A non-symmetric beta makes a use of its transpose visible, and non-zero dbeta entries exercise
  // the terms where the basis itself varies.
  Mat_pleine beta(2, 2);
  beta(1, 1) = 0.8; beta(1, 2) = -0.3; beta(2, 1) = 0.4; beta(2, 2) = 1.1;
  Tableau2<Tenseur2HH> dbeta(2, 2);
  dbeta(1, 1) = Tenseur2HH(0.2, -0.1, 0.3);
  dbeta(1, 2) = Tenseur2HH(-0.5, 0.7, 0.1);
  dbeta(2, 1) = Tenseur2HH(0.05, 0.4, -0.2);
  dbeta(2, 2) = Tenseur2HH(0.6, -0.3, 0.25);
  T4 A;
  for (int I = 1; I <= 2; ++I)
    for (int J = 1; J <= I; ++J)
      for (int K = 1; K <= 2; ++K)
        for (int L = 1; L <= K; ++L) A.Change(I, J, K, L, 0.3 * I + 0.2 * J - 0.5 * K + 0.1 * L * I);
  const T2 G0(1.5, -0.5, 0.75);
  const Tenseur2BB D(0.3, -0.2, 0.45);
  // Evaluates component (i,j) of the transformed tensor at parameter s by plain loops, without the
  // fourth-order product operators. beta and G are both moved linearly along the direction D, then
  // combined as b(i,m) g(m,n) b(j,n).
  auto gprime = [&](double s, int i, int j) {
    double b[2][2], g[2][2];
    for (int p = 1; p <= 2; ++p)
      for (int q = 1; q <= 2; ++q) {
        double db = 0., dg = 0.;
        for (int k = 1; k <= 2; ++k)
          for (int l = 1; l <= 2; ++l) {
            db += dbeta(p, q)(k, l) * D(k, l);
            dg += A(p, q, k, l) * D(k, l);
          }
        b[p - 1][q - 1] = beta(p, q) + s * db;
        g[p - 1][q - 1] = G0(p, q) + s * dg;
      }
    double r = 0.;
    for (int m = 0; m < 2; ++m)
      for (int n = 0; n < 2; ++n) r += b[i - 1][m] * g[m][n] * b[j - 1][n];
    return r;
  };
  // The function returns a reference to the base class. This cast is not checked at run time, so
  // T4 must match the class that `variation` really creates.
  const T4& R = static_cast<const T4&>(variation(beta, A, dbeta, G0));
  const T2 dR(R && D);
  // The transformed tensor is a cubic polynomial in s, so the central difference leaves only the
  // cubic coefficient times h squared, that is 1e-8 times that coefficient. The tolerance below
  // holds as long as this coefficient stays under 1 in size; larger test values would need a
  // smaller h or a looser bound.
  const double h = 1e-4;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      EXPECT_NEAR(dR(i, j), (gprime(h, i, j) - gprime(-h, i, j)) / (2. * h), 1e-8) << i << j;
}

TEST_F(Q2Produits, VariationInANewBasis)
{
  VerifieVariation<Tenseur2HHHH, Tenseur2HH>(Tenseur2HHHH::Var_tenseur_dans_nouvelle_base);
  VerifieVariation<Tenseur2BBHH, Tenseur2BB>(Tenseur2BBHH::Var_tenseur_dans_nouvelle_base);
  // with beta the identity and dbeta zero the result is A itself
  Mat_pleine id(2, 2);
  id(1, 1) = id(2, 2) = 1.;
  const Tableau2<Tenseur2HH> zero(2, 2);
  Tenseur2HHHH A;
  A = Tenseur2HHHH::Prod_tensoriel_barre(Tenseur2HH(1., 2., 3.), Tenseur2HH(-1., 0.5, 2.));
  // The last argument is deliberately non-zero: it enters only through terms multiplied by dbeta,
  // so with dbeta zero none of it may appear in the result.
  EXPECT_EQ(Tenseur2HHHH::Var_tenseur_dans_nouvelle_base(id, A, zero, Tenseur2HH(4., 5., 6.)) == A, 1);
}

// ------------------------------------------------------------------- components

TEST_F(Q2Composantes, SymmetricPlacesOfChange)
{
  // `position` is 3 * row + column, with 11 as 0, 22 as 1, and both 12 and 21 as 2. For (2,1,2,2)
  // this gives 3 * 2 + 1 = 7.
  struct Cas { int i, j, k, l; int position; };
  const Cas cas[] = {
    {1, 1, 1, 1, 0}, {1, 1, 2, 2, 1}, {1, 1, 1, 2, 2}, {1, 1, 2, 1, 2}, {2, 2, 1, 1, 3},
    {2, 2, 1, 2, 5}, {2, 1, 2, 2, 7}, {1, 2, 1, 1, 6}, {2, 1, 1, 1, 6}, {1, 2, 2, 2, 7}, {2, 1, 2, 1, 8}, {1, 2, 1, 2, 8},
  };
  for (const Cas& c : cas) {
    // New tensors for each case, so the eight other places must still be zero and a stray write is
    // seen.
    Tenseur2HHHH A;
    Tenseur2BBHH B;
    A.Change(c.i, c.j, c.k, c.l, 7.);
    B.Change(c.i, c.j, c.k, c.l, 7.);
    for (int p = 0; p < 9; ++p) {
      EXPECT_EQ(A.t[p], p == c.position ? 7. : 0.) << c.i << c.j << c.k << c.l;
      EXPECT_EQ(B.t[p], p == c.position ? 7. : 0.) << c.i << c.j << c.k << c.l;
    }
    // the four orders of the two pairs read the same value
    EXPECT_EQ(A(c.j, c.i, c.k, c.l), 7.);
    EXPECT_EQ(A(c.i, c.j, c.l, c.k), 7.);
    EXPECT_EQ(B(c.j, c.i, c.l, c.k), 7.);
  }
  Tenseur2HHBB M;
  // Both calls reach place 8 through different index orders. Each adds its value once, giving 1 +
  // 2 = 3, with no doubling for the symmetric components.
  M.ChangePlus(1, 2, 2, 1, 1.);
  M.ChangePlus(2, 1, 1, 2, 2.);
  EXPECT_EQ(M(1, 2, 1, 2), 3.);
  EXPECT_EQ(M.MaxiComposante(), 3.);
}

TEST_F(Q2Composantes, IndexOutsideTheRangeStops)
{
  Tenseur2HHHH A;
  Tenseur2BBBB B;
  const Tenseur2HHBB M;
  Tenseur2BBHH N;
  KV_EXPECT_STOP(A.Change(3, 1, 1, 1, 1.), "composante inexistante");
  KV_EXPECT_STOP((void)A(1, 1, 0, 1), "composante inexistante");
  KV_EXPECT_STOP(B.ChangePlus(1, 1, 1, 3, 1.), "composante inexistante");
  KV_EXPECT_STOP((void)M(2, 3, 1, 1), "composante inexistante");
  KV_EXPECT_STOP(N.Change(1, 1, -1, 1, 1.), "composante inexistante");
  // The refused write must not have landed in a neighbouring place, so every entry is still zero.
  EXPECT_EQ(N.MaxiComposante(), 0.);
}

// ------------------------------------------------------------------- conversions

TEST_F(Q2Conversions, FromEveryFamily)
{
  // 3D minor-symmetric: the in-plane block, shear pair included, and no warning
  Tenseur3HHHH A3;
  // Fills the complete 3D tensor, index 3 included, so that a conversion picking a wrong entry
  // would not find a zero there by chance.
  for (int I = 1; I <= 3; ++I)
    for (int J = 1; J <= I; ++J)
      for (int K = 1; K <= 3; ++K)
        for (int L = 1; L <= K; ++L) A3.Change(I, J, K, L, Symetrique(I, J, K, L));
  // Output is captured because the absence of a warning is part of what is checked; the
  // constructor and the assignment both run inside the capture.
  std::string sortie = kvtest::CaptureCout([&] {
    const Tenseur2HHHH A(A3);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
        for (int k = 1; k <= 2; ++k)
          for (int l = 1; l <= 2; ++l) EXPECT_EQ(A(i, j, k, l), A3(i, j, k, l));
    Tenseur2HHHH B;
    B.Affectation_trans_dimension(A3, true);
    EXPECT_EQ(A == B, 1);
  });
  EXPECT_EQ(sortie, "");
  // a source without the minor symmetries: one warning per stored component concerned,
  // the value read with the shear pair as (2,1)
  const SourceHHHH gene(20, 2, Code);
  sortie = kvtest::CaptureCout([&] {
    const Tenseur2HHHH A(gene);
    // The digits show the order read: the stored shear row is fetched as (2,1), so asking for
    // (1,2,1,1) returns Code(2,1,1,1) = 2111.
    EXPECT_EQ(A(1, 2, 1, 1), 2111.);
    EXPECT_EQ(A(1, 1, 1, 2), 1121.);
    EXPECT_EQ(A(1, 2, 2, 1), 2121.);
  });
  size_t n = 0;
  for (size_t p = sortie.find("WARNING"); p != std::string::npos; p = sortie.find("WARNING", p + 1)) ++n;
  // Of the nine stored places, 2, 5, 6, 7 and 8 involve a shear pair. The other four have only 11
  // or 22 pairs and raise no warning.
  EXPECT_EQ(n, 5u);  // every stored entry with a shear pair
  EXPECT_NE(sortie.find("Tenseur2HHHH::Tenseur2HHHH(const TenseurHHHH & B)"), std::string::npos);
  // a code the system does not have is refused before a block is taken
  const size_t n9 = listdouble9().size();
  const SourceHHHH inconnu(44, 2, Code);
  KV_EXPECT_STOP(Tenseur2HHHH{inconnu}, "Tenseur2HHHH::Tenseur2HHHH(const TenseurHHHH & B)");
  EXPECT_EQ(listdouble9().size(), n9);
  // mixed pair: from a 3D tensor, through the constructor or the assignment, the same
  Tenseur3HHBB M3;
  M3.Change(2, 1, 1, 2, 4.);
  // This component has an index 3 and therefore no place among the nine numbers of the plane
  // tensor.
  M3.Change(3, 1, 1, 1, 9.);
  Tenseur2HHBB M2;
  M2.Affectation_trans_dimension(M3, false);
  EXPECT_EQ(Tenseur2HHBB(M3) == M2, 1);
  EXPECT_EQ(M2(1, 2, 2, 1), 4.);
}

// A 1D source has no index 2: the conversion reads its second component (1,1,2,1) and the
// source's own accessor stops the run, before the 2D tensor takes a block.
TEST_F(Q2Conversions, OneDimensionalSourceStopsInItsOwnAccessor)
{
  const Tenseur1HHHH h(3.);
  const Tenseur1BBBB b(3.);
  const Tenseur1HHBB hb(3.);
  const Tenseur1BBHH bh(3.);
  const TenseurQ1_troisSym_HHHH s(3.);
  // The conversion is wrapped in a function so that the constructor runs inside the stop check and
  // not while the table is being built.
  struct Cas { std::function<void()> conversion; const char* texte; };
  const Cas cas[] = {
    {[&] { Tenseur2HHHH x(h); }, "\nErreur : composante 1,1,2,1  inexistante !\nTenseur1HHHH::OPERATOR() (int i,int j,int k,int l) \n"},
    {[&] { Tenseur2HHHH x(s); }, "\n erreur d'adressage de composante d'un tenseur 1D, demande de (1,1,2,1)"},
    {[&] { Tenseur2BBBB x(b); }, "\nErreur : composante 1,1,2,1  inexistante !\nTenseur1BBBB::OPERATOR() (int i,int j,int k,int l) \n"},
    {[&] { Tenseur2HHBB x(hb); }, "\nErreur : composante 1,1,2,1  inexistante !\nTenseur1HHBB::OPERATOR() (int i,int j,int k,int l) \n"},
    {[&] { Tenseur2BBHH x(bh); }, "\nErreur : composante 1,1,2,1  inexistante !\nTenseur1BBHH::OPERATOR() (int i,int j,int k,int l) \n"},
  };
  const size_t n9 = listdouble9().size();
  for (const Cas& c : cas) {
    KV_EXPECT_STOP(c.conversion(), c.texte);
    // An unchanged count shows that the components were read before a block was requested, so a
    // stop part way leaves no orphan block behind.
    EXPECT_EQ(listdouble9().size(), n9) << c.texte;
  }
  // the fully symmetric 2D class reads (2,2,2,2) second and stops in the same way
  const size_t n6 = listdouble6().size();
  KV_EXPECT_STOP(TenseurQ2_troisSym_HHHH{h}, "\nErreur : composante 2,2,2,2  inexistante !\nTenseur1HHHH::OPERATOR()");
  EXPECT_EQ(listdouble6().size(), n6);
}

TEST_F(Q2Conversions, AssignmentAndTransferAcrossDimensions)
{
  const SourceHHHH un(11, 1, Code);
  // `reste` is the value expected in the eight places that a 1D source cannot supply: the old 5
  // when plusZero is false, 0 when it is true.
  struct Cas { bool plusZero; double reste; };
  for (const Cas c : {Cas{false, 5.}, Cas{true, 0.}}) {
    Tenseur2HHHH A(5.);
    A.Affectation_trans_dimension(un, c.plusZero);
    EXPECT_EQ(A(1, 1, 1, 1), 1111.);
    for (int p = 1; p < 9; ++p) EXPECT_EQ(A.t[p], c.reste);
    Tenseur2BBHH B(5.);
    // A source of the same dimension replaces the stored numbers in both rounds; the last place
    // stands as the witness.
    B.Affectation_trans_dimension(Tenseur2BBHH(2.), c.plusZero);
    EXPECT_EQ(B.t[8], 2.);
  }
  // a 3D source fills the block whatever the flag
  Tenseur2HHHH A(5.);
  A.Affectation_trans_dimension(Tenseur3HHHH(3.), false);
  for (int p = 0; p < 9; ++p) EXPECT_EQ(A.t[p], 3.);
  // codes the assignment does not take
  const SourceHHHH gene(20, 2, Code), sym2(206, 2, Symetrique);
  KV_EXPECT_STOP(A.Affectation_trans_dimension(gene, true),
                 " *** erreur, la dimension: 20n'est pas prise en compte \n Tenseur2HHHH::Affectation_trans_dimension(");
  KV_EXPECT_STOP(A.Affectation_trans_dimension(sym2, true), "206n'est pas prise en compte");
  // transfer: the general 2D tensor gives its (1,2) representatives; a 1D tensor only 1111
  Tenseur2HHHH T(5.);
  T.TransfertDunTenseurGeneral(gene);
  // The transfer reads the shear pair as (1,2) and gives 1212, whereas the converting constructor
  // reads (2,1) and would give 2121. The two are interchangeable only for sources with the minor
  // symmetries.
  EXPECT_EQ(T(1, 2, 1, 2), 1212.);
  EXPECT_EQ(T(2, 2, 1, 2), 2212.);
  T.TransfertDunTenseurGeneral(un);
  EXPECT_EQ(T(1, 1, 1, 1), 1111.);
  // The 1D transfer overwrites the first place only, so the value from the previous transfer is
  // still here.
  EXPECT_EQ(T(1, 2, 1, 2), 1212.);
  KV_EXPECT_STOP(T.TransfertDunTenseurGeneral(sym2), "\n erreur *** aHHHH.Dimension()= 206\n Tenseur2HHHH::TransfertDunTenseurGeneral(...");
}

// ------------------------------------------------------------------- change of basis

// Two vectors of the plane, rotated and scaled, with their dual vectors; with three
// components (the third 0) when dim is 3.
struct Repere2
{
  // Indexed as [vector][component], from 0. `g` holds the natural vectors and `d` their duals.
  double g[2][2], d[2][2];
  Repere2()
  {
    const double c = std::cos(0.7), s = std::sin(0.7);
    const double e[2] = {1.5, 0.25};
    const double R[2][2] = {{c, -s}, {s, c}};
    for (int a = 0; a < 2; ++a)
      for (int m = 0; m < 2; ++m) {
        // The directions R[.][a] are orthonormal, so multiplying by e[a] here and dividing by it
        // in `d` keeps the product of g_a and d_b at 1 for a = b and 0 otherwise. The unequal
        // scales 1.5 and 0.25 make natural and dual vectors differ, so using one for the other is
        // detected.
        g[a][m] = R[m][a] * e[a];
        d[a][m] = R[m][a] / e[a];
      }
  }
  BaseB NaturelleB(int dim) const
  {
    Tableau<CoordonneeB> v(2);
    for (int a = 0; a < 2; ++a) {
      CoordonneeB x(dim);
      // Coordinates count from 1 and the arrays from 0. Only two components are written, whatever
      // `dim` is, which keeps the vectors in the plane.
      for (int m = 0; m < 2; ++m) x(m + 1) = g[a][m];
      v(a + 1) = x;
    }
    return BaseB(dim, v);
  }
  BaseH DualeH() const
  {
    Tableau<CoordonneeH> v(2);
    for (int a = 0; a < 2; ++a) v(a + 1) = CoordonneeH(d[a][0], d[a][1]);
    return BaseH(2, v);
  }
};

TEST_F(Q2ChangeBase, AgainstADirectComputation)
{
  Tenseur2HHHH A;
  // The plain product lacks the symmetry between the two pairs, so the sum also reveals an
  // exchange of rows and columns in the change of basis.
  A = Tenseur2HHHH::Prod_tensoriel(Tenseur2HH(1., 2., 0.5), Tenseur2HH(-1., 3., 2.)) +
      Tenseur2HHHH::Prod_tensoriel_barre(Tenseur2HH(2., 1., -1.), Tenseur2HH(2., 1., -1.));
  const Repere2 r;
  Tenseur2HHHH abs, loc;
  // Prefilled with 9 so that the out-of-plane components must really be written to zero by
  // ChangeBase, not merely left alone.
  Tenseur3HHHH abs3(9.);
  A.ChangeBase(abs, r.NaturelleB(2));
  A.ChangeBase(abs3, r.NaturelleB(3));
  A.Baselocale(loc, r.DualeH());
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) {
          // The reference sums stay at 0 when an index is 3, which is the value expected in the 3D
          // result. Otherwise s55 rebuilds absolute components from the natural vectors and s44
          // projects on the dual ones.
          double s55 = 0., s44 = 0.;
          if (i < 3 && j < 3 && k < 3 && l < 3)
            for (int m = 1; m <= 2; ++m)
              for (int n = 1; n <= 2; ++n)
                for (int p = 1; p <= 2; ++p)
                  for (int q = 1; q <= 2; ++q) {
                    s55 += A(m, n, p, q) * r.g[m - 1][i - 1] * r.g[n - 1][j - 1] * r.g[p - 1][k - 1] * r.g[q - 1][l - 1];
                    s44 += A(m, n, p, q) * r.d[i - 1][m - 1] * r.d[j - 1][n - 1] * r.d[k - 1][p - 1] * r.d[l - 1][q - 1];
                  }
          ASSERT_NEAR(abs3(i, j, k, l), s55, 1e-12);
          if (i < 3 && j < 3 && k < 3 && l < 3) {
            ASSERT_NEAR(abs(i, j, k, l), s55, 1e-12);
            ASSERT_NEAR(loc(i, j, k, l), s44, 1e-12);
          }
        }
  // local components then absolute ones give the tensor back
  Tenseur2HHHH retour;
  // Works because the two bases are dual to each other: projecting on `d` and rebuilding with `g`
  // cancels the scales, since 1.5 * (1 / 1.5) = 1. Rounding remains, hence the tolerance.
  loc.ChangeBase(retour, r.NaturelleB(2));
  for (int p = 0; p < 9; ++p) EXPECT_NEAR(retour.t[p], A.t[p], 1e-12);
  // the BBBB twin with unit vectors copies the tensor
  const Tenseur2BBBB B(false, Tenseur2BB(1., 2., 3.), IdBB2());
  Tenseur2BBBB C;
  // The lower-index tensor takes its bases the other way round: BaseB for the local components and
  // BaseH for the absolute ones.
  B.Baselocale(C, BaseB(2));
  EXPECT_EQ(C == B, 1);
  B.ChangeBase(C, BaseH(2));
  EXPECT_EQ(C == B, 1);
}

// The tensor may receive its own change of basis: the result is the one written elsewhere.
TEST_F(Q2ChangeBase, IntoTheTensorItself)
{
  const Repere2 r;
  Tenseur2HHHH A;
  A = Tenseur2HHHH::Prod_tensoriel_barre(Tenseur2HH(2., 1., -1.), Tenseur2HH(0.5, 3., 1.)) +
      Tenseur2HHHH::Prod_tensoriel(Tenseur2HH(1., -2., 0.5), Tenseur2HH(1., 4., 2.));
  Tenseur2HHHH ailleurs, local;
  A.ChangeBase(ailleurs, r.NaturelleB(2));
  A.Baselocale(local, r.DualeH());
  // Separate copies, because each call below overwrites its own source. Writing an entry before
  // all nine had been read would feed changed values into the later sums.
  Tenseur2HHHH B(A), C(A);
  B.ChangeBase(B, r.NaturelleB(2));
  C.Baselocale(C, r.DualeH());
  for (int p = 0; p < 9; ++p) {
    // Exact equality is intended: the same inputs go through the same operations, so even a
    // last-bit difference would mean that the source changed during the computation.
    EXPECT_EQ(B.t[p], ailleurs.t[p]) << p;
    EXPECT_EQ(C.t[p], local.t[p]) << p;
  }
}

TEST_F(Q2ChangeBase, RefusedResultsAndBases)
{
  const Tenseur2HHHH A(1.);
  Tenseur3HHHH R3;
  Tenseur2HHHH R2(4.);
  KV_EXPECT_STOP(A.Baselocale(R3, BaseH(2)), "\n erreur la methode n'est valide que pour la dimension 2");
  // The result has the right dimension here and the base does not. The stop then comes from a
  // component index outside the range, not from a test on the result.
  KV_EXPECT_STOP(A.Baselocale(R2, BaseH(3)), "composante inexistante");
  KV_EXPECT_STOP(A.ChangeBase(R3, BaseB(2)), "\n erreur*** de dimension:  A.Dimension()= 33, dim_gi= 2");
  TenseurQ3geneHHHH G;
  KV_EXPECT_STOP(A.ChangeBase(G, BaseB(3)), "\n erreur*** cas non pris en compte: A.Dimension()= 30");
  EXPECT_EQ(R2(1, 1, 1, 1), 4.);  // left as it was
}

// ------------------------------------------------------------------- errors

TEST_F(Q2Erreurs, DivisionBySmallNumbers)
{
  const Tenseur2HHHH A(2.);
  const Tenseur2BBBB B(2.);
  const Tenseur2HHBB M(2.);
  Tenseur2BBHH N(2.);
  // The limit lies between 1e-17, which is refused, and 1e-16, which is still accepted. The
  // negative divisors show that the magnitude is what counts.
  EXPECT_EQ((A / 1e-16)(1, 2, 1, 2), 2e16);
  EXPECT_EQ((B / -1e-16)(1, 1, 1, 1), -2e16);
  EXPECT_EQ((M / 1e-16)(2, 2, 1, 1), 2e16);
  N /= 1e-16;
  EXPECT_EQ(N(1, 1, 1, 1), 2e16);
  KV_EXPECT_STOP((void)(A / 1e-17), "\n erreur le diviseur est trop petit = 1e-17\n Tenseur2HHHH::operator / ( const double & b) ");
  KV_EXPECT_STOP((void)(B / -1e-17), "\n Tenseur2BBBB::operator / ( const double & b) ");
  KV_EXPECT_STOP((void)(M / 0.), "\n Tenseur2HHBB::operator / ( const double & b) ");
  KV_EXPECT_STOP(N /= 1e-17, "\n Tenseur2BBHH::operator /= ( const double & b) ");
  // The divisor is tested before the entries are touched, so the tensor keeps the result of the
  // earlier accepted division.
  EXPECT_EQ(N(1, 1, 1, 1), 2e16);
}

TEST_F(Q2Erreurs, OperandsOfTheWrongKindOrDimension)
{
  Tenseur2HHHH A;
  const Tenseur3HHHH A3;
  KV_EXPECT_STOP(A += A3, " \n erreur de calcul sur les tenseurs HHHH ***** "
                          " dimension de l'argument = 2\nTenseur2HHHH::operator += ( etc..");
  KV_EXPECT_STOP((void)(A == A3), "Tenseur2HHHH::operator == ( etc..");
  KV_EXPECT_STOP((void)(A && IdBB3()), "Tenseur2HHHH::operator && ( const TenseurBB & aBB)");
  KV_EXPECT_STOP((void)A.Prod_gauche(IdBB3()), "Tenseur2HHHH::Prod_gauche( const TenseurBB & F)");
  // The extra parentheses around the braced construction are needed: the preprocessor would
  // otherwise take the commas inside the braces as separators between macro arguments.
  KV_EXPECT_STOP((Tenseur2HHHH{true, IdHH3(), IdHH2()}),
                 "produit tensoriel a partir d'un premier tenseur non symétriques \nTenseur2HHHH::Tenseur2HHHH(bool normal, const TenseurHH & aHH, const TenseurHH & bHH);");
  KV_EXPECT_STOP((Tenseur2BBBB{true, IdBB3(), IdBB2()}),
                 "produit tensoriel a partir d'un premier tenseur non symetriques \nTenseur2BBBB::Tenseur2BBBB(bool normal, const TenseurBB & aBB, const TenseurBB & bBB);");
  KV_EXPECT_STOP((Tenseur2HHBB{IdHH2(), IdBB3()}),
                 "produit tensoriel a partir d'un second tenseur non symétriques \nTenseur2HHBB::Tenseur2HHBB(bool normal, const TenseurHH & aHH, const TenseurBB & bBB);");
  KV_EXPECT_STOP((void)Tenseur2HHHH::Prod_tensoriel_barre(IdHH2(), IdHH3()),
                 "\n produit tensoriel a partir d'un second tenseur non symétriques \nTenseur2HHHH::Prod_tensoriel_barre(const TenseurHH & aHH, const TenseurHH & bHH)");
  KV_EXPECT_STOP((void)Tenseur2BBHH::Prod_tensoriel(IdBB3(), IdHH2()),
                 "\n produit tensoriel a partir d'un premier tenseur non symétriques \nTenseur2BBHH::Prod_tensoriel(const TenseurBB & aBB, const TenseurHH & bHH)");
  const Tenseur2BBHH N;
  KV_EXPECT_STOP((void)N.Prod_gauche(IdHH2()), "\n fonction non implanté pour l'instant");
  KV_EXPECT_STOP((void)(N && IdBB3()), " \n erreur de calcul sur les tenseurs ***** ");
  // The factory is also selective about codes: 22 is served in ChainsOfTemporaries, while 20 stops
  // the run.
  KV_EXPECT_STOP((void)NevezTenseurHHHH(20, 0.), " erreur d'allocation de nouveau tenseurHHHH \n");
}

// ------------------------------------------------------------------- text forms

TEST_F(Q2Texte, RoundTripsAndHeaders)
{
  Tenseur2HHHH A;
  Tenseur2BBBB B;
  Tenseur2HHBB M;
  Tenseur2BBHH N;
  // Values with long binary fractions, very small negative ones and a range of exponentials. The
  // comparison after reading is exact, so the text has to carry enough digits to restore each
  // double bit for bit.
  for (int p = 0; p < 9; ++p) {
    A.t[p] = std::sqrt(2. + p) / 3.;
    B.t[p] = -1e-300 * (p + 1);
    M.t[p] = std::exp(p + 0.1);
    N.t[p] = 1. / (7. + p);
  }
  std::ostringstream s;
  // Both ways of writing are used, the stream operator and Ecriture, into one stream. The reading
  // below must follow the same order, since each tensor checks the type name in front of its
  // numbers.
  s << A << B;
  M.Ecriture(s);
  N.Ecriture(s);
  // Searching backwards from position 0 can only match at the very start, so this tests a prefix.
  EXPECT_EQ(s.str().rfind("Tenseur2HHHH ", 0), 0u);
  std::istringstream e(s.str());
  Tenseur2HHHH A2;
  Tenseur2BBBB B2;
  Tenseur2HHBB M2;
  Tenseur2BBHH N2;
  e >> A2 >> B2;
  M2.Lecture(e);
  N2.Lecture(e);
  EXPECT_EQ(A2 == A, 1);
  EXPECT_EQ(B2 == B, 1);
  EXPECT_EQ(M2 == M, 1);
  EXPECT_EQ(N2 == N, 1);
  // The nine numbers are well formed and only the type name is wrong, so the stop can only come
  // from the header.
  std::istringstream mauvais("Tenseur2BBBB 1 2 3 4 5 6 7 8 9");
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { mauvais >> A2; });
  EXPECT_TRUE(r.arrete);
  EXPECT_EQ(r.sortie.find("Tenseur2"), std::string::npos);
  std::istringstream mauvais2("Tenseur2HHBB 1 2 3 4 5 6 7 8 9");
  const kvtest::ResultatArret r2 = kvtest::ExecuteJusquArret([&] { N2.Lecture(mauvais2); });
  EXPECT_TRUE(r2.arrete);
  // equality is exact: a NaN or the smallest change makes tensors unequal
  Tenseur2HHHH C(A);
  // Moves one entry by a single representable step, the smallest change an exact comparison has to
  // notice.
  C.t[4] = std::nextafter(C.t[4], 10.);
  EXPECT_EQ(C == A, 0);
  C = A;
  C.t[8] = std::numeric_limits<double>::quiet_NaN();
  // NaN differs from itself, so a tensor holding one is unequal even to itself. A shortcut that
  // compared addresses first would break this.
  EXPECT_EQ(C == C, 0);
}

TEST_F(Q2Texte, TableOfTheMatrix)
{
  Tenseur2HHBB M;
  // The pair (1,2) is the third row and (1,1) the first column, which is where the value shows up
  // in the table.
  M.Change(1, 2, 1, 1, 0.123456789);
  std::ostringstream s;
  // The table uses its own precision, printing 0.1234568 where 3 digits would give 0.123, and must
  // set the caller's value back, as checked at the end.
  s.precision(3);
  M.Affiche_bidim(s);
  const std::string attendu = std::string("\n") + "              1              2              3" +
                              "\n   1              0              0              0\n" +
                              "\n   2              0              0              0\n" +
                              "\n   3      0.1234568              0              0\n\n";
  EXPECT_EQ(s.str(), attendu);
  EXPECT_EQ(s.precision(), 3);
}

// The HHHH and BBBB tables put no blank line between their rows, one line break after the last.
template <class Q>
struct Q2TexteJumeaux : Propre2
{
};
using LesQ2Purs = ::testing::Types<Tenseur2HHHH, Tenseur2BBBB>;
// Runs the typed test once per listed class. The fixture template derives from Propre2, so the
// chains are released here too.
TYPED_TEST_SUITE(Q2TexteJumeaux, LesQ2Purs);

TYPED_TEST(Q2TexteJumeaux, TableOfTheHHHHAndBBBBMatrices)
{
  TypeParam A;
  A.Change(1, 2, 1, 1, 0.123456789);
  const std::string attendu = std::string("\n") + "              1              2              3" +
                              "\n   1              0              0              0" +
                              "\n   2              0              0              0" +
                              "\n   3      0.1234568              0              0\n\n";
  std::ostringstream sA;
  sA.precision(3);
  A.Affiche_bidim(sA);
  EXPECT_EQ(sA.str(), attendu);
  EXPECT_EQ(sA.precision(), 3);
}

// ------------------------------------------------------------------- elasticity

TEST_F(Q2Elasticite, IsotropicOperatorAppliedToAStrain)
{
  const double lambda = 1.2e5, mu = 8.e4;
  Tenseur2HHHH C;
  // The stored matrix has lambda + 2 mu = 2.8e5 on the two normal diagonal places, lambda = 1.2e5
  // between them, and 2 mu * 0.5 = mu = 8e4 on the shear place.
  C = IdHHHH2() * lambda + PIdHHHH2() * (2. * mu);
  struct Cas { double e11, e22, e12; };
  // A mixed strain, a pure shear with zero trace, and an equal strain without shear. For the first
  // the trace is -1e-3, so the stresses are -120 + 160 = 40, -120 - 320 = -440, and 1.6e5 * 5e-4 =
  // 80 in shear.
  for (const Cas c : {Cas{1e-3, -2e-3, 5e-4}, Cas{0., 0., 1e-2}, Cas{3e-3, 3e-3, 0.}}) {
    const Tenseur2BB eps(c.e11, c.e22, c.e12);
    const Tenseur2HH sig(C && eps);
    const double tr = c.e11 + c.e22;
    EXPECT_NEAR(sig(1, 1), lambda * tr + 2. * mu * c.e11, 1e-9);
    EXPECT_NEAR(sig(2, 2), lambda * tr + 2. * mu * c.e22, 1e-9);
    // The shear strain is the tensor component, not the doubled angle: the contraction counts it
    // twice and mu * (e12 + e12) gives the 2 mu e12 expected.
    EXPECT_NEAR(sig(1, 2), 2. * mu * c.e12, 1e-9);
    EXPECT_NEAR(sig(2, 1), 2. * mu * c.e12, 1e-9);
  }
}

}  // namespace
