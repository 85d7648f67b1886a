#ifndef IML_BICG_H
#define IML_BICG_H

// Preconditioned biconjugate gradient (uses A^T and M^-T).
// Arguments as for CG. Returns 0 converged (resid < tol), 1 budget spent, 2 breakdown
// (rho = 0; tol: residual of the current iterate, max_iter: the step).
// Work vectors: sized once per solve; the products and the preconditioner write into
// them (A.mult, A.mult_trans, M.solve(x, y), M.trans_solve(x, y)), so an iteration
// allocates nothing. Every update computes the values of the published vector formula.

#include "frame/Handler_signal.h"

template <class Matrix, class Vector, class Preconditioner, class Real>
int BiCG(const Matrix& A, Vector& x, const Vector& b, const Preconditioner& M, int& max_iter, Real& tol)
{
  Real resid, rho_1, rho_2 = 0, alpha, beta;
  const int n = b.size();
  Vector z(n), ztilde(n), p(n), ptilde(n), q(n), qtilde(n), r(n);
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
    M.solve(r, z);
    M.trans_solve(rtilde, ztilde);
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
      for (int k = 0; k < n; ++k)
      {
        p(k) = z(k) + beta * p(k);
        ptilde(k) = ztilde(k) + beta * ptilde(k);
      }
    }
    A.mult(p, q);
    A.mult_trans(ptilde, qtilde);
    alpha = rho_1 / dot(ptilde, q);
    Ajoute(x, alpha, p);
    Retranche(r, alpha, q);
    Retranche(rtilde, alpha, qtilde);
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
