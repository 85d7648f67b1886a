// Command template of the curves section: the example of every kind the builder offers reads
// back through the section reader as curves of that kind (once the curves an example names
// exist), so that a file built with it runs.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "GabaritConsole.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "enums/EnumCourbe1D.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"

namespace {

// Curves that the examples of the composed kinds name: they are the user's own.
const char* const kCourbesNommees =
    "\nfonction_temperature COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n"
    "fonction_temperature1 COURBEPOLYNOMIALE\n debut_coef= 2. fin_coef\n"
    "fonction_temperature2 COURBEPOLYNOMIALE\n debut_coef= 3. fin_coef\n"
    "transfo1 COURBEPOLYNOMIALE\n debut_coef= 0. 1. fin_coef\n"
    "cf1 COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n"
    "cf2 COURBEPOLYNOMIALE\n debut_coef= 2. fin_coef\n"
    "cf3 COURBEPOLYNOMIALE\n debut_coef= 3. fin_coef\n";

// Names of the curves of kind `genre` that texte defines: records (not comments) whose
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

class ModeleCourbes : public ::testing::Test
{
 protected:
  ParaGlob para{3};
  RepertoireTemporaire rep;
};

TEST_F(ModeleCourbes, LExempleDeChaqueGenreSeRelit)
{
  int k = 0;
  for (EnumCourbe1D genre : Courbe1D::Liste_courbe_disponible())
  {
    ++k;
    const std::string nom_genre = Nom_Courbe1D(genre);
    SCOPED_TRACE(nom_genre);
    const GabaritConsole g = Execute_gabarit("o\n" + std::to_string(k) + "\n0\n", [](UtilLecture& lec) {
      LesCourbes1D courbes;
      courbes.Info_commande_lesCourbes1D(lec);
    });
    EXPECT_EQ(g.sorties, 0);
    const std::string ligne_section = "les_courbes_1D #------------\n";
    const std::size_t debut = g.fichier.find(ligne_section);
    ASSERT_NE(debut, std::string::npos) << g.fichier;
    std::string section = g.fichier.substr(debut);
    section.insert(ligne_section.size(), kCourbesNommees);
    const std::set<std::string> noms = Noms_definis(section, nom_genre);
    EXPECT_FALSE(noms.empty()) << section;
    LesCourbes1D relu;
    const int avant = Nombre_appels_Sortie();
    bool lu = false;
    try
    {
      lu = Relire_section(section, [&](UtilLecture& lec) { relu.Lecture(lec); });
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
      EXPECT_EQ(relu.Trouve(nom)->Type_courbe(), genre) << nom;
      EXPECT_TRUE(relu.Trouve(nom)->Complet_courbe()) << nom;
    }
  }
}

}  // namespace
