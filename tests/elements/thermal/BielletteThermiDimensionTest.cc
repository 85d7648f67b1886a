// One thermal bar of length L, section S, constant conductivity and density, along a
// direction of a space of dimension 1, 2 or 3 (each in a process of its own: the space
// dimension and the kind's record are set once per process): conduction residual and
// tangent, the residual equal to minus the tangent times the temperatures, the capacity
// matrices of the equal diagonal and the consistent kinds, and the two temperature
// unknowns whatever the dimension.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "BielThermiEssai.h"
#include "frame/ParaGlob.h"

using namespace bielthermitest;

namespace {

class BielThermiDimension : public ::testing::TestWithParam<int>
{
};

TEST_P(BielThermiDimension, ConductionEtCapacite)
{
  const int dim = GetParam();
  ParaGlob para(dim);
  // a direction of the space and the bar's data
  Coordonnee e(dim);
  if (dim == 1) e(1) = 1.;
  if (dim == 2) {
    e(1) = 0.6;
    e(2) = -0.8;
  }
  if (dim == 3) {
    e(1) = 2. / 7.;
    e(2) = 3. / 7.;
    e(3) = -6. / 7.;
  }
  const double L = 2.5, S = 0.3, lambda = 4., rho = 7., T1 = 10., T2 = 35.;
  LoiThermique loi(lambda);
  Barreau b(1, L, e, S, rho, loi.loi);
  BielletteThermi& el = *b.barres[0];
  ASSERT_EQ(el.TestComplet(), 1);
  ASSERT_EQ(el.TableauDdl().NbDdl(), 2);
  EXPECT_EQ(el.TableauDdl()(1, 1), TEMP);
  EXPECT_EQ(el.TableauDdl()(2, 1), TEMP);
  EXPECT_EQ(el.doCoBiel().tab_ddlFlux.NbDdl(), 2 * dim);
  for (int k = 1; k <= 2; k++)
    for (int i = 1; i <= dim; i++) {
      EXPECT_TRUE(el.Tab_noeud()(k)->Existe_ici(Enum_ddl(X1 + i - 1)));
      EXPECT_FALSE(el.Tab_noeud()(k)->En_service(Enum_ddl(X1 + i - 1)));
    }

  Vecteur T(2);
  T(1) = T1;
  T(2) = T2;
  b.Temperatures(T);
  const Element::ResRaid rr = el.Calcul_implicit(b.pa);
  const double k = lambda * S / L;
  const Vecteur& r = *rr.res;
  const Mat_pleine& K = *rr.raid;
  const double tol = 1e-12 * k * (T2 - T1);
  EXPECT_NEAR(r(1), k * (T2 - T1), tol);
  EXPECT_NEAR(r(2), -k * (T2 - T1), tol);
  for (int i = 1; i <= 2; i++)
    for (int j = 1; j <= 2; j++) EXPECT_NEAR(K(i, j), (i == j ? k : -k), 1e-12 * k) << i << " " << j;
  for (int i = 1; i <= 2; i++) EXPECT_NEAR(r(i), -(K(i, 1) * T(1) + K(i, 2) * T(2)), tol) << i;
  EXPECT_NEAR(el.Volume(), S * L, 1e-12 * S * L);

  // capacity, integrated over the initial bar
  const double m = rho * S * L;
  {
    const Mat_pleine& C = *el.CalculMatriceMasse(MASSE_DIAG_COEF_EGAUX);
    ASSERT_EQ(C.Nb_ligne(), 1);
    ASSERT_EQ(C.Nb_colonne(), 2);
    for (int j = 1; j <= 2; j++) EXPECT_NEAR(C(1, j), m / 2., 1e-12 * m) << j;
  }
  {
    const Mat_pleine& C = *el.CalculMatriceMasse(MASSE_CONSISTANTE);
    ASSERT_EQ(C.Nb_ligne(), 2);
    ASSERT_EQ(C.Nb_colonne(), 2);
    for (int i = 1; i <= 2; i++)
      for (int j = 1; j <= 2; j++) EXPECT_NEAR(C(i, j), m / 6. * (i == j ? 2. : 1.), 1e-12 * m) << i << " " << j;
  }
  // a diagonal kind asked after the consistent one is a row again
  EXPECT_EQ(el.CalculMatriceMasse(MASSE_DIAG_COEF_EGAUX)->Nb_ligne(), 1);

}

INSTANTIATE_TEST_SUITE_P(Espaces, BielThermiDimension, ::testing::Values(1, 2, 3));

}  // namespace
