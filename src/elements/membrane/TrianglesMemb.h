#ifndef TRIANGLESMEMB_H
#define TRIANGLESMEMB_H

// The six triangle kinds of plane and membrane mechanics (family TriaMemb): counts,
// variant strings, rule multipliers and texts of each, and their frontier classes.

#include "boundary/FrontSegment.h"
#include "boundary/FrontSurface.h"
#include "elements/membrane/Memb2DType.h"
#include "elements/membrane/TriaMemb.h"

namespace memb2d {

// clang-format off
inline constexpr ConstantesGenre K_TriaMembL1{
    "TriaMembL1", TRIANGLE, LINEAIRE, "", {3, 2, 1, 3, 1, 1, 3, 0}, 0, 0, 0, 0, false,
    66, "triangle lineaire", "", ", pas de definition d'elements triangle TriaMembL1 ", 0};
inline constexpr ConstantesGenre K_TriaMembQ3{
    "TriaMembQ3", TRIANGLE, QUADRACOMPL, "", {6, 3, 3, 6, 3, 2, 6, 0}, 0, 0, 0, 0, false,
    66, "triangle quadratique", "", ", pas de definition d'elements triangle TriaMembQ3 ", 0};
inline constexpr ConstantesGenre K_TriaMembQ3_cm1pti{
    "TriaMembQ3_cm1pti", TRIANGLE, QUADRACOMPL, "_cm1pti", {6, 3, 1, 6, 3, 2, 6, 3}, 0, 0, 0, 0, false,
    66, "triangle quadratique", "", ", pas de definition d'elements triangle TriaMembQ3_cm1pti ", 0};
inline constexpr ConstantesGenre K_TriaQ3_cmpti1003{
    "TriaQ3_cmpti1003", TRIANGLE, QUADRACOMPL, "_cm3pti", {6, 3, 3, 6, 3, 2, 6, 0}, 1, 0, 1, 0, true,
    81, "triangle quadratique", " hors arretes", ", pas de definition d'elements triangle TriaQ3_cmpti1003 ", 0};
inline constexpr ConstantesGenre K_TriaCub{
    "TriaCub", TRIANGLE, CUBIQUE, "", {10, 4, 6, 12, 6, 3, 6, 0}, 0, 0, 0, 0, false,
    66, "triangle cubique", "", ", pas de definition d'elements triangle TriaCub ", 0};
inline constexpr ConstantesGenre K_TriaCub_cm4pti{
    "TriaCub_cm4pti", TRIANGLE, CUBIQUE, "_cm4pti", {10, 4, 4, 12, 6, 3, 6, 6}, 0, 0, 0, 0, false,
    66, "triangle cubique", "", ", pas de definition d'elements triangle TriaCub_cm4pti ", 0};
// clang-format on

}  // namespace memb2d

// A kind with nothing of its own but its constants; Cons<name> names its builder class.
#define KV_TRIAMEMB_KIND(C, FL, FS)                                                  \
  class C final : public Memb2DType<C, TriaMemb, memb2d::K_##C, FL, FS>              \
  {                                                                                  \
   public:                                                                           \
    using Memb2DType<C, TriaMemb, memb2d::K_##C, FL, FS>::Memb2DType;                \
    using Cons##C = Cons;                                                            \
    using NombresConstruire##C = NombresConstruire;                                  \
  }

KV_TRIAMEMB_KIND(TriaMembL1, FrontSegLine, FrontTriaLine);
KV_TRIAMEMB_KIND(TriaMembQ3, FrontSegQuad, FrontTriaQuad);
KV_TRIAMEMB_KIND(TriaMembQ3_cm1pti, FrontSegQuad, FrontTriaQuad);
KV_TRIAMEMB_KIND(TriaQ3_cmpti1003, FrontSegQuad, FrontTriaQuad);
// the reference triangle of the cubic kinds lists four nodes per edge (nbne_arete)
KV_TRIAMEMB_KIND(TriaCub, FrontSegCub, FrontTriaCub);
KV_TRIAMEMB_KIND(TriaCub_cm4pti, FrontSegCub, FrontTriaCub);

#undef KV_TRIAMEMB_KIND

// Registers the six triangle kinds in the element factory, in a fixed order (called once
// by the registry).
void Enregistre_triangles_membrane();

#endif
