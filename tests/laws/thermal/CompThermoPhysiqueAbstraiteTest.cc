// Thermo-physical law base and thermal data of a point: the stream form of ThermoDonnee,
// the squared gradient norm, the inverse time step, the copy of a law, the activation
// of the temperature at the nodes, and the computation at a thermal point (kinematics
// and what comes out of a failed flux).

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "KvTestSupport.h"
#include "PointThermique.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee2B.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/thermal/CompThermoPhysiqueAbstraite.h"
#include "laws/thermal/Loi_iso_thermo.h"
#include "laws/thermal/ThermoDonnee.h"
#include "points/PtIntegThermiInterne.h"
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

// The thermal kinematics of a point whose nodal temperatures are linear in the position:
// the covariant gradient at t+dt is g_i . a, the increment is measured from the gradient
// at t, the rate divides it by the time step (tresgrand for a null step, with a message
// only for a negative one), the norms are the squared metric norms, and the temperature
// at t is taken only on a first computation.
TEST(CompThermoPhysiqueAbstraite, CinematiqueThermique)
{
  struct Cas
  {
    double dt;
    double inverse;   // expected inverse of the step
    const char* message;
  };
  const Cas cas[] = {{0.1, 10., ""}, {0., ConstMath::tresgrand, ""},
                     {-1.e-20, ConstMath::tresgrand, "\n le pas de temps est négatif !! "}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.dt);
    Probleme pb(c.dt);
    Bloc b("alphaT= 1 lambda= 0.2 cp= 3\nfin_thermique_isotrope\nsuite\n");
    Loi_iso_thermo loi;
    loi.LectureDonneesParticulieres(b.lecteur(), b.courbes, b.fonctions);
    std::unique_ptr<CompThermoPhysiqueAbstraite::SaveResul> save(loi.New_et_Initialise());
    thermotest::PointThermiqueElement e;
    const Coordonnee a_t(1., 2., -1.), a(3., -4., 2.5);
    e.Temperatures(15., a_t, 30., a);
    const Met_abstraite::Impli* pex = nullptr;
    const std::string sortie = kvtest::CaptureCout([&] { pex = &e.Calcul(loi, save.get(), pb.algo); });
    EXPECT_EQ(sortie, c.message);
    const Met_abstraite::Impli& ex = *pex;
    PtIntegThermiInterne& pt = e.pti;
    EXPECT_NEAR(pt.Temperature(), 30. + a * e.p.def->Position_tdt(), 1e-12);
    EXPECT_NEAR(pt.Temperature_t(), 15. + a_t * e.p.def->Position_t(), 1e-12);
    EXPECT_EQ(loi.Temperature_courante(), pt.Temperature());
    CoordonneeB delta(3);
    for (int i = 1; i <= 3; ++i)
    {
      double g_a = 0.;  // g_i(t+dt) . a
      for (int k = 1; k <= 3; ++k) g_a += (*ex.giB_tdt)(i)(k) * a(k);
      EXPECT_NEAR(pt.GradTB()(i), g_a, 1e-12) << i;
      // at t the nodes are at their reference positions: g_i(t) = e_i
      delta(i) = g_a - a_t(i);
      EXPECT_NEAR(pt.DeltaGradTB()(i), delta(i), 1e-12) << i;
      EXPECT_NEAR(pt.DgradTB()(i), delta(i) * c.inverse, 1e-12 * c.inverse) << i;
    }
    EXPECT_NEAR(pt.Norme_gradT(), a * a, 1e-11);
    double n_delta = 0.;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) n_delta += (*ex.gijHH_tdt)(i, j) * delta(i) * delta(j);
    EXPECT_NEAR(pt.Norme_DGradT(), n_delta * c.inverse * c.inverse, 1e-11 * c.inverse * c.inverse);
    // the variation of the gradient with the temperature of node k is the shape derivative
    ASSERT_EQ(e.d_gradTB.Taille(), 8);
    for (int k = 1; k <= 8; ++k)
      for (int i = 1; i <= 3; ++i) EXPECT_EQ(e.d_gradTB(k)(i), e.p.el.TaDphi()(1)(i, k)) << k << " " << i;

    // later computations keep the temperature at t; both counters are stopped
    pt.Temperature_t() = -7.;
    kvtest::CaptureCout([&] { e.Calcul(loi, save.get(), pb.algo, false); });
    EXPECT_EQ(pt.Temperature_t(), -7.);
    EXPECT_FALSE(pt.Tps_cpu_loi_comp().Comptage_en_cours());
    EXPECT_FALSE(pt.TpsMetrique().Comptage_en_cours());
    EXPECT_FALSE(loi.Temp_CPU_loi().Comptage_en_cours());
  }
}

