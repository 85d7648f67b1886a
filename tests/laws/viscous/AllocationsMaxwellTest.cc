// The stress and tangent computations of the Maxwell laws allocate nothing once warm (with
// factor curves). Counted by the global operator new that this folder's test program
// replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <string>

#include "AppelsLoiEssai.h"
#include "MaxwellEssai.h"
#include "NombreAllocations.h"
#include "PointMetriqueEssai.h"
#include "PointMetriqueEssaiN.h"
#include "laws/viscous/Loi_maxwell1D.h"
#include "laws/viscous/Loi_maxwell2D_C.h"
#include "laws/viscous/Loi_maxwell2D_D.h"
#include "laws/viscous/Loi_maxwell3D.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace {

// Runs the stress and tangent calls of four Maxwell laws inside an allocation counter and expects
// zero from each call. A law is read from text, a metric point receives a strain, a strain rate
// and a metric at t, then SigmaLoi and DSigmaLoi run on it, with DSigmaDepsLoi added in 3D. Points
// and result tensors are built before the counted lambdas, so their own construction stays out of
// the count. The computed stresses are not compared with anything.
const std::string options_mx = " E= 1000. nu= 0.25 mu= 400. mu_p= 300. type_derivee 0 fac_mu_cissionD= lin\n"
                            " fac_E_cissionD= lin\n fac_mu_Mises_Eps= lin\n fac_E_Mises_Eps= lin\n";

// The metric at t copies the current one, while the rate is the whole strain divided by dt, as if
// the strain at t were zero. dt must therefore be non-zero.
template <int N>
void PrepareMx(kvtest::PointMetriqueEssaiN<N>& p, double dt)
{
  p.gijBB_t = p.gijBB;
  p.gijHH_t = p.gijHH;
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= i; ++j)
    {
      p.DepsBB.Coor(i, j) = p.epsBB(i, j) / dt;
      // Gives a distinct non-zero stress at t, 11, 21 and 22 for N = 2; j stops at i because one
      // write serves a symmetric pair.
      p.sigHH_t.Coor(i, j) = 10. * i + j;
    }
}

}  // namespace

TEST(AllocationsMaxwell, CalculsAuPointSansAllocation)
{
  const double dt = 0.1;
  maxwell_essai::Pas pas(dt);
  EnergieMeca energ;
  double K = 0., G = 0.;
  {
    // options_mx ends with a newline, so the closing keyword appended here stands on its own
    // record.
    maxwell_essai::LoiLue<Loi_maxwell3D> l(options_mx + "fin_coeff_MAXWELL3D\n", "MAXWELL3D");
    maxwell_essai::Point pt(*l.loi);
    const kvtest::Mat3 G0 = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
    const kvtest::Mat3 g = {{{1.05, 0.12, 0.03}, {0.17, 0.93, 0.08}, {0.02, -0.14, 1.02}}};
    kvtest::PointMetriqueEssai p(G0, g);
    p.gijBB_t = p.gijBB;
    p.gijHH_t = p.gijHH;
    // Same rate as in PrepareMx, but sigHH_t keeps what the point's constructor gave it.
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j)
        p.DepsBB.Coor(i, j) = p.epsBB(i, j) / dt;
    Tenseur3HH sig;
    Tenseur3HHHH T;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::SigmaLoi(*l.loi, p, sig, energ, K, G); }), 0);
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::DSigmaLoi(*l.loi, p, energ, K, G); }), 0);
    // Only the 3D law is also run through this entry, which fills both sig and T.
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::DSigmaDepsLoi(*l.loi, p, sig, T, energ, K, G, true); }), 0);
  }
  const kvtest::PointMetriqueEssaiN<2>::Mat G2 = {{{1.0, 0.1}, {0.2, 0.9}}}, g2 = {{{1.05, 0.12}, {0.17, 0.93}}};
  {
    maxwell_essai::LoiLue<Loi_maxwell2D_C> l(options_mx + "fin_coeff_MAXWELL2D_C\n", "MAXWELL2D_C");
    maxwell_essai::Point pt(*l.loi);
    kvtest::PointMetriqueEssaiN<2> p(G2, g2);
    PrepareMx(p, dt);
    Tenseur2HH sig;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::SigmaLoi(*l.loi, p, sig, energ, K, G); }), 0);
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::DSigmaLoi(*l.loi, p, energ, K, G); }), 0);
  }
  {
    maxwell_essai::LoiLue<Loi_maxwell2D_D> l(options_mx + "fin_coeff_MAXWELL2D_D\n", "MAXWELL2D_D");
    maxwell_essai::Point pt(*l.loi);
    kvtest::PointMetriqueEssaiN<2> p(G2, g2);
    PrepareMx(p, dt);
    Tenseur2HH sig;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::SigmaLoi(*l.loi, p, sig, energ, K, G); }), 0);
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::DSigmaLoi(*l.loi, p, energ, K, G); }), 0);
  }
  {
    // The bar has its own options, without nu and without factor curves.
    maxwell_essai::LoiLue<Loi_maxwell1D> l(" E= 1000. mu= 400. type_derivee 0\nfin_coeff_MAXWELL1D\n", "MAXWELL1D");
    kvtest::PointMetriqueEssaiN<1> p({{{1.}}}, {{{1.1}}});
    PrepareMx(p, dt);
    Tenseur1HH sig;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::SigmaLoi(*l.loi, p, sig, energ, K, G); }), 0);
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::DSigmaLoi(*l.loi, p, energ, K, G); }), 0);
  }
}
