/*
 * Checks the explicit, buckling and last-information computations of the strain object, together
 * with its numerical verification of analytic variations. Tests edit the fixture's coordinates,
 * call Place to hand them to the nodes, choose a point, attach saved data and then run a driver.
 * Results are compared with closed forms for a one-axis stretch, with a second fixture, with
 * central differences, or bit for bit with the shared metric. That metric is overwritten by each
 * computation, so a test that needs earlier values copies them first. Time and step reach the
 * drivers through the ParaGlob and ParaAlgoControle objects, not through arguments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "DefFixture.h"
#include "KvTestSupport.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "containers/Tableau2.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomTetraL.h"

using namespace deftest;

namespace {

// Stretches x1 alone by s, so g11 becomes s * s. Almansi's eps11 is then 0.5 * (s * s - 1) and the
// logarithmic one s * s * ln(s).
Coordonnee Etire(const Coordonnee& p, double s) { return Coordonnee(s * p(1), p(2), p(3)); }

struct CasTemps
{
  const char* nom;
  double t, dt;
  double delta_sur_eps;  // delta_eps / eps
  double D_sur_eps;      // D / eps, when the rate is not the saved one
  // When true, D_sur_eps is ignored and the expected rate is read from the saved data at t.
  bool taux_sauve;
};

TEST(DefExplicite, AlmansiAtTWithTheTimeCases)
{
  // The ratios follow from t and dt. With t = 2 and dt = 0.5 the increment is eps * dt / t = 0.25
  // eps and the rate is that over dt, 0.5 eps. With dt = 0 the whole strain is the increment and
  // the rate is eps / t = 0.5 eps. With t = 0 neither quotient is usable: the increment is zero
  // and the saved rate is kept.
  const CasTemps table[] = {
      {"pas et temps", 2., 0.5, 0.25, 0.5, false},
      {"pas nul", 2., 0., 1., 0.5, false},
      {"temps nul", 0., 0.5, 0., 0., true},
  };
  for (const CasTemps& c : table)
  {
    SCOPED_TRACE(c.nom);
    ParaGlob para(3);
    ParaAlgoControle controle;
    // The times have to be set before the driver runs, since its call carries neither t nor dt.
    controle.Modif_temps(c.t, c.dt);
    Fixture f(std::make_unique<GeomHexalin>(8), Identite, Identite, DEFORMATION_STANDART);
    f.Xt = Coordonnees(*f.el, [](const Coordonnee& p) { return Etire(p, 1.2); });
    f.Place();
    f.def->ChangeNumInteg(2);
    f.def->Mise_a_jour_data_specif(f.save.get());
    f.def->Cal_explicit_t(f.def_equi_t, *f.eps, f.d_eps, f.def_equi, *f.Deps, *f.delta, true);
    // The stretch 1.2 gives e = 0.22, so the first case expects an increment of 0.055 and a rate
    // of 0.11.
    const double e = 0.5 * (1.44 - 1.);
    EXPECT_NEAR((*f.eps)(1, 1), e, 1e-14);
    EXPECT_NEAR((*f.delta)(1, 1), c.delta_sur_eps * e, 1e-14);
    EXPECT_NEAR((*f.Deps)(1, 1), c.taux_sauve ? f.save->D_BB_t()(1, 1) : c.D_sur_eps * e, 1e-14);
    // Raising one index divides e by g11 = 1.44. The deviator of a single axial component x is
    // (2/3, -1/3, -1/3) x, whose equivalent value is 2/3 x, here about 0.10185.
    EXPECT_NEAR(f.def_equi(2), 2. / 3. * e / 1.44, 1e-14);
    // the saved metric at t is the computed one
    EXPECT_NEAR(f.save->Meti_t().GijBB(1, 1), 1.44, 1e-14);
  }
}

TEST(DefExplicite, AlmansiAndLogarithmicAtTdt)
{
  for (Enum_type_deformation type : {DEFORMATION_STANDART, DEFORMATION_LOGARITHMIQUE})
  {
    SCOPED_TRACE(Nom_type_deformation(type));
    Fixture f(std::make_unique<GeomTetraL>(4), Identite, [](const Coordonnee& p) { return Etire(p, 0.8); }, type);
    f.Place();
    f.def->ChangeNumInteg(3);
    f.def->Mise_a_jour_data_specif(f.save.get());
    f.def->Cal_explicit_tdt(f.def_equi_t, *f.eps, f.d_eps, f.def_equi, *f.Deps, *f.delta, true);
    // For the stretch 0.8 this is -0.18 with Almansi's measure and about -0.14281 with the
    // logarithmic one.
    const double attendu = (type == DEFORMATION_STANDART) ? 0.5 * (0.64 - 1.) : 0.64 * std::log(0.8);
    EXPECT_NEAR((*f.eps)(1, 1), attendu, 1e-14);
    EXPECT_NEAR((*f.eps)(2, 2), 0., 1e-14);
    // The increment is half the change of the metric over the step for both measures; only the
    // total strain depends on the measure. The state at t is undeformed, so that half change is
    // the full -0.18.
    EXPECT_NEAR((*f.delta)(1, 1), 0.5 * (0.64 - 1.), 1e-14);
    EXPECT_NEAR(f.save->Meti_tdt().GijBB(1, 1), 0.64, 1e-14);
  }
}

TEST(DefExplicite, LogarithmicStrainAtTKeepsTheSavedStateAtTdt)
{
  // No measure is passed, so the fixture's default applies; the strain expected below is the
  // logarithmic one.
  Fixture f(std::make_unique<GeomHexalin>(8), Identite, [](const Coordonnee& p) { return Etire(p, 1.3); });
  // a committed state at t+dt from an implicit computation
  f.Calcul(1, true);
  // Both values are taken before the driver at t runs, because f.save is the same object before
  // and after it.
  const double g_tdt = f.save->Meti_tdt().GijBB(1, 1);
  const double J_tdt = f.save->Meti_tdt().Jacobien();
  // the explicit driver at t of a point whose node coordinates at t are stretched
  f.Xt = Coordonnees(*f.el, [](const Coordonnee& p) { return Etire(p, 1.1); });
  f.Place();
  f.def->Cal_explicit_t(f.def_equi_t, *f.eps, f.d_eps, f.def_equi, *f.Deps, *f.delta, true);
  // 1.21 * ln(1.1) is about 0.11533; the 1.3 stretch at t+dt plays no part in it.
  EXPECT_NEAR((*f.eps)(1, 1), 1.21 * std::log(1.1), 1e-14);
  EXPECT_EQ(f.save->Meti_tdt().GijBB(1, 1), g_tdt);
  EXPECT_EQ(f.save->Meti_tdt().Jacobien(), J_tdt);
  EXPECT_NEAR(f.save->Meti_t().GijBB(1, 1), 1.21, 1e-14);
}

// A later explicit step of a point, after another computation has left other values in the
// shared metric: the metric at 0 and t is the point's record, component for component, the
// record at t+dt is the metric's, and the strains, the rate and the equivalent strains are
// those of their definitions, to the last bit; with a zero step the rate is the saved one.
TEST(DefExplicite, LaterStepRestoresThePointsMetricAndRecordsTheNewOneExactly)
{
  // A non-zero step makes the rate a quotient; a zero step takes the branch that keeps the saved
  // rate and avoids the division.
  for (const double dt : {0.25, 0.})
  {
    SCOPED_TRACE(dt);
    ParaGlob para(3);
    ParaAlgoControle controle;
    controle.Modif_temps(2., dt);
    Fixture f(std::make_unique<GeomHexalin>(8), Identite, Distordu, DEFORMATION_STANDART);
    // The 0.1 * p(3) term shears the element at t: g13 becomes 1.05 * 0.1 = 0.105 where it was 0
    // at time 0. Metrics restored to the wrong time would therefore show up.
    f.Xt = Coordonnees(*f.el, [](const Coordonnee& p) { return Coordonnee(1.05 * p(1) + 0.1 * p(3), p(2), 0.97 * p(3)); });
    f.Place();
    f.def->ChangeNumInteg(2);
    f.def->Mise_a_jour_data_specif(f.save.get());
    f.def->Cal_explicit_tdt(f.def_equi_t, *f.eps, f.d_eps, f.def_equi, *f.Deps, *f.delta, true);
    // Copied by value because the second step rewrites f.save; this copy is the reference for the
    // metrics at 0 and t and for the saved rate.
    const Deformation::SaveDefResul premier(*f.save);

    GeomHexalin el(8);
    const Tableau<Coordonnee> autre = Coordonnees(el, [](const Coordonnee& p) { return 2. * p; });
    // Fills the shared metric with an element of double size at all three times. If the next step
    // failed to restore the point's record, these values would appear in the comparisons.
    f.met->Cal_implicit(autre, autre, autre, el.Dphi(1), 8, el.Phi(1), true, false);

    f.Xtdt = Coordonnees(*f.el, [](const Coordonnee& p) { return Distordu(1.01 * p); });
    // A non-zero start for the accumulated equivalent strain, so that the sum checked at the end
    // cannot be mistaken for the increment alone.
    f.def_equi_t(1) = 0.125;
    f.Place();
    // The last argument is false: this is a later step, which must take the metrics at 0 and t
    // from the point's record instead of leaving the foreign ones in place.
    f.def->Cal_explicit_tdt(f.def_equi_t, *f.eps, f.d_eps, f.def_equi, *f.Deps, *f.delta, false);
    const Met_abstraite& m = *f.met;
    const Deformation::Stmet& s0 = premier.Meti_00();
    const Deformation::Stmet& st = premier.Meti_t();
    const Deformation::Stmet& stdt = f.save->Meti_tdt();
    for (int a = 1; a <= 3; a++)
      for (int i = 1; i <= 3; i++)
      {
        EXPECT_EQ(m.GiB_0()(a)(i), s0.GiB(a, i));
        EXPECT_EQ(m.GiH_0()(a)(i), s0.GiH(a, i));
        EXPECT_EQ(m.GiB_t()(a)(i), st.GiB(a, i));
        EXPECT_EQ(m.GiH_t()(a)(i), st.GiH(a, i));
        EXPECT_EQ(stdt.GiB(a, i), m.GiB_tdt()(a)(i));
        EXPECT_EQ(stdt.GiH(a, i), m.GiH_tdt()(a)(i));
        EXPECT_EQ(m.GijBB_0()(a, i), s0.GijBB(a, i));
        EXPECT_EQ(m.GijHH_0()(a, i), s0.GijHH(a, i));
        EXPECT_EQ(m.GijBB_t()(a, i), st.GijBB(a, i));
        EXPECT_EQ(m.GijHH_t()(a, i), st.GijHH(a, i));
        EXPECT_EQ(stdt.GijBB(a, i), m.GijBB_tdt()(a, i));
        EXPECT_EQ(stdt.GijHH(a, i), m.GijHH_tdt()(a, i));
        // Exact comparison requires the same operations in the same order as the driver: subtract
        // first, then multiply by 0.5. Rearranging them could change the last bit.
        const double e = (m.GijBB_tdt()(a, i) - s0.GijBB(a, i)) * 0.5;
        const double de = (m.GijBB_tdt()(a, i) - st.GijBB(a, i)) * 0.5;
        EXPECT_EQ((*f.eps)(a, i), e);
        EXPECT_EQ((*f.delta)(a, i), de);
        // For dt = 0.25 the rate is the increment over the step; for dt = 0 it is the rate
        // recorded at t by the first step.
        EXPECT_EQ((*f.Deps)(a, i), dt != 0. ? de / dt : premier.D_BB_t()(a, i));
        EXPECT_EQ(f.save->D_BB_tdt()(a, i), (*f.Deps)(a, i));
      }
    // Guards the test itself: with equal metrics at 0 and t, a mix-up of the two would go
    // unnoticed.
    EXPECT_NE(m.GijBB_0()(1, 3), m.GijBB_t()(1, 3));  // the two restored metrics differ
    EXPECT_EQ(m.Jacobien_0_val(), s0.Jacobien());
    EXPECT_EQ(m.Jacobien_t_val(), st.Jacobien());
    EXPECT_EQ(stdt.Jacobien(), m.Jacobien_tdt_val());
    EXPECT_GT(f.def_equi(2), 0.);
    // The equivalents are taken with the contravariant metric at t+dt: entry 2 from the total
    // strain, entry 4 from the increment.
    EXPECT_EQ(f.def_equi(2), Deformation::Equivalent(*f.eps, m.GijHH_tdt()));
    EXPECT_EQ(f.def_equi(4), Deformation::Equivalent(*f.delta, m.GijHH_tdt()));
    // Entry 1 accumulates: the value at t, 0.125, plus the equivalent of this step's increment.
    EXPECT_EQ(f.def_equi(1), 0.125 + f.def_equi(4));
  }
}

TEST(DefExplicite, UnsupportedMeasuresStop)
{
  Fixture f(std::make_unique<GeomTetraL>(1), Identite, Identite, DEF_CUMUL_CORROTATIONNEL);
  f.Place();
  f.def->Mise_a_jour_data_specif(f.save.get());
  // Each driver rejects the measure under its own name in the message, so the two texts are
  // checked separately.
  KV_EXPECT_STOP(f.def->Cal_explicit_tdt(f.def_equi_t, *f.eps, f.d_eps, f.def_equi, *f.Deps, *f.delta, true),
                 "\nErreur : type de deformation ( DEF_CUMUL_CORROTATIONNEL ) non traite !\nDeformation::Cal_explicit_tdt(... \n");
  KV_EXPECT_STOP(f.def->Cal_explicit_t(f.def_equi_t, *f.eps, f.d_eps, f.def_equi, *f.Deps, *f.delta, true),
                 "Deformation::Cal_explicit(... \n");
}

TEST(DefExplicite, StrainAtATimeFromTheLastInformationRecords)
{
  for (Enum_type_deformation type : {DEFORMATION_STANDART, DEFORMATION_LOGARITHMIQUE})
  {
    SCOPED_TRACE(Nom_type_deformation(type));
    Fixture f(std::make_unique<GeomHexalin>(8), Identite, [](const Coordonnee& p) { return Etire(p, 1.5); }, type);
    f.Xt = Coordonnees(*f.el, [](const Coordonnee& p) { return Etire(p, 1.2); });
    f.Place();
    f.def->ChangeNumInteg(4);
    // Each call computes the metric at its own time, which Cal_deformation then reads. Neither
    // needs saved data, so none is attached here.
    f.def->RemontExp_tdt();
    f.def->RemontExp_t();
    const bool alm = (type == DEFORMATION_STANDART);
    f.def->Cal_deformation(TEMPS_tdt, *f.eps);
    // A stretch of 1.5 gives 0.625 or about 0.9123 at t+dt; below, 1.2 gives 0.22 or about 0.26254
    // at t. The different stretches reveal a mix-up of the two times.
    EXPECT_NEAR((*f.eps)(1, 1), alm ? 0.5 * (2.25 - 1.) : 2.25 * std::log(1.5), 1e-14);
    f.def->Cal_deformation(TEMPS_t, *f.eps);
    EXPECT_NEAR((*f.eps)(1, 1), alm ? 0.5 * (1.44 - 1.) : 1.44 * std::log(1.2), 1e-14);
    KV_EXPECT_STOP(f.def->Cal_deformation(TEMPS_0, *f.eps), "\n erreur: on demande la def a t=0 , elle n'est pas calculee ! ");
  }
}

TEST(DefPoint, PositionAndBaseRecordsOfTheCurrentPoint)
{
  Fixture f(std::make_unique<GeomHexalin>(8), Identite, Distordu);
  f.Place();
  f.def->ChangeNumInteg(7);
  const Coordonnee M = f.def->Position_tdt();
  // The position is recomputed independently as the sum over the 8 nodes of shape function times
  // coordinate at t+dt.
  const Vecteur& phi = f.el->TaPhi()(7);
  for (int i = 1; i <= 3; i++)
  {
    double s = 0.;
    for (int r = 1; r <= 8; r++) s += phi(r) * f.Xtdt(r)(i);
    EXPECT_NEAR(M(i), s, 1e-14);
  }
  Mat_pleine A0(3, 3), Afin(3, 3), B0(3, 3), Bfin(3, 3);
  const Met_abstraite::InfoExp_tdt ex = f.def->RemontExp_tdt(true, A0, Afin);
  // the dual base at t+dt, row by row, on the global axes
  for (int a = 1; a <= 3; a++)
    for (int i = 1; i <= 3; i++) EXPECT_EQ(Afin(a, i), (*ex.giH_tdt)(a)(i));
  // another point computed, then the record of the last computation asked again
  f.def->ChangeNumInteg(1);
  f.def->RemontExp_tdt();
  f.def->ChangeNumInteg(7);
  f.def->RemontExp_tdt();
  // This variant reuses the metric of the last computation, so RemontExp_tdt at point 7 has to
  // come just before it. Point 1 is computed in between so that the values from the first call
  // cannot simply have survived.
  f.def->RemontExp_tdtSansCalMet(true, B0, Bfin);
  for (int a = 1; a <= 3; a++)
    for (int i = 1; i <= 3; i++) EXPECT_EQ(Bfin(a, i), Afin(a, i));
  // The initial shape is the reference element itself under the identity map, so its Jacobian is
  // 1.
  EXPECT_NEAR(f.def->JacobienInitial(), 1., 1e-14);
}

TEST(DefVerif, NumericalCheckOfTheMetricVariationsPassesOnADistortedElement)
{
  // The element is distorted at time 0 as well as at t+dt, so neither base is aligned with the
  // axes in the check.
  Fixture f(std::make_unique<GeomHexalin>(8), Distordu, [](const Coordonnee& p) { return 1.1 * Distordu(p) + Coordonnee(0.1 * p(2), 0., 0.); });
  for (int p : {2, 5})
  {
    const Met_abstraite::Impli& ex = f.Calcul(p, true);
    kvtest::CoutCapture sortie;
    f.def->VerifCal_implicit(false, ex, *f.eps);
    // The banner is tied to the static indicator, not to the loop index, because that state is
    // shared by every strain object in the process.
    const std::string texte = sortie.str();
    // only the first check of the process prints the banner
    EXPECT_EQ(texte.find("vérification du calcul") != std::string::npos, Deformation::indic_VerifCal_implicit == 1);
    EXPECT_EQ(texte.find("erreur"), std::string::npos);
  }
  EXPECT_EQ(Deformation::indic_VerifCal_implicit, 2);
  // every node is put back
  for (int r = 1; r <= 8; r++)
    for (int i = 1; i <= 3; i++) EXPECT_EQ((*f.noeuds.tab(r)->Coord2())(i), f.Xtdt(r)(i));
}

// Thresholds of the check on an undeformed tetrahedron, whose Jacobian varies by exactly 0
// or 1 with each coordinate: a zero against a value below 50 times the perturbation passes,
// and two values pass when within 5 % of the larger.
TEST(DefVerif, ToleranceOfTheComparison)
{
  Fixture f(std::make_unique<GeomTetraL>(1), Identite, Identite);
  const Met_abstraite::Impli& ex = f.Calcul(1, true);
  int zero = 0, un = 0;
  // Finds the first unknown whose analytic Jacobian variation is exactly 0 and the first where it
  // is exactly 1; the cases below falsify one of these two.
  for (int e = 1; e <= ex.d_jacobien_tdt->Taille(); e++)
  {
    if ((*ex.d_jacobien_tdt)(e) == 0. && zero == 0) zero = e;
    if ((*ex.d_jacobien_tdt)(e) == 1. && un == 0) un = e;
  }
  ASSERT_GT(zero, 0);
  ASSERT_GT(un, 0);
  struct Cas { bool sur_zero; double valeur; bool arret; };
  // Around 1 the allowed gap is 5 % of the larger value: 1.04 differs by 0.04 against 0.052 and
  // passes, 1.06 differs by 0.06 against 0.053 and stops.
  for (const Cas& c : {Cas{true, 3e-6, false}, Cas{true, 1e-5, true}, Cas{false, 1.04, false},
                       Cas{false, 1.06, true}})
  {
    SCOPED_TRACE(c.valeur);
    // Copying the record copies its pointers, so only the Jacobian variation is redirected to the
    // local vector and the metric's own data stays intact. dJ has to live until the check returns.
    Met_abstraite::Impli faux = ex;
    Vecteur dJ(*ex.d_jacobien_tdt);
    dJ(c.sur_zero ? zero : un) = c.valeur;
    faux.d_jacobien_tdt = &dJ;
    if (c.arret)
      KV_EXPECT_STOP(f.def->VerifCal_implicit(false, faux, *f.eps),
                     "\n erreur dans le calcul analytique des dérivees de la metrique");
    else
    {
      kvtest::CoutCapture sortie;
      f.def->VerifCal_implicit(false, faux, *f.eps);
      EXPECT_EQ(sortie.str().find("erreur"), std::string::npos);
    }
  }
}

TEST(DefVerif, AWrongAnalyticVariationStops)
{
  Fixture f(std::make_unique<GeomTetraL>(1), Identite, Distordu);
  const Met_abstraite::Impli& ex = f.Calcul(1, true);
  Met_abstraite::Impli faux = ex;
  Vecteur dJ(*ex.d_jacobien_tdt);
  // The added 0.1 moves the entry even when its analytic value is zero, which a factor alone would
  // not do.
  dJ(5) = 1.1 * dJ(5) + 0.1;
  faux.d_jacobien_tdt = &dJ;
  KV_EXPECT_STOP(f.def->VerifCal_implicit(false, faux, *f.eps),
                 "\n erreur dans le calcul analytique des dérivees de la metrique");
}

} // namespace

namespace {

TEST(DefVerif, CheckOfTheLogarithmicStrainVariations)
{
  Fixture f(std::make_unique<GeomHexalin>(8), Identite, Distordu);
  const Met_abstraite::Impli& ex = f.Calcul(3, true);
  {
    kvtest::CoutCapture sortie;
    f.def->VerifCal_deflog(false, ex, *f.eps, f.d_eps);
    EXPECT_EQ(sortie.str().find("erreur"), std::string::npos);
  }
  for (int r = 1; r <= 8; r++)
    for (int i = 1; i <= 3; i++) EXPECT_EQ((*f.noeuds.tab(r)->Coord2())(i), f.Xtdt(r)(i));
  // The driver runs again so that ex and d_eps describe the same state before one of them is
  // altered.
  f.Calcul(3, true);
  // Only one component of one variation is wrong, which shows that the check looks at individual
  // components and not at an overall measure.
  f.d_eps(7)->Coor(2, 1) += 0.05;
  KV_EXPECT_STOP(f.def->VerifCal_deflog(false, ex, *f.eps, f.d_eps),
                 "\n erreur dans le calcul analytique des dérivees de la metrique");
}

} // namespace

namespace {

TEST(DefFlambement, BucklingDriverGivesTheImplicitStrainAndSavesAfterTheEquivalents)
{
  for (Enum_type_deformation type : {DEFORMATION_STANDART, DEFORMATION_LOGARITHMIQUE})
  {
    SCOPED_TRACE(Nom_type_deformation(type));
    Fixture f(std::make_unique<GeomHexalin>(8), Identite, Distordu, type);
    Fixture g(std::make_unique<GeomHexalin>(8), Identite, Distordu, type);
    f.Calcul(6, true);
    g.Place();
    g.def->ChangeNumInteg(6);
    g.def->Mise_a_jour_data_specif(g.save.get());
    // f went through the implicit driver at the same point and geometry, so its results are the
    // reference for this one.
    g.def->Cal_flambe_lin(g.def_equi_t, *g.eps, g.d_eps, g.def_equi, *g.Deps, *g.delta, true);
    for (int a = 1; a <= 3; a++)
      for (int b = 1; b <= 3; b++)
      {
        EXPECT_EQ((*g.eps)(a, b), (*f.eps)(a, b));
        // One variation out of 24 is sampled: unknown 17 is node 6, axis 2, with three unknowns
        // per node.
        EXPECT_EQ((*g.d_eps(17))(a, b), (*f.d_eps(17))(a, b));
        EXPECT_EQ(g.save->Meti_tdt().GijBB(a, b), f.save->Meti_tdt().GijBB(a, b));
      }
    EXPECT_EQ(g.def_equi(2), f.def_equi(2));
  }
}

} // namespace

namespace {

TEST(DefFlambement, SecondVariationMatchesCentralDifferencesOfTheFirst)
{
  // f supplies the analytic second variation while g is the one whose nodes are moved, so the
  // perturbations never disturb f's state.
  Fixture f(std::make_unique<GeomTetraL>(1), Identite, Distordu, DEFORMATION_STANDART);
  Fixture g(std::make_unique<GeomTetraL>(1), Identite, Distordu, DEFORMATION_STANDART);
  f.Calcul(1, true);
  const int n = f.d_eps.Taille();
  // A 4-node tetrahedron has 12 unknowns, hence 144 tensors. The table holds raw pointers, so the
  // test allocates them and deletes them at the end.
  Tableau2<TenseurBB*> d2(n, n);
  for (int i = 1; i <= n; i++)
    for (int j = 1; j <= n; j++) d2(i, j) = NevezTenseurBB(3);
  // Works from the metric left by f.Calcul above, which therefore has to run first.
  f.def->Cal_var_def_virtuelle(false, d2);
  const double h = 1e-6;
  for (int j = 1; j <= n; j++)
  {
    // Turns an unknown into a node and an axis: j = 5 gives r = 4 / 3 + 1 = 2 and c = 4 % 3 + 1 =
    // 2.
    const int r = (j - 1) / 3 + 1, c = (j - 1) % 3 + 1;
    const double x = g.Xtdt(r)(c);
    g.Xtdt(r)(c) = x + h;
    g.Calcul(1, true);
    // The first variations at x + h are cloned because the computation at x - h writes over
    // g.d_eps.
    Tableau<TenseurBB*> plus(n);
    for (int i = 1; i <= n; i++) plus(i) = NevezTenseurBB(*g.d_eps(i));
    g.Xtdt(r)(c) = x - h;
    g.Calcul(1, true);
    // The stored x is put back, not x - h + h, so rounding does not build up from one unknown to
    // the next.
    g.Xtdt(r)(c) = x;
    for (int i = 1; i <= n; i++)
    {
      // The metric is quadratic in the coordinates, so its first variation is linear and a central
      // difference has no truncation error. What remains is rounding divided by 2h, far below the
      // tolerance of 1e-8.
      for (int a = 1; a <= 3; a++)
        for (int b = 1; b <= 3; b++)
          EXPECT_NEAR((*d2(i, j))(a, b), ((*plus(i))(a, b) - (*g.d_eps(i))(a, b)) / (2 * h), 1e-8);
      delete plus(i);
    }
  }
  for (int i = 1; i <= n; i++)
    for (int j = 1; j <= n; j++) delete d2(i, j);
}

} // namespace

namespace {

// The results of one explicit strain evaluation at a point, copied.
struct ResultatExplicite
{
  // Only doubles, so the structure has no padding and memcmp compares nothing but results.
  // Symmetric tensors take 6 values and the base 3 vectors of 3 components.
  double eps[6], delta[6], D[6], equi[4], gB[9], gijBB[6], J;
};

// Runs one explicit driver, at t+dt or at t, and copies out what it produced. The copy is needed
// because the returned pointers lead to the shared metric, which the next evaluation overwrites.
ResultatExplicite Evalue(Fixture& f, bool atdt, bool sans_variations, double temoin)
{
  f.Place();
  // Every variation is filled with a known value beforehand, so the caller can tell whether the
  // driver wrote to it.
  for (int k = 1; k <= f.d_eps.Taille(); k++) f.d_eps(k)->Inita(temoin);
  f.def->ChangeNumInteg(5);
  f.def->Mise_a_jour_data_specif(f.save.get());
  f.def->Explicite_sans_variations(sans_variations);
  ResultatExplicite r{};
  const BaseB* gB = nullptr;
  const TenseurBB* g = nullptr;
  if (atdt)
  {
    const Met_abstraite::Expli_t_tdt& ex =
        f.def->Cal_explicit_tdt(f.def_equi_t, *f.eps, f.d_eps, f.def_equi, *f.Deps, *f.delta, true);
    gB = ex.giB_tdt; g = ex.gijBB_tdt; r.J = *ex.jacobien_tdt;
  }
  else
  {
    const Met_abstraite::Expli& ex =
        f.def->Cal_explicit_t(f.def_equi_t, *f.eps, f.d_eps, f.def_equi, *f.Deps, *f.delta, true);
    gB = ex.giB_t; g = ex.gijBB_t; r.J = *ex.jacobien_t;
  }
  // The switch is turned off again so that a later evaluation on the same fixture starts with the
  // variations computed.
  f.def->Explicite_sans_variations(false);
  for (int k = 0; k < 6; k++)
  {
    r.eps[k] = f.eps->t[k]; r.delta[k] = f.delta->t[k]; r.D[k] = f.Deps->t[k]; r.gijBB[k] = g->t[k];
  }
  for (int k = 0; k < 4; k++) r.equi[k] = f.def_equi(k + 1);
  for (int a = 0; a < 3; a++)
    for (int i = 0; i < 3; i++) r.gB[3 * a + i] = (*gB)(a + 1)(i + 1);
  return r;
}

}  // namespace

// Without the variations, the explicit drivers give the same strain, increment, rate,
// equivalents, base, metric and Jacobian to the last bit, leave d_eps as it was and put
// the shared metric's switch back; with them, d_eps is half the metric's variation.
TEST(DefExplicite, DriversWithoutVariationsGiveTheSameStrainAndLeaveDepsUntouched)
{
  for (bool atdt : {true, false})
  {
    SCOPED_TRACE(atdt ? "t+dt" : "t");
    ParaGlob para(3);
    ParaAlgoControle controle;
    controle.Modif_temps(2., 0.5);
    Fixture f(std::make_unique<GeomHexalin>(8), Identite, Distordu, DEFORMATION_STANDART);
    f.Xt = Coordonnees(*f.el, Distordu);
    const ResultatExplicite avec = Evalue(f, atdt, false, 7.);
    // A reference to the metric's own table, so it has to be compared with d_eps before the second
    // evaluation runs.
    const Tableau<TenseurBB*>& dg = atdt ? f.met->D_gijBB_tdt_tab() : f.met->D_gijBB_t_tab();
    ASSERT_EQ(dg.Taille(), f.d_eps.Taille());
    int ecarts = 0;
    for (int k = 1; k <= f.d_eps.Taille(); k++)
      for (int c = 0; c < 6; c++) ecarts += f.d_eps(k)->t[c] != 0.5 * dg(k)->t[c];
    EXPECT_EQ(ecarts, 0);
    // Makes sure the first run really replaced the filling value; otherwise finding 7 after the
    // second run would prove nothing.
    EXPECT_NE(f.d_eps(1)->t[0], 7.);
    const ResultatExplicite sans = Evalue(f, atdt, true, 7.);
    // Both structures start zero-initialised and are filled in the same way, so a bytewise
    // comparison demands equality to the last bit, signs of zeros included.
    EXPECT_EQ(std::memcmp(&avec, &sans, sizeof avec), 0);
    for (int k = 1; k <= f.d_eps.Taille(); k++)
      for (int c = 0; c < 6; c++) ecarts += f.d_eps(k)->t[c] != 7.;
    EXPECT_EQ(ecarts, 0);
    // The strain object's switch is passed on to the shared metric, and another user of that
    // metric would lose its variations if it stayed on.
    EXPECT_FALSE(f.met->Explicite_sans_variations());
  }
}

// The variations may be left out only for Almansi's strain on the base metric with as many
// vectors as the space has dimensions and one unknown per node and dimension.
TEST(DefExplicite, VariationsCanBeLeftOutOnlyForAlmansiWithOneUnknownPerDimension)
{
  struct Cas
  {
    const char* nom;
    Enum_type_deformation type;
    int nddl;
    bool possible;
  };
  // 24 is 8 nodes times 3 dimensions. One unknown more breaks that count, and the logarithmic
  // measure is refused even with the right count.
  const Cas table[] = {{"Almansi", DEFORMATION_STANDART, 24, true},
                       {"une inconnue de plus", DEFORMATION_STANDART, 25, false},
                       {"logarithmique", DEFORMATION_LOGARITHMIQUE, 24, false}};
  for (const Cas& c : table)
  {
    SCOPED_TRACE(c.nom);
    Fixture f(std::make_unique<GeomHexalin>(8), Identite, Identite, c.type);
    EXPECT_EQ(f.def->Sans_variations_possible(c.nddl), c.possible);
  }
}
