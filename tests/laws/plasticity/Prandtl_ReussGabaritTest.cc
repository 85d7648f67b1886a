// The command templates of the Prandtl-Reuss laws: the first line of each, the data line.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GabaritConsole.h"
#include "PlasticiteEssai.h"
#include "RepertoireTemporaire.h"
#include "laws/plasticity/Prandtl_Reuss.h"
#include "laws/plasticity/Prandtl_Reuss1D.h"
#include "laws/plasticity/Prandtl_Reuss2D_D.h"

// Runs the 3D, 1D and plane-strain laws through one loop: each reads its data block, then writes
// its command template, whose text is searched for the law's own title and the lines after it.
TEST(Prandtl_ReussGabarit, Textes)
{
  struct Cas
  {
    // Held through the common base so one loop serves the three laws; being move-only, it makes
    // the loop below take each case by reference.
    std::unique_ptr<Prandtl_Reuss_commun> loi;
    const char* titre;
  };
  Cas cas[] = {
      {std::make_unique<Prandtl_Reuss>(), "\n# .......  loi_de_comportement PRANDTL_REUSS 3D ........"},
      {std::make_unique<Prandtl_Reuss1D>(), "\n# .......  loi_de_comportement PRANDTL_REUSS1D ........"},
      {std::make_unique<Prandtl_Reuss2D_D>(),
       "\n# .......  loi_de_comportement PRANDTL_REUSS 2D en deformation plane  ........"},
  };
  for (Cas& c : cas)
  {
    SCOPED_TRACE(c.titre);
    DonneesPR d(c.loi->Nom_comport(), bloc_pr);
    d.Lit(*c.loi);
    RepertoireTemporaire rep;
    const GabaritConsole g = Execute_gabarit("", [&](UtilLecture& l) { c.loi->Info_commande_LoisDeComp(l); });
    // One contiguous match: title, data line and start of the curve prompt must follow each other
    // exactly, while text before or after is free.
    EXPECT_NE(g.fichier.find(std::string(c.titre) + "\n#    module d'young :   coefficient de poisson \n E= 210000 nu= 0.3"
                                                   "\n# on doit maintenant definir le nom d'une courbe 1D deja defini"),
              std::string::npos)
        << g.fichier;
    EXPECT_EQ(g.sorties, 0);
  }
}
