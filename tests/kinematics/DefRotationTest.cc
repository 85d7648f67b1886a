/*
 * Checks the spin tensor that Deformation computes from the velocity gradient, the metric and the
 * strain rate, together with its variations. Entrees builds a fixed set of inputs and can shift
 * them all along chosen directions, Spin passes them to Cal_vite_rota_objectif, and Sorties
 * receives the result. The analytical variations are then compared with differences between two
 * shifted evaluations, so both sides must start from the same base values. The element in the
 * fixture serves only to obtain a Deformation object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "DefFixture.h"
#include "KvTestSupport.h"
#include "kinematics/MatSpectre.h"
#include "reference_elements/GeomTetraL.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"

using namespace deftest;

namespace {

TEST(DefRotation, WeightFunctionsAndTheirDerivatives)
{
  // At ratio 1 the two eigenvalues coincide; the weight must then be exactly 0 and its slope
  // exactly -0.25, hence EXPECT_EQ without a tolerance.
  EXPECT_EQ(Deformation::F_pour_rotat_objectif(R_REF_ROT_PROPRE, 1.), 0.);
  EXPECT_EQ(Deformation::Fprime_pour_rotat_objectif(R_REF_ROT_PROPRE, 1.), -0.25);
  const double e = std::exp(1.);
  EXPECT_NEAR(Deformation::F_pour_rotat_objectif(R_ROT_LOGARITHMIQUE, e), (1. + e) / (1. - e) + 2., 1e-15);
  EXPECT_EQ(Deformation::F_pour_rotat_objectif(R_CORROTATIONNEL, 3.), 0.);
  // The ratios lie on both sides of 1 and stay away from it. With h = 1e-6 the truncation error is
  // of order 1e-12 and round-off about 1e-10, well inside the 1e-8 asked.
  for (EnumTypeViteRotat t : {R_REF_ROT_PROPRE, R_ROT_LOGARITHMIQUE})
    for (double z : {0.3, 2., 5.})
    {
      const double h = 1e-6;
      const double num = (Deformation::F_pour_rotat_objectif(t, z + h) - Deformation::F_pour_rotat_objectif(t, z - h)) / (2 * h);
      EXPECT_NEAR(Deformation::Fprime_pour_rotat_objectif(t, z), num, 1e-8) << t << " " << z;
    }
  // 7 is cast to the enum to reach the refusal branch; it must remain a value the function does
  // not handle.
  KV_EXPECT_STOP(Deformation::Fprime_pour_rotat_objectif(static_cast<EnumTypeViteRotat>(7), 1.),
                 "\n type de rotation non encore pris en compte: ");
}

// The inputs of a spin computation, each moved by p times its direction of variation.
struct Entrees
{
  Tenseur_ns3BB L, dL[2];
  Tenseur3BB g, dg[2], D, dD[2];
  Tenseur3HH G, dG[2];
  Tenseur3BH X;
  Entrees(double p = 0.)
  {
    for (int i = 1; i <= 3; i++)
      for (int j = 1; j <= 3; j++)
      {
        X.Coor(i, j) = (i == j) ? 1. : 0.;
        for (int r = 0; r < 2; r++)
        {
          dL[r].Coor(i, j) = std::sin(1. + r + 2. * i - j);
          // g, D and G are symmetric, so their lower triangle is enough; L has no symmetry and
          // gets all nine components.
          if (j <= i)
          {
            dg[r].Coor(i, j) = 0.1 * std::cos(r + i * j);
            dD[r].Coor(i, j) = std::sin(3. * r + i + 2. * j);
            dG[r].Coor(i, j) = 0.2 * std::sin(r - i + j);
          }
        }
        // The extra 1 at (2,3) breaks the regular pattern: L(2,3) = 1 and L(3,2) = 0.5, so the
        // skew part there is 0.25 instead of -0.25.
        L.Coor(i, j) = 0.3 * i - 0.2 * j + (i == 2 && j == 3 ? 1. : 0.);
        if (j <= i)
        {
          g.Coor(i, j) = (i == j) ? 1. + i * i * 0.5 : 0.1 * (i + j);
          D.Coor(i, j) = 0.05 * i * j + (i == j ? 0.1 : 0.);
          // G is not the inverse of g here: the two are independent inputs, each with its own
          // variation.
          G.Coor(i, j) = (i == j) ? 1. / i : 0.05;
        }
      }
    if (p != 0.)
    {
      L += p * (dL[0] + dL[1]);
      g += p * (dg[0] + dg[1]);
      D += p * (dD[0] + dD[1]);
      G += p * (dG[0] + dG[1]);
    }
  }
};

// A spin is skew, so symmetric storage could not hold it; dOmega owns one tensor for each of the
// two directions.
struct Sorties
{
  TabTenseurs<TenseurBB> dOmega{2, NevezTenseurBB, -3};
  Tenseur_ns3BB Omega;
};

// The tables only point into e, with 1-based entries onto 0-based arrays, so e must stay alive
// during the call.
void Spin(Deformation& d, EnumTypeViteRotat t, Entrees& e, Sorties& s, bool variation)
{
  Tableau<TenseurBB*> dL(2), dg(2), dD(2);
  Tableau<TenseurHH*> dG(2);
  for (int r = 1; r <= 2; r++) { dL(r) = &e.dL[r - 1]; dg(r) = &e.dg[r - 1]; dD(r) = &e.dD[r - 1]; dG(r) = &e.dG[r - 1]; }
  d.Cal_vite_rota_objectif(t, variation, e.L, dL, e.X, e.g, dg, e.G, dG, e.D, dD, s.Omega, s.dOmega.t);
}

TEST(DefRotation, CorotationalSpinIsTheSkewPartOfTheVelocityGradient)
{
  auto f = std::make_unique<Fixture>(std::make_unique<GeomTetraL>(1), Identite, Identite);
  Entrees e;
  Sorties s;
  Spin(*f->def, R_CORROTATIONNEL, e, s, true);
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++)
    {
      EXPECT_NEAR(s.Omega(i, j), 0.5 * (e.L(i, j) - e.L(j, i)), 1e-15);
      EXPECT_NEAR((*s.dOmega.t(2))(i, j), 0.5 * (e.dL[1](i, j) - e.dL[1](j, i)), 1e-15);
    }
  // no strain rate: the other two kinds reduce to it
  e.D.Inita(0.);
  // D is now zero, so whatever the weights multiply vanishes and the skew part of L remains.
  for (EnumTypeViteRotat t : {R_REF_ROT_PROPRE, R_ROT_LOGARITHMIQUE})
  {
    Sorties s2;
    Spin(*f->def, t, e, s2, false);
    for (int i = 1; i <= 3; i++)
      for (int j = 1; j <= 3; j++) EXPECT_NEAR(s2.Omega(i, j), s.Omega(i, j), 1e-15);
  }
}

TEST(DefRotation, SpinVariationsMatchCentralDifferences)
{
  auto f = std::make_unique<Fixture>(std::make_unique<GeomTetraL>(1), Identite, Identite);
  for (EnumTypeViteRotat t : {R_REF_ROT_PROPRE, R_ROT_LOGARITHMIQUE})
  {
    SCOPED_TRACE(t);
    Entrees e;
    Sorties s;
    Spin(*f->def, t, e, s, true);
    // the sum of the two variations, against the difference along the sum of the directions
    const double h = 1e-6;
    // Each set is rebuilt from the same base values and moved by +h or -h along both directions at
    // once.
    Entrees ep(h), em(-h);
    Sorties sp, sm;
    Spin(*f->def, t, ep, sp, false);
    Spin(*f->def, t, em, sm, false);
    double norme = 0.;
    for (int i = 1; i <= 3; i++)
      for (int j = 1; j <= 3; j++)
      {
        // Variations are linear, so the derivative along the summed direction is the sum of the
        // two separate ones.
        const double ana = (*s.dOmega.t(1))(i, j) + (*s.dOmega.t(2))(i, j);
        EXPECT_NEAR(ana, (sp.Omega(i, j) - sm.Omega(i, j)) / (2 * h), 1e-7);
        norme += std::fabs(s.Omega(i, j) - 0.5 * (e.L(i, j) - e.L(j, i)));
      }
    EXPECT_GT(norme, 1e-3);  // the strain-rate part is present
  }
}

// Only the first tensor is two-dimensional, which is enough to trigger the stop; the variation
// tables can stay empty because no variation is requested.
TEST(DefRotation, OnlyThreeDimensionsForTheSpectralSpins)
{
  auto f = std::make_unique<Fixture>(std::make_unique<GeomTetraL>(1), Identite, Identite);
  Entrees e;
  Sorties s;
  Tenseur2BB L2(1., 2., 0.5);
  Tableau<TenseurBB*> dL, dg, dD;
  Tableau<TenseurHH*> dG;
  KV_EXPECT_STOP(f->def->Cal_vite_rota_objectif(R_ROT_LOGARITHMIQUE, false, L2, dL, e.X, e.g, dg, e.G, dG, e.D, dD,
                                                s.Omega, s.dOmega.t),
                 "\n dimension (premier) non encore pris en compte: 2");
}

} // namespace
