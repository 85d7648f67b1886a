#ifndef TRIPODECOS3PHI_H
#define TRIPODECOS3PHI_H

// (1 + gamma cos 3x)^(-n), or with |cos 3x|; x an angle in radians.

#include "functions/courbes/CourbeAnalytique1D.h"

class TripodeCos3phi : public CourbeAnalytique1D
{
 public:
  // Every parameter at its default.
  explicit TripodeCos3phi(std::string nom = "");
  TripodeCos3phi(const TripodeCos3phi& Co) = default;
  // From a curve of this kind; another kind stops.
  explicit TripodeCos3phi(const Courbe1D& Co);
  ~TripodeCos3phi() override;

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
  bool abs;             // use |cos 3x|

  // f, f', f'' at x and whether x lies in the domain.
  ValDer2 Calcul(double x, bool& dedans) const override;
};

#endif
