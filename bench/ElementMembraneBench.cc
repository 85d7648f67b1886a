// One residual + tangent of a membrane in a 3D space (4-node quadrangle with 4 points,
// 9-node quadrangle with 9 points, 6-node triangle with 3 points), plane strain and plane
// stress (the thickness following the stress), by the dense kernel and by the general
// loop. The counters give the heap allocations per integration point once warm (must be
// 0) and the largest gap between the tangents of the two loops, relative to the largest
// term.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "EcartTangentes.h"
#include "MembEssai.h"
#include "NombreAllocations.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "laws/elastic/Loi_iso_elas2D_D.h"

namespace {

using namespace membtest;

void Deforme(Patch& p)
{
  Transfo T;
  T.F = {{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, -0.02, 1.03}}};
  p.Deforme(T);
  for (size_t k = 0; k < p.noeuds.size(); k++) {
    Coordonnee c = *p.noeuds[k]->Coord2();
    c(1) += 0.01 * std::sin(1. + k);
    c(2) += 0.01 * std::cos(2. + k);
    c(3) += 0.01 * std::sin(3. + 2. * k);
    p.noeuds[k]->Change_coord2(c);
  }
}

void Membrane(benchmark::State& state, const char* nom, bool cp, bool dense)
{
  Dimension(3);
  Prototypes();
  const Genre& g = G(nom);
  Loi_iso_elas2D_D loi_dp(E_essai, nu_essai);
  Loi_iso_elas2D_C loi_cp(E_essai, nu_essai);
  Patch p(g, Coins_un(g.triangle), 0.3, cp ? static_cast<LoiAbstraiteGeneral&>(loi_cp) : loi_dp);
  Deforme(p);
  ElemMemb2D& e = *p.elements[0];
  for (int i = 0; i < 3; i++) e.Calcul_implicit(p.pa);  // warm
  state.counters["ecart_tangentes"] = Ecart_tangentes(e, p.pa);
  ElemMeca::Noyau_dense(dense);
  for (int i = 0; i < 3; i++) e.Calcul_implicit(p.pa);
  const long avant = kvtest::nb_allocations;
  long appels = 0;
  for (auto _ : state) {
    Element::ResRaid rr = e.Calcul_implicit(p.pa);
    benchmark::DoNotOptimize(rr.raid);
    appels++;
  }
  state.counters["allocations_par_point"] = double(kvtest::nb_allocations - avant) / double(appels * g.nbi());
  ElemMeca::Noyau_dense(true);
}

BENCHMARK_CAPTURE(Membrane, Quad_DP_general, "Quad", false, false);
BENCHMARK_CAPTURE(Membrane, Quad_DP_dense, "Quad", false, true);
BENCHMARK_CAPTURE(Membrane, Quad_CP_general, "Quad", true, false);
BENCHMARK_CAPTURE(Membrane, Quad_CP_dense, "Quad", true, true);
BENCHMARK_CAPTURE(Membrane, QuadQCom_CP_general, "QuadQCom", true, false);
BENCHMARK_CAPTURE(Membrane, QuadQCom_CP_dense, "QuadQCom", true, true);
BENCHMARK_CAPTURE(Membrane, TriaMembQ3_CP_general, "TriaMembQ3", true, false);
BENCHMARK_CAPTURE(Membrane, TriaMembQ3_CP_dense, "TriaMembQ3", true, true);

}  // namespace
