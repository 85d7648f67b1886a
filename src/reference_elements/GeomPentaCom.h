#ifndef GEOMPENTACOM_H
#define GEOMPENTACOM_H

// Common base of the reference pentahedra: the reference triangle x1, x2 >= 0,
// x1 + x2 <= 1 swept along x3 from -1 to 1 (volume 1), 5 faces, 9 edges, the product
// rules of 1 to 18 points (segment point outer, triangle point inner), the inside test
// and the boundary point in a direction, and what the leaves share of their building.

#include <initializer_list>

#include "reference_elements/ElemGeomC0.h"

class GeomPentaCom : public ElemGeomC0
{
 public:
  // Builds the base and the rule of nbi points (1, 2, 3, 6, 8, 9, 12 or 18; any other
  // stops the run).
  GeomPentaCom(int nbi, int nbne, Enum_interpol interpol);
  GeomPentaCom() = delete;
  GeomPentaCom(const GeomPentaCom& a);
  ~GeomPentaCom() override;

  // Inside the edge segment along x3, then inside the face triangle in (x1, x2).
  bool Interieur(const Coordonnee& M) override;
  // On the top or bottom face, or above the face triangle's own boundary point; M itself
  // at the centre (1/3, 1/3, 0).
  Coordonnee Maxi_Coor_dans_directionGM(const Coordonnee& M) override;

 protected:
  // Node positions, renumbering, groups, sub-elements (owned: edge segment in every edge
  // slot, face triangle in slots 1 and 4, face quadrangle in slots 2, 3 and 5), node
  // lists of edges and faces, face triangles.
  void Construire(const double (*noeuds)[3], const int* inv, std::initializer_list<int> ind, int nbne_seg,
                  int nbne_quad, int nbi_tri, int nbne_tri, const int* aretes, const int* faces);
  // Copies of the source's sub-elements, in the same slots.
  void Copie_sous_elements(const GeomPentaCom& a);
  // Deletes the sub-elements once each and clears the slots.
  void Supprime_sous_elements();
  // Values and derivatives at every point from the leaf's own Phi_point / Dphi_point.
  void Remplir_tables();
  // Extrapolation method 1, shared by the three leaves (lin: a 6-node pentahedron whose
  // shape functions weigh the six-point entries). The 15-node leaf copies the middle
  // point at mid-height with three layers of one point.
  void Extrapol_penta(int nbi, ElemGeomC0& lin, bool copie_milieu);
};

#endif
