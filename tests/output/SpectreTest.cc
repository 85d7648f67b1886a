// Colours and colour scales: the text form of a colour, the base colours of the seven
// kinds, the mapping of values to colours and the errors of the keyword functions.

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "output/vrml/Rgb.h"
#include "output/vrml/Spectre.h"

namespace {

// Each component is checked on its own within 1e-6, so one run reports all the channels that are
// off; cas goes into the failure message because several callers loop over many colours.
void ExpectCouleur(const Rgb& lu, float r, float v, float b, const std::string& cas)
{
  EXPECT_NEAR(lu.r, r, 1e-6) << cas;
  EXPECT_NEAR(lu.v, v, 1e-6) << cas;
  EXPECT_NEAR(lu.b, b, 1e-6) << cas;
}

// Goes through operator<<, so the comparisons pin the exact stream format, including the space
// before the first component.
std::string Texte(const Rgb& c)
{
  std::ostringstream s;
  s << c;
  return s.str();
}

TEST(Rgb, TexteLectureEtComparaison)
{
  EXPECT_EQ(Texte(Rouge), " 1 0 0");
  EXPECT_EQ(Texte(Noir), " 0.1 0.1 0.1");
  EXPECT_EQ(Texte(DefautRgb), "");  // the sentinel of "no colour" writes nothing
  EXPECT_EQ(Texte(Rgb()), " 1 1 1");
  Rgb lu(0, 0, 0);
  // lu starts at zero and no expected component is zero, so a component left unread would fail the
  // check.
  std::istringstream("0.25 0.5 0.75") >> lu;
  ExpectCouleur(lu, 0.25f, 0.5f, 0.75f, "lu");
  ExpectCouleur(Jaune + Bleu, 1, 1, 1, "somme");
  ExpectCouleur(2.f * Jaune, 2, 2, 0, "produit, sans ecretage");
  EXPECT_FALSE(Rouge != Rgb(1, 0, 0));
  // The comparison is exact: 1e-7 is below the tolerance of ExpectCouleur, yet the colours count
  // as different.
  EXPECT_TRUE(Rouge != Rgb(1, 0, 1e-7f));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Rgb c(nan, 0, 0);
  EXPECT_TRUE(c != c);  // a component that is not a number differs
}

TEST(Rgb, Hexadecimal)
{
  // Each pair of hex digits is divided by 255, so ff gives exactly 1 and 80 gives 128/255; the
  // next case mixes upper and lower case.
  ExpectCouleur(hexaToRgb("#ff8000"), 1, 128.f / 255.f, 0, "#ff8000");
  ExpectCouleur(hexaToRgb("#00FF7f"), 0, 1, 127.f / 255.f, "#00FF7f");
  // Malformed text (no leading #, too few digits, letters beyond f) yields the sentinel DefautRgb
  // instead of stopping.
  for (const char* t : {"ff8000", "#ff80", "#gg0000", ""}) EXPECT_FALSE(hexaToRgb(t) != DefautRgb) << t;
}

// The base colours of each kind, reached at its own values over [0, 1].
TEST(Spectre, CouleursDeBaseDesSeptSpectres)
{
  // One row per kind, with its colours listed from the minimum of the range to the maximum.
  struct Cas
  {
    Spectre::EnumType_spectre type;
    const char* nom;
    std::vector<Rgb> couleurs;
  };
  const std::vector<Cas> cas = {
      {Spectre::SPECTRE_STANDART, "SPECTRE_STANDART", {Bleu, Cyan, Vert, Jaune, Rouge}},
      {Spectre::SPECTRE_ARCENCIEL, "SPECTRE_ARCENCIEL", {Violet, Bleu, Cyan, Vert, Jaune, Rouge}},
      {Spectre::SPECTRE_THERMIQUE, "SPECTRE_THERMIQUE", {Noir, Bleu, Magenta, Rouge, Jaune, Blanc}},
      {Spectre::SPECTRE_MAXIMUM, "SPECTRE_MAXIMUM", {Noir, Mag, Bleu2, Cyan2, Vert2, Jaune, Rouge, Blanc}},
      {Spectre::SPECTRE_NOIRBLANCN, "SPECTRE_NOIRBLANCN", {Noir, Blanc}},
      {Spectre::SPECTRE_GEO, "SPECTRE_GEO", {Noir, Bleu, Cyan, Vert, Jaune, Rouge, Blanc, Noir}},
      {Spectre::SPECTRE_PHASER, "SPECTRE_PHASER", {Bleu3, Cyan, Vert, Jaune, Rouge}},
  };
  for (const Cas& c : cas)
  {
    EXPECT_EQ(Spectre::Nom_Type_Spectre(c.type), c.nom);
    EXPECT_EQ(Spectre::Id_nom_TypeSpectre(c.nom), c.type);
    const Spectre s(c.type, 0., 1.);
    const int n = static_cast<int>(c.couleurs.size());
    // Must be an ASSERT: the loop below derives its sample values from n, so a different count
    // would make every later comparison meaningless.
    ASSERT_EQ(s.NbCouleurBaseSpectre(), n) << c.nom;
    EXPECT_EQ(s.Valeur_mini(), 0.);
    EXPECT_NEAR(s.Valeur_maxi(), 1., 1e-15);
    for (int i = 0; i < n; ++i)
    {
      const Rgb& a = c.couleurs[i];
      // n colours bound n - 1 equal intervals: with five colours, i = 1 samples 0.25 and expects
      // Cyan. Without the cast, integer division would give 0 for all but the last colour.
      ExpectCouleur(s.CouleurVal(static_cast<double>(i) / (n - 1)), a.r, a.v, a.b,
                    std::string(c.nom) + " couleur " + std::to_string(i + 1));
    }
  }
  // the hand values of the named colours that are not plain
  ExpectCouleur(Noir, 0.1f, 0.1f, 0.1f, "Noir");
  ExpectCouleur(Magenta, 0.425f, 0, 0.425f, "Magenta");
  ExpectCouleur(Bleu2, 0.07f, 0.28f, 0.8f, "Bleu2");
  ExpectCouleur(DefautRgb, 0.0123f, 0.0213f, 0.0312f, "DefautRgb");
}

TEST(Spectre, CouleurDUneValeur)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Cas
  {
    double v;
    Rgb attendu;
  };
  const Spectre s;  // standard over [0, 1]
  // Between two base colours the result is linear: 0.125 lies halfway from Bleu at 0 to Cyan at
  // 0.25, hence (0, 0.5, 1). Values outside the range, infinities included, take the nearest end
  // colour, and a NaN takes the first.
  const std::vector<Cas> cas = {
      {0., Bleu},    {0.25, Cyan},  {0.5, Vert},          {0.75, Jaune}, {1., Rouge},
      {0.125, Rgb(0, 0.5f, 1)},     {0.875, Rgb(1, 0.5f, 0)},           {-3., Bleu},
      {7., Rouge},   {-0.1, Bleu},  {nan, Bleu},          {inf, Rouge},  {-inf, Bleu},
  };
  for (const Cas& c : cas) ExpectCouleur(s.CouleurVal(c.v), c.attendu.r, c.attendu.v, c.attendu.b, std::to_string(c.v));
  EXPECT_FALSE(s.CouleurVal(0.) != Bleu);  // exactly the first colour at the minimum

