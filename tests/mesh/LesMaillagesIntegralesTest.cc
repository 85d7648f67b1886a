// Volume integrals of the mesh collection over element references: the unit cube meshed
// with distorted linear hexahedra, the names, the refusals, and the volume-and-time
// integral through an accepted and an abandoned step.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CollectionLue.h"
#include "KvTestSupport.h"
#include "MaillageKor.h"
#include "RepertoireTemporaire.h"
#include "control/ParaAlgoControle.h"
#include "elements/Element.h"
#include "laws/elastic/Loi_iso_elas3D.h"

namespace {

using kvtest::Publie;
using kvtest::Requetes;

// The unit cube in 3 x 3 x 3 linear hexahedra whose 8 interior nodes are moved apart
// (the boundary nodes stay, so the union is still the unit cube).
std::string KorCubeDistordu(const std::string& nom)
{
  kvtest::Grille g = kvtest::GrilleHexa(3, 3, 3);
  int n = 0;
  for (kvtest::Point3& x : g.x)
  {
    ++n;
    bool interieur = true;
    for (double& c : x)
    {
      if (c == 0. || c == 3.)
        interieur = false;
      c /= 3.;
    }
    if (interieur)
    {
      x[0] += 0.07 * ((n % 3) - 1) + 0.03;
      x[1] += 0.05 * ((n % 5) - 2) / 2.;
      x[2] += -0.06 + 0.01 * (n % 7);
    }
  }
  return kvtest::Kor(nom, g.x, g.e);
}

const char* const FONCTIONS =
    "les_fonctions_nD\n"
    "un FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1\nfin_parametres_fonction_expression_litterale_\n"
    "trois FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 2, -3\nfin_parametres_fonction_expression_litterale_\n";

class Integrales : public ::testing::Test
{
 protected:
  kvtest::CollectionLue c;
  std::unique_ptr<ParaAlgoControle> pa;
  std::unique_ptr<Loi_iso_elas3D> loi;

  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("cube.kor", KorCubeDistordu("cube"));
    RepertoireTemporaire::Ecrire("cube.lis", "E_bas 1 2 3 4 5 6 7 8 9\nE_reste 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27\n");
    c.Lit(std::string("< cube.kor\n< cube.lis\n") + FONCTIONS + "resultats\n");
    pa = std::make_unique<ParaAlgoControle>();
    loi = std::make_unique<Loi_iso_elas3D>(1000., 0.3);
    for (int e = 1; e <= M().Nombre_element(1); ++e) M().Element_LesMaille(1, e).DefLoi(loi.get());
    // Coordinates at t and t+dt on the initial ones, as at the start of a calculation.
    M().ZeroDdl(true, true);
  }
  LesMaillages& M() { return c.M(); }
  // The residual of every element, then the sum of the integrals.
  void Residus_et_integration()
  {
    for (int e = 1; e <= M().Nombre_element(1); ++e) M().Element_LesMaille(1, e).CalculResidu_tdt(*pa);
    M().Integration();
  }
  std::vector<double> P(const std::string& nom) { return Publie(c.para, nom); }
};

TEST_F(Integrales, VolumeEtChampLineaireExactsSurDesHexaedresDistordus)
{
  M().Declare_integrales(Requetes({{"", "E_tout", "une_fonction_nD_", "un"},
                                   {"", "E_tout", "un_ddl_etendu_", "X1"},
                                   {"", "E_tout", "un_ddl_etendu_", "X3"},
                                   {"", "E_tout", "une_fonction_nD_", "trois"},
                                   {"", "E_bas", "une_fonction_nD_", "un"},
                                   {"", "E_reste", "une_fonction_nD_", "un"}}),
                         false, &c.fonctions);
  Residus_et_integration();
  const std::vector<double> volume = P("int_vol_E_tout_fct_nD_un");
  ASSERT_EQ(volume.size(), 1u);
  EXPECT_NEAR(volume[0], 1., 1e-14);
  // A linear field: the centroid coordinate of the unit cube, whatever the distortion.
  ASSERT_EQ(P("int_vol_E_tout_ddl_etendu_X1").size(), 1u);
  EXPECT_NEAR(P("int_vol_E_tout_ddl_etendu_X1")[0], 0.5, 1e-14);
  EXPECT_NEAR(P("int_vol_E_tout_ddl_etendu_X3")[0], 0.5, 1e-14);
  // Three components, each summed on its own.
  const std::vector<double> trois = P("int_vol_E_tout_fct_nD_trois");
  ASSERT_EQ(trois.size(), 3u);
  EXPECT_NEAR(trois[0], 1., 1e-14);
  EXPECT_NEAR(trois[1], 2., 1e-14);
  EXPECT_NEAR(trois[2], -3., 1e-14);
  // Each reference sums its own elements: the bottom layer is no longer a third of the
  // cube (its top nodes inside moved in z), the rest completes it.
  const double bas = P("int_vol_E_bas_fct_nD_un")[0];
  EXPECT_GT(std::fabs(bas - 1. / 3.), 1e-3);
  EXPECT_NEAR(bas + P("int_vol_E_reste_fct_nD_un")[0], 1., 1e-14);
  // Values at t: published, still zero.
  EXPECT_EQ(P("int_vol_E_tout_fct_nD_un_t_"), std::vector<double>{0.});
  // A second evaluation in the same step gives the same sums.
  Residus_et_integration();
  EXPECT_NEAR(P("int_vol_E_tout_fct_nD_un")[0], 1., 1e-14);
  EXPECT_NEAR(P("int_vol_E_tout_ddl_etendu_X1")[0], 0.5, 1e-14);
}

