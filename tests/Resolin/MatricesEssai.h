#ifndef MATRICESESSAI_H
#define MATRICESESSAI_H

// What the matrix tests share: dense matrices and vectors written out by their entries,
// a reference solution, the relative gap of a solution, a solver with its preconditioner.

#include <cmath>
#include <initializer_list>

#include "Resolin/Mat_pleine.h"
#include "enums/Enum_preconditionnement.h"
#include "enums/Enum_type_resolution_matri.h"
#include "geometry/Vecteur.h"

namespace {

// The n x m matrix of the entries l, row after row.
inline Mat_pleine Fait(int n, int m, std::initializer_list<double> l)
{
  Mat_pleine a(n, m, 0.);
  int k = 0;
  for (double x : l)
  {
    a(k / m + 1, k % m + 1) = x;
    ++k;
  }
  return a;
}

inline Vecteur V(std::initializer_list<double> l)
{
  Vecteur v(static_cast<int>(l.size()));
  int i = 1;
  for (double x : l) v(i++) = x;
  return v;
}

// The square matrix of diagonal l.
inline Mat_pleine Diagonale(std::initializer_list<double> l)
{
  const int n = static_cast<int>(l.size());
  Mat_pleine a(n, n, 0.);
  int i = 1;
  for (double x : l)
  {
    a(i, i) = x;
    ++i;
  }
  return a;
}

// A solution of size n with no symmetry; phase gives another one.
inline Vecteur Essai(int n, double phase = 0.)
{
  Vecteur x(n);
  for (int i = 1; i <= n; ++i) x(i) = std::sin(1.3 * i + phase) + 0.2 * i;
  return x;
}

inline double EcartRelatif(const Vecteur& x, const Vecteur& ref)
{
  double e = 0., r = 0.;
  for (int i = 1; i <= ref.Taille(); ++i)
  {
    e += (x(i) - ref(i)) * (x(i) - ref(i));
    r += ref(i) * ref(i);
  }
  return std::sqrt(e / r);
}

struct CasResolution
{
  Enum_type_resolution_matri methode;
  Enum_preconditionnement precond;
};

}  // namespace

#endif
