#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "frame/Banniere.h"

namespace {

std::vector<std::string> Lignes(const std::string& texte)
{
  std::vector<std::string> lignes;
  std::istringstream is(texte);
  std::string l;
  while (std::getline(is, l))
    lignes.push_back(l);
  return lignes;
}

TEST(Banniere, SixteenFramedLinesThenTheClosingLine)
{
  std::ostringstream os;
  Banniere::Sortie_banniere(os);
  const std::string texte = os.str();
  ASSERT_EQ(texte[0], '\n');
  const std::vector<std::string> lignes = Lignes(texte.substr(1));
  ASSERT_EQ(lignes.size(), 17u);
  const std::string cadre(71, '#');
  const std::string vide = "#" + std::string(69, ' ') + "#";
  for (int i = 0; i < 16; ++i)
  {
    EXPECT_EQ(lignes[i].size(), 71u) << i;
    EXPECT_EQ(lignes[i].front(), '#') << i;
    EXPECT_EQ(lignes[i].back(), '#') << i;
  }
  for (int i : {0, 8, 15})
    EXPECT_EQ(lignes[i], cadre) << i;
  for (int i : {1, 7, 14})
    EXPECT_EQ(lignes[i], vide) << i;
  // the closing line is a comment of a command file too
  EXPECT_EQ(lignes[16], "# (version avec le plus de verifications pendant le calcul et les I/O ) ");
  // the console form is the same text
  EXPECT_EQ(kvtest::CaptureCout([] { Banniere::Sortie_banniere(); }), texte);
}

TEST(Banniere, ReadingBackStopsOnTheWordAfterTheBanner)
{
  std::stringstream fichier;
  Banniere::Sortie_banniere(fichier);
  fichier << "\n version  " << "7.036" << "\n langue  FRANCAIS ";
  Banniere::Passage_lecture_banniere(fichier);
  std::string mot;
  fichier >> mot;
  EXPECT_EQ(mot, "version");
  fichier >> mot;
  EXPECT_EQ(mot, "7.036");
}

TEST(Banniere, WordCountThatRestartFilesSkipStaysFixed)
{
  // a restart file skips the banner by counting its words: a banner of another count
  // would make every restart file written before unreadable
  std::ostringstream os;
  Banniere::Sortie_banniere(os);
  std::istringstream mots(os.str());
  std::string mot;
  int n = 0;
  while (mots >> mot)
    ++n;
  EXPECT_EQ(n, 145);
}

TEST(Banniere, NoticeIsOneLine)
{
  const std::string notice = Banniere::CopiPirate();
  EXPECT_FALSE(notice.empty());
  EXPECT_EQ(notice.find('\n'), std::string::npos);
}

}  // namespace
