// Factorisation + one solution of a symmetric positive definite band system: MatBand
// (in-place L D L^T, Preparation_resol then Simple_Resol_systID) beside LAPACK's band
// Cholesky (dpbtrf then dpbtrs) on the same matrix in the same storage (MatBand's
// columns are LAPACK's upper band storage with kd = lb - 1).
//
// Matrices: 3D grids of c x c x c nodes, c = 10, 15, 20, three unknowns per node numbered
// node after node (3000, 10125, 24000 unknowns; half-band 3c^2 + 1): a seven-point
// Laplacian coupling of each component, plus a coupling of the three components of a
// node. Its band profile is the one of a hexahedron cube stiffness numbered by layers;
// the band Cholesky fills the band in both cases, so the work is the same. LAPACK runs
// on one thread (OpenBLAS is asked for one when present) since MatBand uses one.
// After the timings it prints the ratio MatBand / LAPACK per size and the relative
// difference of the two solutions.

#include <benchmark/benchmark.h>

#include <lapack.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Resolin/MatBand.h"
#include "geometry/Vecteur.h"

extern "C" void openblas_set_num_threads(int) __attribute__((weak));

namespace {

struct Probleme
{
  int cote = 0, dim = 0, lb = 0;
  std::vector<double> bande;  // lb * dim, column after column, diagonal last
  std::vector<double> b;
};

const Probleme& Cube(int c)
{
  static std::map<int, Probleme> cache;
  Probleme& p = cache[c];
  if (p.dim > 0) return p;
  p.cote = c;
  p.dim = 3 * c * c * c;
  p.lb = 3 * c * c + 1;
  p.bande.assign(static_cast<size_t>(p.lb) * p.dim, 0.);
  auto num = [c](int ix, int iy, int iz, int k) { return 3 * (ix + c * (iy + c * iz)) + k + 1; };
  // A(i,j), j <= i: slot lb - (i - j) of column i
  auto pose = [&p](int i, int j, double v) { p.bande[static_cast<size_t>(i - 1) * p.lb + (p.lb - 1 - (i - j))] = v; };
  for (int iz = 0; iz < c; ++iz)
    for (int iy = 0; iy < c; ++iy)
      for (int ix = 0; ix < c; ++ix)
        for (int k = 0; k < 3; ++k)
        {
          const int i = num(ix, iy, iz, k);
          pose(i, i, 8. + 0.1 * k);
          for (int d = 0; d < k; ++d) pose(i, num(ix, iy, iz, d), 0.5);
          if (ix > 0) pose(i, num(ix - 1, iy, iz, k), -1.);
          if (iy > 0) pose(i, num(ix, iy - 1, iz, k), -1.);
          if (iz > 0) pose(i, num(ix, iy, iz - 1, k), -1.);
        }
  p.b.resize(p.dim);
  for (int i = 0; i < p.dim; ++i) p.b[i] = std::sin(0.7 * i) + 1.;
  return p;
}

MatBand VersMatBand(const Probleme& p)
{
  MatBand a(BANDE_SYMETRIQUE, p.lb, p.dim, 0.);
  for (int j = 1; j <= p.dim; ++j)
    for (int i = std::max(1, j - p.lb + 1); i <= j; ++i)
      a(i, j) = p.bande[static_cast<size_t>(j - 1) * p.lb + (p.lb - 1 - (j - i))];
  return a;
}

std::map<int, std::vector<double>> solution_matband, solution_lapack;

void Factorisation_MatBand(benchmark::State& etat)
{
  const Probleme& p = Cube(static_cast<int>(etat.range(0)));
  const MatBand source = VersMatBand(p);
  MatBand a(source);
  Vecteur x(p.dim);
  for (auto _ : etat)
  {
    etat.PauseTiming();
    a = source;
    for (int i = 0; i < p.dim; ++i) x(i + 1) = p.b[i];
    etat.ResumeTiming();
    a.Preparation_resol();
    a.Simple_Resol_systID(x);
    benchmark::ClobberMemory();
  }
  solution_matband[p.cote].assign(x.Pointeur_vect(), x.Pointeur_vect() + p.dim);
}

void Factorisation_LAPACK(benchmark::State& etat)
{
  const Probleme& p = Cube(static_cast<int>(etat.range(0)));
  std::vector<double> ab(p.bande.size()), x(p.dim);
  const lapack_int n = p.dim, kd = p.lb - 1, ldab = p.lb, nrhs = 1;
  lapack_int info = 0;
  for (auto _ : etat)
  {
    etat.PauseTiming();
    std::copy(p.bande.begin(), p.bande.end(), ab.begin());
    std::copy(p.b.begin(), p.b.end(), x.begin());
    etat.ResumeTiming();
    LAPACK_dpbtrf("U", &n, &kd, ab.data(), &ldab, &info);
    if (info == 0) LAPACK_dpbtrs("U", &n, &kd, &nrhs, ab.data(), &ldab, x.data(), &n, &info);
    benchmark::ClobberMemory();
  }
  if (info != 0) etat.SkipWithError("dpbtrf/dpbtrs failed");
  solution_lapack[p.cote] = x;
}

// The largest size is long: a single timed run of it.
BENCHMARK(Factorisation_MatBand)->Arg(10)->Arg(15)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Factorisation_LAPACK)->Arg(10)->Arg(15)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Factorisation_MatBand)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Factorisation_LAPACK)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(2);

class Rapporteur : public benchmark::ConsoleReporter
{
 public:
  std::map<std::string, double> temps;  // name -> ms per factorisation + solution
  void ReportRuns(const std::vector<Run>& runs) override
  {
    for (const Run& r : runs) temps[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  double Temps(const std::string& debut) const
  {
    for (const auto& t : temps)
      if (t.first.compare(0, debut.size(), debut) == 0) return t.second;
    return 0.;
  }
};

}  // namespace

int main(int argc, char** argv)
{
  if (openblas_set_num_threads) openblas_set_num_threads(1);
  benchmark::Initialize(&argc, argv);
  Rapporteur rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  std::printf("\nBand Cholesky, factorisation + one solution, MatBand / LAPACK dpbtrf+dpbtrs (%s)\n",
              openblas_set_num_threads ? "OpenBLAS, one thread" : "LAPACK as linked");
  for (int c : {10, 15, 20})
  {
    const std::string s = "/" + std::to_string(c);
    const double t_mb = rapport.Temps("Factorisation_MatBand" + s);
    const double t_lp = rapport.Temps("Factorisation_LAPACK" + s);
    if (t_mb <= 0. || t_lp <= 0.) continue;
    const std::vector<double>& x1 = solution_matband[c];
    const std::vector<double>& x2 = solution_lapack[c];
    double e = 0., r = 0.;
    for (size_t i = 0; i < x1.size() && i < x2.size(); ++i)
    {
      e += (x1[i] - x2[i]) * (x1[i] - x2[i]);
      r += x2[i] * x2[i];
    }
    const int dim = 3 * c * c * c;
    std::printf("  %2d^3 nodes x 3 = %5d unknowns, half band %4d: MatBand %9.1f ms, LAPACK %9.1f ms, ratio %.2f;"
                " solutions differ by %.1e (relative)\n",
                c, dim, 3 * c * c + 1, t_mb, t_lp, t_mb / t_lp, std::sqrt(e / r));
  }
  benchmark::Shutdown();
  return 0;
}
