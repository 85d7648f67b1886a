// The hydrodynamic load of the thermal bar at an end point, in a 1D space (in a process of
// its own): the base's drag of the end node's speed, with the weight of the bar's point,
// spread with its shape values, times sqrt(section / pi), the implicit form with no
// variation with the temperatures; nothing at rest; in a 3D space,
// or at a point that is not an end, the load stops the run with its message.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "BielThermiEssai.h"
#include "PolynomeEssai.h"

using namespace bielthermitest;

namespace {

TEST(BielThermiHydrodyna1D, BoutDeBarre)
{
  ParaGlob para(1);
  LoiThermique loi(2.);
  const double S = 0.3;
  Barreau b(1, 2., Coordonnee(1.), S, 1., loi.loi);
  BielletteThermi& el = *b.barres[0];
  for (auto& n : b.noeuds) {
    Tableau<Ddl> v(1);
    v(1) = Ddl(V1, 0., LIBRE);
    n->PlusTabDdl(v);
  }
  b.noeuds[1]->Change_val_tdt(V1, -0.4);
  const auto cn = kvtest::Polynome(0.5, 0.1);
  const double rho = 1.2, coef = 1.5;
  const double r = std::sqrt(S / M_PI);
  // along the end's speed; the point's weight 2 and shape values 1/2
  const double force = -coef * rho * (0.5 + 0.1 * 0.4) * 2. * 0.5;
  const Vecteur R = el.SM_charge_hydrodynamique_E_tdt(nullptr, rho, cn.get(), 2, coef, nullptr, b.pa);
  ASSERT_EQ(R.Taille(), 2);
  for (int i = 1; i <= 2; i++) EXPECT_NEAR(R(i), r * force, 1e-14) << i;
  // implicit: the same load, and no variation with the temperatures
  const Element::ResRaid RI = el.SMR_charge_hydrodynamique_I(nullptr, rho, cn.get(), 2, coef, nullptr, b.pa);
  ASSERT_EQ(RI.res->Taille(), 2);
  for (int i = 1; i <= 2; i++) {
    EXPECT_NEAR((*RI.res)(i), r * force, 1e-14) << i;
    for (int j = 1; j <= 2; j++) EXPECT_EQ((*RI.raid)(i, j), 0.) << i << " " << j;
  }
  // at rest at t
  const Vecteur R0 = el.SM_charge_hydrodynamique_E_t(nullptr, rho, cn.get(), 2, coef, nullptr, b.pa);
  for (int i = 1; i <= 2; i++) EXPECT_EQ(R0(i), 0.) << i;
  KV_EXPECT_STOP(el.SM_charge_hydrodynamique_E_tdt(nullptr, rho, cn.get(), 3, coef, nullptr, b.pa),
                 "n'est possible qu'a une de ses extremites (1 ou 2) dans un espace de dimension 1, ici extremite 3");
}

TEST(BielletteThermi, HydrodynamiqueHorsDimension1)
{
  Espace3 esp;
  LoiThermique loi(2.);
  Coordonnee e(3);
  e(1) = 1.;
  Barreau b(1, 2., e, 0.3, 1., loi.loi);
  const auto cn = kvtest::Polynome(0.5, 0.1);
  KV_EXPECT_STOP(b.barres[0]->SMR_charge_hydrodynamique_I(nullptr, 1., cn.get(), 1, 1., nullptr, b.pa),
                 "ici extremite 1 en dimension 3");
}

}  // namespace
