#ifndef HEXAEDRES_H
#define HEXAEDRES_H

// The twelve hexahedron kinds: 8-node trilinear (Hexa), 20-node quadratic (HexaQ) and
// 27-node complete quadratic (HexaQComp) hexahedra, each with 8 stiffness points and in
// the variants "_cm1pti", "_cm27pti", "_cm64pti" with 1, 27 and 64 points. All kinds but
// HexaQ and HexaQComp keep their first object (the program's prototype) without data.

#include <list>

#include "elements/solid/HexaMemb.h"
#include "elements/solid/SolideType.h"

class DeuxEntiers;

using ConstantesHexa = solide::Constantes<hexa::NombresConstruire>;
template <class C, const ConstantesHexa& K>
using HexaType = SolideType<C, HexaMemb, K>;

namespace hexa {

// Texts of the three interpolations (banner, asterisks, warning of a default construction
// outside 3D).
#define KV_HEXA_TEXTES_LIN " (hexaedre trilineaire ", " pt d'integration) ", 66, \
    ", pas de definition d'elements hexaedriques lineaires "
#define KV_HEXA_TEXTES_QUAD " (hexaedre triquadratique ", "  pts d'integration) ", 66, \
    ", pas de definition d'elements hexaedriques quadratiques "
#define KV_HEXA_TEXTES_COMP " (hexaedre triquadratique complet ", "  pts d'integration) ", 66, \
    ", pas de definition d'elements hexaedriques quadratiques complet"
// Second line of the node-table size error of a kind named N.
#define KV_HEXA_TABLEAU(N) " " N "::" N " (int num_mail,int num_id,const Tableau<Noeud *>& tab)\n"

// name, interpolation, variant, hourglass reference element, first-instance guard, texts;
// counts (nbne nbneS nbneA nbi nbiEr nbiS nbiA nbiMas nbiHour).
inline constexpr ConstantesHexa K_Hexa{
    {"Hexa", LINEAIRE, "", false, true, KV_HEXA_TEXTES_LIN, KV_HEXA_TABLEAU("Hexa")},
    {8, 4, 2, 8, 8, 4, 2, 8, 0}};
inline constexpr ConstantesHexa K_Hexa_cm1pti{
    {"Hexa_cm1pti", LINEAIRE, "_cm1pti", true, true, KV_HEXA_TEXTES_LIN, KV_HEXA_TABLEAU("Hexa_cm1pti")},
    {8, 4, 2, 1, 8, 1, 1, 8, 8}};
inline constexpr ConstantesHexa K_Hexa_cm27pti{
    {"Hexa_cm27pti", LINEAIRE, "_cm27pti", false, true, KV_HEXA_TEXTES_LIN, KV_HEXA_TABLEAU("Hexa_cm27pti")},
    {8, 4, 2, 27, 8, 9, 2, 8, 0}};
inline constexpr ConstantesHexa K_Hexa_cm64pti{
    {"Hexa_cm64pti", LINEAIRE, "_cm64pti", false, true, KV_HEXA_TEXTES_LIN, KV_HEXA_TABLEAU("Hexa_cm64pti")},
    {8, 4, 2, 64, 8, 4, 2, 8, 0}};
inline constexpr ConstantesHexa K_HexaQ{
    {"HexaQ", QUADRATIQUE, "", false, false, KV_HEXA_TEXTES_QUAD, KV_HEXA_TABLEAU("HexaQ")},
    {20, 8, 3, 8, 27, 4, 2, 27, 27}};
inline constexpr ConstantesHexa K_HexaQ_cm1pti{
    {"HexaQ_cm1pti", QUADRATIQUE, "_cm1pti", true, true, KV_HEXA_TEXTES_QUAD, KV_HEXA_TABLEAU("HexaQ_cm1pti")},
    {20, 8, 3, 1, 27, 1, 1, 27, 27}};
inline constexpr ConstantesHexa K_HexaQ_cm27pti{
    {"HexaQ_cm27pti", QUADRATIQUE, "_cm27pti", false, true, KV_HEXA_TEXTES_QUAD, KV_HEXA_TABLEAU("HexaQ_cm27pti")},
    {20, 8, 3, 27, 27, 4, 2, 27, 0}};
inline constexpr ConstantesHexa K_HexaQ_cm64pti{
    {"HexaQ_cm64pti", QUADRATIQUE, "_cm64pti", false, true, KV_HEXA_TEXTES_QUAD, KV_HEXA_TABLEAU("HexaQ_cm64pti")},
    {20, 8, 3, 64, 27, 4, 2, 27, 0}};
inline constexpr ConstantesHexa K_HexaQComp{
    {"HexaQComp", QUADRACOMPL, "", true, false, KV_HEXA_TEXTES_COMP, KV_HEXA_TABLEAU("HexaQComp")},
    {27, 9, 3, 8, 27, 4, 2, 27, 27}};
inline constexpr ConstantesHexa K_HexaQComp_cm1pti{
    {"HexaQComp_cm1pti", QUADRACOMPL, "_cm1pti", true, true, KV_HEXA_TEXTES_COMP,
     KV_HEXA_TABLEAU("HexaQComp_cm1pti")},
    {27, 9, 3, 1, 27, 1, 1, 27, 27}};
inline constexpr ConstantesHexa K_HexaQComp_cm27pti{
    {"HexaQComp_cm27pti", QUADRACOMPL, "_cm27pti", false, true, KV_HEXA_TEXTES_COMP,
     KV_HEXA_TABLEAU("HexaQComp_cm27pti")},
    {27, 9, 3, 27, 27, 4, 2, 27, 0}};
inline constexpr ConstantesHexa K_HexaQComp_cm64pti{
    {"HexaQComp_cm64pti", QUADRACOMPL, "_cm64pti", false, true, KV_HEXA_TEXTES_COMP,
     KV_HEXA_TABLEAU("HexaQComp_cm64pti")},
    {27, 9, 3, 64, 27, 4, 2, 27, 0}};

#undef KV_HEXA_TEXTES_LIN
#undef KV_HEXA_TEXTES_QUAD
#undef KV_HEXA_TEXTES_COMP
#undef KV_HEXA_TABLEAU

}  // namespace hexa

