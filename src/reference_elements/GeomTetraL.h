#ifndef GEOMTETRAL_H
#define GEOMTETRAL_H

// 4-node reference tetrahedron, linear interpolation.

#include "reference_elements/GeomTetraCom.h"

class GeomTetraL : public GeomTetraCom
{
 public:
  // nbi: 1, 4, 5 or 15.
  explicit GeomTetraL(int nbi);
  // Independent copy: its own edge segment and face triangle.
  GeomTetraL(const GeomTetraL& a);
  // Deletes the two sub-elements once each.
  ~GeomTetraL() override;

  ElemGeomC0* newElemGeomC0(ElemGeomC0* pt) override;
  // Result buffer, valid until the next call on this object.
  const Vecteur& Phi_point(const Coordonnee& M) override;
  // Result buffer (3 x 4), valid until the next call on this object.
  const Mat_pleine& Dphi_point(const Coordonnee& M) override;

 private:
  Vecteur phi_M;      // result of Phi_point
  Mat_pleine dphi_M;  // result of Dphi_point

  // Extrapolation method 1 (last step of construction).
  void Calcul_extrapol(int nbi);
};

#endif
