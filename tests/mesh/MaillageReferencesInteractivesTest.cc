// Interactive reference builder of a mesh: geometric conditions on small meshes, chained
// conditions, existing-reference conditions, ordering along a line, console acquisitions,
// whole scripted dialogues read back through the reference reader, and the end of input
// at every question.

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "MaillageKor.h"
#include "boundary/Droite.h"
#include "boundary/Plan.h"
#include "control/ParaAlgoControle.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

using kvtest::CinScript;
using kvtest::CoutCapture;
using Liste = std::vector<int>;
using Paires = std::vector<std::pair<int, int> >;

// Runs one computation of the builder on mesh m with the console answers of script;
// returns what it printed.
std::string Calcule(Maillage& m, LesReferences& refs, int dim, const std::list<std::string>& noms,
                    const std::list<std::string>& methodes, const std::string& script, Enum_ddl ddl = NU_DDL)
{
  CinScript entree(script);
  return kvtest::CaptureCout([&] {
    if (dim == 1)
      m.CalculListRef_1D(noms, &refs, methodes, ddl);
    else if (dim == 2)
      m.CalculListRef_2D(noms, &refs, methodes, ddl);
    else
      m.CalculListRef_3D(noms, &refs, methodes, ddl);
  });
}

Liste Numeros(const LesReferences& refs, const std::string& nom, int mail = 1)
{
  Liste v;
  if (!refs.Existe(nom, mail)) return v;
  const Tableau<int>& t = static_cast<const ReferenceNE&>(refs.Trouve(nom, mail)).Tab_num();
  for (int k = 1; k <= t.Taille(); ++k) v.push_back(t(k));
  return v;
}

Paires Couples(const LesReferences& refs, const std::string& nom, int mail = 1)
{
  Paires v;
  if (!refs.Existe(nom, mail)) return v;
  const ReferenceAF& r = static_cast<const ReferenceAF&>(refs.Trouve(nom, mail));
  for (int k = 1; k <= r.Taille(); ++k) v.emplace_back(r.NumeroElem(k), r.NumeroFA(k));
  return v;
}

// A mesh of nodes only, in a problem of dimension dim, the nodes at the given positions.
struct NuageNoeuds
{
  std::unique_ptr<ParaGlob> para;
  std::map<std::string, int> noms;
  LesReferences refs;
  std::unique_ptr<Maillage> mail;
  int dim;

  NuageNoeuds(int d, const std::vector<std::vector<double> >& x) : dim(d)
  {
    para = std::make_unique<ParaGlob>(d);
    refs.MiseAJourMap(noms);
    std::list<Noeud*> noeuds;
    for (std::size_t i = 0; i < x.size(); ++i)
    {
      Coordonnee c(d);
      for (int k = 1; k <= d; ++k) c(k) = x[i][static_cast<std::size_t>(k - 1)];
      noeuds.push_back(new Noeud(static_cast<int>(i) + 1, c, 1));
    }
    mail = std::make_unique<Maillage>(noms, d, noeuds, std::list<Element*>(), 1, "nuage");
  }
  // Nodes kept by one condition word with its console answers.
  Liste Noeuds(const std::string& mot, const std::string& script, std::string* sortie = nullptr)
  {
    const std::string s = Calcule(*mail, refs, dim, {"N_r"}, {mot}, script);
    if (sortie) *sortie = s;
    Liste v = Numeros(refs, "N_r");
    return v;
  }
};

// 3x3 grid of the plane, node 1 + i + 3 j at (i, j).
std::vector<std::vector<double> > Grille2D()
{
  std::vector<std::vector<double> > x;
  for (int j = 0; j <= 2; ++j)
    for (int i = 0; i <= 2; ++i) x.push_back({double(i), double(j)});
  return x;
}

// 2 x 1 x 1 unit hexahedra: node 1 + i + 3 j + 6 k at (i, j, k).
kvtest::MaillagesLus Hexas(int nx = 2, const std::string& lis = "")
{
  const kvtest::Grille g = kvtest::GrilleHexa(nx, 1, 1);
  return kvtest::MaillagesLus({{kvtest::Kor("m1", g.x, g.e), lis}});
}

// Keeps the nodes of the 3D grid (node 1 + i + 3 j + 6 k at (i, j, k)) for which f is true.
template <class F>
Liste Selection3D(F f)
{
  Liste v;
  for (int k = 0; k <= 1; ++k)
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 2; ++i)
        if (f(double(i), double(j), double(k))) v.push_back(1 + i + 3 * j + 6 * k);
  std::sort(v.begin(), v.end());
  return v;
}

