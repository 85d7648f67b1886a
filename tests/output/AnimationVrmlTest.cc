// The VRML animation order: the interpolators, clocks and routes written from the
// recorded coordinate sets (with and without isovalues, one or two meshes), its errors,
// its .CVisu block (round trip, bad values kept, unknown records skipped), its dialogue
// (which ends at the end of input), and the geomview form that draws nothing.

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CVisuLu.h"
#include "KvTestSupport.h"
#include "SortiesEssai.h"
#include "output/ChoixDesMaillages_vrml.h"
#include "quantities/TypeQuelconque.h"
#include "output/geomview/Animation_geomview.h"
#include "output/vrml/Animation_vrml.h"
#include "output/vrml/Deformees_vrml.h"
#include "output/vrml/Isovaleurs_vrml.h"

namespace {

// Takes the animation order from its parameters, given by a dialogue or a .CVisu block, to the
// VRML text it draws from the coordinate lists shared through OrdreVisu. The fixture supplies the
// steps: SetUp empties the lists and activates the order, Enregistre fills them, Dessine executes
// the order and closes the file, Lit and Ecrit carry parameters in and out. Sets have to be
// recorded before drawing, since without them the order prints a message and writes nothing. The
// drawing tests then search calc_princ.wrl for exact pieces of text. The geomview order is tested
// at the end without the fixture.
std::string Bloc(const std::string& corps)
{
  return "debut_animation\n actif 1\n" + corps + "\n fin_animation\nfin_visualisation_vrml\n";
}

class AnimationVrml : public ::testing::Test
{
 protected:
  // The lists of names and coordinates are static members of OrdreVisu, so they are emptied before
  // and after the test; otherwise the sets of one test would be drawn by the next. The dialogue on
  // an empty input ends at once with the default parameters and leaves the order active, a state
  // it needs in order to draw.
  void SetUp() override
  {
    OrdreVisu::Mise_zero_coordo();
    nb_mail = 1;
    choix.Init_nb_maill(nb_mail);
    ani.Jonction_ChoixDesMaillages(&choix);
    ani.Jonction_isovaleur(&iso);
    kvtest::CinScript vide("");
    kvtest::CaptureCout([&] { ani.ChoixOrdre(); });
  }
  void TearDown() override { OrdreVisu::Mise_zero_coordo(); }
  // Records n increments of m meshes: mesh i of increment k has two points (k, i, 0)
  // and (k, i, 1), in a set named "Coord_k_i".
  void Enregistre(int n, int m)
  {
    // The mesh count changes together with the sets: the flat lists carry no mesh number, so the
    // order has to know how many consecutive sets make up one increment.
    nb_mail = m;
    choix.Init_nb_maill(nb_mail);
    for (int k = 1; k <= n; ++k)
      for (int i = 1; i <= m; ++i)
      {
        // Increment is the outer loop and mesh the inner one, so set (k, i) sits at index (k - 1)
        // * m + i - 1. With m = 2, Coord_2_1 is at index 2. Names and coordinates are pushed in
        // pairs to keep the two lists parallel.
        OrdreVisu::list_nom_coordinate.push_back("Coord_" + std::to_string(k) + "_" + std::to_string(i));
        OrdreVisu::list_coordinate.push_back({Coordonnee(k, i, 0.), Coordonnee(k, i, 1.)});
      }
  }
  // Returns what the order printed on the console; the scene itself goes to the main VRML file.
  // That file is closed before returning, so that Contenu can read the complete text.
  std::string Dessine(bool animation = true)
  {
    Tableau<int> t(nb_mail, 1);
    const std::string sortie = kvtest::CaptureCout([&] {
      ani.ExeOrdre(nullptr, t, nullptr, false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, *cv.lec,
                   OrdreVisu::DERNIER_INCRE, 0, animation, vg, va);
    });
    cv.lec->Fermeture_fichier_principal_vrml();
    return sortie;
  }
  // The order is a parameter, so a test can read the same text into the fixture's order or into a
  // fresh one that still holds its defaults. The result is the console text, where refusals are
  // reported.
  std::string Lit(Animation_vrml& o, const std::string& texte)
  {
    cv.Relecture(texte);
    return kvtest::CaptureCout([&] { o.Lecture_parametres_OrdreVisu(*cv.lec); });
  }
  std::string Ecrit(Animation_vrml& o)
  {
    cv.Ecrire();
    o.Ecriture_parametres_OrdreVisu(*cv.lec);
    return cv.Relire();
  }
  // Accepting the end of input as an answer is enough to switch the isovalues on. Call it before
  // Dessine, because the animation looks at this order while it draws.
  void ActiveIso()
  {
    kvtest::CinScript vide("");
    kvtest::CaptureCout([&] { iso.ChoixOrdre(); });
  }

