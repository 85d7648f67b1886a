/*
 * Checks the eigenvalues and spectral projections of mixed tensors, their variations, and the work
 * tables Deformation keeps for them. DimensionementVarLog must size the tables before
 * Val_et_projection_prop_tenseur fills them, and the case number it returns tells how many
 * projections are meaningful. Values are checked through algebraic identities, variations through
 * central differences. Since tables of the same shape are shared between objects, and each
 * computation overwrites them, results must be copied before the next call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "DefFixture.h"
#include "KvTestSupport.h"
#include "kinematics/MatSpectre.h"
#include "reference_elements/GeomTetraL.h"

using namespace deftest;

namespace {

// S diag(l) S^-1 for a fixed non-orthogonal S: a mixed tensor that is not symmetric.
std::vector<double> Semblable(int n, const std::vector<double>& l)
{
  // Only the diagonal of D is filled below, so this relies on MatSpectre(n) starting at zero.
  MatSpectre S(n), Si(n), D(n);
  const double s[3][3] = {{1., 0.3, -0.2}, {0.1, 1.2, 0.4}, {0.25, -0.1, 0.9}};
  for (int i = 1; i <= n; i++)
    for (int j = 1; j <= n; j++) S(i, j) = s[i - 1][j - 1];
  for (int i = 1; i <= n; i++) D(i, i) = l[i - 1];
  // inverse by Gauss-Jordan on a copy
  MatSpectre a = S, inv = MatSpectre::Id(n);
  // No pivoting is needed because S is diagonally dominant: its rows have 1 against 0.5, 1.2
  // against 0.5 and 0.9 against 0.35. For n = 2 the second pivot is 1.2 - 0.1 * 0.3 = 1.17.
  // Changing S may require a row exchange.
  for (int c = 1; c <= n; c++)
  {
    // The pivot is saved first, since the loop overwrites a(c, c) when j reaches c.
    const double p = a(c, c);
    for (int j = 1; j <= n; j++) { a(c, j) /= p; inv(c, j) /= p; }
    for (int i = 1; i <= n; i++)
      if (i != c)
      {
        // Saved for the same reason: a(i, c) becomes zero partway through the row update.
        const double f = a(i, c);
        for (int j = 1; j <= n; j++) { a(i, j) -= f * a(c, j); inv(i, j) -= f * inv(c, j); }
      }
  }
  // The eigenvalues of A are the entries of l whatever S is, so the expected results are known in
  // advance.
  const MatSpectre A = S * D * inv;
  std::vector<double> r;
  for (int i = 1; i <= n; i++)
    for (int j = 1; j <= n; j++) r.push_back(A(i, j));
  return r;
}

// One tensor, given row by row, with its expected case number: 1 when all eigenvalues are distinct
// (also in 1D), 0 when all are equal, 2 when the two largest coincide and 3 when the two smallest
// do.
struct CasSpectre
{
  const char* nom;
  int dim;
  std::vector<double> A;
  int cas;
  std::vector<double> valeurs;  // expected eigenvalues, decreasing
};

// For each tensor the projections must sum to the identity, and weighted by their eigenvalues they
// must give the tensor back.
TEST(DefSpectre, ProjectionsSumToIdentityAndReproduceTheTensor)
{
  const CasSpectre table[] = {
      {"distinctes", 3, {3, 0, 0, 0, 2, 0, 0, 0, 1}, 1, {3, 2, 1}},
      {"double en tete", 3, {2, 0, 0, 0, 2, 0, 0, 0, 1}, 2, {2, 2, 1}},
      {"double en queue", 3, {2, 0, 0, 0, 1, 0, 0, 0, 1}, 3, {2, 1, 1}},
      {"triple", 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0, {1, 1, 1}},
      {"distinctes non symetrique", 3, Semblable(3, {5., 2., 0.5}), 1, {5, 2, 0.5}},
      {"double non symetrique", 3, Semblable(3, {4., 1., 1.}), 3, {4, 1, 1}},
      {"2D distinctes", 2, {4, 0, 0, 1}, 1, {4, 1}},
      {"2D non symetrique", 2, Semblable(2, {3., 0.5}), 1, {3, 0.5}},
      {"2D egales", 2, {2, 0, 0, 2}, 0, {2, 2}},
      {"1D", 1, {7}, 1, {7}},
  };
  for (const CasSpectre& c : table)
  {
    SCOPED_TRACE(c.nom);
    // A new object for each case: sizing is kept once done, so one object could not go from
    // dimension 3 to 2.
    auto f = Objet();
    Deformation& d = *f->def;
    d.DimensionementVarLog(c.dim, false, 0);
    const std::unique_ptr<TenseurBH> A(Mixte(c.dim, c.A));
    Coordonnee vp(c.dim);
    Tableau<TenseurBH*> dA;
    Tableau<Coordonnee> dvp;
    Tableau<Tableau<TenseurBH*> > dP;
    // A value outside the case numbers, so the test fails if the call leaves it unset.
    int cas = -5;
    d.Val_et_projection_prop_tenseur(*A, dA, vp, *d.Projection_travail(), false, dvp, dP, cas);
    // Stops here on a wrong case, because the choice of eigenvalues below depends on it.
    ASSERT_EQ(cas, c.cas);
    for (int a = 1; a <= c.dim; a++) EXPECT_NEAR(vp(a), c.valeurs[a - 1], 1e-9);
    // the distinct eigenvalues and their projections
    std::vector<double> lam;
    // One entry per distinct eigenvalue, in the order of the projections. {2, 2, 1} in case 2
    // gives lam = {2, 1} through vp(1) and vp(3); {2, 1, 1} in case 3 gives the same through vp(1)
    // and vp(2).
    if (c.dim == 1 || (c.dim == 2 && cas == 1) || (c.dim == 3 && cas == 1))
      for (int a = 1; a <= c.dim; a++) lam.push_back(vp(a));
    else if (cas == 0) lam.push_back(vp(1));
    else lam = {vp(1), cas == 2 ? vp(3) : vp(2)};
    MatSpectre somme(c.dim), reconstruit(c.dim);
    for (size_t a = 0; a < lam.size(); a++)
    {
      // Only the first lam.size() projections are read; with repeated eigenvalues the table has
      // more entries than there are projections to use.
      const MatSpectre P(*(*d.Projection_travail())(a + 1));
      somme += P;
      reconstruit += P * lam[a];
      const MatSpectre PP = P * P;  // a projection is idempotent
      for (int i = 1; i <= c.dim; i++)
        for (int j = 1; j <= c.dim; j++) EXPECT_NEAR(PP(i, j), P(i, j), 1e-9);
    }
    const MatSpectre a(*A);
    for (int i = 1; i <= c.dim; i++)
      for (int j = 1; j <= c.dim; j++)
      {
        EXPECT_NEAR(somme(i, j), i == j ? 1. : 0., 1e-9);
        EXPECT_NEAR(reconstruit(i, j), a(i, j), 1e-9);
      }
  }
}

// Projections follow the decreasing order of the eigenvalues, not their multiplicity: the first
// has rank 2 for diag(2, 2, 1) but rank 1 for diag(2, 1, 1). The same object handles both tensors
// in turn, so the second call must replace the first one's projections entirely.
TEST(DefSpectre, DoubleRootProjectionsBelongToTheirEigenvalues)
{
  auto f = Objet();
  Deformation& d = *f->def;
  d.DimensionementVarLog(3, false, 0);
  Tableau<TenseurBH*> dA;
  Tableau<Coordonnee> dvp;
  Tableau<Tableau<TenseurBH*> > dP;
  Coordonnee vp(3);
  int cas = 0;
  // diag(2, 2, 1): P1 projects on the double eigenvalue 2, P2 on the simple one
  std::unique_ptr<TenseurBH> A(Mixte(3, {2, 0, 0, 0, 2, 0, 0, 0, 1}));
  d.Val_et_projection_prop_tenseur(*A, dA, vp, *d.Projection_travail(), false, dvp, dP, cas);
  const double P1[3] = {1, 1, 0}, Q1[3] = {1, 0, 0};
  for (int i = 1; i <= 3; i++)
  {
    EXPECT_NEAR((*(*d.Projection_travail())(1))(i, i), P1[i - 1], 1e-14);
    EXPECT_NEAR((*(*d.Projection_travail())(2))(i, i), 1. - P1[i - 1], 1e-14);
  }
  // diag(2, 1, 1): P1 on the simple eigenvalue 2, P2 on the double one
  A.reset(Mixte(3, {2, 0, 0, 0, 1, 0, 0, 0, 1}));
  d.Val_et_projection_prop_tenseur(*A, dA, vp, *d.Projection_travail(), false, dvp, dP, cas);
  EXPECT_EQ(cas, 3);
  for (int i = 1; i <= 3; i++)
  {
    EXPECT_NEAR((*(*d.Projection_travail())(1))(i, i), Q1[i - 1], 1e-14);
    EXPECT_NEAR((*(*d.Projection_travail())(2))(i, i), 1. - Q1[i - 1], 1e-14);
  }
}

// Eigenvalues and projections of A + h dA, for the central differences.
void Spectre(Deformation& d, int dim, const MatSpectre& A, std::vector<double>& vp,
             std::vector<MatSpectre>& P)
{
  std::unique_ptr<TenseurBH> T(NevezTenseurBH(dim));
  A.Vers(*T);
  Tableau<TenseurBH*> dA;
  Tableau<Coordonnee> dvp;
  Tableau<Tableau<TenseurBH*> > dP;
  Coordonnee v(dim);
  int cas = 0;
  // This overwrites the projection table of d, which is why the matrices are copied out before
  // returning.
  d.Val_et_projection_prop_tenseur(*T, dA, v, *d.Projection_travail(), false, dvp, dP, cas);
  // With distinct roots there is one projection per dimension, as the loop below assumes.
  // ASSERT_EQ also requires a void function, hence the results passed by reference.
  ASSERT_EQ(cas, 1);
  vp.clear();
  P.clear();
  for (int a = 1; a <= dim; a++)
  {
    vp.push_back(v(a));
    P.push_back(MatSpectre(*(*d.Projection_travail())(a)));
  }
}

// The eigenvalues are far enough apart that a shift of 1e-6 neither merges nor reorders them, so
// root k is the same one on both sides of the difference.
TEST(DefSpectre, VariationsMatchCentralDifferences)
{
  for (int dim : {2, 3})
  {
    SCOPED_TRACE(dim);
    auto f = Objet();
    Deformation& d = *f->def;
    const int nbddl = 3;
    // In dimension 3 the number of variations equals the number of projections, so both tables
    // have the same shape and would collide if one tensor set served for both.
    d.DimensionementVarLog(dim, true, nbddl);
    const std::vector<double> a = Semblable(dim, dim == 3 ? std::vector<double>{5., 2., 0.5}
                                                         : std::vector<double>{3., 0.5});
    const std::unique_ptr<TenseurBH> A(Mixte(dim, a));
    // three directions of variation, not symmetric
    for (int r = 1; r <= nbddl; r++)
      for (int i = 1; i <= dim; i++)
        for (int j = 1; j <= dim; j++)
          (*d.D_B_BH_travail())(r)->Coor(i, j) = std::sin(1.3 * r + 2.1 * i - 0.7 * j);
    Coordonnee vp(dim);
    int cas = 0;
    // The variations of the tensor written just above are the input; the derivatives of the
    // eigenvalues and projections come back in the last two tables.
    d.Val_et_projection_prop_tenseur(*A, *d.D_B_BH_travail(), vp, *d.Projection_travail(), true,
                                     *d.D_valPropre_travail(), *d.D_projection_travail(), cas);
    ASSERT_EQ(cas, 1);
    // copies: the work tables are overwritten by the difference computations
    std::vector<std::vector<double> > dl(nbddl + 1);
    // One extra entry lets r index from 1 as in the tables; entry 0 stays empty, while k becomes
    // 0-based.
    std::vector<std::vector<MatSpectre> > dP(nbddl + 1);
    for (int r = 1; r <= nbddl; r++)
      for (int k = 1; k <= dim; k++)
      {
        dl[r].push_back((*d.D_valPropre_travail())(r)(k));
        dP[r].push_back(MatSpectre(*(*d.D_projection_travail())(r)(k)));
      }
    const double h = 1e-6;
    for (int r = 1; r <= nbddl; r++)
    {
      const MatSpectre dA(*(*d.D_B_BH_travail())(r));
      std::vector<double> vp_p, vp_m;
      std::vector<MatSpectre> P_p, P_m;
      Spectre(d, dim, MatSpectre(*A) + dA * h, vp_p, P_p);
      Spectre(d, dim, MatSpectre(*A) - dA * h, vp_m, P_m);
      for (int k = 0; k < dim; k++)
      {
        EXPECT_NEAR(dl[r][k], (vp_p[k] - vp_m[k]) / (2 * h), 1e-6);
        for (int i = 1; i <= dim; i++)
          for (int j = 1; j <= dim; j++)
            EXPECT_NEAR(dP[r][k](i, j), (P_p[k](i, j) - P_m[k](i, j)) / (2 * h), 1e-6);
      }
    }
  }
}

// With a triple root the separate derivatives of the eigenvalues are not defined, so each takes a
// third of the trace of the variation, and the projection, being the identity, does not vary.
TEST(DefSpectre, AllEqualEigenvaluesGiveTheMeanVariation)
{
  auto f = Objet();
  Deformation& d = *f->def;
  d.DimensionementVarLog(3, true, 2);
  const std::unique_ptr<TenseurBH> A(Mixte(3, {1, 0, 0, 0, 1, 0, 0, 0, 1}));
  for (int r = 1; r <= 2; r++)
    for (int i = 1; i <= 3; i++) (*d.D_B_BH_travail())(r)->Coor(i, i) = r * i;
  Coordonnee vp(3);
  int cas = -1;
  d.Val_et_projection_prop_tenseur(*A, *d.D_B_BH_travail(), vp, *d.Projection_travail(), true,
                                   *d.D_valPropre_travail(), *d.D_projection_travail(), cas);
  EXPECT_EQ(cas, 0);
  for (int r = 1; r <= 2; r++)
  {
    // The diagonal is r * (1, 2, 3), so the trace is 6 r: 2 is expected for r = 1 and 4 for r = 2.
    EXPECT_NEAR((*d.D_valPropre_travail())(r)(1), 6. * r / 3., 1e-15);
    EXPECT_EQ((*(*d.D_projection_travail())(r)(1)).MaxiComposante(), 0.);
  }
}

TEST(DefSpectre, ComplexRootsOfA2DTensorStop)
{
  auto f = Objet();
  Deformation& d = *f->def;
  d.DimensionementVarLog(2, false, 0);
  // Trace 2 and determinant 5 give the discriminant 4 - 20 = -16.
  const std::unique_ptr<TenseurBH> A(Mixte(2, {1, -2, 2, 1}));  // a rotation and a stretch: no real root
  Coordonnee vp(2);
  Tableau<TenseurBH*> dA;
  Tableau<Coordonnee> dvp;
  Tableau<Tableau<TenseurBH*> > dP;
  int cas = 0;
  KV_EXPECT_STOP(d.Val_et_projection_prop_tenseur(*A, dA, vp, *d.Projection_travail(), false, dvp, dP, cas),
                 "\n erreur dans les calculs des valeurs propres, on ne peut pas calculer les projecteurs ");
}

// Tables are compared by address: equal shapes give the same table to different objects, and
// another number of degrees of freedom gives another one. What an object leaves in a shared table
// therefore lasts only until another object of that shape computes.
TEST(DefSpectre, PoolsShareTablesByShapeAndNeverTwiceToOneObject)
{
  auto f1 = Objet();
  auto f2 = Objet();
  std::unique_ptr<Fixture> f3 = std::make_unique<Fixture>(
      std::make_unique<GeomTetraL>(1), Identite, Identite);
  f1->def->DimensionementVarLog(3, true, 12);
  f2->def->DimensionementVarLog(3, true, 12);
  f3->def->DimensionementVarLog(3, true, 7);
  EXPECT_EQ(f1->def->D_B_BH_travail(), f2->def->D_B_BH_travail());
  EXPECT_EQ(f1->def->D_projection_travail(), f2->def->D_projection_travail());
  EXPECT_EQ(f1->def->D_valPropre_travail(), f2->def->D_valPropre_travail());
  EXPECT_NE(f1->def->D_B_BH_travail(), f3->def->D_B_BH_travail());
  EXPECT_NE(f1->def->D_projection_travail(), f3->def->D_projection_travail());
  EXPECT_EQ(f3->def->D_B_BH_travail()->Taille(), 7);
  EXPECT_EQ(f3->def->D_projection_travail()->Taille(), 7);
  // One sub-table per degree of freedom, holding one projection variation per dimension.
  EXPECT_EQ((*f3->def->D_projection_travail())(1).Taille(), 3);
  // the mixed work tensor is each object's own
  EXPECT_NE(f1->def->B_BH_travail(), f2->def->B_BH_travail());
  EXPECT_EQ(f1->def->Etat_dim_log(), 2);

  // as many degrees of freedom as dimensions: the variations of B and the projections
  // have the same shape but must stay distinct tensors
  auto f4 = Objet();
  f4->def->DimensionementVarLog(3, true, 3);
  Tableau<TenseurBH*>& dB = *f4->def->D_B_BH_travail();
  Tableau<TenseurBH*>& P = *f4->def->Projection_travail();
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++) EXPECT_NE(dB(i), P(j));
}

// The sizing state only goes up: 0 before any sizing, 1 without variations, 2 with them. Going
// from 1 to 2 adds the variation tables and keeps the mixed tensor already held, so pointers to it
// stay valid.
TEST(DefSpectre, SizingKeepsItsFirstShapes)
{
  auto f = Objet();
  Deformation& d = *f->def;
  EXPECT_EQ(d.Etat_dim_log(), 0);
  d.DimensionementVarLog(3, false, 12);
  EXPECT_EQ(d.Etat_dim_log(), 1);
  EXPECT_EQ(d.D_B_BH_travail(), nullptr);
  TenseurBH* B = d.B_BH_travail();
  d.DimensionementVarLog(3, true, 12);
  EXPECT_EQ(d.Etat_dim_log(), 2);
  EXPECT_EQ(d.B_BH_travail(), B);
  Tableau<TenseurBH*>* dB = d.D_B_BH_travail();
  d.DimensionementVarLog(3, true, 5);  // state 2: never resized
  EXPECT_EQ(d.D_B_BH_travail(), dB);
  EXPECT_EQ(dB->Taille(), 12);
  // a table of tables of another sub-table length is never handed out
  Tableau<Tableau<TenseurBH*> >* t2 = d.ExisteTabTabTenseur_BH_tr(2, nullptr, 12);
  EXPECT_NE(t2, d.D_projection_travail());
  EXPECT_EQ((*t2)(1).Taille(), 2);
  EXPECT_EQ(std::abs((*t2)(1)(1)->Dimension()), 2);
}

} // namespace
