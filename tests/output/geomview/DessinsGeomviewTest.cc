// The geomview forms of the initial-mesh and deformed-mesh orders: the OFF and SKEL
// objects of each mesh, when they are drawn and when not.

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SortiesEssai.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "containers/Tableau.h"
#include "frame/UtilLecture.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "output/geomview/Deformees_geomview.h"
#include "output/geomview/Mail_initiale_geomview.h"
#include "quantities/TypeQuelconque.h"

namespace {

// Two unit hexahedra along x (12 nodes); at t every node is at 1.5 times its x.
class DessinGeomview : public ::testing::Test
{
 protected:
  // Holds the parameters, meshes, references and reader that each order gets; SetUp must fill it
  // before any drawing.
  Calcul c;
  // Nothing fills this map or the list below in these tests, so the drawings rest on the meshes
  // alone.
  std::map<std::string, const double*> grandeurs;
  List_io<TypeQuelconque> vecteurs;

  void SetUp() override
  {
    // Both files must exist before Lit runs, since the text passed to it names them; the .lis one
    // holds just an empty line.
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 2, 0.));
    RepertoireTemporaire::Ecrire("cube.lis", "\n");
    kvtest::CaptureCout([&] { c.Lit("< cube.kor\n< cube.lis\nTYPE_DE_CALCUL\n"); });
    for (int j = 1; j <= c.mails->Nombre_noeud(1); ++j)
    {
      // Only the position at t moves, and Coord0 keeps the initial one. The two orders therefore
      // give different points for the same node, which shows which position each of them drew.
      Noeud& no = c.mails->Noeud_LesMaille(1, j);
      const Coordonnee& x = no.Coord0();
      no.Change_coord1(Coordonnee(1.5 * x(1), x(2), x(3)));
    }
  }
  // Runs the order at increment incre; returns the main file, the console in *console.
  std::string Dessine(OrdreVisu& o, int incre, bool animation = false, std::string* console = nullptr)
  {
    // Tableau counts from 1: one entry, holding mesh number 1.
    Tableau<int> tab(1);
    tab(1) = 1;
    c.lec->Ouverture_fichier_principal_geomview();
    const std::string s = kvtest::CaptureCout([&] {
      // The increment type stays DERNIER_INCRE whatever incre is, so tests that vary incre check
      // that the order decides by the number.
      o.ExeOrdre(&c.para, tab, c.mails.get(), false, &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                 *c.lec, OrdreVisu::DERNIER_INCRE, incre, animation, grandeurs, vecteurs);
    });
    if (console)
      *console = s;
    // Closing comes before reading back, so that buffered output is in the file when Contenu opens
    // it.
    c.lec->Fermeture_fichier_principal_geomview();
    return Contenu("calc_princ.oogl");
  }
};

// The numbers of the object that opens at position debut, comments dropped.
std::vector<std::vector<double> > Lignes(const std::string& texte, std::size_t debut)
{
  // Stops at the object's closing mark, or at the end of the text if there is none. If debut is
  // npos because the object was not found, substr throws and the test fails there.
  std::istringstream lignes(texte.substr(debut, texte.find("} )", debut) - debut));
  std::string ligne;
  // Drops the rest of the opening line, which holds the keyword and no data.
  std::getline(lignes, ligne);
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
    // Lines left blank or holding only a comment give no row. Row 0 is thus the counts, row k is
    // node k, and the faces or edges follow the last node.
    if (!v.empty())
      rangs.push_back(v);
  }
  return rangs;
}

const std::string kBanniereInitiale = "\n # =====================================\n # |      dessin du maillage initiale  |"
                                      "\n # =====================================";

TEST_F(DessinGeomview, MaillageInitialFacettesEtArretes)
{
  Mail_initiale_geomview mi;
  EXPECT_EQ(Dessine(mi, 0), "");  // inactive
  kvtest::CaptureCout([&] { mi.ChoixOrdre(); });
  EXPECT_EQ(Dessine(mi, 1), "");  // not the initial increment
  const std::string f = Dessine(mi, 0);
  // rfind with position 0 can match only at the start, so a result of 0 means the file begins with
  // this text.
  EXPECT_EQ(f.rfind(kBanniereInitiale + "\n # ------------------------------------------------------"
                                        "\n # dessin des facettes des elements du maillage initiale"
                                        "\n  (geometry facettes_in0-maillage1  {OFF"
                                        "\n     # ecriture de l'entete \n     # nombre de sommet, de faces, d'arrete = 0"
                                        "\n        12 24 0 \n     # ecriture des coordonnees des sommets  "
                                        "\n" + std::string(24 + 15, ' ') + "0 0 0   \n",
                    0),
            0u)
      << f;
  EXPECT_NE(f.find("\n    } )\n # fin du dessin des facettes des elements du maillage initial"
                   "\n # -----------------------------------------------------------\n"
                   "\n # ------------------------------------------------------"
                   "\n # dessin des arretes des elements du maillage initiale"
                   "\n  (geometry arretes_in0-maillage1 {SKEL\n     # ecriture de l'entete "
                   "\n     # nombre de sommet,  d'arrete \n        12 24  "),
            std::string::npos)
      << f;
  // faces: 3 i j k and green; edges: 2 i j and blue; the file ends with the end of line
  const std::vector<std::vector<double> > off = Lignes(f, f.find("{OFF"));
  // One row of counts, 12 nodes, then 24 triangles: 2 hexahedra x 6 faces x 2 triangles. The face
  // between the two elements is drawn once for each of them; the outer faces alone would give 20.
  ASSERT_EQ(off.size(), 1u + 12u + 24u);
  for (std::size_t i = 13; i < off.size(); ++i)
  {
    // A face row is 3, i, j, k, r, g, b, so its colour starts at index 4.
    ASSERT_EQ(off[i].size(), 7u);
    EXPECT_EQ(off[i][0], 3.);
    EXPECT_EQ(std::vector<double>(off[i].begin() + 4, off[i].end()), (std::vector<double>{0., 1., 0.}));
  }
  // 12 edges per hexahedron, the shared ones written twice.
  EXPECT_EQ(Compte(f, "\n                   2 "), 24);
  EXPECT_NE(f.find("  0 0 1 \n    } )\n # fin du dessin des arretes des elements du maillage initial"
                   "\n # -----------------------------------------------------------\n\n"),
            std::string::npos);
  EXPECT_EQ(f.substr(f.size() - 2), "\n\n");
}

