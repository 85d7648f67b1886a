#ifndef GEOMHEXALIN_H
#define GEOMHEXALIN_H

// 8-node reference hexahedron, trilinear interpolation. With the 8-point rule the values
// at the points come from tabulated constants and there are two extrapolation methods
// (trilinear from the 8 points, linear from a tetrahedron of points).

#include "reference_elements/GeomHexaCom.h"

class GeomHexalin : public GeomHexaCom
{
 public:
  // nbi: 1, 8, 27 or 64.
  explicit GeomHexalin(int nbi);
  // Independent copy: its own face quadrangle and edge segment.
  GeomHexalin(const GeomHexalin& a);
  // Deletes the face and edge elements once each.
  ~GeomHexalin() override;

  ElemGeomC0* newElemGeomC0(ElemGeomC0* pt) override;
  // Result buffer, valid until the next call on this object.
  const Vecteur& Phi_point(const Coordonnee& M) override;
  // Result buffer (3 x 8), valid until the next call on this object.
  const Mat_pleine& Dphi_point(const Coordonnee& M) override;

  // Tabulated values / derivatives at the 8 points (the element must hold the 8-point rule).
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
