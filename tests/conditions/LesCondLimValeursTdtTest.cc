// Imposed values at t+dt on one hexahedron: curve, scale, function, relative blocking,
// time windows, the family filter, rigid motion, errors, and a small dense system solved
// with the imposition of the blocked unknowns.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CubeConditions.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud.h"

namespace {

// curve c1: 0.5 at 0.5, 1 at 1, 3 at 2; f1 = 1 + X2: 1 at node 2, 2 at node 4.
struct CasValeur
{
  const char* nom;
  std::string condition;
  double n2[3], n4[3];  // X1 at t+dt of nodes 2 and 4 after the steps ending at 0.5, 1, 2
};

void PrintTo(const CasValeur& c, std::ostream* os) { *os << c.nom; }

class LesCondLimValeursTdt : public ::testing::TestWithParam<CasValeur>
{};

// Node 2 starts displaced by 0.25 along x (another cause); global multiplier 0.5; the load
// factor grows by 0.1 per step.
TEST_P(LesCondLimValeursTdt, ValuesAtChosenTimes)
{
  const CasValeur& cas = GetParam();
  CubeConditions e;
  e.Prepare({cas.condition});
  e.Introduit();
  e.N(2).Change_val_t(X1, 1.25);
  const double temps[3] = {0.5, 1., 2.};
  double t = 0.;
  for (int s = 0; s < 3; ++s)
  {
    const bool ch = e.Pas(temps[s], temps[s] - t, 0.1, 0.5);
    EXPECT_EQ(ch, s == 0) << "step " << s;  // the positions become fixed at the first step only
    EXPECT_NEAR(e.N(2).Valeur_tdt(X1), cas.n2[s], 1e-14) << "step " << s;
    EXPECT_NEAR(e.N(4).Valeur_tdt(X1), cas.n4[s], 1e-14) << "step " << s;
    for (int n : {2, 4, 6, 8})
    {
      EXPECT_TRUE(e.N(n).Ddl_fixe(X1)) << n;
      EXPECT_FALSE(e.N(n).Ddl_sous_ou_sur_fixe(X1)) << n;
      EXPECT_FALSE(e.N(n).Ddl_fixe(X2)) << n;
    }
    EXPECT_FALSE(e.N(1).Ddl_fixe(X1));
    EXPECT_EQ(e.N(4).Valeur_tdt(X2), 1.);  // untouched
    e.Valide(temps[s]);
    t = temps[s];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LesCondLimValeursTdt,
    ::testing::Values(
        // value at t + coef x V
        CasValeur{"Valeur", "N_x1 'UX= 0.01'", {1.251, 1.252, 1.253}, {1.001, 1.002, 1.003}},
        // value at 0 + mult x E x c(t)
        CasValeur{"Courbe", "N_x1 'UX= COURBE_CHARGE: c1 ECHELLE: 2'", {1.5, 2., 4.}, {1.5, 2., 4.}},
        // value at t + mult x E x (c(t) - c(t - dt)): node 2 keeps its offset
        CasValeur{"CourbeRelatif", "N_x1 'UX= COURBE_CHARGE: c1 ECHELLE: 2' BLOCAGE_RELATIF_", {1.75, 2.25, 4.25},
                  {1.5, 2., 4.}},
        // value at 0 + mult x E x F
        CasValeur{"Fonction", "N_x1 'UX= Fonction_nD_CHARGE: f1 ECHELLE: 2'", {2., 2., 2.}, {3., 3., 3.}},
        // value at 0 + mult x E x c(t) x F
        CasValeur{"CourbeFonction", "N_x1 'UX= COURBE_CHARGE: c1 Fonction_nD_CHARGE: f1'", {1.25, 1.5, 2.5},
                  {1.5, 2., 4.}},
        // value at t + mult x E x (c(t) - c(t - dt)) x F
        CasValeur{"CourbeFonctionRelatif", "N_x1 'UX= COURBE_CHARGE: c1 Fonction_nD_CHARGE: f1' BLOCAGE_RELATIF_",
                  {1.5, 1.75, 2.75}, {1.5, 2., 4.}},
        // a field: one value per node of the reference, in its order
        CasValeur{"Champ", "N_x1 champ_de:\n'UX= 0.01' 'UX= 0.02' 'UX= 0.03' 'UX= 0.04'\nfin_champ_de_",
                  {1.251, 1.252, 1.253}, {1.002, 1.004, 1.006}}),
    [](const ::testing::TestParamInfo<CasValeur>& i) { return std::string(i.param.nom); });

TEST(LesCondLimValeursTdtFenetres, OpeningAndClosingOfTheWindow)
{
  CubeConditions e;
  e.Prepare({"N_x1 'UX= 0.01' TEMPS_MINI= 1 TEMPS_MAXI= 2"});
  e.Introduit();
  struct Pas
  {
    double t;
    bool valide;       // the step converges
    bool ch, fixe;     // chang_statut, X1 of node 2 fixed after the update
    double x1;         // X1 at t+dt of node 2
  };
  const Pas pas[] = {
      {0.5, true, false, false, 1.},    // before the window: skipped
      {1., true, false, false, 1.},     // tmin itself is outside
      {1.5, false, true, true, 1.001},  // starts; the step is tried again
      {1.5, true, false, true, 1.001},  // tried again: already fixed, no change of status
      {2., true, false, true, 1.002},   // active
      {2.5, false, true, false, 1.002}, // ends: freed, no value written
      {2.5, true, true, false, 1.002},  // already free, still a change from the state validated
      {3., true, false, false, 1.002},  // after validation: skipped
  };
  double t = 0.;
  for (const Pas& p : pas)
  {
    EXPECT_EQ(e.Pas(p.t, p.t - t, 0.1), p.ch) << p.t;
    EXPECT_EQ(e.N(2).Ddl_fixe(X1), p.fixe) << p.t;
    EXPECT_EQ(e.cl.TabBloq()(1).ElemLim_const(1).Service(), p.fixe) << p.t;
    EXPECT_NEAR(e.N(2).Valeur_tdt(X1), p.x1, 1e-14) << p.t;
    if (p.valide)
    {
      e.Valide(p.t);
      t = p.t;
    }
  }
}

TEST(LesCondLimValeursTdtFenetres, TwoConditionsOnOneDofStayFixedOnce)
{
  CubeConditions e;
  e.Prepare({"N_x1 UX", "N_deux 'UX= 0' UY"});
  e.Introduit();
  for (double t : {1., 2., 3.})
  {
    kvtest::CaptureCout([&] { e.Pas(t, 1., 0.1); });
    EXPECT_TRUE(e.N(2).Ddl_fixe(X1)) << t;
    EXPECT_FALSE(e.N(2).Ddl_sous_ou_sur_fixe(X1)) << t;
    EXPECT_TRUE(e.N(2).Ddl_fixe(X2)) << t;
    EXPECT_FALSE(e.N(4).Ddl_fixe(X2)) << t;
    e.Valide(t);
  }
}

TEST(LesCondLimValeursTdtFenetres, FamilyFilter)
{
  CubeConditions e;
  e.Prepare({"N_x1 'UX= 0.01' 'TEMP= 5'"});
  e.Introduit();
  e.Pas(1., 1., 0.1, 1., X1);
  EXPECT_DOUBLE_EQ(e.N(2).Valeur_tdt(X1), 1.001);
  EXPECT_EQ(e.N(2).Valeur_tdt(TEMP), 0.);
  e.Pas(1., 1., 0.1, 1., TEMP);
  EXPECT_DOUBLE_EQ(e.N(2).Valeur_tdt(X1), 1.);  // restarted from t, not updated
  EXPECT_DOUBLE_EQ(e.N(2).Valeur_tdt(TEMP), 0.5);
  e.Pas(1., 1., 0.1);
  EXPECT_DOUBLE_EQ(e.N(2).Valeur_tdt(X1), 1.001);
  EXPECT_DOUBLE_EQ(e.N(2).Valeur_tdt(TEMP), 0.5);
}

TEST(LesCondLimValeursTdtFenetres, RigidMotion)
{
  CubeConditions e;
  e.Prepare({"N_x1 mouvement_solide_\ntranslation_= 0.1 0.2 0.3\nfin_mouvement_solide_ COURBE_CHARGE: c1",
             "N_x0 mouvement_solide_\ntranslation_= 1 0 0\nfin_mouvement_solide_"});
  e.Introduit();
  e.Pas(2., 1., 0.1, 0.5);  // a = 0.5 x c(2) = 1.5 from the initial positions
  for (int n : {2, 4, 6, 8})
  {
    const Coordonnee& x0 = e.N(n).Coord0();
    EXPECT_NEAR(e.N(n).Valeur_tdt(X1), x0(1) + 0.15, 1e-14) << n;
    EXPECT_NEAR(e.N(n).Valeur_tdt(X2), x0(2) + 0.3, 1e-14) << n;
    EXPECT_NEAR(e.N(n).Valeur_tdt(X3), x0(3) + 0.45, 1e-14) << n;
    EXPECT_TRUE(e.N(n).Ddl_fixe(X3)) << n;
  }
  // without curve: from the position at t, amplitude coef
  for (int n : {1, 3, 5, 7})
  {
    EXPECT_NEAR(e.N(n).Valeur_tdt(X1), 0.1, 1e-14) << n;
    EXPECT_TRUE(e.N(n).Ddl_fixe(X2)) << n;
  }
}

struct ErreurTdt
{
  const char* nom;
  std::string condition;
  std::string message;
};

void PrintTo(const ErreurTdt& c, std::ostream* os) { *os << c.nom; }

class LesCondLimValeursTdtErreur : public ::testing::TestWithParam<ErreurTdt>
{};

TEST_P(LesCondLimValeursTdtErreur, StopsWithItsMessage)
{
  CubeConditions e;
  e.Prepare({GetParam().condition});
  e.Introduit();
  KV_EXPECT_STOP(e.Pas(1., 1., 0.1), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LesCondLimValeursTdtErreur,
    ::testing::Values(
        ErreurTdt{"RelatifSansCourbe", "N_x1 'UX= Fonction_nD_CHARGE: f1' BLOCAGE_RELATIF_",
                  "\n *** blocage relatif avec uniquement une fonction nD: ce n'est pas possible pour avoir un "
                  "blocage relatif il faut utiliser conjointement une courbe de charge  pour le temps et une "
                  "fonction nD pour le reste !!!!\n LesCondLim::MiseAJour_tdt(.... "},
        ErreurTdt{"FonctionVectorielle", "N_x1 'UX= Fonction_nD_CHARGE: deux'",
                  "\n*** Erreur : la fonction nD retourne un vecteur et non un scalaire comme escompte "
                  "\n *** blocage via une fonction nD pour l'evolution du ddlX1\n LesCondLim::MiseAJour_tdt(.... "},
        ErreurTdt{"MouvementRelatifSansCourbe",
                  "N_x1 mouvement_solide_\ntranslation_= 1 0 0\nfin_mouvement_solide_ Fonction_nD_CHARGE: f1 "
                  "BLOCAGE_RELATIF_",
                  "\n *** blocage relatif d'un mouvement solide avec uniquement une fonction nD: ce n'est pas "
                  "possible pour avoir un blocage relatif il faut utiliser conjointement une courbe de charge  "
                  "pour le temps et une fonction nD pour le reste !!!! \n "
                  "LesCondLim::MiseAjour_tdt_second_passage_mvtSolide(... "},
        ErreurTdt{"MouvementFonctionVectorielle",
                  "N_x1 mouvement_solide_\ntranslation_= 1 0 0\nfin_mouvement_solide_ Fonction_nD_CHARGE: deux",
                  "\n *** blocage via une fonction nD pour l'evolution d'un mouvement solide  \n "
                  "LesCondLim::MiseAjour_tdt_second_passage_mvtSolide(... "}),
    [](const ::testing::TestParamInfo<ErreurTdt>& i) { return std::string(i.param.nom); });

TEST(LesCondLimValeursTdtFenetres, ChangementStatutIsNotOperational)
{
  CubeConditions e;
  e.Prepare({});
  KV_EXPECT_STOP(e.cl.Changement_statut(e.c.mails.get(), &e.c.refs, &e.fonctions, 1., NU_DDL),
                 "\n methode pas operationnelle, a mettre a jour !!!!\n LesCondLim::Changement_statut(....");
}

// Springs along the twelve edges (stiffness 1 + direction), face x = 0 held, face x = 1
// pulled to x = 1 + c(t) by a curve, a side load at node 8: after the update and the
// imposition, the solution of the dense system takes the imposed values and balances the
// load at the free unknowns.
TEST(LesCondLimValeursTdtSysteme, SolutionTakesTheImposedValues)
{
  CubeConditions e;
  e.Prepare({"N_x0 UX UY UZ", "N_x1 'UX= COURBE_CHARGE: c1'"});
  const Nb_assemb cas = e.c.mails->InitNouveauCasAssemblage(1);
  e.c.mails->MiseAJourPointeurAssemblage(cas);
  e.cl.InitNombreCasAssemblage(1);
  e.Introduit();
  EXPECT_TRUE(e.Pas(2., 1., 0.1));

  const Enum_ddl xi[3] = {X1, X2, X3};
  auto P = [&](int n, int d) { return e.N(n).Pointeur_assemblage(xi[d], cas.n); };
  Mat_pleine k(24, 24, 0.);
  for (int a = 0; a < 8; ++a)
    for (int b = a + 1; b < 8; ++b)
      if (__builtin_popcount(a ^ b) == 1)
        for (int d = 0; d < 3; ++d)
        {
          const int pa = P(a + 1, d), pb = P(b + 1, d);
          const double r = 1. + d;
          k(pa, pa) += r;
          k(pb, pb) += r;
          k(pa, pb) -= r;
          k(pb, pa) -= r;
        }
  Vecteur f(24, 0.);
  f(P(8, 1)) = 0.5;
  // positions at t+dt and at 0, residual at the imposed state
  Vecteur x(24, 0.), x0(24, 0.);
  for (int n = 1; n <= 8; ++n)
    for (int d = 0; d < 3; ++d)
    {
      x(P(n, d)) = e.N(n).Valeur_tdt(xi[d]);
      x0(P(n, d)) = e.N(n).Valeur_0(xi[d]);
    }
  Vecteur dx(x);
  dx -= x0;
  Vecteur r(f);
  r -= k.Prod_mat_vec(dx);
  Mat_pleine m(k);
  e.cl.InitSauve(cas);
  e.cl.ImposeConLimtdt(e.c.mails.get(), &e.c.refs, m, r, cas, 0, nullptr);
  const Vecteur delta = m.Resol_syst(r);
  Vecteur sol(x);
  sol += delta;

  for (int n : {1, 3, 5, 7})
    for (int d = 0; d < 3; ++d) EXPECT_EQ(sol(P(n, d)), x0(P(n, d))) << n << " " << d;
  for (int n : {2, 4, 6, 8}) EXPECT_EQ(sol(P(n, 0)), 1. + 3.) << n;  // c(2) = 3
  Vecteur u(sol);
  u -= x0;
  const Vecteur ku = k.Prod_mat_vec(u);
  for (int n : {2, 4, 6, 8})
    for (int d = 1; d < 3; ++d) EXPECT_NEAR(ku(P(n, d)), f(P(n, d)), 1e-12) << n << " " << d;
  EXPECT_GT(sol(P(8, 1)), 1.);  // the side load moved node 8
}

}  // namespace

namespace {

// tmax = 2 X2 at the node: nodes 2 and 6 (y = 0) are never held, 4 and 8 (y = 1) until t = 2.
TEST(LesCondLimValeursTdtFenetres, WindowPerNodeFromAFunction)
{
  CubeConditions e;
  e.Prepare({"N_x1 'UX= 0.01' TEMPS_MAXI= fct_nD: fy"});
  e.Introduit();
  EXPECT_TRUE(e.Pas(1., 1., 0.1));
  for (int n : {2, 4, 6, 8})
  {
    EXPECT_EQ(e.N(n).Ddl_fixe(X1), n == 4 || n == 8) << n;
    EXPECT_NEAR(e.N(n).Valeur_tdt(X1), n == 4 || n == 8 ? 1.001 : 1., 1e-14) << n;
  }
  e.Valide(1.);
  // past the window of nodes 4 and 8: freed
  EXPECT_TRUE(e.Pas(2.5, 1.5, 0.1));
  for (int n : {2, 4, 6, 8}) EXPECT_FALSE(e.N(n).Ddl_fixe(X1)) << n;
}

}  // namespace

namespace {

// The function of an imposed value reads the node at t+dt: here the displacement that the
// condition before it in the table has just imposed.
TEST(LesCondLimValeursTdtFenetres, FunctionReadsTheNodeAtTdt)
{
  CubeConditions e;
  e.Prepare({"N_x1 'UX= 0.01'", "N_x1 'UY= Fonction_nD_CHARGE: fu'"});
  e.Introduit();
  e.Pas(1., 1., 0.1);
  // UX at t+dt = 0.001, so fu = 1.01, added to the initial X2
  EXPECT_NEAR(e.N(2).Valeur_tdt(X2), 1.01, 1e-13);
  EXPECT_NEAR(e.N(4).Valeur_tdt(X2), 2.01, 1e-13);
}

}  // namespace