TEST_F(DessinGeomview, MaillageInitialOptions)
{
  Mail_initiale_geomview mi;
  // edges off, numbers on: the faces only, and a notice for the numbers
  {
    // After the first n, which declines the defaults, the answers go to edges, faces and numbers
    // in turn. Here n, o, n turns edges off, keeps faces and turns numbers on, as numbers are off
    // by default.
    kvtest::CinScript script("n\nn\no\nn\no\no\no\no\n");
    kvtest::CaptureCout([&] { mi.ChoixOrdre(); });
  }
  ASSERT_FALSE(mi.Filaire());
  ASSERT_TRUE(mi.Numero());
  std::string console;
  const std::string f = Dessine(mi, 0, false, &console);
  EXPECT_EQ(Compte(f, "{OFF"), 1);
  EXPECT_EQ(Compte(f, "SKEL"), 0);
  EXPECT_NE(console.find("\n **** erreur sortie des numeros de la frontiere du maillage iniaitle pas encore implante ****"
                         "\n Mail_initiale_geomview::ExeOrdre(..."),
            std::string::npos);
  // every option off: only the final end of line
  {
    // The same object is asked again, so these answers must replace the options left by the first
    // dialogue.
    kvtest::CinScript script("n\nn\nn\no\no\no\no\no\n");
    kvtest::CaptureCout([&] { mi.ChoixOrdre(); });
  }
  // With nothing to draw even the banner is left out.
  EXPECT_EQ(Dessine(mi, 0), "\n");
}

TEST_F(DessinGeomview, DeformeeAmplifieeEtCasSansDessin)
{
  Deformees_geomview de;
  EXPECT_EQ(Dessine(de, 3), "");  // inactive
  kvtest::CaptureCout([&] { de.ChoixOrdre(); });
  // increment 0 and animation: a notice, nothing written
  for (const auto& cas : std::vector<std::pair<int, bool> >{{0, false}, {3, true}})
  {
    std::string console;
    EXPECT_EQ(Dessine(de, cas.first, cas.second, &console), "");
    EXPECT_EQ(console, "\n cas de l'animation avec geomview, actuellement non implante !!}");
  }
  const std::string f = Dessine(de, 3);
  // The object's name carries the increment and the mesh number: in3 and maillage1 here, in0 for
  // the initial mesh.
  EXPECT_EQ(f.rfind("\n # =====================================\n # |      dessin du maillage deforme  |"
                    "\n # =====================================\n # ------------------------------------------------------"
                    "\n # dessin des facettes des elements du maillage deforme"
                    "\n  (geometry facettes_in3-maillage1  {OFF",
                    0),
            0u)
      << f;
  EXPECT_NE(f.find("\n # dessin des arretes des elements du maillage deforme\n  (geometry arretes_in3-maillage1  {SKEL"),
            std::string::npos);
  EXPECT_NE(f.find("\n # fin du dessin des arretes des elements du maillage deforme"
                   "\n # -----------------------------------------------------------\n\n\n"),
            std::string::npos);
  EXPECT_EQ(f.substr(f.size() - 6), "---\n\n\n");
  // node 2 at (1, 0, 0) is drawn at (1.5, 0, 0), node 12 at (2, 1, 1) at (3, 1, 1); colours yellow and cyan
  const std::vector<std::vector<double> > off = Lignes(f, f.find("{OFF"));
  // Guards the indexing below, which goes up to row 12, the last node.
  ASSERT_GE(off.size(), 13u);
  EXPECT_EQ(off[0], (std::vector<double>{12., 24., 0.}));
  EXPECT_EQ(off[2], (std::vector<double>{1.5, 0., 0.}));
  EXPECT_EQ(off[12], (std::vector<double>{3., 1., 1.}));
  EXPECT_EQ(std::vector<double>(off.back().begin() + 4, off.back().end()), (std::vector<double>{1., 1., 0.}));
  const std::vector<std::vector<double> > skel = Lignes(f, f.find("{SKEL"));
  ASSERT_EQ(skel.size(), 1u + 12u + 24u);
  EXPECT_EQ(skel[2], (std::vector<double>{1.5, 0., 0.}));
  // An edge row is 2, i, j, r, g, b; the colour is taken from the end.
  EXPECT_EQ(std::vector<double>(skel.back().end() - 3, skel.back().end()), (std::vector<double>{0., 1., 1.}));
  // amplification 0 draws the initial shape
  {
    // The answers decline the defaults, pick entry 6 (the amplification), ask for another value,
    // give 0, and leave the menu with the last 0.
    kvtest::CinScript script("n\n6\nautre\n0\n0\n");
    kvtest::CaptureCout([&] { de.ChoixOrdre(); });
  }
  ASSERT_EQ(de.Amplification(), 0.);
  const std::string g = Dessine(de, 3);
  // Node 2 moves by 0.5 in x. The default drawing put it at 1.5; with factor 0 the displacement no
  // longer counts and it is back at 1.
  EXPECT_EQ(Lignes(g, g.find("{OFF"))[2], (std::vector<double>{1., 0., 0.}));
}

}  // namespace
