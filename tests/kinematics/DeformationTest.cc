#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "CourbesOutilsTest.h"
#include "DefFixture.h"
#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomTetraL.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

using deftest::CasElement;
using deftest::Coordonnees;
using deftest::Identite;

// The Almansi measure on an element whose initial position is its reference one.
struct FixtureAlmansi : deftest::Fixture
{
  template <class F>
  FixtureAlmansi(std::unique_ptr<ElemGeomC0> e, F mouvement)
    : deftest::Fixture(std::move(e), Identite, mouvement, DEFORMATION_STANDART)
  {
  }
};

std::unique_ptr<ElemGeomC0> Element(const CasElement& c)
{
  if (c.tetra) return std::make_unique<GeomTetraL>(4);
  return std::make_unique<GeomHexalin>(8);
}

class Almansi : public ::testing::TestWithParam<CasElement> {};

TEST_P(Almansi, StretchGivesHalfOfSSquaredMinusOne)
{
  for (double s : {1.25, 0.8})
  {
    FixtureAlmansi f(Element(GetParam()), [s](const Coordonnee& p) {
      return Coordonnee(s * p(1), p(2), p(3));
    });
    for (int p = 1; p <= f.el->Nbi(); p++)
    {
      f.Calcul(p, true);
      for (int a = 1; a <= 3; a++)
        for (int b = 1; b <= 3; b++)
        {
          const double attendu = (a == 1 && b == 1) ? 0.5 * (s * s - 1.) : 0.;
          EXPECT_NEAR((*f.eps)(a, b), attendu, 1e-14);
          EXPECT_NEAR((*f.delta)(a, b), attendu, 1e-14);
          // no time step: the rate is the saved one, zero on the first computation
          EXPECT_EQ((*f.Deps)(a, b), 0.);
        }
      // mixed form diag(a, 0, 0) with a = eps11 / s^2: equivalent (2/3)|a|
      const double am = 0.5 * (s * s - 1.) / (s * s);
      EXPECT_NEAR(f.def_equi(2), 2. / 3. * std::fabs(am), 1e-14);
      EXPECT_NEAR(f.def_equi(4), 2. / 3. * std::fabs(am), 1e-14);
      EXPECT_NEAR(f.def_equi(3), f.def_equi(2), 1e-15);
    }
  }
}

TEST_P(Almansi, RigidRotationGivesZeroStrain)
{
  const double c = std::cos(0.7), s = std::sin(0.7);
  FixtureAlmansi f(Element(GetParam()), [c, s](const Coordonnee& p) {
    return Coordonnee(c * p(1) - s * p(2) + 2., s * p(1) + c * p(2), p(3) - 1.);
  });
  f.def_equi_t(1) = 0.3;
  for (int p = 1; p <= f.el->Nbi(); p++)
  {
    f.Calcul(p, true);
    for (int a = 1; a <= 3; a++)
      for (int b = 1; b <= 3; b++)
      {
        EXPECT_NEAR((*f.eps)(a, b), 0., 1e-14);
        EXPECT_NEAR((*f.delta)(a, b), 0., 1e-14);
      }
    // a spherical round-off zero never gives a NaN
    EXPECT_NEAR(f.def_equi(2), 0., 1e-14);
    EXPECT_NEAR(f.def_equi(4), 0., 1e-14);
    EXPECT_NEAR(f.def_equi(1), 0.3, 1e-14);
    EXPECT_FALSE(std::isnan(f.def_equi(1)));
    EXPECT_NEAR(f.met->Jacobien_tdt_val(), 1., 1e-14);
  }
}

INSTANTIATE_TEST_SUITE_P(Elements, Almansi,
                         ::testing::Values(CasElement{"tetra4", true}, CasElement{"hexa8", false}),
                         [](const auto& info) { return std::string(info.param.nom); });

class AlmansiCourbe : public ::testing::TestWithParam<courbetest::CasCourbe> {};

