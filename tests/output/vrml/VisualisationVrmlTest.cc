// The VRML output manager: menu, drawing passes with their animation flag, header and view
// points, its .CVisu block read back, records that no order takes, and the head and end of
// the .CVisu file.

#include <list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CVisuLu.h"
#include "KvTestSupport.h"
#include "VrmlEssai.h"
#include "frame/ParaGlob.h"
#include "geometry/Vecteur.h"
#include "output/ChoixDesMaillages_vrml.h"
#include "output/Increment_vrml.h"
#include "output/vrml/Deformees_vrml.h"
#include "output/vrml/Fin_vrml.h"
#include "output/vrml/Isovaleurs_vrml.h"
#include "output/vrml/Mail_initiale_vrml.h"
#include "output/vrml/Visualisation.h"

using vrmlessai::Barre_vrml;
using vrmlessai::Compte;

namespace {

// Manager tests on one hexahedron with increments 0, 5 and 10 available. The manager holds a plain
// pointer to the reader inside b, so b is declared before v: members are destroyed in reverse
// order and the manager goes first.
class GestionVrml : public ::testing::Test
{
 protected:
  Barre_vrml b;
  std::unique_ptr<Visualisation> v;
  std::list<int> dispo{0, 5, 10};
  void SetUp() override
  {
    v = std::make_unique<Visualisation>(b.c.lec.get());
    v->List_increment_disponible(dispo);
    v->List_maillage_disponible(1);
  }
  // Runs the menu on scripted answers, drops what it prints and returns its result: 0 when visu
  // asks for the drawing, -1 when f or the end of the input leaves it. The main VRML file is
  // closed afterwards, so a drawing has to open it again.
  int Menu(const std::string& reponses)
  {
    kvtest::CinScript script(reponses);
    int r = 0;
    kvtest::CaptureCout([&] { r = v->OrdresPossible(); });
    return r;
  }
  // Draws the chosen increments as the drivers do (the state is that of the fixture; the
  // main file is opened when the menu closed it).
  std::string Dessine()
  {
    b.c.lec->Ouverture_fichier_principal_vrml();
    v->Contexte_debut_visualisation();
    const std::list<int> liste = v->List_balaie();
    for (int e : liste)
    {
      // The front is tested before the back, so a list of one increment is passed as PREMIER_INCRE
      // and never as DERNIER_INCRE. With 0, 5, 10 the types are first, current, last.
      const OrdreVisu::EnumTypeIncre type = (e == liste.front()) ? OrdreVisu::PREMIER_INCRE
                                            : (e == liste.back()) ? OrdreVisu::DERNIER_INCRE
                                                                  : OrdreVisu::INCRE_COURANT;
      v->Visu(&b.c.para, b.c.mails.get(), &b.c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, type, e,
              b.grandeurs, b.vecteurs);
    }
    v->Contexte_fin_visualisation();
    return b.Fichier();
  }
};

// An answer longer than the command still finds its order ("fri" gives f) and capitals are
// accepted ("DE"). An unknown or empty answer gives a null pointer, which a caller has to test
// before use.
TEST_F(GestionVrml, ChoixDansLeMenu)
{
  EXPECT_EQ(v->Existe("fri")->Commande(), "f");
  EXPECT_EQ(v->Existe("DE"), static_cast<OrdreVisu*>(&v->Deformees()));
  EXPECT_EQ(v->Existe("maillage"), nullptr);
  EXPECT_EQ(v->Existe(""), nullptr);
  const std::string menu = kvtest::CaptureCout([&] { v->Affiche_options(); });
  // Searching backwards from position 0 can match only at the start of the text, so this checks a
  // prefix: the menu opens with the rule of dashes and the initial mesh.
  EXPECT_EQ(menu.rfind(std::string(58, '-') + "\n \n.................................maillage initiale:         mi", 0),
            0u)
      << menu;
  // The labels are filled with dots on the left and the commands aligned on the right, so the
  // exact text depends on the length of both.
  for (const char* ligne : {"\n..........................................deformee:         de",
                            "\n.........................choix numeros d'increment:        cni",
                            "\n............choix du ou des maillages a visualiser:        cmv",
                            "\n.....................................visualisation:       visu",
                            "\n.............arret de la visualisation interactive:          f\n reponse ? "})
    EXPECT_NE(menu.find(ligne), std::string::npos) << ligne;
  // unknown answer, then the end order
  kvtest::CinScript script("maillage\nf\n");
  std::string sortie;
  int r = 0;
  sortie = kvtest::CaptureCout([&] { r = v->OrdresPossible(); });
  // The unknown answer prints its message and the menu goes on; it is the f after it that returns
  // -1.
  EXPECT_EQ(r, -1);
  EXPECT_NE(sortie.find("\n ordre non connu !!, verifiez votre demande \n"), std::string::npos);
  EXPECT_TRUE(v->Visu_vrml_valide());
  // the end of the input ends the menu
  EXPECT_EQ(Menu(""), -1);
  EXPECT_EQ(Menu("visu\n"), 0);
}

TEST_F(GestionVrml, EnteteEtPointsDeVue)
{
  // -1 selects the first and last available increments, so the drawing below makes two passes
  // through Visu, for 0 and for 10.
  kvtest::CaptureCout([&] { v->List_balaie_init(-1); });
  EXPECT_EQ(Menu("mi\no\nvisu\n"), 0);
  const std::string f = Dessine();
  EXPECT_EQ(f.rfind("#VRML V2.0 utf8\nWorldInfo {\ntitle \" Visualisation elements finis : Korvel++ V", 0), 0u);
  EXPECT_NE(f.find("NavigationInfo {\ntype [ \"EXAMINE\", \"ANY\" ] \nheadlight TRUE \n}\n"), std::string::npos);
  // Two increments are drawn but the initial mesh appears once, since its order writes at
  // increment 0 only.
  EXPECT_EQ(Compte(f, "Coordinates-01 Coordinate"), 1);
  // box (0, 0, 0)-(1.5, 1, 1) of the state drawn, or of the initial mesh: 7 view points
  EXPECT_EQ(Compte(f, "\n Viewpoint {"), 7);
  // the points left 16 digits on the stream
  EXPECT_NE(f.find("\n fieldOfView 0.0499583957219427"), std::string::npos) << f;
  EXPECT_NE(f.find("\n description \"suivant YZ \""), std::string::npos);
  EXPECT_EQ(f.find("nan"), std::string::npos);
}

// The same manager draws twice with a passage through the menu in between. The file must hold the
// second drawing alone: one header, one deformed mesh and 7 view points, not 2, 2 and 14.
TEST_F(GestionVrml, UneNouvelleSortieRepartDUnFichierVide)
{
  kvtest::CaptureCout([&] { v->List_balaie_init(-1); });
  EXPECT_EQ(Menu("de\no\nvisu\n"), 0);
  for (int passe = 1; passe <= 2; ++passe)
  {
    // a new pass goes through the menu, which closes the files; the caller reopens them
    if (passe == 2)
    {
      EXPECT_EQ(Menu("visu\n"), 0);
    }
    // Needed in the first pass too, because the menu call before the loop has already closed the
    // file.
    b.c.lec->Ouverture_fichier_principal_vrml();
    v->Contexte_debut_visualisation();
    v->Visu(&b.c.para, b.c.mails.get(), &b.c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            OrdreVisu::PREMIER_INCRE, 0, b.grandeurs, b.vecteurs);
    v->Contexte_fin_visualisation();
  }
  const std::string f = b.Fichier();
  EXPECT_EQ(Compte(f, "#VRML V2.0 utf8"), 1);
  EXPECT_EQ(Compte(f, "coord DEF Coordinates01 "), 1);
  EXPECT_EQ(Compte(f, "\n Viewpoint {"), 7);
}

// Two algorithms of one combined calculation, each with its own manager, draw into the
// same open file: one header, and the first drawing is kept.
TEST_F(GestionVrml, UnFichierCommenceParUnAutreAlgorithmeGardeSonDebut)
{
  kvtest::CaptureCout([&] { v->List_balaie_init(-1); });
  EXPECT_EQ(Menu("de\no\nvisu\n"), 0);
  b.c.lec->Ouverture_fichier_principal_vrml();
  // The second manager has its own lists of increments and meshes and its own chosen orders;
  // nothing set on the first one carries over. Only the reader, and through it the file, is
  // shared.
  Visualisation second(b.c.lec.get());
  second.List_increment_disponible(dispo);
  second.List_maillage_disponible(1);
  kvtest::CinScript script("de\no\nvisu\n");
  kvtest::CaptureCout([&] {
    second.OrdresPossible();
    second.List_balaie_init(-1);
  });
  // Both menus are finished by now, and each one closed the file. It is opened once for the two
  // drawings: no menu comes between them, unlike in the test above, so the second manager finds a
  // file already begun and adds to it.
  b.c.lec->Ouverture_fichier_principal_vrml();
  for (Visualisation* w : {v.get(), &second})
  {
    w->Contexte_debut_visualisation();
    w->Visu(&b.c.para, b.c.mails.get(), &b.c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            OrdreVisu::PREMIER_INCRE, 0, b.grandeurs, b.vecteurs);
    w->Contexte_fin_visualisation();
  }
  const std::string f = b.Fichier();
  EXPECT_EQ(f.rfind("#VRML V2.0 utf8\n", 0), 0u);
  EXPECT_EQ(Compte(f, "#VRML V2.0 utf8"), 1);
  // Both managers draw mesh 1 at increment 0, so the same node name is defined twice; the two
  // definitions prove that the first drawing was not erased.
  EXPECT_EQ(Compte(f, "coord DEF Coordinates01 "), 2);
}

TEST_F(GestionVrml, PointsDeVueDUneBoite)
{
  Tableau<Vecteur> boite(2);
  // The first vector is the lower corner, left at zero, and the second the upper one. The box is
  // plane, so the view points take 0 as the z of its centre.
  boite(1) = Vecteur(2);
  boite(2) = Vecteur(2);
  boite(2)(1) = 1.;
  boite(2)(2) = 1.;
  v->Calcul_maxi_boite(boite);
  v->DefinitionViewPoint();
  const std::string f = b.Fichier();
  // The centre is (0.5, 0.5, 0) and the diagonal 1.41421; the eye stands 20 diagonals away, at z =
  // 28.2843, and the angle 0.0499584 is the arctangent of 1/20. No point was drawn before, so the
  // stream still writes its default 6 digits.
  EXPECT_NE(f.find("\n Viewpoint {\n position 0.5 0.5 28.2843\n fieldOfView 0.0499584\n description \"suivant Z \"\n }"),
            std::string::npos)
      << f;
  // The oblique view adds the same distance to each coordinate of the centre: 0.5 + 28.2843 =
  // 28.7843 in x and y, 0 + 28.2843 in z.
  EXPECT_NE(f.find("\n position 28.7843 28.7843 28.2843\n orientation -1.0 1.0 0.0 0.785"), std::string::npos) << f;
}

TEST_F(GestionVrml, PointsDeVueParDefaut)
{
  // nothing drawn, then a box without size: view points at a unit distance, no NaN
  struct Cas
  {
    bool point;
    const char* premier;
  };
  // Without a usable diagonal the size is taken as 1, so the eye is 20 away from the centre: z = 0
  // + 20 when nothing was drawn, z = 4 + 20 for the single point (2, 3, 4).
  for (const Cas& c : {Cas{false, "\n position 0 0 20\n"}, Cas{true, "\n position 2 3 24\n"}})
  {
    Barre_vrml b2;
    Visualisation w(b2.c.lec.get());
    if (c.point)
    {
      Tableau<Vecteur> boite(2);
      boite(1) = Vecteur(3);
      boite(1)(1) = 2.;
      boite(1)(2) = 3.;
      boite(1)(3) = 4.;
      boite(2) = boite(1);
      w.Calcul_maxi_boite(boite);
    }
    w.DefinitionViewPoint();
    const std::string f = b2.Fichier();
    EXPECT_EQ(Compte(f, "\n Viewpoint {"), 7);
    EXPECT_NE(f.find(c.premier), std::string::npos) << f;
    EXPECT_EQ(f.find("nan"), std::string::npos) << f;
  }
}

// Without animation each increment has its own plain edge shape, so {0, 5} gives 2. With animation
// only one plain shape is left, whatever the number of increments: {0, 5, 10} and {5, 10} both
// give 1. Two increments are thus enough to animate when neither is 0. {5} has one shape simply
// because it has one increment.
TEST_F(GestionVrml, AnimationPossibleSelonLaListe)
{
  struct Cas
  {
    std::list<int> liste;
    int formes_simples;  // plain edge shapes of the deformed meshes
  };
  const Cas table[] = {{{0, 5}, 2}, {{0, 5, 10}, 1}, {{5, 10}, 1}, {{5}, 1}};
  for (const Cas& c : table)
  {
    Barre_vrml b2;
    Visualisation w(b2.c.lec.get());
    w.List_increment_disponible(dispo);
    w.List_maillage_disponible(1);
    kvtest::CinScript script("de\no\nvisu\n");
    kvtest::CaptureCout([&] { w.OrdresPossible(); });
    // The list is imposed after the menu and before the pass begins, so that the pass starts with
    // the increments of the case and not with those left by the dialogue.
    w.ChoixIncrements().Impos_list(c.liste);
    b2.c.lec->Ouverture_fichier_principal_vrml();  // the menu closed it
    w.Contexte_debut_visualisation();
    for (int e : c.liste)
      w.Visu(&b2.c.para, b2.c.mails.get(), &b2.c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
             (e == c.liste.front()) ? OrdreVisu::PREMIER_INCRE : OrdreVisu::DERNIER_INCRE, e, b2.grandeurs,
             b2.vecteurs);
    const std::string f = b2.Fichier();
    EXPECT_EQ(Compte(f, "geometry IndexedLineSet"), c.formes_simples) << c.liste.size();
    // Coordinates are written for each increment in both situations; only the shapes that use them
    // differ.
    EXPECT_EQ(Compte(f, "coord DEF Coordinates"), static_cast<int>(c.liste.size()));
  }
}

TEST_F(GestionVrml, IncrementsDeLInitialisation)
{
  // -1 keeps the two ends of 0, 5, 10, and List_balaie then returns the same list without
  // computing a new one from an argument.
  EXPECT_EQ(v->List_balaie_init(-1), (std::list<int>{0, 10}));
  EXPECT_EQ(v->List_balaie(), (std::list<int>{0, 10}));
  {
    kvtest::CinScript script("3\n\n");
    kvtest::CaptureCout([&] { EXPECT_EQ(v->List_balaie_init(1), dispo); });
  }
  // A list holding only 5 does not narrow the sweep: the three available increments come back, as
  // they do for the value 7.
  EXPECT_EQ(v->List_balaie_init(std::list<int>{5}), dispo);
  EXPECT_EQ(v->List_balaie_init(7), dispo);
}

TEST_F(GestionVrml, BlocCVisuAllerRetour)
{
  // The answers leave the edges off and the faces on for mi, set an amplification of 3 for de, and
  // choose increments with cni. These are the values looked for in the second manager at the end.
  EXPECT_EQ(Menu("mi\nn\nn\no\no\no\no\no\no\nde\nn\n6\nautre\n3\n0\ncni\nac\nvisu\n"), 0);
  CVisuLu f("fin_fichier_commande_visu", false);
  f.Ecrire();
  Visualisation::EcritDebut_fichier_OrdreVisu(*f.lec);
  v->Ecriture_parametres_OrdreVisu(*f.lec);
  Visualisation::EcritFin_fichier_OrdreVisu(*f.lec);
  const std::string texte = f.Relire();
  EXPECT_EQ(texte.rfind(std::string(95, '#') + "\n", 0), 0u);
  EXPECT_EQ(Compte(texte, std::string(95, '#') + "\n"), 3);
  EXPECT_NE(texte.find("\n debut_visualisation_vrml \n"), std::string::npos);

  // read back as a replay does: every record after the head offered to the manager
  Visualisation w(f.lec.get());
  w.List_increment_disponible(dispo);
  w.List_maillage_disponible(1);
  // The replay below starts from the record found here, so the test stops at once if the heading
  // is missing.
  ASSERT_TRUE(f.lec->PositionEtExisteCVisu("debut_fichier_commande_visu"));
  std::string sortie = kvtest::CaptureCout([&] {
    f.lec->NouvelleDonneeCVisu();
    while (f.lec->ligne_filtree_CVisu.find("fin_fichier_commande_visu") == std::string::npos)
    {
      // A manager that takes its block leaves the reader on a later record. If the record has not
      // changed, nobody took it and the loop must step over it itself, or it would offer the same
      // one forever. Advancing in both cases would skip the record that follows a block.
      const std::string avant = f.lec->ligne_filtree_CVisu;
      w.Lecture_parametres_OrdreVisu(*f.lec);
      if (f.lec->ligne_filtree_CVisu == avant)
        f.lec->NouvelleDonneeCVisu();
    }
  });
  // The first letter is left out so that both "erreur" and "Erreur" are caught.
  EXPECT_EQ(sortie.find("rreur"), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("warning"), std::string::npos) << sortie;
  EXPECT_TRUE(w.Visu_vrml_valide());
  EXPECT_TRUE(w.MailInitial().Actif());
  EXPECT_FALSE(w.MailInitial().Filaire());
  EXPECT_TRUE(w.MailInitial().Surface());
  EXPECT_TRUE(w.Deformees().Actif());
  EXPECT_EQ(w.Deformees().Amplification(), 3.);
  EXPECT_TRUE(w.ChoixIncrements().Actif());
  EXPECT_EQ(w.ChoixIncrements().List_choisit(), v->ChoixIncrements().List_choisit());
  // The menu answers never went through cmv: with a single mesh available, mesh 1 is the choice
  // without being asked for.
  EXPECT_EQ(w.ChoixMaillages().List_choisit(), (std::list<int>{1}));
}

TEST_F(GestionVrml, BlocCVisuEnregistrementsNonReconnusEtFinsManquantes)
{
  struct Cas
  {
    const char* texte;
    const char* message;
    bool valide;
    const char* suivant;  // the record the reader stands on afterwards ("" at the end of the file)
  };
  // An unknown record costs only itself: the deformed mesh after it is still read. A missing end
  // keyword is reported, but what was read before it stays valid. The opening keyword must be the
  // first word of the record: with "xx" in front nothing is read and the reader does not move.
  const Cas table[] = {
      {"debut_visualisation_vrml\n bizarre 1 2\n debut_deformee\n actif 1\n fin_deformee\nfin_visualisation_vrml\n"
       "apres\n",
       "enregistrement non reconnu dans le bloc debut_visualisation_vrml : bizarre 1 2", true, "apres"},
      {"debut_visualisation_vrml\n debut_deformee\n actif 1\n fin_deformee\nfin_fichier_commande_visu\n",
       "bloc debut_visualisation_vrml sans le mot cle fin_visualisation_vrml", true, "fin_fichier_commande_visu"},
      {"debut_visualisation_vrml\n debut_deformee\n actif 1\n fin_deformee\n",
       "fin du fichier .CVisu dans le bloc debut_visualisation_vrml", true, nullptr},
      {"xx debut_visualisation_vrml\n", "le premier enregistrement doit etre le mot clef: debut_visualisation_vrml",
       false, "xx debut_visualisation_vrml"},
  };
  for (const Cas& c : table)
  {
    CVisuLu f(c.texte, false);
    Visualisation w(f.lec.get());
    w.List_maillage_disponible(1);
    const std::string sortie = kvtest::CaptureCout([&] { w.Lecture_parametres_OrdreVisu(*f.lec); });
    EXPECT_NE(sortie.find(c.message), std::string::npos) << c.texte << sortie;
    EXPECT_EQ(w.Visu_vrml_valide(), c.valide) << c.texte;
    // The same flag serves for both checks because the block alone can turn this order on: it is
    // active exactly when the block was accepted.
    EXPECT_EQ(w.Deformees().Actif(), c.valide) << c.texte;
    // A null pointer means that the position of the reader is not checked for that case.
    if (c.suivant != nullptr)
    {
      EXPECT_EQ(f.lec->ligne_filtree_CVisu, c.suivant) << c.texte;
    }
  }
}

// A double quote would end a VRML string and a backslash would start an escape, so these are
// replaced, as are line breaks and tabs. Each becomes one underscore, which keeps the length of
// the text; other punctuation passes unchanged.
TEST(VisualisationVrml, TexteSur)
{
  EXPECT_EQ(Visualisation::Texte_sur("a\"b\\c\nd\te"), "a_b_c_d_e");
  EXPECT_EQ(Visualisation::Texte_sur("V7.1 (c) x"), "V7.1 (c) x");
}

TEST(VisualisationVrml, FinVrmlEstLaBaseDesOrdresDeFin)
{
  Fin_vrml f;
  EXPECT_EQ(f.Libelle(), ".............arret de la visualisation interactive");
  EXPECT_EQ(f.Commande(), "f");
  EXPECT_FALSE(f.Actif());
  // Choosing the end order only marks it active; it asks nothing, so no scripted answer is
  // prepared.
  f.ChoixOrdre();
  EXPECT_TRUE(f.Actif());
}

}  // namespace

