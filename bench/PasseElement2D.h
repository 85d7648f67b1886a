#ifndef KV_BENCH_PASSEELEMENT2D_H
#define KV_BENCH_PASSEELEMENT2D_H

// One residual + tangent of an element of two base vectors (plane element in a 2D space,
// membrane in a 3D space), plane strain or plane stress, by the dense kernel or by the
// general loop; counters: heap allocations per point once warm, gap between the tangents.

#include <benchmark/benchmark.h>

#include <cmath>

#include "EcartTangentes.h"
#include "MembEssai.h"
#include "NombreAllocations.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "laws/elastic/Loi_iso_elas2D_D.h"

// A homogeneous deformation with a node-by-node perturbation; in a 3D space the membrane
// also leaves its plane.
inline void Deforme(membtest::Patch& p, int dim)
{
  membtest::Transfo T;
  if (dim == 3)
    T.F = {{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, -0.02, 1.03}}};
  else
    T.F = {{{1.08, 0.05, 0.}, {-0.03, 0.95, 0.}, {0., 0., 1.}}};
  p.Deforme(T);
  for (size_t k = 0; k < p.noeuds.size(); k++) {
    Coordonnee c = *p.noeuds[k]->Coord2();
    c(1) += 0.01 * std::sin(1. + k);
    c(2) += 0.01 * std::cos(2. + k);
    if (dim == 3) c(3) += 0.01 * std::sin(3. + 2. * k);
    p.noeuds[k]->Change_coord2(c);
  }
}

// One pass of an element of kind nom in a space of dimension dim (set once per program).
inline void Passe_element_2D(benchmark::State& state, const char* nom, bool cp, bool dense, int dim)
{
  using namespace membtest;
  Dimension(dim);
  Prototypes();
  const Genre& g = G(nom);
  Loi_iso_elas2D_D loi_dp(E_essai, nu_essai);
  Loi_iso_elas2D_C loi_cp(E_essai, nu_essai);
  Patch p(g, Coins_un(g.triangle), 0.3, cp ? static_cast<LoiAbstraiteGeneral&>(loi_cp) : loi_dp);
  Deforme(p, dim);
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

#endif
