// Conversion of triangle meshes into SFE shells, mesh side: the extended node tables (the
// outer node across each edge, the own vertex on the border), the marks of the elements
// folded beyond about 30 degrees, the refusal of a mesh that is not all triangles and the
// end of the console input.

#include <array>
#include <cmath>
#include <list>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "blocks/Bloc.h"
#include "elements/membrane/TrianglesMemb.h"
#include "elements/sfe/TriaSfe.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "nodes/Ddl.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A mesh of 3D triangles (or of other geometries) from node positions and connectivities,
// the elements being test kinds that compute nothing.
struct MaillageTriangles
{
  ParaGlob para{3};
  std::map<std::string, int> noms;
  std::unique_ptr<Maillage> m;

  MaillageTriangles(const std::vector<Coordonnee>& x, const std::vector<std::vector<int> >& connect,
                    Enum_geom geom = TRIANGLE)
  {
    std::list<Noeud*> noeuds;
    std::vector<Noeud*> tab;
    for (std::size_t i = 0; i < x.size(); ++i)
    {
      tab.push_back(new Noeud(static_cast<int>(i) + 1, x[i], 1));
      noeuds.push_back(tab.back());
    }
    std::list<Element*> elements;
    int num = 0;
    for (const std::vector<int>& c : connect)
    {
      auto* el = new ElementFactice(1, ++num, LINEAIRE, geom, MECA_SOLIDE_DEFORMABLE, "");
      el->Tab_noeud().Change_taille(static_cast<int>(c.size()));
      for (std::size_t j = 0; j < c.size(); ++j)
        el->Change_noeud(static_cast<int>(j) + 1, tab[c[j] - 1]);
      elements.push_back(el);
    }
    m.reset(new Maillage(noms, 3, noeuds, elements, 1, "plaque"));
  }

  // Extended tables as node numbers, and the marks.
  std::vector<std::vector<int> > Tables(int p, std::vector<int>& marques) const
  {
    Tableau<Tableau<Noeud*> > tab;
    Tableau<int> marque;
    m->Tables_noeuds_sfe(p, tab, marque);
    std::vector<std::vector<int> > res;
    marques.clear();
    for (int i = 1; i <= tab.Taille(); ++i)
    {
      std::vector<int> t;
      for (int j = 1; j <= tab(i).Taille(); ++j)
        t.push_back(tab(i)(j)->Num_noeud());
      res.push_back(t);
      marques.push_back(marque(i));
    }
    return res;
  }
};

// 2 x 2 unit squares, each cut along its diagonal from its lower left corner; nodes
// numbered row by row from the origin. The column x = 2 is folded up by the angle about
// the line x = 1.
//   7 8 9
//   4 5 6
//   1 2 3
std::vector<Coordonnee> Grille(double angle_degres)
{
  const double a = angle_degres * kPi / 180.;
  std::vector<Coordonnee> x;
  for (int j = 0; j <= 2; ++j)
    for (int i = 0; i <= 2; ++i)
      x.push_back(i < 2 ? Coordonnee(i, j, 0.) : Coordonnee(1. + std::cos(a), j, std::sin(a)));
  return x;
}

const std::vector<std::vector<int> > kGrille = {{1, 2, 5}, {1, 5, 4}, {2, 3, 6}, {2, 6, 5},
                                                {4, 5, 8}, {4, 8, 7}, {5, 6, 9}, {5, 9, 8}};
// Own vertices, then the outer node facing vertex 1, 2, 3 (the own vertex on the border).
const std::vector<std::vector<int> > kTablesGrille = {{1, 2, 5, 6, 4, 5}, {1, 5, 4, 8, 5, 2}, {2, 3, 6, 2, 5, 6},
                                                      {2, 6, 5, 9, 1, 3}, {4, 5, 8, 9, 7, 1}, {4, 8, 7, 4, 8, 5},
                                                      {5, 6, 9, 5, 8, 2}, {5, 9, 8, 5, 4, 6}};

