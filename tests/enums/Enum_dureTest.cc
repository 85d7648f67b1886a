// Loads, boundary-condition kinds, node links, instants, XML parts, languages and
// anisotropic projections.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "enums/EnuTypeCL.h"
#include "enums/EnumLangue.h"
#include "enums/Enum_IO_XML.h"
#include "enums/Enum_chargement.h"
#include "enums/Enum_dure.h"
#include "enums/Enum_liaison_noeud.h"
#include "enums/Enum_proj_aniso.h"

namespace {

TEST(Enum_chargement, MotsDistincts)
{
  // P_HYDRODYNA and PHYDRO are close in spelling but are separate loads, 10 and 6, so words have
  // to be compared whole.
  EXPECT_EQ(Id_nom_chargement("P_HYDRODYNA"), 10);
  EXPECT_EQ(Id_nom_chargement("PHYDRO"), 6);
  EXPECT_EQ(Id_nom_chargement("TORSEUR_PONCT"), 11);
}

TEST(EnuTypeCL, ValeurZeroEtExistence)
{
  // NomTypeCL returns a C string, so its text is compared with STREQ. The EXPECT_EQ that follows
  // compares addresses: two calls must give the same pointer.
  EXPECT_STREQ(NomTypeCL(TANGENTE_CL), "TANGENTE_CL");
  // the stored keyword, the same text at each call
  EXPECT_EQ(NomTypeCL(RIEN_TYPE_CL), NomTypeCL(RIEN_TYPE_CL));
  std::string mot("TANGENTE_CL");
  EXPECT_TRUE(Existe_typeCL(mot));
  // 0 is a real value here, TANGENTE_CL, and cannot be taken as a sign of "not found". Existence
  // has to be asked with Existe_typeCL.
  EXPECT_EQ(Id_nomTypeCL(mot), 0);
  EXPECT_EQ(Id_nomTypeCL("RIEN_TYPE_CL"), 1);
  mot = "UX";
  // existe starts at true so that the false checked below can only come from the call. The empty
  // captured text shows that an unknown word prints nothing.
  bool existe = true;
  EXPECT_EQ(kvtest::CaptureCout([&] { existe = Existe_typeCL(mot); }), "");
  EXPECT_FALSE(existe);
  EXPECT_EQ(ClassPourEnuTypeCL::map_EnuTypeCL().size(), 2u);
}

TEST(Enum_liaison_noeud, DeuxValeursDepuisZero)
{
  EXPECT_EQ(Id_nom_liaison_noeud("PAS_LIER"), 0);
  EXPECT_EQ(Id_nom_liaison_noeud("LIER_COMPLET"), 1);
  KV_EXPECT_STOP(Nom_liaison_noeud(static_cast<Enum_liaison_noeud>(2)), "Nom_liaison_noeud(Enum_liaison_noeud ) \n");
}

TEST(Enum_dure, InstantsEtCasse)
{
  EXPECT_EQ(Nom_dure(TEMPS_0), "TEMPS_0");
  EXPECT_EQ(TEMPS_0, 0);
  EXPECT_EQ(TEMPS_tdt, 2);
  // The instants mix upper and lower case, as in TEMPS_tdt, and only the exact spelling is known:
  // changing the case of any part gives an unknown name.
  for (const char* faux : {"TEMPS_T", "TEMPS_TDT", "temps_t", "temps_tdt", "TEMPS_Tdt"})
  {
    bool existe = true;
    EXPECT_EQ(kvtest::CaptureCout([&] { existe = Existe_nom_dure(faux); }), "");
    EXPECT_FALSE(existe) << faux;
  }
  EXPECT_TRUE(Existe_nom_dure("TEMPS_t"));
  KV_EXPECT_STOP(Nom_dure(static_cast<Enum_dure>(3)), "Nom_dure(Enum_dure ) \n");
  // The range is checked at both ends: 3 is one past TEMPS_tdt and -1 one before TEMPS_0.
  KV_EXPECT_STOP(Nom_dure(static_cast<Enum_dure>(-1)), "Nom_dure(Enum_dure ) \n");
}

TEST(Enum_dure, LanguesXmlEtProjections)
{
  EXPECT_EQ(Id_nom_EnumLangue("ENGLISH"), ENGLISH);
  EXPECT_EQ(Id_nom_EnumLangue("FRANCAIS"), 1);
  EXPECT_EQ(Id_nom_EnumLangue("ENGLISH"), 2);
  KV_EXPECT_STOP(Id_nom_EnumLangue("english"), "\nErreur : nom english de EnumLangue inconnu !\n");
  // A null name is treated as an empty one and stops the run with the normal message, hence the
  // two blanks in a row where the name would stand.
  KV_EXPECT_STOP(Id_nom_EnumLangue(nullptr), "\nErreur : nom  de EnumLangue inconnu !\n");
  // the language as the global parameters write and read it
  std::stringstream flux;
  flux << ENGLISH;
  // The variable starts with the other language, so the check proves that the read replaced it.
  EnumLangue l = FRANCAIS;
  flux >> l;
  EXPECT_EQ(l, ENGLISH);

  EXPECT_EQ(Id_nom_Enum_IO_XML("XML_IO_POINT_BI"), 3);
  EXPECT_EQ(Nom_Enum_IO_XML(XML_STRUCTURE_DONNEE), "XML_STRUCTURE_DONNEE");
  EXPECT_EQ(Id_Nom_proj_aniso("PROJ_ORTHO"), 1);
  EXPECT_TRUE(Type_Enum_proj_aniso_existe("AUCUNE_PROJ_ANISO"));
  EXPECT_FALSE(Type_Enum_proj_aniso_existe("PROJ_ortho"));
}

}  // namespace
