// The text composed by TexteSortie is the stream's, piece by piece, for a result file's
// stream and for a plain one: long texts past its buffer, a word longer than the buffer,
// another writer on the stream in between, a precision changed on the way, formats it
// writes itself and formats it leaves to the stream.

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

#include "frame/EcritureNombres.h"
#include "frame/TexteSortie.h"

namespace {

// The same pieces written through t, or straight to os when t is null.
void Pieces(std::ostream& os, TexteSortie* t)
{
  const std::string long_mot(20000, 'x');
  for (int i = 0; i < 3000; ++i)
  {
    const double x = (i - 1500) / 7.;
    if (t)
    {
      t->Reel(x, 16);
      t->Mot(" ");
      t->Entier(i);
      t->Reel(x * 1e-9);
      t->Mot("\n", 1);
    }
    else
      os << std::setw(16) << x << " " << i << x * 1e-9 << "\n";
    if (i == 1000)
    {
      if (t)
      {
        t->Mot(long_mot);
        t->Flux() << "[autre " << 2.5 << "]";
        t->Relit();
        t->Precision(16);
      }
      else
        os << long_mot << "[autre " << 2.5 << "]" << std::setprecision(16);
    }
  }
}

TEST(TexteSortie, ComposesTheStreamsText)
{
  const struct
  {
    std::ios::fmtflags drapeaux;
    int precision;
    char remplissage;
    int largeur;
  } reglages[] = {{std::ios::fmtflags(), 6, ' ', 0}, {std::ios::left, 3, '*', 0}, {std::ios::internal, 10, '0', 0},
                  {std::ios::fixed, 2, ' ', 0},     {std::ios::fmtflags(), 6, ' ', 30}, {std::ios::showpos, 6, ' ', 0},
                  {std::ios::hex, 6, ' ', 0}};
  for (const auto& r : reglages)
    for (const bool fichier : {true, false})
    {
      std::ostringstream attendu, compose;
      if (fichier) compose.imbue(EcritureNombres::Locale());
      for (std::ostringstream* os : {&attendu, &compose})
      {
        os->flags(r.drapeaux);
        os->precision(r.precision);
        os->fill(r.remplissage);
        os->width(r.largeur);
      }
      Pieces(attendu, nullptr);
      {
        TexteSortie t(compose);
        Pieces(compose, &t);
      }  // the rest written on destruction
      EXPECT_GT(attendu.str().size(), 60000u);
      EXPECT_EQ(compose.str(), attendu.str()) << "flags " << r.drapeaux << " file " << fichier;
      EXPECT_EQ(compose.precision(), attendu.precision());
    }
}

}  // namespace
