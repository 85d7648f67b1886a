// The stress and tangent computations of the 1D Mooney-Rivlin law allocate nothing once
// warm, coefficients constant or curves of the temperature. Counted by the global operator
// new that this folder's test program replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointMetriqueEssaiN.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/hyper_potentials/MooneyRivlin1D.h"
#include "points/EnergieMeca.h"

#include "NombreAllocations.h"

namespace {

// Gives the test a way to set the temperature, which the law reads through a pointer. That pointer
// is aimed at a member of the same object, so it stays valid only as long as this law does.
class LoiMR1DChaude : public MooneyRivlin1D
{
 public:
  void Temperature(double T)
  {
    temperature_tdt = T;
    temperature = &temperature_tdt;
  }
};

}  // namespace

TEST(AllocationsMR1D, SansAllocationAChaud)
{
  // The first block has constant coefficients, the second has polynomials with the constant term
  // first. At the 30 degrees set below, the second gives C01 = 0.02 - 0.0001*30 = 0.017 and C10 =
  // 0.1 + 0.001*30 = 0.13.
  for (const char* bloc : {" C01= 0.0167 C10= 0.145\n",
                           " C01= C01_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 0.02 -0.0001 fin_coef\n"
                           " C10= C10_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 0.1 0.001 fin_coef\n"})
  {
    FichierCourbes f(std::string("materiaux\nmat MOONEY_RIVLIN_1D\n") + bloc + "suite\n");
    LesCourbes1D courbes;
    LesFonctions_nD fonctions(&courbes);
    f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
    LoiMR1DChaude loi;
    kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
    loi.Temperature(30.);
    kvtest::PointMetriqueEssaiN<1> p({{{1.2}}}, {{{2.1}}});
    Tenseur1HH sig;
    EnergieMeca energ, energ_t;
    double K = 0., G = 0.;
    // The tensors, energies and moduli are built before the lambda and captured by reference, so
    // their construction stays out of the count. One count covers both the stress and the tangent
    // call.
    const long n = kvtest::AllocationsAChaud([&] {
      loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                         p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, energ, energ_t, K, G,
                         p.ex_expli);
      loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH,
                              p.d_giH, p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH,
                              p.jacobien_0, p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, energ, energ_t, K, G, p.ex);
    });
    EXPECT_EQ(n, 0) << bloc;
    // A count of zero would also come from a computation that did nothing, so the stress from the
    // first call must be positive. The second call writes to p.sigHH, not to sig.
    EXPECT_GT(sig(1, 1), 0.);
  }
}
