// Subspace iteration of the buckling eigenpairs: known spectra on the dense and band
// storages, close and double eigenvalues, an indefinite and a singular KG, a singular or
// indefinite K, an iterative solve that fails, the iteration budget, one factorisation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <memory>
#include <vector>

#include "KvTestSupport.h"
#include "Resolin/MatBand.h"
#include "Resolin/Mat_creuse_CompCol.h"
#include "Resolin/Mat_pleine.h"
#include "algorithms/buckling/IterationSousEspace.h"
#include "frame/Handler_signal.h"
#include "frame/Sortie.h"
#include "geometry/Vecteur.h"

namespace
{
const double kPi = 3.141592653589793;

IterationSousEspace::Parametres Para()
{
  IterationSousEspace::Parametres p;
  p.tol_resolution = 1e-12;
  p.maxit_resolution = 1000;
  p.restart_resolution = 32;
  return p;
}

Mat_pleine Diagonale(const std::vector<double>& d)
{
  const int n = static_cast<int>(d.size());
  Mat_pleine a(n, n, 0.);
  for (int i = 1; i <= n; ++i) a(i, i) = d[i - 1];
  return a;
}

// Q diag(d) Q^T with Q = H1 H2, two Householder reflections of fixed vectors: a full
// symmetric matrix of eigenvalues d whose eigenvectors are the columns of Q.
Mat_pleine Tournee(const std::vector<double>& d, Mat_pleine& Q)
{
  const int n = static_cast<int>(d.size());
  Q = Diagonale(std::vector<double>(n, 1.));
  for (int h = 0; h < 2; ++h)
  {
    std::vector<double> v(n);
    double nv = 0.;
    for (int i = 0; i < n; ++i)
    {
      v[i] = std::sin(1.3 * (i + 1) + 0.7 * h) + 0.1 * h;
      nv += v[i] * v[i];
    }
    Mat_pleine R = Q;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
      {
        double s = 0.;
        for (int k = 1; k <= n; ++k) s += Q(i, k) * v[k - 1];
        R(i, j) = Q(i, j) - 2. * s * v[j - 1] / nv;
      }
    Q = R;
  }
  Mat_pleine A(n, n, 0.);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k) A(i, j) += Q(i, k) * d[k - 1] * Q(j, k);
  return A;
}

// |K phi - lambda KG phi| relative to |K phi|.
double Residu(const Mat_abstraite& K, const Mat_abstraite& KG, const VeurPropre& vp)
{
  const Vecteur kp = K.Prod_mat_vec(vp.Pv());
  const Vecteur gp = KG.Prod_mat_vec(vp.Pv());
  double r = 0., s = 0.;
  for (int i = 1; i <= kp.Taille(); ++i)
  {
    r = std::max(r, std::fabs(kp(i) - vp.Val() * gp(i)));
    s = std::max(s, std::fabs(kp(i)));
  }
  return r / s;
}

// Eigenvalues of the known spectra, sorted by magnitude, and the properties shared by
// every mode: residual, normalisation, K-orthogonality to the others.
void VerifieModes(const Mat_abstraite& K, const Mat_abstraite& KG, const IterationSousEspace& it,
                  const std::vector<double>& attendus, double tol)
{
  const Tableau<VeurPropre>& m = it.Modes();
  ASSERT_EQ(m.Taille(), static_cast<int>(attendus.size()));
  EXPECT_EQ(it.Nb_trouves(), m.Taille());
  EXPECT_TRUE(it.Rangs_non_converges().empty());
  for (int k = 1; k <= m.Taille(); ++k)
  {
    EXPECT_NEAR(m(k).Val(), attendus[k - 1], tol * std::fabs(attendus[k - 1])) << k;
    if (k > 1)
    {
      EXPECT_GE(std::fabs(m(k).Val()), std::fabs(m(k - 1).Val())) << k;
    }
    // eigenvalues settled to 1e-12 leave vectors right to about its square root
    EXPECT_LT(Residu(K, KG, m(k)), 1e-6) << k;
    const double g = KG.vectT_mat_vec(m(k).Pv(), m(k).Pv());
    EXPECT_NEAR(g, m(k).Val() < 0. ? -1. : 1., 1e-9) << k;
    // the component of largest magnitude is positive
    int imax = 1;
    m(k).Pv().Max_val_abs(imax);
    EXPECT_GT(m(k).Pv()(imax), 0.) << k;
    for (int l = 1; l < k; ++l)
    {
      const double c = K.vectT_mat_vec(m(k).Pv(), m(l).Pv());
      const double nk = std::sqrt(K.vectT_mat_vec(m(k).Pv(), m(k).Pv()));
      const double nl = std::sqrt(K.vectT_mat_vec(m(l).Pv(), m(l).Pv()));
      EXPECT_NEAR(c / (nk * nl), 0., 1e-8) << k << " " << l;
    }
  }
}

