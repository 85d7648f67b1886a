#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kinematics/MesureHorsPlan.h"

namespace {

using M = MesureHorsPlan;

const double EPS = std::numeric_limits<double>::epsilon();

// The strain of measure m of the stretch l, from its definition.
double De_l(M::Mesure m, double l)
{
  switch (m)
  {
    case M::ALMANSI: return 0.5 * (1. - 1. / (l * l));
    case M::GREEN_LAGRANGE: return 0.5 * (l * l - 1.);
    default: return std::log(l);
  }
}

const M::Mesure MESURES[] = {M::ALMANSI, M::GREEN_LAGRANGE, M::LOGARITHMIQUE};

TEST(MesureHorsPlan, FamilleDesMesures)
{
  struct Ligne
  {
    Enum_type_deformation type;
    bool connue;
    M::Mesure m;
  };
  const Ligne lignes[] = {{DEFORMATION_STANDART, true, M::ALMANSI},
                          {DEFORMATION_POUTRE_PLAQUE_STANDART, true, M::ALMANSI},
                          {DEFORMATION_LOGARITHMIQUE, true, M::LOGARITHMIQUE},
                          {DEF_CUMUL_CORROTATIONNEL, true, M::LOGARITHMIQUE},
                          {DEFORMATION_CUMU_LOGARITHMIQUE, true, M::LOGARITHMIQUE},
                          {DEF_CUMUL_ROTATION_PROPRE, false, M::ALMANSI}};
  for (const Ligne& l : lignes)
  {
    M::Mesure m = M::GREEN_LAGRANGE;
    EXPECT_EQ(M::De(l.type, m), l.connue) << Nom_type_deformation(l.type);
    if (l.connue)
    {
      EXPECT_EQ(m, l.m) << Nom_type_deformation(l.type);
    }
  }
}

// Large stretches, in thinning and in thickening: each measure carried to every other is
// the definition of that one for the same stretch. The definitions lose no digit at these
// stretches (1/l^2 and l^2 stay away from 1), so a few roundings of the value apart.
TEST(MesureHorsPlan, GrandsEtirementsSelonLesDefinitions)
{
  for (double l : {0.3, 0.5, 0.8, 1.25, 2., 3.})
    for (M::Mesure de : MESURES)
      for (M::Mesure vers : MESURES)
      {
        const double attendu = De_l(vers, l);
        EXPECT_NEAR(M::Convertit(De_l(de, l), de, vers), attendu, 16. * EPS * std::fabs(attendu))
            << "l " << l << " de " << de << " vers " << vers;
      }
}

// Small strains: the closed forms keep the digits that the definitions through l would
// lose (1 - 1/l^2 for l = 1 + 1e-6 keeps 10 of them); the reference is the Taylor series
// of each conversion, e + c2 e^2 + c3 e^3, whose next term (1e-24) is far below a rounding.
TEST(MesureHorsPlan, PetitesDeformationsSansPerteDeChiffres)
{
  struct Ligne
  {
    M::Mesure de, vers;
    double c2, c3;
  };
  const Ligne lignes[] = {{M::GREEN_LAGRANGE, M::ALMANSI, -2., 4.},
                          {M::GREEN_LAGRANGE, M::LOGARITHMIQUE, -1., 4. / 3.},
                          {M::ALMANSI, M::GREEN_LAGRANGE, 2., 4.},
                          {M::ALMANSI, M::LOGARITHMIQUE, 1., 4. / 3.},
                          {M::LOGARITHMIQUE, M::ALMANSI, -1., 2. / 3.},
                          {M::LOGARITHMIQUE, M::GREEN_LAGRANGE, 1., 2. / 3.}};
  for (const Ligne& l : lignes)
    for (double e : {1e-6, -1e-6, 3e-9})
    {
      const double attendu = e + l.c2 * e * e + l.c3 * e * e * e;
      EXPECT_NEAR(M::Convertit(e, l.de, l.vers), attendu, 4. * EPS * std::fabs(e))
          << "e " << e << " de " << l.de << " vers " << l.vers;
    }
}

TEST(MesureHorsPlan, MemeMesureInchangee)
{
  for (M::Mesure m : MESURES)
    for (double e : {-0.4, -1e-7, 0., 2e-3, 0.45}) EXPECT_EQ(M::Convertit(e, m, m), e) << m;
}

}  // namespace
