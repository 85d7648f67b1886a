#ifndef IML_QMR_H
#define IML_QMR_H

// Quasi-minimal residual with left preconditioner M1 and right preconditioner M2 (uses
// A^T, M1^-T and M2^-T). Arguments otherwise as for CG. Returns 0 converged
// (resid <= tol), 1 budget spent; breakdowns leave tol and max_iter as given and return
// 2 (rho = 0), 7 (xi = 0), 5 (delta = 0), 6 (epsilon = 0), 3 (beta = 0), 4 (gamma = 0).

#include <cmath>

#include "frame/Handler_signal.h"

template <class Matrix, class Vector, class Preconditioner1, class Preconditioner2, class Real>
int QMR(const Matrix& A, Vector& x, const Vector& b, const Preconditioner1& M1, const Preconditioner2& M2,
        int& max_iter, Real& tol)
{
  Real resid;
  Real rho, rho_1, xi, gamma, gamma_1, theta, theta_1, eta, delta, ep = 0, beta;
  Vector r, v_tld, y, w_tld, z;
  Vector v, w, y_tld, z_tld;
  Vector p, q, p_tld, d, s;
  Real normb = norm(b);
  r = b - A * x;
  if (normb == 0.0) normb = 1;
  if ((resid = norm(r) / normb) <= tol)
  {
    tol = resid;
    max_iter = 0;
    return 0;
  }
  v_tld = r;
  y = M1.solve(v_tld);
  rho = norm(y);
  w_tld = r;
  z = M2.trans_solve(w_tld);
  xi = norm(z);
  gamma = 1.0;
  eta = -1.0;
  theta = 0.0;
  for (int i = 1; i <= max_iter; i++)
  {
    Traite_signal_en_attente();
    if (rho == 0.0) return 2;
    if (xi == 0.0) return 7;
    v = (1. / rho) * v_tld;
    y = (1. / rho) * y;
    w = (1. / xi) * w_tld;
    z = (1. / xi) * z;
    delta = dot(z, y);
    if (delta == 0.0) return 5;
    y_tld = M2.solve(y);
    z_tld = M1.trans_solve(z);
    if (i > 1)
    {
      p = y_tld - (xi * delta / ep) * p;
      q = z_tld - (rho * delta / ep) * q;
    }
    else
    {
      p = y_tld;
      q = z_tld;
    }
    p_tld = A * p;
    ep = dot(q, p_tld);
    if (ep == 0.0) return 6;
    beta = ep / delta;
    if (beta == 0.0) return 3;
    v_tld = p_tld - beta * v;
    y = M1.solve(v_tld);
    rho_1 = rho;
    rho = norm(y);
    w_tld = A.trans_mult(q) - beta * w;
    z = M2.trans_solve(w_tld);
    xi = norm(z);
    gamma_1 = gamma;
    theta_1 = theta;
    theta = rho / (gamma_1 * beta);
    gamma = 1.0 / std::sqrt(1.0 + theta * theta);
    if (gamma == 0.0) return 4;
    eta = -eta * rho_1 * gamma * gamma / (beta * gamma_1 * gamma_1);
    if (i > 1)
    {
      d = eta * p + (theta_1 * theta_1 * gamma * gamma) * d;
      s = eta * p_tld + (theta_1 * theta_1 * gamma * gamma) * s;
    }
    else
    {
      d = eta * p;
      s = eta * p_tld;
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
