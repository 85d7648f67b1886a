#ifndef COURBE_RELAX_EXPO_H
#define COURBE_RELAX_EXPO_H

// (xa - xb) exp(-xc x) + xb, x held in [xmin, xmax] (zero derivatives outside).

#include "functions/courbes/CourbeAnalytique1D.h"

class Courbe_relax_expo : public CourbeAnalytique1D
{
 public:
  // Every parameter at its default.
  explicit Courbe_relax_expo(std::string nom = "");
  Courbe_relax_expo(const Courbe_relax_expo& Co) = default;
  // From a curve of this kind; another kind stops.
  explicit Courbe_relax_expo(const Courbe1D& Co);
  ~Courbe_relax_expo() override;

  void Affiche() const override;
  bool Complet_courbe() const override;
  void LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc) override;
  void Info_commande_Courbes1D(UtilLecture& entreePrinc) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu) override;

 private:
  double xa;            // value at x = 0; -1e16 until read
  double xb;            // limit for large x
  double xc;            // rate
  double xmin;          // lower bound of x
  double xmax;          // upper bound of x

  // f, f', f'' at x and whether x lies in the domain.
  ValDer2 Calcul(double x, bool& dedans) const override;
};

#endif