namespace {

// The isovalue order chosen by its block (X1 at t, mesh 1) with the deformed meshes.
const char* const kBlocIso =
    "debut_visualisation_vrml\n debut_isovaleur_vrml\n  actif 1\n  debut_tableau_ddl X1 1 fin_tableau_ddl\n"
    " fin_isovaleur_vrml\n debut_deformee\n  actif 1\n fin_deformee\nfin_visualisation_vrml\n"
    "fin_fichier_commande_visu\n";

// Same bar and increments as the fixture above, but the orders are chosen by a .CVisu block and
// not by the menu. The file opened by the bar therefore stays open, and the tests draw without
// opening it again.
class GestionVrmlIso : public ::testing::Test
{
 protected:
  Barre_vrml b;
  std::unique_ptr<Visualisation> v;
  std::list<int> dispo{0, 5, 10};
  void Initialise(OrdreVisu::EnumTypeIncre type, int e)
  {
    v->Initialisation(&b.c.para, b.c.mails.get(), &b.c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      type, e, b.grandeurs, b.vecteurs, false);
  }
  void Visu(OrdreVisu::EnumTypeIncre type, int e)
  {
    v->Visu(&b.c.para, b.c.mails.get(), &b.c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, type, e,
            b.grandeurs, b.vecteurs);
  }
  void SetUp() override
  {
    v = std::make_unique<Visualisation>(b.c.lec.get());
    v->List_increment_disponible(dispo);
    v->List_maillage_disponible(1);
    kvtest::CaptureCout([&] {
      // The manager is initialised on the first and last increments before the block is read, so
      // that the orders are prepared when the block activates them.
      Initialise(OrdreVisu::PREMIER_INCRE, 0);
      Initialise(OrdreVisu::DERNIER_INCRE, 10);
    });
    CVisuLu f(kBlocIso, false);
    const std::string sortie = kvtest::CaptureCout([&] { v->Lecture_parametres_OrdreVisu(*f.lec); });
    // A fatal failure here keeps the test body from running, so the tests below can rely on both
    // orders being active.
    ASSERT_TRUE(v->Isovaleurs().Actif()) << sortie;
    ASSERT_TRUE(v->Deformees().Actif());
  }
};

TEST_F(GestionVrmlIso, AnimationColoreeSurTroisIncrements)
{
  v->List_balaie_init(dispo);
  kvtest::CinScript script("");  // the animation order takes its defaults
  kvtest::CaptureCout([&] {
    v->Contexte_debut_visualisation();
    Visu(OrdreVisu::PREMIER_INCRE, 0);
    Visu(OrdreVisu::INCRE_COURANT, 5);
    Visu(OrdreVisu::DERNIER_INCRE, 10);
    v->Contexte_fin_visualisation();
  });
  const std::string f = b.Fichier();
  // no plain shape: one coloured face shape and one edge shape per increment
  EXPECT_EQ(Compte(f, "colorPerVertex FALSE"), 0);
  // Three increments with two shapes each, faces and edges, both coloured by the isovalues.
  EXPECT_EQ(Compte(f, "colorPerVertex TRUE"), 6);
  // The name joins the rank of the increment in the pass and the mesh: "matiere21" is the second
  // increment, mesh 1. The face shape defines the material and the edge shape reuses it, so that a
  // change to the one node acts on both.
  for (const char* m : {"matiere11", "matiere21", "matiere31"})
  {
    EXPECT_EQ(Compte(f, std::string("material DEF ") + m + " Material {"), 1) << m;
    EXPECT_EQ(Compte(f, std::string("material USE ") + m + "\n"), 1) << m;
  }
  // Transparency 0 is opaque and 1 invisible: of the three superposed increments just one shows at
  // the start, the other two waiting for the animation.
  EXPECT_EQ(Compte(f, "transparency  0\n"), 1);
  EXPECT_EQ(Compte(f, "transparency  1\n"), 2);
  EXPECT_EQ(Compte(f, "color USE couleur21 "), 1);
  // Here the number is that of the increment, not its rank: "Coordinates101" is increment 10, mesh
  // 1.
  EXPECT_EQ(Compte(f, "coord USE Coordinates101"), 2);
  // the triangles and edges recorded once: 12 + 12 per increment
  EXPECT_EQ(Compte(f, "-1, "), 3 * 24);
  // 8 colours per colour node
  const std::size_t debut = f.find("color DEF couleur11 Color {");
  // Without this stop, a missing colour node would make substr throw on the position npos below.
  ASSERT_NE(debut, std::string::npos);
  EXPECT_EQ(Compte(f.substr(debut, f.find("]", debut) - debut), " ,"), 8);
  EXPECT_EQ(v->Deformees().Noms_matiere(), (std::list<std::string>{"matiere11", "matiere21", "matiere31"}));
}

TEST_F(GestionVrmlIso, SortieAuFilDuCalculSansAccumulation)
{
  // as during the calculation: every increment initialised again and drawn as the last
  std::list<int> aucun;
  // No increment is known in advance during a calculation, so the sweep is initialised from an
  // empty list.
  v->List_increment_disponible(aucun);
  v->List_balaie_init(-1);
  kvtest::CinScript script("");
  kvtest::CaptureCout([&] {
    v->Contexte_debut_visualisation();
    for (int e = 1; e <= 3; ++e)
    {
      Initialise(OrdreVisu::PREMIER_INCRE, e);
      Visu(OrdreVisu::DERNIER_INCRE, e);
    }
    v->Contexte_fin_visualisation();
  });
  const std::string f = b.Fichier();
  EXPECT_EQ(Compte(f, "colorPerVertex TRUE"), 6);
  // Each drawing must hold only its own 12 triangles and 12 edges. If initialising again added to
  // those already recorded, the three drawings would give 24 + 48 + 72 = 144 and not 72.
  EXPECT_EQ(Compte(f, "-1, "), 3 * 24);
  EXPECT_EQ(Compte(f, "coord USE Coordinates31"), 2);
}

}  // namespace

