// The legend of the isovalues: the written VRML text parsed back (points, faces, colours
// of the strip and the values of the scale), its edge cases, the same text on the
// geomview legend stream, and the reading of the file by a VRML reader when one is
// installed.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CVisuLu.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "SortiesEssai.h"
#include "frame/ParaGlob.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "output/geomview/Isovaleurs_geomview.h"
#include "output/vrml/Isovaleurs_vrml.h"

namespace {

// The legend read back: what a viewer would take from it.
struct LegendeLue
{
  std::vector<std::vector<double> > points;  // x y z
  std::vector<std::vector<int> > faces;      // three indices each
  std::vector<Rgb> couleurs;                 // one per point
  std::vector<std::string> textes;           // the strings, in order
  std::vector<std::vector<double> > positions;  // the translation of each string
};

// The text between the first occurrence of debut after `depuis` and the next fin.
std::string Entre(const std::string& t, const std::string& debut, const std::string& fin, std::size_t& depuis)
{
  const std::size_t a = t.find(debut, depuis);
  if (a == std::string::npos) return "";
  const std::size_t b = t.find(fin, a + debut.size());
  depuis = b;
  return t.substr(a + debut.size(), b - a - debut.size());
}

LegendeLue Analyse(const std::string& doc)
{
  LegendeLue l;
  std::size_t p = 0;
  {
    std::istringstream s(Entre(doc, "point [", "]", p));
    double x, y, z;
    while (s >> x >> y >> z) l.points.push_back({x, y, z});
  }
  {
    std::string indices = Entre(doc, "coordIndex [", "]", p);
    for (char& c : indices)
      if (c == ',') c = ' ';
    std::istringstream s(indices);
    int a, b, c, fin;
    while (s >> a >> b >> c >> fin)
    {
      EXPECT_EQ(fin, -1);
      l.faces.push_back({a, b, c});
    }
  }
  {
    std::string couleurs = Entre(doc, "color [", "]", p);
    for (char& c : couleurs)
      if (c == ',') c = ' ';
    std::istringstream s(couleurs);
    Rgb c;
    while (s >> c) l.couleurs.push_back(c);
  }
  while (true)
  {
    const std::string tr = Entre(doc, "translation", "\n", p);
    if (tr.empty()) break;
    std::istringstream s(tr);
    double x, y, z;
    s >> x >> y >> z;
    l.positions.push_back({x, y, z});
    l.textes.push_back(Entre(doc, "string \"", "\"", p));
  }
  return l;
}

class Legende : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    c.Lit("< cube.kor\nTYPE_DE_CALCUL\n");
    for (int j = 1; j <= 8; ++j)
    {
      Noeud& n = c.mails->Noeud_LesMaille(1, j);
      n.Travail_tdt();
      n.Change_val_tdt(X1, j <= 4 ? 0. : 1.);
    }
  }
  // An order on the mesh with the given records, drawn once: one legend.
  void Dessine(Isovaleurs_vrml& o, const std::string& autres, const std::string& dialogue = "")
  {
    o.Initialisation(nullptr, c.mails.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     OrdreVisu::PREMIER_INCRE, 0, vg, va, false);
    CVisuLu cv("debut_isovaleur_vrml\n actif 1\n" + autres +
                   "\n debut_tableau_ddl X1 1 fin_tableau_ddl\n fin_isovaleur_vrml\nfin_visualisation_vrml\n",
               false);
    kvtest::CaptureCout([&] { o.Lecture_parametres_OrdreVisu(*cv.lec); });
    if (!dialogue.empty())
    {
      kvtest::CinScript entree(dialogue);
      kvtest::CaptureCout([&] { o.ChoixOrdre(); });
    }
    Tableau<int> t(1, 1);
    kvtest::CaptureCout([&] {
      o.ExeOrdre(nullptr, t, c.mails.get(), false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                 *c.lec, OrdreVisu::PREMIER_INCRE, 0, false, vg, va);
    });
    c.lec->Fermeture_fichier_legende_vrml();
    c.lec->Fermeture_fichier_legende_geomview();
  }

  Calcul c;
  std::map<std::string, const double*> vg;
  List_io<TypeQuelconque> va;
};

