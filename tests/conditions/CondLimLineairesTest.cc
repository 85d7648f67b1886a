// Linear conditions imposed on a global system by change of frame of the unknowns,
// checked against the explicit products T^T K T and against the solution of the same
// constrained problem by Lagrange multipliers.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "SystemeLagrange.h"
#include "Resolin/Mat_pleine.h"
#include "conditions/CondLim.h"
#include "containers/Tableau.h"
#include "containers/Tableau_liste.h"
#include "frame/ParaGlob.h"
#include "geometry/Vecteur.h"

namespace {

using kvtest::Lagrange;
using kvtest::Relation;
using kvtest::Valeur;

Vecteur Valeurs(std::initializer_list<double> l)
{
  Vecteur v(static_cast<int>(l.size()));
  int i = 0;
  for (double x : l) v(++i) = x;
  return v;
}

// A symmetric positive definite matrix of order n, fixed pseudo-random entries.
Mat_pleine Spd(int n)
{
  Mat_pleine a(n, n, 0.);
  unsigned graine = 12345u;
  auto alea = [&]() {
    graine = graine * 1103515245u + 12345u;
    return static_cast<double>((graine >> 8) % 2001u) / 1000. - 1.;
  };
  Mat_pleine b(n, n, 0.);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) b(i, j) = alea();
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
    {
      double s = (i == j) ? n : 0.;
      for (int k = 1; k <= n; ++k) s += b(k, i) * b(k, j);
      a(i, j) = s;
    }
  return a;
}

Vecteur SecondMembre(int n)
{
  Vecteur f(n);
  for (int i = 1; i <= n; ++i) f(i) = std::sin(1. + i);
  return f;
}

// T^T A T for the T that is the identity but for row pt(1), V at the positions pt.
Mat_pleine TtAT(const Mat_pleine& a, const Tableau<int>& pt, const Vecteur& V)
{
  const int n = a.Nb_ligne();
  Mat_pleine t(n, n, 0.);
  for (int i = 1; i <= n; ++i) t(i, i) = 1.;
  t(pt(1), pt(1)) = 0.;
  for (int e = 1; e <= pt.Taille(); ++e) t(pt(1), pt(e)) += V(e);
  Mat_pleine r(n, n, 0.);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
    {
      double s = 0.;
      for (int k = 1; k <= n; ++k)
        for (int l = 1; l <= n; ++l) s += t(k, i) * a(k, l) * t(l, j);
      r(i, j) = s;
    }
  return r;
}

// The whole sequence of an iteration: change of frame, blocking, solve, return.
Vecteur Resout(CondLim& cl, const Mat_pleine& k, const Vecteur& f, const std::vector<Relation>& rels)
{
  Mat_pleine m(k);
  Vecteur sm(f);
  for (const Relation& r : rels) cl.CondlineaireCHRepere(m, sm, r.pt, r.val, r.beta, nullptr);
  cl.CondlineaireImpose(m, sm, nullptr);
  Vecteur u = m.Resol_syst(sm);
  cl.RepInitiaux(u);
  return u;
}

void Val_imposee(CondLim& cl, Mat_pleine& m, Vecteur& sm, int p, double val)
{
  cl.Val_imposee_Mat(m, sm, p, val, nullptr);
  cl.Val_imposee_Sm(sm, p, val, nullptr);
}

class CondLimLineaire : public ::testing::Test
{
 protected:
  ParaGlob para{3};
};

TEST_F(CondLimLineaire, RotationIsTheProductTtATOnMatrixAndRightHandSides)
{
  const Mat_pleine a = Spd(6);
  // not symmetric: every term of the product shows
  Mat_pleine k(a);
  k(2, 5) += 0.7;
  k(6, 1) -= 0.3;
  const Tableau<int> pt = Liste({4, 2, 6});
  const Vecteur V = Valeurs({0.5, -1.5, 2.});
  Mat_pleine m(k);
  Vecteur sm = SecondMembre(6);
  Vecteur v2 = Valeurs({1., 2., 3., 4., 5., 6.});
  const Vecteur sm0(sm), v20(v2);
  CondLim::Rotation(m, sm, pt, V, &v2);

  const Mat_pleine attendu = TtAT(k, pt, V);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_NEAR(m(i, j), attendu(i, j), 1e-12) << i << "," << j;
  // T^T b: b unchanged but at the positions pt, which get V(e) b(p) (b(p) itself at p)
  for (int i = 1; i <= 6; ++i)
  {
    double s = sm0(i), s2 = v20(i);
    for (int e = 1; e <= 3; ++e)
      if (pt(e) == i)
      {
        const double w = (e == 1) ? V(1) - 1. : V(e);
        s += w * sm0(4);
        s2 += w * v20(4);
      }
    EXPECT_NEAR(sm(i), s, 1e-14) << i;
    EXPECT_NEAR(v2(i), s2, 1e-14) << i;
  }
}

