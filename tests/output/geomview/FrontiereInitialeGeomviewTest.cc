// The initial-boundary order of the geomview output: the OFF object of the boundary faces
// of each mesh, when it draws and when it does not, its dialogue, and the shared pieces of
// the geomview objects (points, safe texts).

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SortiesEssai.h"
#include "CVisuLu.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "MaillageKor.h"
#include "RepertoireTemporaire.h"
#include "containers/Tableau.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "mesh/LesMaillages.h"
#include "output/geomview/Frontiere_initiale.h"
#include "output/geomview/Objets_geomview.h"
#include "quantities/TypeQuelconque.h"

namespace {

// An OFF object read back: counts, points and faces with their colours.
struct ObjetOFF
{
  int nb_sommets = -1, nb_faces = -1, nb_aretes = -1;
  std::vector<std::vector<double> > sommets;
  std::vector<std::vector<double> > faces;  // 3, i, j, k, r, g, b
};

// The object that follows position debut of the text, comments dropped.
ObjetOFF LitOFF(const std::string& texte, std::size_t debut)
{
  const std::size_t fin = texte.find("} )", debut);
  std::istringstream lignes(texte.substr(debut, fin - debut));
  std::string ligne;
  std::getline(lignes, ligne);  // the opening line
  std::vector<std::vector<double> > rangs;
  while (std::getline(lignes, ligne))
  {
    if (ligne.find('#') != std::string::npos)
      ligne.erase(ligne.find('#'));
    std::istringstream r(ligne);
    std::vector<double> v;
    double x;
    while (r >> x)
      v.push_back(x);
    if (!v.empty())
      rangs.push_back(v);
  }
  ObjetOFF o;
  if (rangs.empty() || rangs[0].size() != 3)
    return o;
  o.nb_sommets = static_cast<int>(rangs[0][0]);
  o.nb_faces = static_cast<int>(rangs[0][1]);
  o.nb_aretes = static_cast<int>(rangs[0][2]);
  for (std::size_t i = 1; i < rangs.size(); ++i)
    (static_cast<int>(i) <= o.nb_sommets ? o.sommets : o.faces).push_back(rangs[i]);
  return o;
}

// Meshes of linear hexahedra read into a collection, with the main geomview file open.
class FrontiereGeomview : public ::testing::Test
{
 protected:
  Calcul c;
  Frontiere_initiale_geomview fri;
  std::map<std::string, const double*> grandeurs;
  List_io<TypeQuelconque> vecteurs;

