#ifndef PENTAMEMB_H
#define PENTAMEMB_H

// Family of the pentahedral (wedge) volume elements of 3D mechanics: what ElemSolide
// leaves to a family (its records, reference elements and boundary classes). What differs
// from the other families comes from the boundary: faces 1 and 4 are triangles, faces 2, 3
// and 5 quadrangles; edges 4, 5 and 6 join the two triangles ("rec" edges), the others are
// sides of a triangle ("tri" edges). Each form of face and edge has its reference element,
// its load storage and its boundary class.

#include <string>

#include "elements/solid/DonnComPenta.h"
#include "elements/solid/ElemSolide.h"

class PentaMemb : public ElemSolide
{
 public:
  using NombresConstruire = penta::NombresConstruire;
  using UneFois = penta::UneFois;
  using DonnComPenta = penta::DonnComPenta;
  using DonnCom = DonnComPenta;

  // The linear wedges are stabilised by the 6-point kind, not by the 2-point PentaL, which
  // would be the host's own kind for a PentaL.
  static constexpr Famille famille_genre{PENTAEDRE, 5, 9, "PentaMemb", "pentaedre", "PentaMembs", "Penta",
                                         "_cm6pti", "_cm9pti"};

  // The ElemSolide part with these values; no kind records yet (unefois, nombre null).
  PentaMemb(int num_maillage, int num_elt, Enum_interpol id_interp, std::string info = "");
  PentaMemb(int num_maillage, int num_elt, Enum_interpol id_interp, const Tableau<Noeud*>& tab,
            std::string info = "");

  // The kind's shared data; the element must hold it (not the bare first object).
  DonnComPenta& doCoMemb() const { return static_cast<DonnComPenta&>(ElemSolide::doCoMemb()); }
  // The kind's counts (null in a bare object).
  const NombresConstruire* Nombres() const { return static_cast<const NombresConstruire*>(nombre); }

  // Edge num: a segment of 2 (linear) or 3 nodes, whichever form.
  ElFrontiere* new_frontiere_lin(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) override;
  // Face num: faces 1 and 4 triangles of 3 or 6 nodes, the others quadrangles of 4, 8 or 9.
  ElFrontiere* new_frontiere_surf(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) override;

 protected:
  ElemGeomC0* Nouvel_element_reference(int nbi) const override;
  solide::DonnComSolide* Def_DonneeCommune(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse,
                                           ElemGeomC0* hourglass) override;
};

#endif
