#ifndef GEOMSEG_H
#define GEOMSEG_H

// Reference segment [-1, 1] of the coordinate xi, with 2, 3 or 4 equally spaced nodes
// and Gauss-Legendre (1 to 8, 10, 12, 14, 16 points) or Gauss-Lobatto (2 to 16 points)
// integration points, numbered in ascending order of xi. The segment is its own edge 1.

#include "reference_elements/ElemGeomC0.h"

class GeomSeg : public ElemGeomC0
{
 public:
  // nbi points of the given kind, nbne nodes (2, 3 or 4); any other request stops the run.
  GeomSeg(int nbi, int nbne, Enum_type_pt_integ type_pt);
  // Independent copy, its own edge 1.
  GeomSeg(const GeomSeg& a);
  ~GeomSeg() override;

  ElemGeomC0* newElemGeomC0(ElemGeomC0* pt) override;
  // Result buffer, valid until the next call on this object.
  const Vecteur& Phi_point(const Coordonnee& M) override;
  // Result buffer (1 x nbne), valid until the next call on this object.
  const Mat_pleine& Dphi_point(const Coordonnee& M) override;
  bool Interieur(const Coordonnee& M) override;
  Coordonnee Maxi_Coor_dans_directionGM(const Coordonnee& M) override;

  // Second derivatives at the integration points (one 1 x nbne matrix per point).
  Tableau<Mat_pleine>& taD2phi() { return tabD2phi; }
  // Coordinate of integration point i.
  double& KSI(int i) { return ptInteg(i)(1); }

  // Gauss-Lobatto rules: entry n - 1 holds the n abscissae (weights) of the n-point rule,
  // n = 2 to 16; built on first use, never released.
  static const Tableau<Tableau<double> >& ksi_gl();
  static const Tableau<Tableau<double> >& wi_gl();

 private:
  Tableau<Mat_pleine> tabD2phi;  // second derivatives at the points
  Vecteur phi_M;                 // result of Phi_point
  Mat_pleine dphi_M;             // result of Dphi_point

  // Extrapolation method 1 (last step of construction).
  void Calcul_extrapol(int nbi);
  // Shape functions / first derivatives at xi, into sized results.
  void Valeurs(double xi, Vecteur& phi) const;
  void Derivees(double xi, Mat_pleine& dphi) const;
};

#endif
