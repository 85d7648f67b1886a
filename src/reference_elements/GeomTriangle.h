#ifndef GEOMTRIANGLE_H
#define GEOMTRIANGLE_H

// Reference triangle (0,0), (1,0), (0,1) in (xi, eta), with 3, 6, 9 or 10 nodes and the
// rules of 1, 3, 1003 (second 3-point rule), 4, 6, 7 or 12 points. The triangle is its
// own face 1; its three edges share one segment that it owns, with as many nodes as an
// edge holds (2, 3, or 4 for the 9- and 10-node triangles).

#include "reference_elements/ElemGeomC0.h"

class GeomTriangle : public ElemGeomC0
{
 public:
  // nbi: 1, 3, 1003, 4, 6, 7 or 12 (the thousands select a variant); nbne: 3, 6, 9 or 10.
  GeomTriangle(int nbi, int nbne);
  // Independent copy: its own edge segment, its own face 1.
  GeomTriangle(const GeomTriangle& a);
  // Deletes the edge segment once.
  ~GeomTriangle() override;

  ElemGeomC0* newElemGeomC0(ElemGeomC0* pt) override;
  // Result buffer, valid until the next call on this object.
  const Vecteur& Phi_point(const Coordonnee& M) override;
  // Result buffer (2 x nbne), valid until the next call on this object.
  const Mat_pleine& Dphi_point(const Coordonnee& M) override;
  bool Interieur(const Coordonnee& M) override;
  Coordonnee Maxi_Coor_dans_directionGM(const Coordonnee& M) override;

  // Coordinates of integration point i.
  double& KSI(int i) { return ptInteg(i)(1); }
  double& ETA(int i) { return ptInteg(i)(2); }

 private:
  Vecteur phi_M;      // result of Phi_point
  Mat_pleine dphi_M;  // result of Dphi_point

  // Edges, nodes, values at the points and extrapolation (end of construction).
  void Finir_construction(int nbi);
  // Extrapolation method 1 (last step of construction; nbi with its variant).
  void Calcul_extrapol(int nbi);
  // Shape functions / derivatives at (x, y), into sized results.
  void Valeurs(double x, double y, Vecteur& phi) const;
  void Derivees(double x, double y, Mat_pleine& dphi) const;
};

#endif
