#ifndef IML_BICGSTAB_H
#define IML_BICGSTAB_H

// Preconditioned stabilised biconjugate gradient.
// Arguments as for CG. Returns 0 converged (resid < tol, possibly at the half step),
// 1 budget spent, 2 breakdown rho = 0, 3 breakdown omega = 0 (on a breakdown tol is the
// residual of the current iterate and max_iter is left as given).

#include "frame/Handler_signal.h"

template <class Matrix, class Vector, class Preconditioner, class Real>
int BiCGSTAB(const Matrix& A, Vector& x, const Vector& b, const Preconditioner& M, int& max_iter, Real& tol)
{
  Real resid, rho_1, rho_2 = 0, alpha = 0, beta, omega = 0;
  Vector p, phat, s, shat, t, v;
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
      p = r;
    else
    {
      beta = (rho_1 / rho_2) * (alpha / omega);
      p = r + beta * (p - omega * v);
    }
    phat = M.solve(p);
    v = A * phat;
    alpha = rho_1 / dot(rtilde, v);
    s = r - alpha * v;
    if ((resid = norm(s) / normb) < tol)
    {
      x += alpha * phat;
      tol = resid;
      max_iter = i;
      return 0;
    }
    shat = M.solve(s);
    t = A * shat;
    omega = dot(t, s) / dot(t, t);
    x += alpha * phat + omega * shat;
    r = s - omega * t;
    rho_2 = rho_1;
    if ((resid = norm(r) / normb) < tol)
    {
      tol = resid;
      max_iter = i;
      return 0;
    }
    if (omega == 0)
    {
      tol = norm(r) / normb;
      return 3;
    }
  }
  tol = resid;
  return 1;
}

#endif
