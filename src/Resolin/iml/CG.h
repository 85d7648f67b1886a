#ifndef IML_CG_H
#define IML_CG_H

// Preconditioned conjugate gradient, for symmetric positive definite A.
//
// x: first guess in, last iterate out. max_iter: budget in, iterations done out (0 when
// the guess already meets tol). tol: relative residual wanted in, reached out.
// Returns 0 converged (resid <= tol), 1 budget spent.
// Like every method of this folder, each iteration starts at the polling point of the
// interrupts: a recorded SIGINT stops the run there.

#include "frame/Handler_signal.h"

template <class Matrix, class Vector, class Preconditioner, class Real>
int CG(const Matrix& A, Vector& x, const Vector& b, const Preconditioner& M, int& max_iter, Real& tol)
{
  Real resid, alpha, beta, rho, rho_1 = 0;
  Vector p, z, q;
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
    rho = dot(r, z);
    if (i == 1)
      p = z;
    else
    {
      beta = rho / rho_1;
      p = z + beta * p;
    }
    q = A * p;
    alpha = rho / dot(p, q);
    x += alpha * p;
    r -= alpha * q;
    if ((resid = norm(r) / normb) <= tol)
    {
      tol = resid;
      max_iter = i;
      return 0;
    }
    rho_1 = rho;
  }
  tol = resid;
  return 1;
}

#endif