TEST_F(Integrales, VolumeEtTempsAuPasAccepteEtAuPasAbandonne)
{
  pa->Modif_temps(0.25, 0.25);
  M().Declare_integrales(Requetes({{"", "E_tout", "une_fonction_nD_", "un"}}), false, &c.fonctions);
  M().Declare_integrales(Requetes({{"cube", "E_tout", "une_fonction_nD_", "un"}}), true, &c.fonctions);
  const std::string nom = "int_vol_temps_cube_E_tout_fct_nD_un";
  Residus_et_integration();
  EXPECT_NEAR(P(nom)[0], 0.25, 1e-14);
  M().TdtversT();
  EXPECT_NEAR(P(nom + "_t_")[0], 0.25, 1e-14);
  EXPECT_NEAR(P("int_vol_E_tout_fct_nD_un_t_")[0], 1., 1e-14);
  pa->Modif_temps(0.5, 0.25);
  Residus_et_integration();
  Residus_et_integration();
  EXPECT_NEAR(P(nom)[0], 0.5, 1e-14);
  // Abandoned: the published value is that at t again; the next evaluation starts the
  // elements from it.
  M().TversTdt();
  EXPECT_NEAR(P(nom)[0], 0.25, 1e-14);
  EXPECT_NEAR(P(nom + "_t_")[0], 0.25, 1e-14);
  EXPECT_NEAR(P("int_vol_E_tout_fct_nD_un")[0], 1., 1e-14);
  pa->Modif_temps(0.375, 0.125);
  Residus_et_integration();
  EXPECT_NEAR(P(nom)[0], 0.375, 1e-14);
}

TEST_F(Integrales, RequetesRefusees)
{
  struct Cas
  {
    kvtest::Requete requete;
    bool et_temps;
    std::string texte;
  };
  const std::vector<Cas> cas = {
      {{"", "N_tout", "un_ddl_etendu_", "X1"}, false,
       "\n erreur la référence N_tout ne concerne pas des éléments  \n cas des données relatives aux integrations "
       "sur le volume \n LesMaillages::Completer( .... "},
      {{"", "N_tout", "un_ddl_etendu_", "X1"}, true,
       " \n cas des données relatives aux integrations sur le volume et le temps "},
      {{"", "E_tout", "un_ddl", "X1"}, false, "\n erreur le type de grandeur un_ddl n'est pas connu"},
  };
  for (const Cas& k : cas)
    KV_EXPECT_STOP(M().Declare_integrales(Requetes({k.requete}), k.et_temps, &c.fonctions), k.texte);
  EXPECT_EQ(M().Element_LesMaille(1, 1).Integ_vol_typeQuel(), nullptr);
}

TEST(IntegralesDeuxMaillages, SansNomDeMaillageAucunElementNeRecoitLaDemande)
{
  kvtest::CollectionLue c;
  const kvtest::Grille g = kvtest::GrilleHexa(1, 1, 1);
  RepertoireTemporaire::Ecrire("a.kor", kvtest::Kor("a", g.x, g.e));
  RepertoireTemporaire::Ecrire("b.kor", kvtest::Kor("b", g.x, g.e));
  c.Lit(std::string("< a.kor\n< b.kor\n") + FONCTIONS + "resultats\n");
  ASSERT_EQ(c.M().NbMaillage(), 2);
  KV_EXPECT_STOP(c.M().Declare_integrales(Requetes({{"", "E_tout", "un_ddl_etendu_", "X1"}}), false, &c.fonctions),
                 "\n erreur il manque le nom de maillage alors qu'il y a plusieurs maillages en cours "
                 " \n cas des données relatives aux integrations sur le volume "
                 "\n LesMaillages::Completer( .... ");
  for (int m = 1; m <= 2; ++m) EXPECT_EQ(c.M().Element_LesMaille(m, 1).Integ_vol_typeQuel(), nullptr);
}

TEST(IntegralesDeuxMaillages, AvecNomDeMaillageSeulsSesElementsContribuent)
{
  kvtest::CollectionLue c;
  const kvtest::Grille g = kvtest::GrilleHexa(1, 1, 1);
  const kvtest::Grille h = kvtest::GrilleHexa(2, 1, 1, 5.);
  RepertoireTemporaire::Ecrire("a.kor", kvtest::Kor("a", g.x, g.e));
  RepertoireTemporaire::Ecrire("b.kor", kvtest::Kor("b", h.x, h.e));
  c.Lit(std::string("< a.kor\n< b.kor\n") + FONCTIONS + "resultats\n");
  ParaAlgoControle pa;
  Loi_iso_elas3D loi(1000., 0.3);
  c.M().Declare_integrales(Requetes({{"b", "E_tout", "un_ddl_etendu_", "X1"}}), false, &c.fonctions);
  c.M().ZeroDdl(true, true);
  for (int m = 1; m <= 2; ++m)
    for (int e = 1; e <= c.M().Nombre_element(m); ++e)
    {
      c.M().Element_LesMaille(m, e).DefLoi(&loi);
      c.M().Element_LesMaille(m, e).CalculResidu_tdt(pa);
    }
  c.M().Integration();
  // Mesh b spans x from 5 to 7 on a unit section.
  EXPECT_NEAR(Publie(c.para, "int_vol_b_E_tout_ddl_etendu_X1")[0], 12., 1e-13);
  EXPECT_EQ(c.M().Element_LesMaille(1, 1).Integ_vol_typeQuel(), nullptr);
}

}  // namespace
