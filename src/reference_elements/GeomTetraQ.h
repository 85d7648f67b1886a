#ifndef GEOMTETRAQ_H
#define GEOMTETRAQ_H

// 10-node reference tetrahedron (vertices and middles of the edges), complete quadratic
// interpolation. Its faces 2 and 3 are x2 = 0 and x1 = 0, the reverse of the 4-node one.

#include "reference_elements/GeomTetraCom.h"

class GeomTetraQ : public GeomTetraCom
{
 public:
  // nbi: 1, 4, 5 or 15.
  explicit GeomTetraQ(int nbi);
  // Independent copy: its own edge segment and face triangle.
  GeomTetraQ(const GeomTetraQ& a);
  // Deletes the two sub-elements once each.
  ~GeomTetraQ() override;

  ElemGeomC0* newElemGeomC0(ElemGeomC0* pt) override;
  // Result buffer, valid until the next call on this object.
  const Vecteur& Phi_point(const Coordonnee& M) override;
  // Result buffer (3 x 10), valid until the next call on this object.
  const Mat_pleine& Dphi_point(const Coordonnee& M) override;

 private:
  Vecteur phi_M;      // result of Phi_point
  Mat_pleine dphi_M;  // result of Dphi_point

  // Extrapolation method 1 (last step of construction).
  void Calcul_extrapol(int nbi);
};

#endif
