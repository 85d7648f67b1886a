// Bucket grid over the boxes of master boundaries: for every point, the candidates are the
// boundaries a scan of the whole lists accepts with Front's box test, in the scan's order.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <list>
#include <random>
#include <string>
#include <vector>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "boundary/Front.h"
#include "contact/GrilleFrontieres.h"
#include "frame/ParaGlob.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"

namespace {

// Master boundaries in lists (one per master mesh), built on nodes owned here.
class GrilleEssai : public ::testing::Test
{
 public:
  GrilleEssai() : para(3), aleat(12345) {}

  Noeud* Noeud_a(const Coordonnee& X)
  {
    Tableau<Ddl> ddl(3);
    for (int i = 1; i <= 3; i++)
      ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1));
    noeuds.emplace_back(new Noeud(static_cast<int>(noeuds.size()) + 1, X, X, X, ddl, 1));
    return noeuds.back().get();
  }
  // A boundary of the given corners appended to master list l (from 0).
  void Face(size_t l, const std::vector<Coordonnee>& coins)
  {
    Tableau<Noeud*> tab(static_cast<int>(coins.size()));
    for (size_t i = 0; i < coins.size(); i++)
      tab(static_cast<int>(i) + 1) = Noeud_a(coins[i]);
    if (maitres.size() <= l)
      maitres.resize(l + 1);
    maitres[l].emplace_back(FrontFactice(tab, DdlElement(tab.Taille())), nullptr, static_cast<int>(maitres[l].size()) + 1);
  }
  // A structured plate of m x m quadrangles over [x0, x0 + m h]^2, slightly waved in z.
  void Plaque(size_t l, int m, double h, double x0, double z0, double onde)
  {
    auto z = [&](int i, int j) { return z0 + onde * std::sin(0.7 * i) * std::cos(0.3 * j); };
    for (int i = 0; i < m; i++)
      for (int j = 0; j < m; j++)
        Face(l, {Coordonnee(x0 + i * h, x0 + j * h, z(i, j)), Coordonnee(x0 + (i + 1) * h, x0 + j * h, z(i + 1, j)),
                 Coordonnee(x0 + (i + 1) * h, x0 + (j + 1) * h, z(i + 1, j + 1)),
                 Coordonnee(x0 + i * h, x0 + (j + 1) * h, z(i, j + 1))});
  }
  double Uniforme(double a, double b) { return std::uniform_real_distribution<double>(a, b)(aleat); }
  Coordonnee Point(double a, double b) { return Coordonnee(Uniforme(a, b), Uniforme(a, b), Uniforme(a, b)); }

  // Every boundary, list after list, in list order.
  std::vector<Front*> Toutes()
  {
    std::vector<Front*> t;
    for (std::list<Front>& l : maitres)
      for (Front& f : l)
        t.push_back(&f);
    return t;
  }
  // The boxes at t with the displacement allowance dep, as the initial search computes them.
  void Boites(double dep)
  {
    for (Front* f : Toutes())
      f->Boite_encombrement_frontiere(TEMPS_t, dep);
  }
  void Remplit(GrilleFrontieres& g, const std::vector<Front*>& toutes, double marge)
  {
    g.Vide();
    for (Front* f : toutes)
      g.Ajout(*f);
    g.Construction(marge);
  }
  // Points to try: random ones over [a, b]^3, and on and just beyond the corners of every
  // box widened by each of the widenings.
  std::vector<Coordonnee> Essais(int nb, double a, double b, const std::vector<double>& elargis)
  {
    std::vector<Coordonnee> p;
    for (int i = 0; i < nb; i++)
      p.push_back(Point(a, b));
    for (Front* f : Toutes())
      for (double e : elargis)
      {
        const Coordonnee lo = f->Encom_mini_FR();
        const Coordonnee hi = f->Encom_maxi_FR();
        Coordonnee bas(3), haut(3), dehors(3);
        for (int j = 1; j <= 3; j++)
        {
          bas(j) = lo(j) - e;
          haut(j) = hi(j) + e;
          dehors(j) = std::nextafter(haut(j), 1e300);
        }
        p.push_back(bas);
        p.push_back(haut);
        p.push_back(dehors);
        p.push_back(Coordonnee(bas(1), haut(2), 0.5 * (lo(3) + hi(3))));
      }
    return p;
  }

  ParaGlob para;
  std::mt19937 aleat;
  std::vector<std::unique_ptr<Noeud>> noeuds;
  std::vector<std::list<Front>> maitres;
};

