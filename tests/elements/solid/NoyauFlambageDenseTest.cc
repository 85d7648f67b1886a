// The dense kernel of the buckling stiffnesses against their definition entry by entry:
// the strain variation of each unknown, the stress variation from the law's answer to the
// unit variations of the metric, their contraction, and sigma : d2 eps; for the sizes the
// kernel has fixed arrays for and for one it takes at run time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "elements/NoyauFlambageDense.h"

namespace {

constexpr int place[3][3] = {{0, 3, 5}, {3, 1, 4}, {5, 4, 2}};

// Reproducible values in [-1, 1].
struct Suite
{
  unsigned long long etat = 88172645463325252ULL;
  double operator()()
  {
    etat ^= etat << 13;
    etat ^= etat >> 7;
    etat ^= etat << 17;
    return static_cast<double>(etat >> 11) / 4503599627370496. - 1.;
  }
};

// Stored components of the strain variation of the unknown (r, i).
void D_eps(const std::vector<std::vector<double>>& dphi, const double g[3][3], int r, int i, double d[6])
{
  for (int a = 0; a < 3; a++)
    for (int b = 0; b <= a; b++) d[place[a][b]] = 0.5 * (dphi[a][r] * g[b][i] + dphi[b][r] * g[a][i]);
}

// Full contraction of two symmetric tensors in stored components.
double Contraction(const double* s, const double* e)
{
  return s[0] * e[0] + s[1] * e[1] + s[2] * e[2] + 2. * (s[3] * e[3] + s[4] * e[4] + s[5] * e[5]);
}

class NoyauFlambage : public ::testing::TestWithParam<int>
{
};

TEST_P(NoyauFlambage, EgaleLaDefinitionTermeATerme)
{
  const int nbne = GetParam(), n = 3 * nbne;
  Suite alea;
  std::vector<std::vector<double>> dphi(3, std::vector<double>(nbne));
  for (auto& ligne : dphi)
    for (double& v : ligne) v = alea();
  double g[3][3];
  for (auto& v : g)
    for (double& c : v) c = alea();
  for (int a = 0; a < 3; a++) g[a][a] += 2.;  // a base far from singular
  double sig[6], T[6][6];
  for (double& s : sig) s = 100. * alea();
  for (auto& t : T)
    for (double& c : t) c = 1000. * alea();
  const double p = 0.37;

  const double* lignes_dphi[3] = {dphi[0].data(), dphi[1].data(), dphi[2].data()};
  const double* lignes_g[3] = {g[0], g[1], g[2]};
  const double* dsig_dg[6] = {T[0], T[1], T[2], T[3], T[4], T[5]};
  // the kernel adds: both matrices start from a known value
  std::vector<std::vector<double>> I(n, std::vector<double>(n, 1.)), G(n, std::vector<double>(n, -1.));
  std::vector<double*> lignes_I(n), lignes_G(n);
  for (int k = 0; k < n; k++)
  {
    lignes_I[k] = I[k].data();
    lignes_G[k] = G[k].data();
  }
  NoyauFlambageDense::Point(nbne, lignes_dphi, lignes_g, sig, dsig_dg, p, lignes_I.data(), lignes_G.data());

  std::vector<std::vector<double>> Iref(n, std::vector<double>(n)), Gref(n, std::vector<double>(n));
  double imax = 0., gmax = 0.;
  for (int s = 0; s < nbne; s++)
    for (int j = 0; j < 3; j++)
    {
      // d sigma for (s, j): the law's answers weighted by the metric's variation 2 d eps
      double dl[6], dsig[6] = {0., 0., 0., 0., 0., 0.};
      D_eps(dphi, g, s, j, dl);
      for (int m = 0; m < 6; m++)
        for (int c = 0; c < 6; c++) dsig[c] += T[m][c] * 2. * dl[m];
      for (int r = 0; r < nbne; r++)
        for (int i = 0; i < 3; i++)
        {
          double dk[6];
          D_eps(dphi, g, r, i, dk);
          const int k = 3 * r + i, l = 3 * s + j;
          Iref[k][l] = 1. + p * Contraction(dsig, dk);
          double sAA = 0.;
          for (int a = 0; a < 3; a++)
            for (int b = 0; b < 3; b++) sAA += sig[place[a][b]] * dphi[a][r] * dphi[b][s];
          Gref[k][l] = -1. + (i == j ? p * sAA : 0.);
          imax = std::max(imax, std::fabs(Iref[k][l] - 1.));
          gmax = std::max(gmax, std::fabs(Gref[k][l] + 1.));
        }
    }
  ASSERT_GT(imax, 1.);
  ASSERT_GT(gmax, 1.);
  for (int k = 0; k < n; k++)
    for (int l = 0; l < n; l++)
    {
      EXPECT_NEAR(I[k][l], Iref[k][l], 1e-13 * imax) << k << " " << l;
      EXPECT_NEAR(G[k][l], Gref[k][l], 1e-13 * gmax) << k << " " << l;
    }
}

// 4 to 27: the fixed sizes; 5: the size given at run time.
INSTANTIATE_TEST_SUITE_P(Tailles, NoyauFlambage, ::testing::Values(4, 8, 20, 27, 5));

}  // namespace
