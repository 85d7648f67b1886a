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

TEST(DefTransverse, ComposanteDeriveeEtDefDeSortie)
{
  using D = DefTransverse;
  EXPECT_NEAR(D::Composante(D::ALMANSI, 1.2), 0.22, 1e-15);
  EXPECT_NEAR(D::Composante(D::LOGARITHMIQUE, 1.2), std::log(1.2), 1e-15);
  EXPECT_EQ(D::Composante(D::LOGARITHMIQUE, 1.), 0.);
  EXPECT_EQ(D::Derivee(D::ALMANSI, 1.2), 1.2);
  EXPECT_NEAR(D::Derivee(D::LOGARITHMIQUE, 1.25), 0.8, 1e-15);
  // the derivatives agree with central differences
  const double h = 1e-6;
  for (D::Famille f : {D::ALMANSI, D::LOGARITHMIQUE})
    for (double r : {0.4, 1., 1.7})
      EXPECT_NEAR(D::Derivee(f, r), (D::Composante(f, r + h) - D::Composante(f, r - h)) / (2. * h), 1e-8);
  EXPECT_NEAR(D::Def_sortie(D::ALMANSI, 0.5), -1.5, 1e-15);
  EXPECT_NEAR(D::Def_sortie(D::LOGARITHMIQUE, 0.5), std::log(0.5), 1e-15);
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
