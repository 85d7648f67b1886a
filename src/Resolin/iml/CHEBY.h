#ifndef IML_CHEBY_H
#define IML_CHEBY_H

// Preconditioned Chebyshev iteration; eigmin and eigmax bound the spectrum of M^-1 A.
// Arguments otherwise as for CG. Returns 0 converged (resid <= tol), 1 budget spent.
// Work vectors: sized once per solve; the products and the preconditioner write into
// them (A.mult, A.mult_trans, M.solve(x, y), M.trans_solve(x, y)), so an iteration
// allocates nothing. Every update computes the values of the published vector formula.

#include "frame/Handler_signal.h"

template <class Matrix, class Vector, class Preconditioner, class Real, class Type>
int CHEBY(const Matrix& A, Vector& x, const Vector& b, const Preconditioner& M, int& max_iter, Real& tol,
          Type eigmin, Type eigmax)
{
  Real resid;
  Type alpha = 0, beta, c, d;
  const int n = b.size();
  Vector p(n), q(n), z(n), r(n);
  Real normb = norm(b);
  A.mult(x, r);
  for (int k = 0; k < n; ++k) r(k) = b(k) - r(k);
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
    M.solve(r, z);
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
      for (int k = 0; k < n; ++k) p(k) = z(k) + beta * p(k);
    }
    A.mult(p, q);
    Ajoute(x, alpha, p);
    Retranche(r, alpha, q);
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
