#ifndef GEOMTETRACOM_H
#define GEOMTETRACOM_H

// Common base of the reference tetrahedra x1, x2, x3 >= 0, x1 + x2 + x3 <= 1 (volume
// 1/6): 4 faces, 6 edges, the rules of 1, 4, 5 and 15 points, the boundary point in a
// direction, and what the leaves share of their building.

#include <initializer_list>

#include "reference_elements/ElemGeomC0.h"

class GeomTetraCom : public ElemGeomC0
{
 public:
  // Builds the base and the rule of nbi points (1, 4, 5 or 15; any other stops the run).
  GeomTetraCom(int nbi, int nbne, Enum_interpol interpol);
  GeomTetraCom() = delete;
  GeomTetraCom(const GeomTetraCom& a);
  ~GeomTetraCom() override;

  // True when 0 <= x1 <= 1, 0 <= x2 <= 1 - x1 and 0 <= x3 <= 1 - x1 - x2.
  bool Interieur(const Coordonnee& M) override;
  // Where the half-line from the centroid through M leaves the tetrahedron; M itself at
  // the centroid and far away.
  Coordonnee Maxi_Coor_dans_directionGM(const Coordonnee& M) override;

 protected:
  // Node positions, renumbering, groups, sub-elements (owned: one edge segment in every
  // edge slot, one face triangle in every face slot), node lists, face triangles.
  void Construire(const double (*noeuds)[3], const int* inv, std::initializer_list<int> ind, int nbne_seg,
                  int nbi_tri, int nbne_tri, const int* aretes, const int* faces);
  // Copies of the source's sub-elements, in the same slots.
  void Copie_sous_elements(const GeomTetraCom& a);
  // Deletes the sub-elements once each and clears the slots.
  void Supprime_sous_elements();
  // Values and derivatives at every point from the leaf's own Phi_point / Dphi_point.
  void Remplir_tables();
};

#endif
