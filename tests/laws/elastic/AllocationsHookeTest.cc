// The stress and tangent computations of the 3D Hooke law allocate nothing once warm.
// Counted by the global operator new that this folder's test program replaces
// (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <memory>

#include "PointMetriqueEssai.h"
#include "points/EnergieMeca.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

#include "NombreAllocations.h"

using kvtest::nb_allocations;

// Same principle as for the 1D and plane laws, with the derivative with respect to strain added to
// the pass.
TEST(AllocationsHooke, CalculsAuPointSansAllocation)
{
  const kvtest::Mat3 G = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
  const kvtest::Mat3 g = {{{1.05, 0.12, 0.03}, {0.17, 0.93, 0.08}, {0.02, -0.14, 1.02}}};
  kvtest::PointMetriqueEssai p(G, g);
  Loi_iso_elas3D loi(200000., 0.3);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi.New_et_Initialise());
  // The law must know its record before the first pass. Ownership stays with rec, which the pass
  // also uses to commit.
  loi.IndiqueSaveResult(rec.get());
  // Receives the result of the explicit computation and of Calcul_dsigma_deps, while the implicit
  // computation writes to p.sigHH. The final check on the stress therefore bears on the former.
  Tenseur3HH sig;
  Tenseur3HHHH D;
  EnergieMeca energ, energ_t;
  double K = 0., mu = 0.;
  auto passe = [&] {
    loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                       p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, energ, energ_t, K, mu,
                       p.ex_expli);
    loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH,
                            p.d_giH, p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH,
                            p.jacobien_0, p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, energ, energ_t, K, mu,
                            p.ex);
    // Both values of the flag are needed in the warm pass, otherwise a buffer first used by one of
    // them would be counted later.
    for (bool ortho : {false, true})
      loi.Calcul_dsigma_deps(ortho, p.sigHH_t, p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien, sig, D,
                             energ, energ_t, K, mu, p.ex_umat);
    // Committing at each pass makes the counted passes follow a real sequence of increments, with
    // the commit itself included in the count.
    rec->TdtversT();
  };
  passe();  // warm
  const long avant = nb_allocations;
  for (int i = 0; i < 5; ++i)
    passe();
  EXPECT_EQ(nb_allocations - avant, 0);
  EXPECT_GT(sig.MaxiComposante(), 0.);
  // the counter sees an allocation
  const long avant_copie = nb_allocations;
  // Positive control: copying the law must raise the counter. Were the counting operator new not
  // in use, the zero above would hold for no good reason and this check would fail.
  std::unique_ptr<Loi_comp_abstraite> copie(loi.Nouvelle_loi_identique());
  EXPECT_GT(nb_allocations - avant_copie, 0);
}
