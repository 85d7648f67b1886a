// Curvature checks of the SFE shells at the completion of a mesh: the patches that give no
// curvature, named by the element's completeness test, and the patch test of the curvature
// schemes on the four patterns of a plate mesh (diagonals in one direction, alternating,
// crossed, unstructured).

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "SfeElemEssai.h"
#include "SfePatchEssai.h"
#include "elements/sfe/ControleCourbureSfe.h"

namespace {

// ------------------------------------------------------------------ patches of one element

struct CasPatch
{
  const char* nom;
  std::vector<Coordonnee> X;  // the 6 positions
  const char* raison_sfe1;    // expected reason for SFE1, empty: not degenerate
  const char* raison_sfe3;    // the same for SFE3
};

std::vector<Coordonnee> Avec(std::vector<Coordonnee> X, int k, double x, double y, double z = 0.)
{
  X[k - 1] = Coordonnee(x, y, z);
  return X;
}

TEST(SfeControleCourbure, PatchsDegeneresNommesParLeTestDeCompletude)
{
  using sfepatch::Positions;
  const std::vector<Coordonnee> X = Positions();
  const std::vector<CasPatch> cas = {
      {"plat", X, "", ""},
      {"courbe", Positions(0.2, -0.3, 0.1), "", ""},
      // an edge without neighbour: the outer slot at the opposite vertex
      {"sans voisin", Avec(X, 4, 0., 0.), "", ""},
      {"facette plate", Avec(X, 3, 2., 0.), "la facette (noeuds 1 2 3) est de surface nulle",
       "la facette (noeuds 1 2 3) est de surface nulle"},
      {"voisin plat", Avec(X, 4, 0.5, 0.5),
       "le triangle voisin de l'arete (noeuds 2 3) par le noeud 4 est de surface nulle",
       "le triangle voisin de l'arete (noeuds 2 3) par le noeud 4 est de surface nulle"},
      {"voisin replie", Avec(X, 5, 0.25, 0.5),
       "le triangle voisin de l'arete (noeuds 3 1) par le noeud 5 est replie sur la facette",
       "le triangle voisin de l'arete (noeuds 3 1) par le noeud 5 est replie sur la facette"},
      // outer vertices whose three conditions on the fitted height are dependent: only
      // the scheme of SFE3 fits a height
      {"systeme singulier", Avec(Avec(X, 5, -1., 2.), 6, 2., -1.), "",
       "la courbure du patch ne peut pas etre calculee (conditions des cotes incompatibles)"},
  };
  for (const CasPatch& k : cas)
  {
    SCOPED_TRACE(k.nom);
    sfepatch::Patch<TriaSfe1> p1(k.X);
    sfepatch::Patch<TriaSfe3> p3(k.X);
    for (int genre = 1; genre <= 2; ++genre)
    {
      SfeMembT& el = genre == 1 ? static_cast<SfeMembT&>(*p1.el) : static_cast<SfeMembT&>(*p3.el);
      const std::string attendu = genre == 1 ? k.raison_sfe1 : k.raison_sfe3;
      std::string raison;
      bool degenere = false;
      kvtest::CaptureCout([&] { degenere = ControleCourbureSfe::Patch_degenere(el, raison); });
      EXPECT_EQ(degenere, !attendu.empty()) << genre;
      EXPECT_EQ(raison, attendu) << genre;
      int complet = -1;
      const std::string sortie = kvtest::CaptureCout([&] { complet = el.TestComplet(); });
      EXPECT_EQ(complet, attendu.empty() ? 1 : 0) << genre;
      if (!attendu.empty())
      {
        EXPECT_NE(sortie.find("\n *** erreur: l'element SFE 1 du maillage 1 a un patch de courbure degenere : " +
                              attendu + "\n"),
                  std::string::npos)
            << sortie;
      }
    }
  }
}

// ------------------------------------------------------------------ plate meshes

// A plate [0, 1]^2 of triangles: positions and counterclockwise node triples (from 0).
struct Plaque
{
  std::vector<Coordonnee> X;
  std::vector<std::vector<int>> triangles;
};

// n x n squares cut along one diagonal (1), the two diagonals in turn (2), or into four
// about their centre (3).
Plaque Structuree(int n, int motif)
{
  Plaque p;
  auto noeud = [n](int i, int j) { return j * (n + 1) + i; };
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) p.X.emplace_back(double(i) / n, double(j) / n, 0.);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
    {
      const int a = noeud(i, j), b = noeud(i + 1, j), c = noeud(i + 1, j + 1), d = noeud(i, j + 1);
      if (motif == 1 || (motif == 2 && (i + j) % 2 == 0))
        p.triangles.insert(p.triangles.end(), {{a, b, c}, {a, c, d}});
      else if (motif == 2)
        p.triangles.insert(p.triangles.end(), {{a, b, d}, {b, c, d}});
      else
      {
        const int m = static_cast<int>(p.X.size());
        p.X.emplace_back((i + 0.5) / n, (j + 0.5) / n, 0.);
        p.triangles.insert(p.triangles.end(), {{a, b, m}, {b, c, m}, {c, d, m}, {d, a, m}});
      }
    }
  return p;
}

