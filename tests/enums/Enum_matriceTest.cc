// Matrix storages, solvers, preconditioners and stabilisation methods.

#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "enums/Enum_StabHourglass.h"
#include "enums/Enum_StabMembraneBiel.h"
#include "enums/Enum_matrice.h"
#include "enums/Enum_preconditionnement.h"
#include "enums/Enum_type_resolution_matri.h"

namespace {

TEST(Enum_matrice, StockagesSymetriques)
{
  for (int v = RIEN_MATRICE; v <= DIAGONALE; ++v)
  {
    // The symmetric storages are scattered in the enumeration, so they are listed by number and
    // not as a range. The loop checks the other values too: a storage wrongly declared symmetric
    // fails just like a forgotten one.
    const bool attendu = (v == 3 || v == 5 || v == 8 || v == 10 || v == 17);
    EXPECT_EQ(Symetrique_Enum_matrice(static_cast<Enum_matrice>(v)), attendu) << v;
  }
  EXPECT_TRUE(Symetrique_Enum_matrice(DIAGONALE));
  EXPECT_FALSE(Symetrique_Enum_matrice(TRIDIAGONALE_DEF_POSITIVE_LAPACK));
  EXPECT_EQ(Id_nom_matrice("CREUSE_COMPRESSEE_LIGNE"), 16);
  std::string mot("CARREE_SYMETRIQUE_LAPACK");
  EXPECT_TRUE(Existe_Enum_matrice(mot));
  mot = "carree";
  EXPECT_FALSE(Existe_Enum_matrice(mot));
}

TEST(Enum_type_resolution_matri, GaussExpertSeConvertitMaisNExistePas)
{
  std::string mot("GAUSS_EXPERT");
  // GAUSS_EXPERT is the one name on which the two functions disagree: it converts to 5 but is
  // reported as not existing. Code that asks for existence before converting will therefore refuse
  // it.
  EXPECT_EQ(Id_nom_resolution(mot), 5);
  EXPECT_FALSE(Existe_Enum_type_resolution_matri(mot));
  // every other name exists
  for (int v = RIEN_TYPE_RESOLUTION_MATRI; v <= LU_EQUILIBRE; ++v)
  {
    // Its own case is settled above, and the loop below expects true, so it has to be left out.
    if (v == GAUSS_EXPERT)
      continue;
    mot = Nom_resolution(static_cast<Enum_type_resolution_matri>(v));
    EXPECT_TRUE(Existe_Enum_type_resolution_matri(mot)) << mot;
  }
  mot = "CHOLESKY";
  // CHOLESKY is also the ending of SYMETRISATION_PUIS_CHOLESKY. The different results, 2 and 3,
  // show that the whole word is compared.
  EXPECT_EQ(Id_nom_resolution(mot), 2);
  mot = "SYMETRISATION_PUIS_CHOLESKY";
  EXPECT_EQ(Id_nom_resolution(mot), 3);
  mot = "LU_EQUILIBRE";
  EXPECT_EQ(Id_nom_resolution(mot), 16);
}

TEST(Enum_preconditionnement, NomsEtExistence)
{
  EXPECT_EQ(Id_nom_preconditionnement("ICP"), 3);
  EXPECT_EQ(Nom_preconditionnement(ILU), "ILU");
  std::string mot("ILU");
  EXPECT_TRUE(Existe_Enum_preconditionnement(mot));
  // Same letters in lower case: the existence test does not fold case.
  mot = "ilu";
  EXPECT_FALSE(Existe_Enum_preconditionnement(mot));
}

TEST(Enum_StabMembraneBiel, NormaleAuNoeud)
{
  // The expected answer is worked out from the keyword itself, so the function and the naming rule
  // are checked against each other for the values 0 to 12.
  for (int v = STABMEMBRANE_BIEL_NON_DEFINIE; v <= STAB_M_B_ITER_INCR_1_VIA_F_EXT_NORMALE_AU_NOEUD; ++v)
  {
    const auto id = static_cast<Enum_StabMembraneBiel>(v);
    const std::string nom = Nom_StabMembraneBiel(id);
    const std::string fin = "NORMALE_AU_NOEUD";
    // The size test comes first because the subtraction is unsigned: with a name shorter than the
    // ending it would wrap to a huge position and compare would throw.
    // STABMEMBRANE_BIEL_NON_DEFINIE has 29 characters and the ending 16, so the text from position
    // 13, BIEL_NON_DEFINIE, is compared and differs.
    const bool finit = nom.size() > fin.size() && nom.compare(nom.size() - fin.size(), fin.size(), fin) == 0;
    EXPECT_EQ(Contient_Normale_au_noeud(id), finit) << nom;
  }
  // These four values form two pairs that differ only by the ending, with opposite answers
  // expected.
  EXPECT_FALSE(Contient_Normale_au_noeud(STAB_M_B_ITER_1_VIA_F_EXT));
  EXPECT_FALSE(Contient_Normale_au_noeud(STAB_M_B_ITER_INCR_1_VIA_F_EXT));
  EXPECT_TRUE(Contient_Normale_au_noeud(STAB_M_B_ITER_1_VIA_F_EXT_NORMALE_AU_NOEUD));
  EXPECT_TRUE(Contient_Normale_au_noeud(STAB_M_B_ITER_INCR_1_VIA_F_EXT_NORMALE_AU_NOEUD));
  // 13 is one past the last method; the function stops the run instead of answering false.
  KV_EXPECT_STOP(Contient_Normale_au_noeud(static_cast<Enum_StabMembraneBiel>(13)),
                 "Contient_Normale_au_noeud(Enum_StabMembraneBiel id_StabMembraneBiel) \n");
}

TEST(Enum_StabMembraneBiel, ValeurZeroEtCasseMixte)
{
  // In both stabilisation enumerations the "not defined" value is 0, and it has a keyword that
  // converts and exists like the others.
  EXPECT_EQ(Nom_StabHourglass(STABHOURGLASS_NON_DEFINIE), "STABHOURGLASS_NON_DEFINIE");
  EXPECT_TRUE(Type_Enum_StabHourglass_existe("STABHOURGLASS_NON_DEFINIE"));
  EXPECT_TRUE(Type_Enum_StabMembraneBiel_existe("STABMEMBRANE_BIEL_NON_DEFINIE"));
  // This keyword contains lower case letters in the middle. The form entirely in upper case is
  // refused just below.
  EXPECT_EQ(Id_Enum_StabMembraneBiel("STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER"), 3);
  EXPECT_FALSE(Type_Enum_StabMembraneBiel_existe("STABMEMBRANE_BIEL_GERSCHGORIN_PREMIER_ITER"));
  EXPECT_EQ(Id_Nom_StabHourglass("STABHOURGLASS_PAR_COMPORTEMENT_REDUIT"), 2);
}

}  // namespace
