#ifndef VARIATIONSMETRIQUE_H
#define VARIATIONSMETRIQUE_H

// The unit variations of a metric g_ij at t+dt, as a law reads the variations of a point:
// six for a 3D metric, three for a 2D one. Variation m changes the stored component m of
// g_ij (11, 22, 33, 12, 23, 13 in 3D; 11, 22, 12 in 2D) by 1, with its mirror, and the strain (half the metric), the contravariant metric and the
// Jacobian accordingly. A law whose stress variations depend linearly on these alone gives,
// for the six, the columns of its tangent with respect to g_ij: the variation for any degree
// of freedom is then their combination with the metric's own variation.

#include "containers/Tableau.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"

class TenseurBB;
class TenseurHH;

class VariationsMetrique
{
  const int dimension;  // 2 or 3
  const int nombre;     // 3 or 6

 public:
  // The variations of a metric of dimension dim (2, else 3).
  explicit VariationsMetrique(int dim = 3);
  ~VariationsMetrique();
  VariationsMetrique(const VariationsMetrique&) = delete;
  VariationsMetrique& operator=(const VariationsMetrique&) = delete;

  int Dimension() const { return dimension; }
  // Number of variations: 3 in 2D, 6 in 3D.
  int Nombre() const { return nombre; }

  // Sets the variations of the contravariant metric and of the Jacobian for the metric
  // gijHH (symmetric storage of the dimension) and the Jacobian J; those of g_ij and of the
  // strain never change.
  void Prepare(const double* gijHH, double J);

  // The stored components of the stress variation m (from 0) the law has written.
  const double* Contrainte(int m) const;

  // The tables handed to the law in place of a point's variations.
  DdlElement tab_ddl;                    // one degree of freedom per variation
  Tableau<TenseurBB*> d_gijBB;
  Tableau<TenseurBB*> d_epsBB;
  Tableau<TenseurHH*> d_gijHH;
  Tableau<TenseurHH*> d_sigHH;
  Vecteur d_jacobien;
  Tableau<BaseB> d_giB;                  // empty: such a law reads no base variation
  Tableau<BaseH> d_giH;                  // empty
};

#endif
