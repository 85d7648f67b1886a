// Nodal normal of a surface element (a small 4-node quadrangle kind) and orientation of
// the small hexahedron kind: reversal on demand, on negative Jacobians, and the report
// of a distorted element.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ElemMecaEssai.h"
#include "KvTestSupport.h"
#include "reference_elements/GeomQuadrangle.h"

using elemtest::HexaEssai;
using elemtest::LoiElasEssai;

namespace {

using elemtest::Cube;
// The cube seen in a mirror: every Jacobian negative.
Coordonnee Miroir(const Coordonnee& p) { return Coordonnee(-0.5 * (p(1) + 1.), 0.5 * (p(2) + 1.), 0.5 * (p(3) + 1.)); }
// The cube with the corner of node 7 pulled through the opposite corner: the points
// near node 7 turn over, the others do not.
Coordonnee Replie(const Coordonnee& p)
{
  if (p(1) > 0.5 && p(2) > 0.5 && p(3) > 0.5) return Coordonnee(-0.6, -0.6, -0.6);
  return Cube(p);
}

struct Hexaedre
{
  std::unique_ptr<ParaGlob> para;
  GeomHexalin ref;
  mettest::Noeuds noeuds;
  LoiElasEssai loi;
  std::unique_ptr<HexaEssai> el;

  explicit Hexaedre(const std::function<Coordonnee(const Coordonnee&)>& forme)
    : para(ParaGlob::param ? nullptr : std::make_unique<ParaGlob>(3)), ref(8),
      noeuds(mettest::Positions(ref, forme), mettest::Positions(ref, forme), mettest::Positions(ref, forme)),
      loi(), el(std::make_unique<HexaEssai>(noeuds.tab, &loi))
  {
  }
  // Initial Jacobians of the stiffness points.
  std::vector<double> Jacobiens()
  {
    std::vector<double> J;
    Deformation& d = *el->Def();
    d.PremierPtInteg();
    while (d.DernierPtInteg())
    {
      J.push_back(d.JacobienInitial());
      d.NevezPtInteg();
    }
    return J;
  }
};

// A 4-node quadrangle of 3D mechanics: the small hexahedron kind with a quadrangle
// reference element and a surface metric (only the normal is asked of it).
class QuadEssai : public HexaEssai
{
 public:
  explicit QuadEssai(const Tableau<Noeud*>& tab)
    : HexaEssai(tab, nullptr), quad(4, 4, 0),
      met(3, 2, mettest::Disposition(4, 3), mettest::ListeComplete(), 4)
  {
    id_geom = QUADRANGLE;
    metrique = &met;
  }
  ElemGeomC0& ElementGeometrique() const override { return quad; }
  const ElemGeomC0& ElementGeometrique_const() const override { return quad; }

 private:
  mutable GeomQuadrangle quad;
  Met_abstraite met;
};

struct Quadrangle
{
  std::unique_ptr<ParaGlob> para;
  mettest::Noeuds noeuds;
  QuadEssai el;

  // Counter-clockwise in the plane z = 0 at 0 and t; at t+dt turned into the plane x = 3.
  static Tableau<Coordonnee> Plan(bool tourne)
  {
    const double xy[4][2] = {{0., 0.}, {2., 0.}, {2.5, 1.}, {0., 1.5}};
    Tableau<Coordonnee> X(4);
    for (int r = 1; r <= 4; r++)
      X(r) = tourne ? Coordonnee(3., xy[r - 1][0], xy[r - 1][1]) : Coordonnee(xy[r - 1][0], xy[r - 1][1], 0.);
    return X;
  }
  Quadrangle()
    : para(ParaGlob::param ? nullptr : std::make_unique<ParaGlob>(3)), noeuds(Plan(false), Plan(false), Plan(true)),
      el(noeuds.tab)
  {
  }
};

void ExpectNormale(const Coordonnee& N, double x, double y, double z, const std::string& quoi)
{
  ASSERT_EQ(N.Dimension(), 3) << quoi;
  EXPECT_NEAR(N(1), x, 1e-14) << quoi;
  EXPECT_NEAR(N(2), y, 1e-14) << quoi;
  EXPECT_NEAR(N(3), z, 1e-14) << quoi;
}

}  // namespace