  CVisuLu cv{"fin_visualisation_vrml"};
  int nb_mail = 1;
  // The animation order is handed the addresses of choix and iso in SetUp. They are declared
  // before it, so they are destroyed after it.
  ChoixDesMaillages_vrml choix;
  Isovaleurs_vrml iso;
  Animation_vrml ani;
  std::map<std::string, const double*> vg;
  List_io<TypeQuelconque> va;
};

TEST_F(AnimationVrml, UnMaillageDeuxIncrements)
{
  Enregistre(2, 1);
  Dessine();
  const std::string f = Contenu("calc_princ.wrl");
  for (const char* morceau :
       {"\n #  Trigger things on touch: cas d'un demarrage non automatique\n DEF Touch TouchSensor { } ",
        "\n DEF Clock TimeSensor {\n \t                  cycleInterval 8\n \t                  loop          FALSE"
        "\n \t                  startTime     1\n \t                  stopTime      0\n                       } \n",
        "\n DEF InterpolDePoints1 CoordinateInterpolator { \n   key [  0 1] \n     keyValue [ \n",
        "\n ROUTE Touch.touchTime TO Clock.set_startTime",
        "\n ROUTE Clock.fraction_changed TO InterpolDePoints1.set_fraction"
        "\n ROUTE InterpolDePoints1.value_changed TO Coord_1_1.set_point"})
    EXPECT_NE(f.find(morceau), std::string::npos) << morceau << "\n" << f;
  // the four points, sets of increments 1 then 2, one per line
  std::size_t p = f.find("keyValue [ \n");
  // The search text is 12 characters long, line break included, so p + 12 is the first character
  // after it, and the length stops just before the closing bracket.
  const std::string valeurs = f.substr(p + 12, f.find("]", p) - p - 12);
  std::string propre = valeurs;
  for (char& c : propre)
    if (c == ',') c = ' ';
  std::istringstream s(propre);
  std::vector<double> lu;
  for (double x; s >> x;) lu.push_back(x);
  // Two points for key 0, (1,1,0) and (1,1,1), then two for key 1, (2,1,0) and (2,1,1). Commas
  // were turned into blanks so that the stream reads twelve plain numbers.
  EXPECT_EQ(lu, (std::vector<double>{1, 1, 0, 1, 1, 1, 2, 1, 0, 2, 1, 1}));
  EXPECT_EQ(std::count(valeurs.begin(), valeurs.end(), '\n'), 4);  // between the four points, and before ]
  EXPECT_EQ(f.find("inter_intense"), std::string::npos);  // no isovalues
  // Without isovalues a single shape per mesh moves, the one of the first increment, so the set of
  // increment 2 supplies values but receives no route.
  EXPECT_EQ(f.find("Coord_2_1.set_point"), std::string::npos);
}

// In the isovalue case, one scalar interpolator per increment makes its shapes opaque.
TEST_F(AnimationVrml, IsovaleursDeuxIncrements)
{
  ActiveIso();
  Enregistre(2, 1);
  const std::string sortie = Dessine();
  const std::string f = Contenu("calc_princ.wrl");
  // The values are transparencies: 0 is opaque and 1 invisible. With two increments the first
  // shape stays opaque up to key 0.9 and fades out by 1, while the second does the reverse. Both
  // shapes follow the same moving points, hence a route to Coord_2_1 as well.
  for (const char* morceau : {"\n DEF inter_intense1 ScalarInterpolator {\n   key [ 0.0 0.9  1] "
                              "\n     keyValue [ 0.0, 0.0,   1.0, ] \n    } ",
                              "\n DEF inter_intense2 ScalarInterpolator {\n   key [  0 0.9  1] "
                              "\n     keyValue [ 1.0,  1.0, 0.0, ] \n    } ",
                              "\n ROUTE InterpolDePoints1.value_changed TO Coord_2_1.set_point"})
    EXPECT_NE(f.find(morceau), std::string::npos) << morceau << "\n" << f;
}

// The material names of the deformed-mesh order, increment after increment and mesh after
// mesh, get the transparency of their increment.
struct DeformeesNommees : Deformees_vrml
{
  // Fills the inherited list in the same order as Enregistre fills the coordinate sets. The
  // animation pairs names and shapes by position, so swapping the loops would give matiere12 the
  // transparency of increment 2.
  explicit DeformeesNommees(int n, int m)
  {
    for (int k = 1; k <= n; ++k)
      for (int i = 1; i <= m; ++i) noms_matiere.push_back("matiere" + std::to_string(k) + std::to_string(i));
  }
};

TEST_F(AnimationVrml, RoutagesDeLaTransparence)
{
  ActiveIso();
  Enregistre(2, 2);
  const DeformeesNommees def(2, 2);
  ani.Jonction_Deformees_vrml(&def);
  Dessine();
  const std::string f = Contenu("calc_princ.wrl");
  // One continuous string, so the order of the routes is checked as well as their presence. A
  // material takes two routes, clock to interpolator and interpolator to transparency, and the
  // clock route is therefore repeated for the second mesh of an increment.
  const std::string attendu =
      "\n \n # ------ cas des isovaleurs, definition des routages pour la transparence  des matieres ----- "
      "\n ROUTE Clock.fraction_changed TO inter_intense1.set_fraction"
      "\n ROUTE inter_intense1.value_changed TO matiere11.set_transparency"
      "\n ROUTE Clock.fraction_changed TO inter_intense1.set_fraction"
      "\n ROUTE inter_intense1.value_changed TO matiere12.set_transparency"
      "\n ROUTE Clock.fraction_changed TO inter_intense2.set_fraction"
      "\n ROUTE inter_intense2.value_changed TO matiere21.set_transparency"
      "\n ROUTE Clock.fraction_changed TO inter_intense2.set_fraction"
      "\n ROUTE inter_intense2.value_changed TO matiere22.set_transparency\n";
  EXPECT_NE(f.find(attendu), std::string::npos) << f;

  // fewer materials than shapes: the routes stop at the last one, with a message
  const DeformeesNommees court(1, 1);
  // One name for four shapes: matiere11 is routed and the next shape finds no name. The missing
  // matiere12 also shows that the second drawing replaced the text of the first, which contained
  // it.
  ani.Jonction_Deformees_vrml(&court);
  const std::string sortie = Dessine();
  EXPECT_NE(sortie.find("moins de matieres que de deformees"), std::string::npos);
  EXPECT_EQ(Contenu("calc_princ.wrl").find("matiere12"), std::string::npos);
}

// Three increments: the middle one is opaque from its key to just before the next.
TEST_F(AnimationVrml, IsovaleursDeuxMaillagesTroisIncrements)
{
  ActiveIso();
  Enregistre(3, 2);
  Dessine();
  const std::string f = Contenu("calc_princ.wrl");
  // Keys are spread evenly from 0 to 1, so three increments give 0, 0.5 and 1. A shape starts to
  // fade a tenth of a step before the next key: with a step of 0.5 that is 0.45 and 0.95.
  EXPECT_NE(f.find("\n DEF InterpolDePoints2 CoordinateInterpolator { \n   key [  0 0.5 1] "), std::string::npos);
  EXPECT_NE(f.find("\n DEF inter_intense2 ScalarInterpolator {\n   key [  0 0.45 0.5 0.95 1] "
                   "\n     keyValue [  1.0,  1.0,  0.0,  0.0,  1.0, ] \n    } "),
            std::string::npos)
      << f;
  std::vector<std::string> routes;
  for (std::size_t p = f.find(".value_changed TO Coord_"); p != std::string::npos;
       p = f.find(".value_changed TO Coord_", p + 1))
    routes.push_back(f.substr(p + 18, 9));
  EXPECT_EQ(routes, (std::vector<std::string>{"Coord_1_1", "Coord_1_2", "Coord_2_1", "Coord_2_2", "Coord_3_1",
                                              "Coord_3_2"}));
  // the points of mesh 2 are those of its sets only
  const std::size_t p2 = f.find("InterpolDePoints2 CoordinateInterpolator");
  // The key line closes with a bracket and a line break, so the first \"] } \" after the heading
  // is the end of the values of this interpolator.
  const std::string valeurs2 = f.substr(p2, f.find("] } ", p2) - p2);
  // A point of mesh 1 would be written k 1 0, whereas those of mesh 2 have 2 in the middle.
  EXPECT_EQ(valeurs2.find(" 1 0 "), std::string::npos);
}

TEST_F(AnimationVrml, DebutAutomatique)
{
  // The second clock is expected with an interval of 5: the 3 of this cycle plus the default pause
  // of 2 between two passes. It loops and restarts the main clock at each of its cycles, so no
  // touch sensor is wanted.
  Lit(ani, Bloc(" debut_auto 1\n cycleInterval 3"));
  Enregistre(2, 1);
  Dessine();
  const std::string f = Contenu("calc_princ.wrl");
  EXPECT_EQ(f.find("TouchSensor"), std::string::npos);
  EXPECT_EQ(f.find("Touch.touchTime"), std::string::npos);
  EXPECT_NE(f.find("\n DEF Clock2 TimeSensor {\n \t                  cycleInterval 5\n \t                  loop   TRUE"
                   "         \n \t                  startTime     1\n \t                  stopTime      -1"
                   "\n                       }\n ROUTE Clock2.cycleTime TO Clock.set_startTime"),
            std::string::npos)
      << f;
}

// Three separate reasons to write nothing: no recorded set, a call made without the animation
// flag, and an inactive order. The sets are recorded after the first case, so the last two cannot
// pass merely for lack of data.
TEST_F(AnimationVrml, RienSansDeformeeOuSansAnimation)
{
  std::string sortie = Dessine();
  EXPECT_NE(sortie.find("\n les parametres de deformee ne sont pas definit, l'animation ne "), std::string::npos);
  EXPECT_EQ(Contenu("calc_princ.wrl"), "");
  Enregistre(2, 1);
  EXPECT_EQ(Dessine(false), "");
  EXPECT_EQ(Contenu("calc_princ.wrl"), "");
  ani.Inactive_ordre();
  Dessine();
  EXPECT_EQ(Contenu("calc_princ.wrl"), "");
}

TEST_F(AnimationVrml, MoinsDEnsemblesQueDeMaillagesArrete)
{
  Enregistre(1, 1);
  // Raising the count after recording leaves one set for two meshes, which is less than a single
  // full increment. Calling Enregistre with two meshes would have recorded both sets.
  nb_mail = 2;
  choix.Init_nb_maill(nb_mail);
  Tableau<int> t(2, 1);
  KV_EXPECT_STOP(ani.ExeOrdre(nullptr, t, nullptr, false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, *cv.lec, OrdreVisu::DERNIER_INCRE, 0, true, vg, va),
                 "\n erreur de sortie d'animation vrml");
}

// A VRML reader takes the animation once the scene defines the coordinate sets it routes to.
TEST_F(AnimationVrml, LuParUnLecteurVrml)
{
  // The external converter is optional on a machine, so its absence skips the test and does not
  // fail it.
  if (std::system("command -v tovrmlx3d > /dev/null 2>&1") != 0) GTEST_SKIP() << "tovrmlx3d is not installed";
  Enregistre(3, 1);
  Dessine();
  std::string scene = "#VRML V2.0 utf8\n";
  // A ROUTE may name only nodes already defined, so the shapes carrying Coord_1_1 to Coord_3_1
  // come before the animation text. The header has to stay the first line of the scene.
  for (int k = 1; k <= 3; ++k)
    scene += "Shape { geometry IndexedLineSet { coord DEF Coord_" + std::to_string(k) +
             "_1 Coordinate { point [ 0 0 0, 0 0 1 ] } coordIndex [ 0, 1, -1 ] } }\n";
  RepertoireTemporaire::Ecrire("scene.wrl", scene + Contenu("calc_princ.wrl"));
  ASSERT_EQ(std::system("tovrmlx3d scene.wrl > lu.x3dv 2> avis.txt"), 0);
  EXPECT_EQ(Contenu("avis.txt"), "");
  EXPECT_NE(Contenu("lu.x3dv").find("CoordinateInterpolator"), std::string::npos);
}

TEST_F(AnimationVrml, AllerRetourCVisu)
{
  // The values differ from the defaults, for example 12.5 against 8 and 0.5 against 2, so a record
  // that was not read back would show. The fractions are exact in binary, which allows comparison
  // by equality.
  Lit(ani, Bloc(" cycleInterval 12.5\n loop 1\n startTime 1000\n stopTime 2000.25\n debut_auto 1\n inter_2pas 0.5"));
  const std::string ecrit = Ecrit(ani);
  for (const char* ligne : {"\n debut_animation #  un mot cle de debut de liste (debut_animation)",
                            "\n actif 1", "\n cycleInterval 12.5 # cycleInterval  <un reel>", "\n loop 1 # loop",
                            "\n startTime 1000 #", "\n stopTime 2000.25 #", "\n debut_auto 1 #", "\n inter_2pas 0.5 #",
                            "\n fin_animation  #   un mot cle de fin  \n"})
    EXPECT_NE(ecrit.find(ligne), std::string::npos) << ligne << "\n" << ecrit;
  Animation_vrml relu;
  // The order writes its own block only; the end keyword of the manager's block is added to give
  // the reader a line after it.
  Lit(relu, ecrit + "fin_visualisation_vrml\n");
  EXPECT_TRUE(relu.Actif());
  EXPECT_EQ(relu.CycleInterval(), 12.5);
  EXPECT_TRUE(relu.Loop());
  EXPECT_EQ(relu.StartTime(), 1000.);
  EXPECT_EQ(relu.StopTime(), 2000.25);
  EXPECT_TRUE(relu.Debut_auto());
  EXPECT_EQ(relu.Inter_2pas(), 0.5);
  // Writing the reread order must give the same text again, comments and number format included.
  EXPECT_EQ(Ecrit(relu), ecrit);
}

TEST_F(AnimationVrml, ValeursRefuseesEtEnregistrementsInconnus)
{
  struct Cas
  {
    const char* enregistrement;
    const char* message;
  };
  const std::vector<Cas> cas = {
      {" cycleInterval 0", "pour cycleInterval on attendait un reel strictement positif"},
      {" cycleInterval -2", "pour cycleInterval on attendait un reel strictement positif"},
      {" inter_2pas x", "pour inter_2pas on attendait un reel et on a lu ( x )"},
      {" loop 2", "pour loop on attendait 0 ou 1"},
      {" startTime inf", "pour startTime on attendait un reel"},
      {" autre_mot 3", "enregistrement non reconnu dans le bloc debut_animation"},
  };
  // A fresh order per case, so that a value let through by one record cannot hide in the next. The
  // refused record leaves the default in place, and the block is still read to its end.
  for (const Cas& c : cas)
  {
    Animation_vrml o;
    const std::string sortie = Lit(o, Bloc(c.enregistrement));
    EXPECT_NE(sortie.find(c.message), std::string::npos) << c.enregistrement << "\n" << sortie;
    EXPECT_TRUE(o.Actif());
    EXPECT_EQ(o.CycleInterval(), 8.);
    EXPECT_FALSE(o.Loop());
    EXPECT_EQ(o.StartTime(), 1.);
    EXPECT_EQ(o.Inter_2pas(), 2.);
  }
  // a block without its end keyword ends with the manager's block
  Animation_vrml o;
  const std::string sortie = Lit(o, "debut_animation\n actif 1\n loop 1\nfin_visualisation_vrml\n");
  EXPECT_NE(sortie.find("n'a pas de mot cle fin_animation"), std::string::npos);
  EXPECT_TRUE(o.Loop());
  // The manager's end keyword has to remain the current line, because the manager needs it to
  // finish its own block. The loop value read before the end was noticed is kept.
  EXPECT_NE(cv.lec->ligne_filtree_CVisu.find("fin_visualisation_vrml"), std::string::npos);
}

TEST_F(AnimationVrml, Dialogue)
{
  // The input runs out at the first question, at the menu, or after a menu choice. In each case
  // the dialogue must return with the defaults, without looping and without stopping the program.
  for (const char* script : {"", "n\n", "n\n1\n", "n\n2\n", "n\n3\n", "n\n4\n", "n\n7\n"})
  {
    Animation_vrml o;
    kvtest::CinScript entree(script);
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { o.ChoixOrdre(); });
    EXPECT_FALSE(r.arrete) << script;
    EXPECT_TRUE(o.Actif()) << script;
    EXPECT_EQ(o.CycleInterval(), 8.) << script;
    EXPECT_NE(r.sortie.find("\n n'oubliez pas de definir les parametres de deformees pour que l'animation "
                            "fonctionne\n"),
              std::string::npos);
  }
  Animation_vrml o;
  // In order: cycle 0 and then -2 are refused and 8 is kept, cycle 12 is accepted, 2 with n turns
  // the loop on, 3 with o turns the automatic start on, 4 sets the pause to 5, and 0 leaves the
  // menu.
  kvtest::CinScript entree("n\n1\n0\n1\n-2\n1\n12\n2\nn\n3\no\n4\n5\n0\n");
  const std::string sortie = kvtest::CaptureCout([&] { o.ChoixOrdre(); });
  EXPECT_NE(sortie.find("erreur le cycle doit être positif!,  on garde la valeur precedente 8"), std::string::npos);
  EXPECT_EQ(o.CycleInterval(), 12.);
  EXPECT_TRUE(o.Loop());
  EXPECT_TRUE(o.Debut_auto());
  EXPECT_EQ(o.Inter_2pas(), 5.);
  Animation_vrml p;
  // The word fin_prog stops the program, unlike the end of input; the text expected at the stop is
  // the last item of the menu.
  kvtest::CinScript arret("n\nfin_prog\n");
  KV_EXPECT_STOP(p.ChoixOrdre(), "(4)duree entre deux passages auto?");
}