struct CasMot
{
  const char* mot;
  const char* script;
  Liste attendu;
};

}  // namespace

// ---------------------------------------------------------------- conditions, one per kind

TEST(MaillageReferencesInteractives, ConditionsDimension3SurLesNoeuds)
{
  auto r = [](double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); };
  const std::vector<CasMot> cas = {
      // strict: the nodes at exactly 2 (node 3) are left out; -2 counts as 2
      {"pres_point", "0 0 0\n-2\n", Selection3D([&](double x, double y, double z) { return r(x, y, z) < 2; })},
      {"pres_point", "noeud= 12\n1.1\n", {6, 9, 11, 12}},
      {"pres_droite", "0 0 0\n1 0 0\n0.5\n", {1, 2, 3}},
      {"pres_cercle", "0 0 0\n1\n0 0 1\n0.1\n", {2, 4}},
      {"pres_plan", "0 0 1\n0 0 1\n0.5\n", {7, 8, 9, 10, 11, 12}},
      {"pres_plan", "noeudi= 1 2 4\n0.5\n", {1, 2, 3, 4, 5, 6}},
      {"pres_cylindre", "0 0 0\n1\n1 0 0\n0.1\n", {4, 5, 6, 7, 8, 9}},
      {"pres_sphere", "0 0 0\n1\n0.1\n", {2, 4, 7}},
      {"cote_plan", "1 0 0\n1 0 0\n2 0 0\n", Selection3D([](double x, double, double) { return x >= 1; })},
      // a point of the plane is on every side
      {"cote_plan", "1 0 0\n1 0 0\n1 5 5\n", Selection3D([](double, double, double) { return true; })},
      {"entre_plans", "0 0 0\n1 0 0\n2 0 0\n", Selection3D([](double x, double, double) { return x < 2; })},
      {"entre_plans_dist", "0 0 0\n0 0 1\n1\n", {1, 2, 3, 4, 5, 6}},
      // the other orientation keeps the face on the other side
      {"entre_plans_dist", "0 0 0.5\n0 0 -1\n0.5\n", {7, 8, 9, 10, 11, 12}},
      {"in_cylindre", "0 0 0\n1.5\n0 0 1\n",
       Selection3D([](double x, double y, double) { return x * x + y * y < 2.25; })},
      {"ex_cylindre", "0 0 0\n1.5\n0 0 1\n", {3, 6, 9, 12}},
      {"entre_cylindres", "0 0 0\n2\n1\n0 0 1\n",
       Selection3D([](double x, double y, double) { return x * x + y * y >= 1 && x * x + y * y < 4; })},
      {"entre_cylindres", "0 0 0\n1\n2\nnoeudi= 1 7\n",
       Selection3D([](double x, double y, double) { return x * x + y * y >= 1 && x * x + y * y < 4; })},
      // on the sphere: outside, not inside
      {"in_sphere", "0 0 0\n1\n", {1}},
      {"ex_sphere", "0 0 0\n1\n", Selection3D([&](double x, double y, double z) { return r(x, y, z) >= 1; })},
      {"entre_spheres", "0 0 0\n1\n2\n",
       Selection3D([&](double x, double y, double z) { return r(x, y, z) >= 1 && r(x, y, z) < 2; })},
  };
  for (const CasMot& c : cas)
  {
    kvtest::MaillagesLus m = Hexas();
    const std::string s = Calcule(m.M(), m.refs, 3, {"N_r"}, {c.mot}, c.script);
    EXPECT_EQ(Numeros(m.refs, "N_r"), c.attendu) << c.mot << " / " << c.script << "\n" << s;
  }
}

TEST(MaillageReferencesInteractives, ConditionsDimension2SurLesNoeuds)
{
  const std::vector<CasMot> cas = {
      {"pres_point", "1 1\n1.01\n", {2, 4, 5, 6, 8}},
      {"pres_droite", "0 0\n1 1\n0.1\n", {1, 5, 9}},
      {"cote_droite", "1 0\n1 1\n2 0\n", {2, 3, 5, 6, 8, 9}},
      {"entre_droites", "0 0\n0 1\n2 0\n", {1, 2, 4, 5, 7, 8}},
      // band -1 <= y - 1 < 1 around the median line y = 1
      {"entre_droites_dist", "0 1\n1 1\n1\n", {1, 2, 3, 4, 5, 6}},
      {"pres_cercle", "1 1\n1\n0.1\n", {2, 4, 6, 8}},
      {"in_cercle", "1 1\n1.2\n", {2, 4, 5, 6, 8}},
      {"ex_cercle", "1 1\n1.2\n", {1, 3, 7, 9}},
      {"entre_cercles", "1 1\n0.5\n1.5\n", {1, 2, 3, 4, 6, 7, 8, 9}},
      // "+1 0" loses its sign and ".1 1" its point: the line x = 1 through (1, 0) and (1, 1)
      {"cote_droite", "+1 0\n.1 1\n2 0\n", {2, 3, 5, 6, 8, 9}},
  };
  for (const CasMot& c : cas)
  {
    NuageNoeuds n(2, Grille2D());
    std::string s;
    EXPECT_EQ(n.Noeuds(c.mot, c.script, &s), c.attendu) << c.mot << " / " << c.script << "\n" << s;
  }
}

