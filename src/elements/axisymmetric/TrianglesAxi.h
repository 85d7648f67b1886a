#ifndef TRIANGLESAXI_H
#define TRIANGLESAXI_H

// The four axisymmetric triangle kinds (meridian sections of bodies of revolution, 3D
// space only): the 3-node linear triangle (TriaAxiL1, 1 stiffness point) and the 6-node
// quadratic triangle with 3 (TriaAxiQ3), 1 (TriaAxiQ3_cm1pti, with a 3-point hourglass
// rule) and 3 points of the second 3-point rule, away from the edges (TriaAxiQ3_cmpti1003,
// named "_cm3pti" in a mesh). Every kind keeps its first object (the program's prototype)
// without data.

#include "boundary/FrontSegment.h"
#include "boundary/FrontSurface.h"
#include "elements/axisymmetric/TriaAxiMemb.h"
#include "elements/membrane/Memb2DType.h"

namespace tria_axi {

// name, geometry, interpolation, variant; counts (nbne nbne_arete nbi nbi_err nbi_surf
// nbi_arete nbi_masse nbi_hourg); rule multipliers; thickness not given; banner; dimension.
inline constexpr memb2d::ConstantesGenre K_TriaAxiL1{
    "TriaAxiL1", TRIA_AXI, LINEAIRE, "", {3, 2, 1, 3, 1, 2, 3, 0}, 0, 0, 0, 0, false, 72,
    "triangle axisymetrique lineaire", "", ", pas de definition d'elements triangle TriaAxiL1 ", 3};
inline constexpr memb2d::ConstantesGenre K_TriaAxiQ3{
    "TriaAxiQ3", TRIA_AXI, QUADRACOMPL, "", {6, 3, 3, 6, 3, 2, 6, 0}, 0, 0, 0, 0, false, 75,
    "triangle axisymetrique quadratique", "", ", pas de definition d'elements triangle TriaAxiQ3 ", 3};
inline constexpr memb2d::ConstantesGenre K_TriaAxiQ3_cm1pti{
    "TriaAxiQ3_cm1pti", TRIA_AXI, QUADRACOMPL, "_cm1pti", {6, 3, 1, 6, 3, 2, 6, 3}, 0, 0, 0, 0, false, 82,
    "triangle axisymetrique quadratique", "", ", pas de definition d'elements triangle TriaAxiQ3_cm1pti ", 3};
inline constexpr memb2d::ConstantesGenre K_TriaAxiQ3_cmpti1003{
    "TriaAxiQ3_cmpti1003", TRIA_AXI, QUADRACOMPL, "_cm3pti", {6, 3, 3, 6, 3, 2, 6, 0}, 1, 0, 1, 0, false, 82,
    "triangle axisymetrique quadratique", " hors arretes",
    ", pas de definition d'elements triangle TriaAxiQ3_cmpti1003 ", 3};

}  // namespace tria_axi

// A kind with nothing of its own but its constants and frontier classes.
#define KV_TRIA_AXI_KIND(C, FL, FS)                                                   \
  class C final : public Memb2DType<C, TriaAxiMemb, tria_axi::K_##C, FL, FS>          \
  {                                                                                   \
   public:                                                                            \
    using Memb2DType<C, TriaAxiMemb, tria_axi::K_##C, FL, FS>::Memb2DType;            \
    using Cons##C = Cons;                                                             \
    using NombresConstruire##C = NombresConstruire;                                   \
  };                                                                                  \
  extern template class Memb2DType<C, TriaAxiMemb, tria_axi::K_##C, FL, FS>

KV_TRIA_AXI_KIND(TriaAxiL1, FrontSegLine, FrontTriaLine);
KV_TRIA_AXI_KIND(TriaAxiQ3, FrontSegQuad, FrontTriaQuad);
KV_TRIA_AXI_KIND(TriaAxiQ3_cm1pti, FrontSegQuad, FrontTriaQuad);
KV_TRIA_AXI_KIND(TriaAxiQ3_cmpti1003, FrontSegQuad, FrontTriaQuad);

#undef KV_TRIA_AXI_KIND

// Registers the four kinds in the element factory, in a fixed order (called once by the
// registry).
void Enregistre_triangles_axi();

#endif