namespace {

// Mesh 1 has one hexahedron and mesh 2 has two, so their triangle counts, 12 and 24, differ and a
// face shape drawn with the facets of the other mesh is noticed.
TEST(VisualisationVrmlIso, DeuxMaillagesChacunSurSesPropresFacettes)
{
  Barre_vrml b(true);
  Visualisation v(b.c.lec.get());
  std::list<int> dispo{0, 5, 10};
  v.List_increment_disponible(dispo);
  v.List_maillage_disponible(2);
  auto Initialise = [&](OrdreVisu::EnumTypeIncre type, int e) {
    v.Initialisation(&b.c.para, b.c.mails.get(), &b.c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     type, e, b.grandeurs, b.vecteurs, false);
  };
  kvtest::CaptureCout([&] {
    Initialise(OrdreVisu::PREMIER_INCRE, 0);
    Initialise(OrdreVisu::DERNIER_INCRE, 10);
  });
  // The table of the block holds one name and flag pair per mesh, in mesh order, hence X1 given
  // twice.
  CVisuLu f(
      "debut_visualisation_vrml\n debut_isovaleur_vrml\n  actif 1\n  debut_tableau_ddl X1 1 X1 1 fin_tableau_ddl\n"
      " fin_isovaleur_vrml\n debut_deformee\n  actif 1\n fin_deformee\nfin_visualisation_vrml\n"
      "fin_fichier_commande_visu\n",
      false);
  kvtest::CaptureCout([&] { v.Lecture_parametres_OrdreVisu(*f.lec); });
  ASSERT_TRUE(v.Isovaleurs().Actif());
  v.List_balaie_init(dispo);
  kvtest::CinScript script("");
  kvtest::CaptureCout([&] {
    v.Contexte_debut_visualisation();
    for (int e : dispo)
      v.Visu(&b.c.para, b.c.mails.get(), &b.c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
             (e == 0) ? OrdreVisu::PREMIER_INCRE : (e == 10) ? OrdreVisu::DERNIER_INCRE : OrdreVisu::INCRE_COURANT,
             e, b.grandeurs, b.vecteurs);
    v.Contexte_fin_visualisation();
  });
  const std::string texte = b.Fichier();
  // six pairs, each material defined once, each face shape on its own mesh's triangles
  struct Cas
  {
    const char* matiere;
    const char* coord;
    int triangles;
  };
  // The material name uses the rank of the increment and the coordinate name its number: the third
  // increment is 10, so on mesh 2 "matiere32" goes with "Coordinates102".
  const Cas table[] = {{"matiere11", "Coordinates01", 12}, {"matiere12", "Coordinates02", 24},
                       {"matiere21", "Coordinates51", 12}, {"matiere32", "Coordinates102", 24}};
  for (const Cas& c : table)
  {
    EXPECT_EQ(Compte(texte, std::string("material DEF ") + c.matiere + " "), 1) << c.matiere;
    const std::size_t debut = texte.find(std::string("material DEF ") + c.matiere + " ");
    ASSERT_NE(debut, std::string::npos) << c.matiere;
    // The slice runs from the material to the end of the face indices. The edge shape comes later
    // and stays out; its own "-1, " would otherwise be added to the triangles.
    const std::string forme = texte.substr(debut, texte.find("# fin de coordIndex pour les faces", debut) - debut);
    // The line break closes the name, so that a longer name beginning with the same characters
    // cannot match.
    EXPECT_NE(forme.find(std::string("coord USE ") + c.coord + "\n"), std::string::npos) << forme;
    EXPECT_EQ(Compte(forme, "-1, "), c.triangles) << c.matiere;
  }
  EXPECT_EQ(Compte(texte, "material DEF matiere"), 6);
}

}  // namespace
