#ifndef GEOMPENTAQ_H
#define GEOMPENTAQ_H

// 15-node reference pentahedron: vertices and middles of the edges.

#include "reference_elements/GeomPentaCom.h"

class GeomPentaQ : public GeomPentaCom
{
 public:
  // nbi: a rule of the common base other than 1 (no extrapolation from one point).
  explicit GeomPentaQ(int nbi);
  // Independent copy: its own edge segment, face triangle and face quadrangle.
  GeomPentaQ(const GeomPentaQ& a);
  // Deletes the three sub-elements once each.
  ~GeomPentaQ() override;

  ElemGeomC0* newElemGeomC0(ElemGeomC0* pt) override;
  // Result buffer, valid until the next call on this object.
  const Vecteur& Phi_point(const Coordonnee& M) override;
  // Result buffer (3 x 15), valid until the next call on this object.
  const Mat_pleine& Dphi_point(const Coordonnee& M) override;

 private:
  Vecteur phi_M;      // result of Phi_point
  Mat_pleine dphi_M;  // result of Dphi_point

  // Extrapolation method 1 (last step of construction).
  void Calcul_extrapol(int nbi);
};

#endif
