// Thermo-physical law base and thermal data of a point: the stream form of ThermoDonnee,
// the squared gradient norm, the inverse time step, the copy of a law and the activation
// of the temperature at the nodes.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "PointThermique.h"
#include "frame/ConstMath.h"
#include "geometry/Coordonnee2B.h"
#include "laws/thermal/CompThermoPhysiqueAbstraite.h"
#include "laws/thermal/Loi_iso_thermo.h"
#include "laws/thermal/ThermoDonnee.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurHH.h"

using thermotest::Bloc;
using thermotest::PointThermique;
using thermotest::Probleme;

TEST(ThermoDonnee, FormeFlux)
{
  Probleme pb;
  ThermoDonnee d;
  EXPECT_EQ(d.Dilatation(), 0.);
  EXPECT_EQ(d.Conductivite(), 0.);
  EXPECT_EQ(d.Compressibilite(), 0.);
  EXPECT_EQ(d.TauxCrista(), nullptr);
  d.ChangeAlphaTLambdaCp(0.1, 0.2, 1000.);
  d.ChangeCompressibilite(3.e-9);
  std::ostringstream s1;
  s1 << d;
  EXPECT_EQ(s1.str(), " ThermoDonnee  coef_dila 0.10000000000000001  active_dila 0  lambda 0.20000000000000001 "
                      " cp 1000  compressibilite 3e-09 0 ");
  d.ChangeTauxCrista(0.25);
  std::ostringstream s2;
  s2 << d;
  EXPECT_NE(s2.str().find(" compressibilite 3e-09 1 taux_crista 0.25 "), std::string::npos)
      << s2.str();

  // round trips, with and without the rate
  ThermoDonnee lu;
  std::istringstream e2(s2.str());
  e2 >> lu;
  EXPECT_EQ(lu.Dilatation(), 0.1);
  EXPECT_EQ(lu.Conductivite(), 0.2);
  EXPECT_EQ(lu.CapaciteCalorifique(), 1000.);
  EXPECT_EQ(lu.Compressibilite(), 3.e-9);
  ASSERT_NE(lu.TauxCrista(), nullptr);
  EXPECT_EQ(*lu.TauxCrista(), 0.25);
  // a record without rate leaves the rate held
  ThermoDonnee sans;
  sans.ChangeAlphaTLambdaCp(1., 2., 3.);
  std::istringstream e1(s1.str());
  e1 >> lu;
  EXPECT_EQ(lu.Dilatation(), 0.1);
  ASSERT_NE(lu.TauxCrista(), nullptr);
  EXPECT_EQ(*lu.TauxCrista(), 0.25);
  // copies own their rate
  ThermoDonnee copie(lu);
  lu.ChangeTauxCrista(0.5);
  EXPECT_EQ(*copie.TauxCrista(), 0.25);
  copie = sans;
  EXPECT_EQ(copie.TauxCrista(), nullptr);
  EXPECT_EQ(copie.CapaciteCalorifique(), 3.);

  std::istringstream faux(" ThermoDonne coef_dila 0");
  KV_EXPECT_STOP(faux >> lu, "");
}

TEST(CompThermoPhysiqueAbstraite, NormeCarreeDuGradient)
{
  Probleme pb;
  std::unique_ptr<TenseurHH> g(NevezTenseurHH(2, 0.));
  g->Coor(1, 1) = 1.;
  g->Coor(2, 2) = 1.;
  const Coordonnee2B grad(3., 4.);
  // a square: no root is taken
  EXPECT_EQ(CompThermoPhysiqueAbstraite::Norme_carree(grad, *g), 25.);
  g->Coor(1, 1) = 2.;
  g->Coor(1, 2) = 0.5;
  g->Coor(2, 1) = 0.5;
  EXPECT_DOUBLE_EQ(CompThermoPhysiqueAbstraite::Norme_carree(grad, *g), 2. * 9. + 2. * 0.5 * 12. + 16.);
}