// The unstructured plate of the test folder (a Gmsh mesh of size 1/8).
Plaque NonStructuree()
{
  Plaque p;
  std::ifstream f(std::string(KV_TEST_DATA_DIR) + "/plaque_non_structuree.txt");
  std::string ligne;
  std::stringstream corps;
  while (std::getline(f, ligne))
    if (!ligne.empty() && ligne[0] != '#') corps << ligne << "\n";
  int nb = 0;
  corps >> nb;
  for (int i = 0; i < nb; ++i)
  {
    double x = 0., y = 0.;
    corps >> x >> y;
    p.X.emplace_back(x, y, 0.);
  }
  corps >> nb;
  for (int i = 0; i < nb; ++i)
  {
    int a = 0, b = 0, c = 0;
    corps >> a >> b >> c;
    p.triangles.push_back({a - 1, b - 1, c - 1});
  }
  return p;
}

// The SFE elements of kind T on a plate: each triangle with, in slot 3 + k, the vertex of
// its neighbour across the edge facing vertex k (vertex k itself on the border).
template <class T>
struct MaillageSfe
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  std::vector<std::unique_ptr<Element>> elements;
  Tableau<Element*> tab;

  explicit MaillageSfe(const Plaque& p)
  {
    sfeessai::Prototypes();
    for (std::size_t i = 0; i < p.X.size(); ++i)
    {
      Tableau<Ddl> ddl(3);
      for (int c = 1; c <= 3; ++c) ddl(c) = Ddl(Enum_ddl(X1 + c - 1), p.X[i](c), LIBRE);
      noeuds.push_back(std::make_unique<Noeud>(static_cast<int>(i) + 1, p.X[i], p.X[i], p.X[i], ddl, 1));
    }
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> aretes;  // edge -> (triangle, opposite)
    for (std::size_t t = 0; t < p.triangles.size(); ++t)
      for (int k = 0; k < 3; ++k)
      {
        const int u = p.triangles[t][(k + 1) % 3], v = p.triangles[t][(k + 2) % 3];
        aretes[{std::min(u, v), std::max(u, v)}].push_back({static_cast<int>(t), p.triangles[t][k]});
      }
    tab.Change_taille(static_cast<int>(p.triangles.size()));
    for (std::size_t t = 0; t < p.triangles.size(); ++t)
    {
      Tableau<Noeud*> tn(6);
      for (int k = 0; k < 3; ++k)
      {
        const int u = p.triangles[t][(k + 1) % 3], v = p.triangles[t][(k + 2) % 3];
        int ext = p.triangles[t][k];
        for (const auto& o : aretes[{std::min(u, v), std::max(u, v)}])
          if (o.first != static_cast<int>(t)) ext = o.second;
        tn(k + 1) = noeuds[p.triangles[t][k]].get();
        tn(k + 4) = noeuds[ext].get();
      }
      elements.push_back(std::make_unique<T>(0.01, 1, static_cast<int>(t) + 1, tn));
      tab(static_cast<int>(t) + 1) = elements.back().get();
    }
  }
};

template <class T>
ControleCourbureSfe::Bilan Bilan(const Plaque& p)
{
  MaillageSfe<T> m(p);
  ControleCourbureSfe::Bilan b;
  kvtest::CaptureCout(
      [&] { b = ControleCourbureSfe::Test_champ_quadratique(m.tab, ControleCourbureSfe::seuil_maillage); });
  EXPECT_EQ(b.nb_elements_sfe, m.tab.Taille());
  return b;
}

// The deviation of each kind on each pattern, printed: one-direction diagonals reproduce
// the exact energy, the unstructured mesh misses it by a few per cent at most, the
// alternating and crossed diagonals by more than the threshold, for every scheme.
TEST(SfeControleCourbure, MotifsDeMaillageSignalesParLeTestDuPatch)
{
  const Plaque motifs[4] = {Structuree(8, 1), Structuree(8, 2), Structuree(8, 3), NonStructuree()};
  const char* const noms[4] = {"une direction", "alternees", "croisees", "non structure"};
  const bool signale[4] = {false, true, true, false};
  for (int m = 0; m < 4; ++m)
  {
    SCOPED_TRACE(noms[m]);
    const ControleCourbureSfe::Bilan b[4] = {Bilan<TriaSfe1>(motifs[m]), Bilan<TriaSfe2>(motifs[m]),
                                             Bilan<TriaSfe3>(motifs[m]), Bilan<TriaSfe3C>(motifs[m])};
    const char* const genres[4] = {"SFE1", "SFE2", "SFE3", "SFE3C"};
    for (int g = 0; g < 4; ++g)
    {
      std::cout << "\n " << noms[m] << " " << genres[g] << ": ecart " << b[g].ecart << " sur " << b[g].nb_noeuds
                << " noeuds, " << b[g].nb_elements << " elements signales";
      EXPECT_GT(b[g].nb_noeuds, 20) << genres[g];
      EXPECT_EQ(b[g].ecart > ControleCourbureSfe::seuil_maillage, signale[m]) << genres[g] << " " << b[g].ecart;
      if (m == 0)
      {
        EXPECT_LT(b[g].ecart, 1.e-6) << genres[g];
        EXPECT_EQ(b[g].nb_elements, 0) << genres[g];
      }
      if (signale[m])
      {
        EXPECT_GT(b[g].nb_elements, 0) << genres[g];
      }
    }
    // SFE3C fits the curvature as SFE3 does
    EXPECT_NEAR(b[3].ecart, b[2].ecart, 1.e-9);
  }
  std::cout << std::endl;
}

}  // namespace
