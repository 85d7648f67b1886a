// One residual + tangent of an 8-node hexahedron (8 points) and of a 20-node hexahedron
// with 27 points, 3D Hooke law, beside a plain loop computing the same result with fixed
// arrays (no tensor classes, no metric, no law object). The counters give the heap
// allocations per integration point once warm (must be 0) and the largest gap between the
// two results, relative to the largest term; the plain loop is also timed on as many
// evaluations after the element's (CPU times), and the ratio of the two times is shown; so is
// the elements' general loop, where the law answers for every unknown instead of the six
// variations of the metric.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <memory>
#include <vector>

#include "NombreAllocations.h"
#include "HexaEssai.h"
#include "elements/ElemMeca.h"

namespace {

using namespace hexatest;

constexpr int NDDL_MAX = 81;

// The same residual and tangent written out plainly: convected components, Almansi strain,
// sigma^ab = lambda tr(eps) g^ab + 2 mu g^ac eps_cd g^db, weights times the Jacobian.
class Reference
{
 public:
  explicit Reference(const Element1& e) : el(e.el->ElementGeometrique_const()), n(el.Nbne()), nddl(3 * n)
  {
    for (int r = 1; r <= n; r++)
      for (int i = 0; i < 3; i++) {
        X[r - 1][i] = e.X0(r)(i + 1);
        x[r - 1][i] = (*e.noeuds[r - 1]->Coord2())(i + 1);
      }
    lambda = E_essai * nu_essai / ((1. + nu_essai) * (1. - 2. * nu_essai));
    mu = E_essai / (2. * (1. + nu_essai));
  }

  void Calcule()
  {
    std::fill(&R[0], &R[0] + NDDL_MAX, 0.);
    std::fill(&K[0][0], &K[0][0] + NDDL_MAX * NDDL_MAX, 0.);
    for (int p = 1; p <= el.Nbi(); p++) Point(p);
  }

  double R[NDDL_MAX];
  double K[NDDL_MAX][NDDL_MAX];

 private:
  void Point(int p)
  {
    const Mat_pleine& dphi = el.TaDphi()(p);
    const double w = el.Wi(p);
    double dp[3][27];
    for (int a = 0; a < 3; a++)
      for (int r = 0; r < n; r++) dp[a][r] = dphi(a + 1, r + 1);
    double g[3][3] = {}, G[3][3] = {};
    for (int a = 0; a < 3; a++)
      for (int r = 0; r < n; r++)
        for (int i = 0; i < 3; i++) {
          g[a][i] += dp[a][r] * x[r][i];
          G[a][i] += dp[a][r] * X[r][i];
        }
    double gij[3][3], eps[3][3];
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++) {
        double s = 0., S = 0.;
        for (int i = 0; i < 3; i++) {
          s += g[a][i] * g[b][i];
          S += G[a][i] * G[b][i];
        }
        gij[a][b] = s;
        eps[a][b] = 0.5 * (s - S);
      }
    const double J = g[0][0] * (g[1][1] * g[2][2] - g[1][2] * g[2][1]) - g[0][1] * (g[1][0] * g[2][2] - g[1][2] * g[2][0]) +
                     g[0][2] * (g[1][0] * g[2][1] - g[1][1] * g[2][0]);
    const double detg = J * J;
    double gHH[3][3];
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++) {
        const int a1 = (b + 1) % 3, a2 = (b + 2) % 3, b1 = (a + 1) % 3, b2 = (a + 2) % 3;
        gHH[a][b] = (gij[a1][b1] * gij[a2][b2] - gij[a1][b2] * gij[a2][b1]) / detg;
      }
    double gH[3][3] = {};  // dual vectors g^a
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++)
        for (int i = 0; i < 3; i++) gH[a][i] += gHH[a][b] * g[b][i];
    double tr = 0.;
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++) tr += gHH[a][b] * eps[a][b];
    double geg[3][3];  // g^ac eps_cd g^db
    Triple(gHH, eps, gHH, geg);
    double sig[3][3];
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++) sig[a][b] = lambda * tr * gHH[a][b] + 2. * mu * geg[a][b];

    // variations per degree of freedom k = 3 r + i
    for (int r = 0; r < n; r++)
      for (int i = 0; i < 3; i++) {
        const int k = 3 * r + i;
        double de[3][3], dgHH[3][3];
        for (int a = 0; a < 3; a++)
          for (int b = 0; b < 3; b++) de[a][b] = 0.5 * (dp[a][r] * g[b][i] + dp[b][r] * g[a][i]);
        double t[3][3];
        Triple(gHH, de, gHH, t);
        for (int a = 0; a < 3; a++)
          for (int b = 0; b < 3; b++) dgHH[a][b] = -2. * t[a][b];
        double dtr = 0.;
        for (int a = 0; a < 3; a++)
          for (int b = 0; b < 3; b++) dtr += dgHH[a][b] * eps[a][b] + gHH[a][b] * de[a][b];
        double t1[3][3], t3[3][3];
        Triple(dgHH, eps, gHH, t1);
        Triple(gHH, eps, dgHH, t3);
        double dJ = 0.;
        for (int a = 0; a < 3; a++) dJ += J * dp[a][r] * gH[a][i];
        for (int a = 0; a < 3; a++)
          for (int b = 0; b < 3; b++) {
            dsig[k][a][b] = lambda * (dtr * gHH[a][b] + tr * dgHH[a][b]) + 2. * mu * (t1[a][b] + t[a][b] + t3[a][b]);
            deps[k][a][b] = de[a][b];
          }
        djac[k] = dJ;
      }
    for (int k = 0; k < nddl; k++) {
      const double sde = Contracte(sig, deps[k]);
      R[k] -= sde * J * w;
      const int r = k / 3, i = k % 3;
      for (int l = 0; l < nddl; l++) {
        const int s = l / 3, j = l % 3;
        double sd2 = 0.;
        if (i == j)
          for (int a = 0; a < 3; a++)
            for (int b = 0; b < 3; b++) sd2 += sig[a][b] * 0.5 * (dp[a][r] * dp[b][s] + dp[a][s] * dp[b][r]);
        K[k][l] += w * (J * Contracte(dsig[l], deps[k]) + J * sd2 + djac[l] * sde);
      }
    }
  }

  static void Triple(const double A[3][3], const double B[3][3], const double C[3][3], double D[3][3])
  {
    double AB[3][3];
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++) {
        double s = 0.;
        for (int c = 0; c < 3; c++) s += A[a][c] * B[c][b];
        AB[a][b] = s;
      }
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++) {
        double s = 0.;
        for (int c = 0; c < 3; c++) s += AB[a][c] * C[c][b];
        D[a][b] = s;
      }
  }
  static double Contracte(const double A[3][3], const double B[3][3])
  {
    double s = 0.;
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++) s += A[a][b] * B[a][b];
    return s;
  }

  const ElemGeomC0& el;
  const int n, nddl;
  double X[27][3], x[27][3];
  double lambda, mu;
  double deps[NDDL_MAX][3][3], dsig[NDDL_MAX][3][3], djac[NDDL_MAX];
};

