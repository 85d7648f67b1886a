// Hexahedra: geometric and initial stiffness of linear buckling, for every kind that can
// be built, on the unit cube.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "SolideEssai.h"

using namespace hexatest;

namespace {

using solidetest::Produit;

// Unstressed: no geometric stiffness, and the initial stiffness is the tangent.
TEST(HexaFlambage, SansContrainteLaRaideurInitialeEstLaTangente)
{
  for (const Genre& g : Genres_constructibles())
  {
    Element1 e(g, Cube);
    ASSERT_NE(e.el, nullptr) << g.nom;
    Mat_pleine K;
    kvtest::CaptureCout([&] { K = *e.el->Calcul_implicit(e.pa).raid; });
    ElemMeca::MatGeomInit m(nullptr, nullptr);
    kvtest::CaptureCout([&] { m = e.el->MatricesGeometrique_Et_Initiale(e.pa); });
    const int n = 3 * g.nbne;
    ASSERT_EQ(m.matGeom->Nb_ligne(), n) << g.nom;
    ASSERT_EQ(m.matInit->Nb_ligne(), n) << g.nom;
    double kmax = 0.;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) kmax = std::max(kmax, std::fabs(K(i, j)));
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
      {
        EXPECT_EQ((*m.matGeom)(i, j), 0.) << g.nom << " " << i << " " << j;
        EXPECT_NEAR((*m.matInit)(i, j), K(i, j), 1e-12 * kmax) << g.nom << " " << i << " " << j;
      }
  }
}

// Homogeneous stretch along x: the stress is uniform, and for a displacement field u the
// geometric stiffness gives u^T KG u = integral of sigma : (grad u^T grad u) over the
// current volume: sigma_xx V for u = (0, x, 0), 0 for a translation.
TEST(HexaFlambage, RaideurGeometriqueDUneContrainteUniforme)
{
  M3 F = Identite();
  F[0][0] = 1.01;
  F[1][1] = 0.998;
  const M3 sigma = Contrainte_Hooke(F, E_essai, nu_essai);
  const double volume = F[0][0] * F[1][1] * F[2][2];
  for (const Genre& g : Genres_constructibles())
  {
    Element1 e(g, Cube);
    ASSERT_NE(e.el, nullptr) << g.nom;
    e.Deforme(F);
    ElemMeca::MatGeomInit m(nullptr, nullptr);
    kvtest::CaptureCout([&] { m = e.el->MatricesGeometrique_Et_Initiale(e.pa); });
    std::vector<double> glisse(3 * g.nbne, 0.), translation(3 * g.nbne, 1.), gonfle(3 * g.nbne, 0.);
    for (int r = 1; r <= g.nbne; ++r)
    {
      const Coordonnee& x = *e.noeuds[r - 1]->Coord2();
      glisse[3 * (r - 1) + 1] = x(1);  // v = x
      gonfle[3 * (r - 1) + 2] = x(3);  // w = z
    }
    const Mat_pleine& KG = *m.matGeom;
    EXPECT_NEAR(Produit(KG, glisse, glisse), sigma[0][0] * volume, 1e-9 * std::fabs(sigma[0][0])) << g.nom;
    EXPECT_NEAR(Produit(KG, gonfle, gonfle), sigma[2][2] * volume, 1e-9 * std::fabs(sigma[0][0])) << g.nom;
    for (size_t k = 0; k < translation.size(); ++k)
    {
      std::vector<double> unite(translation.size(), 0.);
      unite[k] = 1.;
      EXPECT_NEAR(Produit(KG, unite, translation), 0., 1e-9 * std::fabs(sigma[0][0])) << g.nom << " " << k;
    }
    // symmetric
    for (int i = 1; i <= KG.Nb_ligne(); ++i)
      for (int j = 1; j < i; ++j) EXPECT_NEAR(KG(i, j), KG(j, i), 1e-12 * std::fabs(sigma[0][0])) << g.nom;
  }
}

// Both terms of the dense kernel (the law answering through the metric) against the
// contractions of the strain and stress variations and of the second strain variations, on
// a distorted body under a non-homogeneous deformation: the same to round-off.
TEST(HexaFlambage, TermeGeometriqueDenseEgaleLaBoucleGenerale)
{
  for (const Genre& g : Genres_constructibles())
  {
    Element1 e(g, Distordu);
    ASSERT_NE(e.el, nullptr) << g.nom;
    ASSERT_TRUE(e.loi.Tangente_par_metrique());  // the law the dense kernel takes
    const M3 F = {{{1.12, 0.08, -0.05}, {-0.06, 0.93, 0.11}, {0.04, -0.07, 1.05}}};
    e.Deforme(F);
    const int nbne = static_cast<int>(e.noeuds.size());
    for (int r = 1; r <= nbne; r += 3) e.Bouge(r, 1 + r % 3, 0.013 * r / nbne);
    Mat_pleine Gd, Id, Gg, Ig;
    const bool avant = ElemMeca::Noyau_dense();
    for (bool dense : {true, false, true})
    {
      ElemMeca::Noyau_dense(dense);
      ElemMeca::MatGeomInit m(nullptr, nullptr);
      kvtest::CaptureCout([&] { m = e.el->MatricesGeometrique_Et_Initiale(e.pa); });
      (dense ? Gd : Gg) = *m.matGeom;
      (dense ? Id : Ig) = *m.matInit;
    }
    ElemMeca::Noyau_dense(avant);
    const int n = 3 * g.nbne;
    double gmax = 0., imax = 0.;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
      {
        gmax = std::max(gmax, std::fabs(Gg(i, j)));
        imax = std::max(imax, std::fabs(Ig(i, j)));
      }
    ASSERT_GT(gmax, 1.) << g.nom;
    ASSERT_GT(imax, 1.) << g.nom;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
      {
        EXPECT_NEAR(Gd(i, j), Gg(i, j), 1e-13 * gmax) << g.nom << " " << i << " " << j;
        EXPECT_NEAR(Id(i, j), Ig(i, j), 1e-13 * imax) << g.nom << " " << i << " " << j;
      }
  }
}

}  // namespace