// ---------------------------------------------------------------- nodal normal

TEST(NormaleNoeud, QuadrangleDansLePlanAuxTroisTemps)
{
  Quadrangle q;
  for (int r = 1; r <= 4; r++)
  {
    const std::string quoi = "node " + std::to_string(r);
    Coordonnee N;
    ASSERT_EQ(q.el.CalculNormale_noeud(TEMPS_0, *q.noeuds.tab(r), N), 1);
    ExpectNormale(N, 0., 0., 1., quoi + " at 0");
    ASSERT_EQ(q.el.CalculNormale_noeud(TEMPS_t, *q.noeuds.tab(r), N), 1);
    ExpectNormale(N, 0., 0., 1., quoi + " at t");
    // (x, y, 0) -> (3, x, y): e3 -> e1.
    ASSERT_EQ(q.el.CalculNormale_noeud(TEMPS_tdt, *q.noeuds.tab(r), N), 1);
    ExpectNormale(N, 1., 0., 0., quoi + " at t+dt");
  }
}

TEST(NormaleNoeud, OrdreInverseNormaleOpposee)
{
  Quadrangle q;
  EXPECT_TRUE(q.el.Modif_orient_elem(0));
  const int attendu[4] = {1, 4, 3, 2};
  for (int r = 1; r <= 4; r++) EXPECT_EQ(q.el.Tab_noeud()(r), q.noeuds.tab(attendu[r - 1]));
  for (int r = 1; r <= 4; r++)
  {
    Coordonnee N;
    ASSERT_EQ(q.el.CalculNormale_noeud(TEMPS_0, *q.noeuds.tab(r), N), 1);
    ExpectNormale(N, 0., 0., -1., "node " + std::to_string(r));
  }
}

// The node is found by its numbers, not by its address.
TEST(NormaleNoeud, NoeudReconnuParSesNumeros)
{
  Quadrangle q;
  Noeud copie(*q.noeuds.tab(3));
  Coordonnee N;
  ASSERT_EQ(q.el.CalculNormale_noeud(TEMPS_0, copie, N), 1);
  ExpectNormale(N, 0., 0., 1., "copy of node 3");
}

TEST(NormaleNoeud, NoeudEtrangerOuTempsInconnuArretent)
{
  Quadrangle q;
  Noeud autre(*q.noeuds.tab(1));
  autre.Change_num_noeud(9);
  Coordonnee N;
  KV_EXPECT_STOP(q.el.CalculNormale_noeud(TEMPS_0, autre, N),
                 "\n *** erreur le noeud demande num= 9 du maillage 1 ne fait pas parti de l'element 1 du maillage 1"
                 " on ne peut pas calculer la normale au noeud !!\n ElemMeca::CalculNormale_noeud(...");
  KV_EXPECT_STOP(q.el.CalculNormale_noeud(static_cast<Enum_dure>(5), *q.noeuds.tab(1), N),
                 "\nErreur : valeur incorrecte du  temps demande = 5 !\n\n ElemMeca::CalculNormale_noeud(Enum_dure temps... \n");
}

// Three nodes at one place: no direction at node 1 (0, N empty), where the other nodes
// still have one.
TEST(NormaleNoeud, BaseDegenereeZero)
{
  Quadrangle q;
  for (int r = 2; r <= 3; r++) q.noeuds.tab(r)->Change_coord0(q.noeuds.tab(1)->Coord0());
  Coordonnee N(1., 2., 3.);
  EXPECT_EQ(q.el.CalculNormale_noeud(TEMPS_0, *q.noeuds.tab(2), N), 0);
  EXPECT_EQ(N.Dimension(), 0);
}

// A volume element has no nodal normal: 2 and N empty.
TEST(NormaleNoeud, VolumeSansNormale)
{
  Hexaedre h(Cube);
  Coordonnee N(1., 2., 3.);
  EXPECT_EQ(h.el->CalculNormale_noeud(TEMPS_0, *h.noeuds.tab(1), N), 2);
  EXPECT_EQ(N.Dimension(), 0);
}

// ---------------------------------------------------------------- orientation

