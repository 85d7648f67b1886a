#ifndef PULSATIONMAXESSAI_H
#define PULSATIONMAXESSAI_H

// Highest frequency of an assembled mesh with a lumped mass: the extreme eigenvalues of
// M^-1 K, from the symmetric M^-1/2 K M^-1/2 (dense LAPACK, a few hundred unknowns).

#include <algorithm>
#include <cmath>
#include <vector>

extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w,
                       double* work, const int* lwork, int* info);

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
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++) K[static_cast<size_t>(i) * n + j] /= std::sqrt(M[i] * M[j]);
  std::vector<double> valeurs(static_cast<size_t>(n));
  char jobz = 'N', uplo = 'U';
  int lwork = -1, info = 0;
  double taille = 0.;
  dsyev_(&jobz, &uplo, &n, K.data(), &n, valeurs.data(), &taille, &lwork, &info);
  lwork = static_cast<int>(taille);
  std::vector<double> travail(static_cast<size_t>(std::max(1, lwork)));
  dsyev_(&jobz, &uplo, &n, K.data(), &n, valeurs.data(), travail.data(), &lwork, &info);
  mini_relatif = 0.;
  if (info != 0 || n == 0) return 0.;
  const double maxi = valeurs.back();
  mini_relatif = std::min(0., valeurs.front()) / maxi;
  return maxi;
}

}  // namespace pulsationtest

#endif