// The scan of every list with Front's own tests (the one without widening when e is 0, as
// for an ordinary slave node).
std::vector<Front*> BalayageGrille(const std::vector<Front*>& toutes, const Coordonnee& M, double e)
{
  std::vector<Front*> r;
  for (Front* f : toutes)
    if (e == 0. ? f->In_boite_emcombrement_front(M) : f->In_boite_emcombrement_front(M, e))
      r.push_back(f);
  return r;
}

std::vector<Front*> CandidatsGrille(GrilleFrontieres& g, const Coordonnee& M, double e)
{
  std::vector<Front*> r;
  for (int k : g.Candidats(M, e))
    r.push_back(g.Frontiere(k));
  return r;
}

struct ConfigGrille
{
  std::string nom;
  std::function<void(GrilleEssai&)> construit;
};

TEST_F(GrilleEssai, MemesCandidatsDansLeMemeOrdreQueLeBalayage)
{
  const ConfigGrille configs[] = {
      // two waved plates facing each other, the second list overlapping the first one
      {"plaques", [](GrilleEssai& t) {
         GrilleEssai& c = t;
         c.Plaque(0, 12, 0.5, 0., 0., 0.05);
         c.Plaque(1, 9, 0.6, 0.3, 0.02, 0.03);
       }},
      // flat faces of zero thickness, then faces of random sizes and shapes anywhere
      {"aleatoire", [](GrilleEssai& t) {
         GrilleEssai& c = t;
         c.Plaque(0, 6, 1., 0., 1., 0.);
         for (int i = 0; i < 300; i++)
         {
           const Coordonnee a = c.Point(0., 6.);
           const double s = std::pow(10., c.Uniforme(-3., 0.3));
           std::vector<Coordonnee> coins{a};
           const int n = 2 + i % 3;
           for (int k = 1; k < n; k++)
             coins.push_back(a + Coordonnee(c.Uniforme(-s, s), c.Uniforme(-s, s), c.Uniforme(-s, s)));
           c.Face(1 + static_cast<size_t>(i % 2), coins);
         }
       }},
      // one boundary spanning everything, repeated boxes, points and tiny faces
      {"grande_et_repetees", [](GrilleEssai& t) {
         GrilleEssai& c = t;
         c.Face(0, {Coordonnee(-1., -1., -1.), Coordonnee(7., 7., 7.)});
         for (int i = 0; i < 40; i++)
           c.Face(0, {Coordonnee(2., 2., 2.), Coordonnee(2.5, 2., 2.1)});
         for (int i = 0; i < 200; i++)
           c.Face(1, {c.Point(0., 6.)});
         c.Plaque(1, 10, 0.01, 3., 3., 0.);
       }},
  };
  // displacement allowance of the boxes, widening asked at the query (glued nodes: |D|)
  const double deps[] = {0., 0.05};
  const double D = 0.2;
  for (const ConfigGrille& cfg : configs)
  {
    maitres.clear();
    cfg.construit(*this);
    const std::vector<Front*> toutes = Toutes();
    for (double dep : deps)
    {
      Boites(2. * dep);
      GrilleFrontieres g;
      Remplit(g, toutes, D);
      ASSERT_EQ(g.Taille(), static_cast<int>(toutes.size()));
      EXPECT_GT(g.Nb_cellules(), 1) << cfg.nom;
      long trouves = 0;
      // a widening above the grid's margin is answered too
      for (const Coordonnee& M : Essais(300, -1.5, 8., {0., D}))
        for (double e : {0., D, 0.5})
        {
          const std::vector<Front*> attendu = BalayageGrille(toutes, M, e);
          ASSERT_EQ(CandidatsGrille(g, M, e), attendu) << cfg.nom << " dep=" << dep << " e=" << e << " M=" << M;
          trouves += static_cast<long>(attendu.size());
        }
      EXPECT_GT(trouves, 0) << cfg.nom;
    }
  }
}

TEST_F(GrilleEssai, BoitesDeplaceesPuisReconstruite)
{
  Plaque(0, 15, 0.4, 0., 0., 0.1);
  Boites(0.);
  GrilleFrontieres g;
  const std::vector<Front*> toutes = Toutes();
  Remplit(g, toutes, 0.);
  // the master nodes move at t: the boxes recomputed there, the grid rebuilt in place
  for (auto& n : noeuds)
  {
    Coordonnee X = n->Coord0();
    X(3) += 0.3 * X(1);
    X(1) += 0.05 * X(2);
    n->Change_coord1(X);
  }
  Boites(0.1);
  const long allocs = kvtest::AllocationsAChaud([&] { Remplit(g, toutes, 0.3); });
  EXPECT_EQ(allocs, 0);
  for (const Coordonnee& M : Essais(800, -0.5, 7., {0., 0.3}))
    for (double e : {0., 0.3})
      ASSERT_EQ(CandidatsGrille(g, M, e), BalayageGrille(toutes, M, e)) << M << " e=" << e;
}

