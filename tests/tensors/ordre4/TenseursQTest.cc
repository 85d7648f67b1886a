/*
 * Tests the 3D fourth-order tensors in two families: Tenseur3 classes, which store 36 values and
 * are symmetric within each index pair, and TenseurQ3gene classes, which store 81 values without
 * symmetry. Products, contractions and changes of basis are compared with explicit index sums, and
 * refused operations with the report they stop on. Operators return references to temporaries kept
 * in one chain per variance, so results needed later are copied into named tensors. The suites are
 * aliases of one fixture, Propre, which releases the chains after a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "containers/Tableau.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre4/NevezTenseurQ.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre4/Tenseur3BBBB.h"
#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHBB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/TenseurQ3geneBBBB.h"
#include "tensors/ordre4/TenseurQ3geneHHHH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"

namespace {

double Delta(int i, int j) { return i == j ? 1. : 0.; }

// Frees every temporary a test leaves behind.
struct Propre : ::testing::Test
{
  void TearDown() override
  {
    // Contractions leave second-order temporaries and products fourth-order ones, so both releases
    // are needed.
    LibereTenseur();
    LibereTenseurQ();
  }
};

// A stand-in HHHH tensor of the 2D general code 20 that answers only indices 1..2:
// it is the source the 3D conversions must refuse.
class FauxCode20 : public TenseurHHHH
{
 public:
  // t points into the object's own array, so no block is taken from the shared lists that other
  // tests count.
  FauxCode20() { dimension = 20; t = val; }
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
  // There is no tensor to return by reference, so an unexpected call is recorded as a failure and
  // left by an exception.
  TenseurHH& operator&&(const TenseurBB&) const override { ADD_FAILURE(); throw 0; }
  TenseurHHHH& Transpose1et2avec3et4() const override { return Autre(); }
  void Affectation_trans_dimension(const TenseurHHHH&, bool) override {}
  int operator==(const TenseurHHHH&) const override { return 0; }
  void Change(int, int, int, int, const double&) override {}
  void ChangePlus(int, int, int, int, const double&) override {}
  double operator()(int i, int j, int k, int l) const override
  {
    // The failure is recorded but a value still comes back, so a conversion that reads too far is
    // reported without being cut short.
    if (i > 2 || j > 2 || k > 2 || l > 2) ADD_FAILURE() << "index 3 read from a 2D tensor";
    return 1.;
  }
  double MaxiComposante() const override { return 1.; }
  std::istream& Lecture(std::istream& e) override { return e; }
  std::ostream& Ecriture(std::ostream& s) const override { return s; }
  TenseurHH& Prod_gauche(const TenseurBB&) const override { ADD_FAILURE(); throw 0; }

 private:
  // Shared exit of the operators that return a fourth-order reference: reaching it means the code
  // under test used an operation it shouldn't need.
  TenseurHHHH& Autre() const { ADD_FAILURE(); throw 0; }
  double val[16] = {};
};

using Framework = Propre;
using Produits = Propre;
using Changements = Propre;
using ChangeBaseQ = Propre;
using Erreurs = Propre;
using Texte = Propre;
using Fabriques = Propre;
using Elasticite = Propre;

// ------------------------------------------------------------------- chains

TEST_F(Framework, AssignmentOfASumEmptiesOnlyItsOwnChain)
{
  const Tenseur3HHHH B(1.), C(2.);
  const Tenseur3BBBB D(1.);
  // Leaves one temporary in the BBBB chain, and the next product one in the HHBB chain. Both must
  // survive the HHHH assignment below.
  TenseurBBBB& tmpB = D * 2.;
  (void)tmpB;
  TenseurHHBB& tmpHHBB = IdHHBB3() * 3.;
  (void)tmpHHBB;
  Tenseur3HHHH A;
  // Makes two HHHH temporaries, the product and the sum, with the value 1 * 2 + 2 = 4. The
  // assignment copies the values and then empties the HHHH chain, so a reference kept to an
  // earlier HHHH temporary would no longer be valid after it.
  A = B * 2. + C;
  EXPECT_EQ(A(1, 2, 3, 1), 4.);
  EXPECT_EQ(LesMaillonsHHHH::NbMaillon(), 0);
  EXPECT_EQ(LesMaillonsBBBB::NbMaillon(), 1);
  EXPECT_EQ(LesMaillonsHHBB::NbMaillon(), 1);
  LibereTenseurQ();
  EXPECT_EQ(LesMaillonsBBBB::NbMaillon(), 0);
  EXPECT_EQ(LesMaillonsHHBB::NbMaillon(), 0);
  EXPECT_EQ(LesMaillonsBBBB::maille, nullptr);
  LibereTenseurQ();  // empty chains: nothing happens
  EXPECT_EQ(LesMaillonsHHHH::maille, nullptr);
}

TEST_F(Framework, TemporariesGiveTheirBlocksBackAtRelease)
{
  const size_t n36 = listdouble36().size(), n81 = listdouble81().size();
  const Tenseur3HHHH A(1.);
  const TenseurQ3geneHHHH G(1.);
  for (int k = 0; k < 10; ++k) {
    (void)(A * 2.);
    (void)(-G);
  }
  // Eleven blocks are the named tensor's own plus ten temporaries. After the release the named
  // tensors alone keep theirs, hence + 1.
  EXPECT_EQ(listdouble36().size(), n36 + 11);
  EXPECT_EQ(listdouble81().size(), n81 + 11);
  LibereTenseurQ();
  EXPECT_EQ(listdouble36().size(), n36 + 1);
  EXPECT_EQ(listdouble81().size(), n81 + 1);
}

TEST_F(Framework, FreeOperatorsMatchTheMembers)
{
  const Tenseur3HHHH A(true, Tenseur3HH(1., 2., 3., 4., 5., 6.), Tenseur3HH(6., 5., 4., 3., 2., 1.));
  EXPECT_EQ(2.5 * A == A * 2.5, 1);
  const Tenseur_ns3BB b(1., 2., 3., 4., 5., 6., 7., 8., 9.);
  // b is not symmetric, so the free operator is compared with the member on a general left
  // operand.
  const Tenseur3HH gauche(A.Prod_gauche(b));
  const Tenseur3HH libre(b && A);
  EXPECT_TRUE(gauche == libre);
}

TEST_F(Framework, MessageStopsWithTheHeaderOfItsVariance)
{
  const Tenseur3HHHH A;
  // The HHHH header names its variance while the BBHH one below has none, so the two texts are
  // checked separately.
  KV_EXPECT_STOP(A.Message(3, "texte"), " \n erreur de calcul sur les tenseurs HHHH ***** "
                                        " dimension de l'argument = 3\ntexte");
  const Tenseur3BBHH B;
  KV_EXPECT_STOP(B.Message(2, "x"), " \n erreur de calcul sur les tenseurs ***** ");
}

// ------------------------------------------------------------------- products

TEST_F(Produits, BarredProductOfTwoTensors)
{
  const Tenseur3HH a(2., 3., 5., 7., 11., 13.), b(17., 19., 23., 29., 31., 37.);
  const Tenseur3HHHH A(false, a, b);
  // The components are given in the order 11, 22, 33, 21, 32, 31, so a(1,1) = 2, a(2,2) = 3,
  // a(2,1) = 7 and b(1,1) = 17, b(2,2) = 19, b(2,1) = 29. The sum is 38 + 203 + 203 + 51 = 495 and
  // the component 123.75.
  EXPECT_DOUBLE_EQ(A(1, 2, 1, 2), 0.25 * (a(1, 1) * b(2, 2) + a(2, 1) * b(1, 2) + a(1, 2) * b(2, 1) + a(2, 2) * b(1, 1)));
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) {
          // The mean over the four placements is what makes the product symmetric in i, j and in
          // k, l: exchanging i and j, or k and l, merely permutes the terms. The plain a(i,k) *
          // b(j,l) wouldn't fit in the 36 stored values.
          const double attendu = 0.25 * (a(i, k) * b(j, l) + a(j, k) * b(i, l) + a(i, l) * b(j, k) + a(j, l) * b(i, k));
          ASSERT_DOUBLE_EQ(A(i, j, k, l), attendu) << i << j << k << l;
        }
  EXPECT_EQ(A == Tenseur3HHHH::Prod_tensoriel_barre(a, b), 1);
  const Tenseur3HHBB M(a, Tenseur3BB(b(1, 1), b(2, 2), b(3, 3), b(2, 1), b(3, 2), b(3, 1)));
  EXPECT_EQ(M(3, 1, 2, 3), a(3, 1) * b(2, 3));
}

TEST_F(Produits, IdentityProductContractsToTheTrace)
{
  const Tenseur3HHHH A(true, IdHH3(), IdHH3());
  const Tenseur_ns3BB b(1., 2., 3., 4., 5., 6., 7., 8., 10.);
  const TenseurHH& r = A && b;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(r(i, j), 16. * Delta(i, j));
  EXPECT_EQ(A == IdHHHH3(), 1);
}

TEST_F(Produits, ContractionsWithSecondOrderTensors)
{
  // A^ijkl = a^ij b^kl + c^ik c^jl: contractions are checked against the index sums
  const Tenseur3HH a(1., 2., 3., 0.5, -1., 2.), b(-2., 1., 4., 1., 0., 3.), c(1., 1., 2., 0.3, 0.2, 0.1);
  Tenseur3HHHH A;
  // a and b differ, so A changes when its two index pairs are exchanged. A left contraction
  // mistaken for a right one would therefore show up below.
  A = Tenseur3HHHH::Prod_tensoriel(a, b) + Tenseur3HHHH::Prod_tensoriel_barre(c, c);
  const Tenseur_ns3BB e(1., 2., 3., -4., 5., 6., 7., -8., 9.);
  const Tenseur3HH r(A && e), v(A.ContractionVerticale(e)), g(A.Prod_gauche(e));
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      double sr = 0., sg = 0.;
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) {
          // && and ContractionVerticale sum over the second index pair, Prod_gauche over the
          // first.
          sr += A(i, j, k, l) * e(k, l);
          sg += e(k, l) * A(k, l, i, j);
        }
      EXPECT_NEAR(r(i, j), sr, 1e-12);
      EXPECT_NEAR(v(i, j), sr, 1e-12);
      EXPECT_NEAR(g(i, j), sg, 1e-12);
    }
}

TEST_F(Produits, FourthOrderContractions)
{
  // IdHHBB3 && IdHHBB3 = 3 IdHHBB3
  const Tenseur3HHBB R(IdHHBB3() && IdHHBB3());
  const Tenseur3HHBB trois(IdHHBB3() * 3.);
  EXPECT_EQ(R == trois, 1);
  EXPECT_EQ(R(1, 1, 2, 2), 3.);
  EXPECT_EQ(R(1, 2, 1, 2), 0.);
  // PIdHHHH3 && PIdBBBB3 lowered: the symmetric identity is idempotent
  const Tenseur3HHBB P(PIdHHHH3() && PIdBBBB3());
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l)
          EXPECT_DOUBLE_EQ(P(i, j, k, l), 0.5 * (Delta(i, k) * Delta(j, l) + Delta(i, l) * Delta(j, k)));
  const Tenseur3HHHH H(PIdHHHH3() && IdBBHH3());
  EXPECT_EQ(H == IdHHHH3(), 1);
}

TEST_F(Produits, GeneralProductsAndSymmetrisation)
{
  TenseurQ3geneHHHH A;
  A.Change(1, 2, 1, 3, 4.);
  // The lone value 4 is averaged over the four orders within the pairs, 4 / 4 = 1. The pairs
  // themselves are not exchanged, so (1,3,1,2) stays 0.
  const TenseurHHHH& S = A.Symetrise1et2_3et4();
  EXPECT_EQ(S(1, 2, 1, 3), 1.);
  EXPECT_EQ(S(2, 1, 1, 3), 1.);
  EXPECT_EQ(S(1, 2, 3, 1), 1.);
  EXPECT_EQ(S(2, 1, 3, 1), 1.);
  EXPECT_EQ(S(1, 3, 1, 2), 0.);
  struct Cas { int cas; int i, j, k, l; double attendu; };
  // With identities, case 1 is δij δkl, case 2 δik δjl and case 3 δil δjk. A case is checked where
  // it gives 1 and where it gives 0, so a mix-up of two cases fails.
  const Cas table[] = {{1, 1, 1, 2, 2, 1.}, {1, 1, 2, 1, 2, 0.}, {2, 1, 2, 1, 2, 1.},
                       {2, 1, 1, 2, 2, 0.}, {3, 1, 2, 2, 1, 1.}, {3, 1, 2, 1, 2, 0.}};
  for (const Cas& c : table) {
    const TenseurQ3geneHHHH P(c.cas, IdHH3(), IdHH3());
    EXPECT_EQ(P(c.i, c.j, c.k, c.l), c.attendu) << "cas " << c.cas;
  }
  // In the general class the barred product is case 2 as it stands, without the averaging done by
  // Tenseur3HHHH.
  EXPECT_EQ(TenseurQ3geneHHHH(2, IdHH3(), IdHH3()) == TenseurQ3geneHHHH::Prod_tensoriel_barre(IdHH3(), IdHH3()), 1);
  // a symmetrised general tensor converts to the minor-symmetric class without loss
  const Tenseur3HH a(1., 2., 3., 4., 5., 6.);
  const Tenseur3HHHH C(TenseurQ3geneHHHH(2, a, a).Symetrise1et2_3et4());
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l)
          EXPECT_DOUBLE_EQ(C(i, j, k, l), 0.25 * (a(i, k) * a(j, l) + a(j, k) * a(i, l) + a(i, l) * a(j, k) + a(j, l) * a(i, k)));
}

// ------------------------------------------------------------------- Change

TEST_F(Changements, SymmetricPlacesShareOneValue)
{
  Tenseur3HHBB A;
  A.Change(1, 2, 3, 1, 7.);
  // Exchanging indices inside a pair reaches the same stored value, so one Change is seen from
  // four places.
  const int places[4][4] = {{1, 2, 3, 1}, {2, 1, 3, 1}, {1, 2, 1, 3}, {2, 1, 1, 3}};
  for (const auto& p : places) EXPECT_EQ(A(p[0], p[1], p[2], p[3]), 7.);
  EXPECT_EQ(A.MaxiComposante(), 7.);
  Tenseur3HHHH B;
  // Both calls add to the same stored value, 0.5 + 0.5 = 1. Code that loops over both index orders
  // would count such a component twice.
  B.ChangePlus(1, 2, 1, 1, 0.5);
  B.ChangePlus(2, 1, 1, 1, 0.5);
  EXPECT_EQ(B(2, 1, 1, 1), 1.);
  TenseurQ3geneHHHH G;
  G.Change(1, 2, 3, 1, 5.);
  // The general storage runs with the last index fastest: (1,2,3,1) is at 27 * 0 + 9 * 1 + 3 * 2 +
  // 0 = 15.
  EXPECT_EQ(G.t[15], 5.);
  EXPECT_EQ(G(1, 2, 1, 3), 0.);
}

TEST_F(Changements, IndexOutsideTheRangeStops)
{
  TenseurQ3geneHHHH G;
  // Indices run from 1 to 3, and both sides are tested, 4 above and 0 below, for writing as well
  // as for reading in G.
  KV_EXPECT_STOP(G.Change(1, 2, 4, 1, 1.), "composante inexistante");
  KV_EXPECT_STOP(G.ChangePlus(0, 1, 1, 1, 1.), "composante inexistante");
  KV_EXPECT_STOP((void)G(1, 1, 1, 4), "composante inexistante");
  Tenseur3HHHH A;
  KV_EXPECT_STOP(A.Change(1, 4, 1, 1, 1.), "composante inexistante");
}

TEST_F(Changements, AssignmentAcrossFamilies)
{
  const Tenseur3HH a(1., 2., 3., 4., 5., 6.);
  const Tenseur3HHHH A(true, a, a);
  TenseurQ3geneHHHH G;
  // Plain assignment refuses the other family even though both are 3D. Affectation_trans_dimension
  // is the way across, in both directions.
  KV_EXPECT_STOP(G = A, "TenseurQ3geneHHHH::operator = ( etc..");
  G.Affectation_trans_dimension(A, true);
  EXPECT_EQ(G(3, 1, 1, 3), a(3, 1) * a(1, 3));
  Tenseur3HHHH B;
  B.Affectation_trans_dimension(G, false);
  EXPECT_EQ(B == A, 1);
  const FauxCode20 faux;
  // Code 20 is a 2D tensor, so the call must stop before it reads an index 3, which faux would
  // record as a failure.
  KV_EXPECT_STOP(B.Affectation_trans_dimension(faux, true),
                 " *** erreur, la dimension: 20n'est pas prise en compte \n Tenseur3HHHH::Affectation_trans_dimension(");
  KV_EXPECT_STOP(G.Affectation_trans_dimension(faux, true),
                 " *** erreur, la dimension: 20n'est pas prise en compte \n TenseurQ3geneHHHH::Affectation_trans_dimension(");
}

TEST_F(Changements, ConversionsReadOnlyWhatTheSourceHas)
{
  const FauxCode20 faux;
  KV_EXPECT_STOP(Tenseur3HHHH{faux}, "Tenseur3HHHH::Tenseur3HHHH(const TenseurHHHH & B)");
  const size_t n36 = listdouble36().size();
  EXPECT_EQ(listdouble36().size(), n36);
  // a general tensor lacking a minor symmetry: one warning per stored component concerned
  TenseurQ3geneHHHH G;
  // (2,1,1,1) is 3 while (1,2,1,1) stays 0. The symmetric class has one place for both, and the
  // conversion fills it from (2,1,1,1) and warns once.
  G.Change(2, 1, 1, 1, 3.);
  const std::string sortie = kvtest::CaptureCout([&] {
    const Tenseur3HHHH A(G);
    EXPECT_EQ(A(1, 2, 1, 1), 3.);
  });
  size_t n = 0;
  // Restarting one character after a match counts the occurrences one by one.
  for (size_t p = sortie.find("WARNING"); p != std::string::npos; p = sortie.find("WARNING", p + 1)) ++n;
  EXPECT_EQ(n, 1u);
  // Case 1 of two identities already has both minor symmetries, so its conversion must print
  // nothing.
  const std::string muet = kvtest::CaptureCout([&] { const Tenseur3HHHH B(TenseurQ3geneHHHH(1, IdHH3(), IdHH3())); });
  EXPECT_EQ(muet, "");
}

// ------------------------------------------------------------------- change of basis

// A non-orthonormal basis g_a = R e_a scaled, and its dual.
struct Repere
{
  double g[3][3];  // g[a][m]: component m of vector a
  double d[3][3];  // dual vectors
  Repere()
  {
    const double c = std::cos(0.4), s = std::sin(0.4);
    const double R[3][3] = {{c, -s, 0.}, {s, c, 0.}, {0., 0., 1.}};
    const double echelle[3] = {1., 2., 0.5};
    for (int a = 0; a < 3; ++a)
      for (int m = 0; m < 3; ++m) {
        // Vector a is column a of the rotation times its scale, and the dual vector is the same
        // column divided by it. The scales cancel, so g_a . d_b is 1 for a = b and 0 otherwise:
        // the second vector has length 2 and its dual 0.5.
        g[a][m] = R[m][a] * echelle[a];
        d[a][m] = R[m][a] / echelle[a];
      }
  }
  BaseB NaturelleB() const
  {
    Tableau<CoordonneeB> v(3);
    // Tableau counts from 1 while the arrays here count from 0, hence a + 1.
    for (int a = 0; a < 3; ++a) v(a + 1) = CoordonneeB(g[a][0], g[a][1], g[a][2]);
    return BaseB(3, v);
  }
  BaseH DualeH() const
  {
    Tableau<CoordonneeH> v(3);
    for (int a = 0; a < 3; ++a) v(a + 1) = CoordonneeH(d[a][0], d[a][1], d[a][2]);
    return BaseH(3, v);
  }
};

TEST_F(ChangeBaseQ, AgainstADirectComputation)
{
  const Tenseur3HH a(1., 2., 3., 0.5, -1., 2.), b(-2., 1., 4., 1., 0., 3.);
  Tenseur3HHHH A;
  A = Tenseur3HHHH::Prod_tensoriel(a, b) + Tenseur3HHHH::Prod_tensoriel_barre(b, b);
  const Repere r;
  Tenseur3HHHH abs, loc;
  // For an HHHH tensor ChangeBase takes the natural basis and gives absolute components, and
  // Baselocale takes the dual basis and gives local ones. The BBBB test below uses the opposite
  // kinds of basis.
  A.ChangeBase(abs, r.NaturelleB());
  A.Baselocale(loc, r.DualeH());
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) {
          double s55 = 0., s44 = 0.;
          for (int m = 1; m <= 3; ++m)
            for (int n = 1; n <= 3; ++n)
              for (int p = 1; p <= 3; ++p)
                for (int q = 1; q <= 3; ++q) {
                  // The summed index selects the vector of g and the free index its component. For
                  // d on the next line the roles are reversed.
                  s55 += A(m, n, p, q) * r.g[m - 1][i - 1] * r.g[n - 1][j - 1] * r.g[p - 1][k - 1] * r.g[q - 1][l - 1];
                  s44 += A(m, n, p, q) * r.d[i - 1][m - 1] * r.d[j - 1][n - 1] * r.d[k - 1][p - 1] * r.d[l - 1][q - 1];
                }
          ASSERT_NEAR(abs(i, j, k, l), s55, 1e-11);
          ASSERT_NEAR(loc(i, j, k, l), s44, 1e-11);
        }
  // back and forth: local components then absolute ones give the tensor again
  Tenseur3HHHH retour;
  // Works because g and d are dual: their products reduce to the identity. The 36 stored values
  // are compared directly, within rounding.
  loc.ChangeBase(retour, r.NaturelleB());
  for (int k = 0; k < 36; ++k) EXPECT_NEAR(retour.t[k], A.t[k], 1e-11);
}

TEST_F(ChangeBaseQ, UnitVectorsCopyAndWrongResultStops)
{
  const Tenseur3BBBB A(true, Tenseur3BB(1., 2., 3., 4., 5., 6.), IdBB3());
  Tenseur3BBBB B;
  // A default-built basis holds the unit vectors, so the components must come back exactly.
  A.Baselocale(B, BaseB());
  EXPECT_EQ(B == A, 1);
  TenseurQ3geneBBBB G;
  // G has the right variance and dimension but is of the general family, which the method refuses
  // as a result.
  KV_EXPECT_STOP(A.ChangeBase(G, BaseH()), "\n erreur la methode n'est valide que pour la dimension 3");
}

// ------------------------------------------------------------------- errors

TEST_F(Erreurs, DivisionBySmallNumbers)
{
  const Tenseur3HHHH A(2.);
  const Tenseur3HHBB B(2.);
  const TenseurQ3geneBBBB C(2.);
  // The limit lies between 1e-16, still accepted, and 1e-17, refused. It applies to the absolute
  // value: -1e-16 divides and -1e-17 stops.
  EXPECT_EQ((A / 1e-16)(1, 1, 1, 1), 2e16);
  EXPECT_EQ((B / 1e-16)(1, 1, 1, 1), 2e16);
  EXPECT_EQ((C / -1e-16)(1, 1, 1, 1), -2e16);
  KV_EXPECT_STOP((void)(A / 1e-17), "\n erreur le diviseur est trop petit = 1e-17\n Tenseur3HHHH::operator / ( const double & b) ");
  Tenseur3BBHH D(1.);
  KV_EXPECT_STOP(D /= -1e-17, "\n Tenseur3BBHH::operator /= ( const double & b) ");
  KV_EXPECT_STOP((void)(C / 0.), "\n TenseurQ3geneBBBB::operator / ( const double & b) ");
  // The divisor is tested before the components are touched, so D keeps its value after the
  // refused /=.
  EXPECT_EQ(D(1, 1, 1, 1), 1.);
}

TEST_F(Erreurs, OperandsOfTheWrongKindOrDimension)
{
  Tenseur3HHHH A;
  const TenseurQ3geneHHHH G;
  // Both operands are 3D HHHH tensors, yet the two families don't mix in += or ==.
  KV_EXPECT_STOP(A += G, "Tenseur3HHHH::operator += ( etc..");
  KV_EXPECT_STOP((void)(A == G), "Tenseur3HHHH::operator == ( etc..");
  const Tenseur2HH deux(1., 2., 3.);
  // The reports tell the first operand from the second, so a 2D tensor is tried in both positions.
  KV_EXPECT_STOP((Tenseur3HHHH{true, deux, IdHH3()}),
                 "produit tensoriel a partir d'un premier tenseur non symétriques \nTenseur3HHHH::Tenseur3HHHH(bool normal, const");
  KV_EXPECT_STOP((void)Tenseur3HHBB::Prod_tensoriel(IdHH3(), IdBB2()),
                 "\n produit tensoriel a partir d'un second tenseur non symétriques \nTenseur3HHBB::Prod_tensoriel(const TenseurHH & aHH, const TenseurBB & bBB)");
  KV_EXPECT_STOP((void)Tenseur3BBHH::Prod_tensoriel_barre(IdBB2(), IdHH3()),
                 "\n produit tensoriel a partir d'un premier tenseur non symetriques \n");
  KV_EXPECT_STOP((void)(IdHHBB3() && IdHH2()), "Tenseur3HHBB::operator && ( const TenseurHH & aHH)");
}

// ------------------------------------------------------------------- text forms

TEST_F(Texte, RoundTripsAndHeaders)
{
  Tenseur3HHBB A;
  // Values such as 1/3 have no exact decimal form. They are written with 17 significant digits,
  // enough for a double to be read back unchanged, so the comparison below can be exact.
  for (int k = 0; k < 36; ++k) A.t[k] = 1. / (k + 3.);
  std::ostringstream sortie;
  sortie << A;
  EXPECT_EQ(sortie.str().rfind("Tenseur3HHBB 0.33333333333333331 0.25 ", 0), 0u);
  Tenseur3HHBB B;
  std::istringstream entree(sortie.str());
  entree >> B;
  EXPECT_EQ(B == A, 1);
  TenseurQ3geneHHHH G;
  G.Change(3, 2, 1, 3, -1. / 7.);
  std::ostringstream s2;
  G.Ecriture(s2);
  // Starts from ones so that the zeros in the text must really be read; an H already at zero would
  // hide skipped components.
  TenseurQ3geneHHHH H(1.);
  std::istringstream e2(s2.str());
  H.Lecture(e2);
  EXPECT_EQ(H == G, 1);
  Tenseur3HHHH C;
  // The name in the text belongs to another class, so reading must stop. It does so without a
  // report of its own, unlike the refused operators.
  std::istringstream faux("Tenseur3BBBB 1 2 3");
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { C.Lecture(faux); });
  EXPECT_TRUE(r.arrete);
  EXPECT_EQ(r.sortie.find("Tenseur"), std::string::npos);  // only the exit's own banner
}

TEST_F(Texte, TableOfTheMatrix)
{
  std::ostringstream s;
  // Affiche_bidim sets its own number format and must give the caller's precision back, which the
  // last check reads.
  s.precision(3);
  IdHHBB3().Affiche_bidim(s);
  const std::string t = s.str();
  EXPECT_EQ(t.rfind("\n              1              2", 0), 0u);
  // The first number is the row label. The row then holds 1 for the three diagonal columns and 0
  // for the first shear column.
  EXPECT_NE(t.find("\n   1              1              1              1              0"), std::string::npos);
  EXPECT_EQ(s.precision(), 3);
}

// ------------------------------------------------------------------- factories

TEST_F(Fabriques, ByCodeAndByCopy)
{
  // The factories hand over an object the caller must delete, hence the unique_ptr. Code 33 gives
  // the symmetric class and code 30 the general one.
  std::unique_ptr<TenseurHHHH> A(NevezTenseurHHHH(33, 0.));
  EXPECT_EQ(A->Dimension(), 33);
  EXPECT_EQ(A->MaxiComposante(), 0.);
  EXPECT_NE(dynamic_cast<Tenseur3HHHH*>(A.get()), nullptr);
  std::unique_ptr<TenseurBBHH> B(NevezTenseurBBHH(30, 2.));
  EXPECT_EQ(B->Dimension(), 30);
  EXPECT_EQ((*B)(3, 3, 1, 2), 2.);
  std::unique_ptr<TenseurBBHH> C(NevezTenseurBBHH(*B));
  EXPECT_EQ(*C == *B, 1);
  // Objects from the factories aren't in the chains, so the release must leave C intact.
  LibereTenseurQ();
  EXPECT_EQ((*C)(1, 1, 1, 1), 2.);  // not a temporary
  KV_EXPECT_STOP(NevezTenseurHHHH(20, 0.), " erreur d'allocation de nouveau tenseurHHHH \n");
  KV_EXPECT_STOP(NevezTenseurHHBB(106, 0.), " erreur d'allocation de nouveau tenseurHHBB \n");
  KV_EXPECT_STOP(NevezTenseurHBHB(10, 2.), " erreur d'allocation de nouveau tenseurHBHB \n");
  const FauxCode20 faux;
  // The copying factory chooses the class from the source's code, so it refuses 20 just as the
  // call by code does.
  KV_EXPECT_STOP(NevezTenseurHHHH(faux), " erreur d'allocation de nouveau tenseurHHHH \n");
}

// ------------------------------------------------------------------- isotropic elasticity

TEST_F(Elasticite, IsotropicOperatorIn3D)
{
  const double lambda = 1.5, mu = 0.7;
  Tenseur3HHHH H;
  // IdHHHH3 contracted with a strain gives its trace times the identity, and PIdHHHH3 gives back
  // the strain, so H yields lambda tr(eps) I + 2 mu eps. Here the trace is -5e-4, so sigma(1,1) =
  // 1.5 * -5e-4 + 1.4 * 1e-3 = 6.5e-4.
  H = IdHHHH3() * lambda + PIdHHHH3() * (2. * mu);
  const Tenseur3BB eps(1e-3, -2e-3, 5e-4, 3e-4, -1e-4, 2e-4);
  const Tenseur3HH sigma(H && eps);
  const double tr = eps(1, 1) + eps(2, 2) + eps(3, 3);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(sigma(i, j), lambda * tr * Delta(i, j) + 2. * mu * eps(i, j), 1e-15);
}

}  // namespace
