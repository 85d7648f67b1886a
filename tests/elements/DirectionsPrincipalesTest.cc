// Principal directions of a nodal tensor stored as rows.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/DirectionsPrincipales.h"
#include "geometry/Coordonnee.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Tab_Grandeur_proprietaire.h"

namespace {

using MatriceDir = std::vector<std::vector<double> >;

// Row i of the square matrix becomes container i, so t(i)(j) = a[i-1][j-1]. The size n serves both
// as the number of containers and as the dimension of each one.
Tab_Grandeur_Coordonnee LignesDir(const MatriceDir& a)
{
  const int n = static_cast<int>(a.size());
  Tab_Grandeur_Coordonnee t(Coordonnee(n), n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) t.Element(i).ConteneurCoordonnee()(j) = a[i - 1][j - 1];
  return t;
}

// R a R^T, R the rotation by 30 degrees about z then 40 about x (2 x 2: about z only)
MatriceDir TourneDir(const MatriceDir& a)
{
  const double cz = std::cos(M_PI / 6), sz = std::sin(M_PI / 6), cx = std::cos(2 * M_PI / 9), sx = std::sin(2 * M_PI / 9);
  const int n = static_cast<int>(a.size());
  // The 3 x 3 form is the x rotation times the z rotation. Being orthogonal, it keeps the
  // eigenvalues, so a turned case expects the same values as the unturned one.
  MatriceDir r = n == 2 ? MatriceDir{{cz, -sz}, {sz, cz}}
                     : MatriceDir{{cz, -sz, 0.}, {cx * sz, cx * cz, -sx}, {sx * sz, sx * cz, cx}};
  // Must start at zero, since the four loops accumulate into it.
  MatriceDir b(n, std::vector<double>(n, 0.));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k)
        for (int l = 0; l < n; ++l) b[i][j] += r[i][k] * a[k][l] * r[j][l];
  return b;
}

// One table entry: a symmetric matrix and its n eigenvalues by signed value, repeated ones listed
// as often as they occur.
struct CasDirections
{
  std::string nom;
  MatriceDir a;
  std::vector<double> valeurs;  // decreasing
};

class DirectionsPrincipalesTable : public ::testing::TestWithParam<CasDirections>
{
};

// Repeated eigenvalues leave the directions undetermined, so no vector is compared with a stored
// one. The checks are those any valid basis meets: unit length, sign, eigenvalue equation,
// orthogonality.
TEST_P(DirectionsPrincipalesTable, DirectionsUnitairesPropresDecroissantes)
{
  const CasDirections& c = GetParam();
  Tab_Grandeur_Coordonnee t = LignesDir(c.a);
  DirectionsPrincipales::Vers_directions(t);
  const int n = static_cast<int>(c.a.size());
  // a tensor of scale 1: rounding of a few sweeps of rotations
  const double tol = 1e-12;
  for (int k = 1; k <= n; ++k)
  {
    const Coordonnee& v = t.Element(k).ConteneurCoordonnee();
    double norme = 0., vmax = 0.;
    int imax = 1;
    for (int i = 1; i <= n; ++i)
    {
      norme += v(i) * v(i);
      // The margin makes the first of two equal magnitudes win despite rounding: for (0.707,
      // -0.707) imax stays 1. The index is assigned inside the call, so vmax and imax change
      // together.
      if (std::fabs(v(i)) > vmax + 1e-12) vmax = std::fabs(v(imax = i));
    }
    EXPECT_NEAR(std::sqrt(norme), 1., tol) << c.nom << " " << k;
    // Fixes the sign, which the eigenvalue equation leaves free: the largest component is
    // positive.
    EXPECT_GT(v(imax), 0.) << c.nom << " " << k;
    for (int i = 1; i <= n; ++i)
    {
      double av = 0.;
      // Uses the matrix of the case, because t was overwritten in place by the directions.
      for (int j = 1; j <= n; ++j) av += c.a[i - 1][j - 1] * v(j);
      EXPECT_NEAR(av, c.valeurs[k - 1] * v(i), tol) << c.nom << " direction " << k << " ligne " << i;
    }
    // Needed for repeated eigenvalues, where the same vector given twice would pass the eigenvalue
    // equation.
    for (int m = 1; m < k; ++m)
    {
      double p = 0.;
      for (int i = 1; i <= n; ++i) p += v(i) * t.Element(m).ConteneurCoordonnee()(i);
      EXPECT_NEAR(p, 0., tol) << c.nom << " " << m << " " << k;
    }
  }
}

