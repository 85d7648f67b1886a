#ifndef IML_QMR_H
#define IML_QMR_H

// Quasi-minimal residual with left preconditioner M1 and right preconditioner M2 (uses
// A^T, M1^-T and M2^-T). Arguments otherwise as for CG. Returns 0 converged
// (resid <= tol), 1 budget spent; breakdowns leave tol and max_iter as given and return
// 2 (rho = 0), 7 (xi = 0), 5 (delta = 0), 6 (epsilon = 0), 3 (beta = 0), 4 (gamma = 0).
// Work vectors: sized once per solve; the products and the preconditioners write into
// them, so an iteration allocates nothing. Every update computes the values of the
// published vector formula.

#include <cmath>

#include "frame/Handler_signal.h"

template <class Matrix, class Vector, class Preconditioner1, class Preconditioner2, class Real>
int QMR(const Matrix& A, Vector& x, const Vector& b, const Preconditioner1& M1, const Preconditioner2& M2,
        int& max_iter, Real& tol)
{
  Real resid;
  Real rho, rho_1, xi, gamma, gamma_1, theta, theta_1, eta, delta, ep = 0, beta;
  const int n = b.size();
  Vector r(n), v_tld(n), y(n), w_tld(n), z(n);
  Vector v(n), w(n), y_tld(n), z_tld(n);
  Vector p(n), q(n), p_tld(n), d(n), s(n);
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
  v_tld = r;
  M1.solve(v_tld, y);
  rho = norm(y);
  w_tld = r;
  M2.trans_solve(w_tld, z);
  xi = norm(z);
  gamma = 1.0;
  eta = -1.0;
  theta = 0.0;
  for (int i = 1; i <= max_iter; i++)
  {
    Traite_signal_en_attente();
    if (rho == 0.0) return 2;
    if (xi == 0.0) return 7;
    const Real sur_rho = 1. / rho, sur_xi = 1. / xi;
    for (int k = 0; k < n; ++k)
    {
      v(k) = sur_rho * v_tld(k);
      y(k) = sur_rho * y(k);
      w(k) = sur_xi * w_tld(k);
      z(k) = sur_xi * z(k);
    }
    delta = dot(z, y);
    if (delta == 0.0) return 5;
    M2.solve(y, y_tld);
    M1.trans_solve(z, z_tld);
    if (i > 1)
    {
      const Real cp = xi * delta / ep, cq = rho * delta / ep;
      for (int k = 0; k < n; ++k)
      {
        p(k) = y_tld(k) - cp * p(k);
        q(k) = z_tld(k) - cq * q(k);
      }
    }
    else
    {
      p = y_tld;
      q = z_tld;
    }
    A.mult(p, p_tld);
    ep = dot(q, p_tld);
    if (ep == 0.0) return 6;
    beta = ep / delta;
    if (beta == 0.0) return 3;
    for (int k = 0; k < n; ++k) v_tld(k) = p_tld(k) - beta * v(k);
    M1.solve(v_tld, y);
    rho_1 = rho;
    rho = norm(y);
    A.mult_trans(q, w_tld);
    for (int k = 0; k < n; ++k) w_tld(k) = w_tld(k) - beta * w(k);
    M2.trans_solve(w_tld, z);
    xi = norm(z);
    gamma_1 = gamma;
    theta_1 = theta;
    theta = rho / (gamma_1 * beta);
    gamma = 1.0 / std::sqrt(1.0 + theta * theta);
    if (gamma == 0.0) return 4;
    eta = -eta * rho_1 * gamma * gamma / (beta * gamma_1 * gamma_1);
    if (i > 1)
    {
      const Real c = (theta_1 * theta_1 * gamma * gamma);
      for (int k = 0; k < n; ++k)
      {
        d(k) = eta * p(k) + c * d(k);
        s(k) = eta * p_tld(k) + c * s(k);
      }
    }
    else
    {
      for (int k = 0; k < n; ++k)
      {
        d(k) = eta * p(k);
        s(k) = eta * p_tld(k);
      }
    }
    x += d;
    r -= s;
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
