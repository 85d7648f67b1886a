/*
 * Checks the points of fixed dimension 1, 2 and 3, plain, covariant and contravariant, which hold
 * their components inside themselves and are also usable through their variable-dimension base.
 * The base reads and writes those embedded components, so operations that keep the dimension work
 * through it, while those that would resize or release the storage stop. Copies must point at
 * their own components, which is checked by destroying the sources first. The remaining cases
 * cover arithmetic, products between variances and the text form shared with the base.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "containers/Tableau.h"
#include "geometry/Coordonnee1.h"
#include "geometry/Coordonnee1B.h"
#include "geometry/Coordonnee1H.h"
#include "geometry/Coordonnee2.h"
#include "geometry/Coordonnee2B.h"
#include "geometry/Coordonnee2H.h"
#include "geometry/Coordonnee3.h"
#include "geometry/Coordonnee3B.h"
#include "geometry/Coordonnee3H.h"
#include "geometry/Vecteur.h"

namespace {

TEST(CoordonneeFixe, ConstructionForms)
{
  EXPECT_EQ(Coordonnee3(), Coordonnee3(0., 0., 0.));
  EXPECT_EQ(Coordonnee3(Coordonnee(1., 2., 3.)), Coordonnee3(1., 2., 3.));
  // The constructor receives only an address, so the array must hold at least as many values as
  // the dimension, here 2.
  const double t[] = {4., 5.};
  EXPECT_EQ(Coordonnee2H(t), Coordonnee2H(4., 5.));
  Vecteur v(1);
  v(1) = 7.;
  EXPECT_EQ(Coordonnee1B(v), Coordonnee1B(7.));
  const Coordonnee2 p(1., 2.);
  EXPECT_EQ(p.Dimension(), 2);
  EXPECT_EQ(p(2), 2.);  // the base's access addresses the embedded components
  const Coordonnee& base = p;
  EXPECT_EQ(base.Dimension(), 2);
  EXPECT_EQ(base, Coordonnee(1., 2.));
}

TEST(CoordonneeFixe, ConversionFromAnotherDimensionStops)
{
  // A missing component is not filled with zero: a source of another dimension is refused.
  KV_EXPECT_STOP(Coordonnee3(Coordonnee(1., 2.)),
                 "\nErreur la dimension de c est différente de 3 !! !\nCoordonnee3::Coordonnee3 (const Coordonnee& c) \n");
}

TEST(CoordonneeFixe, ConversionFromAVectorOfAnotherSizeStops)
{
  KV_EXPECT_STOP(Coordonnee2(Vecteur(3)),
                 "\n erreur,pour convertir un vecteur en Coordonnee2 il faut que sa dimension soit  2, ici elle est : 3");
}

TEST(CoordonneeFixe, StorageChangesAreRefused)
{
  struct Cas { std::function<void()> f; const char* texte; };
  Coordonnee3 p(1., 2., 3.);
  Coordonnee3B b(1., 2., 3.);
  // These references go through the base type, to check that the refusals hold there too and that
  // Libere reaches the version of the derived class.
  Coordonnee& bp = p;
  CoordonneeB& bb = b;
  // Change_dim is refused even with the present dimension, 3. Assigning an empty point or changing
  // the place through the base ends in the same Libere refusal. The covariant base first prints
  // its warning about the change of dimension and then stops.
  const Cas cas[] = {
      {[&] { p.Change_dim(3); }, "\nErreur cette fonction n'a pas cours !! !\nCoordonnee3::Change_dim(int dimen) \n"},
      {[&] { p.Libere(); }, "Coordonnee3::Libere () \n"},
      {[&] { bp = Coordonnee(1., 2.); }, "ne gere pas sa memoire"},
      {[&] { bp = Coordonnee(); }, "Coordonnee3::Libere () \n"},
      {[&] { bp.Change_place(2, nullptr); }, "Coordonnee3::Libere () \n"},
      {[&] { bb = CoordonneeB(1., 2.); }, "\n attention, on change la dimension du point !!! de 3 a 2\n"
                                          "\nErreur cette fonction n'a pas cours !! !\nCoordonnee3B::Libere () \n"},
      {[&] { p(4); }, "\nErreur de dimension !\nCOORDONNEE::OPERATOR() (int ) \n"},
      {[&] { p / 1e-17; }, "\n erreur, division par zero \nCoordonnee3::operator/ (double val) "},
      {[&] { Coordonnee2(0., 0.).Normer(); }, "\nCoordonnee2::Normer () "},
  };
  for (const Cas& c : cas)
  {
    const auto r = kvtest::ExecuteJusquArret(c.f);
    EXPECT_TRUE(r.arrete) << c.texte;
    EXPECT_NE(r.sortie.find(c.texte), std::string::npos) << r.sortie;
  }
  // nothing moved: the points still view their own components
  EXPECT_EQ(p, Coordonnee3(1., 2., 3.));
  EXPECT_EQ(b, Coordonnee3B(1., 2., 3.));
}

TEST(CoordonneeFixe, BaseOperationsOnTheSameDimensionWork)
{
  Coordonnee3 p;
  Coordonnee& base = p;
  // Same dimension on both sides: the values are copied into the components embedded in p, with no
  // change of storage.
  base = Coordonnee(1., 2., 3.);
  EXPECT_EQ(p, Coordonnee3(1., 2., 3.));
  base.Change_Coordonnee(3, 4., 5., 6.);
  EXPECT_EQ(p, Coordonnee3(4., 5., 6.));
  // The base reader accepts this text because its dimension is 3, that of the point behind the
  // reference.
  std::istringstream s("Coordonnee dim= 3 7 8 9");
  s >> base;
  EXPECT_EQ(p, Coordonnee3(7., 8., 9.));
  // the result of a base operation is a variable-dimension point
  const Coordonnee somme = base + Coordonnee(1., 1., 1.);
  EXPECT_EQ(somme, Coordonnee(8., 9., 10.));
}

TEST(CoordonneeFixe, ReadingAnotherDimensionStopsWithCode2)
{
  Coordonnee3H h;
  std::istringstream s("CoordonneeH dim= 2 1 2");
  // A point that owns its memory would be resized by the reader; here the dimension cannot change,
  // so 2 read into 3 stops.
  KV_EXPECT_STOP(s >> h, "\n erreur en lecture la dimension du point conteneur 3 est differente de celle lue\t2");
}

TEST(CoordonneeFixe, Arithmetic)
{
  const Coordonnee3 a(1., 2., 3.), b(4., -1., 0.5);
  EXPECT_EQ(a + b, Coordonnee3(5., 1., 3.5));
  EXPECT_EQ(a - b, Coordonnee3(-3., 3., 2.5));
  EXPECT_EQ(-a, Coordonnee3(-1., -2., -3.));
  EXPECT_EQ(2. * a, Coordonnee3(2., 4., 6.));
  EXPECT_EQ(a / 2., Coordonnee3(0.5, 1., 1.5));
  EXPECT_EQ(a * b, 3.5);
  EXPECT_EQ(a.Somme(), 6.);
  Coordonnee3 c(a);
  // The steps give (5, 1, 3.5), then (4, -1, 0.5), then (8, -2, 1), then (2, -0.5, 0.25).
  c += b;
  c -= a;
  c *= 2.;
  c /= 4.;
  EXPECT_EQ(c, Coordonnee3(2., -0.5, 0.25));
  c = a + b;  // a temporary is assigned through the copy assignment
  EXPECT_EQ(c, Coordonnee3(5., 1., 3.5));
  EXPECT_EQ(Coordonnee2(3., 4.).Normer(), Coordonnee2(0.6, 0.8));
  // A divisor of 1e-15 is still accepted, whereas 1e-17 is refused, so the limit for zero lies
  // between them.
  EXPECT_EQ(Coordonnee1(1e-15) / 1e-15, Coordonnee1(1.));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Coordonnee2 n(nan, 1.);
  // A NaN component differs from itself, so equality must compare the values and not conclude from
  // the two operands being the same object.
  EXPECT_FALSE(n == n);
  Coordonnee2 z(1., 2.);
  z.Zero();
  EXPECT_EQ(z, Coordonnee2());
}

TEST(CoordonneeFixe, CovariantAndContravariantProducts)
{
  const Coordonnee3B e1(1., 0., 0.), e2(0., 1., 0.), e3(0., 0., 1.);
  EXPECT_EQ(Coordonnee3B::Determinant3B(e1, e2, e3), 1.);
  // Swapping two vectors reverses the sign of the determinant.
  EXPECT_EQ(Coordonnee3B::Determinant3B(e2, e1, e3), -1.);
  // The cross product of two covariant vectors is contravariant, hence the type of the expected
  // value.
  EXPECT_EQ(Coordonnee3B::Vectoriel(e1, e2), Coordonnee3H(0., 0., 1.));
  EXPECT_EQ(Coordonnee2B::Determinant2B(Coordonnee2B(1., 0.), Coordonnee2B(0., 1.)), 1.);
  EXPECT_EQ(Coordonnee3B(1., 2., 3.) * Coordonnee3H(4., 5., 6.), 32.);
  EXPECT_EQ(Coordonnee3H(4., 5., 6.) * Coordonnee3B(1., 2., 3.), 32.);
  EXPECT_EQ(Coordonnee2B(1., 2.).ScalBB(Coordonnee2B(3., 4.)), 11.);
  EXPECT_EQ(Coordonnee1H(2.).ScalHH(Coordonnee1H(3.)), 6.);
  EXPECT_EQ(Coordonnee1B(2.) * Coordonnee1H(3.), 6.);
}

TEST(CoordonneeFixe, VectIsACopy)
{
  const Coordonnee2 p(1., 2.);
  Vecteur v = p.Vect();
  EXPECT_EQ(v.Taille(), 2);
  // The vector has its own storage, so writing to it leaves the point unchanged.
  v(1) = 9.;
  EXPECT_EQ(p(1), 1.);
}

// Copies must view their own storage: destroy the source, then read the copy.
TEST(CoordonneeFixe, CopiesHoldTheirOwnStorage)
{
  auto source = std::make_unique<Coordonnee3B>(1., 2., 3.);
  Coordonnee3B copie(*source);
  Coordonnee3B affectee;
  // Assignment is checked apart from copy construction: either of them, if it took over the
  // address of the source, would leave a view on freed memory after the reset below.
  affectee = *source;
  auto h = std::make_unique<Coordonnee2H>(5., 6.);
  Coordonnee2H hcopie(*h);
  Tableau<Coordonnee3> tab(2);
  tab(2) = Coordonnee3(7., 8., 9.);
  // Copying the array copies its elements, so each new element must also view its own components
  // once the first array is released.
  Tableau<Coordonnee3> tab2(tab);
  source.reset();
  h.reset();
  tab.Libere();
  EXPECT_EQ(copie(3), 3.);
  EXPECT_EQ(affectee(2), 2.);
  EXPECT_EQ(hcopie(2), 6.);
  EXPECT_EQ(tab2(2)(3), 9.);
  copie(1) = 4.;
  // 4 * 4 + 2 * 2 + 3 * 3 = 29: the norm sees the value just written, so it reads the same
  // components as the access operator.
  EXPECT_EQ(copie.Norme(), std::sqrt(29.));
}

TEST(CoordonneeFixe, TextFormIsTheBaseForm)
{
  std::ostringstream s;
  s << Coordonnee3B(0.1, 2., -3.);
  // The keyword is that of the base, without the 3, and the dimension is written as a number; the
  // base reader can therefore read the text back.
  EXPECT_EQ(s.str(), "CoordonneeB  dim= 3 0.10000000000000001 2 -3 ");
  Coordonnee3B r;
  std::istringstream in(s.str());
  in >> r;
  EXPECT_EQ(r, Coordonnee3B(0.1, 2., -3.));
}

}  // namespace