TEST(MaillageSfeTables, GrillePlaneEtPliee)
{
  struct Cas
  {
    double angle;
    std::vector<int> marques;
  };
  // Folded beyond 30 degrees, the elements on both sides of the fold line x = 1 are marked
  // (elements 1 and 4 across edge 2-5, 5 and 8 across edge 5-8); 30 degrees exactly gives
  // a cosine just below the threshold.
  const std::vector<Cas> cas = {{0., {0, 0, 0, 0, 0, 0, 0, 0}},
                                {20., {0, 0, 0, 0, 0, 0, 0, 0}},
                                {30., {1, 0, 0, 1, 1, 0, 0, 1}},
                                {45., {1, 0, 0, 1, 1, 0, 0, 1}},
                                {150., {1, 0, 0, 1, 1, 0, 0, 1}}};
  for (const Cas& c : cas)
  {
    MaillageTriangles mt(Grille(c.angle), kGrille);
    std::vector<int> marques;
    EXPECT_EQ(mt.Tables(3, marques), kTablesGrille) << "pli de " << c.angle;
    EXPECT_EQ(marques, c.marques) << "pli de " << c.angle;
  }
}

TEST(MaillageSfeTables, TriangleIsoleGardeSesSommets)
{
  MaillageTriangles mt({Coordonnee(0, 0, 0), Coordonnee(1, 0, 0), Coordonnee(0, 1, 0)}, {{1, 2, 3}});
  std::vector<int> marques;
  EXPECT_EQ(mt.Tables(3, marques), (std::vector<std::vector<int> >{{1, 2, 3, 1, 2, 3}}));
  EXPECT_EQ(marques, std::vector<int>{0});
}

// Edge 1-2 of element 1 (in the plane z = 0) shared by several triangles.
TEST(MaillageSfeTables, AreteDeTroisTriangles)
{
  const std::vector<Coordonnee> x = {Coordonnee(0, 0, 0),   Coordonnee(1, 0, 0),    Coordonnee(0.5, 1, 0),
                                     Coordonnee(0.5, -1, 1), Coordonnee(0.5, -1, 0), Coordonnee(0.3, -1, 0)};
  std::vector<int> marques;
  // the most nearly coplanar neighbour (element 3, node 5) wins over the earlier one
  {
    MaillageTriangles mt(x, {{1, 2, 3}, {2, 1, 4}, {2, 1, 5}});
    const auto t = mt.Tables(3, marques);
    EXPECT_EQ(t[0], (std::vector<int>{1, 2, 3, 1, 2, 5}));
    EXPECT_EQ(marques[0], 0);
    EXPECT_EQ(marques[1], 1) << "element 2 makes 45 degrees with its neighbours";
  }
  // two coplanar neighbours: the lower number wins
  {
    MaillageTriangles mt(x, {{1, 2, 3}, {2, 1, 6}, {2, 1, 5}});
    EXPECT_EQ(mt.Tables(3, marques)[0], (std::vector<int>{1, 2, 3, 1, 2, 6}));
  }
  // a neighbour numbered in the opposite sense has the opposite normal: marked
  {
    MaillageTriangles mt(x, {{1, 2, 3}, {1, 2, 5}});
    const auto t = mt.Tables(3, marques);
    EXPECT_EQ(t[0], (std::vector<int>{1, 2, 3, 1, 2, 5}));
    EXPECT_EQ(marques, (std::vector<int>{1, 1}));
  }
}

// Quadratic triangles: the outer nodes come after the six own nodes and are vertices.
TEST(MaillageSfeTables, TrianglesQuadratiques)
{
  const std::vector<Coordonnee> x = {Coordonnee(0, 0, 0),    Coordonnee(1, 0, 0),   Coordonnee(0, 1, 0),
                                     Coordonnee(1, 1, 0),    Coordonnee(0.5, 0, 0), Coordonnee(0.5, 0.5, 0),
                                     Coordonnee(0, 0.5, 0),  Coordonnee(1, 0.5, 0), Coordonnee(0.5, 1, 0)};
  MaillageTriangles mt(x, {{1, 2, 3, 5, 6, 7}, {2, 4, 3, 8, 9, 6}});
  std::vector<int> marques;
  const auto t = mt.Tables(6, marques);
  EXPECT_EQ(t[0], (std::vector<int>{1, 2, 3, 5, 6, 7, 4, 2, 3}));
  EXPECT_EQ(t[1], (std::vector<int>{2, 4, 3, 8, 9, 6, 2, 1, 3}));
}

