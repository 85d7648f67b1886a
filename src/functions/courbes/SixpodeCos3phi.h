#ifndef SIXPODECOS3PHI_H
#define SIXPODECOS3PHI_H

// (1 + gamma cos^2 3x)^(-n); x an angle in radians.

#include "functions/courbes/CourbeAnalytique1D.h"

class SixpodeCos3phi : public CourbeAnalytique1D
{
 public:
  // Every parameter at its default.
  explicit SixpodeCos3phi(std::string nom = "");
  SixpodeCos3phi(const SixpodeCos3phi& Co) = default;
  // From a curve of this kind; another kind stops.
  explicit SixpodeCos3phi(const Courbe1D& Co);
  ~SixpodeCos3phi() override;

  void Affiche() const override;
  bool Complet_courbe() const override;
  void LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc) override;
  void Info_commande_Courbes1D(UtilLecture& entreePrinc) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu) override;

 private:
  double n;             // exponent (the curve is raised to -n)
  double gamma;         // coefficient gamma

  // f, f', f'' at x and whether x lies in the domain.
  ValDer2 Calcul(double x, bool& dedans) const override;
};

#endif