TEST(CompThermoPhysiqueAbstraite, InverseDuPasDeTemps)
{
  const struct { double dt; double inverse; bool message; } cas[] = {
      {0.5, 2., false},
      {-0.5, -2., false},
      {0., ConstMath::tresgrand, false},
      {1.e-20, ConstMath::tresgrand, false},
      {-1.e-20, ConstMath::tresgrand, true},
  };
  for (const auto& c : cas)
  {
    double inv = 0.;
    const std::string sortie = kvtest::CaptureCout([&] { inv = CompThermoPhysiqueAbstraite::Inverse_pas_de_temps(c.dt); });
    EXPECT_EQ(inv, c.inverse) << c.dt;
    EXPECT_EQ(sortie, c.message ? "\n le pas de temps est négatif !! " : "") << c.dt;
  }
}

TEST(CompThermoPhysiqueAbstraite, Copie)
{
  Probleme pb;
  Loi_iso_thermo loi;
  EXPECT_EQ(loi.Id_comport(), LOI_ISO_THERMO);
  EXPECT_EQ(loi.Id_categorie(), CAT_THERMO_PHYSIQUE);
  EXPECT_EQ(loi.Dimension_loi(), 4);
  EXPECT_EQ(loi.Type_ddl(), SIG11);
  EXPECT_EQ(loi.Temperature_courante(), -1.);
  loi.Modif_comp_tangent_simplifie(true);
  EXPECT_TRUE(loi.Test_loi_simplife());

  // never called at a point: the copy has no record
  std::unique_ptr<CompThermoPhysiqueAbstraite> c1(loi.Nouvelle_loi_identique());
  EXPECT_EQ(c1->SaveResul_en_cours(), nullptr);
  EXPECT_FALSE(c1->Test_loi_simplife());

  // after a call: its own copy of the record of the point
  Bloc b("alphaT= 1.e-5 lambda= 0.2 cp= 1000\n prepa_sortie_post= 1\nfin_thermique_isotrope\nsuite\n");
  loi.LectureDonneesParticulieres(b.lecteur(), b.courbes, b.fonctions);
  std::unique_ptr<CompThermoPhysiqueAbstraite::SaveResul> save(loi.New_et_Initialise());
  PointThermique pt(20., 30.);
  ThermoDonnee d;
  loi.Cal_donnees_thermiques(1., save.get(), *pt.def, 2., TEMPS_tdt, d);
  std::unique_ptr<CompThermoPhysiqueAbstraite> c2(loi.Nouvelle_loi_identique());
  auto* s2 = dynamic_cast<Loi_iso_thermo::SaveResul_Loi_iso_thermo*>(c2->SaveResul_en_cours());
  ASSERT_NE(s2, nullptr);
  EXPECT_NE(s2, save.get());
  ASSERT_NE(s2->stock_para, nullptr);
  EXPECT_EQ(s2->stock_para->pression, 2.);
  EXPECT_NEAR(s2->stock_para->temperature, 30., 1e-12);
  EXPECT_EQ(c2->Temperature_courante(), -1.);
}

TEST(CompThermoPhysiqueAbstraite, ActivationDeLaTemperature)
{
  Probleme pb;
  // a law that does not depend on temperature asks nothing of the nodes
  Loi_iso_thermo constante;
  {
    Bloc b("alphaT= 1.e-5 lambda= 0.2 cp= 1000\nfin_thermique_isotrope\nsuite\n");
    constante.LectureDonneesParticulieres(b.lecteur(), b.courbes, b.fonctions);
  }
  PointThermique sans(0., 0., true);
  constante.Activation_donnees(sans.tab);

  Bloc b("alphaT= alphaT_thermo_dependant_ c1\n lambda= 0.2 cp= 1000\nfin_thermique_isotrope\nsuite\n",
         "c1 COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n");
  Loi_iso_thermo loi;
  loi.LectureDonneesParticulieres(b.lecteur(), b.courbes, b.fonctions);
  ASSERT_TRUE(loi.ThermoDependante());
  PointThermique avec(0., 0.);
  for (int r = 1; r <= 8; ++r) avec.tab(r)->Met_hors_service(TEMP);
  loi.Activation_donnees(avec.tab);
  for (int r = 1; r <= 8; ++r) EXPECT_TRUE(avec.tab(r)->En_service(TEMP)) << r;
  KV_EXPECT_STOP(loi.Activation_donnees(sans.tab),
                 "\n erreur: la variable temperature n'existe pas  il n'est pas possible d'utiliser une loi "
                 "thermodependante  il manque sans doute des donnees !!! \n CompThermoPhysiqueAbstraite::Activ_donnees(...");
}
