// The reference of the thermal rod: the series solution of a rod between two held
// temperatures, and the CalculiX case "beamth" read from its test suite.

#include <gtest/gtest.h>

#include <cmath>

#include "BeamthReference.h"

namespace {

struct CasSerie
{
  double L, a, T0, Ta, Tb;
};

const CasSerie cas_serie[] = {
    {8., 14.37, 20., 20., 100.},
    {1., 1., 0., 1., 0.},
    {2.5, 0.3, -5., 40., 10.},
    {3., 2., 50., 10., 10.},
};

class SerieBarre : public ::testing::TestWithParam<CasSerie>
{
 protected:
  double T(double x, double t) const
  {
    const CasSerie& c = GetParam();
    return BeamthReference::Serie(x, t, c.L, c.a, c.T0, c.Ta, c.Tb);
  }
  double Ecart() const
  {
    const CasSerie& c = GetParam();
    return std::fabs(c.T0 - c.Ta) + std::fabs(c.Tb - c.T0) + std::fabs(c.Tb - c.Ta);
  }
  double Temps(double tau) const { return tau * GetParam().L * GetParam().L / GetParam().a; }
};

// Long after the start the rod is linear between its ends.
TEST_P(SerieBarre, LineaireALaFin)
{
  const CasSerie& c = GetParam();
  for (double s : {0.05, 0.3, 0.5, 0.77, 0.99})
    EXPECT_NEAR(T(s * c.L, Temps(20.)), c.Ta + (c.Tb - c.Ta) * s, 1.e-12 * Ecart()) << s;
}

// Just after the start the inside is still at the initial temperature.
TEST_P(SerieBarre, InitialeALInterieur)
{
  const CasSerie& c = GetParam();
  for (double s : {0.1, 0.3, 0.5, 0.8, 0.9})
    EXPECT_NEAR(T(s * c.L, Temps(1.e-6)), c.T0, 1.e-9 * Ecart()) << s;
}

// Close to an end the series tends to the held value, at any time.
TEST_P(SerieBarre, ValeursAuxBouts)
{
  const CasSerie& c = GetParam();
  for (double tau : {1.e-3, 0.05, 1.})
  {
    EXPECT_NEAR(T(1.e-9 * c.L, Temps(tau)), c.Ta, 1.e-6 * Ecart()) << tau;
    EXPECT_NEAR(T((1. - 1.e-9) * c.L, Temps(tau)), c.Tb, 1.e-6 * Ecart()) << tau;
  }
}

// At early times each end acts on a semi-infinite rod: the series equals the sum of the
// two error-function solutions, which fixes the sign and size of its coefficients.
TEST_P(SerieBarre, DebutSemiInfini)
{
  const CasSerie& c = GetParam();
  const double t = Temps(2.e-3);
  const double d = 2. * std::sqrt(c.a * t);
  for (double s : {0.02, 0.05, 0.1, 0.5, 0.93, 0.98})
  {
    const double x = s * c.L;
    const double attendu = c.T0 + (c.Ta - c.T0) * std::erfc(x / d) + (c.Tb - c.T0) * std::erfc((c.L - x) / d);
    EXPECT_NEAR(T(x, t), attendu, 1.e-10 * Ecart()) << s;
  }
}

// The series satisfies the heat equation dT/dt = a d2T/dx2 (central differences).
TEST_P(SerieBarre, EquationDeLaChaleur)
{
  const CasSerie& c = GetParam();
  for (double tau : {0.01, 0.05, 0.2})
    for (double s : {0.25, 0.5, 0.7})
    {
      const double t = Temps(tau), x = s * c.L;
      const double ht = 1.e-4 * t, hx = 1.e-3 * c.L;
      const double dt = (T(x, t + ht) - T(x, t - ht)) / (2. * ht);
      const double d2x = (T(x + hx, t) - 2. * T(x, t) + T(x - hx, t)) / (hx * hx);
      const double echelle = Ecart() * c.a / (c.L * c.L);
      EXPECT_NEAR(dt, c.a * d2x, 1.e-4 * echelle) << tau << " " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, SerieBarre, ::testing::ValuesIn(cas_serie));

class Beamth : public ::testing::Test
{
 protected:
  static void SetUpTestSuite() { ref = new BeamthReference(BeamthReference::Charger()); }
  static void TearDownTestSuite()
  {
    delete ref;
    ref = nullptr;
  }
  static BeamthReference* ref;
};
BeamthReference* Beamth::ref = nullptr;

// The deck: a steel-like beam of 1 x 1 x 8, initially at 20, its end z = 0 held at 20 and
// its end z = 8 at 100, over a step of 10.
TEST_F(Beamth, Donnees)
{
  EXPECT_DOUBLE_EQ(ref->conductivite, 50.);
  EXPECT_DOUBLE_EQ(ref->densite, 7.8e-9);
  EXPECT_DOUBLE_EQ(ref->chaleur_specifique, 446.e6);
  EXPECT_DOUBLE_EQ(ref->T_initiale, 20.);
  EXPECT_DOUBLE_EQ(ref->T_x0, 20.);
  EXPECT_DOUBLE_EQ(ref->T_xL, 100.);
  EXPECT_EQ(ref->axe, 2);
  EXPECT_DOUBLE_EQ(ref->origine, 0.);
  EXPECT_DOUBLE_EQ(ref->longueur, 8.);
  EXPECT_DOUBLE_EQ(ref->duree, 10.);
  EXPECT_DOUBLE_EQ(ref->increment, 1.e-3);
  EXPECT_EQ(ref->frequence_sortie, 10);
  EXPECT_EQ(ref->NbNoeuds(), 261);
  EXPECT_EQ(ref->nb_noeuds_isoles, 1);
}

// Three outputs, the last at the end of the step, each with a temperature at every node.
TEST_F(Beamth, TempsDeSortie)
{
  const std::vector<double> t = ref->Temps();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_NEAR(t[0], 0.07588672, 1.e-8);
  EXPECT_NEAR(t[1], 4.432676, 1.e-6);
  EXPECT_DOUBLE_EQ(t[2], ref->duree);
  for (double ti : t)
  {
    const auto& temp = ref->Temperatures(ti);
    ASSERT_EQ(temp.size(), ref->Coordonnees().size());
    for (const auto& n : ref->Coordonnees()) EXPECT_EQ(temp.count(n.first), 1u) << n.first;
  }
  EXPECT_THROW(ref->Temperatures(5.), std::runtime_error);
}

// At each output the cross-sections are at one temperature (to the printed digits), the
// ends at their held values; near the steady state the profile is the series' one.
TEST_F(Beamth, Profils)
{
  const double span = ref->T_xL - ref->T_x0;
  for (double t : ref->Temps())
  {
    const auto profil = ref->Profil(t);
    ASSERT_EQ(profil.size(), 17u);  // corner and mid-side planes of eight quadratic elements
    EXPECT_DOUBLE_EQ(profil.front().x, 0.);
    EXPECT_DOUBLE_EQ(profil.back().x, ref->longueur);
    EXPECT_DOUBLE_EQ(profil.front().T, ref->T_x0);
    EXPECT_DOUBLE_EQ(profil.back().T, ref->T_xL);
    for (const auto& s : profil)
    {
      EXPECT_LE(s.ecart, 1.e-5 * span) << t << " " << s.x;
      if (t > 1.)
      {
        EXPECT_NEAR(s.T,
                    BeamthReference::Serie(s.x, t, ref->longueur, ref->Diffusivite(), ref->T_initiale,
                                           ref->T_x0, ref->T_xL),
                    0.01 * span)
            << t << " " << s.x;
      }
    }
  }
}

}  // namespace
