#ifndef PULSATIONMAXESSAI_H
#define PULSATIONMAXESSAI_H

// Highest frequency of an assembled mesh with a lumped mass: the extreme eigenvalues of
// M^-1 K by cyclic Jacobi rotations on M^-1/2 K M^-1/2 (dense, a few hundred unknowns).

#include <algorithm>
#include <cmath>
#include <vector>

namespace pulsationtest {

// Adds one element's stiffness Ke and lumped mass Me (1-based, dim unknowns per node) to the
// dense K and the diagonal M of n unknowns; cx gives the mesh's 0-based number of each node.
template <class MatK, class MatM>
inline void Ajoute_element(std::vector<double>& K, std::vector<double>& M, int n, int dim, const MatK& Ke,
                           const MatM& Me, const std::vector<int>& cx)
{
  for (size_t r = 0; r < cx.size(); r++)
    for (int a = 0; a < dim; a++)
    {
      const int I = dim * cx[r] + a, li = dim * static_cast<int>(r) + a + 1;
      M[I] += Me(1, li);
      for (size_t s = 0; s < cx.size(); s++)
        for (int b = 0; b < dim; b++)
          K[static_cast<size_t>(I) * n + dim * cx[s] + b] += Ke(li, dim * static_cast<int>(s) + b + 1);
    }
}

// K: n x n stiffness by rows (overwritten), M: the n diagonal masses. Returns the largest
// eigenvalue omega^2 of M^-1 K; the smallest over the largest into mini_relatif.
inline double Omega2_max(std::vector<double>& K, const std::vector<double>& M, int n, double& mini_relatif)
{
  auto A = [&K, n](int i, int j) -> double& { return K[static_cast<size_t>(i) * n + j]; };
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++) A(i, j) /= std::sqrt(M[i] * M[j]);
  double total = 0.;
  for (double x : K) total += x * x;
  for (int balayage = 0; balayage < 100; balayage++)
  {
    double hors = 0.;
    for (int p = 0; p < n; p++)
      for (int q = p + 1; q < n; q++) hors += A(p, q) * A(p, q);
    if (hors <= 1e-28 * total) break;
    for (int p = 0; p < n; p++)
      for (int q = p + 1; q < n; q++)
      {
        if (std::fabs(A(p, q)) <= 1e-300) continue;
        const double theta = (A(q, q) - A(p, p)) / (2. * A(p, q));
        const double t = (theta >= 0. ? 1. : -1.) / (std::fabs(theta) + std::sqrt(theta * theta + 1.));
        const double c = 1. / std::sqrt(t * t + 1.), s = t * c;
        for (int k = 0; k < n; k++)
        {
          const double akp = A(k, p), akq = A(k, q);
          A(k, p) = c * akp - s * akq;
          A(k, q) = s * akp + c * akq;
        }
        for (int k = 0; k < n; k++)
        {
          const double apk = A(p, k), aqk = A(q, k);
          A(p, k) = c * apk - s * aqk;
          A(q, k) = s * apk + c * aqk;
        }
      }
  }
  double maxi = 0., mini = 0.;
  for (int i = 0; i < n; i++)
  {
    maxi = std::max(maxi, A(i, i));
    mini = std::min(mini, A(i, i));
  }
  mini_relatif = mini / maxi;
  return maxi;
}

}  // namespace pulsationtest

#endif