  // One mesh per grid.
  void Lit(const std::vector<kvtest::Grille>& grilles)
  {
    std::string info;
    for (std::size_t i = 0; i < grilles.size(); ++i)
    {
      const std::string r = "g" + std::to_string(i + 1);
      RepertoireTemporaire::Ecrire(r + ".kor", kvtest::Kor(r, grilles[i].x, grilles[i].e));
      RepertoireTemporaire::Ecrire(r + ".lis", "\n");
      info += "< " + r + ".kor\n< " + r + ".lis\n";
    }
    kvtest::CaptureCout([&] { c.Lit(info + "TYPE_DE_CALCUL\n"); });
  }
  // Runs the order on the meshes of tab at increment incre; returns the main file.
  std::string Dessine(const std::vector<int>& mails, int incre, std::string* console = nullptr)
  {
    Tableau<int> tab(static_cast<int>(mails.size()));
    for (std::size_t i = 0; i < mails.size(); ++i)
      tab(static_cast<int>(i) + 1) = mails[i];
    c.lec->Ouverture_fichier_principal_geomview();
    const std::string sortie = kvtest::CaptureCout([&] {
      fri.ExeOrdre(&c.para, tab, c.mails.get(), true, &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   *c.lec, OrdreVisu::PREMIER_INCRE, incre, false, grandeurs, vecteurs);
    });
    if (console)
      *console = sortie;
    c.lec->Fermeture_fichier_principal_geomview();
    return Contenu("calc_princ.oogl");
  }
};

std::vector<double> Trois(const Frontiere_initiale::Couleur& c) { return std::vector<double>(c.begin(), c.end()); }

const char* const kOuverture = "\n (geometry facettes-frontiere-maillage0  {OFF";

TEST_F(FrontiereGeomview, ObjetDesFacesDeBordAvecTousLesSommets)
{
  // 2 x 2 x 2 hexahedra: 27 nodes, the middle one (number 14) inside; 24 boundary
  // quadrangles, two triangles each
  Lit({kvtest::GrilleHexa(2, 2, 2)});
  kvtest::CaptureCout([&] { fri.ChoixOrdre(); });  // at the end of the input: the defaults, activated
  const std::string f = Dessine({1}, 0);
  ASSERT_EQ(Compte(f, kOuverture), 1) << f;
  EXPECT_EQ(f.find("\n # ====================================================\n # |      dessin des frontieres du "
                   "maillage initiale  |\n # ====================================================\n # -----"),
            0u)
      << f;
  EXPECT_NE(f.find("\n    } )\n # fin du dessin des facettes des elements de la frontiere du maillage initial"
                   "\n # --------------------------------------------------------------------------\n\n"),
            std::string::npos);
  const ObjetOFF o = LitOFF(f, f.find(kOuverture) + 1);
  EXPECT_EQ(o.nb_sommets, 27);
  EXPECT_EQ(o.nb_faces, 48);
  EXPECT_EQ(o.nb_aretes, 0);
  ASSERT_EQ(o.sommets.size(), 27u);
  ASSERT_EQ(o.faces.size(), 48u);
  // vertex k is node k+1 at its initial position
  EXPECT_EQ(o.sommets[13], (std::vector<double>{1., 1., 1.}));
  EXPECT_EQ(o.sommets[26], (std::vector<double>{2., 2., 2.}));
  std::set<int> utilises;
  for (const std::vector<double>& t : o.faces)
  {
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[0], 3.);
    EXPECT_EQ(std::vector<double>(t.begin() + 4, t.end()), (std::vector<double>{1., 0., 1.}));  // violet
    // each triangle lies in one face of the cube [0, 2]^3
    int plan = 0;
    for (int d = 0; d < 3; ++d)
    {
      const double x = o.sommets[static_cast<std::size_t>(t[1])][d];
      if ((x == 0. || x == 2.) && o.sommets[static_cast<std::size_t>(t[2])][d] == x &&
          o.sommets[static_cast<std::size_t>(t[3])][d] == x)
        ++plan;
    }
    EXPECT_EQ(plan, 1);
    for (int k = 1; k <= 3; ++k)
      utilises.insert(static_cast<int>(t[k]));
  }
  EXPECT_EQ(utilises.size(), 26u);
  EXPECT_EQ(utilises.count(13), 0u);
  // the boundary elements stay with the meshes
  ASSERT_NE(c.mails->ListFrontiere()(1), nullptr);
  EXPECT_EQ(c.mails->ListFrontiere()(1)->size(), 24u);
}

TEST_F(FrontiereGeomview, RienHorsIncrementZeroNiInactif)
{
  Lit({kvtest::GrilleHexa(1, 1, 1)});
  EXPECT_EQ(Dessine({1}, 0), "");  // inactive
  kvtest::CaptureCout([&] { fri.ChoixOrdre(); });
  EXPECT_EQ(Dessine({1}, 3), "");
  EXPECT_EQ(c.mails->ListFrontiere().Taille() == 0 || c.mails->ListFrontiere()(1) == nullptr, true);
}