TEST_F(GrilleEssai, UneRechercheNAlloueRien)
{
  Plaque(0, 20, 0.25, 0., 0., 0.05);
  Boites(0.02);
  GrilleFrontieres g;
  Remplit(g, Toutes(), 0.1);
  const std::vector<Coordonnee> points = Essais(200, -0.2, 5.2, {0.});
  long total = 0;
  const long allocs = kvtest::AllocationsAChaud([&] {
    for (const Coordonnee& M : points)
      for (double e : {0., 0.1, 0.4})
        total += static_cast<long>(g.Candidats(M, e).size());
  });
  EXPECT_EQ(allocs, 0);
  EXPECT_GT(total, 0);
}

// Plane and line problems: boxes of dimension 2 and 1, against the scan of the same test
// on each box (no coordinate below mini - e or above maxi + e).
TEST_F(GrilleEssai, DimensionsUnEtDeux)
{
  for (int d : {1, 2})
  {
    std::vector<Coordonnee> lo, hi;
    GrilleFrontieres g;
    for (int k = 0; k < 500; k++)
    {
      Coordonnee a(d), b(d);
      for (int j = 1; j <= d; j++)
      {
        // a segment chain along the first axis, then scattered boxes
        a(j) = k < 250 ? (j == 1 ? 0.02 * k : 0.01 * std::sin(0.1 * k)) : Uniforme(0., 5.);
        b(j) = a(j) + (k < 250 ? (j == 1 ? 0.02 : 0.005) : Uniforme(0., 0.3));
      }
      lo.push_back(a);
      hi.push_back(b);
      g.Ajout(nullptr, a, b);
    }
    g.Construction(0.1);
    EXPECT_GT(g.Nb_cellules(), 1) << d;
    long trouves = 0;
    for (int i = 0; i < 3000; i++)
    {
      Coordonnee M(d);
      for (int j = 1; j <= d; j++)
        M(j) = i < 2000 ? Uniforme(-0.5, 5.5) : (i % 2 ? lo[static_cast<size_t>(i % 500)](j) - 0.1 : hi[static_cast<size_t>(i % 500)](j) + 0.1);
      for (double e : {0., 0.1, 0.3})
      {
        std::vector<int> attendu;
        for (size_t k = 0; k < lo.size(); k++)
        {
          bool dedans = true;
          for (int j = 1; j <= d; j++)
            dedans = dedans && !(M(j) < lo[k](j) - e || M(j) > hi[k](j) + e);
          if (dedans)
            attendu.push_back(static_cast<int>(k));
        }
        ASSERT_EQ(g.Candidats(M, e), attendu) << "dim " << d << " M=" << M << " e=" << e;
        trouves += static_cast<long>(attendu.size());
      }
    }
    EXPECT_GT(trouves, 0) << d;
  }
}

TEST_F(GrilleEssai, VideEtErreurs)
{
  GrilleFrontieres g;
  KV_EXPECT_STOP(g.Candidats(Coordonnee(0., 0., 0.)), "\n GrilleFrontieres::Candidats(...");
  g.Construction(1.);
  EXPECT_TRUE(g.Candidats(Coordonnee(0., 0., 0.), 0.5).empty());
  EXPECT_EQ(g.Nb_cellules(), 1);
  Face(0, {Coordonnee(0., 0., 0.), Coordonnee(1., 1., 0.)});
  g.Ajout(maitres[0].front());
  // appending undoes the construction
  KV_EXPECT_STOP(g.Candidats(Coordonnee(0., 0., 0.)), "\n *** erreur, la grille des frontieres n'est pas construite ");
  g.Construction(0.);
  KV_EXPECT_STOP(g.Candidats(Coordonnee(0., 0.)), "\n *** pb de dimensions non coherente !! ");
  KV_EXPECT_STOP(g.Ajout(nullptr, Coordonnee(0., 0.), Coordonnee(1., 1.)), "\n GrilleFrontieres::Ajout(...");
}

}  // namespace
