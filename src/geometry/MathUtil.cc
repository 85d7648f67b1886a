/*
 * Picks the smaller or larger of two or three numbers, plainly or by absolute value, scans arrays
 * for their largest magnitude, and ends the run for a negative exponent in PUISSN.
 */
#include "geometry/MathUtil.h"

#include <iostream>

#include "frame/Sortie.h"

void PUISSN_exposant_invalide()
{
  std::cout << "\n erreur, exposant négatif dans la fonction PUISSN(T1 a, const int n) ";
  Sortie(1);
}

double MiN(double a, double b) { return (a > b) ? b : a; }
double MaX(double a, double b) { return (a > b) ? a : b; }
int MiN(int a, int b) { return (a <= b) ? a : b; }
int MaX(int a, int b) { return (a > b) ? a : b; }

double DabsMiN(double a, double b)
{
  const double da = Dabs(a), db = Dabs(b);
  return (db > da) ? da : db;
}

double DabsMaX(double a, double b)
{
  const double da = Dabs(a), db = Dabs(b);
  return (db > da) ? db : da;
}

double DabsMaX(double a, double b, double c)
{
  const double da = Dabs(a), db = Dabs(b), dc = Dabs(c);
  // db > da rules a out, so one more comparison settles it: (1, -5, 3) compares 3 with 5 and gives
  // 5.
  if (db > da) return (dc > db) ? dc : db;
  return (dc > da) ? dc : da;
}

int DabsMiN(int a, int b)
{
  // The detour through double is exact for 32-bit ints; (-7, 3) gives 3, the sign being dropped.
  return static_cast<int>(DabsMiN(static_cast<double>(a), static_cast<double>(b)));
}

int DabsMaX(int a, int b)
{
  return static_cast<int>(DabsMaX(static_cast<double>(a), static_cast<double>(b)));
}

double DabsMaxiTab(const double* t, int n)
{
  double m = Dabs(t[0]);
  for (int k = 1; k < n; ++k)
  {
    const double d = Dabs(t[k]);
    if (d > m) m = d;
  }
  return m;
}

int DabsMaxiTab(const int* t, int n)
{
  int m = Abs(t[0]);
  for (int k = 1; k < n; ++k)
  {
    const int d = Abs(t[k]);
    if (d > m) m = d;
  }
  return m;
}
