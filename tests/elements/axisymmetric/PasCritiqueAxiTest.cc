// Critical step of the axisymmetric kinds against the highest frequency of a small regular
// mesh of a ring section (inner radius twice the cell): stiffness and lumped mass assembled
// over shared nodes, the largest eigenvalue of M^-1 K, and the smallest element bound
// compared with the central-difference limit 2 / omega_max.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Memb2DSuiteEssai.h"
#include "PulsationMaxEssai.h"
#include "Resolin/Mat_pleine.h"
#include "elements/axisymmetric/QuadranglesAxi.h"
#include "elements/axisymmetric/TrianglesAxi.h"
#include "enums/Enum_calcul_masse.h"
#include "frame/ConstMath.h"

namespace pascritiqueaxi {

using memb2dsuite::Element2D;

struct GenreAxi
{
  const char* nom;
  bool triangle;
  bool lineaire;
  int nbne;
  Element2D (*nouveau)(const std::vector<Coordonnee>&, double, int, bool);
};

const GenreAxi genres[] = {
    {"TriaAxiL1", true, true, 3, &Element2D::Nouveau<TriaAxiL1>},
    {"TriaAxiQ3", true, false, 6, &Element2D::Nouveau<TriaAxiQ3>},
    {"TriaAxiQ3_cm1pti", true, false, 6, &Element2D::Nouveau<TriaAxiQ3_cm1pti>},
    {"TriaAxiQ3_cmpti1003", true, false, 6, &Element2D::Nouveau<TriaAxiQ3_cmpti1003>},
    {"QuadAxiL1", false, true, 4, &Element2D::Nouveau<QuadAxiL1>},
    {"QuadAxiL1_cm1pti", false, true, 4, &Element2D::Nouveau<QuadAxiL1_cm1pti>},
    {"QuadAxiQ", false, false, 8, &Element2D::Nouveau<QuadAxiQ>},
    {"QuadAxiQComp", false, false, 9, &Element2D::Nouveau<QuadAxiQComp>},
    {"QuadAxiQComp_cm4pti", false, false, 9, &Element2D::Nouveau<QuadAxiQComp_cm4pti>},
    {"QuadAxiCCom", false, false, 16, &Element2D::Nouveau<QuadAxiCCom>},
    {"QuadAxiCCom_cm9pti", false, false, 16, &Element2D::Nouveau<QuadAxiCCom_cm9pti>},
};

class PasCritiqueAxi : public ::testing::TestWithParam<std::tuple<GenreAxi, Enum_calcul_masse>>
{
 protected:
  void SetUp() override { memb2dsuite::Espace3D(true); }
};

std::string Nom(const ::testing::TestParamInfo<std::tuple<GenreAxi, Enum_calcul_masse>>& info)
{
  return std::string(std::get<0>(info.param).nom) +
         (std::get<1>(info.param) == MASSE_DIAG_COEF_EGAUX ? "_egaux" : "_var");
}

INSTANTIATE_TEST_SUITE_P(Axisymetriques, PasCritiqueAxi,
                         ::testing::Combine(::testing::ValuesIn(genres),
                                            ::testing::Values(MASSE_DIAG_COEF_EGAUX, MASSE_DIAG_COEF_VAR)),
                         Nom);

// The bound of the elements (the law of the kinds: E 1000, nu 0.3, density 2) lies below
// 2 / omega_max of the mesh of n x n cells of side 1 from r = 2, and above 0.4 of it.
TEST_P(PasCritiqueAxi, BorneSousLaLimiteDeStabilite)
{
  const GenreAxi& g = std::get<0>(GetParam());
  const Enum_calcul_masse masse = std::get<1>(GetParam());
  const int n = g.lineaire ? 3 : 2;
  // held by pointer: an element points to the law its Element2D holds
  std::vector<std::unique_ptr<Element2D>> elements;
  std::vector<std::vector<int>> connexion;
  std::vector<Noeud*> noeuds;  // shared nodes, those of the first element that placed them
  std::map<std::pair<long, long>, int> par_position;
  for (int j = 0; j < n; j++)
    for (int i = 0; i < n; i++)
    {
      const double r0 = 2. + i, z0 = j;
      const double coins[4][2] = {{r0, z0}, {r0 + 1., z0}, {r0 + 1., z0 + 1.}, {r0, z0 + 1.}};
      const int tris[2][3] = {{0, 1, 2}, {0, 2, 3}};
      for (int t = 0; t < (g.triangle ? 2 : 1); t++)
      {
        // the reference nodes placed first on a throw-away element of the kind
        Element2D essai = g.nouveau(std::vector<Coordonnee>(g.nbne, Coordonnee(2., 0., 0.)), 0., 1, true);
        const Tableau<Coordonnee>& ref = essai.el->ElementGeometrique_const().PtelemRef();
        std::vector<Coordonnee> X;
        for (int k = 1; k <= ref.Taille(); k++)
        {
          const double a = ref(k)(1), b = ref(k)(2);
          double x[2];
          for (int c = 0; c < 2; c++)
          {
            if (g.triangle)
            {
              const double* p0 = coins[tris[t][0]];
              const double* p1 = coins[tris[t][1]];
              const double* p2 = coins[tris[t][2]];
              x[c] = p0[c] + a * (p1[c] - p0[c]) + b * (p2[c] - p0[c]);
            }
            else
              x[c] = 0.25 * ((1 - a) * (1 - b) * coins[0][c] + (1 + a) * (1 - b) * coins[1][c] +
                             (1 + a) * (1 + b) * coins[2][c] + (1 - a) * (1 + b) * coins[3][c]);
          }
          X.push_back(Coordonnee(x[0], x[1], 0.));
        }
        elements.emplace_back(new Element2D(g.nouveau(X, 0., static_cast<int>(elements.size()) + 1, false)));
        Element2D& e = *elements.back();
        std::vector<int> cx;
        for (size_t k = 0; k < X.size(); k++)
        {
          const auto cle = std::make_pair(std::lround(X[k](1) * 1e6), std::lround(X[k](2) * 1e6));
          auto it = par_position.find(cle);
          if (it == par_position.end())
          {
            it = par_position.emplace(cle, static_cast<int>(noeuds.size())).first;
            noeuds.push_back(e.noeuds[k].get());
          }
          e.el->Tab_noeud()(static_cast<int>(k) + 1) = noeuds[it->second];
          cx.push_back(it->second);
        }
        connexion.push_back(cx);
      }
    }
  const int nddl = 2 * static_cast<int>(noeuds.size());
  std::vector<double> K(static_cast<size_t>(nddl) * nddl, 0.), M(nddl, 0.);
  double borne = ConstMath::tresgrand;
  for (size_t e = 0; e < elements.size(); e++)
  {
    const Mat_pleine Ke(*elements[e]->el->Calcul_implicit(elements[e]->pa).raid);
    const Mat_pleine Me(*elements[e]->el->CalculMatriceMasse(masse));
    pulsationtest::Ajoute_element(K, M, nddl, 2, Ke, Me, connexion[e]);
    borne = std::min(borne, elements[e]->el->Long_arrete_mini_sur_c(TEMPS_0));
  }
  double mini = 0.;
  const double limite = 2. / std::sqrt(pulsationtest::Omega2_max(K, M, nddl, mini));
  EXPECT_GT(mini, -1e-9) << "stiffness not positive";
  const double ratio = borne / limite;
  std::printf("   %s %s: bound / (2 / omega_max) = %.4f\n", g.nom,
              masse == MASSE_DIAG_COEF_EGAUX ? "MASSE_DIAG_COEF_EGAUX" : "MASSE_DIAG_COEF_VAR", ratio);
  EXPECT_LE(ratio, 1.) << g.nom;
  EXPECT_GT(ratio, 0.4) << g.nom;
}

}  // namespace pascritiqueaxi
