// The plane-strain wrapper's explicit and implicit computations, its inner law's included,
// allocate nothing once warm. Counted by the global operator new that this folder's test
// program replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <memory>

#include "AppelsLoiEssai.h"
#include "DeformationsPlanesLue.h"
#include "NombreAllocations.h"
#include "PointMembraneEssai.h"
#include "frame/ParaGlob.h"

TEST(AllocationsDeformationsPlanes, CalculsAuPointSansAllocation)
{
  ParaGlob para(3);
  const char* const blocs[] = {
      " ISOELAS\n 200000. 0.3\n fin_loi_deformation_plane\n",
      " ISO_ELAS_ESPO3D\n E= 200000. nu= 0.3\n f_coefficient COURBEPOLYNOMIALE\n debut_coef= 1. 20. 300. fin_coef\n"
      " fin_loi_deformation_plane\n"};
  for (const char* bloc : blocs)
  {
    SCOPED_TRACE(bloc);
    DeformationsPlanesLue l(bloc);
    l.Lit();
    kvtest::PointMembrane p({{{1., 0.2, 0.3}, {-0.1, 0.9, 0.4}}}, {{{1.02, 0.21, 0.3}, {-0.09, 0.91, 0.41}}},
                                 {{{1.05, 0.22, 0.31}, {-0.08, 0.93, 0.45}}});
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(l.loi.New_et_Initialise());
    l.loi.IndiqueSaveResult(rec.get());
    Tenseur2HH sig;
    const long n = kvtest::AllocationsAChaud([&] {
      kvtest::SigmaLoi(l.loi, p, sig);
      kvtest::DSigmaLoi(l.loi, p);
      rec->TdtversT();
    });
    EXPECT_EQ(n, 0);
    EXPECT_GT(sig.MaxiComposante(), 0.);
  }
}
