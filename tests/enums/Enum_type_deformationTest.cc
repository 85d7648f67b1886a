// Curve and function kinds; metric, strain and gradient identifiers.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "enums/EnumCourbe1D.h"
#include "enums/EnumFonction_nD.h"
#include "enums/EnumTypeViteRotat.h"
#include "enums/Enum_TypeVitDef.h"
#include "enums/Enum_type_deformation.h"
#include "enums/Enum_type_gradient.h"
#include "enums/Enum_type_stocke_deformation.h"
#include "enums/Enum_variable_metrique.h"
#include "enums/Enum_variable_metsfe.h"

namespace {

TEST(EnumCourbe1D, NumerosEtExistence)
{
  // Fixed numbers are checked because they do not follow from the names: COURBEPOLYLINEAIRE_1_D is
  // 1, COURBEPOLYHERMITE_1_D is 20, and the "no curve" value is last at 24.
  EXPECT_EQ(Id_Nom_Courbe1D("COURBEPOLYHERMITE_1_D"), 20);
  EXPECT_EQ(Id_Nom_Courbe1D("COURBEPOLYLINEAIRE_1_D"), 1);
  EXPECT_EQ(Id_Nom_Courbe1D("AUCUNE_COURBE1D"), 24);
  // The longest curve keyword, 43 characters, goes through both the direct conversion and the
  // input operator, so a reader that cut long words would fail here.
  const std::string le_plus_long = "COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D";
  EXPECT_EQ(le_plus_long.size(), 43u);
  EXPECT_EQ(Id_Nom_Courbe1D(le_plus_long), 23);
  std::istringstream ent(le_plus_long);
  // Starts at another value so that the check sees whether the read stored the curve.
  EnumCourbe1D c = AUCUNE_COURBE1D;
  ent >> c;
  EXPECT_EQ(c, COURBE_EXPRESSION_LITTERALE_AVEC_DERIVEE_1D);
  EXPECT_FALSE(Type_EnumCourbe1D_existe("courbe_de_charge"));
  EXPECT_TRUE(Type_EnumCourbe1D_existe("AUCUNE_COURBE1D"));
}

TEST(EnumFonction_nD, CasseDesFins)
{
  // The ending is nD for some keywords and ND for others, with no general rule to rely on.
  EXPECT_EQ(Id_Nom_Fonction_nD("FONCTION_EXPRESSION_LITTERALE_nD"), 1);
  EXPECT_EQ(Id_Nom_Fonction_nD("FONC_SCAL_COMBINEES_ND"), 3);
  EXPECT_EQ(Id_Nom_Fonction_nD("AUCUNE_FONCTION_nD"), 5);
  // The same two keywords with their endings exchanged must be unknown, which proves that the case
  // of the ending counts.
  EXPECT_FALSE(Type_EnumFonction_nD_existe("FONCTION_EXPRESSION_LITTERALE_ND"));
  EXPECT_FALSE(Type_EnumFonction_nD_existe("FONC_SCAL_COMBINEES_nD"));
  EXPECT_TRUE(Type_EnumFonction_nD_existe("FONCTION_EXTERNE_ND"));
}

TEST(Enum_variable_metrique, NumerosDesMotsCles)
{
  // The names in this group differ by a few letters, with or without "moy" and with i or id_ in
  // front, so they are easy to exchange. Fixed numbers are used in both directions to catch that:
  // igradVmoyBB_t is 37, igradVBB_t is 39 and id_gradVBB_t is 43.
  EXPECT_EQ(Id_nom_Enum_variable_metrique("igradVmoyBB_t"), 37);
  EXPECT_EQ(Id_nom_Enum_variable_metrique("igradVBB_t"), 39);
  EXPECT_EQ(Id_nom_Enum_variable_metrique("id2_gijBB_tdt"), 36);
  EXPECT_EQ(Nom_Enum_variable_metrique(static_cast<Enum_variable_metrique>(41)), "id_gradVmoyBB_t");
  EXPECT_EQ(Nom_Enum_variable_metrique(static_cast<Enum_variable_metrique>(43)), "id_gradVBB_t");
  EXPECT_EQ(Nom_Enum_variable_metrique(static_cast<Enum_variable_metrique>(44)), "id_gradVBB_tdt");
  EXPECT_EQ(Id_nom_Enum_variable_metsfe("iaijHH_0"), 15);
  EXPECT_EQ(Id_nom_Enum_variable_metsfe("id_ajacobien_tdt"), 27);
}

TEST(Enum_type_deformation, MotEcritAvecUnBlancDevant)
{
  EXPECT_EQ(Nom_type_deformation(DEFORMATION_STANDART), " DEFORMATION_STANDART");
  // 21 is the 20 letters and underscore of the keyword plus the blank in front.
  EXPECT_EQ(Nom_type_deformation(DEFORMATION_STANDART).size(), 21u);
  EXPECT_EQ(Id_nom_type_deformation("DEFORMATION_STANDART"), 1);
  // The name returned by Nom_type_deformation cannot be passed back as it stands: with its leading
  // blank the lookup does not know it and stops the run. The blank must be removed first.
  KV_EXPECT_STOP(Id_nom_type_deformation(" DEFORMATION_STANDART"), "Id_nom_type_deformation (char* nom) \n");

  std::ostringstream sort;
  // The leading blank of the first keyword and the blank written after each one both appear in the
  // text. They do no harm on reading, since the input operator skips blanks before a word.
  sort << DEFORMATION_STANDART << DEFORMATION_LOGARITHMIQUE;
  EXPECT_EQ(sort.str(), " DEFORMATION_STANDART DEFORMATION_LOGARITHMIQUE ");
  std::istringstream ent(sort.str());
  // Both variables start with a third value, so each of the two reads must store its own result.
  Enum_type_deformation a = DEF_CUMUL_CORROTATIONNEL, b = DEF_CUMUL_CORROTATIONNEL;
  ent >> a >> b;
  EXPECT_EQ(a, DEFORMATION_STANDART);
  EXPECT_EQ(b, DEFORMATION_LOGARITHMIQUE);

  EXPECT_EQ(Nom_type_gradient(GRADVITESSE_V_TDT), " GRADVITESSE_V_TDT");
  // Only the first gradient keyword carries the leading blank, so code that strips it must test
  // for it and not cut one character blindly.
  EXPECT_EQ(Nom_type_gradient(GRADVITESSE_VCONST), "GRADVITESSE_VCONST");
  EXPECT_EQ(Id_nom_type_gradient("GRADVITESSE_V_TDT"), 1);
}

TEST(Enum_type_deformation, AutresIdentifiantsCinematiques)
{
  // The storage kinds start at 0, so SAVEDEFRESUL_SFE1 at 1 is the second and last of them.
  EXPECT_EQ(Id_nom_type_stockage_def("SAVEDEFRESUL_SFE1"), 1);
  EXPECT_EQ(Nom_type_stockage_def(SAVEDEFRESUL_GENERAL), "SAVEDEFRESUL_GENERAL");
  const std::string long_mot = "D_AVEC_DX_SUR_DT_A_T_PLUS_DT_SUR2";
  EXPECT_EQ(long_mot.size(), 33u);
  // The conversion takes a C string, hence c_str(). With its 33 characters this word checks that
  // long names are compared to the end.
  EXPECT_EQ(Id_nom_TypeVitDef(long_mot.c_str()), 3);
  EXPECT_EQ(Id_nom_TypeViteRotat("R_ROT_LOGARITHMIQUE"), 3);
}

}  // namespace
