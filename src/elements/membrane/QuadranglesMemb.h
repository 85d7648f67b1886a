#ifndef QUADRANGLESMEMB_H
#define QUADRANGLESMEMB_H

// The seven quadrangle kinds of plane and membrane mechanics (family QuadraMemb): counts,
// variant strings and texts of each, and their frontier classes.

#include <list>

#include "boundary/FrontSegment.h"
#include "boundary/FrontSurface.h"
#include "containers/Basiques.h"
#include "elements/membrane/Memb2DType.h"
#include "elements/membrane/QuadraMemb.h"

namespace memb2d {

// clang-format off
inline constexpr ConstantesGenre K_Quad{
    "Quad", QUADRANGLE, LINEAIRE, "", {4, 2, 4, 4, 4, 1, 4, 0}, 0, 0, 0, 0, false,
    66, "quadrangle lineaire", "", ", pas de definition d'elements quadrangle LINEAIRE ", 0};
inline constexpr ConstantesGenre K_Quad_cm1pti{
    "Quad_cm1pti", QUADRANGLE, LINEAIRE, "_cm1pti", {4, 2, 1, 4, 4, 1, 4, 4}, 0, 0, 0, 0, false,
    66, "quadrangle lineaire", "", ", pas de definition d'elements quadrangle LINEAIRE ", 0};
inline constexpr ConstantesGenre K_QuadQ{
    "QuadQ", QUADRANGLE, QUADRATIQUE, "", {8, 3, 4, 9, 4, 2, 9, 9}, 0, 0, 0, 0, false,
    66, "quadrangle quadratique", "", ", pas de definition d'elements quadrangle QUADRATIQUE ", 0};
inline constexpr ConstantesGenre K_QuadQCom{
    "QuadQCom", QUADRANGLE, QUADRACOMPL, "", {9, 3, 9, 9, 4, 2, 9, 0}, 0, 0, 0, 0, false,
    71, "quadrangle quadratique complet", "", ", pas de definition d'elements quadrangle QUADRATIQUE complet", 0};
inline constexpr ConstantesGenre K_QuadQCom_cm4pti{
    "QuadQCom_cm4pti", QUADRANGLE, QUADRACOMPL, "_cm4pti", {9, 3, 4, 9, 4, 2, 9, 9}, 0, 0, 0, 0, false,
    71, "quadrangle quadratique complet", "", ", pas de definition d'elements quadrangle QUADRATIQUE complet", 0};
inline constexpr ConstantesGenre K_QuadCCom{
    "QuadCCom", QUADRANGLE, CUBIQUE, "", {16, 4, 16, 16, 9, 3, 16, 0}, 0, 0, 0, 0, false,
    71, "quadrangle cubique complet", "", ", pas de definition d'elements quadrangle cubique complet", 0};
inline constexpr ConstantesGenre K_QuadCCom_cm9pti{
    "QuadCCom_cm9pti", QUADRANGLE, CUBIQUE, "_cm9pti", {16, 4, 9, 16, 9, 3, 16, 16}, 0, 0, 0, 0, false,
    71, "quadrangle cubique complet", "", ", pas de definition d'elements quadrangle cubique complet", 0};
// clang-format on

}  // namespace memb2d

// A kind with nothing of its own but its constants; Cons<name> names its builder class.
#define KV_QUADRAMEMB_KIND(C, FL, FS)                                                \
  class C final : public Memb2DType<C, QuadraMemb, memb2d::K_##C, FL, FS>            \
  {                                                                                  \
   public:                                                                           \
    using Memb2DType<C, QuadraMemb, memb2d::K_##C, FL, FS>::Memb2DType;              \
    using Cons##C = Cons;                                                            \
    using NombresConstruire##C = NombresConstruire;                                  \
  }

// A nine-node kind, also built from the eight-node quadrangle it replaces.
#define KV_QUADRAMEMB_KIND_COMPLET(C, FL, FS)                                        \
  class C final : public Memb2DType<C, QuadraMemb, memb2d::K_##C, FL, FS>            \
  {                                                                                  \
   public:                                                                           \
    using Memb2DType<C, QuadraMemb, memb2d::K_##C, FL, FS>::Memb2DType;              \
    using Cons##C = Cons;                                                            \
    using NombresConstruire##C = NombresConstruire;                                  \
    std::list<Noeud*> Construct_from_imcomplet(const Element& incomplet, std::list<DeuxEntiers>& bornes,  \
                                               int nb_noeuds) override                                   \
    {                                                                                \
      return Complete_quadrangle(incomplet, bornes, nb_noeuds);                      \
    }                                                                                \
  }

KV_QUADRAMEMB_KIND(Quad, FrontSegLine, FrontQuadLine);
KV_QUADRAMEMB_KIND(Quad_cm1pti, FrontSegLine, FrontQuadLine);
KV_QUADRAMEMB_KIND(QuadQ, FrontSegQuad, FrontQuadQuad);
// Completion from an eight-node quadrangle E (node numbers of the mesh up to nb_noeuds):
// nodes 1 to 8 taken over, node 9 a copy of node 1 numbered nb_noeuds + 1 placed at E's
// centre (at 0, t and t+dt as node 1 has them), the new node returned; bornes receives the
// (smallest, largest) number of E's nodes.
KV_QUADRAMEMB_KIND_COMPLET(QuadQCom, FrontSegQuad, FrontQuadQC);
KV_QUADRAMEMB_KIND_COMPLET(QuadQCom_cm4pti, FrontSegQuad, FrontQuadQC);
KV_QUADRAMEMB_KIND(QuadCCom, FrontSegCub, FrontQuadCC);
KV_QUADRAMEMB_KIND(QuadCCom_cm9pti, FrontSegCub, FrontQuadCC);

#undef KV_QUADRAMEMB_KIND
#undef KV_QUADRAMEMB_KIND_COMPLET

// Registers the seven quadrangle kinds in the element factory, in a fixed order (called
// once by the registry).
void Enregistre_quadrangles_membrane();

#endif
