/*
 * Checks the covariant and contravariant points of variable dimension: construction, pairings,
 * changes of variance, arithmetic and text forms. A refused call is run under a helper that
 * reports whether it stopped and what it printed, and the message is then compared or searched
 * for. Behaviour expected of both variances in the text round trip is written once as a typed
 * test. Several cases reuse one point from step to step, so the order of their lines matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <type_traits>

#include "KvTestSupport.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"

namespace coordonnee_bh {

TEST(CoordonneeBH, DimensionZeroIsOnlyTheEmptyPoint)
{
  EXPECT_EQ(CoordonneeB().Dimension(), 0);
  KV_EXPECT_STOP(CoordonneeB(0), "\nErreur de dimension !\nCoordonneeB::CoordonneeB (int ) \n");
}

// The lower bound here is 1: a point cannot be emptied by Change_dim, although assigning an empty
// point to it does so.
TEST(CoordonneeBH, ChangeDimZeroStops)
{
  CoordonneeH h(1., 2.);
  KV_EXPECT_STOP(h.Change_dim(0), "\n erreur, la nouvelle dimension doit etre comprise entre 1 et 3 ! ");
}

TEST(CoordonneeBH, OperationsOnEmptyPointsStopInTheDimensioningConstructor)
{
  const CoordonneeB vide;
  // The results are built with the dimension of the operand, here 0, which the constructor
  // refuses. The message therefore names the constructor and not the operator.
  const std::function<void()> cas[] = {[&] { -vide; }, [&] { vide + vide; }, [&] { vide - vide; },
                                       [&] { vide * 2.; }, [&] { vide / 2.; }};
  for (const auto& f : cas)
  {
    const auto r = kvtest::ExecuteJusquArret(f);
    EXPECT_TRUE(r.arrete);
    EXPECT_NE(r.sortie.find("\nErreur de dimension !\nCoordonneeB::CoordonneeB (int ) \n"), std::string::npos)
        << r.sortie;
  }
}

TEST(CoordonneeBH, PairingsAndScalarProducts)
{
  const CoordonneeB b(1., 2., 3.);
  const CoordonneeH h(4., 5., 6.);
  // 1 * 4 + 2 * 5 + 3 * 6 = 32, in either order of the variances.
  EXPECT_EQ(b * h, 32.);
  EXPECT_EQ(h * b, 32.);
  EXPECT_EQ(b.ScalBB(b), 14.);
  EXPECT_EQ(h.ScalHH(h), 77.);
  // a shorter left operand sums its own components only
  EXPECT_EQ(CoordonneeB(1., 2.) * h, 14.);
}

TEST(CoordonneeBH, PairingWithAShorterRightOperandStopsInItsAccess)
{
  // The sum runs over the three components of the left operand, so the stop comes from asking for
  // h(3) on a point of dimension 2, not from a comparison of dimensions.
  KV_EXPECT_STOP(CoordonneeB(1., 2., 3.) * CoordonneeH(4., 5.),
                 "\nErreur de dimension !\nCoordonneeH::OPERATOR() (int ) \n");
}

TEST(CoordonneeBH, ConversionsAndViews)
{
  CoordonneeB b(1., 2.);
  // Coor_const gives a view on the storage of b, so writing to it changes b even though its name
  // says const. The view must not be used after b is gone.
  Coordonnee vue = b.Coor_const();
  vue(1) = 9.;
  EXPECT_EQ(b(1), 9.);
  // Coor gives a copy instead. It is taken after the write through the view, so it starts as (9,
  // 2), and changing it leaves b alone.
  Coordonnee copie = b.Coor();
  copie(2) = -1.;
  EXPECT_EQ(b(2), 2.);
  EXPECT_EQ(copie, Coordonnee(9., -1.));
  // Changing the variance keeps the components as they are; no metric is applied.
  const CoordonneeH h = b.Bas_haut();
  EXPECT_EQ(h, CoordonneeH(9., 2.));
  EXPECT_EQ(h.Haut_bas(), b);
  CoordonneeB c;
  c.ConstructionAPartirDe_H(CoordonneeH(1., 2., 3.));
  EXPECT_EQ(c, CoordonneeB(1., 2., 3.));
  // The point shrinks from dimension 3 to 1, the dimension of the new value.
  c.Change_val(Coordonnee(5.));
  EXPECT_EQ(c, CoordonneeB(5.));
  KV_EXPECT_STOP(CoordonneeB().Coor(), "\n erreur de dimension: dim= 0 il n'est pas possible de transformer en Coordonnee !");
}

TEST(CoordonneeBH, EmptyPointHasNoContravariantForm)
{
  KV_EXPECT_STOP(CoordonneeH().Haut_bas(), "\n CoordonneeH::Haut_bas()const");
}

TEST(CoordonneeBH, ArithmeticAndRefusals)
{
  const CoordonneeH a(1., 2.), b(3., -1.);
  EXPECT_EQ(a + b, CoordonneeH(4., 1.));
  EXPECT_EQ(a - b, CoordonneeH(-2., 3.));
  EXPECT_EQ(2. * a, CoordonneeH(2., 4.));
  EXPECT_EQ(a / 2., CoordonneeH(0.5, 1.));
  CoordonneeH c(a);
  // Each component is treated apart: the maximum of (1, 2) and (3, -1) is (3, 2), and the minimum
  // of that and (0, 5) is (0, 2).
  c.Modif_en_max(b);
  EXPECT_EQ(c, CoordonneeH(3., 2.));
  c.Modif_en_min(CoordonneeH(0., 5.));
  EXPECT_EQ(c, CoordonneeH(0., 2.));
  EXPECT_EQ(CoordonneeH(3., 4.).Normer(), CoordonneeH(0.6, 0.8));
  int i = 0;
  // Both components have absolute value 2; the tie goes to the last one, and its sign is kept in
  // the result.
  EXPECT_EQ(CoordonneeB(2., -2.).Max_val_abs_signe(i), -2.);
  EXPECT_EQ(i, 2);
  struct Cas { std::function<void()> f; const char* texte; };
  // A divisor of 1e-17 is refused as zero although it is not exactly 0. The in-place subtraction
  // works on a copy because a is constant.
  const Cas cas[] = {
      {[&] { a + CoordonneeH(1.); }, "\nErreur : dimensions non egales !\nCoordonneeH::OPERATOR+ (CoordonneeH ) \n"},
      {[&] { CoordonneeH d(a); d -= CoordonneeH(1.); }, "CoordonneeH::OPERATOR-= (CoordonneeH ) \n"},
      {[&] { a / 1e-17; }, "\n erreur, division par zero \nCoordonneeH::operator/ (double val) "},
      {[&] { CoordonneeH(0., 0.).Normer(); }, "\nCoordonneeH::Normer () "},
  };
  for (const Cas& k : cas)
  {
    const auto r = kvtest::ExecuteJusquArret(k.f);
    EXPECT_TRUE(r.arrete);
    EXPECT_NE(r.sortie.find(k.texte), std::string::npos) << r.sortie;
  }
}

TEST(CoordonneeBH, AssignmentWarningHasNoLocationLine)
{
  CoordonneeB p(1., 2.);
  EXPECT_EQ(kvtest::CaptureCout([&] { p = CoordonneeB(1., 2., 3.); }),
            "\n attention, on change la dimension du point !!! de 2 a 3\n");
  EXPECT_EQ(p.Dimension(), 3);
  p = CoordonneeB();
  EXPECT_EQ(p.Dimension(), 0);
}

TEST(CoordonneeBH, Displays)
{
  EXPECT_EQ(kvtest::CaptureCout([] { CoordonneeB(1., 2.).Affiche(); }), "\t{  1  2  }\n");
  std::ostringstream s;
  CoordonneeH(1., 2.).Affiche(s, 4);
  // Each component is set in a field of 4 characters and followed by a blank.
  EXPECT_EQ(s.str(), "   1    2 ");
}

// Both twins, each with its own name in front of its text form.
template <class P>
class CoordonneeBHTexte : public ::testing::Test
{
 protected:
  static std::string Nom() { return std::is_same<P, CoordonneeB>::value ? "CoordonneeB" : "CoordonneeH"; }
};
using CoordonneesBH = ::testing::Types<CoordonneeB, CoordonneeH>;
TYPED_TEST_SUITE(CoordonneeBHTexte, CoordonneesBH);

TYPED_TEST(CoordonneeBHTexte, TextFormsRoundTripAtSeventeenDigits)
{
  using P = TypeParam;
  // None of these values is exact in a short decimal form, so the equality after reading holds
  // only if enough digits were written; 17 significant digits identify any double.
  const P b(0.1, -1. / 3., 1e-300);
  std::ostringstream sb;
  sb << b;
  // Searching backwards from position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(sb.str().rfind(this->Nom() + "  dim= 3 0.10000000000000001 ", 0), 0u) << sb.str();
  // The target starts with dimension 1, so the reader has to resize it to 3.
  P b2(1.);
  std::istringstream ib(sb.str());
  ib >> b2;
  EXPECT_EQ(b2, b);

  std::ostringstream sh;
  sh << P(1.5, -3.);
  EXPECT_EQ(sh.str(), this->Nom() + "  dim= 2 1.5 -3 ");
  P h2;
  std::istringstream ih(sh.str());
  ih >> h2;
  EXPECT_EQ(h2, P(1.5, -3.));
}

TEST(CoordonneeBH, ReaderRefusesAWrongKeywordNamingIt)
{
  CoordonneeB b;
  // The twin's keyword is refused even though the rest of the text has the same form.
  std::istringstream s("CoordonneeH dim= 1 2");
  const auto r = kvtest::ExecuteJusquArret([&] { s >> b; });
  EXPECT_TRUE(r.arrete);
  EXPECT_EQ(r.sortie, "\n *** erreur en lecture: on attendait le mot cle CoordonneeB et on a lu: CoordonneeH\n"
                      "\n passage dans la methode Sortie \n ");
}

TEST(CoordonneeBH, ReaderRefusesADimensionOutOfRange)
{
  CoordonneeH h(1.);
  std::istringstream s("CoordonneeH dim= 7 1 2 3 4 5 6 7");
  KV_EXPECT_STOP(s >> h, "la dimension lue n'est pas comprise entre 0 et 3");
  // The dimension is refused before the target is touched, so h keeps its old value.
  EXPECT_EQ(h, CoordonneeH(1.));
}

}  // namespace
