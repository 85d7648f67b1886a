#ifndef QUADRANGLESAXI_H
#define QUADRANGLESAXI_H

// The seven axisymmetric quadrangle kinds (meridian sections of bodies of revolution, 3D
// space only): 4-node linear (QuadAxiL1, 4 stiffness points; QuadAxiL1_cm1pti, 1 point and
// a 4-point hourglass rule), 8-node quadratic (QuadAxiQ, 4 points, 9-point hourglass rule),
// 9-node complete quadratic (QuadAxiQComp, 9 points; QuadAxiQComp_cm4pti, 4 points and a
// 9-point hourglass rule) and 16-node cubic (QuadAxiCCom, 16 points; QuadAxiCCom_cm9pti, 9
// points and a 16-point hourglass rule). Every kind keeps its first object (the program's
// prototype) without data.

#include "boundary/FrontSegment.h"
#include "boundary/FrontSurface.h"
#include "elements/axisymmetric/QuadAxiMemb.h"
#include "elements/membrane/Memb2DType.h"

namespace quad_axi {

// name, geometry, interpolation, variant; counts (nbne nbne_arete nbi nbi_err nbi_surf
// nbi_arete nbi_masse nbi_hourg); rule multipliers; thickness not given; banner; dimension.
inline constexpr memb2d::ConstantesGenre K_QuadAxiL1{
    "QuadAxiL1", QUAD_AXI, LINEAIRE, "", {4, 2, 4, 4, 4, 2, 4, 0}, 0, 0, 0, 0, false, 75,
    "quadrangle axisymetrique lineaire", "", ", pas de definition d'elements quadngle QuadAxiL1 ", 3};
inline constexpr memb2d::ConstantesGenre K_QuadAxiL1_cm1pti{
    "QuadAxiL1_cm1pti", QUAD_AXI, LINEAIRE, "_cm1pti", {4, 2, 1, 4, 4, 2, 4, 4}, 0, 0, 0, 0, false, 81,
    "quadrangle axisymetrique lineaire", "", ", pas de definition d'elements quadngle QuadAxiL1_cm1pti ", 3};
inline constexpr memb2d::ConstantesGenre K_QuadAxiQ{
    "QuadAxiQ", QUAD_AXI, QUADRATIQUE, "", {8, 3, 4, 9, 4, 2, 9, 9}, 0, 0, 0, 0, false, 77,
    "quadrangle axisymetrique quadratique", "", ", pas de definition d'elements quadrangle QuadAxiQ ", 3};
inline constexpr memb2d::ConstantesGenre K_QuadAxiQComp{
    "QuadAxiQComp", QUAD_AXI, QUADRACOMPL, "", {9, 3, 9, 9, 4, 2, 9, 0}, 0, 0, 0, 0, false, 88,
    "quadrangle axisymetrique quadratique complet", "", ", pas de definition d'elements quadrangle QuadAxiQComp ",
    3};
inline constexpr memb2d::ConstantesGenre K_QuadAxiQComp_cm4pti{
    "QuadAxiQComp_cm4pti", QUAD_AXI, QUADRACOMPL, "_cm4pti", {9, 3, 4, 9, 4, 2, 9, 9}, 0, 0, 0, 0, false, 95,
    "quadrangle axisymetrique quadratique complet", "",
    ", pas de definition d'elements quadrangle QuadAxiQComp_cm4pti ", 3};
inline constexpr memb2d::ConstantesGenre K_QuadAxiCCom{
    "QuadAxiCCom", QUAD_AXI, CUBIQUE, "", {16, 4, 16, 16, 9, 3, 16, 0}, 0, 0, 0, 0, false, 71,
    "quad axi  cubique complet", "", ", pas de definition d'elements quadrangle cubique complet", 3};
inline constexpr memb2d::ConstantesGenre K_QuadAxiCCom_cm9pti{
    "QuadAxiCCom_cm9pti", QUAD_AXI, CUBIQUE, "_cm9pti", {16, 4, 9, 16, 9, 3, 16, 16}, 0, 0, 0, 0, false, 76,
    "quad axi  cubique complet", "", ", pas de definition d'elements quadrangle cubique complet", 3};

}  // namespace quad_axi

// A kind with nothing of its own but its constants and frontier classes.
#define KV_QUAD_AXI_KIND(C, FL, FS)                                                   \
  class C final : public Memb2DType<C, QuadAxiMemb, quad_axi::K_##C, FL, FS>          \
  {                                                                                   \
   public:                                                                            \
    using Memb2DType<C, QuadAxiMemb, quad_axi::K_##C, FL, FS>::Memb2DType;            \
    using Cons##C = Cons;                                                             \
    using NombresConstruire##C = NombresConstruire;                                   \
  };                                                                                  \
  extern template class Memb2DType<C, QuadAxiMemb, quad_axi::K_##C, FL, FS>

KV_QUAD_AXI_KIND(QuadAxiL1, FrontSegLine, FrontQuadLine);
KV_QUAD_AXI_KIND(QuadAxiL1_cm1pti, FrontSegLine, FrontQuadLine);
KV_QUAD_AXI_KIND(QuadAxiQ, FrontSegQuad, FrontQuadQuad);
KV_QUAD_AXI_KIND(QuadAxiQComp, FrontSegQuad, FrontQuadQC);
KV_QUAD_AXI_KIND(QuadAxiQComp_cm4pti, FrontSegQuad, FrontQuadQC);
KV_QUAD_AXI_KIND(QuadAxiCCom, FrontSegCub, FrontQuadCC);
KV_QUAD_AXI_KIND(QuadAxiCCom_cm9pti, FrontSegCub, FrontQuadCC);

#undef KV_QUAD_AXI_KIND

// Registers the seven kinds in the element factory, in a fixed order (called once by the
// registry).
void Enregistre_quadrangles_axi();

#endif
