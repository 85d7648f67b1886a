#ifndef BENCH_MESURELOI_H
#define BENCH_MESURELOI_H

// What the law benchmarks share: the gaps between a law's results at a test point and a
// plain kernel's, and the timed loops (the law's with its heap allocations per call).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "NombreAllocations.h"

namespace bench_loi {

// Largest gap between the point's stress sigHH and the kernel's sig[3][3], relative to
// the largest stress.
template <class Point, class Reference>
double Ecart_contrainte(const Point& p, const Reference& ref)
{
  double ecart = 0., maxi = 0.;
  for (int a = 0; a < 3; a++)
    for (int b = 0; b < 3; b++)
    {
      ecart = std::max(ecart, std::fabs(p.sigHH(a + 1, b + 1) - ref.sig[a][b]));
      maxi = std::max(maxi, std::fabs(ref.sig[a][b]));
    }
  return ecart / maxi;
}

// The same for the variations per degree of freedom d_sigHH and dsig[9][3][3], relative to
// the largest variation.
template <class Point, class Reference>
double Ecart_tangente(const Point& p, const Reference& ref)
{
  double ecart = 0., maxi = 0.;
  for (int a = 0; a < 3; a++)
    for (int b = 0; b < 3; b++)
      for (int r = 0; r < 9; r++)
      {
        ecart = std::max(ecart, std::fabs((*p.d_sigHH(r + 1))(a + 1, b + 1) - ref.dsig[r][a][b]));
        maxi = std::max(maxi, std::fabs(ref.dsig[r][a][b]));
      }
  return ecart / maxi;
}

// The law's call appel, warm, timed with its heap allocations per call; resultat: what the
// call leaves, kept from the optimiser.
template <class Appel, class Resultat>
void Mesure_loi(benchmark::State& state, Appel appel, const Resultat& resultat)
{
  const long avant = kvtest::nb_allocations;
  long appels = 0;
  for (auto _ : state)
  {
    appel();
    benchmark::DoNotOptimize(resultat);
    appels++;
  }
  state.counters["allocations_par_appel"] = double(kvtest::nb_allocations - avant) / double(appels);
}

// The plain kernel's call appel, timed.
template <class Appel, class Resultat>
void Mesure_reference(benchmark::State& state, Appel appel, const Resultat& resultat)
{
  for (auto _ : state)
  {
    appel();
    benchmark::DoNotOptimize(resultat);
  }
}

}  // namespace bench_loi

#endif
