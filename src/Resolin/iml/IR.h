#ifndef IML_IR_H
#define IML_IR_H

// Preconditioned Richardson iteration: x += M^-1 r, r recomputed from scratch.
// Arguments as for CG. Returns 0 converged (resid <= tol), 1 budget spent.

#include "frame/Handler_signal.h"

template <class Matrix, class Vector, class Preconditioner, class Real>
int IR(const Matrix& A, Vector& x, const Vector& b, const Preconditioner& M, int& max_iter, Real& tol)
{
  Real resid;
  Vector z;
  Real normb = norm(b);
  Vector r = b - A * x;
  if (normb == 0.0) normb = 1;
  if ((resid = norm(r) / normb) <= tol)
  {
    tol = resid;
    max_iter = 0;
    return 0;
  }
  for (int i = 1; i <= max_iter; i++)
  {
    Traite_signal_en_attente();
    z = M.solve(r);
    x += z;
    r = b - A * x;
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
