// Line loads on a 2-node edge of a plane problem, integrated on the general metric with
// one base vector: the fixed-direction density acts per unit current length, the following
// one turns with the edge and keeps its magnitude; both stiffnesses match central
// differences of the residual.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "ElemMecaEssai.h"
#include "RaideurChargeEssai.h"
#include "MetOutilsTest.h"
#include "elements/LesChargeExtSurElement.h"
#include "reference_elements/GeomSeg.h"

namespace {

using elemtest::HexaEssai;

// The hexahedron kind (as a bare carrier of the element core) with edge 1 prepared as the
// families do before an edge load: strain computer, load residual and stiffness.
class ElemLigne : public HexaEssai
{
 public:
  ElemLigne(const Tableau<Noeud*>& porteur, Tableau<Noeud*>& arete)
    : HexaEssai(porteur, nullptr), seg(2, 2, PTI_GAUSS), ddl_arete(mettest::Disposition(2, 2)),
      met(2, 1, ddl_arete, mettest::ListeComplete(), 2), r(4), k(4, 4, 0.), tab_r(12, nullptr), tab_k(12, nullptr)
  {
    defArete.Change_taille(12, nullptr);
    defArete(1) = new Deformation(met, arete, seg.TaDphi(), seg.TaPhi(), DEFORMATION_STANDART);
    tab_r(1) = &r;
    tab_k(1) = &k;
    res_extA = &tab_r;
    raid_extA = &tab_k;
  }
  ResRaid Implicite(const Coordonnee& F0, const ParaAlgoControle& pa)
  {
    r.Zero();
    k.Zero();
    return SMR_charge_line_Suiv_I(ddl_arete, 1, seg.TaPhi(), 2, seg.TaWi(), F0, nullptr, pa);
  }
  ResRaid ImpliciteFixe(const Coordonnee& F0, const ParaAlgoControle& pa)
  {
    r.Zero();
    k.Zero();
    return SMR_charge_line_I(ddl_arete, 1, seg.TaPhi(), 2, seg.TaWi(), F0, nullptr, pa);
  }
  Vecteur& Explicite(const Coordonnee& F0, const ParaAlgoControle& pa, bool atdt)
  {
    r.Zero();
    return SM_charge_line_Suiv_E(ddl_arete, 1, seg.TaPhi(), 2, seg.TaWi(), F0, nullptr, pa, atdt);
  }
  const LesChargeExtSurElement* Charges() const { return lesChargesExt; }

 private:
  GeomSeg seg;
  DdlElement ddl_arete;
  Met_abstraite met;  // one base vector
  Vecteur r;
  Mat_pleine k;
  Tableau<Vecteur*> tab_r;
  Tableau<Mat_pleine*> tab_k;
};

Tableau<Coordonnee> Deux(double x1, double y1, double x2, double y2)
{
  Tableau<Coordonnee> X(2);
  X(1) = Coordonnee(x1, y1);
  X(2) = Coordonnee(x2, y2);
  return X;
}

// Plane problem; the edge lies along x at 0 and t, and at t+dt turned by a quarter turn
// and stretched twice.
struct Fixture
{
  std::unique_ptr<ParaGlob> para{ParaGlob::param ? nullptr : std::make_unique<ParaGlob>(2)};
  Tableau<Coordonnee> huit{8, Coordonnee(0., 0.)};
  mettest::Noeuds porteur{huit, huit, huit};
  mettest::Noeuds arete{Deux(0., 0., 1., 0.), Deux(0., 0., 1., 0.), Deux(1., 1., 1., 3.)};
  ElemLigne el{porteur.tab, arete.tab};
  ParaAlgoControle pa;
};

}  // namespace

TEST(ChargeLigneSuiveuse, TourneAvecLArete)
{
  Fixture f;
  ASSERT_EQ(ParaGlob::Dimension(), 2);
  // 0.5 along the initial tangent, 1.5 along its quarter turn: at t+dt the tangent is +y
  // and its quarter turn -x, so F = (-1.5, 0.5) over a length of 2
  const Coordonnee F0(0.5, 1.5);
  const Vecteur R = *f.el.Implicite(F0, f.pa).res;
  EXPECT_NEAR(R(1) + R(3), -3., 1e-13);
  EXPECT_NEAR(R(2) + R(4), 1., 1e-13);
  EXPECT_NEAR(R(1), R(3), 1e-13);  // uniform force: half to each node
  ASSERT_NE(f.el.Charges(), nullptr);
  const Tableau<Tableau<Coordonnee> >* t = f.el.Charges()->LesLineiqueSuiveuse();
  ASSERT_NE(t, nullptr);
  ASSERT_EQ((*t)(1).Taille(), 2);
  for (int ip = 1; ip <= 2; ++ip)
  {
    EXPECT_NEAR((*t)(1)(ip)(1), -1.5, 1e-14);
    EXPECT_NEAR((*t)(1)(ip)(2), 0.5, 1e-14);
  }
  // explicit at t+dt: the same; at t: F0 itself on the unit length
  const Vecteur& Re = f.el.Explicite(F0, f.pa, true);
  for (int r = 1; r <= 4; ++r) EXPECT_NEAR(Re(r), R(r), 1e-13) << r;
  const Vecteur& Rt = f.el.Explicite(F0, f.pa, false);
  EXPECT_NEAR(Rt(1) + Rt(3), 0.5, 1e-13);
  EXPECT_NEAR(Rt(2) + Rt(4), 1.5, 1e-13);
}

TEST(ChargeLigneSuiveuse, RaideurContreDifferencesFinies)
{
  Fixture f;
  f.arete.Bouge_tdt(2, 1, 0.3);  // a general position: turned and stretched unevenly
  f.arete.Bouge_tdt(1, 2, -0.2);
  const Coordonnee F0(-0.4, 1.1);
  const Mat_pleine K = *f.el.Implicite(F0, f.pa).raid;
  kvtest::RaideurContreDifferences(K, f.arete, 4, 2, [&] { return *f.el.Implicite(F0, f.pa).res; });
}

// Fixed direction: F0 on each unit of the current length, 2 at t+dt; the stiffness is
// F0 times the variation of that length.
TEST(ChargeLigneFixe, ParLongueurCouranteEtSaRaideur)
{
  Fixture f;
  const Coordonnee F0(0.5, 1.5);
  const Vecteur R = *f.el.ImpliciteFixe(F0, f.pa).res;
  // half of F0 x 2 to each node
  EXPECT_NEAR(R(1), 0.5, 1e-13);
  EXPECT_NEAR(R(3), 0.5, 1e-13);
  EXPECT_NEAR(R(2), 1.5, 1e-13);
  EXPECT_NEAR(R(4), 1.5, 1e-13);
  ASSERT_NE(f.el.Charges()->LesLineique(), nullptr);
  const Tableau<Coordonnee>& enreg = (*f.el.Charges()->LesLineique())(1);
  ASSERT_EQ(enreg.Taille(), 2);
  for (int ip = 1; ip <= 2; ++ip)
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(enreg(ip)(i), F0(i));
  f.arete.Bouge_tdt(2, 1, 0.3);  // turned and stretched unevenly
  f.arete.Bouge_tdt(1, 2, -0.2);
  const Mat_pleine K = *f.el.ImpliciteFixe(F0, f.pa).raid;
  kvtest::RaideurContreDifferences(K, f.arete, 4, 2, [&] { return *f.el.ImpliciteFixe(F0, f.pa).res; });
}
