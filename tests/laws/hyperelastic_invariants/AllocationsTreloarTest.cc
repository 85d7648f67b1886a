// The computations of the Treloar law (stress, variations per degree of freedom, tangent
// in strain in both frames) allocate nothing once warm. Counted by the global operator new
// that this folder's test program replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <memory>

#include "NombreAllocations.h"
#include "TreloarEssai.h"

TEST(AllocationsTreloar, CalculsAuPointSansAllocation)
{
  auto loi = LoiTreloar(" 160000. 150.\n");
  PointTreloar p(ElementsBase(), {{{1.05, 0.12, 0.03}, {0.17, 0.93, 0.08}, {0.02, -0.14, 1.02}}});
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
  loi->IndiqueSaveResult(rec.get());
  Tenseur3HH sig;
  Tenseur3HHHH D;
  const long n = kvtest::AllocationsAChaud([&] {
    SigmaT(*loi, p, sig);
    DSigmaT(*loi, p);
    for (bool ortho : {false, true}) DSigmaDepsT(*loi, p, ortho, p.epsBB, p.jacobien_0, p.jacobien, sig, D);
    DSigmaT(*loi, p);
  });
  EXPECT_EQ(n, 0);
  EXPECT_GT(sig.MaxiComposante(), 0.);
  const long avant = kvtest::nb_allocations;
  std::unique_ptr<Loi_comp_abstraite> copie(loi->Nouvelle_loi_identique());
  EXPECT_GT(kvtest::nb_allocations - avant, 0);
}