TEST(MaillageReferencesInteractives, ConditionsDimension1SurLesNoeuds)
{
  const std::vector<std::vector<double> > x = {{0}, {1}, {2}, {3}, {4}};
  const std::vector<CasMot> cas = {
      {"pres_point", "0\n1.5\n", {1, 2}},
      {"cote_point", "2\n5\n", {3, 4, 5}},
      {"cote_point", "2\n-5\n", {1, 2, 3}},
      {"entre_points", "1\n3\n", {2, 3, 4}},
      {"entre_points", "3\n1\n", {2, 3, 4}},
      {"entre_points_dist", "2\n1\n", {2, 3, 4}},
  };
  for (const CasMot& c : cas)
  {
    NuageNoeuds n(1, x);
    std::string s;
    EXPECT_EQ(n.Noeuds(c.mot, c.script, &s), c.attendu) << c.mot << " / " << c.script << "\n" << s;
  }
}

TEST(MaillageReferencesInteractives, MotNonImplanteNeChangeRien)
{
  NuageNoeuds n(2, Grille2D());
  std::string s;
  EXPECT_EQ(n.Noeuds("pres_rec", "", &s), Liste({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_NE(s.find(" desole, la condition pres_rec n'est pas encore implantee "), std::string::npos) << s;
}

TEST(MaillageReferencesInteractives, TableVideDePointsSatisfaitToutesLesRegions)
{
  kvtest::MaillagesLus m = Hexas();
  Maillage& mail = m.M();
  {
    CinScript entree("0 0 0\n1\n");
    CoutCapture c;
    mail.InitDansSphere();
  }
  const Tableau<Coordonnee> vide;
  EXPECT_TRUE(mail.ExeDansSphere(vide));
  EXPECT_TRUE(mail.ExeOutSpheres(vide));
  EXPECT_TRUE(mail.Exe_In_out_avecRefExistantes(vide));
}

// ---------------------------------------------------------------- elements, faces, edges, points

TEST(MaillageReferencesInteractives, ElementsFacesAretesEtPointsDIntegration)
{
  kvtest::MaillagesLus m = Hexas();
  Maillage& mail = m.M();
  // near the origin: element 1 only; the faces and edges of element 1 holding node 1
  Calcule(mail, m.refs, 3, {"E_e", "F_f", "A_a", "N_n"}, {"pres_point"}, "0 0 0\n0.5\n");
  EXPECT_EQ(Numeros(m.refs, "E_e"), Liste({1}));
  EXPECT_EQ(Numeros(m.refs, "N_n"), Liste({1}));
  const ElemGeomC0& geo = mail.Element_mail(1).ElementGeometrique();
  auto avec_noeud1 = [&](const Tableau<Tableau<int> >& locaux) {
    Paires v;
    for (int k = 1; k <= locaux.Taille(); ++k)
      for (int i = 1; i <= locaux(k).Taille(); ++i)
        if (mail.Element_mail(1).Tab_noeud()(locaux(k)(i))->Num_noeud() == 1)
        {
          v.emplace_back(1, k);
          break;
        }
    return v;
  };
  EXPECT_EQ(Couples(m.refs, "F_f"), avec_noeud1(geo.Nonf()));
  EXPECT_EQ(Couples(m.refs, "A_a"), avec_noeud1(geo.NonS()));
  EXPECT_EQ(Couples(m.refs, "F_f").size(), 3u);
  EXPECT_EQ(Couples(m.refs, "A_a").size(), 3u);

  // a region keeps a face only when all its nodes are inside: the 6 faces of element 1
  // and the face of element 2 at x = 1
  Calcule(mail, m.refs, 3, {"F_g", "E_g"}, {"in_sphere"}, "0 0 0\n1.8\n");
  const Paires faces = Couples(m.refs, "F_g");
  ASSERT_EQ(faces.size(), 7u);
  EXPECT_EQ(std::count_if(faces.begin(), faces.end(), [](const std::pair<int, int>& p) { return p.first == 1; }), 6);
  EXPECT_EQ(Numeros(m.refs, "E_g"), Liste({1}));

  // integration points of the mechanical family on the side x >= 1: those of element 2
  Calcule(mail, m.refs, 3, {"G_p"}, {"cote_plan"}, "1 0 0\n1 0 0\n2 0 0\n", X1);
  const Paires pti = Couples(m.refs, "G_p");
  ASSERT_EQ(static_cast<int>(pti.size()), mail.Element_mail(2).NbPtInteg(X1));
  for (std::size_t k = 0; k < pti.size(); ++k) EXPECT_EQ(pti[k], std::make_pair(2, static_cast<int>(k) + 1));
}

TEST(MaillageReferencesInteractives, SansConditionToutNoeudEtElementMaisAucuneFace)
{
  kvtest::MaillagesLus m = Hexas();
  Calcule(m.M(), m.refs, 3, {"N_t", "E_t", "F_t", "A_t", "G_t"}, {}, "", X1);
  EXPECT_EQ(Numeros(m.refs, "N_t").size(), 12u);
  EXPECT_EQ(Numeros(m.refs, "E_t"), Liste({1, 2}));
  EXPECT_FALSE(m.refs.Existe("F_t", 1));
  EXPECT_FALSE(m.refs.Existe("A_t", 1));
  EXPECT_FALSE(m.refs.Existe("G_t", 1));
}

// ---------------------------------------------------------------- chains

TEST(MaillageReferencesInteractives, ConditionsEnchaineesDansLesDeuxOrdres)
{
  const char* pres = "0 0 0\n1.5\n";
  const char* cote = "0 0 0.5\n0 0 1\n0 0 1\n";
  const Liste attendu = {7, 8, 10};  // near the origin and on the side z >= 0.5
  {
    kvtest::MaillagesLus m = Hexas();
    Calcule(m.M(), m.refs, 3, {"N_a", "N_b"}, {"pres_point", "cote_plan"}, std::string(pres) + cote);
    EXPECT_EQ(Numeros(m.refs, "N_a"), attendu);
    // two names of one kind share the candidates
    EXPECT_EQ(Numeros(m.refs, "N_b"), attendu);
  }
  {
    kvtest::MaillagesLus m = Hexas();
    Calcule(m.M(), m.refs, 3, {"N_a"}, {"cote_plan", "pres_point"}, std::string(cote) + pres);
    EXPECT_EQ(Numeros(m.refs, "N_a"), attendu);
  }
  {
    // a later condition only removes faces from the list the first one built
    kvtest::MaillagesLus m = Hexas();
    Calcule(m.M(), m.refs, 3, {"F_a"}, {"pres_point", "cote_plan"}, "0 0 0\n0.5\n1 0 0\n1 0 0\n0 0 0\n");
    const Paires f = Couples(m.refs, "F_a");
    // faces of element 1 holding node 1 and lying in x <= 1: all three
    EXPECT_EQ(f.size(), 3u);
  }
}

// ---------------------------------------------------------------- existing references

TEST(MaillageReferencesInteractives, ReferencesExistantesInEtOut)
{
  const std::string lis = "E_a 1 2\nE_b 2 3\nN_c 1 2\n";
  {
    kvtest::MaillagesLus m = Hexas(3, lis);
    Calcule(m.M(), m.refs, 3, {"E_x"}, {"in_ref", "out_ref"}, "E_a\nE_b\n");
    EXPECT_EQ(Numeros(m.refs, "E_x"), Liste({1}));
  }
  {
    // several in-references: union; an unknown name is asked again
    kvtest::MaillagesLus m = Hexas(3, lis);
    const std::string s = Calcule(m.M(), m.refs, 3, {"E_x"}, {"in_ref", "in_ref"}, "E_zz\nE_a\nE_b\n");
    EXPECT_EQ(Numeros(m.refs, "E_x"), Liste({1, 2, 3}));
    EXPECT_NE(s.find(" le nom lue E_zz ne correspond pas a une reference existante "), std::string::npos) << s;
  }
  {
    // a reference of another kind plays no part
    kvtest::MaillagesLus m = Hexas(3, lis);
    Calcule(m.M(), m.refs, 3, {"N_x"}, {"in_ref"}, "E_a\n");
    EXPECT_EQ(Numeros(m.refs, "N_x").size(), 16u);
    Calcule(m.M(), m.refs, 3, {"N_y"}, {"in_ref"}, "N_c\n");
    EXPECT_EQ(Numeros(m.refs, "N_y"), Liste({1, 2}));
  }
  {
    // "f" (or the end of input) adds nothing: every candidate stays
    kvtest::MaillagesLus m = Hexas(3, lis);
    Calcule(m.M(), m.refs, 3, {"E_x"}, {"in_ref"}, "f\n");
    EXPECT_EQ(Numeros(m.refs, "E_x"), Liste({1, 2, 3}));
    Calcule(m.M(), m.refs, 3, {"E_y"}, {"out_ref"}, "");
    EXPECT_EQ(Numeros(m.refs, "E_y"), Liste({1, 2, 3}));
  }
}

// ---------------------------------------------------------------- ordering along a line

TEST(MaillageReferencesInteractives, OrdreLeLongDUneDroite)
{
  {
    NuageNoeuds n(3, {{0.5, 0, 0}, {2, 0, 0}, {-1, 0, 0}});
    EXPECT_EQ(n.Noeuds("ord_droite", "0 0 0\n1 0 0\n"), Liste({2, 1, 3}));
  }
  {
    // equal projections keep their order; everything is kept
    kvtest::MaillagesLus m = Hexas();
    Calcule(m.M(), m.refs, 3, {"N_o"}, {"ord_droite"}, "0 0 0\n1 0 0\n");
    EXPECT_EQ(Numeros(m.refs, "N_o"), Liste({3, 6, 9, 12, 2, 5, 8, 11, 1, 4, 7, 10}));
  }
  {
    // integration points are ordered too
    kvtest::MaillagesLus m = Hexas();
    Calcule(m.M(), m.refs, 3, {"G_o"}, {"cote_plan", "ord_droite"}, "0 0 0\n1 0 0\n1 0 0\n0 0 0\n1 0 0\n", X1);
    const Paires p = Couples(m.refs, "G_o");
    ASSERT_EQ(p.size(), 16u);
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(p[k].first, 2);
    double precedent = 1e30;
    for (const auto& q : p)
    {
      bool erreur = false;
      const double x = m.M().Element_mail(q.first).CoordPtInteg(TEMPS_0, X1, q.second, erreur)(1);
      EXPECT_LE(x, precedent + 1e-12);
      precedent = x;
    }
  }
}

// ---------------------------------------------------------------- acquisitions

TEST(MaillageReferencesInteractives, AcquisitionsInteractives)
{
  kvtest::MaillagesLus m = Hexas();
  Maillage& mail = m.M();
  CoutCapture c;
  {
    CinScript e("\n-1.5 2\n");  // an end of line left before: dropped
    const Coordonnee P = mail.Acquisition_interactive_point();
    EXPECT_EQ(P, Coordonnee(-1.5, 2., 0.));
  }
  {
    CinScript e("noeud= 5\n");
    EXPECT_EQ(mail.Acquisition_interactive_point(), Coordonnee(1., 1., 0.));
  }
  {
    CinScript e("noeudi= 1 5\n");
    EXPECT_EQ(mail.Acquisition_interactive_vecteur(), Coordonnee(1., 1., 0.));
  }
  {
    CinScript e("noeudi= 1 2 4\n");
    const Plan p = mail.Acquisition_interactive_plan();
    EXPECT_EQ(p.Vecplan(), Coordonnee(0., 0., 1.));
    EXPECT_EQ(p.PointPlan(), Coordonnee(0., 0., 0.));
  }
  {
    CinScript e("noeud= 12\n0 0\n3\n");  // the normal may span lines
    const Plan p = mail.Acquisition_interactive_plan();
    EXPECT_EQ(p.Vecplan(), Coordonnee(0., 0., 1.));
    EXPECT_EQ(p.PointPlan(), Coordonnee(2., 1., 1.));
  }
  {
    CinScript e("0 0 0\n0 2 0\n");
    const Droite d = mail.Acquisition_interactive_droite();
    EXPECT_EQ(d.VecDroite(), Coordonnee(0., 1., 0.));
  }
}

// Answers the builder cannot use are reported and give up the acquisition without the
// run's error exit.
TEST(MaillageReferencesInteractives, AcquisitionsRefuseesSansSortie)
{
  kvtest::MaillagesLus m = Hexas();
  Maillage& mail = m.M();
  const int appels = Nombre_appels_Sortie();
  struct Refus
  {
    const char* script;
    int genre;  // 0 point, 1 line, 2 plane
    const char* message;
  };
  const std::vector<Refus> refus = {
      {"noeud=3\n", 0, "numero(s) de noeud illisible(s)"},
      {"noeud= 13\n", 0, "le noeud 13 n'existe pas"},
      {"noeud= 0\n", 0, "le noeud 0 n'existe pas"},
      {"1 1 1\n1 1 1\n", 1, "la norme du vecteur de def de la droite est trop petite"},
      {"0 0 0\n0 0 0\n", 2, "la norme du vecteur est trop petite"},
      {"noeudi= 1 2 3\n", 2, "la norme du vecteur est trop petite"},
      {"0 0 0\n1 x\n", 2, "la normale attend 3 reels"},
      {"", 0, "fin des donnees d'entree"},
      {"0 0 0\n", 1, "fin des donnees d'entree"},
      {"0 0 0\n1 0\n", 2, "fin des donnees d'entree"},
  };
  for (const Refus& r : refus)
  {
    CinScript e(r.script);
    KV_EXPECT_EXCEPTION(
        {
          if (r.genre == 0)
            mail.Acquisition_interactive_point();
          else if (r.genre == 1)
            mail.Acquisition_interactive_droite();
          else
            mail.Acquisition_interactive_plan();
        },
        Maillage::ErrAcquisition, r.message);
  }
  EXPECT_EQ(Nombre_appels_Sortie(), appels);
}

// ---------------------------------------------------------------- whole dialogues

namespace {

// A whole session on the 2 x 1 x 1 hexahedra: nodes, elements and faces near the plane
// x = 0, with a name refused first.
const char* const kSession =
    "no\nno\nel\nfa\nxx\nf\n"       // kinds (a repeated one and a wrong one)
    "../bord\nbord\n"               // node name, the first refused
    "gauche\ngauche\n"              // element and face names
    "f\n"                           // end of the names
    "in_sphere_2D\npres_plan\nf\n"  // conditions
    "0 0 0\n1 0 0\n0.5\n"           // the plane and the distance
    "f\n";                          // end

}  // namespace

TEST(MaillageReferencesInteractives, SessionCompleteRelueParLeLecteurDeReferences)
{
  std::string kor, lis, sortie;
  Liste n, e;
  Paires f;
  {
    kvtest::MaillagesLus m = Hexas();
    {
      CinScript entree(kSession);
      sortie = kvtest::CaptureCout([&] { m.M().CreationInteractiveListesRef(&m.refs); });
    }
    n = Numeros(m.refs, "N_bord");
    e = Numeros(m.refs, "E_gauche");
    f = Couples(m.refs, "F_gauche");
    kvtest::CaptureCout([&] { m.M().Affiche_dans_kor_lis(m.refs, TEMPS_0); });
    kor = RepertoireTemporaire::Lire("m1.kor");
    lis = RepertoireTemporaire::Lire("m1.lis");
  }
  EXPECT_EQ(n, Liste({1, 4, 7, 10}));
  EXPECT_EQ(e, Liste({1}));
  EXPECT_EQ(f.size(), 5u);  // every face of element 1 but the one at x = 1
  for (const auto& p : f) EXPECT_EQ(p.first, 1);
  EXPECT_NE(sortie.find(" type deja enregistre !! on n'en tient pas compte "), std::string::npos);
  EXPECT_NE(sortie.find(" mauvais choix lu : xx, verifiez la syntaxe et recommencez "), std::string::npos);
  EXPECT_NE(sortie.find(" mauvais choix lu : in_sphere_2D"), std::string::npos);
  EXPECT_NE(sortie.find("nom incorrect"), std::string::npos);
  EXPECT_NE(sortie.find(" enregistrement ref noeuds N_bord de 4 item "), std::string::npos) << sortie;
  EXPECT_NE(sortie.find(" enregistrement ref faces F_gauche de 5 item "), std::string::npos);
  // the options keep their column
  EXPECT_NE(sortie.find("\n ref de noeuds" + std::string(46 - 14, ' ') + "(rep no) "), std::string::npos);
  EXPECT_NE(sortie.find("\n pres d'un plan" + std::string(48 - 15, ' ') + "(rep pres_plan) "), std::string::npos);

  kvtest::MaillagesLus relu({{kor, lis}});
  EXPECT_EQ(Numeros(relu.refs, "N_bord"), n);
  EXPECT_EQ(Numeros(relu.refs, "E_gauche"), e);
  EXPECT_EQ(Couples(relu.refs, "F_gauche"), f);
}

TEST(MaillageReferencesInteractives, AretesEtPointsDIntegrationRelus)
{
  std::string kor, lis;
  Paires a, g;
  {
    kvtest::MaillagesLus m = Hexas();
    Calcule(m.M(), m.refs, 3, {"A_a", "G_g"}, {"pres_point", "ord_droite"}, "2 1 1\n0.9\n0 0 0\n0 0 1\n", X1);
    a = Couples(m.refs, "A_a");
    g = Couples(m.refs, "G_g");
    kvtest::CaptureCout([&] { m.M().Affiche_dans_kor_lis(m.refs, TEMPS_0); });
    kor = RepertoireTemporaire::Lire("m1.kor");
    lis = RepertoireTemporaire::Lire("m1.lis");
  }
  EXPECT_EQ(a.size(), 3u);  // the edges of element 2 at node 12
  ASSERT_FALSE(g.empty());  // points of element 2 only
  for (const auto& p : g) EXPECT_EQ(p.first, 2);
  kvtest::MaillagesLus relu({{kor, lis}});
  EXPECT_EQ(Couples(relu.refs, "A_a"), a);
  EXPECT_EQ(Couples(relu.refs, "G_g"), g);
}

TEST(MaillageReferencesInteractives, NomExistantRedemandeEtDeuxPassages)
{
  kvtest::MaillagesLus m = Hexas(2, "N_a 1\n");
  // first pass: "a" exists for nodes, not for elements; the names asked a second time
  // (answer other than efc or f) are appended; second pass after the final question
  const std::string script =
      "no\nel\nf\n"
      "a\nb\na\n"                 // N_a refused, N_b, E_a
      "encore\n"                  // ask the series again
      "c\nc\n"                    // N_c, E_c
      "f\nf\n"                    // end of names, no condition
      "encore\n"                  // final question: a new pass
      "no\nf\nd\nefc\ne\nf\nf\n"  // N_d cleared by efc, then N_e
      "f\n";
  std::string s;
  {
    CinScript entree(script);
    s = kvtest::CaptureCout([&] { m.M().CreationInteractiveListesRef(&m.refs); });
  }
  EXPECT_NE(s.find(" la reference N_a existe deja, choissez un autre nom "), std::string::npos);
  EXPECT_EQ(Numeros(m.refs, "N_a"), Liste({1}));
  for (const char* nom : {"N_b", "N_c", "N_e"}) EXPECT_EQ(Numeros(m.refs, nom).size(), 12u) << nom;
  for (const char* nom : {"E_a", "E_c"}) EXPECT_EQ(Numeros(m.refs, nom), Liste({1, 2})) << nom;
  EXPECT_FALSE(m.refs.Existe("N_d", 1));
}

TEST(MaillageReferencesInteractives, MenusDesTypesEtDesConditions)
{
  {
    // without a kind the names and conditions are skipped; tfr makes the boundary references
    kvtest::MaillagesLus m = Hexas();
    std::string s;
    {
      CinScript entree("tfr\nno\nef\nf\nf\n");
      s = kvtest::CaptureCout([&] { m.M().CreationInteractiveListesRef(&m.refs); });
    }
    EXPECT_TRUE(m.refs.Existe("F_front", 1));
    EXPECT_EQ(s.find("nom de la reference de noeud ? "), std::string::npos);
    EXPECT_NE(s.find("\n fin def reference ?" + std::string(53 - 20, ' ') + "(rep f) "), std::string::npos) << s;
  }
  {
    // in 2D a 3D word is refused, pres_rec accepted and reported as not implemented
    NuageNoeuds n(2, Grille2D());
    std::string s;
    {
      CinScript entree("no\nf\nr\nf\nin_sphere\npres_rec\npres_point\nf\n0 0\n0.5\nf\n");
      s = kvtest::CaptureCout([&] { n.mail->CreationInteractiveListesRef(&n.refs); });
    }
    EXPECT_NE(s.find(" mauvais choix lu : in_sphere, verifiez la syntaxe et recommencez "), std::string::npos);
    EXPECT_EQ(s.find(" mauvais choix lu : pres_rec"), std::string::npos);
    EXPECT_NE(s.find(" (pour info: list actuellement enreg:  pres_rec pres_point ) "), std::string::npos) << s;
    EXPECT_NE(s.find(" desole, la condition pres_rec n'est pas encore implantee "), std::string::npos);
    EXPECT_EQ(Numeros(n.refs, "N_r"), Liste({1}));
  }
}

TEST(MaillageReferencesInteractives, ErreurDeCalculRapporteeSansConsommerLaSortie)
{
  kvtest::MaillagesLus m = Hexas();
  const int appels = Nombre_appels_Sortie();
  // two identical points for the ordering line: the computation is given up, nothing is
  // recorded, the dialogue goes on to the final question and a second pass works
  const std::string script = "no\nf\na\nf\nord_droite\nf\n1 1 1\n1 1 1\nencore\nno\nf\nb\nf\nf\nf\n";
  std::string s;
  {
    CinScript entree(script);
    s = kvtest::CaptureCout([&] { m.M().CreationInteractiveListesRef(&m.refs); });
  }
  EXPECT_NE(s.find(" erreur dans la constitution des listes, recommencer ou modifer "), std::string::npos) << s;
  EXPECT_FALSE(m.refs.Existe("N_a", 1));
  EXPECT_EQ(Numeros(m.refs, "N_b").size(), 12u);
  EXPECT_EQ(Nombre_appels_Sortie(), appels);
}

TEST(MaillageReferencesInteractives, InformationsSurLesPointsDIntegration)
{
  kvtest::MaillagesLus m = Hexas();
  const std::string script =
      "pt\nf\np\nXX\nNU_DDL\nX1\nf\n"
      "chnbe\n0\nchnbe\n3\nchnbe\n1\n9\nchnbe\n1\n1\nlespti\n2\nnpres\n1.5 0.5 0.5\nnpres\n9 9 9\nzz\nf\n"
      "f\nf\n";
  ParaAlgoControle pa;  // the search of the element holding a point needs it
  ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
  std::string s;
  {
    CinScript entree(script);
    s = kvtest::CaptureCout([&] { m.M().CreationInteractiveListesRef(&m.refs); });
  }
  ParaGlob::param->ChangeParaAlgoControleActifs(nullptr);
  // an unknown name and NU_DDL (no integration points) are both refused
  const std::string refus = " nom de ddl incorrecte, recommencez ! ";
  ASSERT_NE(s.find(refus), std::string::npos);
  EXPECT_NE(s.find(refus, s.find(refus) + 1), std::string::npos);
  EXPECT_NE(s.find(" num d'element non correcte, recommencez !"), std::string::npos);
  EXPECT_NE(s.find(" num de pt d'integ non correcte, recommencez !"), std::string::npos);
  EXPECT_NE(s.find("\n pti 8 : "), std::string::npos);
  EXPECT_NE(s.find("\n element: 2, pt_integ: "), std::string::npos) << s;
  EXPECT_NE(s.find(" on n'a pas trouve d'element contenant ce point"), std::string::npos);
  EXPECT_NE(s.find(" syntaxe non correcte recommencez ! "), std::string::npos);
  EXPECT_EQ(Couples(m.refs, "G_p").size(), 0u);  // no condition: no integration point
}

// Every question, cut by the end of input, ends the dialogue; what the completed
// computations recorded stays.
TEST(MaillageReferencesInteractives, FinDEntreeAChaqueQuestion)
{
  const std::vector<std::string> sessions = {
      kSession,
      "pt\nf\np\nX1\nf\nchnbe\n1\n1\nnpres\n1 0.5 0.5\nf\ncote_plan\nin_ref\nord_droite\nf\n"
      "noeud= 2\n1 0 0\n2 0 0\nN_x\nf\n0 0 0\n1 0 0\nf\n",
      "no\nf\na\nf\npres_cylindre\npres_cercle\nentre_spheres\nf\n0 0 0\n1\n0 0 1\n0.5\n0 0 0\n1\n0 0 1\n0.1\n"
      "0 0 0\n1\n2\nf\n",
  };
  for (const std::string& session : sessions)
    for (std::size_t fin = 0; fin <= session.size(); ++fin)
    {
      if (fin != session.size() && fin != 0 && session[fin - 1] != '\n' && fin % 7 != 0) continue;
      kvtest::MaillagesLus m = Hexas();
      ParaAlgoControle pa;
      ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
      const int appels = Nombre_appels_Sortie();
      CinScript entree(session.substr(0, fin));
      EXPECT_NO_THROW(kvtest::CaptureCout([&] { m.M().CreationInteractiveListesRef(&m.refs); }))
          << "cut at " << fin << ": [" << session.substr(0, fin) << "]";
      EXPECT_EQ(Nombre_appels_Sortie(), appels) << "cut at " << fin;
      ParaGlob::param->ChangeParaAlgoControleActifs(nullptr);
    }
}