TEST(Orientation, JacobiensNegatifsRetournesAvecLeCas1)
{
  Hexaedre h(Miroir);
  for (double J : h.Jacobiens()) ASSERT_LT(J, 0.);
  // cas -1 reports and changes nothing.
  bool r = true;
  const std::string s = kvtest::CaptureCout([&] { r = h.el->Modif_orient_elem(-1); });
  EXPECT_FALSE(r);
  EXPECT_EQ(s, "\n element nb= 1jacobien negatif ");
  for (int i = 1; i <= 8; i++) EXPECT_EQ(h.el->Tab_noeud()(i), h.noeuds.tab(i));
  // cas 1 reverses: new node i is old node InvConnec(i); then every Jacobian is positive.
  EXPECT_TRUE(h.el->Modif_orient_elem(1));
  const Tableau<int>& inv = h.ref.InvConnec();
  for (int i = 1; i <= 8; i++) EXPECT_EQ(h.el->Tab_noeud()(i), h.noeuds.tab(inv(i))) << "node " << i;
  for (double J : h.Jacobiens()) EXPECT_NEAR(J, 0.125, 1e-14);
  EXPECT_FALSE(h.el->Modif_orient_elem(1));
}

TEST(Orientation, CasInconnuArreteSurJacobiensNegatifs)
{
  Hexaedre h(Miroir);
  KV_EXPECT_STOP(h.el->Modif_orient_elem(2),
                 "\n erreur le cas : 2 n'est pas actuellement pris en compte\n ElemMeca::Modif_orient_elem(...");
  for (int i = 1; i <= 8; i++) EXPECT_EQ(h.el->Tab_noeud()(i), h.noeuds.tab(i));
}

TEST(Orientation, JacobiensPositifsRienAFaire)
{
  Hexaedre h(Cube);
  EXPECT_FALSE(h.el->Modif_orient_elem(1));
  EXPECT_FALSE(h.el->Modif_orient_elem(-1));
  for (int i = 1; i <= 8; i++) EXPECT_EQ(h.el->Tab_noeud()(i), h.noeuds.tab(i));
  // cas 0 reverses whatever the Jacobians; twice gives the first order back.
  EXPECT_TRUE(h.el->Modif_orient_elem(0));
  for (double J : h.Jacobiens()) EXPECT_LT(J, 0.);
  EXPECT_TRUE(h.el->Modif_orient_elem(0));
  for (int i = 1; i <= 8; i++) EXPECT_EQ(h.el->Tab_noeud()(i), h.noeuds.tab(i));
}

TEST(Orientation, SignesMelesSignalesSansChangement)
{
  Hexaedre h(Replie);
  bool pos = false, neg = false;
  for (double J : h.Jacobiens()) (J < 0. ? neg : pos) = true;
  ASSERT_TRUE(pos && neg);
  for (int cas : {1, -1, 2})
  {
    bool r = true;
    const std::string s = kvtest::CaptureCout([&] { r = h.el->Modif_orient_elem(cas); });
    EXPECT_FALSE(r) << "cas " << cas;
    EXPECT_EQ(s, "\n **** Attention **** element nb= 1 peut-etre trop distordu ? pt d'integ meca positif et  negatif !! ")
        << "cas " << cas;
  }
  for (int i = 1; i <= 8; i++) EXPECT_EQ(h.el->Tab_noeud()(i), h.noeuds.tab(i));
  // Above print level 7 the Jacobians and the coordinates follow.
  const int niveau = ParaGlob::NiveauImpression();
  ParaGlob::param->Change_niveau_impression(8);
  const std::string s = kvtest::CaptureCout([&] { h.el->Modif_orient_elem(1); });
  ParaGlob::param->Change_niveau_impression(niveau);
  EXPECT_NE(s.find("\n les jacobiens initiaux \n pti= 1, J= "), std::string::npos) << s;
  EXPECT_NE(s.find(" pti= 8, J= "), std::string::npos) << s;
  EXPECT_NE(s.find("\n les coordonnees de l'element \n\n 1 "), std::string::npos) << s;
  EXPECT_NE(s.find("\n 7 -0.6 -0.6 -0.6 "), std::string::npos) << s;
  EXPECT_NE(s.find("\n 8 0 1 1 "), std::string::npos) << s;
  EXPECT_EQ(std::cout.precision(), 6);  // the console keeps its format
}