// Five values over the standard scale on [0, 1].
TEST_F(Legende, CinqValeursDuSpectreStandard)
{
  Isovaleurs_vrml o;
  Dessine(o, "");
  const std::string doc = Contenu("calc_legende.wrl");
  ASSERT_EQ(doc.rfind("#VRML V2.0 utf8\n", 0), 0u);
  EXPECT_NE(doc.find("title \" Légende pour isovaleurs du calcul éléments finis : Korvel++ V" + ParaGlob::NbVersion() +
                     " \" \n"),
            std::string::npos);
  EXPECT_NE(doc.find("\n fieldOfView 0.25\n description \"suivant Z \"\n }"), std::string::npos);
  const LegendeLue l = Analyse(doc);
  ASSERT_EQ(l.points.size(), 10u);
  for (int i = 0; i < 5; ++i)
  {
    EXPECT_EQ(l.points[i], (std::vector<double>{0., 50. * i, 0.})) << i;
    EXPECT_EQ(l.points[5 + i], (std::vector<double>{10., 50. * i, 0.})) << i;
  }
  const std::vector<std::vector<int> > faces = {{0, 5, 1}, {5, 6, 1}, {1, 6, 2}, {6, 7, 2},
                                                {2, 7, 3}, {7, 8, 3}, {3, 8, 4}, {8, 9, 4}};
  EXPECT_EQ(l.faces, faces);
  ASSERT_EQ(l.couleurs.size(), 10u);
  const Rgb base[5] = {Bleu, Cyan, Vert, Jaune, Rouge};
  for (int i = 0; i < 5; ++i)
  {
    ExpectCouleur(l.couleurs[i], base[i], "gauche " + std::to_string(i));
    ExpectCouleur(l.couleurs[5 + i], base[i], "droite " + std::to_string(i));
  }
  const std::vector<std::string> textes = {"0.000000e+00", "2.500000e-01", "5.000000e-01", "7.500000e-01",
                                           "1.000000e+00", "Korvel++  V" + ParaGlob::NbVersion() + " ",
                                           "isovaleur de  X1 "};
  EXPECT_EQ(l.textes, textes);
  ASSERT_EQ(l.positions.size(), 7u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(l.positions[i], (std::vector<double>{12., 50. * i, 0.})) << i;
  EXPECT_EQ(l.positions[5], (std::vector<double>{-10., -10., 0.}));
  EXPECT_EQ(l.positions[6], (std::vector<double>{-28., -18., 0.}));
  // the scale's range is given back after the strip was coloured
  EXPECT_EQ(o.Spectre_courant().Valeur_maxi(), 1.);
}

TEST_F(Legende, DeuxValeurs)
{
  Isovaleurs_vrml o;
  Dessine(o, " nb_iso_val 2");
  const LegendeLue l = Analyse(Contenu("calc_legende.wrl"));
  EXPECT_EQ(l.points.size(), 4u);
  EXPECT_EQ(l.faces, (std::vector<std::vector<int> >{{0, 2, 1}, {2, 3, 1}}));
  ASSERT_EQ(l.couleurs.size(), 4u);
  ExpectCouleur(l.couleurs[1], Rouge, "haut");
  ASSERT_EQ(l.textes.size(), 4u);
  EXPECT_EQ(l.textes[0], "0.000000e+00");
  EXPECT_EQ(l.textes[1], "1.000000e+00");
  EXPECT_EQ(l.positions[1][1], 200.);
}

// Seven values over the eight-colour scale: every inner colour is interpolated.
TEST_F(Legende, SeptValeursSurHuitCouleurs)
{
  Isovaleurs_vrml o;
  Dessine(o, " nb_iso_val 7", "1\nn\n5\n4\n0\n0\nf\n");
  ASSERT_EQ(o.Spectre_courant().NbCouleurBaseSpectre(), 8);
  const LegendeLue l = Analyse(Contenu("calc_legende.wrl"));
  ASSERT_EQ(l.couleurs.size(), 14u);
  ExpectCouleur(l.couleurs[0], Noir, "premiere");
  ExpectCouleur(l.couleurs[6], Blanc, "derniere");
  const Rgb base[8] = {Noir, Mag, Bleu2, Cyan2, Vert2, Jaune, Rouge, Blanc};
  const Spectre s(Spectre::SPECTRE_MAXIMUM, 0., 200.);
  for (int i = 1; i < 6; ++i)
  {
    for (const Rgb& b : base) EXPECT_TRUE(l.couleurs[i] != b) << i;
    ExpectCouleur(l.couleurs[i], s.CouleurVal(i * 200. / 6), "interpolee " + std::to_string(i));
  }
}

TEST_F(Legende, SansDdlEtDeuxDocumentsDeSuite)
{
  Isovaleurs_vrml o;
  kvtest::CaptureCout([&] {
    o.Sortie_dessin_legende(*c.lec);
    o.Sortie_dessin_legende(*c.lec);
  });
  c.lec->Fermeture_fichier_legende_vrml();
  const std::string doc = Contenu("calc_legende.wrl");
  EXPECT_NE(doc.find("string \"isovaleur de  \""), std::string::npos);
  const std::size_t second = doc.find("#VRML V2.0 utf8\n", 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(doc.substr(second), doc.substr(0, second));  // the same document twice
}

// The geomview order writes the same VRML text on the geomview legend stream.
TEST_F(Legende, MemeTexteSurLeFluxGeomview)
{
  Isovaleurs_vrml v;
  Dessine(v, "");
  const std::string doc_vrml = Contenu("calc_legende.wrl");
  Isovaleurs_geomview g;
  Dessine(g, "");
  EXPECT_EQ(Contenu("calc_legende.oogl"), doc_vrml);
}

// A VRML reader takes the legend without a complaint.
TEST_F(Legende, LuParUnLecteurVrml)
{
  if (std::system("command -v tovrmlx3d > /dev/null 2>&1") != 0) GTEST_SKIP() << "tovrmlx3d is not installed";
  for (const char* nb : {" nb_iso_val 5", " nb_iso_val 2", " nb_iso_val 100"})
  {
    Isovaleurs_vrml o;
    Dessine(o, nb);
    ASSERT_EQ(std::system("tovrmlx3d calc_legende.wrl > lu.x3dv 2> avis.txt"), 0);
    const std::string avis = Contenu("avis.txt");
    EXPECT_EQ(avis, "") << nb;
    EXPECT_NE(Contenu("lu.x3dv").find("IndexedFaceSet"), std::string::npos);
    std::remove("calc_legende.wrl");
  }
}

}  // namespace
