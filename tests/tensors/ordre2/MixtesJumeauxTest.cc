#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"

// The six mixed tensors share one body per dimension; each twin keeps its own names and
// the texts where the twins part.
namespace mixtes_jumeaux {

// What each twin must show: its name, its transpose's, a tensor of another dimension of
// its variance, and the ends of two of its messages.
template <class T> struct Jumeau;
template <> struct Jumeau<Tenseur3BH> {
  using Transpose = Tenseur3HB;
  using Autre_dim = Tenseur2BH;
  using Maillons = LesMaillonsBH;
  static constexpr int dim = 3;
  static constexpr const char* nom = "Tenseur3BH";
  static constexpr const char* plus_egal = "\nTenseur3BH::operator + ( etc..";
  static constexpr const char* fin_indice = " i = 2, j = 4\nTenseur3BH::OPERATOR() (int,int ) \n";
};
template <> struct Jumeau<Tenseur3HB> {
  using Transpose = Tenseur3BH;
  using Autre_dim = Tenseur2HB;
  using Maillons = LesMaillonsHB;
  static constexpr int dim = 3;
  static constexpr const char* nom = "Tenseur3HB";
  static constexpr const char* plus_egal = "\nTenseur3HB::operator += ( etc..";
  static constexpr const char* fin_indice = " i = 2, j = 4\n";
};
template <> struct Jumeau<Tenseur2BH> {
  using Transpose = Tenseur2HB;
  using Autre_dim = Tenseur3BH;
  using Maillons = LesMaillonsBH;
  static constexpr int dim = 2;
  static constexpr const char* nom = "Tenseur2BH";
  static constexpr const char* plus_egal = "\nTenseur2BH::operator += ( etc..";
  static constexpr const char* fin_indice = " i = 2, j = 4\nTenseurBH::OPERATOR() (int,int ) \n";
};
template <> struct Jumeau<Tenseur2HB> {
  using Transpose = Tenseur2BH;
  using Autre_dim = Tenseur3HB;
  using Maillons = LesMaillonsHB;
  static constexpr int dim = 2;
  static constexpr const char* nom = "Tenseur2HB";
  static constexpr const char* plus_egal = "\nTenseur2HB::operator += ( etc..";
  static constexpr const char* fin_indice = " i = 2, j = 4\nTenseurHH::OPERATOR() (int,int ) \n";
};
template <> struct Jumeau<Tenseur1BH> {
  using Transpose = Tenseur1HB;
  using Autre_dim = Tenseur2BH;
  using Maillons = LesMaillonsBH;
  static constexpr int dim = 1;
  static constexpr const char* nom = "Tenseur1BH";
  static constexpr const char* plus_egal = "\nTenseur1BH::operator += ( etc..";
  static constexpr const char* fin_indice = "inexistante !\nTenseur1BH::OPERATOR() (int,int ) \n";
};
template <> struct Jumeau<Tenseur1HB> {
  using Transpose = Tenseur1BH;
  using Autre_dim = Tenseur2HB;
  using Maillons = LesMaillonsHB;
  static constexpr int dim = 1;
  static constexpr const char* nom = "Tenseur1HB";
  static constexpr const char* plus_egal = "\nTenseur1HB::operator += ( etc..";
  static constexpr const char* fin_indice = "inexistante !\nTenseur1HB::OPERATOR() (int,int ) \n";
};

// A tensor whose stored components are 1, 2, 3, ...
template <class T>
T Numerote()
{
  T A;
  const int n = Jumeau<T>::dim * Jumeau<T>::dim;
  for (int k = 0; k < n; ++k) A.t[k] = k + 1;
  return A;
}

template <class T>
class Mixtes : public ::testing::Test
{
};
using Classes = ::testing::Types<Tenseur3BH, Tenseur3HB, Tenseur2BH, Tenseur2HB, Tenseur1BH, Tenseur1HB>;
TYPED_TEST_SUITE(Mixtes, Classes);

TYPED_TEST(Mixtes, TextFormsNameTheTwinAndItsTranspose)
{
  using J = Jumeau<TypeParam>;
  const TypeParam A = Numerote<TypeParam>();
  std::ostringstream s, st;
  s << A;
  EXPECT_EQ(s.str().substr(0, 11), std::string(J::nom) + " ");
  typename J::Transpose& T = static_cast<typename J::Transpose&>(A.Transpose());
  st << T;
  EXPECT_EQ(st.str().substr(0, 11), std::string(Jumeau<typename J::Transpose>::nom) + " ");
  for (int i = 1; i <= J::dim; ++i)
    for (int j = 1; j <= J::dim; ++j) EXPECT_EQ(T(i, j), A(j, i)) << i << j;
  TypeParam B;
  std::istringstream e(s.str());
  e >> B;
  EXPECT_TRUE(B == A);
  LibereTenseur();
}

TYPED_TEST(Mixtes, MessagesKeepTheTextsOfEachTwin)
{
  using J = Jumeau<TypeParam>;
  TypeParam A(1.);
  const typename J::Autre_dim B(1.);
  KV_EXPECT_STOP(A += B, J::plus_egal);
  // the message ends there: what follows is the stop's own text
  KV_EXPECT_STOP(A(2, 4), std::string(J::fin_indice) + "\n ");
}

// The copies the twins do not declare keep the template's: a block of their own, and an
// assignment that frees the temporaries of the variance.
TYPED_TEST(Mixtes, CopiesTakeTheirOwnBlockAndAssignmentFreesTheVariance)
{
  using J = Jumeau<TypeParam>;
  const TypeParam A = Numerote<TypeParam>();
  TypeParam C(A);
  EXPECT_NE(C.t, A.t);
  EXPECT_TRUE(C == A);
  A + A;
  EXPECT_EQ(J::Maillons::NbMaillon(), 1);
  TypeParam D;
  D = C;
  EXPECT_EQ(J::Maillons::NbMaillon(), 0);
  EXPECT_NE(D.t, C.t);
  EXPECT_TRUE(D == A);
  // from a temporary of the base
  TypeParam E;
  E = A * 2.;
  EXPECT_EQ(J::Maillons::NbMaillon(), 0);
  EXPECT_EQ(E(1, 1), 2.);
}

}  // namespace
