// Imposition record of an assembly case: saving, imposition on a dense global system,
// reactions read back from the saved values.

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "Resolin/Mat_creuse_CompCol.h"
#include "Resolin/Mat_pleine.h"
#include "conditions/CondLim.h"
#include "geometry/Vecteur.h"

namespace {

// Chain of four springs of stiffness 1, 2, 3, 4 between five unknowns: singular until
// one unknown is held.
Mat_pleine Ressorts()
{
  const double k[4] = {1., 2., 3., 4.};
  Mat_pleine m(5, 5, 0.);
  for (int e = 0; e < 4; ++e)
  {
    const int a = e + 1, b = e + 2;
    m(a, a) += k[e];
    m(b, b) += k[e];
    m(a, b) -= k[e];
    m(b, a) -= k[e];
  }
  return m;
}

Vecteur Vec(std::initializer_list<double> l)
{
  Vecteur v(static_cast<int>(l.size()), 0.);
  int i = 1;
  for (double x : l) v(i++) = x;
  return v;
}

// Solution of the system, on a copy so that the matrix stays as it is.
Vecteur Resoudre(const Mat_pleine& m, const Vecteur& sm)
{
  Mat_pleine copie(m);
  return copie.Resol_syst(sm);
}

}  // namespace

TEST(CondLim, BlockedRowAndColumnAreZeroWithUnitDiagonalAndReactionSaved)
{
  Mat_pleine m = Ressorts();
  const Mat_pleine avant(m);
  Vecteur sm = Vec({0.5, 1., 0., 0., 3.});
  CondLim cl;
  cl.Val_imposee_Mat(m, sm, 1, 0., nullptr);
  cl.Val_imposee_Sm(sm, 1, 0., nullptr);

  for (int j = 1; j <= 5; ++j)
  {
    EXPECT_EQ(m(1, j), j == 1 ? 1. : 0.) << j;
    EXPECT_EQ(m(j, 1), j == 1 ? 1. : 0.) << j;
  }
  for (int i = 2; i <= 5; ++i)
    for (int j = 2; j <= 5; ++j) EXPECT_EQ(m(i, j), avant(i, j)) << i << "," << j;
  EXPECT_EQ(sm(1), 0.);
  for (int i = 2; i <= 5; ++i) EXPECT_EQ(sm(i), (Vec({0.5, 1., 0., 0., 3.}))(i));
  int p = 1;
  EXPECT_EQ(cl.ValReact(p), 0.5);
  ASSERT_EQ(cl.SauveRaid().size(), 1u);
  const CondLim::ImpRaid& r = cl.SauveRaid().front();
  EXPECT_EQ(r.iligne, 1);
  EXPECT_EQ(r.valeur, 0.5);
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(r.ligne(j), avant(1, j));
}

// The sparse storage saves a row as its stored values only; blocking, solving and
// restoring the held row give what the dense storage gives, digit for digit.
TEST(CondLim, SparseStorageSavesAndRestoresTheRowInItsOwnForm)
{
  const Mat_pleine k = Ressorts();
  Tableau<Tableau<int> > ressorts(4);
  for (int e = 1; e <= 4; ++e)
  {
    ressorts(e).Change_taille(2);
    ressorts(e)(1) = e;
    ressorts(e)(2) = e + 1;
  }
  Mat_creuse_CompCol c(5, 5, ressorts);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j)
      if (k(i, j) != 0.) c(i, j) = k(i, j);
  Mat_pleine d(k);
  const Vecteur charges = Vec({0., 1., 0., 0., 3.});
  Vecteur smc(charges), smd(charges);
  CondLim clc, cld;
  for (int p : {3, 1})
  {
    clc.Val_imposee_Mat(c, smc, p, 0., nullptr);
    clc.Val_imposee_Sm(smc, p, 0., nullptr);
    cld.Val_imposee_Mat(d, smd, p, 0., nullptr);
    cld.Val_imposee_Sm(smd, p, 0., nullptr);
  }
  // row 3 stores columns 2, 3, 4; row 1 columns 1, 2
  const CondLim::ImpRaid& r3 = clc.SauveRaid().front();
  ASSERT_EQ(r3.ligne.Taille(), 3);
  EXPECT_EQ(r3.ligne(1), k(3, 2));
  EXPECT_EQ(r3.ligne(2), k(3, 3));
  EXPECT_EQ(r3.ligne(3), k(3, 4));
  EXPECT_EQ(clc.SauveRaid().back().ligne.Taille(), 2);
  const Mat_creuse_CompCol& cc = c;
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(cc(i, j), d(i, j)) << i << "," << j;
  const Vecteur u = Vec({0., 4., 0., 7., 8.});
  for (int p : {1, 3})
  {
    EXPECT_EQ(clc.RemonteDdlBloqueMat(c, u, p), cld.RemonteDdlBloqueMat(d, u, p)) << p;
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(cc(p, j), k(p, j)) << p << "," << j;
  }
}

