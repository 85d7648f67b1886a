#ifndef BASESESSAI_H
#define BASESESSAI_H

// The initial and current bases of a skew finite deformation shared by the tests of the
// law computed through a UMAT, and the bases of a test point filled from them into its
// implicit metric record (the law through a UMAT works on the bases, not on the metric
// tensors only).

#include "PointMetriqueEssai.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"

namespace kvtest {

inline const Mat3 BASE_INITIALE = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
inline const Mat3 BASE_DEFORMEE = {{{1.05, 0.12, 0.03}, {0.17, 0.93, 0.08}, {0.02, -0.14, 1.02}}};

struct BasesPoint
{
  // The bases of p at 0 and t (the initial ones) and at t+dt, in p.ex.
  explicit BasesPoint(PointMetriqueEssai& p)
  {
    Remplit(p.G, giB_0, giH_0);
    Remplit(p.G, giB_t, giH_t);
    Remplit(p.g, giB_tdt, giH_tdt);
    jacobien_0 = jacobien_t = Det3(p.G);
    jacobien_tdt = Det3(p.g);
    p.ex.giB_0 = &giB_0;
    p.ex.giH_0 = &giH_0;
    p.ex.giB_t = &giB_t;
    p.ex.giH_t = &giH_t;
    p.ex.giB_tdt = &giB_tdt;
    p.ex.giH_tdt = &giH_tdt;
    p.ex.jacobien_0 = &jacobien_0;
    p.ex.jacobien_t = &jacobien_t;
    p.ex.jacobien_tdt = &jacobien_tdt;
    p.ex_umat.giB_0 = &giB_0;
    p.ex_umat.giH_0 = &giH_0;
    p.ex_umat.giB_t = &giB_t;
    p.ex_umat.giH_t = &giH_t;
    p.ex_umat.giB_tdt = &giB_tdt;
    p.ex_umat.giH_tdt = &giH_tdt;
    p.ex_umat.jacobien_0 = &jacobien_0;
    p.ex_umat.jacobien_t = &jacobien_t;
    p.ex_umat.jacobien_tdt = &jacobien_tdt;
  }
  // vector i of b has the components of row i of a, the dual base the columns of a^-1
  static void Remplit(const Mat3& a, BaseB& b, BaseH& h)
  {
    const Mat3 inv = Inverse3(a);
    for (int i = 1; i <= 3; ++i)
      for (int c = 1; c <= 3; ++c)
      {
        b.CoordoB(i)(c) = a[i - 1][c - 1];
        h.CoordoH(i)(c) = inv[c - 1][i - 1];
      }
  }
  BaseB giB_0{3, 3}, giB_t{3, 3}, giB_tdt{3, 3};
  BaseH giH_0{3, 3}, giH_t{3, 3}, giH_tdt{3, 3};
  double jacobien_0 = 1., jacobien_t = 1., jacobien_tdt = 1.;
};

}  // namespace kvtest

#endif
