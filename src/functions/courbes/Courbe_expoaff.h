#ifndef COURBE_EXPOAFF_H
#define COURBE_EXPOAFF_H

// gamma + alpha |x|^n.

#include "functions/courbes/CourbeAnalytique1D.h"

class Courbe_expoaff : public CourbeAnalytique1D
{
 public:
  // Every parameter at its default.
  explicit Courbe_expoaff(std::string nom = "");
  Courbe_expoaff(const Courbe_expoaff& Co) = default;
  // From a curve of this kind; another kind stops.
  explicit Courbe_expoaff(const Courbe1D& Co);
  ~Courbe_expoaff() override;

  void Affiche() const override;
  bool Complet_courbe() const override;
  void LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc) override;
  void Info_commande_Courbes1D(UtilLecture& entreePrinc) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu) override;

 private:
  double alpha;         // coefficient alpha; -1e16 until read
  double n;             // exponent
  double gamma;         // constant gamma

  // f, f', f'' at x and whether x lies in the domain.
  ValDer2 Calcul(double x, bool& dedans) const override;
};

#endif