// The spring chain fixed at both ends, K = tridiag(-1, 2, -1) in band storage, KG = I:
// lambda_k = 2 - 2 cos(k pi / (n + 1)).
TEST(IterationSousEspace, ChaineDeRessortsEnBande)
{
  const int n = 40;
  MatBand K(BANDE_SYMETRIQUE, 2, n, 0.), KG(BANDE_SYMETRIQUE, 2, n, 0.);
  for (int i = 1; i <= n; ++i)
  {
    K(i, i) = 2.;
    KG(i, i) = 1.;
    if (i < n)
      K(i, i + 1) = -1.;
  }
  const MatBand K0 = K, KG0 = KG;
  std::vector<double> attendus;
  for (int k = 1; k <= 6; ++k) attendus.push_back(2. - 2. * std::cos(k * kPi / (n + 1)));
  IterationSousEspace it;
  ASSERT_EQ(it.Calcul(K, KG, 6, 0., Para()), IterationSousEspace::terminee);
  VerifieModes(K, KG, it, attendus, 1e-10);
  EXPECT_EQ(K, K0);
  EXPECT_EQ(KG, KG0);
}

// The same chain in the sparse storage with each direct solve: the same modes; K keeps its
// entries and is left prepared (the factors held apart), so that it then solves right.
TEST(IterationSousEspace, ChaineDeRessortsCreuseDirecte)
{
  const int n = 40;
  Tableau<Tableau<int> > liaisons(n - 1);
  for (int i = 1; i < n; ++i)
  {
    liaisons(i).Change_taille(2);
    liaisons(i)(1) = i;
    liaisons(i)(2) = i + 1;
  }
  std::vector<double> attendus;
  for (int k = 1; k <= 4; ++k) attendus.push_back(2. - 2. * std::cos(k * kPi / (n + 1)));
  for (Enum_type_resolution_matri methode : {CHOLESKY, GAUSS})
  {
    Mat_creuse_CompCol K(n, n, liaisons), KG(n, n, liaisons);
    K.Change_Choix_resolution(methode, DIAGONAL);
    for (int i = 1; i <= n; ++i)
    {
      K(i, i) = 2.;
      KG(i, i) = 1.;
      if (i < n)
        K(i, i + 1) = K(i + 1, i) = -1.;
    }
    const Mat_creuse_CompCol K0 = K;
    IterationSousEspace it;
    ASSERT_EQ(it.Calcul(K, KG, 4, 0., Para()), IterationSousEspace::terminee) << methode;
    VerifieModes(K, KG, it, attendus, 1e-10);
    EXPECT_EQ(K, K0) << methode;
    Vecteur x(n);
    for (int i = 1; i <= n; ++i) x(i) = std::sin(0.3 * i);
    Vecteur b = K.Prod_mat_vec(x);
    K.Simple_Resol_systID(b);
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(b(i), x(i), 1e-12) << methode << " " << i;
  }
}

// Close pairs (0.36 % apart) and a double eigenvalue converge like the others, sorted.
TEST(IterationSousEspace, ValeursProchesEtDoubles)
{
  const std::vector<double> d = {9., 1.0036, 4., 30., 1., 4., 16., 25., 12., 40., 50., 60., 70., 80., 90., 100.,
                                 110., 120., 130., 140., 150., 160., 170., 180., 190., 200.};
  Mat_pleine Q;
  const Mat_pleine K = Tournee(d, Q);
  const Mat_pleine KG = Diagonale(std::vector<double>(d.size(), 1.));
  IterationSousEspace it;
  ASSERT_EQ(it.Calcul(K, KG, 6, 0., Para()), IterationSousEspace::terminee);
  VerifieModes(K, KG, it, {1., 1.0036, 4., 4., 9., 12.}, 1e-10);
  // the close pair is separated: each mode along its own column of Q
  for (int k = 1; k <= 2; ++k)
  {
    const int colonne = (k == 1) ? 5 : 2;
    double proj = 0., norme = 0.;
    for (int i = 1; i <= K.Nb_ligne(); ++i)
    {
      proj += it.Modes()(k).Pv()(i) * Q(i, colonne);
      norme += it.Modes()(k).Pv()(i) * it.Modes()(k).Pv()(i);
    }
    EXPECT_NEAR(std::fabs(proj) / std::sqrt(norme), 1., 1e-8) << k;
  }
}

