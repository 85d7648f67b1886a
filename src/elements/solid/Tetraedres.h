#ifndef TETRAEDRES_H
#define TETRAEDRES_H

// The four tetrahedron kinds: the 4-node linear tetrahedron (Tetra, 1 stiffness point) and
// the 10-node quadratic tetrahedron with 4 (TetraQ), 1 (TetraQ_cm1pti, with a hourglass
// reference element of 4 points) and 15 (TetraQ_15pti, named "_cm15pti" in a mesh)
// stiffness points. Every kind keeps its first object (the program's prototype) without
// data.

#include "elements/solid/SolideType.h"
#include "elements/solid/TetraMemb.h"

using ConstantesTetra = solide::Constantes<tetra::NombresConstruire>;
template <class C, const ConstantesTetra& K>
using TetraType = SolideType<C, TetraMemb, K>;

namespace tetra {

// Texts of the two interpolations (banner, asterisks).
#define KV_TETRA_TEXTES_LIN " (tetraedre trilineaire ", " pt d'integration) ", 66
#define KV_TETRA_TEXTES_QUAD " (tetraedre triquadratique ", "  pts d'integration) ", 66
// Second line of the node-table size error of a kind named N.
#define KV_TETRA_TABLEAU(N) " " N "::" N " (double epaiss,int num_mail,int num_id,const Tableau<Noeud *>& tab)\n"

// name, interpolation, variant, hourglass reference element, first-instance guard, texts;
// counts (nbne nbneS nbneA nbi nbiEr nbiS nbiA nbiMas nbiHour).
inline constexpr ConstantesTetra K_Tetra{
    {"Tetra", LINEAIRE, "", false, true, KV_TETRA_TEXTES_LIN,
     ", pas de definition d'elements tetraedriques lineaires ", KV_TETRA_TABLEAU("Tetra")},
    {4, 3, 2, 1, 4, 1, 1, 4, 0}};
inline constexpr ConstantesTetra K_TetraQ{
    {"TetraQ", QUADRACOMPL, "", false, true, KV_TETRA_TEXTES_QUAD,
     ", pas de definition d'elements tetraedriques quadratiques ", KV_TETRA_TABLEAU("TetraQ")},
    {10, 6, 3, 4, 15, 3, 2, 15, 0}};
inline constexpr ConstantesTetra K_TetraQ_cm1pti{
    {"TetraQ_cm1pti", QUADRACOMPL, "_cm1pti", true, true, KV_TETRA_TEXTES_QUAD,
     ", pas de definition d'elements tetraedriques quadratiques ", KV_TETRA_TABLEAU("TetraQ_cm1pti")},
    {10, 6, 3, 1, 15, 3, 2, 15, 4}};
inline constexpr ConstantesTetra K_TetraQ_15pti{
    {"TetraQ_15pti", QUADRACOMPL, "_cm15pti", false, true, KV_TETRA_TEXTES_QUAD,
     ", pas de definition d'elements tetraedriques quadratiques a 15 pti", KV_TETRA_TABLEAU("TetraQ_15pti")},
    {10, 6, 3, 15, 15, 3, 2, 15, 4}};

#undef KV_TETRA_TEXTES_LIN
#undef KV_TETRA_TEXTES_QUAD
#undef KV_TETRA_TABLEAU

}  // namespace tetra

// A kind with nothing of its own but its constants; Cons<name> names its builder class,
// NombresConstruire<name> its record of counts and doCoTetra its shared data (the objects
// are the kind's static members cons, nombre_V and doCo).
#define KV_TETRA_KIND(C)                                        \
  class C final : public TetraType<C, tetra::K_##C>             \
  {                                                             \
   public:                                                      \
    using TetraType<C, tetra::K_##C>::TetraType;                \
    using Cons##C = Cons;                                       \
    using NombresConstruire##C = NombresConstruire;             \
    static inline DonnComTetra*& doCoTetra = doCo;              \
  };                                                            \
  extern template class SolideType<C, TetraMemb, tetra::K_##C>

KV_TETRA_KIND(Tetra);
KV_TETRA_KIND(TetraQ);
KV_TETRA_KIND(TetraQ_cm1pti);
KV_TETRA_KIND(TetraQ_15pti);

#undef KV_TETRA_KIND

// Registers the four tetrahedron kinds in the element factory, in a fixed order (called
// once by the registry).
void Enregistre_tetraedres();

#endif
