// The deformed-mesh order of the VRML output: coordinate sets, amplification, plain shapes
// in and out of an animation, the dialogue and the .CVisu block.

#include <string>

#include <gtest/gtest.h>

#include "CVisuLu.h"
#include "KvTestSupport.h"
#include "VrmlEssai.h"
#include "containers/Tableau.h"
#include "output/ChoixDesMaillages_vrml.h"
#include "output/vrml/Deformees_vrml.h"

using vrmlessai::Barre_vrml;
using vrmlessai::Compte;

namespace {

// Gives each test a fresh bar, order and mesh choice, with the order already accepted once and
// therefore active.
class DeformeesVrml : public ::testing::Test
{
 protected:
  Barre_vrml b;
  Deformees_vrml de;
  ChoixDesMaillages_vrml choix;
  void SetUp() override
  {
    // The coordinate lists are static members of OrdreVisu and outlive a test; without this reset,
    // the names left by an earlier one would spoil the checks on the lists.
    OrdreVisu::Mise_zero_coordo();
    de.Jonction_ChoixDesMaillages(&choix);
    de.ChoixOrdre();  // no console: the defaults are accepted
  }
  // Draws mesh 1 alone for one increment. Successive calls add to the same output, which the tests
  // read once at the end through b.Fichier().
  void Dessine(OrdreVisu::EnumTypeIncre type, int incre, bool animation)
  {
    Tableau<int> tab(1);
    // Tableau is indexed from 1.
    tab(1) = 1;
    de.ExeOrdre(&b.c.para, tab, b.c.mails.get(), false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr, *b.c.lec, type, incre, animation, b.grandeurs, b.vecteurs);
  }
};

TEST_F(DeformeesVrml, JeuxDeCoordonneesEnregistresEtAmplification)
{
  Dessine(OrdreVisu::PREMIER_INCRE, 0, false);
  Dessine(OrdreVisu::DERNIER_INCRE, 12, false);
  const std::string f = b.Fichier();
  EXPECT_EQ(Compte(f, "coord DEF Coordinates01 Coordinate {"), 1);
  // The name joins the increment and the mesh number: increment 12 and mesh 1 give 121, as 0 and 1
  // give 01.
  EXPECT_EQ(Compte(f, "coord DEF Coordinates121 Coordinate {"), 1);
  // The faces and the edges each reuse the set defined once above.
  EXPECT_EQ(Compte(f, "coord USE Coordinates121"), 2);
  // node 2 at (1, 0, 0): initial at increment 0, at 1.5 at increment 12
  EXPECT_NE(f.find("\n" + std::string(39, ' ') + "1 0 0  , "), std::string::npos) << f;
  // The abscissa is right-aligned on 40 columns: 37 spaces and "1.5" here, 39 spaces and "1"
  // above.
  EXPECT_NE(f.find("\n" + std::string(37, ' ') + "1.5 0 0  , "), std::string::npos) << f;
  EXPECT_EQ(OrdreVisu::list_nom_coordinate, (std::list<std::string>{"Coordinates01", "Coordinates121"}));
  // Fatal on failure, because back() on an empty list is undefined.
  ASSERT_EQ(OrdreVisu::list_coordinate.size(), 2u);
  const Coordonnee& x2 = *std::next(OrdreVisu::list_coordinate.back().begin());
  EXPECT_DOUBLE_EQ(x2(1), 1.5);
  // plain faces in yellow, edges in cyan, at each increment
  EXPECT_EQ(Compte(f, "\n                       1 1 0 ,"), 2);
  EXPECT_EQ(Compte(f, "\n                       0 1 1 ,"), 2);
  EXPECT_EQ(Compte(f, "geometry IndexedLineSet"), 2);
}

TEST_F(DeformeesVrml, AmplificationNulleEtNumeros)
{
  // "n" refuses the defaults; item 6 sets the amplification to 0, item 3 with "autre" flips the
  // node numbers on, and the last 0 leaves the menu.
  kvtest::CinScript script("n\n6\nautre\n0\n3\nautre\n0\n");
  kvtest::CaptureCout([&] { de.ChoixOrdre(); });
  EXPECT_EQ(de.Amplification(), 0.);
  EXPECT_TRUE(de.Numero());
  Dessine(OrdreVisu::PREMIER_INCRE, 5, false);
  const std::string f = b.Fichier();
  // With a zero amplification, node 2 stays at 1 + 0 x 0.5 = 1.
  EXPECT_EQ(f.find("1.5 0 0"), std::string::npos) << f;
  EXPECT_EQ(Compte(f, "fontStyle FontStyle {size 0.2} "), 8);
}

TEST_F(DeformeesVrml, EnAnimationLesFormesSimplesAuPremierIncrementSeulement)
{
  Dessine(OrdreVisu::PREMIER_INCRE, 0, true);
  Dessine(OrdreVisu::INCRE_COURANT, 5, true);
  Dessine(OrdreVisu::DERNIER_INCRE, 10, true);
  const std::string f = b.Fichier();
  // Each increment still records its coordinates, while the faces and edges are written for the
  // first one alone, hence the two uses of set 01 below.
  EXPECT_EQ(Compte(f, "coord DEF Coordinates"), 3);
  EXPECT_EQ(Compte(f, "geometry IndexedLineSet"), 1);
  EXPECT_EQ(Compte(f, "coord USE Coordinates01"), 2);
  EXPECT_EQ(OrdreVisu::list_nom_coordinate.size(), 3u);
}

TEST_F(DeformeesVrml, MenuHorsBornesPuisSortie)
{
  kvtest::CinScript script("n\n7\n\n");
  const std::string sortie = kvtest::CaptureCout([&] { de.ChoixOrdre(); });
  EXPECT_NE(sortie.find("Erreur on attendait un entier entre 0 et 6 !!, "), std::string::npos);
  // The menu appears at the start and again after 7 is refused; the empty line then leaves it
  // instead of showing it a third time.
  EXPECT_EQ(Compte(sortie, "(0) fin modif"), 2);
  EXPECT_TRUE(de.Actif());
  // a colour out of [0, 1] is refused and the colour kept
  kvtest::CinScript script2("n\n4\nautre\n0.5 1.5 0\n0\n");
  const std::string s2 = kvtest::CaptureCout([&] { de.ChoixOrdre(); });
  EXPECT_NE(s2.find("*****choix non valide de couleur****"), std::string::npos);
  // The colour is refused as a whole: 0.5 and 0 are in range, but 1.5 is not, so the three
  // components keep their earlier values.
  EXPECT_EQ(de.Couleurs_filaires(), (Deformees_vrml::Couleur{{0., 1., 1.}}));
}

TEST_F(DeformeesVrml, FinProgArreteLeCalcul)
{
  kvtest::CinScript script("n\nfin_prog\n");
  EXPECT_TRUE(kvtest::ExecuteJusquArret([&] { de.ChoixOrdre(); }).arrete);
}

TEST_F(DeformeesVrml, BlocCVisuAllerRetour)
{
  CVisuLu f("fin_fichier_commande_visu", false);
  // Item 1 flips the wires off, item 5 sets the face colour, item 6 sets the amplification to 20,
  // and 0 ends the changes.
  kvtest::CinScript script("n\n1\nautre\n5\nautre\n0.25 0.5 0.75\n6\nautre\n20\n0\n");
  kvtest::CaptureCout([&] { de.ChoixOrdre(); });
  f.Ecrire();
  de.Ecriture_parametres_OrdreVisu(*f.lec);
  const std::string texte = f.Relire();
  EXPECT_NE(texte.find("\n amplification 20 # amplification  <1 réel>"), std::string::npos) << texte;
  f.Relecture(texte + "\nfin_fichier_commande_visu");
  Deformees_vrml lu;
  // An empty output means that each record written by the order is recognised when read back.
  EXPECT_EQ(kvtest::CaptureCout([&] { lu.Lecture_parametres_OrdreVisu(*f.lec); }), "");
  EXPECT_TRUE(lu.Actif());
  EXPECT_FALSE(lu.Filaire());
  EXPECT_TRUE(lu.Surface());
  EXPECT_EQ(lu.Couleurs_surfaces(), (Deformees_vrml::Couleur{{0.25, 0.5, 0.75}}));
  // Colours left alone in the dialogue are compared with those of the writing order, not with
  // fixed numbers.
  EXPECT_EQ(lu.Couleurs_filaires(), de.Couleurs_filaires());
  EXPECT_EQ(lu.Couleurs_numeros(), de.Couleurs_numeros());
  EXPECT_EQ(lu.Amplification(), 20.);
  EXPECT_NE(f.lec->ligne_filtree_CVisu.find("fin_fichier_commande_visu"), std::string::npos);
}

TEST_F(DeformeesVrml, BlocCVisuFautif)
{
  // The record "filaire 0" is reported and passed over, whereas "x" in place of a number is an
  // error that ends the reading of the parameters.
  CVisuLu f("debut_deformee\n actif 1\n amplification 3\n filaire 0\n amplification x\nfin_deformee\nsuite\n", false);
  Deformees_vrml lu;
  const std::string sortie = kvtest::CaptureCout([&] { lu.Lecture_parametres_OrdreVisu(*f.lec); });
  EXPECT_NE(sortie.find("enregistrement non reconnu ( filaire 0 )"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("Erreur en lecture des parametres de deformee a partir d'un fichier .CVisu,"),
            std::string::npos);
  // The 3 read earlier in the block is not kept: after the error the amplification is 1.
  EXPECT_EQ(lu.Amplification(), 1.);
  EXPECT_TRUE(lu.Actif());
  // Even after the error the reader moves past "fin_deformee", so the next order starts on its own
  // record.
  EXPECT_EQ(f.lec->ligne_filtree_CVisu, "suite");
}

}  // namespace
