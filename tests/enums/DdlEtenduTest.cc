/*
 * Checks a quantity made of an extended identifier and a double. Its text form starts with a fixed
 * word, followed by the identifier and the value, and reading checks that word before the rest.
 * Adding and subtracting require equal identifiers, while scaling acts on the value alone.
 */
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "enums/Ddl_etendu.h"

namespace {

TEST(Ddl_etendu, DefaultValueAndItsStreamForm)
{
  const Ddl_etendu d;
  EXPECT_EQ(d.Const_DdlEnumEtendu().Position(), 57);
  EXPECT_EQ(d.ConstValeur(), 0.);
  std::ostringstream o;
  o << d;
  // The two blanks after the first word are its own trailing space and the leading space written
  // by the identifier.
  EXPECT_EQ(o.str(), " Ddl_etendu  NU_DDL 0 ");
  std::istringstream i(o.str());
  // The target starts with another identifier and a nonzero value, so the checks show that reading
  // replaces both.
  Ddl_etendu lu(Ddl_enum_etendu(std::string("J2")), 4.);
  i >> lu;
  EXPECT_EQ(lu.Const_DdlEnumEtendu(), d.Const_DdlEnumEtendu());
  EXPECT_EQ(lu.ConstValeur(), 0.);
}

TEST(Ddl_etendu, StreamFormKeepsEveryDigit)
{
  const double v = 0.1 + 0.2;  // needs 17 significant digits
  const Ddl_etendu d(Ddl_enum_etendu(std::string("contrainte_mises")), v);
  std::ostringstream o;
  o << d;
  // The prefix takes 30 characters: 1 + 10 + 2 + 16 + 1. The digits after it are checked by
  // reading them back.
  EXPECT_EQ(o.str().substr(0, 30), " Ddl_etendu  contrainte_mises ");
  EXPECT_EQ(o.str().back(), ' ');
  // Writing leaves the precision of the caller's stream at 17, which also affects numbers written
  // to it later.
  EXPECT_EQ(o.precision(), 17);
  std::istringstream i(o.str());
  Ddl_etendu lu;
  i >> lu;
  EXPECT_EQ(lu.Const_DdlEnumEtendu().Nom(), "contrainte_mises");
  EXPECT_EQ(lu.ConstValeur(), v);

  std::ostringstream o2;
  // 2.5 is exact in binary, so 17 digits add nothing to the text.
  o2 << Ddl_etendu(Ddl_enum_etendu(std::string("contrainte_mises")), 2.5);
  EXPECT_EQ(o2.str(), " Ddl_etendu  contrainte_mises 2.5 ");
}

TEST(Ddl_etendu, AccumulationNeedsTheSameIdentifier)
{
  // These values are exact in binary, so strict equality holds: 1.5 + 2 - 0.5 = 3, then 3 * 2 / 4
  // = 1.5.
  Ddl_etendu a(Ddl_enum_etendu(TEMP, "-"), 1.5);
  a += Ddl_etendu(Ddl_enum_etendu(TEMP, "-"), 2.);
  EXPECT_EQ(a.ConstValeur(), 3.5);
  a -= Ddl_etendu(Ddl_enum_etendu(TEMP, "-"), 0.5);
  EXPECT_EQ(a.ConstValeur(), 3.);
  a *= 2.;
  a /= 4.;
  EXPECT_EQ(a.ConstValeur(), 1.5);
  a.Valeur() = 7.;
  EXPECT_EQ(a.ConstValeur(), 7.);

  Ddl_etendu b(Ddl_enum_etendu(std::string("Almansi11")), 1.);
  const Ddl_etendu c(Ddl_enum_etendu(std::string("Almansi22")), 2.);
  // Two components of the same tensor are still different identifiers. The message shows both
  // operands in their stream form, and b must still hold 1 afterwards.
  KV_EXPECT_STOP(b += c, "\n *** erreur d'affectation void operator+= (const Ddl_enum_etendu& c)"
                         "\n this:  Ddl_etendu  Almansi11 1 \n c:  Ddl_etendu  Almansi22 2 ");
  EXPECT_EQ(b.ConstValeur(), 1.);
  KV_EXPECT_STOP(b -= c, "\n *** erreur d'affectation void operator-= (const Ddl_enum_etendu& c)");
  EXPECT_EQ(b.ConstValeur(), 1.);

  // A zero divisor does not stop the run: 1 / 0 gives infinity.
  b /= 0.;
  EXPECT_EQ(b.ConstValeur(), std::numeric_limits<double>::infinity());
}

TEST(Ddl_etendu, ReadingRefusesAnotherFirstWord)
{
  std::istringstream i(" Ddl contrainte_mises 2.5 ");
  Ddl_etendu d;
  KV_EXPECT_STOP(i >> d, "\n **** erreur en lecture d'une grandeur  type Ddl_etendu ");
  // Here the first word is accepted, and the stop comes from the identifier's own lookup.
  std::istringstream j(" Ddl_etendu contrainte_misses 2.5 ");
  KV_EXPECT_STOP(j >> d, " le nom contrainte_misses n'est pas connu ");
}

}  // namespace
