#ifndef COURBE_UN_MOINS_COS_H
#define COURBE_UN_MOINS_COS_H

// Ramp (c/2)(1 - cos(pi (x - a)/(b - a))): 0 before a, c after b; a < b.

#include "functions/courbes/CourbeAnalytique1D.h"

class Courbe_un_moins_cos : public CourbeAnalytique1D
{
 public:
  // Every parameter at its default.
  explicit Courbe_un_moins_cos(std::string nom = "");
  Courbe_un_moins_cos(const Courbe_un_moins_cos& Co) = default;
  // From a curve of this kind; another kind stops.
  explicit Courbe_un_moins_cos(const Courbe1D& Co);
  ~Courbe_un_moins_cos() override;

  void Affiche() const override;
  bool Complet_courbe() const override;
  void LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc) override;
  void Info_commande_Courbes1D(UtilLecture& entreePrinc) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu) override;

 private:
  double a;             // start of the ramp
  double b;             // end of the ramp
  double c;             // value reached at b

  // f, f', f'' at x and whether x lies in the domain.
  ValDer2 Calcul(double x, bool& dedans) const override;
};

#endif
