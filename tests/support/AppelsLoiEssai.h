#ifndef APPELSLOIESSAI_H
#define APPELSLOIESSAI_H

// The three stress entries of a law at a test point: any point type with the fields of
// the metric records (ddl, giB, gijBB, epsBB, d_*, jacobien*, ex, ex_expli, ex_umat).

#include "laws/framework/Loi_comp_abstraite.h"
#include "points/EnergieMeca.h"

namespace kvtest {

struct ResultatsLoi
{
  double K = 0., G = 0.;
  EnergieMeca energ;
};

// Explicit entry: the stress in sig.
template <class P>
void SigmaLoi(Loi_comp_abstraite& loi, P& p, TenseurHH& sig, EnergieMeca& energ, double& K, double& G,
              const EnergieMeca& energ_t = EnergieMeca())
{
  loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB, p.gijBB,
                     p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, energ, energ_t, K, G, p.ex_expli);
}
template <class P>
ResultatsLoi SigmaLoi(Loi_comp_abstraite& loi, P& p, TenseurHH& sig)
{
  ResultatsLoi r;
  SigmaLoi(loi, p, sig, r.energ, r.K, r.G);
  return r;
}

// Implicit entry: the stress in p.sigHH, its variations in p.d_sigHH.
template <class P>
void DSigmaLoi(Loi_comp_abstraite& loi, P& p, EnergieMeca& energ, double& K, double& G)
{
  loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH, p.d_giH,
                          p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH, p.jacobien_0,
                          p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, energ, EnergieMeca(), K, G, p.ex);
}
template <class P>
ResultatsLoi DSigmaLoi(Loi_comp_abstraite& loi, P& p)
{
  ResultatsLoi r;
  DSigmaLoi(loi, p, r.energ, r.K, r.G);
  return r;
}

// UMAT entry (the point's strain, in its base unless orthonormee): the stress in sig, the
// tangent in D.
template <class P>
void DSigmaDepsLoi(Loi_comp_abstraite& loi, P& p, TenseurHH& sig, TenseurHHHH& D, EnergieMeca& energ, double& K,
                   double& G, bool orthonormee = false)
{
  loi.Calcul_dsigma_deps(orthonormee, p.sigHH_t, p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien, sig, D,
                         energ, EnergieMeca(), K, G, p.ex_umat);
}
template <class P>
ResultatsLoi DSigmaDepsLoi(Loi_comp_abstraite& loi, P& p, TenseurHH& sig, TenseurHHHH& D)
{
  ResultatsLoi r;
  DSigmaDepsLoi(loi, p, sig, D, r.energ, r.K, r.G);
  return r;
}

}  // namespace kvtest

#endif
