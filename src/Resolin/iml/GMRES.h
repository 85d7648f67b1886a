#ifndef IML_GMRES_H
#define IML_GMRES_H

// Left-preconditioned GMRES restarted every m steps.
//
// H: Hessenberg matrix of at least (m + 1) x m entries, given by the caller. m >= 1 (the
// caller refuses less). max_iter bounds the steps over all cycles; on success it holds
// the global step counter. The residual is measured on M^-1 (b - A x). Returns 0
// converged (resid < tol), 1 budget spent. Each step polls the recorded interrupts.
// The work vectors and the basis are sized once per solve; the products and the
// preconditioner write into them, so a step allocates nothing.

#include <cmath>
#include <vector>

#include "frame/Handler_signal.h"

// Rotation (cs, sn) that zeroes dy against dx.
template <class Real>
void GeneratePlaneRotation(Real& dx, Real& dy, Real& cs, Real& sn)
{
  if (dy == 0.0)
  {
    cs = 1.0;
    sn = 0.0;
  }
  else if (std::fabs(dy) > std::fabs(dx))
  {
    Real temp = dx / dy;
    sn = 1.0 / std::sqrt(1.0 + temp * temp);
    cs = temp * sn;
  }
  else
  {
    Real temp = dy / dx;
    cs = 1.0 / std::sqrt(1.0 + temp * temp);
    sn = temp * cs;
  }
}

// Applies the rotation (cs, sn) to the pair (dx, dy).
template <class Real>
void ApplyPlaneRotation(Real& dx, Real& dy, Real& cs, Real& sn)
{
  Real temp = cs * dx + sn * dy;
  dy = -sn * dx + cs * dy;
  dx = temp;
}

// Back substitution in the upper triangle of H(0..k, 0..k) for s, then x += sum y_j v_j;
// y: work vector of s's size.
template <class Matrix, class Vector>
void Update(Vector& x, int k, Matrix& h, Vector& s, std::vector<Vector>& v, Vector& y)
{
  y = s;
  for (int i = k; i >= 0; i--)
  {
    y(i) /= h(i, i);
    for (int j = i - 1; j >= 0; j--) y(j) -= h(j, i) * y(i);
  }
  for (int j = 0; j <= k; j++) Ajoute(x, y(j), v[j]);
}

// The same with a work vector of its own.
template <class Matrix, class Vector>
void Update(Vector& x, int k, Matrix& h, Vector& s, std::vector<Vector>& v)
{
  Vector y(s.size());
  Update(x, k, h, s, v, y);
}

template <class Operator, class Vector, class Preconditioner, class Matrix, class Real>
int GMRES(const Operator& A, Vector& x, const Vector& b, const Preconditioner& M, Matrix& H, int& m,
          int& max_iter, Real& tol)
{
  Real resid;
  int i, j = 1, k;
  const int n = b.size();
  Vector s(m + 1), cs(m + 1), sn(m + 1), y(m + 1), w(n), r(n);
  M.solve(b, r);
  Real normb = norm(r);
  A.mult(x, w);
  for (k = 0; k < n; ++k) w(k) = b(k) - w(k);
  M.solve(w, r);  // r = M^-1 (b - A x)
  Real beta = norm(r);
  if (normb == 0.0) normb = 1;
  if ((resid = norm(r) / normb) <= tol)
  {
    tol = resid;
    max_iter = 0;
    return 0;
  }
  std::vector<Vector> v(m + 1);  // Krylov basis of the current cycle
  for (Vector& vk : v) vk.newsize(n);
  while (j <= max_iter)
  {
    Real inv = 1.0 / beta;
    for (k = 0; k < n; ++k) v[0](k) = r(k) * inv;
    s = 0.0;
    s(0) = beta;
    for (i = 0; i < m && j <= max_iter; i++, j++)
    {
      Traite_signal_en_attente();
      A.mult(v[i], v[i + 1]);  // v[i + 1] holds A v[i] until its own value below
      M.solve(v[i + 1], w);
      for (k = 0; k <= i; k++)
      {
        H(k, i) = dot(w, v[k]);
        Retranche(w, H(k, i), v[k]);
      }
      H(i + 1, i) = norm(w);
      inv = 1.0 / H(i + 1, i);
      for (k = 0; k < n; ++k) v[i + 1](k) = w(k) * inv;
      for (k = 0; k < i; k++) ApplyPlaneRotation(H(k, i), H(k + 1, i), cs(k), sn(k));
      GeneratePlaneRotation(H(i, i), H(i + 1, i), cs(i), sn(i));
      ApplyPlaneRotation(H(i, i), H(i + 1, i), cs(i), sn(i));
      ApplyPlaneRotation(s(i), s(i + 1), cs(i), sn(i));
      if ((resid = std::fabs(s(i + 1)) / normb) < tol)
      {
        Update(x, i, H, s, v, y);
        tol = resid;
        max_iter = j;
        return 0;
      }
    }
    // only the i steps made in this cycle enter the update (fewer than m when the
    // budget ran out inside the cycle)
    Update(x, i - 1, H, s, v, y);
    A.mult(x, w);
    for (k = 0; k < n; ++k) w(k) = b(k) - w(k);
    M.solve(w, r);
    beta = norm(r);
    if ((resid = beta / normb) < tol)
    {
      tol = resid;
      max_iter = j;
      return 0;
    }
  }
  tol = resid;
  return 1;
}

#endif
