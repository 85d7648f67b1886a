#ifndef COURBEPOLYNOMIALE_H
#define COURBEPOLYNOMIALE_H

// Polynomial c1 + c2 x + ... + cm x^(m-1) given by its coefficients.

#include "containers/Tableau.h"
#include "functions/courbes/Courbe1D.h"

class CourbePolynomiale : public Courbe1D
{
 public:
  // No coefficient.
  explicit CourbePolynomiale(std::string nom = "");
  CourbePolynomiale(const CourbePolynomiale& Co);
  // From a curve of this kind; another kind stops.
  explicit CourbePolynomiale(const Courbe1D& Co);
  ~CourbePolynomiale() override;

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

 private:
  Tableau<double> coef;  // c(i) multiplies x^(i-1)
};

#endif