// Two passes of an incremental solution of the held chain: the first one solves, the
// second one, assembled at the solution, saves at the held unknown the out-of-balance
// force, which is the sum of the applied loads; restoring the held row gives the force
// of the support.
TEST(CondLim, SolutionHoldsBlockedUnknownAndSavedValuesGiveTheReaction)
{
  const Mat_pleine k = Ressorts();
  const Vecteur charges = Vec({0., 1., 0., 0., 3.});

  Mat_pleine m(k);
  Vecteur sm(charges);
  CondLim cl;
  cl.Val_imposee_Mat(m, sm, 1, 0., nullptr);
  cl.Val_imposee_Sm(sm, 1, 0., nullptr);
  const Vecteur u = Resoudre(m, sm);

  EXPECT_EQ(u(1), 0.);
  const Vecteur ku = k.Prod_mat_vec(u);
  for (int i = 2; i <= 5; ++i) EXPECT_NEAR(ku(i), charges(i), 1e-12) << i;
  // hand values: each spring carries the loads beyond it (4, then 3, 3, 3)
  EXPECT_NEAR(u(2), 4. / 1., 1e-12);
  EXPECT_NEAR(u(3), 4. + 3. / 2., 1e-12);
  EXPECT_NEAR(u(5), 4. + 3. / 2. + 3. / 3. + 3. / 4., 1e-12);

  // support force: the held row, restored, times the solution
  EXPECT_NEAR(cl.RemonteDdlBloqueMat(m, u, 1), -4., 1e-12);
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(m(1, j), k(1, j));

  // next assembly, at the solution: residual = loads - K u
  cl.EffaceSauvegarde();
  Mat_pleine m2(k);
  Vecteur residu(charges);
  residu -= ku;
  cl.Val_imposee_Mat(m2, residu, 1, 0., nullptr);
  cl.Val_imposee_Sm(residu, 1, 0., nullptr);
  int p = 1;
  EXPECT_NEAR(cl.ValReact(p), 4., 1e-12);
  int ili = 0;
  EXPECT_NEAR(cl.MaxEffort(ili), 4., 1e-12);
  EXPECT_EQ(ili, 1);
  const Vecteur du = Resoudre(m2, residu);
  for (int i = 1; i <= 5; ++i) EXPECT_NEAR(du(i), 0., 1e-12) << i;
}

// A non-zero imposed value: the whole column, as it stood, times the value leaves the
// right-hand side (the imposed position included), and the solution takes the value.
TEST(CondLim, NonZeroImposedValueCorrectsRightHandSideAndSecondVector)
{
  const Mat_pleine k = Ressorts();
  Mat_pleine m(k);
  const Vecteur charges = Vec({0., 1., 0., 0., 3.});
  Vecteur sm(charges);
  Vecteur v2 = Vec({10., 20., 30., 40., 50.});
  CondLim cl;
  // hold unknown 1 at 0 and impose 2 at unknown 3
  cl.Val_imposee_Mat(m, sm, 1, 0., &v2);
  cl.Val_imposee_Sm(sm, 1, 0., &v2);
  const Mat_pleine avant(m);
  const Vecteur sm_avant(sm), v2_avant(v2);
  cl.Val_imposee_Mat(m, sm, 3, 2., &v2);
  for (int i = 1; i <= 5; ++i)
  {
    EXPECT_EQ(sm(i), sm_avant(i) - 2. * avant(i, 3)) << i;
    EXPECT_EQ(v2(i), v2_avant(i) - 2. * avant(i, 3)) << i;
  }
  const double corrige = sm(3);
  cl.Val_imposee_Sm(sm, 3, 2., &v2);
  EXPECT_EQ(sm(3), 2.);
  EXPECT_EQ(v2(3), 2.);
  int p = 3;
  EXPECT_EQ(cl.ValReact(p), corrige);  // saved after the column correction

  const Vecteur u = Resoudre(m, sm);
  EXPECT_NEAR(u(1), 0., 1e-12);
  EXPECT_NEAR(u(3), 2., 1e-12);
  const Vecteur ku = k.Prod_mat_vec(u);
  for (int i : {2, 4, 5}) EXPECT_NEAR(ku(i), charges(i), 1e-12) << i;
}

