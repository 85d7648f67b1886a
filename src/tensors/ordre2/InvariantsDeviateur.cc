#include "tensors/ordre2/InvariantsDeviateur.h"

#include <algorithm>
#include <cmath>

#include "tensors/ordre2/TenseurHB.h"

double Cos3phi_deviateur(double q, double III, double norme)
{
  // the deviator carries the rounding of the whole tensor, about eps |A|, which cos 3phi
  // amplifies by |A| / q: below sqrt(eps) |A| it has no direction of its own
  if (q <= Seuil_cos3phi * norme) return 0.;
  const double c = 7.348469228349534 * (III / 3.) / (q * q * q);  // 3 sqrt(6)
  // rounding may put it just past the bounds
  return c > 1. ? 1. : (c < -1. ? -1. : c);
}

InvariantsDeviateur Invariants_deviateur(const TenseurHB& A, double a33)
{
  InvariantsDeviateur r;
  const int d = A.Dimension();
  if (d < 1 || d > 3) return r;
  // the 3 x 3 components: the tensor's own, the rest 0 but a33 in the plane
  double m[3][3] = {};
  for (int i = 1; i <= d; ++i)
    for (int j = 1; j <= d; ++j) m[i - 1][j - 1] = A(i, j);
  if (d == 2) m[2][2] = a33;
  r.spherique = (m[0][0] + m[1][1] + m[2][2]) / 3.;
  for (int i = 0; i < 3; ++i) m[i][i] -= r.spherique;
  // the invariants of the deviator over its largest component: its cube neither underflows
  // nor overflows at any size (1e-110 or 1e105 gave 0 / 0)
  double s = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) s = std::max(s, std::fabs(m[i][j]));
  if (!(s > 0.) || !std::isfinite(s))
    s = 1.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j] /= s;
  double II = 0., III = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      II += m[i][j] * m[j][i];
      for (int k = 0; k < 3; ++k) III += m[i][j] * m[j][k] * m[k][i];
    }
  const double q = std::sqrt(II > 0. ? II : 0.);
  r.q = s * q;
  // A : A = dev : dev + 3 (tr A / 3)^2, over s^2 too
  const double sph = r.spherique / s;
  const double AA = II + 3. * sph * sph;
  r.cos3phi = Cos3phi_deviateur(q, III, std::sqrt(AA > 0. ? AA : 0.));
  return r;
}

void Invariants_deviateur(const TenseurHB& A, double a33, double* spherique, double* q, double* cos3phi)
{
  if (spherique == nullptr && q == nullptr && cos3phi == nullptr) return;
  const InvariantsDeviateur inv = Invariants_deviateur(A, a33);
  if (spherique != nullptr) *spherique = inv.spherique;
  if (q != nullptr) *q = inv.q;
  if (cos3phi != nullptr) *cos3phi = inv.cos3phi;
}