TEST_F(CondLimLineaire, RecordedRowAndSolutionOfTheConstrainedProblem)
{
  struct Cas
  {
    const char* nom;
    std::vector<Relation> rels;
  };
  const std::vector<Cas> table = {
      {"u5 - u9 = 0", {{Liste({5, 9}), Valeurs({1., -1.}), 0.}}},
      {"2 u3 + u7 = 0", {{Liste({3, 7}), Valeurs({2., 1.}), 0.}}},
      {"2 u3 + u7 = 1.5", {{Liste({3, 7}), Valeurs({2., 1.}), 1.5}}},
      // the second relation eliminates the other unknown of the first: undone in the
      // reverse order of application
      {"u2 - u5 = 0 then u5 + 3 u8 - u1 = 0.25",
       {{Liste({2, 5}), Valeurs({1., -1.}), 0.}, {Liste({5, 8, 1}), Valeurs({1., 3., -1.}), 0.25}}},
      // the second relation holds the unknown the first eliminates
      {"u2 - u5 = 0 then u7 + 2 u2 - u4 = 0.5",
       {{Liste({2, 5}), Valeurs({1., -1.}), 0.}, {Liste({7, 2, 4}), Valeurs({1., 2., -1.}), 0.5}}},
      // each holds the unknown the other eliminates, and a third holds both
      {"u1 + u3 = 0.2 then u3 - 2 u1 + u6 = 0 then u9 + u1 - u3 = -0.1",
       {{Liste({1, 3}), Valeurs({1., 1.}), 0.2},
        {Liste({3, 1, 6}), Valeurs({1., -2., 1.}), 0.},
        {Liste({9, 1, 3}), Valeurs({1., 1., -1.}), -0.1}}},
  };
  const Mat_pleine k = Spd(10);
  const Vecteur f = SecondMembre(10);
  for (const Cas& c : table)
  {
    SCOPED_TRACE(c.nom);
    CondLim cl;
    const Vecteur u = Resout(cl, k, f, c.rels);
    for (const Relation& r : c.rels) EXPECT_NEAR(Valeur(r, u), r.beta, 1e-10);
    const Vecteur ref = Lagrange(k, f, c.rels);
    for (int i = 1; i <= 10; ++i) EXPECT_NEAR(u(i), ref(i), 1e-10) << i;
    EXPECT_EQ(cl.SauveLineaires().size(), c.rels.size());
    // most recent first
    EXPECT_EQ(cl.SauveLineaires().front().pt(1), c.rels.back().pt(1));
  }
}

TEST_F(CondLimLineaire, RowOfTheChangeOfFrame)
{
  CondLim cl;
  Mat_pleine m = Spd(8);
  Vecteur sm = SecondMembre(8);
  cl.CondlineaireCHRepere(m, sm, Liste({3, 7}), Valeurs({2., 1.}), 0.25, nullptr);
  const CondLim::lineaires& l = cl.SauveLineaires().front();
  EXPECT_EQ(l.indice, 1);
  ASSERT_EQ(l.valRep.Taille(), 2);
  EXPECT_DOUBLE_EQ(l.valRep(1), 0.5);
  EXPECT_DOUBLE_EQ(l.valRep(2), -0.5);
  EXPECT_EQ(l.beta, 0.25);
  // u3 = 0.5 w - 0.5 u7
  Vecteur w(8, 0.);
  w(3) = 4.;
  w(7) = 2.;
  cl.RepInitiaux(w);
  EXPECT_DOUBLE_EQ(w(3), 1.);
  EXPECT_DOUBLE_EQ(w(7), 2.);
}

TEST_F(CondLimLineaire, ZeroCoefficientsStopTheRun)
{
  CondLim cl;
  Mat_pleine m = Spd(4);
  Vecteur sm = SecondMembre(4);
  KV_EXPECT_STOP(cl.CondlineaireCHRepere(m, sm, Liste({1, 2}), Valeurs({1e-17, 1e-17}), 0., nullptr),
                 "\n erreur , la condition lineaire est formee de coefficients nulles !! ");
  KV_EXPECT_STOP(cl.CondiLineaireImposeComplet(m, sm, Liste({1, 2}), Valeurs({1e-17, 1e-17}), 0., nullptr),
                 "\n CondLim::Condlineaire( etc ... ");
  EXPECT_TRUE(cl.SauveLineaires().empty());
}

