#ifndef COURBEPOLYHERMITE1D_H
#define COURBEPOLYHERMITE1D_H

// Piecewise cubic Hermite curve through points (x, y, y'), prolonged along the end
// points' tangents.

#include "functions/courbes/CourbeTablePoints1D.h"
#include "geometry/Coordonnee3.h"

class CourbePolyHermite1D : public CourbeTablePoints1D<Coordonnee3>
{
 public:
  // No point.
  explicit CourbePolyHermite1D(std::string nom = "");
  // No point, the given kind.
  CourbePolyHermite1D(std::string nom, EnumCourbe1D typ);
  // Copies the points and checks their spacing.
  CourbePolyHermite1D(const Tableau<Coordonnee3>& pt, std::string nom);
  CourbePolyHermite1D(const CourbePolyHermite1D& Co);
  // From a curve of this kind; another kind stops.
  explicit CourbePolyHermite1D(const Courbe1D& Co);
  ~CourbePolyHermite1D() override;

  void Affiche() const override;
  void LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc) override;
  void Info_commande_Courbes1D(UtilLecture& entreePrinc) override;
  double Valeur(double x) override;
  ValDer Valeur_Et_derivee(double x) override;
  double Derivee(double x) override;
  ValDer2 Valeur_Et_der12(double x) override;
  double Der_sec(double x) override;
  ValStricte Valeur_stricte(double x) override;
  ValDerStricte Valeur_Et_derivee_stricte(double x) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu) override;

  // Replaces the points (interval back to 1), then checks their spacing.
  void Change_tabPoints(const Tableau<Coordonnee3>& pt);

 private:
  // tabPoints holds (x, y, y'); dernier_intervalle is N after x >= xN.

  // Interval of an inside abscissa; none found (x is NaN) throws ErrCalculCourbe1D.
  int Intervalle(double x, const char* ligne);
  // H, H', H'' on interval i.
  ValDer2 Hermite(int i, double x) const;
  // Value, derivative, second derivative and inside flag; bord_droit_dedans: x = xN inside.
  ValDer2 Evalue(double x, const char* ligne, bool& dedans, bool bord_droit_dedans = false);
};

#endif
