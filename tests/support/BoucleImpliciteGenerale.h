#ifndef BOUCLEIMPLICITEGENERALE_H
#define BOUCLEIMPLICITEGENERALE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Resolin/Mat_pleine.h"
#include "control/ParaAlgoControle.h"
#include "elements/ElemMeca.h"
#include "geometry/Vecteur.h"

namespace kvtest {

// The general implicit loop of the elements for the life of the object, in place of the
// dense kernel.
class BoucleImpliciteGenerale
{
 public:
  BoucleImpliciteGenerale() : avant(ElemMeca::Noyau_dense()) { ElemMeca::Noyau_dense(false); }
  ~BoucleImpliciteGenerale() { ElemMeca::Noyau_dense(avant); }
  BoucleImpliciteGenerale(const BoucleImpliciteGenerale&) = delete;
  BoucleImpliciteGenerale& operator=(const BoucleImpliciteGenerale&) = delete;

 private:
  bool avant;
};

// An element's residual and tangent, copied.
struct ResiduTangente
{
  Vecteur R;
  Mat_pleine K;
};

// The implicit residual and tangent of e, by the dense kernel (where the element takes it)
// or by the general loop.
inline ResiduTangente Calcule_implicite(Element& e, const ParaAlgoControle& pa, bool dense)
{
  if (dense)
  {
    const Element::ResRaid rr = e.Calcul_implicit(pa);
    return {*rr.res, *rr.raid};
  }
  const BoucleImpliciteGenerale generale;
  const Element::ResRaid rr = e.Calcul_implicit(pa);
  return {*rr.res, *rr.raid};
}

// Expects the two residuals equal to the bit, not zero, and returns the largest gap between
// the tangents relative to the largest term of the general one.
inline double Ecart_dense_general(const ResiduTangente& general, const ResiduTangente& dense)
{
  const int n = general.R.Taille();
  EXPECT_EQ(dense.R.Taille(), n);
  if (dense.R.Taille() != n) return 1.;
  double maxi = 0., ecart = 0., rmax = 0.;
  for (int k = 1; k <= n; k++)
  {
    EXPECT_EQ(dense.R(k), general.R(k)) << "ddl " << k;
    rmax = std::max(rmax, std::fabs(general.R(k)));
    for (int l = 1; l <= n; l++)
    {
      maxi = std::max(maxi, std::fabs(general.K(k, l)));
      ecart = std::max(ecart, std::fabs(dense.K(k, l) - general.K(k, l)));
    }
  }
  EXPECT_GT(rmax, 0.);
  EXPECT_GT(maxi, 0.);
  return maxi > 0. ? ecart / maxi : 1.;
}

}  // namespace kvtest

#endif
