#ifndef GEOMQUADRANGLE_H
#define GEOMQUADRANGLE_H

// Reference quadrangle [-1, 1] x [-1, 1] with 4, 6, 8, 9 or 16 nodes and the Gauss
// tensor-product rules of 1, 4, 9 or 16 points (first coordinate fastest). The
// quadrangle is its own face 1; edges of the same node count share one segment, owned.

#include "reference_elements/ElemGeomC0.h"

class GeomQuadrangle : public ElemGeomC0
{
 public:
  // nbi: 1, 4, 9 or 16; nbne: 4, 6, 8, 9 or 16; avec_extrapol 0 builds the extrapolation
  // tables, any other value leaves them empty.
  GeomQuadrangle(int nbi, int nbne, int avec_extrapol);
  // Independent copy: its own edge segments, shared between edges as in the source.
  GeomQuadrangle(const GeomQuadrangle& a);
  // Deletes each edge segment once.
  ~GeomQuadrangle() override;

  ElemGeomC0* newElemGeomC0(ElemGeomC0* pt) override;
  // Result buffer, valid until the next call on this object.
  const Vecteur& Phi_point(const Coordonnee& M) override;
  // Result buffer (2 x nbne), valid until the next call on this object.
  const Mat_pleine& Dphi_point(const Coordonnee& M) override;
  bool Interieur(const Coordonnee& M) override;
  Coordonnee Maxi_Coor_dans_directionGM(const Coordonnee& M) override;

 private:
  Vecteur phi_M;      // result of Phi_point
  Mat_pleine dphi_M;  // result of Dphi_point

  // Edges, nodes, values at the points and extrapolation (end of construction).
  void Finir_construction(int nbi, int avec_extrapol);
  // Deletes the edge segments (each once) and clears the slots.
  void Supprime_aretes();
  // Extrapolation method 1.
  void Calcul_extrapol(int nbi);
  // Shape functions / derivatives at (x, y), into sized results.
  void Valeurs(double x, double y, Vecteur& phi) const;
  void Derivees(double x, double y, Mat_pleine& dphi) const;
};

#endif
