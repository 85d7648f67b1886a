#ifndef COURBEPOLYLINEAIRE1D_H
#define COURBEPOLYLINEAIRE1D_H

// Curve through points joined by straight segments, prolonged along the end segments.

#include "functions/courbes/CourbeSegments1D.h"

class CourbePolyLineaire1D : public CourbeSegments1D
{
 public:
  // No point, slopes 0.
  explicit CourbePolyLineaire1D(std::string nom = "");
  // Copies the points, checks their spacing and computes the end slopes.
  CourbePolyLineaire1D(const Tableau<Coordonnee2>& pt, std::string nom);
  // No point, the given kind (for the simplified form).
  CourbePolyLineaire1D(std::string nom, EnumCourbe1D typ);
  CourbePolyLineaire1D(const CourbePolyLineaire1D& Co);
  // From a curve of this kind (or of the simplified form); another kind stops.
  explicit CourbePolyLineaire1D(const Courbe1D& Co);
  ~CourbePolyLineaire1D() override;

  void Affiche() const override;
  void LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc) override;
  void Info_commande_Courbes1D(UtilLecture& entreePrinc) override;

  // Number of points.
  int NombrePoint() const { return tabPoints.Taille(); }
  // Point i (1-based); an index out of range stops in the array's check.
  Coordonnee2& Pt_nbi(int i) { return tabPoints(i); }
  // Replaces the points, checks their spacing, recomputes the slopes; interval back to 1.
  void Change_tabPoints(const Tableau<Coordonnee2>& pt);
};

#endif
