#ifndef MATHUTIL_H
#define MATHUTIL_H

// Minima and maxima, plain and by absolute value, and the largest absolute value of an
// array. The inline scalar functions (Dabs, Signe, diffpetit, ...) come with this header.

#include "geometry/Sqr.h"

// b when a > b, else a (equal values give a).
double MiN(double a, double b);
// a when a > b, else b (equal values give b).
double MaX(double a, double b);
// a when a <= b, else b.
int MiN(int a, int b);
// a when a > b, else b.
int MaX(int a, int b);
// |a| when |b| > |a|, else |b|: the smaller absolute value.
double DabsMiN(double a, double b);
// |b| when |b| > |a|, else |a|: the larger absolute value.
double DabsMaX(double a, double b);
// The largest of |a|, |b|, |c|.
double DabsMaX(double a, double b, double c);
// The smaller (larger) absolute value, chosen as for reals and converted back to int.
int DabsMiN(int a, int b);
int DabsMaX(int a, int b);
// The largest |t[k]|, k = 0 .. n-1; starts from |t[0]| (n >= 1 required).
double DabsMaxiTab(const double* t, int n);
int DabsMaxiTab(const int* t, int n);

#endif
