// Step piloting, mass-matrix kinds and mathematical constraints.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "enums/EnumTypePilotage.h"
#include "enums/Enum_calcul_masse.h"
#include "enums/Enum_contrainte_mathematique.h"

namespace {

TEST(EnumTypePilotage, NomsEtExistence)
{
  EXPECT_EQ(Id_nom_TypePilotage("PILOTAGE_BASIQUE"), 1);
  EXPECT_EQ(Id_nom_TypePilotage("AUCUN_PILOTAGE"), 3);
  EXPECT_TRUE(Existe_dans_TypePilotage("AUCUN_PILOTAGE"));
  EXPECT_FALSE(Existe_dans_TypePilotage("pilotage_basique"));
  EXPECT_FALSE(Existe_dans_TypePilotage(nullptr));
  std::ostringstream sort;
  sort << PILOT_GRADIENT;
  EXPECT_EQ(sort.str(), "PILOT_GRADIENT ");
}

TEST(Enum_calcul_masse, NomsDesMatricesDeMasse)
{
  EXPECT_EQ(Id_nom_calcul_masse("MASSE_CONSISTANTE"), 3);
  EXPECT_EQ(Id_nom_calcul_masse("MASSE_DIAG_COEF_EGAUX"), 1);
  EXPECT_EQ(Nom_calcul_masse(MASSE_DIAG_COEF_VAR), "MASSE_DIAG_COEF_VAR");
}

TEST(Enum_contrainte_mathematique, NomsDesMethodes)
{
  EXPECT_EQ(Id_nom_contrainte_mathematique("RIEN_CONTRAINTE_MATHEMATIQUE"), 5);
  EXPECT_EQ(Id_nom_contrainte_mathematique("NEWTON_LOCAL"), 3);
  EXPECT_EQ(Nom_contrainte_mathematique(PERTURBATION), "PERTURBATION");
}

}  // namespace
