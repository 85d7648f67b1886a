// The thermal laws at a point allocate nothing once warm: thermal data of the isotropic
// and Tait laws (curves of temperature, crystallinity, post-processing record), the
// flux of the isotropic law with its variations, and the computation of a thermal point.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "NombreAllocations.h"
#include "PointThermique.h"
#include "laws/thermal/Loi_de_Tait.h"
#include "laws/thermal/Loi_iso_thermo.h"
#include "geometry/CoordonneeH.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurHH.h"

using kvtest::nb_allocations;
using thermotest::Bloc;
using thermotest::PointThermique;
using thermotest::Probleme;

namespace {

const char* const COURBES_A_CHAUD = "c1 COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n";
const char* const CRISTA_A_CHAUD = " type_de_calcul_= 1 Cristalinite_= HOFFMAN\n"
                           "coefficientsLoiHoffman_\n"
                           " n= 3 G0= 283 N01= 0.156\n N02= 15.1 Ustar= 6250 Tinf= 243 Kg= 550000\n"
                           " Tm= 483 alphaP= 2.83e-7 betaP= -2.08e-16 X_inf= 0.684\n"
                           " fin_coefficientsLoiHoffman_\n";

// Allocations of n passes of f after a first one.
template <class F>
long Allocations(F f, int n = 5)
{
  f();
  const long avant = nb_allocations;
  for (int i = 0; i < n; ++i) f();
  return nb_allocations - avant;
}

}  // namespace

TEST(AllocationsThermo, DonneesThermiquesEtFlux)
{
  Probleme pb(0.5);
  Bloc bi(std::string("alphaT= alphaT_thermo_dependant_ c1\n lambda= lambda_thermo_dependant_ c1\n cp= 1000\n"
                      " prepa_sortie_post= 1\n") +
              CRISTA_A_CHAUD + "fin_thermique_isotrope\nsuite\n",
          COURBES_A_CHAUD);
  Loi_iso_thermo iso;
  kvtest::CaptureCout([&] { iso.LectureDonneesParticulieres(bi.lecteur(), bi.courbes, bi.fonctions); });
  Bloc bt(std::string("coefficients_bi\n b1s= 1.e-3 b2s= 2.e-7 b3s= 3.e8 b4s= 4.e-3\n"
                      " b1m= 1.1e-3 b2m= 6.e-7 b3m= 2.e8 b4m= 5.e-3\n b5= 150 b6= 1.e-7 b7= 5.e-5 b8= 0.1 b9= 1.e-8\n"
                      " lambda= lambda_thermo_dependant_ c1\n cp= 1500 prepa_sortie_post= 1\n") +
              CRISTA_A_CHAUD + "fin_loi_tait\nsuite\n",
          COURBES_A_CHAUD);
  Loi_de_Tait tait;
  kvtest::CaptureCout([&] { tait.LectureDonneesParticulieres(bt.lecteur(), bt.courbes, bt.fonctions); });
  ASSERT_NE(iso.Loi_crista(), nullptr);
  ASSERT_NE(tait.Loi_crista(), nullptr);

  PointThermique pt(120., 110.);
  std::unique_ptr<CompThermoPhysiqueAbstraite::SaveResul> s_iso(iso.New_et_Initialise());
  std::unique_ptr<CompThermoPhysiqueAbstraite::SaveResul> s_tait(tait.New_et_Initialise());
  EXPECT_EQ(Allocations([&] {
              ThermoDonnee d;
              iso.Cal_donnees_thermiques(1.e5, s_iso.get(), *pt.def, 2.e5, TEMPS_tdt, d);
            }),
            0);
  EXPECT_EQ(Allocations([&] {
              ThermoDonnee d;
              tait.Cal_donnees_thermiques(1.e5, s_tait.get(), *pt.def, 2.e5, TEMPS_tdt, d);
            }),
            0);

  std::unique_ptr<TenseurHH> g(NevezTenseurHH(3, 0.));
  for (int i = 1; i <= 3; ++i) g->Coor(i, i) = 1.;
  CoordonneeB grad(3);
  Tableau<CoordonneeB> d_grad(8, CoordonneeB(3));
  pt.def->GradDonneeInterpoleeScalaire(grad, TEMP, TEMPS_tdt);
  pt.def->DerGradDonneeInterpoleeScalaire(d_grad, TEMP);
  CoordonneeH flux;
  Tableau<CoordonneeH> d_flux;
  EXPECT_EQ(Allocations([&] {
              ThermoDonnee d;
              iso.Flux_tdt(1.e5, 2.e5, *pt.def, grad, *g, d_grad, d, flux, d_flux);
            }),
            0);

  // the whole computation of a thermal point, as a thermal element asks for it, and the
  // commit and roll back of the point
  thermotest::PointThermiqueElement e;
  e.Temperatures(120., Coordonnee(1., 0., 0.), 110., Coordonnee(0., 2., -1.));
  EXPECT_EQ(Allocations([&] { e.Calcul(iso, s_iso.get(), pb.algo, false); }), 0);
  EXPECT_EQ(Allocations([&] {
              e.pti.TdtversT();
              e.pti.TversTdt();
            }),
            0);
}
