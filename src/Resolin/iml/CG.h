#ifndef IML_CG_H
#define IML_CG_H

// Preconditioned conjugate gradient, for symmetric positive definite A.
//
// x: first guess in, last iterate out. max_iter: budget in, iterations done out (0 when
// the guess already meets tol). tol: relative residual wanted in, reached out.
// Returns 0 converged (resid <= tol), 1 budget spent.
// Like every method of this folder, each iteration starts at the polling point of the
// interrupts: a recorded SIGINT stops the run there.
// Work vectors: sized once per solve; the products and the preconditioner write into
// them (A.mult, A.mult_trans, M.solve(x, y), M.trans_solve(x, y)), so an iteration
// allocates nothing. Every update computes the values of the published vector formula.

#include "frame/Handler_signal.h"

template <class Matrix, class Vector, class Preconditioner, class Real>
int CG(const Matrix& A, Vector& x, const Vector& b, const Preconditioner& M, int& max_iter, Real& tol)
{
  Real resid, alpha, beta, rho, rho_1 = 0;
  const int n = b.size();
  Vector p(n), z(n), q(n), r(n);
  Real normb = norm(b);
  A.mult(x, r);
  for (int k = 0; k < n; ++k) r(k) = b(k) - r(k);  // r = b - A x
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
    M.solve(r, z);
    rho = dot(r, z);
    if (i == 1)
      p = z;
    else
    {
      beta = rho / rho_1;
      for (int k = 0; k < n; ++k) p(k) = z(k) + beta * p(k);
    }
    A.mult(p, q);
    alpha = rho / dot(p, q);
    Ajoute(x, alpha, p);
    Retranche(r, alpha, q);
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
