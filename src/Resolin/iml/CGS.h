#ifndef IML_CGS_H
#define IML_CGS_H

// Preconditioned conjugate gradient squared.
// Arguments as for CG. Returns 0 converged (resid < tol), 1 budget spent, 2 breakdown
// rho = 0 (tol: residual of the current iterate, max_iter left as given).

#include "frame/Handler_signal.h"

template <class Matrix, class Vector, class Preconditioner, class Real>
int CGS(const Matrix& A, Vector& x, const Vector& b, const Preconditioner& M, int& max_iter, Real& tol)
{
  Real resid, rho_1, rho_2 = 0, alpha, beta;
  Vector p, phat, q, qhat, vhat, u, uhat;
  Real normb = norm(b);
  Vector r = b - A * x;
  Vector rtilde = r;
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
    rho_1 = dot(rtilde, r);
    if (rho_1 == 0)
    {
      tol = norm(r) / normb;
      return 2;
    }
    if (i == 1)
    {
      u = r;
      p = u;
    }
    else
    {
      beta = rho_1 / rho_2;
      u = r + beta * q;
      p = u + beta * (q + beta * p);
    }
    phat = M.solve(p);
    vhat = A * phat;
    alpha = rho_1 / dot(rtilde, vhat);
    q = u - alpha * vhat;
    uhat = M.solve(u + q);
    x += alpha * uhat;
    qhat = A * uhat;
    r -= alpha * qhat;
    rho_2 = rho_1;
    if ((resid = norm(r) / normb) < tol)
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