// A homogeneous motion F of a curved element. Green-Lagrange in the initial frame is
// E = (F^T F - I)/2 and its components on the initial natural base, G_i.E.G_j, are the
// covariant components of the Almansi strain on the current one; eps_ij g^i g^j is the
// Almansi tensor (I - F^-T F^-1)/2.
TEST_P(AlmansiCourbe, HomogeneousMotionOfACurvedElementGivesTheClosedFormStrain)
{
  using namespace courbetest;
  const Carte q = CarteDe(GetParam());
  deftest::Fixture f(
      Element(GetParam()), [q](const Coordonnee& p) { return Initiale(p, q); },
      [q](const Coordonnee& p) { return Homogene(Initiale(p, q)); }, DEFORMATION_STANDART);
  double C[3][3], E[3][3], Fi[3][3], A[3][3];
  CauchyGreen(C, E);
  Inverse(F, Fi);
  for (int k = 0; k < 3; k++)
    for (int l = 0; l < 3; l++)
    {
      A[k][l] = (k == l) ? 0.5 : 0.;
      for (int m = 0; m < 3; m++) A[k][l] -= 0.5 * Fi[m][k] * Fi[m][l];
    }
  for (int p = 1; p <= f.el->Nbi(); p++)
  {
    SCOPED_TRACE(p);
    const Met_abstraite::Impli& ex = f.Calcul(p, true);
    double G[3][3];
    BaseInitiale(f.el->CoorPtInteg(p), q, G);
    for (int a = 1; a <= 3; a++)
      for (int b = 1; b <= 3; b++)
      {
        const double attendu = Forme2(G[a - 1], E, G[b - 1]);
        EXPECT_NEAR((*f.eps)(a, b), attendu, 1e-13);
        EXPECT_NEAR((*f.delta)(a, b), attendu, 1e-13);  // from the initial shape at t
      }
    const BaseH& gH = *ex.giH_tdt;
    for (int k = 1; k <= 3; k++)
      for (int l = 1; l <= 3; l++)
      {
        double e = 0.;
        for (int a = 1; a <= 3; a++)
          for (int b = 1; b <= 3; b++) e += (*f.eps)(a, b) * gH(a)(k) * gH(b)(l);
        EXPECT_NEAR(e, A[k - 1][l - 1], 1e-13);
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Elements, AlmansiCourbe,
                         ::testing::ValuesIn(courbetest::Cas(), courbetest::Cas() + courbetest::nb_cas),
                         [](const auto& info) { return courbetest::Nom(info.param); });

Coordonnee Distordu_sans_translation(const Coordonnee& p)
{
  return Coordonnee(1.1 * p(1) + 0.2 * p(2) * p(3), 0.9 * p(2) + 0.1 * p(1) * p(1),
                    1.2 * p(3) - 0.15 * p(1) * p(2));
}

TEST(Deformation, StrainVariationsMatchCentralDifferences)
{
  FixtureAlmansi f(std::make_unique<GeomHexalin>(8), Distordu_sans_translation);
  FixtureAlmansi g(std::make_unique<GeomHexalin>(8), Distordu_sans_translation);
  const int p = 6;
  f.Calcul(p, true);
  const double h = 1e-6;
  for (int r = 1; r <= 8; r++)
    for (int i = 1; i <= 3; i++)
    {
      const double x = g.Xtdt(r)(i);
      g.Xtdt(r)(i) = x + h;
      g.Calcul(p, true);
      const std::unique_ptr<TenseurBB> plus(NevezTenseurBB(*g.eps));
      g.Xtdt(r)(i) = x - h;
      g.Calcul(p, true);
      g.Xtdt(r)(i) = x;
      for (int a = 1; a <= 3; a++)
        for (int b = 1; b <= 3; b++)
          EXPECT_NEAR((*f.d_eps((r - 1) * 3 + i))(a, b),
                      ((*plus)(a, b) - (*g.eps)(a, b)) / (2 * h), 1e-7);
    }
}

TEST(Deformation, LargestEquivalentIsTheMaximumOfTheValueAtTAndTheCurrentOne)
{
  FixtureAlmansi f(std::make_unique<GeomTetraL>(1), [](const Coordonnee& p) {
    return Coordonnee(1.1 * p(1), p(2), p(3));
  });
  f.def_equi_t(3) = 0.5;
  f.def_equi(3) = 7.;  // stale value of a previous iteration
  f.Calcul(1, true);
  EXPECT_EQ(f.def_equi(3), 0.5);
  f.def_equi_t(3) = 0.;
  f.Calcul(1, true);
  EXPECT_EQ(f.def_equi(3), f.def_equi(2));
}

TEST(Deformation, LaterIterationsRestoreThePointsOwnMetricAtZeroAndT)
{
  GeomHexalin el(8);
  FixtureAlmansi f(std::make_unique<GeomHexalin>(8), [](const Coordonnee& p) {
    return Coordonnee(1.2 * p(1), p(2), p(3));
  });
  f.Calcul(1, true);
  Deformation::SaveDefResul save1(*f.save);
  // another element's point leaves other values in the shared metric
  const Tableau<Coordonnee> autre = Coordonnees(el, [](const Coordonnee& p) { return 2. * p; });
  f.met->Cal_implicit(autre, autre, autre, el.Dphi(1), 8, el.Phi(1), true, false);
  f.Calcul(1, false);
  for (int a = 1; a <= 3; a++)
    for (int b = 1; b <= 3; b++)
    {
      EXPECT_NEAR((*f.eps)(a, b), (a == 1 && b == 1) ? 0.5 * (1.44 - 1.) : 0., 1e-14);
      EXPECT_NEAR(f.met->GijBB_0()(a, b), save1.Meti_00().GijBB(a, b), 0.);
    }
  EXPECT_EQ(f.met->Jacobien_0_val(), save1.Meti_00().Jacobien());
}

TEST(Deformation, RestartRecordReadsBackIdentical)
{
  FixtureAlmansi f(std::make_unique<GeomHexalin>(8), Distordu_sans_translation);
  f.Calcul(3, true);
  f.save->TdtversT();
  std::ostringstream sort;
  sort.precision(17);
  f.save->Ecriture_base_info(sort, 1);
  Deformation::SaveDefResul lu(*f.met);
  std::istringstream ent(sort.str());
  lu.Lecture_base_info(ent, 1);
  const Deformation::Stmet* paires[2][2] = {{&f.save->Meti_00(), &lu.Meti_00()},
                                             {&f.save->Meti_t(), &lu.Meti_t()}};
  for (auto& pr : paires)
  {
    for (int a = 1; a <= 3; a++)
    {
      for (int b = 1; b <= 3; b++)
      {
        EXPECT_EQ(pr[0]->GijBB(a, b), pr[1]->GijBB(a, b));
        EXPECT_EQ(pr[0]->GijHH(a, b), pr[1]->GijHH(a, b));
        EXPECT_EQ(pr[0]->GiB(a, b), pr[1]->GiB(a, b));
        EXPECT_EQ(pr[0]->GiH(a, b), pr[1]->GiH(a, b));
      }
    }
    EXPECT_EQ(pr[0]->Jacobien(), pr[1]->Jacobien());
  }
  EXPECT_NE(f.save->Meti_t().GijBB(1, 1), 1.);
  EXPECT_FALSE(lu.Metrique_t_de_reprise());
  // a step's record: the metric and the rate at t, which the next step starts from until it
  // is committed or given up
  std::ostringstream pas;
  pas.precision(17);
  f.save->Ecriture_base_info(pas, 2);
  for (const int fin : {0, 1})
  {
    Deformation::SaveDefResul repris(*f.met);
    std::istringstream ent(pas.str() + " suite");
    repris.Lecture_base_info(ent, 2);
    EXPECT_TRUE(repris.Metrique_t_de_reprise());
    for (int a = 1; a <= 3; a++)
      for (int b = 1; b <= 3; b++)
      {
        EXPECT_EQ(repris.Meti_t().GijBB(a, b), f.save->Meti_t().GijBB(a, b));
        EXPECT_EQ(repris.Meti_t().GiB(a, b), f.save->Meti_t().GiB(a, b));
        EXPECT_EQ(repris.D_BB_t()(a, b), f.save->D_BB_t()(a, b));
      }
    EXPECT_EQ(repris.Meti_t().Jacobien(), f.save->Meti_t().Jacobien());
    std::string suite;
    ent >> suite;
    EXPECT_EQ(suite, "suite");
    // the metric of the nodes at 0 is taken, that at t stays the record's
    repris.MiseAJourGrandeurs_a_0(*f.met);
    EXPECT_EQ(repris.Meti_t().GijBB(1, 1), f.save->Meti_t().GijBB(1, 1));
    if (fin == 0)
      repris.TdtversT();
    else
      repris.TversTdt();
    EXPECT_FALSE(repris.Metrique_t_de_reprise()) << fin;
  }
  // an older record: nothing read, the next word left
  {
    Deformation::SaveDefResul ancien(*f.met);
    std::istringstream ent("\n...pt_int= 2 ");
    ancien.Lecture_base_info(ent, 2);
    EXPECT_FALSE(ancien.Metrique_t_de_reprise());
    std::string suite;
    ent >> suite;
    EXPECT_EQ(suite, "...pt_int=");
  }
  std::string abime = pas.str();
  abime.replace(abime.find("D_BB_t="), 7, "D_BB_x=");
  std::istringstream etiquette_fausse(abime);
  KV_EXPECT_STOP(lu.Lecture_base_info(etiquette_fausse, 2), "\n erreur de lecture de la metrique a t d'un point d'integration");
  std::istringstream faux(" Autre: 1 2 3");
  KV_EXPECT_STOP(lu.Lecture_base_info(faux, 1),
                 "\n erreur de lecture d'entete de SaveDefResul, nom lue: Autre:");
}

// The record is written at full precision whatever the stream was set to, with the
// strain rate and the non-symmetric velocity gradients.
TEST(Deformation, RestartRecordKeepsEveryDigitOnAStreamOfDefaultPrecision)
{
  FixtureAlmansi f(std::make_unique<GeomHexalin>(8), Distordu_sans_translation);
  f.Calcul(3, true);
  const Met_abstraite::Expli_t_tdt& ex = f.met->Conteneur_Expli_tdt();
  ASSERT_NE(ex.gradVBB_tdt, nullptr);
  ASSERT_NE(ex.gradVmoyBB_tdt, nullptr);
  std::unique_ptr<TenseurBB> D(NevezTenseurBB(3));
  for (int a = 1; a <= 3; a++)
    for (int b = 1; b <= a; b++) D->Coor(a, b) = 1. / (3. * a + b);
  for (int a = 1; a <= 3; a++)
    for (int b = 1; b <= 3; b++)
    {
      ex.gradVBB_tdt->Coor(a, b) = std::sqrt(2. * a + 5. * b);
      ex.gradVmoyBB_tdt->Coor(a, b) = 1. / 7. * a - std::sqrt(3.) * b;
    }
  f.save->MiseAJourGrandeurs_a_tdt(*f.met, *D);
  f.save->TdtversT();
  std::ostringstream sort;  // default precision
  f.save->Ecriture_base_info(sort, 1);
  Deformation::SaveDefResul lu(*f.met);
  std::istringstream ent(sort.str());
  lu.Lecture_base_info(ent, 1);
  const Deformation::Stmet* paires[2][2] = {{&f.save->Meti_00(), &lu.Meti_00()},
                                             {&f.save->Meti_t(), &lu.Meti_t()}};
  for (auto& pr : paires)
  {
    for (int a = 1; a <= 3; a++)
      for (int b = 1; b <= 3; b++)
      {
        EXPECT_EQ(pr[0]->GijBB(a, b), pr[1]->GijBB(a, b));
        EXPECT_EQ(pr[0]->GijHH(a, b), pr[1]->GijHH(a, b));
        EXPECT_EQ(pr[0]->GiB(a, b), pr[1]->GiB(a, b));
        EXPECT_EQ(pr[0]->GiH(a, b), pr[1]->GiH(a, b));
        EXPECT_EQ(pr[0]->GradVBB(a, b), pr[1]->GradVBB(a, b));
        EXPECT_EQ(pr[0]->GradVmoyBB(a, b), pr[1]->GradVmoyBB(a, b));
      }
    EXPECT_EQ(pr[0]->Jacobien(), pr[1]->Jacobien());
  }
  EXPECT_NE(lu.Meti_t().GradVBB(1, 2), lu.Meti_t().GradVBB(2, 1));
  // the rate at t is in the record; re-written, the reread one gives the same text
  std::ostringstream relu;
  lu.Ecriture_base_info(relu, 1);
  EXPECT_EQ(relu.str(), sort.str());
  EXPECT_NE(sort.str().find(" D_BB_t= "), std::string::npos);
}

TEST(Deformation, EmptyStmetAssignedToAFullOneEmptiesIt)
{
  Deformation::Stmet plein(3, 3);
  const Deformation::Stmet vide;
  plein = vide;
  EXPECT_TRUE(plein.Vide());
  KV_EXPECT_STOP(plein.GijBB(1, 1), "\n erreur: composante (1,1) de gijBB inexistante dans la metrique stockee");
  Deformation::Stmet copie(Deformation::Stmet(2, 2));
  EXPECT_FALSE(copie.Vide());
  EXPECT_EQ(copie.NbVecteur(), 2);
  KV_EXPECT_STOP(copie.GiB(3, 1), "\n erreur: composante (3,1) de giB inexistante dans la metrique stockee");
}

// The stored metric keeps the storage of the tensors: a non-symmetric velocity gradient
// keeps both off-diagonal components, a metric taken from a non-symmetric tensor keeps its
// symmetric part, and a record of sizes a metric cannot have is refused.
TEST(Deformation, StoredMetricKeepsTheStorageOfItsTensors)
{
  Deformation::Stmet m(3, 3);
  std::unique_ptr<TenseurBB> ns(NevezTenseurBB(-3));
  for (int a = 1; a <= 3; a++)
    for (int b = 1; b <= 3; b++) ns->Coor(a, b) = 10. * a + b;
  m.Prend_gradV(*ns);
  m.Prend_gradVmoy(*ns);
  std::unique_ptr<TenseurHH> h(NevezTenseurHH(3));
  m.Prend_metriques(*ns, *h);
  for (int a = 1; a <= 3; a++)
    for (int b = 1; b <= 3; b++)
    {
      EXPECT_EQ(m.GradVBB(a, b), 10. * a + b);
      EXPECT_EQ(m.GradVmoyBB(a, b), 10. * a + b);
      EXPECT_EQ(m.GijBB(a, b), 0.5 * ((10. * a + b) + (10. * b + a)));
    }
  KV_EXPECT_STOP(Deformation::Stmet(2, 3), "\n erreur: metrique stockee de 3 vecteurs de dimension 2 impossible");
}

} // namespace

namespace {

TEST(Deformation, EquivalentStrainOfSimpleStates)
{
  const std::unique_ptr<TenseurHH> g(NevezTenseurHH(IdHH3()));
  struct Cas { double a11, a22, a33, attendu; };
  const double a = 0.37;
  const Cas cas[] = {{a, 0., 0., 2. / 3. * a}, {-a, 0., 0., 2. / 3. * a},
                     {0.1, 0.1, 0.1, 0.}, {1. / 3., 1. / 3., 1. / 3., 0.}, {0., 0., 0., 0.}};
  for (const Cas& c : cas)
  {
    const Tenseur3BB A(c.a11, c.a22, c.a33, 0., 0., 0.);
    const double v = Deformation::Equivalent(A, *g);
    EXPECT_FALSE(std::isnan(v));
    EXPECT_NEAR(v, c.attendu, 1e-15);
  }
}

// Bases taken into a stored metric keep every component, for three vectors in 3D and for two.
TEST(Deformation, StoredBasesKeepTheirComponents)
{
  for (const int nbvec : {3, 2})
  {
    Deformation::Stmet m(3, nbvec);
    BaseB b(3, nbvec);
    BaseH h(3, nbvec);
    for (int a = 1; a <= nbvec; a++)
      for (int i = 1; i <= 3; i++)
      {
        b.CoordoB(a)(i) = 1. + 0.1 * (3 * a + i);
        h.CoordoH(a)(i) = -0.7 + 0.013 * (3 * a + i);
      }
    m.Prend_bases(b, h);
    for (int a = 1; a <= nbvec; a++)
      for (int i = 1; i <= 3; i++)
      {
        EXPECT_EQ(m.GiB(a, i), b(a)(i)) << nbvec << a << i;
        EXPECT_EQ(m.GiH(a, i), h(a)(i)) << nbvec << a << i;
      }
  }
}

// The contravariant metric and dual base of a 3D record are formed again when read when
// they are the metric's own (bit for bit), and kept otherwise; every form of the record
// (copies, moves, the setters alone, the restart text) reads back the values it was given.
TEST(Deformation, StoredDualsAreFormedWhenTheyAreTheMetricsAndKeptOtherwise)
{
  FixtureAlmansi f(std::make_unique<GeomHexalin>(8), Distordu_sans_translation);
  f.Calcul(3, true);
  const Met_abstraite& met = *f.met;
  // the record's values against the metric's, bit for bit
  auto Verifie = [](const Deformation::Stmet& m, const BaseH& h, const TenseurHH& gHH, const char* cas) {
    SCOPED_TRACE(cas);
    for (int a = 1; a <= 3; a++)
      for (int b = 1; b <= 3; b++)
      {
        EXPECT_EQ(m.GijHH(a, b), gHH(a, b)) << a << b;
        EXPECT_EQ(m.GiH(a, b), h(a)(b)) << a << b;
      }
  };
  const Deformation::SaveDefResul& save = *f.save;
  EXPECT_TRUE(save.Meti_00().Duales_formees());
  EXPECT_TRUE(save.Meti_tdt().Duales_formees());
  Verifie(save.Meti_00(), met.GiH_0(), met.GijHH_0(), "a 0");
  Verifie(save.Meti_tdt(), met.GiH_tdt(), met.GijHH_tdt(), "a tdt");

  // a dual base one bit off the metric's is kept as given
  BaseH h = met.GiH_tdt();
  h.CoordoH(2)(3) = std::nextafter(h(2)(3), 1e300);
  Deformation::Stmet garde(3, 3);
  ASSERT_TRUE(garde.Prend_bases_et_metriques_3D(met.GiB_tdt(), h, met.GijBB_tdt(), met.GijHH_tdt()));
  EXPECT_FALSE(garde.Duales_formees());
  Verifie(garde, h, met.GijHH_tdt(), "gardee");
  const Deformation::Stmet forme(save.Meti_tdt());
  struct Cas { const char* nom; const Deformation::Stmet* source; const BaseH* h; };
  const Cas cas[] = {{"formee", &forme, &met.GiH_tdt()}, {"gardee", &garde, &h}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    const Deformation::Stmet copie(*c.source);
    EXPECT_EQ(copie.Duales_formees(), c.source->Duales_formees());
    Verifie(copie, *c.h, met.GijHH_tdt(), "copie");
    // assigned over a record in the other state
    Deformation::Stmet cible(c.source == &garde ? forme : garde);
    cible = *c.source;
    Verifie(cible, *c.h, met.GijHH_tdt(), "affectation");
    Deformation::Stmet deplace(std::move(cible));
    Verifie(deplace, *c.h, met.GijHH_tdt(), "deplacement");
    // the restart text reads back as it was, in the same state
    std::ostringstream sort;
    sort.precision(17);
    sort << *c.source;
    Deformation::Stmet lu(3, 3);
    std::istringstream ent(sort.str());
    ent >> lu;
    EXPECT_EQ(lu.Duales_formees(), c.source->Duales_formees());
    Verifie(lu, *c.h, met.GijHH_tdt(), "relu");
  }
  // the same record given the metric's own values forms them again
  ASSERT_TRUE(garde.Prend_bases_et_metriques_3D(met.GiB_tdt(), met.GiH_tdt(), met.GijBB_tdt(), met.GijHH_tdt()));
  EXPECT_TRUE(garde.Duales_formees());
  Verifie(garde, met.GiH_tdt(), met.GijHH_tdt(), "reformee");

  // the setters alone change what they take and keep the rest as it read
  Deformation::Stmet seul(forme);
  seul.Prend_bases(met.GiB_0(), met.GiH_0());
  EXPECT_FALSE(seul.Duales_formees());
  Verifie(seul, met.GiH_0(), met.GijHH_tdt(), "Prend_bases");
  for (int a = 1; a <= 3; a++)
    for (int b = 1; b <= 3; b++) EXPECT_EQ(seul.GijBB(a, b), met.GijBB_tdt()(a, b));
  Deformation::Stmet seule(forme);
  seule.Prend_metriques(met.GijBB_0(), met.GijHH_0());
  Verifie(seule, met.GiH_tdt(), met.GijHH_0(), "Prend_metriques");

  // a singular metric (a zero record) keeps non-zero duals, and zeros read as zeros
  Deformation::Stmet zero(3, 3);
  Verifie(zero, BaseH(3, 3, 0.), Tenseur3HH(), "vide");
  std::unique_ptr<TenseurBB> nul(NevezTenseurBB(3));
  ASSERT_TRUE(zero.Prend_bases_et_metriques_3D(BaseB(3, 3, 0.), met.GiH_t(), *nul, met.GijHH_t()));
  EXPECT_FALSE(zero.Duales_formees());
  Verifie(zero, met.GiH_t(), met.GijHH_t(), "singuliere");
}

// The equivalent value of a full tensor with a metric that is not the identity, in 3D and 2D,
// against the sums of its definition taken in the same order.
TEST(Deformation, EquivalentStrainOfAFullTensorInAGeneralMetric)
{
  for (const int n : {3, 2})
  {
    std::unique_ptr<TenseurBB> A(NevezTenseurBB(n));
    std::unique_ptr<TenseurHH> g(NevezTenseurHH(n));
    for (int i = 1; i <= n; i++)
      for (int j = 1; j <= i; j++)
      {
        A->Coor(i, j) = 0.01 * (i + 2 * j) - (i == j ? 0.03 : 0.);
        g->Coor(i, j) = (i == j ? 1.2 + 0.1 * i : 0.05 * (i + j));
      }
    double ag[3][3] = {};
    for (int i = 0; i < n; i++)
      for (int j = 0; j < n; j++)
      {
        double s = 0.;
        for (int k = 0; k < n; k++) s += (*A)(i + 1, k + 1) * (*g)(k + 1, j + 1);
        ag[i][j] = s;
      }
    double tr = ag[0][0], dd = 0.;
    for (int i = 1; i < n; i++) tr += ag[i][i];
    for (int i = 0; i < n; i++)
      for (int k = 0; k < n; k++) dd += ag[i][k] * ag[k][i];
    const double q = (2. / 3.) * (dd - tr * tr / 3.);
    ASSERT_GT(q, 0.);
    EXPECT_EQ(Deformation::Equivalent(*A, *g), std::sqrt(q)) << n;
  }
}

// The velocity gradients are stored only once a value arrives: a record without them reads
// and writes zeros exactly as one given zero gradients, copies and assignments carry them
// (a record without them clears the target's), and the restart text is reread to the same
// text, signed zeros included.
TEST(Deformation, StoredVelocityGradientsAreOptionalButReadAndWrittenAsBefore)
{
  Deformation::Stmet sans(3, 3), zero(3, 3);
  std::unique_ptr<TenseurBB> g(NevezTenseurBB(-3));
  zero.Prend_gradV(*g);
  zero.Prend_gradVmoy(*g);
  std::ostringstream ts, tz;
  ts << sans;
  tz << zero;
  EXPECT_EQ(ts.str(), tz.str());
  EXPECT_EQ(sans.GradVBB(2, 3), 0.);
  // zeros leave the record without its block (both read the shared zeros); a signed zero
  // is a value, kept with its sign
  EXPECT_EQ(zero.GradVBB_stocke(), sans.GradVBB_stocke());
  EXPECT_EQ(zero.GradVmoyBB_stocke(), sans.GradVmoyBB_stocke());
  {
    std::unique_ptr<TenseurBB> signe(NevezTenseurBB(-3));
    signe->Coor(1, 2) = -0.;
    Deformation::Stmet m(3, 3);
    m.Prend_gradV(*signe);
    EXPECT_NE(m.GradVBB_stocke(), sans.GradVBB_stocke());
    EXPECT_TRUE(std::signbit(m.GradVBB(1, 2)));
    EXPECT_FALSE(std::signbit(m.GradVBB(2, 1)));
  }

  for (int a = 1; a <= 3; a++)
    for (int b = 1; b <= 3; b++) g->Coor(a, b) = 10. * a + b;
  g->Coor(1, 2) = -0.;
  Deformation::Stmet avec(3, 3);
  avec.Prend_gradV(*g);
  Deformation::Stmet copie(avec);
  EXPECT_EQ(copie.GradVBB(3, 1), 31.);
  EXPECT_EQ(copie.GradVmoyBB(3, 1), 0.);
  Deformation::Stmet cible(3, 3);
  cible = avec;
  EXPECT_EQ(cible.GradVBB(2, 3), 23.);
  cible = sans;
  EXPECT_EQ(cible.GradVBB(2, 3), 0.);

  std::ostringstream ta;
  ta << avec;
  for (const std::string& texte : {ta.str(), ts.str()})
  {
    Deformation::Stmet lu(3, 3);
    std::istringstream ent(texte);
    ent >> lu;
    std::ostringstream relu;
    relu << lu;
    EXPECT_EQ(relu.str(), texte);
  }
  Deformation::Stmet lu(3, 3);
  std::istringstream ent(ta.str());
  ent >> lu;
  EXPECT_TRUE(std::signbit(lu.GradVBB(1, 2)));
  EXPECT_EQ(lu.GradVBB(3, 2), 32.);
}

} // namespace
