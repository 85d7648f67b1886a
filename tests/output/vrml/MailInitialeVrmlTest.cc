// The initial-mesh order of the VRML output: drawing of a bar of hexahedra, the shared
// text forms, the dialogue and the .CVisu block.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "CVisuLu.h"
#include "KvTestSupport.h"
#include "VrmlEssai.h"
#include "containers/Tableau.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "output/vrml/Mail_initiale_vrml.h"

using vrmlessai::Barre_vrml;
using vrmlessai::Compte;

namespace {

// Draws mesh 1 alone as the first increment of a pass and returns all that the main file then
// holds. Fichier() closes that file, so a bar serves for one drawing: another drawing needs a new
// Barre_vrml or the file opened again.
std::string Dessine(Barre_vrml& b, Mail_initiale_vrml& mi, int incre)
{
  Tableau<int> tab(1);
  tab(1) = 1;
  mi.ExeOrdre(&b.c.para, tab, b.c.mails.get(), true, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              *b.c.lec, OrdreVisu::PREMIER_INCRE, incre, false, b.grandeurs, b.vecteurs);
  return b.Fichier();
}

TEST(MailInitialeVrml, DessinDUnHexaedre)
{
  Barre_vrml b;
  Mail_initiale_vrml mi;
  mi.ChoixOrdre();  // no console: the defaults are accepted
  const std::string f = Dessine(b, mi, 0);
  EXPECT_EQ(Compte(f, "coord DEF Coordinates-01 Coordinate {"), 1);
  // The face shape and the edge shape both refer to the single coordinate node, hence two uses for
  // one definition.
  EXPECT_EQ(Compte(f, "coord USE Coordinates-01"), 2);
  // 8 initial points, at 16 digits in a width of 16
  EXPECT_EQ(Compte(f, " , "), 8);
  // The state at t puts the node x = 1 at 1.5, so "1 0 0" proves that the initial position is
  // drawn. The width applies to the first number alone: 15 of the 39 blanks pad the "1" to 16
  // columns.
  EXPECT_NE(f.find("\n" + std::string(39, ' ') + "1 0 0  , "), std::string::npos) << f;
  // 6 faces of 2 triangles, 12 edges; the faces and edges in their colours
  EXPECT_EQ(Compte(f, "-1, "), 12);
  // The patterns tell the shapes apart: a blank follows the -1 of a triangle, two blanks precede
  // that of an edge. If they overlapped, the count above would be 24 and not 12.
  EXPECT_EQ(Compte(f, ",  -1,"), 12);
  EXPECT_NE(f.find("\n                       0 1 0 ,"), std::string::npos);
  EXPECT_NE(f.find("\n                       0 0 1 ,"), std::string::npos);
  EXPECT_EQ(Compte(f, "colorIndex [ "), 2);
  EXPECT_EQ(f.find("geometry Text"), std::string::npos);
  EXPECT_EQ(f.back(), '\n');
}

// Two separate conditions are checked: an order never chosen writes nothing even at increment 0,
// and an active one writes nothing at increment 3 although it is passed as PREMIER_INCRE. The
// second bar is needed because the first call closed the file of the first.
TEST(MailInitialeVrml, RienHorsDeLIncrementZeroNiInactif)
{
  Barre_vrml b;
  Mail_initiale_vrml mi;
  EXPECT_EQ(Dessine(b, mi, 0), "");  // inactive
  Barre_vrml b2;
  mi.ChoixOrdre();
  EXPECT_EQ(Dessine(b2, mi, 3), "");
}

TEST(MailInitialeVrml, NumerosSeulsEtOptionsEteintes)
{
  Barre_vrml b;
  Mail_initiale_vrml mi;
  // The first n declines the defaults, the next two leave edges and faces off, the first autre
  // turns on the numbers, the second brings the size 0.5, and the three o keep the colours.
  kvtest::CinScript script("n\nn\nn\nautre\nautre\n0.5\no\no\no\n");
  kvtest::CaptureCout([&] { mi.ChoixOrdre(); });
  EXPECT_TRUE(mi.Actif());
  EXPECT_FALSE(mi.Filaire());
  EXPECT_FALSE(mi.Surface());
  EXPECT_TRUE(mi.Numero());
  EXPECT_DOUBLE_EQ(mi.Taille_numeros(), 0.5);
  const std::string f = Dessine(b, mi, 0);
  // The coordinates are written even when no shape uses them; the numbers are one text per node,
  // so 8.
  EXPECT_EQ(Compte(f, "coord DEF Coordinates-01"), 1);
  EXPECT_EQ(Compte(f, "USE"), 0);
  EXPECT_EQ(Compte(f, "geometry Text"), 8);
  EXPECT_NE(f.find("string \"8\"\n               fontStyle FontStyle {size 0.5 } "), std::string::npos) << f;
}

// The colour is judged at the end of a pass, not when typed: the answers after "2 0 0" still
// belong to the first pass, and the last o accepts the second. The title printed twice shows the
// restart, and the edges end up blue again, without the refused 2.
TEST(MailInitialeVrml, UneCouleurRefuseeRelanceLeDialogue)
{
  Mail_initiale_vrml mi;
  // first pass: a colour out of [0, 1]; second pass: accepted as it stands
  kvtest::CinScript script("n\no\no\no\no\nautre\n2 0 0\no\no\no\n");
  const std::string sortie = kvtest::CaptureCout([&] { mi.ChoixOrdre(); });
  EXPECT_NE(sortie.find("*****choix non valide de couleur****"), std::string::npos);
  EXPECT_EQ(Compte(sortie, "----> preparation de la visualisation du maillage initiale"), 2);
  EXPECT_EQ(mi.Couleurs_filaires(), (Mail_initiale_vrml::Couleur{{0., 0., 1.}}));
  EXPECT_EQ(mi.Couleurs_numeros(), (Mail_initiale_vrml::Couleur{{1., 1., 1.}}));
  EXPECT_TRUE(mi.Actif());
}

TEST(MailInitialeVrml, ListeDIndexDeCouleurs)
{
  struct Cas
  {
    int nb;
    const char* texte;
  };
  // At least one index is written, so 0 and 1 give the same text. The first 0 comes with the
  // heading and a line break follows each further group of nine: 21 is 1 + 9, then 9, then 2.
  const Cas table[] = {
      {0, "\n               colorIndex [  0 ]"},
      {1, "\n               colorIndex [  0 ]"},
      {3, "\n               colorIndex [  0, 0, 0 ]"},
      {21, "\n               colorIndex [  0, 0, 0, 0, 0, 0, 0, 0, 0, 0,\n 0, 0, 0, 0, 0, 0, 0, 0, 0,\n 0, 0 ]"},
  };
  for (const Cas& c : table)
  {
    std::ostringstream s;
    Mail_initiale_vrml::SortieIndexCouleur(s, c.nb);
    EXPECT_EQ(s.str(), c.texte) << c.nb;
  }
}

TEST(MailInitialeVrml, PointCompleteSelonLaDimension)
{
  struct Cas
  {
    int dim;
    Coordonnee x;
    const char* texte;
  };
  // A VRML point needs three numbers, so missing coordinates become 0. The width of 16 holds for
  // the next number only: in 2D it pads 0.25 and the added 0, while -1 follows after a single
  // blank.
  const Cas table[] = {
      {3, Coordonnee(0.25, -1., 3.), "            0.25 -1 3 "},
      {2, Coordonnee(0.25, -1.), "            0.25 -1                0 "},
      {1, Coordonnee(2.), "               2                0                0 "},
  };
  for (const Cas& c : table)
  {
    ParaGlob para(c.dim);
    std::ostringstream s;
    Mail_initiale_vrml::SortiePoint(s, c.x);
    EXPECT_EQ(s.str(), c.texte) << c.dim;
  }
}

TEST(MailInitialeVrml, BlocCVisuAllerRetour)
{
  CVisuLu f("fin_fichier_commande_visu");
  Mail_initiale_vrml mi;
  // The edges are turned off, the numbers on, and the colours are given by hand, so that a field
  // lost on the way shows up as a default value in the object read back.
  kvtest::CinScript script("n\nn\no\nautre\no\nautre\n0.5 0.25 1\nautre\n0 0 0\nautre\n1 0.5 0\n");
  kvtest::CaptureCout([&] { mi.ChoixOrdre(); });
  f.Ecrire();
  mi.Ecriture_parametres_OrdreVisu(*f.lec);
  const std::string texte = f.Relire();
  EXPECT_NE(texte.find("\n debut_maillage_initial  #  un mot cle de debut de liste \n actif 1"), std::string::npos)
      << texte;
  EXPECT_NE(texte.find("\n couleurs_filaires_RGB 0.5 0.25 1\n"), std::string::npos) << texte;
  // The end keyword is added so that the reader has a record to stand on once the block is
  // consumed.
  f.Relecture(texte + "\nfin_fichier_commande_visu");
  Mail_initiale_vrml lu;
  const std::string sortie = kvtest::CaptureCout([&] { lu.Lecture_parametres_OrdreVisu(*f.lec); });
  EXPECT_EQ(sortie, "");
  EXPECT_TRUE(lu.Actif());
  EXPECT_EQ(lu.Filaire(), mi.Filaire());
  EXPECT_EQ(lu.Surface(), mi.Surface());
  EXPECT_EQ(lu.Numero(), mi.Numero());
  // Exact equality holds after the passage through text because 0.25, 0.5 and 1 are exact both in
  // binary and in the few digits written.
  EXPECT_EQ(lu.Couleurs_filaires(), mi.Couleurs_filaires());
  EXPECT_EQ(lu.Couleurs_surfaces(), mi.Couleurs_surfaces());
  EXPECT_EQ(lu.Couleurs_numeros(), mi.Couleurs_numeros());
  // the reader stands after the block
  EXPECT_NE(f.lec->ligne_filtree_CVisu.find("fin_fichier_commande_visu"), std::string::npos);
}

TEST(MailInitialeVrml, BlocCVisuEnregistrementsFautifs)
{
  struct Cas
  {
    const char* bloc;
    const char* message;   // printed
    bool filaire;          // after the reading
    double rouge_surface;  // after the reading
    const char* suivant;   // record the reader stands on
  };
  const Cas table[] = {
      // unknown record: passed over, the rest read
      {"debut_maillage_initial\n actif 1\n inconnu 3\n en_filaire 0\n couleurs_surfaces_RGB 2 0 0\n"
       "fin_maillage_initial\nsuite\n",
       "enregistrement non reconnu ( inconnu 3 ) avant le mot cle fin_maillage_initial", false, 2., "suite"},
      // a value that does not read: every option back, the block passed
      {"debut_maillage_initial\n actif 1\n en_filaire 0\n surface x\nfin_maillage_initial\nsuite\n",
       "Erreur en lecture des parametres du maillage initial", true, 0., "suite"},
      // no end keyword: the block ends at the end of the manager's block, values kept
      {"debut_maillage_initial\n actif 1\n en_filaire 0\nfin_visualisation_vrml\n",
       "bloc de l'ordre termine sans le mot cle fin_maillage_initial", false, 0., "fin_visualisation_vrml"},
      // nor any end: the block ends with the file, values kept
      {"debut_maillage_initial\n actif 1\n en_filaire 0\n", "fin du fichier .CVisu avant le mot cle", false, 0.,
       "en_filaire 0"},
  };
  for (const Cas& c : table)
  {
    CVisuLu f(c.bloc);
    Mail_initiale_vrml mi;
    const std::string sortie = kvtest::CaptureCout([&] { mi.Lecture_parametres_OrdreVisu(*f.lec); });
    EXPECT_NE(sortie.find(c.message), std::string::npos) << c.bloc << sortie;
    // The activity survives in each case, even where the bad value puts the other options back to
    // their defaults.
    EXPECT_TRUE(mi.Actif()) << c.bloc;
    EXPECT_EQ(mi.Filaire(), c.filaire) << c.bloc;
    EXPECT_EQ(mi.Couleurs_surfaces()[0], c.rouge_surface) << c.bloc;
    EXPECT_EQ(f.lec->ligne_filtree_CVisu, c.suivant) << c.bloc;
  }
}

TEST(MailInitialeVrml, LigneGeneraleAbsente)
{
  // The activity line must come first in the block. Here "en_filaire 0" is taken in its place, so
  // its 0 never reaches the edges, which stay on, while "surface 0" is read normally.
  CVisuLu f("debut_maillage_initial\n en_filaire 0\n surface 0\nfin_maillage_initial\n");
  Mail_initiale_vrml mi;
  const std::string sortie = kvtest::CaptureCout([&] { mi.Lecture_parametres_OrdreVisu(*f.lec); });
  EXPECT_NE(sortie.find("ERREUR dans la lecture de l'activite de l'ordre, on le met inactif par defaut"),
            std::string::npos);
  EXPECT_FALSE(mi.Actif());
  // the record of the missing line is read after its first word; the next ones as usual
  EXPECT_TRUE(mi.Filaire());
  EXPECT_FALSE(mi.Surface());
}

}  // namespace