// CPU time of the calling thread, in ns (steadier than the wall time on a busy machine).
double Cpu_ns()
{
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return 1e9 * double(t.tv_sec) + double(t.tv_nsec);
}

const M3 F_bench = {{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, 0.06, 1.03}}};

// Largest gap between the element's residual and tangent and the reference's.
double Ecart(const Element::ResRaid& rr, const Reference& ref)
{
  const int n = rr.res->Taille();
  double ecart = 0., maxi = 0.;
  for (int k = 0; k < n; k++) {
    ecart = std::max(ecart, std::fabs((*rr.res)(k + 1) - ref.R[k]));
    maxi = std::max(maxi, std::fabs(ref.R[k]));
    for (int l = 0; l < n; l++) {
      ecart = std::max(ecart, std::fabs((*rr.raid)(k + 1, l + 1) - ref.K[k][l]));
      maxi = std::max(maxi, std::fabs(ref.K[k][l]));
    }
  }
  return ecart / maxi;
}

void Element_hexa(benchmark::State& state, int genre)
{
  Element1 e(Genres()[genre], Distordu);
  e.Deforme(F_bench);
  Element::ResRaid rr;
  for (int i = 0; i < 3; i++) rr = e.el->Calcul_implicit(e.pa);  // warm
  auto ref = std::make_unique<Reference>(e);
  ref->Calcule();
  state.counters["ecart_reference"] = Ecart(rr, *ref);
  const long avant = kvtest::nb_allocations;
  long appels = 0;
  const double debut_element = Cpu_ns();
  for (auto _ : state) {
    rr = e.el->Calcul_implicit(e.pa);
    benchmark::DoNotOptimize(rr.raid);
    appels++;
  }
  const double ns_element = (Cpu_ns() - debut_element) / double(appels);
  state.counters["allocations_par_point"] =
      double(kvtest::nb_allocations - avant) / double(appels * Genres()[genre].nbi);
  // the plain loop's time per evaluation, measured here on as many evaluations, so that
  // the line shows both times and their ratio
  const double debut = Cpu_ns();
  for (long i = 0; i < appels; i++) {
    ref->Calcule();
    benchmark::DoNotOptimize(ref->K);
  }
  const double ns_reference = (Cpu_ns() - debut) / double(appels);
  state.counters["reference_ns"] = ns_reference;
  state.counters["rapport_reference"] = ns_element / ns_reference;
  // the general loop of the elements (the law answers for every unknown) on as many
  // evaluations, beside the dense kernel
  ElemMeca::Noyau_dense(false);
  const double debut_general = Cpu_ns();
  for (long i = 0; i < appels; i++) {
    rr = e.el->Calcul_implicit(e.pa);
    benchmark::DoNotOptimize(rr.raid);
  }
  const double ns_general = (Cpu_ns() - debut_general) / double(appels);
  ElemMeca::Noyau_dense(true);
  state.counters["boucle_generale_ns"] = ns_general;
  state.counters["rapport_boucle_generale"] = ns_element / ns_general;
}

void Reference_hexa(benchmark::State& state, int genre)
{
  Element1 e(Genres()[genre], Distordu);
  e.Deforme(F_bench);
  auto ref = std::make_unique<Reference>(e);
  for (auto _ : state) {
    ref->Calcule();
    benchmark::DoNotOptimize(ref->K);
  }
}

// Hexa (8 nodes, 8 points) and HexaQ_cm27pti (20 nodes, 27 points).
BENCHMARK_CAPTURE(Element_hexa, Hexa_8pti, 0);
BENCHMARK_CAPTURE(Reference_hexa, Hexa_8pti, 0);
BENCHMARK_CAPTURE(Element_hexa, HexaQ_27pti, 6);
BENCHMARK_CAPTURE(Reference_hexa, HexaQ_27pti, 6);

}  // namespace
