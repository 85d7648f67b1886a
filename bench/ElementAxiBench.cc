// One residual + tangent of an axisymmetric section with the 3D Hooke law (4-node
// quadrangle with 4 points, 9-node quadrangle with 9 points, 6-node triangle with 3
// points), by the dense kernel and by the general loop. The counters give the heap
// allocations per integration point once warm (must be 0) and the largest gap between the
// tangents of the two loops, relative to the largest term.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "EcartTangentes.h"
#include "Memb2DSuiteEssai.h"
#include "NombreAllocations.h"
#include "elements/axisymmetric/QuadranglesAxi.h"
#include "elements/axisymmetric/TrianglesAxi.h"

namespace {

using namespace memb2dsuite;

template <class C>
void Axi(benchmark::State& state, bool dense)
{
  Espace3D(true);
  Prototype<C>();
  std::vector<Coordonnee> X;
  {
    const C ref_el(1, 99);
    const Tableau<Coordonnee>& ref = ref_el.ElementGeometrique_const().PtelemRef();
    for (int k = 1; k <= ref.Taille(); k++)
      X.push_back(Coordonnee(2. + 0.45 * ref(k)(1) + 0.1 * ref(k)(2), 0.3 + 0.05 * ref(k)(1) + 0.4 * ref(k)(2), 0.));
  }
  Element2D w = Element2D::Nouveau<C>(X, 0.);
  for (int k = 0; k < static_cast<int>(X.size()); k++)
    w.Place(k, Coordonnee(1.05 * X[k](1) + 0.03 * X[k](2) + 0.01 * std::sin(1. + k),
                          0.97 * X[k](2) + 0.01 * std::cos(2. + k), 0.));
  ElemMemb2D& e = *w.el;
  for (int i = 0; i < 3; i++) e.Calcul_implicit(w.pa);  // warm
  state.counters["ecart_tangentes"] = Ecart_tangentes(e, w.pa);
  ElemMeca::Noyau_dense(dense);
  for (int i = 0; i < 3; i++) e.Calcul_implicit(w.pa);
  const long avant = kvtest::nb_allocations;
  long appels = 0;
  for (auto _ : state) {
    Element::ResRaid rr = e.Calcul_implicit(w.pa);
    benchmark::DoNotOptimize(rr.raid);
    appels++;
  }
  state.counters["allocations_par_point"] =
      double(kvtest::nb_allocations - avant) / double(appels * e.Nombres()->nbi);
  ElemMeca::Noyau_dense(true);
}

void QuadAxiL1_(benchmark::State& s, bool dense) { Axi<QuadAxiL1>(s, dense); }
void QuadAxiQComp_(benchmark::State& s, bool dense) { Axi<QuadAxiQComp>(s, dense); }
void TriaAxiQ3_(benchmark::State& s, bool dense) { Axi<TriaAxiQ3>(s, dense); }

BENCHMARK_CAPTURE(QuadAxiL1_, general, false);
BENCHMARK_CAPTURE(QuadAxiL1_, dense, true);
BENCHMARK_CAPTURE(QuadAxiQComp_, general, false);
BENCHMARK_CAPTURE(QuadAxiQComp_, dense, true);
BENCHMARK_CAPTURE(TriaAxiQ3_, general, false);
BENCHMARK_CAPTURE(TriaAxiQ3_, dense, true);

}  // namespace
