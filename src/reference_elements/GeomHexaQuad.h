#ifndef GEOMHEXAQUAD_H
#define GEOMHEXAQUAD_H

// 20-node reference hexahedron (corners and middles of the edges), quadratic serendipity
// interpolation. Rules of 1, 8 or 27 points (64 has no extrapolation and is refused).

#include "reference_elements/GeomHexaCom.h"

class GeomHexaQuad : public GeomHexaCom
{
 public:
  // nbi: 1, 8 or 27.
  explicit GeomHexaQuad(int nbi);
  // Independent copy: its own face quadrangle and edge segment.
  GeomHexaQuad(const GeomHexaQuad& a);
  // Deletes the face and edge elements once each.
  ~GeomHexaQuad() override;

  ElemGeomC0* newElemGeomC0(ElemGeomC0* pt) override;
  // Result buffer, valid until the next call on this object.
  const Vecteur& Phi_point(const Coordonnee& M) override;
  // Result buffer (3 x 20), valid until the next call on this object.
  const Mat_pleine& Dphi_point(const Coordonnee& M) override;

  // Tabulated values / derivatives at the 8 points (the element must hold the 8-point
  // rule); construction stores the evaluated values over them.
  void Phiphi();
  void DphiDphi();
  // Entry Phi(j)(i): shape function of node i at point j.
  double& PHI(int i, int j) { return tabPhi(j)(i); }
  // Entry Dphi(c)(a, b): derivative along a of the function of node b at point c.
  double& DPHI(int a, int b, int c) { return tabDphi(c)(a, b); }

 private:
  Vecteur phi_M;      // result of Phi_point
  Mat_pleine dphi_M;  // result of Dphi_point

  // Extrapolation methods (last step of construction).
  void Calcul_extrapol(int nbi);
};

#endif
