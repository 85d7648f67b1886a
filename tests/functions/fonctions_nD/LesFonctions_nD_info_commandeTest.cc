// Command template of the nD functions section: the example of every kind the builder offers
// reads back through the section reader as functions of that kind (once the curve an example
// names exists), so that a file built with it runs.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "GabaritConsole.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "enums/EnumFonction_nD.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"

namespace {

// The curve that the example of FONCTION_COURBE1D names: it is the user's own.
const char* const kCourbeNommee = "les_courbes_1D\ncf1 COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n";

// Names of the functions of kind `genre` that texte defines: records (not comments) whose
// second word is the kind's keyword.
std::set<std::string> Noms_definis(const std::string& texte, const std::string& genre)
{
  std::set<std::string> noms;
  std::istringstream lignes(texte);
  for (std::string ligne; std::getline(lignes, ligne);)
  {
    std::istringstream mots(ligne);
    std::string nom, mot;
    if (mots >> nom >> mot && nom[0] != '#' && mot == genre)
      noms.insert(nom);
  }
  return noms;
}

class ModeleFonctions : public ::testing::Test
{
 protected:
  ParaGlob para{3};
  RepertoireTemporaire rep;
};

TEST_F(ModeleFonctions, LExempleDeChaqueGenreSeRelit)
{
  int k = 0;
  for (EnumFonction_nD genre : Fonction_nD::Liste_Fonction_disponible())
  {
    ++k;
    const std::string nom_genre = Nom_Fonction_nD(genre);
    SCOPED_TRACE(nom_genre);
    // the kind, the end of the menu, then the standard form where a template asks for it
    const GabaritConsole g = Execute_gabarit("o\n" + std::to_string(k) + "\n0\no\n", [](UtilLecture& lec) {
      LesCourbes1D courbes;
      LesFonctions_nD fonctions(&courbes);
      fonctions.Info_commande_lesFonctions_nD(lec);
    });
    EXPECT_EQ(g.sorties, 0);
    const std::size_t debut = g.fichier.find("les_fonctions_nD #------------");
    ASSERT_NE(debut, std::string::npos) << g.fichier;
    const std::string section = kCourbeNommee + g.fichier.substr(debut);
    const std::set<std::string> noms = Noms_definis(section, nom_genre);
    // the combined kind's example is a comment: it combines functions of the user's
    if (genre != FONC_SCAL_COMBINEES_ND)
    {
      EXPECT_FALSE(noms.empty()) << section;
    }
    LesCourbes1D courbes;
    LesFonctions_nD relu(&courbes);
    const int avant = Nombre_appels_Sortie();
    bool lu = false;
    try
    {
      lu = Relire_section(section, [&](UtilLecture& lec) {
        courbes.Lecture(lec);
        relu.Lecture(lec);
      });
    }
    catch (...)
    {
      // a stop of the reader: reported below, the other kinds are still tried
    }
    EXPECT_TRUE(lu) << section;
    EXPECT_EQ(Nombre_appels_Sortie(), avant) << section;
    for (const std::string& nom : noms)
    {
      ASSERT_TRUE(relu.Existe(nom)) << nom << section;
      EXPECT_EQ(relu.Trouve(nom)->Type_Fonction(), genre) << nom;
    }
  }
}

}  // namespace