TEST(AnimationGeomview, NeDessineRienNiNeSauve)
{
  CVisuLu cv("fin_visualisation_vrml");
  Animation_geomview o;
  EXPECT_EQ(o.Commande(), "ani");
  o.ChoixOrdre();
  // The dialogue does not activate the geomview order, but ExeOrdre is still called directly below
  // to obtain its message.
  EXPECT_FALSE(o.Actif());
  Tableau<int> t(1, 1);
  std::map<std::string, const double*> vg;
  List_io<TypeQuelconque> va;
  const std::string sortie = kvtest::CaptureCout([&] {
    o.ExeOrdre(nullptr, t, nullptr, false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, *cv.lec,
               OrdreVisu::DERNIER_INCRE, 0, true, vg, va);
  });
  EXPECT_NE(sortie.find("\n *** la methode Animation_geomview::ExeOrdre( n'est pas implantee !  "
                        " le resultat sera inconnue !! "),
            std::string::npos);
  // The file is opened for writing first, so the empty text read back below means that the order
  // itself added nothing to it.
  cv.Ecrire();
  const std::string dit = kvtest::CaptureCout([&] { o.Ecriture_parametres_OrdreVisu(*cv.lec); });
  EXPECT_NE(dit.find("pas de sauvegarde des parametres d'animation pour le format geomview"), std::string::npos);
  EXPECT_EQ(cv.Relire(), "");
}

}  // namespace
