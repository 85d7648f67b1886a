// Global quantities: numbering from 0 and the existence test.

#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "enums/Enum_GrandeurGlobale.h"

namespace {

TEST(Enum_GrandeurGlobale, NumerotationDepuisZero)
{
  struct Cas { int valeur; const char* nom; };
  // The rows are a sample that includes both ends, 0 and 37. Each is checked from number to name
  // and back, so a value inserted in the middle shows up as a shift in the later rows.
  const Cas table[] = {{0, "energie_cinetique"}, {4, "quantite_mouvement"}, {19, "puissance_bulk_viscosity"},
                       {21, "energie_stabilisation_membrane_biel"}, {24, "vol_total2D_avec_plan_xy"},
                       {34, "compteur_increment_charge_algo_global"}, {36, "temps_courant"},
                       {37, "algo_global_actuel"}};
  for (const Cas& c : table)
  {
    EXPECT_EQ(Nom_GrandeurGlobale(static_cast<Enum_GrandeurGlobale>(c.valeur)), c.nom);
    EXPECT_EQ(Id_nom_GrandeurGlobale(c.nom), c.valeur);
  }
  EXPECT_EQ(energie_cinetique, 0);
  EXPECT_EQ(algo_global_actuel, 37);
}

TEST(Enum_GrandeurGlobale, ExistenceSansMessage)
{
  // r starts at true, so the final EXPECT_FALSE proves that the lambda really assigned it.
  bool r = true;
  const std::string sortie = kvtest::CaptureCout([&] {
    EXPECT_TRUE(EstUneGrandeurGlobale("temps_courant"));
    // Wrong case, empty word and trailing blank must each be refused: a single true among the
    // three makes r true. The test must also stay silent, as the empty captured text shows.
    r = EstUneGrandeurGlobale("Energie_cinetique") || EstUneGrandeurGlobale("")
        || EstUneGrandeurGlobale("temps_courant ");
  });
  EXPECT_FALSE(r);
  EXPECT_EQ(sortie, "");
}

}  // namespace
