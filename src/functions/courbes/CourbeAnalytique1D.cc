/*
 * Derives the evaluations of the interface from Calcul, the one formula a concrete kind supplies.
 * Each call computes f, f' and f'' together and returns the parts asked for; only the two strict
 * versions hand on the domain flag, the others drop it.
 */
#include "functions/courbes/CourbeAnalytique1D.h"

double CourbeAnalytique1D::Valeur(double x)
{
  bool d;
  return Calcul(x, d).valeur;
}

Courbe1D::ValDer CourbeAnalytique1D::Valeur_Et_derivee(double x)
{
  bool d;
  const ValDer2 r = Calcul(x, d);
  return {r.valeur, r.derivee};
}

double CourbeAnalytique1D::Derivee(double x)
{
  bool d;
  return Calcul(x, d).derivee;
}

Courbe1D::ValDer2 CourbeAnalytique1D::Valeur_Et_der12(double x)
{
  bool d;
  return Calcul(x, d);
}

double CourbeAnalytique1D::Der_sec(double x)
{
  bool d;
  return Calcul(x, d).der_sec;
}

Courbe1D::ValStricte CourbeAnalytique1D::Valeur_stricte(double x)
{
  bool d;
  const ValDer2 r = Calcul(x, d);
  return {r.valeur, d};
}

Courbe1D::ValDerStricte CourbeAnalytique1D::Valeur_Et_derivee_stricte(double x)
{
  bool d;
  const ValDer2 r = Calcul(x, d);
  return {r.valeur, r.derivee, d};
}
