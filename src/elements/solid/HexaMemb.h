#ifndef HEXAMEMB_H
#define HEXAMEMB_H

// Family of the hexahedral volume elements of 3D mechanics: what ElemSolide leaves to a
// family (its records, reference elements and boundary classes). Six quadrangular faces,
// twelve edges.

#include <string>

#include "elements/solid/DonnComHexa.h"
#include "elements/solid/ElemSolide.h"

class HexaMemb : public ElemSolide
{
 public:
  using NombresConstruire = hexa::NombresConstruire;
  using UneFois = hexa::UneFois;
  using DonnComHexa = hexa::DonnComHexa;
  using DonnCom = DonnComHexa;

  // The quadratic kinds are stabilised by the 27-point kind of their interpolation.
  static constexpr Famille famille_genre{HEXAEDRE, 6, 12, "HexaMemb", "hexaedrique", "HexaMembs", "Hexa", "",
                                         "_cm27pti"};

  // The ElemSolide part with these values; no kind records yet (unefois, nombre null).
  HexaMemb(int num_maillage, int num_elt, Enum_interpol id_interp, std::string info = "");
  HexaMemb(int num_maillage, int num_elt, Enum_interpol id_interp, const Tableau<Noeud*>& tab,
            std::string info = "");

  // The kind's shared data; the element must hold it (not the bare first object).
  DonnComHexa& doCoMemb() const { return static_cast<DonnComHexa&>(ElemSolide::doCoMemb()); }
  // The kind's counts (null in a bare object).
  const NombresConstruire* Nombres() const { return static_cast<const NombresConstruire*>(nombre); }

  // The face and edge kinds follow the interpolation: 4-node quadrangle and 2-node segment
  // (linear), 8-node quadrangle and 3-node segment (quadratic), 9-node quadrangle and 3-node
  // segment (complete quadratic). The number of the face or edge plays no part.
  ElFrontiere* new_frontiere_lin(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) override;
  ElFrontiere* new_frontiere_surf(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) override;

 protected:
  ElemGeomC0* Nouvel_element_reference(int nbi) const override;
  solide::DonnComSolide* Def_DonneeCommune(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse,
                                           ElemGeomC0* hourglass) override;
};

#endif
