// Law kinds, stress states, categories, criteria and crystallinity models.

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "enums/Enum_Critere_Loi.h"
#include "enums/Enum_categorie_loi_comp.h"
#include "enums/Enum_comp.h"
#include "enums/Enum_comp_3D_CP_DP_1D.h"
#include "enums/Enum_crista.h"

namespace {

TEST(Enum_comp, NumerosDesMotsCles)
{
  // A sample of law numbers with their keywords, from the first, 1, to the last, 69, each checked
  // in both directions.
  const std::map<int, std::string> attendus = {
      {1, "ISOELAS"}, {14, "PROJECTION_ANISOTROPE_3D"}, {29, "PRANDTL_REUSS"}, {45, "LOI_ADDITIVE_EN_SIGMA"},
      {49, "LOI_CONTRAINTES_PLANES_DOUBLE"}, {61, "LOI_DE_TAIT"}, {63, "LOI_VIA_UMAT_CP"}, {69, "RIEN_COMP"}};
  for (const auto& a : attendus)
  {
    EXPECT_EQ(Nom_comp(static_cast<Enum_comp>(a.first)), a.second);
    EXPECT_EQ(Id_nom_comp(a.second), a.first);
  }
  EXPECT_EQ(Id_nom_comp_3D_CP_DP_1D("COMP_3D"), 4);
  EXPECT_EQ(Id_nom_categorie_loi_comp("CAT_FROTTEMENT"), 4);
  // The criteria start at 0 with AUCUN_CRITERE, so five names end at 4, whereas the laws, stress
  // states and categories start at 1.
  EXPECT_EQ(Id_Nom_Critere_Loi("AUCUN_CRITERE"), 0);
  EXPECT_EQ(Id_Nom_Critere_Loi("RUPTURE_EPS_PRINC"), 4);
  EXPECT_EQ(Id_nom_Enum_crista("CRISTA_PAS_DEFINI"), 3);
}

TEST(Enum_comp, ChaqueLoiAUnEtatDeContrainte)
{
  // An entry missing from the map is created with 0 before being incremented, so no initialisation
  // is needed.
  std::map<Enum_comp_3D_CP_DP_1D, int> effectifs;
  for (int v = ISOELAS; v <= RIEN_COMP; ++v)
    ++effectifs[Comp_3D_CP_DP_1D(static_cast<Enum_comp>(v))];
  // The five totals add up to the number of laws: 11 + 10 + 9 + 7 + 32 = 69. A new law therefore
  // has to change exactly one of them.
  EXPECT_EQ(effectifs[COMP_1D], 11);
  EXPECT_EQ(effectifs[COMP_CONTRAINTES_PLANES], 10);
  EXPECT_EQ(effectifs[COMP_DEFORMATIONS_PLANES], 9);
  EXPECT_EQ(effectifs[RIEN_COMP_3D_CP_DP_1D], 7);
  EXPECT_EQ(effectifs[COMP_3D], 32);

  // The name alone does not give the state: the DOUBLE variant of the plane stress law counts as
  // 1D, while the plain one counts as plane stress.
  EXPECT_EQ(Comp_3D_CP_DP_1D(LOI_CONTRAINTES_PLANES_DOUBLE), COMP_1D);
  EXPECT_EQ(Comp_3D_CP_DP_1D(LOI_CONTRAINTES_PLANES), COMP_CONTRAINTES_PLANES);
  EXPECT_EQ(Comp_3D_CP_DP_1D(LOI_VIA_UMAT_CP), COMP_CONTRAINTES_PLANES);
  EXPECT_EQ(Comp_3D_CP_DP_1D(LOI_DEFORMATIONS_PLANES), COMP_DEFORMATIONS_PLANES);
  // A law without a stress state of its own still gets an answer, RIEN_COMP_3D_CP_DP_1D. Only a
  // value outside the enumeration stops the run, as 70 does below.
  EXPECT_EQ(Comp_3D_CP_DP_1D(LOI_CRITERE), RIEN_COMP_3D_CP_DP_1D);
  EXPECT_EQ(Comp_3D_CP_DP_1D(LOI_COULOMB), RIEN_COMP_3D_CP_DP_1D);
  EXPECT_EQ(Comp_3D_CP_DP_1D(LOI_VIA_UMAT), COMP_3D);
  EXPECT_EQ(Comp_3D_CP_DP_1D(LOI_RIEN3D), COMP_3D);
  KV_EXPECT_STOP(Comp_3D_CP_DP_1D(static_cast<Enum_comp>(70)), "Comp_3D_CP_DP_1D(Enum_comp ) \n");
}

TEST(Enum_comp, LoisRien)
{
  for (int v = ISOELAS; v <= RIEN_COMP; ++v)
  {
    // The empty laws are number 61, LOI_DE_TAIT, and the block from 65 to RIEN_COMP at 69. A law
    // added at the end would fall under v >= 65 and be expected empty.
    const bool attendu = (v == 61 || v >= 65);
    EXPECT_EQ(Loi_rien(static_cast<Enum_comp>(v)), attendu) << v;
  }
  EXPECT_TRUE(Loi_rien(LOI_DE_TAIT));
  EXPECT_FALSE(Loi_rien(LOI_ISO_THERMO));
  EXPECT_FALSE(Loi_rien(LOI_COULOMB));
}

TEST(Enum_categorie_loi_comp, GroupesEtCategorieLaPlusComplete)
{
  EXPECT_TRUE(GroupeMecanique(CAT_MECANIQUE));
  EXPECT_TRUE(GroupeMecanique(CAT_THERMO_MECANIQUE));
  EXPECT_FALSE(GroupeMecanique(CAT_THERMO_PHYSIQUE));
  EXPECT_TRUE(GroupeThermique(CAT_THERMO_PHYSIQUE));
  EXPECT_FALSE(GroupeThermique(CAT_FROTTEMENT));
  EXPECT_TRUE(GroupeFrottement(CAT_FROTTEMENT));
  EXPECT_FALSE(GroupeFrottement(RIEN_CATEGORIE_LOI_COMP));

  // meme tells whether the two categories may be combined. Mechanical and thermomechanical match
  // in either order, but two RIEN_CATEGORIE_LOI_COMP do not match even though they are equal.
  struct Cas { Enum_categorie_loi_comp a, b; bool meme; };
  const Cas table[] = {
      {CAT_MECANIQUE, CAT_THERMO_MECANIQUE, true}, {CAT_THERMO_MECANIQUE, CAT_MECANIQUE, true},
      {CAT_THERMO_PHYSIQUE, CAT_THERMO_PHYSIQUE, true}, {CAT_FROTTEMENT, CAT_FROTTEMENT, true},
      {CAT_MECANIQUE, CAT_FROTTEMENT, false}, {CAT_THERMO_PHYSIQUE, CAT_THERMO_MECANIQUE, false},
      {RIEN_CATEGORIE_LOI_COMP, RIEN_CATEGORIE_LOI_COMP, false}};
  for (const Cas& c : table)
    EXPECT_EQ(MemeCategorie(c.a, c.b), c.meme) << c.a << c.b;

  // The richer category wins whatever the order of the arguments: mechanical with thermomechanical
  // gives thermomechanical both ways.
  EXPECT_EQ(Categorie_loi_comp_la_plus_complete(CAT_MECANIQUE, CAT_THERMO_MECANIQUE), CAT_THERMO_MECANIQUE);
  EXPECT_EQ(Categorie_loi_comp_la_plus_complete(CAT_THERMO_MECANIQUE, CAT_MECANIQUE), CAT_THERMO_MECANIQUE);
  EXPECT_EQ(Categorie_loi_comp_la_plus_complete(CAT_FROTTEMENT, CAT_FROTTEMENT), CAT_FROTTEMENT);
  // Here the pair of empty categories is accepted and returned, although MemeCategorie answers
  // false for it. The two functions cannot be swapped for each other on this pair.
  EXPECT_EQ(Categorie_loi_comp_la_plus_complete(RIEN_CATEGORIE_LOI_COMP, RIEN_CATEGORIE_LOI_COMP),
            RIEN_CATEGORIE_LOI_COMP);
  // Categories that cannot be combined stop the run instead of giving a default, so a caller
  // unsure of its pair has to test it first.
  KV_EXPECT_STOP(Categorie_loi_comp_la_plus_complete(CAT_FROTTEMENT, CAT_MECANIQUE),
                 "les deux categories de loi ne sont pas identique");
  KV_EXPECT_STOP(Categorie_loi_comp_la_plus_complete(CAT_THERMO_PHYSIQUE, RIEN_CATEGORIE_LOI_COMP),
                 "les deux categories de loi ne sont pas identique");
}

TEST(Enum_Critere_Loi, ExistenceDesCinqNoms)
{
  for (const char* nom : {"AUCUN_CRITERE", "PLISSEMENT_MEMBRANE", "PLISSEMENT_BIEL", "RUPTURE_SIGMA_PRINC",
                          "RUPTURE_EPS_PRINC"})
    EXPECT_TRUE(Type_Enum_Critere_Loi_existe(nom)) << nom;
  // The existence test respects case, and an unknown name gives false without stopping the run.
  EXPECT_FALSE(Type_Enum_Critere_Loi_existe("Aucun_critere"));
}

}  // namespace
