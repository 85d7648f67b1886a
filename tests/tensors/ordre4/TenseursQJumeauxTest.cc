/*
 * Typed tests run the same two bodies over twelve fourth-order tensor classes: dimensions 1, 2 and
 * 3 in the variances BBBB, HHHH, BBHH and HHBB. A Jumeau pair carries the tested class, a tensor
 * of another dimension that it must refuse and the expected texts, and the bodies reach them
 * through TypeParam. Two plain tests then cover the exchange of B and H in report texts and the
 * wordings that differ between twins. Operators leave their results in shared chains of
 * temporaries, which are released after a typed test and at the end of the last plain one.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur1BBBB.h"
#include "tensors/ordre4/Tenseur1BBHH.h"
#include "tensors/ordre4/Tenseur1HHBB.h"
#include "tensors/ordre4/Tenseur1HHHH.h"
#include "tensors/ordre4/Tenseur2BBBB.h"
#include "tensors/ordre4/Tenseur2BBHH.h"
#include "tensors/ordre4/Tenseur2HHBB.h"
#include "tensors/ordre4/Tenseur2HHHH.h"
#include "tensors/ordre4/Tenseur3BBBB.h"
#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre4/Tenseur3HHBB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/TexteVariance.h"

// Each pair of twins shares one body: every twin must still speak of itself by its own
// name, in its text form and in its reports.
namespace jumeaux_q {

// A twin, a tensor of its variance and of another code, its name and, when the other
// code is refused by the conversion, the report of the conversion.
template <class T, class A>
struct Jumeau {
  using Classe = T;
  using Autre = A;
  static const char* nom;
  static const char* conversion;
};

// Specialises both static members for one pair. A pair listed in Tous without its KV_JUMEAU line
// would leave them without a definition at link time. #T makes the expected name from the class
// itself, so the two can't drift apart.
#define KV_JUMEAU(T, A, conv)                   \
  template <> const char* Jumeau<T, A>::nom = #T; \
  template <> const char* Jumeau<T, A>::conversion = conv

KV_JUMEAU(Tenseur3BBBB, Tenseur1BBBB, "Tenseur3BBBB::Tenseur3BBBB(const TenseurBBBB & B)");
KV_JUMEAU(Tenseur3HHHH, Tenseur1HHHH, "Tenseur3HHHH::Tenseur3HHHH(const TenseurHHHH & B)");
KV_JUMEAU(Tenseur3BBHH, Tenseur1BBHH, "Tenseur3BBHH::Tenseur3BBHH(const TenseurBBHH & B)");
KV_JUMEAU(Tenseur3HHBB, Tenseur1HHBB, "Tenseur3HHBB::Tenseur3HHBB(const TenseurHHBB & B)");
// A 1D source stops the 2D conversion in its own accessor, the others are read.
KV_JUMEAU(Tenseur2BBBB, Tenseur3BBBB, "");
KV_JUMEAU(Tenseur2HHHH, Tenseur3HHHH, "");
KV_JUMEAU(Tenseur2BBHH, Tenseur3BBHH, "");
KV_JUMEAU(Tenseur2HHBB, Tenseur3HHBB, "");
// The source's code is printed right before the class name, with no space: a Tenseur3 source has
// code 33, hence "33Tenseur1BBBB".
KV_JUMEAU(Tenseur1BBBB, Tenseur3BBBB, "dimension 33Tenseur1BBBB::Tenseur1BBBB ( const TenseurBBBB & B)");
KV_JUMEAU(Tenseur1HHHH, Tenseur3HHHH, "dimension 33Tenseur1HHHH::Tenseur1HHHH ( const TenseurHHHH & B)");
KV_JUMEAU(Tenseur1BBHH, Tenseur3BBHH, "dimension 33Tenseur1BBHH::Tenseur1BBHH ( const TenseurBBHH & B)");
KV_JUMEAU(Tenseur1HHBB, Tenseur3HHBB, "dimension 33Tenseur1HHBB::Tenseur1HHBB ( const TenseurHHBB & B)");
#undef KV_JUMEAU

template <class J>
struct Jumeaux : ::testing::Test
{
  void TearDown() override
  {
    // Runs even when a body fails an expectation, so temporaries of one type don't reach the next.
    LibereTenseur();
    LibereTenseurQ();
  }
};

using Tous = ::testing::Types<
    Jumeau<Tenseur3BBBB, Tenseur1BBBB>, Jumeau<Tenseur3HHHH, Tenseur1HHHH>, Jumeau<Tenseur3BBHH, Tenseur1BBHH>,
    Jumeau<Tenseur3HHBB, Tenseur1HHBB>, Jumeau<Tenseur2BBBB, Tenseur3BBBB>, Jumeau<Tenseur2HHHH, Tenseur3HHHH>,
    Jumeau<Tenseur2BBHH, Tenseur3BBHH>, Jumeau<Tenseur2HHBB, Tenseur3HHBB>, Jumeau<Tenseur1BBBB, Tenseur3BBBB>,
    Jumeau<Tenseur1HHHH, Tenseur3HHHH>, Jumeau<Tenseur1BBHH, Tenseur3BBHH>, Jumeau<Tenseur1HHBB, Tenseur3HHBB>>;
TYPED_TEST_SUITE(Jumeaux, Tous);

TYPED_TEST(Jumeaux, TextFormCarriesTheTwinsOwnName)
{
  using T = typename TypeParam::Classe;
  const std::string nom = TypeParam::nom;
  T A(0.5);
  std::ostringstream sortie;
  sortie << A;
  // rfind from position 0 can match at the start alone, so this is a prefix test: the text of
  // Tenseur3BBBB must begin with "Tenseur3BBBB 0.5 ".
  EXPECT_EQ(sortie.str().rfind(nom + " 0.5 ", 0), 0u) << sortie.str();
  T B;
  std::istringstream entree(sortie.str());
  entree >> B;
  EXPECT_EQ(B == A, 1);
  // a copy and an assignment keep the values, each with a block of its own
  const T C(A);
  B = C;
  EXPECT_NE(B.t, C.t);
  EXPECT_EQ(B(1, 1, 1, 1), 0.5);
}

TYPED_TEST(Jumeaux, ReportsNameTheTwin)
{
  using T = typename TypeParam::Classe;
  const std::string nom = TypeParam::nom;
  T A(1.);
  // Same variance but another dimension, so the binary operators below must stop instead of
  // combining the two.
  const typename TypeParam::Autre autre(1.);
  KV_EXPECT_STOP(A += autre, nom + "::operator += ( etc..");
  KV_EXPECT_STOP((void)(A - autre), nom + "::operator - ( etc..");
  KV_EXPECT_STOP((void)(A == autre), nom + "::operator == ( etc..");
  KV_EXPECT_STOP((void)(A / 1e-17), "\n " + nom + "::operator / ( const double & b) ");
  KV_EXPECT_STOP(A /= 0., "\n " + nom + "::operator /= ( const double & b) ");
  // An empty conversion text, as the Tenseur2 pairs have, skips this check.
  if (*TypeParam::conversion) KV_EXPECT_STOP(T{autre}, TypeParam::conversion);
  // The refused += and /= must stop before they write, so A still holds its initial 1.
  EXPECT_EQ(A(1, 1, 1, 1), 1.);
}

}  // namespace jumeaux_q

TEST(JumeauxQ, ReportsOfOneTwinAreTheOthersWithBAndHExchanged)
{
  // The exchange reaches class names, argument types and argument names alike: BBHH becomes HHBB
  // and aBB becomes aHH.
  EXPECT_EQ(TexteVariance::Echange("Tenseur3BBHH::operator && ( const TenseurBB & aBB)", true),
            "Tenseur3HHBB::operator && ( const TenseurHH & aHH)");
  EXPECT_EQ(TexteVariance::Meme::Texte("Tenseur2BBBB"), "Tenseur2BBBB");
  EXPECT_EQ(TexteVariance::Echangee::Texte("Tenseur2BBBB ( etc.."), "Tenseur2HHHH ( etc..");
}

// Words a twin does not share with the other one.
TEST(JumeauxQ, WordsOfItsOwn)
{
  const Tenseur1HH un(1.);
  const Tenseur1BB unB(1.);
  const Tenseur2HH deux(1., 2., 3.);
  const Tenseur2BB deuxB(1., 2., 3.);
  // Reports of classes whose name begins with H after the digit carry the accent in "symétriques",
  // those beginning with B don't, so exchanging letters can't turn one text into the other.
  KV_EXPECT_STOP((Tenseur2HHHH{true, un, deux}), "premier tenseur non symétriques \nTenseur2HHHH::Tenseur2HHHH(bool");
  KV_EXPECT_STOP((Tenseur2BBBB{true, unB, deuxB}), "premier tenseur non symetriques \nTenseur2BBBB::Tenseur2BBBB(bool");
  KV_EXPECT_STOP((Tenseur1HHHH{true, deux, un}), "premier tenseur non symétriques \nTenseur1HHHH::Tenseur1HHHH(bool");
  KV_EXPECT_STOP((Tenseur1BBBB{true, deuxB, unB}), "premier tenseur non symetriques \nTenseur1BBBB::Tenseur1BBBB(bool");
  Tenseur1HHHH A;
  Tenseur1BBBB B;
  // Index 2 doesn't exist in dimension 1, so both calls stop. The reports also differ in the
  // capital of Changeplus and ChangePlus.
  KV_EXPECT_STOP(A.ChangePlus(1, 2, 1, 1, 1.), "Tenseur1HHHH::Changeplus (int i");
  KV_EXPECT_STOP(B.ChangePlus(1, 2, 1, 1, 1.), "Tenseur1BBBB::ChangePlus (int i");
  KV_EXPECT_STOP((void)(Tenseur3HHBB::Prod_tensoriel_barre(deux, IdBB3())), "premier tenseur non symétriques");
  KV_EXPECT_STOP((void)(Tenseur3BBHH::Prod_tensoriel_barre(deuxB, IdHH3())), "premier tenseur non symetriques");
  // These tests have no fixture with a TearDown, so the temporaries are released by hand.
  LibereTenseur();
  LibereTenseurQ();
}