// An indefinite KG (a structure partly in tension): the negative eigenvalue comes in the
// order of the magnitudes, its mode normed by phi^T KG phi = -1.
TEST(IterationSousEspace, KGIndefini)
{
  Mat_pleine Q;
  const Mat_pleine KG = Tournee({-4., 2., 1., 0.5, 0.25}, Q);
  const Mat_pleine K = Diagonale({1., 1., 1., 1., 1.});
  IterationSousEspace it;
  ASSERT_EQ(it.Calcul(K, KG, 3, 0., Para()), IterationSousEspace::terminee);
  VerifieModes(K, KG, it, {-0.25, 0.5, 1.}, 1e-10);
}

// KG of rank 2 (blocked or unstressed degrees of freedom): only two modes exist.
TEST(IterationSousEspace, MoinsDeModesQueDemandes)
{
  const Mat_pleine K = Diagonale({1., 2., 3., 4., 5., 6.});
  const Mat_pleine KG = Diagonale({0., 4., 0., 1., 0., 0.});
  IterationSousEspace it;
  ASSERT_EQ(it.Calcul(K, KG, 4, 0., Para()), IterationSousEspace::terminee);
  EXPECT_EQ(it.Nb_trouves(), 2);
  VerifieModes(K, KG, it, {0.5, 4.}, 1e-10);
  // no stress at all: no mode
  IterationSousEspace rien;
  ASSERT_EQ(rien.Calcul(K, Diagonale(std::vector<double>(6, 0.)), 3, 0., Para()), IterationSousEspace::terminee);
  EXPECT_EQ(rien.Nb_trouves(), 0);
  EXPECT_EQ(rien.Modes().Taille(), 0);
}

// A singular K (a chain free at one end: a rigid motion, whose pivot is round-off, or an
// exact zero pivot) and an indefinite K are refused.
TEST(IterationSousEspace, RaideurSinguliereOuIndefinie)
{
  const int n = 12;
  MatBand libre(BANDE_SYMETRIQUE, 2, n, 0.), KG(BANDE_SYMETRIQUE, 2, n, 0.);
  for (int i = 1; i <= n; ++i)
  {
    libre(i, i) = (i == 1 || i == n) ? 1e5 : 2e5;
    KG(i, i) = 1.;
    if (i < n)
      libre(i, i + 1) = -1e5;
  }
  Mat_pleine nulle = Diagonale({1., 0., 2., 3.});
  Mat_pleine indefinie = Diagonale({1., -1.0001, 2., 3.});
  const Mat_pleine KG4 = Diagonale({1., 1., 1., 1.});
  struct Cas
  {
    const Mat_abstraite* K;
    const Mat_abstraite* KG;
  };
  const Cas cas[] = {{&libre, &KG}, {&nulle, &KG4}, {&indefinie, &KG4}};
  for (const Cas& c : cas)
  {
    IterationSousEspace it;
    EXPECT_EQ(it.Calcul(*c.K, *c.KG, 2, 0., Para()), IterationSousEspace::raideur_singuliere);
    EXPECT_EQ(it.Modes().Taille(), 0);
  }
  // held at one end, the same chain is regular
  libre(1, 1) = 2e5;
  IterationSousEspace it;
  EXPECT_EQ(it.Calcul(libre, KG, 2, 0., Para()), IterationSousEspace::terminee);
  EXPECT_EQ(it.Modes().Taille(), 2);
}

// An iterative solver kind: with its budget the modes are those of the direct solve; an
// iterative solve that spends its budget ends the calculation with its code.
TEST(IterationSousEspace, ResolutionIterative)
{
  const int n = 30;
  Mat_pleine K(n, n, 0.), KG = Diagonale(std::vector<double>(n, 1.));
  for (int i = 1; i <= n; ++i)
  {
    K(i, i) = 2.;
    if (i < n)
      K(i, i + 1) = K(i + 1, i) = -1.;
  }
  K.Change_Choix_resolution(CONJUG_GRAD, DIAGONAL);
  std::vector<double> attendus;
  for (int k = 1; k <= 3; ++k) attendus.push_back(2. - 2. * std::cos(k * kPi / (n + 1)));
  IterationSousEspace it;
  ASSERT_EQ(it.Calcul(K, KG, 3, 0., Para()), IterationSousEspace::terminee);
  VerifieModes(K, KG, it, attendus, 1e-9);
  IterationSousEspace::Parametres court = Para();
  court.maxit_resolution = 2;
  IterationSousEspace echec;
  IterationSousEspace::Issue issue = IterationSousEspace::terminee;
  kvtest::CaptureCout([&] { issue = echec.Calcul(K, KG, 3, 0., court); });
  EXPECT_EQ(issue, IterationSousEspace::resolution_non_convergee);
  EXPECT_NE(echec.Code_resolution(), 0);
  EXPECT_EQ(echec.Modes().Taille(), 0);
}

