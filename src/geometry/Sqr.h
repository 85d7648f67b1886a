#ifndef SQR_H
#define SQR_H

// Scalar functions of the inner loops: absolute values, signs, powers and the
// comparisons of two reals with the tolerances of ConstMath. Inline, no state.
//
// Every sign or absolute-value test is the single comparison x >= 0: Dabs(-0.0) is -0.0,
// Signe(-0.0) is +1, and a NaN gives -1 (Dabs returns it with its sign flipped). The
// difference tests are written as !(tolerance >= difference), so a NaN makes them true;
// EgaleApeuPres is that comparison itself, so a NaN makes it false.

#include "frame/ConstMath.h"

// Prints the message of PUISSN with an exponent <= 0 and stops the run; never returns.
[[noreturn]] void PUISSN_exposant_invalide();

// x when x >= 0, else -x.
inline double Dabs(double x) { return (x >= 0.) ? x : -x; }
inline double Abs(double x) { return (x >= 0.) ? x : -x; }
// n when n >= 0, else -n.
inline int Abs(int n) { return (static_cast<double>(n) >= 0.) ? n : -n; }

// x * x.
template <class T>
inline T Sqr(T x) { return x * x; }

// x to the power n >= 1 by n - 1 successive products, left to right; n <= 0 stops.
template <class T>
inline T PUISSN(T x, int n)
{
  if (n <= 0) PUISSN_exposant_invalide();
  T r = x;
  for (int i = 2; i <= n; ++i) r = r * x;
  return r;
}

// +1 when x >= 0, else -1.
inline int Signe(double x) { return (x >= 0.) ? 1 : -1; }
// 1.0 when x >= 0, else -1.0.
inline double DSigne(double x) { return (x >= 0.) ? 1. : -1.; }
// b when a >= 0, else -b.
inline double Signe(double a, double b) { return (a >= 0.) ? b : -b; }

// |a - b| > (1 + max(|a|, |b|)) * ConstMath::petit.
inline bool diffpetit(double a, double b)
{
  const double da = (a >= 0.) ? a : -a, db = (b >= 0.) ? b : -b;
  const double m = (da > db) ? da : db;
  const double d = a - b;
  return !((1. + m) * ConstMath::petit >= ((d >= 0.) ? d : -d));
}

// |a - b| > ConstMath::petit * |ref|.
inline bool diffpetit(double a, double b, double ref)
{
  const double d = a - b;
  return !(ConstMath::petit * ((ref >= 0.) ? ref : -ref) >= ((d >= 0.) ? d : -d));
}

// |a - b| > (1 + max(|a|, |b|)) * ConstMath::pasmalpetit.
inline bool difftrespetit(double a, double b)
{
  const double da = (a >= 0.) ? a : -a, db = (b >= 0.) ? b : -b;
  const double m = (da > db) ? da : db;
  const double d = a - b;
  return !((1. + m) * ConstMath::pasmalpetit >= ((d >= 0.) ? d : -d));
}

// |a - b| <= (1 + max(|a|, |b|)) * ConstMath::pasmalpetit.
inline bool EgaleApeuPres(double a, double b)
{
  const double da = (a >= 0.) ? a : -a, db = (b >= 0.) ? b : -b;
  const double m = (da > db) ? da : db;
  const double d = a - b;
  return (1. + m) * ConstMath::pasmalpetit >= ((d >= 0.) ? d : -d);
}

// |a - b| > |ref| * fraction.
inline bool diffpourcent(double a, double b, double ref, double fraction)
{
  const double d = a - b;
  return !(((ref >= 0.) ? ref : -ref) * fraction >= ((d >= 0.) ? d : -d));
}

#endif
