/*
 * Builds one unit change per stored component of a symmetric metric, with its effect on the other
 * quantities. The constructor fills the constant tables once; Prepare must run again for each new
 * metric before a law uses them, and Contrainte then gives access to what the law wrote.
 */
#include "laws/framework/VariationsMetrique.h"

#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// Indices (a, b) of the stored component m of a symmetric tensor, in 3D and in 2D.
constexpr int ind_a3[6] = {0, 1, 2, 0, 1, 0};
constexpr int ind_b3[6] = {0, 1, 2, 1, 2, 2};
constexpr int ind_a2[3] = {0, 1, 0};
constexpr int ind_b2[3] = {0, 1, 1};
// Stored place of (a, b).
constexpr int place3[3][3] = {{0, 3, 5}, {3, 1, 4}, {5, 4, 2}};
// Inverse of the index tables: in 3D, place 4 holds (1, 2) and place3[1][2] is 4.
constexpr int place2[2][2] = {{0, 2}, {2, 1}};

inline int Nombre_variations(int dim) { return dim == 2 ? 3 : 6; }

}  // namespace

// The two sizes are declared before the tables in the class, so they are initialised first and can
// size them.
VariationsMetrique::VariationsMetrique(int dim)
    : dimension(dim == 2 ? 2 : 3),
      nombre(Nombre_variations(dim)),
      tab_ddl(1, nombre),
      d_gijBB(nombre),
      d_epsBB(nombre),
      d_gijHH(nombre),
      d_sigHH(nombre),
      d_jacobien(nombre)
{
  for (int m = 1; m <= nombre; m++)
  {
    d_gijBB(m) = NevezTenseurBB(dimension, 0.);
    d_epsBB(m) = NevezTenseurBB(dimension, 0.);
    d_gijHH(m) = NevezTenseurHH(dimension, 0.);
    d_sigHH(m) = NevezTenseurHH(dimension, 0.);
    d_gijBB(m)->t[m - 1] = 1.;
    d_epsBB(m)->t[m - 1] = 0.5;
  }
}

VariationsMetrique::~VariationsMetrique()
{
  // The object owns these tensors, allocated one by one in the constructor.
  for (int m = 1; m <= nombre; m++)
  {
    delete d_gijBB(m);
    delete d_epsBB(m);
    delete d_gijHH(m);
    delete d_sigHH(m);
  }
}

void VariationsMetrique::Prepare(const double* gHH, double J)
{
  const int* ind_a = dimension == 2 ? ind_a2 : ind_a3;
  const int* ind_b = dimension == 2 ? ind_b2 : ind_b3;
  auto place = [this](int a, int b) { return dimension == 2 ? place2[a][b] : place3[a][b]; };
  for (int m = 0; m < nombre; m++)
  {
    const int p = ind_a[m], q = ind_b[m];
    // dg^ab = -g^ac dg_cd g^db with dg_pq = dg_qp = 1
    double* d = d_gijHH(m + 1)->t;
    for (int c = 0; c < nombre; c++)
    {
      const int a = ind_a[c], b = ind_b[c];
      const double gap = gHH[place(a, p)], gqb = gHH[place(q, b)];
      // Off the diagonal, both dg_pq and dg_qp contribute. For the identity metric and (p, q) =
      // (0, 1), the component (0, 1) is -(1 * 1 + 0 * 0) = -1.
      d[c] = p == q ? -gap * gqb : -(gap * gqb + gHH[place(a, q)] * gHH[place(p, b)]);
    }
    // dJ = J/2 g^ab dg_ab
    d_jacobien(m + 1) = p == q ? 0.5 * J * gHH[m] : J * gHH[m];
  }
}

const double* VariationsMetrique::Contrainte(int m) const { return d_sigHH(m + 1)->t; }
