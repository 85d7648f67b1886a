#ifndef IML_BICGSTAB_H
#define IML_BICGSTAB_H

// Preconditioned stabilised biconjugate gradient.
// Arguments as for CG. Returns 0 converged (resid < tol, possibly at the half step),
// 1 budget spent, 2 breakdown rho = 0, 3 breakdown omega = 0 (on a breakdown tol is the
// residual of the current iterate and max_iter is left as given).
// Work vectors: sized once per solve; the products and the preconditioner write into
// them (A.mult, A.mult_trans, M.solve(x, y), M.trans_solve(x, y)), so an iteration
// allocates nothing. Every update computes the values of the published vector formula.

#include "frame/Handler_signal.h"

template <class Matrix, class Vector, class Preconditioner, class Real>
int BiCGSTAB(const Matrix& A, Vector& x, const Vector& b, const Preconditioner& M, int& max_iter, Real& tol)
{
  Real resid, rho_1, rho_2 = 0, alpha = 0, beta, omega = 0;
  const int n = b.size();
  Vector p(n), phat(n), s(n), shat(n), t(n), v(n), r(n);
  Real normb = norm(b);
  A.mult(x, r);
  for (int k = 0; k < n; ++k) r(k) = b(k) - r(k);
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
      for (int k = 0; k < n; ++k) p(k) = r(k) + beta * (p(k) - omega * v(k));
    }
    M.solve(p, phat);
    A.mult(phat, v);
    alpha = rho_1 / dot(rtilde, v);
    for (int k = 0; k < n; ++k) s(k) = r(k) - alpha * v(k);
    if ((resid = norm(s) / normb) < tol)
    {
      Ajoute(x, alpha, phat);
      tol = resid;
      max_iter = i;
      return 0;
    }
    M.solve(s, shat);
    A.mult(shat, t);
    omega = dot(t, s) / dot(t, t);
    for (int k = 0; k < n; ++k) x(k) += alpha * phat(k) + omega * shat(k);
    for (int k = 0; k < n; ++k) r(k) = s(k) - omega * t(k);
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
