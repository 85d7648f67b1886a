#ifndef BASESESSAI_H
#define BASESESSAI_H

// The initial and current bases of a skew finite deformation shared by the tests of the
// law computed through a UMAT, and the bases of a test point filled from them into its
// implicit metric record (the law through a UMAT works on the bases, not on the metric
// tensors only).

#include <memory>

#include "PointMetriqueEssai.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "kinematics/Deformation.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/NevezTenseurQ.h"
#include "tensors/ordre4/TenseurQ.h"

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

// A strain object handed to the modulus probe (which reads nothing of it).
class DefVideUmat : public Deformation
{
 public:
  DefVideUmat() : Deformation(met_, noeuds_, dphi_, phi_, DEFORMATION_STANDART) {}

 private:
  static inline Met_abstraite met_;
  static inline Tableau<Noeud*> noeuds_;
  static inline Tableau<Mat_pleine> dphi_;
  static inline Tableau<Vecteur> phi_{1, Vecteur(2)};
};

// Tensors of dimension dim (3, or 2 for plane stress) at zero, and a UMAT metric record of
// unit bases of dim vectors in space dimension 3 with identity metrics.
struct BasesPlanes
{
  explicit BasesPlanes(int dim)
      : giB_0(3, dim), giB_t(3, dim), giB_tdt(3, dim), giH_0(3, dim), giH_t(3, dim), giH_tdt(3, dim),
        g_BB(NevezTenseurBB(dim)), g_HH(NevezTenseurHH(dim)), eps(NevezTenseurBB(dim)), deps(NevezTenseurBB(dim)),
        sig_t(NevezTenseurHH(dim)), sig(NevezTenseurHH(dim)), d(NevezTenseurHHHH(11 * dim))
  {
    for (int i = 1; i <= dim; ++i)
      for (int j = 1; j <= dim; ++j)
      {
        g_BB->Coor(i, j) = (i == j) ? 1. : 0.;
        g_HH->Coor(i, j) = (i == j) ? 1. : 0.;
      }
    cont = Met_abstraite::Umat_cont(&giB_0, &giH_0, &giB_t, &giH_t, &giB_tdt, &giH_tdt, g_BB.get(), g_HH.get(),
                                    g_BB.get(), g_HH.get(), g_BB.get(), g_HH.get(), nullptr, nullptr, nullptr, &J,
                                    &J, &J);
  }
  BaseB giB_0, giB_t, giB_tdt;
  BaseH giH_0, giH_t, giH_tdt;
  std::unique_ptr<TenseurBB> g_BB;
  std::unique_ptr<TenseurHH> g_HH;
  std::unique_ptr<TenseurBB> eps, deps;
  std::unique_ptr<TenseurHH> sig_t, sig;
  std::unique_ptr<TenseurHHHH> d;
  double J = 1.;
  Met_abstraite::Umat_cont cont;
};

}  // namespace kvtest

#endif
