#ifndef FRACTIONREGULAFALSI_H
#define FRACTIONREGULAFALSI_H

// The fraction x of a pass where a branch reaches a value, by the Illinois regula falsi on
// [a, b] with f(a) = fa < 0 < fb = f(b): essai(x) solves the branch over that share and gives
// f(x) (not finite: the solve failed). The work state of the caller is left at the last trial.

#include <cmath>

struct FractionRegulaFalsi
{
  double x;      // the last trial
  bool atteinte; // |f(x)| <= tol
  bool echec;    // a trial's solve failed
};

template <class Essai>
FractionRegulaFalsi Fraction_regula_falsi(double a, double b, double fa, double fb, double tol, double largeur_mini,
                                          int nb_maxi, Essai&& essai)
{
  double x = b;
  int cote = 0;
  for (int it = 0; it < nb_maxi; ++it)
  {
    x = (fa * b - fb * a) / (fa - fb);
    if (!(x > a && x < b))
      x = 0.5 * (a + b);
    const double fx = essai(x);
    if (!std::isfinite(fx))
      return {x, false, true};
    if (std::fabs(fx) <= tol)
      return {x, true, false};
    if (b - a <= largeur_mini)
      return {x, false, false};
    if (fx < 0.)
    {
      a = x;
      fa = fx;
      if (cote == -1)
        fb *= 0.5;
      cote = -1;
    }
    else
    {
      b = x;
      fb = fx;
      if (cote == 1)
        fa *= 0.5;
      cote = 1;
    }
  }
  return {x, false, false};
}

#endif