TEST_F(FrontiereGeomview, SansFacettesLaBanniereSeuleEtLesFrontieresConstruites)
{
  Lit({kvtest::GrilleHexa(1, 1, 1)});
  // menu: faces off, then leave
  {
    kvtest::CinScript script("n\n2\nn\n0\n");
    kvtest::CaptureCout([&] { fri.ChoixOrdre(); });
  }
  EXPECT_FALSE(fri.Surface());
  EXPECT_TRUE(fri.Filaire());
  EXPECT_TRUE(fri.Actif());
  const std::string f = Dessine({1}, 0);
  EXPECT_EQ(f, "\n # ====================================================\n # |      dessin des frontieres du maillage "
               "initiale  |\n # ====================================================\n");
  ASSERT_NE(c.mails->ListFrontiere()(1), nullptr);
  EXPECT_EQ(c.mails->ListFrontiere()(1)->size(), 6u);
}

TEST_F(FrontiereGeomview, DeuxMaillagesDeuxObjetsDeMemeNomDansLOrdreDuTableau)
{
  Lit({kvtest::GrilleHexa(1, 1, 1), kvtest::GrilleHexa(2, 1, 1, 5.)});
  kvtest::CaptureCout([&] { fri.ChoixOrdre(); });
  const std::string f = Dessine({2, 1}, 0);
  ASSERT_EQ(Compte(f, kOuverture), 2);
  const std::size_t p1 = f.find(kOuverture), p2 = f.find(kOuverture, p1 + 1);
  const ObjetOFF a = LitOFF(f, p1 + 1), b = LitOFF(f, p2 + 1);
  EXPECT_EQ(a.nb_sommets, 12);  // mesh 2 first: 2 x 1 x 1 from x = 5
  EXPECT_EQ(a.nb_faces, 20);
  EXPECT_EQ(a.sommets[0], (std::vector<double>{5., 0., 0.}));
  EXPECT_EQ(b.nb_sommets, 8);
  EXPECT_EQ(b.nb_faces, 12);
}

TEST(FrontiereInitialeDialogue, MenuCouleursEtReponses)
{
  struct Cas
  {
    const char* reponses;
    bool filaire, surface, numero;
    std::vector<double> surfaces, numeros;
    const char* message;  // printed, or empty
  };
  const std::vector<Cas> cas = {
      // "o" keeps everything, "f" opens the menu
      {"o\n", true, true, false, {1., 0., 1.}, {1., 1., 0.}, ""},
      {"f\n0\n", true, true, false, {1., 0., 1.}, {1., 1., 0.}, "(0) fin modif"},
      {"n\n1\nn\n3\nn\n0\n", false, true, true, {1., 0., 1.}, {1., 1., 0.}, ""},
      {"n\n5\nautre\n0.5 0.25 0 reste\n6\nautre\n1 1 1\n0\n", true, true, false, {0.5, 0.25, 0.}, {1., 1., 1.}, ""},
      // a component out of [0, 1]: message, no change
      {"n\n5\nautre\n0.5 2 0\n0\n", true, true, false, {1., 0., 1.}, {1., 1., 0.},
       " \n *****choix non valide de couleur**** "},
      {"n\n7\n0\n", true, true, false, {1., 0., 1.}, {1., 1., 0.}, "\n Erreur on attendait un entier entre 0 et 6 !!, "},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.reponses);
    Frontiere_initiale o;
    std::string sortie;
    {
      kvtest::CinScript script(k.reponses);
      sortie = kvtest::CaptureCout([&] { o.ChoixOrdre(); });
    }
    EXPECT_TRUE(o.Actif());
    EXPECT_EQ(o.Filaire(), k.filaire);
    EXPECT_EQ(o.Surface(), k.surface);
    EXPECT_EQ(o.Numero(), k.numero);
    EXPECT_EQ(Trois(o.Couleurs_surfaces()), k.surfaces);
    EXPECT_EQ(Trois(o.Couleurs_numeros()), k.numeros);
    EXPECT_EQ(Trois(o.Couleurs_filaires()),
              (std::vector<double>{0.425, 0., 0.425}));
    EXPECT_NE(sortie.find(k.message), std::string::npos) << sortie;
  }
  // "fin_prog" in the menu stops the run
  Frontiere_initiale o;
  kvtest::CinScript script("n\nfin_prog\n");
  EXPECT_TRUE(kvtest::ExecuteJusquArret([&] { o.ChoixOrdre(); }).arrete);
}

