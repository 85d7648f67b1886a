/*
 * Checks how Deformation splits strain, increment and strain rate into a thermal part,
 * proportional to the metric, and a mechanical remainder. Split holds the totals and receives both
 * parts, and a metric record supplies the tensor to scale. The time and the step are not
 * arguments: they are set through ParaAlgoControle beforehand. The two final flags say whether the
 * temperature at t is available and whether the mechanical parts are wanted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DefFixture.h"
#include "KvTestSupport.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "reference_elements/GeomTetraL.h"
#include "tensors/ordre2/Tenseur3BB.h"

using namespace deftest;

namespace {

// One set of totals and outputs of the thermal split.
struct Split
{
  // The first three values given to a tensor are its diagonal, the fourth its component 21.
  Tenseur3BB eps, delta, D;                 // totals
  Tenseur3BB eps_th, delta_th, D_th;        // thermal parts
  Tenseur3BB eps_me, delta_me, D_me;        // mechanical parts
  Split() : eps(0.01, 0.02, 0.03, 0.004, 0., 0.), delta(0.001, 0., 0.002, 0., 0., 0.0005),
            D(0.1, 0.2, 0.3, 0., 0.01, 0.) {}
};

// Metric g_ij = diag(1, 4, 9) + g_21 = 0.5 at t+dt, written into the implicit record.
struct Metrique
{
  Tenseur3BB g{1., 4., 9., 0.5, 0., 0.};
  Met_abstraite::Impli ex;
  // The record keeps the address of g, so the tensor must live as long as the record is used.
  Metrique() { ex.gijBB_tdt = &g; }
};

TEST(DefThermique, StrainIncrementAndRateOverTheStep)
{
  ParaGlob para(3);
  ParaAlgoControle controle;
  // Time 2 and step 0.5 differ on purpose, so the rate shows which of them divided it.
  controle.Modif_temps(2., 0.5);
  auto f = std::make_unique<Fixture>(std::make_unique<GeomTetraL>(1), Identite, Identite);
  Metrique m;
  Split s;
  // The strain factor is 1e-5 * (120 - 20) = 1e-3 and the increment factor 1e-5 * (120 - 70) =
  // 5e-4, which over the step of 0.5 gives a rate factor of 1e-3. For g_22 = 4 this makes 4e-3,
  // 2e-3 and 4e-3.
  const double alpha = 1e-5, T0 = 20., Tt = 70., T = 120.;
  f->def->DeformationThermoMecanique(T0, alpha, s.eps, s.eps_th, T, s.eps_me, s.delta, s.delta_th, s.delta_me, Tt,
                                     s.D, s.D_th, s.D_me, &m.ex, nullptr, nullptr, true, true);
  // a = 1e-3, b = 5e-4, r = 1/0.5
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++)
    {
      const double g = m.g(i, j);
      EXPECT_NEAR(s.eps_th(i, j), 1e-3 * g, 1e-17);
      EXPECT_NEAR(s.delta_th(i, j), 5e-4 * g, 1e-17);
      EXPECT_NEAR(s.D_th(i, j), 1e-3 * g, 1e-17);
      EXPECT_NEAR(s.eps_me(i, j), s.eps(i, j) - 1e-3 * g, 1e-17);
      EXPECT_NEAR(s.delta_me(i, j), s.delta(i, j) - 5e-4 * g, 1e-17);
      // Looser than the others because D reaches 0.3, where round-off alone is a few 1e-17.
      EXPECT_NEAR(s.D_me(i, j), s.D(i, j) - 1e-3 * g, 1e-16);
    }
  // without the temperature at t: increment = strain, rate = strain / t
  f->def->DeformationThermoMecanique(T0, alpha, s.eps, s.eps_th, T, s.eps_me, s.delta, s.delta_th, s.delta_me, Tt,
                                     s.D, s.D_th, s.D_me, &m.ex, nullptr, nullptr, false, true);
  // The increment now spans the whole rise from T0, 1e-3 * 4, and its rate is taken over the time
  // 2, not over the step 0.5.
  EXPECT_NEAR(s.delta_th(2, 2), 4e-3, 1e-17);
  EXPECT_NEAR(s.D_th(2, 2), 4e-3 / 2., 1e-17);
  // T = Tt: no increment nor rate over the step, the strain stays
  f->def->DeformationThermoMecanique(T0, alpha, s.eps, s.eps_th, Tt, s.eps_me, s.delta, s.delta_th, s.delta_me, Tt,
                                     s.D, s.D_th, s.D_me, &m.ex, nullptr, nullptr, true, true);
  // T - Tt is exactly zero, so the comparison can be exact.
  EXPECT_EQ(s.delta_th.MaxiComposante(), 0.);
  EXPECT_EQ(s.D_th.MaxiComposante(), 0.);
  // The strain still counts from T0: 1e-5 * (70 - 20) = 5e-4, times g_33 = 9.
  EXPECT_NEAR(s.eps_th(3, 3), 5e-4 * 9., 1e-17);
}

// With a zero step the rate cannot be divided by it, and a factor of 1e16 takes its place.
TEST(DefThermique, NoStepGivesTheLargeFactorAndTheMechanicalPartsAreOptional)
{
  ParaGlob para(3);
  ParaAlgoControle controle;
  controle.Modif_temps(1., 0.);
  auto f = std::make_unique<Fixture>(std::make_unique<GeomTetraL>(1), Identite, Identite);
  Metrique m;
  Split s;
  // A marker value, to see that the mechanical strain is left untouched when the last flag is
  // false.
  s.eps_me.Coor(1, 1) = 7.;
  f->def->DeformationThermoMecanique(0., 2e-6, s.eps, s.eps_th, 10., s.eps_me, s.delta, s.delta_th, s.delta_me, 5.,
                                     s.D, s.D_th, s.D_me, &m.ex, nullptr, nullptr, true, false);
  // The increment factor is 2e-6 * (10 - 5) = 1e-5 and g_11 = 1, so about 1e11 is expected; the
  // tolerance of 1e-2 is tight at that size.
  EXPECT_NEAR(s.D_th(1, 1), 1e-5 * 1e16, 1e-2);
  EXPECT_EQ(s.eps_me(1, 1), 7.);  // not written
  // T = T0: zero thermal strain, mechanical = total
  f->def->DeformationThermoMecanique(3., 2e-6, s.eps, s.eps_th, 3., s.eps_me, s.delta, s.delta_th, s.delta_me, 3.,
                                     s.D, s.D_th, s.D_me, &m.ex, nullptr, nullptr, false, true);
  EXPECT_EQ(s.eps_th.MaxiComposante(), 0.);
  EXPECT_EQ(s.eps_me(1, 1), s.eps(1, 1));
  EXPECT_EQ(s.D_me(3, 3), s.D(3, 3));
}

// With a coefficient of 1 and a rise of 1, the thermal strain equals the metric used, so its value
// names the source: 2 for the explicit record, 3 for the UMAT metric at t, 5 for the one at t+dt.
// The explicit record comes before the UMAT one, and with no record at all the call stops.
TEST(DefThermique, MetricOfTheFirstRecordGiven)
{
  auto f = std::make_unique<Fixture>(std::make_unique<GeomTetraL>(1), Identite, Identite);
  Split s;
  Tenseur3BB gexp(2., 2., 2., 0., 0., 0.), gumat(3., 3., 3., 0., 0., 0.), gumat_tdt(5., 5., 5., 0., 0., 0.);
  Met_abstraite::Expli_t_tdt ex;
  ex.gijBB_tdt = &gexp;
  Met_abstraite::Umat_cont um;
  um.gijBB_t = &gumat;
  um.gijBB_tdt = &gumat_tdt;
  f->def->DeformationThermoMecanique(0., 1., s.eps, s.eps_th, 1., s.eps_me, s.delta, s.delta_th, s.delta_me, 0.,
                                     s.D, s.D_th, s.D_me, nullptr, &ex, &um, true, true);
  EXPECT_EQ(s.eps_th(1, 1), 2.);
  // a UMAT record alone: its metric at t
  f->def->DeformationThermoMecanique(0., 1., s.eps, s.eps_th, 1., s.eps_me, s.delta, s.delta_th, s.delta_me, 0.,
                                     s.D, s.D_th, s.D_me, nullptr, nullptr, &um, true, true);
  EXPECT_EQ(s.eps_th(1, 1), 3.);
  KV_EXPECT_STOP(f->def->DeformationThermoMecanique(0., 1., s.eps, s.eps_th, 1., s.eps_me, s.delta, s.delta_th,
                                                    s.delta_me, 0., s.D, s.D_th, s.D_me, nullptr, nullptr, nullptr,
                                                    true, true),
                 "\n erreur, aucune metrique pour la deformation thermique ");
}

} // namespace