  const Spectre nb(Spectre::SPECTRE_NOIRBLANCN, 0., 1.);
  // Halfway between 0.1 and 1 is 0.55 on every channel.
  ExpectCouleur(nb.CouleurVal(0.5), 0.55f, 0.55f, 0.55f, "gris");

  // a range of zero width: every value gives the first colour
  Spectre plat;
  // Equal bounds are accepted; here even 2, above the maximum, gives the first colour and not the
  // last.
  plat.Change_min_max(1., 1.);
  for (double v : {0., 1., 2., nan}) ExpectCouleur(plat.CouleurVal(v), 0, 0, 1, "plat " + std::to_string(v));

  // a shifted range keeps the colours
  Spectre decale;
  decale.Change_min_max(-10., 30.);
  EXPECT_EQ(decale.Valeur_mini(), -10.);
  EXPECT_EQ(decale.Valeur_maxi(), 30.);
  // 10 is the middle of [-10, 30], so it gets the third of the five colours, Vert.
  ExpectCouleur(decale.CouleurVal(10.), 0, 1, 0, "decale");
}

TEST(Spectre, ChangementDeSpectreGardeLaPlage)
{
  Spectre s;
  s.Change_min_max(2., 9.);
  // Going from five colours to eight over the same range narrows the interval from 7/4 to 7/7 = 1,
  // which is why the value 3 must land exactly on the second colour.
  s.Change_spectre_courant(Spectre::SPECTRE_MAXIMUM);
  ASSERT_EQ(s.NbCouleurBaseSpectre(), 8);
  EXPECT_EQ(s.Valeur_mini(), 2.);
  EXPECT_NEAR(s.Valeur_maxi(), 9., 1e-14);
  ExpectCouleur(s.CouleurVal(3.), Mag.r, Mag.v, Mag.b, "2e couleur a 2 + 1");
  // a copy is independent
  Spectre copie(s);
  // The original is switched after the copy was taken, so shared colour data would show up as a
  // changed count in copie.
  s.Change_spectre_courant(Spectre::SPECTRE_STANDART);
  EXPECT_EQ(copie.NbCouleurBaseSpectre(), 8);
  EXPECT_EQ(s.NbCouleurBaseSpectre(), 5);
}

TEST(Spectre, ErreursArretentLeCalcul)
{
  Spectre s;
  KV_EXPECT_STOP(s.Change_min_max(2., 1.), "\n erreur, la valeur minimale 2 est supérieur à la valeur maxi 1");
  KV_EXPECT_STOP(Spectre::Id_nom_TypeSpectre("SPECTRE_NOIRBLANC"),
                 "\nErreur : nom du degre de type de spectre inconnu ! (SPECTRE_NOIRBLANC) \n");
  // The lookup is case sensitive; a fragment of the message suffices here, the full text being
  // checked just above.
  KV_EXPECT_STOP(Spectre::Id_nom_TypeSpectre("spectre_standart"), "type de spectre inconnu");
  KV_EXPECT_STOP(Spectre::Nom_Type_Spectre(static_cast<Spectre::EnumType_spectre>(8)),
                 "\nErreur : valeur incorrecte du type EnumType_spectre !\n");
}

TEST(Spectre, LignesDeDescription)
{
  // Tableau is indexed from 1, and the lines checked follow the same order of kinds as the table
  // of base colours above.
  const Tableau<std::string>& d = Spectre::Description_spectres_disponibles();
  ASSERT_EQ(d.Taille(), 7);
  EXPECT_EQ(d(1), " SPECTRE_STANDART:  Bleu, Cyan, Vert, Jaune, Rouge ");
  EXPECT_EQ(d(5), " SPECTRE_NOIRBLANC: Noir, Blanc ");
  EXPECT_EQ(d(6), " SSPECTRE_GEO:      Noir, Bleu, Cyan, Vert, Jaune, Rouge, Blanc, Noir ");
}

}  // namespace