// A kind with nothing of its own but its constants; Cons<name> names its builder class
// and doCoHexa its shared data (the objects are the kind's static members cons and doCo).
#define KV_HEXA_KIND(C)                                   \
  class C final : public HexaType<C, hexa::K_##C>         \
  {                                                       \
   public:                                                \
    using HexaType<C, hexa::K_##C>::HexaType;             \
    using Cons##C = Cons;                                 \
    static inline DonnComHexa*& doCoHexa = doCo;          \
  };                                                      \
  extern template class SolideType<C, HexaMemb, hexa::K_##C>

KV_HEXA_KIND(Hexa);
KV_HEXA_KIND(Hexa_cm1pti);
KV_HEXA_KIND(Hexa_cm27pti);
KV_HEXA_KIND(Hexa_cm64pti);
KV_HEXA_KIND(HexaQ_cm1pti);
KV_HEXA_KIND(HexaQ_cm27pti);
KV_HEXA_KIND(HexaQ_cm64pti);
KV_HEXA_KIND(HexaQComp_cm1pti);
KV_HEXA_KIND(HexaQComp_cm27pti);
KV_HEXA_KIND(HexaQComp_cm64pti);

#undef KV_HEXA_KIND

// The 20-node hexahedron: also built from a linear hexahedron.
class HexaQ final : public HexaType<HexaQ, hexa::K_HexaQ>
{
 public:
  using HexaType<HexaQ, hexa::K_HexaQ>::HexaType;
  using ConsHexaQ = Cons;
  static inline DonnComHexa*& doCoHexa = doCo;
  // Completes this new element from the linear hexahedron elemLin it replaces: corners
  // taken over, twelve mid-edge nodes created (numbered num_noeud + 1..12, placed by
  // elemLin's interpolation) and returned in the order of nodes 9 to 20; a_garder receives
  // the (smaller, larger) end-node numbers of each edge, in the same order.
  std::list<Noeud*> Construct_from_lineaire(const Element& elemLin, std::list<DeuxEntiers>& a_garder,
                                            int num_noeud) override;
};
extern template class SolideType<HexaQ, HexaMemb, hexa::K_HexaQ>;

// The 27-node hexahedron: also built from a 20-node hexahedron.
class HexaQComp final : public HexaType<HexaQComp, hexa::K_HexaQComp>
{
 public:
  using HexaType<HexaQComp, hexa::K_HexaQComp>::HexaType;
  using ConsHexaQComp = Cons;
  static inline DonnComHexa*& doCoHexa = doCo;
  // Completes this new element from the 20-node element it replaces: nodes 1 to 20 taken
  // over, the six face centres and the centre created (numbered node_count + 1..7, placed
  // by the 20-node interpolation) and returned in the order 21 to 27; bounds receives per
  // new node the (smallest, largest) number of the nodes it is built between.
  std::list<Noeud*> Construct_from_imcomplet(const Element& incomplete, std::list<DeuxEntiers>& bounds,
                                             int node_count) override;
};
extern template class SolideType<HexaQComp, HexaMemb, hexa::K_HexaQComp>;

// Registers the twelve hexahedron kinds in the element factory, in a fixed order (called
// once by the registry).
void Enregistre_hexaedres();

#endif
