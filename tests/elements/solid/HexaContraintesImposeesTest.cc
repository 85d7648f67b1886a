// Prescribed stresses read from an external record: the record must hold exactly the
// components of every integration point.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "HexaEssai.h"
#include "KvTestSupport.h"

namespace {

using namespace hexatest;

std::string Valeurs(int n)
{
  std::ostringstream s;
  for (int k = 1; k <= n; k++) s << k << " ";
  return s.str() + "\n";
}

}  // namespace

TEST(HexaContraintesImposees, UnEnregistrementDeMauvaiseTailleEstRefuse)
{
  // 8 points of 6 components: one value short, or one too many
  for (int n : {47, 49}) {
    SCOPED_TRACE(n);
    Element1 e(Genres()[0], Cube);
    ASSERT_TRUE(e.el);
    FichierCourbes f(Valeurs(n));
    std::string sortie;
    sortie = kvtest::CaptureCout([&] {
      EXPECT_THROW(e.el->LectureContraintes(f.lecteur.get()), UtilLecture::ErrNouvelleDonnee);
    });
    EXPECT_NE(sortie.find(n < 48 ? "il faut 6 valeurs par point" : "contient plus de 6 valeurs par point"),
              std::string::npos)
        << sortie;
  }
  // the exact count is read, and the record's stream stays usable
  Element1 e(Genres()[0], Cube);
  FichierCourbes f(Valeurs(48));
  e.el->LectureContraintes(f.lecteur.get());
  EXPECT_FALSE(f.lecteur->flot_donnee->fail());
}