// Relations that cannot be applied together stop with a message.
TEST_F(CondLimLineaire, OverlappingRelationsThatCannotBeAppliedStopTheRun)
{
  struct Cas
  {
    const char* nom;
    Relation seconde;
    const char* message;
  };
  const std::vector<Cas> table = {
      {"the same unknown eliminated twice", {Liste({2, 3}), Valeurs({2., 1.}), 0.},
       "deux conditions lineaires eliminent la meme inconnue (position 2 du systeme)"},
      {"u5 - u2 = 0: no more u5 once u2 is replaced", {Liste({5, 2}), Valeurs({1., -1.}), 0.},
       "n'en depend plus"},
  };
  for (const Cas& c : table)
  {
    SCOPED_TRACE(c.nom);
    CondLim cl;
    Mat_pleine m = Spd(6);
    Vecteur sm = SecondMembre(6);
    cl.CondlineaireCHRepere(m, sm, Liste({2, 5}), Valeurs({1., -1.}), 0., nullptr);
    KV_EXPECT_STOP(cl.CondlineaireCHRepere(m, sm, c.seconde.pt, c.seconde.val, c.seconde.beta, nullptr), c.message);
    EXPECT_EQ(cl.SauveLineaires().size(), 1u);
  }
}

// The one-operation form after a change of frame: its relation, holding the unknown the
// first one eliminates, is written in the new unknowns, and the solution satisfies both.
TEST_F(CondLimLineaire, OneOperationAfterAChangeOfFrameHoldingItsEliminatedUnknown)
{
  const Mat_pleine k = Spd(7);
  const Vecteur f = SecondMembre(7);
  const Relation r1{Liste({3, 6}), Valeurs({1., -1.}), 0.};
  const Relation r2{Liste({4, 3, 1}), Valeurs({2., 1., 1.}), 0.3};
  CondLim cl;
  Mat_pleine m(k);
  Vecteur sm(f);
  cl.CondlineaireCHRepere(m, sm, r1.pt, r1.val, r1.beta, nullptr);
  cl.CondiLineaireImposeComplet(m, sm, r2.pt, r2.val, r2.beta, nullptr);
  // block the first relation's new unknown, then back from its frame only
  Val_imposee(cl, m, sm, 3, 0.);
  Vecteur u = m.Resol_syst(sm);
  const CondLim::lineaires& l1 = cl.SauveLineaires().back();
  double v = 0.;
  for (int i = 1; i <= l1.pt.Taille(); ++i) v += l1.valRep(i) * u(l1.pt(i));
  u(3) = v;
  EXPECT_NEAR(Valeur(r1, u), r1.beta, 1e-10);
  EXPECT_NEAR(Valeur(r2, u), r2.beta, 1e-10);
  const Vecteur ref = Lagrange(k, f, {r1, r2});
  for (int i = 1; i <= 7; ++i) EXPECT_NEAR(u(i), ref(i), 1e-10) << i;
}

TEST_F(CondLimLineaire, OneOperationLeavesTheSystemInTheInitialUnknowns)
{
  const Mat_pleine k = Spd(7);
  const Vecteur f = SecondMembre(7);
  const Relation r{Liste({6, 2, 4}), Valeurs({2., -1., 0.5}), 0.75};
  CondLim cl;
  Mat_pleine m(k);
  Vecteur sm(f);
  Vecteur v2(f);
  cl.CondiLineaireImposeComplet(m, sm, r.pt, r.val, r.beta, &v2);
  EXPECT_EQ(cl.SauveLineaires().size(), 1u);
  for (int i = 1; i <= 7; ++i) EXPECT_NEAR(v2(i), sm(i), 1e-14) << i;
  // no return needed
  const Vecteur u = m.Resol_syst(sm);
  EXPECT_NEAR(Valeur(r, u), r.beta, 1e-10);
  const Vecteur ref = Lagrange(k, f, {r});
  for (int i = 1; i <= 7; ++i) EXPECT_NEAR(u(i), ref(i), 1e-10) << i;
}

// A relation by change of frame and one imposed in one operation, then the blocking and the
// return to the initial unknowns as an iteration runs them for both: the blocking and the
// return leave the second alone, which its row in the matrix holds already.
TEST_F(CondLimLineaire, BlockingAndReturnAfterAOneOperationRelation)
{
  const Mat_pleine k = Spd(7);
  const Vecteur f = SecondMembre(7);
  const Relation r1{Liste({5, 1}), Valeurs({1., 0.5}), 0.};
  const Relation r2{Liste({6, 2, 4}), Valeurs({2., -1., 0.5}), 0.75};
  CondLim cl;
  Mat_pleine m(k);
  Vecteur sm(f);
  cl.CondlineaireCHRepere(m, sm, r1.pt, r1.val, r1.beta, nullptr);
  cl.CondiLineaireImposeComplet(m, sm, r2.pt, r2.val, r2.beta, nullptr);
  cl.CondlineaireImpose(m, sm, nullptr);
  Vecteur u = m.Resol_syst(sm);
  cl.RepInitiaux(u);
  EXPECT_NEAR(Valeur(r1, u), r1.beta, 1e-10);
  EXPECT_NEAR(Valeur(r2, u), r2.beta, 1e-10);
  const Vecteur ref = Lagrange(k, f, {r1, r2});
  for (int i = 1; i <= 7; ++i) EXPECT_NEAR(u(i), ref(i), 1e-10) << i;
}

}  // namespace