TEST(MaillageSfeConsole, MaillageQuiNEstPasFaitDeTrianglesRefuse)
{
  MaillageTriangles mt({Coordonnee(0, 0, 0), Coordonnee(1, 0, 0), Coordonnee(1, 1, 0), Coordonnee(0, 1, 0),
                        Coordonnee(2, 0, 0)},
                       {{1, 2, 3, 4}}, QUADRANGLE);
  Element* avant = &mt.m->Element_mail(1);
  kvtest::CinScript reponses("3\n2\n");
  bool fait = true;
  const std::string sortie = kvtest::CaptureCout([&] { fait = mt.m->CreationMaillageSFE(); });
  EXPECT_FALSE(fait);
  EXPECT_NE(sortie.find("\n Warning *** the mesh 1 ( plaque )  does not contain only linear triangular element"),
            std::string::npos)
      << sortie;
  EXPECT_NE(sortie.find("\n error*** the mesh 1 ( plaque )  does not contain only triangular elements"),
            std::string::npos)
      << sortie;
  EXPECT_EQ(sortie.find("give the type of SFE element"), std::string::npos) << "no question for such a mesh";
  EXPECT_EQ(&mt.m->Element_mail(1), avant);
}

TEST(MaillageSfeConsole, MaillageVideAccepte)
{
  MaillageTriangles mt({Coordonnee(0, 0, 0)}, {});
  EXPECT_TRUE(mt.m->OKPourTransSfe());
}

// The end of input, at the kind question or after a bad answer, or at the integration
// question, gives the conversion up and leaves the mesh as it was.
TEST(MaillageSfeConsole, FinDEntreeAbandonne)
{
  const std::vector<std::string> scripts = {"", "7\n", "0\nSFE3\n", "3\n", "1\n9\n", "11\n"};
  for (const std::string& s : scripts)
  {
    MaillageTriangles mt(Grille(0.), kGrille);
    std::vector<Element*> avant;
    for (int i = 1; i <= mt.m->Nombre_element(); ++i)
      avant.push_back(&mt.m->Element_mail(i));
    kvtest::CinScript reponses(s);
    bool fait = true;
    const std::string sortie = kvtest::CaptureCout([&] { fait = mt.m->CreationMaillageSFE(); });
    EXPECT_FALSE(fait) << s;
    EXPECT_NE(sortie.find("la creation du maillage SFE est abandonnee"), std::string::npos) << s << sortie;
    for (int i = 1; i <= mt.m->Nombre_element(); ++i)
      EXPECT_EQ(&mt.m->Element_mail(i), avant[i - 1]) << s;
    if (s == "7\n" || s == "1\n9\n")
    {
      EXPECT_NE(sortie.find("\n bad answer, we have read : " + s.substr(s.size() - 2, 1) + "! try again "),
                std::string::npos)
          << sortie;
    }
    if (s == "11\n")
    {
      EXPECT_NE(sortie.find("*** pb, le cas SFE1_3D n'est pas possible pour l'instant"), std::string::npos)
          << sortie;
    }
  }
}

}  // namespace

// ---------------------------------------------------------------- whole conversion

namespace {

// A mesh of membrane triangles of thickness h on the positions x.
struct MaillageMembranes
{
  ParaGlob para{3};
  std::map<std::string, int> noms;
  std::unique_ptr<Maillage> m;

  MaillageMembranes(const std::vector<Coordonnee>& x, const std::vector<std::vector<int> >& connect, double h)
  {
    std::list<Noeud*> noeuds;
    std::vector<Noeud*> tab;
    for (std::size_t i = 0; i < x.size(); ++i)
    {
      Tableau<Ddl> ddl(3);
      for (int k = 1; k <= 3; ++k)
        ddl(k) = Ddl(Enum_ddl(X1 + k - 1), x[i](k), LIBRE);
      tab.push_back(new Noeud(static_cast<int>(i) + 1, x[i], x[i], x[i], ddl, 1));
      noeuds.push_back(tab.back());
    }
    std::list<Element*> elements;
    int num = 0;
    for (const std::vector<int>& c : connect)
    {
      ++num;
      // the first object of a kind is only its prototype, kept for the test program
      static TriaMembL1 prototype;
      static TriaMembQ3 prototype_q;
      const int nb = static_cast<int>(c.size());
      Tableau<Noeud*> t(nb);
      for (int j = 1; j <= nb; ++j)
        t(j) = tab[c[j - 1] - 1];
      Element* el = nb == 3 ? static_cast<Element*>(new TriaMembL1(h, 1, num, t))
                            : static_cast<Element*>(new TriaMembQ3(h, 1, num, t));
      elements.push_back(el);
    }
    m.reset(new Maillage(noms, 3, noeuds, elements, 1, "plaque"));
  }

