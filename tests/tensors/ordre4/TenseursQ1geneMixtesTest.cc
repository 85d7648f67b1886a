/*
 * Runs one set of typed tests on the four general mixed tensors of dimension 1, those that
 * alternate or mirror upper and lower indices. The Info traits supply what differs between them:
 * operand and result classes, transpose, message texts and chains. The tests follow two kinds of
 * shared state, the chains of temporaries and the global list of storage blocks. Counts are taken
 * relative to a starting value or after a release, because both outlive a single test.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "FauxTenseurQ.h"
#include "KvTestSupport.h"
#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre4/TenseurQ1geneBHBH.h"
#include "tensors/ordre4/TenseurQ1geneBHHB.h"
#include "tensors/ordre4/TenseurQ1geneHBBH.h"
#include "tensors/ordre4/TenseurQ1geneHBHB.h"

namespace {

// Left without a definition so that a class added to the typed list without its own specialization
// fails to compile.
template <class T> struct Info;

// Per class: its abstract base, the class of its transpose, the operands and results of
// && and Prod_gauche, and the texts that differ.
template <> struct Info<TenseurQ1geneBHBH>
{
  using Base = TenseurBHBH; using Trans = TenseurQ1geneHBHB; using Faux = kvtest::FauxBHBH;
  using OpEt = Tenseur1BH; using ResEt = Tenseur1BH; using OpPG = Tenseur1BH; using ResPG = Tenseur1BH;
  using OpEt2 = Tenseur2BH; using OpPG2 = Tenseur2BH;
  // The texts in these traits are compared with the messages, so they follow the wording of each
  // class to the letter.
  static const char* Nom() { return "TenseurQ1geneBHBH"; }
  static const char* TexteEt() { return "TenseurQ1geneBHBH::operator && ( const TenseurBH & aBH)"; }
  static const char* TextePG() { return "TenseurQ1geneBHBH::Prod_gauche( const TenseurBH & aBH)"; }
  static const char* NomChangePlus() { return "ChangePlus"; }
  static int Chaine() { return LesMaillonsBHBH::NbMaillon(); }
  static int ChaineTrans() { return LesMaillonsHBHB::NbMaillon(); }
};
// For the alternating variances the operand and the result of both contractions have the same
// variance. The transpose exchanges BHBH and HBHB, so each one's ChaineTrans is the other's
// Chaine.
template <> struct Info<TenseurQ1geneHBHB>
{
  using Base = TenseurHBHB; using Trans = TenseurQ1geneBHBH; using Faux = kvtest::FauxHBHB;
  using OpEt = Tenseur1HB; using ResEt = Tenseur1HB; using OpPG = Tenseur1HB; using ResPG = Tenseur1HB;
  using OpEt2 = Tenseur2HB; using OpPG2 = Tenseur2HB;
  static const char* Nom() { return "TenseurQ1geneHBHB"; }
  static const char* TexteEt() { return "TenseurQ1geneHBHB::operator && ( const TenseurHB & aHB)"; }
  static const char* TextePG() { return "TenseurQ1geneHBHB::Prod_gauche( const TenseurHB & aHB)"; }
  static const char* NomChangePlus() { return "ChangePlus"; }
  static int Chaine() { return LesMaillonsHBHB::NbMaillon(); }
  static int ChaineTrans() { return LesMaillonsBHBH::NbMaillon(); }
};
// Here the two pairs differ, so operand and result differ as well. && contracts the last pair BH
// and leaves HB, while Prod_gauche contracts the first pair HB and leaves BH.
template <> struct Info<TenseurQ1geneHBBH>
{
  using Base = TenseurHBBH; using Trans = TenseurQ1geneBHHB; using Faux = kvtest::FauxHBBH;
  using OpEt = Tenseur1BH; using ResEt = Tenseur1HB; using OpPG = Tenseur1HB; using ResPG = Tenseur1BH;
  using OpEt2 = Tenseur2BH; using OpPG2 = Tenseur2HB;
  static const char* Nom() { return "TenseurQ1geneHBBH"; }
  static const char* TexteEt() { return "TenseurQ1geneHBBH::operator && ( const TenseurBH & aBH)"; }
  static const char* TextePG() { return "TenseurQ1geneHBBH::Prod_gauche( const TenseurHB & aHB)"; }
  // Affects the expected message alone; the method called in the tests is ChangePlus for the four
  // classes.
  static const char* NomChangePlus() { return "Changeplus"; }
  static int Chaine() { return LesMaillonsHBBH::NbMaillon(); }
  static int ChaineTrans() { return LesMaillonsBHHB::NbMaillon(); }
};
// Mirror case of HBBH: && takes an HB and leaves a BH, Prod_gauche takes a BH and leaves an HB.
template <> struct Info<TenseurQ1geneBHHB>
{
  using Base = TenseurBHHB; using Trans = TenseurQ1geneHBBH; using Faux = kvtest::FauxBHHB;
  using OpEt = Tenseur1HB; using ResEt = Tenseur1BH; using OpPG = Tenseur1BH; using ResPG = Tenseur1HB;
  using OpEt2 = Tenseur2HB; using OpPG2 = Tenseur2BH;
  static const char* Nom() { return "TenseurQ1geneBHHB"; }
  static const char* TexteEt() { return "TenseurQ1geneBHHB::operator && ( const TenseurHB & aHB)"; }
  static const char* TextePG() { return "TenseurQ1geneBHHB::Prod_gauche( const TenseurHB & aHB)"; }
  static const char* NomChangePlus() { return "ChangePlus"; }
  static int Chaine() { return LesMaillonsBHHB::NbMaillon(); }
  static int ChaineTrans() { return LesMaillonsHBBH::NbMaillon(); }
};

// Releases the second-order chains too, since the contractions return second-order temporaries.
template <class T>
struct Q1Mixte : ::testing::Test
{
  void TearDown() override
  {
    LibereTenseur();
    LibereTenseurQ();
  }
};

using Classes = ::testing::Types<TenseurQ1geneBHBH, TenseurQ1geneHBHB, TenseurQ1geneHBBH, TenseurQ1geneBHHB>;
TYPED_TEST_SUITE(Q1Mixte, Classes);

TYPED_TEST(Q1Mixte, ConstructorsAndTheirBlocks)
{
  using I = Info<TypeParam>;
  // The list may already contain blocks of other live tensors, so the test remembers its size and
  // checks differences.
  const size_t blocs = listdouble1().size();
  {
    const TypeParam zero, A(2.5), copie(A);
    // The cast makes overload resolution choose the constructor taking the abstract class instead
    // of the copy constructor.
    const TypeParam deBase(static_cast<const typename I::Base&>(A));
    for (const TypeParam* X : {&zero, &A, &copie, &deBase}) EXPECT_EQ(X->Dimension(), 10);
    EXPECT_EQ(zero(1, 1, 1, 1), 0.);
    EXPECT_EQ(copie(1, 1, 1, 1), 2.5);
    EXPECT_EQ(deBase(1, 1, 1, 1), 2.5);
    EXPECT_NE(copie.t, A.t);
    // Four tensors are alive, zero, A, copie and deBase, each with a block of its own. Leaving the
    // inner scope must give the four blocks back.
    EXPECT_EQ(listdouble1().size(), blocs + 4);
    std::ostringstream s;
    s << zero;
    EXPECT_EQ(s.str(), std::string(I::Nom()) + " 0 ");
  }
  EXPECT_EQ(listdouble1().size(), blocs);
}

TYPED_TEST(Q1Mixte, OnlyTheComponent1111Exists)
{
  using I = Info<TypeParam>;
  TypeParam A;
  A.Change(1, 1, 1, 1, 3.);
  A.ChangePlus(1, 1, 1, 1, 0.5);
  EXPECT_EQ(A(1, 1, 1, 1), 3.5);
  EXPECT_EQ(A.MaxiComposante(), 3.5);
  // Inita replaces the component by -4, and MaxiComposante returns its absolute value, 4.
  A.Inita(-4.);
  EXPECT_EQ(A.MaxiComposante(), 4.);
  struct Cas { int i, j, k, l; };
  // Each position gets a wrong index in turn, with values above 1 and a 0, which shows that the
  // four indices are checked separately.
  for (const Cas& c : {Cas{1, 1, 1, 2}, Cas{2, 1, 1, 1}, Cas{1, 0, 1, 1}, Cas{1, 1, 3, 1}}) {
    const std::string debut = "\n erreur d'adressage de composante d'un tenseur 1D, demande de (" +
                              std::to_string(c.i) + "," + std::to_string(c.j) + "," + std::to_string(c.k) + "," +
                              std::to_string(c.l) + ")";
    const std::string nom = I::Nom();
    KV_EXPECT_STOP(A.Change(c.i, c.j, c.k, c.l, 1.),
                   debut + "\n void " + nom + "::Change (int i, int j, int k, int l, const double& val) ");
    KV_EXPECT_STOP(A.ChangePlus(c.i, c.j, c.k, c.l, 1.), debut + "\n void " + nom + "::" + I::NomChangePlus() +
                   " (int i, int j, int k, int l, const double& val) ");
    KV_EXPECT_STOP(A(c.i, c.j, c.k, c.l),
                   debut + "\n double  " + nom + "::operator () (int i, int j, int k, int l) const ");
    // None of the three refused calls may have touched the stored value.
    EXPECT_EQ(A(1, 1, 1, 1), -4.);
  }
}

TYPED_TEST(Q1Mixte, ContractionsWithSecondOrderTensors)
{
  using I = Info<TypeParam>;
  const TypeParam A(2.);
  const typename I::OpEt b(3.);
  const typename I::OpPG c(-5.);
  const auto& r = A && b;
  // The class of the result is checked as well as its value, because 2 * 3 = 6 would be the same
  // in another variance.
  const auto* re = dynamic_cast<const typename I::ResEt*>(&r);
  ASSERT_NE(re, nullptr);
  EXPECT_EQ(r(1, 1), 6.);
  const auto& g = A.Prod_gauche(c);
  ASSERT_NE(dynamic_cast<const typename I::ResPG*>(&g), nullptr);
  EXPECT_EQ(g(1, 1), -10.);
  // Operands of dimension 2 share the abstract class of the valid ones, so the refusal occurs when
  // the call runs.
  const typename I::OpEt2 b2;
  const typename I::OpPG2 c2;
  KV_EXPECT_STOP(A && b2, I::TexteEt());
  KV_EXPECT_STOP(A.Prod_gauche(c2), I::TextePG());
}

TYPED_TEST(Q1Mixte, TransposeGivesTheOtherVariance)
{
  using I = Info<TypeParam>;
  const TypeParam A(7.);
  // The count is taken before the call, so the check holds whatever the chain already contains.
  const int avant = I::ChaineTrans();
  const auto& T = A.Transpose1et2avec3et4();
  const auto* t = dynamic_cast<const typename I::Trans*>(&T);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(T(1, 1, 1, 1), 7.);
  EXPECT_EQ(T.Dimension(), 10);
  EXPECT_EQ(I::ChaineTrans(), avant + 1);
  // Transposing twice must return to the starting class and value. T remains valid here, since
  // making another temporary doesn't release the chains.
  const auto& retour = T.Transpose1et2avec3et4();
  EXPECT_NE(dynamic_cast<const TypeParam*>(&retour), nullptr);
  EXPECT_EQ(retour == A, 1);
}

TYPED_TEST(Q1Mixte, ArithmeticAndTheChainOfTheVariance)
{
  using I = Info<TypeParam>;
  // The chain counts below are absolute, so the chain is emptied before the block count is taken.
  LibereTenseurQ();
  const size_t blocs = listdouble1().size();
  TypeParam A(3.), B(0.5), C;
  EXPECT_EQ((A + B)(1, 1, 1, 1), 3.5);
  EXPECT_EQ((A - B)(1, 1, 1, 1), 2.5);
  EXPECT_EQ((-A)(1, 1, 1, 1), -3.);
  EXPECT_EQ((A * 2.)(1, 1, 1, 1), 6.);
  EXPECT_EQ((A / 4.)(1, 1, 1, 1), 0.75);
  EXPECT_EQ(I::Chaine(), 5);
  // Three named tensors and five temporaries each hold one block. The release gives back the five
  // and leaves the blocks of A, B and C.
  EXPECT_EQ(listdouble1().size(), blocs + 3 + 5);
  LibereTenseurQ();
  EXPECT_EQ(I::Chaine(), 0);
  EXPECT_EQ(listdouble1().size(), blocs + 3);
  // The assignment copies the sum into C, then empties the chain, so no temporary survives the
  // line.
  C = A + B;
  EXPECT_EQ(I::Chaine(), 0);
  EXPECT_EQ(C(1, 1, 1, 1), 3.5);
  // C goes from 3.5 to 3.5 - 1.5 = 2, then to 2.5. The product B * 3 is released along with the
  // assignment.
  C -= B * 3.;
  C += B;
  EXPECT_EQ(I::Chaine(), 0);
  EXPECT_EQ(C(1, 1, 1, 1), 2.5);
  C *= 2.;
  C /= 5.;
  EXPECT_EQ(C(1, 1, 1, 1), 1.);
  TypeParam D;
  D = C;
  EXPECT_EQ(D == C, 1);
  EXPECT_NE(D.t, C.t);
  // The two zeros have different bits but are equal as numbers, so the comparison must be made on
  // values.
  D.Change(1, 1, 1, 1, -0.);
  C.Change(1, 1, 1, 1, 0.);
  EXPECT_EQ(D == C, 1);
}

TYPED_TEST(Q1Mixte, DivisionBySmallNumbers)
{
  using I = Info<TypeParam>;
  TypeParam A(1e-16);
  const std::string nom = I::Nom();
  // Zero and both signs are refused, by the operator and by the compound form.
  for (double s : {1e-17, -1e-17, 0.}) {
    KV_EXPECT_STOP(A / s, "\n erreur le diviseur est trop petit = ");
    KV_EXPECT_STOP(A / s, "\n " + nom + "::operator / ( const double & b) ");
    KV_EXPECT_STOP(A /= s, "\n " + nom + "::operator /= ( const double & b) ");
  }
  EXPECT_EQ((A / 1e-16)(1, 1, 1, 1), 1.);
  // A is still 1e-16 after the refused divisions, hence the exact quotient -1. This also shows
  // that a divisor of that size is accepted.
  A /= -1e-16;
  EXPECT_EQ(A(1, 1, 1, 1), -1.);
}

TYPED_TEST(Q1Mixte, ConversionsByTypeCode)
{
  using I = Info<TypeParam>;
  // The conversion accepts these eight codes and takes component 1111 of the source. A starts at
  // -1 so that an assignment that did nothing would be seen.
  for (int code : {10, 11, 22, 30, 33, 106, 206, 306}) {
    const typename I::Faux B(code, 1);
    TypeParam A(-1.);
    A.Affectation_trans_dimension(B, true);
    EXPECT_EQ(A(1, 1, 1, 1), kvtest::ValeurFaux(1, 1, 1, 1)) << code;
  }
  // Codes outside the accepted set must stop and be named in the message.
  for (int code : {20, 40}) {
    const typename I::Faux B(code, 2);
    TypeParam A;
    KV_EXPECT_STOP(A.Affectation_trans_dimension(B, false), std::string(" *** erreur, la dimension: ") +
                   std::to_string(code) + "n'est pas prise en compte \n " + I::Nom() + "::Affectation_trans_dimension(");
  }
  // Code 11 is accepted by the conversion above but refused by the operators, which require the
  // same type code as the tensor itself, 10.
  const typename I::Faux B(11, 1);
  const std::string nom = I::Nom();
  TypeParam A;
  KV_EXPECT_STOP(A + B, nom + "::operator + ( etc..");
  KV_EXPECT_STOP(A - B, nom + "::operator - ( etc..");
  KV_EXPECT_STOP(A += B, nom + "::operator += ( etc..");
  KV_EXPECT_STOP(A -= B, nom + "::operator -= ( etc..");
  KV_EXPECT_STOP(A = B, nom + "::operator = ( etc..");
  KV_EXPECT_STOP(A == B, nom + "::operator == ( etc..");
}

TYPED_TEST(Q1Mixte, TextRoundTrip)
{
  using I = Info<TypeParam>;
  // The values cover a fraction with no finite binary form, a tiny number and the largest finite
  // double. Equality is exact, so the text must carry enough digits.
  for (double v : {1. / 3., -2.5e-300, 1.7976931348623157e308}) {
    const TypeParam A(v);
    TypeParam B;
    std::stringstream s;
    s << A;
    s >> B;
    EXPECT_EQ(B(1, 1, 1, 1), v);
  }
  // The common prefix TenseurQ1gene has 13 characters, so replacing the next four gives the name
  // of another variance, followed by a readable number. The refusal can then come from the name
  // alone.
  std::istringstream autre(std::string(I::Nom()).replace(13, 4, "HHHH") + " 1 ");
  TypeParam B(2.);
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { B.Lecture(autre); });
  EXPECT_TRUE(r.arrete);
  EXPECT_EQ(r.sortie.find("Tenseur"), std::string::npos) << r.sortie;
  // The value 1 in the text must not reach B when the name doesn't match.
  EXPECT_EQ(B(1, 1, 1, 1), 2.);
}

}  // namespace
