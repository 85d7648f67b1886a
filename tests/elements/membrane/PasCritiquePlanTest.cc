// Critical step of the plane kinds in a 2D space (plane stress and plane strain) against the
// highest frequency of small regular meshes: stiffness and lumped mass assembled over shared
// nodes, the largest eigenvalue of M^-1 K, and the smallest element bound compared with the
// central-difference limit 2 / omega_max.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "MembEssai.h"
#include "PulsationMaxEssai.h"
#include "enums/Enum_calcul_masse.h"
#include "frame/ConstMath.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "laws/elastic/Loi_iso_elas2D_D.h"

namespace pascritiqueplan {

using membtest::Genre;

// n x n square cells of side 1, cut into two triangles for the triangular kinds.
std::vector<std::vector<std::array<double, 2>>> Grille(bool triangles, int n)
{
  std::vector<std::vector<std::array<double, 2>>> r;
  for (int j = 0; j < n; j++)
    for (int i = 0; i < n; i++)
    {
      const std::array<double, 2> a{1. * i, 1. * j}, b{i + 1., 1. * j}, c{i + 1., j + 1.}, d{1. * i, j + 1.};
      if (triangles)
      {
        r.push_back({a, b, c});
        r.push_back({a, c, d});
      }
      else
        r.push_back({a, b, c, d});
    }
  return r;
}

class PasCritiquePlan : public ::testing::TestWithParam<std::tuple<Genre, Enum_calcul_masse>>
{
 protected:
  void SetUp() override
  {
    membtest::Dimension(2);
    membtest::Prototypes();
  }
};

std::string Nom(const ::testing::TestParamInfo<std::tuple<Genre, Enum_calcul_masse>>& info)
{
  return std::string(std::get<0>(info.param).nom) +
         (std::get<1>(info.param) == MASSE_DIAG_COEF_EGAUX ? "_egaux" : "_var");
}

INSTANTIATE_TEST_SUITE_P(Plans, PasCritiquePlan,
                         ::testing::Combine(::testing::ValuesIn(membtest::Genres()),
                                            ::testing::Values(MASSE_DIAG_COEF_EGAUX, MASSE_DIAG_COEF_VAR)),
                         Nom);

// The bound of the elements lies below 2 / omega_max of the mesh and above 0.4 of it, with a
// plane-stress and a plane-strain law, for two Poisson's ratios.
TEST_P(PasCritiquePlan, BorneSousLaLimiteDeStabilite)
{
  const Genre& g = std::get<0>(GetParam());
  const Enum_calcul_masse masse = std::get<1>(GetParam());
  const int n = g.interpol == LINEAIRE ? 3 : 2;
  for (const double nu : {0.3, 0.45})
    for (const bool cp : {true, false})
    {
      Loi_iso_elas2D_C loiC(2.1e5, nu);
      Loi_iso_elas2D_D loiD(2.1e5, nu);
      LoiAbstraiteGeneral& loi = cp ? static_cast<LoiAbstraiteGeneral&>(loiC) : loiD;
      membtest::Patch p(g, Grille(g.triangle, n), 0.1, loi, 7.8e-3);
      const int nddl = 2 * static_cast<int>(p.noeuds.size());
      std::vector<double> K(static_cast<size_t>(nddl) * nddl, 0.), M(nddl, 0.);
      double borne = ConstMath::tresgrand;
      for (size_t e = 0; e < p.elements.size(); e++)
      {
        const Mat_pleine Ke(*p.elements[e]->Calcul_implicit(p.pa).raid);
        const Mat_pleine Me(*p.elements[e]->CalculMatriceMasse(masse));
        pulsationtest::Ajoute_element(K, M, nddl, 2, Ke, Me, p.connexion[e]);
        borne = std::min(borne, p.elements[e]->Long_arrete_mini_sur_c(TEMPS_0));
      }
      double mini = 0.;
      const double limite = 2. / std::sqrt(pulsationtest::Omega2_max(K, M, nddl, mini));
      // the 4-point rule of the cubic triangle (a negative weight) leaves its stiffness
      // indefinite; the other rules give a semi-definite one
      if (std::string(g.nom) != "TriaCub_cm4pti")
      {
        EXPECT_GT(mini, -1e-9) << "stiffness not positive";
      }
      const double ratio = borne / limite;
      std::printf("   %s nu %.2f %s %s: bound / (2 / omega_max) = %.4f\n", g.nom, nu,
                  cp ? "contraintes planes" : "deformations planes",
                  masse == MASSE_DIAG_COEF_EGAUX ? "MASSE_DIAG_COEF_EGAUX" : "MASSE_DIAG_COEF_VAR", ratio);
      EXPECT_LE(ratio, 1.) << g.nom << " nu " << nu << (cp ? " CP" : " DP");
      EXPECT_GT(ratio, 0.4) << g.nom << " nu " << nu << (cp ? " CP" : " DP");
    }
}

}  // namespace pascritiqueplan
