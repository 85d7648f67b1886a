#ifndef CASELEMENTS_H
#define CASELEMENTS_H

// Every accepted (element, node count, rule) of the reference elements, with what the
// tests need to know of its domain and of its rule.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/Coordonnee.h"
#include "reference_elements/ElemGeomC0.h"

namespace cas_ref {

enum Domaine { D_POINT, D_SEG, D_TRI, D_QUAD, D_HEXA, D_PENTA, D_TETRA };

struct Cas
{
  std::string nom;
  Domaine domaine;
  std::function<ElemGeomC0*()> construit;
  int degre;        // exact degree of the rule: total (SEG, TRI, TETRA), per variable
                    // (QUAD, HEXA), in (x1, x2) for PENTA
  int degre_axe;    // PENTA: exact degree along x3
  double tol_exact; // tolerance of the monomial integrals
  bool champ_axial; // extrapolation exact only for fields of x3 (wedges with one point per layer)
};

// The whole table.
const std::vector<Cas>& TousLesCas();

// Measure of the reference domain.
double Mesure(Domaine d);
// Centre of the reference domain (in its dimension).
Coordonnee Centre(Domaine d);
// Dimension of the reference space.
int Dim(Domaine d);
// Exact integral of x1^a x2^b x3^c over the domain (unused exponents 0).
double IntegraleMonome(Domaine d, int a, int b, int c);
// Deterministic pseudo-random point of the domain (strictly inside).
Coordonnee PointAuHasard(Domaine d, unsigned& graine);

}  // namespace cas_ref

#endif