  // Runs the conversion with the console answers; returns what it printed.
  std::string Convertit(const std::string& reponses, bool attendu = true)
  {
    kvtest::CinScript cin(reponses);
    bool fait = !attendu;
    const std::string s = kvtest::CaptureCout([&] { fait = m->CreationMaillageSFE(); });
    EXPECT_EQ(fait, attendu) << reponses << s;
    return s;
  }
  // Interpolation and variant of element i.
  std::string Genre(int i) const
  {
    const Element& e = m->Element_mail(i);
    return Nom_interpol(e.Id_interpolation()) + e.Infos_annexe();
  }
};

struct CasConversion
{
  std::string reponses;
  std::string plat;    // kind of every element of the flat grid
  std::string marque;  // kind of the elements across the 45 degree fold (1, 4, 5, 8)
};

// Each kind and integration choice; the bad answers are asked again; the limit question
// (SFE3 and SFE3C families) keeps 0.01 on an empty answer, "f" or "F".
const std::vector<CasConversion> kCas = {
    {"1\n2\n", "SFE1", "SFE1"},
    {"1\n5\n", "SFE1_cm5pti", "SFE1_cm5pti"},
    {"2\n", "SFE2", "SFE2"},
    {"3\n2\n\n", "SFE3", "SFE1"},
    {"3\n5\nf\n", "SFE3_cm5pti", "SFE1_cm5pti"},
    {"3\n7\nF\n", "SFE3_cm7pti", "SFE1_cm5pti"},
    {"3\n13\n\n", "SFE3_cm13pti", "SFE1_cm5pti"},
    {"4\n\n", "SFE3C", "SFE3C"},
    {"quoi\n3\n8\n3\n\n", "SFE3_cm3pti", "SFE1_cm5pti"},
};

TEST(MaillageSfeConversion, GenresParReponse)
{
  for (const CasConversion& c : kCas)
  {
    for (double angle : {0., 45.})
    {
      MaillageMembranes mm(Grille(angle), kGrille, 0.1);
      const std::string s = mm.Convertit(c.reponses);
      for (int i = 1; i <= 8; ++i)
      {
        const bool marque = angle > 0. && (i == 1 || i == 4 || i == 5 || i == 8);
        EXPECT_EQ(mm.Genre(i), marque ? c.marque : c.plat) << c.reponses << " angle " << angle << " element " << i
                                                           << s;
        const Element& e = mm.m->Element_mail(i);
        EXPECT_EQ(e.Num_elt_const(), i);
        std::vector<int> t;
        for (int j = 1; j <= e.Nombre_noeud(); ++j)
          t.push_back(e.Tab_noeud_const()(j)->Num_noeud());
        EXPECT_EQ(t, kTablesGrille[i - 1]) << c.reponses << " element " << i;
        const SfeMembT* sfe = dynamic_cast<const SfeMembT*>(&e);
        ASSERT_NE(sfe, nullptr);
        ASSERT_NE(sfe->Donnees_specif().epais, nullptr);
        EXPECT_DOUBLE_EQ(sfe->Donnees_specif().epais->epaisseur0, 0.1) << "the thickness of the triangle";
      }
      EXPECT_EQ(mm.m->Nombre_noeud(), 9);
    }
  }
}

TEST(MaillageSfeConversion, MessagesDeLaConsole)
{
  MaillageMembranes mm(Grille(45.), kGrille, 0.1);
  const std::string s = mm.Convertit("quoi\n3\n8\n7\n0.02\n");
  for (const char* texte :
       {"\n give the type of SFE element you want: ", "\n bad answer, we have read : quoi! try again ",
        "\n choice read  : SFE3", "\n give eventually le number of integration point : \n   2, 3, 4, 5, 6, 7, 12, 13 : ",
        "\n bad answer, we have read : 8! try again ", "--> valeur lue 0.02",
        " attention l'element SFE3 1  est remplace par un SFE1 car la courbure est sup a 30° "})
    EXPECT_NE(s.find(texte), std::string::npos) << texte << "\n" << s;
  MaillageMembranes plat(Grille(0.), kGrille, 0.1);
  const std::string d = plat.Convertit("4\nF\n");
  EXPECT_NE(d.find("--> valeur par defaut : 0.01"), std::string::npos) << d;
}

// The nodal-thickness kind takes no thickness; the copies left by the 3D kinds that have
// no element are asked again.
TEST(MaillageSfeConversion, EpaisseurNodaleEtGenres3DRefuses)
{
  MaillageMembranes mm(Grille(0.), kGrille, 0.1);
  const std::string s = mm.Convertit("11\n12\n14\n13\n\n");
  for (int i = 1; i <= 8; ++i)
  {
    EXPECT_EQ(mm.Genre(i), "SFE3_3D");
    const SfeMembT* sfe = dynamic_cast<const SfeMembT*>(&mm.m->Element_mail(i));
    ASSERT_NE(sfe, nullptr);
    EXPECT_EQ(sfe->Donnees_specif().epais, nullptr);
  }
  // the own vertices carry the triangles' thickness
  for (int k = 1; k <= 9; ++k)
    EXPECT_DOUBLE_EQ(mm.m->Noeud_mail(k).Valeur_0(EPAIS), 0.1) << "node " << k;
  for (const char* k : {"SFE1_3D", "SFE2_3D", "SFE3C_3D"})
    EXPECT_NE(s.find(std::string("*** pb, le cas ") + k + " n'est pas possible pour l'instant"), std::string::npos)
        << s;
}

// Quadratic triangles: QSFE1, and QSFE3 which falls back to QSFE1 across a fold.
TEST(MaillageSfeConversion, TrianglesQuadratiques)
{
  const double a = 45. * kPi / 180.;
  for (double pli : {0., 1.})
  {
    // node 4 lifted by the fold about the edge 2-3
    const Coordonnee x4 = pli == 0. ? Coordonnee(1, 1, 0) : Coordonnee(0.5 + std::cos(a) * 0.5, 0.5 + std::cos(a) * 0.5,
                                                                           std::sin(a) * std::sqrt(0.5));
    const Coordonnee x8 = 0.5 * (Coordonnee(1, 0, 0) + x4), x9 = 0.5 * (Coordonnee(0, 1, 0) + x4);
    const std::vector<Coordonnee> x = {Coordonnee(0, 0, 0),   Coordonnee(1, 0, 0),   Coordonnee(0, 1, 0),
                                       x4,                    Coordonnee(0.5, 0, 0), Coordonnee(0.5, 0.5, 0),
                                       Coordonnee(0, 0.5, 0), x8,                    x9};
    const std::vector<std::vector<int> > c = {{1, 2, 3, 5, 6, 7}, {2, 4, 3, 8, 9, 6}};
    {
      MaillageMembranes mm(x, c, 0.2);
      mm.Convertit("5\n");
      EXPECT_EQ(mm.Genre(1), "QSFE1");
      EXPECT_EQ(mm.Genre(2), "QSFE1");
    }
    MaillageMembranes mm(x, c, 0.2);
    const std::string s = mm.Convertit("6\n\n");
    for (int i = 1; i <= 2; ++i)
    {
      EXPECT_EQ(mm.Genre(i), pli == 0. ? "QSFE3" : "QSFE1") << "fold " << pli << s;
      std::vector<int> t;
      const Element& e = mm.m->Element_mail(i);
      for (int j = 1; j <= e.Nombre_noeud(); ++j)
        t.push_back(e.Tab_noeud_const()(j)->Num_noeud());
      EXPECT_EQ(t, i == 1 ? (std::vector<int>{1, 2, 3, 5, 6, 7, 4, 2, 3}) : (std::vector<int>{2, 4, 3, 8, 9, 6, 2, 1, 3}));
    }
  }
}

}  // namespace
