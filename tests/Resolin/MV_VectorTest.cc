/*
 * Checks the vector class of the sparse kit in its two states: owner of its block, or view on
 * storage that belongs to someone else. Small vectors built by Fait go through copy, assignment,
 * resizing, arithmetic, comparison and the text form. Operations that must be refused are run
 * under the support macros, which compare the message of the stop. Indices start at 0 here, unlike
 * the matrices of the library.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "KvTestSupport.h"
#include "Resolin/sparse/MV_Vector.h"

namespace {

MV_Vector<double> Fait(std::initializer_list<double> l)
{
  MV_Vector<double> r(static_cast<int>(l.size()));
  int i = 0;
  for (double x : l) r(i++) = x;
  return r;
}

TEST(MV_Vector, SizedConstructionIsZeroAndCopiesAreDeep)
{
  MV_Vector<double> a(3);
  EXPECT_EQ(a.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a(i), 0.);
  a(1) = 2.5;
  MV_Vector<double> b(a);
  b(1) = 7.;
  EXPECT_EQ(a(1), 2.5);
  EXPECT_FALSE(b.ref());
  MV_Vector<int> k(2);
  k[1] = 4;
  EXPECT_EQ(k(1), 4);
}

TEST(MV_Vector, ReferenceViewsForeignStorageAndNeverFreesIt)
{
  double bloc[3] = {1., 2., 3.};
  {
    // The inner block ends the life of the view before bloc is read again; bloc is on the stack,
    // so a destructor that freed it would fail here.
    MV_Vector<double> r(bloc, 3, MV_Vector_::ref);
    EXPECT_TRUE(r.ref());
    r(2) = 9.;
    // The fill also replaces the 9 just written, hence the 4 expected in bloc[2].
    r = 4.;  // fill through the view
    MV_Vector<double> copie(r);  // a copy of a view owns its elements
    copie(0) = -1.;
  }
  // the view is gone; the storage is intact and was written through
  EXPECT_EQ(bloc[0], 4.);
  EXPECT_EQ(bloc[2], 4.);
}

TEST(MV_Vector, AssignmentToAReferenceNeedsTheSameSize)
{
  double bloc[2] = {0., 0.};
  MV_Vector<double> r(bloc, 2, MV_Vector_::ref);
  // Sizes agree (2 and 2), so the values are copied into bloc itself; the view is not redirected
  // to the temporary.
  r = Fait({5., 6.});
  EXPECT_EQ(bloc[1], 6.);
  KV_EXPECT_STOP(r = Fait({1., 2., 3.}), "MV_VectorRef::operator=  non-conformant assignment.\n");
}

TEST(MV_Vector, OwningAssignmentAndNewsizeReallocate)
{
  MV_Vector<double> a(1);
  a = Fait({1., 2., 3.});
  EXPECT_EQ(a.size(), 3);
  EXPECT_EQ(a(2), 3.);
  a.newsize(5);
  EXPECT_EQ(a.size(), 5);
  a.newsize(0);
  EXPECT_EQ(a.size(), 0);
  EXPECT_EQ(a.Pointeur_vect(), nullptr);
}

TEST(MV_Vector, ArithmeticAndNorms)
{
  const MV_Vector<double> a = Fait({1., 2., 2.});
  const MV_Vector<double> b = Fait({3., -1., 0.5});
  // 1*3 + 2*(-1) + 2*0.5 = 2, and the norm is sqrt(1 + 4 + 4) = 3.
  EXPECT_DOUBLE_EQ(dot(a, b), 2.);
  EXPECT_DOUBLE_EQ(norm(a), 3.);
  EXPECT_EQ(a + b, Fait({4., 1., 2.5}));
  EXPECT_EQ(a - b, Fait({-2., 3., 1.5}));
  EXPECT_EQ(a * 2., Fait({2., 4., 4.}));
  EXPECT_EQ(2. * a, Fait({2., 4., 4.}));
  MV_Vector<double> c(a);
  // a + b - a gives back b exactly, because these small multiples of 0.5 are added without
  // rounding.
  c += b;
  c -= a;
  EXPECT_EQ(c, b);
  c *= -2.;
  EXPECT_EQ(c, Fait({-6., 2., -1.}));
}

TEST(MV_Vector, SizeMismatchesStopWithTheKitMessage)
{
  MV_Vector<double> a(2), b(3);
  KV_EXPECT_STOP(a - b, "Incompatible vector lengths in -.");
}

TEST(MV_Vector, SizeMismatchInPlaceStops)
{
  MV_Vector<double> a(2), b(3);
  KV_EXPECT_STOP(a += b, "Incompatible vector lengths in +=.");
}

TEST(MV_Vector, EqualityNeverHoldsWithANaN)
{
  MV_Vector<double> a = Fait({1., std::numeric_limits<double>::quiet_NaN()});
  // Even a vector compared with itself must go through its elements: a shortcut on equal addresses
  // would answer true.
  EXPECT_FALSE(a == a);
  EXPECT_TRUE(a != a);
  EXPECT_FALSE(Fait({1.}) == Fait({1., 0.}));
}

TEST(MV_Vector, TextFormRoundTripsAtSeventeenDigits)
{
  const MV_Vector<double> a = Fait({0.1, -1. / 3., 1e-300});
  std::ostringstream out;
  // No precision is set on the stream, so the operator itself has to write enough digits for 0.1
  // and -1/3 to be read back to the bit.
  out << a;
  EXPECT_EQ(out.str().rfind("\n MV_Vector<> taille= 3 ", 0), 0u);
  EXPECT_EQ(out.str().back(), '\n');
  // Starts with one element; reading must resize it to 3.
  MV_Vector<double> b(1);
  std::istringstream in(out.str());
  in >> b;
  EXPECT_EQ(b, a);

  MV_Vector<int> k(3);
  k(0) = 4; k(1) = -2; k(2) = 7;
  std::ostringstream outk;
  outk << k;
  EXPECT_EQ(outk.str(), "\n MV_Vector<> taille= 3 4 -2 7 \n");
  MV_Vector<int> k2;
  std::istringstream ink(outk.str());
  ink >> k2;
  EXPECT_EQ(k2, k);
}

TEST(MV_Vector, ReaderRefusesAWrongWordNamingIt)
{
  MV_Vector<double> a;
  std::istringstream in("Vecteur taille= 1 2");
  const auto r = kvtest::ExecuteJusquArret([&] { in >> a; });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("erreur en lecture: on attendait le mot cle MV_Vector<> et on a lu: Vecteur"),
            std::string::npos)
      << r.sortie;
}

TEST(MV_Vector, ReaderRefusesANegativeSize)
{
  MV_Vector<double> a;
  std::istringstream in("MV_Vector<> taille= -4 1 2");
  KV_EXPECT_STOP(in >> a, "taille lue n'est pas valide");
  // The refused size leaves the vector empty.
  EXPECT_EQ(a.size(), 0);
}

TEST(MV_Vector, OwnershipCanBeHandedOver)
{
  MV_Vector<double> a(4, 1.5);
  // The address is taken while a still owns the block; after Rend_reference the test alone must
  // free it, with delete[].
  double* bloc = a.Pointeur_vect();
  a.Rend_reference();
  EXPECT_TRUE(a.ref());
  // the new owner frees the block; a's destructor must not
  delete[] bloc;
}

}  // namespace
