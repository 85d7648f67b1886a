// The thirteen plane and membrane kinds in a 2D space (plane elements with a thickness):
// layouts, frontiers, a patch in equilibrium under a homogeneous deformation with a
// plane-strain law, the tangent against the residual, the mass.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MembEssai.h"
#include "boundary/ElFrontiere.h"
#include "enums/Enum_calcul_masse.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "laws/elastic/Loi_iso_elas2D_D.h"

namespace {

using namespace membtest;

class ParGenrePlan : public ::testing::TestWithParam<Genre>
{
 protected:
  void SetUp() override
  {
    Dimension(2);
    Prototypes();
  }
};
INSTANTIATE_TEST_SUITE_P(Plan, ParGenrePlan, ::testing::ValuesIn(Genres()), NomGenre);

Transfo Deformation_plane()
{
  Transfo T;
  T.F = {{{1.06, 0.04, 0.}, {-0.05, 0.95, 0.}, {0., 0., 1.}}};
  T.c = {0.02, -0.01, 0.};
  return T;
}

}  // namespace

// Two positions and three stress components per node; the edges alone as frontiers.
TEST_P(ParGenrePlan, DispositionsEtFrontieres)
{
  const Genre& g = GetParam();
  EXPECT_TRUE(g.cons()->Element_possible());
  Loi_iso_elas2D_D loi(membtest::E_essai, membtest::nu_essai);
  Patch p(g, Coins_un(g.triangle), 0.1, loi);
  ElemMemb2D& e = *p.elements[0];
  EXPECT_EQ(e.TableauDdl().NbDdl(), 2 * g.nbne());
  EXPECT_EQ(e.don_com().ddl_contraintes.NbDdl(), 3 * g.nbne());
  EXPECT_EQ(e.don_com().ddl_contraintes(1, 3), SIG12);
  EXPECT_EQ(e.don_com().resids_noeuds(1)->Taille(), 2);
  EXPECT_EQ(e.Dim_sig_eps(), 2);
  EXPECT_TRUE(e.SurfExiste(1));
  const Tableau<ElFrontiere*>& f = e.Frontiere(false);
  ASSERT_EQ(f.Taille(), g.triangle ? 3 : 4);
  for (int i = 1; i <= f.Taille(); i++) {
    ASSERT_NE(f(i), nullptr);
    EXPECT_EQ(f(i)->TabNoeud().Taille(), g.nombres[1]);
  }
}

// A patch under a homogeneous deformation: equilibrium at the inner nodes.
TEST_P(ParGenrePlan, PatchHomogeneEnEquilibre)
{
  const Genre& g = GetParam();
  for (int contraintes_planes = 0; contraintes_planes < 2; contraintes_planes++) {
    Loi_iso_elas2D_D loiD(membtest::E_essai, membtest::nu_essai);
    Loi_iso_elas2D_C loiC(membtest::E_essai, membtest::nu_essai);
    LoiAbstraiteGeneral& loi = contraintes_planes ? static_cast<LoiAbstraiteGeneral&>(loiC) : loiD;
    Patch p(g, Coins_patch(g.triangle), 0.2, loi);
    p.Deforme(Deformation_plane());
    const std::vector<double> R = p.Residu();
    double rmax = 0.;
    for (double r : R) rmax = std::max(rmax, std::fabs(r));
    ASSERT_GT(rmax, 1e-3);
    for (size_t n = 0; n < p.noeuds.size(); n++) {
      if (p.AuBord(n)) continue;
      for (int i = 0; i < 2; i++) EXPECT_NEAR(R[n * 2 + i], 0., 1e-10 * rmax) << n << " " << i;
    }
  }
}

// The tangent is the derivative of the residual, in plane strain (the thickness is fixed)
// and in plane stress (the thickness follows the area and the stress trace).
TEST_P(ParGenrePlan, TangenteDifferencesCentrees)
{
  const Genre& g = GetParam();
  Loi_iso_elas2D_D loi_dp(membtest::E_essai, membtest::nu_essai);
  Loi_iso_elas2D_C loi_cp(membtest::E_essai, membtest::nu_essai);
  for (Loi_comp_abstraite* loi : {static_cast<Loi_comp_abstraite*>(&loi_dp), static_cast<Loi_comp_abstraite*>(&loi_cp)}) {
    const bool cp = loi == &loi_cp;
    Patch p(g, Coins_un(g.triangle), 0.3, *loi);
    p.Deforme(Deformation_plane());
    std::vector<Coordonnee> x;
    for (size_t k = 0; k < p.noeuds.size(); k++) {
      Coordonnee c = *p.noeuds[k]->Coord2();
      c(1) += 0.01 * std::sin(1. + k);
      c(2) += 0.012 * std::cos(2. + k);
      p.noeuds[k]->Change_coord2(c);
      x.push_back(c);
    }
    ElemMemb2D& e = *p.elements[0];
    const Mat_pleine K = *e.Calcul_implicit(p.pa).raid;
    if (cp) { EXPECT_NE(e.EpaisseurMoyenne(TEMPS_tdt), 0.3); }  // the thickness did follow
    const int n = 2 * g.nbne();
    int a, b;
    const double kmax = K.MaxiValAbs(a, b);
    const double h = 1e-6;
    for (int j = 1; j <= n; j++) {
      const int k = p.connexion[0][(j - 1) / 2], c = (j - 1) % 2 + 1;
      Coordonnee y = x[k];
      y(c) += h;
      p.noeuds[k]->Change_coord2(y);
      const Vecteur Rp = *e.Calcul_implicit(p.pa).res;
      y(c) -= 2 * h;
      p.noeuds[k]->Change_coord2(y);
      const Vecteur Rm = *e.Calcul_implicit(p.pa).res;
      p.noeuds[k]->Change_coord2(x[k]);
      for (int i = 1; i <= n; i++)
        EXPECT_NEAR(K(i, j), -(Rp(i) - Rm(i)) / (2 * h), 2e-6 * kmax) << (cp ? "CP " : "DP ") << i << " " << j;
    }
  }
}

// Mass: density x area x thickness in each of the two directions.
TEST_P(ParGenrePlan, MasseTotale)
{
  const Genre& g = GetParam();
  Loi_iso_elas2D_D loi(membtest::E_essai, membtest::nu_essai);
  const double e = 0.3, rho = 7.;
  Patch p(g, Coins_un(g.triangle), e, loi, rho);
  const double m = rho * e * Aire(Coins_un(g.triangle)[0], p.plan);
  const Mat_pleine& M = *p.elements[0]->CalculMatriceMasse(MASSE_DIAG_COEF_EGAUX);
  double total = 0.;
  for (int j = 1; j <= 2 * g.nbne(); j++) total += M(1, j);
  EXPECT_NEAR(total, 2. * m, 1e-12 * m);
}
