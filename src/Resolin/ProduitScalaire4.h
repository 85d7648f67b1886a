#ifndef PRODUITSCALAIRE4_H
#define PRODUITSCALAIRE4_H

// Dot product of two arrays on four partial sums held in one vector, added in a fixed
// order: the same bits whether the compiler gives the vector one register or two.

namespace resolin {

typedef double v4d_scalaire __attribute__((vector_size(32), aligned(8), may_alias));

__attribute__((always_inline)) inline double Produit_scalaire_v4(const double* a, const double* b, int n)
{
  v4d_scalaire s = {0., 0., 0., 0.};
  int k = 0;
  for (; k + 4 <= n; k += 4)
    s += *reinterpret_cast<const v4d_scalaire*>(a + k) * *reinterpret_cast<const v4d_scalaire*>(b + k);
  double s0 = s[0];
  for (; k < n; ++k) s0 += a[k] * b[k];
  return (s0 + s[1]) + (s[2] + s[3]);
}

}  // namespace resolin

#endif
