// One residual + tangent of a membrane in a 3D space (4-node quadrangle with 4 points,
// 9-node quadrangle with 9 points, 6-node triangle with 3 points), plane strain and plane
// stress (the thickness following the stress), by the dense kernel and by the general
// loop. The counters give the heap allocations per integration point once warm (must be
// 0) and the largest gap between the tangents of the two loops, relative to the largest
// term.

#include "PasseElement2D.h"

namespace {

void Membrane(benchmark::State& state, const char* nom, bool cp, bool dense)
{
  Passe_element_2D(state, nom, cp, dense, 3);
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
