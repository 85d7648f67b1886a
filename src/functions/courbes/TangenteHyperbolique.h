#ifndef TANGENTEHYPERBOLIQUE_H
#define TANGENTEHYPERBOLIQUE_H

// a + b tanh((x - c)/d).

#include "functions/courbes/CourbeAnalytique1D.h"

class TangenteHyperbolique : public CourbeAnalytique1D
{
 public:
  // Every parameter at its default.
  explicit TangenteHyperbolique(std::string nom = "");
  TangenteHyperbolique(const TangenteHyperbolique& Co) = default;
  // From a curve of this kind; another kind stops.
  explicit TangenteHyperbolique(const Courbe1D& Co);
  ~TangenteHyperbolique() override;

  void Affiche() const override;
  bool Complet_courbe() const override;
  void LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc) override;
  void Info_commande_Courbes1D(UtilLecture& entreePrinc) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu) override;

 private:
  double a;             // level at x = c
  double b;             // half height of the step
  double c;             // centre
  double d;             // width

  // f, f', f'' at x and whether x lies in the domain.
  ValDer2 Calcul(double x, bool& dedans) const override;
};

#endif
