// Strain-measure dispatch and inverse time step of the transverse-ratio wrappers.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "KvTestSupport.h"
#include "control/ParaAlgoControle.h"
#include "laws/plane_stress_wrappers/DefTransverse.h"

namespace {

struct CasMesure
{
  Enum_type_deformation type;
  DefTransverse::Famille famille;
};

TEST(DefTransverse, FamillesDesMesuresPrisesEnCompte)
{
  const CasMesure cas[] = {{DEFORMATION_STANDART, DefTransverse::ALMANSI},
                           {DEFORMATION_POUTRE_PLAQUE_STANDART, DefTransverse::ALMANSI},
                           {DEFORMATION_LOGARITHMIQUE, DefTransverse::LOGARITHMIQUE},
                           {DEF_CUMUL_CORROTATIONNEL, DefTransverse::LOGARITHMIQUE},
                           {DEFORMATION_CUMU_LOGARITHMIQUE, DefTransverse::LOGARITHMIQUE}};
  for (const CasMesure& c : cas)
  {
    EXPECT_TRUE(DefTransverse::Prise_en_compte(c.type)) << Nom_type_deformation(c.type);
    EXPECT_EQ(DefTransverse::Famille_de(c.type, ""), c.famille) << Nom_type_deformation(c.type);
  }
}

TEST(DefTransverse, AutreMesureArreteAvecSonNomEtLeLieu)
{
  EXPECT_FALSE(DefTransverse::Prise_en_compte(DEF_CUMUL_ROTATION_PROPRE));
  KV_EXPECT_STOP(DefTransverse::Famille_de(DEF_CUMUL_ROTATION_PROPRE, "\n Loi::Methode \n"),
                 "\nErreur : type de deformation qui n'est pas actuellement pris en compte, type= " +
                     Nom_type_deformation(DEF_CUMUL_ROTATION_PROPRE) + "\n Loi::Methode \n");
}

// The component handed to the inner law is the framework's covariant one for g_33 = r^2:
// 1/2 (g_33 - 1) for Almansi, L_3^3 g_33 = r^2 ln r for the logarithmic measures; the
// increment is 1/2 (g_33 - g_33(t)) for both.
struct CasRapport
{
  DefTransverse::Famille famille;
  double r, r_t;
  double composante, derivee, increment, pente, sortie, eps_bh;
};

TEST(DefTransverse, ComposanteDeriveeIncrementEtSorties)
{
  using D = DefTransverse;
  const double l12 = std::log(1.2), l05 = std::log(0.5);
  const CasRapport cas[] = {
      {D::ALMANSI, 1.2, 1.1, 0.22, 1.2, 0.115, 1.2, 0.5 * (1. - 1. / 1.44), 0.22},
      {D::LOGARITHMIQUE, 1.2, 1.1, 1.44 * l12, 1.2 * (1. + 2. * l12), 0.115, 1.2 / (1. - 2. * l12), l12, l12},
      {D::ALMANSI, 0.5, 1., -0.375, 0.5, -0.375, 0.5, -1.5, -0.375},
      {D::LOGARITHMIQUE, 0.5, 1., 0.25 * l05, 0.5 * (1. + 2. * l05), -0.375, 0.5 / (1. - 2. * l05), l05, l05},
      {D::LOGARITHMIQUE, 1., 1., 0., 1., 0., 1., 0., 0.}};
  for (const CasRapport& c : cas)
  {
    SCOPED_TRACE(testing::Message() << (c.famille == D::ALMANSI ? "Almansi" : "log") << " r " << c.r);
    EXPECT_NEAR(D::Composante(c.famille, c.r), c.composante, 1e-15);
    EXPECT_NEAR(D::Derivee(c.famille, c.r), c.derivee, 1e-15);
    EXPECT_NEAR(D::Increment(c.famille, c.r, c.r_t), c.increment, 1e-15);
    EXPECT_NEAR(D::Pente_newton(c.famille, c.r), c.pente, 1e-15);
    EXPECT_NEAR(D::Def_sortie(c.famille, c.r), c.sortie, 1e-15);
    EXPECT_NEAR(D::Eps_BH(c.famille, c.r), c.eps_bh, 1e-15);
    // the mixed component is the strain offered to output
    EXPECT_NEAR(D::Composante(c.famille, c.r) / (c.r * c.r), D::Def_sortie(c.famille, c.r), 1e-15);
  }
  // the derivatives agree with central differences, and the increment is the change of
  // 1/2 g_33 whatever the measure
  const double h = 1e-6;
  for (D::Famille f : {D::ALMANSI, D::LOGARITHMIQUE})
    for (double r : {0.4, 1., 1.7})
    {
      EXPECT_NEAR(D::Derivee(f, r), (D::Composante(f, r + h) - D::Composante(f, r - h)) / (2. * h), 1e-8);
      EXPECT_EQ(D::Increment(f, r, r), 0.);
      EXPECT_NEAR(D::Increment(f, r, 0.9), 0.5 * (r * r - 0.81), 1e-15);
    }
  // a ratio never computed is taken as 1
  EXPECT_EQ(D::Def_sortie(D::ALMANSI, 0.), 0.);
  EXPECT_EQ(D::Def_sortie(D::LOGARITHMIQUE, 0.), 0.);
}

TEST(DefTransverse, InversePasDeTemps)
{
  ParaAlgoControle pa;
  pa.Modif_temps(1., 0.25);
  EXPECT_EQ(DefTransverse::Inverse_pas_de_temps(""), 4.);
  pa.Modif_temps(1., 0.);
  EXPECT_EQ(DefTransverse::Inverse_pas_de_temps(""), 1e16);
  pa.Modif_temps(1., 1e-17);
  EXPECT_EQ(DefTransverse::Inverse_pas_de_temps(""), 1e16);
  pa.Modif_temps(1., -0.5);
  double inv = 0.;
  const std::string sortie = kvtest::CaptureCout([&] { inv = DefTransverse::Inverse_pas_de_temps(" ici"); });
  EXPECT_EQ(inv, -2.);
  EXPECT_EQ(sortie, "\n le pas de temps est négatif !!  ici");
  pa.Modif_temps(0., 0.);
}

}  // namespace