TEST(CondLim, NaNImposedValueIsNotTakenForZero)
{
  Mat_pleine m = Ressorts();
  Vecteur sm(5, 1.);
  CondLim cl;
  cl.Val_imposee_Mat(m, sm, 2, std::numeric_limits<double>::quiet_NaN(), nullptr);
  // the correction is made, so the NaN reaches the whole right-hand side
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(std::isnan(sm(i))) << i;
}

TEST(CondLim, SimpleImpositionSavesNothing)
{
  Mat_pleine m = Ressorts();
  CondLim::Val_imposSimple_Mat(m, 2, 0.);
  for (int j = 1; j <= 5; ++j)
  {
    EXPECT_EQ(m(2, j), 0.);
    EXPECT_EQ(m(j, 2), 0.);
  }
  CondLim::Val_imposSimple_Mat(m, 3, 7.);
  EXPECT_EQ(m(3, 3), 7.);
  EXPECT_EQ(m(3, 4), 0.);
}

struct CasMaxEffort
{
  std::vector<std::pair<int, double>> sauves;
  double attendu;
  int position;
};

TEST(CondLim, MaxEffortTakesFirstLargestAbsoluteValue)
{
  const CasMaxEffort cas[] = {
      {{{4, -5.}, {7, 3.}, {9, 5.}}, 5., 4},
      {{}, 0., 1},
      {{{6, 0.}}, 0., 1},
      {{{2, 1.}, {8, -2.5}, {3, 2.}}, 2.5, 8},
  };
  for (const CasMaxEffort& c : cas)
  {
    CondLim cl;
    Vecteur sm(10, 0.);
    for (const auto& s : c.sauves)
    {
      sm(s.first) = s.second;
      cl.Val_imposee_Sm(sm, s.first, 0., nullptr);
    }
    int ili = -3;
    EXPECT_EQ(cl.MaxEffort(ili), c.attendu);
    EXPECT_EQ(ili, c.position);
  }
}

TEST(CondLim, ValReactOfPositionImposedTwiceIsTheFirstSavedValue)
{
  CondLim cl;
  Vecteur sm(3, 0.);
  sm(2) = 6.;
  cl.Val_imposee_Sm(sm, 2, 0., nullptr);
  cl.Val_imposee_Sm(sm, 2, 0., nullptr);
  int p = 2;
  EXPECT_EQ(cl.ValReact(p), 6.);
}

TEST(CondLim, ValReactOfPositionNotImposedStops)
{
  CondLim cl;
  Vecteur sm(3, 1.);
  cl.Val_imposee_Sm(sm, 1, 0., nullptr);
  int p = 3;
  KV_EXPECT_STOP(cl.ValReact(p), "\n erreur  la ligne demandee ne correspond pas a un ddl bloque "
                                 "\n CondLim::ValReact(int & ili) ");
}

TEST(CondLim, RemonteWithoutSavedRowPrintsAndGivesZero)
{
  Mat_pleine m = Ressorts();
  const Mat_pleine avant(m);
  CondLim cl;
  double r = -1.;
  const std::string s = kvtest::CaptureCout([&] { r = cl.RemonteDdlBloqueMat(m, Vecteur(5, 1.), 2); });
  EXPECT_EQ(r, 0.);
  EXPECT_EQ(s, "\n par d effort sur ce ddl  nb = 2\n double CondLim::RemonteDdlBloqueMat ( etc ...\n");
  EXPECT_TRUE(m == avant);
}

TEST(CondLim, ClearingAndCopy)
{
  Mat_pleine m = Ressorts();
  Vecteur sm(5, 1.);
  CondLim cl;
  cl.Val_imposee_Mat(m, sm, 1, 0., nullptr);
  cl.Val_imposee_Sm(sm, 1, 0., nullptr);
  cl.Ajoute_lineaire(CondLim::lineaires(1, Vecteur(2, 1.), Tableau<int>(2, 3), 0.5));
  cl.Ajoute_lineaire(CondLim::lineaires(2, Vecteur(), Tableau<int>(), 0.));
  EXPECT_EQ(cl.SauveLineaires().front().indice, 2);  // most recent first

  CondLim copie;
  copie = cl;
  EXPECT_EQ(copie.SauveSM().size(), 1u);
  EXPECT_EQ(copie.SauveRaid().size(), 1u);
  EXPECT_EQ(copie.SauveLineaires().size(), 2u);

  cl.EffaceSauvegarde();
  EXPECT_TRUE(cl.SauveSM().empty());
  EXPECT_TRUE(cl.SauveRaid().empty());
  EXPECT_EQ(cl.SauveLineaires().size(), 2u);
  cl.EffaceCoLin();
  EXPECT_TRUE(cl.SauveLineaires().empty());
  EXPECT_EQ(copie.SauveSM().size(), 1u);
}
