#ifndef BENCH_MESURELOI_H
#define BENCH_MESURELOI_H

// What the law benchmarks share: the gaps between a law's results at a test point and a
// plain kernel's, and the timed loops (the law's with its heap allocations per call).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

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

// The four benchmarks of a law at one point, against the plain kernel computing the same:
// Contexte holds the point p and calls the law (Contrainte, Contrainte_tangente), Reference
// is built on the point and computes sig, dsig the same way.
template <class Contexte, class Reference>
void Loi_contrainte(benchmark::State& state)
{
  Contexte c;
  c.Contrainte();  // warm
  Reference ref(*c.p);
  ref.Contrainte();
  state.counters["ecart_reference"] = Ecart_contrainte(*c.p, ref);
  Mesure_loi(state, [&] { c.Contrainte(); }, c.p->sigHH.t);
}

template <class Contexte, class Reference>
void Reference_contrainte(benchmark::State& state)
{
  Contexte c;
  Reference ref(*c.p);
  Mesure_reference(state, [&] { ref.Contrainte(); }, ref.sig);
}

template <class Contexte, class Reference>
void Loi_contrainte_tangente(benchmark::State& state)
{
  Contexte c;
  c.Contrainte_tangente();  // warm
  Reference ref(*c.p);
  ref.Contrainte_tangente();
  state.counters["ecart_reference"] = std::max(Ecart_contrainte(*c.p, ref), Ecart_tangente(*c.p, ref));
  Mesure_loi(state, [&] { c.Contrainte_tangente(); }, c.p->d_sig[0].t);
}

template <class Contexte, class Reference>
void Reference_contrainte_tangente(benchmark::State& state)
{
  Contexte c;
  Reference ref(*c.p);
  Mesure_reference(state, [&] { ref.Contrainte_tangente(); }, ref.dsig);
}

// Registers the four under Loi_<nom>_contrainte, Reference_<nom>_contrainte, ..._tangente.
template <class Contexte, class Reference>
bool Enregistre(const std::string& nom)
{
  benchmark::RegisterBenchmark(("Loi_" + nom + "_contrainte").c_str(), &Loi_contrainte<Contexte, Reference>);
  benchmark::RegisterBenchmark(("Reference_" + nom + "_contrainte").c_str(), &Reference_contrainte<Contexte, Reference>);
  benchmark::RegisterBenchmark(("Loi_" + nom + "_contrainte_tangente").c_str(),
                               &Loi_contrainte_tangente<Contexte, Reference>);
  benchmark::RegisterBenchmark(("Reference_" + nom + "_contrainte_tangente").c_str(),
                               &Reference_contrainte_tangente<Contexte, Reference>);
  return true;
}

}  // namespace bench_loi

#endif
