// ISOHYPER3DFAVIER3: both tangents (per degree of freedom, and with respect to the strain in
// the natural and in the absolute frame) against central differences of the stress, with
// and without phase, on the four paths, where ln cosh bends, and on the small-deviator
// branch.

#include <string>

#include <gtest/gtest.h>

#include "Favier3Essai.h"
#include "HyperEssai.h"
#include "tensors/ordre2/Tenseur3BH.h"

TEST(IsoHyper3DFavier3, TangentesDansLesDeuxReperes)
{
  struct CasF3
  {
    const char* nom;
    CheminH chemin;
    double t, h;
    bool petit_deviateur;  // bIIb below limite_inf_bIIb (3.6e-9)
  };
  const CasF3 cas[] = {
      {"uniaxial", uniaxial, 1.2, 1e-6, false},
      {"equibiaxial", equibiaxial, 1.2, 1e-6, false},
      {"cisaillement", cisaillement, 0.3, 1e-6, false},
      {"dilatation", dilatation, 1.1, 1e-6, true},
      // Qeps near Qor / (2 mur)
      {"uniaxial faible", uniaxial, 1.004, 1e-7, false},
      {"cisaillement faible", cisaillement, 0.006, 1e-7, false},
      {"cisaillement sous le seuil", cisaillement, 1e-4, 1e-9, true},
      {"uniaxial sous le seuil", uniaxial, 1.00005, 1e-9, true},
  };
  for (const char* bloc : {bloc_favier3, " 160000 150 17000 220 avec_phase\n 0.25 0.4 0.25 0.4\n"})
    for (const CasF3& c : cas)
    {
      SCOPED_TRACE(std::string(bloc) + c.nom);
      auto loi = LoiFavier3(bloc);
      std::unique_ptr<Loi_comp_abstraite::SaveResul> s(loi->New_et_Initialise());
      loi->IndiqueSaveResult(s.get());
      PointHyper p(G_biais, GradientH(c.chemin, c.t));
      HyperD::Invariant inv;
      Tenseur3BH epsBH;
      loi->Invariants(p.epsBB, p.gijBB, p.gijHH, p.jacobien_0, p.jacobien, inv, epsBH);
      EXPECT_EQ(inv.bIIb <= loi->Limite_inf_bIIb(), c.petit_deviateur) << inv.bIIb;
      // below the switch the derivatives in bIIb are differences of step limite_inf_bIIb
      const double tol = !c.petit_deviateur ? 1e-5 : 1e-4;
      EXPECT_LT(EcartTangenteDdl(*loi, p, c.h), tol);
      EXPECT_LT(EcartTangenteEps(*loi, p, false, c.h), tol);
      EXPECT_LT(EcartTangenteEps(*loi, p, true, c.h), tol);
    }
}
