// The command templates of the Newton laws: the standard and the exhaustive forms, and the
// standard block read back.

#include <gtest/gtest.h>

#include <string>

#include "GabaritConsole.h"
#include "NewtonEssai.h"
#include "RepertoireTemporaire.h"
#include "laws/viscous/Loi_newton1D.h"
#include "laws/viscous/Loi_newton2D_D.h"
#include "laws/viscous/Loi_newton3D.h"

// Has three Newton laws write their command template twice, answering o for the standard form and
// n for the exhaustive one, and checks the console question and the text written. The coefficient
// block expected in the standard form is then given to the reader, so the template and the reading
// code must agree on the syntax.
TEST(Loi_newtonGabarit, FormesEtRelecture)
{
  // The case owns its law, so the table cannot be const or copied.
  struct Cas
  {
    std::unique_ptr<Loi_newton_commun> loi;
    const char* titre;
  };
  Cas cas[] = {
      {std::make_unique<Loi_newton1D>(), "\n# .........................  loi de comportement Newton 1D ............................"},
      {std::make_unique<Loi_newton2D_D>(), "\n# ....................loi de comportement Newton 2D  en def plane ....................."},
      {std::make_unique<Loi_newton3D>(), "\n# .........................  loi de comportement Newton 3D ............................"},
  };
  for (Cas& c : cas)
  {
    const std::string mot = c.loi->Nom_comport();
    SCOPED_TRACE(mot);
    RepertoireTemporaire rep;
    const GabaritConsole simple = Execute_gabarit("o\n", [&](UtilLecture& l) { c.loi->Info_commande_LoisDeComp(l); });
    EXPECT_NE(simple.console.find("\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? "),
              std::string::npos);
    EXPECT_NE(simple.fichier.find(c.titre), std::string::npos) << simple.fichier;
    // Blanks and line breaks are part of the comparison, so a change of layout in the template
    // breaks this search.
    const std::string bloc = "\n        mu=       0.15 xn= 1 Deps0= 0.01\n                fin_coeff_" + mot;
    const size_t ou = simple.fichier.find(bloc);
    ASSERT_NE(ou, std::string::npos) << simple.fichier;
    EXPECT_EQ(simple.fichier.find("l'equation constitutive est"), std::string::npos);
    // Writing the template also sets the viscosity of the law itself, which had read no data.
    EXPECT_EQ(c.loi->Mu(), 0.15);
    const GabaritConsole complet = Execute_gabarit("n\n", [&](UtilLecture& l) { c.loi->Info_commande_LoisDeComp(l); });
    EXPECT_NE(complet.fichier.find("\n#   la derniere ligne doit contenir uniquement le mot cle:     fin_coeff_" + mot),
              std::string::npos)
        << complet.fichier;
    // the block written reads back
    DonneesNewton d(mot, bloc.substr(1) + "\n");
    // The reading goes into a copy of the law. Its data drop the newline that opens bloc and gain
    // one at the end, to close the keyword's record.
    auto relue = std::unique_ptr<Loi_newton_commun>(dynamic_cast<Loi_newton_commun*>(c.loi->Nouvelle_loi_identique()));
    d.Lit(*relue);
    EXPECT_EQ(relue->Mu(), 0.15);
    EXPECT_EQ(relue->Xn(), 1.);
    EXPECT_EQ(relue->Deps_0(), 0.01);
  }
}
