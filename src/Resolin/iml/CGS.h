#ifndef IML_CGS_H
#define IML_CGS_H

// Preconditioned conjugate gradient squared.
// Arguments as for CG. Returns 0 converged (resid < tol), 1 budget spent, 2 breakdown
// rho = 0 (tol: residual of the current iterate, max_iter left as given).
// Work vectors: sized once per solve; the products and the preconditioner write into
// them (A.mult, A.mult_trans, M.solve(x, y), M.trans_solve(x, y)), so an iteration
// allocates nothing. Every update computes the values of the published vector formula.

#include "frame/Handler_signal.h"

template <class Matrix, class Vector, class Preconditioner, class Real>
int CGS(const Matrix& A, Vector& x, const Vector& b, const Preconditioner& M, int& max_iter, Real& tol)
{
  Real resid, rho_1, rho_2 = 0, alpha, beta;
  const int n = b.size();
  Vector p(n), phat(n), q(n), qhat(n), vhat(n), u(n), uhat(n), r(n);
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
    {
      u = r;
      p = u;
    }
    else
    {
      beta = rho_1 / rho_2;
      for (int k = 0; k < n; ++k)
      {
        u(k) = r(k) + beta * q(k);
        p(k) = u(k) + beta * (q(k) + beta * p(k));
      }
    }
    M.solve(p, phat);
    A.mult(phat, vhat);
    alpha = rho_1 / dot(rtilde, vhat);
    for (int k = 0; k < n; ++k)
    {
      q(k) = u(k) - alpha * vhat(k);
      qhat(k) = u(k) + q(k);  // qhat holds u + q until its own product below
    }
    M.solve(qhat, uhat);
    Ajoute(x, alpha, uhat);
    A.mult(uhat, qhat);
    Retranche(r, alpha, qhat);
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