// Within one iteration nothing settles: every mode found is reported, none is kept.
TEST(IterationSousEspace, BudgetEpuise)
{
  const Mat_pleine K = Diagonale({1., 2., 3., 4., 5., 6., 7., 8., 9., 10., 11., 12.});
  const Mat_pleine KG = Diagonale(std::vector<double>(12, 1.));
  IterationSousEspace::Parametres p = Para();
  p.max_iterations = 1;
  IterationSousEspace it;
  ASSERT_EQ(it.Calcul(K, KG, 2, 0., p), IterationSousEspace::terminee);
  EXPECT_EQ(it.Nb_iterations(), 1);
  EXPECT_EQ(it.Nb_trouves(), 2);
  EXPECT_EQ(it.Modes().Taille(), 0);
  ASSERT_EQ(it.Rangs_non_converges().size(), 2u);
  EXPECT_EQ(it.Rangs_non_converges()[0], 1);
  EXPECT_EQ(it.Rangs_non_converges()[1], 2);
  EXPECT_GT(it.Valeurs_non_convergees()[0], 0.);
}

// A dense matrix that counts its factorisations and its full solves, and so do its copies.
class MatCompteuse : public Mat_pleine
{
 public:
  MatCompteuse(const Mat_pleine& a, std::shared_ptr<int> prep, std::shared_ptr<int> sol)
      : Mat_pleine(a), preparations(prep), resolutions(sol)
  {
  }
  Mat_abstraite* NouvelElement() const override { return new MatCompteuse(*this, preparations, resolutions); }
  void Preparation_resol() override
  {
    ++*preparations;
    Mat_pleine::Preparation_resol();
  }
  Vecteur Resol_syst(const Vecteur& b, const double& tol, int maxit, int restart) override
  {
    ++*resolutions;
    return Mat_pleine::Resol_syst(b, tol, maxit, restart);
  }
  Vecteur& Resol_systID(Vecteur& b, const double& tol, int maxit, int restart) override
  {
    ++*resolutions;
    return Mat_pleine::Resol_systID(b, tol, maxit, restart);
  }
  std::shared_ptr<int> preparations, resolutions;
};

TEST(IterationSousEspace, UneSeuleFactorisation)
{
  const int n = 20;
  Mat_pleine base(n, n, 0.);
  for (int i = 1; i <= n; ++i)
  {
    base(i, i) = 2.;
    if (i < n)
      base(i, i + 1) = base(i + 1, i) = -1.;
  }
  auto prep = std::make_shared<int>(0), sol = std::make_shared<int>(0);
  const MatCompteuse K(base, prep, sol);
  const Mat_pleine KG = Diagonale(std::vector<double>(n, 1.));
  IterationSousEspace it;
  ASSERT_EQ(it.Calcul(K, KG, 4, 0., Para()), IterationSousEspace::terminee);
  EXPECT_GT(it.Nb_iterations(), 2);
  EXPECT_EQ(*prep, 1);
  EXPECT_EQ(*sol, 0);
  EXPECT_EQ(it.Modes().Taille(), 4);
}

// The iteration polls the recorded interrupts: a SIGINT stops it through the requested stop.
TEST(IterationSousEspace, UneInterruptionArreteLIteration)
{
  const Mat_pleine K = Diagonale({4., 2., 1., 3., 5.});
  const Mat_pleine KG = Diagonale({1., 1., 1., 1., 1.});
  Handler_signal(SIGINT);
  bool arrete = false;
  IterationSousEspace it;
  kvtest::CaptureCout([&] {
    try
    {
      it.Calcul(K, KG, 2, 0., Para());
    }
    catch (ErrSortieFinale&)
    {
      arrete = true;
    }
  });
  EXPECT_TRUE(arrete);
  EXPECT_FALSE(Signal_en_attente());
  EXPECT_EQ(it.Modes().Taille(), 0);
}
// The error exits raised inside the iteration pass through it to the caller (its loops are
// compiled for several processors, an exception may not cross such a function): more
// eigenvalues asked than the order of the matrices.
TEST(IterationSousEspace, UneSortieDErreurTraverseLeCalcul)
{
  const Mat_pleine K = Diagonale({4., 2., 1., 3., 5.});
  const Mat_pleine KG = Diagonale({1., 1., 1., 1., 1.});
  IterationSousEspace it;
  KV_EXPECT_STOP(it.Calcul(K, KG, 6, 0., Para()), "6 valeurs propres demandees pour des matrices d'ordre 5");
}

}  // namespace
