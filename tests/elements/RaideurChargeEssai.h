#ifndef RAIDEURCHARGEESSAI_H
#define RAIDEURCHARGEESSAI_H

// The stiffness of a load on a face or an edge against minus the central differences of
// its residual, each position of the support at t+dt moved by +h and -h in turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Resolin/Mat_pleine.h"
#include "geometry/Vecteur.h"

namespace kvtest {

// support: moves node position (noeud, comp) at t+dt by Bouge_tdt; residu(): the load's
// residual at the current positions; dim unknowns per node, n in all.
template <class Support, class Residu>
void RaideurContreDifferences(const Mat_pleine& K, Support& support, int n, int dim, Residu&& residu)
{
  double kmax = 0.;
  for (int r = 1; r <= n; ++r)
    for (int k = 1; k <= n; ++k) kmax = std::max(kmax, std::fabs(K(r, k)));
  ASSERT_GT(kmax, 0.1);
  const double h = 1e-6;
  for (int k = 1; k <= n; ++k)
  {
    const int noeud = (k - 1) / dim + 1, comp = (k - 1) % dim + 1;
    support.Bouge_tdt(noeud, comp, h);
    const Vecteur Rp = residu();
    support.Bouge_tdt(noeud, comp, -2. * h);
    const Vecteur Rm = residu();
    support.Bouge_tdt(noeud, comp, h);
    for (int r = 1; r <= n; ++r)
      EXPECT_NEAR(K(r, k), -(Rp(r) - Rm(r)) / (2. * h), 1e-7 * kmax) << "row " << r << " dof " << k;
  }
}

}  // namespace kvtest

#endif
