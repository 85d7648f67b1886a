#include "laws/framework/VariationsMetrique.h"

#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// Indices (a, b) of the stored component m of a symmetric 3D tensor.
constexpr int ind_a[6] = {0, 1, 2, 0, 1, 0};
constexpr int ind_b[6] = {0, 1, 2, 1, 2, 2};
// Stored place of (a, b).
constexpr int place[3][3] = {{0, 3, 5}, {3, 1, 4}, {5, 4, 2}};

}  // namespace

VariationsMetrique::VariationsMetrique()
    : tab_ddl(2, 3), d_gijBB(6), d_epsBB(6), d_gijHH(6), d_sigHH(6), d_jacobien(6)
{
  for (int m = 1; m <= 6; m++)
  {
    d_gijBB(m) = NevezTenseurBB(3, 0.);
    d_epsBB(m) = NevezTenseurBB(3, 0.);
    d_gijHH(m) = NevezTenseurHH(3, 0.);
    d_sigHH(m) = NevezTenseurHH(3, 0.);
    d_gijBB(m)->t[m - 1] = 1.;
    d_epsBB(m)->t[m - 1] = 0.5;
  }
}

VariationsMetrique::~VariationsMetrique()
{
  for (int m = 1; m <= 6; m++)
  {
    delete d_gijBB(m);
    delete d_epsBB(m);
    delete d_gijHH(m);
    delete d_sigHH(m);
  }
}

void VariationsMetrique::Prepare(const double* gHH, double J)
{
  for (int m = 0; m < 6; m++)
  {
    const int p = ind_a[m], q = ind_b[m];
    // dg^ab = -g^ac dg_cd g^db with dg_pq = dg_qp = 1
    double* d = d_gijHH(m + 1)->t;
    for (int c = 0; c < 6; c++)
    {
      const int a = ind_a[c], b = ind_b[c];
      const double gap = gHH[place[a][p]], gqb = gHH[place[q][b]];
      d[c] = p == q ? -gap * gqb : -(gap * gqb + gHH[place[a][q]] * gHH[place[p][b]]);
    }
    // dJ = J/2 g^ab dg_ab
    d_jacobien(m + 1) = p == q ? 0.5 * J * gHH[m] : J * gHH[m];
  }
}

const double* VariationsMetrique::Contrainte(int m) const { return d_sigHH(m + 1)->t; }
