#ifndef IML_BICG_H
#define IML_BICG_H

// Preconditioned biconjugate gradient (uses A^T and M^-T).
// Arguments as for CG. Returns 0 converged (resid < tol), 1 budget spent, 2 breakdown
// (rho = 0; tol: residual of the current iterate, max_iter: the step).

#include "frame/Handler_signal.h"

template <class Matrix, class Vector, class Preconditioner, class Real>
int BiCG(const Matrix& A, Vector& x, const Vector& b, const Preconditioner& M, int& max_iter, Real& tol)
{
  Real resid, rho_1, rho_2 = 0, alpha, beta;
  Vector z, ztilde, p, ptilde, q, qtilde;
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
    z = M.solve(r);
    ztilde = M.trans_solve(rtilde);
    rho_1 = dot(z, rtilde);
    if (rho_1 == 0)
    {
      tol = norm(r) / normb;
      max_iter = i;
      return 2;
    }
    if (i == 1)
    {
      p = z;
      ptilde = ztilde;
    }
    else
    {
      beta = rho_1 / rho_2;
      p = z + beta * p;
      ptilde = ztilde + beta * ptilde;
    }
    q = A * p;
    qtilde = A.trans_mult(ptilde);
    alpha = rho_1 / dot(ptilde, q);
    x += alpha * p;
    r -= alpha * q;
    rtilde -= alpha * qtilde;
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
