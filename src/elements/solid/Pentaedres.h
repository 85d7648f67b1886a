#ifndef PENTAEDRES_H
#define PENTAEDRES_H

// The twelve pentahedron (wedge) kinds: 6-node linear (PentaL, 2 stiffness points, and
// the variants "_cm1pti", "_cm6pti"), 15-node quadratic (PentaQ, 6 points, and "_cm3pti",
// "_cm9pti", "_cm12pti", "_cm18pti") and 18-node complete quadratic (PentaQComp, 6
// points, and "_cm9pti", "_cm12pti", "_cm18pti") wedges. Every kind keeps its first object
// (the program's prototype) without data.

#include <list>

#include "elements/solid/PentaMemb.h"
#include "elements/solid/SolideType.h"

class DeuxEntiers;

using ConstantesPenta = solide::Constantes<penta::NombresConstruire>;
template <class C, const ConstantesPenta& K>
using PentaType = SolideType<C, PentaMemb, K>;

namespace penta {

// Texts of the interpolations: banner texts and asterisks (E for the linear kinds), and the
// warning of a default construction outside 3D.
#define KV_PENTA_TEXTES_LIN(E) " (pentaedre trilineaire ", " pt d'integration) ", E, \
    ", pas de definition d'elements pentaedriques lineaires "
#define KV_PENTA_TEXTES_QUAD " (pentaedre trilquadratique incomplet ", " pt d'integration) ", 80, \
    ", pas de definition d'elements pentaedriques quadratiques incomplets "
#define KV_PENTA_TEXTES_COMP " (pentaedre trilquadratique complet ", " pt d'integration) ", 80, \
    ", pas de definition d'elements pentaedriques quadratiques complets "
// Second line of the node-table size error of a kind named N.
#define KV_PENTA_TABLEAU(N) " " N "::" N " (double epaiss,int num_mail,int num_id,const Tableau<Noeud *>& tab)\n"

// name, interpolation, variant, hourglass reference element, first-instance guard, texts;
// counts (nbne nbneSrec nbneStri nbneArec nbneAtri nbi nbiEr nbiSrec nbiStri nbiArec nbiAtri
// nbiMas nbiHour). PentaQComp_cm18pti integrates with the 18 points its name gives (3 x 6),
// as its 15-node twin.
inline constexpr ConstantesPenta K_PentaL{
    {"PentaL", LINEAIRE, "", true, true, KV_PENTA_TEXTES_LIN(66),
     " PentaL::PentaL (double epaiss,int num_maill, int num_id,const Tableau<Noeud *>& tab)\n"},
    {6, 4, 3, 2, 2, 2, 6, 4, 1, 1, 1, 6, 6}};
inline constexpr ConstantesPenta K_PentaL_cm1pti{
    {"PentaL_cm1pti", LINEAIRE, "_cm1pti", true, true, KV_PENTA_TEXTES_LIN(86),
     KV_PENTA_TABLEAU("PentaL_cm1pti")},
    {6, 4, 3, 2, 2, 1, 6, 1, 1, 1, 1, 6, 6}};
inline constexpr ConstantesPenta K_PentaL_cm6pti{
    {"PentaL_cm6pti", LINEAIRE, "_cm6pti", false, true, KV_PENTA_TEXTES_LIN(86),
     KV_PENTA_TABLEAU("PentaL_cm6pti")},
    {6, 4, 3, 2, 2, 6, 6, 4, 1, 1, 1, 6, 0}};
inline constexpr ConstantesPenta K_PentaQ{
    {"PentaQ", QUADRATIQUE, "", true, true, KV_PENTA_TEXTES_QUAD, KV_PENTA_TABLEAU("PentaQ")},
    {15, 8, 6, 3, 3, 6, 18, 4, 3, 2, 2, 18, 9}};
inline constexpr ConstantesPenta K_PentaQ_cm3pti{
    {"PentaQ_cm3pti", QUADRATIQUE, "_cm3pti", true, true, KV_PENTA_TEXTES_QUAD, KV_PENTA_TABLEAU("PentaQ_cm3pti")},
    {15, 8, 6, 3, 3, 3, 18, 4, 3, 2, 2, 18, 9}};
inline constexpr ConstantesPenta K_PentaQ_cm9pti{
    {"PentaQ_cm9pti", QUADRATIQUE, "_cm9pti", false, true, KV_PENTA_TEXTES_QUAD, KV_PENTA_TABLEAU("PentaQ_cm9pti")},
    {15, 8, 6, 3, 3, 9, 18, 4, 3, 2, 2, 18, 0}};
inline constexpr ConstantesPenta K_PentaQ_cm12pti{
    {"PentaQ_cm12pti", QUADRATIQUE, "_cm12pti", false, true, KV_PENTA_TEXTES_QUAD,
     KV_PENTA_TABLEAU("PentaQ_cm12pti")},
    {15, 8, 6, 3, 3, 12, 18, 4, 3, 2, 2, 18, 0}};
inline constexpr ConstantesPenta K_PentaQ_cm18pti{
    {"PentaQ_cm18pti", QUADRATIQUE, "_cm18pti", false, true, KV_PENTA_TEXTES_QUAD,
     KV_PENTA_TABLEAU("PentaQ_cm18pti")},
    {15, 8, 6, 3, 3, 18, 18, 4, 3, 2, 2, 18, 0}};
inline constexpr ConstantesPenta K_PentaQComp{
    {"PentaQComp", QUADRACOMPL, "", true, true, KV_PENTA_TEXTES_COMP, KV_PENTA_TABLEAU("PentaQComp")},
    {18, 9, 6, 3, 3, 6, 18, 4, 3, 2, 2, 18, 9}};
inline constexpr ConstantesPenta K_PentaQComp_cm9pti{
    {"PentaQComp_cm9pti", QUADRACOMPL, "_cm9pti", false, true, KV_PENTA_TEXTES_COMP,
     KV_PENTA_TABLEAU("PentaQComp_cm9pti")},
    {18, 9, 6, 3, 3, 9, 18, 4, 3, 2, 2, 18, 0}};
inline constexpr ConstantesPenta K_PentaQComp_cm12pti{
    {"PentaQComp_cm12pti", QUADRACOMPL, "_cm12pti", false, true, KV_PENTA_TEXTES_COMP,
     KV_PENTA_TABLEAU("PentaQComp_cm12pti")},
    {18, 9, 6, 3, 3, 12, 18, 4, 3, 2, 2, 18, 0}};
inline constexpr ConstantesPenta K_PentaQComp_cm18pti{
    {"PentaQComp_cm18pti", QUADRACOMPL, "_cm18pti", false, true, KV_PENTA_TEXTES_COMP,
     KV_PENTA_TABLEAU("PentaQComp_cm18pti")},
    {18, 9, 6, 3, 3, 18, 18, 4, 3, 2, 2, 18, 0}};

#undef KV_PENTA_TEXTES_LIN
#undef KV_PENTA_TEXTES_QUAD
#undef KV_PENTA_TEXTES_COMP
#undef KV_PENTA_TABLEAU

}  // namespace penta

