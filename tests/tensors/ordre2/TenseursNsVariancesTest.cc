// The four non-symmetric tensors share one body per dimension: each twin must still name
// itself in its texts and return the classes of its own variance.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/ErrInverseSinguliere.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"

namespace ns_variances {

// What differs between the twins, as the tests expect it.
template <class T> struct Attendu;

// The general template is declared without a body, so adding a class to the typed suite without
// its own specialization fails to compile. For a BB tensor, raising the first index gives HB and
// raising the last gives BH; the HH twins have these swapped.
template <> struct Attendu<Tenseur_ns3BB> {
  using Duale = Tenseur_ns3HH;
  using MixteAvant = Tenseur3HB;  // first index changed
  using MixteApres = Tenseur3BH;  // last index changed
  using Vecteur = CoordonneeH;    // operand of A * v
  using Autre = Tenseur1BB;       // a tensor of another dimension
  static constexpr int n = 3;
  static constexpr const char* nom = "Tenseur_ns3BB";
  // The 3D classes report += under the name of operator +, while the 2D ones write operator +=, so
  // this text cannot be built from the class name alone.
  static constexpr const char* plus_egal = "Tenseur_ns3BB::operator + ( etc..";
  static constexpr const char* conversion = "Tenseur_ns3BB::Tenseur_ns3BB( etc..";
  static constexpr const char* indice = " i = 4, j = 1\nTenseur_ns3BB::Coor(int,int ) \n";
};
template <> struct Attendu<Tenseur_ns3HH> {
  using Duale = Tenseur_ns3BB;
  using MixteAvant = Tenseur3BH;
  using MixteApres = Tenseur3HB;
  using Vecteur = CoordonneeB;
  using Autre = Tenseur1HH;
  static constexpr int n = 3;
  static constexpr const char* nom = "Tenseur_ns3HH";
  static constexpr const char* plus_egal = "Tenseur_ns3HH::operator + ( etc..";
  // This conversion text has its own wording, unlike that of the three other classes.
  static constexpr const char* conversion = "\n Tenseur_ns3HH::Tenseur_ns3HH ( TenseurHH &) ";
  static constexpr const char* indice = " i = 4, j = 1\nTenseur_ns3HH::Coor(int,int ) \n";
};
template <> struct Attendu<Tenseur_ns2BB> {
  using Duale = Tenseur_ns2HH;
  using MixteAvant = Tenseur2HB;
  using MixteApres = Tenseur2BH;
  using Vecteur = CoordonneeH;
  using Autre = Tenseur1BB;
  static constexpr int n = 2;
  static constexpr const char* nom = "Tenseur_ns2BB";
  static constexpr const char* plus_egal = "Tenseur_ns2BB::operator += ( etc..";
  static constexpr const char* conversion = "Tenseur_ns2BB::Tenseur_ns2BB( etc..";
  // The 2D index report gives the indices but no class name, so it is the same for both 2D twins.
  static constexpr const char* indice = "\nErreur : composante inexistante !\n i = 4j = 1\n";
};
template <> struct Attendu<Tenseur_ns2HH> {
  using Duale = Tenseur_ns2BB;
  using MixteAvant = Tenseur2BH;
  using MixteApres = Tenseur2HB;
  using Vecteur = CoordonneeB;
  using Autre = Tenseur1HH;
  static constexpr int n = 2;
  static constexpr const char* nom = "Tenseur_ns2HH";
  static constexpr const char* plus_egal = "Tenseur_ns2HH::operator += ( etc..";
  static constexpr const char* conversion = "Tenseur_ns2HH::Tenseur_ns2HH( etc..";
  static constexpr const char* indice = "\nErreur : composante inexistante !\n i = 4j = 1\n";
};

// The variance-specific names of the index changes.
TenseurHH& Change2(const TenseurBB& A) { return A.Monte2Indices(); }
// Overloading on the abstract type lets one typed test body serve both variances; the static type
// of the argument picks the call.
TenseurBB& Change2(const TenseurHH& A) { return A.Baisse2Indices(); }
TenseurHB& ChangePremier(const TenseurBB& A) { return A.MontePremierIndice(); }
TenseurBH& ChangePremier(const TenseurHH& A) { return A.BaissePremierIndice(); }
TenseurBH& ChangeDernier(const TenseurBB& A) { return A.MonteDernierIndice(); }
TenseurHB& ChangeDernier(const TenseurHH& A) { return A.BaisseDernierIndice(); }
// The argument is not read, it only selects the chain to count.
int NbMaillons(const TenseurBB&) { return LesMaillonsBB::NbMaillon(); }
int NbMaillons(const TenseurHH&) { return LesMaillonsHH::NbMaillon(); }

// A tensor of class T with distinct, invertible components.
template <class T>
T Exemple()
{
  // In 2D the slots get 6, 2.25, 4, 4.5, and the determinant is 6 * 2.25 - 4 * 4.5 = -4.5. In 3D
  // the rows are 6, 2.25, 4, then 4.5, 5.5, 7, then 7.25, 8, 9.25, with determinant -25.71875.
  // Both are far from zero, and unequal components expose a swapped index.
  T A;
  const int nb = Attendu<T>::n * Attendu<T>::n;
  for (int k = 0; k < nb; ++k) A.t[k] = 1. + k + (k == 0 ? 5. : 0.) + (k * k % 7) * 0.25;
  return A;
}

template <class T>
class NsVariances : public ::testing::Test {};
using LesQuatre = ::testing::Types<Tenseur_ns3BB, Tenseur_ns3HH, Tenseur_ns2BB, Tenseur_ns2HH>;
// GoogleTest needs the list of types bound to the suite before the first TYPED_TEST that uses it.
TYPED_TEST_SUITE(NsVariances, LesQuatre);

TYPED_TEST(NsVariances, TextsNameTheTwin)
{
  using T = TypeParam;
  using A = Attendu<T>;
  const std::string nom = A::nom;
  // A 1D tensor of the same variance: the types agree, so each operation compiles and is stopped
  // by the dimension at run time.
  const typename A::Autre autre(1.);
  KV_EXPECT_STOP(T(1.) + autre, nom + "::operator + ( etc..");
  KV_EXPECT_STOP(T(1.) += autre, A::plus_egal);
  KV_EXPECT_STOP(T(1.) - autre, nom + "::operator - ( etc..");
  KV_EXPECT_STOP(T(1.) -= autre, nom + "::operator -= ( etc..");
  KV_EXPECT_STOP(T(1.) = autre, nom + "::operator = ( etc..");
  KV_EXPECT_STOP(T(1.) == autre, nom + "::operator == ( etc..");
  KV_EXPECT_STOP(T(1.) != autre, nom + "::operator != ( etc..");
  // Contraction and product need facing indices of opposite variance, so the operand is first
  // converted: fully here, and on its first index alone for the mixed product.
  KV_EXPECT_STOP(T(1.) && Change2(autre), nom + "::operator && ( etc..");
  KV_EXPECT_STOP(T(1.) * Change2(autre), nom + "::operator * ( etc..");
  KV_EXPECT_STOP(T(1.) * ChangePremier(autre), nom + "::operator * ( etc..");
  KV_EXPECT_STOP(T(1.) * typename A::Vecteur(1.), " " + nom + "::operator *\n");
  KV_EXPECT_EXCEPTION(T(1.).Inverse(), ErrInverseSinguliere, nom + "::Inverse() \n");
  KV_EXPECT_STOP(T(1.).Coor(4, 1), A::indice);
  KV_EXPECT_STOP(T x(autre), A::conversion);
  // Operands converted for the stopped calls are chained temporaries and have to be released.
  LibereTenseur();

  std::ostringstream sort;
  sort << T(2.);
  // The text starts with the class name, a space, the first component and a space, which is the
  // name plus three characters.
  EXPECT_EQ(sort.str().substr(0, nom.size() + 3), nom + " 2 ");
  T lu;
  // Reading back what was written checks that both directions agree on the name and on the order
  // of the components.
  std::istringstream entree(sort.str());
  entree >> lu;
  EXPECT_TRUE(lu == T(2.));
}

TYPED_TEST(NsVariances, ResultsAreOfTheTwinsVariance)
{
  using T = TypeParam;
  using A = Attendu<T>;
  const int nb = A::n * A::n;
  const T a = Exemple<T>();
  // d refers to a chained temporary and stays valid until LibereTenseur at the end of the test.
  const auto& d = Change2(a);
  // A dynamic_cast on a pointer yields null when the class is wrong, so a failure is reported here
  // and no exception is thrown.
  ASSERT_NE(dynamic_cast<const typename A::Duale*>(&d), nullptr);
  ASSERT_NE(dynamic_cast<const typename A::MixteAvant*>(&ChangePremier(a)), nullptr);
  ASSERT_NE(dynamic_cast<const typename A::MixteApres*>(&ChangeDernier(a)), nullptr);
  // Changing the position of the indices leaves the storage as it is, slot for slot.
  for (int k = 0; k < nb; ++k) EXPECT_EQ(d.t[k], a.t[k]) << k;
  ASSERT_NE(dynamic_cast<const typename A::Duale*>(&a.Inverse()), nullptr);
  // The inner indices contract, so the first index of a and the last of d remain: BB times HH
  // gives BH.
  ASSERT_NE(dynamic_cast<const typename A::MixteApres*>(&(a * d)), nullptr);
  // A A^-1 is the identity
  const auto& p = a * a.Inverse();
  for (int i = 1; i <= A::n; ++i)
    for (int j = 1; j <= A::n; ++j) EXPECT_NEAR(p(i, j), i == j ? 1. : 0., 1e-12) << i << j;
  LibereTenseur();
}

TYPED_TEST(NsVariances, CopiesOwnTheirBlockAndAssignmentFreesTheTemporaries)
{
  using T = TypeParam;
  const T a = Exemple<T>();
  T b(a);
  // t is compared as an address: a copy that shared the block would let the write to b below reach
  // a.
  EXPECT_NE(b.t, a.t);
  EXPECT_TRUE(b == a);
  b.Coor(1, 2) = -7.;
  EXPECT_NE(a(1, 2), -7.);
  T c;
  const auto& tmp = a * 2.;
  EXPECT_EQ(NbMaillons(a), 1);
  // The cast selects the assignment of the class itself and not the one taking the abstract type.
  // It is unchecked and relies on a * 2. being a T. The temporary is freed here, so tmp must not
  // be read afterwards and c is compared with a instead.
  c = static_cast<const T&>(tmp);  // a copy assignment of the class
  EXPECT_EQ(NbMaillons(a), 0);
  EXPECT_EQ(c(2, 1), 2. * a(2, 1));
  c = a;
  EXPECT_TRUE(c == a);
  // Assignment copies the components into the block c already owns or another of its own, never
  // adopting that of a.
  EXPECT_NE(c.t, a.t);
}

}  // namespace