TEST(FrontiereInitialeDialogue, FormeDeBaseNeDessineRien)
{
  ParaGlob para(3);
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("calc.info", "TYPE_DE_CALCUL\n");
  auto lec = Lecteur("calc");
  Frontiere_initiale o;
  std::map<std::string, const double*> g;
  List_io<TypeQuelconque> v;
  Tableau<int> tab(1);
  tab(1) = 1;
  auto exe = [&](int incre) {
    return kvtest::CaptureCout([&] {
      o.ExeOrdre(&para, tab, nullptr, true, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, *lec,
                 OrdreVisu::PREMIER_INCRE, incre, false, g, v);
    });
  };
  EXPECT_EQ(exe(0), "");
  kvtest::CaptureCout([&] { o.ChoixOrdre(); });
  EXPECT_EQ(exe(0), "\n *** ordre actuellement non defini *** \n Frontiere_initiale::ExeOrdre( .... \n");
  EXPECT_EQ(exe(2), "");
}

TEST(FrontiereInitialeCVisu, AllerRetourDuBloc)
{
  CVisuLu f("rien\n");
  Frontiere_initiale_geomview o;
  {
    kvtest::CinScript script("n\n1\nn\n3\nn\n4\nautre\n0.1 0.2 0.3\n5\nautre\n0 0.5 1\n0\n");
    kvtest::CaptureCout([&] { o.ChoixOrdre(); });
  }
  f.Ecrire();
  o.Ecriture_parametres_OrdreVisu(*f.lec);
  const std::string bloc = f.Relire();
  EXPECT_NE(bloc.find("\n debut_frontiere_initiale  #  un mot cle de debut de liste \n actif 1   #"), std::string::npos)
      << bloc;
  EXPECT_NE(bloc.find("\n en_filaire 0 #"), std::string::npos);
  EXPECT_NE(bloc.find("\n couleurs_filaires_RGB 0.1 0.2 0.3\n"), std::string::npos);
  EXPECT_NE(bloc.find("\n fin_frontiere_initiale  #   le mot cle de fin  \n"), std::string::npos);
  f.Relecture(bloc + "apres\n");
  Frontiere_initiale_geomview lu;
  const std::string sortie = kvtest::CaptureCout([&] { lu.Lecture_parametres_OrdreVisu(*f.lec); });
  EXPECT_EQ(sortie, "");
  EXPECT_TRUE(lu.Actif());
  EXPECT_FALSE(lu.Filaire());
  EXPECT_TRUE(lu.Surface());
  EXPECT_TRUE(lu.Numero());
  EXPECT_EQ(Trois(lu.Couleurs_filaires()), Trois(o.Couleurs_filaires()));
  EXPECT_EQ(Trois(lu.Couleurs_surfaces()), (std::vector<double>{0., 0.5, 1.}));
  EXPECT_EQ(Trois(lu.Couleurs_numeros()), (std::vector<double>{1., 1., 0.}));
  // the reader stands on the record after the block
  EXPECT_EQ(f.lec->ligne_filtree_CVisu.find("apres"), 0u);
}

