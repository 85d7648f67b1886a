/*
 * Fills the 36 stored components by a double loop over index pairs, from plain 3x3 copies of the
 * tensors.
 */
#include "laws/elastic/TangenteIsotrope.h"

#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

// The six index pairs of the symmetric storage.
const int paire_i[6] = {0, 1, 2, 0, 0, 1};
// Column p gives the zero-based pair: p = 3 is (0,1), so tensor accesses add 1.
const int paire_j[6] = {0, 1, 2, 1, 2, 2};

void Composantes(const TenseurHH& a, double m[3][3])
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j] = a(i + 1, j + 1);
}

}  // namespace

void TangenteIsotrope::Combinaison(TenseurHHHH& D, const TenseurHH& g_, const TenseurHH& e_, double a, double b,
                                   double c, double d, const TenseurHH* s_, const TenseurHH* t_, double f)
{
  double g[3][3], e[3][3], s[3][3] = {}, t[3][3] = {};
  Composantes(g_, g);
  Composantes(e_, e);
  // Without both tensors and a nonzero f, s and t stay zero and are not read.
  const bool dyade = s_ != nullptr && t_ != nullptr && f != 0.;
  if (dyade)
  {
    Composantes(*s_, s);
    Composantes(*t_, t);
  }
  for (int p = 0; p < 6; ++p)
  {
    const int i = paire_i[p], j = paire_j[p];
    for (int q = 0; q < 6; ++q)
    {
      const int k = paire_i[q], l = paire_j[q];
      // With g the identity and e zero, component 1111 is a + c and 1212 is c/2.
      double v = a * g[i][j] * g[k][l] + b * g[i][j] * e[k][l] +
                 0.5 * c * (g[i][k] * g[j][l] + g[i][l] * g[j][k]) +
                 0.25 * d * (g[i][k] * e[j][l] + g[j][l] * e[i][k] + g[i][l] * e[j][k] + g[j][k] * e[i][l]);
      if (dyade)
        v += f * s[i][j] * t[k][l];
      D.Change(i + 1, j + 1, k + 1, l + 1, v);
    }
  }
}
