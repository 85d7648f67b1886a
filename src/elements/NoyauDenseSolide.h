#ifndef NOYAUDENSESOLIDE_H
#define NOYAUDENSESOLIDE_H

// The products the dense point kernels of the 3D solids share. With A(r) = dphi(., r) and
// the unknown (r, i), a matrix whose column (s, j) is the symmetric tensor X^ab, linear in
// A(s), has the entry X : d eps = sum_a A_a(r) Y_a^i in the row (r, i), with
// Y_a^i(s, j) = sum_e A_e(s) P_ae^ij. Inlined into each kernel (and its AVX2 copy).

namespace noyau_dense_solide {

// Stored place of (a, b) in a symmetric 3D storage.
constexpr int place[3][3] = {{0, 3, 5}, {3, 1, 4}, {5, 4, 2}};

// z[c][e][j]: the variation of the stress c for the variation of the metric of the unknown
// (s, j) is sum_e A_e(s) z[c][e][j], since dg_ab = A_a g_b^j + A_b g_a^j: z = sum_b Tf g_b^j
// with Tf the column of (e, b) of T, twice that of (e, e) on the diagonal.
__attribute__((always_inline)) inline void Variation_contrainte(const double* const T[6], const double* const g[3],
                                                                double (&z)[6][3][3])
{
  for (int c = 0; c < 6; c++)
    for (int e = 0; e < 3; e++)
      for (int j = 0; j < 3; j++)
      {
        double s = 0.;
        for (int b = 0; b < 3; b++)
        {
          const double tf = b == e ? 2. * T[place[e][b]][c] : T[place[e][b]][c];
          s += tf * g[b][j];
        }
        z[c][e][j] = s;
      }
}

// P[a][e][i][j] = sum_b Q[(a, b)][e][j] g_b^i.
__attribute__((always_inline)) inline void Produit_base(const double (&Q)[6][3][3], const double* const g[3],
                                                        double (&P)[3][3][3][3])
{
  for (int a = 0; a < 3; a++)
    for (int e = 0; e < 3; e++)
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
        {
          double s = 0.;
          for (int b = 0; b < 3; b++) s += Q[place[a][b]][e][j] * g[b][i];
          P[a][e][i][j] = s;
        }
}

// Y[a][i][(s, j)] = sum_e A_e(s) P[a][e][i][j].
template <int M>
__attribute__((always_inline)) inline void Colonnes(int nbne, const double* const dphi[3],
                                                    const double (&P)[3][3][3][3], double (&Y)[3][3][M])
{
  for (int s = 0; s < nbne; s++)
  {
    const double A0 = dphi[0][s], A1 = dphi[1][s], A2 = dphi[2][s];
    for (int a = 0; a < 3; a++)
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
          Y[a][i][3 * s + j] = A0 * P[a][0][i][j] + A1 * P[a][1][i][j] + A2 * P[a][2][i][j];
  }
}

// K(r, i; .) += sum_a A_a(r) Y[a][i][.], over the 3 nbne columns.
template <int M>
__attribute__((always_inline)) inline void Ajoute_lignes(int nbne, const double* const dphi[3],
                                                         const double (&Y)[3][3][M], double* const* K)
{
  const int nddl = 3 * nbne;
  for (int r = 0; r < nbne; r++)
  {
    const double A0 = dphi[0][r], A1 = dphi[1][r], A2 = dphi[2][r];
    for (int i = 0; i < 3; i++)
    {
      double* __restrict k = K[3 * r + i];
      const double* __restrict y0 = Y[0][i];
      const double* __restrict y1 = Y[1][i];
      const double* __restrict y2 = Y[2][i];
      for (int l = 0; l < nddl; l++) k[l] += A0 * y0[l] + A1 * y1[l] + A2 * y2[l];
    }
  }
}

}  // namespace noyau_dense_solide

#endif