// A kind with nothing of its own but its constants; Cons<name> names its builder class
// and doCoPenta its shared data (the objects are the kind's static members cons and doCo).
#define KV_PENTA_KIND(C)                                   \
  class C final : public PentaType<C, penta::K_##C>        \
  {                                                        \
   public:                                                 \
    using PentaType<C, penta::K_##C>::PentaType;           \
    using Cons##C = Cons;                                  \
    static inline DonnComPenta*& doCoPenta = doCo;         \
  };                                                       \
  extern template class SolideType<C, PentaMemb, penta::K_##C>

KV_PENTA_KIND(PentaL);
KV_PENTA_KIND(PentaL_cm1pti);
KV_PENTA_KIND(PentaL_cm6pti);
KV_PENTA_KIND(PentaQ);
KV_PENTA_KIND(PentaQ_cm3pti);
KV_PENTA_KIND(PentaQ_cm9pti);
KV_PENTA_KIND(PentaQ_cm12pti);
KV_PENTA_KIND(PentaQ_cm18pti);
KV_PENTA_KIND(PentaQComp_cm9pti);
KV_PENTA_KIND(PentaQComp_cm12pti);
KV_PENTA_KIND(PentaQComp_cm18pti);

#undef KV_PENTA_KIND

// The 18-node wedge: also built from a 15-node wedge.
class PentaQComp final : public PentaType<PentaQComp, penta::K_PentaQComp>
{
 public:
  using PentaType<PentaQComp, penta::K_PentaQComp>::PentaType;
  using ConsPentaQComp = Cons;
  static inline DonnComPenta*& doCoPenta = doCo;
  // Completes this new element from the 15-node element it replaces: nodes 1 to 15 taken
  // over, the centres of the quadrangular faces 3, 5 and 2 created (numbered
  // node_count + 1..3, placed by the 15-node interpolation) and returned in the order of
  // nodes 16 to 18; bounds receives per new node the (smallest, largest) number of the
  // eight other nodes of its face.
  std::list<Noeud*> Construct_from_imcomplet(const Element& incomplete, std::list<DeuxEntiers>& bounds,
                                             int node_count) override;
};
extern template class SolideType<PentaQComp, PentaMemb, penta::K_PentaQComp>;

// Registers the twelve pentahedron kinds in the element factory, in a fixed order (called
// once by the registry).
void Enregistre_pentaedres();

#endif