const MatriceDir UNIAXIAL_DIR = {{1., 0., 0.}, {0., -0.3, 0.}, {0., 0., -0.3}};
const MatriceDir EQUIBIAXIAL_DIR = {{1., 0., 0.}, {0., 1., 0.}, {0., 0., -0.5}};

// In "distinctes" the upper block has mean 0.3 and radius sqrt(0.7^2 + 0.3^2) = sqrt(0.58), giving
// about 1.062 and -0.462 around the uncoupled 0.2. "compression" shows that the order follows the
// signed value: -1 comes before -3.
INSTANTIATE_TEST_SUITE_P(
    Etats, DirectionsPrincipalesTable,
    ::testing::Values(CasDirections{"distinctes", {{1., 0.3, 0.}, {0.3, -0.4, 0.}, {0., 0., 0.2}},
                          {0.3 + std::sqrt(0.58), 0.2, 0.3 - std::sqrt(0.58)}},
                      CasDirections{"uniaxial", UNIAXIAL_DIR, {1., -0.3, -0.3}}, CasDirections{"equibiaxial", EQUIBIAXIAL_DIR, {1., 1., -0.5}},
                      CasDirections{"uniaxial tourne", TourneDir(UNIAXIAL_DIR), {1., -0.3, -0.3}},
                      CasDirections{"equibiaxial tourne", TourneDir(EQUIBIAXIAL_DIR), {1., 1., -0.5}},
                      CasDirections{"spherique", {{2., 0., 0.}, {0., 2., 0.}, {0., 0., 2.}}, {2., 2., 2.}},
                      CasDirections{"compression", {{-1., 0., 0.}, {0., -3., 0.}, {0., 0., -2.}}, {-1., -2., -3.}},
                      CasDirections{"plan tourne", TourneDir(MatriceDir{{1., 0.}, {0., -0.3}}), {1., -0.3}},
                      CasDirections{"plan equibiaxial", {{0.5, 0.}, {0., 0.5}}, {0.5, 0.5}}),
    [](const ::testing::TestParamInfo<CasDirections>& i) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "plan tourne"
      // becomes "plan_tourne".
      std::string s = i.param.nom;
      for (char& ch : s)
        if (ch == ' ') ch = '_';
      return s;
    });

// A zero tensor has no direction to normalise; the result must be exactly zero, hence no
// tolerance.
TEST(DirectionsPrincipales, TenseurNulResteNul)
{
  Tab_Grandeur_Coordonnee t = LignesDir({{0., 0., 0.}, {0., 0., 0.}, {0., 0., 0.}});
  DirectionsPrincipales::Vers_directions(t);
  for (int k = 1; k <= 3; ++k)
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(t.Element(k).ConteneurCoordonnee()(i), 0.);
}

// Points of a uniaxial state give the axis with either sign and any pair across it: the
// rank-weighted sum keeps the axis and the space across it.
TEST(DirectionsPrincipales, ParRangGardeLesEspacesPropres)
{
  Tab_Grandeur_Coordonnee somme = LignesDir({{0., 0., 0.}, {0., 0., 0.}, {0., 0., 0.}});
  const double c = std::cos(0.7), s = std::sin(0.7);
  Tab_Grandeur_Coordonnee p1 = LignesDir({{1., 0., 0.}, {0., 1., 0.}, {0., 0., 1.}});
  // Rows stay orthonormal, but the axis is reversed: a plain average of the first rows of p1 and
  // p2 would cancel to zero.
  Tab_Grandeur_Coordonnee p2 = LignesDir({{-1., 0., 0.}, {0., c, s}, {0., s, -c}});
  DirectionsPrincipales::Ajoute_par_rang(somme, 0.5, p1);
  DirectionsPrincipales::Ajoute_par_rang(somme, 0.5, p2);
  DirectionsPrincipales::Vers_directions(somme);
  EXPECT_NEAR(somme.Element(1).ConteneurCoordonnee()(1), 1., 1e-12);
  // Only the axis component is checked, since the pair may lie at any angle in the plane across
  // it.
  for (int k = 2; k <= 3; ++k) EXPECT_NEAR(somme.Element(k).ConteneurCoordonnee()(1), 0., 1e-12) << k;
}

}  // namespace
