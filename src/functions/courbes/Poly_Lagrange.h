#ifndef POLY_LAGRANGE_H
#define POLY_LAGRANGE_H

// Lagrange interpolation of degree 1 on each interval between points, prolonged along the
// first and last segments; no second derivative.

#include "functions/courbes/CourbeSegments1D.h"

class Poly_Lagrange : public CourbeSegments1D
{
 public:
  // No point, slopes 0.
  explicit Poly_Lagrange(std::string nom = "");
  // Copies the points, checks their spacing and computes the end slopes.
  Poly_Lagrange(const Tableau<Coordonnee2>& pt, std::string nom);
  Poly_Lagrange(const Poly_Lagrange& Co);
  // From a curve of this kind; another kind stops.
  explicit Poly_Lagrange(const Courbe1D& Co);
  ~Poly_Lagrange() override;

  void Affiche() const override;
  void LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc) override;
  void Info_commande_Courbes1D(UtilLecture& entreePrinc) override;
  // Not available: stops.
  ValDer2 Valeur_Et_der12(double x) override;
  // Not available: stops.
  double Der_sec(double x) override;

  // Replaces the points, checks their spacing, recomputes the slopes; interval back to 1.
  void Change_tabPoints(const Tableau<Coordonnee2>& pt);
};

#endif
