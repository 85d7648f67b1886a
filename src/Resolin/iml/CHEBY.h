#ifndef IML_CHEBY_H
#define IML_CHEBY_H

// Preconditioned Chebyshev iteration; eigmin and eigmax bound the spectrum of M^-1 A.
// Arguments otherwise as for CG. Returns 0 converged (resid <= tol), 1 budget spent.

#include "frame/Handler_signal.h"

template <class Matrix, class Vector, class Preconditioner, class Real, class Type>
int CHEBY(const Matrix& A, Vector& x, const Vector& b, const Preconditioner& M, int& max_iter, Real& tol,
          Type eigmin, Type eigmax)
{
  Real resid;
  Type alpha = 0, beta, c, d;
  Vector p, q, z;
  Real normb = norm(b);
  Vector r = b - A * x;
  if (normb == 0.0) normb = 1;
  if ((resid = norm(r) / normb) <= tol)
  {
    tol = resid;
    max_iter = 0;
    return 0;
  }
  c = (eigmax - eigmin) / 2.0;
  d = (eigmax + eigmin) / 2.0;
  for (int i = 1; i <= max_iter; i++)
  {
    Traite_signal_en_attente();
    z = M.solve(r);
    if (i == 1)
    {
      p = z;
      alpha = 2.0 / d;
    }
    else
    {
      beta = c * alpha / 2.0;
      beta = beta * beta;
      alpha = 1.0 / (d - beta);
      p = z + beta * p;
    }
    q = A * p;
    x += alpha * p;
    r -= alpha * q;
    if ((resid = norm(r) / normb) <= tol)
    {
      tol = resid;
      max_iter = i;
      return 0;
    }
  }
  tol = resid;
  return 1;
}

#endif
