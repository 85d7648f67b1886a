#ifndef TETRAEDRES_H
#define TETRAEDRES_H

// The four tetrahedron kinds: the 4-node linear tetrahedron (Tetra, 1 stiffness point) and
// the 10-node quadratic tetrahedron with 4 (TetraQ), 1 (TetraQ_cm1pti, with a hourglass
// reference element of 4 points) and 15 (TetraQ_15pti, named "_cm15pti" in a mesh)
// stiffness points. Every kind keeps its first object (the program's prototype) without
// data.

#include "elements/solid/TetraType.h"

namespace tetra {

// Texts of the two interpolations.
#define KV_TETRA_TEXTES_LIN "(tetraedre trilineaire ", " pt d'integration) "
#define KV_TETRA_TEXTES_QUAD "(tetraedre triquadratique ", "  pts d'integration) "

// name, interpolation, variant, counts (nbne nbneS nbneA nbi nbiEr nbiS nbiA nbiMas
// nbiHour), hourglass reference element, texts.
inline constexpr ConstantesTetra K_Tetra{"Tetra", LINEAIRE, "", {4, 3, 2, 1, 4, 1, 1, 4, 0}, false,
                                         KV_TETRA_TEXTES_LIN,
                                         ", pas de definition d'elements tetraedriques lineaires "};
inline constexpr ConstantesTetra K_TetraQ{"TetraQ", QUADRACOMPL, "", {10, 6, 3, 4, 15, 3, 2, 15, 0}, false,
                                          KV_TETRA_TEXTES_QUAD,
                                          ", pas de definition d'elements tetraedriques quadratiques "};
inline constexpr ConstantesTetra K_TetraQ_cm1pti{"TetraQ_cm1pti", QUADRACOMPL, "_cm1pti",
                                                 {10, 6, 3, 1, 15, 3, 2, 15, 4}, true, KV_TETRA_TEXTES_QUAD,
                                                 ", pas de definition d'elements tetraedriques quadratiques "};
inline constexpr ConstantesTetra K_TetraQ_15pti{
    "TetraQ_15pti", QUADRACOMPL, "_cm15pti", {10, 6, 3, 15, 15, 3, 2, 15, 4}, false, KV_TETRA_TEXTES_QUAD,
    ", pas de definition d'elements tetraedriques quadratiques a 15 pti"};

#undef KV_TETRA_TEXTES_LIN
#undef KV_TETRA_TEXTES_QUAD

}  // namespace tetra

// A kind with nothing of its own but its constants; Cons<name> names its builder class
// and NombresConstruire<name> its record of counts (the objects are the kind's static
// members cons and nombre_V).
#define KV_TETRA_KIND(C)                                 \
  class C final : public TetraType<C, tetra::K_##C>      \
  {                                                      \
   public:                                               \
    using TetraType<C, tetra::K_##C>::TetraType;         \
    using Cons##C = Cons;                                \
    using NombresConstruire##C = NombresConstruire;      \
  };                                                     \
  extern template class TetraType<C, tetra::K_##C>

KV_TETRA_KIND(Tetra);
KV_TETRA_KIND(TetraQ);
KV_TETRA_KIND(TetraQ_cm1pti);
KV_TETRA_KIND(TetraQ_15pti);

#undef KV_TETRA_KIND

// Registers the four tetrahedron kinds in the element factory, in a fixed order (called
// once by the registry).
void Enregistre_tetraedres();

#endif
