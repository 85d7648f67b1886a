#ifndef GEOMPENTAL_H
#define GEOMPENTAL_H

// 6-node reference pentahedron: linear triangle times linear segment.

#include "reference_elements/GeomPentaCom.h"

class GeomPentaL : public GeomPentaCom
{
 public:
  // nbi: a rule of the common base.
  explicit GeomPentaL(int nbi);
  // Independent copy: its own edge segment, face triangle and face quadrangle.
  GeomPentaL(const GeomPentaL& a);
  // Deletes the three sub-elements once each.
  ~GeomPentaL() override;

  ElemGeomC0* newElemGeomC0(ElemGeomC0* pt) override;
  // Result buffer, valid until the next call on this object.
  const Vecteur& Phi_point(const Coordonnee& M) override;
  // Result buffer (3 x 6), valid until the next call on this object.
  const Mat_pleine& Dphi_point(const Coordonnee& M) override;

 private:
  Vecteur phi_M;      // result of Phi_point
  Mat_pleine dphi_M;  // result of Dphi_point

  // Extrapolation method 1 (last step of construction).
  void Calcul_extrapol(int nbi);
};

#endif
