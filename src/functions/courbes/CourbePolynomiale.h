#ifndef COURBEPOLYNOMIALE_H
#define COURBEPOLYNOMIALE_H

// Polynomial c1 + c2 x + ... + cm x^(m-1) given by its coefficients.

#include "containers/Tableau.h"
#include "functions/courbes/CourbeAnalytique1D.h"

class CourbePolynomiale : public CourbeAnalytique1D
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
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu) override;

 private:
  Tableau<double> coef;  // c(i) multiplies x^(i-1)

  // f, f', f'' by Horner's rule; every x lies in the domain.
  ValDer2 Calcul(double x, bool& dedans) const override;
};

#endif
