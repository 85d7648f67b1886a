#ifndef GEOMHEXACOM_H
#define GEOMHEXACOM_H

// Common base of the reference hexahedra on [-1, 1]^3: the frame (6 faces, 12 edges,
// Gauss-Legendre points), the rules of 1, 8, 27 and 64 points, the inside test and the
// boundary point in a direction, plus the block extrapolation the leaves share.

#include <initializer_list>

#include "reference_elements/ElemGeomC0.h"

class GeomHexaCom : public ElemGeomC0
{
 public:
  // Builds the base and the rule of nbi points (1, 8, 27 or 64; any other stops the run).
  GeomHexaCom(int nbi, int nbne, Enum_interpol interpol);
  GeomHexaCom() = delete;
  GeomHexaCom(const GeomHexaCom& a);
  ~GeomHexaCom() override;

  // True when every |M(i)| <= 1.
  bool Interieur(const Coordonnee& M) override;
  // M divided by its largest absolute component (M itself at the centre).
  Coordonnee Maxi_Coor_dans_directionGM(const Coordonnee& M) override;

 protected:
  // H(B1..B8) for node r in method n: trilinear extrapolation from the axis-parallel
  // block of points B (corners in the node order of the 8-node hexahedron), the
  // coefficients given by lin's shape functions (an 8-node hexahedron).
  void Extrapol_hexa(int n, int r, const int* B, ElemGeomC0& lin);
  // Method n, node r: the block of 2 x 2 x 2 points of the 27- or 64-point rule nearest
  // to the node.
  void Extrapol_bloc(int n, int r, ElemGeomC0& lin);
  // Method n, node r: the 27-point tetrahedron made of the point homologous to the node
  // and its three neighbours towards the centre.
  void Extrapol_tetra27(int n, int r);
  // T(a, b, c, d) for node r in method n.
  void Extrapol_tetra(int n, int r, std::initializer_list<int> pts);
  // Index 1, 2, 3 of a node coordinate -1, 0, 1.
  static int Indice(double x);
};

#endif
