/*
 * Checks the bases whose dimension and number of vectors are chosen at run time, in both
 * variances. A base gives access to its vectors in two ways, as vectors with a variance and as
 * plain Coordonnee views, and much of the file checks that the two agree after a write, a change
 * of dimension, a copy, an assignment or a reading. Refused calls are run up to the stop of the
 * program, then the printed text is compared. The text forms are tested once for both variances
 * through a typed suite.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

#include "KvTestSupport.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/CoordonneeH.h"

namespace base_bh {

TEST(Base, ConstructionForms)
{
  // Without arguments the base is the unit base of dimension 3: vector i has its 1 at component i.
  const BaseB defaut;
  EXPECT_EQ(defaut.Dimension(), 3);
  EXPECT_EQ(defaut.NbVecteur(), 3);
  EXPECT_EQ(defaut(2), CoordonneeB(0., 1., 0.));
  const BaseB b32(3, 2);
  EXPECT_EQ(b32.NbVecteur(), 2);
  EXPECT_EQ(b32(1), CoordonneeB(1., 0., 0.));
  EXPECT_EQ(b32(2), CoordonneeB(0., 1., 0.));
  const BaseH h2(2);
  EXPECT_EQ(h2(2), CoordonneeH(0., 1.));
  // The arguments are the dimension, the number of vectors and the value given to each component,
  // hence a single vector (4.5, 4.5).
  const BaseH s(2, 1, 4.5);
  EXPECT_EQ(s(1), CoordonneeH(4.5, 4.5));
  Tableau<CoordonneeB> t(2);
  t(1) = CoordonneeB(1., 2.);
  t(2) = CoordonneeB(3., 4.);
  const BaseB bt(2, t);
  EXPECT_EQ(bt.NbVecteur(), 2);
  EXPECT_EQ(bt(2), CoordonneeB(3., 4.));
  // The count may be smaller than the table: only the first of the two vectors is taken.
  const BaseB bt1(2, 1, t);
  EXPECT_EQ(bt1.NbVecteur(), 1);
  EXPECT_EQ(bt1.Coordo(1), Coordonnee(1., 2.));
}

TEST(Base, RefusedSizesAndIndices)
{
  Tableau<CoordonneeB> t(1);
  t(1) = CoordonneeB(1., 0.);
  struct Cas { std::function<void()> f; const char* texte; };
  // Each case pairs a call with a piece of the message it must print. The lambda that uses t holds
  // it by reference, so t must outlive the loop below.
  const Cas cas[] = {
      {[] { BaseB b(0); }, "\n ** erreur en dimensionnement d'une base, le nombre de vecteur = 0\n BaseB::BaseB (int dim)"},
      {[] { BaseB b(3, 4); }, "\n ** erreur en dimensionnement d'une base, le nombre de vecteur = 0\n BaseB::BaseB (int dim,int n)"},
      {[] { BaseH b(3, 0, 1.); }, "\n BaseH::BaseH (int dim,int n,double s)"},
      {[&] { BaseB b(2, 2, t); }, "\nErreur : la taille relative est > a la taille du tableau  !\n nb_vevteur = 2 v1.Taille = 1\n"},
      // vector 3 of a base of dimension 2 has no component 3
      {[] { BaseB b(2, 3); }, "\nErreur de dimension !\nCoordonneeB::OPERATOR() (int ) \n"},
      {[] { BaseB b(3, 2); b(3); }, "\nErreur : composante inexistante !\n i = 3\nBaseB::OPERATOR() (int ) const \n"},
      {[] { BaseH b(3, 2); b.CoordoH(0); }, " i = 0\nBaseH::CoordoH(i)  \n"},
      {[] { BaseB b(3, 2); b.Coordo(3); }, "BaseB::Coordo(int i) \n"},
  };
  for (const Cas& c : cas)
  {
    const auto r = kvtest::ExecuteJusquArret(c.f);
    EXPECT_TRUE(r.arrete) << c.texte;
    EXPECT_NE(r.sortie.find(c.texte), std::string::npos) << r.sortie;
  }
}

TEST(Base, ViewsFollowTheVectors)
{
  BaseB b;
  // The write goes through the vector with variance, and both ways of reading must then show it.
  b.CoordoB(2)(1) = 5.;
  EXPECT_EQ(b(2), CoordonneeB(5., 1., 0.));
  EXPECT_EQ(b.Coordo(2), Coordonnee(5., 1., 0.));
  // a vector that changes its dimension is seen again through Coordo
  b.CoordoB(1).Change_dim(2);
  EXPECT_EQ(b.Coordo(1), Coordonnee(1., 0.));
}

// The block accessor gives the vectors' own storage, and only for three vectors of
// dimension 3 each.
TEST(Base, ThreeBlocksOnlyForThreeVectorsOf3D)
{
  BaseB b;
  b.CoordoB(3)(2) = 4.;
  const double* p[3] = {};
  // The cast selects the const overload, which fills pointers to const; h below exercises the one
  // that allows writing.
  ASSERT_TRUE(static_cast<const BaseB&>(b).Composantes3D(p));
  // Addresses are compared, not values, which proves that the blocks are the vectors' own memory
  // and not a copy.
  for (int i = 1; i <= 3; i++) EXPECT_EQ(p[i - 1], b.Composantes(i, 3));
  // The raw pointers count from 0: p[2][1] is component 2 of vector 3.
  EXPECT_EQ(p[2][1], 4.);
  BaseH h(3, 3, 1.);
  double* q[3] = {};
  ASSERT_TRUE(h.Composantes3D(q));
  // A write through the block, here component 3 of vector 2, must be visible in the base.
  q[1][2] = -2.;
  EXPECT_EQ(h(2), CoordonneeH(1., 1., -2.));

  // refused: two vectors, vectors of dimension 2, one vector changed to dimension 2
  const double* rien[3] = {};
  EXPECT_FALSE(BaseB(3, 2).Composantes3D(rien));
  EXPECT_FALSE(BaseH(2).Composantes3D(rien));
  BaseH k;
  // One vector of another dimension is enough for a refusal, even though the base still has three
  // vectors.
  k.CoordoH(3).Change_dim(2);
  EXPECT_FALSE(k.Composantes3D(q));
  // The refused calls must leave the caller's pointers as they were, here null.
  EXPECT_EQ(rien[0], nullptr);
}

// Copies must view their own vectors: destroy the source, then read the copy.
TEST(Base, CopiesHoldTheirOwnStorage)
{
  auto source = std::make_unique<BaseH>(3, 2);
  source->CoordoH(2)(3) = 7.;
  BaseH copie(*source);
  // Starting from one vector of dimension 1 forces the assignment to change both sizes.
  BaseH affectee(1);
  affectee = *source;
  copie.CoordoH(2)(1) = -1.;
  EXPECT_EQ(source->Coordo(2), Coordonnee(0., 1., 7.));  // the source is unchanged
  source.reset();
  EXPECT_EQ(copie.Coordo(2), Coordonnee(-1., 1., 7.));
  EXPECT_EQ(affectee.NbVecteur(), 2);
  EXPECT_EQ(affectee.Coordo(2), Coordonnee(0., 1., 7.));
  Coordonnee a(3);
  // The source is already destroyed, so the sum must come from the vectors of affectee: (1, 0, 0)
  // + (0, 1, 7) = (1, 1, 7).
  affectee.BaseAbsolue(a, CoordonneeB(1., 1.));
  EXPECT_EQ(a, Coordonnee(1., 1., 7.));
}

TEST(Base, Geometry)
{
  // A = B(i) g_i
  BaseB g(3, 2);
  g.CoordoB(2)(1) = 1.;  // (1, 0, 0), (1, 1, 0)
  Coordonnee a(3);
  // 2 (1, 0, 0) + 3 (1, 1, 0) = (5, 3, 0).
  EXPECT_EQ(g.BaseAbsolue(a, CoordonneeH(2., 3.)), Coordonnee(5., 3., 0.));
  // the components of g on the dual of the unit base are g itself
  BaseB res(3, 2);
  g.Change_repere(BaseH(3), res);
  EXPECT_EQ(res(2), CoordonneeB(1., 1., 0.));
  // new vectors from the components of gamma
  BaseH gamma(3, 2, 0.);
  gamma.CoordoH(1)(1) = 2.;  // ap(1) = 2 g1 + g2 (gamma(2)(1))
  gamma.CoordoH(2)(1) = 1.;
  gamma.CoordoH(2)(2) = 3.;  // ap(2) = 3 g2
  BaseB ap(3, 2);
  // Vector j of gamma holds the weights of g_j, and its component i goes to ap(i). So ap(1) = 2
  // (1, 0, 0) + (1, 1, 0) = (3, 1, 0) and ap(2) = 3 (1, 1, 0) = (3, 3, 0).
  g.ChangeBase_theta_vers_Xi(ap, gamma);
  EXPECT_EQ(ap(1), CoordonneeB(3., 1., 0.));
  EXPECT_EQ(ap(2), CoordonneeB(3., 3., 0.));
  // values across variances, through the views
  BaseB t(3, 2);
  BaseH h(3, 2, 2.);
  t.Affectation_trans_variance(h);
  EXPECT_EQ(t(1), CoordonneeB(2., 2., 2.));
  EXPECT_EQ(t.Coordo(2), Coordonnee(2., 2., 2.));
}

TEST(Base, GeometryRefusals)
{
  const BaseB g(3, 2);
  struct Cas { std::function<void()> f; const char* texte; };
  // Each call has one size that does not fit, a dimension or a number of vectors, so that the
  // message can be tied to that check.
  const Cas cas[] = {
      {[&] { BaseB r(3, 2); g.Change_repere(BaseH(2), r); }, "\nErreur : dimension de this 3 est differente de celle de la nouvelle base  2 !\n"},
      {[&] { BaseB r(3, 3); g.Change_repere(BaseH(3), r); }, "\nErreur : le nombre de vecteur de this 2 est different de celui de la base que l'on cherche a calculer 3 !\n"},
      {[&] { BaseB t(3, 2); t.Affectation_trans_variance(BaseH(3, 3)); }, "BaseB::Affectation_trans_variance(... \n"},
      {[&] { BaseB ap(2, 2); g.ChangeBase_theta_vers_Xi(ap, BaseH(3, 2)); }, "la dimension des vecteurs de la base resultante 2 est differente de celle initiale 3"},
      {[&] { BaseB ap(3, 2); g.ChangeBase_theta_vers_Xi(ap, BaseH(3, 3)); }, "le nombre de vecteur de this et gammaH est different"},
      {[&] { Coordonnee a(3); g.BaseAbsolue(a, CoordonneeH(1., 2., 3.)); }, "\n erreur, le nombre de vecteur de la base: 2,  est different du nombre de coordonnee  de B : 3"},
      {[&] { Coordonnee a(2); g.BaseAbsolue(a, CoordonneeH(1., 2.)); }, "\n erreur, la dimension de A : 2,  est differente de la dimension  des vecteurs de la base  : 3"},
      {[&] { BaseB t(3, 2); t.Affectation_partielle(3, g, false); }, "\n*** affectation partielle impossible: nb_vecteur_a_affecter = 3 et nb_vecteur = 2 et B.nb_vecteur = 2"},
  };
  for (const Cas& c : cas)
  {
    const auto r = kvtest::ExecuteJusquArret(c.f);
    EXPECT_TRUE(r.arrete) << c.texte;
    EXPECT_NE(r.sortie.find(c.texte), std::string::npos) << r.sortie;
  }
}

TEST(Base, PartialAssignmentRepointsTheViews)
{
  BaseB t(3, 3, 9.);
  BaseB b(2, 2);  // vectors of another dimension: the copied vectors change their blocks
  // The last argument decides what becomes of the vectors beyond those copied: with true, vector 3
  // goes from nines to zeros; with false, as for u below, they keep their values.
  t.Affectation_partielle(2, b, true);
  EXPECT_EQ(t(1), CoordonneeB(1., 0.));
  EXPECT_EQ(t.Coordo(2), Coordonnee(0., 1.));
  EXPECT_EQ(t(3), CoordonneeB(0., 0., 0.));
  t.CoordoB(1)(2) = 4.;
  Coordonnee a(3);
  // the views designate the new blocks (a stale view would be read under the sanitizers)
  BaseB u(3, 3, 1.);
  u.Affectation_partielle(1, BaseB(3, 1, 2.), false);
  // The weights (1, 0, 0) pick out vector 1 alone, the one just replaced by (2, 2, 2).
  EXPECT_EQ(u.BaseAbsolue(a, CoordonneeH(1., 0., 0.)), Coordonnee(2., 2., 2.));
  EXPECT_EQ(u(2), CoordonneeB(1., 1., 1.));
}

// Both twins: the letter of the variance in the names of the base and of its vectors.
template <class B>
class BaseTexte : public ::testing::Test
{
 protected:
  static constexpr char v = std::is_same<B, BaseB>::value ? 'B' : 'H';
  // Puts the variance letter in place of each '@', so that one expected text serves both types:
  // "Base@" becomes "BaseB" or "BaseH".
  static std::string N(std::string s)
  {
    for (char& c : s)
      if (c == '@') c = v;
    return s;
  }
  // The accessor's name depends on the variance, so this has no general definition, only one
  // specialization for each type.
  static typename B::Coord& Vecteur(B& b, int i);
};
// The specializations must be declared before the typed tests below instantiate the fixture.
template <> CoordonneeB& BaseTexte<BaseB>::Vecteur(BaseB& b, int i) { return b.CoordoB(i); }
template <> CoordonneeH& BaseTexte<BaseH>::Vecteur(BaseH& b, int i) { return b.CoordoH(i); }
using BasesBH = ::testing::Types<BaseB, BaseH>;
TYPED_TEST_SUITE(BaseTexte, BasesBH);

TYPED_TEST(BaseTexte, TextFormsRoundTrip)
{
  using B = TypeParam;
  B b(3, 2);
  // The fixture depends on the type parameter, so its members are found only through this->.
  this->Vecteur(b, 1)(2) = 0.1;
  this->Vecteur(b, 2)(3) = -1. / 3.;
  std::ostringstream s;
  s << b;
  // After the keyword come the dimension, the number of vectors, then the table of vectors, each
  // with its own dimension.
  EXPECT_EQ(s.str().rfind(this->N("Base@  3 2 Tableau :taille= 2 Coordonnee@  dim= 3 1 0.10000000000000001 0 "), 0), 0u)
      << s.str();
  // Reading must replace both sizes, from 1 and 1 to 3 and 2.
  B lu(1);  // built with other sizes
  std::istringstream in(s.str());
  in >> lu;
  EXPECT_EQ(lu.Dimension(), 3);
  EXPECT_EQ(lu.NbVecteur(), 2);
  EXPECT_EQ(lu(2), b(2));
  EXPECT_EQ(lu.Coordo(1), Coordonnee(1., 0.1, 0.));  // usable views
  Coordonnee a(3);
  // The weights are of the dual variance: 0 (1, 0.1, 0) + 3 (0, 1, -1/3) = (0, 3, -1).
  EXPECT_EQ(lu.BaseAbsolue(a, typename B::CoordDuale(0., 3.)), Coordonnee(0., 3., -1.));

  std::ostringstream sh;
  sh << B(1);
  EXPECT_EQ(sh.str(), this->N("Base@  1 1 Tableau :taille= 1 Coordonnee@  dim= 1 1  "));
  EXPECT_EQ(kvtest::CaptureCout([] { B(1).Affiche(); }),
            this->N("\n Base@  dimension: 1 nombre de vecteurs : 1 \n les vecteurs de la base: Tableau :taille= 1 Coordonnee@  dim= 1 1  "));
}

TEST(Base, ReaderRefusesBadCountsBeforeSizing)
{
  // In turn: more vectors than the dimension, no vector, a dimension of 9, a table size that
  // contradicts the count of 2, a negative count.
  const char* entrees[] = {"BaseB 3 4 Tableau :taille= 4", "BaseB 3 0 Tableau :taille= 0", "BaseB 9 2 Tableau :taille= 2",
                           "BaseB 3 2 Tableau :taille= 100000000", "BaseB 3 -2"};
  for (const char* e : entrees)
  {
    BaseB b(2);
    std::istringstream s(e);
    const auto r = kvtest::ExecuteJusquArret([&] { s >> b; });
    EXPECT_TRUE(r.arrete) << e;
    EXPECT_NE(r.sortie.find("erreur en lecture d'une base"), std::string::npos) << r.sortie;
    // The refusal must come before the base is touched: it still has the two vectors it was built
    // with.
    EXPECT_EQ(b.NbVecteur(), 2) << e;
  }
}

TEST(Base, ReaderRefusesAWrongKeywordNamingIt)
{
  BaseB b;
  // Apart from the variance the text follows the written form, so the keyword alone must cause the
  // refusal.
  std::istringstream s("BaseH 3 1 Tableau :taille= 1 CoordonneeH  dim= 1 1");
  const auto r = kvtest::ExecuteJusquArret([&] { s >> b; });
  EXPECT_TRUE(r.arrete);
  EXPECT_EQ(r.sortie, "\n *** erreur en lecture: on attendait le mot cle BaseB et on a lu: BaseH\n"
                      "\n passage dans la methode Sortie \n ");
}

}  // namespace
