#ifndef COURBEANALYTIQUE1D_H
#define COURBEANALYTIQUE1D_H

// Curve given by a formula: the kind writes one computation of f, f', f'' at x and the
// domain flag; every evaluation of Courbe1D is taken from it.

#include "functions/courbes/Courbe1D.h"

class CourbeAnalytique1D : public Courbe1D
{
 public:
  using Courbe1D::Courbe1D;
  // Copies the name, the kind and the display level of any curve.
  explicit CourbeAnalytique1D(const Courbe1D& Co) : Courbe1D(Co) {}

  double Valeur(double x) final;
  ValDer Valeur_Et_derivee(double x) final;
  double Derivee(double x) final;
  ValDer2 Valeur_Et_der12(double x) final;
  double Der_sec(double x) final;
  ValStricte Valeur_stricte(double x) final;
  ValDerStricte Valeur_Et_derivee_stricte(double x) final;

 protected:
  // f, f', f'' at x, and whether x lies in the domain.
  virtual ValDer2 Calcul(double x, bool& dedans) const = 0;
};

#endif
