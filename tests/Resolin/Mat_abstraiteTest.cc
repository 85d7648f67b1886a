/*
 * Exercises what matrices share through Mat_abstraite, using small dense Mat_pleine matrices: the
 * floor put on the diagonal, the report on its values, the two table printers and the dialogue
 * that shows a matrix on request. Printed text is captured and compared, since it is the only
 * result of the printers. For the dialogue the answers are scripted on standard input before the
 * call, so their order must follow that of the questions.
 */
#include <gtest/gtest.h>

#include <string>

#include "KvTestSupport.h"
#include "MatricesEssai.h"
#include "Resolin/Mat_pleine.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee3.h"

namespace {

TEST(Mat_abstraite, DiagonalFloorIsStrict)
{
  Mat_pleine a = Diagonale({2, -3, 0, 5});
  Mat_abstraite& m = a;
  // Entries below the first argument take the second: -3 becomes 1, while 0 is not below 0 and
  // stays. The result tells whether anything changed, hence false on the second call.
  EXPECT_TRUE(m.Limitation_min_diag(0., 1.));
  EXPECT_EQ(a(1, 1), 2.);
  EXPECT_EQ(a(2, 2), 1.);
  EXPECT_EQ(a(3, 3), 0.);
  EXPECT_EQ(a(4, 4), 5.);
  EXPECT_FALSE(m.Limitation_min_diag(0., 1.));
}

TEST(Mat_abstraite, DiagonalReport)
{
  const Mat_pleine a = Diagonale({2, -3, 5});
  Coordonnee3 r;
  const std::string s = kvtest::CaptureCout([&] { r = a.MinMaxMoy(true); });
  EXPECT_EQ(r(1), -3.);
  EXPECT_EQ(r(2), 5.);
  // The mean is that of the absolute values, (2 + 3 + 5) / 3, not the signed 4 / 3.
  EXPECT_DOUBLE_EQ(r(3), 10. / 3.);
  EXPECT_NE(s.find("\n matrice masse: valeurs diagonales: min= -3, max= 5, moy des |(i,i)| "), std::string::npos) << s;
  EXPECT_EQ(kvtest::CaptureCout([&] { a.MinMaxMoy(false); }), "");
}

TEST(Mat_abstraite, Printers)
{
  Mat_pleine a(2, 2, 0.);
  a(1, 1) = 1.;
  a(2, 1) = 2.5;
  const std::string s1 = kvtest::CaptureCout([&] { a.Affiche1(1, 2, 1, 1, 1, 1); });
  EXPECT_EQ(s1, "\n affichage d une matrice  \n           col      1  \nlig    1 *           1 \nlig    2 *         2.5 \n\n");
  // A first row beyond the last one is no error: the heading is printed without any line.
  const std::string vide = kvtest::CaptureCout([&] { a.Affiche1(2, 1, 1, 1, 2, 1); });
  EXPECT_EQ(vide, "\n affichage d une matrice  \n           col      1  col      2  \n\n");
  const std::string s2 = kvtest::CaptureCout([&] { a.Affiche2(2, 2, 1, 1, 2, 1, 8); });
  EXPECT_EQ(s2, "\n affichage d une matrice \n                col  1  col  2  \nli   2*      2.5       0\n\n");
  const std::string s3 = kvtest::CaptureCout([&] { a.Affiche2(1, 2, 1, 1, 2, 1, 6); });
  EXPECT_EQ(s3, "\n affichage d une matrice \n dimension des colonnes trop faible (<7 ! ) \n");
  // a step of 0 is taken as 1 rather than looping for ever
  const std::string s4 = kvtest::CaptureCout([&] { a.Affiche1(1, 2, 0, 1, 1, 0); });
  EXPECT_EQ(s4, s1);
  EXPECT_EQ(kvtest::CaptureCout([] { SortBlanc(3); SortBlanc(-1); }), "   ");
}

TEST(Mat_abstraite, ConsoleDumpOnlyOnAPlainYes)
{
  Mat_pleine a(2, 2, 1.);
  // Only a lower case o alone counts as yes; an empty line or the end of input means no.
  for (const char* reponse : {"O\n", "oui\n", "\n", ""})
  {
    kvtest::CinScript cin(reponse);
    const std::string s = kvtest::CaptureCout([&] { a.Affichage_ecran("K"); });
    EXPECT_EQ(s, "\n --- K -----\n voulez-vous afficher la matrice ? (o ou n) ") << reponse;
  }
  {
    // Yes, then the whole matrix, then a letter to leave the final wait.
    kvtest::CinScript cin("o\no\nx\n");
    const std::string s = kvtest::CaptureCout([&] { a.Affichage_ecran("K"); });
    EXPECT_NE(s.find("li   2*"), std::string::npos) << s;
    EXPECT_NE(s.find("\n entrez une lettre pour continuer ? "), std::string::npos);
  }
  {
    // chosen part, then the end of input ends the final wait
    kvtest::CinScript cin("o\nn\n2\n2\n1\n1\n1\n1\n9\n");
    const std::string s = kvtest::CaptureCout([&] { a.Affichage_ecran("K"); });
    EXPECT_NE(s.find("li   2*         1\n"), std::string::npos) << s;
    EXPECT_EQ(s.find("li   1*"), std::string::npos) << s;
  }
  {
    // a number beyond the range of int is an input error: the whole matrix is shown
    kvtest::CinScript cin("o\nn\n2\n1e12\n1\n1\n1\n1\n9\n");
    const std::string s = kvtest::CaptureCout([&] { a.Affichage_ecran("K"); });
    EXPECT_NE(s.find("\n Erreur sur l'entree des donnee !!, on prend les valeurs par defaut "), std::string::npos)
        << s;
    EXPECT_NE(s.find("li   1*"), std::string::npos) << s;
    EXPECT_NE(s.find("li   2*"), std::string::npos) << s;
  }
}

}  // namespace
