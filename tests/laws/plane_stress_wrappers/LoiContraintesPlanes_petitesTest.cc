// Plane-stress wrapper: the small operations (thickness strain of a record, moduli, the
// point handed to the inner law, the working quantities of the 3D point) and the local
// Newton, allocation-free once warm for a small system.

#include <gtest/gtest.h>

#include <cmath>

#include "DeformationVide.h"
#include "LoiCPEssai.h"
#include "NombreAllocations.h"
#include "Resolin/Mat_pleine.h"
#include "laws/thermal/ThermoDonnee.h"
#include "numerics/Algo_zero.h"

namespace {

// The thickness strain comes from the record given, not from the last computation.
TEST(PetitesCP, Eps33DuRecordDonne)
{
  DonneesCP d(BlocNewton(interne_isoelas));
  auto loi = d.Loi();
  auto a = Record(*loi);
  auto b = Record(*loi);
  a->hsurh0 = 1.2;
  b->hsurh0 = 0.9;
  EXPECT_NEAR(loi->Eps33BH(a.get()), 0.22, 1e-14);
  EXPECT_NEAR(loi->Eps33BH(b.get()), 0.5 * (0.81 - 1.), 1e-14);
  loi->Mesure(DEFORMATION_LOGARITHMIQUE);
  EXPECT_NEAR(loi->Eps33BH(a.get()), std::log(1.2), 1e-14);
  EXPECT_EQ(loi->HsurH0(b.get()), 0.9);
}

TEST(PetitesCP, ModulesPointEtGrandeursDeTravail)
{
  DonneesCP d(BlocNewton(interne_isoelas));
  auto loi = d.Loi();
  auto s = Record(*loi);
  kvtest::DeformationVide def;
  EXPECT_NEAR(loi->Module_young_equivalent(TEMPS_tdt, def, s.get()),
              loi->Loi_associee()->Module_young_equivalent(TEMPS_tdt, def, s->save_resul_interne), 1e-9);
  EXPECT_NEAR(loi->Module_compressibilite_equivalent(TEMPS_tdt, def, s.get()),
              E_cp / (3. * (1. - 2. * nu_cp)), 1e-6);
  EXPECT_TRUE(loi->Compressibilite_equivalente_connue());
  PtIntegMecaInterne pt(2);
  pt.EpsBB().Coor(1, 1) = 0.01;
  loi->IndiquePtIntegMecaInterne(&pt);
  EXPECT_EQ(loi->Loi_associee()->Ptintmeca_en_cours(), &pt);
  EXPECT_EQ(loi->Ptintmeca_en_cours(), &pt);
  // the inner law's working quantities see the 3D point with the thickness strain
  s->hsurh0 = 1.2;
  s->h_tsurh0 = 1.1;
  const ThermoDonnee thermo;
  loi->CalculGrandeurTravail(pt, def, TEMPS_tdt, thermo, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(loi->pt_integ_3D.EpsBB_const()(1, 1), 0.01);
  EXPECT_NEAR(loi->pt_integ_3D.EpsBB_const()(3, 3), 0.22, 1e-14);
  EXPECT_NEAR(loi->pt_integ_3D.DeltaEpsBB_const()(3, 3), 0.115, 1e-14);
}

// A system of n uncoupled equations x_i^2 = i (its tangent solved by Cramer's rule up to 3).
struct Racines
{
  explicit Racines(int n) : r(n), m(n, n)
  {
    if (n <= 3) m.Change_Choix_resolution(CRAMER, DIAGONAL);
  }
  Vecteur& Residu(const double&, const Vecteur& x, int& err)
  {
    for (int i = 1; i <= x.Taille(); ++i) r(i) = x(i) * x(i) - i;
    err = 1;
    return r;
  }
  Mat_abstraite& Tangente(const double& a, const Vecteur& x, Vecteur& res, int& err)
  {
    Residu(a, x, err);
    res = r;
    m.Initialise(0.);
    for (int i = 1; i <= x.Taille(); ++i) m(i, i) = 2. * x(i);
    return m;
  }
  Vecteur r;
  Mat_pleine m;
};

TEST(PetitesCP, NewtonSansAllocationPourUnPetitSysteme)
{
  // work vectors on the stack up to 8 unknowns, on the heap above
  for (const int n : {1, 2, 3, 8, 12})
  {
    Racines sys(n);
    Algo_zero alg;
    Vecteur x0(n, 1.), racine(n);
    Mat_pleine der(n, n);
    if (n <= 3) der.Change_Choix_resolution(CRAMER, DIAGONAL);
    int incr = 0, iter = 0;
    bool ok = false;
    auto resout = [&] {
      ok = alg.Newton_raphson(sys, &Racines::Residu, &Racines::Tangente, x0, racine, der, incr, iter, -1.);
    };
    const long allocations = kvtest::AllocationsAChaud(resout);
    EXPECT_TRUE(ok) << n;
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(racine(i), std::sqrt(double(i)), 1e-3) << n;
    if (n <= 3)
    {
      EXPECT_EQ(allocations, 0) << n;
    }
  }
}

}  // namespace
