// A rod of thermal bars between two imposed temperatures, assembled with the assembler and
// solved with the band solver: with a constant conductivity the temperatures are linear;
// with lambda = lambda0 (1 + beta T) given by a curve of the isotropic law they are the
// exact profile of the Kirchhoff transform (lambda0 (T + beta T^2 / 2) linear in x) and
// Newton with the element tangent converges quadratically; the tangent equals central
// differences of the residual. In time (backward Euler, consistent capacity) the rod is
// CalculiX's beamth case: its reference results and the series solution.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "BeamthReference.h"
#include "BielThermiEssai.h"
#include "frame/ParaGlob.h"

using namespace bielthermitest;

namespace {

// The rod's direction: not along an axis.
Coordonnee Direction()
{
  Coordonnee e(3);
  e(1) = 2. / 7.;
  e(2) = -3. / 7.;
  e(3) = 6. / 7.;
  return e;
}

// Newton iterations on the rod from T (ends at Ta and Tb), the tangent in a symmetric band
// matrix or, when it is not symmetric, in LAPACK's general band one: the largest nodal
// change of each iteration, until it is below tol or after nmax.
std::vector<double> Newton(Barreau& b, Vecteur& T, double Ta, double Tb, double tol, int nmax, bool symetrique)
{
  const int n = b.NbNoeuds();
  b.Numerote();
  T(1) = Ta;
  T(n) = Tb;
  std::vector<double> dT;
  Vecteur R(n);
  std::unique_ptr<Mat_abstraite> K;
  if (symetrique)
    K = std::make_unique<MatBand>(BANDE_SYMETRIQUE, 2, n);
  else
    K = std::make_unique<MatLapack>(BANDE_NON_SYMETRIQUE_LAPACK, 3, n, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  for (int it = 0; it < nmax; it++) {
    b.Temperatures(T);
    b.Assemble(R, *K);
    Barreau::Resout(*K, R, n, 0., 0.);
    double d = 0.;
    for (int k = 1; k <= n; k++) {
      T(k) += R(k);
      d = std::max(d, std::fabs(R(k)));
    }
    dT.push_back(d);
    if (d < tol) break;
  }
  b.Temperatures(T);
  return dT;
}

TEST(BielThermiBarreau, ConductiviteConstanteLineaire)
{
  Espace3 esp;
  LoiThermique loi(3.5);
  const double L = 4., Ta = -15., Tb = 60.;
  for (int n : {2, 5, 12}) {
    SCOPED_TRACE(n);
    Barreau b(n, L, Direction(), 0.2, 1., loi.loi);
    Vecteur T(n + 1);
    const std::vector<double> dT = Newton(b, T, Ta, Tb, 1e-10, 5, true);
    // linear problem: the first iteration solves it, the second changes nothing
    ASSERT_GE(dT.size(), 2u);
    EXPECT_LT(dT[1], 1e-11 * (Tb - Ta));
    for (int k = 1; k <= n + 1; k++)
      EXPECT_NEAR(T(k), Ta + (Tb - Ta) * (k - 1) / n, 1e-12 * (Tb - Ta)) << k;
    // at equilibrium the inner residuals vanish
    Vecteur R(n + 1);
    MatBand K(BANDE_SYMETRIQUE, 2, n + 1);
    b.Assemble(R, K);
    for (int k = 2; k <= n; k++) EXPECT_NEAR(R(k), 0., 1e-12 * 3.5 * 0.2 * (Tb - Ta) / L * n) << k;
  }
}

TEST(BielThermiBarreau, KirchhoffEtNewtonQuadratique)
{
  Espace3 esp;
  const double lambda0 = 2., beta = 0.02, L = 3., Ta = 10., Tb = 150.;
  LoiThermique loi(lambda0, beta);
  ASSERT_TRUE(loi.loi.ThermoDependante());
  const int n = 9;
  Barreau b(n, L, Direction(), 0.5, 1., loi.loi);
  // start from the linear profile
  Vecteur T(n + 1);
  for (int k = 1; k <= n + 1; k++) T(k) = Ta + (Tb - Ta) * (k - 1) / n;
  const std::vector<double> dT = Newton(b, T, Ta, Tb, 1e-11 * (Tb - Ta), 12, false);
  ASSERT_LT(dT.back(), 1e-11 * (Tb - Ta));
  // the Kirchhoff transform is linear along the rod; one point per bar at its middle makes
  // the bar's flux lambda0 (1 + beta Tm) (T2 - T1) / h exactly the transform's difference
  auto Kir = [&](double t) { return lambda0 * (t + beta * t * t / 2.); };
  for (int k = 1; k <= n + 1; k++) {
    const double c = Kir(Ta) + (Kir(Tb) - Kir(Ta)) * (k - 1) / n;
    const double exact = (-1. + std::sqrt(1. + 2. * beta * c / lambda0)) / beta;
    EXPECT_NEAR(T(k), exact, 1e-11 * (Tb - Ta)) << k;
  }
  // quadratic convergence: each change is bounded by a constant times the square of the
  // previous one, and the ratio of two successive changes goes to zero
  ASSERT_GE(dT.size(), 4u);
  for (std::size_t i = 1; i < dT.size(); i++) {
    if (dT[i - 1] < 1e-6 * (Tb - Ta)) break;
    const double q = dT[i] / (dT[i - 1] * dT[i - 1]);
    EXPECT_LT(q, beta) << i;
    if (i >= 2) {
      EXPECT_LT(dT[i] / dT[i - 1], dT[i - 1] / dT[i - 2]) << i;
    }
  }
}

TEST(BielThermiBarreau, TangenteEgaleDifferencesCentrees)
{
  Espace3 esp;
  struct Cas
  {
    double beta, T1, T2;
  };
  for (const Cas& c : {Cas{0., 12., -40.}, Cas{0.03, 12., 80.}, Cas{-0.004, 95., 30.}}) {
    SCOPED_TRACE(c.beta);
    LoiThermique loi(1.7, c.beta);
    Barreau b(1, 1.3, Direction(), 0.4, 1., loi.loi);
    BielletteThermi& el = *b.barres[0];
    Vecteur T(2);
    T(1) = c.T1;
    T(2) = c.T2;
    b.Temperatures(T);
    const Mat_pleine K = *el.Calcul_implicit(b.pa).raid;
    const double h = 1e-3;
    double echelle = 0.;
    for (int i = 1; i <= 2; i++)
      for (int j = 1; j <= 2; j++) echelle = std::max(echelle, std::fabs(K(i, j)));
    for (int j = 1; j <= 2; j++) {
      Vecteur Tp(T), Tm(T);
      Tp(j) += h;
      Tm(j) -= h;
      b.Temperatures(Tp);
      const Vecteur Rp = *el.Calcul_implicit(b.pa).res;
      b.Temperatures(Tm);
      const Vecteur Rm = *el.Calcul_implicit(b.pa).res;
      for (int i = 1; i <= 2; i++)
        EXPECT_NEAR(K(i, j), -(Rp(i) - Rm(i)) / (2. * h), 1e-7 * echelle) << i << " " << j;
    }
  }
}

// Backward Euler with the consistent capacity: from the temperatures at t, the
// temperatures at t + dt solve (K + C/dt) T = C/dt T_t with the ends held.
void Pas_Euler(Barreau& b, Vecteur& T, double dt, double Ta, double Tb)
{
  const int n = b.NbNoeuds();
  Vecteur R(n);
  MatBand K(BANDE_SYMETRIQUE, 2, n);
  b.Assemble(R, K, dt);
  R.Zero();
  b.Ajoute_capacite_fois(T, R, 1. / dt);
  Barreau::Resout(K, R, n, Ta, Tb);
  T = R;
}

// Temperatures of the rod at x, linearly between its nodes.
double Interpole(const Vecteur& T, double L, double x)
{
  const int n = T.Taille() - 1;
  const double s = std::min(std::max(x / L * n, 0.), static_cast<double>(n));
  const int k = std::min(static_cast<int>(s), n - 1);
  const double f = s - k;
  return (1. - f) * T(k + 1) + f * T(k + 2);
}

// Steps from t0 to t1 in equal steps of at most dt_max.
void Avance(Barreau& b, Vecteur& T, double t0, double t1, double dt_max, double Ta, double Tb)
{
  const int nb = static_cast<int>(std::ceil((t1 - t0) / dt_max - 1e-9));
  for (int i = 0; i < nb; i++) Pas_Euler(b, T, (t1 - t0) / nb, Ta, Tb);
}

TEST(BielThermiBarreau, BeamthEnTemps)
{
  Espace3 esp;
  const BeamthReference ref = BeamthReference::Charger();
  const double L = ref.longueur, T0 = ref.T_initiale, Ta = ref.T_x0, Tb = ref.T_xL;
  const double span = Tb - Ta;
  const double a = ref.Diffusivite();
  LoiThermique loi(ref.conductivite);
  const double rho_c = ref.densite * ref.chaleur_specifique;

  // near the steady state: the suite's output times, against its results and the series
  {
    const int n = 16;
    Barreau b(n, L, Direction(), 1., rho_c, loi.loi);
    b.Numerote();
    Vecteur T(n + 1, T0);
    double t = 0.;
    const std::vector<double> temps = ref.Temps();
    ASSERT_EQ(temps.size(), 3u);
    for (std::size_t i = 1; i < temps.size(); i++) {
      Avance(b, T, t, temps[i], 0.01, Ta, Tb);
      t = temps[i];
      SCOPED_TRACE(t);
      for (const BeamthReference::Section& s : ref.Profil(t)) {
        const double Tx = Interpole(T, L, s.x);
        EXPECT_NEAR(Tx, s.T, 0.01 * span) << s.x;
        EXPECT_NEAR(Tx, BeamthReference::Serie(s.x, t, L, a, T0, Ta, Tb), 0.01 * span) << s.x;
      }
    }
  }
  // early, where the capacity matters most: against the series
  {
    const int n = 32;
    Barreau b(n, L, Direction(), 1., rho_c, loi.loi);
    b.Numerote();
    Vecteur T(n + 1, T0);
    const double t = 0.1;
    Avance(b, T, 0., t, 0.002, Ta, Tb);
    double ecart = 0.;
    for (int k = 1; k <= n + 1; k++) {
      const double x = L * (k - 1) / n;
      ecart = std::max(ecart, std::fabs(T(k) - BeamthReference::Serie(x, t, L, a, T0, Ta, Tb)));
    }
    EXPECT_LT(ecart, 0.01 * span);
    // the hot end has warmed its neighbourhood
    EXPECT_GT(Interpole(T, L, L - 0.5), T0 + 0.1 * span);
  }
}

}  // namespace
