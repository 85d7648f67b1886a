// The fast number text of the result files against the printf and stream formatting it
// stands for: the same characters for every value, precision, notation and padding.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "RepertoireTemporaire.h"
#include "frame/EcritureNombres.h"
#include "frame/FichierSortie.h"
#include "frame/FormatNombre.h"
#include "frame/Verif_ecriture.h"

namespace {

// Fixed values that matter (zeros, the ends of the range, denormals, rounding at the last
// digit, the special values), then random doubles over every exponent and random bit
// patterns (denormals and nan payloads among them).
std::vector<double> Valeurs()
{
  // Builds the sample shared by the tests below, about 16000 values, fixed ones first.
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> v = {0.,
                           -0.,
                           1.,
                           -1.,
                           0.1,
                           0.5,
                           1.5,
                           2.5,
                           1e-300,
                           -1e-300,
                           1e300,
                           -1e300,
                           std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min() / 3.,
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::epsilon(),
                           9.9999999e5,
                           9.99999949e5,
                           999999.5,
                           9.9999999999999999e22,
                           0.99999999999999999,
                           0.000099999995,
                           0.00001,
                           1e-5,
                           1e16,
                           123456789012345678.,
                           10.,
                           -42.,
                           100.,
                           999999.,
                           1e6,
                           -1234567.,
                           99999999999999.,
                           999999999999999.,
                           -9999999999999998.,
                           1e15,
                           0.125,
                           0.375,
                           3.5,
                           0.0625,
                           1.25,
                           12.5,
                           1234.5,
                           0.000125,
                           1e-4,
                           9.5e-5,
                           18446744073709551615.,
                           1e19,
                           1e22,
                           1e23,
                           1. / 3.,
                           -2. / 3.,
                           M_PI,
                           -0.4999992857643808,
                           7.142846937250851e-07,
                           inf,
                           -inf,
                           std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::quiet_NaN()};
  // The seed is fixed, so a build gets the same values at each run and a difference can be
  // reproduced.
  std::mt19937_64 alea(20261229);
  std::uniform_real_distribution<double> mantisse(1., 10.);
  // The range goes past both ends on purpose: 10 to the -320 is a denormal, and a mantissa of 5
  // with exponent 308 overflows to infinity.
  std::uniform_int_distribution<int> exposant(-320, 308);
  for (int i = 0; i < 3000; ++i)
  {
    const double x = mantisse(alea) * std::pow(10., exposant(alea));
    // Odd turns are negated, so both signs are covered equally.
    v.push_back(i % 2 ? -x : x);
  }
  // many more where the digits are computed in integers (magnitudes 1e-10 to 1e20), with
  // few digits too (halves, quarters: ties at the last digit)
  std::uniform_int_distribution<int> exposant_moyen(-10, 20), chiffres(1, 8);
  for (int i = 0; i < 6000; ++i)
  {
    const double x = mantisse(alea) * std::pow(10., exposant_moyen(alea));
    v.push_back(i % 2 ? -x : x);
    // Rounds a mantissa to a few binary digits, then shifts it. For example 2.3 with 2 digits
    // gives 9.2, rounded to 9, and a shift of -3 gives 1.125, a tie when two decimals are asked
    // for. The remainder keeps the sign of the exponent, so the shift lies between -29 and 29.
    const double court = std::ldexp(std::round(std::ldexp(mantisse(alea), chiffres(alea))), exposant(alea) % 30);
    v.push_back(court);
  }
  for (int i = 0; i < 1000; ++i)
  {
    const std::uint64_t bits = alea();
    double x;
    // Copying the bytes is the defined way to read a bit pattern as a double; a pointer cast would
    // break the aliasing rules.
    std::memcpy(&x, &bits, sizeof x);
    v.push_back(x);
  }
  return v;
}

// -1 stands for a precision left unset, which counts as 6. 17 is the number of digits that
// identifies any double, and the larger values ask for digits beyond that.
const int kPrecisions[] = {-1, 0, 1, 2, 3, 5, 6, 7, 8, 10, 12, 15, 16, 17, 18, 20, 25, 40, 100};

// The reference text. A negative precision is replaced by 6, the default of printf.
std::string Printf(double x, int precision, char conversion)
{
  // Assembled by hand because the conversion letter varies: with 'g' it reads "%.*g", the
  // precision being passed as an argument.
  const char format[] = {'%', '.', '*', conversion, '\0'};
  // Large enough for the longest case: the largest double in fixed notation has 309 digits, and
  // 100 decimals, a point and a sign bring it to 411 characters.
  char texte[2000];
  const int n = std::snprintf(texte, sizeof texte, format, precision < 0 ? 6 : precision, x);
  return std::string(texte, n);
}

TEST(FormatNombre, RealsAsPrintfForEveryPrecisionAndNotation)
{
  const struct
  {
    FormatNombre::Notation notation;
    char conversion;
  } notations[] = {{FormatNombre::generale, 'g'}, {FormatNombre::fixe, 'f'}, {FormatNombre::scientifique, 'e'}};
  char texte[FormatNombre::taille_max];
  // All mismatches are counted but only the first ten are printed, so a general fault does not
  // flood the output; the count is checked once at the end.
  int differences = 0;
  for (const double x : Valeurs())
    for (const int p : kPrecisions)
      for (const auto& n : notations)
      {
        // Returns the end of the text rather than a terminated string, so the result is read as
        // the range from texte to fin.
        char* fin = FormatNombre::Reel(texte, x, p, n.notation);
        ASSERT_NE(fin, nullptr);
        const std::string attendu = Printf(x, p, n.conversion);
        // The counter moves only on a mismatch, as the second operand is not evaluated otherwise.
        // The value is reported in hexadecimal, which shows it exactly.
        if (std::string(texte, fin) != attendu && ++differences <= 10)
          ADD_FAILURE() << "%." << p << n.conversion << " of " << std::hexfloat << x << ": " << std::string(texte, fin)
                        << " instead of " << attendu;
      }
  EXPECT_EQ(differences, 0);
  // beyond its largest precision it leaves the value to the caller
  EXPECT_EQ(FormatNombre::Reel(texte, 1., FormatNombre::precision_max + 1, FormatNombre::generale), nullptr);
}

TEST(FormatNombre, IntegersAsPrintf)
{
  // The smallest long long is the delicate one: its opposite does not fit in the type, so it
  // cannot simply be negated before its digits are written.
  const long long entiers[] = {0, 1, -1, 9, 10, 99, 100, 123456789, -987654321, std::numeric_limits<long long>::max(),
                               std::numeric_limits<long long>::min()};
  char texte[FormatNombre::taille_max];
  char attendu[64];
  for (const long long n : entiers)
  {
    std::snprintf(attendu, sizeof attendu, "%lld", n);
    EXPECT_EQ(std::string(texte, FormatNombre::Entier(texte, n)), attendu);
  }
  // The largest unsigned value does not fit in a long long, so it goes through the unsigned form
  // separately.
  std::snprintf(attendu, sizeof attendu, "%llu", std::numeric_limits<unsigned long long>::max());
  EXPECT_EQ(std::string(texte, FormatNombre::Entier(texte, std::numeric_limits<unsigned long long>::max())), attendu);
}

// One stream setting of the writers: notation, precision, width, fill, adjustment.
struct Reglage
{
  std::ios_base::fmtflags notation;
  int precision;
  int largeur;
  char remplissage;
  std::ios_base::fmtflags cadrage;
};

// What a stream of that setting writes for x, then for an int and a long, each under the
// width (the width lapses after each number).
template <class T>
void Ecrit(std::ostream& os, const Reglage& r, T x)
{
  // Replaces all the flags at once, so nothing of the previous setting survives on a stream that
  // is used again.
  os.flags(r.notation | r.cadrage);
  os.precision(r.precision);
  os.fill(r.remplissage);
  // The last x has no width and shows that the one before it has lapsed. The negative int matters
  // for internal adjustment, where the fill goes between sign and digits: at width 30 it is a
  // minus, 27 stars and 42.
  os << std::setw(r.largeur) << x << '|' << std::setw(r.largeur) << static_cast<int>(-42) << '|'
     << std::setw(r.largeur) << 1234567890123L << '|' << x << ';';
}

// Every combination of 3 notations, 8 precisions, 7 widths and 4 adjustments, 672 settings in all.
// The fill is a star from width 30 on and a space below.
std::vector<Reglage> Reglages()
{
  std::vector<Reglage> r;
  // Empty flags mean the general notation, neither fixed nor scientific.
  const std::ios_base::fmtflags notations[] = {std::ios_base::fmtflags(), std::ios_base::fixed,
                                               std::ios_base::scientific};
  const std::ios_base::fmtflags cadrages[] = {std::ios_base::fmtflags(), std::ios_base::left, std::ios_base::right,
                                              std::ios_base::internal};
  for (auto n : notations)
    for (const int p : {-3, 0, 2, 6, 8, 16, 17, 30})
      for (const int l : {0, 5, 16, 30, 64, 65, 200})
        for (auto c : cadrages) r.push_back({n, p, l, l >= 30 ? '*' : ' ', c});
  return r;
}

TEST(EcritureNombres, StreamsWriteTheSameTextAsPlainStreams)
{
  const std::vector<double> valeurs = Valeurs();
  for (const Reglage& r : Reglages())
  {
    std::ostringstream simple, rapide;
    // The locale carries the number facet; apart from it the two streams are handled alike.
    rapide.imbue(EcritureNombres::Locale());
    // One value in 29 for each setting, about 550, which keeps the 672 settings affordable.
    for (std::size_t i = 0; i < valeurs.size(); i += 29)
    {
      Ecrit(simple, r, valeurs[i]);
      Ecrit(rapide, r, valeurs[i]);
    }
    Ecrit(simple, r, 12u);
    Ecrit(rapide, r, 12u);
    Ecrit(simple, r, 18446744073709551615ull);
    Ecrit(rapide, r, 18446744073709551615ull);
    // The whole text of a setting is compared at once, and the first setting that differs ends the
    // test.
    ASSERT_EQ(rapide.str(), simple.str()) << "precision " << r.precision << " width " << r.largeur << " flags "
                                          << r.notation << " " << r.cadrage;
  }
}

TEST(EcritureNombres, TextMadeOutsideTheStreamIsTheStreams)
{
  // Reel with the format read by Format_direct writes what the stream writes
  const std::vector<double> valeurs = Valeurs();
  for (const Reglage& r : Reglages())
  {
    std::ostringstream simple, rapide;
    rapide.imbue(EcritureNombres::Locale());
    rapide.flags(r.notation | r.cadrage);
    rapide.precision(r.precision);
    rapide.fill(r.remplissage);
    EcritureNombres::Reels f;
    // Reads the format from the stream as it stands, so the flags, the precision and the fill have
    // to be set before this call.
    ASSERT_TRUE(EcritureNombres::Format_direct(rapide, f));
    std::string texte;
    // Room for the longest number plus the full width, since padding adds at most that many
    // characters.
    std::vector<char> zone(FormatNombre::taille_max + r.largeur);
    for (std::size_t i = 0; i < valeurs.size(); i += 7)
    {
      simple.flags(r.notation | r.cadrage);
      simple.precision(r.precision);
      simple.fill(r.remplissage);
      simple << std::setw(r.largeur) << valeurs[i] << '|';
      // Reel gives back the end of what it wrote, so the text appended is the range from the start
      // of the zone to there.
      texte.append(zone.data(), EcritureNombres::Reel(zone.data(), valeurs[i], f, r.largeur));
      texte += '|';
    }
    ASSERT_EQ(texte, simple.str()) << "precision " << r.precision << " width " << r.largeur << " flags "
                                   << r.notation << " " << r.cadrage;
  }
  // streams whose numbers it does not write so: another facet, forms of the standard facet
  std::ostringstream simple;
  EcritureNombres::Reels f;
  // This stream was not given the locale, so its numbers come from the standard facet and no
  // direct format exists.
  EXPECT_FALSE(EcritureNombres::Format_direct(simple, f));
  for (const std::ios_base::fmtflags d : {std::ios_base::showpos, std::ios_base::showpoint, std::ios_base::uppercase,
                                          std::ios_base::fixed | std::ios_base::scientific, std::ios_base::hex})
  {
    std::ostringstream rapide;
    rapide.imbue(EcritureNombres::Locale());
    rapide.flags(d);
    EXPECT_FALSE(EcritureNombres::Format_direct(rapide, f)) << d;
  }
  std::ostringstream fin;
  fin.imbue(EcritureNombres::Locale());
  // One digit above the limit is refused here, just as FormatNombre::Reel returns nullptr for it.
  fin.precision(FormatNombre::precision_max + 1);
  EXPECT_FALSE(EcritureNombres::Format_direct(fin, f));
}

// Writes one value repeatedly while precision, notation and width change, so a text kept from an
// earlier writing and reused under another setting would show. -0. followed by 0. matters too:
// they compare equal but print differently.
TEST(EcritureNombres, AValueWrittenAgainUnderAnotherSettingGetsItsOwnText)
{
  std::ostringstream simple, rapide;
  rapide.imbue(EcritureNombres::Locale());
  for (std::ostream* os : {static_cast<std::ostream*>(&simple), static_cast<std::ostream*>(&rapide)})
    for (const double x : {M_PI, -0., 0., 1e-7, M_PI})
    {
      *os << std::defaultfloat << std::setprecision(3) << x << ' ' << std::setprecision(16) << x << ' ' << x << ' '
          << std::scientific << x << ' ' << std::fixed << x << ' ' << std::setprecision(3) << x << ' '
          << std::defaultfloat << std::setw(20) << x << ' ' << -x << ';';
    }
  EXPECT_EQ(rapide.str(), simple.str());
}

// Sets flags outside the three plain notations and checks that the stream with the facet still
// gives the standard text, for reals, integers of several types and a long double.
TEST(EcritureNombres, FormsItDoesNotMakeGoThroughTheStandardFacet)
{
  const std::ios_base::fmtflags drapeaux[] = {std::ios_base::showpos, std::ios_base::showpoint,
                                              std::ios_base::uppercase | std::ios_base::scientific,
                                              std::ios_base::fixed | std::ios_base::scientific, std::ios_base::hex,
                                              std::ios_base::oct | std::ios_base::showbase};
  for (const auto d : drapeaux)
  {
    std::ostringstream simple, rapide;
    rapide.imbue(EcritureNombres::Locale());
    for (std::ostream* os : {static_cast<std::ostream*>(&simple), static_cast<std::ostream*>(&rapide)})
    {
      os->flags(d);
      *os << std::setw(12) << -0. << ' ' << 3.25 << ' ' << std::setprecision(150) << 0.1 << std::setprecision(6)
          << ' ' << 255 << ' ' << -7L << ' ' << 3000000000ull << ' ' << 1.5L;
    }
    EXPECT_EQ(rapide.str(), simple.str()) << d;
  }
}

TEST(FichierSortie, WritesThePlainTextInBlocksAndChecksItsWrites)
{
  // Declared first, so it is destroyed after the streams of this test.
  RepertoireTemporaire rep;
  // a short text stays in the buffer until the close; then the file holds the plain text
  {
    FichierSortie f("a.txt");
    ASSERT_TRUE(f.is_open());
    std::ofstream g("b.txt");
    for (int i = 0; i < 1000; ++i)
      for (std::ostream* os : {static_cast<std::ostream*>(&f), static_cast<std::ostream*>(&g)})
        *os << std::setprecision(16) << std::setw(16) << i * 0.37 << " " << std::scientific << -i / 7. << " " << i
            << std::defaultfloat << "\n";
    // The file is looked at through a second stream while f is still open, which shows what has
    // really been written so far.
    std::ifstream avant("a.txt");
    EXPECT_EQ(avant.peek(), std::char_traits<char>::eof());  // nothing written yet
    Fermeture_verifiee(f, "a.txt");
    Fermeture_verifiee(g, "b.txt");
  }
  std::ifstream a("a.txt"), b("b.txt");
  std::stringstream ta, tb;
  ta << a.rdbuf();
  tb << b.rdbuf();
  // Guards the comparison below, which two empty files would also pass.
  EXPECT_GT(ta.str().size(), 30000u);
  EXPECT_EQ(ta.str(), tb.str());
  // a stream opened later keeps the buffer and the number facet
  FichierSortie tard;
  // Here the object is built without a file and opened afterwards, the other way to start writing.
  tard.open("c.txt");
  ASSERT_TRUE(tard.is_open());
  EXPECT_TRUE(std::has_facet<EcritureNombres>(tard.getloc()));
  tard << 1.25;
  EXPECT_TRUE(Fermeture_reussie(tard, "c.txt"));
  // a write that fails (a full device) fails the stream, at the block write or at the close
  ASSERT_EQ(symlink("/dev/full", "plein.txt"), 0);
  // Ten characters fit in the buffer, so the failure appears only at the close; three times the
  // buffer size forces a write before that.
  for (const std::size_t taille : {std::size_t(10), FichierSortie::taille_tampon * 3})
  {
    // Opening the link to /dev/full succeeds; it is the writes that fail, as on a disk without
    // space.
    FichierSortie plein("plein.txt");
    ASSERT_TRUE(plein.is_open());
    plein << std::string(taille, 'x');
    // Started before the close because the failure is reported on standard output, where the name
    // of the file must appear.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Fermeture_reussie(plein, "plein.txt")) << taille;
    EXPECT_NE(testing::internal::GetCapturedStdout().find("plein.txt"), std::string::npos);
  }
}

}  // namespace
