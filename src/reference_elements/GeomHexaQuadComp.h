#ifndef GEOMHEXAQUADCOMP_H
#define GEOMHEXAQUADCOMP_H

// 27-node reference hexahedron, triquadratic Lagrange interpolation: corners, middles of
// the edges, centres of the faces and the centre of the cube.

#include "reference_elements/GeomHexaCom.h"

class GeomHexaQuadComp : public GeomHexaCom
{
 public:
  // nbi: 1, 8, 27 or 64.
  explicit GeomHexaQuadComp(int nbi);
  // Independent copy: its own face quadrangle and edge segment.
  GeomHexaQuadComp(const GeomHexaQuadComp& a);
  // Deletes the face and edge elements once each.
  ~GeomHexaQuadComp() override;

  ElemGeomC0* newElemGeomC0(ElemGeomC0* pt) override;
  // Result buffer, valid until the next call on this object.
  const Vecteur& Phi_point(const Coordonnee& M) override;
  // Result buffer (3 x 27), valid until the next call on this object.
  const Mat_pleine& Dphi_point(const Coordonnee& M) override;

 private:
  Vecteur phi_M;      // result of Phi_point
  Mat_pleine dphi_M;  // result of Dphi_point

  // Extrapolation methods (last step of construction).
  void Calcul_extrapol(int nbi);
};

#endif
