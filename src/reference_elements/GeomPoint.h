#ifndef GEOMPOINT_H
#define GEOMPOINT_H

// Reference element of a single point: one node and one integration point at the local
// coordinate 0, constant interpolation; the node takes the value of its point.

#include "reference_elements/ElemGeomC0.h"

class GeomPoint : public ElemGeomC0
{
 public:
  GeomPoint();
  GeomPoint(const GeomPoint& a);
  ~GeomPoint() override;

  ElemGeomC0* newElemGeomC0(ElemGeomC0* pt) override;
  // The vector (1) for any one-dimensional M; valid for the life of the element.
  const Vecteur& Phi_point(const Coordonnee& M) override;
  // The 1 x 1 matrix (0) for any one-dimensional M; valid for the life of the element.
  const Mat_pleine& Dphi_point(const Coordonnee& M) override;
  // True when |M(1)| <= ConstMath::trespetit.
  bool Interieur(const Coordonnee& M) override;
  // The point (0), whatever M.
  Coordonnee Maxi_Coor_dans_directionGM(const Coordonnee& M) override;
  // Coordinate of integration point i (point 1 only).
  double& KSI(int i) { return ptInteg(i)(1); }

 private:
  Vecteur phi_M;      // (1)
  Mat_pleine dphi_M;  // 1 x 1, zero
};

#endif
