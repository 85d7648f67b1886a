/*
 * Checks the conversions and properties attached to the values of EnumTypeQuelconque, which run
 * from 1 to 224. Full names are looked up in both directions, then short and generic names, the
 * associated kind of quantity, the instant and the global or local flag are compared with expected
 * values. Values just outside the range and unknown words must stop the run with a message giving
 * the value or word at fault. The last test goes through the input operator and checks that a
 * refused word leaves the stream ready for the next one. The tests share no variables and can run
 * in any order.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "enums/EnumTypeQuelconque.h"

namespace {

TEST(EnumTypeQuelconque, NamesAndLookups)
{
  // Numbering starts at 1, so the number of values, the size of the map and the number of the last
  // value, NUM_ARETE, are the same 224. Adding a value changes all three checks and the bounds
  // used in the tests below.
  EXPECT_EQ(ClassPourEnumTypeQuelconque::NombreEnumTypeQuelconque(), 224);
  EXPECT_EQ(ClassPourEnumTypeQuelconque::map_EnumTypeQuelconque().size(), 224u);
  EXPECT_EQ(Id_nomTypeQuelconque("V_vol"), 122);
  EXPECT_EQ(Id_nomTypeQuelconque(std::string("POSITION_GEOMETRIQUE_t0")), 76);
  EXPECT_EQ(NUM_ARETE, 224);
  EXPECT_TRUE(Existe_typeQuelconque("RIEN_TYPEQUELCONQUE"));
  EXPECT_FALSE(Existe_typeQuelconque("sig_c"));  // a short name is not a name
  // Names are matched whole and without trimming: one blank in front is enough to make V_vol
  // unknown.
  EXPECT_FALSE(Existe_typeQuelconque(" V_vol"));
}

TEST(EnumTypeQuelconque, ShortAndGenericNames)
{
  // court is the expected short name and generique the name shared by a family of components.
  // NN_12 keeps its indices in the short name but gives NN_ as generic name, while
  // COMP_TORSEUR_REACTION is abbreviated only in the short one.
  struct Cas { EnumTypeQuelconque e; const char* court; const char* generique; };
  const Cas cas[] = {
      {RIEN_TYPEQUELCONQUE, "RIEN", "RIEN"},
      {CONTRAINTE_COURANTE, "sig_c", "sig_c"},
      {REPERE_LOCAL_H, "REP_LOC_H", "REP_LOC_H"},
      {REPERE_LOCAL_B, "REP_LOC_H", "REP_LOC_H"},
      {NN_12, "NN_12", "NN_"},
      {MM_23, "MM_23", "MM_"},
      {COMP_TORSEUR_REACTION, "COMP_TORS_REAC", "COMP_TORSEUR_REACTION"},
      {V_vol, "V_vol", "V_vol"},
      {GENERIQUE_UNE_VARIABLE_GLOB_DOUBLE_UTILISATEUR_TDT, "GEN_VAR_GLOB_DOUBLE_USER_TDT",
       "GEN_VAR_GLOB_DOUBLE_USER_TDT"},
  };
  for (const Cas& c : cas)
  {
    // The full name labels a failure, because it identifies the value where a short or generic
    // name may be shared.
    EXPECT_EQ(NomTypeQuelconque_court(c.e), c.court) << NomTypeQuelconque(c.e);
    EXPECT_EQ(NomGeneriqueTypeQuelconque(c.e), c.generique) << NomTypeQuelconque(c.e);
  }
}

TEST(EnumTypeQuelconque, KindInstantAndFrame)
{
  EXPECT_EQ(Type_de_grandeur_associee(RIEN_TYPEQUELCONQUE), RIEN_TYPEGRANDEUR);
  EXPECT_EQ(Type_de_grandeur_associee(sigma_barre_BH_t), TENSEURBH);
  EXPECT_EQ(Type_de_grandeur_associee(CONTRAINTE_COURANTE), TENSEURHH);
  EXPECT_EQ(Type_de_grandeur_associee(DEFORMATION_COURANTE), TENSEURBB);
  EXPECT_EQ(Type_de_grandeur_associee(INTEG_SUR_VOLUME), VECTEUR);
  EXPECT_EQ(Type_de_grandeur_associee(REPERE_D_ANISOTROPIE), BASE__H);
  EXPECT_EQ(Type_de_grandeur_associee(DEPLACEMENT), COORDONNEE);
  EXPECT_EQ(Type_de_grandeur_associee(NUM_ARETE), SCALAIRE);
  // The instant follows the ending of the name: _t gives TEMPS_t, _t0 gives TEMPS_0, and
  // POSITION_GEOMETRIQUE without ending gives TEMPS_tdt. RIEN_TYPEQUELCONQUE is given TEMPS_0.
  EXPECT_EQ(EnumTypeQuelconqueTemps(POSITION_GEOMETRIQUE_t), TEMPS_t);
  EXPECT_EQ(EnumTypeQuelconqueTemps(POSITION_GEOMETRIQUE_t0), TEMPS_0);
  EXPECT_EQ(EnumTypeQuelconqueTemps(POSITION_GEOMETRIQUE), TEMPS_tdt);
  EXPECT_EQ(EnumTypeQuelconqueTemps(RIEN_TYPEQUELCONQUE), TEMPS_0);
  EXPECT_EQ(EnumTypeQuelconqueGlobale(REPERE_D_ANISOTROPIE), 0);
  EXPECT_EQ(EnumTypeQuelconqueGlobale(DEF_ASSO_LOI), 0);
  EXPECT_EQ(EnumTypeQuelconqueGlobale(POSITION_GEOMETRIQUE), 1);
  int locales = 0;
  // The flag is 1 for a global quantity and 0 for a local one, so 1 minus the flag counts the
  // local ones. Nine local values out of 224 leave 215 global ones.
  for (int i = 1; i <= 224; ++i)
    locales += 1 - EnumTypeQuelconqueGlobale(static_cast<EnumTypeQuelconque>(i));
  EXPECT_EQ(locales, 9);
}

TEST(EnumTypeQuelconque, StopsNameTheFunctionAndTheValue)
{
  // 225 is one past the last value and 0 one before the first: the two ends of the range are both
  // exercised below.
  const EnumTypeQuelconque hors = static_cast<EnumTypeQuelconque>(225);
  KV_EXPECT_STOP(NomTypeQuelconque(static_cast<EnumTypeQuelconque>(0)),
                 "\nErreur : valeur incorrecte du type EnumTypeQuelconque: id_TypeQuelconque=0 !\n"
                 "NomTypeQuelconque(EnumTypeQuelconque ) \n");
  KV_EXPECT_STOP(NomTypeQuelconque_court(hors), "id_TypeQuelconque=225 !\nNomTypeQuelconque_court(EnumTypeQuelconque ) \n");
  KV_EXPECT_STOP(NomGeneriqueTypeQuelconque(hors), "id_TypeQuelconque=225 !\nNomGenerique(EnumTypeQuelconque ) \n");
  KV_EXPECT_STOP(Type_de_grandeur_associee(hors),
                 "\nErreur : valeur incorrecte du type EnumTypeQuelconque: typa= 225 !\n"
                 "Type_de_grandeur_associee(EnumTypeQuelconque ) \n");
  KV_EXPECT_STOP(EnumTypeQuelconqueTemps(hors), "\nErreur : composante inexistante !, nb demande = 225");
  KV_EXPECT_STOP(EnumTypeQuelconqueGlobale(static_cast<EnumTypeQuelconque>(0)),
                 "\nErreur : composante inexistante !, nb demande = 0");
  // The literal selects the char* overload and the std::string the string& one. The last line of
  // each message names the overload that ran.
  KV_EXPECT_STOP(Id_nomTypeQuelconque("MISES"),
                 "\nErreur : nom du type de grandeur  'MISES 'inconnu !\nId_nomTypeQuelconque(char* ) \n");
  KV_EXPECT_STOP(Id_nomTypeQuelconque(std::string("v_vol")),
                 "\nErreur : nom du type de grandeur  'v_vol 'inconnu !\nId_nomTypeQuelconque(string& ) \n");
}

TEST(EnumTypeQuelconque, AWordOfAnyLengthIsReadWholeAndRefusedAsUnknown)
{
  // longer than any name, and than any fixed buffer a reader might use
  const std::string long_mot = std::string(500, 'A') + "_V_vol";
  // The first word has 506 characters, 500 letters plus "_V_vol", and ends with a real name, so a
  // reader that kept only its tail would wrongly accept it.
  std::istringstream entree(long_mot + " V_vol");
  EnumTypeQuelconque e = RIEN_TYPEQUELCONQUE;
  KV_EXPECT_STOP(entree >> e, "'" + long_mot + " 'inconnu !\nId_nomTypeQuelconque(char* ) \n");
  // exactly one word was consumed
  entree >> e;
  // This read succeeds only if the refused one took the long word entirely and left the stream in
  // a good state.
  EXPECT_EQ(e, V_vol);
}

}  // namespace
