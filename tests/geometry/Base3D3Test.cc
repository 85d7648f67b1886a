/*
 * Checks the bases of exactly three vectors of dimension 3, in both variances. Vectors and
 * components are numbered from 1: b(i) is vector i and b(i, j) its component j. The tests share no
 * state; refusals are observed as a stop of the program together with the text printed before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "KvTestSupport.h"
#include "geometry/Base3D3B.h"
#include "geometry/Base3D3H.h"

namespace {

TEST(Base3D3, ConstructionForms)
{
  for (bool drapeau : {true, false})
  {
    // Either value of the flag must give the unit vectors.
    const Base3D3B u(drapeau);
    EXPECT_EQ(u(1), Coordonnee3B(1., 0., 0.));
    EXPECT_EQ(u(3), Coordonnee3B(0., 0., 1.));
  }
  EXPECT_EQ(Base3D3H()(2), Coordonnee3H());
  Tableau<Coordonnee3H> t(3);
  t(2) = Coordonnee3H(1., 2., 3.);
  const Base3D3H h(t);
  EXPECT_EQ(h(2, 3), 3.);
  Base3D3B b(Coordonnee3B(1., 2., 3.), Coordonnee3B(4., 5., 6.), Coordonnee3B(7., 8., 9.));
  EXPECT_EQ(b(2, 3), 6.);
  // Both forms of access write into the base itself: vector 2 goes from (4, 5, 6) to (4, 5, -6).
  b(2, 3) = -6.;
  b(3)(1) = 0.;
  EXPECT_EQ(b(2), Coordonnee3B(4., 5., -6.));
  EXPECT_EQ(b(3, 1), 0.);
}

TEST(Base3D3, RefusedIndices)
{
  Base3D3B b;
  KV_EXPECT_STOP(b(0, 1), "\nErreur : vecteur inexistant !\n i = 0\n Base3D3B::operator () (int i,int j)\n");
  KV_EXPECT_STOP(b(4, 1), "\nErreur : vecteur inexistant !\n i = 4\n");
  KV_EXPECT_STOP(b(1, 4), "\nErreur : composante inexistante !\n j = 4\n Base3D3B::operator () (int i,int j)\n");
  KV_EXPECT_STOP(b(4), "Base3D3B::OPERATOR() (int )  \n");
  // The const reference keeps the temporary alive and selects the const overload, whose message
  // differs.
  const Base3D3H& h = Base3D3H();
  KV_EXPECT_STOP(h(0), "Base3D3H::OPERATOR() (int ) const \n");
  Tableau<Coordonnee3B> court(2);
  KV_EXPECT_STOP(Base3D3B{court}, "\nErreur : composante inexistante !, nb demande = 3");
}

// Copies must hold their own vectors: destroy the source, then read the copy.
TEST(Base3D3, CopiesHoldTheirOwnStorage)
{
  auto source = std::make_unique<Base3D3B>(Coordonnee3B(1., 2., 3.), Coordonnee3B(4., 5., 6.), Coordonnee3B(7., 8., 9.));
  Base3D3B copie(*source);
  Base3D3B affectee;
  affectee = *source;
  // Writing to the copy while the source still exists checks independence in the other direction
  // too.
  copie(2)(1) = -4.;
  EXPECT_EQ((*source)(2, 1), 4.);  // the source is unchanged
  source.reset();
  EXPECT_EQ(copie(2), Coordonnee3B(-4., 5., 6.));  // the second vector, not the first
  EXPECT_EQ(affectee(2, 2), 5.);
  EXPECT_EQ(affectee(3), Coordonnee3B(7., 8., 9.));
}

TEST(Base3D3, TextFormRoundTrips)
{
  // 0.1 and -1/3 have no exact binary form, so the equality after rereading holds only if enough
  // digits are written.
  const Base3D3H h(Coordonnee3H(0.1, 2., 3.), Coordonnee3H(4., -1. / 3., 6.), Coordonnee3H(7., 8., 1e-300));
  std::ostringstream s;
  s << h;
  // rfind from position 0 returns 0 only when the text starts with this prefix.
  EXPECT_EQ(s.str().rfind("Base3D3H  CoordonneeH  dim= 3 0.10000000000000001 2 3 CoordonneeH  dim= 3 ", 0), 0u);
  EXPECT_EQ(s.str().back(), '\n');
  Base3D3H lu;
  std::istringstream in(s.str());
  in >> lu;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(lu(i, j), h(i, j)) << i << j;
}

TEST(Base3D3, ReaderRefusesTheOtherVarianceNamingIt)
{
  Base3D3B b;
  std::istringstream s("Base3D3H  CoordonneeH  dim= 3 1 2 3");
  const auto r = kvtest::ExecuteJusquArret([&] { s >> b; });
  EXPECT_TRUE(r.arrete);
  EXPECT_EQ(r.sortie, "\n *** erreur en lecture: on attendait le mot cle Base3D3B et on a lu: Base3D3H\n"
                      "\n passage dans la methode Sortie \n ");
}

}  // namespace