namespace {

// The isotropic law whose flux computation throws what it is told to.
class LoiFluxQuiEchoue : public Loi_iso_thermo
{
 public:
  enum Echec { AUCUN, AUTRE, NON_CONVERGENCE, SORTIE, SORTIE_FINALE };
  Echec echec = AUCUN;
  int appels_travail = 0;
  void CalculGrandeurTravail(const PtIntegThermiInterne&, const Deformation&, Enum_dure) override { ++appels_travail; }
  void Calcul_DfluxH_tdt(const double& p_t, PtIntegThermiInterne& pt, const double& p_tdt, DdlElement& tab_ddl,
                         const Deformation& def, Tableau<CoordonneeB>& d_gradTB, Tableau<CoordonneeH>& d_fluxH,
                         ThermoDonnee& d, EnergieThermi& energ, const EnergieThermi& energ_t,
                         const Met_abstraite::Impli& ex) override
  {
    switch (echec)
    {
      case AUTRE: throw std::runtime_error("flux");
      case NON_CONVERGENCE: throw ErrNonConvergence_loiDeComportement(1);
      case SORTIE: throw ErrSortie();
      case SORTIE_FINALE: throw ErrSortieFinale();
      case AUCUN: break;
    }
    Loi_iso_thermo::Calcul_DfluxH_tdt(p_t, pt, p_tdt, tab_ddl, def, d_gradTB, d_fluxH, d, energ, energ_t, ex);
  }
};

}  // namespace

// What comes out of the flux computation: the law's own non-convergence and the error
// exits pass unchanged, any other failure becomes a non-convergence of the law; the
// counters stop on every way out.
TEST(CompThermoPhysiqueAbstraite, EchecsDuFlux)
{
  Probleme pb;
  Bloc b("alphaT= 1 lambda= 0.2 cp= 3\nfin_thermique_isotrope\nsuite\n");
  LoiFluxQuiEchoue loi;
  loi.LectureDonneesParticulieres(b.lecteur(), b.courbes, b.fonctions);
  thermotest::PointThermiqueElement e;
  e.Temperatures(15., Coordonnee(1., 0., 0.), 30., Coordonnee(0., 1., 0.));
  e.Calcul(loi, nullptr, pb.algo);
  EXPECT_EQ(loi.appels_travail, 1);
  EXPECT_GT(e.pti.FluxH()(2), 0.);

  auto resultat = [&]() -> std::string {
    try
    {
      e.Calcul(loi, nullptr, pb.algo);
    }
    catch (ErrNonConvergence_loiDeComportement& err)
    {
      return "non_convergence " + std::to_string(err.cas);
    }
    catch (ErrSortie&)
    {
      return "ErrSortie";
    }
    catch (ErrSortieFinale&)
    {
      return "ErrSortieFinale";
    }
    return "rien";
  };
  const std::pair<LoiFluxQuiEchoue::Echec, const char*> cas[] = {{LoiFluxQuiEchoue::AUTRE, "non_convergence 0"},
                                                                 {LoiFluxQuiEchoue::NON_CONVERGENCE, "non_convergence 1"},
                                                                 {LoiFluxQuiEchoue::SORTIE, "ErrSortie"},
                                                                 {LoiFluxQuiEchoue::SORTIE_FINALE, "ErrSortieFinale"}};
  for (const auto& c : cas)
  {
    loi.echec = c.first;
    EXPECT_EQ(resultat(), c.second);
    EXPECT_FALSE(e.pti.Tps_cpu_loi_comp().Comptage_en_cours());
    EXPECT_FALSE(loi.Temp_CPU_loi().Comptage_en_cours());
  }
}
