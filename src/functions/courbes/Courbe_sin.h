#ifndef COURBE_SIN_H
#define COURBE_SIN_H

// A sin(alpha x + beta), x held in [a, b].

#include "functions/courbes/CourbeAnalytique1D.h"

class Courbe_sin : public CourbeAnalytique1D
{
 public:
  // Every parameter at its default.
  explicit Courbe_sin(std::string nom = "");
  Courbe_sin(const Courbe_sin& Co) = default;
  // From a curve of this kind; another kind stops.
  explicit Courbe_sin(const Courbe1D& Co);
  ~Courbe_sin() override;

  void Affiche() const override;
  bool Complet_courbe() const override;
  void LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc) override;
  void Info_commande_Courbes1D(UtilLecture& entreePrinc) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu) override;

 private:
  double a;             // lower bound of x
  double b;             // upper bound of x
  bool en_degre;        // the input gave the angles in degrees
  double ampli;         // amplitude A
  double alph;          // alpha, radians per unit of x
  double bet;           // beta, radians

  // f, f', f'' at x and whether x lies in the domain.
  ValDer2 Calcul(double x, bool& dedans) const override;
};

#endif
