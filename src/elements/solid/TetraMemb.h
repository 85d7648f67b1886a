#ifndef TETRAMEMB_H
#define TETRAMEMB_H

// Family of the tetrahedral volume elements of 3D mechanics: what ElemSolide leaves to a
// family (its records, reference elements and boundary classes). Four triangular faces,
// six edges.

#include <string>

#include "elements/solid/DonnComTetra.h"
#include "elements/solid/ElemSolide.h"

class TetraMemb : public ElemSolide
{
 public:
  using NombresConstruire = tetra::NombresConstruire;
  using UneFois = tetra::UneFois;
  using DonnComTetra = tetra::DonnComTetra;
  using DonnCom = DonnComTetra;

  static constexpr Famille famille_genre{TETRAEDRE, 4, 6, "TetraMemb", "tetraedre", "TetraMemb", "Tetra", "", ""};

  // The ElemSolide part with these values; no kind records yet (unefois, nombre null).
  TetraMemb(int num_maillage, int num_elt, Enum_interpol id_interp, std::string info = "");
  TetraMemb(int num_maillage, int num_elt, Enum_interpol id_interp, const Tableau<Noeud*>& tab,
            std::string info = "");

  // The kind's shared data; the element must hold it (not the bare first object).
  DonnComTetra& doCoMemb() const { return static_cast<DonnComTetra&>(ElemSolide::doCoMemb()); }
  // The kind's counts (null in a bare object).
  const NombresConstruire* Nombres() const { return static_cast<const NombresConstruire*>(nombre); }

  // 2-node (linear) or 3-node segment; the edge number plays no part.
  ElFrontiere* new_frontiere_lin(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) override;
  // 3-node (linear) or 6-node triangle; the face number plays no part.
  ElFrontiere* new_frontiere_surf(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) override;

 protected:
  ElemGeomC0* Nouvel_element_reference(int nbi) const override;
  solide::DonnComSolide* Def_DonneeCommune(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse,
                                           ElemGeomC0* hourglass) override;
};

#endif
