/*
 * Checks the fourth-order tensors of dimension 1, whose single component makes each expected
 * result a product of a few numbers. The tests go from values and operations to refused calls,
 * changes of basis, text forms and a small elastic law. Operators return references to temporaries
 * held in static chains, which the common fixture releases after each test. Several checks count
 * those temporaries or verify the concrete class behind an abstract reference. Refused operations
 * are followed in places by a reading that shows the target unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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
#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre4/Tenseur1BBBB.h"
#include "tensors/ordre4/Tenseur1BBHH.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre4/Tenseur1HHBB.h"
#include "tensors/ordre4/Tenseur1HHHH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre4/Tenseur2BBBB.h"
#include "tensors/ordre4/Tenseur2BBHH.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/Tenseur2HHBB.h"
#include "tensors/ordre4/Tenseur2HHHH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHBB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/TenseurQ3geneHHHH.h"

namespace {

// TearDown runs even after a failed assertion, so a test that ends early doesn't leave temporaries
// for the next one. The aliases below give several suite names to this one class.
struct Propre1 : ::testing::Test
{
  void TearDown() override
  {
    LibereTenseur();
    LibereTenseurQ();
  }
};
using Q1Valeurs = Propre1;
using Q1Erreurs = Propre1;
using Q1ChangeBase = Propre1;
using Q1Texte = Propre1;
using Q1Elasticite = Propre1;

TEST_F(Q1Valeurs, ProductsConstantsAndFactories)
{
  const Tenseur1HH a(2.);
  const Tenseur1BB b(3.);
  // The flag chooses between two ways of pairing indices, which coincide when each index is 1:
  // both give 2*2 = 4.
  EXPECT_EQ(Tenseur1HHHH(true, a, a)(1, 1, 1, 1), 4.);
  EXPECT_EQ(Tenseur1HHHH(false, a, a)(1, 1, 1, 1), 4.);
  EXPECT_EQ(Tenseur1BBBB(false, b, b)(1, 1, 1, 1), 9.);
  EXPECT_EQ(Tenseur1HHBB(a, b)(1, 1, 1, 1), 6.);
  EXPECT_EQ(Tenseur1BBHH(b, a)(1, 1, 1, 1), 6.);
  EXPECT_EQ(Tenseur1HHHH::Prod_tensoriel_barre(a, a)(1, 1, 1, 1), 4.);
  EXPECT_EQ(Tenseur1BBHH::Prod_tensoriel(b, a)(1, 1, 1, 1), 6.);
  // In dimension 1 each of these constants reduces to the number 1, read here directly from its
  // storage.
  for (const double* c : {IdHHHH1().t, PIdHHHH1().t, IdBBBB1().t, PIdBBBB1().t, IdHHBB1().t, IdBBHH1().t})
    EXPECT_EQ(*c, 1.);
  // factories of code 11 and their copies
  std::unique_ptr<TenseurHHHH> F(NevezTenseurHHHH(11, 2.5));
  std::unique_ptr<TenseurBBBB> G(NevezTenseurBBBB(11, -1.));
  std::unique_ptr<TenseurHHBB> H(NevezTenseurHHBB(11, 3.));
  std::unique_ptr<TenseurBBHH> K(NevezTenseurBBHH(11, 4.));
  std::unique_ptr<TenseurHHBB> H2(NevezTenseurHHBB(*H));
  EXPECT_NE(dynamic_cast<Tenseur1HHHH*>(F.get()), nullptr);
  EXPECT_NE(dynamic_cast<Tenseur1BBHH*>(K.get()), nullptr);
  // The sum is 2.5 - 1 + 4 = 5.5, exact in binary.
  EXPECT_EQ((*F)(1, 1, 1, 1) + (*G)(1, 1, 1, 1) + (*K)(1, 1, 1, 1), 5.5);
  EXPECT_EQ(*H2 == *H, 1);
  EXPECT_NE(H2->t, H->t);
  // Objects from the factories are not entered in the chain. If they were, both the chain and the
  // unique_ptr would delete them.
  EXPECT_EQ(LesMaillonsHHBB::NbMaillon(), 0);
}

TEST_F(Q1Valeurs, OperationsOnTheOneComponent)
{
  Tenseur1HHHH A(3.);
  const Tenseur1HHHH B(2.);
  EXPECT_EQ((A + B)(1, 1, 1, 1), 5.);
  EXPECT_EQ((A - B)(1, 1, 1, 1), 1.);
  EXPECT_EQ((-A)(1, 1, 1, 1), -3.);
  EXPECT_EQ((2.5 * A == A * 2.5), 1);
  EXPECT_EQ(A.Transpose1et2avec3et4() == A, 1);
  // The six temporaries are A + B, A - B, -A, 2.5 * A, A * 2.5 and the transpose. Reading a
  // component or comparing adds none.
  EXPECT_EQ(LesMaillonsHHHH::NbMaillon(), 6);
  // A becomes 3 + 2*2 = 7, and the compound assignment releases the chain once the operand has
  // been used. A reference kept from an earlier operator is dangling after such a line.
  A += B * 2.;
  EXPECT_EQ(A(1, 1, 1, 1), 7.);
  EXPECT_EQ(LesMaillonsHHHH::NbMaillon(), 0);
  // The steps give 7 - 2 = 5, then 10, then 2, and ChangePlus adds 0.5 to reach 2.5.
  A -= B;
  A *= 2.;
  A /= 5.;
  EXPECT_EQ(A(1, 1, 1, 1), 2.);
  A.ChangePlus(1, 1, 1, 1, 0.5);
  EXPECT_EQ(A.MaxiComposante(), 2.5);
  // contractions with second-order tensors
  const Tenseur1BB b(2.);
  const Tenseur1HH h(-4.);
  // Building a Tenseur1HH from the returned reference makes a named class out of the abstract
  // result. The value is 2.5 * 2 = 5.
  EXPECT_EQ(Tenseur1HH(A && b)(1, 1), 5.);
  EXPECT_EQ(Tenseur1HH(b && A)(1, 1), 5.);
  EXPECT_EQ(Tenseur1BB(Tenseur1BBBB(3.) && h)(1, 1), -12.);
  EXPECT_EQ(Tenseur1BB(Tenseur1BBBB(3.).Prod_gauche(h))(1, 1), -12.);
  const Tenseur1HHBB M(3.);
  EXPECT_EQ(Tenseur1HH(M && Tenseur1HH(2.))(1, 1), 6.);
  EXPECT_EQ(Tenseur1BB(M.Prod_gauche(b))(1, 1), 6.);
  EXPECT_EQ(Tenseur1BB(Tenseur1BBHH(3.) && b)(1, 1), 6.);
  EXPECT_EQ(Tenseur1HH(Tenseur1BBHH(3.).Prod_gauche(h))(1, 1), -12.);
  // transposition, lowering and raising carry the number over to the right class
  const TenseurBBHH& T = M.Transpose1et2avec3et4();
  // The number can't reveal a wrong variance in dimension 1, so the cast checks the class of the
  // object: the transpose of an HHBB is a BBHH.
  EXPECT_NE(dynamic_cast<const Tenseur1BBHH*>(&T), nullptr);
  EXPECT_EQ(T(1, 1, 1, 1), 3.);
  EXPECT_NE(dynamic_cast<const Tenseur1HHBB*>(&Tenseur1BBHH(5.).Transpose1et2avec3et4()), nullptr);
  const Tenseur1HHHH C(5.);
  // Lowering or raising takes no metric here: the number 5 passes unchanged and the class alone
  // tells which pair moved.
  EXPECT_EQ(C.Baisse2premiersIndices()(1, 1, 1, 1), 5.);
  EXPECT_NE(dynamic_cast<const Tenseur1BBHH*>(&C.Baisse2premiersIndices()), nullptr);
  EXPECT_NE(dynamic_cast<const Tenseur1HHBB*>(&C.Baisse2derniersIndices()), nullptr);
  const Tenseur1BBBB D(6.);
  EXPECT_EQ(D.Monte2premiersIndices()(1, 1, 1, 1), 6.);
  EXPECT_NE(dynamic_cast<const Tenseur1HHBB*>(&D.Monte2premiersIndices()), nullptr);
  EXPECT_NE(dynamic_cast<const Tenseur1BBHH*>(&D.Monte2derniersIndices()), nullptr);
  EXPECT_NE(dynamic_cast<const Tenseur1HHHH*>(&D.Monte4Indices()), nullptr);
}

TEST_F(Q1Valeurs, AcrossDimensionsAndFamilies)
{
  // The component 1111 is set apart from the value the tensor was built with, so a conversion that
  // took another component would give 7 or 8 instead of 2 or 3.
  Tenseur3HHHH A3(7.);
  A3.Change(1, 1, 1, 1, 2.);
  Tenseur2HHHH A2(8.);
  A2.Change(1, 1, 1, 1, 3.);
  const TenseurQ3geneHHHH G3(4.);
  struct Cas { const TenseurHHHH* source; double attendu; };
  // The three sources have different type codes, and both values of plusZero must give the same
  // result. Starting the targets at 9 shows that they are overwritten.
  for (const Cas& c : {Cas{&A3, 2.}, Cas{&A2, 3.}, Cas{&G3, 4.}})
    for (bool plusZero : {false, true}) {
      Tenseur1HHHH A(9.);
      A.Affectation_trans_dimension(*c.source, plusZero);
      EXPECT_EQ(A(1, 1, 1, 1), c.attendu) << c.source->Dimension();
      Tenseur1HHHH T(9.);
      T.TransfertDunTenseurGeneral(*c.source);
      EXPECT_EQ(T(1, 1, 1, 1), c.attendu);
    }
  Tenseur1HHBB M;
  M.Affectation_trans_dimension(Tenseur3HHBB(5.), true);
  EXPECT_EQ(M(1, 1, 1, 1), 5.);
}

// ------------------------------------------------------------------- errors

TEST_F(Q1Erreurs, IndexOtherThanOneStops)
{
  Tenseur1HHHH A;
  Tenseur1BBBB B;
  Tenseur1HHBB M;
  const Tenseur1BBHH N;
  struct Cas { std::function<void()> f; const char* texte; };
  // The lambdas capture the tensors by reference and run in the loop after the table, so these
  // must stay in scope until then. The cases include an index 0 as well as indices above 1.
  const Cas cas[] = {
    {[&] { A.Change(1, 1, 1, 2, 1.); }, "\nErreur : composante 1,1,1,2  inexistante !\nTenseur1HHHH::Change (int i,int j,int k,int l,const double& val) \n"},
    {[&] { A.ChangePlus(2, 1, 1, 1, 1.); }, "\nErreur : composante 2,1,1,1  inexistante !\nTenseur1HHHH::Changeplus (int i,int j,int k,int l,const double& val) \n"},
    {[&] { (void)A(1, 0, 1, 1); }, "\nErreur : composante 1,0,1,1  inexistante !\nTenseur1HHHH::OPERATOR() (int i,int j,int k,int l) \n"},
    {[&] { B.ChangePlus(1, 1, 3, 1, 1.); }, "Tenseur1BBBB::ChangePlus (int i,int j,int k,int l,const double& val) \n"},
    {[&] { M.Change(1, 1, 1, 2, 1.); }, "\nErreur : composante 1,1,1,2  inexistante !\nTenseur1HHBB::Change (int i,int j,int k,int l,const double& val) \n"},
    {[&] { (void)N(1, 1, 2, 2); }, "Tenseur1BBHH::OPERATOR() (int i,int j,int k,int l) \n"},
  };
  for (const Cas& c : cas) KV_EXPECT_STOP(c.f(), c.texte);
  // A valid access still works after the refused ones.
  A.Change(1, 1, 1, 1, 3.);
  EXPECT_EQ(A(1, 1, 1, 1), 3.);
}

TEST_F(Q1Erreurs, OperandsAndDivisors)
{
  Tenseur1HHHH A(2.);
  const Tenseur2HHHH A2;
  Tenseur1BBHH N(2.);
  // A divisor of 1e-16 is accepted and 1e-17 is refused, with either sign, so the limit applies to
  // the absolute value. Here 2 / 1e-16 gives 2e16.
  EXPECT_EQ((A / 1e-16)(1, 1, 1, 1), 2e16);
  EXPECT_EQ((N / -1e-16)(1, 1, 1, 1), -2e16);
  KV_EXPECT_STOP((void)(A / -1e-17), "\n erreur le diviseur est trop petit = -1e-17\n Tenseur1HHHH::operator / ( const double & b) ");
  KV_EXPECT_STOP(N /= 1e-17, "\n Tenseur1BBHH::operator /= ( const double & b) ");
  // The refusal comes before the division, so N keeps its value.
  EXPECT_EQ(N(1, 1, 1, 1), 2.);
  KV_EXPECT_STOP(A = A2, " \n erreur de calcul sur les tenseurs HHHH ***** "
                         " dimension de l'argument = 1\nTenseur1HHHH::operator = ( etc..");
  // The operand of dimension 2 is accepted by the compiler because the parameter is the abstract
  // class. The dimension is examined at run time.
  KV_EXPECT_STOP((void)(A && IdBB2()), "Tenseur1HHHH::operator && ( const TenseurBB & aBB)");
  KV_EXPECT_STOP((void)(Tenseur1HHBB(3.) && IdHH2()), "Tenseur1HHBB::operator && ( const TenseurHH & aHH)");
  KV_EXPECT_STOP((void)N.Prod_gauche(IdHH2()), "Tenseur1BBHH::Prod_gauche( const TenseurHH & F)");
  KV_EXPECT_STOP(Tenseur1HHHH{A2}, "\n conversion d'un tenseur de dimension 22Tenseur1HHHH::Tenseur1HHHH ( const TenseurHHHH & B)");
  KV_EXPECT_STOP(Tenseur1BBHH{Tenseur2BBHH()}, "\n conversion d'un tenseur de dimension 22Tenseur1BBHH::Tenseur1BBHH ( const TenseurBBHH & B)");
  // The additional parentheses are needed because the preprocessor would split the macro's
  // arguments at the commas inside the braces.
  KV_EXPECT_STOP((Tenseur1BBBB{true, IdBB2(), IdBB1()}),
                 "produit tensoriel a partir d'un premier tenseur non symetriques \nTenseur1BBBB::Tenseur1BBBB(bool normal, const TenseurBB & aBB, const TenseurBB & bBB);");
  KV_EXPECT_STOP((Tenseur1HHBB{IdHH1(), IdBB2()}),
                 "produit tensoriel a partir d'un second tenseur non symétriques \nTenseur1HHBB::Tenseur1HHBB(bool normal, const TenseurHH & aHH, const TenseurBB & bBB);");
  KV_EXPECT_STOP((void)Tenseur1HHHH::Prod_tensoriel(IdHH1(), IdHH3()),
                 "\n produit tensoriel a partir d'un second tenseur non symétriques \nTenseur1HHHH::Prod_tensoriel(const TenseurHH & aHH, const TenseurHH & bHH)");
}

// ------------------------------------------------------------------- change of basis

TEST_F(Q1ChangeBase, OneVectorIntoEveryDimension)
{
  const double v = 1.5, a = 2., b = -0.5, c = 3.;
  const Tenseur1HHHH A(v);
  Tableau<CoordonneeB> t(1);
  // One base vector with three components: the single number v then spreads over all the
  // components of the 3D result.
  t(1) = CoordonneeB(a, b, c);
  const BaseB g3(3, t);
  Tenseur3HHHH R3(9.);
  A.ChangeBase(R3, g3);
  const double x[3] = {a, b, c};
  // Each component is v times four components of the vector. For (1,2,3,1) that is 1.5 * 2 *
  // (-0.5) * 3 * 2 = -9. R3 starts at 9, so a component left unwritten would be noticed.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l)
          EXPECT_DOUBLE_EQ(R3(i, j, k, l), v * x[i - 1] * x[j - 1] * x[k - 1] * x[l - 1]);
  Tableau<CoordonneeB> t2(1);
  t2(1) = CoordonneeB(a, b);
  Tenseur2HHHH R2;
  A.ChangeBase(R2, BaseB(2, t2));
  // The value is 1.5 * 2 * 0.25 * 2 = 1.5.
  EXPECT_DOUBLE_EQ(R2(1, 2, 2, 1), v * a * b * b * a);
  Tenseur1HHHH R1;
  // The base keeps its three components but the result has one, so just the first counts: 1.5 *
  // 2^4 = 24.
  A.ChangeBase(R1, g3);
  EXPECT_DOUBLE_EQ(R1(1, 1, 1, 1), v * a * a * a * a);
  Tableau<CoordonneeH> th(1);
  // The two 7s are decoys: the local result must depend on 1/a alone, which gives 1.5 / 16 =
  // 0.09375.
  th(1) = CoordonneeH(1. / a, 7., 7.);
  const Tenseur1BBBB B(v);
  Tenseur1BBBB L;
  B.Baselocale(L, BaseB(3, t));
  EXPECT_DOUBLE_EQ(L(1, 1, 1, 1), v * a * a * a * a);
  Tenseur1HHHH LH;
  A.Baselocale(LH, BaseH(3, th));
  EXPECT_DOUBLE_EQ(LH(1, 1, 1, 1), v / (a * a * a * a));
  // results the templates refuse, left as they were
  TenseurQ3geneHHHH G(2.);
  // G has the type code 30, which the change of basis doesn't handle, and the stop happens before
  // anything is written to it.
  KV_EXPECT_STOP(A.ChangeBase(G, g3), "\n erreur*** cas non pris en compte: A.Dimension()= 30\n T1&  produit55_1(T1& A,T2& Nous, const Base & gi) ");
  KV_EXPECT_STOP(A.Baselocale(R2, BaseH(3, th)), "\n erreur la methode n'est valide que pour la dimension 1");
  EXPECT_EQ(G(1, 1, 1, 1), 2.);
}

// ------------------------------------------------------------------- text forms

TEST_F(Q1Texte, RoundTripsAndHeaders)
{
  // The values have no short decimal form, so they come back identical only if enough digits are
  // written. The one near 1e-301 tests the exponent as well.
  const Tenseur1HHHH A(std::sqrt(2.) / 3.);
  const Tenseur1BBBB B(-1e-300 / 7.);
  const Tenseur1HHBB M(std::exp(1.));
  const Tenseur1BBHH N(1. / 3.);
  std::ostringstream s;
  s << A << B << M << N;
  EXPECT_EQ(s.str().rfind("Tenseur1HHHH ", 0), 0u);
  std::istringstream e(s.str());
  Tenseur1HHHH A2;
  Tenseur1BBBB B2;
  Tenseur1HHBB M2;
  Tenseur1BBHH N2;
  // The tensors must be read in the order they were written, since each reader expects its own
  // class name ahead of the number.
  e >> A2 >> B2 >> M2 >> N2;
  EXPECT_EQ(A2 == A, 1);
  EXPECT_EQ(B2 == B, 1);
  EXPECT_EQ(M2 == M, 1);
  EXPECT_EQ(N2 == N, 1);
  std::istringstream lu("Tenseur1HHHH 2.5");
  A2.Lecture(lu);
  EXPECT_EQ(A2(1, 1, 1, 1), 2.5);
  std::istringstream mauvais("Tenseur1BBBB 2.5");
  // The output is captured here because the test looks for the absence of a text, which an
  // expected-message check can't express.
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { A2.Lecture(mauvais); });
  EXPECT_TRUE(r.arrete);
  EXPECT_EQ(r.sortie.find("Tenseur1"), std::string::npos);
  // A refused header must leave the previous value in place.
  EXPECT_EQ(A2(1, 1, 1, 1), 2.5);
}

// ------------------------------------------------------------------- elasticity

TEST_F(Q1Elasticite, IsotropicOperatorAppliedToAStrain)
{
  const double lambda = 1.2e5, mu = 8.e4;
  Tenseur1HHHH C;
  // Both constants are 1, so C is 1.2e5 + 2 * 8e4 = 2.8e5. A strain of 1e-3 then gives a stress of
  // 280, and -2.5e-2 gives -7000.
  C = IdHHHH1() * lambda + PIdHHHH1() * (2. * mu);
  for (const double e : {1e-3, -2.5e-2, 0.}) {
    const Tenseur1HH sig(C && Tenseur1BB(e));
    EXPECT_NEAR(sig(1, 1), lambda * e + 2. * mu * e, 1e-9);
  }
}

}  // namespace
