#include "elements/NoyauFlambageDense.h"

#include "elements/NoyauDenseSolide.h"
#include "frame/ChoixNoyaux.h"

namespace noyau_flambage {

using noyau_dense_solide::place;

// The terms of the point for N nodes (N = 0: nbne given at run time).
// With A(r) = dphi(., r) and the unknown (r, i):
//   d eps_ab = (A_a g_b^i + A_b g_a^i) / 2,   d sigma^c = sum_m T^c_m dg_m,
//   sigma : d2 eps = delta_ij sigma^ab A_a(r) A_b(s).
// The initial stiffness's column (s, j) is X^ab = p d sigma^ab; its entry in the row (r, i)
// is X : d eps = sum_a A_a(r) Y_a^i with Y_a^i = X^ab g_b^i (X symmetric), linear in A(s):
// Y_a^i(s, j) = sum_e A_e(s) P_ae^ij, P formed once per point.
template <int N>
__attribute__((always_inline)) inline void Point_N(int nbne_dyn, const double* const dphi[3], const double* const g[3], const double* sig,
             const double* const T[6], double p, double* const* I, double* const* G)
{
  const int nbne = N > 0 ? N : nbne_dyn;
  constexpr int NM = N > 0 ? N : NoyauFlambageDense::nbne_max;

  // Q[c][e][j]: X^c(s, j) = sum_e A_e(s) Q[c][e][j]
  double Q[6][3][3];
  noyau_dense_solide::Variation_contrainte(T, g, Q);
  for (int c = 0; c < 6; c++)
    for (int e = 0; e < 3; e++)
      for (int j = 0; j < 3; j++) Q[c][e][j] *= p;
  double P[3][3][3][3];
  noyau_dense_solide::Produit_base(Q, g, P);
  double Y[3][3][3 * NM];
  noyau_dense_solide::Colonnes(nbne, dphi, P, Y);
  noyau_dense_solide::Ajoute_lignes(nbne, dphi, Y, I);
  // S[a][s] = p sigma^ab A_b(s) for the geometric term
  double S[3][NM];
  for (int s = 0; s < nbne; s++)
  {
    const double A0 = dphi[0][s], A1 = dphi[1][s], A2 = dphi[2][s];
    for (int a = 0; a < 3; a++) S[a][s] = p * (sig[place[a][0]] * A0 + sig[place[a][1]] * A1 + sig[place[a][2]] * A2);
  }
  for (int r = 0; r < nbne; r++)
  {
    const double A0 = dphi[0][r], A1 = dphi[1][r], A2 = dphi[2][r];
    // G(r, i; s, i) += sum_a A_a(r) S[a][s]
    double* __restrict g0 = G[3 * r];
    double* __restrict g1 = G[3 * r + 1];
    double* __restrict g2 = G[3 * r + 2];
    for (int s = 0; s < nbne; s++)
    {
      const double gs = A0 * S[0][s] + A1 * S[1][s] + A2 * S[2][s];
      g0[3 * s] += gs;
      g1[3 * s + 1] += gs;
      g2[3 * s + 2] += gs;
    }
  }
}

template <int N>
void Point_N_base(int nbne, const double* const dphi[3], const double* const g[3], const double* sig,
                  const double* const T[6], double p, double* const* I, double* const* G)
{
  Point_N<N>(nbne, dphi, g, sig, T, p, I, G);
}

#if defined(__GNUC__) && defined(__x86_64__)
// The same compiled for the processors with AVX2, chosen at run time: the same operations,
// AVX2 alone having no fused multiply-add.
template <int N>
__attribute__((target("avx2"))) void Point_N_avx2(int nbne, const double* const dphi[3], const double* const g[3],
                                                  const double* sig, const double* const T[6], double p,
                                                  double* const* I, double* const* G)
{
  Point_N<N>(nbne, dphi, g, sig, T, p, I, G);
}

bool Avec_avx2()
{
  return ChoixNoyaux::Avx2();
}
#endif

template <int N>
void Point_choisi(int nbne, const double* const dphi[3], const double* const g[3], const double* sig,
                  const double* const T[6], double p, double* const* I, double* const* G)
{
#if defined(__GNUC__) && defined(__x86_64__)
  static const bool avx2 = Avec_avx2();
  if (avx2) return Point_N_avx2<N>(nbne, dphi, g, sig, T, p, I, G);
#endif
  Point_N_base<N>(nbne, dphi, g, sig, T, p, I, G);
}

}  // namespace noyau_flambage

void NoyauFlambageDense::Point(int nbne, const double* const dphi[3], const double* const g[3], const double* sig,
                               const double* const dsig_dg[6], double p, double* const* I, double* const* G)
{
  switch (nbne)
  {
    case 4: noyau_flambage::Point_choisi<4>(nbne, dphi, g, sig, dsig_dg, p, I, G); break;
    case 6: noyau_flambage::Point_choisi<6>(nbne, dphi, g, sig, dsig_dg, p, I, G); break;
    case 8: noyau_flambage::Point_choisi<8>(nbne, dphi, g, sig, dsig_dg, p, I, G); break;
    case 10: noyau_flambage::Point_choisi<10>(nbne, dphi, g, sig, dsig_dg, p, I, G); break;
    case 15: noyau_flambage::Point_choisi<15>(nbne, dphi, g, sig, dsig_dg, p, I, G); break;
    case 20: noyau_flambage::Point_choisi<20>(nbne, dphi, g, sig, dsig_dg, p, I, G); break;
    case 27: noyau_flambage::Point_choisi<27>(nbne, dphi, g, sig, dsig_dg, p, I, G); break;
    default: noyau_flambage::Point_choisi<0>(nbne, dphi, g, sig, dsig_dg, p, I, G); break;
  }
}
