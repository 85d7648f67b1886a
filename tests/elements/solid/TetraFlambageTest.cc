// Tetrahedra: geometric and initial stiffness of linear buckling, for every kind, on the
// reference tetrahedron.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "TetraEssai.h"

namespace tetratest::flambage {

Coordonnee Reference(const Coordonnee& p) { return p; }

// u^T A v over the element's degrees of freedom (x, y, z of each node in turn).
double Produit(const Mat_pleine& A, const std::vector<double>& u, const std::vector<double>& v)
{
  double s = 0.;
  for (size_t k = 0; k < u.size(); ++k)
    for (size_t l = 0; l < v.size(); ++l) s += u[k] * A(static_cast<int>(k) + 1, static_cast<int>(l) + 1) * v[l];
  return s;
}

class TetraFlambage : public ::testing::TestWithParam<Genre>
{
};
INSTANTIATE_TEST_SUITE_P(Tetraedres, TetraFlambage, ::testing::ValuesIn(Genres()), NomGenre);

// Unstressed, the geometric stiffness is zero and the initial stiffness the tangent one.
// Under a homogeneous stretch the stress is uniform, and for a displacement field u the
// geometric stiffness gives u^T KG u = integral of sigma : (grad u^T grad u) over the
// current volume: sigma_xx v for u = (0, x, 0), sigma_zz v for u = (0, 0, z); it is
// symmetric.
TEST_P(TetraFlambage, RaideursInitialeEtGeometrique)
{
  const Genre& g = GetParam();
  Element1 e(g, Reference);
  ASSERT_NE(e.el, nullptr);
  const int n = 3 * g.nbne;
  Mat_pleine K;
  kvtest::CaptureCout([&] { K = *e.el->Calcul_implicit(e.pa).raid; });
  ElemMeca::MatGeomInit m(nullptr, nullptr);
  kvtest::CaptureCout([&] { m = e.el->MatricesGeometrique_Et_Initiale(e.pa); });
  ASSERT_EQ(m.matGeom->Nb_ligne(), n);
  ASSERT_EQ(m.matInit->Nb_ligne(), n);
  double kmax = 0.;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) kmax = std::max(kmax, std::fabs(K(i, j)));
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      EXPECT_EQ((*m.matGeom)(i, j), 0.) << i << " " << j;
      EXPECT_NEAR((*m.matInit)(i, j), K(i, j), 1e-12 * kmax) << i << " " << j;
    }

  M3 F = hexatest::Identite();
  F[0][0] = 1.01;
  F[1][1] = 0.998;
  const M3 sigma = Contrainte_Hooke(F, E_essai, nu_essai);
  const double volume = F[0][0] * F[1][1] * F[2][2] / 6.;
  e.Deforme(F);
  kvtest::CaptureCout([&] { m = e.el->MatricesGeometrique_Et_Initiale(e.pa); });
  std::vector<double> glisse(n, 0.), gonfle(n, 0.);
  for (int r = 1; r <= g.nbne; ++r) {
    const Coordonnee& x = *e.noeuds[r - 1]->Coord2();
    glisse[3 * (r - 1) + 1] = x(1);
    gonfle[3 * (r - 1) + 2] = x(3);
  }
  const Mat_pleine& KG = *m.matGeom;
  const double tol = 1e-9 * std::fabs(sigma[0][0]);
  EXPECT_NEAR(Produit(KG, glisse, glisse), sigma[0][0] * volume, tol);
  EXPECT_NEAR(Produit(KG, gonfle, gonfle), sigma[2][2] * volume, tol);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j < i; ++j) EXPECT_NEAR(KG(i, j), KG(j, i), 1e-12 * std::fabs(sigma[0][0]));
}

}  // namespace tetratest::flambage
