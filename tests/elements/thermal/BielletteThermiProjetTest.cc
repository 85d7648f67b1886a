// A command file with a rod of thermal bars ("n POUT BIE1 THERMIQUE n1 n2"), run as the
// program runs it (prototypes first, in a process of its own): the information
// calculation reads the mesh, gives each bar the sections, the density and the
// LOI_ISO_THERMO material of its references, finds every bar complete and ends normally.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "elements/thermal/BielletteThermi.h"
#include "laws/thermal/Loi_iso_thermo.h"
#include "mesh/LesMaillages.h"
#include "project/Projet.h"
#include "project/PrototypesElements.h"

namespace {

TEST(BielThermiProjet, DonneesDesElementsDuFichierDeCommande)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("barreau.kor",
                               "nom_maillage BARREAU\nnoeuds\n4 NOEUDS\n1 0 0 0\n2 2 0 0\n3 4 0 0\n4 6 0 0\n"
                               "elements\n3 ELEMENTS\n1 POUT BIE1 THERMIQUE 1 2\n2 POUT BIE1 THERMIQUE 2 3\n"
                               "3 POUT BIE1 THERMIQUE\n 3 4\n");
  RepertoireTemporaire::Ecrire("barreau.lis", " E_GAUCHE 1\n E_DROITE 2 3\n E_TOUT_B 1 2 3\n");
  RepertoireTemporaire::Ecrire("t.info", "TYPE_DE_CALCUL\ninformations\n< barreau.kor\n< barreau.lis\n"
                                         "choix_materiaux\n  E_TOUT_B ACIER_TH\n"
                                         "materiaux\n  ACIER_TH LOI_ISO_THERMO\n"
                                         "    alphaT= 1.2e-5 lambda= 50. cp= 446. fin_thermique_isotrope\n"
                                         "masse_volumique\n  E_TOUT_B 3.4788\n"
                                         "sections\n  E_GAUCHE 1.5\n  E_DROITE 2.5\n_fin_point_info_\n");
  kvtest::CinScript cin("");
  PrototypesElements prototypes;
  std::string mode;
  std::vector<const char*> args = {"KVpp", "-f", "t"};
  std::unique_ptr<Projet> p;
  kvtest::CaptureCout([&] { p = std::make_unique<Projet>(mode, int(args.size()), args.data()); });
  const auto lu = kvtest::ExecuteJusquArret([&] { p->Lecture(); });
  ASSERT_FALSE(lu.arrete) << lu.sortie;
  const auto r = kvtest::ExecuteJusquArret([&] { p->Calcul(); });
  ASSERT_FALSE(r.arrete) << r.sortie;
  LesMaillages& m = *p->LesMaillages_projet();
  const double sections[] = {1.5, 2.5, 2.5};
  for (int e = 1; e <= 3; e++) {
    SCOPED_TRACE(e);
    auto* b = dynamic_cast<BielletteThermi*>(&m.Element_LesMaille(1, e));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Tab_noeud()(1)->Num_noeud(), e);
    EXPECT_EQ(b->Tab_noeud()(2)->Num_noeud(), e + 1);
    EXPECT_EQ(b->S(TEMPS_0), sections[e - 1]);
    EXPECT_EQ(b->Masse_volumique(), 3.4788);
    auto* loi = dynamic_cast<Loi_iso_thermo*>(b->LoiThermo());
    ASSERT_NE(loi, nullptr);
    EXPECT_EQ(loi->Lambda(), 50.);
    EXPECT_EQ(b->TestComplet(), 1);
  }
}

}  // namespace
