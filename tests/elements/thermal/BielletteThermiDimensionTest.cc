// One thermal bar of length L, section S, constant conductivity and density, along a
// direction of a space of dimension 1, 2 or 3 (each in a process of its own: the space
// dimension and the kind's record are set once per process): conduction residual and
// tangent, the residual equal to minus the tangent times the temperatures, the capacity
// matrices of the equal diagonal and the consistent kinds, the two temperature unknowns
// whatever the dimension, and the gradient and the flux at the point and at the nodes in
// global components (flux = +lambda grad T).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "BielThermiEssai.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ParaGlob.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"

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

TEST_P(BielThermiDimension, GradientEtFluxEnAxesGlobaux)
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
  Vecteur T(2);
  T(1) = T1;
  T(2) = T2;
  b.Temperatures(T);
  el.Calcul_implicit(b.pa);
  // gradient and flux at the point, global components
  List_io<Ddl_enum_etendu> enu;
  for (int i = 1; i <= dim; i++) enu.push_back(Ddl_enum_etendu(Enum_ddl(GRADT1 + i - 1)));
  for (int i = 1; i <= dim; i++) enu.push_back(Ddl_enum_etendu(Enum_ddl(FLUXD1 + i - 1)));
  enu.push_back(Ddl_enum_etendu(TEMP));
  const Tableau<double> v = el.Valeur_a_diff_temps(true, TEMPS_tdt, enu, 1);
  ASSERT_EQ(v.Taille(), 2 * dim + 1);
  const double g = (T2 - T1) / L;
  for (int i = 1; i <= dim; i++) {
    EXPECT_NEAR(v(i), g * e(i), 1e-12 * g) << "gradT " << i;
    EXPECT_NEAR(v(dim + i), lambda * g * e(i), 1e-12 * lambda * g) << "flux " << i;
  }
  EXPECT_NEAR(v(2 * dim + 1), 0.5 * (T1 + T2), 1e-12 * T2);
  // the same as vectors
  const Grandeur_coordonnee gc{Coordonnee(dim)};
  List_io<TypeQuelconque> li;
  li.push_back(TypeQuelconque(GRADT, GRADT1, gc));
  li.push_back(TypeQuelconque(FLUXD, FLUXD1, gc));
  el.ValTensorielle_a_diff_temps(true, TEMPS_tdt, li, 1);
  const double facteurs[2] = {g, lambda * g};
  int q = 0;
  for (const TypeQuelconque& tq : li) {
    const Coordonnee& c = dynamic_cast<const Grandeur_coordonnee*>(tq.Const_Grandeur_pointee())->ConteneurCoordonnee_const();
    ASSERT_EQ(c.Dimension(), dim);
    for (int i = 1; i <= dim; i++) EXPECT_NEAR(c(i), facteurs[q] * e(i), 1e-12 * facteurs[q]) << q << " " << i;
    q++;
  }

  // carried to the nodes: the one point's values at both ends
  Tableau<Tableau<double>> tab_val(1, v);
  for (int n = 1; n <= 2; n++)
    for (const Ddl_enum_etendu& d : enu) el.Tab_noeud()(n)->AjoutUnDdl_etendu(d);
  el.TransfertAjoutAuNoeuds(enu, tab_val, 1);
  for (int n = 1; n <= 2; n++) {
    int j = 0;
    for (const Ddl_enum_etendu& d : enu) {
      ++j;
      EXPECT_NEAR(el.Tab_noeud()(n)->DdlEtendue(d).ConstValeur(), v(j), 1e-12 * std::fabs(v(j)) + 1e-14)
          << "node " << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Espaces, BielThermiDimension, ::testing::Values(1, 2, 3));

}  // namespace
