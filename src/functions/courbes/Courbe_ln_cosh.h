#ifndef COURBE_LN_COSH_H
#define COURBE_LN_COSH_H

// al (be + ga x)^n ln(cosh(de (he + ee x))) + ke (ge + re x + se/x), x held in [a, b].

#include "functions/courbes/CourbeAnalytique1D.h"

class Courbe_ln_cosh : public CourbeAnalytique1D
{
 public:
  // Every parameter at its default.
  explicit Courbe_ln_cosh(std::string nom = "");
  Courbe_ln_cosh(const Courbe_ln_cosh& Co) = default;
  // From a curve of this kind; another kind stops.
  explicit Courbe_ln_cosh(const Courbe1D& Co);
  ~Courbe_ln_cosh() override;

  void Affiche() const override;
  bool Complet_courbe() const override;
  void LectDonnParticulieres_courbes(const std::string& nom, UtilLecture* entreePrinc) override;
  void Info_commande_Courbes1D(UtilLecture& entreePrinc) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Courbes1D(std::ostream& sort, Enum_IO_XML enu) override;

 private:
  double al;            // coefficient al
  double be;            // coefficient be
  double ga;            // coefficient ga
  double de;            // coefficient de
  double he;            // coefficient he
  double ee;            // coefficient ee
  double ke;            // coefficient ke
  double ge;            // coefficient ge
  double re;            // coefficient re
  double se;            // coefficient se
  int n;                // integer exponent
  double a;             // lower bound of x
  double b;             // upper bound of x

  // f, f', f'' at x and whether x lies in the domain.
  ValDer2 Calcul(double x, bool& dedans) const override;
};

#endif
