#ifndef COURBE_EXPRESSION_LITTERALE_1D_H
#define COURBE_EXPRESSION_LITTERALE_1D_H

// Curve given by an analytic expression of x (muparser), x clamped to [a, b];
// derivatives by central finite differences with a step proportional to x.

#include <memory>

#include "functions/courbes/Courbe1D.h"

namespace mu {
class Parser;
}

class Courbe_expression_litterale_1D : public Courbe1D
{
 public:
  // Bounds -+1e16, no expression, default relative step.
  explicit Courbe_expression_litterale_1D(std::string nom = "");
  // New parser bound to the copy's own variable.
  Courbe_expression_litterale_1D(const Courbe_expression_litterale_1D& Co);
  // From a curve of this kind; another kind stops.
  explicit Courbe_expression_litterale_1D(const Courbe1D& Co);
  // Copies the data and sets up this object's own parser again.
  Courbe_expression_litterale_1D& operator=(const Courbe_expression_litterale_1D& Co);
  Courbe_expression_litterale_1D(Courbe_expression_litterale_1D&&) = delete;
  Courbe_expression_litterale_1D& operator=(Courbe_expression_litterale_1D&&) = delete;
  ~Courbe_expression_litterale_1D() override;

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
  double a;                        // lower bound of x
  double b;                        // upper bound of x
  std::string expression;          // text of f(x)
  std::unique_ptr<mu::Parser> p;   // parser owned by this object alone, x bound to x_courant
  double x_courant;                // the variable the parser reads for x
  double delta_xSur_x;             // relative step of the finite differences

  // Gives the text to the parser and binds x; a parser error prints the diagnostic and
  // throws ErrNouvelleDonnee(-1) when entreePrinc is given, else stops.
  void MiseEnPlace(UtilLecture* entreePrinc);
  // f(c).
  double F(double c);
  // Clamped argument.
  double Borne(double x) const { return (x < a) ? a : ((x > b) ? b : x); }
  // Finite-difference step.
  double Pas(double x) const;
};

#endif
