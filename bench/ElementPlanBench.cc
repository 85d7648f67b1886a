// One residual + tangent of a plane element in a 2D space (4-node quadrangle with 4
// points, 9-node quadrangle with 9 points, 6-node triangle with 3 points), plane strain
// and plane stress (the thickness following the stress), by the dense kernel and by the
// general loop. The counters give the heap allocations per integration point once warm
// (must be 0) and the largest gap between the tangents of the two loops, relative to the
// largest term.

#include "PasseElement2D.h"

namespace {

void Element_plan(benchmark::State& state, const char* nom, bool cp, bool dense)
{
  Passe_element_2D(state, nom, cp, dense, 2);
}

BENCHMARK_CAPTURE(Element_plan, Quad_DP_general, "Quad", false, false);
BENCHMARK_CAPTURE(Element_plan, Quad_DP_dense, "Quad", false, true);
BENCHMARK_CAPTURE(Element_plan, Quad_CP_general, "Quad", true, false);
BENCHMARK_CAPTURE(Element_plan, Quad_CP_dense, "Quad", true, true);
BENCHMARK_CAPTURE(Element_plan, QuadQCom_DP_general, "QuadQCom", false, false);
BENCHMARK_CAPTURE(Element_plan, QuadQCom_DP_dense, "QuadQCom", false, true);
BENCHMARK_CAPTURE(Element_plan, QuadQCom_CP_general, "QuadQCom", true, false);
BENCHMARK_CAPTURE(Element_plan, QuadQCom_CP_dense, "QuadQCom", true, true);
BENCHMARK_CAPTURE(Element_plan, TriaMembQ3_DP_general, "TriaMembQ3", false, false);
BENCHMARK_CAPTURE(Element_plan, TriaMembQ3_DP_dense, "TriaMembQ3", false, true);

}  // namespace