TEST(FrontiereInitialeCVisu, EnregistrementsFautifsPassesAvecAvertissement)
{
  struct Cas
  {
    const char* texte;
    bool actif, filaire, surface;
    std::vector<double> surfaces;
    std::vector<const char*> messages;
    const char* suivant;  // the record the reader stands on afterwards
  };
  const std::vector<Cas> cas = {
      // unknown word, flag out of range, colour out of range: each skipped, the rest read
      {"debut_frontiere_initiale\n actif 1\n inconnu 3\n surface 2\n couleurs_surfaces_RGB 0.5 1.5 0\n"
       " en_filaire 0\n fin_frontiere_initiale\napres\n",
       true, false, true, {1., 0., 1.},
       {"enregistrement non reconnu dans le bloc debut_frontiere_initiale : inconnu 3",
        "valeur de surface non valide", "couleur couleurs_surfaces_RGB non valide"},
       "apres"},
      // a colour with too few values
      {"debut_frontiere_initiale\n actif 1\n couleurs_surfaces_RGB 0.5\n fin_frontiere_initiale\napres\n", true,
       true, true, {1., 0., 1.}, {"couleur couleurs_surfaces_RGB non valide"}, "apres"},
      // no end keyword: the block ends with its manager's, whose record stays
      {"debut_frontiere_initiale\n actif 1\n surface 0\nfin_visualisation_geomview\n", true, true, false,
       {1., 0., 1.}, {"bloc debut_frontiere_initiale sans le mot cle fin_frontiere_initiale"},
       "fin_visualisation_geomview"},
      // the end of the file inside the block: the options come back, the activity read stays
      {"debut_frontiere_initiale\n actif 1\n surface 0\n", true, true, true, {1., 0., 1.},
       {"Erreur en lecture des parametres des frontieres initiales a partir d'un fichier .CVisu,"}, nullptr},
      // a wrong first word: nothing read, the reader moves on
      {"xdebut_frontiere_initiale\n actif 1\n", false, true, true, {1., 0., 1.},
       {"le premier enregistrement doit etre le mot clef: debut_frontiere_initiale"}, "actif 1"},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.texte);
    CVisuLu f(k.texte);
    Frontiere_initiale_geomview o;
    const std::string sortie = kvtest::CaptureCout([&] { o.Lecture_parametres_OrdreVisu(*f.lec); });
    EXPECT_EQ(o.Actif(), k.actif);
    EXPECT_EQ(o.Filaire(), k.filaire);
    EXPECT_EQ(o.Surface(), k.surface);
    EXPECT_EQ(Trois(o.Couleurs_surfaces()), k.surfaces);
    for (const char* m : k.messages)
      EXPECT_NE(sortie.find(m), std::string::npos) << sortie;
    if (k.suivant != nullptr)
    {
      EXPECT_EQ(f.lec->ligne_filtree_CVisu.find(k.suivant), 0u) << f.lec->ligne_filtree_CVisu;
    }
  }
  // a record without the start keyword is not this order's
  CVisuLu f("debut_maillage_initial\n");
  Frontiere_initiale_geomview o;
  EXPECT_EQ(kvtest::CaptureCout([&] { o.Lecture_parametres_OrdreVisu(*f.lec); }), "");
  EXPECT_EQ(f.lec->ligne_filtree_CVisu.find("debut_maillage_initial"), 0u);
}

TEST(ObjetsGeomview, PointsCompletesATroisComposantesEtTextesSurs)
{
  struct Cas
  {
    int dim;
    std::vector<double> x;
    const char* attendu;
  };
  const std::vector<Cas> cas = {
      {3, {1., -2.5, 0.1}, "               1 -2.5 0.1 "},
      {2, {0.5, 3.}, "             0.5 3                0 "},
      {1, {7.}, "               7                0                0 "},
  };
  for (const Cas& k : cas)
  {
    ParaGlob para(k.dim);
    Coordonnee M(k.dim);
    for (int i = 1; i <= k.dim; ++i)
      M(i) = k.x[static_cast<std::size_t>(i) - 1];
    std::ostringstream s;
    Objets_geomview::Point(s, M);
    EXPECT_EQ(s.str(), k.attendu);
    // the precision of 16 digits stays for what follows
    EXPECT_EQ(s.precision(), 16);
  }
  EXPECT_EQ(Objets_geomview::Texte_sur("V1 \"x\" \\n\n\t\x7f fin"), "V1 _x_ _n___ fin");
}

}  // namespace
