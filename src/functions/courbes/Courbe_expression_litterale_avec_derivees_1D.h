#ifndef COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEES_1D_H
#define COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEES_1D_H

// Curve given by three analytic expressions of x (muparser): f, f' and f'', x clamped to [a, b].

#include <memory>

#include "functions/courbes/Courbe1D.h"

namespace mu {
class Parser;
}

class Courbe_expression_litterale_avec_derivees_1D : public Courbe1D
{
 public:
  // Bounds -+1e16, no expression.
  explicit Courbe_expression_litterale_avec_derivees_1D(std::string nom = "");
  // Three new parsers bound to the copy's own variables.
  Courbe_expression_litterale_avec_derivees_1D(const Courbe_expression_litterale_avec_derivees_1D& Co);
  // From a curve of this kind; another kind stops.
  explicit Courbe_expression_litterale_avec_derivees_1D(const Courbe1D& Co);
  // Copies the data and sets up this object's own parsers again.
  Courbe_expression_litterale_avec_derivees_1D& operator=(const Courbe_expression_litterale_avec_derivees_1D& Co);
  Courbe_expression_litterale_avec_derivees_1D(Courbe_expression_litterale_avec_derivees_1D&&) = delete;
  Courbe_expression_litterale_avec_derivees_1D& operator=(Courbe_expression_litterale_avec_derivees_1D&&) = delete;
  ~Courbe_expression_litterale_avec_derivees_1D() override;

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
  double a;                          // lower bound of x
  double b;                          // upper bound of x
  std::string expression_f;          // text of f(x)
  std::unique_ptr<mu::Parser> p_f;   // parser of f, owned, x bound to x_f
  double x_f;                        // variable of f
  std::string expression_fp;         // text of f'(x)
  std::unique_ptr<mu::Parser> p_fp;  // parser of f', owned, x bound to x_fp
  double x_fp;                       // variable of f'
  std::string expression_fpp;        // text of f''(x)
  std::unique_ptr<mu::Parser> p_fpp; // parser of f'', owned, x bound to x_fpp
  double x_fpp;                      // variable of f''

  // New parsers given their texts, x bound; errors as for the expression curve.
  void MiseEnPlace(UtilLecture* entreePrinc);
  double Borne(double x) const { return (x < a) ? a : ((x > b) ? b : x); }
  // Trace of an evaluation above display level 2.
  void Trace(const char* entete, double x, const double* v, const double* d, const double* s,
             const bool* dedans) const;
};

#endif
