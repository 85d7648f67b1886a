// Mass matrices of the tetrahedron kinds (density given as a complement) in the three
// forms: on an affine tetrahedron against the closed forms (the 4-node matrix rho V / 20
// (1 + delta_ij); the 10-node matrix rho V / 420 times the classical integers, lumped in
// proportion to its diagonal), and on the distorted patch filling the unit cube, whose
// elements carry the cube's mass per direction.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "KvTestSupport.h"
#include "TetraEssai.h"
#include "blocks/Bloc.h"

namespace tetratest::masse {

namespace {

constexpr double rho = 2.;

void Densite(TetraMemb& el, double valeur)
{
  BlocGen b(1, 1);
  b.Change_nom(1, "masse_volumique");
  b.Change_val(1, valeur);
  ASSERT_EQ(el.Complete(b, nullptr), &el);
}

// Consistent mass coefficient of nodes i and j (one direction) on a tetrahedron of volume
// V: linear 1/20 (1 + delta_ij); quadratic 1/420 times 6 / 1 between vertices, -4 between a
// vertex and the middle of an edge through it, -6 otherwise, 32 / 16 / 8 between middles
// (same, sharing a vertex, opposite).
double Masse_exacte(bool lin, const Tableau<Tableau<int> >& aretes, int i, int j)
{
  if (lin) return (i == j ? 2. : 1.) / 20.;
  auto sommets = [&aretes](int n) {  // the two vertices of middle node n (5..10)
    for (int a = 1; a <= 6; a++)
      if (aretes(a)(2) == n) return std::make_pair(aretes(a)(1), aretes(a)(3));
    return std::make_pair(0, 0);
  };
  if (i <= 4 && j <= 4) return (i == j ? 6. : 1.) / 420.;
  if (i > 4 && j > 4) {
    if (i == j) return 32. / 420.;
    const auto a = sommets(i), b = sommets(j);
    const bool commun = a.first == b.first || a.first == b.second || a.second == b.first || a.second == b.second;
    return (commun ? 16. : 8.) / 420.;
  }
  const int s = i <= 4 ? i : j, m = i <= 4 ? j : i;
  const auto a = sommets(m);
  return (a.first == s || a.second == s ? -4. : -6.) / 420.;
}

// Sum of the first-row entries of direction d (1..3).
double Somme_ligne1(const Mat_pleine& m, int d)
{
  double s = 0.;
  for (int c = d; c <= m.Nb_colonne(); c += 3) s += m(1, c);
  return s;
}

class TetraMasseParGenre : public ::testing::TestWithParam<Genre>
{
};

INSTANTIATE_TEST_SUITE_P(Tetraedres, TetraMasseParGenre, ::testing::ValuesIn(Genres()), NomGenre);

}  // namespace

TEST_P(TetraMasseParGenre, TetraedreAffineFormesExactes)
{
  const Genre& g = GetParam();
  const bool lin = g.nbne == 4;
  Element1 e(g, Affine);
  ASSERT_TRUE(e.el);
  Densite(*e.el, rho);
  const double M = rho * Volume_affine();
  const int nddl = 3 * g.nbne;
  const Tableau<Tableau<int> >& aretes = e.el->ElementGeometrique_const().NonS();

  const Mat_pleine egaux(*e.el->CalculMatriceMasse(MASSE_DIAG_COEF_EGAUX));
  ASSERT_EQ(egaux.Nb_colonne(), nddl);
  for (int c = 1; c <= nddl; c++) EXPECT_NEAR(egaux(1, c), M / g.nbne, 1e-14) << "ddl " << c;

  // in proportion to the consistent diagonal: linear 1/4 each; quadratic 6 / 216 at a
  // vertex, 32 / 216 at a middle
  const Mat_pleine var(*e.el->CalculMatriceMasse(MASSE_DIAG_COEF_VAR));
  for (int c = 1; c <= nddl; c++) {
    const int r = (c - 1) / 3 + 1;
    const double attendu = lin ? 0.25 : (r <= 4 ? 6. / 216. : 32. / 216.);
    EXPECT_GT(var(1, c), 0.) << "ddl " << c;
    EXPECT_NEAR(var(1, c), M * attendu, 1e-14) << "ddl " << c;
  }
  for (int d = 1; d <= 3; d++) EXPECT_NEAR(Somme_ligne1(var, d), M, 1e-14) << "direction " << d;

  const Mat_pleine m(*e.el->CalculMatriceMasse(MASSE_CONSISTANTE));
  ASSERT_EQ(m.Nb_ligne(), nddl);
  ASSERT_EQ(m.Nb_colonne(), nddl);
  double somme[3] = {0., 0., 0.};
  for (int i = 1; i <= nddl; i++)
    for (int j = 1; j <= nddl; j++) {
      const int ri = (i - 1) / 3 + 1, rj = (j - 1) / 3 + 1;
      if ((i - 1) % 3 != (j - 1) % 3) {
        EXPECT_EQ(m(i, j), 0.) << i << " " << j;
        continue;
      }
      EXPECT_NEAR(m(i, j), M * Masse_exacte(lin, aretes, ri, rj), 1e-14) << "nodes " << ri << " " << rj;
      somme[(i - 1) % 3] += m(i, j);
    }
  for (int d = 0; d < 3; d++) EXPECT_NEAR(somme[d], M, 1e-13) << "direction " << d + 1;

  // A lumped mass after the consistent one is a lumped mass again in the first row.
  const Mat_pleine var2(*e.el->CalculMatriceMasse(MASSE_DIAG_COEF_VAR));
  for (int c = 1; c <= nddl; c++) EXPECT_NEAR(var2(1, c), var(1, c), 1e-15);
}

// The distorted patch fills the unit cube: in each form the elements' masses sum to rho
// per direction; each element's lumped forms are positive and carry its consistent mass.
TEST_P(TetraMasseParGenre, PatchDistorduMasseDuCube)
{
  const Genre& g = GetParam();
  Patch patch(g, Coordonnee(0.42, 0.57, 0.46));
  patch.Distord_interieur();
  double total[3][3] = {};  // [form][direction]
  const Enum_calcul_masse formes[3] = {MASSE_DIAG_COEF_EGAUX, MASSE_DIAG_COEF_VAR, MASSE_CONSISTANTE};
  for (auto& el : patch.elements) {
    Densite(*el, rho);
    double element[3][3] = {};
    for (int f = 0; f < 3; f++) {
      // the lumped forms live in the first row (the shared matrix may be square)
      const Mat_pleine m(*el->CalculMatriceMasse(formes[f]));
      for (int i = 1; i <= (f < 2 ? 1 : m.Nb_ligne()); i++)
        for (int c = 1; c <= m.Nb_colonne(); c++) {
          if (f < 2) {
            EXPECT_GT(m(i, c), 0.);
          }
          element[f][(c - 1) % 3] += m(i, c);
        }
    }
    for (int f = 0; f < 3; f++)
      for (int d = 0; d < 3; d++) {
        EXPECT_NEAR(element[f][d], element[2][d], 1e-14);
        total[f][d] += element[f][d];
      }
  }
  for (int f = 0; f < 3; f++)
    for (int d = 0; d < 3; d++) EXPECT_NEAR(total[f][d], rho, 1e-13) << "form " << f << " direction " << d + 1;
}

}  // namespace tetratest::masse
