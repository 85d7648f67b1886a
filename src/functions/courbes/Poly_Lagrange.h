#ifndef POLY_LAGRANGE_H
#define POLY_LAGRANGE_H

// Lagrange interpolation of degree 1 on each interval between points, prolonged along the
// first and last segments; no second derivative.

#include "containers/Tableau.h"
#include "functions/courbes/Courbe1D.h"
#include "geometry/Coordonnee2.h"

class Poly_Lagrange : public Courbe1D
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
  bool Complet_courbe() const override;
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

  // Replaces the points, checks their spacing, recomputes the slopes; interval back to 1.
  void Change_tabPoints(const Tableau<Coordonnee2>& pt);

 private:
  Tableau<Coordonnee2> tabPoints;  // points (x, y), 1-based
  double derivee_initiale;         // slope of the first segment
  double derivee_finale;           // slope of the last segment
  int dernier_intervalle;          // interval found by the last search

  // Refuses consecutive abscissae closer than 1e-12 (ErrNouvelleDonnee(-1)).
  void VerifEspacement(const char* entete, const char* lieu) const;
  // End slopes from the points.
  void CalculDerivees();
  // Interval of an abscissa inside the range; ligne names the calling operation. None
  // found (x is NaN) prints and throws ErrCalculCourbe1D.
  int Intervalle(double x, const char* ligne);
  // Value and slope of the plain operations (extrapolated outside), and the range flag.
  ValDerStricte Evalue(double x, const char* ligne);
};

#endif
